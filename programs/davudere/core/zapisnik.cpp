/*
 * Keeps the measuring notebook of one stand: loads it from the tables into four grids,
 * recalculates the totals as the grids change and stores everything again. ZaujKm holds the tree
 * counts by station and species, VysTlou the diameters and heights, and the two grids ending in
 * Cel their totals. The stand's RelPor record stays open in edit state beside them. Otevri fills
 * the grids, the grid operations reshape them and end in PoOperaci, and VypocitejAUloz writes
 * RelZap and RelVys and then RelSest. The grids are tied together by row and column position, so a
 * change of shape in one has to be carried into the others.
 */
#include "programs/davudere/core/zapisnik.h"

#include "programs/davudere/core/druhyrel.h"
#include "programs/davudere/core/koeficienty.h"
#include "programs/davudere/core/tabulky.h"
#include "programs/tabzasoba/tabzasoba.h"

#include "platform/db/table.h"
#include "platform/db/types.h"
#include "platform/db/writebatch.h"
#include "platform/text/numbers.h"

#include <QVariant>

#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace davudere {

using platform::db::TTable;

namespace {

// These endings are more than display text: Nacti finds the column of a stored measurement by the
// species code plus the ending, so headings must be built with them everywhere.
const QString kVyskaH = QStringLiteral(" (h)");
const QString kTloustkaD = QStringLiteral(" (d)");

QString Pole(const char* jmeno) { return QString::fromLatin1(jmeno); }

// Limits the table to one stand. It relies on the KLIC index that Otevri sets for RelZap, RelVys
// and RelSest; RelPor is opened without it and searched with FindKey.
void RozsahKlice(TTable& t, int klic) { t.SetRange({klic}, {klic}); }

// The row whose column-0 text (trimmed) is `popisek`; 0 when none.
int RadekPopisku(const TMrizka& m, const QString& popisek)
{
    // Cells are addressed column first. Row 0 holds the headings, so the search starts at 1 and 0
    // is free to mean no match.
    for (int r = 1; r < m.Radku(); ++r)
        if (m.Bunka(0, r).trimmed() == popisek)
            return r;
    return 0;
}

// The column whose row-0 text is `hlavicka`; 0 when none.
int SloupecHlavicky(const TMrizka& m, const QString& hlavicka)
{
    for (int c = 1; c < m.Sloupcu(); ++c)
        if (m.Bunka(c, 0) == hlavicka)
            return c;
    return 0;
}

void NastavCislo(TMrizka& m, int sloupec, int radek, double hodnota) { m.NastavBunku(sloupec, radek, TextCisla(hodnota)); }

// Writes a key's rows anew: the rows it had are written over one by one
// (every field cleared first), further rows appended, rows left over
// deleted. The table ends as after deleting the key's rows and appending
// the new ones; only the file's order of the rows may differ. A table
// without a key removes a row at the cost of its length, so rewriting
// keeps storing one stand independent of the size of the set.
class TPrepisRadku {
public:
    // The bookmarks of the old rows are collected before anything is written. The range stays set
    // while the object lives, and the destructor lifts it even when an exception ends the writing
    // early.
    TPrepisRadku(TTable& t, int klic) : t_(t), klic_(klic)
    {
        RozsahKlice(t_, klic_);
        for (t_.First(); !t_.Eof(); t_.Next())
            stare_.push_back(t_.GetBookmark());
    }
    ~TPrepisRadku() { t_.CancelRange(); }

    // A row to fill, its KLIC set.
    void Dalsi()
    {
        // Old rows are used up first. With 5 old rows and 3 new ones, three are overwritten and
        // Dokonci deletes two; with 3 old and 5 new, three are overwritten and two appended.
        // Clearing keeps a value of the former row from surviving in a field the caller does not
        // set.
        if (pouzito_ < stare_.size()) {
            t_.GotoBookmark(stare_[pouzito_++]);
            t_.Edit();
            for (int i = 0; i < t_.FieldCount(); ++i)
                t_.Fields(i).Clear();
        } else {
            t_.Append();
        }
        t_.FieldByName(QStringLiteral("KLIC")).SetAsInteger(klic_);
    }
    void Uloz()
    {
        t_.Post();
        t_.FlushBuffers();
    }
    // The rows not written over are deleted.
    void Dokonci()
    {
        // Has to follow the last Uloz, or surplus old rows stay in the table as part of the new
        // notebook. The resize afterwards makes a second call delete nothing.
        for (size_t i = pouzito_; i < stare_.size(); ++i) {
            t_.GotoBookmark(stare_[i]);
            t_.Delete();
        }
        stare_.resize(pouzito_);
        t_.FlushBuffers();
    }

private:
    TTable& t_;
    int klic_;
    std::vector<platform::db::TBookmark> stare_;
    size_t pouzito_ = 0;
};

} // namespace

