/*
 * Runs tab-separated scripts against workbooks, Word documents, RTF texts and charts, prints a
 * report to PDF, and dumps files as text. For a script, the Run functions build the target in
 * memory, fill a map from operation name to handler, and pass it with the parsed lines to one
 * dispatcher. The handlers capture the target by reference, so it has to outlive the map. The
 * output is saved after the last line has succeeded, so a failing script leaves no output written
 * by that run. Errors travel as std::runtime_error with UTF-8 text.
 */
#include "tools/doctool/scripts.h"

#include "platform/charts/chart.h"
#include "platform/db/table.h"
#include "platform/office/docx.h"
#include "platform/office/officeerror.h"
#include "platform/office/rtf.h"
#include "platform/office/workbook.h"
#include "platform/print/report/reporttemplate.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace doctool {

namespace {

using namespace platform::office;

// One script line, split into fields, with the number it has in the file. Fields are counted from
// 1 for the operands, since 0 is the operation. Reading past the end gives an empty string, so
// handlers call Need first for the operands they must have and test optional ones for emptiness.
struct Line {
    int number = 0;
    QStringList fields;  // fields[0] is the operation
    QString Op() const { return fields.value(0).trimmed(); }
    QString Text(int i) const { return fields.value(i); }
    // Marked noreturn so that functions such as Place may end in it without returning a value. The
    // "řádek " prefix is what Run looks for to tell a finished message from a bare one; change
    // both together.
    [[noreturn]] void Fail(const QString& why) const
    {
        throw std::runtime_error(QStringLiteral("řádek %1 (%2): %3").arg(number).arg(Op(), why).toStdString());
    }
    // Accepts a decimal comma as well as a point: "12,5" and "12.5" both give 12.5. An empty or
    // missing field is not taken as 0, it fails the line.
    double Number(int i) const
    {
        bool ok = false;
        const double value = fields.value(i).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok)
            Fail(QStringLiteral("pole %1 není číslo").arg(i));
        return value;
    }
    // Cuts the fraction off towards zero instead of rounding: "2,9" gives 2 and "-2,9" gives -2.
    int Int(int i) const { return static_cast<int>(Number(i)); }
    // The count leaves out the operation itself, so Need(3) wants at least four entries in fields.
    // Surplus fields are let through.
    void Need(int count) const
    {
        if (fields.size() < count + 1)
            Fail(QStringLiteral("chybí pole (čeká %1)").arg(count));
    }
};

