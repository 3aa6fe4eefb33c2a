// Nature-protection codes from the stand-keyed tables at group, stand,
// compartment and unit level, from the notes table with the option off, the
// one question a run answers for all, and notes added to a stand group.
#include "forest/codelists/ciselnik.h"
#include "forest/codelists/registrace.h"
#include "forest/codelists/tests/vzorky.h"
#include "forest/model/protection.h"
#include "forest/model/settings.h"
#include "forest/model/tests/modeltree.h"

#include <QDir>

namespace forest {
namespace {

class ProtectionTest : public ModelTest {
protected:
    void SetUp() override
    {
        RegisterForestCodelistClasses();
        ASSERT_TRUE(tmp.isValid());
        lhc = Unit();
        ciselnik = new tciselnik();
        lhc->SetNextElement(ciselnik);
        ZapomenOdpovedOchranyProVsechny();
    }
    void TearDown() override
    {
        NastaveniModelu().DoplnovatKtgZvlOchrZeSamostTabulek = true;
        NastaveniModelu().DoplnujTextyZKategPor = false;
    }

    // A protection table with the stand key and the given value columns,
    // attached to the code-list object.
    void Tabulka(TCis id, const QString& soubor, const QStringList& hodnoty, const std::vector<QStringList>& radky)
    {
        QStringList pole{"ODDELENI:S", "DILEC:A5", "POROST:A5", "PSKBzlJp:A10", "ID:I"};
        pole << hodnoty;
        vzorky::VytvorTabulku(QDir(tmp.path()).filePath(soubor), pole, 5, radky);
        tabulky.push_back(vzorky::Tabulka(tmp.path(), soubor));
        ciselnik->PripojTabulku(id, tabulky.back().get());
    }

    // Stand 1 of a new compartment and subcompartment of the unit.
    TPorost* NovyPorost(const char* oddeleni, const char* dilec)
    {
        auto* odd = New<TOddeleni>(lhc->GetOddeleniMN(), QString::fromLatin1(oddeleni));
        Set(odd, "ODD", QString::fromLatin1(oddeleni));
        auto* dil = New<TDilec>(odd->DilecMN(), QString::fromLatin1(dilec));
        Set(dil, "DIL", QString::fromLatin1(dilec));
        auto* por = New<TPorost>(dil->GetPorostMN(), QStringLiteral("1"));
        Set(por, "POR", QStringLiteral("1"));
        return por;
    }

    platform::ScriptedInteraction ui;
    QTemporaryDir tmp;
    std::vector<framework::TOwned<TTabulka>> tabulky;
    framework::TOwned<TLHC> lhc;
    tciselnik* ciselnik = nullptr;
};

TEST_F(ProtectionTest, SingleCodesFromTheMostSpecificRows)
{
    Tabulka(TCis::Tb_PorPR, QStringLiteral("PORPR.DB"), {"PR_KOD:I", "TEXT:A40"},
            {{"12", "a", "1", "1a", "1", "5", ""}, {"12", "a", "1", "", "1", "7", ""}, {"12", "", "", "", "1", "9", ""}});
    TPorost* por = Stand(lhc.get());
    TPorostniSkupina* vlastni = Group(por, QStringLiteral("1a"), 1.0);
    TPorostniSkupina* jina = Group(por, QStringLiteral("2"), 1.0);
    auto* bzl = New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("3"));
    bzl->BZL = 3;
    DoplnOchranuPrirodyPorostu(*por, true);
    EXPECT_EQ(vlastni->PR_KOD, 5);
    EXPECT_EQ(jina->PR_KOD, 7);
    EXPECT_EQ(bzl->PR_KOD, 7);
    EXPECT_TRUE(vlastni->BylEditovan());

    auto* por2 = New<TPorost>(lhc->AktualniDilecKdyzJe()->GetPorostMN(), QStringLiteral("2"));
    Set(por2, "POR", QStringLiteral("2"));
    TPorostniSkupina* s2 = Group(por2, QStringLiteral("1"), 1.0);
    DoplnOchranuPrirody(*s2, true);
    EXPECT_EQ(s2->PR_KOD, 9); // the compartment's row

