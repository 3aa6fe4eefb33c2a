#include "framework/forms/anonedialog.h"
#include "framework/forms/widgethooks.h"
#include "framework/kernel/application.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace framework;

namespace {
// Answers the dialog that AskYesNo opens by clicking one of its buttons,
// and records what the user saw.
struct TAnswer {
    QString title, memo, ano, ne;
    QSize size;
    bool Ask(const char* button, const QString& question)
    {
        QTimer::singleShot(0, [this, button] {
            auto* dialog = qobject_cast<TAnoNeDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            memo = dialog->Memo()->toPlainText();
            ano = dialog->AnoButton()->text();
            ne = dialog->NeButton()->text();
            size = dialog->size();
            QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        });
        return AskYesNo(question);
    }
};
} // namespace

TEST(AnoNeDialog, AnswersAndShowsTheQuestionOnTheSecondLine)
{
    TAnswer answer;
    EXPECT_TRUE(answer.Ask("btAno", QStringLiteral("Uložit tabulku?")));
    EXPECT_EQ(answer.title, "Dialog");
    EXPECT_EQ(answer.memo, "\nUložit tabulku?");
    EXPECT_EQ(answer.ano, "&Ano");
    EXPECT_EQ(answer.ne, "&Ne");
    EXPECT_EQ(answer.size, QSize(310, 175));
    EXPECT_FALSE(answer.Ask("btNe", QStringLiteral("Přepsat?")));
}

TEST(WidgetHooks, BusyCursorIsShownAndRestored)
{
    InstallWidgetHooks();
    {
        TBusyCursor busy;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    Application().ShowBusyCursor();
    Application().ShowBusyCursor();
    Application().ResetCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    Application().SetCursorHooks({}, {}, {});
    Application().SetBeepHook({});
}
