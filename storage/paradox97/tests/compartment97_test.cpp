// Compartments between the first-generation tables and the entity tree:
// the sample as its second-generation twin, the loader's rules for
// repeated and missing rows, and saving into an empty set.
#include "forest/base/lesnimnozina.h"
#include "forest/model/landrows.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standrows.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "unit/core/lesnicelek.h"
#include "unit/core/zdroj97.h"
#include "platform/db/table.h"
#include "storage/paradox97/compartment97.h"
#include "storage/paradox97/tableset97.h"
#include "storage/paradox97/tests/fixture97.h"
#include "storage/paradox97/tests/vazby97.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/ovr98.h"
#include "platform/ui/scriptedinteraction.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>

namespace {

using forest::TObecnyLesniPrvek;
using platform::db::TTable;
using storagetest97::Radek;

// A loaded unit flattened into plain values, so that two loads can be compared after their entity
// objects are gone. Pocty counts elements by class name.
struct TStrom {
    std::map<QString, int> Pocty;
    QStringList Radky; // class, designation and stored properties of every element
    QStringList Zpravy;
};

// The unit object opened on `adresar` with the sample code lists.
std::unique_ptr<forest::TLesniCelek> OtevriCelek(const QString& adresar)
{
    storagetest97::RegistrujTridy();
    forest::TNastaveniCelku nastaveni;
    // The code lists come from the samples whatever `adresar` is, so two units opened through here
    // differ in their own tables and not in their lists.
    nastaveni.AdresarCiselniku = storagetest97::Vzorky() + QStringLiteral("/CISELNIK");
    nastaveni.AdresarNastaveni = adresar;
    auto celek = std::make_unique<forest::TLesniCelek>(nastaveni);
    QString chyba;
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that has a result.
    EXPECT_TRUE(celek->Otevri(adresar, chyba)) << chyba.toStdString();
    return celek;
}

// Walks the unit until no compartment is left and records the elements in the order ProjdiOddeleni
// visits them. Comparing Radky therefore checks the order of elements as well as their values.
TStrom Nacti(const QString& adresar)
{
    const auto celek = OtevriCelek(adresar);
    TStrom s;
    while (forest::TOddeleni* odd = celek->NactiDalsiOddeleni(s.Zpravy))
        storage::ProjdiOddeleni(*odd, [&](TObecnyLesniPrvek& e) {
            // Without "Moje" a derived class is counted under the plain name; the filter "^TPorost
            // " and the lookup of "TPorost" below expect that form.
            const QString trida = e.ClassName().remove(QStringLiteral("Moje"));
            ++s.Pocty[trida];
            // The stored properties follow as NAME=value, each after a space. Tests search for
            // text such as " OLH_98=0 ", so a changed separator would break them.
            s.Radky << trida + QLatin1Char(' ') + e.GetPropertyAsString(QStringLiteral("CeleOznaceni")).trimmed() +
                           QLatin1Char(' ') + storage::UlozeneVlastnosti(e).join(QLatin1Char(' '));
        });
    return s;
}

// One compartment of a set built row by row, loaded through the module.
struct TJednoOddeleni {
    // Members are destroyed in reverse order, so the tables in Ovr go before the temporary
    // directory that holds their files. Keep Tmp first.
    QTemporaryDir Tmp;
    std::unique_ptr<storage::TOvr> Ovr;
    framework::TOwned<forest::TLHC> Lhc{new forest::TLHCMoje()};
    // The ID of the compartment row, used as the link of the rows placed directly under it.
    qint64 Odd = 0;

