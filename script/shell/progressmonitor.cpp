/*
 * Shows running processes in a window that is driven by messages: code 10 adds a panel, 11 moves
 * its bar, 13 sets its text and 12 removes it. The sender of the message is the key by which the
 * panel is found again. A panel keeps its texts, limits and progress in the widgets themselves, so
 * what the properties answer is what the user sees. After the last panel has gone the window hides
 * and the monitor posts the closing messages.
 */
#include "script/shell/progressmonitor.h"

#include "framework/kernel/application.h"
#include "platform/ui/windowfit.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace script {

using framework::TVardoMessage;

VARDO_DESCRIBE(TProcessMonitor)
{
    c.Object("Process", &Self::GetProcess, &Self::SetProcess).NotStored();
    c.String("ProcessName", &Self::GetProcessName, &Self::SetProcessName).NotStored();
    c.String("Text", &Self::GetText, &Self::SetText).NotStored();
    c.Integer("MinProgress", &Self::GetMinProgress, &Self::SetMinProgress).NotStored();
    c.Integer("MaxProgress", &Self::GetMaxProgress, &Self::SetMaxProgress).NotStored();
    c.Integer("Progress", &Self::GetProgress, &Self::SetProgress).NotStored();
}

// The labels and the bar are made without a parent; adding them to the layout of panel_ makes the
// panel their parent, so they live and die with it.
TProcessMonitor::TProcessMonitor()
    : panel_(new QWidget), name_(new QLabel(QStringLiteral("Process"))), text_(new QLabel(QStringLiteral("..."))),
      bar_(new QProgressBar)
{
    panel_->setFixedHeight(88);
    QFont bold = name_->font();
    bold.setBold(true);
    name_->setFont(bold);
    name_->setWordWrap(true);
    text_->setWordWrap(true);
    bar_->setRange(0, 100);
    auto* layout = new QVBoxLayout(panel_);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(name_);
    layout->addWidget(text_);
    layout->addWidget(bar_);
}

TProcessMonitor::~TProcessMonitor() { delete panel_; }

QString TProcessMonitor::GetProcessName() const { return name_->text(); }
void TProcessMonitor::SetProcessName(const QString& name) { name_->setText(name); }
QString TProcessMonitor::GetText() const { return text_->text(); }
void TProcessMonitor::SetText(const QString& text) { text_->setText(text); }
qint32 TProcessMonitor::GetMinProgress() const { return bar_->minimum(); }
void TProcessMonitor::SetMinProgress(qint32 v) { bar_->setMinimum(v); }
qint32 TProcessMonitor::GetMaxProgress() const { return bar_->maximum(); }
void TProcessMonitor::SetMaxProgress(qint32 v) { bar_->setMaximum(v); }
qint32 TProcessMonitor::GetProgress() const { return bar_->value(); }
// QProgressBar ignores a value outside its limits: with 0 to 100 and a progress of 40, setting 120
// leaves 40.
void TProcessMonitor::SetProgress(qint32 v) { bar_->setValue(v); }

VARDO_DESCRIBE(TProgressMonitor) {}

TProgressMonitor::TProgressMonitor() : window_(new QWidget), layout_(new QVBoxLayout(window_))
{
    window_->setWindowTitle(QStringLiteral("ProgressMonitorForm"));
    // CustomizeWindowHint with only the title hint leaves out the close button, so hiding the
    // window is left to End.
    window_->setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window_->setFixedWidth(393);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    // Panels are added after this stretch and so gather at the bottom. Two panels take 176 of the
    // 210 pixels, and the stretch takes the other 34.
    layout_->addStretch();
}

TProgressMonitor::~TProgressMonitor()
{
    delete window_;
}

int TProgressMonitor::PanelCount() { return ToolCount(); }

// Answers the first panel that stands for this element, or null; the message handlers take null as
// nothing to update.
TProcessMonitor* TProgressMonitor::MonitorOf(framework::TElement* process)
{
    for (int i = 0; i < ToolCount(); ++i)
        if (auto* m = dynamic_cast<TProcessMonitor*>(GetTool(i)); m && m->GetProcess() == process)
            return m;
    return nullptr;
}

// The height follows from the number of tools, so this must run after a panel's tool is added or
// freed.
void TProgressMonitor::Resize()
{
    window_->setFixedHeight(ProcessPanelHeight * PanelCount());
    // Grown by a panel the window stays within the screen (its panels
    // scroll once more run than the screen holds).
    if (window_->isVisible())
        platform::FitWindowToScreen(*window_);
}

void TProgressMonitor::Start(TVardoMessage* message)
{
    // The tool is added first because Resize counts it: the window already has its 105 pixels when
    // it is centred and shown.
    auto* monitor = new TProcessMonitor;
    AddTool(monitor);
    Resize();
    if (window_->isHidden()) {
        platform::CentreOnScreen(*window_);
        window_->show();
    }
    framework::Application().ProcessMessages();
    auto* progress = dynamic_cast<framework::TProgressMessage*>(message);
    const qint32 minimum = progress ? progress->MinProgress : 0;
    const qint32 maximum = progress ? progress->MaxProgress : 0;
    // Limits of 0 and 0, or a message that carries no progress data, mean that there is nothing to
    // measure, so only the texts are shown.
    if (minimum == 0 && maximum == 0)
        monitor->Bar()->hide();
    layout_->addWidget(monitor->Panel());
    monitor->Panel()->show();
    framework::Application().ProcessMessages();
    monitor->SetProcess(message->Sender());
    monitor->SetProcessName(progress ? progress->ProcessName : QString());
    // The limits come before the value, which would be refused otherwise. For 200 to 300 the bar
    // goes from 0..100 to 200..200, then to 200..300, and only then accepts 200.
    monitor->SetMinProgress(minimum);
    monitor->SetMaxProgress(maximum);
    monitor->SetProgress(minimum);
}

// An end from an unknown sender frees no panel; while others remain, the window is merely sized
// again.
void TProgressMonitor::End(TVardoMessage* message)
{
    if (TProcessMonitor* monitor = MonitorOf(message->Sender()))
        FreeTool(monitor);
    if (PanelCount() > 0) {
        Resize();
        return;
    }
    window_->hide();
    PostMsgToOwners(3, nullptr);
    framework::Application().ProcessMessages();
    // Posted as the last step, so the ProcessMessages call above cannot deliver it while End is
    // still running.
    PostMsg(2, this, nullptr);
}

void TProgressMonitor::HandleMessage(TVardoMessage*& message, bool& handled)
{
    // The base class goes first and may mark the message as handled or clear the pointer, hence
    // the test that follows.
    inherited::HandleMessage(message, handled);
    if (handled || !message)
        return;
    switch (message->Message()) {
    case 10: Start(message); break;
    case 11:
        if (TProcessMonitor* m = MonitorOf(message->Sender()))
            if (auto* p = dynamic_cast<framework::TProgressMessage*>(message))
                m->SetProgress(p->Progress);
        break;
    case 12: End(message); break;
    case 13:
        if (TProcessMonitor* m = MonitorOf(message->Sender()))
            if (auto* t = dynamic_cast<framework::TVardoTextMessage*>(message))
                m->SetText(t->GetText());
        break;
    default: break;
    }
}

} // namespace script
