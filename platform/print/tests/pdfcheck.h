#pragma once
// Reading printed PDFs back with poppler's command-line tools, for tests.
#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

namespace platform::print::testing {

// Output of a program; empty when it failed to start or ended badly.
QString RunTool(const QString& program, const QStringList& arguments);
// The text of one page (1-based) or of all pages (0), in reading layout.
QString PdfText(const QString& pdf, int page = 0);
int PdfPageCount(const QString& pdf);
// "WIDTH x HEIGHT" of the first page in points, as pdfinfo gives it.
QSizeF PdfPageSize(const QString& pdf, int page = 1);
// True when every font of the file is embedded (and there is at least one).
bool PdfFontsEmbedded(const QString& pdf);
// A word of a page and its box in points from the page's top left, as
// `pdftotext -bbox` reads it.
struct TPdfWord {
    QString Text;
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
};
std::vector<TPdfWord> PdfWords(const QString& pdf, int page = 1);
// One page rendered at `dpi`.
QImage PdfPageImage(const QString& pdf, int page, int dpi);

} // namespace platform::print::testing
