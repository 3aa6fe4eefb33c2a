#pragma once
// The questions and messages that code below the user interface puts to the
// user. Programs install the Qt implementation (Czech captions and buttons);
// tests install a scripted one. Model, storage and computation code calls
// only Ui().
#include <QString>
#include <QStringList>

namespace platform {

enum class Answer { Yes, No, YesToAll, NoToAll, Cancel, Ok };

// Which buttons a question offers.
enum class Buttons { YesNo, YesNoCancel, YesNoAll, OkCancel };

class Interaction {
public:
    virtual ~Interaction() = default;

    virtual void Inform(const QString& text, const QString& caption = {}) = 0;
    virtual void Warn(const QString& text, const QString& caption = {}) = 0;
    virtual void Error(const QString& text, const QString& caption = {}) = 0;
    // `defaultAnswer` is the button that Enter chooses.
    virtual Answer Ask(const QString& text, Buttons buttons = Buttons::YesNo,
                       Answer defaultAnswer = Answer::Yes, const QString& caption = {}) = 0;
    // A text typed by the user; false when the user cancelled.
    virtual bool AskText(const QString& prompt, QString& value, const QString& caption = {}) = 0;
    // A file to open or save (filter as "Tabulky (*.db);;Vše (*)"); empty when cancelled.
    virtual QString ChooseFile(const QString& caption, const QString& startDir, const QString& filter,
                               bool forSaving = false) = 0;
    // Several files to open, as the user marked them (full paths); empty
    // when cancelled. An implementation without a multiple choice offers one.
    virtual QStringList ChooseFiles(const QString& caption, const QString& startDir, const QString& filter)
    {
        const QString file = ChooseFile(caption, startDir, filter);
        return file.isEmpty() ? QStringList() : QStringList{file};
    }
    // A directory; empty when cancelled.
    virtual QString ChooseDirectory(const QString& caption, const QString& startDir) = 0;

    bool AskYesNo(const QString& text) { return Ask(text, Buttons::YesNo) == Answer::Yes; }
};

// The implementation in force; a quiet one that writes messages to the
// standard error stream and answers every question with its default until a
// program installs its own.
Interaction& Ui();
// Installs an implementation (not owned; nullptr restores the quiet one).
void SetUi(Interaction* interaction);

} // namespace platform
