/*
 * Reads a styles part into lists of font, fill, border and cell format entries, answers what a
 * cell format looks like, and derives changed formats from existing ones. Fonts, fills and borders
 * are held as XML text: the getters parse one entry on demand, and the With… methods build a new
 * text, intern it and then find or append a cell format pointing at it. Between loads entries are
 * appended and not moved or altered, so an index given to a cell keeps its meaning. Save puts the
 * lists back into the loaded document, or into a small built-in skeleton when nothing was loaded.
 */
#include "platform/office/xlsxstyles.h"

#include "platform/print/font.h"

#include <QRegularExpression>

namespace platform::office {

namespace {

// The child order the styleSheet schema demands. Save passes it on so that a section the document
// lacks is inserted at its proper place.
const char* kStyleSheetOrder[] = {"numFmts", "fonts", "fills", "borders", "cellStyleXfs", "cellXfs",
                                  "cellStyles", "dxfs", "tableStyles", "colors", "extLst"};

// NumberFormat looks here after the custom formats, and NumberFormatId reuses these ids rather
// than adding a custom format with the same code.
const std::map<int, QString>& BuiltInFormats()
{
    static const std::map<int, QString> formats = {
        {0, QStringLiteral("General")},   {1, QStringLiteral("0")},        {2, QStringLiteral("0.00")},
        {3, QStringLiteral("#,##0")},     {4, QStringLiteral("#,##0.00")}, {9, QStringLiteral("0%")},
        {10, QStringLiteral("0.00%")},    {11, QStringLiteral("0.00E+00")}, {14, QStringLiteral("d.m.yyyy")},
        {49, QStringLiteral("@")},
    };
    return formats;
}

// Up to 15 significant digits and no trailing zeros: 11 gives "11", 10.5 gives "10.5".
QByteArray Number(double value) { return QByteArray::number(value, 'g', 15); }

// Reads the rgb form alone. A colour given by theme or index comes back empty, which TFontSpec
// takes as automatic.
QString ColorOf(xmlNode* node)
{
    xmlNode* color = xml::Child(node, "color");
    return color ? xml::Attr(color, "rgb") : QString();
}

// Folds style and weight into the single name the file format has for both; null means no line.
// Weight matters for dashed and continuous lines only. A thick dashed edge becomes "mediumDashed",
// so EdgeOf reads it back with weight -4138 instead of 4.
const char* LineName(const TBorderEdge& edge)
{
    const bool medium = edge.Weight == -4138;
    const bool thick = edge.Weight == 4;
    switch (edge.Style) {
    case TLineStyle::None: return nullptr;
    case TLineStyle::Dotted: return "dotted";
    case TLineStyle::Dashed: return medium || thick ? "mediumDashed" : "dashed";
    case TLineStyle::Double: return "double";
    case TLineStyle::Continuous:
        if (edge.Weight == 1)
            return "hair";
        return thick ? "thick" : medium ? "medium" : "thin";
    }
    return nullptr;
}

// The reverse of LineName. A name not recognised here still counts as a line: it falls to the last
// branch and becomes continuous with weight 2.
TBorderEdge EdgeOf(const QString& style)
{
    TBorderEdge edge;
    if (style.isEmpty() || style == QStringLiteral("none"))
        return edge;
    if (style == QStringLiteral("dotted")) {
        edge.Style = TLineStyle::Dotted;
    } else if (style.contains(QStringLiteral("ashed"))) {
        // "ashed" without its first letter matches both "dashed" and "mediumDashed"; the prefix
        // then decides the weight.
        edge.Style = TLineStyle::Dashed;
        edge.Weight = style.startsWith(QStringLiteral("medium")) ? -4138 : 2;
    } else if (style == QStringLiteral("double")) {
        edge.Style = TLineStyle::Double;
    } else {
        edge.Style = TLineStyle::Continuous;
        edge.Weight = style == QStringLiteral("hair") ? 1 : style == QStringLiteral("medium") ? -4138
                    : style == QStringLiteral("thick")                                      ? 4
                                                                                            : 2;
    }
    return edge;
}

// Sides without a line are still written, as empty elements, and the sides keep the order the
// schema requires. Equal specs therefore give identical bytes, which Intern relies on to find an
// existing border.
QByteArray BorderXml(const TBorderSpec& border)
{
    QByteArray out = "<border>";
    auto edge = [&](const char* tag, const TBorderEdge& e) {
        const char* line = LineName(e);
        if (!line) {
            out += QByteArray("<") + tag + "/>";
            return;
        }
        out += QByteArray("<") + tag + " style=\"" + line + "\"><color indexed=\"64\"/></" + tag + ">";
    };
    edge("left", border.Left);
    edge("right", border.Right);
    edge("top", border.Top);
    edge("bottom", border.Bottom);
    out += "<diagonal/></border>";
    return out;
}

} // namespace

// All four flags are assigned, not merely switched on, so a style missing from the text is
// cleared. Name, size and colour stay as they were.
void ApplyFontStyleName(TFontSpec& font, const QString& style)
{
    using platform::print::TFontStyle;
    const platform::print::TFontStyles styles = platform::print::FontStylesFromText(style);
    font.Bold = styles.Contains(TFontStyle::fsBold);
    font.Italic = styles.Contains(TFontStyle::fsItalic);
    font.Underline = styles.Contains(TFontStyle::fsUnderline);
    font.StrikeOut = styles.Contains(TFontStyle::fsStrikeOut);
}

TBorderEdge& TBorderSpec::Edge(TEdge edge)
{
    switch (edge) {
    case TEdge::Left: return Left;
    case TEdge::Right: return Right;
    case TEdge::Top: return Top;
    case TEdge::Bottom: return Bottom;
    }
    // Reached only with a value outside the enumeration; the function must return a reference to
    // something.
    return Bottom;
}

// Shares the switch of the non-const overload, which merely picks a member and writes nothing, so
// the cast changes no object.
const TBorderEdge& TBorderSpec::Edge(TEdge edge) const { return const_cast<TBorderSpec*>(this)->Edge(edge); }

// Fills entry 0 of each list, because 0 is the index used when an attribute is missing or an xf is
// out of range. The xf added last refers to those entries, so they and it have to exist together.
TStyles::TStyles()
{
    fonts_.push_back(FontXml(TFontSpec{}));
    fills_.push_back("<fill><patternFill patternType=\"none\"/></fill>");
    fills_.push_back("<fill><patternFill patternType=\"gray125\"/></fill>");
    borders_.push_back(BorderXml(TBorderSpec{}));
    Xf xf;
    xf.attributes = {{"numFmtId", "0"}, {"fontId", "0"}, {"fillId", "0"}, {"borderId", "0"}, {"xfId", "0"}};
    xfs_.push_back(xf);
}

void TStyles::Load(const QByteArray& bytes, const QString& file)
{
    // The remembered answers are xf indexes of the previous table and would point at unrelated
    // formats in the new one.
    borderEdges_.clear();
    doc_ = xml::Parse(bytes, file, QStringLiteral("styles.xml"));
    xmlNode* root = xmlDocGetRootElement(doc_.get());
    // A section that is absent leaves the current list alone, so the constructor's defaults
    // remain. A section that is present replaces the list entirely, since cell formats refer to
    // its entries by position.
    auto list = [&](const char* parent, const char* item, std::vector<QByteArray>& out) {
        if (xmlNode* node = xml::Child(root, parent)) {
            out.clear();
            for (xmlNode* child : xml::Children(node, item))
                out.push_back(xml::NodeXml(doc_.get(), child));
        }
    };
    list("fonts", "font", fonts_);
    list("fills", "fill", fills_);
    list("borders", "border", borders_);
    if (xmlNode* numFmts = xml::Child(root, "numFmts"))
        for (xmlNode* format : xml::Children(numFmts, "numFmt"))
            numberFormats_[xml::Attr(format, "numFmtId").toInt()] = xml::Attr(format, "formatCode");
    if (xmlNode* cellXfs = xml::Child(root, "cellXfs")) {
        xfs_.clear();
        for (xmlNode* node : xml::Children(cellXfs, "xf")) {
            Xf xf;
            // Every attribute is kept, including those this class does not interpret, so that Save
            // writes them back and the comparison of two formats takes them into account.
            for (xmlAttr* attr = node->properties; attr; attr = attr->next)
                xf.attributes[QByteArray(reinterpret_cast<const char*>(attr->name))] =
                    xml::Attr(node, reinterpret_cast<const char*>(attr->name)).toUtf8();
            for (xmlNode* child : xml::Children(node))
                xf.children += xml::NodeXml(doc_.get(), child);
            xfs_.push_back(std::move(xf));
        }
        // XfAt falls back to entry 0, so the list must not be left empty by a cellXfs section
        // without any xf.
        if (xfs_.empty())
            xfs_.push_back(Xf{{{"numFmtId", "0"}, {"fontId", "0"}, {"fillId", "0"}, {"borderId", "0"}}, {}});
    }
}

QByteArray TStyles::Save()
{
    // A table that was not loaded needs a document to fill. The skeleton holds the one cell style
    // that xfId 0 of the default format refers to; the other sections are generated below.
    if (!doc_) {
        doc_ = xml::Parse("<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                          "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
                          "</cellStyleXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"
                          "</cellStyles></styleSheet>",
                          QString(), QStringLiteral("styles.xml"));
    }
    auto list = [](const char* tag, const std::vector<QByteArray>& items) {
        QByteArray out = QByteArray("<") + tag + " count=\"" + QByteArray::number(items.size()) + "\">";
        for (const QByteArray& item : items)
            out += item;
        return out + "</" + tag + ">";
    };
    std::map<QString, QByteArray> generated;
    QByteArray numFmts;
    // With no custom formats the text stays empty, which tells WriteWithReplacedChildren to drop
    // the section or not to create it.
    if (!numberFormats_.empty()) {
        numFmts = "<numFmts count=\"" + QByteArray::number(numberFormats_.size()) + "\">";
        for (const auto& [id, code] : numberFormats_)
            numFmts += "<numFmt numFmtId=\"" + QByteArray::number(id) + "\" formatCode=\"" + xml::Escape(code) + "\"/>";
        numFmts += "</numFmts>";
    }
    generated[QStringLiteral("numFmts")] = numFmts;
    generated[QStringLiteral("fonts")] = list("fonts", fonts_);
    generated[QStringLiteral("fills")] = list("fills", fills_);
    generated[QStringLiteral("borders")] = list("borders", borders_);
    QByteArray xfs = "<cellXfs count=\"" + QByteArray::number(xfs_.size()) + "\">";
    for (const Xf& xf : xfs_) {
        xfs += "<xf";
        for (const auto& [name, value] : xf.attributes)
            xfs += " " + name + "=\"" + xml::Escape(QString::fromUtf8(value)) + "\"";
        xfs += xf.children.isEmpty() ? QByteArray("/>") : ">" + xf.children + "</xf>";
    }
    xfs += "</cellXfs>";
    generated[QStringLiteral("cellXfs")] = xfs;
    const std::vector<const char*> order(std::begin(kStyleSheetOrder), std::end(kStyleSheetOrder));
    // This call leaves marks in the tree where the generated sections belong, so doc_ no longer
    // holds a real style sheet afterwards. That is why the finished text is parsed again below.
    QByteArray out = xml::WriteWithReplacedChildren(doc_.get(), xmlDocGetRootElement(doc_.get()), order, generated);
    // The document stays usable for the next save.
    doc_ = xml::Parse(out, QString(), QStringLiteral("styles.xml"));
    return out;
}

// Any index out of range, negative ones included, is treated as format 0. The reference points
// into xfs_ and is invalidated when a format is appended, so callers that add one copy the entry
// first.
const TStyles::Xf& TStyles::XfAt(int xf) const
{
    return xfs_.at(xf >= 0 && xf < static_cast<int>(xfs_.size()) ? xf : 0);
}

// A missing or non-numeric attribute yields 0, the default entry. The result is not checked
// against the list it indexes; callers do that.
int TStyles::IdOf(int xf, const QByteArray& id) const
{
    const auto& attributes = XfAt(xf).attributes;
    const auto found = attributes.find(id);
    return found == attributes.end() ? 0 : found->second.toInt();
}

// Compares bytes, not meaning: two fonts that look alike but were written differently stay
// separate entries. An existing entry keeps its index, and a new one goes to the end.
int TStyles::Intern(std::vector<QByteArray>& list, const QByteArray& xml)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == xml)
            return static_cast<int>(i);
    list.push_back(xml);
    return static_cast<int>(list.size() - 1);
}

