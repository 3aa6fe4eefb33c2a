#include "script/console/watchform.h"

#include "framework/command/commandline.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace script {

TWatchForm::TWatchForm() : grid_(new QTableWidget(10, 2)), commands_(new framework::TCommandLine)
{
    setWindowTitle(QStringLiteral("WatchForm"));
    resize(428, 217);
    grid_->setHorizontalHeaderLabels({QStringLiteral("Property"), QStringLiteral("Value")});
    grid_->verticalHeader()->hide();
    grid_->setColumnWidth(0, 200);
    grid_->setColumnWidth(1, 200);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { RefreshWatches(); });
}

TWatchForm::~TWatchForm() = default;

void TWatchForm::SetActiveElement(framework::TPersistent* element)
{
    commands_->SetActiveElement(element);
}

void TWatchForm::RefreshWatches()
{
    for (int row = 0; row < grid_->rowCount(); ++row) {
        QTableWidgetItem* command = grid_->item(row, 0);
        QString value;
        if (command && !command->text().isEmpty()) {
            commands_->SetLine(command->text());
            commands_->DoIt();
            value = commands_->GetResult();
        }
        grid_->setItem(row, 1, new QTableWidgetItem(value));
    }
}

} // namespace script
