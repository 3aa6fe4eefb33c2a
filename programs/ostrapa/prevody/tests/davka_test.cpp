// The headless command: its usage, the frame of the transfers (one
// directory under two spellings, a kept target, an unanswered question,
// "ukončit", a store failing after n compartments) and the round trip
// between the two generations. A run that does not finish leaves the
// target as it was.
#include "programs/ostrapa/prevody/davka.h"
#include "programs/ostrapa/prevody/tests/sady.h"
#include "programs/ostrapa/prevody/ramec.h"
#include "programs/ostrapa/prevody/katalog.h"
#include "programs/ostrapa/prevody/varovani.h"
#include "storage/paradox97/tests/vazby97.h"
#include "platform/ui/scriptedinteraction.h"
#include "platform/db/table.h"
#include "platform/db/tests/pxcheck.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "framework/kernel/stringlist.h"
#include "tools/lhcinfo/lhcinfo.h"
#include "unit/core/lesnicelek.h"
#include "forest/model/settings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <QSet>

namespace {

using dbtest::ReadWithPxlib;
using namespace ostrapatest;

class Davka : public ::testing::Test, protected TStrom {
protected:
    void SetUp() override { Kopiruj(kVzorky + QStringLiteral("/ZDROJ97"), Cesta(QStringLiteral("data/ZDROJ97"))); }
};

TEST_F(Davka, UsageAndBadCalls)
{
    struct Pripad {
        QStringList Argumenty;
        int Kod;
        QString Text; // in stdout + stderr
    };
    const Pripad pripady[] = {
        {{QStringLiteral("--help")}, 0, QStringLiteral("Použití: ostrapa --batch")},
        {{QStringLiteral("--batch"), QStringLiteral("znovu"), QStringLiteral("--help")}, 0, QStringLiteral("Použití")},
        {{QStringLiteral("--nastaveni"), QStringLiteral("x"), QStringLiteral("a"), QStringLiteral("b")}, 2, QStringLiteral("Chybí parametr --batch")},
        {{QStringLiteral("--batch"), QStringLiteral("nic"), QStringLiteral("a"), QStringLiteral("b")}, 2, QStringLiteral("Neznámý převod: nic")},
        {{QStringLiteral("--batch"), QStringLiteral("znovu"), QStringLiteral("a")}, 2, QStringLiteral("potřebuje 2 parametry")},
        {{QStringLiteral("--batch"), QStringLiteral("znovu"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 2, QStringLiteral("potřebuje")},
        {{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("--batch"), QStringLiteral("znovu"), QStringLiteral("--odpoved"), QStringLiteral("bez rovnítka")}, 2, QStringLiteral("TITULEK=TLAČÍTKO")},
        {{QStringLiteral("--selhat-po"), QStringLiteral("x"), QStringLiteral("--batch"), QStringLiteral("znovu"), QStringLiteral("a"), QStringLiteral("b")}, 2, QStringLiteral("--selhat-po")},
        {{QStringLiteral("--batch"), QStringLiteral("kontrola-plava"), QStringLiteral("1")}, 1, QStringLiteral("Adresář PLAVA \"1\" neexistuje")},
        {{QStringLiteral("--batch"), QStringLiteral("rzm-98"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("c")}, 1,
         QStringLiteral("V databázi LHC nebudou tabulky otevřeny.")}, // no alias LHP beside the program
        {{QStringLiteral("--batch"), QStringLiteral("rzm-98"), QStringLiteral("x"), QStringLiteral("2"), QStringLiteral("c")}, 2,
         QStringLiteral("KOD a ID jsou celá čísla.")},
        {{QStringLiteral("--batch"), QStringLiteral("znovu"), QStringLiteral("--neznama"), QStringLiteral("a"), QStringLiteral("b")}, 2, QStringLiteral("--neznama")},
        // The conversion is the argument after --batch, options between.
        {{QStringLiteral("--batch"), QStringLiteral("--nastaveni"), QStringLiteral("x")}, 2, QStringLiteral("Chybí parametr --batch")},
        {{QStringLiteral("a"), QStringLiteral("--batch"), QStringLiteral("--odpoved"), QStringLiteral("A=B"), QStringLiteral("nic"), QStringLiteral("b")}, 2,
         QStringLiteral("Neznámý převod: nic")},
    };
    for (const Pripad& p : pripady) {
        const TBeh b = Spust(p.Argumenty);
        EXPECT_EQ(b.Kod, p.Kod) << p.Argumenty.join(' ').toStdString() << "\n" << b.Chyby.toStdString();
        EXPECT_TRUE((b.Vystup + b.Chyby).contains(p.Text)) << p.Argumenty.join(' ').toStdString() << "\n" << b.Chyby.toStdString();
    }
}

TEST_F(Davka, ReSaveIntoANewTargetHoldsEveryCompartmentAndWritesTheChoices)
{
    const QString cil = Cesta(QStringLiteral("nove/CIL"));
    // Options after the arguments: any order.
    const TBeh b = Spust({QStringLiteral("--batch"), QStringLiteral("znovu"), Cesta(QStringLiteral("data/ZDROJ")), cil});
    ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    EXPECT_EQ(b.Posledni(), QStringLiteral("Z zevlu do zevlu načti další LT ukončeno."));
    EXPECT_EQ(forest::CislaOddeleniParadox(cil), forest::CislaOddeleniParadox(Cesta(QStringLiteral("data/ZDROJ"))));
    EXPECT_TRUE(QFileInfo(Cesta(QStringLiteral("nove/PHS/PHS.ini"))).exists() || QFileInfo(Cesta(QStringLiteral("nove/PHS"))).isDir());
    QFile vzv(Program(QStringLiteral("vzv.ini")));
    ASSERT_TRUE(vzv.open(QIODevice::ReadOnly));
    const QString ini = QString::fromLocal8Bit(vzv.readAll());
    EXPECT_TRUE(ini.contains(QStringLiteral("DATA=PATH=") + cil)) << ini.toStdString();
    EXPECT_TRUE(ini.contains(QStringLiteral("DataNacist=PATH=") + Cesta(QStringLiteral("data/ZDROJ")))) << ini.toStdString();
}

// The re-save gives the set that the unit object's whole save gives.
TEST_F(Davka, ReSaveEqualsTheWholeSaveOfTheUnitObject)
{
    const QString zdroj = Cesta(QStringLiteral("data/ZDROJ"));
    const TBeh b = Spust({QStringLiteral("--batch"), QStringLiteral("znovu"), zdroj, Cesta(QStringLiteral("znovu/CIL"))});
    ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    QString vystup, chyby;
    QTextStream out(&vystup), err(&chyby);
    ASSERT_EQ(lhcinfo::Spust({QStringLiteral("--ciselnik"), kVzorky + QStringLiteral("/CISELNIK"), QStringLiteral("--nastaveni"),
                              Program({}), QStringLiteral("--uloz"), Cesta(QStringLiteral("uloz/CIL")), zdroj},
                             out, err),
              0);
    // Table by table, row by row, read with pxlib.
    const QDir uloz(Cesta(QStringLiteral("uloz/CIL")));
    const QFileInfoList tabulky = uloz.entryInfoList({QStringLiteral("*.DB"), QStringLiteral("*.db")}, QDir::Files);
    ASSERT_FALSE(tabulky.isEmpty());
    for (const QFileInfo& t : tabulky)
        EXPECT_EQ(ReadWithPxlib(QDir(Cesta(QStringLiteral("znovu/CIL"))).filePath(t.fileName())), ReadWithPxlib(t.filePath()))
            << t.fileName().toStdString();
}

// Every run below fails or is refused: the target (and the source) stay
// as they were, file for file.
TEST_F(Davka, AFailedRunLeavesTheTargetAsItWas)
{
    const QString zdroj = Cesta(QStringLiteral("data/ZDROJ"));
    const QString plny = Cesta(QStringLiteral("plny/CIL"));
    Kopiruj(zdroj, plny); // a target holding the same compartments
    const QString plny97 = Cesta(QStringLiteral("plny/CIL97"));
    Kopiruj(Cesta(QStringLiteral("data/ZDROJ97")), plny97);
    QFile::link(Cesta(QStringLiteral("data")), Cesta(QStringLiteral("odkaz")));
    QDir().mkpath(Cesta(QStringLiteral("prazdny")));
    const QString ano = ostrapa::kDotazVymazani + QStringLiteral("=Ano");
    struct Pripad {
        const char* Nazev;
        QStringList Argumenty;
        QString Cil;
        int Kod;
        QString Text;
    };
    const Pripad pripady[] = {
        {"the same directory", {QStringLiteral("znovu"), zdroj, zdroj}, zdroj, 1, ostrapa::kStejnyAdresar},
        {"spelled with ..", {QStringLiteral("znovu"), zdroj, Cesta(QStringLiteral("data/PHS/../ZDROJ"))}, zdroj, 1, ostrapa::kStejnyAdresar},
        {"through a link", {QStringLiteral("znovu"), zdroj, Cesta(QStringLiteral("odkaz/ZDROJ"))}, zdroj, 1, ostrapa::kStejnyAdresar},
        {"kept target with the same compartments",
         {QStringLiteral("znovu"), zdroj, plny, QStringLiteral("--odpoved"), ostrapa::kDotazVymazani + QStringLiteral("=Ne")}, plny, 1,
         QStringLiteral("již obsahuje oddělení")},
        {"unanswered question", {QStringLiteral("znovu"), zdroj, plny}, plny, 4, QStringLiteral("DOTAZ ") + ostrapa::kDotazVymazani},
        {"ukončit", {QStringLiteral("znovu"), zdroj, plny, QStringLiteral("--odpoved"), ostrapa::kDotazVymazani + QStringLiteral("=ukončit")}, plny, 1,
         QStringLiteral("ukončen")},
        {"znovu fails after 1", {QStringLiteral("znovu"), zdroj, plny, QStringLiteral("--odpoved"), ano, QStringLiteral("--selhat-po"), QStringLiteral("1")}, plny, 1,
         QStringLiteral("na disku není místo")},
        {"znovu fails at once", {QStringLiteral("znovu"), zdroj, plny, QStringLiteral("--odpoved"), ano, QStringLiteral("--selhat-po"), QStringLiteral("0")}, plny, 1,
         QStringLiteral("na disku není místo")},
        {"98do97 fails after 1", {QStringLiteral("98do97"), zdroj, plny97, QStringLiteral("--odpoved"), ano, QStringLiteral("--selhat-po"), QStringLiteral("1")}, plny97, 1,
         QStringLiteral("na disku není místo")},
        {"97do98 fails after 1",
         {QStringLiteral("97do98"), Cesta(QStringLiteral("data/ZDROJ97")), plny, QStringLiteral("--odpoved"), ano, QStringLiteral("--odpoved"),
          ostrapa::kDotazKura + QStringLiteral("=Ne"), QStringLiteral("--selhat-po"), QStringLiteral("1")}, plny, 1,
         QStringLiteral("na disku není místo")},
        {"a first-generation source for znovu", {QStringLiteral("znovu"), Cesta(QStringLiteral("data/ZDROJ97")), plny}, plny, 1,
         QStringLiteral("neobsahuje data Zevlo 98")},
        {"no unit in the source", {QStringLiteral("znovu"), Cesta(QStringLiteral("prazdny")), plny}, plny, 3, QStringLiteral("není žádný lesní celek")},
    };
    const auto zdrojPred = Otisk(Cesta(QStringLiteral("data")));
    for (const Pripad& p : pripady) {
        const auto pred = Otisk(p.Cil);
        const TBeh b = Spust(QStringList{QStringLiteral("--batch")} + p.Argumenty);
        EXPECT_EQ(b.Kod, p.Kod) << p.Nazev << "\n" << b.Chyby.toStdString();
        EXPECT_TRUE(b.Chyby.contains(p.Text)) << p.Nazev << "\n" << b.Chyby.toStdString();
        EXPECT_EQ(b.Posledni(), QStringLiteral("Převod nebyl proveden.")) << p.Nazev;
        EXPECT_EQ(Otisk(p.Cil), pred) << p.Nazev;
        EXPECT_FALSE(QFileInfo::exists(p.Cil + QStringLiteral(".~vedle"))) << p.Nazev;
    }
    EXPECT_EQ(Otisk(Cesta(QStringLiteral("data"))), zdrojPred);
}

TEST_F(Davka, AnsweredQuestionEmptiesTheTargetOnlyWhenTheRunCompletes)
{
    const QString zdroj = Cesta(QStringLiteral("data/ZDROJ"));
    const QString cil = Cesta(QStringLiteral("plny/CIL"));
    Kopiruj(zdroj, cil);
    const TBeh b = Spust({QStringLiteral("--batch"), QStringLiteral("znovu"), zdroj, cil, QStringLiteral("--odpoved"),
                          ostrapa::kDotazVymazani + QStringLiteral("=Ano")});
    ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    EXPECT_TRUE(b.Chyby.contains(QStringLiteral("DOTAZ ") + ostrapa::kDotazVymazani + QStringLiteral(" | ") + cil)) << b.Chyby.toStdString();
    EXPECT_TRUE(b.Chyby.contains(QStringLiteral("Vymazat všechna data ze zdroje ? | Ano"))) << b.Chyby.toStdString();
    EXPECT_EQ(forest::CislaOddeleniParadox(cil), forest::CislaOddeleniParadox(zdroj));
}

TEST_F(Davka, RoundTripBetweenTheGenerationsKeepsEveryCompartment)
{
    const QString zdroj = Cesta(QStringLiteral("data/ZDROJ"));
    const QString cil97 = Cesta(QStringLiteral("kola/CIL97"));
    const QString zpet = Cesta(QStringLiteral("kola/ZPET"));
    const TBeh tam = Spust({QStringLiteral("--batch"), QStringLiteral("98do97"), zdroj, cil97});
    ASSERT_EQ(tam.Kod, 0) << tam.Chyby.toStdString();
    EXPECT_EQ(tam.Posledni(), QStringLiteral("Operace provedena"));
    EXPECT_EQ(forest::RozpoznejZdroj(cil97), 1);
    EXPECT_FALSE(tam.Chyby.contains(QStringLiteral("PHS.POM"))) << tam.Chyby.toStdString(); // PHS comes beside the new set after it
    // Options between --batch and the conversion's name.
    const TBeh zpatky = Spust({QStringLiteral("--batch"), QStringLiteral("--nastaveni"), Program({}), QStringLiteral("97do98"), cil97, zpet,
                               QStringLiteral("--odpoved"), ostrapa::kDotazKura + QStringLiteral("=Ne")});
    ASSERT_EQ(zpatky.Kod, 0) << zpatky.Chyby.toStdString();
    EXPECT_EQ(forest::RozpoznejZdroj(zpet), 2);
    EXPECT_EQ(forest::CislaOddeleniParadox(zpet), forest::CislaOddeleniParadox(zdroj));
    EXPECT_TRUE(zpatky.Chyby.contains(QStringLiteral("DOTAZ ") + ostrapa::kDotazKura + QStringLiteral(" |  /  / Jsou data zevlu97 odkorněná? | Ne")))
        << zpatky.Chyby.toStdString();

    // "Ano": the stored volumes read as under bark, stored over bark (about
    // 10 % more); the switch is off again for every later conversion.
    const QString kura = Cesta(QStringLiteral("kola/KURA"));
    const TBeh sKurou = Spust({QStringLiteral("--batch"), QStringLiteral("97do98"), cil97, kura, QStringLiteral("--odpoved"),
                               ostrapa::kDotazKura + QStringLiteral("=Ano")});
    ASSERT_EQ(sKurou.Kod, 0) << sKurou.Chyby.toStdString();
    EXPECT_FALSE(forest::NastaveniModelu().ZasobyBezKury);
    EXPECT_GT(Zasoba(kura), Zasoba(zpet) * 1.05);
    EXPECT_LT(Zasoba(kura), Zasoba(zpet) * 1.2);
}

// A first-generation subcompartment whose link names no compartment would
// lose its stands in the transfer: the transfer refuses the unit, names the
// row, and the target is not made.
TEST_F(Davka, AFirstGenerationLinkToNoParentRefusesTheTransfer)
{
    for (const double vazba : {-1.0, 0.0, 5e-324, 999999.0}) {
        SCOPED_TRACE(vazba);
        const QString zdroj = Cesta(QStringLiteral("vazby/ZDROJ97_%1").arg(vazba));
        Kopiruj(kVzorky + QStringLiteral("/ZDROJ97"), zdroj);
        {
            platform::db::TTable t;
            t.SetTableName(QDir(zdroj).filePath(QStringLiteral("DILEC.DB")));
            t.Open();
            t.Last();
            t.Edit();
            t.FieldByName(QStringLiteral("VAZBA")).SetAsFloat(vazba);
            t.Post();
        }
        const QString cil = Cesta(QStringLiteral("vazby/CIL_%1").arg(vazba));
        const TBeh b = Spust({QStringLiteral("--batch"), QStringLiteral("97do98"), zdroj, cil, QStringLiteral("--odpoved"),
                              ostrapa::kDotazKura + QStringLiteral("=Ne")});
        EXPECT_EQ(b.Kod, 1) << b.Chyby.toStdString();
        EXPECT_TRUE(b.Chyby.contains(QStringLiteral("Tabulka DILEC.DB je poškozená: řádek s ID "))) << b.Chyby.toStdString();
        EXPECT_TRUE(b.Chyby.contains(QStringLiteral(" má ve sloupci VAZBA "))) << b.Chyby.toStdString();
        EXPECT_EQ(b.Posledni(), QStringLiteral("Převod nebyl proveden."));
        EXPECT_FALSE(QFileInfo::exists(cil));
    }
}

// A first-generation unit that did not load whole (a row linked to no
// parent, blank, or moved under a parent holding its designation) is not
// transferred into a set that holds the unit either: the row is named, the
// run ends with 1, and every file of the target and of its folder keeps
// its bytes.
TEST_F(Davka, AUnitThatDidNotLoadWholeLeavesAnExistingTargetByteForByte)
{
    const QString cil = Cesta(QStringLiteral("cil/CIL"));
    const auto prevod = [&](const QString& zdroj) {
        return Spust({QStringLiteral("--batch"), QStringLiteral("97do98"), zdroj, cil, QStringLiteral("--odpoved"),
                      ostrapa::kDotazKura + QStringLiteral("=Ne"), QStringLiteral("--odpoved"),
                      ostrapa::kDotazVymazani + QStringLiteral("=Ano")});
    };
    // The target holds the unit with a storey's age changed since; the
    // transfer of the whole unit writes it back, so the check sees a write.
    const auto zmenVek = [&] {
        platform::db::TTable t;
        t.SetTableName(QDir(cil).filePath(QStringLiteral("ETAZ.DB")));
        t.Open();
        t.First();
        t.Edit();
        t.FieldByName(QStringLiteral("VEK")).SetAsInteger(t.FieldByName(QStringLiteral("VEK")).AsInteger() + 1);
        t.Post();
    };
    ASSERT_EQ(prevod(Cesta(QStringLiteral("data/ZDROJ97"))).Kod, 0);
    zmenVek();
    {
        const auto pred = Otisk(Cesta(QStringLiteral("cil")));
        const TBeh b = prevod(Cesta(QStringLiteral("data/ZDROJ97")));
        ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
        ASSERT_TRUE(Otisk(Cesta(QStringLiteral("cil"))) != pred);
    }
    zmenVek();
    // One link to no parent of each table, and every blank and moved link.
    const std::vector<storagetest97::TPripadVazby> bezRodice = storagetest97::VazbyBezRodice();
    std::vector<storagetest97::TPripadVazby> pripady{bezRodice[0], bezRodice[5], bezRodice[10], bezRodice[15]};
    for (const storagetest97::TPripadVazby& p : storagetest97::PrazdneAPresunuteVazby())
        pripady.push_back(p);
    for (size_t i = 0; i < pripady.size(); ++i) {
        const storagetest97::TPripadVazby& p = pripady[i];
        SCOPED_TRACE(p.Popis().toStdString());
        const QString zdroj = Cesta(QStringLiteral("vazby/ZDROJ97_%1").arg(i));
        Kopiruj(kVzorky + QStringLiteral("/ZDROJ97"), zdroj);
        storagetest97::NastavVazbu(zdroj, p);
        const auto pred = Otisk(Cesta(QStringLiteral("cil")));
        const TBeh b = prevod(zdroj);
        EXPECT_EQ(b.Kod, 1) << b.Chyby.toStdString();
        EXPECT_TRUE(b.Chyby.contains(p.Zprava)) << b.Chyby.toStdString();
        EXPECT_EQ(b.Posledni(), QStringLiteral("Převod nebyl proveden."));
        EXPECT_TRUE(Otisk(Cesta(QStringLiteral("cil"))) == pred);
    }
}

// 98 → 97 of a unit whose texts are cut in several compartments: the batch
// keeps one line per compartment; the warnings collected for the window
// (every job of a button) come as one message at the job's end.
TEST_F(Davka, CutTextsAreOneLineEachInTheBatchAndOneWarningInTheWindow)
{
    const QString zdroj = Cesta(QStringLiteral("data/ZDROJ"));
    DlouheVyuziti(zdroj);
    const QString zkracene = QStringLiteral("sada první generace má užší sloupce");
    const TBeh b = Spust({QStringLiteral("--batch"), QStringLiteral("98do97"), zdroj, Cesta(QStringLiteral("kola/DAVKA97"))});
    ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    int radku = 0;
    for (const QString& radek : b.Chyby.split(QLatin1Char('\n')))
        if (radek.contains(zkracene)) {
            EXPECT_TRUE(radek.startsWith(QStringLiteral("ZPRAVA Oddělení "))) << radek.toStdString();
            ++radku;
        }
    ASSERT_GE(radku, 2) << b.Chyby.toStdString();

    platform::ScriptedInteraction ui;
    {
        ostrapa::TSebranaVarovani varovani;
        ostrapa::TPrevod p = ostrapa::PripravPrevod(*ostrapa::NajdiPrevod(QStringLiteral("98do97")));
        p.Zdroj = zdroj;
        p.Cil = Cesta(QStringLiteral("kola/OKNO97"));
        p.AdresarProgramu = Program({});
        p.AdresarCiselniku = kVzorky + QStringLiteral("/CISELNIK");
        ASSERT_EQ(ostrapa::ProvedPrevod(p, [](const QString&) {}).Kod, ostrapa::kHotovo);
        EXPECT_TRUE(ui.Texts(QStringLiteral("warn")).isEmpty()); // nothing shown while the job runs
    }
    const QStringList varovani = ui.Texts(QStringLiteral("warn"));
    ASSERT_EQ(varovani.size(), 1);
    EXPECT_EQ(varovani.front().count(zkracene), radku) << varovani.front().toStdString();
}

// 98do97 then 97do98, table by table and row by row read with pxlib: every
// column the first generation holds comes back equal but what cannot
// travel through it (the table below). The savers write an empty number
// as 0, so an empty value equals 0.
TEST_F(Davka, RoundTripBetweenTheGenerationsComparedTableByTable)
{
    const QString zdroj = Cesta(QStringLiteral("data/ZDROJ"));
    const QString cil97 = Cesta(QStringLiteral("kola/CIL97"));
    const QString zpet = Cesta(QStringLiteral("kola/ZPET"));
    ASSERT_EQ(Spust({QStringLiteral("--batch"), QStringLiteral("98do97"), zdroj, cil97}).Kod, 0);
    ASSERT_EQ(Spust({QStringLiteral("--batch"), QStringLiteral("97do98"), cil97, zpet, QStringLiteral("--odpoved"),
                     ostrapa::kDotazKura + QStringLiteral("=Ne")})
                  .Kod,
              0);
    // What cannot travel: table → columns ("*": the table's rows).
    const std::map<QString, QStringList> kNecestuje{
        {QStringLiteral("PS.DB"), {QStringLiteral("OLH"), QStringLiteral("MAJ_KOD")}}, // the second generation's only
        {QStringLiteral("ID.DB"), {QStringLiteral("ID")}},                              // IDs are given anew
        {QStringLiteral("LHC.DB"), {QStringLiteral("Puv_Dat")}},                        // the origin: "Zevlo 97"
        // Derived by the loader where the source left them empty.
        {QStringLiteral("DREVINA.DB"), {QStringLiteral("BON_R"), QStringLiteral("DR_CBP"), QStringLiteral("GEN_KLAS")}},
        // Special statuses beyond the first: the first generation holds one
        // per stand.
        {QStringLiteral("ZvlSt.DB"), {QStringLiteral("*")}},
    };
    // The columns the first generation holds (by name, in any of its tables).
    QSet<QString> sloupce97;
    for (const QFileInfo& t : QDir(cil97).entryInfoList({QStringLiteral("*.DB"), QStringLiteral("*.db")}, QDir::Files))
        for (const QString& s : JmenaSloupcu(t.filePath()))
            sloupce97.insert(s.toUpper());
    const auto stejne = [](const QVariant& a, const QVariant& b) {
        const auto nula = [](const QVariant& v) { return v.isNull() || v.toString().isEmpty() ? QVariant(0) : v; };
        return a == b || (a.isNull() != b.isNull() && nula(a).toString() == nula(b).toString());
    };
    int porovnano = 0;
    for (const QFileInfo& t : QDir(zdroj).entryInfoList({QStringLiteral("*.DB")}, QDir::Files)) {
        const QStringList necestuje = kNecestuje.count(t.fileName()) ? kNecestuje.at(t.fileName()) : QStringList();
        if (necestuje.contains(QStringLiteral("*")))
            continue;
        const QStringList sloupce = JmenaSloupcu(t.filePath());
        const auto a = ReadWithPxlib(t.filePath());
        const auto b = ReadWithPxlib(QDir(zpet).filePath(t.fileName()));
        ASSERT_EQ(a.size(), b.size()) << t.fileName().toStdString();
        for (int c = 0; c < sloupce.size(); ++c) {
            if (!sloupce97.contains(sloupce[c].toUpper()) || sloupce[c].endsWith(QLatin1String("_br"), Qt::CaseInsensitive) ||
                necestuje.contains(sloupce[c]))
                continue;
            for (size_t r = 0; r < a.size(); ++r) {
                EXPECT_TRUE(stejne(a[r].at(c), b[r].at(c)))
                    << t.fileName().toStdString() << "." << sloupce[c].toStdString() << " row " << r << ": "
                    << a[r].at(c).toString().toStdString() << " | " << b[r].at(c).toString().toStdString();
                ++porovnano;
            }
        }
    }
    EXPECT_GT(porovnano, 1000);
}

// The settings directory of a first-generation target: without its
// template PRAZDDATA/ZDROJ97 the run is refused naming it (nothing
// written); given relative to the working directory it serves as well.
TEST_F(Davka, TheSettingsDirectoryOfAFirstGenerationTarget)
{
    const QString zdroj = Cesta(QStringLiteral("data/ZDROJ"));
    QDir().mkpath(Cesta(QStringLiteral("bez")));
    const TBeh bez = Spust({QStringLiteral("--batch"), QStringLiteral("98do97"), QStringLiteral("--nastaveni"), Cesta(QStringLiteral("bez")), zdroj,
                            Cesta(QStringLiteral("bez/CIL97"))});
    EXPECT_EQ(bez.Kod, 1) << bez.Chyby.toStdString();
    EXPECT_TRUE(bez.Chyby.contains(QStringLiteral("Chybí šablona prázdné sady Zevlo 97: adresář ") + Cesta(QStringLiteral("bez/PRAZDDATA/ZDROJ97"))))
        << bez.Chyby.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Cesta(QStringLiteral("bez/CIL97"))));

    const QString predtim = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Cesta({})));
    const TBeh relativni = Spust({QStringLiteral("--batch"), QStringLiteral("98do97"), QStringLiteral("--nastaveni"), QStringLiteral("program"), zdroj,
                                  QStringLiteral("rel/CIL97")});
    QDir::setCurrent(predtim);
    EXPECT_EQ(relativni.Kod, 0) << relativni.Chyby.toStdString();
    EXPECT_EQ(forest::RozpoznejZdroj(Cesta(QStringLiteral("rel/CIL97"))), 1);
}

