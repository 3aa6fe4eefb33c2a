/*
 * Plays the user from queues: each question is first recorded under its kind, then answered from
 * the front of its queue. Recording comes before the queue is looked at, so cancelled and default
 * answers leave an event too.
 */
#include "platform/ui/scriptedinteraction.h"

namespace platform {

QStringList ScriptedInteraction::Texts(const QString& kind) const
{
    QStringList out;
    for (const Event& e : events_)
        if (e.kind == kind)
            out.append(e.text);
    return out;
}

void ScriptedInteraction::Inform(const QString& text, const QString&) { events_.append({"inform", text}); }
void ScriptedInteraction::Warn(const QString& text, const QString&) { events_.append({"warn", text}); }
void ScriptedInteraction::Error(const QString& text, const QString&) { events_.append({"error", text}); }

Answer ScriptedInteraction::Ask(const QString& text, Buttons, Answer defaultAnswer, const QString&)
{
    events_.append({"ask", text});
    // The queued answer is not checked against the buttons offered.
    return answers_.isEmpty() ? defaultAnswer : answers_.takeFirst();
}

bool ScriptedInteraction::AskText(const QString& prompt, QString& value, const QString&)
{
    events_.append({"text", prompt});
    if (texts_.isEmpty())
        return false;
    const QString t = texts_.takeFirst();
    // The empty text has already left the queue, so one entry cancels exactly one question, and
    // `value` stays untouched.
    if (t.isEmpty())
        return false;
    value = t;
    return true;
}

QString ScriptedInteraction::ChooseFile(const QString& caption, const QString&, const QString&, bool)
{
    events_.append({"file", caption});
    // File and directory questions share this queue, so paths must be queued in the order in which
    // both kinds are asked.
    return paths_.isEmpty() ? QString() : paths_.takeFirst();
}

QStringList ScriptedInteraction::ChooseFiles(const QString& caption, const QString&, const QString&)
{
    events_.append({"files", caption});
    return pathLists_.isEmpty() ? QStringList() : pathLists_.takeFirst();
}

QString ScriptedInteraction::ChooseDirectory(const QString& caption, const QString&)
{
    events_.append({"dir", caption});
    return paths_.isEmpty() ? QString() : paths_.takeFirst();
}

} // namespace platform