// Accepts whole numbers above 0 with blanks around them: "abc", "0" and "-2" are Chybne, and " 7 "
// is Existuje when a row is already labelled 7.
TCisloStanoviska OverCisloStanoviska(const QString& text, const TMrizka& zaujKm)
{
    bool cislo = false;
    const int n = text.trimmed().toInt(&cislo);
    if (!cislo || n <= 0)
        return TCisloStanoviska::Chybne;
    if (RadekPopisku(zaujKm, text.trimmed()) > 0)
        return TCisloStanoviska::Existuje;
    return TCisloStanoviska::Ok;
}

// ---------------------------------------------------------------- tables

TTabulkyZapisniku::TTabulkyZapisniku(TSpojeni& spojeni) : spojeni_(spojeni) {}
TTabulkyZapisniku::~TTabulkyZapisniku() = default;

// Creates and opens the table on first use and returns the same object afterwards. The index is
// chosen before opening, since the key ranges depend on it.
TTable& TTabulkyZapisniku::Otevri(std::unique_ptr<TTable>& t, const char* jmeno, bool podleKlice)
{
    if (!t) {
        t = std::make_unique<TTable>();
        t->SetDatabaseName(QString::fromLatin1(kDBRelData));
        t->SetTableName(QString::fromLatin1(jmeno));
        if (podleKlice)
            t->SetIndexFieldNames(QStringLiteral("KLIC"));
    }
    if (!t->Active())
        t->Open();
    return *t;
}

TTable& TTabulkyZapisniku::RelPor() { return Otevri(relPor_, kRelPor, false); }
TTable& TTabulkyZapisniku::RelZap() { return Otevri(relZap_, kRelZap, true); }
TTable& TTabulkyZapisniku::RelVys() { return Otevri(relVys_, kRelVys, true); }
TTable& TTabulkyZapisniku::RelSest() { return Otevri(relSest_, kRelSest, true); }

QString TTabulkyZapisniku::Adresar() const { return spojeni_.AdresarDat(); }

// Destroys the table objects, so references obtained from the accessors end here. The next access
// creates and opens a table anew.
void TTabulkyZapisniku::Zavri()
{
    for (auto* t : {&relPor_, &relZap_, &relVys_, &relSest_})
        t->reset();
}

// Empties the three measurement tables for one key; the stand's own record in RelPor stays.
void DeleteNotebook(TTabulkyZapisniku& tabulky, int klic)
{
    for (TTable* t : {&tabulky.RelZap(), &tabulky.RelVys(), &tabulky.RelSest()}) {
        RozsahKlice(*t, klic);
        // No Next in the loop: after Delete the following row is the current one, and stepping on
        // would skip it.
        for (t->First(); !t->Eof();)
            t->Delete();
        t->FlushBuffers();
        t->CancelRange();
    }
}

// ---------------------------------------------------------------- notebook

TZapisnik::TZapisnik(TTabulkyZapisniku& tabulky, const TKoeficienty& koeficienty, const TDrevinyRel& dreviny)
    : tabulky_(tabulky), koeficienty_(koeficienty), dreviny_(dreviny)
{
    Vynuluj();
}

TZapisnik::~TZapisnik() = default;

// Throws when no stand is open, so that a write cannot get lost silently. PoleHlavicky answers an
// empty text in the same situation.
TTable& TZapisnik::Hlavicka()
{
    if (!porost_ || !porost_->Active())
        throw platform::db::EDatabaseError(QStringLiteral("Zápisník není otevřen."));
    return *porost_;
}

QString TZapisnik::PoleHlavicky(const QString& pole) const
{
    if (!porost_ || !porost_->Active())
        return {};
    const platform::db::TField* f = porost_->FindField(pole);
    return f ? f->AsString() : QString();
}

// The text goes into the edit buffer and is posted by UlozHlavicku later. VEK is the exception: it
// is posted at once and the volumes are recalculated, because the form height depends on the age.
void TZapisnik::NastavPoleHlavicky(const QString& pole, const QString& text)
{
    TTable& h = Hlavicka();
    if (h.State() != platform::db::TDataSetState::dsEdit)
        h.Edit();
    platform::db::TField& f = h.FieldByName(pole);
    QString hodnota = text;
    if (f.DataType() == platform::db::TFieldType::ftFloat) {
        // A typed point or comma is the decimal separator.
        hodnota.replace(QLatin1Char('.'), platform::DecimalSeparator());
        hodnota.replace(QLatin1Char(','), platform::DecimalSeparator());
    }
    f.SetAsString(hodnota.trimmed());
    if (pole.compare(QLatin1String("VEK"), Qt::CaseInsensitive) == 0) {
        UlozHlavicku();
        VypoctiVysky();
    }
}

void TZapisnik::UlozHlavicku()
{
    TTable& h = Hlavicka();
    // A header nothing was set in is not written: opening and closing a
    // stand changes nothing in it.
    if (h.State() == platform::db::TDataSetState::dsEdit && h.Modified()) {
        // The stand code is joined from fields that may just have been edited, so it is set anew
        // right before posting. A table without the column is tolerated.
        if (platform::db::TField* kod = h.FindField(QStringLiteral("KODPOROSTU")))
            kod->SetAsString(KodPorostu(h));
        h.Post();
        h.FlushBuffers();
    }
    // Posting ends the edit state; the record goes back into it so that the next field can be set
    // straight away.
    h.Edit();
    vek_ = int(h.FieldByName(QStringLiteral("VEK")).AsInteger());
}

