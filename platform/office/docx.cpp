/*
 * Keeps a .docx package as a zip archive beside the parsed libxml2 tree of its main part, and
 * edits that tree in place. Tables, rows and cells are found by numbers counted from 1, and a
 * wrong number throws TOfficeError. Edits reach the archive only in Save, which writes the tree
 * back as the main part and leaves the other entries, apart from the content types, as they were
 * loaded. Nodes are raw pointers owned by the tree, so a new or copied node must be linked into it
 * or freed. Content from another document is copied into this one, then its namespaces are
 * reconciled.
 */
#include "platform/office/docx.h"

#include "platform/office/officeerror.h"
#include "platform/office/xmldoc.h"
#include "platform/zip/ziparchive.h"

#include <QRegularExpression>

#include <cmath>

namespace platform::office {

namespace {

// The namespace that new elements and attributes are given; Load refuses a document whose root
// does not know it.
const char* kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const QByteArray kDocumentContent = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";

// libxml2 takes its strings as unsigned char.
const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

// Accepts null, and compares the local name only, without the namespace. Text and comment nodes
// never match.
bool Is(const xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, X(name)) == 0;
}

// The schema fixes the order of child elements in cell, paragraph and run properties. Ensure ranks
// a child by its index in these arrays, so their order matters and not only their content.
const char* kTcPrOrder[] = {"cnfStyle", "tcW", "gridSpan", "hMerge", "vMerge", "tcBorders", "shd", "noWrap",
                            "tcMar", "textDirection", "tcFitText", "vAlign", "hideMark"};
const char* kPPrOrder[] = {"pStyle", "keepNext", "keepLines", "pageBreakBefore", "framePr", "widowControl", "numPr",
                           "suppressLineNumbers", "pBdr", "shd", "tabs", "suppressAutoHyphens", "kinsoku",
                           "wordWrap", "overflowPunct", "topLinePunct", "autoSpaceDE", "autoSpaceDN", "bidi",
                           "adjustRightInd", "snapToGrid", "spacing", "ind", "contextualSpacing", "mirrorIndents",
                           "suppressOverlap", "jc", "textDirection", "textAlignment", "textboxTightWrap",
                           "outlineLvl", "divId", "cnfStyle", "rPr", "sectPr", "pPrChange"};
const char* kRPrOrder[] = {"rStyle", "rFonts", "b", "bCs", "i", "iCs", "caps", "smallCaps", "strike", "dstrike",
                           "outline", "shadow", "emboss", "imprint", "noProof", "snapToGrid", "vanish",
                           "webHidden", "color", "spacing", "w", "kern", "position", "sz", "szCs", "highlight", "u"};

// An A4 page with margins of about 2.5 cm, in twentieths of a point. The body starts with one
// empty paragraph, so text appended to a new document comes after it.
QByteArray MinimalDocument()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><w:body><w:p/>"
           "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1417\" w:right=\"1417\" "
           "w:bottom=\"1417\" w:left=\"1417\" w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/></w:sectPr>"
           "</w:body></w:document>";
}

} // namespace

struct TDocxDocument::TImpl {
    zip::TZipArchive archive;
    QString documentPart = QStringLiteral("word/document.xml");
    xml::Doc doc;
    // Points into `doc`, so it has to be looked up again whenever `doc` is replaced.
    xmlNs* w = nullptr;

    xmlNode* Body() const { return xml::Child(xmlDocGetRootElement(doc.get()), "body"); }

    std::vector<xmlNode*> Tables() const { return xml::Children(Body(), "tbl"); }

    // Throws, so the lookups below can go straight on to their indexing after the range check.
    [[noreturn]] static void Missing(const QString& what)
    {
        throw TOfficeError(QStringLiteral("Dokument nemá %1.").arg(what).toStdString());
    }

