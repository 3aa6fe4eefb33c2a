/*
 * Recognises which of several caliper text formats a list of lines has, finds the stands in it and
 * rewrites each stand as "$" records closed by "$9". One path loads a file into Vstup and converts
 * either its first stand or the file as a whole into Zaznamy; the other takes the text in Soubor,
 * converts its stands in turn and puts the joined records back. The two tabular reports are first
 * parsed into sestava_ or vornask_, so the search for stands has to run before their conversion.
 * The line formats are converted from Vstup, which must hold the lines of the wanted stand
 * beforehand.
 */
#include "programs/pastov/prumerky/formaty.h"

#include "programs/pastov/core/druhy.h"
#include "programs/pastov/core/texty.h"

#include "platform/text/codepage.h"
#include "platform/text/numbers.h"

#include <QFile>

#include <cmath>

namespace pastov::prumerky {

namespace {

// Kept in lower case because the cells are lowered before they are compared with it; kOstatni
// follows the same rule, while kZnackaVornask is compared with its case as it stands.
const QString kIdentifikace = QStringLiteral("identifikace porostu");
const QString kOstatni = QStringLiteral("ostatní dřeviny");
const QString kZnackaVornask = QStringLiteral("Vornask v1.7");

// Empty cells are kept, so a column keeps its index even when the cells before it are blank.
QStringList Bunky(const QString& radek, QChar oddelovac)
{
    QStringList bunky = radek.split(oddelovac);
    for (QString& b : bunky)
        b = b.trimmed();
    return bunky;
}

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
long long Zaokrouhli(double x)
{
    return static_cast<long long>(std::nearbyint(x));
}

// The letter of a subcompartment value in tens ("20" is "B"); a value that
// is no number counts as 10, a letter out of "A".."Z" is "A".
QString PismenoZDesitek(const QString& hodnota, bool platna)
{
    bool ok = false;
    const double v = hodnota.toDouble(&ok);
    // "20" gives 2 - 1 = 1, the letter "B"; "25" gives 2.5, rounded to 2, and so "B" as well.
    // Without a usable number the 10.0 leads to index 0, "A".
    long long i = Zaokrouhli((platna && ok ? v : 10.0) / 10.0) - 1;
    if (i < 0)
        i = 0;
    // "270" gives index 26, past "Z", and falls back to "A" instead of stopping at "Z".
    if (i > 25)
        return QStringLiteral("A");
    return QString(QChar(u'A' + static_cast<char16_t>(i)));
}

// Divides by ten as the letter version does, but returns the number itself without limiting its
// range: "30" gives "3", and a missing or unreadable value gives "1".
QString DesitkyZ(const QString& hodnota, bool platna)
{
    bool ok = false;
    const double v = hodnota.toDouble(&ok);
    return QString::number(Zaokrouhli((platna && ok ? v : 10.0) / 10.0));
}

QString Cislo(double v)
{
    return platform::FormatGeneral(v, 15, platform::DecimalSeparator());
}

// "%5.1f" / "%5.0f" with the system's decimal separator.
QString Pevne(double v, int desetinna)
{
    return platform::FormatFixedWidth(v, 5, desetinna, platform::DecimalSeparator());
}

} // namespace

QString SlovoFormatu(int format)
{
    switch (format) {
    case kZakladni:
        return QStringLiteral("zakl");
    case kJednotlive:
        return QStringLiteral("jedn");
    case kSouhrn:
        return QStringLiteral("souh");
    case kPrazdny:
        return QStringLiteral("praz");
    // These two formats have no word of their own; the caller gets the number of the constant as
    // text.
    case kSestava:
    case kVornask:
        return QString::number(format);
    default:
        return QStringLiteral("jina");
    }
}

// Returns false only when the file cannot be opened, and radky then keeps its previous content. An
// empty file is a success with no lines.
bool NactiRadky(const QString& soubor, QStringList& radky)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QString text = platform::FromCp1250(f.readAll());
    // The pair has to be replaced before the lone "\r"; the other way round each "\r\n" would
    // become two line ends and add an empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    radky = text.split(QLatin1Char('\n'));
    // A final line end leaves one empty string after the split. Only that one is dropped, so
    // further blank lines at the end stay and the line indices still match the file.
    if (!radky.isEmpty() && radky.last().isEmpty())
        radky.removeLast();
    return true;
}

