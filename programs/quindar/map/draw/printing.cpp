/*
 * Prints the model of an interpreter by lending it a printer device in place of its screen device.
 * TPrint::DoIt picks the way by model: a desktop is split into sheets, a multi-page desktop is
 * printed page by page, and anything else goes out as the current view. For desktops
 * TPrintDialogTool builds a preview with the sheets, lets the installed runner decide, and hands
 * the sheets back as its output, where null means cancelled. The runner, the output file and the
 * running flag are shared by the whole program.
 */
#include "programs/quindar/map/draw/printing.h"

#include "programs/quindar/map/draw/mapfiles.h"

#include "framework/kernel/classbuilder.h"
#include "framework/kernel/stringlist.h"
#include "platform/ini/inifile.h"
#include "platform/print/printer.h"
#include "platform/text/numbers.h"
#include "platform/ui/interaction.h"

namespace quindar::map {

using namespace framework;

VARDO_DESCRIBE(TPrintDialogTool) {}
VARDO_DESCRIBE(TPrint) {}

namespace {

// A static inside a function is created on first use, so it can be set without regard to the
// initialisation order of other files.
TPrintDialogTool::TRunner& Runner()
{
    static TPrintDialogTool::TRunner runner;
    return runner;
}

QString& PrintFile()
{
    static QString file;
    return file;
}

bool& JobRunning()
{
    static bool running = false;
    return running;
}

bool RasterSetting()
{
    const QString ini = MapIniFile();
    // False without an ini file or without the key.
    return !ini.isEmpty() && platform::IniFile(ini).ReadBool(QStringLiteral("PRINT"), QStringLiteral("RasterizeLinesByVardo"), false);
}

// Tests the element itself and then its direct children; deeper levels are not searched.
template <class T>
T* FirstOf(TElement* input)
{
    if (auto* direct = dynamic_cast<T*>(input))
        return direct;
    TEntity* e = input ? input->AsEntity() : nullptr;
    for (int i = 0; e && i < e->GetCount(); ++i)
        if (auto* found = dynamic_cast<T*>(e->GetElement(i)))
            return found;
    return nullptr;
}

void CentreOn(TPrintDevice& printer, double x, double y, double scale)
{
    printer.Projection()->Setup({x, y}, printer.Page(), scale);
}

// Runs the dialog tool; a tool that its printing window took over is let
// go (the window frees it), any other is freed with the handle. The caller
// reaches the tool through the answer only while it lives.
TWeakRef<TPrintDialogTool> RunDialog(TOwned<TPrintDialogTool>& dialog)
{
    dialog->DoIt();
    // The reference must be taken while the handle still holds the tool, since release() empties
    // it.
    TWeakRef<TPrintDialogTool> ref = dialog.get();
    if (dialog->HeldByWindow())
        (void)dialog.release();
    return ref;
}

// The centres of the sheets, taken before printing: the pages go with the
// tool, which its window may free while the job prints.
QList<QPointF> SheetCentres(TPrintPages& pages)
{
    QList<QPointF> centres;
    for (int i = 0; i < pages.PageCount(); ++i)
        centres << QPointF(pages.Page(i)->GetCenterX(), pages.Page(i)->GetCenterY());
    return centres;
}

void ShowCaption(const TWeakRef<TPrintDialogTool>& dialog, const QString& caption)
{
    // The window may close and free the tool during the job; the printing then goes on without
    // captions.
    if (TPrintDialogTool* tool = dialog.Get())
        tool->SetCaption(caption);
}

} // namespace

// The dialog tool --------------------------------------------------------------

void TPrintDialogTool::SetRunner(TRunner runner) { Runner() = std::move(runner); }

void TPrintDialogTool::SetStart(const QDateTime& start)
{
    start_ = start;
    if (OnShownChanged)
        OnShownChanged();
}

void TPrintDialogTool::SetCaption(const QString& caption)
{
    caption_ = caption;
    if (OnShownChanged)
        OnShownChanged();
}

void TPrintDialogTool::SetPrinter(TPrintDevice* printer) { printer_ = printer; }

// The flag is also kept here, so that sheets created later start with it.
void TPrintDialogTool::SetOnePage(bool onePage)
{
    onePage_ = onePage;
    if (TPrintPages* p = pages_.Get())
        p->SetOnePage(onePage);
}

// Creates the sheets on first need, which takes a printer; before SetPrinter the answer is null.
TPrintPages* TPrintDialogTool::Pages()
{
    if (!pages_ && printer_) {
        auto* pages = new TPrintPages;
        pages->SetOnePage(onePage_);
        pages->SetPrinter(printer_.Get());
        pages_ = pages;
    }
    return pages_.Get();
}

// Builds a preview of its own instead of showing the desktop itself. SetPrinter must come first,
// or the preview gets no sheets. Anything but a desktop is ignored.
void TPrintDialogTool::SetInput(TElement* input)
{
    auto* desk = dynamic_cast<TDesktop*>(input);
    if (!desk)
        return;
    try {
        printed_ = desk;
        auto* preview = new TDesktop;
        auto* frame = new TDrawRectangle;
        // The frame copies the bounds of the desktop and has no fill, so it marks the printed area
        // without covering the sheets.
        frame->GetRectangle()->Assign(desk->GetRectangle());
        frame->BrushStyle = TBrushStyle::bsClear;
        frame->PenColor = 0x0000FF;
        frame->PenWidth = 0.002;
        SetNextElement(preview);
        TInteractiveTool::SetInput(preview);
        preview_ = preview;
        if (TPrintPages* pages = Pages()) {
            pages->SetPrinted(desk);
            preview->AddElementAndInclude(pages);
        }
        preview->AddElementAndInclude(frame);
    } catch (...) {
    }
}

void TPrintDialogTool::Recompute()
{
    if (TDesktop* preview = preview_.Get())
        preview->RecalcRectangle();
}

void TPrintDialogTool::DoIt()
{
    if (!Input())
        return;
    // The stored setting is passed to the printer before the dialog runs, so that it holds even if
    // the user changes nothing.
    RasterLinesDown = RasterSetting();
    if (TPrintDevice* printer = printer_.Get())
        printer->ThickLinesAsPolygons = RasterLinesDown;
    if (TPrintPages* pages = Pages())
        pages->SetCenter(CenterDown);
    Recompute();
    // Without a runner the print is accepted as it stands, with no dialog.
    const bool accepted = Runner() ? Runner()(*this) : true;
    if (!accepted) {
        SetOutput(nullptr);
        // The preview is detached as input before it is freed.
        TInteractiveTool::SetInput(nullptr);
        if (TElement* preview = preview_.Get())
            FreeElement(preview);
        return;
    }
    // The caller reads sheets and scale from this output.
    SetOutput(Pages());
}

// Picks the scale at which the whole desktop fits on one sheet. Does nothing while the fit option
// is off.
void TPrintDialogTool::FitToPage()
{
    TDesktop* desk = printed_.Get();
    TPrintDevice* printer = printer_.Get();
    TPrintPages* pages = Pages();
    if (!FitDown || !desk || !printer || !pages)
        return;
    const double o = pages->GetOverlap();
    // The overlap is lost on both edges, and the larger ratio wins so that both directions fit. A
    // desktop of 400 x 300 on a page of 0.2 x 0.29 with overlap 0.005 gives 400 / 0.19 = 2105.26
    // against 300 / 0.28 = 1071.43, so 2105.26.
    const double scale = std::max(desk->GetWidth() / (printer->GetPageWidthUnits() - 2 * o),
                                  desk->GetHeight() / (printer->GetPageHeightUnits() - 2 * o));
    ScaleText = QString::number(scale, 'f', 2);
    // The sheets get the full value; only the displayed text is rounded to two decimals.
    pages->SetScale(scale);
    Recompute();
    PostMsg(mapmsg::Interpret, this, nullptr);
}

bool TPrintDialogTool::ScaleChanged()
{
    bool ok = false;
    const double scale = platform::ParseNumber(ScaleText, &ok);
    // Unreadable text changes nothing, so the last good scale stays in force.
    if (!ok)
        return false;
    // A scale typed by hand replaces the fitted one; with the option left on, the next fit would
    // overwrite it.
    FitDown = false;
    if (TPrintPages* pages = Pages())
        pages->SetScale(scale);
    Recompute();
    PostMsg(mapmsg::Interpret, this, nullptr);
    return true;
}

bool TPrintDialogTool::OverlapChanged()
{
    bool ok = false;
    const int overlap = OverlapText.trimmed().toInt(&ok);
    if (!ok)
        return false;
    FitDown = false;
    // The text is a whole number of thousandths: 10 becomes 0.01. The divisor must be floating
    // point, as integer division would give 0.
    if (TPrintPages* pages = Pages())
        pages->SetOverlap(overlap / 1000.0);
    Recompute();
    PostMsg(mapmsg::Interpret, this, nullptr);
    return true;
}

void TPrintDialogTool::CenterChanged()
{
    if (TPrintPages* pages = Pages())
        pages->SetCenter(CenterDown);
    Recompute();
    PostMsg(mapmsg::Interpret, this, nullptr);
}

void TPrintDialogTool::RasterLinesChanged()
{
    // Saved for the next DoIt, which reads it back. Without an ini file the choice still reaches
    // the current printer below.
    if (const QString ini = MapIniFile(); !ini.isEmpty())
        platform::IniFile(ini).WriteBool(QStringLiteral("PRINT"), QStringLiteral("RasterizeLinesByVardo"), RasterLinesDown);
    if (TPrintDevice* printer = printer_.Get())
        printer->ThickLinesAsPolygons = RasterLinesDown;
}

void TPrintDialogTool::HandleMessage(TVardoMessage*& message, bool& handled)
{
    DispatchEvents(message, handled);
    // DispatchEvents gets the pointer by reference and may clear it, so it is tested again before
    // use.
    if (handled || !message)
        return;
    // Assumed handled until the default case takes it back. Rejected scale or overlap text
    // therefore still counts as handled.
    handled = true;
    switch (message->Message()) {
    case printmsg::FitToPage: FitToPage(); break;
    case printmsg::ScaleChanged: ScaleChanged(); break;
    case printmsg::OverlapChanged: OverlapChanged(); break;
    case printmsg::CenterChanged: CenterChanged(); break;
    case printmsg::RasterLinesChanged: RasterLinesChanged(); break;
    default: handled = false; break;
    }
}

// Printing ---------------------------------------------------------------------

void TPrint::SetOutputFile(const QString& pdfPath) { PrintFile() = pdfPath; }
QString TPrint::OutputFile() { return PrintFile(); }

void TPrint::DoIt()
{
    auto* interpret = dynamic_cast<TInterpret*>(Input());
    if (!interpret)
        return;
    // The device is needed for its projection, from which the printer takes centre and scale.
    if (!interpret->Device()) {
        platform::Ui().Error(QStringLiteral("Není nastaveno zařízení interpretru"));
        return;
    }
    // The flag is shared by all TPrint objects; a second job is refused, not queued.
    if (JobRunning()) {
        platform::Ui().Error(QStringLiteral("Dosud se tiskne"));
        return;
    }
    sheets_ = 0;
    // Device and model are remembered because both may be exchanged on the interpreter during the
    // job.
    TDevice* screen = interpret->Device();
    TElement* model = interpret->Input();
    TOwned<TPrintDevice> printer;
    try {
        printer.reset(PrintFile().isEmpty() ? new TPrintDevice : new TPrintDevice(PrintFile()));
        TPageProjection* from = screen->Projection();
        TPageProjection* to = printer->Projection();
        to->SetVirtualScale(from->GetVirtualScale());
        // Takes over centre and scale of the screen but the page of the printer. The plain branch
        // below prints exactly this view; the desktop branches set their own.
        to->Setup({from->Center_X, from->Center_Y}, printer->Page(), from->Scale);
        interpret->SetDevice(printer.get());
    } catch (const std::exception& e) {
        platform::Ui().Error(QStringLiteral("Problémy s přípravou tisku: ") + QString::fromUtf8(e.what()));
        // The interpreter must not keep the printer, which is freed on return.
        interpret->SetDevice(screen);
        return;
    }
    JobRunning() = true;
    try {
        // A desktop is looked for first, so it wins when the model holds both kinds.
        if (TDesktop* desk = FirstOf<TDesktop>(model))
            PrintDesktop(*interpret, *desk, *printer);
        else if (TMultiPageDesktop* multi = FirstOf<TMultiPageDesktop>(model))
            PrintMultiPage(*interpret, *multi, *printer);
        else {
            interpret->DoIt();
            sheets_ = 1;
        }
        // A cancelled dialog has already aborted the job, and then there is nothing to end.
        if (printer->Printer().Printing())
            printer->EndJob();
    } catch (const std::exception& e) {
        printer->Printer().Abort();
        // After a failure no sheet counts as printed, even if some were already drawn.
        sheets_ = 0;
        platform::Ui().Error(QStringLiteral("Problémy s tiskem: ") + QString::fromUtf8(e.what()));
    }
    JobRunning() = false;
    // PrintMultiPage leaves a single page as input, so the whole model is put back.
    interpret->SetInput(model);
    // Must come before the printer is freed, or the interpreter would be left with a dangling
    // device.
    interpret->SetDevice(screen);
    printer.reset();
    // Sent last, when the interpreter is back on its screen; it also follows a cancelled or failed
    // job.
    interpret->PostMsgToOwners(printmsg::PrintDone, nullptr);
}

// Prints one desktop over as many sheets as the dialog laid out, all at the same scale, moving
// only the centre.
void TPrint::PrintDesktop(TInterpret& interpret, TDesktop& desk, TPrintDevice& printer)
{
    TOwned<TPrintDialogTool> owned(new TPrintDialogTool);
    owned->SetPrinter(&printer);
    owned->SetInput(&desk);
    const TWeakRef<TPrintDialogTool> dialog = RunDialog(owned);
    // Null when the tool is already gone or the user cancelled.
    auto* pages = dialog ? dynamic_cast<TPrintPages*>(dialog->Output()) : nullptr;
    if (!pages || pages->PageCount() == 0) {
        printer.Printer().Abort();
        return;
    }
    // Centres and scale are copied as values, because the loop must not touch the sheets once the
    // window can free them.
    const QList<QPointF> sheets = SheetCentres(*pages);
    const double scale = pages->GetScale();
    dialog->SetStart(QDateTime::currentDateTime());
    const int count = int(sheets.size());
    for (int i = 0; i < count; ++i) {
        if (count >= 2)
            ShowCaption(dialog, QStringLiteral("Tisk strany č. %1 (%2)").arg(printer.Printer().PageNumber()).arg(count));
        CentreOn(printer, sheets[i].x(), sheets[i].y(), scale);
        interpret.DoIt();
        ++sheets_;
        // Only between sheets, so that no blank page follows the last.
        if (i + 1 < count)
            printer.Printer().NewPage();
    }
}

// The dialog is run for the first page alone, and its scale and sheet position are applied to all
// pages.
void TPrint::PrintMultiPage(TInterpret& interpret, TMultiPageDesktop& desk, TPrintDevice& printer)
{
    auto* first = dynamic_cast<TDesktop*>(desk.GetCount() > 0 ? desk.GetElement(0) : nullptr);
    if (!first)
        return;
    TOwned<TPrintDialogTool> owned(new TPrintDialogTool);
    owned->SetOnePage(true);
    owned->SetPrinter(&printer);
    owned->SetInput(first);
    const TWeakRef<TPrintDialogTool> dialog = RunDialog(owned);
    auto* pages = dialog ? dynamic_cast<TPrintPages*>(dialog->Output()) : nullptr;
    TOwned<TIntegerListElement> chosen;
    // Read after the dialog has run, since the page choice is made there.
    if (dialog && dialog->OnlyPages) {
        chosen.reset(new TIntegerListElement);
        chosen->AddValuesFromText(dialog->PagesText);
    }
    if (!pages || pages->PageCount() == 0) {
        printer.Printer().Abort();
        return;
    }
    const QPointF sheet = SheetCentres(*pages).first();
    const double scale = pages->GetScale();
    // How far the sheet lies from the centre of the first page. With the sheet at x = 105 and the
    // page at 100, a page centred at 300 is printed around 305.
    const double offsetX = sheet.x() - first->GetCenterX();
    const double offsetY = sheet.y() - first->GetCenterY();
    dialog->SetStart(QDateTime::currentDateTime());
    bool printedOne = false;
    for (int i = 0; i < desk.GetCount(); ++i) {
        auto* page = dynamic_cast<TDesktop*>(desk.GetElement(i));
        if (!page)
            continue;
        // Set before the selection test, so the actual page follows the loop over skipped pages
        // too.
        desk.SetActualPage(page);
        // The selection counts element positions from 1, as the page numbers do.
        if (chosen && !chosen->ContainsValue(i + 1))
            continue;
        // Tests for a printed page instead of i > 0: with pages 2 and 4 chosen, the only break
        // comes before page 4.
        if (printedOne)
            printer.Printer().NewPage();
        ShowCaption(dialog, QStringLiteral("Tisk strany č. %1 (%2)").arg(i + 1).arg(desk.GetCount()));
        CentreOn(printer, page->GetCenterX() + offsetX, page->GetCenterY() + offsetY, scale);
        interpret.SetInput(page);
        interpret.DoIt();
        printedOne = true;
        ++sheets_;
    }
}

} // namespace quindar::map
