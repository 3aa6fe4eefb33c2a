#pragma once
// A read-only view of a workbook, the book control of the windows that
// show a written workbook: one tab a sheet, the cells with their texts,
// bold and italic fonts, fills, merges, column widths and row heights.
// Refresh() shows the book again after changes.
#include "platform/office/workbook.h"

#include <QWidget>

class QTabBar;
class QTableView;

namespace platform::office {

class TSheetModel;

class TSheetView : public QWidget {
    Q_OBJECT
public:
    explicit TSheetView(TWorkbook& book, QWidget* parent = nullptr);
    ~TSheetView() override;

    // 1-based, as the book counts sheets.
    int CurrentSheet() const;
    void SetCurrentSheet(int index);
    void Refresh();
    QTableView* Table() const { return table_; }

private:
    void ShowSheet();
    void SpillLongTexts(const TWorksheet& sheet);
    TWorkbook& book_;
    QTabBar* tabs_;
    QTableView* table_;
    TSheetModel* model_;
};

} // namespace platform::office
