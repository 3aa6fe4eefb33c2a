/*
 * Runs print jobs on one QPrinter and decides where the pages of each go: to the print directory,
 * the set output file, a PDF named in a dialog, or the printer itself. BeginDoc picks the target
 * and opens the canvas, Canvas and NewPage work on the open job, and EndDoc or Abort closes it. A
 * job bound for a file is written under a temporary name, which EndDoc moves to the target and
 * Abort deletes. printing_ guards the order of calls, and EndRedirect restores the printer's
 * output between jobs.
 */
#include "platform/print/printer.h"
#include "platform/print/recorder.h"

#include "platform/fs/atomicfile.h"
#include "platform/ui/interaction.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform::print {

namespace {

// VARDO_PRINT_DIR=DIR sends every print job of the process to DIR/001.pdf,
// DIR/002.pdf … in the order the jobs end, instead of to a printer.
QString PrintDirectory() { return qEnvironmentVariable("VARDO_PRINT_DIR"); }

// The number is taken as a job ends, so an aborted job uses none. It starts at 001 in each process
// and is padded to three digits: the seventh job gives 007.pdf.
QString NextPrintDirectoryFile(const QString& directory)
{
    static int jobs = 0;
    return QDir(directory).filePath(QStringLiteral("%1.pdf").arg(++jobs, 3, 10, QLatin1Char('0')));
}

// While the function held here is empty, ExecutePrinterSetup shows the real dialog.
std::function<bool(TPrinter&)>& SetupHook()
{
    static std::function<bool(TPrinter&)> hook;
    return hook;
}

// On a machine without a printer the job goes to a PDF file the user names;
// empty when the user gave none.
QString AskForPdfFile(const QString& title)
{
    QString file = platform::Ui().ChooseFile(QStringLiteral("Tisk do souboru PDF"),
                                             title.isEmpty() ? QString() : title + QStringLiteral(".pdf"),
                                             QStringLiteral("Dokumenty PDF (*.pdf)"), true);
    // "list" becomes "list.pdf", while "LIST.PDF" stays. A cancelled dialog must stay empty, as
    // BeginDoc refuses the job on that.
    if (!file.isEmpty() && !file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        file += QStringLiteral(".pdf");
    return file;
}

} // namespace

TPrinter::TPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // Puts the painter's origin at the printable area, the same area that PageWidth and PageHeight
    // measure.
    printer_->setFullPage(false);
}

TPrinter::~TPrinter()
{
    // A job still open is dropped, not finished, so no incomplete PDF takes the target's name.
    if (printing_)
        Abort();
}

QStringList TPrinter::Printers() { return QPrinterInfo::availablePrinterNames(); }

void TPrinter::SetPrinterIndex(int index)
{
    if (printing_)
        throw TPrintError("Během tisku nelze změnit tiskárnu.");
    const QStringList names = Printers();
    // Valid are -1 and 0 up to the count less one; with no printer installed only -1 passes.
    if (index >= static_cast<int>(names.size()) || index < -1)
        throw TPrintError("Tiskárna s tímto číslem neexistuje.");
    printerIndex_ = index;
    printer_->setPrinterName(index < 0 ? QPrinterInfo::defaultPrinterName() : names.at(index));
}

QString TPrinter::PrinterName() const { return printer_->printerName(); }

void TPrinter::SetOutputFile(const QString& pdfPath)
{
    if (printing_)
        throw TPrintError("Během tisku nelze změnit výstup.");
    outputFile_ = pdfPath;
    if (pdfPath.isEmpty()) {
        printer_->setOutputFileName(QString());
        printer_->setOutputFormat(QPrinter::NativeFormat);
    } else {
        // Set now, so that Dpi, PageWidth and PageHeight answer for the PDF before the job starts.
        // The printer gets a file name only in BeginDoc, and then a temporary one.
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setResolution(600);
    }
}

void TPrinter::SetTitle(const QString& title) { printer_->setDocName(title); }
QString TPrinter::Title() const { return printer_->docName(); }

TPrinterOrientation TPrinter::Orientation() const
{
    return printer_->pageLayout().orientation() == QPageLayout::Landscape ? TPrinterOrientation::poLandscape
                                                                          : TPrinterOrientation::poPortrait;
}

