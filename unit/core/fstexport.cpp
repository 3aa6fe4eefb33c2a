#include "unit/core/fstexport.h"

#include "forest/codelists/pristup.h"
#include "forest/model/landrows.h"
#include "forest/model/lookups.h"
#include "forest/model/poctycelku.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/korekce.h"
#include "forest/model/unittree.h"
#include "unit/core/fstinterpret.h"
#include "unit/core/seznamystandardu.h"
#include "unit/core/unittools.h"
#include "framework/kernel/stringlist.h"
#include "platform/text/numbers.h"
#include "storage/fst/fstwriter.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace forest {

namespace {

QString Cele(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    return QString::number(std::llround(platform::ParseNumber(t)));
}

QString Cesta(const QString& adresar, const char* jmeno) { return QDir(adresar).filePath(QLatin1String(jmeno)); }

template <class TInterpret>
QStringList Sloupce()
{
    framework::TOwned<TInterpret> interpret(new TInterpret);
    return interpret->VychoziSloupce();
}

// Without the unit's lists every column of every file is exported.
void ZajistiVychoziSeznamExportu(TLHC& lhc)
{
    if (lhc.FindElementByName(QStringLiteral("SeznamExportStandard")))
        return;
    auto* seznam = new TLesniStringListElement;
    auto* polozky = new framework::TStringListElement;
    seznam->SetStringListElement(polozky);
    seznam->SetName(QStringLiteral("SeznamExportStandard"));
    QStringList vsechny;
    for (const QStringList& sloupce : {SloupceLHC_FST(), SloupcePP_FST(), SloupceBZL_FST(), SloupceJP_FST(),
                                       SloupceOST_FST(), SloupceCPP_FST(), SloupceCPB_FST(), SloupceCPJ_FST()})
        for (const QString& sloupec : sloupce)
            if (!vsechny.contains(sloupec))
                vsechny << sloupec;
    for (const QString& sloupec : vsechny)
        polozky->AddItem(sloupec, QStringLiteral("ANO"));
    lhc.SetNextElement(seznam);
}

// The catalogue's year line of the layout.
QString RokSady(TVerzeFST verze)
{
    switch (verze) {
    case TVerzeFST::Plava97:
        return {};
    case TVerzeFST::Rok2000:
        return QStringLiteral("2000");
    default:
        return QStringLiteral("1999");
    }
}

// The layout's name, as the exports and imports call it, by its
// catalogue's year line.
QString NazevSady(const QString& rok)
{
    if (rok.isEmpty())
        return QStringLiteral("PLAVA 97");
    return rok == QLatin1String("1999") ? QStringLiteral("PLAVA 98") : QStringLiteral("PLAVA ") + rok;
}

} // namespace

QStringList SloupceLHC_FST() { return Sloupce<TExportStandardLHC_FST>(); }
QStringList SloupcePP_FST() { return Sloupce<TExportStandardPP_FST>(); }
QStringList SloupceBZL_FST() { return Sloupce<TExportStandardBZL_FST>(); }
QStringList SloupceJP_FST() { return Sloupce<TExportStandardJP_FST>(); }
QStringList SloupceOST_FST() { return Sloupce<TExportStandardOST_FST>(); }
QStringList SloupceCPP_FST() { return Sloupce<TExportStandardCPP_FST>(); }
QStringList SloupceCPB_FST() { return Sloupce<TExportStandardCPB_FST>(); }
QStringList SloupceCPJ_FST() { return Sloupce<TExportStandardCPJ_FST>(); }

// One record file: its interpreter and the writer it fills.
struct TExportCelkuFST::TSoubor {
    TSoubor(const QString& cesta, framework::TOwned<TExportStandardPP_FST> i)
        : Vystup(cesta)
        , Interpret(std::move(i))
    {
        Interpret->SetVystup(&Vystup);
    }
    // Runs the interpreter on the unit header or on a compartment.
    void Spust(framework::TElement& vstup)
    {
        Interpret->SetInput(&vstup);
        Interpret->DoIt();
    }
    storage::TZapisovacDatFST Vystup;
    framework::TOwned<TExportStandardPP_FST> Interpret;
    bool CastiParcel = false;
};

TExportCelkuFST::TExportCelkuFST(const QString& adresar, const QString& rok)
    : TExportCelkuFST(adresar, rok.isEmpty() ? TVerzeFST::Plava97
                               : rok == QLatin1String("2000") ? TVerzeFST::Rok2000
                                                               : TVerzeFST::Rok1999)
{
}

