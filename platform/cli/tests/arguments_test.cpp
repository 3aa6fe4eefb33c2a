// Options anywhere among the arguments, values, repeats, --help and the
// faults of a command line.
#include "platform/cli/arguments.h"

#include <gtest/gtest.h>

namespace {

using platform::cli::TCommandLine;

// Splits at spaces and drops empty pieces, so "" gives no arguments at all and a test line cannot
// hold an argument with a space in it.
QStringList Words(const char* line) { return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

TCommandLine Parse(const char* line)
{
    // The shared set of options: "--strom" and "-s" are switches, "--uloz", "--answer" and "-n"
    // take one value, "--trojice" takes three. Anything else that starts with "-" in a test line,
    // apart from help and "-" alone, is a fault unless it stands as a value.
    return TCommandLine(Words(line), {{"--strom"}, {"--uloz", true}, {"--answer", true}, {"-n", true}, {"-s"}, {"--trojice", true, 3}});
}

TEST(CommandLine, OptionsStandAnywhereAmongThePositionalArguments)
{
    struct TCase {
        const char* Line;
        QStringList Positional;
        QString Uloz;
        bool Strom;
    };
    const TCase cases[] = {
        {"--strom --uloz CIL ZDROJ", {"ZDROJ"}, "CIL", true},
        {"ZDROJ --uloz CIL --strom", {"ZDROJ"}, "CIL", true},
        {"A --strom B", {"A", "B"}, "", true},
        {"--uloz --strom ZDROJ", {"ZDROJ"}, "--strom", false}, // a value is the next argument, whatever it is
        {"- OUT", {"-", "OUT"}, "", false},                    // "-" alone is an argument
        {"--uloz A --uloz B X", {"X"}, "B", false},            // the last value counts
    };
    for (const TCase& c : cases) {
        const TCommandLine cmd = Parse(c.Line);
        EXPECT_TRUE(cmd.Ok()) << c.Line << ": " << cmd.Error().toStdString();
        EXPECT_EQ(cmd.Positional(), c.Positional) << c.Line;
        // Where "--uloz" is not given, Value answers its default fallback, an empty string, which
        // equals the "" in the table.
        EXPECT_EQ(cmd.Value("--uloz"), c.Uloz) << c.Line;
        EXPECT_EQ(cmd.Has("--strom"), c.Strom) << c.Line;
        EXPECT_FALSE(cmd.HelpAsked()) << c.Line;
    }
}

TEST(CommandLine, ASwitchKnowsHowManyPositionalArgumentsStoodBeforeIt)
{
    struct TCase {
        const char* Line;
        qsizetype Before;
    };
    // In the third case CIL is the value of "--uloz" and is not counted, so only A and B stand
    // before "--strom" and the answer is 2. In the fourth the later "--strom" decides, with A
    // before it, giving 1. The last case tells an option that was not given (-1) from one that
    // stood first (0).
    const TCase cases[] = {
        {"--strom A B", 0}, {"--strom --uloz CIL A B", 0}, {"A --uloz CIL B --strom C", 2}, {"--strom A --strom B", 1}, {"A B", -1},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Parse(c.Line).PositionalBefore("--strom"), c.Before) << c.Line;
}

TEST(CommandLine, RepeatedValuesKeepTheirOrder)
{
    const TCommandLine cmd = Parse("--answer Ano F --answer Ne -n 5");
    // F follows a complete "--answer Ano", so it is positional and must not turn up among the
    // values.
    EXPECT_EQ(cmd.Values("--answer"), (QStringList{"Ano", "Ne"}));
    EXPECT_EQ(cmd.Value("-n"), QStringLiteral("5"));
    EXPECT_EQ(cmd.Value("--uloz", QStringLiteral("výchozí")), QStringLiteral("výchozí"));
}

TEST(CommandLine, AnOptionOfSeveralValuesTakesThemAll)
{
    // Its values may look like options or positional arguments.
    const TCommandLine cmd = Parse("X --trojice 1 AB * --trojice 7 -s C Y");
    EXPECT_TRUE(cmd.Ok()) << qPrintable(cmd.Error());
    EXPECT_EQ(cmd.ValueGroup("--trojice"), (QStringList{"7", "-s", "C"}));
    // Value gives the first value of the last group, not the last value of that group.
    EXPECT_EQ(cmd.Value("--trojice"), QStringLiteral("7"));
    // "-s" was taken as the second value of "--trojice", so the switch of that name does not count
    // as given.
    EXPECT_FALSE(cmd.Has("-s"));
    EXPECT_EQ(cmd.Positional(), (QStringList{"X", "Y"}));
    EXPECT_TRUE(Parse("X").ValueGroup("--trojice").isEmpty());
    // Two arguments follow where three are wanted, so the option is not recorded and the fault
    // names the full count.
    EXPECT_EQ(Parse("X --trojice 1 AB").Error(), QStringLiteral("Parametr --trojice potřebuje 3 hodnoty."));
}

TEST(CommandLine, OfExclusiveOptionsTheLastCounts)
{
    // Both calls list the names in the same order, so only the order on the command line can
    // change the answer.
    EXPECT_EQ(Parse("-s --strom X").LastOf({"-s", "--strom"}), QStringLiteral("--strom"));
    EXPECT_EQ(Parse("--strom X -s").LastOf({"-s", "--strom"}), QStringLiteral("-s"));
    EXPECT_EQ(Parse("X").LastOf({"-s", "--strom"}), QString());
}

TEST(CommandLine, FaultsAndHelp)
{
    struct TCase {
        const char* Line;
        QString Error;
        bool Help;
    };
    const TCase cases[] = {
        {"--neznamy ZDROJ", "Neznámý parametr: --neznamy", false},
        {"ZDROJ -x", "Neznámý parametr: -x", false},
        {"ZDROJ --uloz", "Parametr --uloz potřebuje hodnotu.", false},
        {"--help", "", true},
        {"ZDROJ -h --strom", "", true},
        {"--neznamy --help", "Neznámý parametr: --neznamy", true}, // help is asked all the same
    };
    // Fault and help are checked apart because one line can set both.
    for (const TCase& c : cases) {
        const TCommandLine cmd = Parse(c.Line);
        EXPECT_EQ(cmd.Error(), c.Error) << c.Line;
        EXPECT_EQ(cmd.Ok(), c.Error.isEmpty()) << c.Line;
        EXPECT_EQ(cmd.HelpAsked(), c.Help) << c.Line;
    }
}

TEST(CommandLine, TheEarlyExitsOfATool)
{
    // One argument is required and a second is allowed, so the cases below cover none, one, two
    // and three.
    const platform::cli::TUsage usage{"Použití: x ZDROJ [CÍL]\n", 1, 2};
    struct TCase {
        const char* Line;
        std::optional<int> Exit;
        QString Out, Err;
    };
    // Nothing (go on) differs from 0 (help was printed, stop). Too few arguments give the usage
    // alone, with no line naming a fault; a surplus one is named first.
    const TCase cases[] = {
        {"A", std::nullopt, "", ""},
        {"A B --strom", std::nullopt, "", ""},
        {"A --help", 0, "Použití: x ZDROJ [CÍL]\n", ""},
        {"", 2, "", "Použití: x ZDROJ [CÍL]\n"},
        {"A B C", 2, "", "Nadbytečný parametr: C\nPoužití: x ZDROJ [CÍL]\n"},
        {"A --neznamy", 2, "", "Neznámý parametr: --neznamy\nPoužití: x ZDROJ [CÍL]\n"},
    };
    for (const TCase& c : cases) {
        QString out, err;
        QTextStream o(&out), e(&err);
        EXPECT_EQ(platform::cli::EarlyExit(Parse(c.Line), usage, o, e), c.Exit) << c.Line;
        EXPECT_EQ(out, c.Out) << c.Line;
        EXPECT_EQ(err, c.Err) << c.Line;
    }
}

TEST(CommandLine, HelpAmongTheArgumentsOfMain)
{
    // Writable arrays, because HelpAsked takes main's char** and a string literal does not convert
    // to char*.
    char name[] = "melvoj", ini[] = "X.INI", help[] = "--help", shortHelp[] = "-h";
    char* withHelp[] = {name, ini, help};
    char* withShort[] = {name, shortHelp};
    char* without[] = {name, ini};
    char* onlyName[] = {help}; // the program's own name is not an argument
    EXPECT_TRUE(platform::cli::HelpAsked(3, withHelp));
    EXPECT_TRUE(platform::cli::HelpAsked(2, withShort));
    EXPECT_FALSE(platform::cli::HelpAsked(2, without));
    EXPECT_FALSE(platform::cli::HelpAsked(1, onlyName));
}

} // namespace
