#pragma once
// The print dialog "Tiskový dialog": the desktop with the grid of printer
// sheets over it, the print scale, fitting to the sheets, centring, the
// overlap, line rasterising and the pages of a multi-page desktop. It is
// the runner of the print dialog tool: "Tisk" prints, "Storno" cancels.
// After "Tisk" the same window stays open, not modal, while the job prints:
// it shows the start and the time elapsed every 500 ms, closes when the
// printer is done, reports the end and frees the tool.
#include "programs/quindar/map/draw/printing.h"

#include <QDateTime>
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class QGroupBox;
class QTimer;

namespace quindar::map {

class TPrnDlg : public QDialog {
public:
    explicit TPrnDlg(TPrintDialogTool& tool, QWidget* parent = nullptr);
    // Shows the dialog modally; true for "Tisk".
    bool Run();
    // Shows the window again, not modal, in printing mode: it now owns the
    // tool and frees itself when closed.
    void StartPrinting();
    bool PrintingMode() const { return printing_; }
    QTimer* Timer() const { return timer_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Preview();
    void ScaleLeft();
    void OverlapLeft();
    void Cancel();
    // The start time and the caption the printing gave the tool.
    void ShowPrintingState();
    // Every 500 ms: the time elapsed while the printer prints, else the end.
    void Tick();
    bool StillPrinting() const;
    QString Elapsed() const;

    TPrintDialogTool& tool_;
    framework::TWeakRef<TPrintDialogTool> held_;
    bool printing_ = false;
    QString printerName_;
    QDateTime start_;
    QTimer* timer_ = nullptr;
    QLabel* lbStart_ = nullptr;
    QLabel* lbTime_ = nullptr;
    QLabel* image_ = nullptr;
    QToolButton* fit_ = nullptr;
    QToolButton* cutMark_ = nullptr;
    QToolButton* rasterLines_ = nullptr;
    QToolButton* center_ = nullptr;
    QLineEdit* scale_ = nullptr;
    QLineEdit* overlap_ = nullptr;
    QGroupBox* pages_ = nullptr;
    QRadioButton* allPages_ = nullptr;
    QRadioButton* onlyPages_ = nullptr;
    QLineEdit* pageList_ = nullptr;
};

// Makes the print dialog tool show TPrnDlg.
void InstallPrintDialog();

} // namespace quindar::map
