#include "dialogs/forms/databaseforms.h"
#include "dialogs/forms/qtdotazy.h"
#include "dialogs/forms/tests/formtesting.h"

#include "platform/ui/scriptedinteraction.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace dialogs;
using dialogs::testing::ExecWith;

TEST(DatabaseForms, UnitChoiceChecksBothNumbers)
{
    platform::ScriptedInteraction ui;
    TFVybLHCID form;
    form.ELHC_KOD->setText(" 412 ");
    form.ELHC_KOD_ID->setText("7");
    ExecWith(form, [&] { QTest::mouseClick(form.ButOK, Qt::LeftButton); });
    EXPECT_TRUE(form.Potvrzeno);
    EXPECT_EQ(form.ELHC_KOD->text(), "412");
    EXPECT_EQ(form.ELHC_KOD_ID->text(), "7");

    form.ELHC_KOD_ID->clear();
    bool stayedOpen = false;
    ExecWith(form, [&] {
        QTest::mouseClick(form.ButOK, Qt::LeftButton);
        stayedOpen = form.isVisible();
        QTest::mouseClick(form.ButStorno, Qt::LeftButton);
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(ui.Texts("warn"), QStringList{"Zadání není v pořádku."});
    EXPECT_FALSE(form.Potvrzeno);
}

TEST(DatabaseForms, LoginTransactionAndIdentification)
{
    TFVybBase login;
    EXPECT_EQ(login.windowTitle(), "Vyběr database LHP :");
    EXPECT_EQ(login.EPassword->echoMode(), QLineEdit::Password);
    for (const char* name : {"Label1", "Label2", "Label3", "EAlias", "EUserName", "EPassword", "ButOK", "ButStorno"})
        EXPECT_NE(login.findChild<QWidget*>(name), nullptr) << name;
    ExecWith(login, [&] { QTest::mouseClick(login.ButOK, Qt::LeftButton); });
    EXPECT_TRUE(login.Potvrzeno);
    ExecWith(login, [&] { login.close(); });
    EXPECT_FALSE(login.Potvrzeno);

    TFUkonTrans transaction;
    ExecWith(transaction, [&] { QTest::mouseClick(transaction.ButStorno, Qt::LeftButton); });
    EXPECT_FALSE(transaction.Potvrzeno);
    ExecWith(transaction, [&] { QTest::mouseClick(transaction.ButOK, Qt::LeftButton); });
    EXPECT_TRUE(transaction.Potvrzeno);

    // The identification form through Dotazy(): closed by "OK" unchanged.
    TDotazyQt dotazy;
    SetDotazy(&dotazy);
    int rows = 0;
    QString number;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TFVyODDID*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        rows = form->DBGrid1->model()->rowCount();
        number = form->LODD->text();
        QTest::mouseClick(form->Button1, Qt::LeftButton);
    });
    TVolbaODDID volba{"12", {"3", "5"}, "3"};
    Dotazy().VolbaODDID(volba);
    SetDotazy(nullptr);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(number, "12");
    EXPECT_EQ(volba.NoveID, "3");
}