    xmlNode* Table(int n) const
    {
        const auto tables = Tables();
        if (n < 1 || n > static_cast<int>(tables.size()))
            Missing(QStringLiteral("tabulku %1").arg(n));
        return tables[static_cast<size_t>(n - 1)];
    }

    xmlNode* Row(int table, int row) const
    {
        const auto rows = xml::Children(Table(table), "tr");
        if (row < 1 || row > static_cast<int>(rows.size()))
            Missing(QStringLiteral("řádek %1 v tabulce %2").arg(row).arg(table));
        return rows[static_cast<size_t>(row - 1)];
    }

    // Goes through Row and Table, so with several wrong numbers the outermost one is reported.
    xmlNode* Cell(int table, int row, int column) const
    {
        const auto cells = xml::Children(Row(table, row), "tc");
        if (column < 1 || column > static_cast<int>(cells.size()))
            Missing(QStringLiteral("buňku (%1, %2) v tabulce %3").arg(row).arg(column).arg(table));
        return cells[static_cast<size_t>(column - 1)];
    }

    // The node is not linked yet; the caller has to put it into the tree or free it.
    xmlNode* NewNode(const char* name) const { return xmlNewDocNode(doc.get(), w, X(name), nullptr); }

    // The child `name` of `parent`, made where the schema order puts it.
    xmlNode* Ensure(xmlNode* parent, const char* name, const char* const* order, size_t orderSize, bool first = false)
    {
        if (xmlNode* existing = xml::Child(parent, name))
            return existing;
        xmlNode* node = NewNode(name);
        const auto rank = [&](const xmlNode* n) {
            for (size_t i = 0; i < orderSize; ++i)
                if (Is(n, order[i]))
                    return static_cast<int>(i);
            return -1;
        };
        // Stays -1 when the name is not in the order, as when a caller passes an empty order
        // together with `first`.
        int mine = -1;
        for (size_t i = 0; i < orderSize; ++i)
            if (qstrcmp(order[i], name) == 0)
                mine = static_cast<int>(i);
        // The node goes before the first element that ranks after it. Adding jc to a pPr that
        // holds spacing and rPr passes spacing (21 against 26) and stops at rPr (33). An element
        // the order does not list also stops the search, unless `first` is set.
        for (xmlNode* child = parent->children; child; child = child->next) {
            const int r = rank(child);
            if (child->type == XML_ELEMENT_NODE && (r > mine || (r < 0 && !first))) {
                xmlAddPrevSibling(child, node);
                return node;
            }
        }
        // With `first` and an empty order the loop places nothing, and the node becomes the first
        // child. That is how pPr, rPr and tcPr come to stand ahead of the content they describe.
        if (first && parent->children)
            xmlAddPrevSibling(parent->children, node);
        else
            xmlAddChild(parent, node);
        return node;
    }

    void SetVal(xmlNode* node, const QString& value) { xmlSetNsProp(node, w, X("val"), X(value.toUtf8().constData())); }

    QString WAttr(const xmlNode* node, const char* name) const { return xml::Attr(node, name); }

    static QString ParagraphText(xmlNode* p)
    {
        QString text;
        for (xmlNode* r = p->children; r; r = r->next) {
            // Text sits in runs directly in the paragraph or one level down in hyperlinks and
            // tracked insertions. Tracked deletions are not in this list, so their text is left
            // out.
            if (!Is(r, "r") && !Is(r, "hyperlink") && !Is(r, "ins"))
                continue;
            std::vector<xmlNode*> runs = Is(r, "r") ? std::vector<xmlNode*>{r} : xml::Children(r, "r");
            for (xmlNode* run : runs)
                for (xmlNode* c = run->children; c; c = c->next) {
                    if (Is(c, "t"))
                        text += xml::Text(c);
                    else if (Is(c, "tab"))
                        text += QLatin1Char('\t');
                    else if ((Is(c, "br") && xml::Attr(c, "type") != QStringLiteral("page")) || Is(c, "cr"))
                        text += QLatin1Char('\n');
                }
        }
        return text;
    }

