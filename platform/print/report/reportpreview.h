#pragma once
// The preview window of a band report ("Prohlížení sestavy před tiskem"):
// the laid-out pages one at a time, zoom 100 % or the whole page, paging,
// print and save as PDF. ShowReportPreview returns when it is closed.
#include "platform/print/report/report.h"

#include <QDialog>

class QLabel;
class QScrollArea;

namespace platform::print {

class TReportPreview : public QDialog {
    Q_OBJECT
public:
    explicit TReportPreview(TReport& report, QWidget* parent = nullptr);

    int PageIndex() const { return page_; }
    void ShowPage(int index);
    // Percent of the page's real size on the screen; 0 fits the whole page.
    void SetZoom(int percent);
    int Zoom() const { return zoom_; }
    // The picture shown now.
    QImage CurrentImage() const { return image_; }
    void PrintReport();
    void SaveAsPdf();

private:
    void Render();
    TReport& report_;
    int page_ = 0;
    int zoom_ = 100;
    QImage image_;
    QLabel* picture_;
    QLabel* pageLabel_;
    QScrollArea* scroll_;
};

// Lays the report out (when not yet) and shows the preview modally at
// `zoomPercent`, maximised when asked. Layout errors are shown to the user.
void ShowReportPreview(TReport& report, QWidget* parent = nullptr, int zoomPercent = 100, bool maximised = true);

} // namespace platform::print
