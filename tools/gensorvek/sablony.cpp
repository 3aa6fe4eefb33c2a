/*
 * Produces the report templates as text and writes them, together with the Word templates, into
 * one directory. ZapisSablony walks the names from Sablony, gets the text of each from TextSablony
 * and saves it as UTF-8, then goes through the Word names in the same way. TextSablony picks the
 * builder from the file name alone, so the names are the link between the lists and the builders.
 * The title sheet and table 6 are built here line by line, with positions in tenths of a
 * millimetre.
 */
#include "tools/gensorvek/sablony.h"
#include "tools/gensorvek/ptslines.h"

#include "platform/fs/atomicfile.h"

#include <QDir>

namespace gensorvek {

namespace {

// The title sheet: the twelve parameters and the total row of table 1.
QString TitulniList(bool nemecky)
{
    // One printed line: its caption in both languages, the field of the record and the number
    // mask. An empty mask goes into the template as an empty field.
    struct TRadek {
        const char *cz, *de, *pole, *maska;
    };
    const TRadek radky[] = {
        {"Kategorie", "Kategorie", "Kateg", ""},
        {"Lesy státní (ha)", "Staatswald (ha)", "Stat", "0.00"},
        {"Lesy obecní (ha)", "Gemeindewald (ha)", "Obec", "0.00"},
        {"Lesy právnických osob (ha)", "Wald juristischer Personen (ha)", "Prav_os", "0.00"},
        {"Lesy fyzických osob (ha)", "Wald natürlicher Personen (ha)", "Fyz_os", "0.00"},
        {"Lesní pozemky (ha)", "Waldgrundstücke (ha)", "LesniP", "0.00"},
        {"Porostní plocha (ha)", "Bestandesfläche (ha)", "Plocha", "0.00"},
        {"Zásoba (m3 b.k.)", "Vorrat (m3 rindenlos)", "Zasoba", "0."},
        {"Celková výše těžeb (m3)", "Gesamtnutzung (m3)", "Tez_Celk", "0."},
        {"Těžba mýtní (m3)", "Endnutzung (m3)", "Tez_Mytni", "0."},
        {"Těžba předmýtní (m3)", "Vornutzung (m3)", "Tez_Predmyt", "0."},
        {"Probírky celkem (ha)", "Durchforstungen gesamt (ha)", "Plo_Prob", "0.00"},
        {"Probírky do 40 let (ha)", "Durchforstungen bis 40 Jahre (ha)", "Plo_Pro_40", "0.00"},
        {"Prořezávky (ha)", "Läuterungen (ha)", "Plo_Pror", "0.00"},
        {"Probírky naléhavé (ha)", "Dringende Durchforstungen (ha)", "Plo_Prob_N", ""},
        {"Naléhavé probírky do 40 let (ha)", "Dringende Durchforstungen bis 40 Jahre (ha)", "Plo_Pro_40_N", ""},
        {"Skupiny s probírkou do 40 let", "Gruppen mit Durchforstung bis 40 Jahre", "Plo_Sku_Pro_40N", ""},
        {"Prořezávky naléhavé (ha)", "Dringende Läuterungen (ha)", "Plo_Pror_N", ""},
        {"Skupiny s prořezávkou", "Gruppen mit Läuterung", "Plo_Sku_Pror_N", ""},
        {"Zalesnění holin (ha)", "Aufforstung der Blössen (ha)", "Zal_hol", "0.00"},
        {"Zalesnění z těžby (ha)", "Aufforstung nach Nutzung (ha)", "Zal_tez", "0.00"},
    };
    const auto t = [nemecky](const char* cz, const char* de) { return QString::fromUtf8(nemecky ? de : cz); };
    QString s;
    s += QStringLiteral("; ") + t("Titulní list výstupních tabulek", "Titelblatt der Ausgabetabellen") + QLatin1Char('\n');
    s += Radek({QStringLiteral("I"), QStringLiteral("1"), t("Titulní list", "Titelblatt"), QStringLiteral("Arial CE"),
                QStringLiteral("10")});
    // The page is 2100 wide with margins of 200, which leaves 1700; the centred texts and the
    // closing rule of the title band use just that width.
    s += QStringLiteral("I,2,9,0,2970,2100,200,200,200,200\n");
    s += QStringLiteral("I,3,0,1,1300\n");
    // The detail band has to hold all the rows: 21 rows at a step of 52 take 1092 of the 1100. One
    // more row needs a higher band.
    s += QStringLiteral("I,3,2,1,1100\n");
    // The title band: the kind of document, the unit, its validity and
    // maximum fellings, the offices and areas.
    s += Text(QStringLiteral("0"), 0, 100, 1700, QStringLiteral("{P6}"), QStringLiteral("B"), 18, QStringLiteral("C"));
    s += Text(QStringLiteral("0"), 0, 250, 1700, QStringLiteral("{P1}"), QStringLiteral("B"), 16, QStringLiteral("C"));
    s += Text(QStringLiteral("0"), 400, 400, 500, QStringLiteral("{P7}"));
    s += Text(QStringLiteral("0"), 900, 400, 500, QStringLiteral("{P2}"), QStringLiteral("B"));
    const struct {
        const char *cz, *de, *param;
    } etat[] = {{"Maximální výše těžby mýtní (m3):", "Maximale Endnutzung (m3):", "{P3}"},
                {"Maximální výše těžby předmýtní (m3):", "Maximale Vornutzung (m3):", "{P4}"},
                {"Maximální výše těžby celkem (m3):", "Maximale Gesamtnutzung (m3):", "{P5}"}};
    // The three rows land at 520, 580 and 640. The offices start at 750, so the step leaves room
    // for one more row at 700, but not for two.
    int y = 520;
    for (const auto& e : etat) {
        s += Text(QStringLiteral("0"), 100, y, 900, t(e.cz, e.de));
        s += Text(QStringLiteral("0"), 1000, y, 400, QLatin1String(e.param), QStringLiteral("B"), 0, QStringLiteral("R"));
        y += 60;
    }
    // The parameters alternate between the two blocks: the offices take P8, P10 and P12, the areas
    // P9 and P11.
    s += Text(QStringLiteral("0"), 100, 750, 500, t("Lesní úřady:", "Forstämter:"));
    s += Text(QStringLiteral("0"), 100, 810, 1600, QStringLiteral("{P8}"));
    s += Text(QStringLiteral("0"), 100, 870, 1600, QStringLiteral("{P10}"));
    s += Text(QStringLiteral("0"), 100, 930, 1600, QStringLiteral("{P12}"));
    s += Text(QStringLiteral("0"), 100, 1010, 500, t("Přírodní lesní oblasti:", "Naturwaldgebiete:"));
    s += Text(QStringLiteral("0"), 100, 1070, 1600, QStringLiteral("{P9}"));
    s += Text(QStringLiteral("0"), 100, 1130, 1600, QStringLiteral("{P11}"));
    s += Cara(QStringLiteral("0"), 0, 1250, 1700);
    // The detail band: the total row of table 1, one value a line.
    y = 0;
    for (const TRadek& r : radky) {
        s += Text(QStringLiteral("2"), 100, y, 1000, t(r.cz, r.de));
        s += Pole(QStringLiteral("2"), 1100, y, 400, QLatin1String(r.pole), QLatin1String(r.maska));
        y += 52;
    }
    return s;
}

// Table 6: the cadastral areas, the unit and its validity as parameters.
QString Tabulka6(bool nemecky)
{
    const auto t = [nemecky](const char* cz, const char* de) { return QString::fromUtf8(nemecky ? de : cz); };
    struct TSloupec {
        const char *cz, *de, *pole;
        int sirka;
        const char* maska;
    };
    // The widths add up to 1690, within the 1800 that the page leaves between its margins of 150.
    // The first column has to stay the text column, because the loops below recognise it by x
    // being 0.
    const TSloupec sloupce[] = {
        {"Katastrální území", "Katastralgebiet", "Nazev", 420, ""},
        {"Kód", "Kode", "Kod", 130, "0"},
        {"Porostní", "Bestandes-", "Porostni", 190, "0.00"},
        {"Bezlesí", "Nichtholzb.", "Bezlesi", 190, "0.00"},
        {"Jiné poz.", "Andere Gr.", "Jine_poz", 190, "0.00"},
        {"Porostní v.", "Bestandes- v.", "Porostni_v", 190, "0.00"},
        {"Bezlesí v.", "Nichtholzb. v.", "Bezlesi_v", 190, "0.00"},
        {"Jiné poz. v.", "Andere Gr. v.", "Jine_poz_v", 190, "0.00"},
    };
    QString s;
    s += QStringLiteral("; ") + t("Tabulka 6", "Tabelle 6") + QLatin1Char('\n');
    s += Radek({QStringLiteral("I"), QStringLiteral("1"), t("Výčet zaujatých katastrálních území", "Verzeichnis der Katastralgebiete"),
                QStringLiteral("Arial CE"), QStringLiteral("9")});
    s += QStringLiteral("I,2,9,0,2970,2100,150,150,150,150\n");
    // The heights follow from the items placed below: the captions stand at 180 and the rule at
    // 250 in a heading of 260, and the totals at 20 with a height of 50 in a closing band of 80.
    s += QStringLiteral("I,3,1,1,260\n");
    s += QStringLiteral("I,3,2,1,50\n");
    s += QStringLiteral("I,3,3,1,80\n");
    s += Text(QStringLiteral("1"), 0, 0, 700, t("Tabulka: 6", "Tabelle: 6"), QStringLiteral("B"), 12);
    s += Text(QStringLiteral("1"), 600, 0, 800, QStringLiteral("{P1}"), QStringLiteral("B"), 12);
    s += Text(QStringLiteral("1"), 1400, 0, 400, QStringLiteral("{P2}"), QString(), 10, QStringLiteral("R"));
    s += Text(QStringLiteral("1"), 0, 70, 1400, t("Výčet zaujatých katastrálních území", "Verzeichnis der Katastralgebiete"),
              QStringLiteral("B"), 12);
    s += Text(QStringLiteral("1"), 1400, 70, 400, QStringLiteral("{PAGE}"), QString(), 0, QStringLiteral("R"));
    int x = 0;
    for (const TSloupec& c : sloupce) {
        s += Text(QStringLiteral("1"), x, 180, c.sirka, t(c.cz, c.de), QStringLiteral("B"), 8,
                  x == 0 ? QStringLiteral("L") : QStringLiteral("R"));
        x += c.sirka;
    }
    // After the loop x is the sum of the widths, so the rule ends exactly at the last column.
    s += Cara(QStringLiteral("1"), 0, 250, x);
    // Each pass starts again at 0 and adds the same widths, which keeps captions, values and sums
    // under one another.
    x = 0;
    for (const TSloupec& c : sloupce) {
        // The name is left-aligned and has no mask; the other columns take the default right
        // alignment of Pole, matching their captions.
        s += x == 0 ? Pole(QStringLiteral("2"), 0, 0, c.sirka, QLatin1String(c.pole), QString(), QStringLiteral("L"))
                    : Pole(QStringLiteral("2"), x, 0, c.sirka, QLatin1String(c.pole), QLatin1String(c.maska));
        x += c.sirka;
    }
    s += Cara(QStringLiteral("3"), 0, 10, x);
    s += Text(QStringLiteral("3"), 0, 20, 400, t("Celkem", "Gesamt"), QStringLiteral("B"));
    x = 0;
    for (const TSloupec& c : sloupce) {
        // The mask decides what is summed: the area code is a number too, but its mask "0" keeps
        // it out of the totals. The strings are wrapped for the comparison because == on two char
        // pointers would compare addresses.
        if (QLatin1String(c.maska) == QLatin1String("0.00"))
            s += Pole(QStringLiteral("3"), x, 20, c.sirka, QStringLiteral("SUM(%1)").arg(QLatin1String(c.pole)),
                      QLatin1String(c.maska));
        x += c.sirka;
    }
    return s;
}

} // namespace

QStringList Sablony()
{
    return QStringList{QStringLiteral("ssorvek0.pts"), QStringLiteral("ssorvek0_d.pts"), QStringLiteral("ssorvek6.pts"),
                       QStringLiteral("ssorvek6_d.pts")} +
           SablonySeznamu();
}

QString TextSablony(const QString& jmeno)
{
    // The lists must be asked first: "meldrz_d.pts" also contains "_d" and would otherwise end up
    // as the German table 6.
    if (SablonySeznamu().contains(jmeno))
        return TextSablonySeznamu(jmeno);
    const bool nemecky = jmeno.contains(QLatin1String("_d"));
    // Whatever does not start with "ssorvek0" becomes table 6, even an unknown name, so callers
    // should pass only names from Sablony. "ssorvek0_d.pts" gives the German title sheet,
    // "ssorvek6.pts" the Czech table.
    return jmeno.startsWith(QLatin1String("ssorvek0")) ? TitulniList(nemecky) : Tabulka6(nemecky);
}

// Stops at the first template that fails and sets `chyba` only then; files written earlier are
// left in place. A failure among the report templates means that no Word template is written.
bool ZapisSablony(const QString& adresar, QString& chyba)
{
    QDir().mkpath(adresar);
    for (const QString& jmeno : Sablony()) {
        try {
            platform::WriteFileAtomically(QDir(adresar).filePath(jmeno), TextSablony(jmeno).toUtf8());
        } catch (const platform::FileError& e) {
            // The two-argument form of arg fills both places in one pass, so a percent sign
            // followed by a digit in the name or the message is not taken for another place.
            chyba = QStringLiteral("Šablonu %1 nelze zapsat: %2").arg(jmeno, QString::fromUtf8(e.what()));
            return false;
        }
    }
    for (const QString& jmeno : SablonyWordu()) {
        // Here every standard exception turns into the message, not just FileError, since the
        // writer also passes through the docx and zip steps.
        try {
            ZapisSablonuWordu(jmeno, QDir(adresar).filePath(jmeno));
        } catch (const std::exception& e) {
            chyba = QStringLiteral("Šablonu %1 nelze zapsat: %2").arg(jmeno, QString::fromUtf8(e.what()));
            return false;
        }
    }
    return true;
}

} // namespace gensorvek
