/*
 * Runs the rule editor's work from the command line: it opens the unit, then imports, checks and
 * saves as the switches ask. The steps share one TCelekPHS and report through platform::Ui(),
 * which for the length of the run is replaced by an object that writes messages to the output
 * streams.
 */
#include "programs/jastrel/phs/davka.h"

#include "programs/jastrel/phs/celekphs.h"
#include "programs/jastrel/phs/importpom.h"
#include "programs/jastrel/phs/kontrola.h"
#include "programs/jastrel/phs/ulozeni.h"

#include "platform/cli/arguments.h"
#include "platform/fs/paths.h"
#include "platform/ui/interaction.h"

#include <QDir>

namespace jastrel {

namespace {

const platform::cli::TUsage kPouziti{
    "Použití: jastrel --batch [--nastaveni ADRESÁŘ] [--ciselnik ADRESÁŘ] [--nacti-pom] [--kontrola] [--uloz] ZDROJ\n"
    "Pravidla hospodářských souborů celku bez okna: načte PHS celku ze ZDROJ, pak v tomto pořadí\n"
    "  --nacti-pom  \"Načti z původního textového PHS.POM\" (a zásahy z TAB_HS)\n"
    "  --kontrola   kontrolu PHS\n"
    "  --uloz       uložení PHS (soubory pravidel, PopisPHS.TXT, PHS.POM, PHS.TXT, TAB_HS)\n"
    "  --nastaveni  adresář s vzv.ini (výchozí adresář programu)\n"
    "  --ciselnik   adresář číselníků (výchozí CISELNIK u programu)\n"
    "Každá zpráva jako jeden řádek standardního výstupu.\n"
    "Návratový kód 0 hotovo; 1 chybný vstup nebo uložení selhalo; 2 chybné volání.\n",
    1, 1};

// Every message one line of the output; a question answered "Ne" on the error stream.
class TZpravyNaVystup final : public platform::Interaction {
public:
    // Takes over as the program's user interface. The previous one is remembered in the
    // initialiser list, before SetUi replaces it, so that the destructor can put it back; the
    // object and both streams must therefore outlive the calls that report.
    TZpravyNaVystup(QTextStream& out, QTextStream& err) : out_(out), err_(err), predchozi_(&platform::Ui())
    {
        platform::SetUi(this);
    }
    ~TZpravyNaVystup() override { platform::SetUi(predchozi_); }
    TZpravyNaVystup(const TZpravyNaVystup&) = delete;
    TZpravyNaVystup& operator=(const TZpravyNaVystup&) = delete;

    void Inform(const QString& text, const QString&) override { Radek(text); }
    void Warn(const QString& text, const QString&) override { Radek(text); }
    void Error(const QString& text, const QString&) override { Radek(text); }
    platform::Answer Ask(const QString& text, platform::Buttons, platform::Answer, const QString& caption) override
    {
        // Questions go to the error stream, so standard output holds only messages. The answer is
        // No whatever buttons or default the caller offered.
        err_ << "DOTAZ " << caption << " | " << JedenRadek(text) << " | Ne\n";
        err_.flush();
        return platform::Answer::No;
    }
    // With nobody to ask, the text prompt returns false and leaves its argument untouched, and
    // both choosers return an empty string.
    bool AskText(const QString&, QString&, const QString&) override { return false; }
    QString ChooseFile(const QString&, const QString&, const QString&, bool) override { return {}; }
    QString ChooseDirectory(const QString&, const QString&) override { return {}; }

private:
    // Keeps a message on one line: "A\nB" comes out as "A | B". The copy is needed because replace
    // changes the string in place.
    static QString JedenRadek(const QString& text) { return QString(text).replace(QLatin1Char('\n'), QStringLiteral(" | ")); }
    void Radek(const QString& text)
    {
        out_ << JedenRadek(text) << '\n';
        // Flushed after each message, so a reader of a pipe sees progress while the run goes on.
        out_.flush();
    }
    QTextStream& out_;
    QTextStream& err_;
    platform::Interaction* predchozi_;
};

} // namespace

int SpustDavku(const QStringList& argumenty, QTextStream& out, QTextStream& err)
{
    const platform::cli::TCommandLine cmd(argumenty, {{"--batch"},
                                                      {"--nastaveni", true},
                                                      {"--ciselnik", true},
                                                      {"--nacti-pom"},
                                                      {"--kontrola"},
                                                      {"--uloz"}});
    if (const auto konec = platform::cli::EarlyExit(cmd, kPouziti, out, err))
        return *konec;
    // Installed before the unit is opened, so that a failure to open it is reported as a line of
    // output too.
    TZpravyNaVystup zpravy(out, err);
    TCelekPHS celek;
    QString chyba;
    if (!OtevriCelekPHS(QDir(cmd.Positional().first()).absolutePath(), cmd.Value("--nastaveni"), cmd.Value("--ciselnik"),
                        celek, chyba)) {
        platform::Ui().Error(chyba);
        return 1;
    }
    // Uses the directory OtevriCelekPHS settled on, so the default applies here as well when
    // --ciselnik is not given.
    const TCiselnikyPHS ciselniky = CiselnikyZAdresare(celek.AdresarCiselniku);
    // The order is fixed by these tests, not by the order of the switches: the check sees imported
    // rules, and the save comes last. The results of the import and the check do not stop the run.
    if (cmd.Has("--nacti-pom"))
        NactiPhsPomDoEditoru(*celek.Kontejner, celek.AdresarPHS);
    if (cmd.Has("--kontrola"))
        KontrolaPHS(*celek.Kontejner, ciselniky);
    if (cmd.Has("--uloz") && !UlozPHS({*celek.Kontejner, celek.AdresarPHS, celek.Popis, ciselniky, {}}))
        return 1;
    return 0;
}

} // namespace jastrel