// Tries the formats in a fixed order and returns the first that fits: "$" records, the list
// export, the tabular report, then Vornask. The variable vysledek is reused between the first two
// tests, so each of them sets it anew.
int UrciFormat(const QStringList& radky)
{
    // "$" records
    int vysledek = kZakladni;
    bool dlouhy = false;
    static const QString kDruhyZaznamu = QStringLiteral("129ABDPabdp");
    for (const QString& r : radky) {
        const QString t = r.trimmed();
        // Lines shorter than two characters neither prove nor spoil the "$" format; a file made
        // only of such lines is kPrazdny.
        if (t.size() < 2)
            continue;
        dlouhy = true;
        if (t[0] != QLatin1Char('$') || !kDruhyZaznamu.contains(t[1]))
            vysledek = kJina;
    }
    if (!dlouhy)
        return kPrazdny;
    if (vysledek == kZakladni)
        return vysledek;

    // list export
    {
        static const char* const kHlavicka[] = {"LIST", "MANTAX", "ID", "DATUM", "METODA"};
        // Counts the lines that are not blank. The first five must begin with the headings in this
        // order; from the sixth on, one line beginning with "KRUH" is enough to turn kSouhrn into
        // kJednotlive.
        int n = 0;
        vysledek = kSouhrn;
        for (const QString& r : radky) {
            const QString t = r.trimmed().toUpper();
            if (t.isEmpty())
                continue;
            if (n < 5) {
                if (!t.startsWith(QLatin1String(kHlavicka[n]))) {
                    vysledek = kJina;
                    break;
                }
            } else if (t.startsWith(QLatin1String("KRUH"))) {
                vysledek = kJednotlive;
            }
            ++n;
        }
        if (vysledek != kJina)
            return vysledek;
    }

    // the report "sestava"
    {
        // Only the first two rows that are not blank decide: the title row, then a row with "1" in
        // cells 0, 1 and 4 and the identification label in cell 6. A mismatch leaves the loop and
        // the Vornask test follows.
        int n = 0;
        for (const QString& r : radky) {
            if (r.trimmed().isEmpty())
                continue;
            const QStringList b = Bunky(r, QLatin1Char('\t'));
            if (b.size() < 6)
                break;
            if (n == 0) {
                if (!b[0].isEmpty() || b[1].toLower() != QLatin1String("sestava"))
                    break;
            } else {
                if (b.size() > 6 && b[0] == QLatin1String("1") && b[1] == QLatin1String("1") && b[4] == QLatin1String("1")
                    && b[6].toLower() == kIdentifikace)
                    return kSestava;
                break;
            }
            ++n;
        }
    }

    // the Vornask report
    static const char* const kVornaskRadky[] = {"Vornask v1.7", "---", "ID:", "Datum:", "Plocha:", "Drevina"};
    int n = 0;
    for (const QString& r : radky) {
        QString t = r.trimmed();
        if (t.isEmpty())
            continue;
        const qsizetype tab = t.indexOf(QLatin1Char('\t'));
        if (tab > 0)
            t = t.left(tab).trimmed();
        if (n < 6) {
            const QString vzor = QString::fromUtf8(kVornaskRadky[n]);
            // The second line is a rule of dashes whose length may vary, so its beginning is
            // enough; the other five headings must match exactly, up to their first tab.
            const bool shoda = n == 1 ? t.startsWith(vzor) : t == vzor;
            if (!shoda)
                return kJina;
        }
        ++n;
        if (n > 6)
            break;
    }
    // Six headings alone are not enough: at least one more line must follow them, otherwise the
    // report counts as kPrazdny.
    return n < 7 ? kPrazdny : kVornask;
}

// Works out the format from the lines it is given and does not read Format, which NactiSoubor sets
// for Vstup and which need not describe the lines passed here.
void TPrevodnik::NajdiPorosty(const QStringList& radky)
{
    Porosty.clear();
    const int format = UrciFormat(radky);
    if (format == kSestava)
        NajdiPorostySestavy(radky);
    else if (format == kVornask)
        NajdiPorostyVornask(radky);
    else
        NajdiPorostyRadku(radky);
    OznacDuplicity();
}