TExportCelkuFST::TExportCelkuFST(const QString& adresar, TVerzeFST verze, TSeznamyStandarduFST* seznamy)
    : adresar_(adresar)
    , verze_(verze)
    , seznamy_(seznamy)
{
}

TExportCelkuFST::~TExportCelkuFST() = default;

bool TExportCelkuFST::Zacni(TLHC& lhc, const QString& adresarStandardu, QString& chyba)
{
    if (lhc.ETAT_TO == -1) {
        chyba = QStringLiteral("Na datech \"%1\" není zadana maximální těžba. Použij program SORVEK.")
                    .arg(QDir::toNativeSeparators(adresarStandardu));
        return false;
    }
    // The layouts share their file names: a set of another layout in the
    // directory would be overwritten in part and the rest of it listed in
    // the new catalogue, a set of neither layout. It is left as it is.
    if (QFileInfo(adresar_).isDir()) {
        const std::optional<QString> nalezeny = storage::RokKatalogu(adresar_);
        if (nalezeny && *nalezeny != RokSady(verze_)) {
            chyba = QStringLiteral("V adresáři „%1“ jsou výměnné soubory %2; soubory %3 by je přepsaly. Nic nebylo "
                                   "zapsáno: přesuňte nebo smažte soubory *.FST toho adresáře a export opakujte.")
                        .arg(QDir::toNativeSeparators(adresar_), NazevSady(*nalezeny), NazevSady(RokSady(verze_)));
            return false;
        }
    }
    if (!QDir().mkpath(adresar_)) {
        chyba = QStringLiteral("Adresář %1 nelze vytvořit.").arg(QDir::toNativeSeparators(adresar_));
        return false;
    }
    RegisterFstInterpretClasses();
    lhc_ = &lhc;
    if (seznamy_)
        seznamy_->SeznamExportStandard();
    else
        ZajistiVychoziSeznamExportu(lhc);
    using TSeznam = TLesniStringListElement* (TSeznamyStandarduFST::*)();
    auto pridej = [&](const char* jmeno, TExportStandardPP_FST* interpret, TSeznam seznam, bool castiParcel = false) {
        if (seznamy_)
            interpret->SetStandard((seznamy_->*seznam)());
        auto soubor = std::make_unique<TSoubor>(Cesta(adresar_, jmeno), framework::TOwned<TExportStandardPP_FST>(interpret));
        soubor->CastiParcel = castiParcel;
        soubor->Spust(lhc); // the header
        soubory_.push_back(std::move(soubor));
    };
    const bool ne97 = verze_ != TVerzeFST::Plava97;
    if (ne97)
        pridej("LHC.FST", new TExportStandardLHC_FST, &TSeznamyStandarduFST::SeznamStandardLHC_FST);
    pridej("BZL.FST", new TExportStandardBZL_FST, &TSeznamyStandarduFST::SeznamStandardBZL_FST);
    pridej("JP.FST", new TExportStandardJP_FST, &TSeznamyStandarduFST::SeznamStandardJP_FST);
    if (ne97 && verze_ != TVerzeFST::Rok1999Z97) // a first-generation set has no other-area rows of its own
        pridej("OST.FST", new TExportStandardOST_FST, &TSeznamyStandarduFST::SeznamStandardOST_FST);
    pridej("PP.FST", new TExportStandardPP_FST, &TSeznamyStandarduFST::SeznamStandardPP_FST);
    if (verze_ == TVerzeFST::Rok2000) {
        pridej("CPB.FST", new TExportStandardCPB_FST, &TSeznamyStandarduFST::SeznamStandardCPB_FST, true);
        pridej("CPJ.FST", new TExportStandardCPJ_FST, &TSeznamyStandarduFST::SeznamStandardCPJ_FST, true);
        pridej("CPP.FST", new TExportStandardCPP_FST, &TSeznamyStandarduFST::SeznamStandardCPP_FST, true);
    }
    return true;
}

