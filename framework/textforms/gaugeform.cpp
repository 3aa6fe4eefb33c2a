/*
 * Shows a progress bar in a small fixed window and holds the busy cursor from the first showing
 * until the form is closed or destroyed. busyCursor_ pairs the two cursor calls, so each is made
 * once per round.
 */
#include "framework/textforms/gaugeform.h"

#include "framework/kernel/application.h"
#include "platform/ui/windowfit.h"

#include <QCloseEvent>
#include <QProgressBar>

namespace framework {

TF_gaugeForm::TF_gaugeForm(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("F_gaugeForm"));
    setWindowTitle(QString());
    setFixedSize(461, 19);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("ProgressBar"));
    bar_->setGeometry(4, 2, 453, 16);
    bar_->setRange(0, 100);
    bar_->setValue(0);
    platform::CentreOnScreen(*this);
}

TF_gaugeForm::~TF_gaugeForm()
{
    if (isVisible())
        hide();
    // Hiding sends no close event, so the cursor is given back here. After a close the flag is
    // already false and this does nothing.
    EndBusyCursor();
}

int TF_gaugeForm::MaxValue() const { return bar_->maximum(); }

void TF_gaugeForm::SetMaxValue(int value) { bar_->setMaximum(value); }

int TF_gaugeForm::Progress() const { return bar_->value(); }

void TF_gaugeForm::SetProgress(int value) { bar_->setValue(value); }

void TF_gaugeForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A form hidden and shown again gets another show event; the flag keeps the cursor from being
    // set twice.
    if (!busyCursor_) {
        Application().ShowBusyCursor();
        busyCursor_ = true;
    }
}

void TF_gaugeForm::closeEvent(QCloseEvent* event)
{
    doCloseQuery_ = true;
    event->accept();
    EndBusyCursor();
    // Deletion waits for the event loop because the form is still handling its own event. Callers
    // must not keep the pointer beyond that.
    deleteLater();
}

void TF_gaugeForm::EndBusyCursor()
{
    if (busyCursor_)
        Application().ResetCursor();
    busyCursor_ = false;
}

} // namespace framework
