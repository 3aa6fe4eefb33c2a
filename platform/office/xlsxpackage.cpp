// Reading and writing the .xlsx package: the workbook part with its sheets
// and names, shared strings, styles and the sheets. Parts the workbook
// does not edit stay in the package as they were; the calculation chain is
// dropped, as inserted rows make it stale and Excel rebuilds it.
#include "platform/office/officeerror.h"
#include "platform/office/workbook.h"
#include "platform/office/xlsxstrings.h"
#include "platform/office/xmldoc.h"

#include "platform/zip/ziparchive.h"

#include <QFileInfo>

#include <charconv>
#include <cmath>

namespace platform::office {

namespace {

const QString kMainNs = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
// Must stand before the types built from it, as the constants of one source file are initialised
// in the order of their declaration.
const QString kRelNs = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kSheetType = kRelNs + QStringLiteral("/worksheet");
const QString kStringsType = kRelNs + QStringLiteral("/sharedStrings");
const QString kStylesType = kRelNs + QStringLiteral("/styles");
const QString kCalcChainType = kRelNs + QStringLiteral("/calcChain");
// Save registers the workbook part under this type whatever it was loaded as, which turns a
// template into a workbook.
const QByteArray kWorkbookContent = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
const QByteArray kSheetContent = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
const QByteArray kStringsContent = "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml";
const QByteArray kStylesContent = "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";

// The order in which the format requires the children of a worksheet element. WriteSheet hands it
// to the XML writer so that generated elements, such as mergeCells in a sheet that had none, get
// their proper place; Excel reports a file with misplaced elements as damaged.
const char* kSheetOrder[] = {"sheetPr", "dimension", "sheetViews", "sheetFormatPr", "cols", "sheetData",
                             "sheetCalcPr", "sheetProtection", "protectedRanges", "scenarios", "autoFilter",
                             "sortState", "dataConsolidate", "customSheetViews", "mergeCells", "phoneticPr",
                             "conditionalFormatting", "dataValidations", "hyperlinks", "printOptions",
                             "pageMargins", "pageSetup", "headerFooter", "rowBreaks", "colBreaks",
                             "customProperties", "cellWatches", "ignoredErrors", "smartTags", "drawing",
                             "legacyDrawing", "legacyDrawingHF", "picture", "oleObjects", "controls",
                             "webPublishItems", "tableParts", "extLst"};
// The same for the children of the workbook element, used by Save.
const char* kWorkbookOrder[] = {"fileVersion", "fileSharing", "workbookPr", "workbookProtection", "bookViews",
                                "sheets", "functionGroups", "externalReferences", "definedNames", "calcPr",
                                "oleSize", "customWorkbookViews", "pivotCaches", "smartTagPr", "smartTagTypes",
                                "webPublishing", "fileRecoveryPr", "webPublishObjects", "extLst"};

QString Directory(const QString& part)
{
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    // The slash is kept, so a file name can be appended directly: "xl/workbook.xml" gives "xl/",
    // and a part at the root gives an empty text.
    return slash < 0 ? QString() : part.left(slash + 1);
}

// A relationship target relative to the folder of its source part.
QString Resolve(const QString& folder, const QString& target)
{
    // A leading slash means the root of the package. Entry names in the archive have no such
    // slash, so it is cut off.
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    QStringList parts = (folder + target).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList out;
    for (const QString& p : parts) {
        // "xl/worksheets/" with "../drawings/a.xml" gives "xl/drawings/a.xml". A ".." that would
        // climb above the root is ignored.
        if (p == QStringLiteral(".."))
            out.isEmpty() ? void() : out.removeLast();
        else if (p != QStringLiteral("."))
            out << p;
    }
    return out.join(QLatin1Char('/'));
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". An empty part gives "_rels/.rels", the
// relationships of the package itself, which is how Load asks for them.
QString RelsOf(const QString& part) { return Directory(part) + QStringLiteral("_rels/") + QFileInfo(part).fileName() + QStringLiteral(".rels"); }

// Seventeen significant digits bring a double back exactly when read again, where the fifteen used
// for display may not. The 1e15 limit keeps the cast to long long in range.
QByteArray Num(double value)
{
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QByteArray::number(static_cast<long long>(value));
    return QByteArray::number(value, 'g', 17);
}

// The writers of a sheet's cells append to one buffer: a sheet of many
// thousand cells would otherwise make several small arrays a cell.
void AppendInteger(QByteArray& out, long long value)
{
    // The longest 64-bit value takes 20 characters with its sign. to_chars writes no terminating
    // zero, so the length comes from the returned end.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
}

void AppendNum(QByteArray& out, double value)
{
    // The same rule as in Num, so cell values and cached formula results are written alike.
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        AppendInteger(out, static_cast<long long>(value));
    else
        out.append(QByteArray::number(value, 'g', 17));
}

// The cell's reference as A1 gives it: the column's letters, then the row.
void AppendA1(QByteArray& out, int row, int column)
{
    char letters[8];
    int count = 0;
    // Letters come out last first, hence the buffer and the reversed loop below. The 1 is taken
    // off because the letters have no zero: column 28 gives B, then (28 - 1) / 26 = 1 gives A, so
    // "AB"; column 26 gives Z and ends.
    for (; column > 0 && count < int(sizeof letters); column = (column - 1) / 26)
        letters[count++] = char('A' + (column - 1) % 26);
    while (count > 0)
        out.append(letters[--count]);
    AppendInteger(out, row);
}

// The frame WriteSheet fills for a sheet that was not loaded from a file. Its sheetData is
// replaced by the generated one.
QByteArray MinimalPackageSheet()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
           "<sheetData/><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" "
           "footer=\"0.3\"/></worksheet>";
}

} // namespace

// The target is kept as the file writes it, relative to its source part or from the root, and has
// to go through Resolve before it names an archive entry.
struct TRelationship {
    QString id, type, target;
};

// The file side of a workbook: the whole archive in memory, from which Save replaces the parts it
// generates and leaves the others untouched. Its static functions turn a TWorksheet into XML and
// back, using the private members the sheet opens to it as a friend. The default workbookPart
// serves a new workbook; Load replaces it with the part the package names.
struct TXlsxPackage {
    QString file;
    zip::TZipArchive archive;
    QString workbookPart = QStringLiteral("xl/workbook.xml");
    std::vector<TRelationship> workbookRels;