// Works on a copy, since other cells may share the original xf. With 5 formats, setting font 4 on
// xf 2 copies xf 2, sets fontId to 4 and applyFont to 1, and returns 5 if no equal format exists;
// the same call again finds 5. The flag is part of the comparison, so even setting the font an xf
// already has can give a new index.
int TStyles::WithAttribute(int xf, const QByteArray& id, int value, const QByteArray& apply)
{
    Xf changed = XfAt(xf);
    changed.attributes[id] = QByteArray::number(value);
    changed.attributes[apply] = "1";
    for (size_t i = 0; i < xfs_.size(); ++i)
        if (xfs_[i] == changed)
            return static_cast<int>(i);
    xfs_.push_back(std::move(changed));
    return static_cast<int>(xfs_.size() - 1);
}

// Serves both the style table and rich text runs: with the tag "rPr" the font name goes into
// rFont, otherwise into name. The output depends on the spec alone, so equal specs intern to one
// entry.
QByteArray TStyles::FontXml(const TFontSpec& font, const char* tag)
{
    QByteArray out = QByteArray("<") + tag + ">";
    if (font.Bold)
        out += "<b/>";
    if (font.Italic)
        out += "<i/>";
    if (font.StrikeOut)
        out += "<strike/>";
    if (font.Underline)
        out += "<u/>";
    out += "<sz val=\"" + Number(font.Size) + "\"/>";
    out += font.Color.isEmpty() ? QByteArray("<color theme=\"1\"/>") : "<color rgb=\"" + font.Color.toLatin1() + "\"/>";
    const char* nameTag = QByteArray(tag) == "rPr" ? "rFont" : "name";
    out += QByteArray("<") + nameTag + " val=\"" + xml::Escape(font.Name) + "\"/>";
    out += "<family val=\"2\"/>";
    if (font.Name.endsWith(QStringLiteral(" CE")))
        out += "<charset val=\"238\"/>";
    return out + "</" + tag + ">";
}

