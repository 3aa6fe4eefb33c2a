#pragma once
// Printing the map: TPrint prints what a drawing interpreter draws on the
// printer (or a PDF file): a desktop across as many sheets as it needs, a
// multi-page desktop page by page, anything else on one sheet. Desktops go
// through the print dialog tool first (scale, fit to the sheets, centre,
// overlap, line rasterising, the pages of a multi-page desktop); its window
// is shown by a runner the widgets install, and without one the settings
// made on the tool are taken as if "Tisk" was pressed.
#include "programs/quindar/map/draw/maptools.h"
#include "programs/quindar/map/draw/pagelayout.h"
#include "programs/quindar/map/draw/printpages.h"

#include "framework/canvasdevices/printdevice.h"

#include <QDateTime>

namespace quindar::map {

namespace printmsg {
constexpr qint32 FitToPage = 175;
constexpr qint32 ScaleChanged = 176;
constexpr qint32 OverlapChanged = 177;
constexpr qint32 CenterChanged = 178;
constexpr qint32 RasterLinesChanged = 179;
constexpr qint32 PrintDone = 17;
} // namespace printmsg

class TPrintDialogTool : public TInteractiveTool {
    VARDO_CLASS(TPrintDialogTool, TInteractiveTool)
public:
    // Shows the dialog for the tool; true for "Tisk", false for "Storno".
    using TRunner = std::function<bool(TPrintDialogTool&)>;
    static void SetRunner(TRunner runner);

    void SetPrinter(framework::TPrintDevice* printer);
    framework::TPrintDevice* Printer() const { return printer_.Get(); }
    void SetOnePage(bool onePage);
    bool OnePage() const { return onePage_; }
    // Only a desktop is taken: the preview desktop with the sheets and a red
    // frame becomes the input.
    void SetInput(framework::TElement* input) override;
    TDesktop* Printed() const { return printed_.Get(); }
    TPrintPages* Pages();
    // Runs the dialog; the output is the print pages, or nil when cancelled.
    void DoIt() override;
    void HandleMessage(framework::TVardoMessage*& message, bool& handled) override;

    // The dialog's fields and what their changes do.
    QString ScaleText = QStringLiteral("1");
    QString OverlapText = QStringLiteral("0");
    bool FitDown = false;
    bool CenterDown = false;
    bool RasterLinesDown = false;
    bool OnlyPages = false;
    QString PagesText;
    // The start of the printing and the window's caption while it prints;
    // the window hears of their changes through OnShownChanged.
    void SetStart(const QDateTime& start);
    QDateTime Start() const { return start_; }
    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    std::function<void()> OnShownChanged;
    // The window that stays open while the job prints now owns the tool
    // and frees it when it closes.
    void HandOverToWindow() { heldByWindow_ = true; }
    bool HeldByWindow() const { return heldByWindow_; }
    void FitToPage();
    // False when the text is not a number (the field keeps the focus).
    bool ScaleChanged();
    bool OverlapChanged();
    void CenterChanged();
    void RasterLinesChanged();

private:
    void Recompute();
    framework::TWeakRef<framework::TPrintDevice> printer_;
    framework::TWeakRef<TDesktop> printed_;
    framework::TWeakRef<TPrintPages> pages_;
    framework::TWeakRef<TDesktop> preview_;
    bool onePage_ = false;
    bool heldByWindow_ = false;
    QDateTime start_;
    QString caption_ = QStringLiteral("Tiskový dialog");
};

class TPrint : public framework::TTool {
    VARDO_CLASS(TPrint, TTool)
public:
    // The printer prints into this PDF file instead of the process printer
    // (empty: the printer).
    static void SetOutputFile(const QString& pdfPath);
    static QString OutputFile();
    // Input: a drawing interpreter.
    void DoIt() override;
    // Sheets printed by the last run.
    int SheetsPrinted() const { return sheets_; }

private:
    void PrintDesktop(framework::TInterpret& interpret, TDesktop& desk, framework::TPrintDevice& printer);
    void PrintMultiPage(framework::TInterpret& interpret, TMultiPageDesktop& desk, framework::TPrintDevice& printer);
    int sheets_ = 0;
};

} // namespace quindar::map
