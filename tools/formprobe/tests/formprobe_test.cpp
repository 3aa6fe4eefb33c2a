// The probe over a copy of the sample unit: fields, grids, the cursor
// rules and the compartment switch driven by scripts.
#include "tools/formprobe/formprobe.h"

#include "unit/ui/plochyp0110.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What one run of the probe leaves behind: the exit code, the output without its empty lines, and
// the error text.
struct Vysledek {
    int kod = 0;
    QStringList radky;
    QString chyby;
};

// Each test works on its own copy of the data directory, so a save changes the copy and not the
// samples. The directory given as --ciselnik is the sample one itself, not a copy.
class FormProbe : public ::testing::Test {
protected:
    void SetUp() override
    {
        data = tmp.filePath("ZDROJ");
        QDir().mkpath(data);
        for (const QFileInfo& f : QDir(QStringLiteral(VARDO_SAMPLES_DIR "/ZDROJ")).entryInfoList(QDir::Files))
            QFile::copy(f.filePath(), QDir(data).filePath(f.fileName()));
    }
    // Writes a file into the temporary directory and returns its path. An existing file of the
    // same name is overwritten, so a second Spust in one test replaces the first script. The file
    // is closed on return, which puts the text on disk before the probe opens it.
    QString Soubor(const QString& jmeno, const QString& text)
    {
        QFile f(tmp.filePath(jmeno));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        return f.fileName();
    }
    // Runs the script in this process with string streams in place of the console. The data
    // directory is kept between calls, so a later run in the same test sees what an earlier one
    // saved.
    Vysledek Spust(const QString& skript)
    {
        QString out, err;
        QTextStream o(&out), e(&err);
        Vysledek v;
        v.kod = formprobe::Spust({"--data", data, "--ciselnik", VARDO_SAMPLES_DIR "/CISELNIK", Soubor("s.txt", skript)},
                                 o, e);
        // Without SkipEmptyParts the last newline would add an empty entry, and the comparisons
        // with whole lists would fail.
        v.radky = out.split('\n', Qt::SkipEmptyParts);
        v.chyby = err;
        return v;
    }

    // Deletes the data copy and the script files when the fixture is destroyed.
    QTemporaryDir tmp;
    QString data;
};

} // namespace

// Two Backspaces remove the two digits the field starts with, and 55 takes their place. Enter
// leaves the focus where it is, as no rules are loaded and no other field is bound.
TEST_F(FormProbe, FieldsTypedAndSaved)
{
    const Vysledek v = Spust("bind EditZast DR ZAST I 3 0\n"
                             "focus EditZast\n"
                             "key Backspace\n"
                             "key Backspace\n"
                             "type 55\n"
                             "key Enter\n"
                             "print DR ZAST\n"
                             "save\n");
    // The error text is shown on failure, since it names the script line that stopped the run.
    ASSERT_EQ(v.kod, 0) << v.chyby.toStdString();
    EXPECT_EQ(v.radky, QStringList({"DR.ZAST = 55 (5)", "beeps: 0", "focus: EditZast"}));
    // saved: a new run reads the value back
    const Vysledek znovu = Spust("print DR ZAST\n");
    // The edited value printed colour 5 above; read back from disk it counts as unchanged and
    // prints -1.
    EXPECT_EQ(znovu.radky.value(0), "DR.ZAST = 55 (-1)");
}

TEST_F(FormProbe, BadLinesEndWithCodeTwo)
{
    for (const char* radek : {"neznamy", "bind X NENI ZAST", "focus Nikdo", "key Hyper+F5", "answer mozna", "set Neco 1",
                              "choose CobODD 99"}) {
        const Vysledek v = Spust(QString::fromUtf8(radek) + "\n");
        EXPECT_EQ(v.kod, 2) << radek;
        EXPECT_TRUE(v.chyby.startsWith("řádek 1: ")) << v.chyby.toStdString();
    }
}

