#pragma once
// The print dialog "Tiskový dialog": the desktop with the grid of printer
// sheets over it, the print scale, fitting to the sheets, centring, the
// overlap, line rasterising and the pages of a multi-page desktop. It is
// the runner of the print dialog tool: "Tisk" prints, "Storno" cancels.
#include "programs/quindar/map/draw/printing.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class QGroupBox;

namespace quindar::map {

class TPrnDlg : public QDialog {
public:
    explicit TPrnDlg(TPrintDialogTool& tool, QWidget* parent = nullptr);
    // Shows the dialog modally; true for "Tisk".
    bool Run();

private:
    void Preview();
    void ScaleLeft();
    void OverlapLeft();

    TPrintDialogTool& tool_;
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