    // No row anywhere: 0, and edited because it was not 0.
    TPorostniSkupina* s3 = Group(NovyPorost("13", "a"), QStringLiteral("1"), 1.0);
    s3->PR_KOD = 4;
    DoplnOchranuPrirody(*s3, true);
    EXPECT_EQ(s3->PR_KOD, 0);
    EXPECT_TRUE(s3->BylEditovan());
}

// The range left set is the most specific one that holds rows, and the
// unit's empty one when none do.
TEST_F(ProtectionTest, TheRangeLeftSetIsTheMostSpecificWithRows)
{
    Tabulka(TCis::Tb_PorPR, QStringLiteral("PORPR.DB"), {"PR_KOD:I", "TEXT:A40"},
            {{"12", "a", "1", "1a", "1", "5", ""}, {"12", "a", "1", "1a", "2", "6", ""},
             {"12", "a", "", "", "1", "8", ""}, {"0", "", "", "", "1", "9", ""}});
    TPorost* por = Stand(lhc.get());
    TPorostniSkupina* vlastni = Group(por, QStringLiteral("1a"), 1.0);
    TPorostniSkupina* jina = Group(por, QStringLiteral("2"), 1.0);
    platform::db::TTable& t = tabulky.back()->Table();
    t.Open();
    auto kody = [&t] {
        QStringList out;
        for (t.First(); !t.Eof(); t.Next())
            out << t.FieldByName("PR_KOD").AsString();
        return out;
    };
    struct Pripad {
        TPorostniSkupina* skupina;
        const char* porost;
        QStringList kody;
    };
    const Pripad pripady[] = {
        {vlastni, "1", {"5", "6"}},
        {jina, "1", {"8"}}, // no row of the stand: the subcompartment's
        {jina, "7", {"8"}},
    };
    for (const Pripad& p : pripady) {
        Set(por, "POR", QString::fromLatin1(p.porost));
        EXPECT_TRUE(NastavRozsahDleOznaceni(*p.skupina, t));
        EXPECT_EQ(kody(), p.kody);
        t.CancelRange();
    }
    // A table without a unit's row.
    Tabulka(TCis::Tb_PorPP, QStringLiteral("PORPP.DB"), {"PP_KOD:I"}, {{"12", "a", "", "", "1", "3"}});
    platform::db::TTable& pp = tabulky.back()->Table();
    pp.Open();
    EXPECT_TRUE(NastavRozsahDleOznaceni(*vlastni, pp));
    EXPECT_EQ(pp.RecordCount(), 1);
    pp.CancelRange();
    // Another compartment (it replaces the first): the unit's row, and with
    // none, the unit's empty range.
    TPorostniSkupina* dalsi = Group(NovyPorost("13", "b"), QStringLiteral("1"), 1.0);
    EXPECT_TRUE(NastavRozsahDleOznaceni(*dalsi, t));
    EXPECT_EQ(kody(), QStringList({"9"}));
    EXPECT_FALSE(NastavRozsahDleOznaceni(*dalsi, pp));
    EXPECT_TRUE(pp.IsEmpty());
    // A unit's row added since is found at once.
    pp.CancelRange();
    pp.Append();
    pp.FieldByName("ODDELENI").SetAsInteger(0);
    pp.FieldByName("ID").SetAsInteger(2);
    pp.FieldByName("PP_KOD").SetAsInteger(4);
    pp.Post();
    EXPECT_TRUE(NastavRozsahDleOznaceni(*dalsi, pp));
    EXPECT_EQ(pp.FieldByName("PP_KOD").AsInteger(), 4);
}

TEST_F(ProtectionTest, ZonesMultiValuedCodesAndMissingTables)
{
    Tabulka(TCis::Tb_PorNP, QStringLiteral("PORNP.DB"), {"NP_KOD:I", "NP_Z_KOD:I", "TEXT:A40"},
            {{"12", "a", "1", "", "1", "1", "3", ""}});
    Tabulka(TCis::Tb_PorEVL, QStringLiteral("POREVL.DB"), {"EVL_KOD:A10", "TEXT:A40"},
            {{"12", "a", "1", "", "1", "101", ""}, {"12", "a", "1", "", "2", "202", ""}});
    TPorostniSkupina* s = Group(Stand(lhc.get()), QStringLiteral("1"), 1.0);
    s->NP_KOD = 1;
    s->NP_Z_KOD = 2;
    s->CHKO_KOD = 6; // its table is missing: kept
    DoplnOchranuPrirody(*s, true);
    EXPECT_EQ(s->NP_Z_KOD, 3);
    EXPECT_TRUE(s->BylEditovan());
    EXPECT_EQ(Get(s, "EVL_KODLom"), QStringLiteral("101/202"));
    EXPECT_EQ(s->GetEVL_KODmn()->Count(), 2);
    EXPECT_EQ(s->CHKO_KOD, 6);

    // Filled again with nothing changed: not edited.
    s->SetBylEditovan(false);
    DoplnOchranuPrirody(*s, true);
    EXPECT_FALSE(s->BylEditovan());
}

TEST_F(ProtectionTest, ProtectionTextsOfGroupRowsGoToTheGroupText)
{
    NastaveniModelu().DoplnujTextyZKategPor = true;
    Tabulka(TCis::Tb_PorPR, QStringLiteral("PORPR.DB"), {"PR_KOD:I", "TEXT:A40"},
            {{"12", "a", "1", "1", "1", "5", "Rezervace Luh"}});
    Tabulka(TCis::Tb_PorNPP, QStringLiteral("PORNPP.DB"), {"NPP_KOD:A10", "TEXT:A40"},
            {{"12", "a", "1", "1", "1", "44", "Památka"}});
    TPorostniSkupina* s = Group(Stand(lhc.get()), QStringLiteral("1"), 1.0);
    DoplnOchranuPrirody(*s, true);
    DoplnOchranuPrirody(*s, true); // a second run adds nothing
    EXPECT_EQ(s->PSK_TEXT, QStringLiteral("Rezervace Luh Památka "));
    EXPECT_EQ(s->PR_KOD, 5);
}

TEST_F(ProtectionTest, FromTheNotesTableWithTheOptionOffAskingOncePerRun)
{
    NastaveniModelu().DoplnovatKtgZvlOchrZeSamostTabulek = false;
    const QString soubor = QDir(tmp.path()).filePath(QStringLiteral("PORKTG1.DB"));
    vzorky::VytvorTabulku(soubor,
                          {"ODD:A5", "DIL:A5", "POR:A5", "ID:I", "PskBzlJp:A10", "Poznamka:A40", "SpecOchr:A10",
                           "ochrPrir:A10", "ZONA:A5", "Org_Uroven2:A5"},
                          4,
                          {{"12", "A", "1", "1", "1", "", "12", "CHKO", "2", ""},
                           {"12", "A", "1", "2", "1", "", "8", "", "", "11"},
                           {"12", "A", "1", "3", "", "", "99", "", "", "11"}});
    tabulky.push_back(vzorky::Tabulka(tmp.path(), QStringLiteral("PORKTG1.DB")));
    ciselnik->PripojTabulku(TCis::Tb_PorKtg1, tabulky.back().get());
    // (A new table sorts in byte order, where "a" lies above the "Z" that
    // bounds the compartment's subcompartments: an upper-case one here.)
    Set(lhc->AktualniDilecKdyzJe(), "DIL", QStringLiteral("A"));
    TPorost* por = Stand(lhc.get());
    TPorostniSkupina* s = Group(por, QStringLiteral("1"), 1.0);
    // The group pass matched, so the stand-wide row is not used.
    DoplnOchranuPrirody(*s, true);
    EXPECT_EQ(s->CHKO_KOD, 12);
    EXPECT_EQ(s->CHKO_Z_KOD, 2);
    EXPECT_EQ(s->PR_KOD, 8);
    EXPECT_TRUE(ui.Events().isEmpty()); // nothing was shown before

    // A changed text shown before is asked about: "Ne" restores it...
    TPorostniSkupina* t = Group(por, QStringLiteral("2"), 1.0);
    t->PO_KOD = 3;
    ui.QueueAnswer(platform::Answer::No);
    DoplnOchranuPrirody(*t, true);
    EXPECT_EQ(t->PO_KOD, 3);
    EXPECT_EQ(t->PR_KOD, 0);
    // ... "Ano všem" keeps the new codes, and no later filling asks.
    ui.QueueAnswer(platform::Answer::YesToAll);
    DoplnOchranuPrirody(*t, true);
    EXPECT_EQ(t->PR_KOD, 99);
    EXPECT_EQ(t->PO_KOD, 0);
    t->PO_KOD = 1;
    const auto otazek = ui.Events().size();
    DoplnOchranuPrirody(*t, true);
    EXPECT_EQ(t->PO_KOD, 0);
    EXPECT_EQ(ui.Events().size(), otazek);
}

TEST_F(ProtectionTest, NoteAddedToAStandGroup)
{
    TPorostniSkupina* s = Group(Stand(lhc.get()), QStringLiteral("1"), 1.0);
    s->PSK_TEXT = QStringLiteral("stará poznámka");
    Set(s, "PRIDPOZN", QStringLiteral("stará"));
    EXPECT_EQ(s->PSK_TEXT, QStringLiteral("stará poznámka"));
    // A text that would reach 256 characters is refused; the old one stays.
    Set(s, "PRIDPOZN", QString(300, QLatin1Char('x')));
    EXPECT_EQ(s->PSK_TEXT, QStringLiteral("stará poznámka"));
    ASSERT_FALSE(ui.Events().isEmpty());
    EXPECT_TRUE(ui.Events().back().text.startsWith(QStringLiteral("Do poznámky skupiny ")));
    EXPECT_TRUE(ui.Events().back().text.endsWith(QStringLiteral(" nelze přidat.")));
}

TEST_F(ProtectionTest, StandWideTextsAndNotesGoToTheStandTextOnce)
{
    NastaveniModelu().DoplnujTextyZKategPor = true;
    Tabulka(TCis::Tb_PorPR, QStringLiteral("PORPR.DB"), {"PR_KOD:I", "TEXT:A40"},
            {{"12", "a", "1", "", "1", "5", "Luh"}});
    Tabulka(TCis::Tb_PorEVL, QStringLiteral("POREVL.DB"), {"EVL_KOD:A10", "TEXT:A40"},
            {{"12", "a", "1", "", "1", "101", "Evropsky"}, {"12", "a", "1", "", "2", "202", "Lokalita"}});
    TPorost* por = Stand(lhc.get());
    TPorostniSkupina* s = Group(por, QStringLiteral("1"), 1.0);
    DoplnOchranuPrirody(*s, true);
    DoplnOchranuPrirody(*s, true);
    // Each text once, in the order of the passes (the stand text keeps its
    // lines without outer blanks).
    const QString text = Get(por, "POR_TEXT_Vse");
    EXPECT_EQ(text.count(QStringLiteral("Luh")), 1) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Evropsky")), 1) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Lokalita")), 1) << text.toStdString();
    EXPECT_LT(text.indexOf(QStringLiteral("Luh")), text.indexOf(QStringLiteral("Evropsky")));
    EXPECT_EQ(s->PSK_TEXT, QString());
    EXPECT_TRUE(por->BylEditovan());
}

