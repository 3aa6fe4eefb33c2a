#include "dialogs/utils/alarm.h"

#include "platform/ui/interaction.h"

#include <QSysInfo>

namespace dialogs {
namespace {

std::function<void()>& BeepHandler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

void SetBeepHandler(std::function<void()> beep) { BeepHandler() = std::move(beep); }

void AlarmBeep()
{
    const auto& beep = BeepHandler();
    if (!beep)
        return;
    for (int i = 0; i < kAlarmBeepCount; ++i)
        beep();
}

void ShowAlarmMessage(const QString& text)
{
    AlarmBeep();
    platform::Ui().Warn(text);
}

QString GetComputerNameStr() { return QSysInfo::machineHostName(); }

} // namespace dialogs