// A TLH record for the subcompartment `dil` of compartment `odd`: the
// key string, then eight lines "Řádek n".
QByteArray ZaznamTLH(int odd, const QString& dil)
{
    QByteArray z(801, ' ');
    const QByteArray klic = QByteArray("POPIS   ") + QByteArray::number(odd).rightJustified(3, ' ') + dil.toLatin1();
    z[0] = char(klic.size());
    z.replace(1, klic.size(), klic);
    for (int r = 1; r < 9; ++r) {
        const QByteArray radek = "Radek " + QByteArray::number(r + 1);
        z[r * 89] = char(radek.size());
        z.replace(r * 89 + 1, radek.size(), radek);
    }
    return z;
}

// The first compartment of the set in `adresar`; nullptr when none loads.
forest::TOddeleni* PrvniOddeleni(forest::TLesniCelek& celek, const QString& adresar)
{
    QString chyba;
    QStringList zpravy;
    return celek.Otevri(adresar, chyba) ? celek.NactiDalsiOddeleni(zpravy) : nullptr;
}

TEST_F(Davka, StandDescriptionsOfTlhFilesReachEveryStandOfTheirSubcompartment)
{
    const QString zdroj = Cesta(QStringLiteral("data/ZDROJ"));
    // The first compartment and subcompartment of the sample.
    forest::TNastaveniCelku nastaveni;
    nastaveni.AdresarCiselniku = kVzorky + QStringLiteral("/CISELNIK");
    qint32 odd = 0;
    QString dil;
    {
        forest::TLesniCelek celek(nastaveni);
        forest::TOddeleni* o = PrvniOddeleni(celek, zdroj);
        ASSERT_TRUE(o);
        odd = o->ODD;
        dil = forest::Cleny<forest::TDilec>(o->DilecMN()).front()->DIL;
    }
    const QString soubor = Cesta(QStringLiteral("popisy 'č'.tlh"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ZaznamTLH(odd, dil) + ZaznamTLH(odd, dil) + ZaznamTLH(999, QStringLiteral("z")));
    }
    const QString cil = Cesta(QStringLiteral("tlh/CIL"));
    const TBeh b = Spust({QStringLiteral("--batch"), QStringLiteral("tlh"), zdroj, cil, soubor});
    ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    EXPECT_EQ(b.Posledni(), QStringLiteral("Načtení popisů porostů z TLH textů provedeno"));
    EXPECT_TRUE(b.Chyby.contains(QStringLiteral("ZPRAVA Pro porost "))) << b.Chyby.toStdString();

    forest::TLesniCelek celek(nastaveni);
    forest::TOddeleni* o = PrvniOddeleni(celek, cil);
    ASSERT_TRUE(o);
    ASSERT_EQ(o->ODD, odd);
    int porostu = 0;
    for (forest::TDilec* d : forest::Cleny<forest::TDilec>(o->DilecMN()))
        for (forest::TPorost* p : forest::Cleny<forest::TPorost>(d->GetPorostMN())) {
            const QStringList& radky = p->PorText()->Lines;
            const bool sPopisem = radky.contains(QStringLiteral("Popis porostu: Radek 2"));
            EXPECT_EQ(sPopisem, d->DIL == dil) << d->DIL.toStdString();
            if (sPopisem) {
                ++porostu;
                EXPECT_TRUE(radky.contains(QStringLiteral("Zdravotní stav: Radek 5")));
                EXPECT_TRUE(radky.contains(QStringLiteral("Perspektivní záměr: Radek 8")));
                EXPECT_EQ(radky.count(QStringLiteral("Popis porostu: Radek 2")), 1); // the first record only
            }
        }
    EXPECT_GT(porostu, 0);

    // A file of broken records is refused before anything is written.
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("x");
    f.close();
    const auto pred = Otisk(cil);
    const TBeh spatny = Spust({QStringLiteral("--batch"), QStringLiteral("tlh"), zdroj, cil, soubor});
    EXPECT_EQ(spatny.Kod, 1);
    EXPECT_TRUE(spatny.Chyby.contains(QStringLiteral("není násobkem 801"))) << spatny.Chyby.toStdString();
    EXPECT_EQ(Otisk(cil), pred);
}

