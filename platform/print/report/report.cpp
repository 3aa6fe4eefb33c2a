/*
 * Lays out a banded report into pages of drawing operations in millimetres, then paints those
 * pages on a canvas, a PDF, a printer or an image. Prepare hands the work to TLayout, which copies
 * the records, compiles the expressions and walks the records once, placing bands from the top
 * down. Band heights, page numbers and running sums depend on one another, so the order of
 * rendering, page breaks, accumulation and resets in Run is essential. Painting only scales the
 * stored operations to the device, and the outputs share the pages until Prepare runs again.
 */
#include "platform/print/report/report.h"

#include "platform/print/printer.h"
#include "platform/print/surfaces.h"
#include "platform/text/numbers.h"
#include "platform/text/dates.h"

#include <QDate>
#include <QFontMetricsF>
#include <QHash>

#include <cmath>

namespace platform::print {

namespace {

// Text measured at 720 dots per inch: a tenth of a point per pixel.
constexpr double kMeasureDpi = 720;

QFont MeasureFont(const TReportFont& font)
{
    TFont f(static_cast<int>(kMeasureDpi));
    f.SetName(font.Name);
    // A 10 point font gives 10 * 720 / 72 = 100, so heights stay precise enough that rounding
    // hardly shifts a line break.
    f.SetHeight(-static_cast<int>(std::lround(font.Size * kMeasureDpi / 72)));
    f.SetStyle(font.Style);
    return f.ToQFont();
}

double MmToMeasure(double mm) { return mm / 25.4 * kMeasureDpi; }
double MeasureToMm(double px) { return px * 25.4 / kMeasureDpi; }

// A wrapped field's lines: words (split at blanks) fill a line while they
// fit `width` by `textWidth`. The lines are broken once, at the measuring
// resolution, and every device draws them so, so that a grown band holds
// every drawn line also where the screen's fonts run wider.
template <typename TWidth>
QStringList WrapLines(const QString& text, double width, TWidth textWidth)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // The first word of a line is taken without a width test, so a word wider than the field
        // stands alone and overflows instead of leaving an empty line before it. At a width of 7
        // characters "aaa bbb ccc" becomes "aaa bbb" and "ccc", because an exact fit still counts
        // as fitting.
        if (!line.isEmpty() && textWidth(candidate) > width) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    // The last line is added unconditionally, so the result has at least one line, even for an
    // empty text.
    lines << line;
    return lines;
}

QString ValueText(const QVariant& value, const QString& mask)
{
    // The stored type decides the form, and the mask applies to numbers only. An invalid value, as
    // Lookup gives when there is no record, ends in the default case and prints as blank.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Double:
    case QMetaType::Float:
        return mask.isEmpty() ? platform::FormatGeneral(value.toDouble()) : FormatMask(value.toDouble(), mask);
    case QMetaType::QDate: return platform::DateText(value.toDate());
    case QMetaType::QDateTime: return platform::DateTimeText(value.toDateTime());
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("Ano") : QStringLiteral("Ne");
    default: return value.isNull() ? QString() : value.toString();
    }
}

} // namespace

// The single pass over the records that makes the pages.
struct TReport::TLayout {
    TReport& report;
    QSizeF page;
    // Top of the next band, in mm from the page's top edge; Place moves it down.
    double y = 0;
    // Lowest edge a body band may reach, in mm from the page's top edge.
    double bottomLimit = 0;
    // Set once a body band stands on the page. Titles and headers do not count, which keeps a page
    // with headers alone from being broken again.
    bool bodyOnPage = false;
    // A break asked for by a group footer, held back until another body band needs room.
    bool pendingNewPage = false;
    // Filled completely before the first Lookup, which keeps pointers to its elements; it must not
    // grow afterwards.
    std::vector<QVariantList> records;
    // Keys are upper case, so names match in any case. Of columns whose names differ only in case,
    // the last one wins.
    QHash<QString, int> fieldIndex;
    // Compiled expressions of field items, by item address.
    std::map<const TReportItem*, TExpression> expressions;
    // Aggregating expressions by scope: -2 report, -1 page, g group g.
    std::vector<std::pair<TExpression*, int>> aggregates;

    explicit TLayout(TReport& r) : report(r), page(r.PageSizeMm()) {}

    // Field names as the expressions write them, to their column.
    QHash<QString, int> spelled;

