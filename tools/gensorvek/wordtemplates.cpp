// The Word templates of Sorvek's documents: each a sequence of tables of
// plain rows and cells (no merged cells), the captions in the cells the
// writers leave alone, a paragraph between two tables.
#include "tools/gensorvek/sablony.h"

#include "platform/office/docx.h"
#include "platform/zip/ziparchive.h"

#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace gensorvek {

namespace {

// The size of the grid is given by Radku and Bunek alone. Popisy may have fewer rows and shorter
// rows than that, and the cells it does not reach come out empty; a text outside the grid would
// not be written.
struct TTab {
    int Radku, Bunek;
    std::vector<std::vector<const char*>> Popisy; // the texts of the first rows
    bool Soucet = false; // a sum row: its cells ruled above and below in a heavier line
};

// The text is only pointed to, not copied. The tables below pass string literals, which last for
// the whole run.
struct TBunka {
    int R, C; // from 1
    const char* Text;
};

// A table of `radku` × `bunek` with texts in the cells named.
TTab Rozmisti(int radku, int bunek, const std::vector<TBunka>& texty, bool soucet = false)
{
    TTab t{radku, bunek, {}, soucet};
    for (const TBunka& b : texty) {
        // Rows grow only as far as a text needs. With {7, 1, …} in a table that has texts in rows
        // 1, 2 and 4, the list grows to seven rows, and rows 3, 5 and 6 stay without cells.
        if (t.Popisy.size() < size_t(b.R))
            t.Popisy.resize(size_t(b.R));
        // The reference is taken after the outer list has grown, because resize may move the rows
        // and leave an earlier reference dangling.
        std::vector<const char*>& r = t.Popisy[size_t(b.R - 1)];
        if (r.size() < size_t(b.C))
            r.resize(size_t(b.C), "");
        // R and C count from 1 and the vectors from 0. A second text for the same cell replaces
        // the first.
        r[size_t(b.C - 1)] = b.Text;
    }
    return t;
}

// The texts named and the captions of row `r` from its first cell on.
std::vector<TBunka> SPopisy(std::vector<TBunka> texty, int r, std::initializer_list<const char*> popisy)
{
    // The columns are numbered from 1 in the order of the captions, so for row 4 "Odd" becomes {4,
    // 1} and "Díl" {4, 2}. The list comes in by value, so adding to it leaves the caller's own
    // list unchanged.
    int c = 1;
    for (const char* p : popisy)
        texty.push_back({r, c++, p});
    return texty;
}

// The HTML escapes for the angle brackets, the ampersand and the double quote are also predefined
// in XML, so the result can stand in the document as it is.
QByteArray Escape(const QString& text) { return text.toHtmlEscaped().toUtf8(); }

// Turns one table into WordprocessingML: borders, the column grid, then every row and cell of the
// grid, whether it has a text or not.
QByteArray Tabulka(const TTab& t)
{
    QByteArray x = "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblBorders>";
    // Border sizes count eighths of a point: 4 here is half a point, and the 12 of a sum row is
    // one and a half.
    for (const char* hrana : {"top", "left", "bottom", "right", "insideH", "insideV"})
        x += QByteArray("<w:") + hrana + " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>";
    x += "</w:tblBorders></w:tblPr><w:tblGrid>";
    // The columns share 9000 twentieths of a point equally, and each cell repeats the same width.
    // The division drops the remainder: seven columns get 1285 each, 8995 in all.
    for (int c = 0; c < t.Bunek; ++c)
        x += "<w:gridCol w:w=\"" + QByteArray::number(9000 / t.Bunek) + "\"/>";
    x += "</w:tblGrid>";
    for (int r = 0; r < t.Radku; ++r) {
        x += "<w:tr>";
        for (int c = 0; c < t.Bunek; ++c) {
            // Both the row and the cell are checked against Popisy before reading, since either
            // may be missing there.
            const char* text = size_t(r) < t.Popisy.size() && size_t(c) < t.Popisy[size_t(r)].size() ? t.Popisy[size_t(r)][size_t(c)] : "";
            // A cell must contain at least one paragraph to be valid, so an empty one still gets
            // its paragraph and run. The font size counts half points: 16 is 8 points.
            x += "<w:tc><w:tcPr><w:tcW w:w=\"" + QByteArray::number(9000 / t.Bunek) + "\" w:type=\"dxa\"/>" +
                 (t.Soucet ? QByteArray("<w:tcBorders><w:top w:val=\"single\" w:sz=\"12\" w:space=\"0\" w:color=\"000000\"/>"
                                        "<w:bottom w:val=\"single\" w:sz=\"12\" w:space=\"0\" w:color=\"000000\"/></w:tcBorders>")
                           : QByteArray()) +
                 "</w:tcPr><w:p><w:r><w:rPr><w:sz w:val=\"16\"/></w:rPr><w:t xml:space=\"preserve\">" +
                 Escape(QString::fromUtf8(text)) + "</w:t></w:r></w:p></w:tc>";
        }
        x += "</w:tr>";
    }
    // The empty paragraph keeps this table apart from the next one; Word would join two tables
    // that follow each other directly.
    return x + "</w:tbl><w:p/>";
}

// The writers find their cells by the position of the table, row and cell, so adding, removing or
// reordering any of them here must go together with a change in the writer.
std::vector<TTab> Tabulky(const QString& jmeno)
{
    // The heading table shared by tables 3, 4, 5 and 7.
    const TTab nazev{1, 3, {{"Název:", "", ""}}};
    if (jmeno == QLatin1String("ftab0.docx"))
        return {{1, 2, {{"LHC:"}}},
                {1, 1, {}},
                {3, 2, {{"Platnost:"}, {"Lesní úřady:"}, {"Přírodní lesní oblasti:"}}},
                {5, 3, {{"Vlastnictví", "", "ha"}, {"", "státní"}, {"", "obecní"}, {"", "právnických osob"}, {"", "fyzických osob"}}},
                {5, 9, {{"Lesní pozemky", "Porostní plocha", "Zásoba", "Etát", "Mýtní", "Předmýtní", "Výchova do 40 let",
                         "Prořezávky", "Zalesnění"}}}};
    if (jmeno == QLatin1String("ftab1.docx"))
        return {{1, 2, {{"Tabulka 1", ""}}}, {1, 2, {{"Platnost:", ""}}},
                {24, 13, {{"Kategorie", "", "", "Plocha", "Zásoba", "Celkem", "Mýtní", "Předmýtní", "Probírky", "Do 40 let",
                           "Prořezávky", "Holiny", "Z těžby"}}}};
    if (jmeno == QLatin1String("ftab2.docx"))
        return {{1, 3, {{"Tabulka 2", "", ""}}}, {2, 2, {{"Kategorie:"}}}, {34, 10, {{"Věkový stupeň"}}}};
    if (jmeno == QLatin1String("ftab3.docx"))
        return {nazev, {1, 1, {{"Porostní plocha - str. 1"}}}, {4, 11, {{"Dřevina", "Kód"}, {}, {"Celkem"}, {"Norm.pl."}}},
                nazev, {1, 1, {{"Porostní plocha - str. 2"}}}, {4, 11, {{"Dřevina", "Kód"}, {}, {"Celkem"}, {"Norm.pl."}}},
                nazev, {1, 1, {{"Bonita a zásoba"}}},
                {5, 7, {{"Dřevina", "Kód", "Bonita", "Zásoba", "%", "Plocha", "%"}, {}, {}, {"Celkem"}, {"Holina"}}}};
    if (jmeno == QLatin1String("ftab4.docx"))
        return {nazev, {1, 1, {{"Tabulka 4"}}},
                {7, 7, {{"", "Kategorie lesa", "Obmýtí", "Plocha", "Jehličnaté", "Listnaté", "Celkem"}}}};
    if (jmeno == QLatin1String("ftab5.docx"))
        return {nazev, {1, 1, {{"Tabulka 5"}}}, {27, 7, {{"Kategorie", "Tvar", "", "Plocha", "Jehl.", "List.", "Celkem"}}}};
    // A single table carries everything: the title is in row 1, three rows are left without texts
    // and the captions come in row 5.
    if (jmeno == QLatin1String("ftab6.docx"))
        return {{10, 8, {{"Tabulka 6"}, {}, {}, {}, {"Katastrální území", "Kód", "Porostní v.", "Bezlesí v.", "Jiné v.",
                                                   "Porostní", "Bezlesí", "Jiné"}}}};
    // The captions stand in row 4 and the reason in the last row; rows 3, 5 and 6 have no texts.
    if (jmeno == QLatin1String("fMelDr.docx"))
        return {Rozmisti(7, 10, SPopisy({{1, 2, "Platnost:"}, {1, 4, "Okres:"},
                                         {2, 1, "Seznam jednotek prostorového rozdělení lesa s nedodrženým podílem MZD"},
                                         {7, 1, "Důvod nedodržení:"}},
                                        4, {"Odd", "Díl", "Por", "Skup", "Etáž", "Plocha", "HS", "LT", "MZD dle HS", "MZD"}))};
    if (jmeno == QLatin1String("fDuvTO.docx"))
        return {Rozmisti(6, 9, SPopisy({{1, 2, "Platnost:"}, {1, 4, "Okres:"}, {2, 1, "Mýtní těžby podle §33 odstavec 4 lesního zákona"}},
                                       4, {"Odd", "Díl", "Por", "Skup", "Etáž", "HS", "Věk", "Důvod", "Plocha"}))};
    if (jmeno == QLatin1String("fZales.docx"))
        return {Rozmisti(5, 10, SPopisy({{1, 2, "Platnost:"}, {2, 1, "Plánované zalesnění"}}, 4,
                                        {"Odd", "Díl", "Por", "Skup", "Staré ozn.", "Způsob", "Plocha", "Dřevina", "%", "Plocha dř."}))};
    if (jmeno == QLatin1String("fZalDr.docx"))
        return {Rozmisti(10, 6, SPopisy({{1, 2, "Platnost:"}, {2, 1, "Zalesnění po dřevinách"}, {8, 1, "Celkem"},
                                         {9, 4, "Jehličnaté"}, {10, 4, "Listnaté"}},
                                        4, {"Dřevina", "Holiny", "Vylepšení", "Z těžby", "Celkem", "%"}))};
    if (jmeno == QLatin1String("fGenKl.docx"))
        return {Rozmisti(5, 18, SPopisy({{1, 2, "Platnost:"}, {2, 1, "Fenotypově hodnotné porosty"}}, 4,
                                        {"Okres", "Majetek", "Obl.", "Odd", "Díl", "Por", "Skup", "Staré ozn.", "Dřev", "Fenot.tř",
                                         "Věk", "Plocha", "Pl. dřev.", "LVS", "LT", "HS", "Zásoba", "Obn. těž."}))};
    // The sums are a table of their own with the same ten columns, so its cells line up with those
    // above. It is the only one drawn with the heavier rules.
    if (jmeno == QLatin1String("fVychova.docx"))
        return {Rozmisti(5, 10, SPopisy({{1, 2, "Platnost:"}, {2, 1, "Minimální plošný rozsah výchovy do 40 let"}}, 4,
                                        {"Odd", "Díl", "Por", "Skup", "Etáž", "Pl. por.", "Probírky", "Prořezávky", "Nal.", "Zás."})),
                Rozmisti(1, 10, {{1, 1, "Celkem za oddělení:"}}, true)};
    // Table 7 has no test of its name: it is what remains when no other name matches.
    return {nazev, {1, 1, {{"Tabulka 7"}}}, {18, 9, {{"", "Plocha", "TV umíst.", "TV dle %", "TO umíst.", "TO dle %",
                                                     "Norm. paseka", "Mýtní plocha", "Mýtní zásoba"}}}};
}

} // namespace

