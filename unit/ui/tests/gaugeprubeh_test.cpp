// The unit's progress window as the one-bar progress form: shown with its
// title and maximum, moved, and gone once closed.
#include "unit/ui/gaugeprubeh.h"
#include "framework/textforms/gaugeform.h"

#include <QApplication>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>

#include <gtest/gtest.h>

TEST(GaugeOknoPrubehu, ShowsMovesAndClosesTheForm)
{
    forest::TGaugeOknoPrubehu okno;
    EXPECT_EQ(okno.Formular(), nullptr);
    okno.Zacni(QStringLiteral("Načítám  seznam oddělení z zevlu98"), 25);
    QPointer<framework::TF_gaugeForm> formular = okno.Formular();
    ASSERT_NE(formular, nullptr);
    EXPECT_TRUE(formular->isVisible());
    EXPECT_EQ(formular->windowTitle(), QStringLiteral("Načítám  seznam oddělení z zevlu98"));
    EXPECT_EQ(formular->ProgressBar()->maximum(), 25);
    EXPECT_EQ(formular->ProgressBar()->value(), 0);
    okno.Posun(20);
    EXPECT_EQ(formular->ProgressBar()->value(), 20);
    okno.Skonci();
    EXPECT_EQ(okno.Formular(), nullptr);
    EXPECT_FALSE(formular && formular->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(formular.isNull()); // the form freed itself
    okno.Posun(3); // nothing shown: nothing to move
}

// A window still shown when its owner ends is freed with it.
TEST(GaugeOknoPrubehu, AFormLeftOpenGoesWithItsOwner)
{
    QPointer<framework::TF_gaugeForm> formular;
    {
        forest::TGaugeOknoPrubehu okno;
        okno.Zacni(QStringLiteral("x"), 1);
        formular = okno.Formular();
        ASSERT_NE(formular, nullptr);
    }
    EXPECT_TRUE(formular.isNull());
}

// The form opens centred on the screen, or at the place given for it (that
// one window only).
TEST(GaugeOknoPrubehu, OpensCentredOrAtItsPlace)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    forest::TGaugeOknoPrubehu okno;
    {
        forest::TPrubehOkna prubeh(&okno, QStringLiteral("Načítám  z PLAVA98 oddělení 1"), 1000, QPoint(200, 200));
        ASSERT_NE(okno.Formular(), nullptr);
        EXPECT_EQ(okno.Formular()->frameGeometry().topLeft(), QPoint(200, 200));
    }
    forest::TPrubehOkna prubeh(&okno, QStringLiteral("Načítám seznam oddělení v PLAVA"), 10);
    ASSERT_NE(okno.Formular(), nullptr);
    EXPECT_LE((okno.Formular()->frameGeometry().center() - area.center()).manhattanLength(), 4);
}
