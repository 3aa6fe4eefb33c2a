/*
 * Holds one forest unit: recognises the data in a directory, binds a source to it, builds the tree
 * under the header and loads compartments into it. Opening goes from Otevri through
 * PripojDleZdroje to PripojNove, which makes the tree first and the source after it; server
 * sources come in through OtevriZeServeru. `druh_` and `adresar_` say what is wanted,
 * `pripojenyDruh_` and `pripojenyAdresar_` what is bound, and comparing them decides between reuse
 * and a new binding. Odpoj undoes a binding in an order that follows the references between its
 * parts.
 */
#include "unit/core/lesnicelek.h"
#include "unit/core/blokymapy.h"
#include "unit/core/zdroj160.h"
#include "unit/core/zdroj97.h"
#include "unit/core/zdrojfst.h"
#include "unit/core/seznamystandardu.h"
#include "unit/core/transformajitele.h"
#include "unit/core/fstrejstrikvrd.h"
#include "unit/core/unittools.h"

#include "forest/records/lhevidence.h"
#include "forest/records/oddblok.h"
#include "forest/base/lesnimnozina.h"
#include "forest/codelists/ciselnik.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/tabulka.h"
#include "forest/codelists/zaznamy.h"
#include "forest/model/editor.h"
#include "forest/model/obsahphsini.h"
#include "forest/model/sets.h"
#include "forest/model/settings.h"
#include "forest/model/unittree.h"
#include "dialogs/datadirs/datadirs.h"
#include "framework/kernel/errors.h"
#include "framework/kernel/stringlist.h"
#include "platform/db/field.h"
#include "platform/db/session.h"
#include "platform/db/table.h"
#include "platform/fs/atomicfile.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"
#include "storage/paradox98/codelists.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/phslists.h"
#include "storage/paradox98/tableset.h"
#include "storage/paradox97/ovr97.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace forest {

namespace {

// Kind 2: the compartments of the second-generation set, row by row.
class TZdrojParadox98 final : public TZdrojCelku {
public:
    // The module is held by reference and belongs to the unit, so the source has to go first;
    // Odpoj resets them in that order.
    TZdrojParadox98(storage::TOvr98& ovr, bool bezBarev, bool bezHlavicky)
        : ovr_(ovr), bezBarev_(bezBarev), bezHlavicky_(bezHlavicky)
    {
    }

    QString JakBylNacten() const override { return QStringLiteral("Zevlo98-Paradox"); }
    bool NactiLHC(TLHC& lhc, QString& chyba) override
    {
        // Reading the header also starts a walk over: the end mark is cleared here and ODDELENI.DB
        // rewound below. PripojDleZdroje relies on this when it keeps a bound source and just
        // calls NactiLHC again.
        konec_ = false;
        // With `bezHlavicky_` a unit whose LHC.DB is empty still opens; a failed read of a table
        // that has rows remains an error even then.
        if (!storage::NactiLHC_DB98(lhc, ovr_) && !(bezHlavicky_ && ovr_.Tabulka(QStringLiteral("LHC.DB")).IsEmpty())) {
            chyba = QStringLiteral("Tabulka LHC.DB v adresáři %1 neobsahuje hlavičku celku.").arg(ovr_.Adresar());
            return false;
        }
        // The editions the module read from phs.ini.
        lhc.VerzeProPark1 = ovr_.Edice.NarodniPark;
        lhc.VerzeProVelbor = ovr_.VerzeProVelbor();
        lhc.VerzeProMirtal = ovr_.VerzeProMirtal();
        lhc.VerzeProKravnik1 = ovr_.Edice.Kravnik;
        ovr_.Tabulka(QStringLiteral("ODDELENI.DB")).First();
        return true;
    }
    TOddeleni* NactiDalsiOddeleni(TLHC& lhc, QStringList& zpravy) override
    {
        TOddeleni* odd = NactiDalsiZTabulky(*this, ovr_.Tabulka(QStringLiteral("ODDELENI.DB")), lhc, zpravy,
                                            [&] { return storage::NactiOddeleni_DB98(lhc, ovr_, bezBarev_, zpravy); });
        // Remembers that nothing more could be loaded, so the end is reported from the source's
        // own result as well as from the table's position.
        konec_ = odd == nullptr;
        return odd;
    }
    bool JeKonecOddeleni() const override { return konec_ || ovr_.Tabulka(QStringLiteral("ODDELENI.DB")).Eof(); }
    TOddeleni* NactiOddeleniCislo(const QString& cislo, TLHC& lhc, QStringList& zpravy) override
    {
        return storage::NactiOddeleniCislo_DB98(cislo, lhc, ovr_, bezBarev_, zpravy);
    }
    QStringList CislaOddeleni() override
    {
        return CislaOddeleniParadox(ovr_.Adresar(), OknoPrubehu, QStringLiteral("Načítám  seznam oddělení z zevlu98"));
    }

private:
    storage::TOvr98& ovr_;
    bool bezBarev_;
    bool bezHlavicky_;
    bool konec_ = false;
};

// A given directory wins. Otherwise the program's directory is used, or `podadresar` within it:
// for "ciselnik" the code-list directory beside the program.
QString VychoziAdresar(const QString& zadany, const QString& podadresar)
{
    if (!zadany.isEmpty())
        return zadany;
    const QString program = QCoreApplication::applicationDirPath();
    return podadresar.isEmpty() ? program : platform::ResolveInDir(program, podadresar);
}

// Copies every file of the template set into an empty target directory;
// files are written beside and renamed, so no half-copied table stays.
bool NaplnZeSablony(const QString& sablona, const QString& cil, QString& chyba)
{
    if (!QDir().mkpath(cil)) {
        chyba = QStringLiteral("Adresář %1 nelze vytvořit.").arg(cil);
        return false;
    }
    for (const QFileInfo& f : QDir(sablona).entryInfoList(QDir::Files)) {
        try {
            platform::CopyFileAtomically(f.filePath(), QDir(cil).filePath(f.fileName()));
        } catch (const platform::FileError&) {
            chyba = QStringLiteral("Soubor %1 šablony nelze zkopírovat do %2.").arg(f.fileName(), cil);
            return false;
        }
    }
    return true;
}

// The kinds whose sources the unit binds itself.
bool JeDruhKPripojeni(int druh)
{
    // The server kinds are left out on purpose: they have no directory to bind, and
    // PripojDleZdroje deals with them before it asks here.
    return druh == kZdrojLHP160 || druh == kZdrojParadox97 || druh == kZdrojParadox98 || druh == kZdrojFST97
        || druh == kZdrojFST98 || druh == kZdrojFST2000;
}

// The failure of a load as the unit tells it, naming the compartment.
QString ZpravaNenacteneho(const QString& cislo, const std::exception& e)
{
    const QString duvod = framework::MessageOf(e).trimmed();
    return cislo.isEmpty() ? QStringLiteral("Oddělení nelze načíst: %1 Oddělení je vynecháno.").arg(duvod)
                           : QStringLiteral("Oddělení %1 nelze načíst: %2 Oddělení je vynecháno.").arg(cislo, duvod);
}

} // namespace

