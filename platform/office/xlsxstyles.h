#pragma once
// The style table of a workbook (styles.xml): fonts, fills, borders, number
// formats and the cell formats (xf) that combine them. A cell holds the
// index of its xf; changing one attribute of a cell finds or adds the xf
// that differs from the cell's in that attribute only. Parts of the table
// the workbook does not edit (cell styles, differential formats, colours)
// are kept as they came.
#include "platform/office/xmldoc.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <tuple>
#include <vector>

namespace platform::office {

struct TFontSpec {
    QString Name = QStringLiteral("Calibri");
    double Size = 11;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    QString Color;  // "FFRRGGBB"; empty: automatic
    bool operator==(const TFontSpec&) const = default;
};

// Sets bold, italic, underline and strike-out from a style name as Excel's
// FontStyle takes it, Czech or English ("Tučné", "Kurzíva", "Bold Italic",
// "Obyčejné", "Regular").
void ApplyFontStyleName(TFontSpec& font, const QString& style);

enum class TLineStyle { None, Continuous, Dotted, Dashed, Double };

struct TBorderEdge {
    TLineStyle Style = TLineStyle::None;
    // Excel's weights: 1 hairline, 2 thin, -4138 medium, 4 thick.
    int Weight = 2;
    bool operator==(const TBorderEdge&) const = default;
};

enum class TEdge { Left, Right, Top, Bottom };

struct TBorderSpec {
    TBorderEdge Left, Right, Top, Bottom;
    TBorderEdge& Edge(TEdge edge);
    const TBorderEdge& Edge(TEdge edge) const;
    bool operator==(const TBorderSpec&) const = default;
};

class TStyles {
public:
    // An empty table: one default font, the two required fills, one border.
    TStyles();
    void Load(const QByteArray& xml, const QString& file);
    QByteArray Save();

    TFontSpec Font(int xf) const;
    TBorderSpec Border(int xf) const;
    // "FFRRGGBB" of a solid fill; empty when none.
    QString FillColor(int xf) const;
    QString NumberFormat(int xf) const;

    int WithFont(int xf, const TFontSpec& font);
    int WithBorder(int xf, const TBorderSpec& border);
    // `xf` with one edge of its border changed; remembered, since a sheet
    // sets the same edge on many cells of a few formats.
    int WithBorderEdge(int xf, TEdge edge, const TBorderEdge& value);
    int WithFill(int xf, const QString& argb);
    int WithNumberFormat(int xf, const QString& code);
    // The font index of a spec (for rich text runs).
    static QByteArray FontXml(const TFontSpec& font, const char* tag = "font");
    static TFontSpec ParseFont(xmlNode* node);

    int XfCount() const { return static_cast<int>(xfs_.size()); }
    // The cell format `xf` of another workbook's table as a format of this
    // one (its font, fill, border and number format copied over).
    int Import(const TStyles& from, int xf);

private:
    struct Xf {
        std::map<QByteArray, QByteArray> attributes;  // numFmtId, fontId, … as written
        QByteArray children;                          // alignment, protection
        bool operator==(const Xf&) const = default;
    };
    int Intern(std::vector<QByteArray>& list, const QByteArray& xml);
    int WithAttribute(int xf, const QByteArray& id, int value, const QByteArray& apply);
    const Xf& XfAt(int xf) const;
    int IdOf(int xf, const QByteArray& id) const;
    // The id of a number format code, added as a custom one when new.
    int NumberFormatId(const QString& code);

    xml::Doc doc_;
    std::vector<QByteArray> fonts_, fills_, borders_;
    std::vector<Xf> xfs_;
    std::map<int, QString> numberFormats_;  // custom ones, by id
    // WithBorderEdge's answers; formats are only ever added, so they hold
    // until the next Load.
    std::map<std::tuple<int, TEdge, TLineStyle, int>, int> borderEdges_;
};

} // namespace platform::office