// Fills sestava_ and finds the stands in it. Prvni and Posledni are therefore indices into
// sestava_, not line numbers of the file: the row radky[1] becomes sestava_[0].
void TPrevodnik::NajdiPorostySestavy(const QStringList& radky)
{
    sestava_.clear();
    for (qsizetype i = 1; i < radky.size(); ++i) {
        const QStringList b = radky[i].split(QLatin1Char('\t'));
        TRadekSestavy r;
        // value() gives an empty string for a missing cell, so short or blank rows are stored as
        // empty entries and the indices do not shift.
        r.Popis = b.value(6).trimmed();
        r.Hodnota = b.value(7).trimmed();
        r.MaHodnotu2 = !r.Hodnota.isEmpty() && b.size() > 8;
        if (r.MaHodnotu2)
            r.Hodnota2 = b.value(8).trimmed();
        sestava_.push_back(r);
    }
    // The check of the range lets the loops below run past the last row and simply get false
    // there.
    const auto jeIdentifikace = [&](size_t i) { return i < sestava_.size() && sestava_[i].Popis.toLower() == kIdentifikace; };
    for (size_t i = 0; i < sestava_.size(); ++i) {
        // A stand begins at the first row of an unbroken run of identification rows; the later
        // rows of the same run are passed over.
        if (!jeIdentifikace(i) || (i > 0 && jeIdentifikace(i - 1)))
            continue;
        size_t konecBloku = i;
        while (jeIdentifikace(konecBloku))
            ++konecBloku;
        if (konecBloku >= sestava_.size())
            break; // no row after the block: no stand
        TInfoData p;
        p.Druh = kSestava;
        p.Prvni = static_cast<int>(i);
        Porosty.push_back(p);
    }
    // A stand reaches to the row before the next one, the last stand to the end of the table. With
    // stands beginning at 0 and 7, the first ends at 6.
    for (size_t k = 0; k < Porosty.size(); ++k)
        Porosty[k].Posledni = k + 1 < Porosty.size() ? Porosty[k + 1].Prvni - 1 : static_cast<int>(sestava_.size()) - 1;
    // The first four identification rows are told apart by position only. Values "12", "20", "30"
    // and an area become Id1 "12", Id2 "B", Id3 "3" and Plocha. When the run is shorter, the
    // missing rows give an empty text, "A" or "1".
    for (TInfoData& p : Porosty) {
        const auto hodnota = [&](int posun, bool& platna) {
            const size_t i = static_cast<size_t>(p.Prvni + posun);
            platna = p.Prvni + posun <= p.Posledni && jeIdentifikace(i);
            return platna ? sestava_[i].Hodnota : QString();
        };
        bool platna = false;
        p.Id1 = hodnota(0, platna);
        const QString id2 = hodnota(1, platna);
        p.Id2 = PismenoZDesitek(id2, platna);
        const QString id3 = hodnota(2, platna);
        p.Id3 = DesitkyZ(id3, platna);
        p.Plocha = hodnota(3, platna);
    }
}