int RozpoznejZdroj(const QString& adresar) { return RozpoznejZdrojDat(adresar).Druh; }

// Runs one load and turns an exception into a message, a higher `Nenactenych` and a null result.
// Null also comes back when `nacti` itself finds nothing, and then neither the message nor the
// count is added, so a caller tells the two apart by these.
TOddeleni* NactiOddeleniHlasene(TZdrojCelku& zdroj, TLHC& lhc, const QString& cislo, QStringList& zpravy,
                                const std::function<TOddeleni*()>& nacti)
{
    TLesniMnozina* mn = lhc.GetOddeleniMN();
    // The count before the load marks what to keep. With 5 compartments before and 6 after a
    // failure, the one at index 5 is freed; going from the end leaves the earlier ones in place.
    const int predtim = mn ? mn->GetCount() : 0;
    try {
        return nacti();
    } catch (const std::exception& e) {
        zpravy << ZpravaNenacteneho(cislo, e);
        ++zdroj.Nenactenych;
    }
    // The compartment begun by the failed load is no part of the unit.
    while (mn && mn->GetCount() > predtim)
        framework::Free(mn->GetElement(mn->GetCount() - 1));
    return nullptr;
}

// Returns the first compartment that loads, passing over rows that fail, so one damaged row does
// not end the walk. `nacti` is expected to move the table on itself after a success.
TOddeleni* NactiDalsiZTabulky(TZdrojCelku& zdroj, platform::db::TTable& oddeleni, TLHC& lhc, QStringList& zpravy,
                              const std::function<TOddeleni*()>& nacti)
{
    while (!oddeleni.Eof()) {
        // Kept to see whether a failed load moved the table. Failing at row 4 before the move
        // leaves RecNo at 4 and the loop steps on, otherwise it would retry row 4 for ever;
        // failing after the move leaves 5, and a second step would skip that row.
        const int radek = oddeleni.RecNo();
        const platform::db::TField* pole = oddeleni.FindField(QStringLiteral("ODD"));
        const QString cislo = pole ? pole->AsString().trimmed() : QString();
        if (TOddeleni* odd = NactiOddeleniHlasene(zdroj, lhc, cislo, zpravy, nacti))
            return odd;
        // A row that failed before its load passed it is passed here.
        if (!oddeleni.Eof() && oddeleni.RecNo() == radek)
            oddeleni.Next();
    }
    return nullptr;
}

QStringList CislaOddeleniParadox(const QString& adresar, TOknoPrubehu* okno, const QString& titulek)
{
    // A table object of its own, so that listing the numbers does not move the ODDELENI.DB cursor
    // on which a walk may be standing.
    platform::db::TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(QStringLiteral("ODDELENI.DB"));
    t.SetReadOnly(true);
    t.Open();
    TPrubehOkna prubeh(okno, titulek, int(t.RecordCount()));
    QStringList cisla;
    // One field reference serves the whole loop, as it gives the value of the row the table stands
    // on.
    const platform::db::TField& odd = t.FieldByName(QStringLiteral("ODD"));
    int radku = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        if (!odd.IsNull())
            cisla << odd.AsString().trimmed();
        // The window is told at rows 10, 20, 30 and so on, which keeps the display from slowing a
        // long list.
        if (++radku % 10 == 0)
            prubeh.Posun(radku);
    }
    return cisla;
}

// Recognises the data and records the outcome in the unit and in vzv.ini, but binds nothing;
// PripojDleZdroje does that afterwards from `druh_` and `adresar_`. The warnings are shown first,
// then an error ends the method before the settings are touched.
int TLesniCelek::ZjistiZdrojDat(bool novyAdresar, const QString& adresar, bool ulozitManager)
{
    Q_UNUSED(novyAdresar); // the interaction interface offers a new directory itself
    platform::IniFile vzv(platform::ResolveInDir(VychoziAdresar(nastaveni_.AdresarNastaveni, {}), QStringLiteral("vzv.ini")));
    const QString sekce = QStringLiteral("DATABASE");
    QString kde = adresar;
    if (kde.isEmpty())
        kde = platform::Ui().ChooseDirectory(QStringLiteral("Obecné hledání"),
                                             vzv.ReadString(sekce, QStringLiteral("DATA_OBECNE"), QStringLiteral("C:")));
    if (kde.isEmpty())
        kde = QStringLiteral("NicSeNavybralo"); // nothing chosen matches no file
    const TRozpoznani r = RozpoznejZdrojDat(kde);
    for (const QString& zprava : r.Zpravy)
        platform::Ui().Warn(zprava);
    // Set even when the recognition failed, so the unit's kind agrees with the returned value.
    druh_ = r.Druh;
    if (!r.Chyba.isEmpty()) {
        platform::Ui().Error(r.Chyba);
        return druh_; // the settings are not written
    }
    if (r.Druh == kZdrojLHP160 || r.Druh == kZdrojParadox97 || r.Druh == kZdrojParadox98)
        lhcKod_ = r.LHC_KOD;
    if (!r.AdresarStandardu.isEmpty())
        adresarStandardu_ = r.AdresarStandardu;
    const bool paradox = r.Druh == kZdrojParadox97 || r.Druh == kZdrojParadox98;
    if (paradox) {
        // Lock files can be deleted just where the directory is writable; a set on a read-only
        // medium is left as it is.
        if (dialogs::IsDirWritable(r.Adresar))
            dialogs::DeleteParadoxLocks(r.Adresar);
        // Without `ulozitManager` the choice is not put in the settings file but in the shared
        // options of the data module, where it holds for the running program.
        if (ulozitManager)
            vzv.WriteString(sekce, QStringLiteral("MANAGER"), QStringLiteral("NE"));
        else
            storage::NastaveniOvr98().BezDotazu = true;
    }
    // An unrecognised directory leaves the previous one in force, both in the unit and as the
    // default offered by the next directory dialog.
    if (r.Druh != kZdrojNerozpoznan) {
        vzv.WriteString(sekce, QStringLiteral("DATA_OBECNE"), r.Adresar);
        adresar_ = r.Adresar;
    }
    if (paradox || r.Druh == 6)
        vzv.WriteString(sekce, QStringLiteral("DATA"), QStringLiteral("PATH=") + r.Adresar);
    return druh_;
}

