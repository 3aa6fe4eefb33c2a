#pragma once
// The window that shows a table copied into a workbook ("formDoXLS"): one
// read-only sheet view filling the window; the caller fills the book
// (TabulkaDoF1Book), shows the window and saves the book.
#include "platform/office/workbook.h"
#include "unit/reports/tabulkadolistu.h"

#include <QDialog>

namespace platform::office {
class TSheetView;
}

namespace forest {

class TformDoXLS : public QDialog {
public:
    explicit TformDoXLS(QWidget* parent = nullptr);
    platform::office::TWorkbook& F1Book1() { return kniha_; }
    // The book's sheet with the window's bounds, for the copy routines.
    TKnihaTabulky Kniha();
    // Shows the book again after it changed.
    void Obnov();

private:
    platform::office::TWorkbook kniha_;
    platform::office::TSheetView* pohled_;
};

} // namespace forest
