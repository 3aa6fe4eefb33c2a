// The Word templates of Sorvek's documents: each a sequence of tables of
// plain rows and cells (no merged cells), the captions in their first
// cells, a paragraph between two tables.
#include "tools/gensorvek/sablony.h"

#include "platform/office/docx.h"
#include "platform/zip/ziparchive.h"

#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace gensorvek {

namespace {

struct TTab {
    int Radku, Bunek;
    std::vector<std::vector<const char*>> Popisy; // the texts of the first rows
};

QByteArray Escape(const QString& text) { return text.toHtmlEscaped().toUtf8(); }

QByteArray Tabulka(const TTab& t)
{
    QByteArray x = "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblBorders>";
    for (const char* hrana : {"top", "left", "bottom", "right", "insideH", "insideV"})
        x += QByteArray("<w:") + hrana + " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>";
    x += "</w:tblBorders></w:tblPr><w:tblGrid>";
    for (int c = 0; c < t.Bunek; ++c)
        x += "<w:gridCol w:w=\"" + QByteArray::number(9000 / t.Bunek) + "\"/>";
    x += "</w:tblGrid>";
    for (int r = 0; r < t.Radku; ++r) {
        x += "<w:tr>";
        for (int c = 0; c < t.Bunek; ++c) {
            const char* text = size_t(r) < t.Popisy.size() && size_t(c) < t.Popisy[size_t(r)].size() ? t.Popisy[size_t(r)][size_t(c)] : "";
            x += "<w:tc><w:tcPr><w:tcW w:w=\"" + QByteArray::number(9000 / t.Bunek) +
                 "\" w:type=\"dxa\"/></w:tcPr><w:p><w:r><w:rPr><w:sz w:val=\"16\"/></w:rPr><w:t xml:space=\"preserve\">" +
                 Escape(QString::fromUtf8(text)) + "</w:t></w:r></w:p></w:tc>";
        }
        x += "</w:tr>";
    }
    return x + "</w:tbl><w:p/>";
}

std::vector<TTab> Tabulky(const QString& jmeno)
{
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
    if (jmeno == QLatin1String("ftab6.docx"))
        return {{10, 8, {{"Tabulka 6"}, {}, {}, {}, {"Katastrální území", "Kód", "Porostní v.", "Bezlesí v.", "Jiné v.",
                                                   "Porostní", "Bezlesí", "Jiné"}}}};
    return {nazev, {1, 1, {{"Tabulka 7"}}}, {18, 9, {{"", "Plocha", "TV umíst.", "TV dle %", "TO umíst.", "TO dle %",
                                                     "Norm. paseka", "Mýtní plocha", "Mýtní zásoba"}}}};
}

} // namespace

QStringList SablonyWordu()
{
    QStringList s;
    for (int i = 0; i <= 7; ++i)
        s << QStringLiteral("ftab%1.docx").arg(i);
    return s;
}

void ZapisSablonuWordu(const QString& jmeno, const QString& soubor)
{
    QByteArray telo;
    for (const TTab& t : Tabulky(jmeno))
        telo += Tabulka(t);
    QTemporaryDir tmp;
    const QString prazdny = tmp.filePath(QStringLiteral("prazdny.docx"));
    platform::office::TDocxDocument().Save(prazdny);
    platform::zip::TZipArchive archiv = platform::zip::TZipArchive::Load(prazdny);
    QByteArray dokument = archiv.Entry(QStringLiteral("word/document.xml"));
    dokument.replace("<w:body>", "<w:body>" + telo);
    archiv.SetEntry(QStringLiteral("word/document.xml"), dokument);
    archiv.Save(soubor);
}

} // namespace gensorvek
