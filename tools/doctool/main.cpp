// doctool: the print and office layers from the command line.
//
//   doctool report TEMPLATE TABLE OUT.pdf [P1=text …]
//   doctool xlsx IN|- OUT SCRIPT
//   doctool docx IN|- OUT SCRIPT
//   doctool rtf OUT SCRIPT
//   doctool chart OUT.png|OUT.bmp|OUT.pdf SCRIPT
//   doctool dump FILE
//
// Scripts hold one operation a line, fields separated by tabs (see
// docs/developer-tools.md, "tools/doctool"). "-" as IN starts an empty workbook or
// document. Exit code 0 on success, 1 on a failure (message on stderr),
// 2 on a wrong call; --help prints the usage.
#include "tools/doctool/scripts.h"

#include "platform/cli/arguments.h"
#include "platform/cli/guard.h"
#include "platform/cli/headless.h"

#include <QApplication>
#include <QTextStream>

#include <limits>

namespace {

const platform::cli::TUsage kUsage{"Použití: doctool report ŠABLONA TABULKA VÝSTUP.pdf [P1=text …]\n"
                                   "         doctool xlsx VSTUP|- VÝSTUP SKRIPT\n"
                                   "         doctool docx VSTUP|- VÝSTUP SKRIPT\n"
                                   "         doctool rtf VÝSTUP SKRIPT\n"
                                   "         doctool chart VÝSTUP.png|.bmp|.pdf SKRIPT\n"
                                   "         doctool dump SOUBOR\n",
                                   1, std::numeric_limits<qsizetype>::max()};

int Run(const QStringList& arguments)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    const platform::cli::TCommandLine cmd(arguments, {});
    if (const std::optional<int> exit = platform::cli::EarlyExit(cmd, kUsage, out, err))
        return *exit;
    const QStringList& args = cmd.Positional();
    const QString command = args.value(0);
    if (command == QStringLiteral("report") && args.size() >= 4)
        doctool::RunReport(args[1], args[2], args[3], args.mid(4));
    else if (command == QStringLiteral("xlsx") && args.size() == 4)
        doctool::RunXlsx(args[1], args[2], args[3]);
    else if (command == QStringLiteral("docx") && args.size() == 4)
        doctool::RunDocx(args[1], args[2], args[3]);
    else if (command == QStringLiteral("rtf") && args.size() == 3)
        doctool::RunRtf(args[1], args[2]);
    else if (command == QStringLiteral("chart") && args.size() == 3)
        doctool::RunChart(args[1], args[2]);
    else if (command == QStringLiteral("dump") && args.size() == 2)
        doctool::Dump(args[1], out);
    else
        return platform::cli::BadUse({}, kUsage, err);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    platform::cli::ChooseWindowlessPlatform();
    QApplication app(argc, argv);
    return platform::cli::RunReportingErrors([] { return Run(QCoreApplication::arguments().mid(1)); });
}