// Keeps the rows in vornask_ without the blank ones and the dashed rules, so the indices of a
// stand refer to this shortened table.
void TPrevodnik::NajdiPorostyVornask(const QStringList& radky)
{
    vornask_.clear();
    for (const QString& r : radky) {
        if (r.trimmed().isEmpty() || r.startsWith(QLatin1Char('-')))
            continue;
        QStringList b = Bunky(r, QLatin1Char('\t')).mid(0, 4);
        // Padding to four cells lets the code that follows, PrevedVornask included, read the cells
        // by index without checking the size.
        while (b.size() < 4)
            b << QString();
        vornask_.push_back(b);
    }
    int zacatek = 0;
    for (size_t i = 0; i < vornask_.size(); ++i) {
        if (vornask_[i][0] == kZnackaVornask)
            zacatek = static_cast<int>(i);
        // A stand is recorded only once a row follows the "Drevina" heading, but it starts back at
        // the latest title row; a heading with nothing after it gives no stand.
        if (i > 0 && vornask_[i - 1][0] == QLatin1String("Drevina")) {
            TInfoData p;
            p.Druh = kVornask;
            p.Prvni = zacatek;
            Porosty.push_back(p);
        }
    }
    for (size_t k = 0; k < Porosty.size(); ++k)
        Porosty[k].Posledni = k + 1 < Porosty.size() ? Porosty[k + 1].Prvni - 1 : static_cast<int>(vornask_.size()) - 1;
    for (TInfoData& p : Porosty) {
        // With the dashed rule left out, the title and the three headings fill the first four
        // rows, so the search ends there and does not reach the rows of trees.
        for (int i = p.Prvni; i <= p.Posledni && i < p.Prvni + 4; ++i) {
            const QStringList& b = vornask_[static_cast<size_t>(i)];
            if (b[0] == QLatin1String("ID:"))
                p.Id1 = b[1];
            else if (b[0] == QLatin1String("Datum:"))
                p.Datum = b[1];
            else if (b[0] == QLatin1String("Plocha:"))
                p.Plocha = b[1];
        }
    }
}

// Goes through the lines with three states: outside a stand, inside a "$" stand and inside a list
// export. Here Prvni and Posledni are indices into radky itself.
void TPrevodnik::NajdiPorostyRadku(const QStringList& radky)
{
    enum class EStav { Zadny, Dolar, Seznam };
    EStav stav = EStav::Zadny;
    int pocitadlo = 0;
    // Does nothing outside a list, so it can be called at every change. It writes to
    // Porosty.back() and must therefore run before the next stand is pushed.
    const auto ukonciSeznam = [&](int posledni) {
        if (stav == EStav::Seznam)
            Porosty.back().Posledni = posledni;
    };
    for (qsizetype i = 0; i < radky.size(); ++i) {
        const QString t = radky[i].trimmed();
        if (t.size() < 2)
            continue;
        const int radek = static_cast<int>(i);
        if (t.startsWith(QLatin1Char('$'))) {
            if (stav != EStav::Dolar) {
                ukonciSeznam(radek - 1);
                TInfoData p;
                p.Druh = kZakladni;
                p.Prvni = radek;
                Porosty.push_back(p);
                stav = EStav::Dolar;
            } else if (t == QLatin1String("$9")) {
                Porosty.back().Posledni = radek;
                stav = EStav::Zadny;
            }
            continue;
        }
        // Inside a "$" stand a foreign line only marks the stand as mixed; even a "LIST" line does
        // not open a new one before "$9".
        if (stav == EStav::Dolar) {
            Porosty.back().Smiseny = true;
            continue;
        }
        if (t.toUpper().startsWith(QLatin1String("LIST"))) {
            ukonciSeznam(radek - 1);
            TInfoData p;
            p.Druh = kSouhrn;
            p.Prvni = radek;
            Porosty.push_back(p);
            stav = EStav::Seznam;
            pocitadlo = 0;
            continue;
        }
        if (stav == EStav::Seznam) {
            ++pocitadlo;
            // The counter starts at 0 on the "LIST" line, so 5 is the sixth line of the list, the
            // same place from which UrciFormat accepts "KRUH".
            if (pocitadlo >= 5 && t.toUpper().startsWith(QLatin1String("KRUH")))
                Porosty.back().Druh = kJednotlive;
        }
    }
    ukonciSeznam(static_cast<int>(radky.size()) - 1);
    for (TInfoData& p : Porosty) {
        // the stand's first lines of two characters or more
        QStringList prvni;
        for (qsizetype i = p.Prvni; i < radky.size() && prvni.size() < 3; ++i)
            if (radky[i].trimmed().size() >= 2)
                prvni << radky[i].trimmed();
        if (p.Druh == kZakladni) {
            p.Id1 = prvni.value(0);
            p.Id2 = prvni.value(1);
            p.Id3 = prvni.value(2);
        } else {
            // The third line of a list export is the one with the "ID" heading; the first two say
            // nothing of the stand.
            p.Id1 = prvni.value(2);
        }
    }
}

