/*
 * Runs the platform's set-up for the shared printer over the owner widget, which as Qt parent also
 * deletes this object.
 */
#include "programs/brandul/shell/printersetupdialog.h"

#include "platform/print/printer.h"

#include <QWidget>

namespace brandul {

TPrinterSetupDialog::TPrinterSetupDialog(QWidget* owner) : QObject(owner), owner_(owner)
{
    setObjectName(QStringLiteral("PrinterSetupDialog1"));
}

bool TPrinterSetupDialog::Execute() { return platform::print::ExecutePrinterSetup(platform::print::Printer(), owner_); }

} // namespace brandul
