/*
 * Keeps stands in a folder of Paradox tables: one table of stands, one of their species, and
 * detail tables for the tally, the heights and the summary. A folder is chosen and checked, given
 * new tables if it is empty, upgraded if its tables are older, and then serves for storing,
 * loading and releasing stands. The tables open at first use and stay open for the current folder,
 * so their cursors and ranges are shared by all methods, and a range left set would hide rows from
 * the next one. Storing, releasing and claiming a key run inside a write batch, which takes effect
 * at its commit.
 */
#include "programs/pastov/core/databaze.h"

#include "programs/pastov/core/stopa.h"
#include "programs/pastov/core/texty.h"

#include "dialogs/tables/tablehelpers.h"
#include "platform/db/restructure.h"
#include "platform/db/table.h"
#include "platform/db/writebatch.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <stdexcept>

namespace pastov {
namespace {

using platform::db::TTable;


// The callers have already put the table into Edit or Append. Names come as plain character
// pointers so that the column lists of TRadek and kSouhrn can be passed straight in.
void Nastav(TTable& t, const char* sloupec, const QVariant& v)
{
    t.FieldByName(QLatin1String(sloupec)).SetValue(v);
}

double Cislo(TTable& t, const char* sloupec)
{
    return t.FieldByName(QLatin1String(sloupec)).AsFloat();
}

QString Text(TTable& t, const char* sloupec)
{
    return t.FieldByName(QLatin1String(sloupec)).AsString();
}

bool Logicka(TTable& t, const char* sloupec)
{
    return t.FieldByName(QLatin1String(sloupec)).AsBoolean();
}

// A 16-bit column read as such: a value outside its range is a range error,
// as the program's own reading of such a column is.
int Cislo16(TTable& t, const char* sloupec)
{
    // Read in 64 bits so that the range can be tested before narrowing: 40000 is reported here,
    // not wrapped to a negative number.
    const qint64 v = t.FieldByName(QLatin1String(sloupec)).AsInteger();
    if (v < -32768 || v > 32767)
        throw std::runtime_error(QStringLiteral("Tabulka PastovDre: hodnota %1 sloupce %2 je mimo rozsah.")
                                     .arg(v)
                                     .arg(QLatin1String(sloupec))
                                     .toStdString());
    return int(v);
}

// The first mid-diameter of a class width when none is stored.
double VychoziPrvniTlSt(int sirka)
{
    // Widths 1 and 2 start at 8, width 3 at 9 and width 4 at 10.
    if (sirka == 1 || sirka == 2)
        return 8;
    return sirka == 3 ? 9 : 10;
}

// Every row of the current range removed.
void SmazRozsah(TTable& t)
{
    // The caller must have set a range, otherwise the whole table is emptied. The cursor goes back
    // to the first row before each deletion, so nothing depends on where a deletion leaves it.
    t.First();
    while (!t.IsEmpty()) {
        t.First();
        t.Delete();
    }
}

using TRadek = std::vector<std::pair<const char*, QVariant>>;

// The summary values of a species stored in its pastovses row under the
// same names.
const std::pair<const char*, double TSouhrnDreviny::*> kSouhrn[] = {
    {"DR_G", &TSouhrnDreviny::DR_G},         {"DR_PLO", &TSouhrnDreviny::DR_PLO},
    {"DR_PLO_RED", &TSouhrnDreviny::DR_PLO_RED}, {"DR_PLO_RHA", &TSouhrnDreviny::DR_PLO_RHA},
    {"DR_ZAKM", &TSouhrnDreviny::DR_ZAKM},   {"DR_ZAS_CEL", &TSouhrnDreviny::DR_ZAS_CEL},
    {"DR_ZAST", &TSouhrnDreviny::DR_ZAST},   {"GHA", &TSouhrnDreviny::GHA},
    {"ZAKM", &TSouhrnDreviny::ZAKM},         {"ZHA", &TSouhrnDreviny::ZHA}};

// The rows of a stand in a detail table without a key (tally, heights,
// summary), written over the rows the stand had there, in place, the
// surplus deleted and the rest appended: the table holds the new rows and
// no old one, as deleting the old rows and appending the new ones leaves
// it, without moving the rows of the other stands. A new row takes an old
// row of its own species first, so a stand stored again keeps its rows'
// keys and their order.
void PrepisRadky(TTable& t, int klic, const std::vector<TRadek>& radky)
{
    // Row ids of the stand's old rows, grouped by species. Suppose rows 5 and 6 are SM, row 7 is
    // BK, and the new rows are SM, BO, BO. SM takes row 5; the left-over 6 and 7 go to the two BO
    // rows and nothing is appended or deleted. With SM as the only new row, 6 and 7 would be
    // deleted at the end.
    std::map<QString, std::deque<qint64>> stare;
    t.SetRange({klic}, {klic});
    for (t.First(); !t.Eof(); t.Next())
        stare[t.FieldByName(QStringLiteral("DR_ZKR")).AsString()].push_back(t.RowId());
    std::vector<qint64> misto(radky.size(), -1);
    for (std::size_t i = 0; i < radky.size(); ++i) {
        // The species is taken by position, so each row built in Zapis must have DR_ZKR as its
        // second pair. A species the stand did not have gets an empty queue here, which adds
        // nothing to the left-over rows.
        std::deque<qint64>& sveho = stare[radky[i][1].second.toString()];
        if (!sveho.empty()) {
            misto[i] = sveho.front();
            sveho.pop_front();
        }
    }
    std::deque<qint64> zbyla;
    for (const auto& [zkr, radkyDruhu] : stare)
        zbyla.insert(zbyla.end(), radkyDruhu.begin(), radkyDruhu.end());
    // The map yields the rows by species; sorting hands them out in the order of their ids.
    std::sort(zbyla.begin(), zbyla.end());
    for (std::size_t i = 0; i < radky.size(); ++i) {
        if (misto[i] < 0 && !zbyla.empty()) {
            misto[i] = zbyla.front();
            zbyla.pop_front();
        }
        if (misto[i] >= 0 && t.GotoRowId(misto[i])) {
            // Every column is cleared before the new values go in, because a row need not set them
            // all: a summary fills either DR_ZAS_J or DR_ZAS_L, and the other would otherwise keep
            // the old row's figure.
            t.Edit();
            for (int f = 0; f < t.FieldCount(); ++f)
                t.Fields(f).Clear();
        } else {
            t.Append();
        }
        for (const auto& [sloupec, hodnota] : radky[i])
            Nastav(t, sloupec, hodnota);
        t.Post();
    }
    for (const qint64 radek : zbyla)
        if (t.GotoRowId(radek))
            t.Delete();
    // The table object stays open and is used again, so the range must not outlive this call.
    t.CancelRange();
}

// The detail table limited to the rows of a stand (and of one species).
void Rozsah(TTable& t, const QVariantList& klic)
{
    // The same values bound the range at both ends. It stays set on return, and the calling method
    // cancels it when it has finished with the table.
    t.SetRange(klic, klic);
    t.First();
}

// Lets tables made before a column was introduced be recognised without an error.
bool JeSloupec(TTable& t, const char* sloupec)
{
    return t.FindField(QLatin1String(sloupec)) != nullptr;
}

} // namespace

QString OtazkaNeuplneDatabaze()
{
    return QStringLiteral("Databázové soubory jsou neúplné, mají se založit nové ?");
}

QString ZpravaCiziSlozky(const QString& slozka)
{
    return QStringLiteral("Složka %1 obsahuje jiné tabulky a žádnou tabulku Pastova; databáze do ní nebude založena.")
        .arg(QDir::toNativeSeparators(slozka));
}

TDatabaze::TDatabaze()
{
    Stopa(QStringLiteral("TFDatabaze.FormCreate"));
}

TDatabaze::~TDatabaze() = default;

void TDatabaze::NastavSlozku(const QString& slozka)
{
    // The open tables belong to the old folder; if they stayed, Tabulka would go on returning them
    // under the new one.
    Zavri();
    slozka_ = slozka;
}

// Any reference obtained from Tabulka earlier is invalid after this. The next call of Tabulka
// opens the table again from the current folder.
void TDatabaze::Zavri()
{
    for (auto& t : tabulky_)
        t.reset();
}

// Opens a table on first request and returns the same object until it is reset, so two callers
// asking for one table share its position, range and edit state.
TTable& TDatabaze::Tabulka(ETabulkaDb t)
{
    std::unique_ptr<TTable>& tabulka = tabulky_[std::size_t(t)];
    if (!tabulka) {
        tabulka = std::make_unique<TTable>(SouborTabulky(t));
        tabulka->SetDatabaseName(slozka_);
        tabulka->SetTableName(SouborTabulky(t));
        tabulka->SetTableType(platform::db::TTableType::ttParadox);
        tabulka->Open();
        // The detail tables are looked up by stand and species.
        if (t != ETabulkaDb::Por && t != ETabulkaDb::Dre)
            tabulka->SetIndexFieldNames(QStringLiteral("KLIC;DR_ZKR"));
    }
    return *tabulka;
}

// Sorts the current folder into cases by three flags. All tables present gives overenaCesta_; none
// present and no other tables gives prazdna_ and overenaCesta_ as well; none present among other
// tables gives cizi_ alone. A set with some tables missing leaves all three false, which the
// callers treat as incomplete.
void TDatabaze::OverSlozkuDat()
{
    const QString d = slozka_;
    overenaCesta_ = true;
    for (const ETabulkaDb t : kTabulkyDb)
        overenaCesta_ = overenaCesta_ && platform::ExistsInDir(d, SouborTabulky(t));
    // The species table is looked for by its index file here.
    prazdna_ = true;
    for (const ETabulkaDb t : kTabulkyDb) {
        const QString soubor = t == ETabulkaDb::Dre ? QStringLiteral("PastovDre.px") : SouborTabulky(t);
        prazdna_ = prazdna_ && !platform::ExistsInDir(d, soubor);
    }
    // A folder without the set that holds other tables (a unit's, another
    // program's) is no empty one: no set is laid among them.
    cizi_ = false;
    if (prazdna_) {
        QStringList vlastni;
        for (const ETabulkaDb t : kTabulkyDb)
            vlastni << SouborTabulky(t);
        cizi_ = !platform::OtherTablesInDir(d, vlastni).isEmpty();
        prazdna_ = !cizi_;
    }
    // An empty folder counts as usable, since PrijmiSlozku lays a new set in it.
    if (prazdna_)
        overenaCesta_ = true;
    // This test comes last so that a path that is no directory, where no table is found either,
    // does not pass as an empty folder. prazdna_ may stay true then, so callers have to go by
    // overenaCesta_.
    if (!QFileInfo(d).isDir())
        overenaCesta_ = false;
}

// Makes a folder the current one and brings it to a usable state. Callers also pass slozka_
// itself, in which case the assignment in NastavSlozku changes nothing.
void TDatabaze::PrijmiSlozku(const QString& slozka)
{
    NastavSlozku(slozka);
    OverSlozkuDat();
    if (prazdna_)
        VytvorTabulky(slozka_);
    // Checked again because the flags still describe the folder as it was before the new tables
    // were laid; the upgrade opens the tables and has to find them there.
    OverSlozkuDat();
    if (overenaCesta_)
        UpravTabulky();
}

// Looks for a folder in the ini file first and asks the user otherwise. Returns false when the
// choice is cancelled, after reporting that the program ends.
bool TDatabaze::VyberData()
{
    Stopa(QStringLiteral("FDatabaze.VyberData - begin"));
    const QString ini = QDir(AdresarProgramu()).filePath(QStringLiteral("Pastov.ini"));
    bool zIni = false;
    if (platform::ExistsInDir(AdresarProgramu(), QStringLiteral("Pastov.ini"))) {
        const QString cesta = platform::MapPath(
            platform::IniFile(platform::ResolveInDir(AdresarProgramu(), QStringLiteral("Pastov.ini")))
                .ReadString(QStringLiteral("DataBase"), QStringLiteral("Path")));
        // A stored path that no longer leads to a directory is passed over as if none were stored.
        if (!cesta.isEmpty() && QFileInfo(cesta).isDir()) {
            NastavSlozku(cesta);
            zIni = true;
        }
    }
    if (!zIni)
        NastavSlozku(AdresarProgramu());
    Stopa(QStringLiteral("FDatabaze.VyberData - OverSlozkuDat - get"));
    OverSlozkuDat();
    Stopa(QStringLiteral("FDatabaze.VyberData - OverSlozkuDat - ret"));
    bool vybrana = false;
    // The program's own directory is a starting point only: without a valid path in the ini file
    // the user is asked, even if a full set lies there. A stored path to an empty folder is
    // accepted without a question and gets new tables.
    if (zIni && overenaCesta_) {
        Stopa(QStringLiteral("FDatabaze.VyberData - OverenaCesta + CestaVIni"));
        vybrana = true;
    } else {
        vybrana = VyberSlozkuDat();
    }
    Stopa(QStringLiteral("FDatabaze.VyberData - VyberSlozkuDat - ret"));
    if (vybrana) {
        // Needed for the path from the ini file, which has not been through it yet. After
        // VyberSlozkuDat it runs a second time and finds the tables already laid and upgraded.
        PrijmiSlozku(slozka_);
        platform::IniFile(platform::ResolveInDir(AdresarProgramu(), QFileInfo(ini).fileName()))
            .WriteString(QStringLiteral("DataBase"), QStringLiteral("Path"), slozka_);
        Stopa(QStringLiteral("FDatabaze.VyberData - Vybrana databaze:") + slozka_);
    } else {
        platform::Ui().Error(QStringLiteral("Nebyla vybrána žádná databáze, program končí !"));
    }
    Stopa(QStringLiteral("FDatabaze.VyberData - end"));
    return vybrana;
}

bool TDatabaze::VyberSlozkuDat()
{
    // Kept so that cancelling returns to the folder that was current before, whatever was tried in
    // the loop.
    const QString puvodni = slozka_;
    do {
        // A folder, so that a new empty one can be chosen; the program's own
        // directory (the default without a data folder) is not offered.
        const bool uProgramu = QDir(slozka_) == QDir(AdresarProgramu());
        const QString slozka = platform::Ui().ChooseDirectory(QStringLiteral("Výběr složky s databází"),
                                                              uProgramu ? QDir::homePath() : slozka_);
        if (slozka.isEmpty()) {
            NastavSlozku(puvodni);
            OverSlozkuDat();
            return false;
        }
        // Stored as an absolute, cleaned path, because VyberData later writes it to the ini file.
        NastavSlozku(QDir::cleanPath(QFileInfo(slozka).absoluteFilePath()));
        OverSlozkuDat();
        // Another program's folder is refused with no way to go on; overenaCesta_ is false, so the
        // loop asks for a folder again.
        if (cizi_) {
            platform::Ui().Error(ZpravaCiziSlozky(slozka_));
        } else if (!overenaCesta_ && !prazdna_) {
            if (platform::Ui().Ask(OtazkaNeuplneDatabaze(), platform::Buttons::OkCancel, platform::Answer::Cancel)
                == platform::Answer::Ok) {
                // The old tables are removed only after an explicit OK. Setting the flags by hand
                // ends the loop, and PrijmiSlozku then checks the folder afresh and lays the new
                // set. Any other answer leaves them false and the folder question returns.
                ZrusTabulky(slozka_);
                overenaCesta_ = true;
                prazdna_ = true;
            }
        }
    } while (!overenaCesta_);
    PrijmiSlozku(slozka_);
    return true;
}

// Takes a folder over without asking anything and tells the caller why if it cannot. A path that
// is no directory is turned down before the current tables are closed.
TDatabaze::EPrevzeti TDatabaze::PrevezmiSlozku(const QString& slozka)
{
    if (!QFileInfo(slozka).isDir())
        return EPrevzeti::Neexistuje;
    const QString puvodni = slozka_;
    NastavSlozku(slozka);
    OverSlozkuDat();
    if (!overenaCesta_) {
        // The reason must be read now, because checking the restored folder overwrites the flags.
        const EPrevzeti proc = cizi_ ? EPrevzeti::Cizi : EPrevzeti::Neuplna;
        NastavSlozku(puvodni);
        OverSlozkuDat();
        return proc;
    }
    PrijmiSlozku(slozka);
    return EPrevzeti::Prevzata;
}

// Brings older tables up to the present columns and mends class widths and first diameters. It
// expects the whole set to be present, and a second run finds nothing left to change.
void TDatabaze::UpravTabulky()
{
    TTable& dre = Tabulka(ETabulkaDb::Dre);
    if (!JeSloupec(dre, "TL_MIN")) {
        // The path is taken while the table is open, and the table is closed before its file is
        // restructured. That ends the object behind dre, so the table is fetched anew below.
        const QString cesta = dre.FilePath();
        tabulky_[std::size_t(ETabulkaDb::Dre)].reset();
        platform::db::AlterTable(cesta, {platform::db::TAlterOperation::Add(
                                            {QStringLiteral("TL_MIN"), platform::db::TFieldType::ftFloat})});
    }
    TTable& dre2 = Tabulka(ETabulkaDb::Dre);
    for (dre2.First(); !dre2.Eof(); dre2.Next()) {
        // The corrected width also decides the default diameter: a row with width 7 and no TL_MIN
        // becomes width 4 with a first diameter of 10.
        int sirka = int(dre2.FieldByName(QStringLiteral("TL_INTERVAL")).AsInteger());
        if (sirka < 1 || sirka > 4) {
            sirka = 4;
            dre2.Edit();
            Nastav(dre2, "TL_INTERVAL", 4);
            dre2.Post();
        }
        if (dre2.FieldByName(QStringLiteral("TL_MIN")).AsInteger() == 0) {
            dre2.Edit();
            Nastav(dre2, "TL_MIN", VychoziPrvniTlSt(sirka));
            dre2.Post();
        }
    }
    TTable& por = Tabulka(ETabulkaDb::Por);
    const bool bezVypocteno = !JeSloupec(por, "VYPOCTENO");
    const bool bezSouhrnu = !JeSloupec(por, "SOUHRN");
    // The flags are worked out from the rows only when a column had to be added; otherwise the
    // stored ones stand. If just one of the two was missing, both are filled again.
    if (bezVypocteno || bezSouhrnu) {
        std::vector<platform::db::TAlterOperation> pridat;
        if (bezVypocteno)
            pridat.push_back(
                platform::db::TAlterOperation::Add({QStringLiteral("VYPOCTENO"), platform::db::TFieldType::ftBoolean}));
        if (bezSouhrnu)
            pridat.push_back(
                platform::db::TAlterOperation::Add({QStringLiteral("SOUHRN"), platform::db::TFieldType::ftBoolean}));
        const QString cesta = por.FilePath();
        tabulky_[std::size_t(ETabulkaDb::Por)].reset();
        platform::db::AlterTable(cesta, pridat);
        DoplnPriznakyPorostu();
    }
}

// VYPOCTENO and SOUHRN of every stand from its stored rows: computed when no
// species of it is marked otherwise; summed when the tally of every species
// adds up exactly to the stock of its first summary row.
void TDatabaze::DoplnPriznakyPorostu()
{
    TTable& dre = Tabulka(ETabulkaDb::Dre);
    // Collected in one pass before any range is set on the species table, so the loop over the
    // stands needs just a lookup.
    std::set<qint64> nevypoctene;
    for (dre.First(); !dre.Eof(); dre.Next())
        if (!Logicka(dre, "VYPOCTENO"))
            nevypoctene.insert(dre.FieldByName(QStringLiteral("KLIC")).AsInteger());
    TTable& por = Tabulka(ETabulkaDb::Por);
    TTable& tlo = Tabulka(ETabulkaDb::Tlo);
    TTable& ses = Tabulka(ETabulkaDb::Ses);
    for (por.First(); !por.Eof(); por.Next()) {
        const qint64 klic = por.FieldByName(QStringLiteral("KLIC")).AsInteger();
        bool souhrn = true;
        dre.SetRange({klic}, {klic});
        for (dre.First(); !dre.Eof(); dre.Next()) {
            const QVariantList druh{klic, Text(dre, "DR_ZKR")};
            double tally = 0;
            for (Rozsah(tlo, druh); !tlo.Eof(); tlo.Next())
                tally += Cislo(tlo, "OBJEMC");
            Rozsah(ses, druh);
            // A missing summary row counts as a stock of 0. A species with neither tally nor
            // summary therefore agrees (0 and 0), and a stand without species is marked as summed.
            // A tally of 12.5 and 7.5 agrees with a stored 20, while any difference at all clears
            // the flag for the whole stand.
            const double zasoba = ses.Eof() ? 0 : Cislo(ses, "DR_ZAS_CEL");
            if (tally != zasoba)
                souhrn = false;
        }
        dre.CancelRange();
        por.Edit();
        Nastav(por, "VYPOCTENO", nevypoctene.count(klic) == 0);
        Nastav(por, "SOUHRN", souhrn);
        por.Post();
    }
    // Each call of Rozsah replaces the range before it, so one cancel after the loop is enough for
    // these two tables.
    tlo.CancelRange();
    ses.CancelRange();
}

void TDatabaze::UvolniPorost(int klic)
{
    platform::db::TWriteBatch davka(slozka_);
    Uvolni(klic);
    davka.Commit();
}

// Empties a stand but keeps its row: the key stays and USED becomes false. The detail rows are
// deleted even if the stand's own row is missing. It opens no batch itself, so the caller provides
// one.
void TDatabaze::Uvolni(int klic)
{
    TTable& por = Tabulka(ETabulkaDb::Por);
    if (por.FindKey({klic})) {
        por.Edit();
        for (int i = 0; i < por.FieldCount(); ++i)
            por.Fields(i).Clear();
        // Clearing the fields removed the key as well, so it has to be put back.
        Nastav(por, "KLIC", klic);
        Nastav(por, "USED", false);
        por.Post();
    }
    for (const ETabulkaDb t : {ETabulkaDb::Dre, ETabulkaDb::Tlo, ETabulkaDb::Vys, ETabulkaDb::Ses}) {
        TTable& d = Tabulka(t);
        d.SetRange({klic}, {klic});
        SmazRozsah(d);
        d.CancelRange();
    }
}

bool TDatabaze::UlozPorost(const TManualy225& porost, int klic)
{
    // The stand is written whole or not at all.
    platform::db::TWriteBatch davka(slozka_);
    if (!Zapis(porost, klic))
        return false; // the batch is dropped, nothing written
    davka.Commit();
    return true;
}

int TDatabaze::UlozNovyPorost(const TManualy225& porost)
{
    platform::db::TWriteBatch davka(slozka_);
    // The key is claimed inside the same batch as the stand, so the two are committed together.
    const int klic = dialogs::ClaimKeyRow(Tabulka(ETabulkaDb::Por), QStringLiteral("KLIC"), QStringLiteral("USED"));
    Zapis(porost, klic);
    davka.Commit();
    return klic;
}

bool TDatabaze::Zapis(const TManualy225& porost, int klic)
{
    TTable& por = Tabulka(ETabulkaDb::Por);
    if (!por.FindKey({klic})) {
        // Releasing a key without its row only deletes its detail rows, and
        // nothing is stored.
        return false;
    }
    // The row is cleared first so that no column not set below keeps a value of the stand stored
    // there before.
    por.Edit();
    for (int i = 0; i < por.FieldCount(); ++i)
        por.Fields(i).Clear();
    Nastav(por, "KLIC", klic);
    Nastav(por, "USED", true);
    Nastav(por, "LHC_KOD", porost.Lhc);
    Nastav(por, "ODD", porost.Odd);
    Nastav(por, "DIL", porost.Dil);
    Nastav(por, "POR", porost.Por);
    Nastav(por, "PSK", porost.Psk);
    Nastav(por, "ETAZ", porost.Etaz);
    Nastav(por, "PLOCHA", porost.Plocha);
    Nastav(por, "VEK", porost.Vek);
    Nastav(por, "POPIS", porost.Oznaceni);
    Nastav(por, "LHC_NAZ", porost.NazevLhc);
    Nastav(por, "KOMENT", porost.Komentar);
    Nastav(por, "KODPOROSTU", porost.KodPorostu);
    Nastav(por, "DATUM", porost.Datum);
    // A stand counts as computed if none of its species is uncomputed, which also holds for one
    // without species; DoplnPriznakyPorostu applies the same rule to older tables.
    bool vypocteno = true;
    for (const TManual225& d : porost.Dreviny)
        vypocteno = vypocteno && d.Vypocteno;
    Nastav(por, "VYPOCTENO", vypocteno);
    Nastav(por, "SOUHRN", porost.Souhrn);
    Nastav(por, "POC_DREV", int(porost.Dreviny.size()));
    por.Post();

    TTable& dre = Tabulka(ETabulkaDb::Dre);
    // Species rows are deleted and appended anew, in the order of porost.Dreviny; the three detail
    // tables are overwritten in place by PrepisRadky instead.
    dre.SetRange({klic}, {klic});
    SmazRozsah(dre);
    dre.CancelRange();
    std::vector<TRadek> tlo, vys, ses;
    for (std::size_t i = 0; i < porost.Dreviny.size(); ++i) {
        const TManual225& d = porost.Dreviny[i];
        // The trimmed code goes into the species row and all its detail rows alike, because
        // loading finds the details by this text.
        const QString zkr = d.KodDreviny.trimmed();
        dre.Append();
        Nastav(dre, "KLIC", klic);
        Nastav(dre, "DR_ZKR", zkr);
        Nastav(dre, "DR_VYP", d.KodPocDle.trimmed());
        Nastav(dre, "DR_TAB", d.KodTabZasDle.trimmed());
        Nastav(dre, "Pastov", d.CisloKrivky);
        Nastav(dre, "TLOUSTKA", d.StredniTloustka);
        Nastav(dre, "VYPOC_TL", d.TloustkaOdvozena);
        Nastav(dre, "VYSKA", d.StredniVyska);
        Nastav(dre, "VYPOCTENO", d.Vypocteno);
        Nastav(dre, "TAB_ZAS", d.TabZasoba);
        Nastav(dre, "TL_INTERVAL", d.SirkaTlSt);
        Nastav(dre, "TL_MIN", d.PrvniTlSt);
        Nastav(dre, "POCET_TL", int(d.Stupne.size()));
        dre.Post();
        // Entry 0 holds the totals and is not stored; NactiPorost adds them up again. Class j gets
        // the diameter of the first class plus j - 1 widths: with 10 and 4, class 3 is written as
        // 18. Classes without a count are left out, and POCET_TL preserves their number.
        for (std::size_t j = 1; j < d.Stupne.size(); ++j) {
            const TTloustkovyStupen& s = d.Stupne[j];
            if (s.Cetnost > 0)
                tlo.push_back({{"KLIC", klic},
                               {"DR_ZKR", zkr},
                               {"TLOUSTKA", d.PrvniTlSt + d.SirkaTlSt * double(j - 1)},
                               {"CETNOST", s.Cetnost},
                               {"OBJEMJ", s.ObjemJedn},
                               {"OBJEMC", s.Objem}});
        }
        for (const TTloustkaVyska& v : d.Vysky)
            vys.push_back({{"KLIC", klic}, {"DR_ZKR", zkr}, {"TLOUSTKA", v.Tloustka}, {"VYSKA", v.Vyska}});
        // With no summary wanted ses stays empty, and PrepisRadky below then deletes the summary
        // rows the stand had before.
        if (!porost.Souhrn)
            continue;
        const TSouhrnDreviny& s = d.Souhrn;
        // JEHL decides which column of each pair is filled: when true, the stock goes to DR_ZAS_J,
        // the value per ZHA to ZHA_JEHL and TabZasoba to ZTJ; when false, they go to DR_ZAS_L,
        // ZHA_LIST and ZTL.
        TRadek souhrn{{"KLIC", klic},
                      {"DR_ZKR", zkr},
                      {"DR_KOD", s.DR_KOD},
                      {"PLOCHA", porost.Plocha},
                      {"POR_V_ZAP", int(i + 1)},
                      {"TLOUSTKA", d.StredniTloustka},
                      {"VYSKA", d.StredniVyska},
                      {"Pastov", d.CisloKrivky},
                      {"ZT", d.TabZasoba},
                      {"JEHL", s.JEHL},
                      {s.JEHL ? "DR_ZAS_J" : "DR_ZAS_L", s.DR_ZAS_CEL},
                      {s.JEHL ? "ZHA_JEHL" : "ZHA_LIST", s.ZHA},
                      {s.JEHL ? "ZTJ" : "ZTL", d.TabZasoba}};
        for (const auto& [sloupec, hodnota] : kSouhrn)
            souhrn.push_back({sloupec, s.*hodnota});
        ses.push_back(std::move(souhrn));
    }
    // Called for empty lists too, since that is what removes the rows of an earlier version of the
    // stand.
    PrepisRadky(Tabulka(ETabulkaDb::Tlo), klic, tlo);
    PrepisRadky(Tabulka(ETabulkaDb::Vys), klic, vys);
    PrepisRadky(Tabulka(ETabulkaDb::Ses), klic, ses);
    return true;
}

// Reads a stand back from all the tables. An unknown key and a released row both give an empty
// result.
std::optional<TManualy225> TDatabaze::NactiPorost(int klic)
{
    TTable& por = Tabulka(ETabulkaDb::Por);
    if (!por.FindKey({klic}) || !Logicka(por, "USED"))
        return std::nullopt;
    TManualy225 p;
    p.Plocha = Cislo(por, "PLOCHA");
    p.Vek = int(por.FieldByName(QStringLiteral("VEK")).AsInteger());
    p.Oznaceni = Text(por, "POPIS");
    p.Komentar = Text(por, "KOMENT");
    p.Datum = Text(por, "DATUM");
    p.NazevLhc = Text(por, "LHC_NAZ");
    p.KodPorostu = Text(por, "KODPOROSTU");
    p.Lhc = int(por.FieldByName(QStringLiteral("LHC_KOD")).AsInteger());
    p.Odd = int(por.FieldByName(QStringLiteral("ODD")).AsInteger());
    p.Dil = Text(por, "DIL");
    p.Por = Text(por, "POR");
    p.Psk = Text(por, "PSK");
    p.Etaz = Text(por, "ETAZ");
    // Not taken from the SOUHRN column: it becomes true below as soon as one species has a summary
    // row.
    p.Souhrn = false;

    TTable& dre = Tabulka(ETabulkaDb::Dre);
    TTable& tlo = Tabulka(ETabulkaDb::Tlo);
    TTable& vys = Tabulka(ETabulkaDb::Vys);
    TTable& ses = Tabulka(ETabulkaDb::Ses);
    const bool maTlMin = JeSloupec(dre, "TL_MIN");
    dre.SetRange({klic}, {klic});
    for (dre.First(); !dre.Eof(); dre.Next()) {
        TManual225 d;
        d.KodDreviny = TextNaKod(Text(dre, "DR_ZKR"));
        d.KodPocDle = TextNaKod(Text(dre, "DR_VYP"));
        d.KodTabZasDle = TextNaKod(Text(dre, "DR_TAB"));
        d.StredniTloustka = Cislo(dre, "TLOUSTKA");
        d.TloustkaOdvozena = Logicka(dre, "VYPOC_TL");
        d.StredniVyska = Cislo(dre, "VYSKA");
        d.Vypocteno = Logicka(dre, "VYPOCTENO");
        d.TabZasoba = Cislo(dre, "TAB_ZAS");
        d.CisloKrivky = Cislo16(dre, "Pastov");
        int sirka = Cislo16(dre, "TL_INTERVAL");
        const int pocet = Cislo16(dre, "POCET_TL");
        // The classes are placed by the width: one the upgrade did not mend
        // (a table written elsewhere) is taken as the default 4 cm.
        if (sirka < 1 || sirka > 4)
            sirka = 4;
        // Entry 0 holds the totals: a species always has it.
        d.Stupne.resize(std::size_t(std::max(pocet, 1)));
        // The default holds for tables without TL_MIN and for rows where it is null; a stored
        // value replaces it.
        d.PrvniTlSt = VychoziPrvniTlSt(sirka);
        if (maTlMin && !dre.FieldByName(QStringLiteral("TL_MIN")).IsNull())
            d.PrvniTlSt = Cislo(dre, "TL_MIN");
        d.SirkaTlSt = sirka;
        // All classes get their diameter in advance, because those without a count have no tally
        // row to take it from.
        for (std::size_t k = 1; k < d.Stupne.size(); ++k)
            d.Stupne[k].Tloustka = d.PrvniTlSt + sirka * double(k - 1);
        // The details are searched by the text as stored, not by the code converted for the
        // program.
        const QVariantList druh{klic, Text(dre, "DR_ZKR")};
        TTloustkovyStupen& celkem = d.Stupne[0];
        int radek = 0;
        for (Rozsah(tlo, druh); !tlo.Eof(); tlo.Next()) {
            ++radek;
            const double tl = std::min(Cislo(tlo, "TLOUSTKA"), 90.0);
            // The reverse of the placing in Zapis: with a first diameter of 10 and width 4, a row
            // of 18 gives 8 / 4 + 1 = 3. Rounding to the nearest class absorbs small inaccuracies
            // in the stored diameter. The diameter was limited to 90 beforehand, so thicker rows
            // are placed as 90.
            long index = std::lrint((tl - d.PrvniTlSt) / sirka) + 1;
            // A row that falls below the first class is placed by its position among the tally
            // rows instead, the first row into class 1.
            if (index < 1)
                index = radek;
            // A row beyond the stored number of classes is skipped before the totals are added, so
            // they cover just the rows placed in a class.
            if (index >= long(d.Stupne.size()))
                continue;
            TTloustkovyStupen& s = d.Stupne[std::size_t(index)];
            s.Tloustka = tl;
            s.Cetnost = Cislo(tlo, "CETNOST");
            s.ObjemJedn = Cislo(tlo, "OBJEMJ");
            s.Objem = Cislo(tlo, "OBJEMC");
            celkem.Cetnost += s.Cetnost;
            celkem.Objem += s.Objem;
        }
        // The mean volume per stem is left alone when nothing was counted, which avoids dividing
        // by zero.
        if (celkem.Cetnost > 0)
            celkem.ObjemJedn = celkem.Objem / celkem.Cetnost;
        for (Rozsah(vys, druh); !vys.Eof(); vys.Next())
            d.Vysky.push_back({Cislo(vys, "TLOUSTKA"), Cislo(vys, "VYSKA")});
        // Only the first summary row of the species is read.
        Rozsah(ses, druh);
        if (!ses.Eof()) {
            p.Souhrn = true;
            TSouhrnDreviny& s = d.Souhrn;
            s.DR_KOD = int(ses.FieldByName(QStringLiteral("DR_KOD")).AsInteger());
            s.JEHL = Logicka(ses, "JEHL");
            for (const auto& [sloupec, hodnota] : kSouhrn)
                s.*hodnota = Cislo(ses, sloupec);
        }
        p.Dreviny.push_back(std::move(d));
    }
    // The ranges are released on all four tables so that the next method sees every row again.
    dre.CancelRange();
    tlo.CancelRange();
    vys.CancelRange();
    ses.CancelRange();
    return p;
}

// Claims a key and commits it at once, without storing a stand; UlozNovyPorost does both in one
// batch.
int TDatabaze::NovyKlic()
{
    platform::db::TWriteBatch davka(slozka_);
    const int klic = dialogs::ClaimKeyRow(Tabulka(ETabulkaDb::Por), QStringLiteral("KLIC"), QStringLiteral("USED"));
    davka.Commit();
    return klic;
}

// Counts the other stands with the same code by going through the whole table. The stand under
// klic is left out, so storing it again does not report it as its own duplicate.
int TDatabaze::PocetDuplicit(const QString& kodPorostu, int klic)
{
    // Released rows hold no key text and never count.
    if (kodPorostu.isEmpty())
        return 0;
    TTable& por = Tabulka(ETabulkaDb::Por);
    int pocet = 0;
    for (por.First(); !por.Eof(); por.Next())
        if (Text(por, "KODPOROSTU") == kodPorostu && por.FieldByName(QStringLiteral("KLIC")).AsInteger() != klic)
            ++pocet;
    return pocet;
}

// True means that the stand is not to be stored: a duplicate was found and the user answered No.
// Without a duplicate no question is asked.
bool TDatabaze::KontrolaDuplicity(const QString& kodPorostu, int klic)
{
    if (PocetDuplicit(kodPorostu, klic) == 0)
        return false;
    return platform::Ui().Ask(QStringLiteral("Duplicitní kód porostu. Má se přesto uložit ?"), platform::Buttons::YesNo,
                              platform::Answer::Yes)
           == platform::Answer::No;
}

} // namespace pastov
