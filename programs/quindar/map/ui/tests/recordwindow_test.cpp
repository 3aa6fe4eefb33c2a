// The record window of a picked object: its grid, size and position.
#include "programs/quindar/map/ui/recordwindow.h"

#include <QApplication>
#include <QPointer>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace quindar::map;

namespace {

// Shows record values in a grid window and opens the view of a picked element, checking place,
// size and lifetime. A TRecordView is filled, measured by MeasureRecordView and then handed to
// ShowRecordWindow, in that order, since the window takes its size from the measured view. The
// second test goes through TChoicedElementInterpret, which reaches its windows through static
// showers.
TEST(RecordWindow, ShowsTheRowSizedToItsValues)
{
    TRecordView view;
    view.Fields = {{QStringLiteral("CISLO"), QStringLiteral("2")}, {QStringLiteral("SKUPINA"), QStringLiteral("2b")},
                   {QStringLiteral("POZNAMKA"), QStringLiteral("dvanáct znak")}};
    view.Left = view.Top = 10;
    MeasureRecordView(view);
    QPointer<TF_dbfrecForm> form = ShowRecordWindow(view);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("F_dbfrecForm"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isModal());
    QTableWidget* grid = form->Grid();
    ASSERT_EQ(grid->rowCount(), 3);
    ASSERT_EQ(grid->columnCount(), 2);
    EXPECT_EQ(grid->item(1, 0)->text(), QStringLiteral("SKUPINA"));
    EXPECT_EQ(grid->item(2, 1)->text(), QStringLiteral("dvanáct znak"));
    EXPECT_EQ(grid->columnWidth(0), 100);
    EXPECT_EQ(grid->columnWidth(1), 120);
    // The columns take 100 + 120 = 220 of the 240 pixels of width.
    EXPECT_EQ(form->geometry(), QRect(10, 10, 240, 91));
    // Closing frees it.
    form->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

TEST(RecordWindow, TheObjectViewOpensThePropertyEditorAtItsPlace)
{
    InstallRecordWindows();
    // The interpreter returns no window, so the new one is found as a visible top-level widget
    // missing from this earlier list.
    const auto before = QApplication::topLevelWidgets();
    framework::TOwned<framework::TElement> element(new framework::TElement);
    TChoicedElementInterpret i;
    i.SetInput(element.get());
    i.DontViewDBF = true; // and no GIS record to show anyway
    i.Left = i.Top = 10;
    i.DoIt();
    QWidget* opened = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!before.contains(w) && w->isVisible())
            opened = w;
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->pos(), QPoint(10, 10));
    opened->close();
    // The showers are static and would otherwise stay installed for later tests.
    TChoicedElementInterpret::SetRecordShower({});
    TChoicedElementInterpret::SetPropertiesShower({});
}

} // namespace
