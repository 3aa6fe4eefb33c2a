#pragma once
// The progress monitor: one window that stays on top with one panel per
// running process (its name, a text line and a progress bar), fed by the
// progress messages that the main tool hands it. After the last process
// it hides and goes away.
#include "framework/kernel/technology.h"

class QLabel;
class QProgressBar;
class QVBoxLayout;
class QWidget;

namespace script {

// The height of the monitor window per panel.
constexpr int ProcessPanelHeight = 105;

class TProcessMonitor : public framework::TTool {
    VARDO_CLASS(TProcessMonitor, TTool)
public:
    TProcessMonitor();
    ~TProcessMonitor() override;
    framework::TElement* GetProcess() const { return process_.Get(); }
    void SetProcess(framework::TElement* process) { process_ = process; }
    QString GetProcessName() const;
    void SetProcessName(const QString& name);
    QString GetText() const;
    void SetText(const QString& text);
    qint32 GetMinProgress() const;
    void SetMinProgress(qint32 v);
    qint32 GetMaxProgress() const;
    void SetMaxProgress(qint32 v);
    qint32 GetProgress() const;
    void SetProgress(qint32 v);
    QWidget* Panel() const { return panel_; }
    QProgressBar* Bar() const { return bar_; }

private:
    framework::TWeakRef<framework::TElement> process_;
    QWidget* panel_;
    QLabel* name_;
    QLabel* text_;
    QProgressBar* bar_;
};

class TProgressMonitor : public framework::TTechnology {
    VARDO_CLASS(TProgressMonitor, TTechnology)
public:
    TProgressMonitor();
    ~TProgressMonitor() override;
    void HandleMessage(framework::TVardoMessage*& message, bool& handled) override;
    QWidget* Window() const { return window_; }
    int PanelCount();
    TProcessMonitor* MonitorOf(framework::TElement* process);

private:
    void Start(framework::TVardoMessage* message);
    void End(framework::TVardoMessage* message);
    void Resize();
    QWidget* window_;
    QVBoxLayout* layout_;
};

} // namespace script
