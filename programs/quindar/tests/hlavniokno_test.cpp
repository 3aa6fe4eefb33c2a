// The main window as built: every button shows its whole text inside the
// window.
#include "programs/quindar/f_main.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(HlavniOkno, TlacitkaNesouCelyText)
{
    quindar::TMainForm okno(QStringLiteral(QUINDAR_DATA_DIR));
    const QList<QPushButton*> tlacitka = okno.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    ASSERT_GE(tlacitka.size(), 7);
    for (const QPushButton* b : tlacitka) {
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
        EXPECT_LE(b->geometry().right(), okno.width()) << b->objectName().toStdString();
        // No two buttons of a row overlap.
        for (const QPushButton* jine : tlacitka)
            if (jine != b)
                EXPECT_FALSE(b->geometry().intersects(jine->geometry()))
                    << b->objectName().toStdString() << " " << jine->objectName().toStdString();
    }
}

} // namespace