    TJednoOddeleni()
    {
        storagetest97::RegistrujTridy();
        Ovr = storagetest97::Otevri(storagetest97::KopieSady(Tmp, QStringLiteral("PRAZDDATA/ZDROJ97")));
        // The header row is given ID 1 by hand, and the compartment row below links to that 1.
        Ovr->Tabulka(QStringLiteral("LHC.DB")).Append();
        Ovr->Tabulka(QStringLiteral("LHC.DB")).FieldByName(QStringLiteral("ID")).SetAsFloat(1);
        Ovr->Tabulka(QStringLiteral("LHC.DB")).Post();
        Odd = Radek(*Ovr, QStringLiteral("ODDELENI.DB"), 1, {QStringLiteral("ODD=5")});
    }
    forest::TOddeleni* Nacti(QStringList& zpravy)
    {
        // NactiOddeleni_db reads the compartment the table stands on, so the table is put on its
        // first row before the call.
        Ovr->Tabulka(QStringLiteral("ODDELENI.DB")).First();
        return storage::NactiOddeleni_db(*Lhc, *Ovr, zpravy);
    }
    // A stand 5a1 with group 1 and storey 1; answers the storey's ID.
    qint64 Etaz(qint64* porost = nullptr)
    {
        // Builds the chain from the top down, as the ID answered for one row is the link of the
        // next: subcompartment, stand, group, storey. Calling it twice would add a second chain to
        // the same compartment.
        const qint64 dil = Radek(*Ovr, QStringLiteral("DILEC.DB"), Odd, {QStringLiteral("DIL=a")});
        const qint64 por = Radek(*Ovr, QStringLiteral("POROST.DB"), dil, {QStringLiteral("POR=1")});
        // The stand's ID is handed out on request, for tests that hang further rows under the
        // stand.
        if (porost)
            *porost = por;
        const qint64 ps = Radek(*Ovr, QStringLiteral("PS.DB"), por, {QStringLiteral("PSK=5a1"), QStringLiteral("PSK_P=4")});
        return Radek(*Ovr, QStringLiteral("ETAZ.DB"), ps, {QStringLiteral("ETAZ=1"), QStringLiteral("VEK=50")});
    }
};

// Looks in the first subcompartment and no further, so the answer is null when that one has no
// stand, even if a later one has. First means the order of the loaded sets, not the order in which
// a test added its rows.
forest::TPorost* PrvniPorost(forest::TOddeleni& odd)
{
    auto dilce = Cleny<forest::TDilec>(odd.DilecMN());
    if (dilce.empty())
        return nullptr;
    auto porosty = Cleny<forest::TPorost>(dilce.front()->GetPorostMN());
    return porosty.empty() ? nullptr : porosty.front();
}

TEST(Compartment97, TheSampleLoadsAsItsSecondGenerationTwin)
{
    const TStrom prvni = Nacti(storagetest97::Vzorky() + QStringLiteral("/ZDROJ97"));
    TStrom druha = Nacti(storagetest97::Vzorky() + QStringLiteral("/ZDROJ"));
    // The first generation keeps one special status per stand, in the stand row.
    druha.Pocty[QStringLiteral("TZvlSt")] = 1;
    EXPECT_EQ(prvni.Pocty, druha.Pocty);
    EXPECT_TRUE(prvni.Zpravy.isEmpty()) << prvni.Zpravy.join(QLatin1Char('\n')).toStdString();
    // The stands alike, their organisational levels among their values.
    const auto porosty = [](const TStrom& s) { return s.Radky.filter(QRegularExpression(QStringLiteral("^TPorost "))); };
    // The lists are compared in order, so the stands must also come in the same sequence in both
    // generations.
    EXPECT_EQ(porosty(prvni), porosty(druha));
    // value(1) is the second stand; with fewer stands it gives an empty string, so the check fails
    // instead of reading past the end.
    EXPECT_TRUE(porosty(prvni).value(1).contains(QStringLiteral("ORG_UROVEN1=1 ORG_UROVEN2=3")))
        << porosty(prvni).value(1).toStdString();
    // The forest manager's code 0 is read as "0" in both generations.
    EXPECT_TRUE(porosty(prvni).value(1).contains(QStringLiteral(" OLH_98=0 "))) << porosty(prvni).value(1).toStdString();
}

TEST(Compartment97, OtherLandGoesUnderTheFirstStand)
{
    TJednoOddeleni s;
    const qint64 dil = Radek(*s.Ovr, QStringLiteral("DILEC.DB"), s.Odd, {QStringLiteral("DIL=b")});
    // Stand 2 is added before stand 1 on purpose. The key of POROST.DB is VAZBA;POR;ID, so stand 1
    // still comes first when the rows are read, and the land must go under it.
    Radek(*s.Ovr, QStringLiteral("POROST.DB"), dil, {QStringLiteral("POR=2")});
    Radek(*s.Ovr, QStringLiteral("POROST.DB"), dil, {QStringLiteral("POR=1")});
    // The land rows link to the compartment, not to a stand; the loader chooses the stand.
    Radek(*s.Ovr, QStringLiteral("JINE_POZ.DB"), s.Odd, {QStringLiteral("JP=1")});
    Radek(*s.Ovr, QStringLiteral("JINE_POZ.DB"), s.Odd, {QStringLiteral("JP=1")});
    Radek(*s.Ovr, QStringLiteral("OST_POZ.DB"), s.Odd, {QStringLiteral("OST=3")});
    Radek(*s.Ovr, QStringLiteral("OST_POZ.DB"), s.Odd, {QStringLiteral("OST=3")});
    QStringList zpravy;
    forest::TOddeleni* odd = s.Nacti(zpravy);
    ASSERT_NE(odd, nullptr);
    forest::TPorost* prvni = PrvniPorost(*odd);
    ASSERT_NE(prvni, nullptr);
    EXPECT_EQ(prvni->POR.trimmed(), QStringLiteral("1"));
    EXPECT_EQ(Cleny<forest::TJinyPozemek>(prvni->GetJinyPozemekMN()).size(), 2u); // repeats allowed
    EXPECT_EQ(Cleny<forest::TOstatni>(prvni->GetOstatniMN()).size(), 1u);         // a repeat is skipped
}

TEST(Compartment97, ACompartmentWithoutSubcompartmentsGetsDashAndDash)
{
    TJednoOddeleni s;
    // The only row under the compartment is other land, with no subcompartment or stand to carry
    // it. The loader has to make both, named "-", or the land would have no place in the tree.
    Radek(*s.Ovr, QStringLiteral("JINE_POZ.DB"), s.Odd, {QStringLiteral("JP=2")});
    QStringList zpravy;
    forest::TOddeleni* odd = s.Nacti(zpravy);
    ASSERT_NE(odd, nullptr);
    auto dilce = Cleny<forest::TDilec>(odd->DilecMN());
    ASSERT_EQ(dilce.size(), 1u);
    EXPECT_EQ(dilce.front()->DIL, QStringLiteral("-"));
    forest::TPorost* porost = PrvniPorost(*odd);
    ASSERT_NE(porost, nullptr);
    EXPECT_EQ(porost->POR, QStringLiteral("-"));
    EXPECT_EQ(Cleny<forest::TJinyPozemek>(porost->GetJinyPozemekMN()).size(), 1u);
}

TEST(Compartment97, RepeatedNonForestNumbersAllLoad)
{
    TJednoOddeleni s;
    qint64 por = 0;
    // Called for the stand it creates; the storey itself plays no part in this test.
    s.Etaz(&por);
    // Of the four rows, the three numbered 5 load although they repeat, and the one numbered 0 is
    // refused. That gives the three elements and the one message expected below.
    for (const char* bzl : {"5", "5", "5", "0"})
        Radek(*s.Ovr, QStringLiteral("BEZLESI.DB"), por, {QStringLiteral("BZL=") + QLatin1String(bzl)});
    QStringList zpravy;
    forest::TOddeleni* odd = s.Nacti(zpravy);
    ASSERT_NE(odd, nullptr);
    auto bezlesi = Cleny<forest::TBezlesi>(PrvniPorost(*odd)->GetBezlesiMN());
    ASSERT_EQ(bezlesi.size(), 3u);
    for (forest::TBezlesi* b : bezlesi)
        EXPECT_EQ(b->GetPropertyAsInteger(QStringLiteral("BZL")), 5);
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_TRUE(zpravy.front().endsWith(QStringLiteral(" vyskytuje se chybné označení bezlesi.")));
}

TEST(Compartment97, RepeatedSpeciesOfAStorey)
{
    // One pair of rows with the same species code: PROC_SOUS of each row, the number of elements
    // expected after the load, and whether a message is expected.
    struct TPripad {
        const char* Nazev;
        int ProcSous1;
        int ProcSous2;
        size_t Prvku;
        bool Zprava;
    };
    // The same code is accepted twice when one row has PROC_SOUS 100 and the other 0, in either
    // order. With 0 in both rows the second is a duplicate: one element stays and one message is
    // given.
    for (const TPripad p : {TPripad{"a snag row", 0, 100, 2, false}, TPripad{"snag first", 100, 0, 2, false},
                            TPripad{"two live rows", 0, 0, 1, true}}) {
        // A new set for each case, so that no rows carry over from the case before.
        TJednoOddeleni s;
        const qint64 etaz = s.Etaz();
        Radek(*s.Ovr, QStringLiteral("DREVINA.DB"), etaz,
              {QStringLiteral("DR_ZKR=BK"), QStringLiteral("ZAST=60"), QStringLiteral("PROC_SOUS=%1").arg(p.ProcSous1)});
        Radek(*s.Ovr, QStringLiteral("DREVINA.DB"), etaz,
              {QStringLiteral("DR_ZKR=BK"), QStringLiteral("ZAST=40"), QStringLiteral("PROC_SOUS=%1").arg(p.ProcSous2)});
        QStringList zpravy;
        forest::TOddeleni* odd = s.Nacti(zpravy);
        ASSERT_NE(odd, nullptr) << p.Nazev;
        auto skupiny = Cleny<forest::TPorostniSkupina>(PrvniPorost(*odd)->GetPorostniSkupinaMN());
        auto etaze = Cleny<forest::TEtaz>(skupiny.front()->GetEtazMN());
        auto dreviny = Cleny<forest::TDrevina>(etaze.front()->GetDrevinaMN());
        EXPECT_EQ(dreviny.size(), p.Prvku) << p.Nazev;
        // The rows have ZAST 60 and 40. In the case of two live rows, the 60 shows that the later
        // row was dropped and did not overwrite the earlier one.
        EXPECT_EQ(dreviny.front()->GetPropertyAsInteger(QStringLiteral("ZAST")), 60) << p.Nazev; // the earlier row kept
        EXPECT_EQ(zpravy.size(), p.Zprava ? 1 : 0) << p.Nazev;
    }
}

TEST(Compartment97, ACompartmentIsFoundByItsNumber)
{
    storagetest97::RegistrujTridy();
    QTemporaryDir tmp;
    auto ovr = storagetest97::Otevri(storagetest97::KopieSady(tmp, QStringLiteral("ZDROJ97")));
    framework::TOwned<forest::TLHC> lhc(new forest::TLHCMoje());
    // The header is loaded into the unit before any compartment is asked for.
    ASSERT_TRUE(storage::NactiLHC_db(*lhc, *ovr));
    QStringList zpravy;
    struct TPripad {
        const char* Cislo;
        int Odd; // 0: none
    };
    // Compartment 3 is asked for before 1, so the search cannot depend on going forward. Leading
    // spaces are accepted, while an unused number and a text that is no number both give null.
    for (const TPripad p : {TPripad{"3", 3}, TPripad{"  1", 1}, TPripad{"12", 0}, TPripad{"x", 0}}) {
        forest::TOddeleni* odd = storage::NactiOddeleniCislo_db(QLatin1String(p.Cislo), *lhc, *ovr, zpravy);
        EXPECT_EQ(odd ? odd->ODD : 0, p.Odd) << p.Cislo;
    }
}

// Through the unit object, the first and the second generation alike; the
// walk goes on after the compartment found.
TEST(Compartment97, TheUnitFindsACompartmentByItsNumberInEitherGeneration)
{
    for (const char* sada : {"ZDROJ97", "ZDROJ"}) {
        QTemporaryDir tmp;
        const auto celek = OtevriCelek(storagetest97::KopieSady(tmp, QLatin1String(sada)));
        QStringList zpravy;
        forest::TOddeleni* odd = celek->NactiOddeleniCislo(QStringLiteral("3"), zpravy);
        ASSERT_NE(odd, nullptr) << sada;
        EXPECT_EQ(odd->ODD, 3) << sada;
        // A number that is not found answers null and must not spoil the search for compartment 1
        // that follows.
        EXPECT_EQ(celek->NactiOddeleniCislo(QStringLiteral("12"), zpravy), nullptr) << sada;
        forest::TOddeleni* dalsi = celek->NactiOddeleniCislo(QStringLiteral("1"), zpravy);
        ASSERT_NE(dalsi, nullptr) << sada;
        EXPECT_EQ(dalsi->ODD, 1) << sada;
        // The walk goes on from compartment 1, the last one found; a walk that gave compartment 1
        // again would fail the check.
        forest::TOddeleni* potom = celek->NactiDalsiOddeleni(zpravy);
        EXPECT_TRUE(potom && potom->ODD > 1) << sada;
    }
}

TEST(Compartment97, ARepeatedStoreyIsReportedAndSkipped)
{
    TJednoOddeleni s;
    const qint64 etaz = s.Etaz();
    TTable& etaze = s.Ovr->Tabulka(QStringLiteral("ETAZ.DB"));
    // Etaz() answers the storey's ID alone, so the group's ID is read from the link of the storey
    // row. The repeated storey has to hang under the same group to count as a duplicate.
    ASSERT_TRUE(etaze.Locate(QStringLiteral("ID"), {double(etaz)}));
    const qint64 skupina = qint64(etaze.FieldByName(QStringLiteral("VAZBA")).AsFloat());
    const qint64 druha = Radek(*s.Ovr, QStringLiteral("ETAZ.DB"), skupina, {QStringLiteral("ETAZ=1"), QStringLiteral("VEK=90")});
    // Gives the repeated storey a row of its own below it, to show that the loader does not move
    // that species to the storey it kept.
    Radek(*s.Ovr, QStringLiteral("DREVINA.DB"), druha, {QStringLiteral("DR_ZKR=SM")});
    QStringList zpravy;
    s.Ovr->Tabulka(QStringLiteral("ODDELENI.DB")).First();
    int vynechane = 0;
    forest::TOddeleni* odd = storage::NactiOddeleni_db(*s.Lhc, *s.Ovr, zpravy, &vynechane);
    ASSERT_NE(odd, nullptr);
    // Counts the repeated storey once; the species row left out with it adds nothing.
    EXPECT_EQ(vynechane, 1);
    auto etazeSkupiny =
        Cleny<forest::TEtaz>(Cleny<forest::TPorostniSkupina>(PrvniPorost(*odd)->GetPorostniSkupinaMN()).front()->GetEtazMN());
    ASSERT_EQ(etazeSkupiny.size(), 1u);
    // The age 50 is that of the first row, 90 that of the repeat, so this tells which of the two
    // was kept.
    EXPECT_EQ(etazeSkupiny.front()->GetPropertyAsInteger(QStringLiteral("VEK")), 50);
    EXPECT_EQ(etazeSkupiny.front()->GetDrevinaMN()->Count(), 0); // the repeated storey's species are skipped with it
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_TRUE(zpravy.front().contains(QStringLiteral(" vyskytuje se duplicitní označení etáže. Řádek s ID %1 tabulky ETAZ.DB ")
                                            .arg(druha)))
        << zpravy.front().toStdString();
}

TEST(Compartment97, AHeaderWithoutFellingBudgetsLoadsMinusOne)
{
    QTemporaryDir tmp;
    const QString data = storagetest97::KopieSady(tmp, QStringLiteral("PRAZDDATA/ZDROJ97"));
    // A copy, because the shared declaration is constant and serves every other test in the
    // process.
    storage::TTabulkaSady decl = *storage::TabulkaSady97(QStringLiteral("LHC.DB"));
    // Removes ETAT, ETAT_TO and ETAT_TV together, since the three names share the prefix.
    std::erase_if(decl.Sloupce, [](const storage::TSloupecSady& c) { return c.Jmeno.startsWith(QLatin1String("ETAT")); });
    // The data file and its primary index LHC.PX go together; an index left behind would belong to
    // a table that no longer exists. Both must be replaced before the set is opened.
    QFile::remove(QDir(data).filePath(QStringLiteral("LHC.DB")));
    QFile::remove(QDir(data).filePath(QStringLiteral("LHC.PX")));
    storage::VytvorTabulku(data, decl);
    storagetest97::RegistrujTridy();
    auto ovr = storagetest97::Otevri(data);
    TTable& t = ovr->Tabulka(QStringLiteral("LHC.DB"));
    t.Append();
    t.FieldByName(QStringLiteral("ID")).SetAsFloat(1);
    t.FieldByName(QStringLiteral("LHC_KOD")).SetAsFloat(612403);
    // The stored "0" is expected back as "Zevlo 97" in PUVOD_DAT below.
    t.FieldByName(QStringLiteral("Puv_Dat")).SetAsString(QStringLiteral("0"));
    t.Post();
    framework::TOwned<forest::TLHC> lhc(new forest::TLHCMoje());
    ASSERT_TRUE(storage::NactiLHC_db(*lhc, *ovr));
    // A missing column gives -1, which keeps it apart from a budget stored as 0.
    EXPECT_EQ(lhc->ETAT_TO, -1);
    EXPECT_EQ(lhc->ETAT_TV, -1);
    EXPECT_EQ(lhc->LHC_KOD, 612403);
    EXPECT_EQ(lhc->PUVOD_DAT, QStringLiteral("Zevlo 97"));
}

// Saves a set unit by unit through lhcinfo's path: header, then every
// compartment, into `cil` opened by its layout.
void UlozDo(const QString& zdroj, const QString& cil, bool prvniGenerace)
{
    // A failed ASSERT in here ends this function but not the test that called it; the test then
    // goes on and compares whatever was written.
    storagetest97::RegistrujTridy();
    forest::TNastaveniCelku nastaveni;
    nastaveni.AdresarCiselniku = storagetest97::Vzorky() + QStringLiteral("/CISELNIK");
    nastaveni.AdresarNastaveni = zdroj;
    forest::TLesniCelek celek(nastaveni);
    QString chyba;
    ASSERT_TRUE(celek.Otevri(zdroj, chyba)) << chyba.toStdString();
    QStringList zpravy;
    // Both the target and the unit are local, so they are destroyed before the function returns
    // and the caller can open `cil` afresh. The first-generation target is opened as it stands,
    // while the second is also given an empty set to start from.
    if (prvniGenerace) {
        auto ovr = forest::OtevriCil97(cil, chyba);
        ASSERT_TRUE(ovr) << chyba.toStdString();
        ASSERT_TRUE(forest::UlozHlavickuDo97(*celek.LHC(), *ovr, chyba));
        // Compartments are saved one at a time as the walk delivers them, after the header.
        while (forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy))
            ASSERT_TRUE(forest::UlozOddeleniDo97(*odd, *ovr, chyba)) << chyba.toStdString();
    } else {
        auto ovr = forest::TLesniCelek::OtevriCil(cil, storagetest97::Vzorky() + QStringLiteral("/PRAZDDATA/ZDROJ"), chyba);
        ASSERT_TRUE(ovr) << chyba.toStdString();
        ASSERT_TRUE(celek.UlozHlavickuDo(*ovr, chyba));
        while (forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy))
            ASSERT_TRUE(celek.UlozOddeleniDo(*odd, *ovr, chyba)) << chyba.toStdString();
    }
}

