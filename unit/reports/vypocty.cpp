/*
 * Passes the compartments of a unit one by one through 28 report sets and writes the sets to
 * Paradox tables. A static table of descriptions, indexed by row, ties a set to its file, its
 * progress names and the function that creates it, while a second table gives the order of
 * filling. The sets are created when first asked for and stay in sestavy_ until they are released.
 * A fresh computation runs ZrusSestavy, ZapniVypocet, the walk and then the saving; a set whose
 * compute switch is off does not replace its table. The recognised stands are kept apart from
 * these sets.
 */
#include "unit/reports/vypocty.h"

#include "forest/model/sets.h"
#include "forest/model/unittree.h"
#include "forest/reports/ochrana.h"
#include "forest/reports/souhrny.h"
#include "forest/reports/ukoly.h"
#include "forest/reports/uznane.h"
#include "platform/db/table.h"
#include "unit/core/lesnicelek.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <functional>

namespace forest {

namespace {

const QString kZevlo97 = QStringLiteral("Zevlo97-Paradox");
const QString kZevlo98 = QStringLiteral("Zevlo98-Paradox");

// One set in the order of the work tables: its table file, the names of
// the progress texts after "Ukládám " and "Ruším ", the name shown while
// a compartment fills it, and how it is made.
struct TPopisSestavy {
    // Also the key by which PoradiSouboru finds the row.
    const char* Soubor;
    const char* Ukladam;
    const char* Rusim;
    const char* Plneni;
    // Returns a new object that the caller owns; Sestava puts it straight into its TOwned slot.
    std::function<TSestavaMN*()> Vytvor;
};

template <class T>
std::function<TSestavaMN*()> Nova()
{
    return [] { return new T; };
}

// The six thinning sets share one class and differ in TypVyberu alone. The type is the row's
// distance from kProrezavky: Nad40.db is row 14, so 14 - 10 gives type 4.
std::function<TSestavaMN*()> Probirky(qint32 typ)
{
    return [typ] {
        auto* s = new TProbirkyVEtazichMN;
        s->TypVyberu = typ;
        return s;
    };
}

// The position of an entry is its row number, so the order here must match TPoradiSestavy. The
// array size rejects an entry too many at compile time, but one too few would leave a last row
// with null names and an empty Vytvor, which throws when called.
const std::array<TPopisSestavy, TSestavyCelku::kPocetSestav>& Popisy()
{
    static const std::array<TPopisSestavy, TSestavyCelku::kPocetSestav> popisy{{
        {"VicEtSt1.db", "TbViceEtazStup1", "TbViceEtazStup1", "LViceEtazStup1.db", Nova<TViceEtazStup1MN>()},
        {"DrevHmot.db", "TbSeznDrevinHmotn", "TbSeznDrevinHmotn", "LSeznDrevinHmotn.db", Nova<TSeznDrevinHmotnMN>()},
        {"ZpZZasob.db", "TbZpusobZjZasob", "TbZpusobZjZasob", "LZpusobZjZasob.db", Nova<TZpusobZjZasobMN>()},
        {"Hol_vxyz.db", "TbHoliny_vxyz", "TbHoliny_vxyz", "LHoliny_vxyz.db", Nova<THoliny_vxyzMN>()},
        {"MytZakm6.db", "TbMytEtZakm6", "TbMytEtZakm6", "LMytEtZakm6.db", Nova<TMytEtZakm6MN>()},
        {"VEL_TEZB.db", "TbVelkeTezby", "TbVelkeTezby", "LVelkeTezby.db", Nova<TVelkeTezbyMN>()},
        {"DUV_TEZBVse.db", "TbDuvodyTezbyVse", "TbDuvodyTezbyVse", "LDuvTezVse.db", Nova<TDuvodyTezbyVsechnyMN>()},
        {"DUV_TEZBPod80.db", "TbDuvodyTezbyPod80", "TbDuvodyTezbyPod80", "LDuvTezPod80.db", Nova<TDuvodyTezbyPod80letMN>()},
        {"DUV_TEZB1ha.db", "TbDuvodyTezby1ha", "TbDuvodyTezby1ha", "LDuvTez1Ha.db", Nova<TDuvodyTezbyVetsi1HaMN>()},
        {"EtKtgHS.db", "TbEtazeDleKtgHS", "TbEtazeDleKtgHS", "LEtazeDleKtgHS.db", Nova<TEtazeDleKtgHSMN>()},
        {"Pror.db", "TbPlanovaneProrezavky", "TbPlanovaneProrezavky", "PlanovaneProrezavky", Probirky(0)},
        {"ProrNal.db", "TbPlanovaneProrezavkyNal1", "TbPlanovaneProrezavkyNal1", "PlanovaneProrezavkyNal1 ", Probirky(1)},
        {"Do40.db", "TbProbirkaDo40", "TbProbirkaDo40", "ProbirkaDo40", Probirky(2)},
        {"Do40Nal.db", "TbProbirkaDo40Nal1", "TbProbirkaDo40Nal1", "ProbirkaDo40Nal1", Probirky(3)},
        {"Nad40.db", "TbProbirkaNad40", "TbProbirkaNad40", "ProbirkaNad40", Probirky(4)},
        {"Nad40Nal.db", "TbProbirkaNad40Nal1", "TbProbirkaNad40Nal1", "ProbirkaNad40Nal1", Probirky(5)},
        {"UkolyTez.db", "TbUkolyTezby", "TbUkolyTezby", "UkolyTezby", Nova<TUkolyTezbyMN>()},
        {"UkTV.db", "TbUkolyTV", "TbUkolyTV", "UkolyTV ", Nova<TUkolyTVMN>()},
        {"UkDo40.db", "TbUkolyTVDo40", "TbUkolyTVDo40", "UkolyTVDo40", Nova<TUkolyTVDo40MN>()},
        {"UkNad40.db", "TbUkolyTVNad40", "TbUkolyTVNad40", "UkolyTVNad40", Nova<TUkolyTVNad40MN>()},
        {"UkPror.db", "TbUkolyProrez", "TbUkolyProrez", "UkolyProrez", Nova<TUkolyProrezMN>()},
        {"KubTezDr.db", "TBKubikyTezbyDleDrevin", "TBKubikyTezbyDleDrevin", "KubTezDr", Nova<TKubikyTezbyDleDrevinMN>()},
        {"CHS_LT.db", "CHS_LT.db", "TbPlochyLesnichTypu", "CHS_LT.db", Nova<TPlochyLesnichTypuMN>()},
        {"OddOrgUr.db", "OddOrgUr.db", "TbOddeleniPoOrgUrovnich", "OddOrgUr.db", Nova<TOddeleniPoOrgUrovnichMN>()},
        {"PorPoKtg.db", "PorPoKtg.db", "TbPorostyPoKategoriich", "PorPoKtg.db", Nova<TPorostyPoKategoriichMN>()},
        {"Prirusty.db", "PorPoKtg.db", "TbPrirustyPoHS_ZvlSt_Ktg", "Prirusty.db", Nova<TPrirustyPoHS_ZvlSt_KtgMN>()},
        {"PlOchrPrir.db", "PlOchrPrir.db", "TbPlOchrPrir", "PlOchrPrir.db", Nova<TPlochyOchrPrirMN>()},
        {"SkOchrPrir.db", "SkOchrPrir.db", "TbSkOchrPrir", "SkOchrPrir.db", Nova<TSkupinyOchrPrirMN>()},
    }};
    return popisy;
}

// The order in which a compartment fills the sets (rows of the table above).
constexpr std::array<int, TSestavyCelku::kPocetSestav> kPoradiPlneni{
    kOddeleniPoOrgUrovnich, kPlochyLesnichTypu, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
    12,                     13,                 14, 15, 16, 17, 18, 19, 20, 21, 24, 25, 26, 27};

// The files of a Paradox table (the table and its companions) in `adresar`.
QStringList SouboryTabulky(const QString& adresar, const QString& soubor)
{
    // Companions share the name up to the last dot: for UkTV.db this is "UkTV", which also matches
    // uktv.PX. The names are returned in the letter case found on disk, which Vymen relies on.
    const QString zaklad = QFileInfo(soubor).completeBaseName();
    QStringList soubory;
    for (const QFileInfo& f : QDir(adresar).entryInfoList(QDir::Files))
        if (f.completeBaseName().compare(zaklad, Qt::CaseInsensitive) == 0)
            soubory << f.fileName();
    return soubory;
}

// Moves the table written in `docasny` over its old files in `adresar`:
// each file renamed in, the old companions the new table lacks removed.
void Vymen(const QString& docasny, const QString& adresar, const QString& soubor)
{
    // Listed before anything is moved, while the directory still holds just the new files of this
    // table.
    const QStringList nove = SouboryTabulky(docasny, soubor);
    // An old file stays only if a new one has exactly its name, since the rename below replaces
    // it. With a new VicEtSt1.db, an old VICETST1.DB is removed, and so is an old VicEtSt1.PX when
    // no new PX was written.
    for (const QString& stary : SouboryTabulky(adresar, soubor)) {
        const QString pripona = QFileInfo(stary).suffix();
        bool nahrazen = false;
        for (const QString& n : nove)
            nahrazen = nahrazen || QFileInfo(n).suffix().compare(pripona, Qt::CaseInsensitive) == 0;
        // The old file of another letter case would stay beside the new one.
        if (!nahrazen || !nove.contains(stary))
            QFile::remove(QDir(adresar).filePath(stary));
    }
    // A failed rename throws, and UlozSestavyDoTabulek turns the exception into the message of
    // that table.
    for (const QString& n : nove)
        std::filesystem::rename(QDir(docasny).filePath(n).toStdString(), QDir(adresar).filePath(n).toStdString());
}

} // namespace

// Only a reference is kept, so the unit must outlive this object.
TSestavyCelku::TSestavyCelku(TLesniCelek& celek) : celek_(celek) {}
TSestavyCelku::~TSestavyCelku() = default;

// The checked access also covers negative rows: -1 becomes a huge size_t and at() throws
// std::out_of_range.
QString TSestavyCelku::SouborSestavy(int poradi) { return QString::fromLatin1(Popisy().at(size_t(poradi)).Soubor); }

// Compares with the rows in order; UKTV.DB gives 17.
int TSestavyCelku::PoradiSouboru(const QString& soubor)
{
    for (int i = 0; i < kPocetSestav; ++i)
        if (SouborSestavy(i).compare(soubor, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TSestavaMN& TSestavyCelku::Sestava(int poradi)
{
    // The range is checked here, which is why the description below can be read without a check.
    framework::TOwned<TSestavaMN>& s = sestavy_.at(size_t(poradi));
    if (!s)
        s.reset(Popisy()[size_t(poradi)].Vytvor());
    return *s;
}

TUznanePorostyMN& TSestavyCelku::UznanePorosty()
{
    if (!uznane_)
        uznane_.reset(new TUznanePorostyMN);
    return *uznane_;
}

// Prubeh goes before the unit's own line; with neither set the text is dropped.
void TSestavyCelku::Ukaz(const QString& text) const
{
    if (Prubeh)
        Prubeh(text);
    else if (celek_.RadkaPrubehu)
        celek_.RadkaPrubehu(text);
}

// References obtained from Sestava are invalid after this; the next request creates an empty set
// with its switch at the default.
void TSestavyCelku::ZrusSestavy()
{
    for (auto& s : sestavy_)
        s.reset();
}

// Sestava creates what is missing, but a set that already exists keeps its rows. ZrusSestavy has
// to run first if the computation is to start from empty sets.
void TSestavyCelku::ZapniVypocet()
{
    for (int i = 0; i < kPocetSestav; ++i)
        Sestava(i).ProvadetVypocet = true;
}

void TSestavyCelku::ZpracujOddeleniDoSestav()
{
    // The compartment comes from the unit's header, so this must be called during the walk while
    // one is loaded; with none it does nothing.
    TOddeleni* odd = celek_.LHC() ? celek_.LHC()->AktualniOddeleniKdyzJe() : nullptr;
    if (!odd)
        return;
    // Rows 23 and 22 come first, then 0 to 21 and 24 to 27, so each row is filled once.
    for (int poradi : kPoradiPlneni) {
        // The progress line keeps the window alive (it lets window
        // messages through as often as it repaints).
        Ukaz(QStringLiteral("Zpracovávám oddělení ") + QString::number(odd->ODD) + QStringLiteral(" do tabulky ") +
             QString::fromLatin1(Popisy()[size_t(poradi)].Plneni));
        TSestavaMN& s = Sestava(poradi);
        // Set just for the call and cleared after it, because the walk lets the compartment go and
        // the set would be left with a dangling pointer.
        s.Oddeleni = odd;
        s.PridejOddeleni();
        s.Oddeleni = nullptr;
    }
}

void TSestavyCelku::ZpracujOddeleniDoUznanychPorostu(bool tiskAB)
{
    TOddeleni* odd = celek_.LHC() ? celek_.LHC()->AktualniOddeleniKdyzJe() : nullptr;
    if (!odd)
        return;
    Ukaz(QStringLiteral("Zpracovávám oddělení ") + QString::number(odd->ODD) + QStringLiteral(" do uznanych porostu "));
    // This set is outside sestavy_, so neither ZapniVypocet nor ZrusSestavy touches it; its
    // compute switch is set by whoever starts the walk.
    TUznanePorostyMN& u = UznanePorosty();
    u.TiskAB = tiskAB;
    u.Oddeleni = odd;
    u.PridejOddeleni();
    u.Oddeleni = nullptr;
}

bool TSestavyCelku::ZeSadyParadox() const
{
    const QString jak = celek_.JakBylNacten();
    return jak == kZevlo97 || jak == kZevlo98;
}

void TSestavyCelku::UkonciPruchod()
{
    // The last compartment is not held after the walk.
    if (TLHC* lhc = celek_.LHC())
        lhc->GetOddeleniMN()->Vyprazdni();
}

bool TSestavyCelku::ZpracujVsechnaOddeleniDoSestav(QStringList& zpravy)
{
    // Checked before the walk starts, so another source loads nothing and leaves the sets as they
    // are.
    if (!ZeSadyParadox())
        return false;
    for (TOddeleni* odd = celek_.ZacniProchazeni(zpravy); odd; odd = celek_.NactiDalsiOddeleni(zpravy))
        ZpracujOddeleniDoSestav();
    UkonciPruchod();
    return true;
}

std::vector<TZapsanaTabulka> TSestavyCelku::UlozSestavyDoTabulek()
{
    std::vector<TZapsanaTabulka> vysledky;
    const QString jak = celek_.JakBylNacten();
    const bool prvniGenerace = jak == kZevlo97;
    if (!prvniGenerace && jak != kZevlo98)
        return vysledky;
    Ukaz(QStringLiteral("Vytvářím TbOddeleniPoOrgUrovnich "));
    const QString adresar = QDir(celek_.ZdrojNazev()).filePath(QStringLiteral("vypocty"));
    // Each table is written into a directory of its own beside the others
    // and swapped in whole.
    const QString docasny = QDir(adresar).filePath(QStringLiteral("~zapis%1").arg(QCoreApplication::applicationPid()));
    // A failure here does not end the run: the loop then gives each table its own message, so the
    // caller still gets the full list.
    const bool adresarOk = QDir().mkpath(adresar) && QDir().mkpath(docasny);
    for (int i = 0; i < kPocetSestav; ++i) {
        // Row 22 is left out without an outcome, so positions in the result after it are one lower
        // than the row numbers; match by Soubor instead.
        if (prvniGenerace && i == kPlochyLesnichTypu)
            continue;
        const TPopisSestavy& p = Popisy()[size_t(i)];
        TZapsanaTabulka v{QString::fromLatin1(p.Soubor), 0, {}};
        Ukaz(QStringLiteral("Ukládám ") + QString::fromLatin1(p.Ukladam) + QLatin1Char(' '));
        TSestavaMN& s = Sestava(i);
        if (!adresarOk) {
            v.Chyba = QStringLiteral("Adresář %1 nelze vytvořit, tabulka %2 nebyla uložena.").arg(adresar, v.Soubor);
        } else {
            try {
                platform::db::TTable tabulka;
                tabulka.SetTableName(QDir(docasny).filePath(v.Soubor));
                tabulka.SetTableType(platform::db::TTableType::ttParadox);
                s.UlozDoTabulky(tabulka, Prubeh ? Prubeh : celek_.RadkaPrubehu);
                // With the switch off the count is 0 and the swap is skipped, so the table from an
                // earlier computation stays. Radku is set before the swap, so Chyba is what tells
                // whether a table failed.
                v.Radku = s.ProvadetVypocet ? s.GetCount() : 0;
                if (s.ProvadetVypocet)
                    Vymen(docasny, adresar, v.Soubor);
            } catch (const std::exception& e) {
                v.Chyba = QStringLiteral("Tabulku %1 se nepodařilo uložit: %2")
                              .arg(QDir(adresar).filePath(v.Soubor), QString::fromUtf8(e.what()));
                // Removes what was partly written, so that the temporary directory holds nothing
                // of this table when the next one is saved.
                for (const QString& f : SouboryTabulky(docasny, v.Soubor))
                    QFile::remove(QDir(docasny).filePath(f));
            }
        }
        // Progress text alone; the set itself stays in memory until ZrusSestavy or the destructor.
        Ukaz(QStringLiteral("Ruším ") + QString::fromLatin1(p.Rusim) + QLatin1Char(' '));
        vysledky.push_back(v);
    }
    // Also clears files that were written but not swapped in.
    QDir(docasny).removeRecursively();
    Ukaz(QStringLiteral("Výsledky uloženy "));
    return vysledky;
}

} // namespace forest