    // Appends a run with `text` (tabs as tab elements) to paragraph p.
    xmlNode* AddRun(xmlNode* p, const QString& text, xmlNode* runProperties)
    {
        xmlNode* run = NewNode("r");
        xmlAddChild(p, run);
        // Linked before any text, because a run's properties must come first in it. This is a
        // copy: the caller still owns `runProperties` and can pass it for several runs.
        if (runProperties)
            xmlAddChild(run, xmlDocCopyNode(runProperties, doc.get(), 1));
        const QStringList pieces = text.split(QLatin1Char('\t'));
        // "a\tb" becomes t, tab, t. A leading tab splits off an empty piece, which is skipped, so
        // no empty t element is made.
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                xmlAddChild(run, NewNode("tab"));
            if (pieces[i].isEmpty())
                continue;
            xmlNode* t = NewNode("t");
            // Takes raw text: characters such as & and < are escaped when the tree is saved.
            xmlNodeAddContent(t, X(pieces[i].toUtf8().constData()));
            // Without this attribute Word drops spaces at the start and end of the text.
            xmlSetProp(t, X("xml:space"), X("preserve"));
            xmlAddChild(run, t);
        }
        return run;
    }

    // Alignment belongs to the paragraph and so reaches text already in it, while bold and size
    // touch only the given run. Unset parts of the format change nothing; Bold = false does not
    // remove an existing bold.
    void ApplyFormat(xmlNode* p, xmlNode* run, const TDocxTextFormat& format)
    {
        if (format.Alignment) {
            xmlNode* pPr = Ensure(p, "pPr", kPPrOrder, 0, true);
            const char* jc = *format.Alignment == TDocxAlignment::Centre  ? "center"
                             : *format.Alignment == TDocxAlignment::Right ? "right"
                             : *format.Alignment == TDocxAlignment::Left  ? "left"
                                                                          : "both";
            SetVal(Ensure(pPr, "jc", kPPrOrder, std::size(kPPrOrder)), QString::fromLatin1(jc));
        }
        if (!format.Bold && format.Size <= 0)
            return;
        xmlNode* rPr = Ensure(run, "rPr", kRPrOrder, 0, true);
        if (format.Bold)
            Ensure(rPr, "b", kRPrOrder, std::size(kRPrOrder));
        if (format.Size > 0) {
            // Word counts font sizes in half points, so 10.5 is stored as 21. szCs carries the
            // same size for complex scripts.
            const QString half = QString::number(std::lround(format.Size * 2));
            SetVal(Ensure(rPr, "sz", kRPrOrder, std::size(kRPrOrder)), half);
            SetVal(Ensure(rPr, "szCs", kRPrOrder, std::size(kRPrOrder)), half);
        }
    }

    // The final section properties of the body: new blocks go before them.
    xmlNode* BodyEnd() const
    {
        xmlNode* body = Body();
        // The section properties end the body: looked for there first, so
        // that appending to a long document does not walk all of it.
        for (xmlNode* node = xmlGetLastChild(body); node; node = node->prev)
            if (node->type == XML_ELEMENT_NODE)
                return Is(node, "sectPr") ? node : xml::Child(body, "sectPr");
        // Reached only when the body has no elements; AddBlock then appends at its end.
        return nullptr;
    }

    // Links the block behind `after` if given, otherwise ahead of the final section properties,
    // which have to stay last in the body.
    void AddBlock(xmlNode* block, xmlNode* after)
    {
        if (after) {
            xmlAddNextSibling(after, block);
        } else if (xmlNode* end = BodyEnd()) {
            xmlAddPrevSibling(end, block);
        } else {
            xmlAddChild(Body(), block);
        }
        // Has to follow the linking: it looks for matching namespace declarations among the
        // block's new ancestors and declares on the block what it does not find there.
        xmlReconciliateNs(doc.get(), block);
    }

    // The table a piece of rows joins: table n, or the last table of the
    // body when only empty paragraphs follow it.
    xmlNode* JoiningTable(TDocxPlace place) const
    {
        if (place.AfterTable > 0)
            return Table(place.AfterTable);
        // Walks backwards from the end of the content, skipping nodes that are not elements, such
        // as white space.
        for (xmlNode* node = BodyEnd() ? BodyEnd()->prev : xmlGetLastChild(Body()); node; node = node->prev) {
            if (node->type != XML_ELEMENT_NODE)
                continue;
            if (Is(node, "tbl"))
                return node;
            // Text ends the search, and so does a paragraph carrying section properties: rows
            // joined to a table before it would land in the earlier section.
            if (!Is(node, "p") || !ParagraphText(node).isEmpty() || xml::Child(xml::Child(node, "pPr"), "sectPr"))
                return nullptr;
        }
        return nullptr;
    }

    void ClearTexts(xmlNode* node)
    {
        for (xmlNode* child = node->children; child;) {
            // Taken before the child may be freed, since its own link is gone after that.
            xmlNode* next = child->next;
            if (Is(child, "t") || Is(child, "tab") || Is(child, "br")) {
                xmlUnlinkNode(child);
                xmlFreeNode(child);
            } else if (child->type == XML_ELEMENT_NODE) {
                ClearTexts(child);
            }
            child = next;
        }
    }
};

