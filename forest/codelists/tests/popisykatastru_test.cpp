#include "forest/codelists/popisykatastru.h"

#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/zaznamy.h"
#include "platform/ui/scriptedinteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PopisyKatastru, PodleSeznamuVedleProgramu)
{
    // The program's directory holds "ciselnik/KatasCel.DB" (any letter case).
    QTemporaryDir program;
    QDir(program.path()).mkpath(QStringLiteral("ciselnik"));
    for (const char* pripona : {".DB", ".PX"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK/KatasCel") + QLatin1String(pripona),
                                program.filePath(QStringLiteral("ciselnik/KatasCel")) + QLatin1String(pripona)));
    framework::TOwned<forest::TCiselVardo> kontejner(new forest::TCiselVardo());
    const struct {
        const char* kod;
        const char* popis;
    } pripady[] = {{"650099", "Jimramov"}, {"633721", "Fryšava pod Žákovou horou"}, {"650098", "Není v seznamu."},
                   {"999999", "Není v seznamu."}, {"", "Není v seznamu."}};
    for (const auto& p : pripady) {
        auto* ku = new forest::TKodPopis();
        ku->Kod = QString::fromUtf8(p.kod);
        ku->Popis = QStringLiteral("staré");
        kontejner->katastryMN()->SetNextElement(ku);
    }
    ASSERT_TRUE(forest::DoplnPopisyKatastru(*kontejner, program.path()));
    for (int i = 0; i < kontejner->katastryMN()->GetCount(); ++i)
        EXPECT_EQ(static_cast<forest::TKodPopis*>(kontejner->katastryMN()->GetElement(i))->Popis,
                  QString::fromUtf8(pripady[i].popis))
            << pripady[i].kod;

    platform::ScriptedInteraction ui;
    platform::SetUi(&ui);
    EXPECT_FALSE(forest::DoplnPopisyKatastru(*kontejner, program.filePath(QStringLiteral("nic"))));
    EXPECT_EQ(ui.Texts(QStringLiteral("warn")).size(), 1);
    platform::SetUi(nullptr);
}

} // namespace