// One body for the whole family of standard lists: the template argument is a pointer to the
// TSeznamyStandarduFST method to run. The helper object is made at each call from the current
// paths, so a changed directory takes effect at the next request. Null without a tree.
template <auto Seznam>
TLesniStringListElement* TLesniCelek::SeznamStandardu()
{
    if (!lhc_)
        return nullptr;
    const QString adresarProgramu =
        nastaveni_.AdresarNastaveni.isEmpty() ? QCoreApplication::applicationDirPath() : nastaveni_.AdresarNastaveni;
    TSeznamyStandarduFST seznamy(*lhc_, {jakBylNacten_, adrStandardIniFile_, adresarProgramu, PHSNazev()});
    return (seznamy.*Seznam)();
}

// Each property is NotStored, since the values describe the present binding and its directories
// rather than data of the unit. Those given without a setter can be read but not assigned through
// the description.
VARDO_DESCRIBE(TLesniCelek)
{
    c.Object("LHC", &Self::LHC).NotStored();
    c.Integer("DruhZdrojeDat", &Self::DruhZdrojeDat, &Self::SetDruhZdrojeDat).NotStored();
    c.String("JakBylNacten", &Self::JakBylNacten, &Self::SetJakBylNacten).NotStored();
    c.String("adresarObecnychDatLHP", &Self::adresarObecnychDatLHP, &Self::SetadresarObecnychDatLHP).NotStored();
    c.String("AdresarStandardu", &Self::AdresarStandardu, &Self::SetAdresarStandardu).NotStored();
    c.String("AdrStandardIniFile", &Self::AdrStandardIniFile, &Self::SetAdrStandardIniFile).NotStored();
    c.String("AdresarPlavau", &Self::AdresarPlavau).NotStored();
    c.String("AdresarTabulky_TBSepMaj", &Self::AdresarTabulky_TBSepMaj).NotStored();
    c.String("ZdrojNazev", &Self::ZdrojNazev).NotStored();
    c.String("PHSNazev", &Self::PHSNazev).NotStored();
    c.Object("TransforDleMajiteleMN", &Self::TransforDleMajiteleMN).NotStored();
    c.String("AdresarMapy", &Self::AdresarMapy, &Self::SetAdresarMapy).NotStored();
    c.Integer("stareOddeleni", &Self::stareOddeleni).NotStored();
    c.Object("SeznamStandardPP_FST", &Self::SeznamStandardu<&TSeznamyStandarduFST::SeznamStandardPP_FST>).NotStored();
    c.Object("SeznamStandardCPP_FST", &Self::SeznamStandardu<&TSeznamyStandarduFST::SeznamStandardCPP_FST>).NotStored();
    c.Object("SeznamStandardCPJ_FST", &Self::SeznamStandardu<&TSeznamyStandarduFST::SeznamStandardCPJ_FST>).NotStored();
    c.Object("SeznamStandardCPB_FST", &Self::SeznamStandardu<&TSeznamyStandarduFST::SeznamStandardCPB_FST>).NotStored();
    c.Object("SeznamStandardBZL_FST", &Self::SeznamStandardu<&TSeznamyStandarduFST::SeznamStandardBZL_FST>).NotStored();
    c.Object("SeznamStandardJP_FST", &Self::SeznamStandardu<&TSeznamyStandarduFST::SeznamStandardJP_FST>).NotStored();
    c.Object("SeznamStandardOST_FST", &Self::SeznamStandardu<&TSeznamyStandarduFST::SeznamStandardOST_FST>).NotStored();
    c.Object("SeznamStandardLHC_FST", &Self::SeznamStandardu<&TSeznamyStandarduFST::SeznamStandardLHC_FST>).NotStored();
    c.Object("OddeleniABlokMapy", &Self::OddeleniABlokMapy).NotStored();
    c.Object("OddDilPorSkABlokMapy", &Self::OddDilPorSkABlokMapy).NotStored();
}

TMistaMapy TLesniCelek::MistaMapy() const
{
    // No program gives the unit an entry in a list of units: no kind of map data.
    return {adresarMapy_, adresarPomDat_, QString()};
}

framework::TStringListElement* TLesniCelek::OddeleniABlokMapy()
{
    return lhc_ ? OddeleniABlokMapyPrvek(*lhc_, MistaMapy()) : nullptr;
}

TOddDilPorSkABlokMapyMN* TLesniCelek::OddDilPorSkABlokMapy()
{
    return lhc_ ? forest::OddDilPorSkABlokMapy(*lhc_, MistaMapy()) : nullptr;
}

TLesniCelek::TLesniCelek(TNastaveniCelku nastaveni) : nastaveni_(std::move(nastaveni))
{
    SetName(QStringLiteral("TLesniCelek"));
}