// Builds the smallest valid package: the content types, the relationship that names the main part,
// and its tree. word/document.xml itself enters the archive only with Save.
TDocxDocument::TDocxDocument() : impl_(std::make_unique<TImpl>())
{
    auto& archive = impl_->archive;
    archive.SetEntry(QStringLiteral("[Content_Types].xml"),
                     "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                     "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                     "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                     "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                     "<Override PartName=\"/word/document.xml\" ContentType=\"" + kDocumentContent + "\"/></Types>");
    archive.SetEntry(QStringLiteral("_rels/.rels"),
                     "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                     "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                     "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                     "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>");
    impl_->doc = xml::Parse(MinimalDocument(), QString(), impl_->documentPart);
    impl_->w = xmlSearchNsByHref(impl_->doc.get(), xmlDocGetRootElement(impl_->doc.get()), X(kW));
}

// Defaulted here rather than in the header, because destroying the unique_ptr needs the complete
// TImpl.
TDocxDocument::~TDocxDocument() = default;
TDocxDocument::TDocxDocument(TDocxDocument&&) noexcept = default;
TDocxDocument& TDocxDocument::operator=(TDocxDocument&&) noexcept = default;

// Starts from a blank document and replaces its archive, tree and namespace in turn. The result is
// returned only when all checks pass; otherwise TOfficeError is thrown, also in place of an
// archive error.
TDocxDocument TDocxDocument::Load(const QString& path)
{
    TDocxDocument document;
    TImpl& impl = *document.impl_;
    try {
        impl.archive = zip::TZipArchive::Load(path);
    } catch (const zip::TZipError& error) {
        throw TOfficeError(QStringLiteral("Soubor „%1“ není dokument .docx: %2").arg(path, QString::fromUtf8(error.what())).toStdString());
    }
    if (impl.archive.Contains(QStringLiteral("_rels/.rels"))) {
        xml::Doc rels = xml::Parse(impl.archive.Entry(QStringLiteral("_rels/.rels")), path, QStringLiteral("_rels/.rels"));
        // The main part may have another name than word/document.xml, which stands only when no
        // such relationship is found. Targets may begin with "/", but entry names in the archive
        // do not.
        for (xmlNode* rel : xml::Children(xmlDocGetRootElement(rels.get()), "Relationship"))
            if (xml::Attr(rel, "Type").endsWith(QStringLiteral("/officeDocument")))
                impl.documentPart = xml::Attr(rel, "Target").remove(QRegularExpression(QStringLiteral("^/")));
    }
    if (!impl.archive.Contains(impl.documentPart))
        throw TOfficeError(QStringLiteral("Soubor „%1“ není dokument .docx.").arg(path).toStdString());
    impl.doc = xml::Parse(impl.archive.Entry(impl.documentPart), path, impl.documentPart);
    // The pointer set by the constructor belonged to the blank tree that has just been replaced.
    impl.w = xmlSearchNsByHref(impl.doc.get(), xmlDocGetRootElement(impl.doc.get()), X(kW));
    if (!impl.w || !impl.Body())
        throw TOfficeError(QStringLiteral("Soubor „%1“ není dokument .docx.").arg(path).toStdString());
    return document;
}

void TDocxDocument::Save(const QString& path)
{
    TImpl& impl = *impl_;
    xmlChar* memory = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(impl.doc.get(), &memory, &size, "UTF-8");
    // The array copies the buffer, so the buffer can be freed at once. The tree is kept, and the
    // document can be edited and saved again.
    impl.archive.SetEntry(impl.documentPart, QByteArray(reinterpret_cast<const char*>(memory), size));
    xmlFree(memory);
    // A template saves as a document.
    QByteArray types = impl.archive.Entry(QStringLiteral("[Content_Types].xml"));
    types.replace("wordprocessingml.template.main+xml", "wordprocessingml.document.main+xml");
    impl.archive.SetEntry(QStringLiteral("[Content_Types].xml"), types);
    try {
        impl.archive.Save(path);
    } catch (const zip::TZipError& error) {
        throw TOfficeError(QStringLiteral("Dokument nelze uložit do souboru „%1“: %2").arg(path, QString::fromUtf8(error.what())).toStdString());
    }
}

int TDocxDocument::TableCount() const { return static_cast<int>(impl_->Tables().size()); }

// A table number that does not exist throws here instead of counting as zero rows.
int TDocxDocument::RowCount(int table) const { return static_cast<int>(xml::Children(impl_->Table(table), "tr").size()); }

int TDocxDocument::CellCount(int table, int row) const
{
    return static_cast<int>(xml::Children(impl_->Row(table, row), "tc").size());
}

// Paragraphs are joined by line feeds, and a line break inside a paragraph gives one too, so the
// two look alike in the result. Writing it back with SetCellText makes a paragraph of each line.
QString TDocxDocument::CellText(int table, int row, int column) const
{
    QStringList paragraphs;
    for (xmlNode* p : xml::Children(impl_->Cell(table, row, column), "p"))
        paragraphs << TImpl::ParagraphText(p);
    return paragraphs.join(QLatin1Char('\n'));
}

// Replaces the whole content of the cell's paragraphs but keeps their look: the first paragraph
// stays with its properties, and each further line gets a paragraph shaped like it.
void TDocxDocument::SetCellText(int table, int row, int column, const QString& text)
{
    TImpl& impl = *impl_;
    xmlNode* cell = impl.Cell(table, row, column);
    auto paragraphs = xml::Children(cell, "p");
    xmlNode* first = paragraphs.empty() ? nullptr : paragraphs.front();
    // A cell must hold at least one paragraph, so one is made when none is there.
    if (!first) {
        first = impl.NewNode("p");
        xmlAddChild(cell, first);
    }
    // The format of the first run, or the paragraph mark's.
    xmlNode* runProperties = nullptr;
    if (xmlNode* run = xml::Child(first, "r"))
        runProperties = xml::Child(run, "rPr");
    if (!runProperties)
        runProperties = xml::Child(xml::Child(first, "pPr"), "rPr");
    // A copy is needed because the run it comes from is freed below, before the new runs are made.
    xmlNode* kept = runProperties ? xmlDocCopyNode(runProperties, impl.doc.get(), 1) : nullptr;
    if (kept)
        xmlNodeSetName(kept, X("rPr"));
    for (size_t i = 1; i < paragraphs.size(); ++i) {
        xmlUnlinkNode(paragraphs[i]);
        xmlFreeNode(paragraphs[i]);
    }
    // Empties the first paragraph except for its properties, which also serve as the model for the
    // paragraphs of later lines.
    for (xmlNode* child = first->children; child;) {
        xmlNode* next = child->next;
        if (!Is(child, "pPr")) {
            xmlUnlinkNode(child);
            xmlFreeNode(child);
        }
        child = next;
    }
    // "\r\n" is replaced before a lone "\r", otherwise it would count as two breaks. An empty text
    // still gives one line, which leaves the first paragraph empty.
    const QStringList lines = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n')).split(QLatin1Char('\n'));
    xmlNode* paragraph = first;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            xmlNode* next = xmlDocCopyNode(first, impl.doc.get(), 2);  // the paragraph, without content
            // Copying in mode 2 takes the attributes but no children, so the properties have to be
            // copied separately.
            if (xmlNode* pPr = xml::Child(first, "pPr"))
                xmlAddChild(next, xmlDocCopyNode(pPr, impl.doc.get(), 1));
            xmlAddNextSibling(paragraph, next);
            paragraph = next;
        }
        if (!lines[i].isEmpty())
            impl.AddRun(paragraph, lines[i], kept);
    }
    // AddRun linked only copies of it, so this one is still outside the tree and has to be freed
    // here.
    if (kept)
        xmlFreeNode(kept);
}

