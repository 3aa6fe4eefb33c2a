#pragma once
// Where Brandul's pages go. Every print action begins its job here, so that
// one job spans several actions until the end-of-job flag or the closing
// of the selection form ends it; a batch run names the file of each job
// and of each screen preview picture.
#include "platform/print/printer.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

namespace brandul {

// The name of the k-th output (from 1) of a base name: the base itself
// for the first, then "-k" before its extension ("kniha.pdf" -> "kniha-2.pdf").
QString NumberedOutput(const QString& base, int k);

// Begins a job in the orientation when none is open (a batch run gives it
// its PDF file first); answers whether the printer's canvas can be drawn on.
bool BeginPrintJob(platform::print::TPrinterOrientation orientation, const QString& title = {});
// Ends the open job when `endJob` (the end-of-job flag) is set.
void FinishPrintAction(bool endJob);
// Ends a job that is still open (after a selection form closes).
void EndOpenPrintJob();

// A screen preview picture: shown in a window interactively, saved as the
// next PNG in a batch run.
void ShowPreview(const QImage& picture, const QString& caption);
// Installs another preview window (the tests' recorder); without one the
// picture is shown in its image form (PreviewForm).
void SetPreviewWindow(std::function<void(const QImage&, const QString&)> show);

// A batch run's outputs: job k to NumberedOutput(pdf, k), preview k to
// NumberedOutput(png, k); without a PNG name previews are not shown.
void SetBatchOutputs(const QString& pdf, const QString& png);
// Back to the interactive outputs.
void EndBatchOutputs();
// A batch run's outputs are in force (no window is shown).
bool BatchOutputsOn();

// A print that could not go on (its page numbers ran out): the message is
// shown, the pages before it are kept, and a batch run ends with exit
// code 1.
void ReportUnfinishedPrint(const QString& message);
// Whether a print of the batch run could not go on.
bool PrintUnfinished();

// A job that did nothing (the table it works on is missing or empty, its
// template is missing): the message is shown and a batch run ends with
// exit code 1.
void ReportJobNotDone(const QString& message);
// Whether a job of the batch run did nothing.
bool JobNotDone();

// A file handed to the desktop (a written RTF, a spreadsheet): opened with
// its program interactively, named on the standard output in a batch run.
void OpenOnDesktop(const QString& path);
// The files a job wrote: named in one message (folder by folder), then each
// handed to the desktop.
void OfferWrittenFiles(const QStringList& paths);
void SetDesktopOpener(std::function<void(const QString&)> open);

} // namespace brandul