TEST_F(Davka, ExportsWriteTheExchangeDirectoryAndPutTheBarkSwitchBack)
{
    QFile::copy(kVzorky + QStringLiteral("/zevlo.ini"), Program(QStringLiteral("zevlo.ini")));
    struct Pripad {
        QString Prevod;
        QString Zdroj;
        int Kod;
        QString Soubor; // written, under the source
        QString Text;   // stdout's last line
    };
    const QString z98 = Cesta(QStringLiteral("data/ZDROJ"));
    const QString z97 = Cesta(QStringLiteral("data/ZDROJ97"));
    // The closing line names the folder the files went to.
    const auto zapsano = [](const QString& konec, const QString& zdroj) {
        return konec + QStringLiteral(". Zapsáno do složky „%1/PLAVA“: KATALOG.FST a soubory v něm uvedené.").arg(zdroj);
    };
    const Pripad pripady[] = {
        {QStringLiteral("export98"), z98, 0, QStringLiteral("PLAVA/PP.FST"), zapsano(QStringLiteral("Standard 98 exportován"), z98)},
        {QStringLiteral("export2000"), z98, 0, QStringLiteral("PLAVA/PP.FST"), zapsano(QStringLiteral("Standard 2000 exportován"), z98)},
        {QStringLiteral("export97"), z97, 0, QStringLiteral("PLAVA/PP.FST"), zapsano(QStringLiteral("Standard exportován"), z97)},
        {QStringLiteral("export98z97"), z97, 0, QStringLiteral("PLAVA/PP.FST"),
         zapsano(QStringLiteral("Zevlu 97 exportován standard 99"), z97)},
        {QStringLiteral("export-gmb"), z98, 1, {}, QStringLiteral("Převod nebyl proveden.")}, // no GMB.INI beside the program
        {QStringLiteral("export2000"), z97, 1, {}, QStringLiteral("Převod nebyl proveden.")},
        {QStringLiteral("export2000"), Cesta(QStringLiteral("neni")), 3, {}, QStringLiteral("Převod nebyl proveden.")},
    };
    for (const Pripad& p : pripady) {
        QDir(p.Zdroj + QStringLiteral("/PLAVA")).removeRecursively();
        const TBeh b = Spust({QStringLiteral("--batch"), p.Prevod, p.Zdroj});
        EXPECT_EQ(b.Kod, p.Kod) << p.Prevod.toStdString() << "\n" << b.Chyby.toStdString();
        EXPECT_EQ(b.Posledni(), p.Text.trimmed()) << p.Prevod.toStdString();
        if (!p.Soubor.isEmpty())
            EXPECT_TRUE(QFileInfo::exists(QDir(p.Zdroj).filePath(p.Soubor))) << p.Prevod.toStdString();
        // Every later conversion starts with volumes over bark.
        EXPECT_FALSE(forest::NastaveniModelu().ZasobyBezKury) << p.Prevod.toStdString();
    }
    const TBeh gmb = Spust({QStringLiteral("--batch"), QStringLiteral("export-gmb"), z98});
    EXPECT_TRUE(gmb.Chyby.contains(QStringLiteral("Standard 98 pro GMB nelze exportovat. Chybí soubor \"") + Program(QStringLiteral("GMB.INI"))))
        << gmb.Chyby.toStdString();
}