TEST(Compartment97, SavingIntoAnEmptySetAndReloadingGivesTheSameTree)
{
    QTemporaryDir tmp;
    const QString cil = storagetest97::KopieSady(tmp, QStringLiteral("PRAZDDATA/ZDROJ97"));
    const QString zdroj = storagetest97::Vzorky() + QStringLiteral("/ZDROJ97");
    // The save has to finish before `cil` is read; the source is loaded again afterwards, so both
    // trees come from files and not from the unit that was saved.
    UlozDo(zdroj, cil, true);
    const TStrom puvodni = Nacti(zdroj);
    const TStrom ulozeny = Nacti(cil);
    EXPECT_EQ(ulozeny.Pocty, puvodni.Pocty);
    // A stand without description lines gets one empty line; nothing else differs.
    QStringList a = puvodni.Radky, b = ulozeny.Radky;
    // Takes out the property's name and not its value: a real description stays in the string and
    // is still compared, while an empty line and no line become equal.
    for (QString& r : a)
        r.remove(QStringLiteral(" POR_TEXT="));
    for (QString& r : b)
        r.remove(QStringLiteral(" POR_TEXT="));
    // Two empty lists would also be equal, so this makes sure the sample really was loaded.
    EXPECT_GT(a.size(), 200);
    EXPECT_EQ(b, a);
}

