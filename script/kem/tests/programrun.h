#pragma once
// Runs a small program against the probe of a test world.
#include <string>

namespace script::testing {

// A program's routines, its body and what Ran answers for it.
struct TProgramCase {
    const char* decls;
    const char* body;
    const char* expected;
};

// Runs the program "PROGRAM t;" + `decls` + a body that first sets `p` to
// the probe, then runs `body`. Answers what the program wrote into the
// probe, "|"-joined, and how it ended: " !E<code>@<line from 1>" for a
// run-time error, "compile E<code> <message>" when it does not compile,
// " !stack" when the run left values on its stack.
std::string Ran(const char* decls, const char* body);

} // namespace script::testing