// The layouts share their file names in the set's exchange folder: an
// export of one layout into a folder that holds a set of another is refused
// and the set stays as it was, readable by its own import; the same layout
// is written over.
TEST_F(Davka, AnExportNeverWritesOverASetOfAnotherLayout)
{
    for (const char* ini : {"zevlo.ini", "UnivExp.ini"})
        QFile::copy(kVzorky + QLatin1Char('/') + QLatin1String(ini), Program(QLatin1String(ini)));
    const QString z98 = Cesta(QStringLiteral("data/ZDROJ"));
    const QString z97 = Cesta(QStringLiteral("data/ZDROJ97"));
    struct Pripad {
        QString Prvni, Druhy, Zdroj1, Zdroj2;
        int Kod;
        QString Text; // in stderr
    };
    const QString plava98 = QStringLiteral("V adresáři „%1/PLAVA“ jsou výměnné soubory PLAVA 98; soubory PLAVA 2000 by je přepsaly.");
    const Pripad pripady[] = {
        {QStringLiteral("export98"), QStringLiteral("export2000"), z98, z98, 1, plava98.arg(z98)},
        {QStringLiteral("export2000"), QStringLiteral("export98"), z98, z98, 1,
         QStringLiteral("jsou výměnné soubory PLAVA 2000; soubory PLAVA 98 by je přepsaly.")},
        {QStringLiteral("export97"), QStringLiteral("export98z97"), z97, z97, 1,
         QStringLiteral("jsou výměnné soubory PLAVA 97; soubory PLAVA 98 by je přepsaly.")},
        {QStringLiteral("export98z97"), QStringLiteral("export97"), z97, z97, 1,
         QStringLiteral("jsou výměnné soubory PLAVA 98; soubory PLAVA 97 by je přepsaly.")},
        {QStringLiteral("export98"), QStringLiteral("export98"), z98, z98, 0, {}},
        {QStringLiteral("export98z97"), QStringLiteral("export98"), z97, z98, 0, {}}, // the same layout
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE((p.Prvni + QLatin1Char(' ') + p.Druhy).toStdString());
        QDir(z98 + QStringLiteral("/PLAVA")).removeRecursively();
        QDir(z97 + QStringLiteral("/PLAVA")).removeRecursively();
        ASSERT_EQ(Spust({QStringLiteral("--batch"), p.Prvni, p.Zdroj1}).Kod, 0);
        if (p.Zdroj2 != p.Zdroj1) // the first set moved where the second goes
            ASSERT_TRUE(QDir().rename(p.Zdroj1 + QStringLiteral("/PLAVA"), p.Zdroj2 + QStringLiteral("/PLAVA")));
        const QString plava = p.Zdroj2 + QStringLiteral("/PLAVA");
        const auto pred = Otisk(plava);
        const TBeh b = Spust({QStringLiteral("--batch"), p.Druhy, p.Zdroj2});
        EXPECT_EQ(b.Kod, p.Kod) << b.Chyby.toStdString();
        if (p.Kod == 0)
            continue;
        EXPECT_TRUE(b.Chyby.contains(p.Text)) << b.Chyby.toStdString();
        EXPECT_TRUE(b.Chyby.contains(QStringLiteral("Nic nebylo zapsáno"))) << b.Chyby.toStdString();
        EXPECT_EQ(b.Posledni(), QStringLiteral("Převod nebyl proveden."));
        EXPECT_EQ(Otisk(plava), pred);
    }
    // The 1999 set left in place still reads back by its own import.
    QDir(z98 + QStringLiteral("/PLAVA")).removeRecursively();
    ASSERT_EQ(Spust({QStringLiteral("--batch"), QStringLiteral("export98"), z98}).Kod, 0);
    ASSERT_EQ(Spust({QStringLiteral("--batch"), QStringLiteral("export2000"), z98}).Kod, 1);
    const TBeh zpet = Spust({QStringLiteral("--batch"), QStringLiteral("plava98"), z98 + QStringLiteral("/PLAVA"),
                             Cesta(QStringLiteral("zpet/CIL"))});
    EXPECT_EQ(zpet.Kod, 0) << zpet.Chyby.toStdString();
    EXPECT_EQ(forest::CislaOddeleniParadox(Cesta(QStringLiteral("zpet/CIL"))), forest::CislaOddeleniParadox(z98));
}

} // namespace
