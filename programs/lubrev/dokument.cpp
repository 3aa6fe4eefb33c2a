/*
 * Fills copies of the template page from Lubrev.DB and joins them into Lubrev.docx. ZapisDoWordu
 * walks the table once; for each row a TPlnic puts the current record into the next table of the
 * current page, and a full page is appended to the result before a new one starts. The file is
 * saved once, after the last page, also when the user interrupts. Exceptions from the table or the
 * document become Chyba with a message.
 */
#include "programs/lubrev/dokument.h"

#include "programs/lubrev/zapisnik.h"

#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/office/docx.h"

#include <QDir>
#include <QFileInfo>

#include <optional>
#include <utility>

namespace lubrev {

namespace {

using platform::office::TDocxDocument;

// The header table plus one record table for each row of the page.
constexpr int kTabulekStranky = 1 + kRadkuStranky;

// Copies the record on which the table now stands into cells of one page. It holds references
// only, so the page and the table must outlive it; ZapisDoWordu makes a new one for each row.
class TPlnic {
public:
    TPlnic(TDocxDocument& d, const platform::db::TTable& t) : d_(d), t_(t) {}

    QString Text(const QString& pole) const
    {
        const platform::db::TField& f = t_.FieldByName(pole);
        return f.IsNull() ? QString() : f.AsString();
    }
    double Cislo(const char* pole) const { return t_.FieldByName(QLatin1String(pole)).AsFloat(); }
    void Bunka(int tabulka, int radek, int sloupec, const QString& text) { d_.SetCellText(tabulka, radek, sloupec, text); }

    // Rows and cells are counted from 1, and a merged cell counts as one. The positions must match
    // the header table that ZapisSablonu writes.
    void Zahlavi(int tabulka)
    {
        Bunka(tabulka, 1, 2, Text(QStringLiteral("LHCNaz")));
        Bunka(tabulka, 2, 2, Text(QStringLiteral("ODD")));
        Bunka(tabulka, 2, 4, Text(QStringLiteral("DIL")));
        Bunka(tabulka, 2, 6, Text(QStringLiteral("POR")));
        // The padding to six characters stays here: 3.5 is written with two leading blanks. Zaznam
        // trims its numbers.
        Bunka(tabulka, 3, 2, QString::asprintf("%6.2f", Cislo("DIL_P")));
        Bunka(tabulka, 4, 1, Text(QStringLiteral("POR_TEXT")));
    }