// Loads a stand into the grids. A stand still open is closed first, which stores its header but
// drops unsaved changes of its grids. A key that is not in RelPor throws and leaves no header
// open.
void TZapisnik::Otevri(int klic)
{
    if (porost_ && porost_->Active())
        ZavriBezOhledu();
    porost_ = std::make_unique<TTable>();
    porost_->SetDatabaseName(QString::fromLatin1(kDBRelData));
    porost_->SetTableName(QString::fromLatin1(kRelPor));
    porost_->Open();
    if (!porost_->FindKey({klic})) {
        porost_.reset();
        throw platform::db::EDatabaseError(QStringLiteral("Porost s klíčem %1 v tabulce RelPor není.").arg(klic));
    }
    porost_->Edit();
    vek_ = int(porost_->FieldByName(QStringLiteral("VEK")).AsInteger());
    klic_ = klic;
    // The order matters: Nacti only enlarges the grids and fills in what it finds, so they must be
    // blank before it. The change flag is cleared last because the recalculation inside Nacti sets
    // it.
    Vynuluj();
    Nacti(klic);
    Snimky();
    zmeneno_ = false;
}

// Refuses to close while the grids have unsaved changes. The caller then saves with VypocitejAUloz
// or drops them with ZavriBezOhledu.
bool TZapisnik::Zavri()
{
    if (zmeneno_)
        return false;
    ZavriBezOhledu();
    return true;
}

// Drops the contents of the grids, not the header: edited header fields are still posted.
// UlozHlavicku leaves the record in edit state, hence the Cancel before Close.
void TZapisnik::ZavriBezOhledu()
{
    if (porost_ && porost_->Active()) {
        UlozHlavicku();
        porost_->Cancel();
        porost_->Close();
    }
    porost_.reset();
    klic_ = 0;
    zmeneno_ = false;
    snimekZaujKm_.clear();
    snimekVysTl_.clear();
}

// Counts headings from column 2 up to the first blank one, so species must stand side by side
// without a gap. Species j has its counts in column j + 1 of ZaujKm, its diameter in column 2j - 1
// and its height in 2j of VysTlou: species 3 uses column 4, and columns 5 and 6.
int TZapisnik::PocetDrevin() const
{
    int n = 0;
    while (n + 2 < ZaujKm.Sloupcu() && !ZaujKm.Bunka(n + 2, 0).trimmed().isEmpty())
        ++n;
    return n;
}

// Lays out an empty notebook with one station and room for three species. Five columns in ZaujKm
// (label, slope, three species) correspond to 2 * 5 - 3 = 7 in VysTlou, a label and three pairs.
void TZapisnik::Vynuluj()
{
    ZaujKm.Vymaz();
    ZaujKm.NastavVelikost(5, 2);
    ZaujKm.NastavBunku(0, 0, QStringLiteral("Stan."));
    ZaujKm.NastavBunku(1, 0, QStringLiteral("Svah °"));
    for (int r = 1; r < ZaujKm.Radku(); ++r)
        ZaujKm.NastavBunku(0, r, QString::number(r));
    ZaujKmCel.Vymaz();
    ZaujKmCel.NastavVelikost(ZaujKm.Sloupcu(), 2);
    ZaujKmCel.NastavBunku(0, 0, QStringLiteral("G/ha"));
    ZaujKmCel.NastavBunku(0, 1, QStringLiteral("Z/ha"));
    VysTlou.Vymaz();
    VysTlou.NastavVelikost(2 * 5 - 3, ZaujKm.Radku());
    VysTlou.NastavBunku(0, 0, QStringLiteral("Stan."));
    for (int r = 1; r < ZaujKm.Radku(); ++r)
        VysTlou.NastavBunku(0, r, ZaujKm.Bunka(0, r));
    VysTlCel.Vymaz();
    VysTlCel.NastavVelikost(VysTlou.Sloupcu(), 2);
    VysTlCel.NastavBunku(0, 0, QStringLiteral("Stř.km."));
    VysTlCel.NastavBunku(0, 1, QStringLiteral("JVT"));
    OprKoef = QStringLiteral("1");
    OrizniSloupce();
}