// The typing goes 40, 401, 40, 4, 47. The first switch comes before any answer command and is
// refused: the unit stays on compartment 1 and 47 is kept. After "answer Ano" the same choice goes
// through and prints compartment 2.
TEST_F(FormProbe, ASwitchAsksAndKeepsTheEditsOnNe)
{
    const Vysledek v = Spust("set UkladatNaDiskPo JenTlacit\n"
                             "bind EditZast DR ZAST I 3 0\n"
                             "focus EditZast\n"
                             "type 1\n" // the current species (first stand group's) holds 40
                             "key Backspace\n"
                             "key Backspace\n"
                             "type 7\n"
                             "choose CobODD 2\n"
                             "print ODD ODD\n"
                             "print DR ZAST\n"
                             "answer Ano\n"
                             "choose CobODD 2\n"
                             "print ODD ODD\n");
    ASSERT_EQ(v.kod, 0) << v.chyby.toStdString();
    // The prints appear in script order, while the questions are gathered at the end, so both
    // follow the prints although the first was asked before them. The focus ends on the selector
    // because choosing an item moves it there.
    EXPECT_EQ(v.radky, QStringList({"ODD.ODD = 1 (-1)", "DR.ZAST = 47 (5)", "ODD.ODD = 2 (-1)",
                                    "message: Dotaz na uložení. | V oddělení 1 jsou neuložené změny. | Mají se zahodit ?",
                                    "message: Dotaz na uložení. | V oddělení 1 jsou neuložené změny. | Mají se zahodit ?",
                                    "beeps: 0", "focus: CobODD"}));
}

// The species starts at 40, which makes the first run the case that is not full; typing 100 makes
// the second run the full one.
TEST_F(FormProbe, TheSampleRulesMoveTheCursor)
{
    const QString pravidla = QStringLiteral(VARDO_SAMPLE_SOURCES_DIR "/PohKurz.kem");
    const QString formular = "rules " + pravidla + "\n"
                             "bind EditZast DR ZAST I 3 0\n"
                             "bind EditVyska DR VYSKA I 2 0\n"
                             "bind EditTloustka DR TLOUSTKA I 2 0\n";
    // not full: the forward rule does not hold and a field has no default move
    Vysledek v = Spust(formular + "focus EditZast\nkey Enter\n");
    ASSERT_EQ(v.kod, 0) << v.chyby.toStdString();
    // The focus is the last line of the output. With no output at all, value() returns an empty
    // string, so the check fails without an index out of range.
    EXPECT_EQ(v.radky.value(v.radky.size() - 1), "focus: EditZast");
    // full: the forward rule jumps before the actions
    v = Spust(formular + "focus EditZast\nkey Backspace\nkey Backspace\ntype 100\nkey Enter\nprint DR ZAST\n");
    EXPECT_EQ(v.radky, QStringList({"DR.ZAST = 100 (5)", "beeps: 0", "focus: EditTloustka"}));
    // ordinary rules, one after the other
    v = Spust(formular + "focus EditVyska\nkey Enter\nkey Enter\n");
    EXPECT_EQ(v.radky.value(v.radky.size() - 1), "focus: EditZast");
    EXPECT_EQ(v.radky.value(0), "beeps: 0") << v.radky.join("\n").toStdString(); // no message: the script is sound
}

// Reads the table in the samples directory directly, so it needs neither the fixture nor a run of
// the probe.
TEST(SampleAreaTable, HoldsTheRowsOfTheSampleUnit)
{
    forest::ui::TCteckaP0110Dbf ctecka(VARDO_SAMPLES_DIR "/P0110.DBF");
    ASSERT_TRUE(ctecka.VyhledejP0110(1, "a", 0, "", ""));
    EXPECT_EQ(ctecka.Q_P0110().Radky.size(), 5u);
    EXPECT_EQ(ctecka.Q_P0110().Hodnota(0, "SKUPINA"), "1a1");
    ASSERT_TRUE(ctecka.VyhledejP0110(2, "a", 0, "", ""));
    EXPECT_EQ(ctecka.Q_P0110().Radky.size(), 1u);
    // A key with no rows is told by the return value, so a caller need not count the rows.
    EXPECT_FALSE(ctecka.VyhledejP0110(7, "a", 0, "", ""));
}

// The first Enter goes from ZAST to VYSKA, and the other two find no further column. In a grid the
// focus is reported with its column after #.
TEST_F(FormProbe, AGridOverTheSpecies)
{
    // Enter without rules moves to the next column and stays on the last
    const Vysledek v = Spust("grid GridDr DR ZAST:I:3:0 VYSKA:I:2:0\n"
                             "focus GridDr#ZAST 1\n"
                             "key Backspace\n"
                             "key Backspace\n"
                             "type 4\n"
                             "key Enter\n"
                             "key Enter\n"
                             "key Enter\n"
                             "print DR ZAST\n");
    ASSERT_EQ(v.kod, 0) << v.chyby.toStdString();
    EXPECT_EQ(v.radky, QStringList({"DR.ZAST = 4 (5)", "beeps: 0", "focus: GridDr#VYSKA"}));
}
