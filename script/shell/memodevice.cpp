#include "script/shell/memodevice.h"

#include <QPlainTextEdit>
#include <QPointer>

namespace script {

VARDO_DESCRIBE(TMemoFormDevice) {}

TMemoFormDevice::TMemoFormDevice() : window_(new QPlainTextEdit)
{
    window_->setReadOnly(true);
    window_->setWindowTitle(QStringLiteral("Zprávy"));
    window_->setAttribute(Qt::WA_DeleteOnClose);
    window_->resize(500, 300);
    // Closing the window ends the device.
    QObject::connect(window_, &QObject::destroyed, [handle = framework::HandleOf(this)] {
        if (auto* self = static_cast<TMemoFormDevice*>(framework::ObjectOfHandle(handle))) {
            self->window_ = nullptr;
            framework::Free(self);
        }
    });
    window_->show();
}

TMemoFormDevice::~TMemoFormDevice()
{
    PostMsg(3, nullptr, nullptr);
    if (QPlainTextEdit* w = window_) {
        window_ = nullptr;
        w->disconnect();
        delete w;
    }
}

void TMemoFormDevice::WriteLine(const QString& text)
{
    if (window_)
        window_->appendPlainText(text);
}

QStringList TMemoFormDevice::Lines() const
{
    return window_ ? window_->toPlainText().split(u'\n') : QStringList();
}

} // namespace script