    static std::vector<TRelationship> ReadRels(const zip::TZipArchive& archive, const QString& part, const QString& file)
    {
        std::vector<TRelationship> rels;
        const QString name = RelsOf(part);
        // A part without relationships has no such entry, which is no error.
        if (!archive.Contains(name))
            return rels;
        xml::Doc doc = xml::Parse(archive.Entry(name), file, name);
        // External targets are links out of the package and name no entry of the archive.
        for (xmlNode* rel : xml::Children(xmlDocGetRootElement(doc.get()), "Relationship"))
            if (xml::Attr(rel, "TargetMode") != QStringLiteral("External"))
                rels.push_back({xml::Attr(rel, "Id"), xml::Attr(rel, "Type"), xml::Attr(rel, "Target")});
        return rels;
    }

    static QByteArray RelsXml(const std::vector<TRelationship>& rels)
    {
        QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
        for (const TRelationship& rel : rels)
            out += "<Relationship Id=\"" + xml::Escape(rel.id) + "\" Type=\"" + xml::Escape(rel.type) +
                   "\" Target=\"" + xml::Escape(rel.target) + "\"/>";
        return out + "</Relationships>";
    }

    // Fills the sheet from its XML and keeps the bytes for WriteSheet. The shared strings must
    // have been read before, as text cells refer to them by number.
    static void ReadSheet(TWorksheet& sheet, const QByteArray& bytes, const QString& file, const QString& part,
                          TSharedStrings& strings)
    {
        xml::Doc doc = xml::Parse(bytes, file, part);
        xmlNode* root = xmlDocGetRootElement(doc.get());
        // An attribute that is missing leaves the defaults the sheet was made with, 15 points and
        // 8.43 characters.
        if (xmlNode* format = xml::Child(root, "sheetFormatPr")) {
            if (xml::HasAttr(format, "defaultRowHeight"))
                sheet.defaultRowHeight_ = xml::Attr(format, "defaultRowHeight").toDouble();
            if (xml::HasAttr(format, "defaultColWidth"))
                sheet.defaultColumnWidth_ = xml::Attr(format, "defaultColWidth").toDouble();
        }
        if (xmlNode* cols = xml::Child(root, "cols")) {
            for (xmlNode* col : xml::Children(cols, "col")) {
                const int min = xml::Attr(col, "min").toInt();
                const int max = std::min(xml::Attr(col, "max").toInt(), 16384);
                // A range is spread over its columns so that each width can be changed alone: min
                // 2 and max 4 give B, C and D an entry each. Ranges of more than 256 columns,
                // often the whole sheet, are kept as written below rather than filling the map.
                if (xml::HasAttr(col, "width") && max - min < 256)
                    for (int c = min; c <= max; ++c)
                        sheet.columnWidths_[c] = xml::Attr(col, "width").toDouble();
                if (xml::HasAttr(col, "style") || xml::HasAttr(col, "hidden") || xml::HasAttr(col, "outlineLevel") ||
                    max - min >= 256)
                    sheet.columnExtras_.push_back(xml::NodeXml(doc.get(), col));
            }
        }
        if (xmlNode* data = xml::Child(root, "sheetData")) {
            // The row number is optional in the file: a row without one follows the row before it,
            // so after row 5 comes 6.
            int nextRow = 1;
            std::map<QString, std::pair<TCellRef, QString>> sharedFormulas;
            for (xmlNode* rowNode : xml::Children(data, "row")) {
                const int r = xml::HasAttr(rowNode, "r") ? xml::Attr(rowNode, "r").toInt() : nextRow;
                // 1048576 is the last row of a sheet in this format.
                if (r < 1 || r > 1048576)
                    throw TOfficeError(QStringLiteral("Soubor „%1“: list %2 má neplatné číslo řádku.").arg(file, sheet.name_).toStdString());
                nextRow = r + 1;
                TWorksheet::TRow& row = sheet.rows_[r];
                // A height with customHeight="0" was computed by the program that saved the file,
                // so the row keeps following the default here.
                if (xml::HasAttr(rowNode, "ht") && xml::Attr(rowNode, "customHeight") != QStringLiteral("0"))
                    row.height = xml::Attr(rowNode, "ht").toDouble();
                for (xmlAttr* attr = rowNode->properties; attr; attr = attr->next) {
                    const QByteArray name(reinterpret_cast<const char*>(attr->name));
                    // The first three are generated anew by WriteSheet, and spans is an optional
                    // hint that changed cells would make stale. Each kept attribute starts with a
                    // space, so the text can be appended right behind the generated ones.
                    if (name != "r" && name != "ht" && name != "customHeight" && name != "spans")
                        row.extra += " " + name + "=\"" + xml::Escape(xml::Attr(rowNode, name.constData())) + "\"";
                }
                // Cells may leave out their address as well and then follow the cell before them.
                int nextColumn = 1;
                for (xmlNode* c : xml::Children(rowNode, "c")) {
                    int column = nextColumn;
                    if (xml::HasAttr(c, "r")) {
                        const auto ref = ParseA1(xml::Attr(c, "r"));
                        if (!ref)
                            throw TOfficeError(QStringLiteral("Soubor „%1“: list %2 má neplatnou adresu buňky.").arg(file, sheet.name_).toStdString());
                        column = ref->Column;
                    }
                    nextColumn = column + 1;
                    TCell cell;
                    // A missing attribute reads as 0, the default style.
                    cell.Style = xml::Attr(c, "s").toInt();
                    const QString type = xml::Attr(c, "t");
                    const QString value = xml::Text(xml::Child(c, "v"));
                    xmlNode* f = xml::Child(c, "f");
                    if (f) {
                        QString formula = xml::Text(f);
                        const QString si = xml::Attr(f, "si");
                        // In a group of shared formulas one cell carries the text and the others
                        // only the group's number. Their text is worked out from the distance to
                        // that first cell: "A2*2" in C2 becomes "A5*2" in C5. The cell with the
                        // text has to come before those that use it.
                        if (xml::Attr(f, "t") == QStringLiteral("shared") && !si.isEmpty()) {
                            if (!formula.isEmpty())
                                sharedFormulas[si] = {{r, column}, formula};
                            else if (const auto master = sharedFormulas.find(si); master != sharedFormulas.end())
                                formula = TranslateFormula(master->second.second, r - master->second.first.Row,
                                                           column - master->second.first.Column);
                        }
                        cell.Kind = TCellKind::Formula;
                        cell.Formula = formula;
                        row.mayHaveFormula = true;
                        if (type.isEmpty() || type == QStringLiteral("n")) {
                            // A formula saved without a result has an empty value. The conversion
                            // then fails and the cell counts as having no cached number, instead
                            // of a false 0.
                            bool ok = false;
                            cell.Number = value.toDouble(&ok);
                            cell.HasCachedNumber = ok;
                        } else {
                            cell.Text = value;
                        }
                    } else if (type == QStringLiteral("s")) {
                        // The value is a position in the shared strings, not the text itself.
                        strings.FillCell(value.toLongLong(), cell);
                    } else if (type == QStringLiteral("inlineStr")) {
                        // Such a text turns into an ordinary text cell, so it is written among the
                        // shared strings on saving.
                        cell.Kind = TCellKind::Text;
                        cell.Text = xml::Text(xml::Child(c, "is"));
                    } else if (type == QStringLiteral("str") || type == QStringLiteral("e")) {
                        cell.Kind = TCellKind::Text;
                        cell.Text = value;
                    } else if (type == QStringLiteral("b")) {
                        cell.Kind = TCellKind::Boolean;
                        cell.Number = value.toInt() != 0;
                    } else if (!value.isEmpty()) {
                        cell.Kind = TCellKind::Number;
                        cell.Number = value.toDouble();
                    }
                    // Stored even when no branch gave it a value: an empty cell may carry a style,
                    // such as a border, that has to survive saving.
                    row.cells[column] = std::move(cell);
                }
            }
        }
        if (xmlNode* merges = xml::Child(root, "mergeCells")) {
            for (xmlNode* m : xml::Children(merges, "mergeCell")) {
                const QStringList parts = xml::Attr(m, "ref").split(QLatin1Char(':'));
                const auto a = ParseA1(parts.value(0));
                const auto b = ParseA1(parts.value(1));
                // value() gives an empty text for a missing half, so a reference without a colon
                // is left out.
                if (a && b)
                    sheet.merges_.push_back({a->Row, a->Column, b->Row, b->Column});
            }
        }
        if (xmlNode* breaks = xml::Child(root, "rowBreaks"))
            for (xmlNode* brk : xml::Children(breaks, "brk"))
                sheet.breaks_.push_back(xml::Attr(brk, "id").toInt() + 1);
        // WriteSheet starts from these bytes, so the elements not read here come through a save.
        sheet.xml_ = bytes;
    }

