#pragma once
// The watch window: a table of command lines of the line language (left)
// and the first result each gave at the last refresh (right).
#include "framework/kernel/element.h"

#include <QWidget>

class QTableWidget;

namespace framework {
class TCommandLine;
}

namespace script {

class TWatchForm : public QWidget {
public:
    TWatchForm();
    ~TWatchForm() override;
    void SetActiveElement(framework::TPersistent* element);
    // Runs every non-empty command and shows its first result; a row
    // without command gets an empty value. An error stops at its row.
    void RefreshWatches();
    QTableWidget* Grid() const { return grid_; }

private:
    QTableWidget* grid_;
    framework::TOwned<framework::TCommandLine> commands_;
};

} // namespace script
