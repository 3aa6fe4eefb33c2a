#pragma once
// The record window of a picked map object: its attribute row as a grid of
// field names and values, sized to the values, shown without waiting and
// freed when closed. InstallRecordWindows lets the object view open this
// window and the property editor.
#include "programs/quindar/map/draw/recordview.h"

#include <QWidget>

class QTableWidget;

namespace quindar::map {

class TF_dbfrecForm : public QWidget {
public:
    explicit TF_dbfrecForm(QWidget* parent = nullptr);
    QTableWidget* Grid() const { return grid_; }
    // Fills the grid and takes the view's size and position.
    void Fill(const TRecordView& view);

private:
    QTableWidget* grid_ = nullptr;
};

// Opens the record window of the view (it frees itself when closed).
TF_dbfrecForm* ShowRecordWindow(const TRecordView& view);

void InstallRecordWindows();

} // namespace quindar::map
