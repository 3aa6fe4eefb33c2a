// Each variable name of a program reaches the slot of its own declaration:
// in the innermost block that declares it, in the activation of a routine
// that runs, and before its declaration (or after its block) a name is a
// property of the active element instead.
#include "script/kem/tests/programrun.h"

#include <gtest/gtest.h>

namespace script {
namespace {

using testing::Ran;
using testing::TProgramCase;

TEST(KemVariables, EachNameReachesTheSlotOfItsDeclaration)
{
    const TProgramCase cases[] = {
        // A block's variable hides the outer one of the same name for the block's lines only.
        {"", "x: INTEGER := 1; BEGIN x: INTEGER := 2; p.I := x; x := 3; p.I := x; END; p.I := x;", "I=2|I=3|I=1"},
        {"", "x: INTEGER := 7; BEGIN x: FLOAT := 0.5; x := x + 1; p.F := x; END; x := x + 1; p.I := x;", "F=1.5|I=8"},
        {"", "b: BOOLEAN := TRUE; BEGIN b: INTEGER := 4; b := b * b; p.I := b; END; p.B := b;", "I=16|B=TRUE"},
        // An outer variable read and written from inner blocks.
        {"", "x: INTEGER := 1; BEGIN y: INTEGER := 5; BEGIN x := x + y; END; END; p.I := x;", "I=6"},
        // A block's variables start again at every entry of the block.
        {"", "i: INTEGER; FOR i := 1 TO 3 DO BEGIN k: INTEGER; f: FLOAT; k := k + i; f := f + 0.5; p.I := k; p.F := f; END;",
         "I=1|F=0.5|I=2|F=0.5|I=3|F=0.5"},
        // A value parameter is the routine's own; a program variable of the same name stays.
        {"FUNCTION twice(x: INTEGER): INTEGER;\nBEGIN x := x * 2; RESULT := x; END;\n",
         "x: INTEGER := 5; p.I := twice(x); p.I := x;", "I=10|I=5"},
        // Every activation of a routine has its own parameters and variables.
        {"FUNCTION sum(n: INTEGER): INTEGER;\n"
         "BEGIN own: INTEGER := n; IF n > 0 THEN RESULT := sum(n - 1) + own ELSE RESULT := 0; own := -1; END;\n",
         "p.I := sum(4);", "I=10"},
        {"FUNCTION halve(f: FLOAT): FLOAT;\nBEGIN IF f > 1 THEN RESULT := halve(f / 2) + f ELSE RESULT := f; END;\n",
         "p.F := halve(8);", "F=15"},
        // A nested routine reads the parameter of the activation of its routine that runs now.
        {"PROCEDURE outer(k: INTEGER);\n  PROCEDURE inner;\n  BEGIN WORLD.ObjectModel\\PROBE.I := k; END;\n"
         "BEGIN IF k > 0 THEN BEGIN inner(); outer(k - 1); inner(); END; END;\n",
         "outer(2);", "I=2|I=1|I=1|I=2"},
        // A VAR parameter writes the caller's variable in the caller's kind: a FLOAT one may
        // stand for an INTEGER variable (rounded half to even), a STRING one for a CHAR.
        {"PROCEDURE half(VAR f: FLOAT);\nBEGIN f := f / 2; END;\n",
         "x: INTEGER := 7; half(x); p.I := x; x := 5; half(x); p.I := x; y: FLOAT := 7; half(y); p.F := y;",
         "I=4|I=2|F=3.5"},
        {"PROCEDURE grow(VAR s: STRING);\nBEGIN s := s + 'x'; END;\n", "c: CHAR := 'a'; grow(c); p.C := c;", "C=a"},
        {"PROCEDURE bump(VAR n: INTEGER);\nBEGIN n := n + 1; END;\n"
         "PROCEDURE bumpTwice(VAR n: INTEGER);\nBEGIN bump(n); bump(n); END;\n",
         "x: INTEGER := 1; BEGIN x: INTEGER := 10; bumpTwice(x); p.I := x; END; p.I := x;", "I=12|I=1"},
        // Before its declaration and after its block a name is a property of the active element.
        {"", "p.S := Name; Name: STRING := 'own'; p.S := Name;", "S=TWorld|S=own"},
        {"", "x := 1; x: INTEGER;", " !E5@4"},
        {"", "BEGIN y: INTEGER := 1; END; y := 2;", " !E5@4"},
        {"", "BEGIN y: INTEGER := 1; END; p.I := y;", " !E5@4"},
    };
    for (const TProgramCase& c : cases)
        EXPECT_EQ(Ran(c.decls, c.body), c.expected) << c.decls << c.body;
}

// A path's property is found for each class of element the path yields:
// the probe has I, the list ITEMS has not (error 5, caught by TRY).
TEST(KemVariables, APropertyIsFoundForTheClassOfEachElement)
{
    const TProgramCase cases[] = {
        {"", "e: Element; i: INTEGER; p.I := 3;\n"
             "FOR i := 1 TO 4 DO BEGIN IF i MOD 2 = 0 THEN e := WORLD.ObjectModel\\ITEMS ELSE e := p;\n"
             "TRY p.S := 'x'; p.F := e.I; END; END;",
         "I=3|S=x|F=3|S=x|S=x|F=3|S=x"},
        {"", "e: Element; i: INTEGER;\n"
             "FOR i := 1 TO 3 DO BEGIN IF i = 2 THEN e := p ELSE e := WORLD.ObjectModel\\ITEMS;\n"
             "TRY e.I := i; p.S := e.Name; END; END;",
         "I=2|S=PROBE"},
        {"", "e: Element := WORLD.ObjectModel\\ITEMS; p.S := e.Name; e := p; p.S := e.Name;", "S=ITEMS|S=PROBE"},
    };
    for (const TProgramCase& c : cases)
        EXPECT_EQ(Ran(c.decls, c.body), c.expected) << c.decls << c.body;
}

// The compile errors of variables keep their codes and texts.
TEST(KemVariables, CompileErrorsOfVariables)
{
    const TProgramCase cases[] = {
        {"", "FOR j := 1 TO 2 DO ;", "compile E1 Očekávám proměnnou"},
        {"", "x: INTEGER; x: FLOAT;", "compile E11 Proměnná již existuje"},
        {"", "x: FLOAT; FOR x := 1 TO 2 DO ;", "compile E6 Není ordinální typ"},
        {"", "x: INTEGER := 'a';", "compile E8 Typová neshoda"},
        {"", "s: STRING; x: INTEGER := s;", "compile E8 Typová neshoda"},
        {"PROCEDURE p(VAR a: INTEGER); BEGIN END;\n", "f: FLOAT; p(f);", "compile E8 Typová neshoda"},
        {"PROCEDURE p(VAR a: INTEGER); BEGIN END;\n", "p(nothing);", "compile E1 Očekávám proměnnou"},
        {"PROCEDURE p(a, a: INTEGER); BEGIN END;\n", "", "compile E21 Identifikátor byl již použit"},
    };
    for (const TProgramCase& c : cases)
        EXPECT_EQ(Ran(c.decls, c.body), c.expected) << c.decls << c.body;
}

} // namespace
} // namespace script
