#pragma once
// The Qt application object of the suite's window programs: an exception
// that escapes an event handler, a slot or a timer goes to the framework's
// exception hook (the world shows it through the interaction interface)
// instead of ending the program.
#include <QApplication>

namespace framework {

class TGuiApplication : public QApplication {
public:
    TGuiApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace framework
