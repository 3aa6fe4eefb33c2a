#include "dialogs/utils/designations.h"

#include <gtest/gtest.h>

using namespace dialogs;

TEST(Designations, Alignment)
{
    struct Case {
        const char* what;
        QString actual;
        QString expected;
    };
    auto inPlace = [](void (*align)(QString&), QString s) {
        align(s);
        return s;
    };
    const std::vector<Case> cases = {
        {"one letter", AlignedCode3("A"), " a "},
        {"digit letter", AlignedCode3("1a"), " 1a"},
        {"letter digit", AlignedCode3("a1"), "a1 "},
        {"two digits", AlignedCode3("12"), "12 "},
        {"inner blank", AlignedCode3("1 a"), " 1a"},
        {"three letters", AlignedCode3("abc"), "abc"},
        {"longer keeps blanks", AlignedCode3("AB CD"), "ab cd"},
        {"empty", AlignedCode3(""), ""},
        {"in place", inPlace(AlignCode3, "B"), " b "},
        {"no zero", AlignCode3NoZero("01"), " 1 "},
        {"no zero empty", AlignCode3NoZero(""), " "},
        {"upper", inPlace(AlignCodeUpper3, "a"), "A  "},
        {"upper blanks", inPlace(AlignCodeUpper3, " b c"), "BC "},
        {"upper empty", inPlace(AlignCodeUpper3, ""), "   "},
        {"right one", inPlace(AlignCodeRight, "A"), " a"},
        {"right letters", inPlace(AlignCodeRight, "1A"), " 1a"},
        {"right digit second", inPlace(AlignCodeRight, "A1"), "a1"},
        {"right XXX", inPlace(AlignCodeRight, "XXX"), "XXX"},
        {"right three", inPlace(AlignCodeRight, "ABC"), "abc"},
        {"right3", inPlace(AlignCodeRight3, "a"), " a "},
        {"psk", AlignPSK("1a\\2"), " 1a/ 2 "},
        {"psk slashes", AlignPSK("A/b1/12"), " a /b1 /12 "},
        {"psk one", AlignPSK("3"), " 3 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(Designations, CodeTests)
{
    struct Case {
        QString text;
        bool lt, etaz, list;
    };
    const std::vector<Case> cases = {
        {"3K1", true, false, false},
        {" 3 K 1", true, false, false},
        {"3k1", false, false, false},
        {" 1 ", false, true, true},
        {"10a", false, true, true},
        {"1a ", false, false, false},
        {" 1", false, false, false},
        {" 1 / 2a", false, false, true},
        {" 1 /", false, false, true},
        {" 1 //", false, false, false},
        {"", false, false, false},
        {"/", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsLTCode(c.text), c.lt) << c.text.toStdString();
        EXPECT_EQ(IsEtazCode(c.text), c.etaz) << c.text.toStdString();
        EXPECT_EQ(IsEtazCodeList(c.text), c.list) << c.text.toStdString();
    }
}
