// The main window maximised and restored on the sample unit: the window
// stays on the screen, the grids' titles grow with their columns (not
// beyond them), and restoring gives the designed size and places back.
#include "programs/melvoj/tests/workingcopy.h"
#include "dialogs/uiscript/cuttexts.h"

#include <QScreen>

namespace melvoj {
namespace {

QRect PlaceOf(TMainForm& form, const char* name)
{
    QWidget* w = form.findChild<QWidget*>(QString::fromLatin1(name));
    return w ? w->geometry() : QRect();
}

TEST(WindowSize, MaximisedStaysOnTheScreenAndRestoringGivesTheLayoutBack)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    TMainForm& form = *editor.form;
    QTest::qWait(20);
    auto* species = form.findChild<forest::ui::TStringGridMuj*>(QStringLiteral("stGrmDrevina"));
    ASSERT_TRUE(species);
    const QSize designed = form.size();
    const QRect field = PlaceOf(form, "StGrm1ETAZ_PP");
    const QRect grid = species->geometry();
    const double titleFont = species->horizontalHeader()->font().pointSizeF();
    // The titles are painted on the header's viewport, in its font.
    const int titlePixels = species->horizontalHeader()->viewport()->fontInfo().pixelSize();
    const int firstColumn = species->columnWidth(0);

    // Grown as on a 1024 × 768 screen: the titles grow with their columns.
    form.resize(1024, 740);
    QTest::qWait(50);
    EXPECT_EQ(form.size(), QSize(1024, 737));
    const double grown = double(species->columnWidth(0)) / firstColumn;
    EXPECT_NEAR(grown, 737.0 / 519, 0.05);
    EXPECT_NEAR(species->horizontalHeader()->font().pointSizeF() / titleFont, grown, 0.1);
    EXPECT_NEAR(species->TitleFont.pointSizeF() / titleFont, grown, 0.1);
    EXPECT_NEAR(double(species->horizontalHeader()->viewport()->fontInfo().pixelSize()) / titlePixels, grown, 0.15);
    if (const QByteArray shot = qgetenv("VARDO_MELVOJ_SNIMEK"); !shot.isEmpty())
        form.grab().save(QString::fromLocal8Bit(shot)); // for a look at the picture

    // Maximised: the screen's size, the contents inside it.
    form.showMaximized();
    QTest::qWait(50);
    const QRect screen = form.screen()->availableGeometry();
    EXPECT_LE(form.height(), screen.height());
    EXPECT_LE(form.width(), screen.width());
    for (QWidget* child : form.findChildren<QWidget*>())
        if (!child->isWindow() && child->parentWidget() == &form)
            EXPECT_LE(child->geometry().bottom(), form.height()) << child->objectName().toStdString();

    form.showNormal();
    form.resize(designed);
    QTest::qWait(50);
    EXPECT_EQ(form.size(), designed);
    EXPECT_EQ(PlaceOf(form, "StGrm1ETAZ_PP"), field);
    EXPECT_EQ(species->geometry(), grid);
    EXPECT_EQ(species->columnWidth(0), firstColumn);
    EXPECT_DOUBLE_EQ(species->horizontalHeader()->font().pointSizeF(), titleFont);
    EXPECT_EQ(species->horizontalHeader()->viewport()->fontInfo().pixelSize(), titlePixels);

    form.Session()->Release();
}

// Grown as maximised on a screen of 1600 × 1000 (a window of 1600 × 981)
// and on one of 1024 × 768: the contents fill the window, every
// text shows whole, and restoring gives the designed layout back.
TEST(WindowSize, ScaledUpEveryTextShowsWhole)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    TMainForm& form = *editor.form;
    QTest::qWait(20);
    const QSize designed = form.size();
    ASSERT_TRUE(dialogs::uiscript::CutTexts(form).isEmpty()) << dialogs::uiscript::CutTexts(form).join('\n').toStdString();
    for (const QSize& screen : {QSize(1600, 981), QSize(1024, 740), QSize(1600, 981)}) {
        SCOPED_TRACE(screen.width());
        form.resize(screen);
        QTest::qWait(50);
        // One side fills the window, the other keeps the proportions inside it.
        EXPECT_TRUE(form.height() == screen.height() || form.width() == screen.width());
        EXPECT_LE(form.height(), screen.height());
        const QStringList cut = dialogs::uiscript::CutTexts(form) + dialogs::uiscript::OverlappingLabels(form);
        EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    }
    form.resize(designed);
    QTest::qWait(50);
    EXPECT_EQ(form.size(), designed);
    const QStringList cut = dialogs::uiscript::CutTexts(form) + dialogs::uiscript::OverlappingLabels(form);
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    form.Session()->Release();
}

} // namespace
} // namespace melvoj
