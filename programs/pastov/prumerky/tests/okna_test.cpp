// The caliper windows driven as a user drives them: the mapping grid, OK
// with its checks, the VADUZ window, the serial window's file roads.
#include "programs/pastov/prumerky/okna/mantserial.h"
#include "programs/pastov/prumerky/okna/prumerka.h"
#include "programs/pastov/prumerky/okna/prumvad.h"

#include "platform/text/numbers.h"
#include "platform/ui/scriptedinteraction.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace pastov::prumerky;

namespace {

// The file object is destroyed on return, which flushes and closes it, so the caller can hand the
// path straight to a window that reads it.
QString Zapis(const QTemporaryDir& dir, const char* jmeno, const QByteArray& obsah)
{
    const QString cesta = dir.filePath(QLatin1String(jmeno));
    QFile f(cesta);
    f.open(QIODevice::WriteOnly);
    f.write(obsah);
    return cesta;
}

// Clicks the grid's cell of the row and then the abbreviation in the list.
void Prirad(TMapovaniDrevin& okno, int radek, const QString& zkratka)
{
    // The click goes to the viewport, since the rectangle of an item is given in viewport
    // coordinates. An ASSERT in this helper leaves only the helper; the calling test goes on and
    // shows the follow-up failures too.
    const QRect bunka = okno.StringGrid1->visualItemRect(okno.StringGrid1->item(radek, 0));
    QTest::mouseClick(okno.StringGrid1->viewport(), Qt::LeftButton, {}, bunka.center());
    ASSERT_TRUE(okno.ZkratPrum->isVisibleTo(&okno));
    const QList<QListWidgetItem*> polozky = okno.ZkratPrum->findItems(zkratka, Qt::MatchExactly);
    ASSERT_EQ(polozky.size(), 1);
    // An item scrolled out of view has a rectangle outside the viewport and the click would miss
    // it, so the list is scrolled first and the rectangle asked for afterwards.
    okno.ZkratPrum->scrollToItem(polozky[0]);
    QTest::mouseClick(okno.ZkratPrum->viewport(), Qt::LeftButton, {}, okno.ZkratPrum->visualItemRect(polozky[0]).center());
    EXPECT_FALSE(okno.ZkratPrum->isVisibleTo(&okno));
}

// Pocet counts the calls of the store function, which tells a refused OK (0) from a stand stored
// once (1) or stored twice.
struct TUlozene {
    int Klic = 0;
    pastov::TManualy225 Porost;
    int Pocet = 0;
};

// The store function keeps a reference to u, so u has to outlive the window that is given this
// target. The key it returns, 7, stands for the one a real store would hand back.
TCilImportu Cil(TUlozene& u)
{
    return {{4, 10}, [&u](const pastov::TManualy225& p) {
                u.Klic = 7;
                u.Porost = p;
                ++u.Pocet;
                return u.Klic;
            }};
}

} // namespace

// One window goes through the three outcomes of OK in turn: an unmapped species stops it with an
// error, a shared abbreviation asks a question, and a Yes stores the stand and closes the window.
TEST(CaliperWindows, OneStandMappedConfirmedAndStored)
{
    platform::SetDecimalSeparator(QLatin1Char(','));
    platform::ScriptedInteraction ui;
    QTemporaryDir dir;
    // The last name has eleven characters and is listed cut to ten, as "Kiefer_lan", while the
    // file keeps the long form. The trees therefore have to be found by the cut name, which the
    // count under BK checks at the end.
    const QString soubor = Zapis(dir, "porost.txt", "$A Lhc\r\n$B 412 c 10\r\n$P 250\r\n$1 Fichte 25,4\r\n$1 Buche 31\r\n"
                                                    "$1 Kiefer_lang 30\r\n$9\r\n");
    TUlozene u;
    TPrumerka okno(dir.filePath("Pastov.INI"), Cil(u));
    okno.show();
    ASSERT_TRUE(okno.NactiSouborPrumerky(soubor));
    EXPECT_TRUE(okno.JedenPorost());
    ASSERT_EQ(okno.StringGrid1->rowCount(), 3);
    EXPECT_EQ(okno.StringGrid1->item(2, 0)->text(), "Kiefer_lan");

    // not every species mapped: the window stays
    Prirad(okno, 0, "SM");
    QTest::mouseClick(okno.OKBtn, Qt::LeftButton);
    EXPECT_EQ(ui.Texts("error"), QStringList{" Nejsou přiřazeny všechny dřeviny !"});
    EXPECT_TRUE(okno.isVisible());

    // two names on one abbreviation: refused, then merged
    Prirad(okno, 1, "BK");
    Prirad(okno, 2, "BK");
    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled. No leaves the window open and the store function uncalled.
    ui.QueueAnswer(platform::Answer::No);
    QTest::mouseClick(okno.OKBtn, Qt::LeftButton);
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(u.Pocet, 0);
    ui.QueueAnswer(platform::Answer::Yes);
    QTest::mouseClick(okno.OKBtn, Qt::LeftButton);
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    ASSERT_EQ(u.Pocet, 1);
    EXPECT_EQ(u.Klic, 7);
    EXPECT_TRUE(okno.PrevzatoZPrumerky);
    EXPECT_EQ(u.Porost.Odd, 412);
    // The text behind "$B" is kept with its leading blank, while the number 412 is also taken out
    // of it into Odd.
    EXPECT_EQ(u.Porost.KodPorostu, " 412 c 10"); // the designation text unchanged
    EXPECT_DOUBLE_EQ(u.Porost.Plocha, 2.5);
    ASSERT_EQ(u.Porost.Dreviny.size(), 2u);
    EXPECT_EQ(u.Porost.Dreviny[1].KodDreviny, "BK");
    // One tree of Buche and one of Kiefer_lang, both mapped to BK, end in one record with the
    // total 2; SM is the other of the two records.
    EXPECT_EQ(u.Porost.Dreviny[1].Stupne[0].Cetnost, 2); // the long name's tree is found by its cut name

    // the mapping remembered
    QTest::mouseClick(okno.UlozKodDrev, Qt::LeftButton);
    // A second window on the same INI file gets the names in another order and without Buche, so
    // the mapping must be looked up by name and not by row.
    TPrumerka dalsi(dir.filePath("Pastov.INI"), Cil(u));
    dalsi.NaplnDreviny({"$1 Kiefer_lang 30", "$1 Fichte 20"});
    EXPECT_EQ(dalsi.Zkratky(), (QStringList{"BK", "SM"}));
}