    // The returned function holds this layout and the record's address, so it must not outlive
    // either. Each spelling is upper-cased and searched once, then answered from `spelled`, where
    // -1 marks an unknown name. A null record gives an invalid value for any field.
    TFieldLookup Lookup(const QVariantList* record)
    {
        return [this, record](const QString& name) -> QVariant {
            auto found = spelled.constFind(name);
            if (found == spelled.constEnd())
                found = spelled.insert(name, fieldIndex.value(name.toUpper(), -1));
            if (*found < 0 || !record)
                return QVariant();
            return record->value(*found);
        };
    }

    // Compiles the band's field items and files those with sums under `scope`. It does not look at
    // Present, so a bad expression in an absent band is reported too.
    void Compile(TReportBand& band, int scope)
    {
        for (TReportItem& item : band.Items) {
            if (item.Kind != TReportItemKind::Field)
                continue;
            TExpression expression;
            try {
                expression = TExpression::Parse(item.Text);
            } catch (const TExpressionError& error) {
                // Callers of Prepare then have one error type to catch for layout errors found
                // here.
                throw TPrintError(error.what());
            }
            for (const QString& field : expression.Fields())
                if (!fieldIndex.contains(field.toUpper()))
                    throw TPrintError(
                        QStringLiteral("Sestava „%1“: data nemají pole „%2“.").arg(report.Title, field).toStdString());
            // A std::map does not move its elements, so the pointer kept in `aggregates` stays
            // valid while further items are added.
            auto& stored = expressions[&item] = std::move(expression);
            if (stored.HasAggregates())
                aggregates.push_back({&stored, scope});
        }
    }

    // With `page` set, only page sums restart and `scopeFrom` is ignored. Otherwise the scopes
    // from `scopeFrom` up restart: with three groups, a change in group 1 clears scopes 1 and 2
    // and keeps group 0, the page (-1) and the report (-2).
    void Reset(int scopeFrom, bool page)
    {
        for (auto& [expression, scope] : aggregates)
            if ((page && scope == -1) || (!page && scope >= scopeFrom))
                expression->ResetAggregates();
    }

    QString LabelText(const QString& text, int pageNumber) const
    {
        QString out = text;
        // Parameters are replaced from the highest number down, so a placeholder with a lower
        // number inside a parameter's text is itself replaced, as are {PAGE} and {DATE}.
        for (int i = report.Parameters.size(); i >= 1; --i)
            out.replace(QStringLiteral("{P%1}").arg(i), report.Parameters.at(i - 1));
        out.replace(QStringLiteral("{PAGE}"), QString::number(pageNumber));
        out.replace(QStringLiteral("{DATE}"), platform::DateText(QDate::currentDate()));
        return out;
    }

    // The band's items as page operations (positions relative to the
    // band), and the height it needs.
    double Render(const TReportBand& band, const TFieldLookup& fields, std::vector<TPageOp>& ops)
    {
        // Operations are appended to `ops`, so a caller that renders a band again has to clear the
        // vector first.
        double height = band.Height;
        // StartPage has already added the open page, so the count is its 1-based number.
        const int pageNumber = static_cast<int>(report.pages_.size());
        for (const TReportItem& item : band.Items) {
            TPageOp op;
            op.Kind = item.Kind;
            op.Rect = item.Rect;
            op.Font = item.Font.value_or(report.Font);
            op.Alignment = item.Alignment;
            op.WordWrap = item.WordWrap;
            op.PenWidth = item.PenWidth;
            op.Color = item.Color;
            // Only the address is stored, so the item must stay in place as long as the page is
            // painted.
            op.Picture = item.Picture.isNull() ? nullptr : &item.Picture;
            switch (item.Kind) {
            case TReportItemKind::Label: op.Text = LabelText(item.Text, pageNumber); break;
            // at() throws for an item without a compiled expression, so a band has to pass through
            // Compile before it is rendered.
            case TReportItemKind::Field: op.Text = ValueText(expressions.at(&item).Evaluate(fields), item.Mask); break;
            case TReportItemKind::PageNumber:
                op.Text = item.Text.isEmpty() ? QString::number(pageNumber) : LabelText(item.Text, pageNumber);
                break;
            case TReportItemKind::Date: op.Text = platform::DateText(QDate::currentDate()); break;
            default: break;
            }
            if (op.WordWrap && !op.Text.isEmpty()) {
                const QFontMetricsF metrics(MeasureFont(op.Font));
                op.Lines = WrapLines(op.Text, MmToMeasure(op.Rect.width()),
                                     [&metrics](const QString& t) { return metrics.horizontalAdvance(t); });
                const double line = MeasureToMm(metrics.height());
                const double needed = op.Lines.size() * line;
                // With a band of 5 mm, a field of 4 mm and three lines of 4 mm, `needed` is 12 and
                // the band grows to 5 + 12 - 4 = 13, which keeps the 1 mm below the text. The
                // tallest field of the band decides.
                if (band.Stretch && needed > op.Rect.height()) {
                    // Each further line adds a line to the band, so that a grown
                    // row keeps the spacing of single rows below its last line.
                    height = std::max(height, band.Height + needed - std::min(op.Rect.height(), line));
                    op.Rect.setHeight(needed);
                }
            }
            ops.push_back(std::move(op));
        }
        // Rules through the band follow it when it grows.
        if (height > band.Height)
            for (size_t i = 0; i < band.Items.size(); ++i) {
                // Each item has added exactly one operation, so the last Items.size() entries of
                // `ops` match the items by index. Only vertical lines spanning the whole declared
                // height, within 0.01 mm, are lengthened; boxes and shorter lines keep their size.
                const TReportItem& item = band.Items[i];
                TPageOp& op = ops[ops.size() - band.Items.size() + i];
                if (item.Kind == TReportItemKind::Line && item.Rect.width() == 0 && item.Rect.top() <= 0.01 &&
                    item.Rect.bottom() >= band.Height - 0.01)
                    op.Rect.setBottom(height);
            }
        return height;
    }