    // The sheet's XML with the edited parts generated and the rest kept.
    static QByteArray WriteSheet(TWorksheet& sheet, std::map<QString, int>& strings, std::vector<const TCell*>& order)
    {
        // Both parameters are shared by all sheets of one save: `strings` finds the number of a
        // plain text already written, `order` lists the cells by that number. As `order` holds
        // pointers into the sheets, no cell may be added, moved or removed until SharedStringsXml
        // has run.
        QByteArray data = "<sheetData>";
        // A rough guess per row that spares most of the regrowing; it sets no limit.
        data.reserve(static_cast<qsizetype>(sheet.rows_.size()) * 400);
        TCellRef last;
        for (const auto& [r, row] : sheet.rows_) {
            // Rows may exist with nothing in them, for instance when CopyRows hands over a missing
            // height. They need no element.
            if (row.cells.empty() && !row.height && row.extra.isEmpty())
                continue;
            data.append("<row r=\"");
            AppendInteger(data, r);
            data.append('"');
            // customHeight marks the height as set by hand; without it Excel may fit the row to
            // its contents.
            if (row.height)
                data.append(" ht=\"").append(Num(*row.height)).append("\" customHeight=\"1\"");
            data.append(row.extra).append('>');
            for (const auto& [c, cell] : row.cells) {
                data.append("<c r=\"");
                AppendA1(data, r, c);
                data.append('"');
                if (cell.Style != 0) {
                    data.append(" s=\"");
                    AppendInteger(data, cell.Style);
                    data.append('"');
                }
                switch (cell.Kind) {
                // The element is written for its style alone. `continue` goes on with the next
                // cell of the loop, past the update of `last`, so cells without a value do not
                // widen the dimension.
                case TCellKind::Empty: data.append("/>"); continue;
                case TCellKind::Number:
                    data.append("><v>");
                    AppendNum(data, cell.Number);
                    data.append("</v></c>");
                    break;
                case TCellKind::Boolean: data.append(" t=\"b\"><v>").append(cell.Number != 0 ? "1" : "0").append("</v></c>"); break;
                case TCellKind::Formula:
                    // A cached number needs no type, a cached text has to be marked as a string,
                    // and a formula with neither goes out without a value, to be computed on
                    // opening.
                    if (cell.HasCachedNumber)
                        data += "><f>" + xml::Escape(cell.Formula) + "</f><v>" + Num(cell.Number) + "</v></c>";
                    else if (!cell.Text.isEmpty())
                        data += " t=\"str\"><f>" + xml::Escape(cell.Formula) + "</f><v>" + xml::Escape(cell.Text) + "</v></c>";
                    else
                        data += "><f>" + xml::Escape(cell.Formula) + "</f></c>";
                    break;
                case TCellKind::Text: {
                    int index = 0;
                    // Equal plain texts share one entry: the first "Total" takes the next free
                    // number and later ones repeat it. A rich text always gets an entry of its
                    // own, as the map compares the text only and would mix up fonts.
                    if (cell.Runs.empty()) {
                        const auto found = strings.find(cell.Text);
                        if (found == strings.end()) {
                            index = static_cast<int>(order.size());
                            strings.emplace(cell.Text, index);
                            order.push_back(&cell);
                        } else {
                            index = found->second;
                        }
                    } else {
                        index = static_cast<int>(order.size());
                        order.push_back(&cell);
                    }
                    data.append(" t=\"s\"><v>");
                    AppendInteger(data, index);
                    data.append("</v></c>");
                    break;
                }
                }
                // Row and column are maximised separately, which gives the lower right corner of
                // the used area.
                last.Row = std::max(last.Row, r);
                last.Column = std::max(last.Column, c);
            }
            data += "</row>";
        }
        data += "</sheetData>";

        std::map<QString, QByteArray> generated;
        generated[QStringLiteral("sheetData")] = data;
        generated[QStringLiteral("dimension")] =
            "<dimension ref=\"" + (last.Row > 0 ? ("A1:" + A1(last.Row, last.Column).toLatin1()) : QByteArray("A1")) + "\"/>";
        QByteArray cols;
        if (!sheet.columnWidths_.empty() || !sheet.columnExtras_.empty()) {
            cols = "<cols>";
            // One element a column, also where the file had a range, since the columns of a range
            // may differ in width by now.
            for (const auto& [c, width] : sheet.columnWidths_)
                cols += "<col min=\"" + QByteArray::number(c) + "\" max=\"" + QByteArray::number(c) + "\" width=\"" +
                        Num(width) + "\" customWidth=\"1\"/>";
            for (const QByteArray& extra : sheet.columnExtras_) {
                // Styles or hiding of columns without their own width.
                xml::Doc col = xml::Parse(extra, QString(), QStringLiteral("col"));
                xmlNode* node = xmlDocGetRootElement(col.get());
                const int min = xml::Attr(node, "min").toInt();
                if (sheet.columnWidths_.count(min) == 0)
                    cols += extra;
            }
            cols += "</cols>";
        }
        generated[QStringLiteral("cols")] = cols;
        QByteArray merges;
        if (!sheet.merges_.empty()) {
            merges = "<mergeCells count=\"" + QByteArray::number(sheet.merges_.size()) + "\">";
            for (const TRange& m : sheet.merges_)
                merges += "<mergeCell ref=\"" + A1(m.Row1, m.Column1).toLatin1() + ":" + A1(m.Row2, m.Column2).toLatin1() + "\"/>";
            merges += "</mergeCells>";
        }
        generated[QStringLiteral("mergeCells")] = merges;
        QByteArray breaks;
        if (!sheet.breaks_.empty()) {
            // Both counts are equal because each break is written as a manual one.
            breaks = "<rowBreaks count=\"" + QByteArray::number(sheet.breaks_.size()) + "\" manualBreakCount=\"" +
                     QByteArray::number(sheet.breaks_.size()) + "\">";
            // The row above the break is written, undoing the 1 added on reading. 16383 is the
            // last column counted from 0, so the break runs across the whole sheet.
            for (int b : sheet.breaks_)
                breaks += "<brk id=\"" + QByteArray::number(b - 1) + "\" max=\"16383\" man=\"1\"/>";
            breaks += "</rowBreaks>";
        }
        generated[QStringLiteral("rowBreaks")] = breaks;

        xml::Doc doc = xml::Parse(sheet.xml_.isEmpty() ? MinimalPackageSheet() : sheet.xml_, QString(), sheet.partName_);
        // Has to come before the writing below, which copies the kept elements as they then stand
        // in the document.
        ShiftKeptRanges(sheet, xmlDocGetRootElement(doc.get()));
        // The sheet's own cells are written here; a cached dimension or
        // shared-formula ranges of the old data would mislead.
        const std::vector<const char*> order(std::begin(kSheetOrder), std::end(kSheetOrder));
        QByteArray out = xml::WriteWithReplacedChildren(doc.get(), xmlDocGetRootElement(doc.get()), order, generated);
        // The written sheet, its ranges moved, is the kept XML from now on.
        sheet.xml_ = out;
        // The kept XML already contains these shifts; left in the list, they would move its ranges
        // a second time at the next save.
        sheet.rowShifts_.clear();
        return out;
    }

