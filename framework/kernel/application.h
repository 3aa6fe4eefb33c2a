#pragma once
// The application object of the framework over Qt: posted framework
// messages travel as events through the Qt event loop to this object, which
// hands them to the message hook (the world's delivery) after the current
// handler has returned; exceptions that reach it go to the exception hook.
// Works headless with QCoreApplication. Beep and the busy cursor are hooks
// too, so that code below the user interface never touches widgets.
#include "framework/kernel/classbuilder.h"
#include "framework/kernel/persistent.h"

#include <QObject>

#include <exception>
#include <functional>

namespace framework {

class TVardoMessage;

class TApplication : public QObject, public TPersistent {
    VARDO_CLASS(TApplication, TPersistent)
public:
    // The Qt event type of a posted framework message.
    static constexpr int MessageEventType = 1024;

    // Delivers a message and frees it (unless the hook keeps it by setting
    // the reference to nullptr).
    using TMessageHook = std::function<void(TVardoMessage*& message, bool& handled)>;
    using TExceptionHook = std::function<void(const std::exception& error)>;

    // Queues the message; it now belongs to the queue. A message whose
    // receiver is freed before delivery is freed without being delivered.
    void PostMessage(TVardoMessage* message);
    // Delivers the message at once, the same way.
    void SendMessage(TVardoMessage* message);
    // The hooks, installed by `owner` (the world); ClearHooks removes them
    // only when that owner installed the present ones.
    void SetHooks(TMessageHook messageHook, TExceptionHook exceptionHook, const void* owner);
    void ClearHooks(const void* owner);
    void SetMessageHook(TMessageHook hook) { messageHook_ = std::move(hook); }
    void SetExceptionHook(TExceptionHook hook) { exceptionHook_ = std::move(hook); }
    // Shows an exception through the exception hook (without one: Ui().Error).
    void HandleException(const std::exception& error);
    // Lets the pending messages be processed once.
    void ProcessMessages();

    void Beep();
    void SetBeepHook(std::function<void()> hook) { beepHook_ = std::move(hook); }
    void SetCursorHooks(std::function<void()> busy, std::function<void()> restore, std::function<void()> reset);
    void ShowBusyCursor();
    void RestoreCursor();
    void ResetCursor(); // back to the default cursor, whatever was pushed

    // Application settings that the world publishes.
    QString ExeName() const;
    QString Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }
    QString HelpFile() const { return helpFile_; }
    void SetHelpFile(const QString& file) { helpFile_ = file; }
    QString Hint() const { return hint_; }
    void SetHint(const QString& hint) { hint_ = hint; }
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show) { showHint_ = show; }
    qint32 HintColor() const { return hintColor_; }
    void SetHintColor(qint32 color) { hintColor_ = color; }
    qint32 HintPause() const { return hintPause_; }
    void SetHintPause(qint32 pause) { hintPause_ = pause; }
    TPersistent* MainForm() const { return mainForm_.Get(); }
    void SetMainForm(TPersistent* form) { mainForm_ = form; }

protected:
    bool event(QEvent* event) override;

private:
    void Deliver(TVardoMessage* message);

    TMessageHook messageHook_;
    TExceptionHook exceptionHook_;
    const void* hooksOwner_ = nullptr;
    std::function<void()> beepHook_;
    std::function<void()> busyHook_;
    std::function<void()> restoreHook_;
    std::function<void()> resetHook_;
    int busyDepth_ = 0;
    QString title_;
    QString helpFile_;
    QString hint_;
    bool showHint_ = false;
    qint32 hintColor_ = 0x00E1FFFF; // clInfoBk
    qint32 hintPause_ = 500;
    TWeakRef<TPersistent> mainForm_;
};

// The one application object (in the thread of QCoreApplication).
TApplication& Application();

// Shows the busy cursor for a scope and restores the previous one.
class TBusyCursor {
public:
    TBusyCursor() { Application().ShowBusyCursor(); }
    ~TBusyCursor() { Application().RestoreCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

} // namespace framework
