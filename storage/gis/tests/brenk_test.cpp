// The GIS area tables: the search statuses and their questions, the stored
// directory, the filter levels and paths that need quoting.
#include "storage/gis/brenk.h"

#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "platform/ui/scriptedinteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::db::TFieldType;
using platform::db::TTable;

// One row of the area table, in the order in which the initialisers below give it.
struct TRadek {
    int Odd;
    const char* Dil;
    const char* Por;
    const char* Skupina;
    double Plocha;
};

// The expected counts in the tests rest on these rows: compartment 1 has three, of which two lie
// in "a" and one of those in stand "2"; compartment 2 has one.
const TRadek kRadky[] = {{1, "a", "1", "1a1", 2.5}, {1, "a", "2", "1a2", 1.25}, {1, "b", "1", "1b1", 3.0},
                         {2, "a", "1", "2a1", 4.0}};

// Writes a dBase area table; `plocha` names the area column ("" none),
// `cislo` whether the polygon number is there, `oddText` the compartment
// as a text column.
QString Tabulka(const QString& adresar, const char* soubor, const char* plocha, bool cislo, bool oddText = false)
{
    // The folder is made first because the tests name ones that don't exist yet; for an existing
    // folder mkpath simply succeeds, so two tables can share one.
    QDir().mkpath(adresar);
    TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(QLatin1String(soubor));
    t.SetTableType(platform::db::TTableType::ttDBase);
    // The compartment is declared as text or number here but filled through SetAsString below, so
    // one loop serves both kinds of column.
    if (oddText)
        t.FieldDefs().Add(QStringLiteral("ODDELENI"), TFieldType::ftString, 3);
    else
        t.FieldDefs().Add(QStringLiteral("ODDELENI"), TFieldType::ftInteger);
    t.FieldDefs().Add(QStringLiteral("DILEC"), TFieldType::ftString, 1);
    t.FieldDefs().Add(QStringLiteral("POROST"), TFieldType::ftString, 1);
    t.FieldDefs().Add(QStringLiteral("SKUPINA"), TFieldType::ftString, 8);
    // The same two conditions guard the definition and the filling of the optional columns; they
    // must agree, or a row would address a column that was not created.
    if (*plocha)
        t.FieldDefs().Add(QLatin1String(plocha), TFieldType::ftFloat);
    if (cislo)
        t.FieldDefs().Add(QStringLiteral("CISLO"), TFieldType::ftInteger);
    t.CreateTable();
    t.Open();
    // Numbers the polygons 1 to 4 across the whole table, not per compartment.
    int n = 0;
    for (const TRadek& r : kRadky) {
        t.Append();
        t.FieldByName(QStringLiteral("ODDELENI")).SetAsString(QString::number(r.Odd));
        t.FieldByName(QStringLiteral("DILEC")).SetAsString(QLatin1String(r.Dil));
        t.FieldByName(QStringLiteral("POROST")).SetAsString(QLatin1String(r.Por));
        t.FieldByName(QStringLiteral("SKUPINA")).SetAsString(QLatin1String(r.Skupina));
        if (*plocha)
            t.FieldByName(QLatin1String(plocha)).SetAsFloat(r.Plocha);
        if (cislo)
            t.FieldByName(QStringLiteral("CISLO")).SetAsInteger(++n);
        t.Post();
    }
    // Taken from the table while it is still open, so the tests compare against the path the table
    // itself reports and not one they put together.
    const QString cesta = t.FilePath();
    t.Close();
    return cesta;
}

// Writes the setting the search starts from, into the folder that is also handed to the
// tBrenkNacti constructor; otherwise the search would not see it.
void Uloz(const QTemporaryDir& tmp, const QString& cesta)
{
    platform::IniFile(tmp.filePath(QStringLiteral("vzv.ini"))).WriteString(QStringLiteral("DATABASE"), QStringLiteral("BRENK"), cesta);
}

// Reads the setting back through a new IniFile, so the check looks at what the search stored and
// not at its members.
QString Ulozena(const QTemporaryDir& tmp)
{
    return platform::IniFile(tmp.filePath(QStringLiteral("vzv.ini"))).ReadString(QStringLiteral("DATABASE"), QStringLiteral("BRENK"));
}

