/*
 * Builds the Word template as WordprocessingML text. Bunka makes a cell, Radek joins cells into a
 * row and Tabulka joins rows into a table; Zahlavi and Zaznam use them for the two kinds of table.
 * ZapisSablonu sets one header and three record tables on a page and puts the text into a saved
 * empty document. The order of the tables and the places of the cells are a contract with TPlnic,
 * which fills them by number.
 */
#include "programs/lubrev/sablona.h"

#include "platform/office/docx.h"
#include "platform/zip/ziparchive.h"

#include <QStringList>

namespace lubrev {

namespace {

// Without this, an ampersand or an angle bracket in a caption would break the XML.
QString Escape(const QString& text) { return text.toHtmlEscaped(); }

// An empty text gives a paragraph without a run, because a table cell must hold at least one
// paragraph. The font is then set on the paragraph mark alone.
QString Bunka(const QString& text, int sirka, bool tucne = false, int spojeni = 1)
{
    QString vlastnosti = QStringLiteral("<w:tcW w:w=\"%1\" w:type=\"dxa\"/>").arg(sirka);
    if (spojeni > 1)
        vlastnosti += QStringLiteral("<w:gridSpan w:val=\"%1\"/>").arg(spojeni);
    // w:sz counts half-points, so 18 is 9 pt.
    QString beh = QStringLiteral("<w:rPr><w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\"/>%1<w:sz w:val=\"18\"/></w:rPr>")
                      .arg(tucne ? QStringLiteral("<w:b/>") : QString());
    // arg with both strings at once fills the places in one pass, so a "%1" inside the text would
    // not be taken for a place. The preserve attribute keeps blanks at the ends of the text.
    const QString obsah = text.isEmpty() ? QString() : QStringLiteral("<w:r>%1<w:t xml:space=\"preserve\">%2</w:t></w:r>").arg(beh, Escape(text));
    return QStringLiteral("<w:tc><w:tcPr>%1</w:tcPr><w:p><w:pPr>%2</w:pPr>%3</w:p></w:tc>")
        .arg(vlastnosti, QStringLiteral("<w:rPr><w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\"/><w:sz w:val=\"18\"/></w:rPr>"), obsah);
}

// A row of cells: (text, width in twips, bold, grid columns spanned).
struct TBunka {
    QString Text;
    // The width of the whole cell, including all the columns it spans.
    int Sirka;
    bool Tucne = false;
    int Spojeni = 1;
};

QString Radek(const std::vector<TBunka>& bunky)
{
    QString r = QStringLiteral("<w:tr>");
    for (const TBunka& b : bunky)
        r += Bunka(b.Text, b.Sirka, b.Tucne, b.Spojeni);
    return r + QStringLiteral("</w:tr>");
}

// `sloupce` holds the widths of the grid columns and `radky` finished rows from Radek. The fixed
// layout keeps the widths when longer text is filled in later. In each row the spans should add up
// to the number of grid columns.
QString Tabulka(const std::vector<int>& sloupce, const QStringList& radky)
{
    QString t = QStringLiteral("<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblBorders>");
    for (const char* okraj : {"top", "left", "bottom", "right", "insideH", "insideV"})
        t += QStringLiteral("<w:%1 w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>").arg(QLatin1String(okraj));
    t += QStringLiteral("</w:tblBorders><w:tblLayout w:type=\"fixed\"/></w:tblPr><w:tblGrid>");
    for (int s : sloupce)
        t += QStringLiteral("<w:gridCol w:w=\"%1\"/>").arg(s);
    t += QStringLiteral("</w:tblGrid>") + radky.join(QString()) + QStringLiteral("</w:tbl>");
    return t;
}

// Header table: (1,2) unit, (2,2) compartment, (2,4) subcompartment,
// (2,6) stand, (3,2) subcompartment area, (4,1) the stand's text.
QString Zahlavi()
{
    // The columns add up to 9072. A value cell spanning the last five takes 4 * 1500 + 1572 =
    // 7572, which leaves 1500 for its caption.
    const std::vector<int> s{1500, 1500, 1500, 1500, 1500, 1572};
    return Tabulka(s, {Radek({{QStringLiteral("LHC:"), 1500, true}, {QString(), 7572, false, 5}}),
                       Radek({{QStringLiteral("Oddělení:"), 1500, true}, {QString(), 1500}, {QStringLiteral("Dílec:"), 1500, true},
                              {QString(), 1500}, {QStringLiteral("Porost:"), 1500, true}, {QString(), 1572}}),
                       Radek({{QStringLiteral("Plocha dílce:"), 1500, true}, {QString(), 7572, false, 5}}),
                       Radek({{QString(), 9072, false, 6}})});
}

// Record table: row 1 the captions, row 2 stand group, age, forest type,
// stocking, stock and terrain type, row 3 area and stock per hectare,
// row 4 the species captions, rows 5-9 five species slots of 9 cells.
QString Zaznam()
{
    // Nine columns of 1008 make 9072, the same width as the header table.
    const std::vector<int> s(9, 1008);
    auto popisy = [](const QStringList& texty, int sirka) {
        std::vector<TBunka> b;
        for (const QString& t : texty)
            b.push_back({t, sirka, true});
        return b;
    };
    auto prazdne = [](int pocet, int sirka) { return std::vector<TBunka>(size_t(pocet), TBunka{QString(), sirka}); };
    std::vector<TBunka> prvni = popisy({QStringLiteral("PSK"), QStringLiteral("Věk"), QStringLiteral("LT"), QStringLiteral("Zakm."),
                                        QStringLiteral("Zásoba")},
                                       1008);
    // TT spans the last four columns, 4 * 1008 = 4032, so the row has six cells over nine columns.
    // The value row below has the same shape, which puts each value under its caption.
    prvni.push_back({QStringLiteral("TT"), 4032, true, 4});
    std::vector<TBunka> druhy = prazdne(5, 1008);
    druhy.push_back({QString(), 4032, false, 4});
    // In the third row the spans are 1 + 2 + 1 + 5 = 9. The values are therefore cells 2 and 4,
    // where TPlnic writes the area and the stock per hectare.
    QStringList radky{Radek(prvni), Radek(druhy),
                      Radek({{QStringLiteral("Plocha:"), 1008, true}, {QString(), 2016, false, 2},
                             {QStringLiteral("Zásoba/ha:"), 1008, true}, {QString(), 5040, false, 5}}),
                      Radek(popisy({QStringLiteral("Dřevina"), QStringLiteral("Zast."), QStringLiteral("Tl."), QStringLiteral("Výška"),
                                    QStringLiteral("Bon."), QStringLiteral("Zásoba"), QStringLiteral("Imise"), QStringLiteral("Posk."),
                                    QStringLiteral("Rozsah")},
                                   1008))};
    // These become rows 5 to 9, the rows of slots 1 to 5 in TPlnic::Zaznam.
    for (int n = 0; n < 5; ++n)
        radky << Radek(prazdne(9, 1008));
    return Tabulka(s, radky);
}

} // namespace

void ZapisSablonu(const QString& cesta)
{
    // The empty document is saved first to get a complete package; only its word/document.xml is
    // replaced below.
    platform::office::TDocxDocument prazdny;
    prazdny.Save(cesta);
    // Word joins tables that follow each other directly, so an empty paragraph stands after each
    // one.
    const QString odstavec = QStringLiteral("<w:p/>");
    const QString telo = Zahlavi() + odstavec + Zaznam() + odstavec + Zaznam() + odstavec + Zaznam() + odstavec;
    // The page is A4 in twips, 11906 by 16838, with side margins of 1134, about 2 cm. The section
    // properties must be the last element of the body.
    const QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                       "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><w:body>")
        + telo
        + QStringLiteral("<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"850\" w:right=\"1134\" "
                         "w:bottom=\"850\" w:left=\"1134\" w:header=\"567\" w:footer=\"567\" w:gutter=\"0\"/></w:sectPr>"
                         "</w:body></w:document>");
    auto archiv = platform::zip::TZipArchive::Load(cesta);
    // The bytes are UTF-8, as the XML declaration says.
    archiv.SetEntry(QStringLiteral("word/document.xml"), xml.toUtf8());
    archiv.Save(cesta);
}

} // namespace lubrev
