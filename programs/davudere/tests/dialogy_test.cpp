// The species and renumber dialogs: an empty species table confirms
// nothing, a preset code not in the table selects the first species, and
// the renumber dialog repeats until a free positive number or "Zpět"; the
// print window's preview of one stand and of all, and a template that
// cannot be paged.
#include "programs/davudere/core/porosty.h"
#include "programs/davudere/tests/spusteny.h"
#include "programs/davudere/ui/okna.h"

#include "platform/db/table.h"
#include "platform/ui/scriptedinteraction.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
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

// Closes every modal window that opens, noting its caption.
struct TZavirani {
    QStringList Okna;
    QTimer Casovac;
    TZavirani()
    {
        QObject::connect(&Casovac, &QTimer::timeout, [this] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                Okna << d->windowTitle();
                d->reject();
            }
        });
        Casovac.start(20);
    }
};

TEST(TiskoveOkno, JedenPorostVsechnyAChybnaSablona)
{
    test::TSpusteny t;
    const int klic = NovyPorost(t.Program.Tabulky, {1, "L"});
    TZapisnik& z = t.Program.Zapisnik;
    z.Otevri(klic);
    z.ZaujKm.NastavBunku(2, 0, QStringLiteral("SM"));
    z.ZaujKm.NastavBunku(2, 1, QStringLiteral("12"));
    z.VypocitejAUloz();
    ASSERT_TRUE(z.Zavri());
    platform::db::TTable& sest = t.Program.Tabulky.RelSest();
    sest.First();
    ASSERT_FALSE(sest.Eof());
    EXPECT_TRUE(sest.FieldByName(QStringLiteral("STRANKA")).IsNull());

    TFRelTel okno(t.Program);
    {
        TZavirani zavirani;
        okno.PrintStand(false, klic, nullptr);
        // One stand prints its page as stored; all get theirs numbered first.
        sest.Refresh();
        sest.First();
        EXPECT_TRUE(sest.FieldByName(QStringLiteral("STRANKA")).IsNull());
        okno.PrintAllStands(false, nullptr);
        EXPECT_EQ(zavirani.Okna, QStringList({QStringLiteral("Prohlížení sestavy před tiskem"),
                                               QStringLiteral("Prohlížení sestavy před tiskem")}));
    }
    sest.Refresh();
    sest.First();
    EXPECT_EQ(sest.FieldByName(QStringLiteral("STRANKA")).AsInteger(), 1);
    auto* strankovani = okno.findChild<QWidget*>(QStringLiteral("FHlasTis"));
    ASSERT_NE(strankovani, nullptr);
    EXPECT_FALSE(strankovani->isVisible());

    // A template without group 1 cannot be paged: said, nothing shown.
    QFile sablona(t.P.Program + QStringLiteral("/Davudere.pts"));
    ASSERT_TRUE(sablona.open(QIODevice::WriteOnly | QIODevice::Truncate));
    sablona.write("I,2,9,0,1200,2100,0,0,0\n");
    sablona.close();
    platform::ScriptedInteraction ui;
    TZavirani zavirani;
    okno.PrintAllStands(false, nullptr);
    EXPECT_TRUE(zavirani.Okna.isEmpty());
    ASSERT_EQ(ui.Texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(ui.Texts(QStringLiteral("error"))[0].contains(QStringLiteral("nemá skupinu 1"))) << ui.Texts(QStringLiteral("error"))[0].toStdString();
    EXPECT_FALSE(strankovani->isVisible());
}

} // namespace
} // namespace davudere
