#include "platform/ui/interaction.h"

#include <cstdio>

namespace platform {
namespace {

class QuietInteraction final : public Interaction {
public:
    void Inform(const QString& text, const QString&) override { Print("info", text); }
    void Warn(const QString& text, const QString&) override { Print("varování", text); }
    void Error(const QString& text, const QString&) override { Print("chyba", text); }
    Answer Ask(const QString& text, Buttons, Answer defaultAnswer, const QString&) override
    {
        Print("otázka", text);
        return defaultAnswer;
    }
    bool AskText(const QString&, QString&, const QString&) override { return false; }
    QString ChooseFile(const QString&, const QString&, const QString&, bool) override { return {}; }
    QString ChooseDirectory(const QString&, const QString&) override { return {}; }

private:
    static void Print(const char* kind, const QString& text)
    {
        std::fprintf(stderr, "%s: %s\n", kind, text.toLocal8Bit().constData());
    }
};

QuietInteraction g_quiet;
Interaction* g_current = &g_quiet;

} // namespace

Interaction& Ui() { return *g_current; }

void SetUi(Interaction* interaction) { g_current = interaction ? interaction : &g_quiet; }

} // namespace platform