// Turns the file into lines ready for dispatch, without checking operation names or operands;
// those fail later, when their line is run.
std::vector<Line> ReadScript(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Skript „%1“ nelze otevřít.").arg(path).toStdString());
    std::vector<Line> lines;
    int number = 0;
    for (QString text : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Counted before blank lines and comments are skipped, so error messages give the line
        // number an editor shows.
        ++number;
        if (text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        // A comment needs its # in the very first column; after leading spaces the line is taken
        // as an operation.
        if (text.trimmed().isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        QStringList fields = text.split(QLatin1Char('\t'));
        // Replaced after the split, so a written \t becomes a tab inside its field. Done earlier,
        // it would cut the field in two and shift the operands after it.
        for (QString& f : fields)
            f.replace(QStringLiteral("\\t"), QStringLiteral("\t"));
        lines.push_back({number, fields});
    }
    return lines;
}

// Applies the lines strictly in file order and stops at the first failure. Operation names are
// matched exactly, including letter case, after Op has trimmed them.
template <typename Handlers>
void Run(const std::vector<Line>& lines, const Handlers& handlers)
{
    for (const Line& line : lines) {
        const auto found = handlers.find(line.Op());
        if (found == handlers.end())
            line.Fail(QStringLiteral("neznámá operace"));
        try {
            found->second(line);
        } catch (const std::runtime_error& error) {
            const QString message = QString::fromUtf8(error.what());
            if (message.startsWith(QStringLiteral("řádek ")))
                throw;
            line.Fail(message);
        }
    }
}

// The workbook operations of the reports, on the current sheet ("List1"
// unless a "list" line chose another).
void XlsxOperations(TWorkbook& book, std::map<QString, std::function<void(const Line&)>>& ops)
{
    // Shared by the handlers, which outlive this function in ops; a plain local captured by
    // reference would dangle. Each copy of the pointer sees the same name, so a "list" line takes
    // effect for those after it.
    auto sheetName = std::make_shared<QString>(QStringLiteral("List1"));
    // Looks the sheet up by name at each use instead of keeping a pointer, so it follows the
    // "list" lines and the sheets they add.
    auto sheet = [&book, sheetName](const Line& line) -> TWorksheet& {
        TWorksheet* s = book.SheetByName(*sheetName);
        if (!s)
            line.Fail(QStringLiteral("sešit nemá list „%1“").arg(*sheetName));
        return *s;
    };
    // Gives only the cell of the name, not the sheet it lies on; callers apply it to the current
    // sheet. With a missing name, offsets 5 and 3 therefore address cell (5, 3).
    auto name = [&book](const Line& line, int i) {
        const auto position = book.NamePosition(line.Text(i));
        // A missing name addresses from (0, 0), as the original did.
        return position ? position->second : TCellRef{0, 0};
    };
    // Weight and count are taken from the end of the line, because the forms with and without a
    // name have different numbers of fields before them. For row 4, column 2, weight 1, count 3,
    // the cells (4, 2) to (4, 4) each get a bottom border. A surplus last field would be read as
    // the count.
    auto underline = [sheet](const Line& line, int row, int column, TLineStyle style) {
        line.Need(4);
        const int count = line.Int(line.fields.size() - 1);
        const int weight = line.Int(line.fields.size() - 2);
        for (int i = 0; i < count; ++i)
            sheet(line).SetBorder({row, column + i, row, column + i}, TEdge::Bottom, style, weight);
    };
    ops[QStringLiteral("list")] = [sheetName, &book](const Line& line) {
        line.Need(1);
        *sheetName = line.Text(1);
        if (!book.SheetByName(*sheetName))
            book.AddSheet(*sheetName);
    };
    ops[QStringLiteral("zapisVExceluText")] = [sheet](const Line& l) { l.Need(3); sheet(l).SetText(l.Int(1), l.Int(2), l.Text(3)); };
    ops[QStringLiteral("zapisVExceluCislo")] = [sheet](const Line& l) {
        l.Need(4);
        const double value = l.Number(4);
        // A non-zero third field means "skip zeros": with 1, a value of 0,000001 writes nothing,
        // while with 0 it is written. The tolerance catches sums that miss zero by rounding.
        if (l.Int(3) != 0 && std::abs(value) < 1e-5)
            return;  // the template's content stays
        sheet(l).SetNumber(l.Int(1), l.Int(2), value);
    };
    ops[QStringLiteral("zapisVExceluVzorec")] = [sheet](const Line& l) { l.Need(3); sheet(l).SetFormulaR1C1(l.Int(1), l.Int(2), l.Text(3)); };
    ops[QStringLiteral("zapisVExceluVzorecCislo")] = [sheet](const Line& l) { l.Need(3); sheet(l).SetNumber(l.Int(1), l.Int(2), l.Number(3)); };
    ops[QStringLiteral("zapisVExceluTextOdJmena")] = [sheet, name](const Line& l) {
        l.Need(4);
        const TCellRef at = name(l, 1);
        sheet(l).SetText(at.Row + l.Int(2), at.Column + l.Int(3), l.Text(4));
    };
    ops[QStringLiteral("zapisVExceluCisloOdJmena")] = [sheet, name](const Line& l) {
        l.Need(4);
        const TCellRef at = name(l, 1);
        sheet(l).SetNumber(at.Row + l.Int(2), at.Column + l.Int(3), l.Number(4));
    };
    // Unlike the other operations by name, this one writes to the sheet the name lies on, whatever
    // the current sheet is, and fails when the name is missing.
    ops[QStringLiteral("zapisVExceluTextDoJmena")] = [&book](const Line& l) {
        l.Need(2);
        const auto position = book.NamePosition(l.Text(1));
        if (!position)
            l.Fail(QStringLiteral("sešit nemá jméno „%1“").arg(l.Text(1)));
        position->first->SetText(position->second.Row, position->second.Column, l.Text(2));
    };
    ops[QStringLiteral("vlozVExceluRadekUJmena")] = [sheet, name](const Line& l) { l.Need(1); sheet(l).InsertRows(name(l, 1).Row); };
    ops[QStringLiteral("smazVExceluRadekUJmena")] = [sheet, name](const Line& l) {
        l.Need(1);
        const int row = name(l, 1).Row;
        sheet(l).DeleteRows(row, row);
    };
    ops[QStringLiteral("podtrhniVExceluOdJmena")] = [underline, name](const Line& l) {
        l.Need(5);
        const TCellRef at = name(l, 1);
        underline(l, at.Row + l.Int(2), at.Column + l.Int(3), TLineStyle::Continuous);
    };
    ops[QStringLiteral("podtrhniVExcelu")] = [underline](const Line& l) { l.Need(4); underline(l, l.Int(1), l.Int(2), TLineStyle::Continuous); };
    ops[QStringLiteral("podtrhniVExceluTeckovane")] = [underline](const Line& l) { l.Need(4); underline(l, l.Int(1), l.Int(2), TLineStyle::Dotted); };
    // Fields 2 and 3 are the cell and 4 to 6 the red, green and blue parts; field 1 must be
    // present but is not read. Each part keeps its low eight bits as two hex digits after an
    // opaque FF: 255, 128, 0 gives "FFFF8000".
    ops[QStringLiteral("vybarviVExceluBunku")] = [sheet](const Line& l) {
        l.Need(6);
        const QString argb = QStringLiteral("FF%1%2%3").arg(l.Int(4) & 0xFF, 2, 16, QLatin1Char('0')).arg(l.Int(5) & 0xFF, 2, 16, QLatin1Char('0')).arg(l.Int(6) & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
        sheet(l).SetFill({l.Int(2), l.Int(3), l.Int(2), l.Int(3)}, argb);
    };
    ops[QStringLiteral("nastavVExceluPismo")] = [sheet](const Line& l) {
        l.Need(7);
        TFontSpec font;
        font.Name = l.Text(5);
        font.Size = l.Number(6);
        ApplyFontStyleName(font, l.Text(7));
        sheet(l).SetCharactersFont(l.Int(1), l.Int(2), l.Int(3), l.Int(4), font);
        // Looked up after the character font is set. A cell that does not exist comes back null
        // and gets the whole-cell font as well.
        const TCell* cell = sheet(l).Cell(l.Int(1), l.Int(2));
        if (!cell || cell->Kind != TCellKind::Text)  // numbers take the font as a whole
            sheet(l).SetFont({l.Int(1), l.Int(2), l.Int(1), l.Int(2)}, font);
    };
    ops[QStringLiteral("smazVExceluRadky")] = [sheet](const Line& l) { l.Need(2); sheet(l).DeleteRows(l.Int(1), l.Int(2)); };
    ops[QStringLiteral("smazVExceluOblast")] = [sheet](const Line& l) { l.Need(4); sheet(l).DeleteRange({l.Int(1), l.Int(2), l.Int(3), l.Int(4)}); };
    ops[QStringLiteral("slucVExceluBunky")] = [sheet](const Line& l) { l.Need(4); sheet(l).Merge({l.Int(1), l.Int(2), l.Int(3), l.Int(4)}); };
    ops[QStringLiteral("kopirujVExceluZem")] = [sheet](const Line& l) {
        l.Need(6);
        sheet(l).CopyRange({l.Int(1), l.Int(2), l.Int(3), l.Int(4)}, sheet(l), l.Int(5), l.Int(6));
    };
    // Copies columns 1 to 40 only; whatever the row holds further right stays behind.
    ops[QStringLiteral("kopirujVExceluRadek")] = [sheet](const Line& l) {
        l.Need(2);
        sheet(l).CopyRange({l.Int(1), 1, l.Int(1), 40}, sheet(l), l.Int(2), 1);
    };
    // The last field is a condition: 0 turns the line into a no-op, which lets a script keep the
    // line and switch it off. kopirujVExceluOblast works the same way with its seventh field.
    ops[QStringLiteral("kopirujVExceluRadky")] = [sheet](const Line& l) {
        l.Need(4);
        if (l.Int(4) != 0)
            sheet(l).CopyRows(l.Int(1), l.Int(2), sheet(l), l.Int(3));
    };
    ops[QStringLiteral("kopirujVExceluOblast")] = [sheet](const Line& l) {
        l.Need(7);
        if (l.Int(7) != 0)
            sheet(l).CopyRange({l.Int(1), l.Int(2), l.Int(3), l.Int(4)}, sheet(l), l.Int(5), l.Int(6));
    };
    ops[QStringLiteral("nastavVExceluVyskuRadku")] = [sheet](const Line& l) {
        l.Need(3);
        // Here the condition sits in the middle: field 2 decides and field 3 is the height, which
        // is not even parsed when field 2 is 0.
        if (l.Int(2) != 0)
            sheet(l).SetRowHeight(l.Int(1), l.Number(3));
    };
    ops[QStringLiteral("vlozVExceluKonecStranky")] = [sheet](const Line& l) { l.Need(1); sheet(l).AddPageBreak(l.Int(1)); };
}

// Reads a target position: "end", or "table 2" for the place after table 2. Runs of spaces do not
// matter, but letter case does.
TDocxPlace Place(const Line& line, const QString& text)
{
    const QStringList words = text.simplified().split(QLatin1Char(' '));
    if (words.value(0) == QStringLiteral("end"))
        return TDocxPlace::End();
    if (words.value(0) == QStringLiteral("table") && words.size() == 2)
        return TDocxPlace::After(words.at(1).toInt());
    line.Fail(QStringLiteral("místo je „end“ nebo „table t“"));
}

} // namespace

void RunReport(const QString& templ, const QString& table, const QString& out, const QStringList& parameters)
{
    platform::print::TReport report;
    const QFileInfo info(templ);
    platform::print::LoadReportTemplate(report, platform::print::FindReportTemplate(info.absolutePath(), info.fileName()));
    for (const QString& parameter : parameters) {
        const qsizetype equals = parameter.indexOf(QLatin1Char('='));
        bool ok = false;
        // For "P12=text" the part before the sign is "P12", and without its first letter the
        // number 12. The value starts after the first equals sign, so it may contain others or be
        // empty.
        const int n = parameter.left(equals).mid(1).toInt(&ok);
        if (equals < 0 || !parameter.startsWith(QLatin1Char('P')) || !ok || n < 1 || n > 99)
            throw std::runtime_error(QStringLiteral("Parametr „%1“ má tvar Pn=text.").arg(parameter).toStdString());
        // Parameters may come in any order and with gaps: P3 alone grows the list to three
        // entries, the first two empty, and fills index 2.
        while (report.Parameters.size() < n)
            report.Parameters << QString();
        report.Parameters[n - 1] = parameter.mid(equals + 1);
    }
    platform::db::TTable data;
    data.SetTableName(table.contains(QLatin1Char('/')) ? table : QStringLiteral("./") + table);
    data.SetReadOnly(true);
    data.Open();
    platform::print::TDataSetSource<platform::db::TTable> source(data);
    // The report is given a pointer, and the source refers to data, so both must stay alive until
    // SaveToPdf has returned.
    report.SetDataSource(&source);
    report.SaveToPdf(out);
}

void RunXlsx(const QString& in, const QString& out, const QString& script)
{
    TWorkbook book = in == QStringLiteral("-") ? TWorkbook() : TWorkbook::Load(in);
    std::map<QString, std::function<void(const Line&)>> ops;
    XlsxOperations(book, ops);
    Run(ReadScript(script), ops);
    book.Save(out);
}

void RunDocx(const QString& in, const QString& out, const QString& script)
{
    const bool empty = in == QStringLiteral("-");
    // The input is loaded twice. This copy never changes, so PridejNaKonec can take tables and
    // rows by their original numbers even after NovyDokument has emptied the output or earlier
    // lines have altered it.
    const TDocxDocument source = empty ? TDocxDocument() : TDocxDocument::Load(in);
    TDocxDocument document = empty ? TDocxDocument() : TDocxDocument::Load(in);
    std::map<QString, std::function<void(const Line&)>> ops;
    ops[QStringLiteral("NovyDokument")] = [&](const Line&) { document = TDocxDocument(); };
    ops[QStringLiteral("ZapisBunku")] = [&](const Line& l) { l.Need(4); document.SetCellText(l.Int(1), l.Int(2), l.Int(3), l.Text(4)); };
    ops[QStringLiteral("VlozRadky")] = [&](const Line& l) { l.Need(3); document.InsertRows(l.Int(1), l.Int(2), l.Int(3)); };
    ops[QStringLiteral("OznacNedokonceni")] = [&](const Line&) { document.AppendText(QStringLiteral("Sestava je nedokončená.")); };
    // The file to append is loaded anew for each line. A third field of 2 chooses a section break,
    // and any other number a page break.
    ops[QStringLiteral("PripojObsah")] = [&](const Line& l) {
        l.Need(3);
        const TDocxDocument piece = TDocxDocument::Load(l.Text(1));
        document.AppendContent(piece, l.Int(2) != 0, l.Int(3) == 2 ? TDocxBreak::SectionNextPage : TDocxBreak::Page);
    };
    ops[QStringLiteral("PridejNaKonec")] = [&](const Line& l) {
        l.Need(2);
        // The optional third field puts the page break in before the piece is appended, so the
        // order of these two steps matters.
        if (l.Text(3).trimmed() == QStringLiteral("page"))
            document.AppendBreak(TDocxBreak::Page);
        const TDocxPlace place = Place(l, l.Text(2));
        const QStringList piece = l.Text(1).simplified().split(QLatin1Char(' '));
        if (piece.value(0) == QStringLiteral("body") && piece.size() == 1)
            document.AppendBody(source, place);
        else if (piece.value(0) == QStringLiteral("rows") && piece.size() == 3)
            document.AppendRows(source, piece.at(1).toInt(), piece.at(2).toInt(), place);
        else if (piece.value(0) == QStringLiteral("table") && piece.size() == 2)
            document.AppendTable(source, piece.at(1).toInt(), place);
        else
            l.Fail(QStringLiteral("kus je „body“, „rows t r“ nebo „table t“"));
    };
    Run(ReadScript(script), ops);
    document.Save(out);
}

// Operation names here may contain spaces, such as "bold underlined", since only tabs separate
// fields. Formatting lines and text lines act on one document in script order.
void RunRtf(const QString& out, const QString& script)
{
    TRtfDocument rtf;
    rtf.SetDefaultFont(QStringLiteral("Arial"), 238, 10);
    std::map<QString, std::function<void(const Line&)>> ops;
    ops[QStringLiteral("size")] = [&](const Line& l) { l.Need(1); rtf.SetSize(l.Number(1)); };
    ops[QStringLiteral("bold")] = [&](const Line&) { rtf.SetBold(); };
    ops[QStringLiteral("bold underlined")] = [&](const Line&) { rtf.SetBold(); rtf.SetUnderline(); };
    ops[QStringLiteral("regular")] = [&](const Line&) { rtf.SetRegular(); };
    ops[QStringLiteral("centre")] = [&](const Line&) { rtf.SetAlignment(TRtfAlignment::Centre); };
    ops[QStringLiteral("left")] = [&](const Line&) { rtf.SetAlignment(TRtfAlignment::Left); };
    ops[QStringLiteral("right")] = [&](const Line&) { rtf.SetAlignment(TRtfAlignment::Right); };
    // Stops may be spread over fields or listed in one, parted by spaces or commas. A comma
    // therefore separates here and is no decimal sign: "2,5" gives stops 2 and 5, "2.5" a single
    // one.
    ops[QStringLiteral("tabs")] = [&](const Line& l) {
        std::vector<double> tabs;
        for (int i = 1; i < l.fields.size(); ++i)
            for (const QString& value : l.fields.at(i).split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts))
                tabs.push_back(value.toDouble());
        rtf.SetTabs(tabs);
    };
    // Joins the fields again with the tabs that split them, so the text keeps its own tabs.
    ops[QStringLiteral("line")] = [&](const Line& l) { rtf.AddLine(l.fields.mid(1).join(QLatin1Char('\t'))); };
    ops[QStringLiteral("empty line")] = [&](const Line&) { rtf.AddLine(QString()); };
    ops[QStringLiteral("rule")] = [&](const Line& l) { l.Need(1); rtf.AddLine(QString(l.Int(1), QLatin1Char('_'))); };
    Run(ReadScript(script), ops);
    rtf.SaveToFile(out);
}

void RunChart(const QString& out, const QString& script)
{
    platform::charts::TChart chart;
    // Points at the series added last, which takes the "point" lines that follow; null until the
    // first "series" line. Once a new series begins, the earlier ones can get no more points.
    platform::charts::TChartSeries* series = nullptr;
    // Used only when saving, so a "size" line may stand anywhere in the script and the last one
    // wins.
    int width = 800, height = 600;
    std::map<QString, std::function<void(const Line&)>> ops;
    ops[QStringLiteral("title")] = [&](const Line& l) { chart.Title = l.Text(1); };
    ops[QStringLiteral("size")] = [&](const Line& l) { l.Need(2); width = l.Int(1); height = l.Int(2); };
    ops[QStringLiteral("axis")] = [&](const Line& l) {
        l.Need(2);
        // An unknown word selects the left axis for the moment, but the check below fails the line
        // before anything is changed. Empty minimum or increment fields leave the axis as it was.
        platform::charts::TChartAxis& axis = l.Text(1) == QStringLiteral("bottom") ? chart.BottomAxis : chart.LeftAxis;
        if (l.Text(1) != QStringLiteral("bottom") && l.Text(1) != QStringLiteral("left"))
            l.Fail(QStringLiteral("osa je „bottom“ nebo „left“"));
        axis.Title = l.Text(2);
        if (!l.Text(3).trimmed().isEmpty())
            axis.Minimum = l.Number(3);
        if (!l.Text(4).trimmed().isEmpty())
            axis.Increment = l.Number(4);
    };
    ops[QStringLiteral("series")] = [&](const Line& l) {
        l.Need(3);
        const QString style = l.Text(3).trimmed();
        using platform::charts::TSeriesStyle;
        const TSeriesStyle kind = style == QStringLiteral("dotted") ? TSeriesStyle::Dotted
                                  : style == QStringLiteral("cross") ? TSeriesStyle::Cross
                                  : style == QStringLiteral("circle") ? TSeriesStyle::Circle
                                                                      : TSeriesStyle::Line;
        // Line is also the fallback for unknown words, so the word itself is compared to tell a
        // real "line" from a misspelt style.
        if (kind == TSeriesStyle::Line && style != QStringLiteral("line"))
            l.Fail(QStringLiteral("styl je line, dotted, cross nebo circle"));
        series = &chart.AddSeries(l.Text(1), static_cast<platform::print::TColor>(l.Text(2).trimmed().toLongLong()), kind);
        if (!l.Text(4).trimmed().isEmpty())
            series->Width = l.Int(4);
    };
    ops[QStringLiteral("point")] = [&](const Line& l) {
        l.Need(2);
        if (!series)
            l.Fail(QStringLiteral("bod před první řadou"));
        series->AddXY(l.Number(1), l.Number(2));
    };
    Run(ReadScript(script), ops);
    chart.SaveToFile(out, width, height);
}

// The file type is judged by the suffix alone, in any letter case. Output goes to the caller's
// stream as tab-separated lines, which keeps it easy to compare as text.
void Dump(const QString& file, QTextStream& out)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QStringLiteral("xlsx") || suffix == QStringLiteral("xltx") || suffix == QStringLiteral("xlsm")) {
        TWorkbook book = TWorkbook::Load(file);
        for (const TDefinedName& name : book.Names())
            out << "jméno\t" << name.Name << "\t" << name.RefersTo << "\n";
        for (int i = 1; i <= book.SheetCount(); ++i) {
            TWorksheet& sheet = book.Sheet(i);
            out << "list\t" << sheet.Name() << "\n";
            for (const TRange& m : sheet.Merges())
                out << "sloučeno\t" << A1(m.Row1, m.Column1) << ":" << A1(m.Row2, m.Column2) << "\n";
            for (const TCellRef& cell : sheet.UsedCells()) {
                const QString formula = sheet.Formula(cell.Row, cell.Column);
                // A cell with a formula shows the formula, not its result; cells with neither
                // formula nor text are left out.
                const QString text = formula.isEmpty() ? sheet.Text(cell.Row, cell.Column) : formula;
                if (!text.isEmpty())
                    out << A1(cell.Row, cell.Column) << "\t" << text << "\n";
            }
        }
    } else if (suffix == QStringLiteral("docx") || suffix == QStringLiteral("dotx")) {
        const TDocxDocument document = TDocxDocument::Load(file);
        out << "tabulek\t" << document.TableCount() << "\n" << document.PlainText() << "\n";
    } else if (suffix == QStringLiteral("rtf")) {
        const TRtfDocument rtf = TRtfDocument::LoadFromFile(file);
        for (const TRtfParagraph& p : rtf.Paragraphs()) {
            // The first run stands for the whole paragraph: 12-point bold is printed as "12b", and
            // a paragraph without runs as 0.
            const double size = p.Runs.empty() ? 0 : p.Runs.front().Format.Size;
            const bool bold = !p.Runs.empty() && p.Runs.front().Format.Bold;
            out << size << (bold ? "b" : "") << "\t" << p.Text() << "\n";
        }
    } else if (suffix == QStringLiteral("pts")) {
        platform::print::TReport report;
        platform::print::LoadReportTemplate(report, file);
        const QSizeF page = report.PageSizeMm();
        out << "strana\t" << page.width() << " x " << page.height() << " mm\n";
        out << "skupin\t" << report.Groups.size() << "\n";
    } else {
        throw std::runtime_error(QStringLiteral("Soubor „%1“: neznámý druh (xlsx, docx, rtf, pts).").arg(file).toStdString());
    }
}

} // namespace doctool
