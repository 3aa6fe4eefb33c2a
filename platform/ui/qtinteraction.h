/*
 * Puts the program's questions to the user in modal Qt windows; each call blocks until its window
 * closes, and the parent set at that moment is the one used.
 */
#pragma once
// The interaction of the programs: Qt message boxes and choosers with Czech
// captions and buttons.
#include "platform/ui/interaction.h"

class QWidget;

namespace platform {

class QtInteraction final : public Interaction {
public:
    explicit QtInteraction(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    void Inform(const QString& text, const QString& caption = {}) override;
    void Warn(const QString& text, const QString& caption = {}) override;
    void Error(const QString& text, const QString& caption = {}) override;
    // When none of the added buttons was clicked, the answer is No for YesNo and Cancel for the
    // other sets, even for YesNoAll, which offers no cancel button.
    Answer Ask(const QString& text, Buttons buttons = Buttons::YesNo, Answer defaultAnswer = Answer::Yes,
               const QString& caption = {}) override;
    // `value` is also the text first shown, and changes only on OK.
    bool AskText(const QString& prompt, QString& value, const QString& caption = {}) override;
    QString ChooseFile(const QString& caption, const QString& startDir, const QString& filter,
                       bool forSaving = false) override;
    QStringList ChooseFiles(const QString& caption, const QString& startDir, const QString& filter) override;
    QString ChooseDirectory(const QString& caption, const QString& startDir) override;

private:
    QWidget* parent_;
};

} // namespace platform
