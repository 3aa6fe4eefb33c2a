/*
 * Checks the language's run-time rules by a table of small programs, each compiled and run through
 * Ran and compared with the text it answers. Ran builds a new test world for each row, so no row
 * sees what an earlier one wrote into the probe. The probe logs writes in order, so a row proves
 * the order of evaluation as well as the values. Rows that fail on purpose give the error code and
 * the line of the program text, which makes line breaks inside a row's strings part of what is
 * tested.
 */
#include "script/kem/tests/programrun.h"

#include <gtest/gtest.h>

namespace script {
namespace {

using testing::Ran;
using testing::TProgramCase;

// Writes its argument into the probe before it answers TRUE, so an S= entry shows that the operand
// was evaluated. FALSE AND w('and') logs just B=FALSE, while TRUE AND w('both') logs S=both first
// and then B=TRUE.
const char* const writeF = "FUNCTION w(s: STRING): BOOLEAN;\nBEGIN WORLD.ObjectModel\\PROBE.S := s; RESULT := TRUE; END;\n";

// A leading minus covers the whole sum after it, not just the first operand: -2 + 3 is -(2 + 3) =
// -5, and -2 * 3 + 1 is -(6 + 1) = -7. Integer sums wrap, but a product that does not fit becomes
// a float: 46340 * 46340 = 2147395600 stays an integer, while 65536 * 65536 is 4294967296 and
// raises error 3 when assigned to an INTEGER. Equality of floats has a tolerance and <> has none,
// so 0.1 + 0.2 is both = and <> 0.3.
TEST(KemRun, OperatorsLoopsCaseTryAndRecursion)
{
    // FOR assigns the start value even when no pass runs, so 5 TO 3 leaves i at 5, and it keeps
    // its own count, so i := 10 in the body does not shorten the loop. CASE takes the first label
    // that matches, and 2.0 matches the integer 2. TRY skips the rest of its block after error 2
    // or 5, but a division by zero (error 3) passes through it and ends the run. In the row with
    // g(3), the error comes from the innermost of four nested calls; x must still read 7
    // afterwards.
    const TProgramCase cases[] = {
        // Integer arithmetic.
        {"", "p.I := 7 DIV 2; p.I := -7 DIV 2; p.I := -7 MOD 2; p.I := 7 MOD (-2);", "I=3|I=-3|I=-1|I=1"},
        {"", "p.I := 5 MOD 0;", " !E3@4"},
        {"", "p.I := 1;\np.I := 5 DIV 0;", "I=1 !E3@5"},
        {"", "p.F := 7 / 2; p.F := 6 / 3;", "F=3.5|F=2"},
        {"", "f: FLOAT := 1 / 0;", " !E3@4"},
        {"", "f: FLOAT := 65536 * 65536; p.F := f; p.I := 46340 * 46340;", "F=4294967296|I=2147395600"},
        {"", "x: INTEGER := 65536 * 65536;", " !E3@4"},
        {"", "p.I := 2147483647 + 1; p.I := 0 - 2147483647 - 2;", "I=-2147483648|I=2147483647"},
        {"", "p.I := -2147483647 - 2; p.I := -2 * 3 + 1;", "I=-2147483645|I=-7"},
        {"", "f: FLOAT := 2147483647 * 2; p.F := f;", "F=4294967294"},
        {"", "x: INTEGER := 0 - 2147483647 - 1; p.I := -x; p.I := x DIV (-1); p.I := x MOD (-1);",
         "I=-2147483648|I=-2147483648|I=0"},
        {"", "p.I := -2 + 3; p.I := -2 * 3;", "I=-5|I=-6"},
        // Texts and comparisons.
        {"", "p.S := 'a' + 'b'; p.S := \"x\" + 'yz';", "S=ab|S=xyz"},
        {"", "p.B := 0.1 + 0.2 = 0.3; p.B := 0.1 + 0.2 <> 0.3; p.B := 2 = 2.0;", "B=TRUE|B=TRUE|B=TRUE"},
        {"", "p.B := 'A' < 'a'; p.B := 'abc' < 'abd'; p.B := 'ab' < 'abc'; p.B := 'abd' >= 'abc';",
         "B=TRUE|B=TRUE|B=TRUE|B=TRUE"},
        {"", "p.B := 'b' >= 'abc';", "compile E8 Typová neshoda"},
        {"", "p.B := '\xc5\xbe' < '\xc4\x8d';", "B=TRUE"},
        {"", "p.B := p = WORLD.ObjectModel\\PROBE; p.B := p <> NIL;", "B=TRUE|B=TRUE"},
        {writeF, "p.B := FALSE AND w('and'); p.B := TRUE OR w('or'); p.B := TRUE AND w('both');",
         "B=FALSE|B=TRUE|S=both|B=TRUE"},
        {"", "b: BOOLEAN := TRUE; p.B := NOT b; p.B := NOT (1 > 2);", "B=FALSE|B=TRUE"},
        // Assignments and properties.
        {"", "f: FLOAT := 3; p.F := f; s: STRING := 'c'; p.S := s;", "F=3|S=c"},
        {"", "x: INTEGER := p.F;", " !E3@4"},
        {"", "p.B := TRUE; b: BOOLEAN := p.B; p.B := NOT b;", "B=TRUE|B=FALSE"},
        {"", "p.Nothing := 1;", " !E5@4"},
        {"", "p.I := 'x';", " !E3@4"},
        {"", "e: Element := WORLD.ObjectModel\\MISSING; p.B := e = NIL;\ne.Name := 'x';", "B=TRUE !E2@5"},
        {"", "e: Element := WORLD.ObjectModel\\ITEMS[1]; p.S := e.Name; p.S := WORLD.ObjectModel\\ITEMS\\C.Name;",
         "S=B|S=C"},
        {"", "p.B := WORLD.ObjectModel\\ITEMS[7] = NIL; p.S := WORLD.ObjectModel\\ITEMS\\A\\\\ITEMS.Name;",
         "B=TRUE|S=ITEMS"},
        {"", "p.S := WORLD.ObjectModel\\ITEMS\\B\\\\[0].Name; p.S := WORLD.ObjectModel\\'ITEMS'[0].Name;",
         "S=ITEMS|S=A"},
        {"", "e: Element := WORLD.Application\\A;", " !E14@4"},
        {"", "p.S := WORLD.Application.Title;", " !E4@4"},
        {"", "e: Element := p\\A; p.B := e = NIL;", "B=TRUE"},
        {"", "e: Element := WORLD.ObjectModel\\ITEMS.KemTestTool(3, 'n'); p.S := e.Name;\n"
             "p.S := WORLD.ObjectModel\\ITEMS[3].Name;",
         "S=OUT|S=OUT"},
        {"", "p.S := WORLD.ObjectModel\\ITEMS.KemTestTool(Prefix: 'x', Count: 2)\\\\[0].Name;", " !E14@4"},
        {"", "{$ELEMENTDIVIDER ~} p.S := WORLD.ObjectModel~ITEMS~C.Name;", "S=C"},
        // Loops.
        {"", "i: INTEGER; FOR i := 5 TO 3 DO p.I := 0; p.I := i;", "I=5"},
        {"", "i: INTEGER; FOR i := 3 DOWNTO 3 DO p.I := i; FOR i := 3 DOWNTO 1 DO p.I := i;", "I=3|I=3|I=2|I=1"},
        {"", "c: CHAR; FOR c := 'a' TO 'c' DO p.C := c;", "C=a|C=b|C=c"},
        {"", "i: INTEGER; FOR i := 1 TO 3 DO BEGIN p.I := i; i := 10; END;", "I=1|I=2|I=3"},
        {"", "i: INTEGER; FOR i := 2147483646 TO 2147483647 DO p.I := i;", "I=2147483646|I=2147483647"},
        {"", "i: INTEGER := 0; WHILE i < 3 DO i := i + 1; p.I := i;", "I=3"},
        {"", "i: INTEGER := 0; REPEAT i := i + 2; p.I := i; UNTIL i >= 4;", "I=2|I=4"},
        // CASE.
        {"", "x: INTEGER := 2; CASE x OF 1: p.I := 1 2.0: p.I := 2 END;", "I=2"},
        {"", "s: STRING := 'A'; CASE s OF 'a': p.I := 1 ELSE p.I := 2;", "I=2"},
        {"", "c: CHAR := 'b'; CASE c OF 'b': p.I := 1 'b': p.I := 2 END;", "I=1"},
        {"", "b: BOOLEAN := FALSE; CASE b OF TRUE: p.I := 1 FALSE: p.I := 0 END;", "I=0"},
        {"", "x: INTEGER := 9; CASE x OF 1: p.I := 1 END; p.I := 5;", "I=5"},
        {"", "x: INTEGER := 1; CASE x OF 1: y: INTEGER END;", " !E12@4"},
        {"", "CASE p OF 1: p.I := 1 END;", "compile E7 Nepovolený typ"},
        // TRY.
        {"", "e: Element;\nTRY e.Name := 'x'; p.I := 99; END;\np.I := 2;", "I=2"},
        {"", "TRY p.I := 1 DIV 0; END; p.I := 2;", " !E3@4"},
        {"", "TRY TRY p.Nothing := 1; END; p.I := 1; END;", "I=1"},
        // Routines and recursion.
        {"FUNCTION fact(n: INTEGER): INTEGER;\nBEGIN IF n <= 1 THEN RESULT := 1 ELSE RESULT := n * fact(n - 1); END;\n",
         "p.I := fact(10); p.I := fact(1);", "I=3628800|I=1"},
        {"FUNCTION fib(n: INTEGER): INTEGER;\nBEGIN IF n < 2 THEN RESULT := n ELSE RESULT := fib(n - 1) + fib(n - 2); END;\n",
         "p.I := fib(15); p.I := fib(0);", "I=610|I=0"},
        {"PROCEDURE count(VAR n: INTEGER; k: INTEGER);\nBEGIN IF k > 0 THEN BEGIN n := n + 1; count(n, k - 1); END; END;\n",
         "x: INTEGER := 10; count(x, 5); p.I := x;", "I=15"},
        {"PROCEDURE twice(VAR a: INTEGER);\nBEGIN a := a * 2; END;\n"
         "PROCEDURE both(VAR a: INTEGER; VAR b: INTEGER);\nBEGIN twice(a); twice(b); twice(a); END;\n",
         "x: INTEGER := 1; y: INTEGER := 3; both(x, y); p.I := x; p.I := y;", "I=4|I=6"},
        {"FUNCTION g(n: INTEGER): INTEGER;\nBEGIN e: Element; IF n = 0 THEN e.Name := 'x' ELSE RESULT := g(n - 1); END;\n",
         "TRY p.I := g(3); END; x: INTEGER := 7; p.I := x; p.I := g(0) + 1;", "I=7 !E2@3"},
        {"FUNCTION add(a: INTEGER; b: FLOAT): FLOAT;\nBEGIN RESULT := a + b; END;\n", "p.F := add(1, 0.5);", "F=1.5"},
        {"PROCEDURE outer(k: INTEGER);\n  PROCEDURE inner;\n  BEGIN WORLD.ObjectModel\\PROBE.I := k; END;\nBEGIN inner(); END;\n",
         "outer(4);", "I=4"},
        {"", "", ""},
    };
    // A failed row does not stop the loop, and the streamed program text tells which row it was.
    // The last row, an empty body, must answer an empty string: no log, no error and nothing left
    // on the stack.
    for (const TProgramCase& c : cases)
        EXPECT_EQ(Ran(c.decls, c.body), c.expected) << c.decls << c.body;
}

} // namespace
} // namespace script