// Calls Odpoj so that the parts go in its order and not in the reverse order of their declaration.
TLesniCelek::~TLesniCelek() { Odpoj(); }

void TLesniCelek::PridejDoModelu(framework::TEntity& model)
{
    // From here CanBeFreed refuses, because the program and not the model decides how long the
    // unit lives. Adding it again is harmless: the index test keeps it from entering the model
    // twice.
    drzenProgramem_ = true;
    if (model.IndexOfElement(this) < 0)
        model.SetNextElement(this);
}

bool TLesniCelek::CanBeFreed() { return !drzenProgramem_ && inherited::CanBeFreed(); }

// The header is an element of the unit and is also held by `lhc_`. Leaving it to the smart pointer
// keeps it from being freed a second time when the elements are released.
bool TLesniCelek::FreesOnRelease(framework::TElement* element)
{
    return element != lhc_.get() && inherited::FreesOnRelease(element);
}

framework::TOwnerEntity* TLesniCelek::GetSeznamExportStandard()
{
    return SeznamStandardu<&TSeznamyStandarduFST::SeznamExportStandard>();
}

// The header's own children, never asked through the owners: the header
// asks the unit when it lacks them.
framework::TOwnerEntity* TLesniCelek::GetCiselnik() { return lhc_ ? lhc_->FindElementOfClass<tciselnik>() : nullptr; }

framework::TOwnerEntity* TLesniCelek::GetciselVardoOwnEnt()
{
    return lhc_ ? lhc_->FindElementOfClass<TCiselVardo>() : nullptr;
}

// Puts a data module made by the program in place of what the unit has bound, and takes ownership
// of it. A null module just unbinds. Attaching does not open the unit; PripojNove later picks the
// module up if the directory matches.
template <class TModul>
void TLesniCelek::PripojModul(std::unique_ptr<TModul>& drzeny, TModul* modul, int druh, const QString& jak)
{
    // Setting the module already held must stop here: going on would give two owners to one
    // object, and Odpoj would destroy it before it was stored again.
    if (modul && modul == drzeny.get())
        return;
    // Owned before Odpoj runs, so the module is not lost if something throws. The fields below are
    // filled after Odpoj, which clears `jakBylNacten_`.
    std::unique_ptr<TModul> novy(modul);
    Odpoj();
    drzeny = std::move(novy);
    if (drzeny) {
        druh_ = druh;
        adresar_ = drzeny->Adresar();
        jakBylNacten_ = jak;
    }
}

void TLesniCelek::SetOvr98(storage::TOvr98* ovr)
{
    PripojModul(ovr_, ovr, kZdrojParadox98, QStringLiteral("Zevlo98-Paradox"));
}

void TLesniCelek::SetOvr(storage::TOvr* ovr) { PripojModul(ovr97_, ovr, kZdrojParadox97, QStringLiteral("Zevlo97-Paradox")); }

QString TLesniCelek::PHSNazev() const
{
    // The management-set directory of the data module of the generation the
    // unit says it was loaded from; a module not held is the one that would
    // be made on the set's directory, with "PHS" beside it. Empty while that
    // directory does not exist: callers take empty for "no management set".
    const auto zModulu = [this](const auto& modul) -> QString {
        QString phs;
        if (modul) {
            phs = modul->AdresarPHS();
        } else {
            // For a set in /data/les/db the parent is /data/les and the result /data/les/PHS, the
            // management sets being looked for beside the set and not inside it.
            QDir rodic(ZdrojNazev());
            phs = rodic.cdUp() ? platform::ResolveInDir(rodic.path(), QStringLiteral("PHS")) : QString();
        }
        return !phs.isEmpty() && QFileInfo(phs).isDir() ? phs : QString();
    };
    QString phs;
    if (jakBylNacten_ == QLatin1String("Zevlo97-Paradox"))
        phs = zModulu(ovr97_);
    else if (jakBylNacten_ == QLatin1String("Zevlo98-Paradox"))
        phs = zModulu(ovr_);
    // Else the auxiliary data directory of the unit's entry in a list of units.
    if (phs.isEmpty())
        phs = adresarPomDat_;
    return phs;
}

// Decides by `jakBylNacten_`, not by `druh_`: the kind may already name data that are yet to be
// bound, while the text is cleared by Odpoj and filled again during the binding.
QString TLesniCelek::ZdrojNazev() const
{
    // The set of that generation: the one bound, else the module the
    // program attached, else the directory recorded for the unit.
    const auto adresar = [this](int druh, const auto& modul) -> QString {
        // While a binding is in progress `pripojenyDruh_` is still kZdrojNerozpoznan, so the
        // module's own directory is the one that answers then.
        if (pripojenyDruh_ == druh)
            return pripojenyAdresar_;
        return modul ? modul->Adresar() : adresar_;
    };
    if (jakBylNacten_ == QLatin1String("Zevlo98-Paradox"))
        return adresar(kZdrojParadox98, ovr_);
    if (jakBylNacten_ == QLatin1String("Zevlo97-Paradox"))
        return adresar(kZdrojParadox97, ovr97_);
    // Not a path: a caller has to test the generation first, as PHSNazev does.
    return QStringLiteral("Pěkná blbost");
}

QString TLesniCelek::AdresarTabulky_TBSepMaj() const
{
    if (druh_ != kZdrojParadox97 && druh_ != kZdrojParadox98 && druh_ != 6)
        return {};
    return ZdrojNazev() + QStringLiteral("/TBSepMaj.DB");
}

QString TLesniCelek::AdresarPlavau() const { return forest::AdresarPlavau(adresarStandardu_, adrStandardIniFile_); }

// Gives -1 when there is no tree, no compartment set or no numeric name. A name " 12" gives 12,
// since the blanks are trimmed before the conversion.
qint32 TLesniCelek::stareOddeleni() const
{
    TOddeleniMN* oddeleni = lhc_ ? lhc_->GetOddeleniMN() : nullptr;
    if (!oddeleni)
        return -1;
    bool cislo = false;
    const qint32 n = oddeleni->JmenoStarehoPrvku().trimmed().toInt(&cislo);
    return cislo ? n : -1;
}