void TPrinter::SetOrientation(TPrinterOrientation orientation)
{
    printer_->setPageOrientation(orientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                                 : QPageLayout::Portrait);
    // An open canvas holds its own page size, and turning the sheet exchanges width and height.
    if (canvas_)
        canvas_->SetSurfaceSize(QSize(PageWidth(), PageHeight()));
}

QPageSize::PageSizeId TPrinter::PaperSize() const { return printer_->pageLayout().pageSize().id(); }
void TPrinter::SetPaperSize(QPageSize::PageSizeId paper) { printer_->setPageSize(QPageSize(paper)); }
int TPrinter::Bin() const { return static_cast<int>(printer_->paperSource()); }
void TPrinter::SetBin(int bin) { printer_->setPaperSource(static_cast<QPrinter::PaperSource>(bin)); }

TDuplexMode TPrinter::Duplex() const
{
    switch (printer_->duplex()) {
    case QPrinter::DuplexLongSide: return TDuplexMode::dmLongSide;
    case QPrinter::DuplexShortSide: return TDuplexMode::dmShortSide;
    // DuplexAuto also lands here, so writing back the value read turns it into DuplexNone.
    default: return TDuplexMode::dmSimplex;
    }
}

void TPrinter::SetDuplex(TDuplexMode duplex)
{
    printer_->setDuplex(duplex == TDuplexMode::dmLongSide    ? QPrinter::DuplexLongSide
                        : duplex == TDuplexMode::dmShortSide ? QPrinter::DuplexShortSide
                                                             : QPrinter::DuplexNone);
}

int TPrinter::Copies() const { return printer_->copyCount(); }
void TPrinter::SetCopies(int copies) { printer_->setCopyCount(copies > 0 ? copies : 1); }

int TPrinter::Dpi() const { return printer_->resolution(); }
// The width between the margins, not of the sheet: 190 mm at 600 dpi is about 4488 pixels.
int TPrinter::PageWidth() const { return printer_->pageLayout().paintRectPixels(Dpi()).width(); }
int TPrinter::PageHeight() const { return printer_->pageLayout().paintRectPixels(Dpi()).height(); }

void TPrinter::BeginDoc()
{
    if (printing_)
        throw TPrintError("Tisk již probíhá.");
    jobFile_.clear();
    jobFileAsked_ = false;
    // A file set by the program wins over the print directory. The directory is held for the whole
    // job, so EndDoc and Abort use the one the job began with.
    printDirectory_ = outputFile_.isEmpty() ? PrintDirectory() : QString();
    if (!printDirectory_.isEmpty()) {
        QDir().mkpath(printDirectory_);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setResolution(600);
        temporaryFile_ = platform::TemporaryNameBeside(QDir(printDirectory_).filePath(QStringLiteral("job.pdf")));
        printer_->setOutputFileName(temporaryFile_);
    } else if (!outputFile_.isEmpty()) {
        temporaryFile_ = platform::TemporaryNameBeside(outputFile_);
        printer_->setOutputFileName(temporaryFile_);
    } else if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty()) {
        // The set-up dialog chose its PDF printer: the file it named.
        jobFile_ = printer_->outputFileName();
    } else if (Printers().isEmpty()) {
        jobFile_ = AskForPdfFile(Title());
        jobFileAsked_ = true;
        if (jobFile_.isEmpty())
            throw TPrintError("Není nainstalována žádná tiskárna a nebyl zadán soubor PDF; tisk nebyl proveden.");
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setResolution(600);
    }
    // Both dialog cases meet here: the printer writes to the temporary name, while jobFile_ keeps
    // the real one for EndDoc and EndRedirect.
    if (!jobFile_.isEmpty()) {
        temporaryFile_ = platform::TemporaryNameBeside(jobFile_);
        printer_->setOutputFileName(temporaryFile_);
    }
    aborted_ = false;
    canvas_ = std::make_unique<TCanvas>(printer_.get(), Dpi(), QSize(PageWidth(), PageHeight()));
    // Start the job at once, so that a printer that cannot be opened is
    // reported here and not at the first drawing.
    try {
        canvas_->FillRect(Rect(0, 0, 0, 0));
    } catch (const TPrintError&) {
        canvas_.reset();
        if (!temporaryFile_.isEmpty())
            QFile::remove(temporaryFile_);
        EndRedirect();
        throw TPrintError(QStringLiteral("Tiskárnu „%1“ nelze otevřít.").arg(PrinterName()).toStdString());
    }
    // Set only after the canvas has opened, so a failed start leaves Printing() false and BeginDoc
    // can be called again.
    printing_ = true;
    pageNumber_ = 1;
    pageTouched_ = false;
    if (TDrawingRecorder* recorder = DrawingRecorder())
        recorder->BeginDoc(printer_->pageLayout(), Dpi());
}