    // Turns band positions into page positions and moves the operations out, so `ops` cannot be
    // emitted a second time.
    void Emit(std::vector<TPageOp>& ops, double top)
    {
        auto& page = report.pages_.back().Ops;
        for (TPageOp& op : ops) {
            op.Rect.translate(report.LeftMargin, top);
            page.push_back(std::move(op));
        }
    }

    void StartPage()
    {
        // The page must exist before any band is placed, since Render numbers it by the page count
        // and Emit writes to the last page.
        report.pages_.emplace_back();
        y = report.TopMargin;
        bodyOnPage = false;
        pendingNewPage = false;
        Reset(0, true);
        if (report.pages_.size() == 1)
            Place(report.TitleBand, Lookup(records.empty() ? nullptr : &records.front()), false);
        // Headers show the record about to be placed. After the loop in Run, `current` is past the
        // end and the last record serves instead.
        const QVariantList* record = current < records.size() ? &records[current] : (records.empty() ? nullptr : &records.back());
        Place(report.PageHeader, Lookup(record), false);
        Place(report.ColumnHeader, Lookup(record), false);
    }

    void FinishPage(const TFieldLookup& fields)
    {
        if (!report.PageFooter.Present)
            return;
        std::vector<TPageOp> ops;
        const double height = Render(report.PageFooter, fields, ops);
        // The footer's lower edge sits on the bottom margin, so a footer that grows extends
        // upwards.
        Emit(ops, page.height() - report.BottomMargin - height);
    }

    void NewPage(const TFieldLookup& fields)
    {
        // The footer comes first because StartPage clears the page sums it prints and opens the
        // page that Emit would then write to.
        FinishPage(fields);
        StartPage();
    }

    // Places a band below the last one, breaking the page when it does
    // not fit. `body` bands break pages; headers placed by StartPage do not.
    void Place(const TReportBand& band, const TFieldLookup& fields, bool body, bool atBottom = false,
               std::vector<TPageOp>* rendered = nullptr, double renderedHeight = 0)
    {
        // An absent band takes no room and leaves a pending page break waiting.
        if (!band.Present)
            return;
        std::vector<TPageOp> ops;
        double height = renderedHeight;
        if (rendered)
            ops = std::move(*rendered);
        else
            height = Render(band, fields, ops);
        if (body) {
            // The overflow test needs a body band on the page, otherwise a band taller than a page
            // would break forever. The 1e-9 absorbs rounding, so a band that fits exactly stays.
            if (pendingNewPage || (band.NewPageBefore && bodyOnPage) || (y + height > bottomLimit + 1e-9 && bodyOnPage)) {
                NewPage(fields);
                // The first rendering belongs to the old page; its page number and page sums are
                // out of date on the new one.
                ops.clear();
                Render(band, fields, ops);
            }
            bodyOnPage = true;
        }
        // With a limit of 277, a height of 20 and y at 100, the band starts at 257. The maximum
        // keeps it from covering bands already placed.
        const double top = atBottom ? std::max(y, bottomLimit - height) : y;
        Emit(ops, top);
        y = top + height;
    }

