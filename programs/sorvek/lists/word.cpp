/*
 * Builds one numbered list as a .docx document from a work table and a template.
 * ZapisSeznamDoWordu picks the writer by item number; the writer loads its template into a
 * TZapisovac and its rows into a TZdroj, copies template pieces into the document, fills them by
 * table, row and column (counted from 1) and ends with Uloz, which saves. Rows added with
 * PridejRadky wait in small pieces and join the document later, so cells are reached through Bunka
 * and OkrajRadku, which find where a row is at that moment. Failures travel as exceptions and
 * become a message and false at the entry point.
 */
#include "programs/sorvek/lists/word.h"

#include "programs/sorvek/lists/reportdata.h"
#include "programs/sorvek/lists/reports.h"

#include "platform/office/docx.h"
#include "platform/text/numbers.h"
#include "platform/text/rounding.h"

#include <QDir>

#include <algorithm>
#include <deque>

namespace sorvek {

using platform::office::TDocxDocument;
using platform::office::TDocxPlace;

namespace {

// Indexed by item number minus 8, so the order is fixed: item 11 takes index 3, "SZales.docx". A
// new item needs its name here, its case in ZapisSeznamDoWordu and the range in DokumentPolozky.
const char* const kDokumenty[] = {"SMelDr.docx", "SDuvTO.docx", "SDuvTO_N.docx", "SZales.docx", "SHolina.docx",
                                  "SVyleps.docx", "SZTezby.docx", "SZalDr.docx", "SGenKl.docx", "SVychova.docx"};

// A failure of the writer with its Czech message.
struct EZapis {
    QString Zprava;
    // Set to true only by FenotypoveTridy; with the default false the caller is told that the
    // failure is not one to skip.
    bool Preskocit = false; // only this item is left out
};

// The rows of a work table and the writer's view of its values.
class TZdroj {
public:
    // The whole table is read here, so an unreadable one stops the writer before it has filled a
    // row. The reader's exception is turned into an EZapis that names the table.
    TZdroj(const QString& adresar, const QString& soubor)
    {
        try {
            data_ = NactiTabulku(adresar, soubor);
        } catch (const std::exception& e) {
            throw EZapis{QStringLiteral("Tabulku %1 nelze přečíst: %2").arg(soubor, QString::fromUtf8(e.what()))};
        }
    }
    std::vector<QVariantList>& Radky() { return data_.Radky; }
    void Serad() { SeradPodleKodu(data_); }
    bool Ma(const char* pole) const { return data_.Sloupec(QLatin1String(pole)) >= 0; }
    // A missing column throws instead of giving an empty value. Text, Ulozeny, Prazdne, Realne and
    // Cele all read through here, so a misspelt or absent field ends the list with a message and
    // never prints as a blank.
    QVariant Hodnota(const QVariantList& r, const char* pole) const
    {
        if (!Ma(pole))
            throw EZapis{QString::fromUtf8(kNovePolozky)};
        return data_.Hodnota(r, QLatin1String(pole));
    }
    // The field's text without surrounding blanks.
    QString Text(const QVariantList& r, const char* pole) const
    {
        const QVariant v = Hodnota(r, pole);
        if (!v.isValid())
            return {};
        // Only values stored as double go through FormatGeneral; other types use QVariant's own
        // text, trimmed.
        return v.typeId() == QMetaType::Double ? platform::FormatGeneral(v.toDouble()) : v.toString().trimmed();
    }
    // Unlike Text, keeps surrounding blanks. A key built from it therefore differs when only the
    // blanks differ.
    QString Ulozeny(const QVariantList& r, const char* pole) const { return Hodnota(r, pole).toString(); }
    bool Prazdne(const QVariantList& r, const char* pole) const { return !Hodnota(r, pole).isValid(); }
    // An empty value comes out as 0, so it adds nothing to a sum. Where an empty cell must stay
    // empty, the caller asks Prazdne first.
    double Realne(const QVariantList& r, const char* pole) const { return Hodnota(r, pole).toDouble(); }
    QString Cele(const QVariantList& r, const char* pole) const
    {
        return QString::number(platform::RoundHalfEven(Realne(r, pole)));
    }

private:
    TDataSestavy data_;
};

// "%10.2f": right-aligned in ten with the program's decimal separator.
QString F(double x, int desetin = 2) { return platform::FormatFixed(x, desetin).rightJustified(10); }

// One writer's frame: its template, the document it builds, the progress
// line and the cancel.
class TZapisovac {
public:
    // Keeps a reference to w, which must outlive this object. The template is loaded at once, so a
    // missing one is reported before the document is begun.
    TZapisovac(int polozka, const TWordSeznamu& w, const char* sablona) : w_(w), polozka_(polozka)
    {
        const QString cesta = QDir(w.AdresarSablon).filePath(QLatin1String(sablona));
        try {
            sablona_ = TDocxDocument::Load(cesta);
        } catch (const std::exception& e) {
            throw EZapis{QStringLiteral("Šablonu %1 nelze načíst: %2").arg(QLatin1String(sablona), QString::fromUtf8(e.what()))};
        }
    }
    TDocxDocument& Sablona() { return sablona_; }
    // The document, every piece pending appended first.
    TDocxDocument& Dokument()
    {
        // Whatever the caller appends next must land behind the rows already added: a page break
        // for a new group would otherwise come before the last rows of the old one.
        Vyprazdni(0);
        return dokument_;
    }
    // The rows of the template's table `tabulka` from `prvni` on, appended
    // to the document's table `cil`, where they are rows from `radek` on.
    // They are filled as a piece of their own and joined to the document
    // later, so that filling a row of a long table never walks its rows.
    void PridejRadky(int tabulka, int prvni, int cil, int radek)
    {
        // Rows that follow the last piece's grow it, up to a few dozen.
        if (!kusy_.empty() && kusy_.back().Cil == cil && kusy_.back().Od + kusy_.back().Pocet == radek &&
            kusy_.back().Pocet < kRadkuKusu) {
            TKus& k = kusy_.back();
            k.Radky.AppendRows(sablona_, tabulka, prvni);
            // Counted anew rather than raised by one, because a copy takes the template's rows
            // from `prvni` to the end of its table: two for a record with a note row, one for a
            // plain record.
            k.Pocet = k.Radky.RowCount(1);
            return;
        }
        TKus k;
        k.Radky.AppendRows(sablona_, tabulka, prvni);
        k.Cil = cil;
        k.Od = radek;
        k.Pocet = k.Radky.RowCount(1);
        kusy_.push_back(std::move(k));
        // The writers fill only the last rows; the older pieces join the document.
        Vyprazdni(kDrzenychKusu);
    }
    // After a record: the progress line; true when "Přeruš" was pressed.
    bool Zaznam(int hotovo, int celkem)
    {
        // Both callbacks are optional: without Postup nothing is shown, and without Preruseno the
        // list runs to its end.
        if (w_.Postup)
            w_.Postup(QStringLiteral("Zapisuji sestavu %1. Záznam č.:%2 / %3").arg(polozka_).arg(hotovo).arg(celkem));
        preruseno_ = w_.Preruseno && w_.Preruseno();
        return preruseno_;
    }
    bool Preruseno() const { return preruseno_; }
    // A cancelled list is saved too, with a closing line that says it is unfinished. Until this
    // call the document exists only in memory, so a failure earlier in a writer leaves no file of
    // its own.
    void Uloz()
    {
        Vyprazdni(0);
        if (preruseno_)
            dokument_.AppendText(QStringLiteral("Sestava je nedokončená."));
        const QString cesta = QDir(w_.AdresarTabulek).filePath(DokumentPolozky(polozka_));
        try {
            dokument_.Save(cesta);
        } catch (const std::exception& e) {
            throw EZapis{QStringLiteral("Dokument %1 nelze zapsat: %2").arg(QDir::toNativeSeparators(cesta), QString::fromUtf8(e.what()))};
        }
    }
    // Misto changes t and r to the place inside the piece, and the arguments after it must see the
    // changed values. C++17 guarantees this by evaluating the object expression before the
    // arguments. The parameters are copies, so the caller's own row counter is untouched.
    void Bunka(int t, int r, int c, const QString& text) { Misto(t, r).SetCellText(t, r, c, text); }
    void Bunka(int t, int r, int c, const QString& text, const platform::office::TDocxTextFormat& f)
    {
        // Looked up once and kept: after the first call t and r already name the place inside the
        // piece, and a second lookup would search for the wrong row.
        TDocxDocument& d = Misto(t, r);
        d.SetCellText(t, r, c, QString());
        d.AppendToCell(t, r, c, text, f);
    }
    void OkrajRadku(int t, int r, platform::office::TDocxEdge e, const platform::office::TDocxBorder& b)
    {
        Misto(t, r).SetRowBorder(t, r, e, b);
    }

private:
    struct TKus {
        TDocxDocument Radky; // its table 1: the rows from `Od` of table `Cil`
        // The piece stands for rows Od to Od + Pocet - 1 of the document's table Cil.
        int Cil = 0, Od = 0, Pocet = 0;
    };
    static constexpr size_t kDrzenychKusu = 4;
    // Tested before a copy is added, so a piece may end slightly larger: at 31 rows a two-row copy
    // still joins it and makes 33.
    static constexpr int kRadkuKusu = 32;

