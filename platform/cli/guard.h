#pragma once
// The top level of every tool and program: an exception that no code below
// handled ends the run with its Czech message and exit code 1, instead of
// aborting the process.
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <exception>
#include <functional>

namespace platform::cli {

// The Czech text of an exception: the message it carries (every exception
// of the suite carries one in UTF-8), a text of our own for the standard
// library's and for the others.
QString ErrorMessage(const std::exception_ptr& error);

// Runs `body` and answers its exit code; an exception that escapes it is
// written to the standard error stream as ErrorMessage and answers 1.
int RunReportingErrors(const std::function<int()>& body);

// A command without a window, under RunReportingErrors: `command` with the
// application's arguments (the program's name left out) and the standard
// output and error streams. The application object must stand.
int RunCommand(const std::function<int(const QStringList& arguments, QTextStream& out, QTextStream& err)>& command);

} // namespace platform::cli