TFontSpec TStyles::ParseFont(xmlNode* node)
{
    TFontSpec font;
    // A bare element such as <b/> means on, and so does any value except "0", "false" and "none".
    // An underline with val "double" therefore reads as plain underline.
    auto flag = [&](const char* tag) {
        xmlNode* child = xml::Child(node, tag);
        if (!child)
            return false;
        const QString val = xml::Attr(child, "val");
        return val.isEmpty() || (val != QStringLiteral("0") && val != QStringLiteral("false") && val != QStringLiteral("none"));
    };
    font.Bold = flag("b");
    font.Italic = flag("i");
    font.StrikeOut = flag("strike");
    font.Underline = flag("u");
    // Without a size or name element the defaults of TFontSpec remain.
    if (xmlNode* size = xml::Child(node, "sz"))
        font.Size = xml::Attr(size, "val").toDouble();
    if (xmlNode* name = xml::Child(node, "name"))
        font.Name = xml::Attr(name, "val");
    else if (xmlNode* rFont = xml::Child(node, "rFont"))
        font.Name = xml::Attr(rFont, "val");
    font.Color = ColorOf(node);
    return font;
}

// The stored text is parsed on each call. A font index outside the list gives the default font
// instead of failing.
TFontSpec TStyles::Font(int xf) const
{
    const int id = IdOf(xf, "fontId");
    if (id < 0 || id >= static_cast<int>(fonts_.size()))
        return {};
    xml::Doc doc = xml::Parse(fonts_[id], QString(), QStringLiteral("font"));
    return ParseFont(xmlDocGetRootElement(doc.get()));
}