    // Where row `r` of table `t` is now: a piece pending (t and r then name
    // its table and row), else the document; the pieces pending are
    // appended first unless the row lies above them.
    TDocxDocument& Misto(int& t, int& r)
    {
        // Newest piece first, since the writers mostly fill the rows they have just added.
        for (auto k = kusy_.rbegin(); k != kusy_.rend(); ++k)
            if (k->Cil == t && r >= k->Od && r < k->Od + k->Pocet) {
                // Row numbers inside a piece start at 1: with Od = 8, row 9 of the document's
                // table is row 2 of the piece.
                r -= k->Od - 1;
                t = 1;
                return k->Radky;
            }
        // A row above the pending pieces, or in another table, is already in the document and
        // needs no joining. This keeps heading cells and the template's own first data row cheap
        // to fill while pieces wait.
        const bool nad = std::all_of(kusy_.begin(), kusy_.end(), [&](const TKus& k) { return k.Cil != t || r < k.Od; });
        if (!nad)
            Vyprazdni(0);
        return dokument_;
    }
    // Appends the pieces pending but the last `ponechat`, in order.
    void Vyprazdni(size_t ponechat)
    {
        // Also protects the subtraction below, which would step before the beginning of the queue
        // if fewer than `ponechat` pieces were waiting.
        if (kusy_.size() <= ponechat)
            return;
        const auto konec = kusy_.end() - std::ptrdiff_t(ponechat);
        // Oldest first, because the rows go to the end of the target table; in another order they
        // would not land at the row numbers the writers use.
        for (auto k = kusy_.begin(); k != konec; ++k)
            dokument_.AppendRows(k->Radky, 1, 1, TDocxPlace::After(k->Cil));
        kusy_.erase(kusy_.begin(), konec);
    }