TCanvas& TPrinter::Canvas()
{
    if (!canvas_)
        throw TPrintError("Tisk neprobíhá.");
    // Asking for the canvas marks the page even if nothing is drawn; the class's own calls use
    // canvas_ directly to avoid that. The reference ends with EndDoc or Abort.
    pageTouched_ = true;
    return *canvas_;
}

void TPrinter::NewPage()
{
    if (!printing_)
        throw TPrintError("Tisk neprobíhá.");
    if (!printer_->newPage())
        throw TPrintError("Tiskárna nepřijala novou stránku.");
    // Paper or orientation may have been changed for the new page.
    canvas_->SetSurfaceSize(QSize(PageWidth(), PageHeight()));
    ++pageNumber_;
    if (TDrawingRecorder* recorder = DrawingRecorder())
        recorder->NewPage(printer_->pageLayout());
    pageTouched_ = false;
}

void TPrinter::EndDoc()
{
    if (!printing_)
        throw TPrintError("Tisk neprobíhá.");
    // Qt completes a PDF when painting on the printer ends, so the canvas has to go before the
    // file is moved.
    canvas_->Suspend();
    canvas_.reset();
    // Cleared ahead of the move, so that a target that cannot be replaced still leaves the printer
    // ready for another job.
    printing_ = false;
    if (TDrawingRecorder* recorder = DrawingRecorder())
        recorder->EndDoc();
    EndRedirect();
    const QString target = !printDirectory_.isEmpty() ? NextPrintDirectoryFile(printDirectory_)
                           : !jobFile_.isEmpty()      ? jobFile_
                                                      : outputFile_;
    if (!target.isEmpty()) {
        try {
            platform::ReplaceFileAtomically(temporaryFile_, target);
        } catch (const platform::FileError& error) {
            QFile::remove(temporaryFile_);
            throw TPrintError(error.what());
        }
    }
}

// Without an open job this does nothing, where EndDoc throws, so clean-up code can call it without
// asking first.
void TPrinter::Abort()
{
    if (!printing_)
        return;
    // Comes first, while the job is open; closing the canvas before it would complete the job.
    printer_->abort();
    if (canvas_)
        canvas_->Suspend();
    canvas_.reset();
    printing_ = false;
    aborted_ = true;
    EndRedirect();
    if (!outputFile_.isEmpty() || !printDirectory_.isEmpty() || !jobFile_.isEmpty())
        QFile::remove(temporaryFile_);
}

void TPrinter::EndRedirect()
{
    // The printer goes back to what it was set to for the next job: the
    // set-up dialog's PDF file stays chosen; the next job without a printer
    // asks for its file again.
    if (!jobFile_.isEmpty() && !jobFileAsked_) {
        // BeginDoc finds the dialog's choice by this name; with the temporary one left in place,
        // the next job would take that for its target.
        printer_->setOutputFileName(jobFile_);
        return;
    }
    // Jobs to a printer or to the set output file need no reset; the remaining ones switched to
    // PDF for one job only.
    if (!jobFileAsked_ && (printDirectory_.isEmpty() || !outputFile_.isEmpty()))
        return;
    printer_->setOutputFileName(QString());
    printer_->setOutputFormat(QPrinter::NativeFormat);
}

TPrinter& Printer()
{
    static TPrinter printer;
    return printer;
}

bool ExecutePrinterSetup(TPrinter& printer, QWidget* parent)
{
    if (SetupHook())
        return SetupHook()(printer);
    // The dialog writes its choices straight into the QPrinter, so PrinterName, Copies and the
    // other getters that read it follow them.
    QPrintDialog dialog(&printer.QtPrinter(), parent);
    return dialog.exec() == QDialog::Accepted;
}

void SetPrinterSetupHookForTests(std::function<bool(TPrinter&)> hook) { SetupHook() = std::move(hook); }

} // namespace platform::print