TBorderSpec TStyles::Border(int xf) const
{
    TBorderSpec border;
    const int id = IdOf(xf, "borderId");
    if (id < 0 || id >= static_cast<int>(borders_.size()))
        return border;
    xml::Doc doc = xml::Parse(borders_[id], QString(), QStringLiteral("border"));
    xmlNode* root = xmlDocGetRootElement(doc.get());
    // A side missing from the XML passes through as a null node and an empty style, and ends as an
    // edge without a line.
    border.Left = EdgeOf(xml::Attr(xml::Child(root, "left"), "style"));
    border.Right = EdgeOf(xml::Attr(xml::Child(root, "right"), "style"));
    border.Top = EdgeOf(xml::Attr(xml::Child(root, "top"), "style"));
    border.Bottom = EdgeOf(xml::Attr(xml::Child(root, "bottom"), "style"));
    return border;
}

// Empty for pattern fills and also for solid fills whose colour is given by theme or index, as
// only rgb is read.
QString TStyles::FillColor(int xf) const
{
    const int id = IdOf(xf, "fillId");
    if (id < 0 || id >= static_cast<int>(fills_.size()))
        return {};
    xml::Doc doc = xml::Parse(fills_[id], QString(), QStringLiteral("fill"));
    xmlNode* pattern = xml::Child(xmlDocGetRootElement(doc.get()), "patternFill");
    if (xml::Attr(pattern, "patternType") != QStringLiteral("solid"))
        return {};
    return xml::Attr(xml::Child(pattern, "fgColor"), "rgb");
}

