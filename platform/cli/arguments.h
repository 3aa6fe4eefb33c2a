#pragma once
// The command line of a tool: declared options anywhere among the other
// arguments, each either a switch or followed by its value, and --help.
//
//   const TCommandLine cmd(args, {{"--strom"}, {"--uloz", true}});
//   if (cmd.HelpAsked()) ... print the usage on stdout, exit 0
//   if (!cmd.Ok()) ... cmd.Error() and the usage on stderr
//
// A declared option's value is the next argument, whatever it looks like
// ("--angle -1"); an option of several values takes that many next
// arguments ("--uznane 7 AB *"). Any other argument that starts with "-" (but "-" alone,
// which tools read as "none" or the standard stream) is unknown.
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <initializer_list>
#include <optional>
#include <vector>

namespace platform::cli {

struct TOption {
    const char* Name;
    bool TakesValue = false;
    int Count = 1; // how many values it takes, when it takes any
};

class TCommandLine {
public:
    TCommandLine(const QStringList& arguments, std::initializer_list<TOption> options);

    // --help or -h stood among the arguments (not as an option's value).
    bool HelpAsked() const { return help_; }
    // No unknown option and every value present.
    bool Ok() const { return error_.isEmpty(); }
    // The first fault, in Czech ("Neznámý parametr: --x").
    const QString& Error() const { return error_; }

    bool Has(const char* name) const;
    // The value given last; `fallback` when the option was not given.
    QString Value(const char* name, const QString& fallback = {}) const;
    // Every value of a repeatable option, in order (of an option of
    // several values, the first of each).
    QStringList Values(const char* name) const;
    // The values of an option of several values as given last; empty when
    // it was not given.
    QStringList ValueGroup(const char* name) const;
    // Of options that exclude each other, the one given last; empty when
    // none was given.
    QString LastOf(std::initializer_list<const char*> names) const;
    // The arguments that are neither options nor their values, in order.
    const QStringList& Positional() const { return positional_; }
    // How many of them stood before the option (given last); -1 when it
    // was not given. A switch that names what the next argument is
    // ("--batch 97do98") finds that argument so, whatever options come
    // between.
    qsizetype PositionalBefore(const char* name) const;

private:
    struct TGiven {
        QString Name;
        QString Value;
        QStringList Group; // every value, for an option of several
        qsizetype PositionalBefore = 0;
    };
    std::vector<TGiven> given_;
    QStringList positional_;
    QString error_;
    bool help_ = false;
};

// The exit code of a wrong call (an unknown option, a missing or surplus
// argument, a value of the wrong form), the same in every tool and program.
inline constexpr int kWrongCall = 2;

// A tool's usage: its text and how many other arguments it takes.
struct TUsage {
    const char* Text;
    qsizetype Least = 0;
    qsizetype Most = 0;
};

// What a tool answers to its command line before it does anything: for
// --help the usage on `out` (0); for a fault, or fewer than Least or more
// than Most other arguments, the fault and the usage on `err` (kWrongCall).
// Nothing when the tool goes on.
std::optional<int> EarlyExit(const TCommandLine& cmd, const TUsage& usage, QTextStream& out, QTextStream& err);
// The same for a program before its application object and window, on the
// standard output and error streams: main's arguments read with `options`.
std::optional<int> EarlyExit(int argc, char** argv, std::initializer_list<TOption> options, const TUsage& usage);
// A wrong call found by the tool's own checks: the fault (when there is one)
// and the usage on `err`; answers kWrongCall.
int BadUse(const QString& fault, const TUsage& usage, QTextStream& err);

// Whether --help or -h is among the arguments of main (the program's name
// excluded): a program prints its usage before it starts a window.
bool HelpAsked(int argc, char** argv);
// The arguments of main without the program's name, as the application
// object gives them, for the choices made before it is created.
QStringList Arguments(int argc, char** argv);

} // namespace platform::cli