// Each case starts from a valid stored directory and answers No, so there is exactly one try and
// the status is that of the stored table.
TEST(Brenk, SearchStatusesAndTheirQuestions)
{
    struct TPripad {
        const char* Nazev;
        const char* Plocha;
        bool Cislo;
        int Odd;
        // The state of the file on disk: left as written, overwritten with other bytes, or deleted
        // after it was created.
        enum { Dobry, Poskozeny, Chybi } Soubor;
        storage::tBrenkNacti::TStav Stav;
        const char* Otazka; // the end of the question's first line
    };
    using S = storage::tBrenkNacti;
    // The last three column cases show which status wins when several things are missing: without
    // CISLO and area it is ChybiCislo, and once compartment 12 has no rows either it is
    // ChybiOddeleni.
    const TPripad pripady[] = {
        {"VYMERA without PLOCHA", "VYMERA", true, 1, TPripad::Dobry, S::Nalezena, ""},
        {"PLOCHA", "PLOCHA", true, 2, TPripad::Dobry, S::Nalezena, ""},
        {"no area", "", true, 1, TPripad::Dobry, S::ChybiPlocha, " chybí plocha."},
        {"no CISLO", "PLOCHA", false, 1, TPripad::Dobry, S::ChybiCislo, " chybí kolonka číslo plochy. "},
        {"no CISLO nor area", "", false, 1, TPripad::Dobry, S::ChybiCislo, " chybí kolonka číslo plochy. "},
        {"compartment 12 missing", "", false, 12, TPripad::Dobry, S::ChybiOddeleni, " není oddělení 12 ."},
        {"damaged file", "PLOCHA", true, 1, TPripad::Poskozeny, S::NelzeOtevrit, " nelze otevřít."},
        {"no file", "PLOCHA", true, 1, TPripad::Chybi, S::NelzeOtevrit, " nelze otevřít."},
    };
    for (const TPripad& p : pripady) {
        QTemporaryDir tmp;
        const QString cesta = Tabulka(tmp.filePath(QStringLiteral("gis")), "P0110.DBF", p.Plocha, p.Cislo);
        // The file still exists, so the search gets past its existence test and fails when the
        // query is opened; the deleted file below stops at the existence test. Both must end in
        // the same status.
        if (p.Soubor == TPripad::Poskozeny) {
            QFile f(cesta);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("not a table");
        }
        if (p.Soubor == TPripad::Chybi)
            ASSERT_TRUE(QFile::remove(cesta));
        // Comes after the file is damaged or deleted; the stored path names it all the same, and
        // its directory is still there to be searched.
        Uloz(tmp, cesta);
        platform::ScriptedInteraction ui;
        // Used up by the cases that fail; the two successful ones must leave it unasked, which the
        // empty list of questions checks.
        ui.QueueAnswer(platform::Answer::No);
        storage::tBrenkNacti brenk(tmp.path());
        const bool nalezena = brenk.VyhledejP0110(p.Odd, {}, {}, {}, false, 0);
        EXPECT_EQ(brenk.Stav(), p.Stav) << p.Nazev;
        EXPECT_EQ(nalezena, p.Stav == S::Nalezena) << p.Nazev;
        EXPECT_TRUE(ui.Texts(QStringLiteral("dir")).isEmpty()) << p.Nazev; // a valid stored path: no window
        const QStringList otazky = ui.Texts(QStringLiteral("ask"));
        if (p.Stav == S::Nalezena) {
            EXPECT_TRUE(otazky.isEmpty()) << p.Nazev;
            EXPECT_EQ(brenk.AdresarBrenku(), cesta) << p.Nazev;
            // Level 0 filters by the compartment alone, hence three rows for compartment 1 and one
            // for compartment 2.
            EXPECT_EQ(brenk.Q_P0110().RecordCount(), p.Odd == 1 ? 3 : 1) << p.Nazev;
        } else {
            ASSERT_EQ(otazky.size(), 1) << p.Nazev;
            // The path tried (a missing table's name as the reader spells it).
            EXPECT_TRUE(otazky.front().contains(QLatin1Char('"') + cesta + QLatin1Char('"'), Qt::CaseInsensitive)) << p.Nazev;
            EXPECT_TRUE(otazky.front().endsWith(QString::fromUtf8(p.Otazka) + QStringLiteral("\nVyhledat jinou tabulku výměr?")))
                << p.Nazev << otazky.front().toStdString();
        }
        // The setting keeps a table that opened, also when it failed a test.
        EXPECT_EQ(Ulozena(tmp), cesta) << p.Nazev;
    }
}