// A storey whose rotation differs from its management set's keeps it through
// a save.
TEST(Compartment97, ASavedStoreyKeepsItsOwnRotation)
{
    TJednoOddeleni s;
    TTable& tabHs = s.Ovr->Tabulka(QStringLiteral("TAB_HS.DB"));
    tabHs.First();
    const qint64 hs = tabHs.FieldByName(QStringLiteral("CISLO_HS")).AsInteger();
    // The storey is given rotation 7 below. If the management set had 7 too, the test could not
    // tell a kept value from one taken from the set.
    ASSERT_NE(tabHs.FieldByName(QStringLiteral("OBMYTI")).AsInteger(), 7);
    {
        // Table events are off until the end of this block, while the row is written by hand; the
        // load and the save below run with them on again.
        const storage::TOvr::TBezUdalosti bezUdalosti(*s.Ovr);
        const qint64 id = s.Etaz();
        TTable& etaz = s.Ovr->Tabulka(QStringLiteral("ETAZ.DB"));
        etaz.Post();
        ASSERT_TRUE(etaz.Locate(QStringLiteral("ID"), {double(id)}));
        etaz.Edit();
        etaz.FieldByName(QStringLiteral("HS")).SetAsInteger(hs);
        etaz.FieldByName(QStringLiteral("OBMYTI")).SetAsInteger(7);
        etaz.Post();
    }
    QStringList zpravy;
    forest::TOddeleni* odd = s.Nacti(zpravy);
    ASSERT_NE(odd, nullptr);
    // The tree is already in memory, so the rows can go. The storey row found afterwards must then
    // come from the save and not from the setup.
    s.Ovr->SmazVsechnaOddeleni();
    QString chyba;
    ASSERT_TRUE(storage::UlozOddeleni_db(*odd, *s.Ovr, chyba)) << chyba.toStdString();
    TTable& etaz = s.Ovr->Tabulka(QStringLiteral("ETAZ.DB"));
    etaz.CancelRange();
    // Looks the row up by its management set, which does not depend on the ID the save gave it.
    ASSERT_TRUE(etaz.Locate(QStringLiteral("HS"), {hs}));
    EXPECT_EQ(etaz.FieldByName(QStringLiteral("OBMYTI")).AsInteger(), 7);
    // Events must be on at the end; a save that switched them off and left them so would affect
    // later work on the same set.
    EXPECT_TRUE(s.Ovr->UdalostiZapnuty());
}

