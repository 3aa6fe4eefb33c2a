/*
 * Checks the gauge form's geometry, its properties and the cursor changes it requests through the
 * application's hooks, both when it is closed and when it is deleted while shown.
 */
#include "framework/textforms/gaugeform.h"

#include "framework/kernel/application.h"

#include <QPointer>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace framework;

namespace {
// Counts the cursor changes the form asks for.
struct CursorCounter {
    CursorCounter()
    {
        Application().SetCursorHooks([this] { ++busy; }, [this] { ++restored; }, [this] { ++reset; });
    }
    // The hooks capture this object, so they must be removed before it goes.
    ~CursorCounter() { Application().SetCursorHooks({}, {}, {}); }
    int busy = 0, restored = 0, reset = 0;
};
} // namespace

TEST(GaugeForm, BarCursorAndClosing)
{
    CursorCounter cursor;
    QPointer<TF_gaugeForm> form = new TF_gaugeForm;
    EXPECT_EQ(form->size(), QSize(461, 19));
    EXPECT_EQ(form->windowTitle(), "");
    auto* bar = form->findChild<QProgressBar*>("ProgressBar");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->geometry(), QRect(4, 2, 453, 16));
    EXPECT_EQ(form->property("MaxValue").toInt(), 100);
    form->setProperty("MaxValue", 250);
    form->setProperty("Progress", 125);
    EXPECT_EQ(bar->maximum(), 250);
    EXPECT_EQ(form->property("Progress").toInt(), 125);

    form->show();
    EXPECT_EQ(cursor.busy, 1);
    // While the form is shown the query answers false, yet close() succeeds, and afterwards the
    // query answers true.
    EXPECT_FALSE(form->DoCloseQuery());
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(form->DoCloseQuery());
    EXPECT_EQ(cursor.reset, 1);
    // No event loop runs in the test, so the deferred deletion has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull()); // closing frees the form

    // Freeing a shown form closes it and ends the busy cursor.
    auto* shown = new TF_gaugeForm;
    shown->show();
    delete shown;
    // Both counters run on from the first form, hence 2.
    EXPECT_EQ(cursor.busy, 2);
    EXPECT_EQ(cursor.reset, 2);
}
