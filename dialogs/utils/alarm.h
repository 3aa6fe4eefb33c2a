#pragma once
// The alarm signal and message, and the name of the computer.
//
// A beep needs the window system, which this library does not link: the
// sound of one beep is a handler that the program installs (the forms
// library has one over the application's beep). Without a handler the
// alarm is silent and only the message is shown.
#include <QString>

#include <functional>

namespace dialogs {

inline constexpr int kAlarmBeepCount = 32;

// Installs the sound of one simple beep (an empty function: silence).
void SetBeepHandler(std::function<void()> beep);

// 32 simple beeps in a row.
void AlarmBeep();
// AlarmBeep, then the text in a modal message (through platform::Ui()).
void ShowAlarmMessage(const QString& text);

// The name of this computer.
QString GetComputerNameStr();

} // namespace dialogs
