/*
 * Checks the dialog for the three texts of a stand group: the limit on their common length,
 * closing without saving, the lists of ready-made texts and the look of the fields. Some tests
 * open it modally through ZobrazTextySkupiny and drive it from a zero timer, which fires once the
 * dialog's own event loop runs. The others build the dialog directly and read its list files back
 * from the temporary directory.
 */
#include "programs/melvoj/dialogs/groupnotes.h"
#include "programs/melvoj/dialogs/dialogy.h"

#include "forest/codelists/registrace.h"
#include "forest/codelists/zaznamy.h"
#include "platform/ui/scriptedinteraction.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace melvoj;

namespace {

class GroupNotesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        forest::RegisterForestCodelistClasses();
        // The new element becomes the current one, which the next line fills. The NMD list
        // therefore starts with one text, held in memory and not yet in a file.
        texty.NMD()->SetNovyPrvekVzdy("a");
        texty.NMD()->Aktualni<forest::TVybText>()->VybTxt = "Prořezávka odložena";
    }

    // The texts of a set as the file in the directory holds them.
    QStringList Saved(forest::TVybTextMN* (forest::TPoznNmdDto::*sada)() const)
    {
        // A fresh object is loaded from the directory, so the result shows the files and not the
        // lists the dialog works on. The member pointer picks which of the sets is read.
        forest::TPoznNmdDto nactene;
        nactene.NactiTexty(dir.path());
        QStringList out;
        forest::TVybTextMN* mn = (nactene.*sada)();
        for (int i = 0; i < mn->PocetPrvku(); ++i)
            out << mn->GetElement(i)->GetPropertyAsString("VybTxt");
        return out;
    }

    QTemporaryDir dir;
    forest::TPoznNmdDto texty;
    platform::ScriptedInteraction ui;
};

} // namespace

TEST_F(GroupNotesTest, TheSumOfTheLengthsIsAtMost255)
{
    struct Case {
        int pozn, nmd, dto;
        bool saved;
    };
    // 100 + 100 + 55 is exactly 255 and passes; one more makes 256 and is refused. The note is
    // made of "ř", two bytes each in UTF-8, so the limit is shown to count characters and not
    // bytes.
    for (const Case& c : std::vector<Case>{{100, 100, 55, true}, {100, 100, 56, false}, {0, 0, 0, true}}) {
        SCOPED_TRACE(c.dto);
        // Warnings are compared per case, so those of the case before must be dropped.
        ui.Clear();
        TTextySkupiny hodnoty{QString(c.pozn, QChar(u'ř')), QString(c.nmd, 'n'), QString(c.dto, 'd')};
        const TTextySkupiny puvodni = hodnoty;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TFSpPskTxt*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            QTest::mouseClick(dialog->ButUloz, Qt::LeftButton);
            // Still visible means that saving was refused. The dialog must then be closed here, or
            // the call below would not return.
            if (dialog->isVisible()) {
                EXPECT_EQ(dialog->CombPozn->currentText(), puvodni.Poznamka) << "nothing typed is lost";
                QTest::mouseClick(dialog->ButNeukl, Qt::LeftButton);
            }
        });
        EXPECT_EQ(ZobrazTextySkupiny(nullptr, texty, dir.path(), hodnoty), c.saved);
        EXPECT_EQ(ui.Texts("warn"),
                  c.saved ? QStringList() : QStringList{"Součet délek textů nesmí být vyšší než 255"});
        EXPECT_EQ(hodnoty.DTO, puvodni.DTO);
    }
}

TEST_F(GroupNotesTest, ClosedByTheFrameOrNeukladatKeepsTheTexts)
{
    TTextySkupiny hodnoty{"stará", "", ""};
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TFSpPskTxt*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->CombPozn->setEditText("nová");
        // The frame's close button takes the same way as close(), so the edited note must not
        // reach the caller's texts.
        dialog->close();
    });
    EXPECT_FALSE(ZobrazTextySkupiny(nullptr, texty, dir.path(), hodnoty));
    EXPECT_EQ(hodnoty.Poznamka, "stará");
}

