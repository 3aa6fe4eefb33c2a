// Zitmar: the information panel that the suite's programs start with their
// own path to show their version data.
#include "programs/zitmar/f_info.h"

#include "dialogs/uiscript/uiscript.h"

#include "platform/ui/qtinteraction.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zitmar::TForm1 form(QCoreApplication::arguments().mid(1));
    platform::QtInteraction ui(&form);
    platform::SetUi(&ui);
    form.show();
    const int result = dialogs::uiscript::RunEventLoop();
    platform::SetUi(nullptr);
    return result;
}