// Compares neighbours only, so equal stands with another between them are not marked. Of two equal
// "$" stands the earlier is marked, otherwise the later: of three equal "$" stands in a row the
// first two are marked and the last stays.
void TPrevodnik::OznacDuplicity()
{
    for (size_t k = 0; k + 1 < Porosty.size(); ++k) {
        TInfoData& a = Porosty[k];
        TInfoData& b = Porosty[k + 1];
        if (a.Id1 + a.Id2 + a.Id3 != b.Id1 + b.Id2 + b.Id3)
            continue;
        if (a.Druh == kZakladni)
            a.Duplicitni = true;
        else
            b.Duplicitni = true;
    }
}

bool TPrevodnik::NactiSoubor(const QString& soubor)
{
    if (!NactiRadky(soubor, Vstup))
        return false;
    Format = UrciFormat(Vstup);
    Zaznamy.clear();
    // Only the first stand of a tabular report is converted. NajdiPorosty comes first because it
    // fills the table that the conversion reads; with no stand found Zaznamy stays empty.
    if (Format == kSestava || Format == kVornask) {
        NajdiPorosty(Vstup);
        if (!Porosty.empty())
            PrevedPorost(Porosty.front());
    } else {
        // The line formats take the whole of Vstup as one stand. For kJina and kPrazdny no
        // conversion applies, so the result is true with empty Zaznamy.
        TInfoData cely;
        cely.Druh = Format;
        PrevedPorost(cely);
    }
    return true;
}

bool TPrevodnik::TridyZeSouhrnu(int& sirka, double& prvni) const
{
    // Accepts class widths from 1 to 4 and a smallest class middle below 1000; in other cases both
    // output arguments are left as they were.
    if (Format != kSouhrn || NejmensiStred >= 1000 || SirkaTridy < 1 || SirkaTridy > 4)
        return false;
    sirka = SirkaTridy;
    prvni = NejmensiStred;
    return true;
}

// The three line formats read Vstup and ignore the range in p, while the two tabular ones use p as
// a range in sestava_ or vornask_.
void TPrevodnik::PrevedPorost(const TInfoData& p)
{
    Zaznamy.clear();
    switch (p.Druh) {
    case kZakladni:
        PrevedZakladni();
        break;
    case kJednotlive:
        PrevedJednotlive();
        break;
    case kSouhrn:
        PrevedSouhrn();
        break;
    case kSestava:
        PrevedSestavu(p);
        break;
    case kVornask:
        PrevedVornask(p);
        break;
    default:
        break;
    }
}

// Replaces Soubor with the records of its stands joined together and moves the ranges in Porosty
// to match. Stands of 10 and 5 records end up as 0 to 9 and 10 to 14; a stand without records gets
// a Posledni one below its Prvni.
void TPrevodnik::PrevedPorosty()
{
    const QStringList soubor = Soubor;
    NajdiPorosty(soubor);
    QStringList vsechny;
    for (TInfoData& p : Porosty) {
        Vstup.clear();
        // a "$" stand without its "$9" has no last line: nothing of it
        const bool bezKonce = p.Druh == kZakladni && p.Posledni <= p.Prvni;
        // The ranges of tabular stands refer to the parsed tables, so cutting the file's lines by
        // them would pick the wrong ones.
        if (p.Druh != kSestava && p.Druh != kVornask && !bezKonce)
            Vstup = soubor.mid(p.Prvni, p.Posledni - p.Prvni + 1);
        // Zaznamy still holds the previous stand here; without the clearing its records would be
        // appended a second time.
        if (bezKonce)
            Zaznamy.clear();
        else
            PrevedPorost(p);
        p.Prvni = static_cast<int>(vsechny.size());
        vsechny += Zaznamy;
        p.Posledni = static_cast<int>(vsechny.size()) - 1;
    }
    Soubor = vsechny;
}

void TPrevodnik::PrevedZakladni()
{
    Zaznamy = Vstup;
}

