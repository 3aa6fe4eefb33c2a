#include "dialogs/utils/texthelpers.h"

#include <gtest/gtest.h>

using namespace dialogs;

namespace {

struct Case {
    const char* what;
    QString actual;
    QString expected;
};

void ExpectAll(const std::vector<Case>& cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
}

} // namespace

TEST(TextHelpers, CopyAndSplit)
{
    QString before, after;
    SplitAtText("ODD=12=3", "=", before, after);
    QString noBefore, noAfter;
    SplitAtText("ODD", "=", noBefore, noAfter);
    ExpectAll({
        {"split before", before, "ODD"},
        {"split after", after, "12=3"},
        {"split without separator", noBefore + "|" + noAfter, "ODD|"},
        {"after first", CopyAfterFirst("a.b.c", '.'), "b.c"},
        {"after first absent", CopyAfterFirst("abc", '.'), "abc"},
        {"after first empty", CopyAfterFirst("", '.'), ""},
        {"before first", CopyBeforeFirst("a.b.c", '.'), "a"},
        {"before first absent", CopyBeforeFirst("abc", '.'), "abc"},
        {"until last", CopyUntilLast("C:\\data\\lhc\\ODDELENI.DB", '\\'), "C:\\data\\lhc"},
        {"until last absent", CopyUntilLast("abc", '\\'), "abc"},
        {"after last", CopyAfterLast("a.b.c", '.'), "c"},
        {"after last absent", CopyAfterLast("abc", '.'), "abc"},
        {"insert before last", InsertBeforeLast("a.txt", '.', "_1"), "a_1.txt"},
        {"insert appended", InsertBeforeLast("a", '.', "_1"), "a_1"},
        {"trailing char", DeleteTrailingChar("dir\\\\", '\\'), "dir\\"},
        {"trailing char absent", DeleteTrailingChar("dir", '\\'), "dir"},
        {"trailing chars", DeleteTrailingChars("dir\\\\", '\\'), "dir"},
    });

    QStringList lines{"old"};
    SplitAtMarker(lines, "a@$&b@$&");
    EXPECT_EQ(lines, (QStringList{"a", "b", ""}));
    SplitAtMarker(lines, "one");
    EXPECT_EQ(lines, QStringList{"one"});
}

TEST(TextHelpers, DigitsBlanksAndItems)
{
    ExpectAll({
        {"spaces", DeleteSpaces(" 1 a "), "1a"},
        {"spaces or zero", DeleteSpacesOrZero("   "), "0"},
        {"digits", DigitsOnly("12a3"), "123"},
        {"no digits", DigitsOnly("ab"), "0"},
        {"digits 1-9", DeleteDigits1To9(" 10a9 "), "0a"},
        {"digits 1-9 empty", DeleteDigits1To9(""), ""},
        {"pad left", PadLeft("7", 4, '-'), "---7"},
        {"pad right long", PadRight("abcd", 3, ' '), "abcd"},
        {"distinct", DistinctItems(';', "a; b;a;"), "a;b"},
        {"distinct empty items", DistinctItems(',', ",a,,a b,ab"), "a,ab"},
        {"distinct empty", DistinctItems(';', ""), ""},
        {"semicolon 1", SemicolonItem("ODD;DIL;POR;", 1), "ODD"},
        {"semicolon 3", SemicolonItem("ODD;DIL;POR;", 3), "POR"},
        {"semicolon 4", SemicolonItem("ODD;DIL;POR;", 4), ""},
        {"semicolon 5", SemicolonItem("ODD;DIL;POR;", 5), ""},
        {"semicolon single", SemicolonItem("ODD", 1), "ODD"},
        {"comma to dot", CommaToDot("1,5;2,25"), "1.5;2.25"},
    });
}

TEST(TextHelpers, Predicates)
{
    struct P {
        QString text;
        bool letters, digits, digitsSlash;
    };
    const std::vector<P> cases = {
        {"", true, false, false},
        {"  ", true, false, false},
        {" Nova Ves-Dolni ", true, false, false},
        {"Lhota2", false, false, false},
        {"Líšeň", false, false, false}, // accented letters are not A-Z
        {" 123 ", false, true, true},
        {"12/3", false, false, true},
        {"1 2", false, false, false},
    };
    for (const P& p : cases) {
        EXPECT_EQ(IsLetterText(p.text), p.letters) << p.text.toStdString();
        EXPECT_EQ(IsDigitText(p.text), p.digits) << p.text.toStdString();
        EXPECT_EQ(IsDigitSlashText(p.text), p.digitsSlash) << p.text.toStdString();
    }
}