TLHC* TLesniCelek::LHC() const { return lhc_.get(); }

// Loads the table at the first request and keeps it. If the load yields nothing an empty table
// takes its place, so the result is not null, as the compartment loaders need when they
// dereference it.
TTransforDleMajiteleMN* TLesniCelek::TransforDleMajiteleMN()
{
    if (!transforDleMajitele_)
        NactiTransforDleMajitele();
    if (!transforDleMajitele_)
        transforDleMajitele_.reset(new TTransforDleMajiteleMN());
    return transforDleMajitele_.get();
}

void TLesniCelek::NactiTransforDleMajitele()
{
    // Works without a tree too: the loader then gets null in place of the owners' list. Calling
    // this again replaces the table, and pointers to the former one no longer hold.
    TCiselVardo* kontejner = lhc_ ? lhc_->FindElementOfClass<TCiselVardo>() : nullptr;
    transforDleMajitele_.reset(
        forest::NactiTransforDleMajitele(adresarSpolecnychPomDat_, kontejner ? kontejner->majetky() : nullptr));
}

TObsahPhsIni* TLesniCelek::GetObsahPhsIni()
{
    if (!obsahPhsIni_) {
        const QString phs = PHSNazev();
        // Without a management set the loader gets an empty name; resolving "PHS.ini" against an
        // empty directory would make it a path of some other meaning.
        obsahPhsIni_.reset(NactiObsahPhsIni(phs.isEmpty() ? QString() : platform::ResolveInDir(phs, QStringLiteral("PHS.ini"))));
    }
    return obsahPhsIni_.get();
}

TPoznNmdDto* TLesniCelek::GetPoznNmdDto()
{
    if (!poznNmdDto_) {
        poznNmdDto_.reset(new TPoznNmdDto());
        poznNmdDto_->SetName(QStringLiteral("PoznNmdDto"));
    }
    return poznNmdDto_.get();
}

forest::TRadekLHEvidenceMN* TLesniCelek::RadkyLHEvidence() const
{
    return lhc_ ? lhc_->FindElementOfClass<forest::TRadekLHEvidenceMN>() : nullptr;
}

// Unbinds first because PripojDleZdroje would otherwise keep the bound source when kind and
// directory are the same. After a failure nothing is bound, though `druh_` and `adresar_` keep the
// values of the attempt.
bool TLesniCelek::Otevri(const QString& adresar, QString& chyba)
{
    // Opening is always anew: a new tree and module, even on the same directory.
    Odpoj();
    adresar_ = adresar;
    druh_ = RozpoznejZdroj(adresar);
    if (!JeDruhKPripojeni(druh_)) {
        chyba = QStringLiteral("V adresáři %1 nebyla rozpoznána žádná data lesního celku.").arg(adresar);
        return false;
    }
    return PripojDleZdroje(chyba);
}

// Makes the bound source agree with `druh_` and `adresar_`. If it already does, the header is read
// again into the existing tree, which keeps the objects but restarts the walk; otherwise
// PripojNove builds everything anew. A failed or throwing new binding leaves the unit unbound,
// never half built.
bool TLesniCelek::PripojDleZdroje(QString& chyba)
{
    // A server source is bound only by OtevriZeServeru; binding again reads its header anew.
    if ((druh_ == kZdrojOracleLHP || druh_ == kZdrojOracleGMB) && zdroj_ && lhc_ && pripojenyDruh_ == druh_)
        return zdroj_->NactiLHC(*lhc_, chyba);
    // False with `chyba` untouched: a kind that cannot be bound is no error to report, and
    // ZacniProchazeni tests the text for this reason.
    if (!JeDruhKPripojeni(druh_))
        return false;
    try {
        if (zdroj_ && lhc_ && pripojenyDruh_ == druh_ && pripojenyAdresar_ == adresar_)
            return zdroj_->NactiLHC(*lhc_, chyba);
        if (!PripojNove(chyba)) {
            Odpoj();
            return false;
        }
    } catch (const std::exception& e) {
        // A damaged set: the unit is not opened.
        Odpoj();
        chyba = QStringLiteral("Lesní celek v adresáři %1 nelze otevřít: %2").arg(adresar_, framework::MessageOf(e).trimmed());
        return false;
    }
    // Recorded at the very end, as PripojNove clears both through Odpoj and a failed binding must
    // not look bound.
    pripojenyDruh_ = druh_;
    pripojenyAdresar_ = adresar_;
    return true;
}

// Saving is done for the second-generation Paradox set; other kinds answer true without writing,
// so a caller need not test the kind.
bool TLesniCelek::UlozLHCDleZdroje(QString& chyba)
{
    if (druh_ != kZdrojParadox98)
        return true;
    // An attached module is not enough: until the binding is complete there is no header read from
    // this set to write back.
    if (!ovr_ || pripojenyDruh_ != kZdrojParadox98) {
        chyba = QStringLiteral("Není načten žádný lesní celek.");
        return false;
    }
    return UlozHlavickuDo(*ovr_, chyba);
}

// Releases a binding from the user down to what it uses: the source refers to the tree's module,
// and the tree to the tables. `druh_` and `adresar_` are left alone, because PripojNove calls this
// and goes on to bind by them.
void TLesniCelek::Odpoj()
{
    seznamOddeleni_.reset();
    zdroj_.reset();
    lhc_.reset(); // the tree before the tables its code lists refer to
    tabulkyPhs_.clear();
    ovr97_.reset();
    ovr_.reset();
    jakBylNacten_.clear();
    pripojenyDruh_ = kZdrojNerozpoznan;
    pripojenyAdresar_.clear();
}

