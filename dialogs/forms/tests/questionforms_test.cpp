#include "dialogs/forms/qtdotazy.h"
#include "dialogs/forms/questionforms.h"
#include "dialogs/forms/tests/formtesting.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace dialogs;
using dialogs::testing::ExecWith;

namespace {

void PressEnter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

} // namespace

TEST(QuestionForms, YesNoDefaultsToNoAndAnswersSeries)
{
    TdotazF1 form;
    form.Label1->setText("Uložit změny oddělení 12?");
    QString focused;
    bool hiddenAll = false;
    ExecWith(form, [&] {
        focused = QApplication::focusWidget()->objectName();
        hiddenAll = !form.ButAnoVsem->isVisible() && !form.ButNeVsem->isVisible();
        PressEnter();
    });
    EXPECT_EQ(focused, "CancelBtn");
    EXPECT_TRUE(hiddenAll);
    EXPECT_FALSE(form.Potvrzeno);
    EXPECT_FALSE(form.ProVsechny);

    form.SetActiveControl(form.OKBtn); // the caller moves the focus
    ExecWith(form, PressEnter);
    EXPECT_TRUE(form.Potvrzeno);
    EXPECT_FALSE(form.ProVsechny);

    form.ButAnoVsem->show();
    form.ButNeVsem->show();
    ExecWith(form, [&] { QTest::mouseClick(form.ButNeVsem, Qt::LeftButton); });
    EXPECT_FALSE(form.Potvrzeno);
    EXPECT_TRUE(form.ProVsechny);

    // Shown again: both fields start false; the close box leaves them so.
    form.Potvrzeno = true;
    bool clearedOnShow = false;
    ExecWith(form, [&] {
        clearedOnShow = !form.Potvrzeno && !form.ProVsechny;
        form.close();
    });
    EXPECT_TRUE(clearedOnShow);
    EXPECT_FALSE(form.Potvrzeno);
    EXPECT_FALSE(form.ProVsechny);

    ExecWith(form, [&] { QTest::mouseClick(form.ButAnoVsem, Qt::LeftButton); });
    EXPECT_TRUE(form.Potvrzeno);
    EXPECT_TRUE(form.ProVsechny);
}

TEST(QuestionForms, TextQuestionStartsWithPlaceholdersAndAppliesOnEnterInTheEdit)
{
    TFdotazZad form;
    EXPECT_EQ(form.Edit1->text(), "Edit1");
    EXPECT_EQ(form.Edit2->text(), "Edit1");
    EXPECT_EQ(form.Label3->text(), "Label1");
    EXPECT_EQ(form.Label4->text(), "Label2");
    EXPECT_EQ(form.CheckBox1->text(), "CheckBox1");
    EXPECT_EQ(form.OKBtn->text(), "Aplikuj");

    ExecWith(form, PressEnter); // focus on "Storno"
    EXPECT_FALSE(form.Potvrzeno);

    form.SetActiveControl(form.Edit1);
    ExecWith(form, [&] {
        form.Edit1->setText("zdroj2");
        PressEnter();
    });
    EXPECT_TRUE(form.Potvrzeno);
    EXPECT_EQ(form.Edit1->text(), "zdroj2");
}

TEST(QuestionForms, DotazyShowTheForms)
{
    TDotazyQt dotazy;
    SetDotazy(&dotazy);
    QString line2;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TdotazF1*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        line2 = form->Label2->text();
        QTest::mouseClick(form->ButAnoVsem, Qt::LeftButton);
    });
    const TOdpovedDotazu a = Dotazy().AnoNe({"Kopírování", "Porost 1a existuje.", "Přepsat?", "", true, false});
    EXPECT_TRUE(a.Potvrzeno);
    EXPECT_TRUE(a.ProVsechny);
    EXPECT_EQ(line2, "Přepsat?");

    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TFdotazZad*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(form->Edit2->isVisibleTo(form));
        EXPECT_FALSE(form->CheckBox1->isVisibleTo(form));
        form->Edit1->setText("nový");
        QTest::mouseClick(form->OKBtn, Qt::LeftButton);
    });
    TDotazText d;
    d.Label1 = "Zadej název nového adresáře:";
    d.Edit1 = "zdroj";
    EXPECT_TRUE(Dotazy().Text(d));
    EXPECT_EQ(d.Edit1, "nový");
    SetDotazy(nullptr);
}