void TZapisnik::Nacti(int klic)
{
    struct TRadekZap {
        int Stanovisko;
        double Svah, Koef, Zaujato;
        QString DrZkr;
        int PorVZap;
    };
    std::vector<TRadekZap> radky;
    TTable& zap = tabulky_.RelZap();
    RozsahKlice(zap, klic);
    for (zap.First(); !zap.Eof(); zap.Next())
        radky.push_back({int(zap.FieldByName(Pole("STANOVISKO")).AsInteger()), zap.FieldByName(Pole("SVAH")).AsFloat(),
                         zap.FieldByName(Pole("OPRAVNY_KOEF")).AsFloat(), zap.FieldByName(Pole("ZAUJATO")).AsFloat(),
                         zap.FieldByName(Pole("DR_ZKR")).AsString().trimmed(),
                         int(zap.FieldByName(Pole("POR_V_ZAP")).AsInteger())});
    zap.CancelRange();

    double koef = 1;
    // The species in the order of their positions; each position gets the
    // next column, so a position without counts leaves no gap that would
    // hide the species after it.
    std::map<int, int> sloupecPozice;
    if (!radky.empty()) {
        // The set removes repeated stations and sorts them by number. Stations 9, 2 and 5 need
        // four rows with the heading and appear as 2, 5, 9.
        std::set<int> stanoviska;
        std::map<std::pair<int, QString>, bool> druhy;
        for (const TRadekZap& z : radky) {
            stanoviska.insert(z.Stanovisko);
            druhy[{z.PorVZap, z.DrZkr}] = true;
        }
        if (ZaujKm.Radku() < int(stanoviska.size()) + 1)
            ZaujKm.NastavRadku(int(stanoviska.size()) + 1);
        if (ZaujKm.Sloupcu() < int(druhy.size()) + 2)
            ZaujKm.NastavSloupcu(int(druhy.size()) + 2);
        int r = 1;
        for (int s : stanoviska)
            ZaujKm.NastavBunku(0, r++, QString::number(s));
        // The map is sorted by position, so stored positions 1 and 3 land in columns 2 and 3. The
        // pairs in sloupecPozice lead the counts from the stored position to the actual column.
        int c = 2;
        for (const auto& [pozice, ano] : druhy) {
            ZaujKm.NastavBunku(c, 0, pozice.second);
            sloupecPozice.try_emplace(pozice.first, c);
            ++c;
        }
        // UlozMereni writes the same coefficient into every row, so the first row is enough. A
        // stand without rows gets 1.
        koef = radky.front().Koef;
    }
    for (const TRadekZap& z : radky) {
        const auto it = sloupecPozice.find(z.PorVZap);
        const int sloupec = it == sloupecPozice.end() ? 0 : it->second;
        const int radek = RadekPopisku(ZaujKm, QString::number(z.Stanovisko));
        if (1 < sloupec && sloupec < ZaujKm.Sloupcu() && 0 < radek && radek < ZaujKm.Radku()) {
            NastavCislo(ZaujKm, sloupec, radek, z.Zaujato);
            NastavCislo(ZaujKm, 1, radek, z.Svah);
        }
    }
    OprKoef = TextCisla(koef);

    const int n = PocetDrevin();
    // Only now are the number of stations and species final, so the grid of diameters and heights
    // takes its size, labels and headings from ZaujKm here.
    VysTlou.NastavVelikost(2 * ZaujKm.Sloupcu() - 3, ZaujKm.Radku());
    for (int r = 1; r < ZaujKm.Radku(); ++r)
        VysTlou.NastavBunku(0, r, ZaujKm.Bunka(0, r));
    for (int j = 1; j <= n; ++j) {
        VysTlou.NastavBunku(2 * j - 1, 0, KodDreviny(j) + kTloustkaD);
        VysTlou.NastavBunku(2 * j, 0, KodDreviny(j) + kVyskaH);
    }
    TTable& vys = tabulky_.RelVys();
    RozsahKlice(vys, klic);
    for (vys.First(); !vys.Eof(); vys.Next()) {
        const int radek = RadekPopisku(VysTlou, vys.FieldByName(Pole("STANOVISKO")).AsString().trimmed());
        const int sloupecD = SloupecHlavicky(VysTlou, vys.FieldByName(Pole("DR_ZKR")).AsString().trimmed() + kTloustkaD);
        // A measurement whose station or species has no counts finds no place in the grid and is
        // passed over. The height column lies directly to the right of the diameter column.
        if (radek > 0 && sloupecD > 0) {
            NastavCislo(VysTlou, sloupecD + 1, radek, vys.FieldByName(Pole("VYSKA")).AsFloat());
            NastavCislo(VysTlou, sloupecD, radek, vys.FieldByName(Pole("TLOUSTKA")).AsFloat());
        }
    }
    vys.CancelRange();
    Prepocti();
    VypoctiVysky();
}

void TZapisnik::Snimky()
{
    // Only row 0 of each total grid is remembered. Row 1 is derived from it and from the age, and
    // would tell nothing new.
    snimekZaujKm_ = ZaujKmCel.Radek(0);
    snimekVysTl_ = VysTlCel.Radek(0);
}

