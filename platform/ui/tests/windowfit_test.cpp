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

} // namespace