TEST(Compartment97, FirstToSecondGenerationPutsOtherLandUnderStands)
{
    QTemporaryDir tmp;
    const QString cil = tmp.filePath(QStringLiteral("ZDROJ"));
    // Reads the first-generation sample and writes the second generation, into a path where this
    // test has created nothing.
    UlozDo(storagetest97::Vzorky() + QStringLiteral("/ZDROJ97"), cil, false);
    TTable jine, porost;
    // The tables are opened directly from the directory, so the check sees the files as saved,
    // without going through the storage module.
    for (TTable* t : {&jine, &porost})
        t->SetDatabaseName(cil);
    jine.SetTableName(QStringLiteral("JINE_POZ.DB"));
    porost.SetTableName(QStringLiteral("POROST.DB"));
    jine.Open();
    porost.Open();
    ASSERT_EQ(jine.RecordCount(), 1);
    jine.First();
    // In the first generation this link holds a compartment's ID; after the save it has to be the
    // ID of a stand.
    EXPECT_TRUE(porost.Locate(QStringLiteral("ID"), {jine.FieldByName(QStringLiteral("VAZBA")).AsInteger()}));
}

TEST(Compartment97, TendingAndRegenerationFellingCarryTheAreaOnTheirFirstRowOnly)
{
    TJednoOddeleni s;
    const qint64 etaz = s.Etaz();
    Radek(*s.Ovr, QStringLiteral("DREVINA.DB"), etaz, {QStringLiteral("DR_ZKR=SM")});
    Radek(*s.Ovr, QStringLiteral("DREVINA.DB"), etaz, {QStringLiteral("DR_ZKR=BK")});
    // Two kinds of work, 11 and 10, with one row per species. The SM row carries the area, 3 for
    // kind 11 and 2 for kind 10, and the BK row carries 0.
    for (const char* dr : {"SM", "BK"}) {
        Radek(*s.Ovr, QStringLiteral("NAVRH.DB"), etaz,
              {QStringLiteral("N_Druh_vykonu=11"), QStringLiteral("N_Zkratka_dreviny=") + QLatin1String(dr),
               QStringLiteral("N_Plocha=%1").arg(dr[0] == 'S' ? 3 : 0)});
        Radek(*s.Ovr, QStringLiteral("NAVRH.DB"), etaz,
              {QStringLiteral("N_Druh_vykonu=10"), QStringLiteral("N_Zkratka_dreviny=") + QLatin1String(dr),
               QStringLiteral("N_Plocha=%1").arg(dr[0] == 'S' ? 2 : 0), QStringLiteral("N_Nalehavost=2")});
    }
    QStringList zpravy;
    forest::TOddeleni* odd = s.Nacti(zpravy);
    ASSERT_NE(odd, nullptr);
    // Save into a second empty set and look at the rows written.
    QTemporaryDir tmp;
    auto cil = storagetest97::Otevri(storagetest97::KopieSady(tmp, QStringLiteral("PRAZDDATA/ZDROJ97")));
    QString chyba;
    ASSERT_TRUE(storage::UlozOddeleni_db(*odd, *cil, chyba)) << chyba.toStdString();
    TTable& navrh = cil->Tabulka(QStringLiteral("NAVRH.DB"));
    navrh.CancelRange();
    // Areas by N_Druh_vykonu in the order the rows are read. The key of NAVRH.DB sorts by kind and
    // then by ID within a storey, so the position in the list shows which row came first.
    std::map<int, std::vector<double>> plochy;
    for (navrh.First(); !navrh.Eof(); navrh.Next())
        plochy[int(navrh.FieldByName(QStringLiteral("N_Druh_vykonu")).AsInteger())].push_back(
            navrh.FieldByName(QStringLiteral("N_Plocha")).AsFloat());
    // Both rows must be there, with the area once: an area repeated on the second row would give
    // {3, 3}. A kind with no rows gives an empty list and fails as well.
    EXPECT_EQ(plochy[11], (std::vector<double>{3, 0}));
    EXPECT_EQ(plochy[10], (std::vector<double>{2, 0}));
    // And read back, the storey has both areas.
    framework::TOwned<forest::TLHC> lhc(new forest::TLHCMoje());
    cil->Tabulka(QStringLiteral("ODDELENI.DB")).First();
    forest::TOddeleni* znovu = storage::NactiOddeleni_db(*lhc, *cil, zpravy);
    ASSERT_NE(znovu, nullptr);
    auto* e = Cleny<forest::TEtaz>(Cleny<forest::TPorostniSkupina>(PrvniPorost(*znovu)->GetPorostniSkupinaMN())
                                       .front()
                                       ->GetEtazMN())
                  .front();
    // Kind 11 comes back as TV_P and kind 10 as TO_P.
    EXPECT_DOUBLE_EQ(e->TV_P, 3);
    EXPECT_DOUBLE_EQ(e->TO_P, 2);
}

