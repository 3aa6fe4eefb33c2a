#pragma once
// The top level of every tool and program: an exception that no code below
// handled ends the run with its Czech message and exit code 1, instead of
// aborting the process.
#include <QString>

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

} // namespace platform::cli