// Calculates the first total row of both grids: the corrected count per species averaged over the
// stations, and the mean height and diameter.
void TZapisnik::Prepocti()
{
    const int n = PocetDrevin();
    if (n == 0)
        return;
    const double k = CtiCislo(OprKoef, 1);
    OrizniSloupce();
    const int R = ZaujKm.Radku();
    for (int j = 1; j <= n; ++j) {
        double g = 0, sumaH = 0, sumaD = 0;
        int pocetH = 0, pocetD = 0;
        for (int r = 1; r < R; ++r) {
            const double a = CtiCislo(ZaujKm.Bunka(1, r)) * std::numbers::pi / 180;
            // The square root of t * t + 1 equals 1 / cos of the slope: at 60 degrees a count of 5
            // weighs 10. Close to 90 degrees the tangent would grow without limit, so the slope is
            // ignored there.
            const double t = std::fabs(std::cos(a)) > 0.001 ? std::tan(a) : 0;
            g += k * (std::sqrt(t * t + 1) * CtiCislo(ZaujKm.Bunka(j + 1, r)));
            const double h = CtiCislo(VysTlou.Bunka(2 * j, r));
            const double d = CtiCislo(VysTlou.Bunka(2 * j - 1, r));
            sumaH += h;
            sumaD += d;
            pocetH += h > 0 ? 1 : 0;
            pocetD += d > 0 ? 1 : 0;
        }
        ZaujKmCel.NastavBunku(j + 1, 0, {});
        VysTlCel.NastavBunku(2 * j - 1, 0, {});
        VysTlCel.NastavBunku(2 * j, 0, {});
        // The count is averaged over all stations, a blank cell counting as 0: 10 and 6 give 8, 10
        // and blank give 5. Heights and diameters are averaged over the filled cells only: 20,
        // blank and 22 give 21.
        if (R >= 2)
            NastavCislo(ZaujKmCel, j + 1, 0, g / (R - 1));
        if (pocetH > 0)
            NastavCislo(VysTlCel, 2 * j, 0, sumaH / pocetH);
        if (pocetD > 0)
            NastavCislo(VysTlCel, 2 * j - 1, 0, sumaD / pocetD);
    }
    // The volumes are recalculated only when a mean has changed. VypoctiVysky writes row 1 alone,
    // so the snapshots just taken remain valid.
    if (ZaujKmCel.Radek(0) != snimekZaujKm_ || VysTlCel.Radek(0) != snimekVysTl_) {
        Snimky();
        VypoctiVysky();
    }
    zmeneno_ = true;
}

// Derives the second total row: the form height from species, age, diameter and height, and the
// volume per hectare as form height times the value in row 0, so 10 times 30 gives 300. Results
// not above 0 are shown as blank cells. The age is read from the open record, so one not yet
// posted already counts.
void TZapisnik::VypoctiVysky()
{
    if (porost_ && porost_->Active())
        vek_ = int(porost_->FieldByName(QStringLiteral("VEK")).AsInteger());
    const int n = PocetDrevin();
    for (int j = 1; j <= n; ++j) {
        const double h = CtiCislo(VysTlCel.Bunka(2 * j, 0));
        const double d = CtiCislo(VysTlCel.Bunka(2 * j - 1, 0));
        const double g = CtiCislo(ZaujKmCel.Bunka(j + 1, 0));
        const double f = koeficienty_.FormHeight(KodDreviny(j), vek_, d, h);
        VysTlCel.NastavBunku(2 * j, 1, f > 0 ? TextCisla(f) : QString());
        const double z = f * g;
        ZaujKmCel.NastavBunku(j + 1, 1, z > 0 ? TextCisla(z) : QString());
    }
}

// The labels of ZaujKm are the leading ones and are copied over, so that one row index means the
// same station in both grids.
void TZapisnik::UpravPopisky()
{
    for (int r = 1; r < ZaujKm.Radku(); ++r) {
        const QString popisek = ZaujKm.Bunka(0, r).trimmed();
        ZaujKm.NastavBunku(0, r, popisek);
        VysTlou.NastavBunku(0, r, popisek);
    }
}

// Restores the common shape: cells to the right of the last species are emptied in all four grids,
// and the widths follow ZaujKm again. Whatever was entered in a column without a heading is lost
// here.
void TZapisnik::OrizniSloupce()
{
    const int n = PocetDrevin();
    auto vyprazdni = [](TMrizka& m, int odSloupce) {
        for (int r = 0; r < m.Radku(); ++r)
            for (int c = odSloupce; c < m.Sloupcu(); ++c)
                m.NastavBunku(c, r, {});
    };
    vyprazdni(ZaujKm, n + 2);
    vyprazdni(VysTlou, 2 * n + 1);
    vyprazdni(ZaujKmCel, n + 2);
    vyprazdni(VysTlCel, 2 * n + 1);
    VysTlou.NastavVelikost(2 * ZaujKm.Sloupcu() - 3, ZaujKm.Radku());
    ZaujKmCel.NastavSloupcu(ZaujKm.Sloupcu());
    VysTlCel.NastavSloupcu(VysTlou.Sloupcu());
}

