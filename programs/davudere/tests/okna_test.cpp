// Davudere's windows in a scripted run: a new stand from the stand list,
// its header typed, a species chosen in the species dialog, a count typed
// into the counts grid, computed and stored, the notebook and the list
// closed; the decimal separator typed key by key and the grids recomputed
// on leaving them.
#include "programs/davudere/tests/pracoviste.h"

#include "dialogs/uiscript/tests/scriptedprocess.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"

#include <gtest/gtest.h>

namespace davudere {
namespace {

// RelPor of the data directory on the stand of key 1.
void PrvniPorost(platform::db::TTable& por, const QString& data)
{
    por.SetDatabaseName(data);
    por.SetTableName("RelPor");
    por.Open();
    ASSERT_TRUE(por.FindKey({1}));
}

TEST(DavudereOkna, NovyPorostVZapisniku)
{
    test::TPracoviste p;
    const uiscripttest::TRun run = uiscripttest::RunScript(
        p.Koren.path(), QStringLiteral(DAVUDERE_EXE), {"--nastaveni", p.Program},
        QStringLiteral("show FRelMenu\n"
                       "show Image1\n"
                       "click SBVyberZap\n"
                       "click SBNovyPorost\n"
                       "show FRelZap\n"
                       "set DBLHC_KOD 42\n"
                       "set DBOdd 3\n"
                       "set DBDil b\n"
                       "set DBPor 1\n"
                       "set DBEtaz 1\n"
                       "set DBPlocha 2,5\n"
                       "set DBVek 80\n"
                       "click DrevPlus\n"
                       "choose ComboBox1 Smrk ztepilý\n"
                       "click SpeedButton1\n"
                       "wait 200\n"
                       "focus SGZaujKm#SM 1\n"
                       "type 12\n"
                       "key Return\n"
                       "show SGZaujKmCel#3 1\n"
                       "click SBUloz\n"
                       "click SpeedButton6\n"
                       "click SBClose\n"
                       "click SpeedButton1\n"
                       "click SBKonecProgr\n"));
    ASSERT_EQ(run.Code, 0) << run.Log.join(QLatin1Char(10)).toStdString();
    // The stand's workbook, named with its folder when the export ends.
    EXPECT_TRUE(uiscripttest::NamesWrittenFile(run, QStringLiteral("Relas001.xlsx"))) << run.Log.join('\n').toStdString();
    EXPECT_TRUE(run.Log.contains(QStringLiteral("FRelMenu=") + p.Data)) << run.Log.join('\n').toStdString();
    // The main window's picture.
    EXPECT_TRUE(run.Log.contains(QStringLiteral("Image1=")));
    EXPECT_TRUE(run.Log.contains(QStringLiteral("FRelZap=Davudereický zápisník")));
    EXPECT_TRUE(run.Log.contains(QStringLiteral("SGZaujKmCel#3 1=12"))) << run.Log.join('\n').toStdString();

    platform::db::TTable por;
    PrvniPorost(por, p.Data);
    EXPECT_EQ(por.FieldByName("KODPOROSTU").AsString(), "423b11");
    EXPECT_EQ(por.FieldByName("PLOCHA").AsFloat(), 2.5);
    platform::db::TTable sest;
    sest.SetDatabaseName(p.Data);
    sest.SetTableName("RelSest");
    sest.Open();
    ASSERT_EQ(sest.RecordCount(), 1);
    EXPECT_EQ(sest.FieldByName("DR_ZKR").AsString(), "SM");
    EXPECT_EQ(sest.FieldByName("GHA").AsFloat(), 12);
    // No heights typed: no form height, so no stock.
    EXPECT_EQ(sest.FieldByName("ZHA").AsFloat(), 0);
    // The entry mode written back when the program closed.
    EXPECT_EQ(platform::IniFile(p.Program + "/Davudere.ini").ReadString("Data", "Vkladani"), "Stanoviska");
}

// A point or a comma typed into the area or the correction factor is the
// decimal separator at once; leaving a grid recomputes it, which marks the
// notebook changed again after a store, so that "Návrat" asks.
TEST(DavudereOkna, DesetinnyOddelovacAPrepocetPriOpusteniMrizky)
{
    test::TPracoviste p;
    const uiscripttest::TRun run = uiscripttest::RunScript(
        p.Koren.path(), QStringLiteral(DAVUDERE_EXE), {"--nastaveni", p.Program},
        QStringLiteral("click SBVyberZap\n"
                       "click SBNovyPorost\n"
                       "focus DBPlocha\n"
                       "type 2.5\n"
                       "show DBPlocha\n"
                       "focus EOprKoef\n"
                       "key End Backspace\n"
                       "type 1.5\n"
                       "show EOprKoef\n"
                       "click DrevPlus\n"
                       "choose ComboBox1 Smrk ztepilý\n"
                       "click SpeedButton1\n"
                       "wait 200\n"
                       "focus SGZaujKm#SM 1\n"
                       "type 12\n"
                       "key Return\n"
                       "show SGZaujKmCel#3 1\n"
                       "click SBUloz\n"
                       "focus DBVek\n"
                       "answer Ano\n"
                       "click SpeedButton6\n"
                       "click SBClose\n"
                       "click SBKonecProgr\n"));
    ASSERT_EQ(run.Code, 0) << run.Log.join(QLatin1Char(10)).toStdString();
    // Stored with the grid focused, then the grid left: "Návrat" asks.
    EXPECT_EQ(run.Log, QStringList({QStringLiteral("DBPlocha=2,5"), QStringLiteral("EOprKoef=1,5"),
                                    QStringLiteral("SGZaujKmCel#3 1=18"),
                                    QStringLiteral("DIALOG Dotaz | Data byla změněna! Chcete zrušit změny a uzavřít okno ? | Ano")}))
        << run.Log.join('\n').toStdString();
    platform::db::TTable por;
    PrvniPorost(por, p.Data);
    EXPECT_EQ(por.FieldByName("PLOCHA").AsFloat(), 2.5);
}

} // namespace
} // namespace davudere