TEST(Compartment97, AFailedSaveLeavesNoRowsBehind)
{
    TJednoOddeleni s;
    const qint64 etaz = s.Etaz();
    // The species row is what makes the save reach DREVINA.DB; without it the read-only table
    // would not be written to and the save could succeed.
    Radek(*s.Ovr, QStringLiteral("DREVINA.DB"), etaz, {QStringLiteral("DR_ZKR=SM")});
    QStringList zpravy;
    forest::TOddeleni* odd = s.Nacti(zpravy);
    ASSERT_NE(odd, nullptr);
    QTemporaryDir tmp;
    auto cil = storagetest97::Otevri(storagetest97::KopieSady(tmp, QStringLiteral("PRAZDDATA/ZDROJ97")));
    // The species table cannot take rows: the save fails half-way.
    cil->Tabulka(QStringLiteral("DREVINA.DB")).Close();
    // The mode is changed between Close and Open, because an open table keeps the mode it was
    // opened with.
    cil->Tabulka(QStringLiteral("DREVINA.DB")).SetReadOnly(true);
    cil->Tabulka(QStringLiteral("DREVINA.DB")).Open();
    QString chyba;
    EXPECT_FALSE(storage::UlozOddeleni_db(*odd, *cil, chyba));
    EXPECT_FALSE(chyba.isEmpty());
    // These are the tables above the storey's species and the stand's notes. Rows written to them
    // before the failure must be gone, or a repeated save would meet half a compartment.
    for (const char* t : {"ODDELENI.DB", "DILEC.DB", "POROST.DB", "PS.DB", "ETAZ.DB", "POR_POZN.DB"}) {
        cil->Tabulka(QLatin1String(t)).CancelRange();
        EXPECT_EQ(cil->Tabulka(QLatin1String(t)).RecordCount(), 0) << t;
    }
}

