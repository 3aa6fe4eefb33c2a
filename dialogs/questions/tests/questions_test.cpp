#include "dialogs/questions/questions.h"

#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

using namespace dialogs;
using platform::Answer;

TEST(Questions, YesNoAnswersAndSeries)
{
    platform::ScriptedInteraction ui;
    TDotazAnoNe d{"Mazání", "Smazat porost 1a?", "", "Nelze vrátit.", false, false};
    TOdpovedDotazu a = Dotazy().AnoNe(d); // nothing queued: the default button
    EXPECT_FALSE(a.Potvrzeno);
    EXPECT_FALSE(a.ProVsechny);
    EXPECT_EQ(ui.Texts("ask"), QStringList{"Smazat porost 1a?\nNelze vrátit."});

    d.VychoziAno = true;
    EXPECT_TRUE(Dotazy().AnoNe(d).Potvrzeno);

    d.SOdpovediProVsechny = true;
    ui.QueueAnswer(Answer::NoToAll);
    ui.QueueAnswer(Answer::YesToAll);
    a = Dotazy().AnoNe(d);
    EXPECT_FALSE(a.Potvrzeno);
    EXPECT_TRUE(a.ProVsechny);
    a = Dotazy().AnoNe(d);
    EXPECT_TRUE(a.Potvrzeno);
    EXPECT_TRUE(a.ProVsechny);

    EXPECT_TRUE(Dotazy().UkonceniTransakce());
    ui.QueueAnswer(Answer::No);
    EXPECT_FALSE(Dotazy().UkonceniTransakce());
}

TEST(Questions, TextsAndUnitNumbers)
{
    platform::ScriptedInteraction ui;
    TDotazText d;
    d.Titulek = "Vyhledání řetězce";
    d.Label1 = "Zadej název nového adresáře:";
    d.Edit1 = "zdroj";
    EXPECT_FALSE(Dotazy().Text(d)); // cancelled: the proposal stays
    EXPECT_EQ(d.Edit1, "zdroj");
    ui.QueueText("ciselnik");
    EXPECT_TRUE(Dotazy().Text(d));
    EXPECT_EQ(d.Edit1, "ciselnik");

    TVolbaLHC v;
    ui.QueueText(" 412 ");
    ui.QueueText("7");
    EXPECT_TRUE(Dotazy().VolbaLHC(v));
    EXPECT_EQ(v.LHC_KOD, 412);
    EXPECT_EQ(v.LHC_KOD_ID, 7);

    ui.Clear();
    ui.QueueText("413");
    ui.QueueText(" "); // no number: the message, and asked again
    ui.QueueText("414");
    EXPECT_FALSE(Dotazy().VolbaLHC(v)); // then cancelled
    EXPECT_EQ(ui.Texts("warn"), QStringList{"Zadání není v pořádku."});
    EXPECT_EQ(v.LHC_KOD, 412);

    QString kod = " 12 ", kodId = "x1";
    EXPECT_FALSE(PrevedVolbuLHC(kod, kodId, v));
    EXPECT_EQ(kod, "12");
    kodId = "99999999999";
    EXPECT_FALSE(PrevedVolbuLHC(kod, kodId, v));
}

TEST(Questions, AProgramInstallsItsOwnForms)
{
    struct TPevne final : TDotazy {
        TOdpovedDotazu AnoNe(const TDotazAnoNe&) override { return {true, true}; }
        bool Text(TDotazText&) override { return false; }
        bool Prihlaseni(TPrihlaseni& p) override
        {
            p.UserName = "lhp";
            return true;
        }
        bool VolbaLHC(TVolbaLHC&) override { return false; }
        void VolbaODDID(TVolbaODDID& v) override { v.NoveID = "5"; }
        bool UkonceniTransakce() override { return false; }
    } pevne;
    SetDotazy(&pevne);
    TPrihlaseni p;
    EXPECT_TRUE(Dotazy().Prihlaseni(p));
    EXPECT_EQ(p.UserName, "lhp");
    SetDotazy(nullptr);
    platform::ScriptedInteraction ui;
    EXPECT_FALSE(Dotazy().Prihlaseni(p)); // the default asks platform::Ui() again
    EXPECT_EQ(ui.Texts("text"), QStringList{"ALIAS :"});
}
