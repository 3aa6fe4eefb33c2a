/*
 * Turns the text of a template into a filled TReport. ParseReportTemplate goes through the lines
 * once: "I" lines set the title, paper, bands and groups, and the other kinds each add one item to
 * a band. Context carries the current line number for error messages and collects groups by
 * number, so a group's items may come before or after its own "I" line. The groups are moved into
 * the report only at the end. An error throws TPrintError and leaves in the report whatever bands
 * and settings were read before it.
 */
#include "platform/print/report/reporttemplate.h"

#include "platform/fs/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform::print {

namespace {

struct Context {
    TReport& report;
    QString name;
    QString directory;
    int line = 0;

    // Marked as never returning, which lets Band end with a call to it and no return value.
    [[noreturn]] void Fail(const QString& why) const
    {
        throw TPrintError(
            QStringLiteral("Soubor „%1“ není šablona sestavy: řádek %2: %3").arg(name).arg(line).arg(why).toStdString());
    }

    // A missing field reads as empty text and so fails like any other non-number. Fields are
    // counted from 0 here but from 1 in the message: index 6 is reported as field 7. The text
    // "120" gives 12.0.
    double Tenths(const QStringList& f, int i) const
    {
        bool ok = false;
        const double value = f.value(i).trimmed().toDouble(&ok);
        if (!ok)
            Fail(QStringLiteral("pole %1 není číslo").arg(i + 1));
        return value / 10.0;
    }

    // Unlike Tenths this never fails; blank or unreadable text gives the fallback.
    int Integer(const QStringList& f, int i, int fallback) const
    {
        bool ok = false;
        const int value = f.value(i).trimmed().toInt(&ok);
        return ok ? value : fallback;
    }

    // Creates the group on first mention and notes its number once. References into a std::map
    // stay valid when more groups are inserted, so a returned group or band can be kept while
    // others are added.
    TReportGroup& Group(int n)
    {
        if (!groups.count(n))
            order.push_back(n);
        return groups[n];
    }

    // Digits name the fixed bands, and H or F with a number names the header or footer of that
    // group, so "F1" is the footer of group 1. No code leads to the report's ColumnHeader; a
    // template puts its column headings in the page header, code 1.
    TReportBand& Band(const QString& code)
    {
        const QString c = code.trimmed().toUpper();
        if (c == QStringLiteral("0"))
            return report.TitleBand;
        if (c == QStringLiteral("1"))
            return report.PageHeader;
        if (c == QStringLiteral("2"))
            return report.Detail;
        if (c == QStringLiteral("3"))
            return report.Summary;
        if (c == QStringLiteral("4"))
            return report.PageFooter;
        if ((c.startsWith(QLatin1Char('H')) || c.startsWith(QLatin1Char('F'))) && c.size() > 1) {
            bool ok = false;
            const int n = c.mid(1).toInt(&ok);
            // The same range of 0 to 99 is required of group numbers on the "I,4" lines.
            if (ok && n >= 0 && n < 100)
                return c.startsWith(QLatin1Char('H')) ? Group(n).Header : Group(n).Footer;
        }
        Fail(QStringLiteral("neznámý pruh „%1“").arg(code));
    }

    static TReportAlignment Alignment(const QString& text)
    {
        const QString a = text.trimmed().toUpper();
        if (a == QStringLiteral("C") || a == QStringLiteral("1"))
            return TReportAlignment::Centre;
        if (a == QStringLiteral("R") || a == QStringLiteral("2"))
            return TReportAlignment::Right;
        return TReportAlignment::Left;
    }

    TReportItem Item(TReportItemKind kind, const QStringList& f) const
    {
        // Fields 0 and 1 are the line kind and the band, and 2 to 5 are the rectangle, so six are
        // the least an item can have.
        if (f.size() < 6)
            Fail(QStringLiteral("chybí poloha prvku"));
        TReportItem item;
        item.Kind = kind;
        item.Rect = QRectF(Tenths(f, 2), Tenths(f, 3), Tenths(f, 4), Tenths(f, 5));
        return item;
    }

