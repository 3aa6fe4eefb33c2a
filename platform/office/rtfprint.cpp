/*
 * Lays the paragraphs out once as a text document and prints it as one job, a page-high slice per
 * printer page. Layout sizes are in units of 96 an inch, and only the painter's scale turns them
 * into printer dots. A failure while painting aborts the job and passes the error on.
 */
#include "platform/office/rtfprint.h"

#include "platform/print/printer.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

#include <cmath>

namespace platform::office {

void PrintRtf(const TRtfDocument& rtf, platform::print::TPrinter& printer, const QString& title)
{
    // Tested before BeginDoc, so the Abort below can only hit the job started here.
    if (printer.Printing())
        throw platform::print::TPrintError("Tisk již probíhá.");
    QTextDocument document;
    rtf.RenderTo(document);
    document.setDocumentMargin(0);
    printer.SetTitle(title);
    printer.BeginDoc();
    try {
        // The document lays out at 96 pixels an inch; the painter scales
        // that to the printer's resolution.
        const double scale = printer.Dpi() / 96.0;
        const double margin = 15 / 25.4 * 96;
        const QSizeF page(printer.PageWidth() / scale - 2 * margin, printer.PageHeight() / scale - 2 * margin);
        document.setPageSize(page);
        const int pages = std::max(1, document.pageCount());
        for (int i = 0; i < pages; ++i) {
            if (i > 0)
                printer.NewPage();
            printer.Canvas().DrawWith([&](QPainter& painter) {
                painter.scale(scale, scale);
                // Page i moves up by i page heights; the clip keeps neighbouring slices out of the
                // margins.
                painter.translate(margin, margin - i * page.height());
                QAbstractTextDocumentLayout::PaintContext context;
                context.clip = QRectF(0, i * page.height(), page.width(), page.height());
                painter.setClipRect(context.clip);
                document.documentLayout()->draw(&painter, context);
            });
        }
    } catch (...) {
        printer.Abort();
        throw;
    }
    printer.EndDoc();
}

} // namespace platform::office