// Builds the header with its three fixed children before a source reads anything. GetCiselnik,
// GetciselVardoOwnEnt and RadkyLHEvidence later find these by class, so they need no pointers of
// their own. The old tree must be gone by now, which is why Odpoj is called beforehand.
tciselnik& TLesniCelek::NovyStrom()
{
    lhc_.reset(new TLHCMoje());
    // The unit gets the bare pointer while `lhc_` keeps the ownership; FreesOnRelease is the other
    // half of this arrangement.
    InsertElement(0, lhc_.get()); // the unit's first element
    auto* ciselnik = new tciselnik();
    lhc_->SetNextElement(ciselnik);
    auto* kontejner = new TCiselVardo();
    kontejner->SetName(QStringLiteral("CiselVardo"));
    lhc_->SetNextElement(kontejner);
    // The decision types of the code-list directory (none without the table).
    const QString dokumenty =
        platform::ResolveInDir(VychoziAdresar(nastaveni_.AdresarCiselniku, QStringLiteral("ciselnik")), QStringLiteral("CisDokum.DB"));
    if (QFileInfo::exists(dokumenty))
        kontejner->NactiTypyRozhodnuti(dokumenty);
    auto* evidence = new forest::TRadekLHEvidenceMN();
    evidence->SetName(QStringLiteral("RadkyLHEvidence"));
    lhc_->SetNextElement(evidence);
    return *ciselnik;
}

// Binds a source made by the caller, for data that lie on a server and not in a directory. It
// takes the place of both recognition and PripojNove. The source may be null, which fails like an
// unreadable header and leaves the unit unbound.
bool TLesniCelek::OtevriZeServeru(int druh, std::unique_ptr<TZdrojCelku> zdroj, QString& chyba)
{
    Odpoj();
    druh_ = druh;
    // A fixed label, not a path; it fills the place of the directory in the unit's records.
    adresar_ = druh == kZdrojOracleLHP ? QStringLiteral("ALIAS") : QStringLiteral("GMB-Oracle");
    tciselnik& ciselnik = NovyStrom();
    ciselnik.SetAdresarCiselniku(VychoziAdresar(nastaveni_.AdresarCiselniku, QStringLiteral("ciselnik")));
    PripojZdroj(std::move(zdroj));
    if (!zdroj_ || !zdroj_->NactiLHC(*lhc_, chyba)) {
        Odpoj();
        return false;
    }
    // These make the server branch of PripojDleZdroje recognise the source when a walk is started
    // again.
    pripojenyDruh_ = druh_;
    pripojenyAdresar_ = adresar_;
    return true;
}

// Binds from nothing by the kind: text sources, the older Paradox and LHP160 sets through
// OtevriDalsiDruh, and the second-generation set in the rest of the method. A false return or an
// exception may leave parts behind; PripojDleZdroje clears them.
bool TLesniCelek::PripojNove(QString& chyba)
{
    // A module the program attached on this directory is bound as it is.
    std::unique_ptr<storage::TOvr98> pripojeny;
    // Taken out of the member before Odpoj, which would destroy it. The test wants an open module
    // on the same directory, compared as file information and not as text, so two spellings of one
    // path can match.
    if (druh_ == kZdrojParadox98 && ovr_ && ovr_->Otevreny() && QFileInfo(ovr_->Adresar()) == QFileInfo(adresar_))
        pripojeny = std::move(ovr_);
    std::unique_ptr<storage::TOvr> pripojeny97;
    if (druh_ == kZdrojParadox97 && ovr97_ && ovr97_->Otevreny() && QFileInfo(ovr97_->Adresar()) == QFileInfo(adresar_))
        pripojeny97 = std::move(ovr97_);
    Odpoj();
    // Put back at once, as OtevriDalsiDruh looks for it in the member; the other module waits in
    // its local variable until the branch that needs it.
    ovr97_ = std::move(pripojeny97);
    const bool fst = druh_ == kZdrojFST97 || druh_ == kZdrojFST98 || druh_ == kZdrojFST2000;
    const QString& adresar = adresar_;
    tciselnik* ciselnik = &NovyStrom();
    if (fst) {
        PripojZdroj(VytvorZdrojFST(adresar, druh_ == kZdrojFST97, adresarPomDat_));
        return zdroj_->NactiLHC(*lhc_, chyba);
    }
    if (druh_ == kZdrojParadox97 || druh_ == kZdrojLHP160) {
        // The table password is a setting ([DATABASE] of vzv.ini), never shown.
        const QString ini = platform::ResolveInDir(VychoziAdresar(nastaveni_.AdresarNastaveni, {}), QStringLiteral("vzv.ini"));
        if (QFileInfo::exists(ini)) {
            // The password has to be known to the session before OtevriDalsiDruh opens the tables.
            // An empty setting adds none.
            const QString heslo = platform::IniFile(ini).ReadString(QStringLiteral("DATABASE"), QStringLiteral("HESLO"));
            if (!heslo.isEmpty())
                platform::db::TSession::Default().AddPassword(heslo);
        }
        return OtevriDalsiDruh(*ciselnik, chyba);
    }
    // The module reads vzv.ini (the table password among its settings) and
    // phs.ini; the directory is the one recognised, nothing is asked.
    storage::TVytvoreniOvr98 volby;
    volby.Adresar = adresar;
    volby.AdresarNastaveni = VychoziAdresar(nastaveni_.AdresarNastaveni, {});
    volby.AdresarCiselniku = VychoziAdresar(nastaveni_.AdresarCiselniku, QStringLiteral("ciselnik"));
    // An attached module is used without calling Vytvor, so `volby` then serves just for the
    // code-list directory.
    if (pripojeny) {
        ovr_ = std::move(pripojeny);
    } else {
        ovr_ = std::make_unique<storage::TOvr98>();
        if (!ovr_->Vytvor(volby, chyba)) {
            ovr_.reset(); // a module that failed is never bound
            lhc_.reset();
            return false;
        }
    }
    // The module held says how the unit is loaded (its management-set
    // directory is read from here on).
    jakBylNacten_ = QStringLiteral("Zevlo98-Paradox");
    // PHSNazev answers here because `jakBylNacten_` was set just above and the module is held;
    // before that it would fall back to the auxiliary directory. The code lists are attached ahead
    // of the source so that they are there when the header is read.
    storage::PripojCiselnik_DB98(*ciselnik, *ovr_, volby.AdresarCiselniku, PHSNazev(), tabulkyPhs_);
    if (!NactiCiselnikyPhs(chyba))
        return false;
    PripojZdroj(std::make_unique<TZdrojParadox98>(*ovr_, nastaveni_.BezBarev, nastaveni_.BezHlavicky));
    return zdroj_->NactiLHC(*lhc_, chyba);
}

