/*
 * Recognises what kind of forest-unit data a directory holds, binds a reader for that kind and
 * hands out the header and the compartments through one interface. Otevri builds an empty tree
 * with its code-list containers, creates the source and reads the header; the later reading calls
 * only forward to that source together with the tree. The source, the tree and the tables depend
 * on one another, so they are released in a fixed order. Writing goes through OtevriCil, which
 * prepares a target table set that the header and the compartments are then saved into.
 */
#include "forest/unit/lesnicelek.h"
#include "forest/unit/zdroj160.h"
#include "forest/unit/zdroj97.h"

#include "forest/codelists/ciselnik.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/tabulka.h"
#include "forest/model/sets.h"
#include "forest/model/unittree.h"
#include "platform/db/session.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "storage/paradox98/codelists.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/tableset.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace forest {

namespace {

bool Existuje(const QString& adresar, const char* soubor)
{
    return QFileInfo::exists(platform::ResolveInDir(adresar, QLatin1String(soubor)));
}

// Kind 2: the compartments of the second-generation set, row by row.
class TZdrojParadox98 final : public TZdrojCelku {
public:
    TZdrojParadox98(storage::TOvr98& ovr, bool bezBarev) : ovr_(ovr), bezBarev_(bezBarev) {}

    QString JakBylNacten() const override { return QStringLiteral("Zevlo98-Paradox"); }
    bool NactiLHC(TLHC& lhc, QString& chyba) override
    {
        if (!storage::NactiLHC_DB98(lhc, ovr_)) {
            chyba = QStringLiteral("Tabulka LHC.DB v adresáři %1 neobsahuje hlavičku celku.").arg(ovr_.Adresar());
            return false;
        }
        // The walk uses the table's own cursor, so reading the header also rewinds it;
        // NactiDalsiOddeleni continues from whatever row is current.
        ovr_.Tabulka(QStringLiteral("ODDELENI.DB")).First();
        return true;
    }
    TOddeleni* NactiDalsiOddeleni(TLHC& lhc, QStringList& zpravy) override
    {
        auto& oddeleni = ovr_.Tabulka(QStringLiteral("ODDELENI.DB"));
        // A null from the reader does not mean the end of the table, so such rows are passed over.
        // Nothing here advances the cursor; the reader has to, or the loop would not end.
        while (!oddeleni.Eof())
            if (TOddeleni* odd = storage::NactiOddeleni_DB98(lhc, ovr_, bezBarev_, zpravy))
                return odd;
        konec_ = true;
        return nullptr;
    }
    // False does not promise another compartment: if the remaining rows yield none, the next call
    // returns null and konec_ is set only then.
    bool JeKonecOddeleni() const override { return konec_ || ovr_.Tabulka(QStringLiteral("ODDELENI.DB")).Eof(); }
    TOddeleni* NactiOddeleniCislo(const QString& cislo, TLHC& lhc, QStringList& zpravy) override
    {
        return storage::NactiOddeleniCislo_DB98(cislo, lhc, ovr_, bezBarev_, zpravy);
    }

private:
    // Borrowed from TLesniCelek, which has to destroy this source before the table set.
    storage::TOvr98& ovr_;
    bool bezBarev_;
    bool konec_ = false;
};

// A directory given in the settings wins. Otherwise "ciselnik" leads to that name under the
// program's directory, and an empty second argument to the program's directory itself.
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
        const QString docasny = QDir(cil).filePath(f.fileName() + QStringLiteral(".tmp"));
        // QFile::copy does not overwrite, so a .tmp file left by an interrupted run would make the
        // copy fail.
        QFile::remove(docasny);
        // QFile::rename does not replace an existing file either, which is why the caller fills
        // only a missing or empty directory.
        if (!QFile::copy(f.filePath(), docasny) || !QFile::rename(docasny, QDir(cil).filePath(f.fileName()))) {
            QFile::remove(docasny);
            chyba = QStringLiteral("Soubor %1 šablony nelze zkopírovat do %2.").arg(f.fileName(), cil);
            return false;
        }
    }
    return true;
}

} // namespace

int RozpoznejZdroj(const QString& adresar)
{
    // Tested first, so a directory that also holds the three tables below is still kZdrojLHP160.
    if (!KodyDiluLHP160(adresar).isEmpty())
        return kZdrojLHP160;
    // All three tables are required; with LHC.DB and ODDELENI.DB alone the directory stays
    // unrecognised.
    if (Existuje(adresar, "LHC.DB") && Existuje(adresar, "ODDELENI.DB") && Existuje(adresar, "POROST.DB"))
        return JeSadaPrvniGenerace(adresar) ? kZdrojParadox97 : kZdrojParadox98;
    return kZdrojNerozpoznan;
}

TLesniCelek::TLesniCelek(TNastaveniCelku nastaveni) : nastaveni_(std::move(nastaveni)) {}

TLesniCelek::~TLesniCelek()
{
    // The source goes first because TZdrojParadox98 keeps a reference to *ovr_.
    zdroj_.reset();
    lhc_.reset(); // the tree before the tables its code lists refer to
    tabulkyPhs_.clear();
    ovr_.reset();
}

QString TLesniCelek::JakBylNacten() const { return zdroj_ ? zdroj_->JakBylNacten() : QString(); }

