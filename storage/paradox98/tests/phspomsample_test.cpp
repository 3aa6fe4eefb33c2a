// The sample management-set directory holds a PHS.POM the reader takes
// whole and without a warning, and its sets are the sample's sets.
#include "dialogs/phspom/phspom.h"
#include "platform/ui/scriptedinteraction.h"
#include "storage/paradox98/tests/fixture.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// The set numbers of the sample's TAB_HS source, in order.
QList<int> CislaSouboru()
{
    QFile f(QStringLiteral(VARDO_SAMPLE_SOURCES_DIR "/phs/TAB_HS.csv"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QTextStream in(&f);
    in.readLine();
    QList<int> cisla;
    while (!in.atEnd())
        if (const QString radek = in.readLine(); !radek.isEmpty())
            cisla << radek.section(QLatin1Char(','), 0, 0).toInt();
    return cisla;
}

TEST(SamplePhsPom, IsReadWholeWithoutAWarning)
{
    platform::ScriptedInteraction ui;
    dialogs::TPhsPom t;
    ASSERT_NO_THROW(dialogs::NactiPHSPom(storagetest::Vzorky() + QStringLiteral("/PHS"), t));
    EXPECT_TRUE(ui.Texts(QStringLiteral("warn")).isEmpty()) << ui.Texts(QStringLiteral("warn")).join(QLatin1Char('\n')).toStdString();
    const QList<int> cisla = CislaSouboru();
    ASSERT_GT(cisla.size(), 1);
    for (int i = 0; i < cisla.size(); ++i)
        EXPECT_EQ(t.SeznamHS.Cislo[i + 1], cisla[i]) << i;
    EXPECT_EQ(t.SeznamHS.Cislo[cisla.size() + 1], dialogs::kPhsKonecSeznamu);
    EXPECT_FALSE(t.LesniTypy.Typy.isEmpty());
    EXPECT_EQ(t.Prehled.Pozice[1][1], 1);
    EXPECT_GE(t.PocetKategorii, 1);
}

} // namespace
