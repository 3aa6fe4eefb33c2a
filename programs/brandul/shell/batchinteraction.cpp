#include "programs/brandul/shell/batchinteraction.h"

#include "programs/brandul/shell/batchitems.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <cstdio>

namespace brandul {

namespace {

void Line(const QString& text)
{
    std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), stderr);
    std::fflush(stderr);
}

QString Plain(QString caption) { return caption.remove(QLatin1Char('&')).trimmed(); }

struct TButtonAnswer {
    const char* caption;
    platform::Answer answer;
};

constexpr TButtonAnswer kButtons[] = {
    {"Ano", platform::Answer::Yes},          {"Ne", platform::Answer::No},
    {"Ano všem", platform::Answer::YesToAll}, {"Ne všem", platform::Answer::NoToAll},
    {"Storno", platform::Answer::Cancel},     {"OK", platform::Answer::Ok},
};

} // namespace

TBatchInteraction::TBatchInteraction(const QStringList& answers) : answers_(answers)
{
    platform::SetUi(this);
    qApp->installEventFilter(this);
}

TBatchInteraction::~TBatchInteraction()
{
    qApp->removeEventFilter(this);
    platform::SetUi(nullptr);
}

void TBatchInteraction::AddDialogFill(const QString& dialog, const QString& control, const QString& value)
{
    fills_[dialog].append({control, value});
}

bool TBatchInteraction::NextAnswer(QString& answer)
{
    if (answers_.isEmpty()) {
        unanswered_ = true;
        return false;
    }
    answer = answers_.takeFirst();
    return true;
}

void TBatchInteraction::Inform(const QString& text, const QString&) { Line(QStringLiteral("MSG: ") + text); }
void TBatchInteraction::Warn(const QString& text, const QString&) { Line(QStringLiteral("MSG: ") + text); }
void TBatchInteraction::Error(const QString& text, const QString&) { Line(QStringLiteral("MSG: ") + text); }

platform::Answer TBatchInteraction::Ask(const QString& text, platform::Buttons, platform::Answer, const QString&)
{
    QString answer;
    if (!NextAnswer(answer)) {
        Line(QStringLiteral("ASK: %1 -> (bez odpovědi)").arg(text));
        return platform::Answer::Cancel;
    }
    Line(QStringLiteral("ASK: %1 -> %2").arg(text, answer));
    for (const TButtonAnswer& b : kButtons)
        if (QString::fromUtf8(b.caption).compare(answer, Qt::CaseInsensitive) == 0)
            return b.answer;
    unanswered_ = true; // an answer that names no button of a question
    return platform::Answer::Cancel;
}

bool TBatchInteraction::AskText(const QString& prompt, QString& value, const QString&)
{
    QString answer;
    if (!NextAnswer(answer))
        return false;
    Line(QStringLiteral("ASK: %1 -> %2").arg(prompt, answer));
    value = answer;
    return true;
}

QString TBatchInteraction::ChooseFile(const QString& caption, const QString&, const QString&, bool)
{
    QString answer;
    if (!NextAnswer(answer))
        return {};
    Line(QStringLiteral("ASK: %1 -> %2").arg(caption, answer));
    return answer;
}

QString TBatchInteraction::ChooseDirectory(const QString& caption, const QString& startDir)
{
    return ChooseFile(caption, startDir, {}, false);
}

bool TBatchInteraction::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show)
        if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow()) {
            QPointer<QDialog> guarded(dialog);
            QTimer::singleShot(0, this, [this, guarded] {
                if (guarded)
                    AnswerDialog(guarded);
            });
        }
    return QObject::eventFilter(watched, event);
}

void TBatchInteraction::AnswerDialog(QDialog* dialog)
{
    for (const TFill& fill : fills_.take(dialog->objectName())) {
        QString chyba;
        if (!SetControl(*dialog, fill.control, fill.value, chyba) && fillError_.isEmpty())
            fillError_ = chyba;
    }
    QString answer;
    if (!NextAnswer(answer)) {
        Line(QStringLiteral("ASK: %1 -> (bez odpovědi)").arg(dialog->windowTitle()));
        dialog->reject();
        return;
    }
    Line(QStringLiteral("ASK: %1 -> %2").arg(dialog->windowTitle(), answer));
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (button->isVisible() && Plain(button->text()).compare(answer, Qt::CaseInsensitive) == 0) {
            button->click();
            return;
        }
    unanswered_ = true;
    dialog->reject();
}

} // namespace brandul
