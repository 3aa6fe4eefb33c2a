#pragma once
// The image forms of Brandul's screen previews, both white and shown
// modally: FCanvOR, of the management book and the KORV book, maximised,
// its image Image1 sizing itself to the picture (scrolled when larger than
// the screen); FPTCanvas (caption "FPTCanvas"), of the area tables, its
// image Image1 of 1500 × 1500 pixels stretching the picture to its size.
#include <QDialog>
#include <QImage>

#include <memory>

namespace brandul {

// The form of the preview named `caption`: FPTCanvas for "FPTCanvas",
// else FCanvOR captioned `caption`; the picture in its Image1.
std::unique_ptr<QDialog> PreviewForm(const QImage& picture, const QString& caption);

} // namespace brandul