    // Index of the record being laid out; a member because StartPage reads it to choose the
    // headers' record.
    size_t current = 0;

    void Run()
    {
        auto& source = *report.source_;
        const QStringList names = source.FieldNames();
        for (int i = 0; i < names.size(); ++i)
            fieldIndex.insert(names.at(i).toUpper(), i);
        // Rows are copied because group footers need the record before the current one, while the
        // source is only read forward.
        for (source.First(); !source.Eof(); source.Next()) {
            QVariantList row;
            row.reserve(names.size());
            for (int i = 0; i < names.size(); ++i)
                row.push_back(source.Value(i));
            records.push_back(std::move(row));
        }
        // Everything is compiled before the old pages are cleared, so a bad expression leaves an
        // earlier layout in place. Sums in a detail have report scope and run on from row to row:
        // values 5 and 7 print as 5 and 12.
        Compile(report.TitleBand, -2);
        Compile(report.PageHeader, -2);
        Compile(report.ColumnHeader, -2);
        Compile(report.Detail, -2);
        Compile(report.Summary, -2);
        Compile(report.PageFooter, -1);
        std::vector<TExpression> keys;
        for (size_t g = 0; g < report.Groups.size(); ++g) {
            Compile(report.Groups[g].Header, static_cast<int>(g));
            Compile(report.Groups[g].Footer, static_cast<int>(g));
            try {
                keys.push_back(TExpression::Parse(report.Groups[g].Key));
            } catch (const TExpressionError& error) {
                throw TPrintError(error.what());
            }
        }
        // On portrait A4 with a 10 mm margin and a 15 mm footer this is 297 - 10 - 15 = 272.
        bottomLimit = page.height() - report.BottomMargin - (report.PageFooter.Present ? report.PageFooter.Height : 0);
        report.pages_.clear();
        Reset(-2, false);
        for (auto& [expression, scope] : aggregates)
            expression->ResetAggregates();
        // The first page is opened even without records, so an empty report still yields one page.
        StartPage();

        // A detail with sums or page numbers is rendered after its record counts.
        const bool detailAggregates = std::any_of(report.Detail.Items.begin(), report.Detail.Items.end(), [this](const TReportItem& item) {
            return item.Kind == TReportItemKind::PageNumber ||
                   (item.Kind == TReportItemKind::Field && expressions.at(&item).HasAggregates());
        });
        std::vector<QString> previousKeys(keys.size());
        for (current = 0; current < records.size(); ++current) {
            const TFieldLookup fields = Lookup(&records[current]);
            // Index of the outermost group whose key changed; keys.size() means none did. From
            // keys (A, 1) to (B, 1) it is 0, so the inner group starts again although its own key
            // is equal.
            size_t changed = keys.size();
            for (size_t g = 0; g < keys.size(); ++g) {
                const QString key = keys[g].Evaluate(fields).toString();
                if (current == 0 || key != previousKeys[g]) {
                    changed = std::min(changed, g);
                }
                // Stored for every group on each record, so the loop must not stop at the first
                // change.
                previousKeys[g] = key;
            }
            // The closing groups print with their last record and before Reset, while their sums
            // still hold exactly their own records.
            if (current > 0 && changed < keys.size())
                GroupFooters(changed, Lookup(&records[current - 1]));
            if (changed < keys.size()) {
                Reset(static_cast<int>(changed), false);
                for (size_t g = changed; g < keys.size(); ++g)
                    Place(report.Groups[g].Header, fields, true);
            }
            // The detail decides its page before its record counts there.
            // The detail decides its page before its record counts there;
            // its items are rendered once unless a new page came between.
            std::vector<TPageOp> ops;
            // Rendered ahead of Accumulate so that a break here prints a page footer without this
            // record. If 30 rows fill a page, the 31st makes the footer count 30 and is then
            // counted on the new page.
            double height = report.Detail.Present ? Render(report.Detail, fields, ops) : 0;
            if (report.Detail.Present && bodyOnPage && (pendingNewPage || y + height > bottomLimit + 1e-9)) {
                NewPage(fields);
                ops.clear();
                height = Render(report.Detail, fields, ops);
            }
            // Runs once per record whether or not there is a detail band, so a report of group
            // footers alone still gets its totals.
            for (auto& [expression, scope] : aggregates)
                expression->Accumulate(fields);
            if (detailAggregates) {
                ops.clear();
                height = Render(report.Detail, fields, ops);
            }
            Place(report.Detail, fields, true, false, &ops, height);
        }
        // Stays null without records; the summary and the last page footer are still placed, with
        // invalid values for their fields.
        const QVariantList* last = records.empty() ? nullptr : &records.back();
        if (!records.empty())
            GroupFooters(0, Lookup(last));
        Place(report.Summary, Lookup(last), true);
        FinishPage(Lookup(last));
    }

