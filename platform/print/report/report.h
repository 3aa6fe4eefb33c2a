#pragma once
// Band reports: one model for the report forms declared in code and for
// the text templates. A report has a page (size, orientation, margins in
// mm), bands (title, page header, column header on every page, detail,
// group headers and footers per key, page footer, summary) holding items
// (labels, fields and expressions with masks, page number, date, lines,
// boxes, fills, pictures), and a record source. It is laid out once into
// pages, which paint on any canvas.
#include "platform/print/canvas.h"
#include "platform/print/report/expression.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace platform::print {

class TPrinter;

// The rows a report runs over, read once from the start.
class TRecordSource {
public:
    virtual ~TRecordSource() = default;
    virtual QStringList FieldNames() const = 0;
    virtual void First() = 0;
    virtual bool Eof() const = 0;
    virtual void Next() = 0;
    virtual QVariant Value(int field) const = 0;
};

// Rows given directly (tests, computed tables).
class TRowSource : public TRecordSource {
public:
    TRowSource(QStringList fields, std::vector<QVariantList> rows) : fields_(std::move(fields)), rows_(std::move(rows)) {}
    QStringList FieldNames() const override { return fields_; }
    void First() override { row_ = 0; }
    bool Eof() const override { return row_ >= rows_.size(); }
    void Next() override { ++row_; }
    QVariant Value(int field) const override { return rows_[row_].value(field); }

private:
    QStringList fields_;
    std::vector<QVariantList> rows_;
    size_t row_ = 0;
};

// Any dataset of the data layer (TTable, TQuery): First, Next, Eof,
// FieldCount, Fields(i) with FieldName() and Value().
template <typename DataSet>
class TDataSetSource : public TRecordSource {
public:
    explicit TDataSetSource(DataSet& dataSet) : dataSet_(dataSet) {}
    QStringList FieldNames() const override
    {
        QStringList names;
        for (int i = 0; i < dataSet_.FieldCount(); ++i)
            names << dataSet_.Fields(i).FieldName();
        return names;
    }
    void First() override { dataSet_.First(); }
    bool Eof() const override { return dataSet_.Eof(); }
    void Next() override { dataSet_.Next(); }
    QVariant Value(int field) const override { return dataSet_.Fields(field).Value(); }

private:
    DataSet& dataSet_;
};

enum class TReportAlignment { Left, Centre, Right };

enum class TReportItemKind { Label, Field, PageNumber, Date, Line, Box, Fill, Picture };

struct TReportFont {
    QString Name = QStringLiteral("Arial CE");
    double Size = 10;
    TFontStyles Style;
};

struct TReportItem {
    TReportItemKind Kind = TReportItemKind::Label;
    QString Name;  // a label found by name to set its text at run time
    QRectF Rect;   // mm within the band
    QString Text;  // label text ({P1}…, {PAGE}, {DATE}); a field's expression
    QString Mask;  // numbers of a field
    TReportAlignment Alignment = TReportAlignment::Left;
    std::optional<TReportFont> Font;  // none: the report's font
    bool WordWrap = false;            // a field that may grow its band
    double PenWidth = 0.2;            // mm, lines and boxes
    TColor Color = clBlack;           // lines, boxes and fills
    QImage Picture;
};

// Items as forms declare them: a label with its text, a field with its
// expression and mask (numbers with a mask align right unless told).
TReportItem MakeLabel(const QRectF& rect, const QString& text, TReportAlignment alignment = TReportAlignment::Left);
TReportItem MakeField(const QRectF& rect, const QString& expression, const QString& mask = QString(),
                      std::optional<TReportAlignment> alignment = std::nullopt);

enum class TBandKind { Title, PageHeader, ColumnHeader, Detail, GroupHeader, GroupFooter, PageFooter, Summary };

struct TReportBand {
    bool Present = false;
    double Height = 0;  // mm
    std::vector<TReportItem> Items;
    bool Stretch = false;        // grows to fit wrapped fields (detail)
    bool NewPageBefore = false;  // starts a new page (not on an empty first page)
    TReportItem& Add(TReportItem item)
    {
        Present = true;
        Items.push_back(std::move(item));
        return Items.back();
    }
};

struct TReportGroup {
    QString Key;  // expression; a new group starts when its value changes
    TReportBand Header;
    TReportBand Footer;
    bool FooterAtPageBottom = false;  // the footer sits at the page bottom and ends the page
    bool NewPageAfterFooter = false;
};

// One laid-out page: what to draw, in mm from the page's top left.
struct TPageOp {
    TReportItemKind Kind = TReportItemKind::Label;
    QRectF Rect;
    QString Text;
    TReportFont Font;
    TReportAlignment Alignment = TReportAlignment::Left;
    bool WordWrap = false;
    QStringList Lines;  // a wrapped field's lines, broken once at layout for every device
    double PenWidth = 0.2;
    TColor Color = clBlack;
    const QImage* Picture = nullptr;  // the item's picture; valid while the report's items stay
};

struct TReportPage {
    std::vector<TPageOp> Ops;
};

class TReport {
public:
    TReport();
    ~TReport();
    // Laid-out pages point into the report's items: it is not copied.
    TReport(const TReport&) = delete;
    TReport& operator=(const TReport&) = delete;

    QPageSize::PageSizeId Paper = QPageSize::A4;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    double LeftMargin = 10, TopMargin = 10, RightMargin = 10, BottomMargin = 10;  // mm
    TReportFont Font;
    QString Title = QStringLiteral("Sestava");

    TReportBand TitleBand, PageHeader, ColumnHeader, Detail, PageFooter, Summary;
    std::vector<TReportGroup> Groups;  // outermost first

    // Text parameters {P1} … {Pn} of labels.
    QStringList Parameters;
    void SetDataSource(TRecordSource* source) { source_ = source; }

    // The label of that name (in any band); nullptr when there is none.
    TReportItem* FindItem(const QString& name);
    // Sets a label's text; throws TPrintError when there is no such label.
    void SetLabel(const QString& name, const QString& text);

    // Page size in mm (orientation applied).
    QSizeF PageSizeMm() const;
    // Lays out all pages; throws TPrintError (a bad expression, an unknown
    // field) with a Czech message.
    const std::vector<TReportPage>& Prepare();
    const std::vector<TReportPage>& Pages() const { return pages_; }
    // Paints page `index` (0-based) of the prepared report.
    void PaintPage(int index, TCanvas& canvas) const;
    void SaveToPdf(const QString& path, int dpi = 600);
    // Prints on the printer (a job it begins and ends, unless one is open).
    void Print(TPrinter& printer);
    // Renders a page as an image at `dpi` (previews).
    QImage PageImage(int index, int dpi) const;

private:
    struct TLayout;
    TRecordSource* source_ = nullptr;
    std::vector<TReportPage> pages_;
};


} // namespace platform::print
