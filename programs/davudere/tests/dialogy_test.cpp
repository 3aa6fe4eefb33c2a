// The species and renumber dialogs: an empty species table confirms
// nothing, a preset code not in the table selects the first species, and
// the renumber dialog repeats until a free positive number or "Zpět".
#include "programs/davudere/ui/okna.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace davudere {
namespace {

// Clicks the buttons of the dialog one event-loop turn after another while
// it is shown (the steps of an earlier run given up); when the steps are
// done and the dialog is still shown, it is closed without a choice.
void Klikni(QDialog& dialog, std::deque<std::pair<const char*, QString>> kroky)
{
    qDeleteAll(dialog.findChildren<QTimer*>());
    auto zbyva = std::make_shared<std::deque<std::pair<const char*, QString>>>(std::move(kroky));
    auto* casovac = new QTimer(&dialog);
    QObject::connect(casovac, &QTimer::timeout, &dialog, [&dialog, zbyva] {
        if (!dialog.isVisible())
            return;
        if (zbyva->empty()) {
            dialog.reject();
            return;
        }
        const auto [jmeno, text] = zbyva->front();
        zbyva->pop_front();
        if (!text.isNull())
            dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(text);
        dialog.findChild<QPushButton*>(QLatin1String(jmeno))->click();
    });
    casovac->start(10);
}

TEST(Dialogy, PrazdnyCiselnikDrevinNicNepotvrdi)
{
    TDrevinyRel zadne;
    TFNovDrev d(zadne);
    Klikni(d, {{"SpeedButton1", {}}});
    EXPECT_EQ(d.Vyber(QString()), std::nullopt);
}

TEST(Dialogy, NeznamyKodVyberePrvniDrevinu)
{
    TDrevinyRel dreviny;
    dreviny.Nacti(QStringLiteral(VARDO_SAMPLES_DIR "/DAVUDERE"));
    TFNovDrev d(dreviny);
    Klikni(d, {{"SpeedButton1", {}}});
    EXPECT_EQ(d.Vyber(QStringLiteral("XYZ")), QStringLiteral("SM"));
    Klikni(d, {{"SpeedButton1", {}}});
    EXPECT_EQ(d.Vyber(QStringLiteral("BK")), QStringLiteral("BK"));
}

TEST(Dialogy, CisloStanoviskaSeOpakuje)
{
    TMrizka km(5, 3);
    km.NastavBunku(0, 1, "1");
    km.NastavBunku(0, 2, "2");
    TFZmenSt d(km);
    // "0", "x" and the existing "2" are refused, " 7 " taken.
    Klikni(d, {{"BitBtn1", "0"}, {"BitBtn1", "x"}, {"BitBtn1", "2"}, {"BitBtn1", " 7 "}});
    EXPECT_EQ(d.Cislo("3"), QStringLiteral("7"));
    Klikni(d, {{"BitBtn2", {}}});
    EXPECT_EQ(d.Cislo("3"), std::nullopt);
}

} // namespace
} // namespace davudere