// Recalculates and stores the notebook. Any text in a count cell makes it worth storing, even a
// "0". The change flag is cleared after the commit, so an exception on the way leaves the notebook
// marked as it was.
void TZapisnik::VypocitejAUloz()
{
    UpravPopisky();
    Prepocti();
    bool nejakyPocet = false;
    for (int r = 1; r < ZaujKm.Radku() && !nejakyPocet; ++r)
        for (int c = 2; c < ZaujKm.Sloupcu() && !nejakyPocet; ++c)
            nejakyPocet = !ZaujKm.Bunka(c, r).trimmed().isEmpty();
    // The stored notebook is replaced: written over in place when there is
    // something to store, else deleted.
    platform::db::TWriteBatch davka(tabulky_.Adresar());
    if (nejakyPocet) {
        // The measurements go first because UlozMereni also posts the header, and SpoctiZasobu
        // reads the area back from RelPor.
        UlozMereni();
        SpoctiZasobu();
    } else {
        DeleteNotebook(tabulky_, klic_);
    }
    davka.Commit();
    zmeneno_ = false;
}

void TZapisnik::UlozMereni()
{
    if (porost_ && porost_->Active() && porost_->State() == platform::db::TDataSetState::dsEdit)
        UlozHlavicku();
    const double k = CtiCislo(OprKoef, 1);
    OprKoef = TextCisla(k);
    const int n = PocetDrevin();
    // A label that is not a number is replaced by the row index, as STANOVISKO is stored as an
    // integer.
    auto stanovisko = [this](int r) {
        bool cislo = false;
        const int s = ZaujKm.Bunka(0, r).trimmed().toInt(&cislo);
        return cislo ? s : r;
    };
    TTable& zap = tabulky_.RelZap();
    TPrepisRadku noveZap(zap, klic_);
    for (int r = 1; r < ZaujKm.Radku(); ++r) {
        const double svah = CtiCislo(ZaujKm.Bunka(1, r));
        for (int i = 1; i <= n; ++i) {
            const double pocet = CtiCislo(ZaujKm.Bunka(i + 1, r));
            // Zero counts are not stored. The slope is kept in the count rows, so a station
            // without any count leaves nothing in RelZap.
            if (pocet <= 0)
                continue;
            noveZap.Dalsi();
            zap.FieldByName(Pole("STANOVISKO")).SetAsInteger(stanovisko(r));
            zap.FieldByName(Pole("SVAH")).SetAsFloat(svah);
            zap.FieldByName(Pole("OPRAVNY_KOEF")).SetAsFloat(k);
            zap.FieldByName(Pole("POR_V_ZAP")).SetAsInteger(i);
            zap.FieldByName(Pole("DR_ZKR")).SetAsString(KodDreviny(i));
            zap.FieldByName(Pole("ZAUJATO")).SetAsFloat(pocet);
            noveZap.Uloz();
        }
    }
    noveZap.Dokonci();
    TTable& vys = tabulky_.RelVys();
    TPrepisRadku noveVys(vys, klic_);
    for (int r = 1; r < VysTlou.Radku(); ++r)
        for (int i = 1; i <= n; ++i) {
            const QString h = VysTlou.Bunka(2 * i, r).trimmed();
            const QString d = VysTlou.Bunka(2 * i - 1, r).trimmed();
            // Height and diameter are stored as a pair; when one is blank, the other is not stored
            // either.
            if (h.isEmpty() || d.isEmpty())
                continue;
            noveVys.Dalsi();
            vys.FieldByName(Pole("STANOVISKO")).SetAsInteger(stanovisko(r));
            vys.FieldByName(Pole("DR_ZKR")).SetAsString(KodDreviny(i));
            vys.FieldByName(Pole("VYSKA")).SetAsFloat(CtiCislo(h));
            vys.FieldByName(Pole("TLOUSTKA")).SetAsFloat(CtiCislo(d));
            noveVys.Uloz();
        }
    noveVys.Dokonci();
}