void TPrevodnik::PrevedJednotlive()
{
    Zaznamy.clear();
    bool stromy = false;
    for (const QString& r : Vstup) {
        const QString t = r.trimmed();
        if (t.isEmpty())
            continue;
        const QString velke = t.toUpper();
        // Up to the "KRUH" line only the date, list and ID headings are carried over and the rest
        // is dropped; the "KRUH" line itself gives no record.
        if (!stromy) {
            if (velke.startsWith(QLatin1String("DATUM")))
                Zaznamy << QStringLiteral("$d") + t.mid(5).trimmed();
            else if (velke.startsWith(QLatin1String("LIST")))
                Zaznamy << QStringLiteral("$A") + t;
            else if (velke.startsWith(QLatin1String("ID")))
                Zaznamy << QStringLiteral("$B") + t.mid(2).trimmed();
            else if (velke.startsWith(QLatin1String("KRUH")))
                stromy = true;
            continue;
        }
        // The species is the fourth field and the diameter the fifth, in tenths of the unit
        // written: 253 becomes 25.3.
        const QStringList b = t.split(QLatin1Char(','));
        Zaznamy << QStringLiteral("$1 ") + b.value(3).trimmed() + QLatin1Char(' ')
                       + Pevne(TextNaCislo(b.value(4).trimmed(), 0) / 10.0, 1);
    }
    Zaznamy << QStringLiteral("$9");
}

// Turns the class counts back into single "$1" records. The species in druh comes from the heading
// of a table and stays in force for the rows and heights after it.
void TPrevodnik::PrevedSouhrn()
{
    Zaznamy.clear();
    QString druh;
    bool tabulka = false;
    QString posledniBunka2;
    for (const QString& r : Vstup) {
        const QString t = r.trimmed();
        if (t.isEmpty())
            continue;
        const QString velke = t.toUpper();
        if (tabulka) {
            const QStringList b = velke.split(QLatin1Char(','));
            const QString trida = b.value(0).trimmed();
            const qsizetype pomlcka = trida.indexOf(QLatin1Char('-'));
            if (pomlcka >= 0) {
                const double a = TextNaCislo(trida.left(pomlcka).trimmed(), 0);
                const double bb = TextNaCislo(trida.mid(pomlcka + 1).trimmed(), 0);
                if (a < bb) {
                    // A row "8-12" with the count 3 gives the middle 10, the width 4 and three
                    // equal records. A count of 0 writes nothing, yet the class still enters
                    // NejmensiStred and SirkaTridy.
                    const double stred = (a + bb) / 2;
                    NejmensiStred = std::min(NejmensiStred, stred);
                    SirkaTridy = static_cast<int>(bb - a);
                    const long long pocet = Zaokrouhli(TextNaCislo(b.value(1).trimmed(), 0));
                    for (long long i = 0; i < pocet; ++i)
                        Zaznamy << QStringLiteral("$1 ") + druh + QLatin1Char(' ') + Pevne(stred, 0);
                }
                // A row with a dash stays part of the table even when its limits are not
                // ascending; it is then skipped.
                continue;
            }
            tabulka = false; // the line is then one outside a table
        }
        if (velke.startsWith(QLatin1String("DATUM"))) {
            Zaznamy << QStringLiteral("$d") + t.mid(5).trimmed();
            continue;
        }
        if (velke.startsWith(QLatin1String("LIST"))) {
            Zaznamy << QStringLiteral("$A") + t;
            continue;
        }
        if (velke.startsWith(QLatin1String("ID"))) {
            Zaznamy << QStringLiteral("$B") + t.mid(2).trimmed();
            continue;
        }
        const QStringList b = velke.split(QLatin1Char(','));
        // The second cell outlives its line: a line with a single cell is judged by the last
        // second cell seen outside the table rows.
        if (b.size() > 1)
            posledniBunka2 = b[1].trimmed();
        const QString bunka1 = b.value(0).trimmed();
        if (bunka1 == QLatin1String("V")) {
            const double vyska = TextNaCislo(posledniBunka2, 0);
            // The 0 stands where the other conversions put the diameter, as a height here belongs
            // to the species and not to one tree. A height of 24 is written as 240.
            if (vyska > 1)
                Zaznamy << QStringLiteral("$2 ") + druh + QStringLiteral(" 0 ") + QString::number(Zaokrouhli(vyska * 10));
        } else if (posledniBunka2 == QLatin1String("-ABCD")) {
            druh = bunka1;
            // Leaving the loop still reaches the closing "$9" below.
            if (druh == QLatin1String("VSE"))
                break; // the table of all species: the rest repeats the others
            tabulka = true;
        }
    }
    Zaznamy << QStringLiteral("$9");
}

