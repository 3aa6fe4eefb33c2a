#pragma once
// The interaction of a command without a window: every message one stderr
// line "ZPRAVA text", every question "DOTAZ titulek | řádky | odpověď"
// answered "Ne"; no file is chosen, and a directory question gets the
// directory given for it (none by default).
#include "platform/ui/interaction.h"

#include <QTextStream>

namespace galvet {

class TDavkoveOkno final : public platform::Interaction {
public:
    explicit TDavkoveOkno(QTextStream& err);
    ~TDavkoveOkno() override;

    void Inform(const QString& text, const QString& caption = {}) override;
    void Warn(const QString& text, const QString& caption = {}) override;
    void Error(const QString& text, const QString& caption = {}) override;
    platform::Answer Ask(const QString& text, platform::Buttons buttons = platform::Buttons::YesNo,
                         platform::Answer defaultAnswer = platform::Answer::Yes, const QString& caption = {}) override;
    bool AskText(const QString& prompt, QString& value, const QString& caption = {}) override;
    QString ChooseFile(const QString& caption, const QString& startDir, const QString& filter,
                       bool forSaving = false) override;
    QStringList ChooseFiles(const QString& caption, const QString& startDir, const QString& filter) override;
    QString ChooseDirectory(const QString& caption, const QString& startDir) override;

    void Zprava(const QString& text);
    // The answer of every directory question (the GIS tables' directory).
    void NastavAdresar(const QString& adresar) { adresar_ = adresar; }

private:
    QTextStream& err_;
    platform::Interaction* predchozi_;
    QString adresar_;
};

} // namespace galvet
