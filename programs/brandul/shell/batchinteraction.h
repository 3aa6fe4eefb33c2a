#pragma once
// The answers of a batch run: messages go to the standard error stream as
// "MSG: text", questions as "ASK: text -> answer"; every question, file
// choice and dialog takes the next --answer (a button caption or a path).
// A question or dialog without one is answered with cancel and marks the
// run as failed.
#include "platform/ui/interaction.h"

#include <QHash>
#include <QObject>
#include <QStringList>

class QDialog;

namespace brandul {

class TBatchInteraction final : public QObject, public platform::Interaction {
public:
    explicit TBatchInteraction(const QStringList& answers);
    ~TBatchInteraction() override;

    // Fills a control of a dialog that a later item opens ("DIALOG.NAME=VALUE").
    void AddDialogFill(const QString& dialog, const QString& control, const QString& value);
    // A question or dialog found no answer.
    bool Unanswered() const { return unanswered_; }
    // A control of a dialog that could not be filled.
    const QString& FillError() const { return fillError_; }

    void Inform(const QString& text, const QString& caption = {}) override;
    void Warn(const QString& text, const QString& caption = {}) override;
    void Error(const QString& text, const QString& caption = {}) override;
    platform::Answer Ask(const QString& text, platform::Buttons buttons = platform::Buttons::YesNo,
                         platform::Answer defaultAnswer = platform::Answer::Yes, const QString& caption = {}) override;
    bool AskText(const QString& prompt, QString& value, const QString& caption = {}) override;
    QString ChooseFile(const QString& caption, const QString& startDir, const QString& filter,
                       bool forSaving = false) override;
    QString ChooseDirectory(const QString& caption, const QString& startDir) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool NextAnswer(QString& answer);
    void AnswerDialog(QDialog* dialog);

    QStringList answers_;
    struct TFill {
        QString control;
        QString value;
    };
    QHash<QString, QList<TFill>> fills_;
    bool unanswered_ = false;
    QString fillError_;
};

} // namespace brandul