// Follows a failed first try into the directory dialog, once with the dialog cancelled and once
// with a folder whose table serves.
TEST(Brenk, AnsweringYesShowsTheDirectoryDialogAndFindsAnotherTable)
{
    QTemporaryDir tmp;
    const QString stara = Tabulka(tmp.filePath(QStringLiteral("stara")), "P0110.DBF", "PLOCHA", true);
    const QString dobra = Tabulka(tmp.filePath(QStringLiteral("nova")), "P0110.DBF", "PLOCHA", true);
    // In the first case the stored table is complete but has no compartment 12; in the second it
    // has compartment 1 but no CISLO. Two different statuses thus lead to the same dialog.
    struct TPripad {
        int Odd;
        bool BezCisla; // the stored table lacks CISLO
        QString Vybrany;
        bool Nalezena;
    };
    for (const TPripad& p : {TPripad{12, false, QString(), false}, TPripad{1, true, QFileInfo(dobra).path(), true}}) {
        // A settings folder of its own for each case, so the path stored by one can't become the
        // starting point of the next.
        QTemporaryDir nastaveni;
        Uloz(nastaveni, p.BezCisla ? Tabulka(tmp.filePath(QStringLiteral("bez")), "P0110.DBF", "PLOCHA", false) : stara);
        platform::ScriptedInteraction ui;
        ui.QueueAnswer(platform::Answer::Yes);
        ui.QueuePath(p.Vybrany); // empty: the dialog is cancelled
        storage::tBrenkNacti brenk(nastaveni.path());
        EXPECT_EQ(brenk.VyhledejP0110(p.Odd, {}, {}, {}, false, 0), p.Nalezena) << p.Odd;
        // Exactly one dialog is expected, and its title carries the table name and the compartment
        // searched for.
        EXPECT_EQ(ui.Texts(QStringLiteral("dir")),
                  QStringList{QStringLiteral("Vyhledej P0110.DBF ve které je oddělení %1 .").arg(p.Odd)});
        if (p.Nalezena)
            EXPECT_EQ(brenk.AdresarBrenku(), dobra);
    }
}

// Asks for the dialog on the first try, so no table has been tried and no question is due before
// the empty answer ends the search.
TEST(Brenk, CancellingTheDialogGivesUp)
{
    QTemporaryDir tmp;
    platform::ScriptedInteraction ui;
    ui.QueuePath(QString());
    storage::tBrenkNacti brenk(tmp.path());
    EXPECT_FALSE(brenk.VyhledejP0110(1, {}, {}, {}, true, 0));
}

TEST(Brenk, ChoosingTheFolderJustFoundLackingAgainGivesUp)
{
    // The chooser starts in the folder of the stored path; "Vybrat" without a
    // pick gives that folder back, which must not ask the same question again.
    QTemporaryDir tmp;
    const QString prazdna = tmp.filePath(QStringLiteral("bez tabulky"));
    QDir().mkpath(prazdna);
    // The path names a table that is not in the folder. It can't be opened, so the setting isn't
    // rewritten and the second pass of the loop starts from the same path.
    Uloz(tmp, QDir(prazdna).filePath(QStringLiteral("P0110.DBF")));
    // With and without a trailing slash: both spellings must count as the folder already tried.
    for (const QString& vybrana : {prazdna, prazdna + QLatin1Char('/')}) {
        platform::ScriptedInteraction ui;
        ui.QueueAnswer(platform::Answer::Yes);
        ui.QueuePath(vybrana);
        // A second Yes and the same folder again stand ready, so a search that failed to notice
        // the repetition would go on and show up as two questions and two dialogs.
        ui.QueueAnswer(platform::Answer::Yes);
        ui.QueuePath(vybrana);
        storage::tBrenkNacti brenk(tmp.path());
        EXPECT_FALSE(brenk.VyhledejP0110(1, {}, {}, {}, false, 0));
        EXPECT_EQ(ui.Texts(QStringLiteral("ask")).size(), 1) << vybrana.toStdString();
        EXPECT_EQ(ui.Texts(QStringLiteral("dir")).size(), 1) << vybrana.toStdString();
    }
}

