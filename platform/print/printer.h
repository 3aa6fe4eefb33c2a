#pragma once
// TPrinter: the VCL's Printer object over QPrinter. One process-wide
// printer (Printer()) keeps its settings and an open job across calls, so
// a program may begin a job in one handler and end it in another.
//
// The canvas is in the printer's device pixels (Dpi), its origin at the top
// left of the printable area. Printing to a file (SetOutputFile) writes a
// PDF, atomically at EndDoc. With VARDO_PRINT_DIR=DIR in the environment
// every job goes to DIR/001.pdf, DIR/002.pdf … in the order the jobs end.
// On a machine without a printer a job goes to a PDF file that the user
// names in the file dialog (through Ui()), as does one for which the set-up
// dialog chose its PDF printer.
#include "platform/print/canvas.h"

#include <QPageLayout>
#include <QPageSize>
#include <QStringList>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace platform::print {

enum class TPrinterOrientation { poPortrait, poLandscape };
enum class TDuplexMode { dmSimplex, dmLongSide, dmShortSide };

class TPrinter {
public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // Installed printers by name; PrinterIndex -1 is the default printer.
    static QStringList Printers();
    int PrinterIndex() const { return printerIndex_; }
    void SetPrinterIndex(int index);
    QString PrinterName() const;

    // A PDF file receives the job instead of a printer (empty: the printer).
    void SetOutputFile(const QString& pdfPath);
    QString OutputFile() const { return outputFile_; }

    void SetTitle(const QString& title);
    QString Title() const;
    TPrinterOrientation Orientation() const;
    void SetOrientation(TPrinterOrientation orientation);
    QPageSize::PageSizeId PaperSize() const;
    void SetPaperSize(QPageSize::PageSizeId paper);
    // Paper source by the driver's number (QPrinter::PaperSource values).
    int Bin() const;
    void SetBin(int bin);
    TDuplexMode Duplex() const;
    void SetDuplex(TDuplexMode duplex);
    int Copies() const;
    void SetCopies(int copies);

    void BeginDoc();
    void NewPage();
    void EndDoc();
    void Abort();
    bool Printing() const { return printing_; }
    bool Aborted() const { return aborted_; }
    int PageNumber() const { return pageNumber_; }
    int PageWidth() const;
    int PageHeight() const;
    int Dpi() const;
    TCanvas& Canvas();
    // True when the canvas was asked for since the page began: a report
    // printed into an open job starts a new page only then.
    bool PageTouched() const { return pageTouched_; }

    // The Qt printer behind it, for the set-up dialog.
    QPrinter& QtPrinter() { return *printer_; }

private:
    void Rebuild();
    void EndRedirect();
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<TCanvas> canvas_;
    int printerIndex_ = -1;
    QString outputFile_;
    QString temporaryFile_;
    QString jobFile_; // the PDF file of the running job named in a dialog
    bool jobFileAsked_ = false; // named in the file dialog, not the set-up dialog
    QString printDirectory_; // VARDO_PRINT_DIR of the running job
    bool printing_ = false;
    bool aborted_ = false;
    int pageNumber_ = 0;
    bool pageTouched_ = false;
};

// The printer of the process.
TPrinter& Printer();

// The printer set-up dialog (the Windows print set-up); true when accepted.
// Tests replace the dialog through the hook.
bool ExecutePrinterSetup(TPrinter& printer, QWidget* parent = nullptr);
void SetPrinterSetupHookForTests(std::function<bool(TPrinter&)> hook);

} // namespace platform::print