// Continues the last paragraph of the cell instead of starting a new one; an alignment in `format`
// therefore also moves the text already standing there.
void TDocxDocument::AppendToCell(int table, int row, int column, const QString& text, const TDocxTextFormat& format)
{
    TImpl& impl = *impl_;
    xmlNode* cell = impl.Cell(table, row, column);
    auto paragraphs = xml::Children(cell, "p");
    xmlNode* p = paragraphs.empty() ? nullptr : paragraphs.back();
    if (!p) {
        p = impl.NewNode("p");
        xmlAddChild(cell, p);
    }
    xmlNode* run = impl.AddRun(p, text, nullptr);
    impl.ApplyFormat(p, run, format);
}

void TDocxDocument::InsertRows(int table, int row, int count)
{
    TImpl& impl = *impl_;
    // Each copy goes directly before the model row, which moves down. With row 3 and count 2 the
    // new rows are 3 and 4 and the model becomes row 5. The pointer stays valid throughout,
    // whereas its number does not.
    xmlNode* model = impl.Row(table, row);
    for (int i = 0; i < count; ++i) {
        xmlNode* copy = xmlDocCopyNode(model, impl.doc.get(), 1);
        impl.ClearTexts(copy);
        xmlAddPrevSibling(model, copy);
    }
}

