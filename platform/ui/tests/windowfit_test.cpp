// Windows fit the screen when shown: none larger than the available area
// (its content scrolls instead), none off it, main windows as wide as
// their menu bars.
#include "platform/ui/windowfit.h"

#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// A form with placed controls reaching to `size`, its last button at the corner.
std::unique_ptr<QWidget> PlacedForm(QSize size, QWidget* parent = nullptr)
{
    auto w = std::make_unique<QDialog>(parent);
    w->resize(size);
    // Several controls, each of them to be moved into the scrolled area.
    for (int i = 0; i < 5; ++i)
        (new QLabel(QStringLiteral("Popis %1").arg(i), w.get()))->setGeometry(10, 10 + 30 * i, 100, 24);
    auto* last = new QPushButton(QStringLiteral("Konec"), w.get());
    last->setObjectName(QStringLiteral("Posledni"));
    last->setGeometry(size.width() - 90, size.height() - 30, 80, 24);
    return w;
}

struct TCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    bool scrolls;
};

class WindowFit : public ::testing::Test {
protected:
    void SetUp() override { platform::InstallWindowFitting(*qApp); }
};

TEST_F(WindowFit, WindowsOpenWithinTheScreen)
{
    const QRect area = Area();
    const QSize over = area.size() + QSize(111, 28);
    const std::vector<TCase> cases = {
        {"placed controls past the screen", [&] { return PlacedForm(over); }, true},
        {"minimum size past the screen",
         [&] {
             auto w = PlacedForm(QSize(300, 200));
             w->setMinimumSize(over);
             return w;
         },
         true},
        {"fixed size past the screen",
         [&] {
             auto w = PlacedForm(QSize(300, 200));
             w->setFixedSize(over);
             return w;
         },
         true},
        {"laid-out content past the screen",
         [&] {
             auto w = std::make_unique<QWidget>();
             auto* l = new QVBoxLayout(w.get());
             auto* big = new QLabel(QStringLiteral("Velký obsah"));
             big->setMinimumSize(over);
             l->addWidget(big);
             auto* last = new QPushButton(QStringLiteral("Konec"));
             last->setObjectName(QStringLiteral("Posledni"));
             l->addWidget(last);
             return w;
         },
         true},
        {"main window with a central widget past the screen",
         [&] {
             auto w = std::make_unique<QMainWindow>();
             auto* central = new QWidget;
             auto* last = new QPushButton(QStringLiteral("Konec"), central);
             last->setObjectName(QStringLiteral("Posledni"));
             last->setGeometry(over.width() - 90, over.height() - 30, 80, 24);
             central->resize(over);
             w->setCentralWidget(central);
             w->resize(over);
             return w;
         },
         true},
        {"stored place off the screen",
         [&] {
             auto w = PlacedForm(QSize(400, 300));
             w->move(area.right() + 200, area.bottom() - 10);
             return w;
         },
         false},
        {"reaching past the left and top edges",
         [&] {
             auto w = PlacedForm(QSize(400, 300));
             w->move(area.left() - 150, area.top() - 40);
             return w;
         },
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> w = c.make();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        EXPECT_TRUE(area.contains(w->frameGeometry()))
            << w->frameGeometry().x() << "," << w->frameGeometry().y() << " " << w->frameGeometry().width() << "x"
            << w->frameGeometry().height();
        auto* scroll = w->findChild<QScrollArea*>();
        EXPECT_EQ(scroll != nullptr, c.scrolls);
        // The last control stays in the window, reached by scrolling.
        auto* last = w->findChild<QPushButton*>(QStringLiteral("Posledni"));
        ASSERT_NE(last, nullptr);
        EXPECT_TRUE(last->isVisibleTo(w.get()));
        for (QLabel* label : w->findChildren<QLabel*>())
            EXPECT_TRUE(label->isVisibleTo(w.get())) << label->text().toStdString();
        if (scroll) {
            QApplication::processEvents();
            scroll->ensureWidgetVisible(last);
            QApplication::processEvents();
            const QRect shown(last->mapTo(scroll->viewport(), QPoint(0, 0)), last->size());
            const QRect viewport = scroll->viewport()->rect();
            EXPECT_TRUE(viewport.top() <= shown.top() && shown.bottom() <= viewport.bottom() && viewport.intersects(shown))
                << shown.y() << "+" << shown.height() << " in " << viewport.height();
        }
    }
}

TEST_F(WindowFit, WindowOffTheScreenIsCentredOnItsOwner)
{
    const QRect area = Area();
    QWidget owner;
    owner.resize(500, 400);
    owner.move(area.left() + 20, area.top() + 30);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    std::unique_ptr<QWidget> dialog = PlacedForm(QSize(200, 100), &owner);
    dialog->move(area.right() + 500, area.bottom() + 500);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    EXPECT_LE((dialog->frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 4);
}

TEST_F(WindowFit, MainWindowShowsItsWholeMenuBarAndTexts)
{
    QMainWindow window;
    for (const char* menu : {"Výpočet", "Výstupy", "Nápověda", "Další aplikace", "Konec"})
        window.menuBar()->addMenu(QString::fromUtf8(menu));
    window.setCentralWidget(new QLabel(QStringLiteral("x")));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_GE(window.width(), window.menuBar()->sizeHint().width());
    EXPECT_TRUE(Area().contains(window.frameGeometry()));

    // A window of no owner sized by its form: its fields show their texts.
    QWidget form;
    auto* layout = new QFormLayout(&form);
    auto* path = new QLineEdit(QStringLiteral("/home/planovac/data/LHC/Obecni lesy Nove Mesto/ZDROJ"));
    path->setReadOnly(true);
    layout->addRow(QStringLiteral("Adresář s daty:"), path);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_GE(path->width(), QFontMetrics(path->font()).horizontalAdvance(path->text()));
    EXPECT_TRUE(Area().contains(form.frameGeometry()));

    // A text the program fills in once the window is shown widens it too,
    // until the user gives the window a width of his own.
    path->setText(path->text() + QStringLiteral("/PODADRESAR/DALSI"));
    QApplication::processEvents();
    EXPECT_GE(path->width(), QFontMetrics(path->font()).horizontalAdvance(path->text()));
    form.resize(form.width() - 50, form.height());
    const int own = form.width();
    path->setText(path->text() + QStringLiteral("/JESTE"));
    QApplication::processEvents();
    EXPECT_EQ(form.width(), own);
}

TEST_F(WindowFit, MainWindowGivenItsSizeShowsItsWholeMenuBar)
{
    QMainWindow window;
    for (const char* menu : {"Hospodářská kniha", "Plochové tabulky", "Sestavy dle GMB", "Sestavy", "Výpočty",
                             "Nastavení", "Nápověda", "Konec"})
        window.menuBar()->addMenu(QString::fromUtf8(menu));
    window.setCentralWidget(new QWidget);
    window.resize(320, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_GE(window.width(), window.menuBar()->sizeHint().width());
    EXPECT_EQ(window.height(), 200);
    EXPECT_TRUE(Area().contains(window.frameGeometry()));
}

// The place is chosen for the frame the window system draws, title bar
// included: given the screen's area, the frame's extents and the client's
// place, the frame lies on the area.
TEST(WindowPlacement, TheFrameWithItsTitleBarLiesOnTheScreen)
{
    const QRect screen(0, 0, 1024, 768);
    const QMargins frame(1, 20, 1, 5); // left, title bar, right, bottom
    struct TPlace {
        const char* name;
        QRect client;
        QRect around;
        QPoint expected; // the client's top-left; (-1, -1): anywhere on the screen
    };
    const QRect owner(100, 100, 600, 400);
    const std::vector<TPlace> cases = {
        // Placed with its client at the top: the title bar reached above the screen.
        {"client at the top edge", QRect(36, 0, 944, 734), screen, QPoint(-1, -1)},
        {"as tall as the screen allows", QRect(0, 0, 1022, 743), screen, QPoint(1, 20)},
        {"already whole on the screen", QRect(200, 150, 400, 300), screen, QPoint(200, 150)},
        {"frame just on the screen", QRect(1, 20, 400, 300), screen, QPoint(1, 20)},
        {"past the right and bottom edges", QRect(900, 700, 400, 300), screen, QPoint(-1, -1)},
        // The frame of 202×125 centred on the owner's centre (399, 299).
        {"off the screen, centred on its owner", QRect(3000, 3000, 200, 100), owner, QPoint(300, 257)},
        {"larger than the screen keeps its title bar on it", QRect(-50, -50, 1200, 900), screen, QPoint(1, 20)},
    };
    for (const TPlace& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint at = platform::PlacedClientPosition(screen, frame, c.client, c.around);
        const QRect placed = QRect(at, c.client.size()).marginsAdded(frame);
        if (c.client.width() + 2 <= screen.width() && c.client.height() + 25 <= screen.height())
            EXPECT_TRUE(screen.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                                 << placed.height();
        EXPECT_GE(placed.top(), screen.top());
        EXPECT_GE(placed.left(), screen.left());
        if (c.expected != QPoint(-1, -1))
            EXPECT_EQ(at, c.expected) << at.x() << "," << at.y();
    }
}

} // namespace
