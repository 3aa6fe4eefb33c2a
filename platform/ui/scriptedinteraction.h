#pragma once
// An interaction for tests: it records every message and question and gives
// the answers queued beforehand (the default answer once the queue is empty).
#include "platform/ui/interaction.h"

#include <QList>

namespace platform {

class ScriptedInteraction final : public Interaction {
public:
    struct Event {
        QString kind; // "inform", "warn", "error", "ask", "text", "file", "files", "dir"
        QString text;
    };

    ScriptedInteraction() { SetUi(this); }
    ~ScriptedInteraction() override { SetUi(nullptr); }

    void QueueAnswer(Answer a) { answers_.append(a); }
    void QueueText(const QString& t) { texts_.append(t); } // an empty text means "cancelled"
    void QueuePath(const QString& p) { paths_.append(p); }
    // The answer to the next multiple file choice (an empty list means "cancelled").
    void QueuePaths(const QStringList& p) { pathLists_.append(p); }

    const QList<Event>& Events() const { return events_; }
    QStringList Texts(const QString& kind) const;
    void Clear() { events_.clear(); }

    void Inform(const QString& text, const QString& caption = {}) override;
    void Warn(const QString& text, const QString& caption = {}) override;
    void Error(const QString& text, const QString& caption = {}) override;
    Answer Ask(const QString& text, Buttons buttons = Buttons::YesNo, Answer defaultAnswer = Answer::Yes,
               const QString& caption = {}) override;
    bool AskText(const QString& prompt, QString& value, const QString& caption = {}) override;
    QString ChooseFile(const QString& caption, const QString& startDir, const QString& filter,
                       bool forSaving = false) override;
    QStringList ChooseFiles(const QString& caption, const QString& startDir, const QString& filter) override;
    QString ChooseDirectory(const QString& caption, const QString& startDir) override;

private:
    QList<Event> events_;
    QList<Answer> answers_;
    QStringList texts_;
    QStringList paths_;
    QList<QStringList> pathLists_;
};

} // namespace platform