    void GroupFooters(size_t downTo, const TFieldLookup& fields)
    {
        // Footers close from the innermost group outwards. The test precedes the decrement, so the
        // unsigned index does not wrap at 0: three groups with `downTo` 1 visit 2, then 1.
        for (size_t g = report.Groups.size(); g-- > downTo;) {
            const TReportGroup& group = report.Groups[g];
            Place(group.Footer, fields, true, group.FooterAtPageBottom);
            // The break waits for the next body band, so a report that ends with this footer gets
            // no blank last page.
            if (group.FooterAtPageBottom || group.NewPageAfterFooter)
                pendingNewPage = true;
        }
    }
};

TReportItem MakeLabel(const QRectF& rect, const QString& text, TReportAlignment alignment)
{
    TReportItem item;
    item.Rect = rect;
    item.Text = text;
    item.Alignment = alignment;
    return item;
}

TReportItem MakeField(const QRectF& rect, const QString& expression, const QString& mask,
                      std::optional<TReportAlignment> alignment)
{
    TReportItem item;
    item.Kind = TReportItemKind::Field;
    item.Rect = rect;
    item.Text = expression;
    item.Mask = mask;
    item.Alignment = alignment.value_or(mask.isEmpty() ? TReportAlignment::Left : TReportAlignment::Right);
    return item;
}

TReport::TReport() = default;
TReport::~TReport() = default;

// Bands are searched in the order listed, then the groups from the outermost, and the first match
// wins. The pointer leads into the band's Items, so adding items to that band can invalidate it.
TReportItem* TReport::FindItem(const QString& name)
{
    auto inBand = [&](TReportBand& band) -> TReportItem* {
        for (TReportItem& item : band.Items)
            if (item.Name.compare(name, Qt::CaseInsensitive) == 0)
                return &item;
        return nullptr;
    };
    for (TReportBand* band : {&TitleBand, &PageHeader, &ColumnHeader, &Detail, &PageFooter, &Summary})
        if (TReportItem* item = inBand(*band))
            return item;
    for (TReportGroup& group : Groups)
        for (TReportBand* band : {&group.Header, &group.Footer})
            if (TReportItem* item = inBand(*band))
                return item;
    return nullptr;
}

void TReport::SetLabel(const QString& name, const QString& text)
{
    TReportItem* item = FindItem(name);
    if (!item)
        throw TPrintError(QStringLiteral("Sestava „%1“ nemá popisek „%2“.").arg(Title, name).toStdString());
    // Pages already laid out keep their own text; the change shows after the next Prepare.
    item->Text = text;
}

QSizeF TReport::PageSizeMm() const
{
    const QSizeF size = QPageSize(Paper).size(QPageSize::Millimeter);
    return Orientation == QPageLayout::Landscape ? size.transposed() : size;
}

const std::vector<TReportPage>& TReport::Prepare()
{
    // Stands in when no source is set, so Run can rely on one. It lives only for this call, hence
    // `source_` is put back on both the normal and the throwing path.
    TRowSource empty({}, {});
    TRecordSource* kept = source_;
    if (!source_)
        source_ = &empty;
    TLayout layout(*this);
    try {
        layout.Run();
    } catch (...) {
        source_ = kept;
        throw;
    }
    source_ = kept;
    return pages_;
}

