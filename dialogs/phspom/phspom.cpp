/*
 * Reads the text tables of PHS.POM, drawn with box characters, into a TPhsPom. A reader splits the
 * file into lines and moves only forward, so the three sections are found and read in the order
 * they stand in the file. The first builds the list of sets, and the second stores positions in
 * that list, so it cannot be read before it. The third collects rules that may span several lines
 * and enters them by category and species. A broken layout or an exceeded limit ends the reading
 * with TPhsPomError.
 */
#include "dialogs/phspom/phspom.h"

#include "dialogs/phspom/phspomframe.h"
#include "dialogs/species/speciesgroups.h"
#include "platform/fs/paths.h"
#include "platform/text/codepage.h"
#include "platform/ui/interaction.h"

#include <QFile>
#include <QRegularExpression>

namespace dialogs {
namespace {

using namespace phspom;

[[noreturn]] void Chyba(const QString& text) { throw TPhsPomError(text.toStdString()); }

// A cursor over the lines of the file. dalsi_ is the index of the next line, which is also the
// number, counted from 1, of the line read last; error messages rely on that.
class TCtenar {
public:
    explicit TCtenar(const QByteArray& obsah)
    {
        radky_ = obsah.split('\n');
        for (QByteArray& r : radky_)
            if (r.endsWith('\r'))
                r.chop(1);
    }

    // Moves behind the first line equal to `zacatek`.
    void NajdiOddil(const QByteArray& zacatek, int oddil)
    {
        // The search starts at the current line and does not wrap round, so a section standing
        // before the previous one counts as missing.
        while (dalsi_ < radky_.size())
            if (radky_[dalsi_++] == zacatek)
                return;
        Chyba(QStringLiteral("Soubor PHS.POM neobsahuje oddíl %1.").arg(oddil));
    }