// Loads the code lists kept with the management sets. Having none is a normal state and gives
// true. A database error gets a message naming the directory, while other exceptions pass to the
// caller, for a binding to the handler in PripojDleZdroje.
bool TLesniCelek::NactiCiselnikyPhs(QString& chyba)
{
    TCiselVardo* kontejner = lhc_ ? lhc_->FindElementOfClass<TCiselVardo>() : nullptr;
    // OLH.DB serves as the sign that the directory holds these lists; a PHS directory without it
    // is accepted and nothing is loaded from it.
    if (!kontejner || !ovr_ || PHSNazev().isEmpty() ||
        !QFileInfo::exists(platform::ResolveInDir(PHSNazev(), QStringLiteral("OLH.DB"))))
        return true;
    try {
        storage::NactiCiselnikyPHS_DB98(*kontejner, *ovr_);
    } catch (const platform::db::EDatabaseError& e) {
        chyba = QStringLiteral("Číselníky hospodářských souborů v adresáři %1 nelze načíst: %2").arg(PHSNazev(), e.Message());
        return false;
    }
    return true;
}

// Reads the rules of the management sets on request, separately from opening, and then the lists
// again, so that both come from the same directory. True when there is nothing to read.
bool TLesniCelek::NactiPravidlaPHS(QString& chyba)
{
    TCiselVardo* kontejner = lhc_ ? lhc_->FindElementOfClass<TCiselVardo>() : nullptr;
    if (!kontejner || PHSNazev().isEmpty())
        return true;
    kontejner->NactiPHS(PHSNazev(), true);
    return NactiCiselnikyPhs(chyba);
}

// Binds LHP160 or the first-generation Paradox set. Success is judged by `zdroj_`: each failed
// step leaves it null, and one place below turns that into an error.
bool TLesniCelek::OtevriDalsiDruh(tciselnik& ciselnik, QString& chyba)
{
    if (druh_ == kZdrojLHP160)
        ciselnik.SetAdresarCiselniku(VychoziAdresar(nastaveni_.AdresarCiselniku, QStringLiteral("ciselnik")));
    if (druh_ == kZdrojLHP160) {
        PripojZdroj(VytvorZdrojLHP160(adresar_, nastaveni_));
    } else {
        // PripojNove may have put an attached module back here, and that one is used instead of
        // opening the directory a second time.
        if (!ovr97_)
            ovr97_ = OtevriOvr97(adresar_, nastaveni_, chyba);
        if (ovr97_) {
            jakBylNacten_ = QStringLiteral("Zevlo97-Paradox"); // as the module held says
            PripojZdroj(VytvorZdroj97(*ovr97_, nastaveni_, ciselnik, tabulkyPhs_));
        }
    }
    if (!zdroj_) {
        // The text left by OtevriOvr97 tells more, so the general one is used just when there is
        // none.
        if (chyba.isEmpty())
            chyba = QStringLiteral("Data lesního celku v adresáři %1 nelze otevřít.").arg(adresar_);
        lhc_.reset();
        return false;
    }
    return zdroj_->NactiLHC(*lhc_, chyba);
}

// The one place where a source enters the unit, so that the progress window is passed on before
// the first read and `jakBylNacten_` comes from the source itself. With null the member is emptied
// and the text stays.
void TLesniCelek::PripojZdroj(std::unique_ptr<TZdrojCelku> zdroj)
{
    zdroj_ = std::move(zdroj);
    if (zdroj_) {
        zdroj_->OknoPrubehu = OknoPrubehu;
        jakBylNacten_ = zdroj_->JakBylNacten();
    }
}

// Loads the next compartment, reports it and applies the owner transformation. Null means the end
// or a failure; JeKonecOddeleni and `zpravy` tell which.
TOddeleni* TLesniCelek::NactiDalsiOddeleni(QStringList& zpravy)
{
    // The Paradox sources report and skip a compartment that fails; what a
    // text source cannot read ends its walk, reported the same way.
    TOddeleni* oddeleni = nullptr;
    if (zdroj_ && lhc_) {
        const TPrepinacKury kura(zasobyZdrojeBezKury_);
        // The number is passed empty because it is not known before the load. For the
        // second-generation set the inner walk has already caught failures of single rows, so what
        // arrives here is a failure of the walk itself.
        oddeleni = NactiOddeleniHlasene(*zdroj_, *lhc_, {}, zpravy, [&] { return zdroj_->NactiDalsiOddeleni(*lhc_, zpravy); });
    }
    if (!oddeleni)
        return nullptr;
    // The Paradox sets report each compartment loaded; the other kinds'
    // loaders have texts of their own.
    if (RadkaPrubehu && (pripojenyDruh_ == kZdrojParadox97 || pripojenyDruh_ == kZdrojParadox98))
        RadkaPrubehu((pripojenyDruh_ == kZdrojParadox97 ? QStringLiteral("Z zevlu 97 načteno oddělení ")
                                                        : QStringLiteral("Z zevlu 98 načteno oddělení ")) +
                     QString::number(oddeleni->ODD));
    // Applied after the load is complete and reported, so a failure in it is not counted as a
    // compartment that could not be loaded.
    PouzijTransforDleMajitele(*oddeleni, *TransforDleMajiteleMN());
    return oddeleni;
}

// No source counts as the end, so a loop over compartments stops on an unbound unit.
bool TLesniCelek::JeKonecOddeleni() const { return !zdroj_ || zdroj_->JeKonecOddeleni(); }

int TLesniCelek::PocetNenactenychOddeleni() const { return zdroj_ ? zdroj_->Nenactenych : 0; }