void TPrevodnik::PrevedSestavu(const TInfoData& p)
{
    Zaznamy.clear();
    Zaznamy << QStringLiteral("$A ") << QStringLiteral("$B") + p.Id1 + QLatin1Char(' ') + p.Id2 + QLatin1Char(' ') + p.Id3
            << QStringLiteral("$d ");
    if (!p.Plocha.isEmpty())
        Zaznamy << QStringLiteral("$p ") + p.Plocha;
    QString ostatni;
    bool maOstatni = false;
    for (int i = p.Prvni; i <= p.Posledni && i < static_cast<int>(sestava_.size()); ++i) {
        const TRadekSestavy& r = sestava_[static_cast<size_t>(i)];
        const QString popis = r.Popis.toLower();
        if (popis == kIdentifikace)
            continue;
        QString druh = r.Popis;
        if (popis == kOstatni) {
            // The first row with this label is no tree: its value names the species, as a code or
            // as text, and later rows with the label are trees of that species. A code without an
            // abbreviation is kept as it was written.
            if (!maOstatni) {
                maOstatni = true;
                bool ok = false;
                const int kod = r.Hodnota.toInt(&ok);
                ostatni = ok ? ZkratkaDleKodu(kod) : QString();
                if (ostatni.isEmpty())
                    ostatni = r.Hodnota;
                continue;
            }
            druh = ostatni;
        }
        const QString tloustka = Cislo(TextNaCislo(r.Hodnota, 0) / 10.0);
        Zaznamy << QStringLiteral("$1  ") + druh + QStringLiteral("  ") + tloustka;
        // The height record repeats the diameter, so the pair stays together without reference to
        // the "$1" line before it.
        if (r.MaHodnotu2)
            Zaznamy << QStringLiteral("$2  ") + druh + QStringLiteral("  ") + tloustka + QStringLiteral("  ") + r.Hodnota2;
    }
    Zaznamy << QStringLiteral("$9");
}

void TPrevodnik::PrevedVornask(const TInfoData& p)
{
    Zaznamy.clear();
    Zaznamy << QStringLiteral("$A ") << QStringLiteral("$B") + p.Id1 << QStringLiteral("$d ");
    if (!p.Plocha.isEmpty())
        Zaznamy << QStringLiteral("$p ") + p.Plocha;
    static const QStringList kZnacky{kZnackaVornask, QStringLiteral("ID:"), QStringLiteral("Datum:"), QStringLiteral("Plocha:"),
                                     QStringLiteral("Drevina")};
    for (int i = p.Prvni; i <= p.Posledni && i < static_cast<int>(vornask_.size()); ++i) {
        const QStringList& b = vornask_[static_cast<size_t>(i)];
        // The range of a stand begins at its title, so the heading rows have to be left out here.
        if (kZnacky.contains(b[0]))
            continue;
        QString jmeno = b[0];
        // The fields of a record are separated by spaces; a name of two words would otherwise read
        // as two fields.
        jmeno.replace(QLatin1Char(' '), QLatin1Char('_'));
        bool ok = false;
        const int kod = jmeno.toInt(&ok);
        // A name that is a whole number is taken as a species code; if it has no abbreviation, the
        // number itself serves as the name.
        QString druh = ok ? ZkratkaDleKodu(kod) : QString();
        if (druh.isEmpty())
            druh = jmeno;
        const QString tloustka = Cislo(TextNaCislo(b[1], 0) / 10.0);
        Zaznamy << QStringLiteral("$1  ") + druh + QStringLiteral("  ") + tloustka;
        if (!b[2].isEmpty())
            Zaznamy << QStringLiteral("$2  ") + druh + QStringLiteral("  ") + tloustka + QStringLiteral("  ") + b[2];
    }
    Zaznamy << QStringLiteral("$9");
}

} // namespace pastov::prumerky