// Gives 14 names, and each has to agree with a test in Tabulky. A name added here without a branch
// there would get the content of table 7.
QStringList SablonyWordu()
{
    QStringList s;
    for (int i = 0; i <= 7; ++i)
        s << QStringLiteral("ftab%1.docx").arg(i);
    return s + QStringList{QStringLiteral("fMelDr.docx"), QStringLiteral("fDuvTO.docx"), QStringLiteral("fZales.docx"),
                           QStringLiteral("fZalDr.docx"), QStringLiteral("fGenKl.docx"), QStringLiteral("fVychova.docx")};
}

// Saves a blank document first and then puts the tables into its XML, so the rest of the package
// comes from the docx layer. Nothing is caught here; ZapisSablony turns an exception into its
// message.
void ZapisSablonuWordu(const QString& jmeno, const QString& soubor)
{
    QByteArray telo;
    for (const TTab& t : Tabulky(jmeno))
        telo += Tabulka(t);
    // The directory and the blank document in it are removed when this object goes out of scope,
    // so it has to live until the archive has been loaded.
    QTemporaryDir tmp;
    const QString prazdny = tmp.filePath(QStringLiteral("prazdny.docx"));
    platform::office::TDocxDocument().Save(prazdny);
    platform::zip::TZipArchive archiv = platform::zip::TZipArchive::Load(prazdny);
    QByteArray dokument = archiv.Entry(QStringLiteral("word/document.xml"));
    // The tables go right after the opening tag of the body, ahead of what the blank document
    // already has there; section properties, if present, must remain the last element of the body.
    dokument.replace("<w:body>", "<w:body>" + telo);
    archiv.SetEntry(QStringLiteral("word/document.xml"), dokument);
    archiv.Save(soubor);
}

} // namespace gensorvek