// Looks beside the unit's directory, not inside it: for /data/ZDROJ the candidate is /data/PHS.
// Empty when no directory has been given or the candidate is not a directory.
QString TLesniCelek::PHSNazev() const
{
    if (adresar_.isEmpty())
        return {};
    QDir rodic(adresar_);
    rodic.cdUp();
    const QString phs = platform::ResolveInDir(rodic.path(), QStringLiteral("PHS"));
    return QFileInfo(phs).isDir() ? phs : QString();
}

TLHC* TLesniCelek::LHC() const { return lhc_.get(); }

bool TLesniCelek::Otevri(const QString& adresar, QString& chyba)
{
    adresar_ = adresar;
    druh_ = RozpoznejZdroj(adresar);
    if (druh_ != kZdrojParadox98 && druh_ != kZdrojParadox97 && druh_ != kZdrojLHP160) {
        chyba = QStringLiteral("V adresáři %1 nebyla rozpoznána žádná data lesního celku.").arg(adresar);
        return false;
    }
    // The table password is a setting ([DATABASE] of vzv.ini), never shown.
    const QString ini = platform::ResolveInDir(VychoziAdresar(nastaveni_.AdresarNastaveni, {}), QStringLiteral("vzv.ini"));
    // The password is added to the session before any table set is opened below. A missing file or
    // an empty HESLO is not an error.
    if (QFileInfo::exists(ini)) {
        const QString heslo = platform::IniFile(ini).ReadString(QStringLiteral("DATABASE"), QStringLiteral("HESLO"));
        if (!heslo.isEmpty())
            platform::db::TSession::Default().AddPassword(heslo);
    }
    lhc_.reset(new TLHCMoje());
    // Joined to the tree ahead of the branch, because the code for every kind goes on to set up
    // this same object.
    auto* ciselnik = new tciselnik();
    lhc_->SetNextElement(ciselnik);
    auto* kontejner = new TCiselVardo();
    kontejner->SetName(QStringLiteral("CiselVardo"));
    lhc_->SetNextElement(kontejner);
    if (druh_ == kZdrojParadox97 || druh_ == kZdrojLHP160)
        return OtevriDalsiDruh(*ciselnik, chyba);
    ovr_ = std::make_unique<storage::TOvr98>();
    if (!ovr_->Vytvor(adresar, chyba)) {
        ovr_.reset(); // a module that failed is never bound
        lhc_.reset();
        return false;
    }
    // tabulkyPhs_ takes the tables that the code lists refer to, so it must outlive the tree.
    storage::PripojCiselnik_DB98(*ciselnik, VychoziAdresar(nastaveni_.AdresarCiselniku, QStringLiteral("ciselnik")),
                                 PHSNazev(), tabulkyPhs_);
    zdroj_ = std::make_unique<TZdrojParadox98>(*ovr_, nastaveni_.BezBarev);
    // A failed header read leaves lhc_ and zdroj_ set, so the return value, not LHC(), tells
    // whether the unit opened.
    return zdroj_->NactiLHC(*lhc_, chyba);
}

bool TLesniCelek::OtevriDalsiDruh(tciselnik& ciselnik, QString& chyba)
{
    if (druh_ == kZdrojLHP160)
        ciselnik.SetAdresarCiselniku(VychoziAdresar(nastaveni_.AdresarCiselniku, QStringLiteral("ciselnik")));
    zdroj_ = druh_ == kZdrojLHP160 ? VytvorZdrojLHP160(adresar_, nastaveni_)
                                   : VytvorZdroj97(adresar_, nastaveni_, ciselnik, tabulkyPhs_, chyba);
    if (!zdroj_) {
        // VytvorZdrojLHP160 has no parameter for a message, so its failure gets this general one;
        // a message from VytvorZdroj97 is kept.
        if (chyba.isEmpty())
            chyba = QStringLiteral("Data lesního celku v adresáři %1 nelze otevřít.").arg(adresar_);
        lhc_.reset();
        return false;
    }
    return zdroj_->NactiLHC(*lhc_, chyba);
}

TOddeleni* TLesniCelek::NactiDalsiOddeleni(QStringList& zpravy)
{
    return zdroj_ && lhc_ ? zdroj_->NactiDalsiOddeleni(*lhc_, zpravy) : nullptr;
}

// A unit without a source reports the end at once, so a loop on this condition does not run.
bool TLesniCelek::JeKonecOddeleni() const { return !zdroj_ || zdroj_->JeKonecOddeleni(); }

TOddeleni* TLesniCelek::NactiOddeleniCislo(const QString& cislo, QStringList& zpravy)
{
    return zdroj_ && lhc_ ? zdroj_->NactiOddeleniCislo(cislo, *lhc_, zpravy) : nullptr;
}

std::unique_ptr<storage::TOvr98> TLesniCelek::OtevriCil(const QString& cil, const QString& sablona, QString& chyba)
{
    // The template is used only for a missing or empty target; one that already has content is
    // opened as it stands.
    if ((!QFileInfo(cil).isDir() || QDir(cil).isEmpty()) && !NaplnZeSablony(sablona, cil, chyba))
        return nullptr;
    auto ovr = std::make_unique<storage::TOvr98>();
    if (!ovr->Vytvor(cil, chyba))
        return nullptr;
    return ovr;
}

bool TLesniCelek::UlozHlavickuDo(storage::TOvr98& cil, QString& chyba)
{
    if (!lhc_) {
        chyba = QStringLiteral("Není načten žádný lesní celek.");
        return false;
    }
    // UlozLHC_DB98 takes no message parameter, so its exceptions are turned into false and a text
    // here.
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
    return storage::UlozOddeleni_DB98(oddeleni, cil, nastaveni_.BezBarev, chyba);
}

} // namespace forest