// Writes one RelSest row per species from the total grids, then goes through the stored rows again
// for the values that depend on the sum over the species. The total grids must be up to date,
// which Prepocti sees to beforehand.
void TZapisnik::SpoctiZasobu()
{
    TTable& sest = tabulky_.RelSest();
    TPrepisRadku noveSest(sest, klic_);

    TTable& por = tabulky_.RelPor();
    double plocha = por.FindKey({klic_}) ? por.FieldByName(Pole("PLOCHA")).AsFloat() : 0;
    // A missing stand or an area that is not above 0 counts as 1, so the totals then equal the
    // values per hectare.
    if (!(plocha > 0))
        plocha = 1;
    const int n = PocetDrevin();
    for (int i = 1; i <= n; ++i) {
        const double g = CtiCislo(ZaujKmCel.Bunka(i + 1, 0));
        if (g <= 0)
            continue;
        const QString kod = KodDreviny(i);
        const int nkod = dreviny_.Cislo(kod);
        const bool jehl = JeJehlican(nkod);
        const double h = CtiCislo(VysTlCel.Bunka(2 * i, 0));
        const double d = CtiCislo(VysTlCel.Bunka(2 * i - 1, 0));
        // The yield table is entered with whole numbers. In the default rounding mode halves go to
        // the even neighbour: 22.5 becomes 22 and 23.5 becomes 24.
        const double zt =
            tabzasoba::TabulkovaZasoba(SkupinaDreviny(kod), int(std::nearbyint(d)), int(std::nearbyint(h))).ZT;
        const double jvt = CtiCislo(VysTlCel.Bunka(2 * i, 1));
        const double zha = CtiCislo(ZaujKmCel.Bunka(i + 1, 1));
        // The share of the table volume that the stand reaches: 300 against 400 gives 0.75, so
        // DR_ZAKM is 7.5, and with an area of 2 DR_PLO_RED is 1.5 and DR_ZAS_CEL 600. Without a
        // table value the share is 0.
        const double rha = zt > 0 ? zha / zt : 0;
        noveSest.Dalsi();
        auto nastav = [&sest](const char* jmeno, double hodnota) { sest.FieldByName(Pole(jmeno)).SetAsFloat(hodnota); };
        nastav("PLOCHA", plocha);
        sest.FieldByName(Pole("DR_ZKR")).SetAsString(kod);
        sest.FieldByName(Pole("DR_KOD")).SetAsInteger(nkod);
        sest.FieldByName(Pole("POR_V_ZAP")).SetAsInteger(i);
        sest.FieldByName(Pole("JEHL")).SetAsBoolean(jehl);
        nastav("ZAUJATO", g);
        nastav("VYSKA", h);
        nastav("TLOUSTKA", d);
        nastav("ZT", zt);
        // Conifers and the other species have separate columns here and in two places below. The
        // column not chosen stays empty in the row.
        nastav(jehl ? "ZTJ" : "ZTL", zt);
        nastav("JVT", jvt);
        nastav("GHA", g);
        nastav("ZHA", zha);
        nastav(jehl ? "ZHA_JEHL" : "ZHA_LIST", zha);
        nastav("DR_PLO_RHA", rha);
        nastav("DR_ZAKM", rha * 10);
        nastav("DR_PLO_RED", rha * plocha);
        nastav("DR_ZAS_CEL", zha * plocha);
        nastav(jehl ? "DR_ZAS_J" : "DR_ZAS_L", zha * plocha);
        noveSest.Uloz();
    }
    // Rows of species no longer present must be gone before the sum below, or they would count in
    // it.
    noveSest.Dokonci();

    RozsahKlice(sest, klic_);
    double sZakm = 0;
    for (sest.First(); !sest.Eof(); sest.Next())
        sZakm += sest.FieldByName(Pole("DR_ZAKM")).AsFloat();
    // The shares need the complete sum, hence the second pass. DR_ZAKM of 6 and 2 add up to ZAKM
    // 8, giving DR_ZAST 75 and 25, and with an area of 2 DR_PLO 1.5 and 0.5.
    for (sest.First(); !sest.Eof(); sest.Next()) {
        sest.Edit();
        const double zast = sZakm > 0 ? sest.FieldByName(Pole("DR_ZAKM")).AsFloat() / sZakm * 100 : 0;
        sest.FieldByName(Pole("ZAKM")).SetAsFloat(sZakm);
        sest.FieldByName(Pole("DR_ZAST")).SetAsFloat(zast);
        sest.FieldByName(Pole("DR_PLO")).SetAsFloat(zast * sest.FieldByName(Pole("PLOCHA")).AsFloat() / 100);
        sest.Post();
    }
    sest.FlushBuffers();
    sest.CancelRange();
}

// ---------------------------------------------------------------- grid operations

QString TZapisnik::DalsiVolneCislo() const
{
    // The search starts at the row count, one above the number of stations. Stations 1, 2 and 4
    // make four rows; 4 is taken, so the answer is 5, and the gap at 3 is not filled.
    for (int c = ZaujKm.Radku();; ++c)
        if (RadekPopisku(ZaujKm, QString::number(c)) == 0)
            return QString::number(c);
}

// Prepocti refreshes the volumes only when a mean has changed. A new species code leaves the means
// alone but changes the form height, so VypoctiVysky is called here in any case.
void TZapisnik::PoOperaci()
{
    Prepocti();
    VypoctiVysky();
    OrizniSloupce();
}

void TZapisnik::NoveStanovisko()
{
    UpravPopisky();
    // The number is chosen before the row is added, because the search starts from the row count.
    // The new station takes over the slope of the one above it.
    const QString cislo = DalsiVolneCislo();
    const int r = ZaujKm.Radku();
    ZaujKm.NastavRadku(r + 1);
    ZaujKm.NastavBunku(0, r, cislo);
    if (r >= 2)
        ZaujKm.NastavBunku(1, r, ZaujKm.Bunka(1, r - 1));
    VysTlou.NastavRadku(r + 1);
    VysTlou.NastavBunku(0, r, cislo);
    PoOperaci();
}