bool TExportCelkuFST::ZapisMajitele(const QString& lhcKod, QString& chyba)
{
    // MAJ.FST: one record per (owner, kind, cadastre) of the grouping, in
    // its order; the name comes from the owner table of the code lists.
    tciselnik* ciselnik = ciselnik_ ? ciselnik_ : CiselnikPrvku(lhc_);
    TTabulka* majetky = ciselnik ? ciselnik->Tabulka(TCis::tb_Majetky) : nullptr;
    storage::TZapisovacDatFST maj(Cesta(adresar_, "MAJ.FST"),
                                  {"LHC_KOD", "MAJ_KOD", "KU_KOD", "MAJ_NAZ", "MAJ_DRUH", "LV", "PARCIS", "PARPOD",
                                   "PARDIL", "PARVYM", "DRUH_POZ", "PUPFL"});
    for (const TMajitelKatastru& m : MajiteleKatDleMaj(*GetKatDleMaj(*lhc_))) {
        const QString nazev = tciselnik::HodnotaZCiselniku(majetky, QStringLiteral("MAJ_KOD"), m.Kod, false,
                                                          QStringLiteral("MAJ_NAZ"));
        // The name is blanked like every text, so it cannot shift a column.
        maj.PridejRadek({lhcKod, m.Kod, m.Katastr, storage::TextFST(nazev), m.Druh, QStringLiteral("0"), {}, {}, {},
                         {}, {}, {}});
    }
    return maj.Dokonci(chyba);
}

void TExportCelkuFST::PridejOddeleni(TOddeleni& oddeleni)
{
    if (!lhc_)
        return;
    PridejDoKatDleMaj(*GetKatDleMaj(*lhc_), oddeleni);
    // The compartment's values are written without changing a code list:
    // each code-list value is looked up once.
    TPametCiselniku pametCiselniku;
    // One walk for the files read before the parcel parts are made, one
    // for those of the parcel parts. The files of a walk change no element
    // another one reads (PP.FST's shares made whole are read by none of
    // the others), so they also share the designation pieces.
    TCastiOznaceniFST castiOznaceni;
    for (const bool castiParcel : {false, true}) {
        std::vector<TExportStandardPP_FST*> interprety;
        for (auto& soubor : soubory_)
            if (soubor->CastiParcel == castiParcel && !soubor->Interpret->Is<TExportStandardLHC_FST>())
                interprety.push_back(soubor->Interpret.get());
        if (interprety.empty())
            continue;
        if (castiParcel) {
            ZajistiCastiParcel(oddeleni);
            castiOznaceni.clear();
        }
        for (TExportStandardPP_FST* i : interprety)
            i->SdilejCastiOznaceni(&castiOznaceni);
        ProjdiSpolecne(oddeleni, interprety);
        for (TExportStandardPP_FST* i : interprety)
            i->SdilejCastiOznaceni(nullptr);
    }
}

bool TExportCelkuFST::Dokonci(QString& chyba)
{
    if (!lhc_) {
        chyba = QStringLiteral("Export nebyl zahájen.");
        return false;
    }
    TSoubor* lhcFST = nullptr;
    for (auto& soubor : soubory_) {
        if (soubor->Interpret->Is<TExportStandardLHC_FST>())
            lhcFST = soubor.get();
        else if (!soubor->Vystup.Dokonci(chyba))
            return false;
    }
    const QString lhcKod = Cele(lhc_->GetPropertyAsString(QStringLiteral("LHC_KOD")));
    const bool gmb = seznamy_ && JeStandardGMB(seznamy_->Nastaveni().AdrStandardIniFile);
    if (!gmb && !ZapisMajitele(lhcKod, chyba))
        return false;
    if (verze_ != TVerzeFST::Plava97) {
        // The unit's own code list: its code and name.
        if (!storage::ZapisCiselnikFST(Cesta(adresar_, "cis_018.FST"), QStringLiteral("LHC"), {"KOD", "POPIS"},
                                       {{lhcKod, storage::TextFST(lhc_->GetPropertyAsString(QStringLiteral("LHC_NAZ")))}},
                                       chyba))
            return false;
    }
    if (ciselnik_ && !ZapisCiselnikyFST(*ciselnik_, lhcKod, adresar_, verze_, upozorneni_, chyba))
        return false;
    if (lhcFST && !lhcFST->Vystup.Dokonci(chyba))
        return false;
    return storage::ZapisKatalogFST(adresar_, RokSady(verze_), chyba);
}

QString TExportCelkuFST::Zapsano() const
{
    return QStringLiteral("Zapsáno do složky „%1“: KATALOG.FST a soubory v něm uvedené.")
        .arg(QDir::toNativeSeparators(QFileInfo(adresar_).absoluteFilePath()));
}

} // namespace forest
