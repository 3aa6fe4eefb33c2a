/*
 * Decides from environment variables whether a run can open windows, before Qt's application
 * object exists. A windowless run calls ChooseWindowlessPlatform to set the offscreen platform; a
 * program with windows calls RefuseWithoutDisplay, which asks DisplayAvailable and reports a
 * missing display. No connection is tried, only variables and the Wayland socket's path are looked
 * at.
 */
#include "platform/cli/headless.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>

namespace platform::cli {

void ChooseWindowlessPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

namespace {

bool WaylandReachable()
{
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // "wayland-0" is the socket name Wayland clients use by default when WAYLAND_DISPLAY is not
    // set.
    return !runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("wayland-0")));
}

// One platform of QT_QPA_PLATFORM ("xcb", "wayland:option", "offscreen:configfile=…").
bool PlatformAvailable(const QString& entry)
{
    // Options after the colon do not matter here: "wayland:option" is judged as "wayland".
    const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
    if (name == QLatin1String("xcb"))
        return !qEnvironmentVariableIsEmpty("DISPLAY");
    if (name.startsWith(QLatin1String("wayland")))
        return WaylandReachable();
    // Other named platforms count as available without a check.
    return !name.isEmpty();
}

} // namespace

bool DisplayAvailable()
{
    const QString platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
    // Without a choice Qt takes X11 or, in a Wayland session, Wayland.
    const QStringList entries = platforms.trimmed().isEmpty() ? QStringList{QStringLiteral("xcb"), QStringLiteral("wayland")}
                                                              : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // The entries are alternatives, so one usable platform is enough.
    for (const QString& entry : entries)
        if (PlatformAvailable(entry))
            return true;
    return false;
}

QString NoDisplayMessage(const QString& program)
{
    return QStringLiteral("Program %1 otevírá okna a potřebuje k tomu grafický displej, žádný však není k dispozici "
                          "(není nastavena proměnná DISPLAY ani WAYLAND_DISPLAY, nebo se k displeji nelze připojit). "
                          "Spusťte jej v grafickém prostředí; příkazy bez okna popíše %1 --help.")
        .arg(program);
}

std::optional<int> RefuseWithoutDisplay(const QString& program)
{
    if (DisplayAvailable())
        return std::nullopt;
    // Flushed first so that earlier output stands before the message when both streams go to one
    // place.
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", NoDisplayMessage(program).toUtf8().constData());
    return 1;
}

} // namespace platform::cli
