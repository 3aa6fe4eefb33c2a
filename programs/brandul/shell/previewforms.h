#pragma once
// The image forms of Brandul's screen previews, both white and shown
// modally: FCanvOR, of the management book and the KORV book, maximised,
// its image Image1 sizing itself to the picture (scrolled when larger than
// the screen); FPTCanvas (caption "FPTCanvas"), of the area tables, its
// image Image1 of 1500 × 1500 pixels stretching the picture to its size,
// and its printer set-up dialog PrinterSetupDialog1.
#include <QDialog>
#include <QImage>

#include <memory>
#include <vector>

namespace brandul {

// The form of the preview named `caption`: FPTCanvas for "FPTCanvas",
// else FCanvOR captioned `caption`; the picture in its Image1.
std::unique_ptr<QDialog> PreviewForm(const QImage& picture, const QString& caption);

// The pages of a preview as one picture, one below another with a grey
// band between them, so that each shows as it will print.
QImage PagesOneBelowAnother(const std::vector<QImage>& pages);
inline constexpr int kPageGap = 24; // the band's height in pixels

} // namespace brandul