// Reads the first cell only, which is enough for a border set by SetRowBorder, as that gives all
// cells of the row the same one. A border that comes only from the table or its style is not seen
// and gives an empty result.
TDocxBorder TDocxDocument::RowBorder(int table, int row, TDocxEdge edge) const
{
    // Indexed by the value of TDocxEdge, so the two must keep the same order.
    static const char* names[] = {"top", "bottom", "left", "right"};
    const auto cells = xml::Children(impl_->Row(table, row), "tc");
    if (cells.empty())
        return {};
    xmlNode* side = xml::Child(xml::Child(xml::Child(cells.front(), "tcPr"), "tcBorders"), names[static_cast<int>(edge)]);
    if (!side)
        return {};
    return {xml::Attr(side, "val"), xml::Attr(side, "sz").toInt()};
}

void TDocxDocument::SetRowBorder(int table, int row, TDocxEdge edge, const TDocxBorder& border)
{
    // Two orders that must not be mixed up: `names` is the schema order Ensure needs inside
    // tcBorders, `edgeNames` is indexed by TDocxEdge.
    static const char* names[] = {"top", "left", "bottom", "right", "insideH", "insideV", "tl2br", "tr2bl"};
    static const char* edgeNames[] = {"top", "bottom", "left", "right"};
    TImpl& impl = *impl_;
    for (xmlNode* cell : xml::Children(impl.Row(table, row), "tc")) {
        xmlNode* tcPr = impl.Ensure(cell, "tcPr", kTcPrOrder, 0, true);
        xmlNode* borders = impl.Ensure(tcPr, "tcBorders", kTcPrOrder, std::size(kTcPrOrder));
        xmlNode* side = impl.Ensure(borders, edgeNames[static_cast<int>(edge)], names, std::size(names));
        impl.SetVal(side, border.Style);
        // The size is in eighths of a point, so 4 is a line of half a point.
        xmlSetNsProp(side, impl.w, X("sz"), X(QByteArray::number(border.Size).constData()));
        xmlSetNsProp(side, impl.w, X("space"), X("0"));
        xmlSetNsProp(side, impl.w, X("color"), X("auto"));
    }
}