    // Ranges of the kept parts follow the rows inserted and deleted since
    // the sheet was read: a range wholly deleted is dropped, formulas of
    // conditional formats and validations move as cell formulas do.
    static void ShiftKeptRanges(const TWorksheet& sheet, xmlNode* root)
    {
        if (sheet.rowShifts_.empty())
            return;
        // A list of ranges ("A1:B4 C7"); a range partly deleted shrinks.
        auto shiftList = [&](const QString& list) {
            QStringList kept;
            for (const QString& token : list.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QStringList ends = token.split(QLatin1Char(':'));
                auto first = ParseA1(ends.value(0));
                // A single cell is handled as a range that starts and ends in it.
                auto last = ParseA1(ends.value(ends.size() > 1 ? 1 : 0));
                // What ParseA1 cannot read is passed on as written.
                if (!first || !last) {
                    kept << token;
                    continue;
                }
                bool gone = false;
                // The shifts go in the order they were made, as the row number of each counts rows
                // in the sheet the earlier ones left behind.
                for (const auto& [row, count] : sheet.rowShifts_) {
                    if (count > 0) {
                        // Each end moves on its own, so a range grows when rows go in between its
                        // ends: two rows inserted at 4 turn A2:A5 into A2:A7.
                        first->Row += first->Row >= row ? count : 0;
                        last->Row += last->Row >= row ? count : 0;
                        continue;
                    }
                    // count is negative here: deleting three rows from row 4 on gives 4 + 3 - 1 =
                    // 6.
                    const int end = row - count - 1;  // the last deleted row
                    // A deleted start moves to the first row after the gap, a deleted end to the
                    // row before it. With rows 4 to 6 deleted, A5:A8 becomes A4:A5 and A3:A5
                    // becomes A3:A3, while A5:A6 ends up with top 4 above bottom 3, which means
                    // nothing is left.
                    const int top = first->Row > end ? first->Row + count : first->Row >= row ? row : first->Row;
                    const int bottom = last->Row > end ? last->Row + count : last->Row >= row ? row - 1 : last->Row;
                    // Later shifts cannot bring the range back, so they are not looked at.
                    if (bottom < top) {
                        gone = true;
                        break;
                    }
                    first->Row = top;
                    last->Row = bottom;
                }
                if (gone)
                    continue;
                QString moved = A1(first->Row, first->Column);
                // A single cell stays single instead of turning into a range like B3:B3.
                if (ends.size() > 1)
                    moved += QLatin1Char(':') + A1(last->Row, last->Column);
                kept << moved;
            }
            return kept.join(QLatin1Char(' '));
        };
        auto shiftFormula = [&](xmlNode* node) {
            QString formula = xml::Text(node);
            // True because the formula belongs to this sheet: its references without a sheet name
            // move too.
            for (const auto& [row, count] : sheet.rowShifts_)
                formula = ShiftRows(formula, row, count, sheet.name_, true);
            // xmlNodeSetContent would read its text as XML with entities, so it only empties the
            // node. xmlNodeAddContent takes the text literally, which keeps formulas such as A1&B1
            // or A1<5 intact.
            xmlNodeSetContent(node, nullptr);
            xmlNodeAddContent(node, reinterpret_cast<const xmlChar*>(formula.toUtf8().constData()));
        };
        // Returns false when nothing of the element's range is left.
        auto shiftAttribute = [&](xmlNode* node, const char* attribute) {
            // An element without the attribute has no range to lose and is kept.
            if (!xml::HasAttr(node, attribute))
                return true;
            const QString moved = shiftList(xml::Attr(node, attribute));
            if (moved.isEmpty())
                return false;
            xml::SetAttr(node, attribute, moved);
            return true;
        };
        auto drop = [](xmlNode* node) {
            // xmlFreeNode does not take the node out of the tree; without unlinking, its parent
            // and neighbours would go on pointing to freed memory.
            xmlUnlinkNode(node);
            xmlFreeNode(node);
        };
        // Nodes are dropped while the loop runs, so it relies on Children handing over a list
        // collected beforehand.
        for (xmlNode* format : xml::Children(root, "conditionalFormatting")) {
            if (!shiftAttribute(format, "sqref")) {
                drop(format);
                continue;
            }
            for (xmlNode* rule : xml::Children(format, "cfRule"))
                for (xmlNode* formula : xml::Children(rule, "formula"))
                    shiftFormula(formula);
        }
        if (xmlNode* validations = xml::Child(root, "dataValidations")) {
            for (xmlNode* validation : xml::Children(validations, "dataValidation")) {
                if (!shiftAttribute(validation, "sqref")) {
                    drop(validation);
                    continue;
                }
                // The second formula is present only for conditions with two limits, such as
                // "between".
                for (const char* name : {"formula1", "formula2"})
                    if (xmlNode* formula = xml::Child(validation, name))
                        shiftFormula(formula);
            }
            // Counted again after the dropping. The format allows no empty dataValidations
            // element, so it goes with its last entry.
            const auto left = xml::Children(validations, "dataValidation");
            if (left.empty())
                drop(validations);
            else
                xml::SetAttr(validations, "count", QString::number(left.size()));
        }
        if (xmlNode* links = xml::Child(root, "hyperlinks")) {
            for (xmlNode* link : xml::Children(links, "hyperlink"))
                if (!shiftAttribute(link, "ref"))
                    drop(link);  // its relationship stays unused, which is allowed
            // An empty hyperlinks element is not allowed either.
            if (xml::Children(links, "hyperlink").empty())
                drop(links);
        }
        if (xmlNode* filter = xml::Child(root, "autoFilter"))
            if (!shiftAttribute(filter, "ref"))
                drop(filter);
    }