    void Text(TReportItem& item, const QStringList& f) const
    {
        item.Alignment = Alignment(f.value(6));
        if (!f.value(7).trimmed().isEmpty() || !f.value(8).trimmed().isEmpty()) {
            // Starts from the report's font as it is at this moment, so the "I,1" line that sets
            // it has to come before items that give only a name or only a size. With both blank
            // the item's own font is left alone, and the style in field 9 is not read.
            TReportFont font = report.Font;
            if (!f.value(7).trimmed().isEmpty())
                font.Name = f.value(7).trimmed();
            bool ok = false;
            const double size = f.value(8).trimmed().toDouble(&ok);
            if (ok && size > 0)
                font.Size = size;
            font.Style = FontStylesFromText(f.value(9).trimmed());
            item.Font = font;
        }
    }

    std::map<int, TReportGroup> groups;
    std::vector<int> order;
};

QImage LoadPicture(const Context& context, const QString& file)
{
    // Pictures stay inside the template's folder.
    const QString clean = QDir::cleanPath(file.trimmed());
    // The path is tested after cleaning, because cleaning folds inner steps: "a/../../b.png"
    // becomes "../b.png" and is caught by its start. The colon test refuses drive letters and Qt
    // resource paths.
    if (clean.isEmpty() || QDir::isAbsolutePath(clean) || clean.startsWith(QStringLiteral("..")) || clean.contains(QLatin1Char(':')))
        context.Fail(QStringLiteral("obrázek „%1“ leží mimo složku šablony").arg(file));
    const QString path = platform::ResolveInDir(context.directory, clean);
    QImage picture(path.isEmpty() ? QDir(context.directory).filePath(clean) : path);
    if (picture.isNull())
        context.Fail(QStringLiteral("obrázek „%1“ nelze načíst").arg(file));
    return picture;
}

} // namespace

// Quotes may open anywhere in a field, and commas between them are kept as text. An unclosed quote
// runs to the end of the line without an error. An empty line gives one empty field.
QStringList SplitTemplateLine(const QString& line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Inside quotes a doubled quote stands for one, and the extra step of i skips its
                // second half.
                if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no comma after it, so it is added here; a line ending in a comma thus
    // gets a final empty field.
    fields << field;
    return fields;
}

QString FindReportTemplate(const QString& directory, const QString& name)
{
    QString file = name.trimmed();
    if (!file.endsWith(QStringLiteral(".pts"), Qt::CaseInsensitive))
        file += QStringLiteral(".pts");
    const QString found = platform::ResolveInDir(directory, file);
    if (found.isEmpty() || !QFileInfo(found).isFile())
        throw TPrintError(QStringLiteral("Šablona sestavy „%1“ nebyla nalezena.").arg(QDir(directory).filePath(file)).toStdString());
    return found;
}

void LoadReportTemplate(TReport& report, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TPrintError(QStringLiteral("Šablonu sestavy „%1“ nelze otevřít.").arg(path).toStdString());
    const QByteArray bytes = file.readAll();
    ParseReportTemplate(report, QString::fromUtf8(bytes), path, QFileInfo(path).absolutePath());
}

