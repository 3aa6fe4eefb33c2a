/*
 * Runs one window through two phases, first as a modal dialog that edits the print tool's
 * settings, then as a modeless monitor of the running job. In the first phase each control writes
 * its value into the tool, lets the tool react, and redraws the preview if the picture depends on
 * it. Accepting the dialog leads InstallPrintDialog's runner to StartPrinting, which sets
 * printing_ and takes the tool over. From then on the tool is reached through the weak reference
 * held_, a timer polls the printer, and closeEvent ends the job's window and frees the tool.
 */
#include "programs/quindar/map/ui/printdialog.h"

#include "programs/quindar/map/draw/desktopinterpreters.h"

#include "framework/canvasdevices/bitmapdevice.h"
#include "platform/print/printer.h"
#include "platform/ui/interaction.h"
#include "platform/text/dates.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <QTimer>
#include <QToolButton>

namespace quindar::map {

using namespace framework;

namespace {

// The button's face is the first letter of its hint, so "Zarovnat na stránku" shows "Z" and the
// tooltip gives the rest.
QToolButton* Toggle(QWidget* parent, const char* name, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setCheckable(true);
    b->setToolTip(hint);
    b->setText(hint.left(1));
    return b;
}

} // namespace

TPrnDlg::TPrnDlg(TPrintDialogTool& tool, QWidget* parent) : QDialog(parent), tool_(tool)
{
    setObjectName(QStringLiteral("PrnDlg"));
    setWindowTitle(QStringLiteral("Tiskový dialog"));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    auto* grid = new QGridLayout(this);
    image_ = new QLabel(this);
    image_->setObjectName(QStringLiteral("Image"));
    image_->setFixedSize(375, 251);
    grid->addWidget(image_, 0, 0, 1, 4);
    fit_ = Toggle(this, "b_FitToPage", QStringLiteral("Zarovnat na stránku"));
    cutMark_ = Toggle(this, "b_CutMark", QStringLiteral("Značky pro ořez"));
    cutMark_->setEnabled(false);
    rasterLines_ = Toggle(this, "b_RasterLines", QStringLiteral("Rastrovat linie prostředky Vardou "));
    center_ = Toggle(this, "b_CenterPage", QStringLiteral("Vycentrovat v rámci stránky (stránek)"));
    grid->addWidget(fit_, 1, 0);
    grid->addWidget(cutMark_, 1, 1);
    grid->addWidget(rasterLines_, 1, 2);
    grid->addWidget(center_, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Měřítko 1 : "), this), 2, 0);
    scale_ = new QLineEdit(tool_.ScaleText, this);
    scale_->setObjectName(QStringLiteral("ed_Scale"));
    grid->addWidget(scale_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Přesah v mm:"), this), 2, 2);
    overlap_ = new QLineEdit(tool_.OverlapText, this);
    overlap_->setObjectName(QStringLiteral("ed_Overlap"));
    grid->addWidget(overlap_, 2, 3);
    pages_ = new QGroupBox(this);
    pages_->setObjectName(QStringLiteral("g_Pages"));
    auto* pagesRow = new QGridLayout(pages_);
    allPages_ = new QRadioButton(QStringLiteral("Všechno"), pages_);
    allPages_->setObjectName(QStringLiteral("r_AllPages"));
    allPages_->setChecked(true);
    onlyPages_ = new QRadioButton(QStringLiteral("Pouze stránky:"), pages_);
    onlyPages_->setObjectName(QStringLiteral("r_Pages"));
    pageList_ = new QLineEdit(pages_);
    pageList_->setObjectName(QStringLiteral("ed_Pages"));
    pageList_->setEnabled(false);
    pagesRow->addWidget(allPages_, 0, 0);
    pagesRow->addWidget(onlyPages_, 0, 1);
    pagesRow->addWidget(pageList_, 0, 2);
    grid->addWidget(pages_, 3, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Start:"), this), 4, 0);
    lbStart_ = new QLabel(this);
    lbStart_->setObjectName(QStringLiteral("lbStart"));
    grid->addWidget(lbStart_, 4, 1);
    lbTime_ = new QLabel(this);
    lbTime_->setObjectName(QStringLiteral("lbTime"));
    grid->addWidget(lbTime_, 4, 2);
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(500);
    connect(timer_, &QTimer::timeout, this, &TPrnDlg::Tick);
    auto* ok = new QPushButton(QStringLiteral("Tisk"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    auto* cancel = new QPushButton(QStringLiteral("Storno"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    auto* help = new QPushButton(QStringLiteral("&Nápověda"), this);
    help->setObjectName(QStringLiteral("HelpBtn"));
    grid->addWidget(ok, 5, 1);
    grid->addWidget(cancel, 5, 2);
    grid->addWidget(help, 5, 3);

    // The handlers listen to clicked, which setChecked does not emit. Run, ScaleLeft and
    // OverlapLeft can therefore set the buttons without calling back into the tool.
    connect(fit_, &QToolButton::clicked, this, [this] {
        tool_.FitDown = fit_->isChecked();
        tool_.FitToPage();
        // Fitting may change the scale, so the field is refreshed from the tool's text.
        scale_->setText(tool_.ScaleText);
        Preview();
    });
    connect(center_, &QToolButton::clicked, this, [this] {
        tool_.CenterDown = center_->isChecked();
        tool_.CenterChanged();
        Preview();
    });
    connect(rasterLines_, &QToolButton::clicked, this, [this] {
        tool_.RasterLinesDown = rasterLines_->isChecked();
        tool_.RasterLinesChanged();
    });
    // editingFinished comes on Enter or when the field loses focus, so the tool does not have to
    // judge a half-typed number.
    connect(scale_, &QLineEdit::editingFinished, this, &TPrnDlg::ScaleLeft);
    connect(overlap_, &QLineEdit::editingFinished, this, &TPrnDlg::OverlapLeft);
    connect(allPages_, &QRadioButton::toggled, this, [this](bool on) { pageList_->setEnabled(!on); });
    connect(ok, &QPushButton::clicked, this, [this, ok] {
        setWindowTitle(windowTitle() + QStringLiteral(" ... tiskne se"));
        // The same window is shown again while printing, so the settings are locked now. Storno
        // stays enabled, as it is the way to close the window during the job.
        for (QWidget* w : std::initializer_list<QWidget*>{ok, fit_, cutMark_, rasterLines_, center_, scale_, overlap_})
            w->setEnabled(false);
        // The choice of pages is handed to the tool only here, before accept ends Run; the other
        // settings were passed on as they were changed.
        tool_.OnlyPages = onlyPages_->isChecked();
        tool_.PagesText = pageList_->text();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &TPrnDlg::Cancel);
}

// In the printing phase the window must go through closeEvent, which frees the tool. Before it,
// reject just makes Run return false.
void TPrnDlg::Cancel()
{
    timer_->stop();
    if (printing_)
        close();
    else
        reject();
}

// Call it once, after Run has returned true; the window is hidden then and can change from modal
// to modeless.
void TPrnDlg::StartPrinting()
{
    printing_ = true;
    // The job may outlive the tool's world, so the printing phase asks held_, which reads as null
    // once the tool is gone, instead of using tool_.
    held_ = &tool_;
    tool_.HandOverToWindow();
    // The callback captures this window, so closeEvent has to clear it before the window goes.
    tool_.OnShownChanged = [this] { ShowPrintingState(); };
    // The name is copied now because the closing report needs it after the job has ended.
    if (TPrintDevice* printer = tool_.Printer()) {
        printerName_ = printer->Printer().PrinterName();
        if (printerName_.isEmpty()) // printing into a file
            printerName_ = printer->Printer().OutputFile();
    }
    // Set only for the second phase: with this attribute exec would delete the dialog on return,
    // before the runner could call StartPrinting.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    show();
    timer_->start();
}

// Called by the tool through OnShownChanged. Until the first call start_ is invalid and Elapsed
// gives 0:00:00.
void TPrnDlg::ShowPrintingState()
{
    TPrintDialogTool* tool = held_.Get();
    if (!tool)
        return;
    start_ = tool->Start();
    lbStart_->setText(start_.time().toString(QStringLiteral("H:mm:ss")));
    setWindowTitle(tool->Caption());
}

// False also when the tool is gone or has no printer, so Tick then closes the window instead of
// waiting on.
bool TPrnDlg::StillPrinting() const
{
    TPrintDialogTool* tool = held_.Get();
    TPrintDevice* printer = tool ? tool->Printer() : nullptr;
    return printer && printer->Printer().Printing();
}

// A start later than the present, as after the clock is set back, counts as zero. The result wraps
// after a day, since QTime holds only a time of day: 90,061,000 ms leaves 3,661,000 ms and shows
// 1:01:01.
QString TPrnDlg::Elapsed() const
{
    const qint64 ms = start_.isValid() ? std::max<qint64>(0, start_.msecsTo(QDateTime::currentDateTime())) : 0;
    return QTime(0, 0).addMSecs(int(ms % (24 * 3600 * 1000))).toString(QStringLiteral("H:mm:ss"));
}

void TPrnDlg::Tick()
{
    if (StillPrinting()) {
        lbTime_->setText(Elapsed());
        return;
    }
    timer_->stop();
    close();
}

// Before printing this is a plain close, and the tool is left to its caller. In the printing phase
// it reports the end and frees the tool.
void TPrnDlg::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    if (!printing_)
        return;
    timer_->stop();
    // Cleared before the message is shown, so a further close event returns at the test above and
    // cannot report or free a second time.
    printing_ = false;
    // A tool freed meanwhile (its world went) leaves nothing to report.
    if (held_ && !StillPrinting())
        platform::Ui().Inform(platform::DateTimeText(QDateTime::currentDateTime()) +
                              QStringLiteral("\n\nUkončen tisk na \"%1\"\n\nTrvání: %2").arg(printerName_, Elapsed()));
    // The tool is looked up again after the message. The reference and the callback are dropped
    // first, so freeing the tool cannot call back into this closing window.
    if (TPrintDialogTool* tool = held_.Get()) {
        held_ = nullptr;
        tool->OnShownChanged = nullptr;
        framework::Free(tool);
    }
}

// The tool takes the text first and then judges it. On refusal the focus returns to the field and
// the old preview stays; on success the fit button is released, as the scale is now the user's
// own.
void TPrnDlg::ScaleLeft()
{
    tool_.ScaleText = scale_->text();
    if (!tool_.ScaleChanged()) {
        scale_->setFocus();
        return;
    }
    fit_->setChecked(false);
    Preview();
}

void TPrnDlg::OverlapLeft()
{
    tool_.OverlapText = overlap_->text();
    if (!tool_.OverlapChanged()) {
        overlap_->setFocus();
        return;
    }
    fit_->setChecked(false);
    Preview();
}

// The preview desktop on a grey page, fitted to the picture.
void TPrnDlg::Preview()
{
    // The tool's input has to be a rectangle entity, because its rectangle decides the projection;
    // with another input or none the last picture stays.
    auto* preview = dynamic_cast<TRectEntity*>(tool_.Input());
    if (!preview)
        return;
    QImage picture(image_->size(), QImage::Format_RGB32);
    picture.fill(QColor(128, 128, 128));
    TOwned<TBitmapDevice> device(new TBitmapDevice);
    device->SetBitmap(&picture);
    // The projection must be set before the interpreter prepares for the device and draws.
    device->Projection()->FitPageToRectangle(preview->GetRectangle(), device->Page());
    TOwned<TDesktopInterpret> interpret(new TDesktopInterpret);
    interpret->SetInput(preview);
    interpret->PrepareForDevice(device.get());
    interpret->DoIt();
    interpret->ReleaseDevice();
    // Output is flushed while the bitmap is still attached. The device then lets go of the local
    // image, which is copied into the label's pixmap.
    device->Flush();
    device->SetBitmap(nullptr);
    image_->setPixmap(QPixmap::fromImage(picture));
}

// Takes the button states from the tool and draws the first preview before exec blocks.
bool TPrnDlg::Run()
{
    rasterLines_->setChecked(tool_.RasterLinesDown);
    center_->setChecked(tool_.CenterDown);
    pages_->setVisible(tool_.OnePage());
    Preview();
    return exec() == QDialog::Accepted;
}

void InstallPrintDialog()
{
    TPrintDialogTool::SetRunner([](TPrintDialogTool& tool) {
        auto* dialog = new TPrnDlg(tool);
        // After Storno the dialog is deleted here, since it does not yet delete itself on closing.
        // After Tisk it must not be deleted here, because it lives on until its window is closed.
        if (!dialog->Run()) {
            delete dialog;
            return false;
        }
        dialog->StartPrinting();
        return true;
    });
}

} // namespace quindar::map