// Loading succeeds, since a file with only "$A" and "$9" can be read; it is OK that finds no
// species. Unlike the missing mapping, this error closes the window, as rejected.
TEST(CaliperWindows, AnEmptyFileTakesNothing)
{
    platform::ScriptedInteraction ui;
    QTemporaryDir dir;
    TUlozene u;
    TPrumerka okno(dir.filePath("Pastov.INI"), Cil(u));
    okno.show();
    ASSERT_TRUE(okno.NactiSouborPrumerky(Zapis(dir, "prazdny.txt", "$A\r\n$9\r\n")));
    QTest::mouseClick(okno.OKBtn, Qt::LeftButton);
    EXPECT_EQ(ui.Texts("error"), QStringList{"Prázdný datový soubor !"});
    EXPECT_EQ(okno.result(), QDialog::Rejected);
    EXPECT_EQ(u.Pocet, 0);
}

// A shared abbreviation is an error here and not a question as in the window for one stand:
// CtiVaduz makes one record per name and does not merge. After the second row is mapped anew, the
// same window accepts.
TEST(CaliperWindows, VaduzRefusesTwoNamesOnOneAbbreviation)
{
    platform::ScriptedInteraction ui;
    QTemporaryDir dir;
    QByteArray text = "Oddeleni:      412\r\n";
    text += "Cis.stromu  Drevina          Kvalita        d1.3\r\n";
    text += "1             SM                            25\r\n";
    text += "2             JD                            30\r\n";
    TPrumvad okno(dir.filePath("Pastov.INI"));
    okno.show();
    ASSERT_TRUE(okno.NastavSoubor(Zapis(dir, "vaduz.txt", text), {4, 10}));
    ASSERT_EQ(okno.Jmena(), (QStringList{"SM", "JD"}));
    Prirad(okno, 0, "SM");
    Prirad(okno, 1, "SM");
    QTest::mouseClick(okno.OKBtn, Qt::LeftButton);
    EXPECT_EQ(ui.Texts("error"), QStringList{" Duplicita drevin. \r  Opravte drevinu!"});
    EXPECT_TRUE(okno.isVisible());
    Prirad(okno, 1, "JD");
    QTest::mouseClick(okno.OKBtn, Qt::LeftButton);
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    ASSERT_EQ(okno.Porost().Dreviny.size(), 2u);
    EXPECT_EQ(okno.Porost().Dreviny[1].Stupne[0].Cetnost, 1);
    // The department and the second field of its line are joined with a blank. That second field
    // is empty here and no "Porast:" line follows, so the blank stays at the end.
    EXPECT_EQ(okno.Porost().Oznaceni, "412 ");
}

// The road without a caliper: a tree list from a file is turned into a dump, so status text, OK
// button and decoder work as after a transfer. "1234" becomes four header bytes and one record of
// two, hence 6 bytes, and decodes to species 1 with 23,4 cm.
TEST(CaliperWindows, SerialWindowTakesATreeListAndDecodesIt)
{
    platform::SetDecimalSeparator(QLatin1Char(','));
    platform::ScriptedInteraction ui;
    QTemporaryDir dir;
    TFMantSerial okno(dir.path());
    okno.show(); // no caliper on COM1 here: the port stays closed
    EXPECT_FALSE(okno.BOK->isEnabled());
    EXPECT_FALSE(okno.BDoSouboru->isVisible()); // no binarni.dat: no debug controls
    okno.ImportTreelistu(Zapis(dir, "treelist.txt", "1234"));
    EXPECT_TRUE(okno.DataPrectena());
    EXPECT_TRUE(okno.BOK->isEnabled());
    EXPECT_EQ(okno.Stav->text(), "Načteno 6 bytů ze souboru");
    EXPECT_EQ(okno.DecodeMantaxDump(), (QStringList{"$A ", "$1 1 23,4", "$9 "}));
    // The imported list is also left in the window's directory as treelist.dig, with the same
    // characters as the source.
    QFile treelist(dir.filePath("treelist.dig"));
    ASSERT_TRUE(treelist.open(QIODevice::ReadOnly));
    EXPECT_EQ(treelist.readAll(), "1234");
}