void TReport::PaintPage(int index, TCanvas& canvas) const
{
    // An index outside the prepared pages draws nothing.
    if (index < 0 || index >= static_cast<int>(pages_.size()))
        return;
    const double scale = canvas.Dpi() / 25.4;
    // Edges are rounded from their page position, not from a rounded width, so items that share an
    // edge in mm share it in pixels.
    auto px = [scale](double mm) { return static_cast<int>(std::lround(mm * scale)); };
    for (const TPageOp& op : pages_[static_cast<size_t>(index)].Ops) {
        const int left = px(op.Rect.left());
        const int top = px(op.Rect.top());
        const int right = px(op.Rect.right());
        const int bottom = px(op.Rect.bottom());
        switch (op.Kind) {
        case TReportItemKind::Line:
        case TReportItemKind::Box: {
            canvas.Pen().Color = op.Color;
            // A thin pen would round to nothing on a coarse device: 0.1 mm at 96 dpi is 0.38
            // pixels, and is drawn as 1.
            canvas.Pen().Width = std::max(1, px(op.PenWidth));
            canvas.Pen().Style = TPenStyle::psSolid;
            if (op.Kind == TReportItemKind::Line) {
                canvas.MoveTo(left, top);
                canvas.LineTo(right, bottom);
            } else {
                // Operations are painted in item order, so a filled box would hide what was drawn
                // inside it before.
                canvas.Brush().Style = TBrushStyle::bsClear;
                canvas.Rectangle(left, top, right, bottom);
            }
            break;
        }
        case TReportItemKind::Fill:
            canvas.Brush().Style = TBrushStyle::bsSolid;
            canvas.Brush().Color = op.Color;
            canvas.FillRect(Rect(left, top, right, bottom));
            break;
        case TReportItemKind::Picture:
            if (op.Picture)
                canvas.StretchDraw(Rect(left, top, right, bottom), *op.Picture);
            break;
        default: {
            if (op.Text.isEmpty())
                break;
            TFont& font = canvas.Font();
            font.SetName(op.Font.Name);
            // The font has to be set before the text is measured below. 10 points at 600 dpi give
            // a height of 83 pixels.
            font.SetHeight(-static_cast<int>(std::lround(op.Font.Size * canvas.Dpi() / 72)));
            font.SetStyle(op.Font.Style);
            font.SetColor(clBlack);
            font.SetOrientation(0);
            canvas.Brush().Style = TBrushStyle::bsClear;
            // The breaks come from the layout, so a line is not broken anew here even if it runs
            // wider on this device.
            const QStringList lines = op.WordWrap ? op.Lines : QStringList{op.Text};
            const int lineHeight = canvas.TextHeight(op.Text);
            for (int i = 0; i < lines.size(); ++i) {
                const int width = canvas.TextWidth(lines[i]);
                int x = left;
                // With edges at 100 and 300 and a text 80 wide, centred text starts at 160 and
                // right-aligned text at 220.
                if (op.Alignment == TReportAlignment::Centre)
                    x = left + (right - left - width) / 2;
                else if (op.Alignment == TReportAlignment::Right)
                    x = right - width;
                canvas.TextOut(x, top + i * lineHeight, lines[i]);
            }
        }
        }
    }
}

void TReport::SaveToPdf(const QString& path, int dpi)
{
    // An existing layout is reused, so changed items or data need a Prepare call before saving.
    if (pages_.empty())
        Prepare();
    TPdfDocument pdf(path, dpi, QPageSize(Paper), Orientation);
    pdf.SetTitle(Title);
    pdf.BeginDoc();
    for (int i = 0; i < static_cast<int>(pages_.size()); ++i) {
        if (i > 0)
            pdf.NewPage();
        PaintPage(i, pdf.Canvas());
    }
    pdf.EndDoc();
}

void TReport::Print(TPrinter& printer)
{
    if (pages_.empty())
        Prepare();
    // Within a job that is already open, the paper, orientation and title stay as they are, and
    // the caller ends the job. A new page is begun there only if the current one has been touched.
    const bool ownJob = !printer.Printing();
    if (ownJob) {
        printer.SetTitle(Title);
        printer.SetPaperSize(Paper);
        printer.SetOrientation(Orientation == QPageLayout::Landscape ? TPrinterOrientation::poLandscape
                                                                     : TPrinterOrientation::poPortrait);
        printer.BeginDoc();
    } else if (printer.PageTouched()) {
        printer.NewPage();
    }
    for (int i = 0; i < static_cast<int>(pages_.size()); ++i) {
        if (i > 0)
            printer.NewPage();
        PaintPage(i, printer.Canvas());
    }
    if (ownJob)
        printer.EndDoc();
}

QImage TReport::PageImage(int index, int dpi) const
{
    const QSizeF size = PageSizeMm();
    // A4 portrait at 96 dpi gives 794 by 1123 pixels. The page must have been prepared before,
    // since nothing is laid out here.
    TImageCanvas image(static_cast<int>(std::lround(size.width() / 25.4 * dpi)),
                       static_cast<int>(std::lround(size.height() / 25.4 * dpi)), dpi);
    PaintPage(index, image.Canvas());
    return image.Image();
}

} // namespace platform::print
