// The grid forms of the lists over the list unit's computed tables.
#include "programs/sorvek/lists/gridforms.h"

#include "programs/sorvek/calculation/tests/calculationtest.h"
#include "programs/sorvek/printouts/context.h"
#include "dialogs/forms/tablegrid.h"

#include <QApplication>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// SetUp computes the unit for every test, because a test here may recalculate it and recreate its
// tables.
class SorvekMrizky : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString chyba;
        ASSERT_TRUE(celek.Spocitej(QStringLiteral(SORVEK_LISTS_UNIT), chyba)) << chyba.toStdString();
        p.AdresarTabulek = celek.nastaveni.AdresarTabulek;
        p.Celek = {QStringLiteral("700200"), QStringLiteral("Seznamový celek"), QStringLiteral("2021"), QStringLiteral("2030")};
    }
    // An open form is kept for reuse and outlives the call that made it, so it is closed here; a
    // form left over would be counted by the next test.
    void TearDown() override { sorvek::ZavriFormulareSeznamu(); }

    static int OtevrenychFormularu()
    {
        // No event loop runs in the tests, so deletions put off with deleteLater are delivered by
        // hand before the top-level windows are counted.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int n = 0;
        // The bool adds 0 or 1: a window counts only when it carries the property sorvekSeznam and
        // is visible.
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->property("sorvekSeznam").toBool() && w->isVisible();
        return n;
    }

    sorvektest::TSpocitanyCelek celek;
    sorvek::TParametrySestav p;
};

// Each form shows its table's rows under its instance name; a second use
// brings the same form forward with the unit's name appended again.
TEST_F(SorvekMrizky, FormsShowTheirTables)
{
    QString chyba;
    QWidget* meldr = sorvek::ZobrazSeznam(sorvek::TMrizkaSeznamu::MelDr, p, QStringLiteral("Seznamový celek"), chyba);
    ASSERT_TRUE(meldr) << chyba.toStdString();
    EXPECT_EQ(meldr->objectName(), QStringLiteral("FMelDrevD"));
    EXPECT_EQ(meldr->windowTitle(), QStringLiteral("Zastoupení melioračních dřevin - Seznamový celek"));
    auto* grid = meldr->findChild<dialogs::TTableGrid*>();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->model()->rowCount(), 2);
    // The same pointer must come back: the second call reuses the open form instead of building
    // another.
    EXPECT_EQ(sorvek::ZobrazSeznam(sorvek::TMrizkaSeznamu::MelDr, p, QStringLiteral("Seznamový celek"), chyba), meldr);
    EXPECT_EQ(meldr->windowTitle(), QStringLiteral("Zastoupení melioračních dřevin - Seznamový celek - Seznamový celek"));
    QWidget* zal = sorvek::ZobrazSeznam(sorvek::TMrizkaSeznamu::Zalesneni, p, QStringLiteral("X"), chyba);
    ASSERT_TRUE(zal) << chyba.toStdString();
    auto* stranky = zal->findChild<QTabWidget*>();
    ASSERT_TRUE(stranky);
    EXPECT_EQ(stranky->count(), 5);
    EXPECT_EQ(stranky->tabText(stranky->currentIndex()), QStringLiteral("Vše"));
    // Page 0 is read through its model without being brought forward; the current page stays
    // "Vše".
    auto* holina = qobject_cast<QTableView*>(stranky->widget(0));
    ASSERT_TRUE(holina);
    EXPECT_EQ(holina->model()->rowCount(), 2); // the storey and species rows of kind 1
    QWidget* vychova = sorvek::ZobrazSeznam(sorvek::TMrizkaSeznamu::Vychova, p, QString(), chyba);
    ASSERT_TRUE(vychova) << chyba.toStdString();
    EXPECT_EQ(vychova->objectName(), QStringLiteral("FTVychod"));
    // The name passed in is empty, yet the title equals the unit's name in p.Celek.
    EXPECT_EQ(vychova->windowTitle(), QStringLiteral("Seznamový celek"));
    EXPECT_EQ(vychova->findChild<dialogs::TTableGrid*>()->model()->rowCount(), 5);
}

// A list not computed opens nothing; the thinning list also not for
// another unit.
TEST_F(SorvekMrizky, NotComputedOpensNothing)
{
    QString chyba;
    // Only the name differs from the computed unit; the code, the years and the tables stay as
    // they were, so the name alone causes the refusal.
    p.Celek.Nazev = QStringLiteral("Jiný celek");
    EXPECT_FALSE(sorvek::ZobrazSeznam(sorvek::TMrizkaSeznamu::Vychova, p, QString(), chyba));
    EXPECT_EQ(chyba, sorvek::kNespocteno);
    // Nothing in this test creates this directory, so the list has no table to show.
    p.AdresarTabulek = QDir(celek.tmp.path()).filePath(QStringLiteral("prazdne"));
    EXPECT_FALSE(sorvek::ZobrazSeznam(sorvek::TMrizkaSeznamu::GenKl, p, QString(), chyba));
    EXPECT_EQ(chyba, sorvek::kNespocteno);
    EXPECT_EQ(OtevrenychFormularu(), 0);
}

// The forms are closed before a calculation, which then recreates their
// tables; nothing holds them.
TEST_F(SorvekMrizky, ClosedBeforeTheCalculationRecreatesTheTables)
{
    QString chyba;
    for (auto s : {sorvek::TMrizkaSeznamu::DuvTO, sorvek::TMrizkaSeznamu::DuvTO_N, sorvek::TMrizkaSeznamu::GenKl,
                   sorvek::TMrizkaSeznamu::Zalesneni})
        ASSERT_TRUE(sorvek::ZobrazSeznam(s, p, QString(), chyba)) << chyba.toStdString();
    EXPECT_EQ(OtevrenychFormularu(), 4);
    platform::db::TTable t;
    t.SetTableName(QDir(p.AdresarTabulek).filePath(QStringLiteral("TBGenKl.DB")));
    // An exclusive open fails while anyone else has the table open, and the GenKl form above shows
    // this very table. The open is therefore tried only after the forms are closed, and its
    // success proves that they let the table go.
    t.SetExclusive(true);
    sorvek::ZavriFormulareSeznamu();
    EXPECT_EQ(OtevrenychFormularu(), 0);
    EXPECT_NO_THROW(t.Open());
    // Has to come before the calculation, which recreates this table and could not do so under the
    // exclusive hold.
    t.Close();
    ASSERT_TRUE(celek.Vypocitej(chyba)) << chyba.toStdString();
    EXPECT_EQ(celek.Radky(QStringLiteral("TBGenKl.DB")).size(), 4u);
}

} // namespace