TEST_F(ProtectionTest, NotesOfTheCompartmentGoToTheStandText)
{
    const QString soubor = QDir(tmp.path()).filePath(QStringLiteral("PORKTG1.DB"));
    vzorky::VytvorTabulku(soubor, {"ODD:A5", "DIL:A5", "POR:A5", "ID:I", "PskBzlJp:A10", "Poznamka:A40"}, 4,
                          {{"12", "", "", "1", "", "Oddeleni"}, {"12", "", "", "2", "1", "Jen skupina"}});
    tabulky.push_back(vzorky::Tabulka(tmp.path(), QStringLiteral("PORKTG1.DB")));
    ciselnik->PripojTabulku(TCis::Tb_PorKtg1, tabulky.back().get());
    TPorost* por = Stand(lhc.get());
    TPorostniSkupina* s = Group(por, QStringLiteral("1"), 1.0);
    auto* bzl = New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("1"));
    bzl->BZL = 1;
    DoplnPoznamkyDleKategPorPorostu(*por);
    DoplnPoznamkyDleKategPor(*s);
    // Only stand-wide rows of the compartment apply (a wider range gets the
    // stand pass); a note already there is not added again.
    const QString text = Get(por, "POR_TEXT_Vse");
    EXPECT_EQ(text.count(QStringLiteral("Oddeleni")), 1) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Jen skupina")));
    EXPECT_EQ(s->PSK_TEXT, QString());
    EXPECT_TRUE(s->BylEditovan());
}

} // namespace
} // namespace forest