void TDocxDocument::AppendText(const QString& text, const TDocxTextFormat& format)
{
    TImpl& impl = *impl_;
    // Each line becomes a paragraph of its own with the same format; an empty text still adds one
    // empty paragraph.
    for (const QString& line : QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')).split(QLatin1Char('\n'))) {
        xmlNode* p = impl.NewNode("p");
        impl.AddBlock(p, nullptr);
        xmlNode* run = impl.AddRun(p, line, nullptr);
        impl.ApplyFormat(p, run, format);
    }
}

void TDocxDocument::AppendBreak(TDocxBreak kind)
{
    TImpl& impl = *impl_;
    xmlNode* p = impl.NewNode("p");
    if (kind == TDocxBreak::Page) {
        xmlNode* run = impl.NewNode("r");
        xmlNode* br = impl.NewNode("br");
        xmlSetNsProp(br, impl.w, X("type"), X("page"));
        xmlAddChild(run, br);
        xmlAddChild(p, run);
    } else {
        // The section that ends here takes the page settings of the last one.
        xmlNode* pPr = impl.NewNode("pPr");
        xmlAddChild(p, pPr);
        // Section properties inside a paragraph close the section that ends with it. The original
        // stays at the end of the body and governs what is appended later, so a copy is used here.
        xmlNode* sectPr = impl.BodyEnd() ? xmlDocCopyNode(impl.BodyEnd(), impl.doc.get(), 1) : impl.NewNode("sectPr");
        xmlAddChild(pPr, sectPr);
        static const char* sectOrder[] = {"headerReference", "footerReference", "footnotePr", "endnotePr", "type", "pgSz"};
        impl.SetVal(impl.Ensure(sectPr, "type", sectOrder, std::size(sectOrder)), QStringLiteral("nextPage"));
    }
    impl.AddBlock(p, nullptr);
}

void TDocxDocument::AppendBody(const TDocxDocument& source, TDocxPlace place)
{
    TImpl& impl = *impl_;
    // Found before anything is added, so a wrong table number throws with the document unchanged.
    xmlNode* after = place.AfterTable > 0 ? impl.Table(place.AfterTable) : nullptr;
    // The pieces first: the source may be this document itself.
    std::vector<xmlNode*> pieces;
    // The source's final section properties are left out: the added content takes the page
    // settings of this document, whose body may have only one such element, at its end.
    for (xmlNode* node = source.impl_->Body()->children; node; node = node->next)
        if (node->type == XML_ELEMENT_NODE && !Is(node, "sectPr"))
            pieces.push_back(node);
    std::vector<xmlNode*> copies;
    for (xmlNode* node : pieces)
        copies.push_back(xmlDocCopyNode(node, impl.doc.get(), 1));
    for (xmlNode* copy : copies) {
        impl.AddBlock(copy, after);
        // Moving on to the last inserted block keeps the order of the source; with `after` fixed,
        // each piece would land ahead of the one before it. Without a table the order holds by
        // itself, since every block goes in just before the section properties.
        if (after)
            after = copy;
    }
}