// Gives the sorted list from memory, from the cache file or from the source, in that order of
// preference. The pointer leads into the unit and holds until ObnovSeznamOddeleni or Odpoj drops
// the list. Null means an error that the user has already been shown.
const QStringList* TLesniCelek::GetSeznamOddeleni()
{
    if (seznamOddeleni_)
        return &*seznamOddeleni_;
    if (!zdroj_) {
        platform::Ui().Error(QStringLiteral("Neumím načíst seznam oddělení."));
        return nullptr;
    }
    // A Paradox set's list is kept in OddSezn.VRD of the auxiliary data
    // directory, used while it is newer than ODDELENI.DB.
    const bool paradox = pripojenyDruh_ == kZdrojParadox97 || pripojenyDruh_ == kZdrojParadox98;
    // An empty name switches the file off for both reading and writing, so the steps below need no
    // second test of the kind.
    const QString cache = paradox && !adresarPomDat_.isEmpty()
                              ? platform::ResolveInDir(adresarPomDat_, QStringLiteral("OddSezn.VRD"))
                              : QString();
    if (!cache.isEmpty() &&
        JeNovejsiNez(cache, {platform::ResolveInDir(pripojenyAdresar_, QStringLiteral("ODDELENI.DB"))})) {
        bool nalezen = false;
        QStringList ulozeny = NactiSeznamZVrd(cache, nalezen);
        if (nalezen) {
            seznamOddeleni_ = std::move(ulozeny);
            return &*seznamOddeleni_;
        }
    }
    QStringList seznam;
    try {
        // Numbers 12, 7 and 7 become " 12", "  7" and "  7", then sort to "  7", "  7", " 12" and
        // lose the repeated one. Padding first makes the text order agree with the number order up
        // to three digits.
        for (const QString& cislo : zdroj_->CislaOddeleni())
            seznam << cislo.rightJustified(3, QLatin1Char(' '));
    } catch (const std::exception& e) {
        platform::Ui().Error(QStringLiteral("Seznam oddělení nelze načíst: %1").arg(framework::MessageOf(e)));
        return nullptr;
    }
    seznam.sort();
    seznam.removeDuplicates();
    // The file is a shortcut for the next opening; the list is returned from memory whether or not
    // it could be written.
    if (!cache.isEmpty()) {
        QDir().mkpath(adresarPomDat_);
        UlozSeznamDoVrd(seznam, cache);
    }
    seznamOddeleni_ = std::move(seznam);
    return &*seznamOddeleni_;
}

const QStringList* TLesniCelek::ObnovSeznamOddeleni()
{
    // Drops the copy in memory but not the file, so an OddSezn.VRD newer than the table is still
    // taken.
    seznamOddeleni_.reset();
    return GetSeznamOddeleni();
}

// Starts a walk from the first compartment. PripojDleZdroje either binds or reads the header
// again, and for the Paradox set that rewinds the table; the list is refreshed before the first
// load, so it matches what is about to be walked.
TOddeleni* TLesniCelek::ZacniProchazeni(QStringList& zpravy)
{
    QString chyba;
    if (!PripojDleZdroje(chyba)) {
        if (!chyba.isEmpty())
            zpravy << chyba;
        seznamOddeleni_.reset();
        return nullptr;
    }
    ObnovSeznamOddeleni();
    return NactiDalsiOddeleni(zpravy);
}

// Loads one compartment by number without the owner transformation; NactiOddeleniCislo is the same
// with it. The trimmed number is for the message, while the source gets the number as given.
TOddeleni* TLesniCelek::NactiOddeleni(const QString& cislo, QStringList& zpravy)
{
    if (!zdroj_ || !lhc_)
        return nullptr;
    const TPrepinacKury kura(zasobyZdrojeBezKury_);
    return NactiOddeleniHlasene(*zdroj_, *lhc_, cislo.trimmed(), zpravy,
                                [&] { return zdroj_->NactiOddeleniCislo(cislo, *lhc_, zpravy); });
}

TOddeleni* TLesniCelek::NactiOddeleniCislo(const QString& cislo, QStringList& zpravy)
{
    TOddeleni* oddeleni = NactiOddeleni(cislo, zpravy);
    if (oddeleni)
        PouzijTransforDleMajitele(*oddeleni, *TransforDleMajiteleMN());
    return oddeleni;
}

// Opens a set to write to, independent of the bound one, and hands its ownership to the caller. A
// missing or empty directory is first filled from the template; one that holds files is opened as
// it stands, without copying over it.
std::unique_ptr<storage::TOvr98> TLesniCelek::OtevriCil(const QString& cil, const QString& sablona, QString& chyba)
{
    if ((!QFileInfo(cil).isDir() || QDir(cil).isEmpty()) && !NaplnZeSablony(sablona, cil, chyba))
        return nullptr;
    auto ovr = std::make_unique<storage::TOvr98>();
    if (!ovr->Vytvor(cil, chyba))
        return nullptr;
    return ovr;
}

// Writes the header of the loaded unit into whichever module is given: the bound one from
// UlozLHCDleZdroje, or a target from OtevriCil. Exceptions become a message, so the caller has a
// single way of failure to handle.
bool TLesniCelek::UlozHlavickuDo(storage::TOvr98& cil, QString& chyba)
{
    if (!lhc_) {
        chyba = QStringLiteral("Není načten žádný lesní celek.");
        return false;
    }
    try {
        storage::UlozLHC_DB98(*lhc_, cil);
    } catch (const std::exception& e) {
        chyba = QStringLiteral("Hlavičku celku nelze uložit: %1").arg(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

bool TLesniCelek::UlozOddeleniDo(TOddeleni& oddeleni, storage::TOvr98& cil, QString& chyba)
{
    // The compartment need not belong to this unit's tree; from the unit comes just the colour
    // setting, the same one the source was given for reading.
    return storage::NahradOddeleni_DB98(oddeleni, cil, nastaveni_.BezBarev, chyba);
}

} // namespace forest