// Custom formats come first, so a workbook that defines a built-in id itself gets its own code. An
// id found in neither table reads as General.
QString TStyles::NumberFormat(int xf) const
{
    const int id = IdOf(xf, "numFmtId");
    if (const auto custom = numberFormats_.find(id); custom != numberFormats_.end())
        return custom->second;
    if (const auto builtIn = BuiltInFormats().find(id); builtIn != BuiltInFormats().end())
        return builtIn->second;
    return QStringLiteral("General");
}

int TStyles::Import(const TStyles& from, int xf)
{
    if (&from == this)
        return xf;
    // The ids in the copy still belong to the other table; each has to be translated before the
    // copy can be compared or stored here.
    Xf copied = from.XfAt(xf);
    // Moves one entry by its text. If font 3 there has the same XML as font 1 here, the copy gets
    // fontId 1; an index outside the source list becomes 0.
    auto take = [&](const QByteArray& id, const std::vector<QByteArray>& source, std::vector<QByteArray>& target) {
        const int index = from.IdOf(xf, id);
        if (index >= 0 && index < static_cast<int>(source.size()))
            copied.attributes[id] = QByteArray::number(Intern(target, source[static_cast<size_t>(index)]));
        else
            copied.attributes[id] = "0";
    };
    take("fontId", from.fonts_, fonts_);
    take("fillId", from.fills_, fills_);
    take("borderId", from.borders_, borders_);
    const int format = from.IdOf(xf, "numFmtId");
    // The same custom id may stand for different codes in two workbooks, so the code is carried
    // over, not the number. Other ids are kept as they are.
    if (const auto custom = from.numberFormats_.find(format); custom != from.numberFormats_.end()) {
        // The code is looked up or added here under an id of this table.
        copied.attributes["numFmtId"] = QByteArray::number(NumberFormatId(custom->second));
    }
    copied.attributes["xfId"] = "0";  // cell styles belong to their workbook
    for (size_t i = 0; i < xfs_.size(); ++i)
        if (xfs_[i] == copied)
            return static_cast<int>(i);
    xfs_.push_back(std::move(copied));
    return static_cast<int>(xfs_.size() - 1);
}

int TStyles::WithFont(int xf, const TFontSpec& font)
{
    return WithAttribute(xf, "fontId", Intern(fonts_, FontXml(font)), "applyFont");
}

int TStyles::WithBorder(int xf, const TBorderSpec& border)
{
    return WithAttribute(xf, "borderId", Intern(borders_, BorderXml(border)), "applyBorder");
}

int TStyles::WithBorderEdge(int xf, TEdge edge, const TBorderEdge& value)
{
    // The whole value of the edge is in the key. A hit saves parsing the border and searching both
    // lists for each cell.
    const auto key = std::make_tuple(xf, edge, value.Style, value.Weight);
    if (const auto known = borderEdges_.find(key); known != borderEdges_.end())
        return known->second;
    TBorderSpec border = Border(xf);
    border.Edge(edge) = value;
    const int changed = WithBorder(xf, border);
    borderEdges_.emplace(key, changed);
    return changed;
}

int TStyles::WithFill(int xf, const QString& argb)
{
    // The text for no fill equals the constructor's first fill, so in a new table clearing a fill
    // reuses entry 0.
    const QByteArray fill = argb.isEmpty() ? QByteArray("<fill><patternFill patternType=\"none\"/></fill>")
                                           : "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"" +
                                                 argb.toLatin1() + "\"/><bgColor indexed=\"64\"/></patternFill></fill>";
    return WithAttribute(xf, "fillId", Intern(fills_, fill), "applyFill");
}

int TStyles::NumberFormatId(const QString& code)
{
    int id = -1;
    for (const auto& [builtInId, builtInCode] : BuiltInFormats())
        if (builtInCode == code)
            id = builtInId;
    // Runs after the built-in search and overrides it, so a custom entry with the same code wins.
    for (const auto& [customId, customCode] : numberFormats_)
        if (customCode == code)
            id = customId;
    if (id < 0) {
        // New ids start at 164, leaving lower ones to built-in formats, and otherwise follow the
        // highest in use: customs 164 and 170 give 171, while a lone custom 50 gives 164.
        id = numberFormats_.empty() ? 164 : std::max(164, numberFormats_.rbegin()->first + 1);
        numberFormats_[id] = code;
    }
    return id;
}

int TStyles::WithNumberFormat(int xf, const QString& code)
{
    return WithAttribute(xf, "numFmtId", NumberFormatId(code), "applyNumberFormat");
}

} // namespace platform::office
