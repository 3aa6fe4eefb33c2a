#pragma once
// The printer set-up dialog a form holds as a component of its own
// (`PrinterSetupDialog1`): executing it shows the set-up of the program's
// printer over the form.
#include <QObject>

class QWidget;

namespace brandul {

class TPrinterSetupDialog final : public QObject {
    Q_OBJECT

public:
    explicit TPrinterSetupDialog(QWidget* owner);
    // True when the set-up was confirmed.
    bool Execute();

private:
    QWidget* owner_;
};

} // namespace brandul
