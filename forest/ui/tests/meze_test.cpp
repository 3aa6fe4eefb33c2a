// The number ranges of non-forest, other and remaining land.
#include "forest/ui/meze.h"

#include "platform/ui/scriptedinteraction.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace forest::ui;

namespace {

class Meze : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("VARDO_WINDOWS_DIR", dir.path().toUtf8());
        MezeOznaceni() = {};
    }
    void TearDown() override
    {
        qunsetenv("VARDO_WINDOWS_DIR");
        MezeOznaceni() = {};
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(Meze, DesignationsByTheDefaultLimits)
{
    const struct {
        const char* oznaceni;
        bool bezlesi, jine, ostatni;
    } pripady[] = {
        {"100", true, false, false},  {"499", true, false, false}, {"500", false, true, false},
        {"899", false, true, false},  {"900", false, false, true}, {"5000", false, false, true},
        {"99", false, false, false},  {"0100", true, false, false}, {" 450 ", true, false, false},
        {"12a", false, false, false}, {"", false, false, false},    {"-200", false, false, false},
        {"99999999999999999999", false, false, false},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(JeOznaceniBezlesi(p.oznaceni), p.bezlesi) << p.oznaceni;
        EXPECT_EQ(JeOznaceniJinehoPozemku(p.oznaceni), p.jine) << p.oznaceni;
        EXPECT_EQ(JeOznaceniOstatni(p.oznaceni), p.ostatni) << p.oznaceni;
    }
}

TEST_F(Meze, TheDialogChecksAllThreeBeforeChangingAny)
{
    platform::ScriptedInteraction ui;
    NactiMeze(); // no file: the defaults
    EXPECT_EQ(MezeOznaceni().SpodniMezJine, 500);
    {
        TS_OznBZ dialog;
        dialog.show();
        EXPECT_EQ(dialog.Edit2->text(), "500");
        EXPECT_FALSE(dialog.HelpBtn->isVisibleTo(&dialog));
        dialog.Edit1->setText("200");
        dialog.Edit2->setText("300");
        dialog.Edit3->setText("4x0");
        dialog.OKBtn->click();
        EXPECT_EQ(ui.Texts("error"), QStringList({"\"4x0\" není platné celé číslo."}));
        EXPECT_EQ(MezeOznaceni().SpodniMezBezlesi, 100); // nothing half done
        EXPECT_FALSE(QFile::exists(SouborMezi()));
        EXPECT_TRUE(dialog.isVisible());
        dialog.Edit3->setText("400");
        dialog.OKBtn->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // read back as after a restart
    MezeOznaceni() = {};
    NactiMeze();
    EXPECT_EQ(MezeOznaceni().SpodniMezBezlesi, 200);
    EXPECT_EQ(MezeOznaceni().SpodniMezJine, 300);
    EXPECT_EQ(MezeOznaceni().SpodniMezOstatni, 400);
    EXPECT_TRUE(JeOznaceniOstatni("400"));
    // Cancel changes nothing
    TS_OznBZ dialog;
    dialog.show();
    dialog.Edit1->setText("1");
    dialog.CancelBtn->click();
    MezeOznaceni() = {};
    NactiMeze();
    EXPECT_EQ(MezeOznaceni().SpodniMezBezlesi, 200);
}
