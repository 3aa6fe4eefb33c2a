// Melvoj: the inventory data editor. The main block creates the main tool,
// which makes the main window through the factory installed here.
#include "programs/melvoj/f_main.h"

#include "platform/ui/qtinteraction.h"
#include "script/mainblock/mainblock.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::QtInteraction ui;
    platform::SetUi(&ui);
    melvoj::InstallMainForm();
    const int result = script::RunMainBlock(app);
    platform::SetUi(nullptr);
    return result;
}