// The first generation's columns are narrower than the second's: a text
// longer than its column (a description line too, every note row being a
// line of its own; a stand group's note; a land use) is cut to it, and the
// save says so in one warning naming the element, the column and its
// width. A text that fits is kept whole without a word.
TEST(Compartment97, TextsLongerThanTheirColumnsAreCutAndReported)
{
    // One text put into the loaded stand before the save, the table it ends up in, the text
    // expected there, and the fragments the warning must contain. An empty list of fragments means
    // that no warning may appear.
    const struct {
        const char* popis;
        std::function<void(forest::TPorost&)> nastav;
        const char* tabulka;
        QString ulozeno;
        QStringList zprava;
    } pripady[] = {
        {"description line", [](forest::TPorost& p) { p.PorText()->Lines = {QString(256, QLatin1Char('d'))}; }, "POR_POZN.DB",
         QString(255, QLatin1Char('d')), {"Oddělení 5: sada první generace má užší sloupce", "5a1", "256 znaků, sloupec POZNAMKA tabulky POR_POZN.DB jich pojme 255"}},
        {"group note",
         [](forest::TPorost& p) {
             Cleny<forest::TPorostniSkupina>(p.GetPorostniSkupinaMN()).front()->SetPropertyAsString(QStringLiteral("PSK_TEXT"), QString(300, QLatin1Char('p')));
         },
         "PS_POZN.DB", QString(255, QLatin1Char('p')), {"5a1", "sloupec POZNAMKA tabulky PS_POZN.DB jich pojme 255"}},
        {"land use",
         [](forest::TPorost& p) {
             // The new element becomes the set's current one, so the next line can reach it. Its
             // text has 31 characters, one more than the A30 declared for BZL_VYUZ, which gives
             // the 30 expected below.
             p.GetBezlesiMN()->SetNovyPrvekVzdy(QStringLiteral("1"));
             p.GetBezlesiMN()->AktualniPrvek()->SetPropertyAsString(QStringLiteral("BZL_VYUZ"), QString(31, QLatin1Char('v')));
         },
         "BEZLESI.DB", QString(30, QLatin1Char('v')), {"sloupec BZL_VYUZ tabulky BEZLESI.DB jich pojme 30"}},
        {"line that fits", [](forest::TPorost& p) { p.PorText()->Lines = {QString(255, QLatin1Char('d'))}; }, "POR_POZN.DB",
         QString(255, QLatin1Char('d')), {}},
    };
    for (const auto& c : pripady) {
        TJednoOddeleni s;
        // Creates the stand and the group 5a1 that the cases change and that the warnings name.
        s.Etaz();
        QStringList zpravy;
        forest::TOddeleni* odd = s.Nacti(zpravy);
        ASSERT_NE(odd, nullptr);
        c.nastav(*PrvniPorost(*odd));
        QTemporaryDir tmp;
        auto cil = storagetest97::Otevri(storagetest97::KopieSady(tmp, QStringLiteral("PRAZDDATA/ZDROJ97")));
        // Has to exist before the save, as the warnings shown during the save are read back from
        // it.
        platform::ScriptedInteraction ui;
        QString chyba;
        // A text that had to be cut is not a failure: the save still answers true in every case.
        ASSERT_TRUE(storage::UlozOddeleni_db(*odd, *cil, chyba)) << c.popis << ": " << chyba.toStdString();
        const QStringList varovani = ui.Texts(QStringLiteral("warn"));
        if (c.zprava.isEmpty())
            EXPECT_TRUE(varovani.isEmpty()) << c.popis << ": " << varovani.join('\n').toStdString();
        else
            ASSERT_EQ(varovani.size(), 1) << c.popis;
        // Runs through nothing for the text that fits; for the others each fragment is looked for
        // in the single warning.
        for (const QString& cast : c.zprava)
            EXPECT_TRUE(varovani.value(0).contains(cast)) << c.popis << ": " << varovani.value(0).toStdString();
        TTable& t = cil->Tabulka(QLatin1String(c.tabulka));
        // The save may have left a range on the table, and First() would then stop at the first
        // row of that range.
        t.CancelRange();
        t.First();
        const QString sloupec = QLatin1String(c.tabulka) == QLatin1String("BEZLESI.DB") ? QStringLiteral("BZL_VYUZ") : QStringLiteral("POZNAMKA");
        EXPECT_EQ(t.FieldByName(sloupec).AsString(), c.ulozeno) << c.popis;
    }
}

} // namespace

// A damaged ID or link (a huge float) is rejected as a damaged value
// of its table, not turned into a number (UBSan watches the conversion).
TEST(Compartment97, ADamagedIdIsADamagedValue)
{
    // The values miss in different ways: 1e300 and -1e19 lie outside a signed 64-bit integer,
    // whose lowest value is about -9.2e18. 4e9 fits there but is above 2147483647, the largest
    // signed 32-bit number, and must be refused as well.
    const struct {
        const char* tabulka;
        const char* sloupec;
        double hodnota;
    } pripady[] = {
        {"ETAZ.DB", "ID", 1e300},
        {"DREVINA.DB", "ID", -1e19},
        {"DILEC.DB", "ID", 4e9},
    };
    for (const auto& p : pripady) {
        TJednoOddeleni s;
        qint64 porost = 0;
        const qint64 etaz = s.Etaz(&porost);
        // Gives DREVINA.DB a row for the second case to damage.
        Radek(*s.Ovr, QStringLiteral("DREVINA.DB"), etaz, {QStringLiteral("DR_ZKR=SM")});
        TTable& t = s.Ovr->Tabulka(QLatin1String(p.tabulka));
        t.First();
        ASSERT_FALSE(t.Eof());
        t.Edit();
        t.FieldByName(QLatin1String(p.sloupec)).SetAsFloat(p.hodnota);
        t.Post();
        QStringList zpravy;
        try {
            s.Nacti(zpravy);
            // Reached only if the load returns, which means the damaged value was accepted.
            ADD_FAILURE() << p.tabulka << " " << p.sloupec << ": loaded";
        } catch (const platform::db::EDatabaseError& e) {
            // Only the beginning of the message is compared: the table and the column must be
            // named, and what follows is left open. An exception of another type is not caught
            // here and fails the test.
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Tabulka %1 je poškozená: sloupec %2 má neplatnou hodnotu")
                                                   .arg(QLatin1String(p.tabulka), QLatin1String(p.sloupec))))
                << e.Message().toStdString();
        }
    }
}

