/*
 * Shows a report's laid-out pages one at a time as a picture in a dialog. The buttons go through
 * ShowPage and SetZoom, which change only the page number or the zoom and then call Render, the
 * one place that redraws the label and the picture. The report is held by reference, so it must
 * outlive the dialog. ShowReportPreview lays the report out first when it has no pages, then
 * blocks until the window is closed.
 */
#include "platform/print/report/reportpreview.h"

#include "platform/print/printer.h"
#include "platform/ui/interaction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace platform::print {

namespace {

constexpr int kScreenDpi = 96;

// The object name is the handle by which findChild reaches the button, so renaming one breaks such
// callers. The parent owns the button.
QPushButton* Button(QWidget* parent, QHBoxLayout* row, const QString& name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    row->addWidget(button);
    return button;
}

} // namespace

TReportPreview::TReportPreview(TReport& report, QWidget* parent) : QDialog(parent), report_(report)
{
    setWindowTitle(QStringLiteral("Prohlížení sestavy před tiskem"));
    setObjectName(QStringLiteral("ReportPreview"));
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    layout->addLayout(tools);
    connect(Button(this, tools, QStringLiteral("Zoom100"), QStringLiteral("100 %")), &QPushButton::clicked, this,
            [this] { SetZoom(100); });
    connect(Button(this, tools, QStringLiteral("ZoomPage"), QStringLiteral("Celá stránka")), &QPushButton::clicked,
            this, [this] { SetZoom(0); });
    connect(Button(this, tools, QStringLiteral("FirstPage"), QStringLiteral("|<")), &QPushButton::clicked, this,
            [this] { ShowPage(0); });
    connect(Button(this, tools, QStringLiteral("PriorPage"), QStringLiteral("<")), &QPushButton::clicked, this,
            [this] { ShowPage(page_ - 1); });
    connect(Button(this, tools, QStringLiteral("NextPage"), QStringLiteral(">")), &QPushButton::clicked, this,
            [this] { ShowPage(page_ + 1); });
    connect(Button(this, tools, QStringLiteral("LastPage"), QStringLiteral(">|")), &QPushButton::clicked, this,
            [this] { ShowPage(static_cast<int>(report_.Pages().size()) - 1); });
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("PageLabel"));
    tools->addWidget(pageLabel_);
    tools->addStretch();
    connect(Button(this, tools, QStringLiteral("PrintButton"), QStringLiteral("Tisk")), &QPushButton::clicked, this,
            &TReportPreview::PrintReport);
    connect(Button(this, tools, QStringLiteral("PdfButton"), QStringLiteral("Uložit PDF")), &QPushButton::clicked,
            this, &TReportPreview::SaveAsPdf);
    connect(Button(this, tools, QStringLiteral("CloseButton"), QStringLiteral("Zavřít")), &QPushButton::clicked, this,
            &QDialog::accept);
    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignHCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    picture_ = new QLabel(scroll_);
    picture_->setObjectName(QStringLiteral("PagePicture"));
    // The scroll area takes ownership of the label but does not resize it to its content, which is
    // why Render sizes the label itself.
    scroll_->setWidget(picture_);
    layout->addWidget(scroll_, 1);
    resize(900, 700);
    Render();
}

void TReportPreview::ShowPage(int index)
{
    const int count = static_cast<int>(report_.Pages().size());
    if (count == 0)
        return;
    // Clamping lets the buttons pass page_ - 1 or page_ + 1 unchecked: with 5 pages, 5 becomes 4
    // and -1 becomes 0.
    page_ = std::clamp(index, 0, count - 1);
    Render();
}

void TReportPreview::SetZoom(int percent)
{
    // A negative percentage becomes 0, which means the whole page.
    zoom_ = std::max(0, percent);
    Render();
}

void TReportPreview::Render()
{
    const int count = static_cast<int>(report_.Pages().size());
    // Pages are numbered from 0 inside and from 1 on the label; a report with no pages reads 0 of
    // 0.
    pageLabel_->setText(QStringLiteral("Strana %1 z %2").arg(count ? page_ + 1 : 0).arg(count));
    int dpi = kScreenDpi * (zoom_ > 0 ? zoom_ : 100) / 100;
    if (zoom_ == 0) {
        const QSizeF mm = report_.PageSizeMm();
        const QSize room = scroll_->viewport()->size();
        // Room in pixels divided by the page side in inches gives a resolution for each direction,
        // and the smaller one fits both. For an A4 page in 880 x 640 pixels these are 106.4 and
        // 54.7, so 54 is used.
        dpi = static_cast<int>(std::floor(std::min(room.width() / (mm.width() / 25.4), room.height() / (mm.height() / 25.4))));
    }
    // At least 10 dpi is asked for, so a tiny viewport still gives a picture.
    image_ = report_.PageImage(page_, std::max(10, dpi));
    picture_->setPixmap(QPixmap::fromImage(image_));
    picture_->resize(image_.size());
}

void TReportPreview::PrintReport()
{
    try {
        report_.Print(Printer());
    } catch (const TPrintError& error) {
        platform::Ui().Error(QString::fromUtf8(error.what()));
    }
}

void TReportPreview::SaveAsPdf()
{
    const QString path = platform::Ui().ChooseFile(QStringLiteral("Uložit sestavu jako PDF"), QString(),
                                                   QStringLiteral("Dokumenty PDF (*.pdf)"), true);
    if (path.isEmpty())
        return;
    try {
        // The suffix is added only when missing in any letter case: "a" becomes "a.pdf", while
        // "a.PDF" stays.
        report_.SaveToPdf(path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".pdf"));
    } catch (const TPrintError& error) {
        platform::Ui().Error(QString::fromUtf8(error.what()));
    }
}

void ShowReportPreview(TReport& report, QWidget* parent, int zoomPercent, bool maximised)
{
    try {
        if (report.Pages().empty())
            report.Prepare();
    } catch (const TPrintError& error) {
        platform::Ui().Error(QString::fromUtf8(error.what()));
        // When the layout fails, no window is opened at all.
        return;
    }
    TReportPreview preview(report, parent);
    preview.SetZoom(zoomPercent);
    if (maximised)
        preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    preview.exec();
}

} // namespace platform::print