void TDocxDocument::AppendRows(const TDocxDocument& source, int table, int firstRow, TDocxPlace place)
{
    TImpl& impl = *impl_;
    xmlNode* sourceTable = source.impl_->Table(table);
    // Collected before anything is appended, so rows added to this same table are not copied in
    // turn.
    const auto rows = xml::Children(sourceTable, "tr");
    if (firstRow < 1 || firstRow > static_cast<int>(rows.size()))
        TImpl::Missing(QStringLiteral("řádek %1 v tabulce %2").arg(firstRow).arg(table));
    xmlNode* target = impl.JoiningTable(place);
    if (!target) {
        // Rows with nothing to join make a table of their own, shaped as
        // the one they come from.
        target = impl.NewNode("tbl");
        // Both have to precede the rows, in this order; they carry the table's properties and its
        // column widths.
        for (const char* part : {"tblPr", "tblGrid"})
            if (xmlNode* node = xml::Child(sourceTable, part))
                xmlAddChild(target, xmlDocCopyNode(node, impl.doc.get(), 1));
        impl.AddBlock(target, nullptr);
    }
    for (size_t i = static_cast<size_t>(firstRow - 1); i < rows.size(); ++i) {
        xmlNode* copy = xmlDocCopyNode(rows[i], impl.doc.get(), 1);
        xmlAddChild(target, copy);
        // Rows are linked directly and not through AddBlock, so each one has its namespaces
        // reconciled here.
        xmlReconciliateNs(impl.doc.get(), copy);
    }
}

void TDocxDocument::AppendTable(const TDocxDocument& source, int table, TDocxPlace place)
{
    TImpl& impl = *impl_;
    xmlNode* copy = xmlDocCopyNode(source.impl_->Table(table), impl.doc.get(), 1);
    xmlNode* after = place.AfterTable > 0 ? impl.Table(place.AfterTable) : nullptr;
    if (after) {
        // Two tables side by side would merge into one: a paragraph between.
        xmlNode* gap = impl.NewNode("p");
        impl.AddBlock(gap, after);
        after = gap;
    }
    impl.AddBlock(copy, after);
    // The paragraph behind the table keeps a table appended next from merging with it. It does not
    // hinder AppendRows, because JoiningTable walks back over empty paragraphs.
    if (!after) {
        xmlNode* gap = impl.NewNode("p");
        impl.AddBlock(gap, nullptr);
    }
}

// Strings several documents together: a break goes before each one except the one the caller marks
// as first, so none is left over at the end.
void TDocxDocument::AppendContent(const TDocxDocument& source, bool first, TDocxBreak kind)
{
    if (!first)
        AppendBreak(kind);
    AppendBody(source);
}

// One line for each body paragraph and each table row. Cells are separated by tabs and the
// paragraphs in a cell by spaces, so a row with "a" and "b" reads "a\tb". Other elements of the
// body, such as content controls, give nothing.
QString TDocxDocument::PlainText() const
{
    QStringList lines;
    for (xmlNode* node = impl_->Body()->children; node; node = node->next) {
        if (Is(node, "p")) {
            lines << TImpl::ParagraphText(node);
        } else if (Is(node, "tbl")) {
            for (xmlNode* row : xml::Children(node, "tr")) {
                QStringList cells;
                for (xmlNode* cell : xml::Children(row, "tc")) {
                    QStringList paragraphs;
                    for (xmlNode* p : xml::Children(cell, "p"))
                        paragraphs << TImpl::ParagraphText(p);
                    cells << paragraphs.join(QLatin1Char(' '));
                }
                lines << cells.join(QLatin1Char('\t'));
            }
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace platform::office
