/*
 * Routes print jobs, preview pictures, messages and finished files either to the screen or to
 * numbered files, as one process-wide state record says. SetBatchOutputs resets that record and
 * switches batch mode on; EndBatchOutputs resets it and switches the mode off. Whether a job is
 * open is asked of the shared printer, not kept here, so print actions need no handle to share a
 * job.
 */
#include "programs/brandul/shell/outputs.h"

#include "programs/brandul/shell/previewforms.h"

#include "platform/fs/atomicfile.h"
#include "platform/ui/interaction.h"
#include "platform/ui/jobdone.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace brandul {

namespace {

struct TOutputs {
    QString pdf;
    QString png;
    // Both counters are raised just before a name is formed, so the first output is number 1 and
    // keeps the plain name.
    int jobs = 0;
    int previews = 0;
    bool batch = false;
    bool unfinished = false;
    bool notDone = false;
    std::function<void(const QImage&, const QString&)> preview;
    std::function<void(const QString&)> desktop;
};

TOutputs& Outputs()
{
    static TOutputs outputs;
    return outputs;
}

} // namespace

QString NumberedOutput(const QString& base, int k)
{
    if (k <= 1)
        return base;
    const QFileInfo info(base);
    const QString suffix = info.suffix();
    // QFileInfo looks for the suffix in the file name alone, so a dot in a directory is not taken
    // for it. With "tisk.v1.pdf" and k = 3 the stem is the first 11 - 3 - 1 = 7 characters,
    // "tisk.v1", and the result "tisk.v1-3.pdf".
    const QString stem = suffix.isEmpty() ? base : base.left(base.size() - suffix.size() - 1);
    return stem + QStringLiteral("-%1").arg(k) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

bool BeginPrintJob(platform::print::TPrinterOrientation orientation, const QString& title)
{
    platform::print::TPrinter& printer = platform::print::Printer();
    // An open job is joined as it stands: the orientation and title are ignored and no file number
    // is used up.
    if (printer.Printing())
        return true;
    TOutputs& out = Outputs();
    if (!out.pdf.isEmpty())
        printer.SetOutputFile(NumberedOutput(out.pdf, ++out.jobs));
    printer.SetOrientation(orientation);
    if (!title.isEmpty())
        printer.SetTitle(title);
    printer.BeginDoc();
    return printer.Printing();
}

void FinishPrintAction(bool endJob)
{
    if (endJob)
        EndOpenPrintJob();
}

void EndOpenPrintJob()
{
    platform::print::TPrinter& printer = platform::print::Printer();
    if (printer.Printing())
        printer.EndDoc();
}

void ShowPreview(const QImage& picture, const QString& caption)
{
    TOutputs& out = Outputs();
    if (out.batch) {
        if (!out.png.isEmpty()) {
            // The PNG is encoded in memory first, so that the file is written in one step from
            // complete data.
            QBuffer png;
            png.open(QIODevice::WriteOnly);
            picture.save(&png, "PNG");
            platform::WriteFileAtomically(NumberedOutput(out.png, ++out.previews), png.data());
        }
        // Returning here, with or without a PNG name, keeps a batch run from waiting in a modal
        // window.
        return;
    }
    if (out.preview)
        out.preview(picture, caption);
    else
        PreviewForm(picture, caption)->exec();
}

void SetPreviewWindow(std::function<void(const QImage&, const QString&)> show) { Outputs().preview = std::move(show); }

void SetBatchOutputs(const QString& pdf, const QString& png)
{
    TOutputs& out = Outputs();
    out.pdf = pdf;
    out.png = png;
    out.jobs = 0;
    out.previews = 0;
    out.batch = true;
    out.unfinished = false;
    out.notDone = false;
}

void EndBatchOutputs()
{
    // This call also sets the batch flag, so the flag must be cleared after it. It wipes both
    // failure flags too, so they have to be read before; the installed preview and desktop
    // functions stay.
    SetBatchOutputs({}, {});
    Outputs().batch = false;
}

bool BatchOutputsOn() { return Outputs().batch; }

void ReportUnfinishedPrint(const QString& message)
{
    Outputs().unfinished = true;
    platform::Ui().Error(message);
}

bool PrintUnfinished() { return Outputs().unfinished; }

void ReportJobNotDone(const QString& message)
{
    Outputs().notDone = true;
    platform::Ui().Warn(message);
}

bool JobNotDone() { return Outputs().notDone; }

void OpenOnDesktop(const QString& path)
{
    if (Outputs().desktop)
        Outputs().desktop(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void OfferWrittenFiles(const QStringList& paths)
{
    platform::ReportJobDone(paths);
    for (const QString& path : paths)
        OpenOnDesktop(path);
}

void SetDesktopOpener(std::function<void(const QString&)> open) { Outputs().desktop = std::move(open); }

} // namespace brandul