    // Filler rows (no stand group) leave their record table as it is.
    void Zaznam(int tabulka)
    {
        if (Text(QStringLiteral("PSK")).trimmed().isEmpty())
            return;
        const char* const sloupce[] = {"PSK", "VEK", "LT", "ZAKM", "ZASOBA", "TT"};
        for (int c = 0; c < 6; ++c)
            Bunka(tabulka, 2, c + 1, Text(QLatin1String(sloupce[c])));
        const double plocha = Cislo("PSK_P");
        Bunka(tabulka, 3, 2, QString::asprintf("%6.2f", plocha).trimmed());
        // Stock per hectare, rounded to a whole number: a stock of 300 on 1.25 ha gives 240. An
        // area of 0 gives 0 instead of a division by zero.
        Bunka(tabulka, 3, 4, QString::asprintf("%10.0f", plocha > 0 ? Cislo("ZASOBA") / plocha : 0.0).trimmed());
        const char* const slot[] = {"DR_ZKR_", "ZAST_", "TLOUSTKA_", "VYSKA_", "BON_A_", "DR_ZAS_CEL_", "EXHALACE_", "POSKOZ_D_", "POSKOZ_R_"};
        for (int n = 1; n <= kSlotu; ++n) {
            auto jmeno = [n](const char* z) { return QLatin1String(z) + QString::number(n); };
            // A slot is skipped only when both its species and its damage are blank, so damage
            // without a species is still written. The slots after it do not move up.
            if ((Text(jmeno("DR_ZKR_")).trimmed() + Text(jmeno("POSKOZ_D_")).trimmed()).isEmpty())
                continue;
            // Slot 1 goes to row 5, below the captions in row 4.
            for (int c = 0; c < 9; ++c)
                Bunka(tabulka, n + 4, c + 1, Text(jmeno(slot[c])));
        }
    }

private:
    TDocxDocument& d_;
    const platform::db::TTable& t_;
};

} // namespace

TVysledekDokumentu ZapisDoWordu(const QString& sablona, const QString& adresarTabulek, const TPrubehDokumentu& prubeh,
                                QString& chyba)
{
    if (!QFileInfo::exists(sablona)) {
        chyba = QStringLiteral("Chybí šablona %1.").arg(QDir::toNativeSeparators(sablona));
        return TVysledekDokumentu::Chyba;
    }
    try {
        // Kept unchanged as the pattern; each page starts as a fresh copy of it.
        const TDocxDocument stranka = TDocxDocument::Load(sablona);
        if (stranka.TableCount() < kTabulekStranky) {
            chyba = QStringLiteral("Šablona %1 nemá záhlaví a tři tabulky záznamů.").arg(QDir::toNativeSeparators(sablona));
            return TVysledekDokumentu::Chyba;
        }
        platform::db::TTable t;
        t.SetDatabaseName(adresarTabulek);
        t.SetTableName(QStringLiteral("Lubrev.DB"));
        t.SetReadOnly(true);
        if (!t.Exists()) {
            chyba = QStringLiteral("Není co tisknout !");
            return TVysledekDokumentu::Chyba;
        }
        t.Open();
        if (t.RecordCount() == 0) {
            chyba = QStringLiteral("Tabulka Lubrev.DB neobsahuje žádný řádek; dokument Lubrev.docx nebyl zapsán.");
            return TVysledekDokumentu::Prazdny;
        }
        // Each page is filled as a document of its own (its tables 1..4)
        // and then appended, so that no cell is looked for through the
        // tables of the pages before it.
        TDocxDocument dokument;
        std::optional<TDocxDocument> aktualni;
        bool prvni = true;
        // Does nothing while there is no current page, as on the first call. std::exchange passes
        // true for the first page appended and false for the later ones.
        auto pripojStranku = [&] {
            if (aktualni)
                dokument.AppendContent(*aktualni, std::exchange(prvni, false), platform::office::TDocxBreak::Page);
            aktualni.reset();
        };
        int tabulka = 0;
        int j = 0;
        bool preruseno = false;
        for (t.First(); !t.Eof() && !preruseno; t.Next(), ++j) {
            // With three rows a page, rows 0 to 2 fill the first page and row 3 starts the second.
            // There the header takes table 1 and rows 3, 4 and 5 take tables 2, 3 and 4.
            if (j % kRadkuStranky == 0) {
                pripojStranku();
                aktualni.emplace();
                aktualni->AppendContent(stranka, true, platform::office::TDocxBreak::Page);
                tabulka = 0;
            }
            TPlnic plnic(*aktualni, t);
            if (tabulka == 0) {
                if (prubeh.PriStrance)
                    prubeh.PriStrance(QStringLiteral("Porost: ") + plnic.Text(QStringLiteral("KOD_POR")));
                plnic.Zahlavi(++tabulka);
            }
            // The number moves on for a filler row too, so the next row keeps its own place on the
            // page.
            plnic.Zaznam(++tabulka);
            // The function is tested before the call, because calling an empty std::function
            // throws.
            preruseno = prubeh.Preruseno && prubeh.Preruseno();
        }
        // The loop appends a page only when the next one begins, so the last page, full or not, is
        // added here.
        pripojStranku();
        t.Close();
        dokument.Save(QDir(adresarTabulek).filePath(QStringLiteral("Lubrev.docx")));
        // Prerusen is returned after the save, and also when the stop is asked for after the very
        // last row.
        return preruseno ? TVysledekDokumentu::Prerusen : TVysledekDokumentu::Zapsan;
    } catch (const std::exception& e) {
        chyba = QStringLiteral("Dokument Lubrev.docx nelze zapsat: %1").arg(QString::fromUtf8(e.what()));
        return TVysledekDokumentu::Chyba;
    }
}

} // namespace lubrev
