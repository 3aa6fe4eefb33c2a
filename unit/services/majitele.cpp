/*
 * Builds the list of forest owners with their stands, as Tmajetky records in memory or as rows of
 * two tables, and loads the compartments that belong to one owner. The gathering is done by
 * recursors: SetInput and DoIt run them over a compartment, and Process handles the element types
 * it recognises and ignores the rest. VytvorSeznamMajitelu drives the in-memory path: it carries
 * old records over, corrects the owner of stands without groups, lists the owners, sorts them and
 * adds details from a separate table. The rest connects a table chosen by the user with the unit.
 */
#include "unit/services/majitele.h"

#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/majetky.h"
#include "forest/model/landrows.h"
#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "framework/kernel/classes.h"
#include "forest/model/outlineowners.h"
#include "platform/db/field.h"
#include "platform/db/sql/query.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/ui/interaction.h"
#include "unit/core/lesnicelek.h"
#include "unit/core/oknoprubehu.h"
#include "unit/core/unittools.h"
#include "unit/services/obalyrekurzoru.h"

#include <QFileInfo>

namespace forest {

VARDO_DESCRIBE(TVyberMajiteleOr) {}
VARDO_DESCRIBE(TVyberMajitele) {}
VARDO_DESCRIBE(TPresunMajiteleZBezlesiDoPorostu) {}
VARDO_DESCRIBE(TPripojeniMajitele) {}

namespace {

// Takes its text by value, so the caller's string keeps its blanks.
QString BezMezer(QString text) { return text.remove(QLatin1Char(' ')); }

// An element outside a compartment gives 0, as OznaceniDilce gives an empty text; both go into
// keys as they are.
qint32 CisloOddeleni(TLesniPrvek& prvek)
{
    TOddeleni* odd = prvek.OwnerOddeleni();
    return odd ? odd->ODD : 0;
}

QString OznaceniDilce(TLesniPrvek& prvek)
{
    TDilec* dil = prvek.OwnerDilec();
    return dil ? dil->DIL : QString();
}

// The record joins the owner's set before its fields are filled; the caller completes it through
// the returned pointer.
TMajPoPorostech* NovyZaznam(Tmajetky& majitel, const QString& jmeno)
{
    auto* zaznam = new TMajPoPorostech();
    zaznam->SetName(jmeno);
    majitel.GetMajPoPorostech()->SetNextElement(zaznam);
    return zaznam;
}

// Finds the row of the key values, or appends it.
void NajdiNeboPridej(platform::db::TTable& tabulka, const QStringList& sloupce, const QVariantList& hodnoty)
{
    // The column names are joined as "MAJ_DRUH;MAJ_KOD", and the values must follow in the same
    // order and number. Since an existing row ends the call, visiting an element twice adds
    // nothing.
    if (tabulka.Locate(sloupce.join(QLatin1Char(';')), hodnoty))
        return;
    tabulka.Append();
    for (int i = 0; i < sloupce.size(); ++i)
        tabulka.FieldByName(sloupce[i]).SetValue(hodnoty[i]);
    tabulka.Post();
}

// The owner a land row records of its own (MAJ_KOD_BZL and the like); a
// row that records none has its stand's (MAJ_KOD read by name).
std::pair<qint32, qint32> VlastnikRadku(TLesniPlosnyNeporostniPrvek& radek)
{
    // One value other than 0 is enough for the row's own owner to count. The pair is (kind, code),
    // in the order in which the callers unpack it.
    if (radek.MAJ_KOD_PUV != 0 || radek.MAJ_DRUH_PUV != 0)
        return {radek.MAJ_DRUH_PUV, radek.MAJ_KOD_PUV};
    return {Cislo(radek, "MAJ_DRUH"), Cislo(radek, "MAJ_KOD")};
}

const QStringList kKlicMajitele = {"MAJ_DRUH", "MAJ_KOD"};
// These columns are both the search key and the only ones filled in a new row.
const QStringList kKlicPorostu = {"MAJ_DRUH", "MAJ_KOD", "ODD", "DIL", "POR", "JP", "KU_KOD"};

} // namespace

// True means that the set has taken the record. On false the record was not added and stays with
// whoever held it, even if its manager code was merged into the one already there.
bool PridejNeboSlucMajetek(TmajetkyMN& sada, Tmajetky* zaznam)
{
    if (!zaznam)
        return false;
    Tmajetky* drzeny = sada.NajdiMajetek(zaznam->MAJ_DRUH_C, zaznam->MAJ_KOD_C);
    if (!drzeny) {
        sada.SetNextElement(zaznam);
        return true;
    }
    // The forest manager OLH_C is kept in ODB_SPR_C.
    const QString held = BezMezer(drzeny->ODB_SPR_C);
    const QString nove = BezMezer(zaznam->ODB_SPR_C);
    // Codes that differ only in blanks count as equal, and an empty new code changes nothing.
    // Example: a held "101" meeting "102" becomes "Více OLH", and a later "103" leaves that text
    // in place.
    if (held == nove || nove.isEmpty())
        return false;
    drzeny->ODB_SPR_C = held.isEmpty() ? zaznam->ODB_SPR_C : QStringLiteral("Více OLH");
    return false;
}

// Passing -1 for jp or kuKod leaves that field out of the comparison. The search does not stop at
// the first match, so of several matching records the last one is returned, and null if there is
// none.
TMajPoPorostech* NajdiZaznam(TMajPoPorostechMN& seznam, qint32 druh, qint32 kod, qint32 odd, const QString& dil,
                             const QString& por, qint32 jp, qint32 kuKod)
{
    TMajPoPorostech* nalezeny = nullptr;
    for (TMajPoPorostech* z : Cleny<TMajPoPorostech>(&seznam))
        if (z->MAJ_DRUH == druh && z->MAJ_KOD == kod && z->ODD == odd && z->DIL == dil && z->POR == por &&
            (jp == -1 || z->JP == jp) && (kuKod == -1 || z->KU_KOD == kuKod))
            nalezeny = z;
    return nalezeny;
}

void TVyberMajiteleOr::Process(framework::TElement* element)
{
    auto* porost = dynamic_cast<TPorost*>(element);
    if (!porost || !Majetky)
        return;
    const QString druh = QString::number(porost->MAJ_DRUH);
    const QString kod = QString::number(porost->MAJ_KOD);
    // Owners are keyed by kind and code as texts, so the numbers of the stand are converted once
    // and used for both the search and the new record.
    Tmajetky* majitel = Majetky->NajdiMajetek(druh, kod);
    if (!majitel) {
        majitel = new Tmajetky();
        majitel->SetName(druh + QLatin1Char('-') + kod);
        majitel->MAJ_DRUH_C = druh;
        majitel->MAJ_KOD_C = kod;
        majitel->ODB_SPR_C = Text(*porost, "OLH");
        // The name is optional: without a codelist entry, or with a text marked as an error, the
        // owner is still added and MAJ_NAZ_C is left alone.
        if (const std::optional<QString> nazev = ZCiselniku(*porost, TCis::tb_Majetky, "MAJ_KOD", kod, "MAJ_NAZ");
            nazev && !JeOznacenaChyba(*nazev))
            majitel->MAJ_NAZ_C = *nazev;
        Majetky->SetNextElement(majitel);
    }
    const qint32 odd = CisloOddeleni(*porost);
    const QString dil = OznaceniDilce(*porost);
    // JP and KU_KOD are not known for a stand, hence the two -1; a stand that is found adds no
    // further record.
    if (NajdiZaznam(*majitel->GetMajPoPorostech(), porost->MAJ_DRUH, porost->MAJ_KOD, odd, dil, porost->POR, -1, -1))
        return;
    // Compartment 12, part A, stand 3 gives the name 12-A-3. With ZaSkupinu the records of all
    // groups of a stand share it and differ by PSK.
    const QString jmeno = QString::number(odd) + QLatin1Char('-') + dil + QLatin1Char('-') + porost->POR;
    auto vypln = [&](TMajPoPorostech* z) {
        z->MAJ_DRUH = porost->MAJ_DRUH;
        z->MAJ_KOD = porost->MAJ_KOD;
        z->ODD = odd;
        z->DIL = dil;
    };
    // One record per stand group in this mode, so a stand without groups adds its owner but no
    // record of its own.
    if (ZaSkupinu) {
        for (TPorostniSkupina* skupina : Cleny<TPorostniSkupina>(porost->GetPorostniSkupinaMN())) {
            TMajPoPorostech* z = NovyZaznam(*majitel, jmeno);
            vypln(z);
            z->SetPSK(Text(*skupina, "PSK").trimmed());
        }
        return;
    }
    TMajPoPorostech* z = NovyZaznam(*majitel, jmeno);
    vypln(z);
    z->POR = porost->POR;
}

void TVyberMajitele::Process(framework::TElement* element)
{
    if (!TabulkaMajitelu || !TabulkaPorostu)
        return;
    if (auto* porost = dynamic_cast<TPorost*>(element)) {
        // The owner row comes from the same values as the stand row, so each stand key has its
        // owner in the first table.
        NajdiNeboPridej(*TabulkaMajitelu, kKlicMajitele, {porost->MAJ_DRUH, porost->MAJ_KOD});
        // A stand has no JP or KU_KOD here, and -1 fills both key columns.
        NajdiNeboPridej(*TabulkaPorostu, kKlicPorostu,
                        {porost->MAJ_DRUH, porost->MAJ_KOD, CisloOddeleni(*porost), OznaceniDilce(*porost), porost->POR,
                         -1, -1});
    } else if (auto* jiny = dynamic_cast<TJinyPozemek*>(element)) {
        const auto [druh, kod] = VlastnikRadku(*jiny);
        NajdiNeboPridej(*TabulkaMajitelu, kKlicMajitele, {druh, kod});
        // Other land has no part or stand, so "~" takes their place, and JP with KU_KOD tells the
        // plots of a compartment apart.
        NajdiNeboPridej(*TabulkaPorostu, kKlicPorostu,
                        {druh, kod, CisloOddeleni(*jiny), QStringLiteral("~"), QStringLiteral("~"), jiny->JP,
                         Cislo(*jiny, "KU_KOD")});
    }
}

// Gives a stand without groups the owner of its first bare-land row. A stand of owner (1, 10)
// whose first row records (2, 35) becomes (2, 35).
void TPresunMajiteleZBezlesiDoPorostu::Process(framework::TElement* element)
{
    auto* porost = dynamic_cast<TPorost*>(element);
    if (!porost || porost->GetPorostniSkupinaMN()->PocetPrvku() > 0)
        return;
    const std::vector<TBezlesi*> bezlesi = Cleny<TBezlesi>(porost->GetBezlesiMN());
    if (bezlesi.empty())
        return;
    const auto [druh, kod] = VlastnikRadku(*bezlesi.front());
    // A row that records no owner of its own falls back to the stand's, so it normally ends here
    // and Zmeneno stays as it was.
    if (kod == porost->MAJ_KOD && druh == porost->MAJ_DRUH)
        return;
    porost->MAJ_KOD = kod;
    porost->MAJ_DRUH = druh;
    Zmeneno = true;
}

bool VytvorSeznamMajitelu(TLesniCelek& celek)
{
    QStringList zpravy;
    // The first compartment is loaded here and used by the first pass of the loop below; the later
    // ones are loaded one at a time.
    TOddeleni* odd = celek.ZacniProchazeni(zpravy);
    TCiselVardo* kontejner = celek.LHC() ? celek.LHC()->FindElementOfClass<TCiselVardo>() : nullptr;
    if (!kontejner)
        return false;
    framework::TOwned<TPresunMajiteleZBezlesiDoPorostu> presun(new TPresunMajiteleZBezlesiDoPorostu());
    framework::TOwned<TVyberMajiteleOr> vyber(new TVyberMajiteleOr());
    vyber->ZaSkupinu = celek.DruhZdrojeDat() == kZdrojLHP160;

    // A new owner set; the old records move into it, a repeated one merged.
    TmajetkyMN* stara = kontejner->majetky();
    auto* nova = new TmajetkyMN();
    // The container gets the new set before the old one is freed, so it does not point to a freed
    // set in between.
    kontejner->SetMajetky(nova);
    if (stara) {
        for (Tmajetky* zaznam : Cleny<Tmajetky>(stara))
            PridejNeboSlucMajetek(*nova, zaznam);
        // Records that were merged and not taken over are still in the old set and go with it.
        kontejner->FreeElement(stara);
    }
    vyber->Majetky = nova;

    const QStringList* seznam = celek.GetSeznamOddeleni();
    // The number of steps is the length of the compartment list, or 0 when there is no list.
    TPrubehOkna okno(celek.OknoPrubehu, QStringLiteral("Vytvářím seznam majitelů a jejich porostů"),
                     seznam ? int(seznam->size()) : 0);
    int krok = 0;
    for (; odd; odd = celek.NactiDalsiOddeleni(zpravy)) {
        okno.Posun(++krok);
        // The order matters: the owner of a stand must be corrected before the second recursor
        // lists the stand under it.
        for (framework::TRecursor* r : {static_cast<framework::TRecursor*>(presun.get()),
                                        static_cast<framework::TRecursor*>(vyber.get())}) {
            r->SetInput(odd);
            r->DoIt();
        }
    }
    // Sorted as numbers, so 9 comes before 10, which a comparison of texts would reverse.
    nova->SetridPodleCiselneProperty(QStringLiteral("MAJ_KOD_C"), true);
    nova->TridenoPodle = QStringLiteral("MAJ_KOD");
    if (!celek.AdresarTabulky_TBSepMaj().isEmpty())
        DoplnMajetkyZTBSepMaj(celek.AdresarTabulky_TBSepMaj(), *nova);
    return true;
}

// Adds details to owners that are already in the set and does not create new ones. A missing file
// is passed over in silence; a table that cannot be read gives a warning, and the values taken
// before the error remain.
void DoplnMajetkyZTBSepMaj(const QString& tabulka, TmajetkyMN& majetky)
{
    static const char* const kSloupce[] = {
        "KU_KOD",   "MAJ_NAZ",  "LV",       "PARCIS",   "CJOU",     "PARPOD",    "PARDIL",  "PARVYM",
        "DRUH_POZ", "PUPFL",    "TEZB_VYP", "TEZB_MAX", "LesniPoz", "JinePoz",   "RodneCis", "JmePrijm",
        "ICO",      "ObchodJm", "Zastupce", "PSC",      "AdrObec",  "AdrUlice",  "AdrCDomu", "Obec",
        "OSTATNI",  "KOD",      "DOPLKOD",  "CISJEDN",  "DATVYDANI", "UZIVATEL", "ZADATEL", "CISORG",
        "ODB_SPR",  "NAJDATE",  "NAJPLAT",  "CJ_ROZHOD", "NAHRADA", "POZN",      "UZIV",    "DOHODA"};
    const QFileInfo soubor(tabulka);
    const QString cesta = platform::ResolveInDir(soubor.path(), soubor.fileName());
    if (!QFileInfo::exists(cesta))
        return;
    platform::db::TTable t;
    try {
        t.SetDatabaseName(QFileInfo(cesta).path());
        t.SetTableName(QFileInfo(cesta).fileName());
        t.SetReadOnly(true);
        t.Open();
        for (t.First(); !t.Eof(); t.Next()) {
            platform::db::TField* druh = t.FindField(QStringLiteral("MAJ_DRUH"));
            platform::db::TField* kod = t.FindField(QStringLiteral("MAJ_KOD"));
            // Without both key columns no row can be matched, and the table changes nothing.
            Tmajetky* majitel = druh && kod ? majetky.NajdiMajetek(druh->AsString(), kod->AsString()) : nullptr;
            if (!majitel)
                continue;
            // The property is the column name with "_C" added, LV to LV_C. A column the table
            // lacks leaves its property alone, and of several rows for one owner the last one read
            // prevails.
            for (const char* sloupec : kSloupce)
                if (platform::db::TField* pole = t.FindField(QString::fromLatin1(sloupec)))
                    majitel->SetPropertyAsString(QString::fromLatin1(sloupec) + QStringLiteral("_C"), pole->AsString());
        }
    } catch (const std::exception& e) {
        platform::Ui().Warn(QStringLiteral("Údaje majitelů z tabulky \"") + cesta +
                            QStringLiteral("\" nelze načíst: ") + QString::fromUtf8(e.what()));
    }
}

// Frees the stands of other owners, and a whole part when none of its stands belongs to this
// owner. A part that had no stands to begin with is kept.
void PonechJenPorostyMajitele(qint32 druh, qint32 kod, TOddeleni& oddeleni)
{
    for (TDilec* dilec : Cleny<TDilec>(oddeleni.DilecMN())) {
        const std::vector<TPorost*> porosty = Cleny<TPorost>(dilec->GetPorostMN());
        // Counts the stands still in the part. With three foreign stands two are freed singly, and
        // at the third the count is 1, so the part goes instead.
        int zbyva = int(porosty.size());
        for (auto it = porosty.rbegin(); it != porosty.rend(); ++it) {
            if ((*it)->MAJ_KOD == kod && (*it)->MAJ_DRUH == druh)
                continue;
            if (zbyva == 1) {
                oddeleni.DilecMN()->FreeElement(dilec);
                // The stands went with their part, so neither it nor the remaining pointers may be
                // used after this.
                break;
            }
            dilec->GetPorostMN()->FreeElement(*it);
            --zbyva;
        }
    }
}

// Expects an open query with the columns MAJ_DRUH, MAJ_KOD and ODD, one row per compartment. The
// owner element is named after the first row, so the rows should be those of one owner.
void NactiOddeleniMajitele(TLesniCelek& celek, platform::db::TQuery& dotaz)
{
    TLHC* lhc = celek.LHC();
    dotaz.First();
    if (!lhc || dotaz.Eof())
        return;
    const auto hodnota = [&dotaz](const char* sloupec) { return dotaz.FieldByName(QLatin1String(sloupec)).AsInteger(); };
    TMajitelMN* majitele = GetMajitelMN(*lhc);
    // Kind and code are packed into one number: kind 2 with code 35 gives 200035. The result is
    // unambiguous while codes stay below 100000.
    majitele->SetNovyPrvekVzdy(QString::number(hodnota("MAJ_DRUH") * 100000 + hodnota("MAJ_KOD")));
    TMajitel* majitel = majitele->GetAktualniPrvek();
    // If the set reports no current element, the last one is taken.
    if (!majitel)
        majitel = dynamic_cast<TMajitel*>(majitele->GetElement(majitele->GetCount() - 1));
    for (; !dotaz.Eof(); dotaz.Next()) {
        const QString cislo = dotaz.FieldByName(QStringLiteral("ODD")).AsString().trimmed();
        QStringList zpravy;
        TOddeleni* oddeleni = celek.NactiOddeleni(cislo, zpravy);
        // One compartment that fails gives a warning and the remaining rows are still processed.
        if (!oddeleni) {
            platform::Ui().Warn(QStringLiteral("Nemohu načíst oddělení \"") + cislo +
                                QStringLiteral("\". Po dokončení výpočtu stiskni tlačítko \"Obnov seznam majitelů\" a "
                                               "zopakuj výpočet."));
            continue;
        }
        // Out of the header's set, which keeps one compartment, into the
        // owner's, which keeps them all.
        majitel->GetOddeleniMN()->SetNextElement(oddeleni);
        lhc->GetOddeleniMN()->SetElementToRemove(oddeleni);
        PonechJenPorostyMajitele(qint32(hodnota("MAJ_DRUH")), qint32(hodnota("MAJ_KOD")), *oddeleni);
    }
    NastavPouzivatPlochuJakoVymeru(celek, true);
}

TPripojeniMajitele::TPripojeniMajitele() : navrat_(std::make_unique<platform::db::TTable>())
{
    SetName(QStringLiteral("PripojeniMajitele"));
}

TPripojeniMajitele::~TPripojeniMajitele() = default;

// Asks for a table until one opens, then builds the link from two sections of phs.ini and hangs it
// into the unit's header. Until the release near the end the link is held by TOwned, so the early
// returns free it.
TPripojeniMajitele* VytvorPripojeniMajitele(TLesniCelek& celek, const std::function<QString()>& vyhledej)
{
    TLHC* lhc = celek.LHC();
    if (!lhc)
        return nullptr;
    framework::TOwned<TPripojeniMajitele> pripojeni(new TPripojeniMajitele());
    platform::db::TTable& navrat = pripojeni->Navrat();
    for (;;) {
        // A missing function counts as an empty path, which ends the loop; otherwise it would ask
        // forever.
        const QString cesta = vyhledej ? vyhledej() : QString();
        if (cesta.isEmpty())
            return nullptr;
        try {
            navrat.SetDatabaseName(QFileInfo(cesta).path());
            navrat.SetTableName(QFileInfo(cesta).fileName());
            // A trial opening: the table is closed again at once, but keeps the directory and name
            // for later use.
            navrat.Open();
            navrat.Close();
            break;
        } catch (const std::exception&) {
            platform::Ui().Inform(QStringLiteral("Nelze otevřít tabulku ") + cesta);
        }
    }
    const QString phsIni = platform::ResolveInDir(celek.PHSNazev(), QStringLiteral("phs.ini"));
    TLesniStringListElement* navratu = VytvorSeznamZIni(phsIni, QStringLiteral("Pripojeni_Navratu"));
    // The list becomes a child of the link, and the pointer set next is a shortcut to it.
    pripojeni->SetNextElement(navratu);
    pripojeni->PripojeniNavratu = navratu;
    if (!VytvorIndexZeSeznamu(navrat, *navratu, QStringLiteral("NavVlast")))
        return nullptr;
    TLesniStringListElement* ciselniku = VytvorSeznamZIni(phsIni, QStringLiteral("Pripojeni_CiselnikuMajitele"));
    pripojeni->SetNextElement(ciselniku);
    pripojeni->PripojeniCiselnikuMajitele = ciselniku;
    // Released before it is added to the header, so that the local holder does not delete an
    // object the header now keeps.
    TPripojeniMajitele* vysledek = pripojeni.release();
    lhc->SetNextElement(vysledek);
    return vysledek;
}

void RegisterUnitServicesClasses()
{
    // The initialiser of a static local runs once, so calling this function again registers
    // nothing twice.
    static const bool registered = [] {
        framework::RegisterElementClass(TVyberMajiteleOr::StaticClass());
        framework::RegisterElementClass(TVyberMajitele::StaticClass());
        framework::RegisterElementClass(TPresunMajiteleZBezlesiDoPorostu::StaticClass());
        framework::RegisterElementClass(TPripojeniMajitele::StaticClass());
        return true;
    }();
    (void)registered;
}

} // namespace forest