    // The next line of a section; a file that ends here breaks the section.
    const QByteArray& Radek()
    {
        if (dalsi_ >= radky_.size())
            Chyba(QStringLiteral("Soubor PHS.POM končí uprostřed oddílu."));
        return radky_[dalsi_++];
    }
    // Gives the last line back to be read again; valid only after a line has been read.
    void Vrat() { --dalsi_; }
    int CisloRadku() const { return static_cast<int>(dalsi_); }

private:
    QList<QByteArray> radky_;
    qsizetype dalsi_ = 0;
};

// The cells of a framed line: the pieces between │, without the one before
// the opening │ and the line end behind the closing one.
QList<QByteArray> Bunky(const QByteArray& radek)
{
    // "│12│a│" splits into an empty piece, "12", "a" and an empty piece; dropping the first and
    // last leaves the two cells. The last piece is dropped whatever it holds, so a line has to end
    // with its closing │.
    QList<QByteArray> bunky = radek.split(kSvisla);
    bunky.removeFirst();
    if (!bunky.isEmpty())
        bunky.removeLast();
    return bunky;
}

// A number field: the digits of the cell, read as one number; false when
// the cell holds no digit.
bool CisloBunky(const QByteArray& bunka, int& cislo)
{
    // Digits are joined across whatever stands between them: "1 2a" gives 12. A cell without
    // digits leaves cislo as it was, and the third section relies on that.
    QByteArray cislice;
    for (const char c : bunka)
        if (c >= '0' && c <= '9')
            cislice += c;
    if (cislice.isEmpty())
        return false;
    bool ok = false;
    cislo = cislice.toInt(&ok);
    if (!ok)
        Chyba(QStringLiteral("V souboru PHS.POM je příliš velké číslo %1.").arg(QString::fromLatin1(cislice)));
    return true;
}

// The cell text without blanks, a-z in upper case.
QString KodBunky(const QByteArray& bunka)
{
    QString s = platform::FromCp1250(bunka);
    s.remove(QLatin1Char(' '));
    for (QChar& c : s)
        c = UpCaseAscii(c);
    return s;
}

void KontrolaSloupcu(const QList<QByteArray>& bunky, int radek)
{
    // The cell in front holds the row number, hence one more than the number of columns.
    if (bunky.size() > kPhsSloupcuVSouboru + 1)
        Chyba(QStringLiteral("Řádek %1 souboru PHS.POM má více než %2 sloupců.").arg(radek).arg(kPhsSloupcuVSouboru));
}

// Section 1: the sets with their forms and interventions.
void CtiZasahy(TCtenar& ctenar, TPhsPom& t)
{
    // Sets are entered from position 1 on, and the marker fills the places behind them, where a
    // search can stop. Position 0 is kept free so that 0 can mean "no set" in the overview.
    t.SeznamHS.Cislo.fill(kPhsKonecSeznamu);
    t.SeznamHS.Cislo[0] = 0;
    t.Formy = {};
    t.Zasahy = {};
    int pocet = 0;
    // Declared outside the loop, so the repetition also runs from the end of one row into the
    // start of the next.
    TZasah predchozi; // an empty cell repeats the one before it
    for (;;) {
        const QByteArray& radek = ctenar.Radek();
        if (radek.startsWith(kLevyDolni))
            return;
        if (!radek.startsWith(kSvisla))
            continue; // a row separator
        const QList<QByteArray> bunky = Bunky(radek);
        int soubor = 0;
        if (bunky.isEmpty() || !CisloBunky(bunky[0], soubor))
            continue;
        // Checked before the first write at this position, which would otherwise fall behind the
        // last place for a set.
        if (++pocet > kPhsMaxSouboru)
            Chyba(QStringLiteral("V souboru PHS.POM je více než %1 hospodářských souborů.").arg(kPhsMaxSouboru));
        t.SeznamHS.Cislo[pocet] = soubor;
        int forma = 0;
        if (bunky.size() > 1 && CisloBunky(bunky[1], forma))
            t.Formy.Forma[pocet] = forma;
        // Cells 0 and 1 hold the set and its form; the interventions start at cell 2 and are
        // stored from index 0.
        if (bunky.size() > 2 + kPhsBunekZasahu)
            Chyba(QStringLiteral("Řádek %1 souboru PHS.POM má více než %2 buněk zásahů.")
                      .arg(ctenar.CisloRadku())
                      .arg(kPhsBunekZasahu));
        for (int i = 2; i < bunky.size(); ++i) {
            QByteArray znaky;
            for (char c : bunky[i]) {
                if (c >= 'a' && c <= 'z')
                    c = static_cast<char>(c - 32);
                if (c >= '0' && c <= 'Z')
                    znaky += c;
            }
            if (!znaky.isEmpty()) {
                int hodnota = 0;
                qsizetype k = 1;
                // Stopping once the value passes 127 keeps it from overflowing on a long row of
                // digits: it can reach 1279 at most before the check below refuses it.
                while (k < znaky.size() && znaky[k] >= '0' && znaky[k] <= '9' && hodnota <= 127)
                    hodnota = hodnota * 10 + (znaky[k++] - '0');
                if (hodnota > 127)
                    Chyba(QStringLiteral("V souboru PHS.POM je hodnota zásahu mimo -128 až 127 (řádek %1).")
                              .arg(ctenar.CisloRadku()));
                // A cell "t 12" has become "T12" by now, so it is stored as the letter 't' with
                // the value 12. A letter alone gets the value 0.
                predchozi.Pismeno = static_cast<char>(znaky[0] + 32);
                predchozi.Hodnota = static_cast<std::int8_t>(hodnota);
            }
            t.Zasahy.Zasahy[pocet][i - 2] = predchozi;
        }
    }
}

// Section 2: forest-type columns over the overview rows.
void CtiPrehled(TCtenar& ctenar, TPhsPom& t)
{
    // A code goes to the list at index 4 minus its length, so joining the lists puts longer codes
    // first while codes of equal length keep the order of the file.
    std::array<QList<TLesniTypSloupce>, 3> podleDelky; // 4, 3 and 2 characters
    for (;;) {
        const QByteArray& radek = ctenar.Radek();
        if (radek.startsWith(kLevaOdbocka) || radek.startsWith(kLevyDolni)) {
            // The second loop has to see this line again. If it is the bottom border, that loop
            // must end on it; swallowed here, the reading would run on beyond the section.
            ctenar.Vrat();
            break;
        }
        if (!radek.startsWith(kSvisla))
            continue;
        const QList<QByteArray> bunky = Bunky(radek);
        KontrolaSloupcu(bunky, ctenar.CisloRadku());
        for (int sloupec = 1; sloupec < bunky.size(); ++sloupec) {
            const QString kod = KodBunky(bunky[sloupec]);
            if (kod.size() >= 2 && kod.size() <= 4)
                podleDelky[4 - kod.size()].append({kod, static_cast<std::int8_t>(sloupec)});
        }
    }
    t.LesniTypy.Typy = podleDelky[0] + podleDelky[1] + podleDelky[2];
    if (t.LesniTypy.Typy.size() > kPhsMaxLesnichTypu)
        Chyba(QStringLiteral("V souboru PHS.POM je více než %1 kódů lesních typů.").arg(kPhsMaxLesnichTypu));

    t.Prehled = {};
    std::uint8_t predchozi = 0; // an empty cell repeats the one before it
    for (;;) {
        const QByteArray& radek = ctenar.Radek();
        if (radek.startsWith(kLevyDolni))
            return;
        if (!radek.startsWith(kSvisla))
            continue;
        const QList<QByteArray> bunky = Bunky(radek);
        KontrolaSloupcu(bunky, ctenar.CisloRadku());
        int cisloRadku = 0;
        // Unlike in the other two sections, a row without a number is an error here. The range
        // check comes before the number is used as an index.
        if (bunky.isEmpty() || !CisloBunky(bunky[0], cisloRadku) || cisloRadku < 1
            || cisloRadku > kPhsRadkuPrehledu)
            Chyba(QStringLiteral("V souboru PHS.POM je číslo řádku přehledu mimo 1 až %1 (řádek %2).")
                      .arg(kPhsRadkuPrehledu)
                      .arg(ctenar.CisloRadku()));
        for (int sloupec = 1; sloupec < bunky.size(); ++sloupec) {
            int soubor = 0;
            if (CisloBunky(bunky[sloupec], soubor)) {
                // A written 0 and a set missing from the list both leave 0, and the empty cells
                // that follow repeat it. A missing set only warns and the reading goes on.
                predchozi = 0;
                if (soubor != 0) {
                    int pozice = 1;
                    // With sets 10 and 20 listed, 20 stops at position 2, while 30 stops at the
                    // end marker in position 3 and is reported. The bound is tested first because
                    // a full list has no marker.
                    while (pozice <= kPhsMaxSouboru && t.SeznamHS.Cislo[pozice] != soubor
                           && t.SeznamHS.Cislo[pozice] != kPhsKonecSeznamu)
                        ++pozice;
                    if (pozice <= kPhsMaxSouboru && t.SeznamHS.Cislo[pozice] == soubor)
                        predchozi = static_cast<std::uint8_t>(pozice);
                    else
                        platform::Ui().Warn(QStringLiteral("V seznamu neni soubor %1").arg(soubor));
                }
            }
            t.Prehled.Pozice[cisloRadku][sloupec] = predchozi;
        }
    }
}

// One rule as gathered from the lines between two separators, before it is entered in the tables.
struct TPravidlo {
    int Radek = 0;
    QList<TKategorieStatus> Kategorie;
    QList<int> Dreviny; // species indexes
};

bool JeOddelovac(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char(','); }

// Reads "10:a, 32b" as category 10 with status "a" and category 32b with no status given. The
// colon has to touch both parts: a blank beside it ends the item, and the status would become a
// category of its own.
void CtiKategorie(const QString& text, QList<TKategorieStatus>& kategorie)
{
    qsizetype i = 0;
    while (i < text.size()) {
        if (JeOddelovac(text[i]) || text[i] == QLatin1Char(':')) {
            ++i;
            continue;
        }
        QString kod;
        while (i < text.size() && !JeOddelovac(text[i]) && text[i] != QLatin1Char(':'))
            kod += text[i++];
        TKategorieStatus polozka;
        // Codes are cut to three characters and statuses to two, so longer ones with the same
        // beginning count as the same category.
        polozka.Kod = kod.left(3);
        if (i < text.size() && text[i] == QLatin1Char(':')) {
            ++i;
            QString status;
            while (i < text.size() && !JeOddelovac(text[i]))
                status += text[i++];
            if (!status.isEmpty())
                polozka.Status = status.left(2);
        }
        kategorie.append(polozka);
    }
}

void CtiDreviny(const QString& text, QList<int>& dreviny)
{
    for (const QString& polozka : text.split(QRegularExpression(QStringLiteral("[ ,]")), Qt::SkipEmptyParts)) {
        QString kod = polozka.toUpper();
        // The lookup gets three characters: "bk" becomes "BK" with a blank behind it.
        if (kod.size() == 2)
            kod += QLatin1Char(' ');
        dreviny.append(IndexDreviny(kod));
    }
}

// Finds each category of the rule, or adds it, and notes the rule's row number for each of its
// species. Where two rules name the same category and species, the later one wins. A rule without
// categories changes nothing, so the empty one at the first separator does no harm.
void PouzijPravidlo(const TPravidlo& p, TPhsPom& t)
{
    if (p.Dreviny.size() > kPhsIndexuDrevin)
        Chyba(QStringLiteral("Pravidlo řádku %1 v souboru PHS.POM má více než %2 dřevin.")
                  .arg(p.Radek)
                  .arg(kPhsIndexuDrevin));
    for (const TKategorieStatus& k : p.Kategorie) {
        int index = 1;
        // Code and status must both match: the same code with another status takes an entry of its
        // own.
        while (index <= t.PocetKategorii
               && !(t.Kategorie[index].Kod == k.Kod && t.Kategorie[index].Status == k.Status))
            ++index;
        if (index > t.PocetKategorii) {
            if (t.PocetKategorii == kPhsMaxKategorii)
                Chyba(QStringLiteral("V souboru PHS.POM je více než %1 různých kategorií.").arg(kPhsMaxKategorii));
            t.Kategorie[++t.PocetKategorii] = k;
        }
        for (int drevina : p.Dreviny)
            t.DrevinyRadky.Radek[index][drevina] = static_cast<std::int8_t>(p.Radek);
    }
}

// Section 3: categories and species of the overview rows.
void CtiDrevinyAKategorie(TCtenar& ctenar, TPhsPom& t)
{
    t.Kategorie.fill(TKategorieStatus());
    t.PocetKategorii = 0;
    t.DrevinyRadky = {};
    TPravidlo pravidlo;
    // Kept across lines and rules: a line whose first cell is blank continues with the row number
    // read last.
    int cisloRadku = 0;
    for (;;) {
        const QByteArray& radek = ctenar.Radek();
        const bool konecOddilu = radek.startsWith(kLevyDolni);
        if (konecOddilu || radek.startsWith(kLevaOdbocka)) {
            // A separator ends the rule above it. The bottom border does the same, otherwise the
            // last rule of the section would be lost.
            PouzijPravidlo(pravidlo, t);
            if (konecOddilu)
                return;
            pravidlo = {};
            continue;
        }
        if (!radek.startsWith(kSvisla))
            continue;
        const QList<QByteArray> bunky = Bunky(radek);
        if (!bunky.isEmpty() && CisloBunky(bunky[0], cisloRadku)
            && (cisloRadku < 1 || cisloRadku > kPhsRadkuPrehledu))
            Chyba(QStringLiteral("V souboru PHS.POM je číslo řádku přehledu mimo 1 až %1 (řádek %2).")
                      .arg(kPhsRadkuPrehledu)
                      .arg(ctenar.CisloRadku()));
        pravidlo.Radek = cisloRadku;
        if (bunky.size() > 1)
            CtiKategorie(platform::FromCp1250(bunky[1]), pravidlo.Kategorie);
        if (bunky.size() > 2)
            CtiDreviny(platform::FromCp1250(bunky[2]), pravidlo.Dreviny);
    }
}

} // namespace

// Fills tabulky in place, section by section. If a later section throws, the tables of the earlier
// ones have already been overwritten, so the caller must not go on using the result.
void NactiPHSPom(const QString& phsDir, TPhsPom& tabulky)
{
    const QString cesta = platform::ResolveInDir(phsDir, QStringLiteral("PHS.POM"));
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        Chyba(QStringLiteral("Soubor \"%1\" nelze otevřít.").arg(cesta));
    TCtenar ctenar(soubor.readAll());
    ctenar.NajdiOddil(OddelovacZasahu(), 1);
    CtiZasahy(ctenar, tabulky);
    ctenar.NajdiOddil(OddelovacZahlaviPrehledu(), 2);
    CtiPrehled(ctenar, tabulky);
    ctenar.NajdiOddil(HorniOkrajDrevin(), 3);
    CtiDrevinyAKategorie(ctenar, tabulky);
}

} // namespace dialogs