TEST_F(GroupNotesTest, ListsAreSavedByEachButton)
{
    TFSpPskTxt dialog(texty, dir.path());
    EXPECT_EQ(dialog.CombNMD->count(), 1);
    dialog.CombPozn->setEditText("Porost poškozen větrem.");
    QTest::mouseClick(dialog.ButVlozPozn, Qt::LeftButton);
    // The second click adds the same text again: duplicates are kept, so the file holds it twice.
    QTest::mouseClick(dialog.ButVlozPozn, Qt::LeftButton);
    EXPECT_EQ(Saved(&forest::TPoznNmdDto::Poznamky), QStringList(2, "Porost poškozen větrem."));
    // Only the button of the notes was pressed, yet the NMD list is on disk too: one button saves
    // all the lists.
    EXPECT_EQ(Saved(&forest::TPoznNmdDto::NMD), QStringList{"Prořezávka odložena"});

    // Removal ignores case; a text not in the list still rewrites the files.
    dialog.CombNMD->setEditText("PROŘEZÁVKA ODLOŽENA");
    QTest::mouseClick(dialog.ButVymazNMD, Qt::LeftButton);
    EXPECT_EQ(Saved(&forest::TPoznNmdDto::NMD), QStringList());
    // With the DTO file removed, its return shows that the NMD button wrote the files although it
    // found nothing to delete.
    QFile::remove(dir.filePath("VybDTO.Vrd"));
    dialog.CombNMD->setEditText("není v seznamu");
    QTest::mouseClick(dialog.ButVymazNMD, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(dir.filePath("VybDTO.Vrd")));
    EXPECT_EQ(Saved(&forest::TPoznNmdDto::Poznamky).size(), 2);
}

TEST_F(GroupNotesTest, EnterWalksTheTextsAndAMissingOneIsMarked)
{
    TFSpPskTxt dialog(texty, dir.path());
    dialog.show();
    dialog.OznacChybejici(dialog.LabNMD, dialog.CombNMD);
    EXPECT_EQ(dialog.LabNMD->text(), "Důvod nedodržení MZD(NMD): Nutno doplnit!");
    EXPECT_TRUE(dialog.LabNMD->font().bold());
    EXPECT_EQ(dialog.LabNMD->font().pointSize(), 10);
    // The focus is checked after pending events have run, as it may not have moved yet when the
    // call returns.
    QApplication::processEvents();
    EXPECT_TRUE(dialog.CombNMD->hasFocus());

    dialog.CombPozn->setFocus();
    QTest::keyClick(dialog.CombPozn->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(dialog.CombNMD->hasFocus());
    QTest::keyClick(dialog.CombNMD->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(dialog.CombDTO->hasFocus());
    QTest::keyClick(dialog.CombDTO->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(dialog.ButUloz->hasFocus());
    EXPECT_TRUE(dialog.isVisible()) << "Enter does not close the dialog";
    // An editable QComboBox by default inserts its text on Enter, so the empty list shows that
    // this is switched off or bypassed.
    EXPECT_EQ(dialog.CombPozn->count(), 0) << "Enter adds nothing to the list";
}

TEST_F(GroupNotesTest, TheTextsAndButtonsAreInTwelvePointTypeAndAMarkInTenPointBold)
{
    TFSpPskTxt dialog(texty, dir.path());
    // The dialog's own font stays at 8 points; the texts, labels and buttons listed below carry a
    // size of their own, in the same family.
    EXPECT_EQ(dialog.font().pointSize(), 8);
    for (QWidget* w : std::initializer_list<QWidget*>{dialog.CombPozn, dialog.CombDTO, dialog.LabNMD, dialog.ButUloz,
                                                       dialog.ButVymazDTO})
        EXPECT_EQ(w->font().pointSize(), 12) << w->objectName().toStdString();
    EXPECT_EQ(dialog.CombPozn->font().family(), dialog.font().family());
    // Marking also changes the size, so a label that stood out at 12 points becomes 10 points
    // bold.
    dialog.OznacChybejici(dialog.LabDTO, dialog.CombDTO);
    EXPECT_EQ(dialog.LabDTO->font().pointSize(), 10);
    EXPECT_TRUE(dialog.LabDTO->font().bold());
}
