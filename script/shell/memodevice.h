#pragma once
// A text window that shows the text messages of the program, one a line.
// When it goes away it tells the main tool (code 3) so that the next
// message opens a new one.
#include "framework/kernel/tool.h"

class QPlainTextEdit;

namespace script {

class TMemoFormDevice : public framework::TOwnerElement {
    VARDO_CLASS(TMemoFormDevice, TOwnerElement)
public:
    TMemoFormDevice();
    ~TMemoFormDevice() override;
    void WriteLine(const QString& text);
    QStringList Lines() const;
    QPlainTextEdit* Window() const { return window_; }

private:
    QPlainTextEdit* window_ = nullptr;
};

} // namespace script