// Moves the rows below up by one in both grids and drops the last row.
void TZapisnik::ZrusStanovisko(int radek, TDotazyZapisniku& dotazy)
{
    UpravPopisky();
    const int R = ZaujKm.Radku();
    if (R < 2 || radek <= 0 || radek >= R)
        return;
    if (dotazy.Potvrd(QStringLiteral("Zrušit stanovisko ") + ZaujKm.Bunka(0, radek) + QStringLiteral("?"))) {
        for (TMrizka* m : {&ZaujKm, &VysTlou}) {
            for (int r = radek; r + 1 < m->Radku(); ++r)
                for (int c = 0; c < m->Sloupcu(); ++c)
                    m->NastavBunku(c, r, m->Bunka(c, r + 1));
            const int posledni = m->Radku() - 1;
            // The last remaining station is not removed but emptied, and its label is kept, so the
            // grids never fall below a heading and one row.
            for (int c = posledni == 1 ? 1 : 0; c < m->Sloupcu(); ++c)
                m->NastavBunku(c, posledni, {});
        }
        if (R > 2)
            ZaujKm.NastavRadku(R - 1);
        VysTlou.NastavRadku(ZaujKm.Radku());
    }
    PoOperaci();
}

void TZapisnik::ZmenCisloStanoviska(int radek, TDotazyZapisniku& dotazy)
{
    if (ZaujKm.Radku() < 2 || radek <= 0 || radek >= ZaujKm.Radku())
        return;
    const std::optional<QString> text = dotazy.CisloStanoviska(DalsiVolneCislo());
    if (!text)
        return;
    bool cislo = false;
    const int n = text->trimmed().toInt(&cislo);
    // Anything but a whole number above 0 leaves the label as it was. The new label goes into both
    // grids, since measurements are matched by it.
    if (cislo && n > 0) {
        ZaujKm.NastavBunku(0, radek, text->trimmed());
        VysTlou.NastavBunku(0, radek, text->trimmed());
    }
}

void TZapisnik::NovaDrevina(TDotazyZapisniku& dotazy)
{
    UpravPopisky();
    const std::optional<QString> kod = dotazy.VyberDrevinu({});
    if (kod && !kod->trimmed().isEmpty()) {
        const int n = PocetDrevin();
        // The new species goes directly behind the last one. With three species and five columns
        // ZaujKm grows to six and VysTlou to nine, where the new pair takes columns 7 and 8.
        if (ZaujKm.Sloupcu() < n + 3)
            ZaujKm.NastavSloupcu(n + 3);
        ZaujKm.NastavBunku(n + 2, 0, kod->trimmed());
        VysTlou.NastavSloupcu(2 * ZaujKm.Sloupcu() - 3);
        VysTlou.NastavBunku(2 * (n + 1), 0, kod->trimmed() + kVyskaH);
        VysTlou.NastavBunku(2 * (n + 1) - 1, 0, kod->trimmed() + kTloustkaD);
    }
    PoOperaci();
}

void TZapisnik::ZrusDrevinu(int sloupec)
{
    UpravPopisky();
    const int n = PocetDrevin();
    const int i = sloupec - 1;
    if (1 <= i && i <= n) {
        // Closes the gap by moving the species to the right one place left, as PocetDrevin stops
        // at a blank heading. Removing species 2 of 3 moves column 4 of ZaujKm to 3, and columns 5
        // and 6 of VysTlou to 3 and 4; the freed places are then emptied.
        for (int p = i; p < n; ++p) {
            for (int r = 0; r < ZaujKm.Radku(); ++r)
                ZaujKm.NastavBunku(p + 1, r, ZaujKm.Bunka(p + 2, r));
            for (int r = 0; r < VysTlou.Radku(); ++r) {
                VysTlou.NastavBunku(2 * p - 1, r, VysTlou.Bunka(2 * p + 1, r));
                VysTlou.NastavBunku(2 * p, r, VysTlou.Bunka(2 * p + 2, r));
            }
        }
        for (int r = 0; r < ZaujKm.Radku(); ++r)
            ZaujKm.NastavBunku(n + 1, r, {});
        for (int r = 0; r < VysTlou.Radku(); ++r) {
            VysTlou.NastavBunku(2 * n - 1, r, {});
            VysTlou.NastavBunku(2 * n, r, {});
        }
        // The grid becomes narrower only when there were more than five species; below that the
        // empty column stays.
        if (n > 5)
            ZaujKm.NastavSloupcu(ZaujKm.Sloupcu() - 1);
        VysTlou.NastavSloupcu(2 * ZaujKm.Sloupcu() - 3);
    }
    PoOperaci();
}

void TZapisnik::ZmenDrevinu(int sloupec, TDotazyZapisniku& dotazy)
{
    UpravPopisky();
    const int i = sloupec - 1;
    if (1 <= i && i <= PocetDrevin()) {
        const std::optional<QString> kod = dotazy.VyberDrevinu(KodDreviny(i));
        if (kod && !kod->trimmed().isEmpty()) {
            // Only the headings change; counts, diameters and heights stay and belong to the new
            // species from now on.
            ZaujKm.NastavBunku(i + 1, 0, kod->trimmed());
            VysTlou.NastavBunku(2 * i, 0, kod->trimmed() + kVyskaH);
            VysTlou.NastavBunku(2 * i - 1, 0, kod->trimmed() + kTloustkaD);
        }
    }
    PoOperaci();
}

} // namespace davudere