TEST(Brenk, LevelsNarrowTheRowsAndAGroupIsSearchedWithoutBlanks)
{
    QTemporaryDir tmp;
    Uloz(tmp, Tabulka(tmp.filePath(QStringLiteral("gis")), "P0110.DBF", "PLOCHA", true));
    platform::ScriptedInteraction ui;
    // Meant for a search that fails; with the expected rows no question comes up.
    ui.QueueAnswer(platform::Answer::No);
    storage::tBrenkNacti brenk(tmp.path());
    struct TUroven {
        int Uroven;
        int Radku;
    };
    // One object runs all four levels, so the test also shows that the statement and parameters
    // are rebuilt between searches. The group " 1a 2 " becomes "1a2" and matters at level 3 alone.
    for (const TUroven u : {TUroven{0, 3}, TUroven{1, 2}, TUroven{2, 1}, TUroven{3, 1}}) {
        ASSERT_TRUE(brenk.VyhledejP0110(1, QStringLiteral("a"), QStringLiteral("2"), QStringLiteral(" 1a 2 "), false, u.Uroven));
        EXPECT_EQ(brenk.Q_P0110().RecordCount(), u.Radku) << u.Uroven;
    }
}

// Both tables share one setting. The search takes the directory from the stored P0110 path, looks
// for P0135 there and then stores that path in its place.
TEST(Brenk, FindingP0135OverwritesTheStoredPath)
{
    QTemporaryDir tmp;
    const QString p0110 = Tabulka(tmp.filePath(QStringLiteral("gis")), "P0110.DBF", "PLOCHA", true);
    const QString p0135 = Tabulka(tmp.filePath(QStringLiteral("gis")), "P0135.DBF", "VYMERA", true);
    Uloz(tmp, p0110);
    platform::ScriptedInteraction ui;
    storage::tBrenkNacti brenk(tmp.path());
    ASSERT_TRUE(brenk.VyhledejP0135(2, false));
    EXPECT_EQ(Ulozena(tmp), p0135);
    EXPECT_EQ(brenk.Q_P0135().RecordCount(), 1);
}

// The apostrophe stands in the folder name, so it reaches the statement as part of the table name.
// The compartment column is text here and the number 1 must still find its three rows.
TEST(Brenk, PathsWithAnApostropheAndTextCompartmentsAreBound)
{
    QTemporaryDir tmp;
    const QString cesta = Tabulka(tmp.filePath(QStringLiteral("it's gis")), "P0110.DBF", "PLOCHA", true, true);
    Uloz(tmp, cesta);
    platform::ScriptedInteraction ui;
    storage::tBrenkNacti brenk(tmp.path());
    ASSERT_TRUE(brenk.VyhledejP0110(1, {}, {}, {}, false, 0)) << brenk.Stav();
    EXPECT_EQ(brenk.Q_P0110().RecordCount(), 3);
    // Works on the table found by the search above, which has to come first because it sets the
    // path.
    brenk.VyhledejQ_P0110BzlJineOstPoKatastrech(QStringLiteral("1"), QStringLiteral("b"), QStringLiteral("1"),
                                                QStringLiteral("1b1"));
    EXPECT_EQ(brenk.Q_P0110BzlJineOstPoKatastrech().RecordCount(), 1);
    brenk.vyhledejQ_P0110ODD();
    // The four rows hold two different compartments, 1 and 2.
    EXPECT_EQ(brenk.Q_P0110ODD().RecordCount(), 2);
    EXPECT_TRUE(ui.Texts(QStringLiteral("error")).isEmpty());
}

} // namespace