    const TWordSeznamu& w_;
    int polozka_;
    TDocxDocument sablona_, dokument_;
    std::deque<TKus> kusy_;
    bool preruseno_ = false;
};

// Starts a new page with a fresh copy of the template when the district differs from the previous
// record's. The rows are not sorted here, so a district that returns later opens another group. g
// counts the groups and is also the number of the group's table in the document.
void MelioracniDreviny(const TWordSeznamu& w)
{
    TZapisovac z(8, w, "fMelDr.docx");
    TZdroj d(w.AdresarTabulek, QStringLiteral("TBMelDr1.DB"));
    const int n = int(d.Radky().size());
    int g = 0, r = 0;
    QString klic;
    for (int i = 0; i < n; ++i) {
        const QVariantList& z1 = d.Radky()[size_t(i)];
        // The first record opens a group, also with an empty district.
        if (g == 0 || d.Text(z1, "OKRES") != klic) {
            klic = d.Text(z1, "OKRES");
            ++g;
            if (g > 1)
                z.Dokument().AppendBreak(platform::office::TDocxBreak::Page);
            z.Dokument().AppendBody(z.Sablona());
            z.Bunka(g, 1, 1, d.Ulozeny(z1, "LHC_NAZ"));
            z.Bunka(g, 1, 3, d.Ulozeny(z1, "Platnost"));
            z.Bunka(g, 1, 5, d.Ulozeny(z1, "Okr_nazev"));
            // Rows 6 and 7 of the template belong to the group's first record: its data and its
            // note.
            r = 6;
        }
        // The first record fills the template's own pair. The second comes with r = 8, so a new
        // pair is copied from template row 6 on and lands in rows 8 and 9.
        if (r > 7)
            z.PridejRadky(1, 6, g, r);
        int c = 1;
        for (const char* p : {"Odd", "Dil", "Por", "Skup", "Etaz"})
            z.Bunka(g, r, c++, d.Text(z1, p));
        z.Bunka(g, r, 6, F(d.Realne(z1, "ETAZ_PS")));
        z.Bunka(g, r, 7, d.Text(z1, "HS"));
        z.Bunka(g, r, 8, d.Text(z1, "LT"));
        z.Bunka(g, r, 9, d.Cele(z1, "MZDDleHS"));
        z.Bunka(g, r, 10, d.Cele(z1, "MZD"));
        z.Bunka(g, r + 1, 2, d.Ulozeny(z1, "Poznamka"));
        r += 2;
        if (z.Zaznam(i + 1, n))
            break;
    }
    z.Uloz();
}

// Items 9 and 10 share the template and the layout; they differ in the table read and in the words
// added to the heading. A change of paragraph or district name from one record to the next starts
// a new page and a new table, numbered u.
void OdchylkyTezby(const TWordSeznamu& w, bool vcetneNeumistenych)
{
    TZapisovac z(vcetneNeumistenych ? 10 : 9, w, "fDuvTO.docx");
    TZdroj d(w.AdresarTabulek, vcetneNeumistenych ? QStringLiteral("TBDuvTO_N.DB") : QStringLiteral("TBDuvTO.DB"));
    const int n = int(d.Radky().size());
    // Taken from the template once, so that each group puts its paragraph into the untouched
    // heading and not into the one of the group before.
    const QString nadpis = z.Sablona().CellText(1, 2, 1);
    int u = 0, v = 5;
    QString posledni;
    for (int i = 0; i < n; ++i) {
        const QVariantList& r = d.Radky()[size_t(i)];
        const QString klic = d.Ulozeny(r, "Paragraf") + d.Ulozeny(r, "Okr_nazev");
        if (u == 0 || klic != posledni) {
            posledni = klic;
            ++u;
            v = 5;
            if (u > 1)
                z.Dokument().AppendBreak(platform::office::TDocxBreak::Page);
            z.Dokument().AppendBody(z.Sablona());
            z.Bunka(u, 1, 1, d.Ulozeny(r, "LHC_NAZ"));
            z.Bunka(u, 1, 3, d.Ulozeny(r, "Platnost"));
            z.Bunka(u, 1, 5, d.Ulozeny(r, "Okr_nazev"));
            QString h = nadpis;
            // 14 is the length of the text searched for. A template heading without that text is
            // used as it stands.
            if (const qsizetype at = h.indexOf(QStringLiteral("§33 odstavec 4")); at >= 0)
                h.replace(at, 14, d.Ulozeny(r, "Paragraf").trimmed());
            z.Bunka(u, 2, 1, h);
            if (vcetneNeumistenych)
                z.Dokument().AppendToCell(u, 2, 1, QStringLiteral(" (včetně neumístěných těžeb)"), {false, 10, std::nullopt});
        }
        // A record takes two rows, data and reason. The first fills template rows 5 and 6; the
        // next starts at v = 7 and needs a new pair.
        if (v > 6)
            z.PridejRadky(1, 5, u, v);
        int c = 1;
        for (const char* p : {"Odd", "Dil", "Por", "Skup", "Etaz", "HS", "VEK", "DuvTO"})
            z.Bunka(u, v, c++, d.Text(r, p));
        z.Bunka(u, v, 9, F(d.Realne(r, "PlochTO")));
        z.OkrajRadku(u, v, platform::office::TDocxEdge::Top, {});
        ++v;
        z.Bunka(u, v, 1, QStringLiteral("Důvod:"), {false, 8, std::nullopt});
        z.Bunka(u, v, 2, d.Ulozeny(r, "Poznamka"), {false, 8, platform::office::TDocxAlignment::Left});
        ++v;
        if (z.Zaznam(i + 1, n))
            break;
    }
    z.Uloz();
}

// druh 0 lists every record and keeps the template's heading; 1 to 3 list only records whose
// Zp_zal equals druh, under the heading of that index. Item 13, for example, arrives as druh 2.
void Zalesneni(const TWordSeznamu& w, int druh)
{
    TZapisovac z(11 + druh, w, "fZales.docx");
    TZdroj d(w.AdresarTabulek, QStringLiteral("TBHolina.DB"));
    const int n = int(d.Radky().size());
    z.Dokument().AppendBody(z.Sablona());
    if (n > 0) {
        z.Bunka(1, 1, 1, d.Ulozeny(d.Radky()[0], "LHC_NAZ"));
        z.Bunka(1, 1, 3, d.Ulozeny(d.Radky()[0], "Platnost"));
    }
    static const char* const kNadpisy[] = {nullptr, "Zalesnění holin", "Plánované vylepšení", "Zalesnění z umístěné těžby"};
    if (kNadpisy[druh])
        z.Bunka(1, 2, 1, QString::fromUtf8(kNadpisy[druh]));
    int radek = 5;
    for (int i = 0; i < n; ++i) {
        const QVariantList& r = d.Radky()[size_t(i)];
        if (druh == 0 || d.Hodnota(r, "Zp_zal").toInt() == druh) {
            // The copy goes below the row about to be filled, so an empty row always closes the
            // table: after two listed records rows 5 and 6 are filled and row 7 is blank.
            z.PridejRadky(1, 5, 1, radek + 1);
            int c = 1;
            for (const char* p : {"Odd", "Dil", "Por", "Skup", "StareOzn", "Zp_zal"})
                z.Bunka(1, radek, c++, d.Text(r, p));
            // An empty area leaves the cell blank, while a stored zero is printed as a number.
            if (!d.Prazdne(r, "PlochZal"))
                z.Bunka(1, radek, 7, F(d.Realne(r, "PlochZal")));
            z.Bunka(1, radek, 8, d.Text(r, "Drev"));
            z.Bunka(1, radek, 9, d.Text(r, "Procento"));
            if (!d.Prazdne(r, "PlochDrev"))
                z.Bunka(1, radek, 10, F(d.Realne(r, "PlochDrev")));
            ++radek;
        }
        // Counts skipped records too, so the progress reaches n and a cancel is noticed even where
        // nothing is listed.
        if (z.Zaznam(i + 1, n))
            break;
    }
    z.Uloz();
}

// The template filled in place: one data row a species, the totals below.
// An empty list keeps the template's one data row empty and writes zero
// totals and shares.
void ZalesneniPoDrevinach(const TWordSeznamu& w)
{
    TZapisovac z(15, w, "fZalDr.docx");
    TZdroj d(w.AdresarTabulek, QStringLiteral("TBZalDre.DB"));
    d.Serad();
    auto& radky = d.Radky();
    TDocxDocument& doc = z.Dokument();
    // The template itself becomes the document, so its totals rows are already in place. Sablona
    // is used up from here on, and PridejRadky must not be called in this writer.
    doc = std::move(z.Sablona());
    const int n = int(radky.size());
    // The template brings one data row, so n species need n - 1 more, which push the totals down.
    if (n > 1)
        doc.InsertRows(1, 5, n - 1);
    if (n > 0) {
        z.Bunka(1, 1, 1, d.Ulozeny(radky[0], "LHC_NAZ"));
        z.Bunka(1, 1, 3, d.Ulozeny(radky[0], "Platnost"));
    }
    // Conifer and other areas both come from PlochCel, so jehl and list together make up
    // soucty[3]. An empty Jehl counts as false and goes to list.
    double soucty[4] = {0, 0, 0, 0}, jehl = 0, list = 0;
    const char* const plochy[] = {"PlochHol", "PlochVyl", "PlochTez", "PlochCel"};
    for (int i = 0; i < n; ++i) {
        const QVariantList& r = radky[size_t(i)];
        z.Bunka(1, i + 5, 1, d.Ulozeny(r, "DREV"));
        for (int k = 0; k < 4; ++k) {
            z.Bunka(1, i + 5, k + 2, F(d.Realne(r, plochy[k])).trimmed());
            soucty[k] += d.Realne(r, plochy[k]);
        }
        z.Bunka(1, i + 5, 6, F(d.Realne(r, "ProcPloCel"), 1).trimmed());
        (d.Hodnota(r, "Jehl").toBool() ? jehl : list) += d.Realne(r, "PlochCel");
    }
    // The last data row, at least the template's row 5. With four species p = 8 and the totals
    // stand in rows 11 to 13; with none p = 5 and they stay in rows 8 to 10.
    const int p = std::max(n, 1) + 4;
    // A zero total area gives a share of 0 instead of a division by zero.
    const auto podil = [&](double x) { return F(soucty[3] > 0 ? x / soucty[3] * 100 : 0, 1).trimmed(); };
    for (int k = 0; k < 4; ++k)
        z.Bunka(1, p + 3, k + 2, F(soucty[k]).trimmed());
    z.Bunka(1, p + 3, 6, podil(soucty[3]));
    z.Bunka(1, p + 4, 5, F(jehl).trimmed());
    z.Bunka(1, p + 4, 6, podil(jehl));
    z.Bunka(1, p + 5, 5, F(list).trimmed());
    z.Bunka(1, p + 5, 6, podil(list));
    z.Uloz();
}

void FenotypoveTridy(const TWordSeznamu& w)
{
    // The order is that of the document's columns: index c fills column c + 1. Indexes 11 and 12,
    // the two areas, are printed with two decimals, so moving a field means changing that test as
    // well.
    static const char* const kPole[] = {"Okres", "Majetek", "LesObl", "Odd", "Dil", "Por", "Skup", "StareOzn", "Drev", "GenKl",
                                        "Vek", "Plocha", "PlDrev", "LVS", "LT", "HospSoub", "ZasobaDrev", "ObnTez"};
    const QString nove = QStringLiteral("Sestava Fenotypově hodnotné porosty\r\nvyžaduje nové položky. \r\nJe nutno znovu provést výpočet.");
    std::unique_ptr<TZdroj> d;
    try {
        // Read before the template, so an unreadable table is reported as a list to be skipped,
        // with the request to repeat the calculation, and not as a plain read error.
        d = std::make_unique<TZdroj>(w.AdresarTabulek, QStringLiteral("TBGenKl.DB"));
    } catch (const EZapis&) {
        throw EZapis{nove, true};
    }
    // All fields used are checked before writing; otherwise a missing one would be thrown by
    // Hodnota without the skip mark.
    for (const char* p : kPole)
        if (!d->Ma(p) || !d->Ma("LHC_NAZ") || !d->Ma("Platnost"))
            throw EZapis{nove, true};
    TZapisovac z(16, w, "fGenKl.docx");
    const int n = int(d->Radky().size());
    z.Dokument().AppendBody(z.Sablona());
    if (n > 0) {
        z.Bunka(1, 1, 1, d->Ulozeny(d->Radky()[0], "LHC_NAZ"));
        z.Bunka(1, 1, 3, d->Ulozeny(d->Radky()[0], "Platnost"));
    }
    for (int i = 0; i < n; ++i) {
        const QVariantList& r = d->Radky()[size_t(i)];
        // As in Zalesneni, the new row is placed below the one being filled, so the table closes
        // with an empty row.
        z.PridejRadky(1, 5, 1, 6 + i);
        for (int c = 0; c < 18; ++c) {
            const char* p = kPole[c];
            const bool plocha = c == 11 || c == 12;
            z.Bunka(1, 5 + i, c + 1, plocha ? F(d->Realne(r, p)) : d->Text(r, p));
        }
        if (z.Zaznam(i, n))
            break;
    }
    z.Uloz();
}

// Groups by compartment with their subtotals and the total; an empty list
// gets its total row alone, with zero sums.
void Vychova(const TWordSeznamu& w)
{
    TZapisovac z(17, w, "fVychova.docx");
    TZdroj d(w.AdresarTabulek, QStringLiteral("TABVYCHO.DB"));
    TDocxDocument& sablona = z.Sablona();
    // The data row and the subtotal row of the template, landing at row `radek`.
    const auto data = [&](int radek) { z.PridejRadky(1, 5, 1, radek); };
    // The template's table 2 serves only as the pattern of a subtotal or total row; its row joins
    // table 1 of the document.
    const auto mezisoucet = [&](int radek) { z.PridejRadky(2, 1, 1, radek); };
    const auto okraj = [&](int r, platform::office::TDocxEdge e) { z.OkrajRadku(1, r, e, sablona.RowBorder(2, 1, e)); };
    // Only table 1 is taken over, not the whole body, so that the pattern table does not appear in
    // the document.
    z.Dokument().AppendTable(sablona, 1);
    // The heading comes from w and not from the first record, so it is filled for an empty list
    // too.
    z.Bunka(1, 1, 1, w.NazevLHC);
    z.Bunka(1, 1, 3, w.Od + QLatin1Char('-') + w.Do);
    const auto& radky = d.Radky();
    const int n = int(radky.size());
    int r = 5;
    double skupina[3] = {0, 0, 0}, celkem[3] = {0, 0, 0};
    const char* const plochy[] = {"PloPor", "Probir", "Prorez"};
    QString klic = n > 0 ? d.Text(radky[0], "POddel") : QString();
    // i is raised inside the body, right after the record is written, so that the next record's
    // key can be compared before the group is closed.
    for (int i = 0; i < n;) {
        // Row 5 is the template's own data row and takes the first record.
        if (r > 5)
            data(r);
        const QVariantList& x = radky[size_t(i)];
        int c = 1;
        for (const char* p : {"Oddel", "Dilec", "Porost", "PorSk", "Etaz"})
            z.Bunka(1, r, c++, d.Text(x, p));
        for (int k = 0; k < 3; ++k) {
            z.Bunka(1, r, 6 + k, F(d.Realne(x, plochy[k])).trimmed());
            skupina[k] += d.Realne(x, plochy[k]);
        }
        z.Bunka(1, r, 9, d.Text(x, "Naleh"));
        z.Bunka(1, r, 10, d.Text(x, "PocZas"));
        ++i;
        ++r;
        // The answer is not acted on here: a cancel waits until the group has its subtotal, so no
        // group is left half listed.
        z.Zaznam(i, n);
        const QString dalsi = i < n ? d.Text(radky[size_t(i)], "POddel") : QString();
        if (i < n && dalsi == klic)
            continue;
        mezisoucet(r);
        // An empty data row separates the subtotal from what follows. With two records in the
        // first group, rows 5 and 6 hold them, row 7 the subtotal, row 8 stays blank and the next
        // group starts in row 9.
        data(r + 1);
        okraj(r, platform::office::TDocxEdge::Bottom);
        okraj(r, platform::office::TDocxEdge::Top);
        z.Bunka(1, r, 2, klic);
        for (int k = 0; k < 3; ++k) {
            z.Bunka(1, r, 4 + k, F(skupina[k]).trimmed());
            // The total grows by whole groups, and the group sums return to zero for the next one.
            celkem[k] += skupina[k];
            skupina[k] = 0;
        }
        r += 2;
        klic = dalsi;
        if (z.Preruseno())
            break;
    }
    if (n == 0)
        r = 6; // the template's data row stays empty above the total
    mezisoucet(r);
    if (n > 0)
        data(r + 1);
    okraj(r, platform::office::TDocxEdge::Bottom);
    // After a cancel the sum covers only the groups written, so the row is labelled as a subtotal.
    z.Bunka(1, r, 1, z.Preruseno() ? QStringLiteral("Mezisoučet:") : QStringLiteral("Celkem:"));
    for (int k = 0; k < 3; ++k)
        z.Bunka(1, r, 4 + k, F(celkem[k]));
    z.Uloz();
}

} // namespace

QString DokumentPolozky(int polozka)
{
    return polozka >= 8 && polozka <= 17 ? QLatin1String(kDokumenty[polozka - 8]) : QString();
}

// The outputs are reset first, so a reused chyba or preskocit cannot carry over an earlier result.
// EZapis does not derive from std::exception and needs its own handler; its message is passed on
// unchanged, while other exceptions get the document's name put in front.
bool ZapisSeznamDoWordu(int polozka, const TWordSeznamu& w, QString& chyba, bool* preskocit)
{
    chyba.clear();
    if (preskocit)
        *preskocit = false;
    try {
        switch (polozka) {
        case 8: MelioracniDreviny(w); break;
        case 9:
        case 10: OdchylkyTezby(w, polozka == 10); break;
        case 11:
        case 12:
        case 13:
        // Items 11 to 14 become druh 0 to 3.
        case 14: Zalesneni(w, polozka - 11); break;
        case 15: ZalesneniPoDrevinach(w); break;
        case 16: FenotypoveTridy(w); break;
        case 17: Vychova(w); break;
        default: chyba = QStringLiteral("Neznámá položka %1 výstupu do Wordu.").arg(polozka); return false;
        }
    } catch (const EZapis& e) {
        chyba = e.Zprava;
        if (preskocit)
            *preskocit = e.Preskocit;
        return false;
    } catch (const std::exception& e) {
        chyba = QStringLiteral("Dokument %1 nelze sestavit: %2").arg(DokumentPolozky(polozka), QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

} // namespace sorvek
