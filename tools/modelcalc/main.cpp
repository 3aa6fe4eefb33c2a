// modelcalc: builds a unit by hand from a file of lines and prints computed
// values of its elements (the line format is in calculator.h).
//
//   modelcalc [--ciselnik DIR] [--phs DIR] [--answer Ano|Ne|...]... FILE
//   modelcalc --notes
//   modelcalc --help
//
// --ciselnik and --phs default to the sample code lists and the sample
// management-set directory; the options stand in any order. Exit status 1
// when a line failed, 2 on bad use.
#include "tools/modelcalc/calculator.h"

#include "platform/cli/arguments.h"
#include "platform/cli/guard.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringConverter>

#include <cstdio>

namespace {

const platform::cli::TUsage kUsage{"Použití: modelcalc [--ciselnik ADRESÁŘ] [--phs ADRESÁŘ] [--answer Ano|Ne|…]… SOUBOR\n"
                                   "         modelcalc --notes\n"
                                   "Sestaví celek podle řádků SOUBORU a vypíše vypočtené hodnoty jeho prvků;\n"
                                   "--notes vypíše po řádku každou vypočtenou vlastnost.\n",
                                   0, 1};

int Run(const QStringList& args)
{
    const platform::cli::TCommandLine cmd(args, {{"--ciselnik", true}, {"--phs", true}, {"--answer", true}, {"--notes"}});
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    if (const std::optional<int> exit = platform::cli::EarlyExit(cmd, kUsage, out, err))
        return *exit;
    if (cmd.Has("--notes") && cmd.Positional().isEmpty()) {
        modelcalc::VypisPoznamky(out);
        return 0;
    }
    if (cmd.Has("--notes") || cmd.Positional().isEmpty())
        return platform::cli::BadUse({}, kUsage, err);
    modelcalc::TNastaveni nastaveni;
    nastaveni.Ciselnik = cmd.Value("--ciselnik", QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK"));
    nastaveni.Phs = cmd.Value("--phs", QStringLiteral(VARDO_SAMPLES_DIR "/PHS"));
    nastaveni.Odpovedi = cmd.Values("--answer");
    const QString soubor = cmd.Positional().first();
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        err << "CHYBA: soubor " << soubor << " nelze otevřít\n";
        return 2;
    }
    const QStringList radky = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    return modelcalc::Spust(radky, nastaveni, out, err);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return platform::cli::RunReportingErrors([] { return Run(QCoreApplication::arguments().mid(1)); });
}
