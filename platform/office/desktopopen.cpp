/*
 * Hands an existing regular file, by absolute path, to the desktop's handler for its type, or to
 * the hook when one is set.
 */
#include "platform/office/desktopopen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace platform::office {

namespace {

// A local static is built on first use, whatever the initialisation order.
std::function<bool(const QString&)>& Hook()
{
    static std::function<bool(const QString&)> hook;
    return hook;
}

} // namespace

bool OpenWithDesktop(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return false;
    if (Hook())
        return Hook()(file.absoluteFilePath());
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

void SetDesktopOpenHookForTests(std::function<bool(const QString& path)> hook) { Hook() = std::move(hook); }

} // namespace platform::office
