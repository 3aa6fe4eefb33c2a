/*
 * Checks how ZapisChybu turns a place, a level and a text into a table row, and how long texts are
 * cut and a new table starts empty; Radky reads the rows back in table order.
 */
#include "programs/galvet/kontroly/chyby.h"

#include "platform/db/table.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace galvet {
namespace {

QStringList Radky(platform::db::TTable& t)
{
    QStringList radky;
    for (t.First(); !t.Eof(); t.Next())
        radky << RadekChyby(t);
    return radky;
}

TEST(TabulkaChyb, PlaceByLevelAndNilMarkers)
{
    QTemporaryDir tmp;
    platform::db::TTable t;
    VytvorTabulkuChyb(t, tmp.path());
    const TMistoChyby cele{"12", "a", "1", "1a1", " 1 "};
    const TMistoChyby bezEtaze{"12", "a", "1", "1a1", std::nullopt};
    const TMistoChyby bezDilce{"12", std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    ZapisChybu(t, cele, 5, 0, "nula");
    ZapisChybu(t, cele, 82, 4, "ctyri");
    ZapisChybu(t, cele, 82, 7, "nad");
    ZapisChybu(t, bezEtaze, 82, 4, "x");
    ZapisChybu(t, bezEtaze, 83, 3, "skupina");
    ZapisChybu(t, bezDilce, 1, 2, "x");
    ZapisChybu(t, TMistoChyby{}, 999, 0, "x");
    // Level 0 fills only the compartment, level 4 and above all five place fields. Where the level
    // needs a field that is nullopt, a marker for the first missing one replaces the text; code 83
    // at level 3 needs no storey and keeps its text.
    EXPECT_EQ(Radky(t), QStringList({"12\t\t\t\t\t5\tnula", "12\ta\t1\t1a1\t 1\t82\tctyri", "12\ta\t1\t1a1\t 1\t82\tnad",
                                     "12\ta\t1\t1a1\t\t82\tEtaz =NIL", "12\ta\t1\t1a1\t\t83\tskupina",
                                     "12\t\t\t\t\t1\tDilec=NIL", "\t\t\t\t\t999\tOddeleni=NIL"}));
}

TEST(TabulkaChyb, LongTextCutAndEveryRunStartsEmpty)
{
    QTemporaryDir tmp;
    {
        platform::db::TTable t;
        VytvorTabulkuChyb(t, tmp.path());
        ZapisChybu(t, {"1"}, 1, 0, QString(300, 'x'));
        t.First();
        EXPECT_EQ(t.FieldByName("Poznamka").AsString(), QString(250, 'x'));
        EXPECT_EQ(t.FieldCount(), 7);
    }
    // The same folder is used on purpose: the row written by the first table must not survive.
    platform::db::TTable t;
    VytvorTabulkuChyb(t, tmp.path());
    EXPECT_EQ(t.RecordCount(), 0);
    ZapisChybu(t, {"1234"}, 999, 0, " Dilec=nil.");
    EXPECT_EQ(Radky(t), QStringList({"1234\t\t\t\t\t999\t Dilec=nil."}));
}

} // namespace
} // namespace galvet
