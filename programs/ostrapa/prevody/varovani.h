#pragma once
// The warnings of one job of the window collected into one message shown at
// the job's end: a job over many compartments that warns about each (texts
// cut for the narrower first-generation columns, say) shows one box, not one
// per compartment. Questions, errors and choices reach the user at once
// through the interaction that was in force. The headless command does not
// use it: there each warning stays a line of its own.
#include "platform/ui/interaction.h"

namespace ostrapa {

class TSebranaVarovani final : public platform::Interaction {
public:
    // Installs itself in place of the interaction in force.
    TSebranaVarovani();
    // Shows what is still collected, then puts the former interaction back.
    ~TSebranaVarovani() override;
    TSebranaVarovani(const TSebranaVarovani&) = delete;
    TSebranaVarovani& operator=(const TSebranaVarovani&) = delete;

    // The warnings collected so far in one, in their order (none: nothing
    // shown); collecting then starts anew.
    void Ukaz();

    void Inform(const QString& text, const QString& caption = {}) override { predchozi_.Inform(text, caption); }
    void Warn(const QString& text, const QString& caption = {}) override;
    void Error(const QString& text, const QString& caption = {}) override { predchozi_.Error(text, caption); }
    platform::Answer Ask(const QString& text, platform::Buttons buttons, platform::Answer defaultAnswer,
                         const QString& caption) override
    {
        return predchozi_.Ask(text, buttons, defaultAnswer, caption);
    }
    bool AskText(const QString& prompt, QString& value, const QString& caption) override
    {
        return predchozi_.AskText(prompt, value, caption);
    }
    QString ChooseFile(const QString& caption, const QString& startDir, const QString& filter, bool forSaving) override
    {
        return predchozi_.ChooseFile(caption, startDir, filter, forSaving);
    }
    QStringList ChooseFiles(const QString& caption, const QString& startDir, const QString& filter) override
    {
        return predchozi_.ChooseFiles(caption, startDir, filter);
    }
    QString ChooseDirectory(const QString& caption, const QString& startDir) override
    {
        return predchozi_.ChooseDirectory(caption, startDir);
    }

private:
    platform::Interaction& predchozi_;
    QStringList texty_;
    QString titulek_;
};

} // namespace ostrapa
