/*
 * Reads a tool's command line in one pass and answers questions about it afterwards. The
 * TCommandLine constructor sorts the arguments into given options, positional arguments, a help
 * flag and the first fault; the lookups then only search those lists, backwards where the option
 * given last decides. EarlyExit turns the result into an exit code, or into nothing when the tool
 * may go on, and hands wrong calls to BadUse. The overload taking argc and argv builds its input
 * with Arguments first.
 */
#include "platform/cli/arguments.h"

#include <QStringConverter>

#include <algorithm>
#include <cstring>

namespace platform::cli {

namespace {

bool IsHelp(const QString& argument) { return argument == QLatin1String("--help") || argument == QLatin1String("-h"); }

// The size test keeps "-" alone positional, while "-1" looks like an option and is a fault unless
// a preceding option takes it as its value.
bool LooksLikeOption(const QString& argument) { return argument.size() > 1 && argument.startsWith(QLatin1Char('-')); }

} // namespace

TCommandLine::TCommandLine(const QStringList& arguments, std::initializer_list<TOption> options)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Names must match whole, so "--uloz=X" is not "--uloz". Declared options are looked up
        // before help, so a tool that declares "-h" gets it as its own option.
        const auto declared = std::find_if(options.begin(), options.end(),
                                       [&](const TOption& o) { return a == QLatin1String(o.Name); });
        if (declared == options.end()) {
            if (IsHelp(a))
                help_ = true;
            else if (!LooksLikeOption(a))
                positional_ << a;
            else if (error_.isEmpty())
                error_ = QStringLiteral("Neznámý parametr: %1").arg(a);
            continue;
        }
        const int count = declared->TakesValue ? std::max(declared->Count, 1) : 0;
        // With "X --trojice 1 AB" and three values wanted, 1 + 3 < 4 fails and the fault is noted;
        // the loop then goes on, so "1" and "AB" become positional.
        if (i + count < arguments.size()) {
            const QStringList group = arguments.mid(i + 1, count);
            // For a switch the group is empty and value(0) gives an empty string.
            given_.push_back({a, group.value(0), group, positional_.size()});
            i += count;
        } else if (error_.isEmpty()) {
            error_ = count == 1 ? QStringLiteral("Parametr %1 potřebuje hodnotu.").arg(a)
                                : QStringLiteral("Parametr %1 potřebuje %2 hodnoty.").arg(a).arg(count);
        }
    }
}

bool TCommandLine::Has(const char* name) const
{
    return std::any_of(given_.begin(), given_.end(), [&](const TGiven& g) { return g.Name == QLatin1String(name); });
}

QString TCommandLine::Value(const char* name, const QString& fallback) const
{
    const QStringList values = Values(name);
    return values.isEmpty() ? fallback : values.last();
}

QStringList TCommandLine::Values(const char* name) const
{
    QStringList values;
    for (const TGiven& g : given_)
        if (g.Name == QLatin1String(name))
            values << g.Value;
    return values;
}

QStringList TCommandLine::ValueGroup(const char* name) const
{
    for (auto g = given_.rbegin(); g != given_.rend(); ++g)
        if (g->Name == QLatin1String(name))
            return g->Group;
    return {};
}

qsizetype TCommandLine::PositionalBefore(const char* name) const
{
    for (auto g = given_.rbegin(); g != given_.rend(); ++g)
        if (g->Name == QLatin1String(name))
            return g->PositionalBefore;
    return -1;
}

QString TCommandLine::LastOf(std::initializer_list<const char*> names) const
{
    // The outer loop runs over the given options, so their order on the command line decides, not
    // the order of `names`.
    for (auto g = given_.rbegin(); g != given_.rend(); ++g)
        for (const char* name : names)
            if (g->Name == QLatin1String(name))
                return g->Name;
    return {};
}

std::optional<int> EarlyExit(const TCommandLine& cmd, const TUsage& usage, QTextStream& out, QTextStream& err)
{
    // Help goes before the faults: "--neznamy --help" prints the usage and answers 0.
    if (cmd.HelpAsked()) {
        out << usage.Text;
        out.flush();
        return 0;
    }
    const qsizetype others = cmd.Positional().size();
    if (!cmd.Ok())
        return BadUse(cmd.Error(), usage, err);
    // More than Most arguments guarantees that index Most exists; it is the first surplus one.
    if (others > usage.Most)
        return BadUse(QStringLiteral("Nadbytečný parametr: %1").arg(cmd.Positional()[usage.Most]), usage, err);
    if (others < usage.Least)
        return BadUse({}, usage, err);
    return std::nullopt;
}

std::optional<int> EarlyExit(int argc, char** argv, std::initializer_list<TOption> options, const TUsage& usage)
{
    const TCommandLine cmd(Arguments(argc, argv), options);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    return EarlyExit(cmd, usage, out, err);
}

int BadUse(const QString& fault, const TUsage& usage, QTextStream& err)
{
    if (!fault.isEmpty())
        err << fault << '\n';
    err << usage.Text;
    err.flush();
    return kWrongCall;
}

bool HelpAsked(int argc, char** argv)
{
    // Knows no declared options, so a "--help" meant as an option's value counts here too.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return true;
    return false;
}

QStringList Arguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace platform::cli
