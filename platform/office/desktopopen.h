#pragma once
// Opening a written file with the desktop's program for its type (the
// office suite for .xlsx and .docx), where the originals opened Excel or
// Word. Tests replace the desktop by a hook.
#include <QString>

#include <functional>

namespace platform::office {

// True when the desktop took the file; a missing file is not handed on.
bool OpenWithDesktop(const QString& path);
// Replaces the desktop (nullptr restores it); the hook answers as it would.
void SetDesktopOpenHookForTests(std::function<bool(const QString& path)> hook);

} // namespace platform::office