    static QByteArray SharedStringsXml(const std::vector<const TCell*>& order)
    {
        QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                         "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"" +
                         QByteArray::number(order.size()) + "\" uniqueCount=\"" + QByteArray::number(order.size()) + "\">";
        // The position in the list is the number the cells were written with, so the order must
        // not change.
        for (const TCell* cell : order) {
            if (cell->Runs.empty()) {
                // Without the space attribute a reader may strip blanks at the start and end of
                // the text.
                out += "<si><t xml:space=\"preserve\">" + xml::Escape(cell->Text) + "</t></si>";
                continue;
            }
            out += "<si>";
            for (const TTextRun& run : cell->Runs) {
                out += "<r>";
                // A run without a font of its own is written without properties and takes those of
                // the cell.
                if (run.Font)
                    out += TStyles::FontXml(*run.Font, "rPr");
                out += "<t xml:space=\"preserve\">" + xml::Escape(run.Text) + "</t></r>";
            }
            out += "</si>";
        }
        return out + "</sst>";
    }
};

// Builds the smallest package that Save can work on: the content types, the relationship leading
// to the workbook part, and that part with no sheets. Parts for sheets, strings and styles are
// made when saving, which also registers them.
TWorkbook::TWorkbook() : styles_(std::make_unique<TStyles>()), package_(std::make_unique<TXlsxPackage>())
{
    auto& archive = package_->archive;
    archive.SetEntry(QStringLiteral("[Content_Types].xml"),
                     "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                     "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                     "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                     "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                     "<Override PartName=\"/xl/workbook.xml\" ContentType=\"" + kWorkbookContent + "\"/></Types>");
    archive.SetEntry(QStringLiteral("_rels/.rels"),
                     TXlsxPackage::RelsXml({{QStringLiteral("rId1"), kRelNs + QStringLiteral("/officeDocument"),
                                             QStringLiteral("xl/workbook.xml")}}));
    // The r prefix is declared here because Save writes the sheets with r:id.
    archive.SetEntry(QStringLiteral("xl/workbook.xml"),
                     "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                     "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                     "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets/></workbook>");
    AddSheet(QStringLiteral("List1"));
}

// Defaulted here and not in the header, as the unique_ptr members can only delete a TXlsxPackage
// where that type is complete.
TWorkbook::~TWorkbook() = default;
// The sheets know their workbook: a moved workbook takes them along.
TWorkbook::TWorkbook(TWorkbook&& other) noexcept
    : sheets_(std::move(other.sheets_)), names_(std::move(other.names_)), styles_(std::move(other.styles_)),
      package_(std::move(other.package_))
{
    // The pointers still lead to the old workbook, which may be gone soon. That one is left
    // without styles and package, so it may only be destroyed or assigned to.
    for (auto& sheet : sheets_)
        sheet->book_ = this;
}

TWorkbook& TWorkbook::operator=(TWorkbook&& other) noexcept
{
    // Moving a workbook onto itself would lose its contents. The sheets live behind pointers, so a
    // reference to a sheet of `other` stays valid after the move.
    if (this != &other) {
        sheets_ = std::move(other.sheets_);
        names_ = std::move(other.names_);
        styles_ = std::move(other.styles_);
        package_ = std::move(other.package_);
        for (auto& sheet : sheets_)
            sheet->book_ = this;
    }
    return *this;
}

TWorkbook TWorkbook::Load(const QString& path)
{
    TWorkbook book;
    // The constructor has added "List1", which must not stand among the sheets of the file.
    book.sheets_.clear();
    TXlsxPackage& package = *book.package_;
    package.file = path;
    try {
        package.archive = zip::TZipArchive::Load(path);
    } catch (const zip::TZipError& error) {
        // Callers get one type of error that names the file, whatever went wrong in the archive.
        throw TOfficeError(QStringLiteral("Soubor „%1“ není sešit .xlsx: %2").arg(path, QString::fromUtf8(error.what())).toStdString());
    }
    const auto& archive = package.archive;
    // The empty part asks for the relationships of the package. The workbook part is found through
    // them because its name is not fixed by the format; if none is given, xl/workbook.xml is
    // tried.
    for (const TRelationship& rel : TXlsxPackage::ReadRels(archive, QString(), path))
        if (rel.type.endsWith(QStringLiteral("/officeDocument")))
            package.workbookPart = Resolve(QString(), rel.target);
    if (!archive.Contains(package.workbookPart))
        throw TOfficeError(QStringLiteral("Soubor „%1“ není sešit .xlsx.").arg(path).toStdString());
    const QString folder = Directory(package.workbookPart);
    package.workbookRels = TXlsxPackage::ReadRels(archive, package.workbookPart, path);
    TSharedStrings strings;
    // Strings come before the sheets, as ReadSheet looks up texts by their number. A relationship
    // to a missing part is passed over here; a missing sheet is an error further down.
    for (const TRelationship& rel : package.workbookRels) {
        const QString part = Resolve(folder, rel.target);
        if (!archive.Contains(part))
            continue;
        if (rel.type == kStringsType)
            strings = TSharedStrings::Read(archive.Entry(part), path, part);
        else if (rel.type == kStylesType)
            book.styles_->Load(archive.Entry(part), path);
    }
    xml::Doc workbook = xml::Parse(archive.Entry(package.workbookPart), path, package.workbookPart);
    xmlNode* root = xmlDocGetRootElement(workbook.get());
    // The order of these elements is the order of the tabs, and of sheets_. The part of a sheet is
    // found through its relationship, not by its name.
    for (xmlNode* sheetNode : xml::Children(xml::Child(root, "sheets"), "sheet")) {
        const QString id = xml::Attr(sheetNode, "id");
        auto rel = std::find_if(package.workbookRels.begin(), package.workbookRels.end(),
                                [&](const TRelationship& r) { return r.id == id; });
        if (rel == package.workbookRels.end())
            continue;
        // Written with new because make_unique has no access to the private constructor.
        auto sheet = std::unique_ptr<TWorksheet>(new TWorksheet(&book, xml::Attr(sheetNode, "name")));
        sheet->partName_ = Resolve(folder, rel->target);
        sheet->relationId_ = id;
        sheet->sheetId_ = xml::Attr(sheetNode, "sheetId").toInt();
        if (!archive.Contains(sheet->partName_))
            throw TOfficeError(QStringLiteral("Soubor „%1“: chybí list %2.").arg(path, sheet->name_).toStdString());
        TXlsxPackage::ReadSheet(*sheet, archive.Entry(sheet->partName_), path, sheet->partName_, strings);
        book.sheets_.push_back(std::move(sheet));
    }
    if (book.sheets_.empty())
        throw TOfficeError(QStringLiteral("Soubor „%1“: sešit nemá žádný list.").arg(path).toStdString());
    // localSheetId counts the sheets from 0, so -1 is free to mark a name valid in the whole
    // workbook.
    for (xmlNode* name : xml::Children(xml::Child(root, "definedNames"), "definedName"))
        book.names_.push_back({xml::Attr(name, "name"), xml::Text(name),
                               xml::HasAttr(name, "localSheetId") ? xml::Attr(name, "localSheetId").toInt() : -1});
    return book;
}

// Works in a fixed order: give new sheets a part, an id and a relationship, write the sheets, then
// the strings they collected, the styles, the workbook part and the content types, and at last the
// archive to disk. All of it changes the package in memory, so a further save builds on this one.
void TWorkbook::Save(const QString& path)
{
    TXlsxPackage& package = *package_;
    auto& archive = package.archive;
    const QString folder = Directory(package.workbookPart);
    // "xl/worksheets/sheet1.xml" becomes "worksheets/sheet1.xml". A part outside the folder gets a
    // leading slash, which Resolve reads as counted from the root.
    auto relative = [&](const QString& part) { return part.startsWith(folder) ? part.mid(folder.size()) : QStringLiteral("/") + part; };
    try {
        // Relationships: sheets, strings and styles in our hands; the
        // calculation chain dropped; the rest kept.
        std::vector<TRelationship> rels;
        int nextId = 1;
        // The counter lives outside the lambda, so two calls in a row differ even before the first
        // id is stored. Ids of loaded relationships and of all sheets are passed over, as kept
        // parts of the workbook refer to them.
        auto freshId = [&]() {
            QString id;
            do {
                id = QStringLiteral("rId%1").arg(nextId++);
            } while (std::any_of(package.workbookRels.begin(), package.workbookRels.end(),
                                 [&](const TRelationship& r) { return r.id == id; }) ||
                     std::any_of(sheets_.begin(), sheets_.end(), [&](const auto& s) { return s->relationId_ == id; }));
            return id;
        };
        // Names for a workbook that has no such parts yet. A loaded one keeps its own, found in
        // the loop below, so the old part is replaced and not joined by a second.
        QString stringsPart = folder + QStringLiteral("sharedStrings.xml");
        QString stylesPart = folder + QStringLiteral("styles.xml");
        for (const TRelationship& rel : package.workbookRels) {
            const QString part = Resolve(folder, rel.target);
            if (rel.type == kCalcChainType) {
                archive.Remove(part);
                continue;
            }
            if (rel.type == kSheetType)
                continue;  // written from the sheets below
            if (rel.type == kStringsType)
                stringsPart = part;
            if (rel.type == kStylesType)
                stylesPart = part;
            rels.push_back(rel);
        }
        // New sheets are numbered after the highest id in use, as the ids must be unique in the
        // workbook; 0 marks a sheet without one.
        int maxSheetId = 0;
        for (const auto& sheet : sheets_)
            maxSheetId = std::max(maxSheetId, sheet->sheetId_);
        for (auto& sheet : sheets_) {
            if (sheet->partName_.isEmpty()) {
                int n = 1;
                // The names given to other sheets are checked too, as a sheet handled earlier in
                // this loop has no entry in the archive yet. With sheet1 and sheet2 taken, the new
                // one becomes sheet3.
                while (archive.Contains(folder + QStringLiteral("worksheets/sheet%1.xml").arg(n)) ||
                       std::any_of(sheets_.begin(), sheets_.end(), [&](const auto& s) {
                           return s->partName_ == folder + QStringLiteral("worksheets/sheet%1.xml").arg(n);
                       }))
                    ++n;
                sheet->partName_ = folder + QStringLiteral("worksheets/sheet%1.xml").arg(n);
            }
            if (sheet->relationId_.isEmpty())
                sheet->relationId_ = freshId();
            if (sheet->sheetId_ == 0)
                sheet->sheetId_ = ++maxSheetId;
            // Made for each sheet in sheets_, so a sheet relationship of the file without a sheet
            // here is not carried on.
            rels.push_back({sheet->relationId_, kSheetType, relative(sheet->partName_)});
        }
        // A new workbook has neither relationship; a loaded one usually brings both along.
        auto ensureRel = [&](const QString& type, const QString& part) {
            if (std::none_of(rels.begin(), rels.end(), [&](const TRelationship& r) { return r.type == type; }))
                rels.push_back({freshId(), type, relative(part)});
        };
        ensureRel(kStringsType, stringsPart);
        ensureRel(kStylesType, stylesPart);

        // One table of strings serves all the sheets, so its part can be written only after the
        // last of them.
        std::map<QString, int> strings;
        std::vector<const TCell*> order;
        for (auto& sheet : sheets_)
            archive.SetEntry(sheet->partName_, TXlsxPackage::WriteSheet(*sheet, strings, order));
        archive.SetEntry(stringsPart, TXlsxPackage::SharedStringsXml(order));
        archive.SetEntry(stylesPart, styles_->Save());
        archive.SetEntry(RelsOf(package.workbookPart), TXlsxPackage::RelsXml(rels));

        // The workbook part: sheets, names, recalculation on opening.
        xml::Doc workbook = xml::Parse(archive.Entry(package.workbookPart), path, package.workbookPart);
        QByteArray sheetsXml = "<sheets>";
        for (const auto& sheet : sheets_)
            sheetsXml += "<sheet name=\"" + xml::Escape(sheet->name_) + "\" sheetId=\"" + QByteArray::number(sheet->sheetId_) +
                         "\" r:id=\"" + xml::Escape(sheet->relationId_) + "\"/>";
        sheetsXml += "</sheets>";
        QByteArray namesXml;
        if (!names_.empty()) {
            namesXml = "<definedNames>";
            for (const TDefinedName& name : names_) {
                namesXml += "<definedName name=\"" + xml::Escape(name.Name) + "\"";
                // The attribute is left out for a global name, as -1 is no sheet.
                if (name.LocalSheet >= 0)
                    namesXml += " localSheetId=\"" + QByteArray::number(name.LocalSheet) + "\"";
                namesXml += ">" + xml::Escape(name.RefersTo) + "</definedName>";
            }
            namesXml += "</definedNames>";
        }
        xmlNode* root = xmlDocGetRootElement(workbook.get());
        if (!root->nsDef || !xmlSearchNsByHref(workbook.get(), root, reinterpret_cast<const xmlChar*>(kRelNs.toUtf8().constData())))
            xmlNewNs(root, reinterpret_cast<const xmlChar*>(kRelNs.toUtf8().constData()), reinterpret_cast<const xmlChar*>("r"));
        const std::vector<const char*> workbookOrder(std::begin(kWorkbookOrder), std::end(kWorkbookOrder));
        // Cached results may be missing or out of date after edits, so Excel is told to compute
        // everything on opening. An existing element keeps its other settings, such as iteration,
        // and only gets this attribute.
        QByteArray calc = "<calcPr fullCalcOnLoad=\"1\"/>";
        if (xmlNode* existing = xml::Child(root, "calcPr")) {
            xml::SetAttr(existing, "fullCalcOnLoad", QStringLiteral("1"));
            calc = xml::NodeXml(workbook.get(), existing);
        }
        QByteArray workbookXml = xml::WriteWithReplacedChildren(
            workbook.get(), root, workbookOrder,
            {{QStringLiteral("sheets"), sheetsXml}, {QStringLiteral("definedNames"), namesXml}, {QStringLiteral("calcPr"), calc}});
        // The generated sheets use the r: prefix; a workbook that binds the
        // relationships namespace to another prefix gets it rewritten.
        archive.SetEntry(package.workbookPart, workbookXml);

        // Content types: a workbook (also from a template), every sheet,
        // strings and styles; no calculation chain.
        xml::Doc types = xml::Parse(archive.Entry(QStringLiteral("[Content_Types].xml")), path, QStringLiteral("[Content_Types].xml"));
        xmlNode* typesRoot = xmlDocGetRootElement(types.get());
        // Keyed by part name, so setting the types below replaces an entry and cannot double it.
        std::map<QString, QByteArray> overrides;
        for (xmlNode* o : xml::Children(typesRoot, "Override"))
            overrides[xml::Attr(o, "PartName")] = xml::Attr(o, "ContentType").toUtf8();
        // Drops types of parts the archive no longer has, as the calculation chain removed above.
        // Part names begin with a slash here and without one in the archive, hence mid(1).
        for (auto it = overrides.begin(); it != overrides.end();)
            it = (it->second.contains("calcChain") || !archive.Contains(it->first.mid(1))) &&
                         it->first.mid(1) != package.workbookPart
                     ? overrides.erase(it)
                     : std::next(it);
        overrides[QStringLiteral("/") + package.workbookPart] = kWorkbookContent;
        // A part without an entry of its own would fall under the default for its extension, plain
        // application/xml in a new workbook, and not be recognised as a sheet.
        for (const auto& sheet : sheets_)
            overrides[QStringLiteral("/") + sheet->partName_] = kSheetContent;
        overrides[QStringLiteral("/") + stringsPart] = kStringsContent;
        overrides[QStringLiteral("/") + stylesPart] = kStylesContent;
        QByteArray typesXml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                              "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">";
        // Defaults by extension are taken over, as kept parts such as pictures depend on them.
        for (xmlNode* d : xml::Children(typesRoot, "Default"))
            typesXml += xml::NodeXml(types.get(), d);
        for (const auto& [part, type] : overrides)
            typesXml += "<Override PartName=\"" + xml::Escape(part) + "\" ContentType=\"" + type + "\"/>";
        typesXml += "</Types>";
        archive.SetEntry(QStringLiteral("[Content_Types].xml"), typesXml);
        package.workbookRels = rels;
        // The first access to the disk: a failure before this point leaves the file as it was.
        archive.Save(path);
    } catch (const zip::TZipError& error) {
        throw TOfficeError(QStringLiteral("Sešit nelze uložit do souboru „%1“: %2").arg(path, QString::fromUtf8(error.what())).toStdString());
    }
}

} // namespace platform::office