// A row whose link is a whole finite number that names no row of its
// parent table (or a number with a fraction, which names no ID) belongs to
// no compartment either: it is named at the end of the walk with its table,
// and the unit is not whole; the other compartments load.
TEST(Compartment97, ALinkToNoParentIsNamedAndTheUnitIsNotWhole)
{
    // An undamaged copy of the same set, loaded for the number of stands to compare with.
    const TStrom cely = [] {
        QTemporaryDir tmp;
        return Nacti(storagetest97::KopieSady(tmp, QStringLiteral("ZDROJ97")));
    }();
    // -1, 0 and 999999 are whole numbers that no compartment has as its ID. 1.5 and 5e-324, the
    // smallest positive double, have a fraction; cut to a whole number the latter would pass for
    // 0.
    for (const double vazba : {-1.0, 0.0, 5e-324, 999999.0, 1.5}) {
        SCOPED_TRACE(vazba);
        QTemporaryDir tmp;
        const QString adresar = storagetest97::KopieSady(tmp, QStringLiteral("ZDROJ97"));
        qint64 id = 0;
        {
            // The block closes the table before the unit opens the same directory.
            TTable t;
            t.SetTableName(QDir(adresar).filePath(QStringLiteral("DILEC.DB")));
            t.Open();
            t.First();
            ASSERT_FALSE(t.Eof());
            // Read before the link is changed, because the message has to name the row by this ID.
            id = qint64(t.FieldByName(QStringLiteral("ID")).AsFloat());
            t.Edit();
            t.FieldByName(QStringLiteral("VAZBA")).SetAsFloat(vazba);
            t.Post();
        }
        const auto celek = OtevriCelek(adresar);
        QStringList zpravy;
        int porostu = 0;
        // The walk must run until it answers null, as the row without a parent is reported at its
        // end.
        while (forest::TOddeleni* odd = celek->NactiDalsiOddeleni(zpravy))
            storage::ProjdiOddeleni(*odd, [&](TObecnyLesniPrvek& e) { porostu += dynamic_cast<forest::TPorost*>(&e) != nullptr; });
        EXPECT_EQ(celek->PocetNenactenychOddeleni(), 1);
        // One message for the subcompartment; the rows below it are lost with it and are not
        // reported one by one.
        ASSERT_EQ(zpravy.size(), 1) << zpravy.join('\n').toStdString();
        EXPECT_TRUE(zpravy.front().startsWith(QStringLiteral("Tabulka DILEC.DB je poškozená: řádek s ID %1 má ve sloupci VAZBA ").arg(id)))
            << zpravy.front().toStdString();
        // Tells the two kinds of message apart: -1, 0 and 999999 equal their whole part and are
        // reported as having no such parent row, 5e-324 and 1.5 as an invalid value.
        EXPECT_TRUE(zpravy.front().contains(vazba == std::trunc(vazba) ? QStringLiteral("kterou nemá žádný řádek tabulky ODDELENI.DB")
                                                                       : QStringLiteral("neplatnou hodnotu")))
            << zpravy.front().toStdString();
        // Some stands are missing, but not all of them: the subcompartments whose links are intact
        // still load.
        EXPECT_LT(porostu, cely.Pocty.at(QStringLiteral("TPorost")));
        EXPECT_GT(porostu, 0);
    }
}

// A blank link, and a link that moves a row under a parent holding a row
// of its designation, leave the row out with the rows below it like a link
// to no parent: the row is named in one message and the unit is not whole.
TEST(Compartment97, ABlankOrMovedLinkIsNamedAndTheUnitIsNotWhole)
{
    const TStrom cely = [] {
        QTemporaryDir tmp;
        return Nacti(storagetest97::KopieSady(tmp, QStringLiteral("ZDROJ97")));
    }();
    // Each case brings the link to change and the message expected for it; a fresh copy of the set
    // keeps one change from reaching the next case.
    for (const storagetest97::TPripadVazby& p : storagetest97::PrazdneAPresunuteVazby()) {
        SCOPED_TRACE(p.Popis().toStdString());
        QTemporaryDir tmp;
        const QString adresar = storagetest97::KopieSady(tmp, QStringLiteral("ZDROJ97"));
        // The link is changed in the files before the unit is opened, so the unit meets it on its
        // first read.
        storagetest97::NastavVazbu(adresar, p);
        const auto celek = OtevriCelek(adresar);
        QStringList zpravy;
        int prvku = 0;
        while (forest::TOddeleni* odd = celek->NactiDalsiOddeleni(zpravy))
            storage::ProjdiOddeleni(*odd, [&](TObecnyLesniPrvek&) { ++prvku; });
        EXPECT_EQ(celek->PocetNenactenychOddeleni(), 1);
        ASSERT_EQ(zpravy.size(), 1) << zpravy.join('\n').toStdString();
        EXPECT_TRUE(zpravy.front().contains(p.Zprava)) << zpravy.front().toStdString();
        // Nacti counts an element once under its class, so the sum over the classes is the size of
        // the whole tree.
        int vsech = 0;
        for (const auto& [trida, pocet] : cely.Pocty)
            vsech += pocet;
        // Fewer elements than in the whole set shows that the row was left out and not hung under
        // another parent.
        EXPECT_LT(prvku, vsech);
    }
}
