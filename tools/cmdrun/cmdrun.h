#pragma once
// Runs command-language scripts line by line over a world in which every
// framework and forest class is registered (all but the widget forms and
// the canvas devices, which need a window system), with ByDDE on, so that
// errors come back as result lines ("ERROR <code>: <text>").
#include <QString>
#include <QStringList>

namespace cmdrun {

// Registers every element class the tool knows (once).
void RegisterEveryClass();

// One output line per script line: its number (from 1), a tab, and its
// result lines joined with "|"; line breaks inside a result become blanks.
QStringList RunLines(const QStringList& lines);

// The lines of a script file (Windows-1250, any line ends); false when it
// cannot be read.
bool ReadScript(const QString& path, QStringList& lines);

} // namespace cmdrun