void ParseReportTemplate(TReport& report, const QString& text, const QString& name, const QString& directory)
{
    // Filled by position, so the order of the members in Context matters.
    Context context{report, name, directory, 0, {}, {}};
    bool layout = false;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        // Counted before blank and comment lines are skipped, so that messages give the line
        // number an editor shows.
        ++context.line;
        const QString line = raw.endsWith(QLatin1Char('\r')) ? raw.chopped(1) : raw;
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        const QStringList f = SplitTemplateLine(line);
        const QString kind = f.value(0).trimmed();
        if (kind == QStringLiteral("I")) {
            layout = true;
            const QString what = f.value(1).trimmed();
            if (what == QStringLiteral("1")) {
                if (!f.value(2).isEmpty())
                    report.Title = f.value(2);
                if (!f.value(3).trimmed().isEmpty())
                    report.Font.Name = f.value(3).trimmed();
                if (f.value(4).trimmed().toDouble() > 0)
                    report.Font.Size = f.value(4).trimmed().toDouble();
            } else if (what == QStringLiteral("2")) {
                const QString paper = f.value(2).trimmed().toUpper();
                // Anything but "8" or "A3" falls back to A4.
                report.Paper = paper == QStringLiteral("8") || paper == QStringLiteral("A3") ? QPageSize::A3 : QPageSize::A4;
                const QString orientation = f.value(3).trimmed().toUpper();
                report.Orientation = orientation == QStringLiteral("1") || orientation.startsWith(QLatin1Char('L'))
                                         ? QPageLayout::Landscape
                                         : QPageLayout::Portrait;
                // The order in the line is left, top, bottom, right. Fields 4 and 5 are not read.
                report.LeftMargin = context.Tenths(f, 6);
                report.TopMargin = context.Tenths(f, 7);
                report.BottomMargin = context.Tenths(f, 8);
                report.RightMargin = context.Tenths(f, 9);
            } else if (what == QStringLiteral("3")) {
                TReportBand& band = context.Band(f.value(2));
                band.Present = f.value(3).trimmed() != QStringLiteral("0");
                // The height of an absent band is not read, so it may be left blank.
                band.Height = band.Present ? context.Tenths(f, 4) : 0;
                if (&band == &report.Detail)
                    band.Stretch = true;
            } else if (what == QStringLiteral("4")) {
                bool ok = false;
                const int n = f.value(2).trimmed().toInt(&ok);
                if (!ok || n < 0 || n >= 100)
                    context.Fail(QStringLiteral("neplatné číslo skupiny"));
                TReportGroup& group = context.Group(n);
                group.Key = f.value(3);
                group.Header.Present = context.Integer(f, 4, 0) > 0;
                group.Header.Height = group.Header.Present ? context.Tenths(f, 5) : 0;
                group.Footer.Present = context.Integer(f, 6, 0) > 0;
                group.Footer.Height = group.Footer.Present ? context.Tenths(f, 7) : 0;
                const QString end = f.value(8).trimmed().toUpper();
                group.FooterAtPageBottom = end == QStringLiteral("B");
                group.NewPageAfterFooter = end == QStringLiteral("P");
            } else {
                context.Fail(QStringLiteral("neznámý řádek rozvržení „%1“").arg(what));
            }
            continue;
        }
        TReportItem item;
        if (kind == QStringLiteral("T")) {
            item = context.Item(TReportItemKind::Label, f);
            context.Text(item, f);
            item.Text = f.value(10);
            // The kind decides this, not the line letter: a "T" line with the {PAGE} mark becomes
            // a page number item and keeps its whole text.
            if (item.Text.contains(QStringLiteral("{PAGE}")))
                item.Kind = TReportItemKind::PageNumber;
        } else if (kind == QStringLiteral("F")) {
            item = context.Item(TReportItemKind::Field, f);
            context.Text(item, f);
            item.Text = f.value(10);
            item.Mask = f.value(11);
            item.WordWrap = f.value(12).trimmed().toUpper() == QStringLiteral("W");
            if (item.Text.trimmed().isEmpty())
                context.Fail(QStringLiteral("pole bez výrazu"));
        } else if (kind == QStringLiteral("L") || kind == QStringLiteral("R")) {
            item = context.Item(kind == QStringLiteral("L") ? TReportItemKind::Line : TReportItemKind::Box, f);
            if (!f.value(6).trimmed().isEmpty())
                item.PenWidth = context.Tenths(f, 6);
        } else if (kind == QStringLiteral("G")) {
            item = context.Item(TReportItemKind::Picture, f);
            item.Picture = LoadPicture(context, f.value(6));
        } else {
            // Cut to 20 characters because a file of another format may have one huge line with no
            // comma.
            context.Fail(QStringLiteral("neznámý druh řádku „%1“").arg(kind.left(20)));
        }
        context.Band(f.value(1)).Add(std::move(item));
    }
    if (!layout)
        throw TPrintError(QStringLiteral("Soubor „%1“ není šablona sestavy: chybí řádky rozvržení „I“.").arg(name).toStdString());
    report.Groups.clear();
    // Groups follow their numbers, not the order of the lines, so group 1 precedes group 2 even
    // when it is written later. A group known only from an item line is included too.
    std::sort(context.order.begin(), context.order.end());
    for (int n : context.order)
        report.Groups.push_back(std::move(context.groups[n]));
}

} // namespace platform::print
