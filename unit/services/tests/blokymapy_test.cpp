// The lists kept as model files: a Paradox set's compartment list in
// OddSezn.VRD, the compartment-to-block list and the stand-to-block set built
// from the area tables of the map directory, each used only while newer than
// what it lists.
#include "unit/core/blokymapy.h"

#include "forest/base/souboryvrd.h"
#include "forest/codelists/tests/vzorky.h"
#include "forest/model/members.h"
#include "forest/model/unittree.h"
#include "forest/records/oddblok.h"
#include "forest/records/registration.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "unit/services/tests/celky.h"
#include "unit/core/fstrejstrikvrd.h"
#include "unit/core/lesnicelek.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace forest {
namespace {

void Zestarni(const QString& soubor)
{
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << soubor.toStdString();
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
}

TEST(ListCaches, AParadoxSetsCompartmentListIsRebuiltWhenTheTableIsNewer)
{
    platform::ScriptedInteraction ui;
    QTemporaryDir tmp;
    const QString zdroj = celkytest::KopieVzorku(tmp, QStringLiteral("ZDROJ"));
    const QString pom = tmp.filePath(QStringLiteral("POM"));
    auto seznam = [&](const QString& pomocny) {
        auto celek = celkytest::OtevriCelek(zdroj, tmp.path(), pomocny);
        const QStringList* s = celek->GetSeznamOddeleni();
        return s ? *s : QStringList();
    };
    const QString cache = QDir(pom).filePath(QStringLiteral("OddSezn.VRD"));
    // Without an auxiliary directory nothing is written.
    EXPECT_EQ(seznam(QString()), (QStringList{"  1", "  2", "  3", "  4"}));
    EXPECT_FALSE(QFileInfo::exists(cache));
    EXPECT_EQ(seznam(pom), (QStringList{"  1", "  2", "  3", "  4"}));
    ASSERT_TRUE(QFileInfo::exists(cache));

    // A cache newer than ODDELENI.DB is what the list is.
    ASSERT_TRUE(UlozSeznamDoVrd({"  1", "  2"}, cache));
    Zestarni(platform::ResolveInDir(zdroj, QStringLiteral("ODDELENI.DB")));
    EXPECT_EQ(seznam(pom), (QStringList{"  1", "  2"}));

    // A compartment added since: the older cache is built again and rewritten.
    {
        platform::db::TTable t;
        t.SetDatabaseName(zdroj);
        t.SetTableName(QStringLiteral("ODDELENI.DB"));
        t.Open();
        t.Last();
        const int vazba = t.FieldByName(QStringLiteral("VAZBA")).AsInteger();
        t.Append();
        t.FieldByName(QStringLiteral("VAZBA")).SetValue(vazba);
        t.FieldByName(QStringLiteral("ODD")).SetValue(17);
        t.FieldByName(QStringLiteral("ID")).SetValue(990001);
        t.Post();
    }
    EXPECT_EQ(seznam(pom), (QStringList{"  1", "  2", "  3", "  4", " 17"}));
    bool nalezen = false;
    EXPECT_TRUE(NactiSeznamZVrd(cache, nalezen).contains(QStringLiteral(" 17")));

    // A damaged cache is named and built again.
    QFile vadna(cache);
    ASSERT_TRUE(vadna.open(QIODevice::WriteOnly | QIODevice::Truncate));
    vadna.write("poskozeno");
    vadna.close();
    ui.Clear();
    EXPECT_EQ(seznam(pom), (QStringList{"  1", "  2", "  3", "  4", " 17"}));
    bool nazvan = false;
    for (const auto& e : ui.Events())
        nazvan = nazvan || e.text.contains(QStringLiteral("OddSezn.VRD"));
    EXPECT_TRUE(nazvan);
    EXPECT_EQ(NactiSeznamZVrd(cache, nalezen).size(), 5);
}

class MapBlocksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterRowClasses();
        mapa = tmp.filePath(QStringLiteral("MAPA"));
        mista = {mapa, tmp.filePath(QStringLiteral("POM")), QStringLiteral(" brenk ")};
        lhc.reset(new TLHCMoje());
    }
    // An area table of a block: BLOK/DET.BLK/<soubor>.
    QString Blok(const QString& blok, const char* soubor, bool sDilcem, const std::vector<QStringList>& radky)
    {
        const QString adresar = QDir(mapa).filePath(blok + QStringLiteral("/DET.BLK"));
        QDir().mkpath(adresar);
        QStringList pole{"ODDELENI:I"};
        if (sDilcem)
            pole << "DILEC:A2";
        pole << "POROST:A2" << "SKUPINA:A10";
        vzorky::VytvorTabulku(QDir(adresar).filePath(QString::fromLatin1(soubor)), pole, 0, radky);
        return QDir(mapa).filePath(blok);
    }
    QStringList Cleny()
    {
        QStringList jmena;
        for (TOddDilPorSkABlokMapy* c : forest::Cleny<TOddDilPorSkABlokMapy>(OddDilPorSkABlokMapy(*lhc, mista)))
            jmena << c->GetName() + QLatin1Char('@') + QFileInfo(c->SDirBrenku).fileName();
        return jmena;
    }
    platform::ScriptedInteraction ui;
    QTemporaryDir tmp;
    QString mapa;
    TMistaMapy mista;
    framework::TOwned<TLHC> lhc;
};

TEST_F(MapBlocksTest, StandGroupsByBlockWithOneBlockCompartmentsFolded)
{
    Blok(QStringLiteral("B1"), "P0110.DBF", true,
         {{"12", "a", "1", "1"}, {"12", "a", "2", "1 b"}, {"12", "a", "2", "1 b"}, {"13", "a", "1", "1"}});
    // A block whose path has a blank: the table is named by its quoted path.
    Blok(QStringLiteral("Blok 2"), "p0110.dbf", true, {{"13", "b", "1", "2"}, {"14", "c", "3", "1"}});
    // A table without DILEC: DIL from POROST, POR "-".
    Blok(QStringLiteral("B3"), "P0110.dbf", false, {{"15", "4", "2"}});
    EXPECT_EQ(Cleny(), (QStringList{"OddSkBlMap 0012***@B1", "OddSkBlMap 0013a11@B1", "OddSkBlMap 0013b12@Blok 2",
                                    "OddSkBlMap 0014***@Blok 2", "OddSkBlMap 0015***@B3"}));
    for (const auto& e : ui.Events())
        ADD_FAILURE() << e.kind.toStdString() << ": " << e.text.toStdString();
    // The work table is gone, the set saved.
    EXPECT_FALSE(QFileInfo::exists(QDir(mista.AdresarPomDat).filePath(QStringLiteral("OddBlMap.DB"))));
    EXPECT_TRUE(QFileInfo::exists(QDir(mista.AdresarPomDat).filePath(QStringLiteral("OddSkBlMapBRENK.VRD"))));
}

TEST_F(MapBlocksTest, TheSavedSetIsReadWhileNewerThanTheAreaTables)
{
    Blok(QStringLiteral("B1"), "P0110.DBF", true, {{"12", "a", "1", "1"}});
    EXPECT_EQ(Cleny(), QStringList{"OddSkBlMap 0012***@B1"});
    // Another header reads the saved set (changed here to tell it apart).
    lhc.reset(new TLHCMoje());
    {
        framework::TOwned<framework::TElement> ulozena(
            NactiSouborVrd(QDir(mista.AdresarPomDat).filePath(QStringLiteral("OddSkBlMapBRENK.VRD")), true));
        auto* mnozina = dynamic_cast<TOddDilPorSkABlokMapyMN*>(ulozena.get());
        ASSERT_TRUE(mnozina);
        auto* c = new TOddDilPorSkABlokMapy();
        c->SOdd = 99;
        mnozina->SetNextElement(c);
        c->SetName(QStringLiteral("OddSkBlMap 0099***"));
        ASSERT_TRUE(UlozSouborVrd(mnozina, QDir(mista.AdresarPomDat).filePath(QStringLiteral("OddSkBlMapBRENK.VRD")), 0));
    }
    Zestarni(QDir(mapa).filePath(QStringLiteral("B1/DET.BLK/P0110.DBF")));
    EXPECT_EQ(Cleny().size(), 2);
    // A map kind other than BRENK builds the set.
    lhc.reset(new TLHCMoje());
    mista.TypMapy = QStringLiteral("VARDO");
    EXPECT_EQ(Cleny(), QStringList{"OddSkBlMap 0012***@B1"});
    // A table newer than the saved set: built again.
    lhc.reset(new TLHCMoje());
    mista.TypMapy = QStringLiteral("BRENK");
    Blok(QStringLiteral("B1"), "P0110.DBF", true, {{"12", "a", "1", "1"}, {"16", "a", "1", "1"}});
    EXPECT_EQ(Cleny(), (QStringList{"OddSkBlMap 0012***@B1", "OddSkBlMap 0016***@B1"}));
}

TEST_F(MapBlocksTest, ADamagedAreaTableOrSavedSetIsNamedAndTheRestBuilt)
{
    Blok(QStringLiteral("B1"), "P0110.DBF", true, {{"12", "a", "1", "1"}});
    const QString vadna = QDir(mapa).filePath(QStringLiteral("B2/DET.BLK/P0110.DBF"));
    QDir().mkpath(QFileInfo(vadna).path());
    QFile f(vadna);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("to neni tabulka");
    f.close();
    EXPECT_EQ(Cleny(), QStringList{"OddSkBlMap 0012***@B1"});
    EXPECT_EQ(ui.Texts(QStringLiteral("inform")), QStringList{QStringLiteral("Nelze otevrit P0110. \"") + vadna + "\""});
    // A saved set that is no model file: reported, then built again and saved.
    const QString ulozena = QDir(mista.AdresarPomDat).filePath(QStringLiteral("OddSkBlMapBRENK.VRD"));
    QFile v(ulozena);
    ASSERT_TRUE(v.open(QIODevice::WriteOnly | QIODevice::Truncate));
    v.write("VRD0 poskozeny");
    v.close();
    ui.Clear();
    lhc.reset(new TLHCMoje());
    EXPECT_EQ(Cleny(), QStringList{"OddSkBlMap 0012***@B1"});
    bool nazvan = false;
    for (const auto& e : ui.Events())
        nazvan = nazvan || e.text.contains(ulozena);
    EXPECT_TRUE(nazvan);
    framework::TOwned<framework::TElement> znovu(NactiSouborVrd(ulozena, true));
    EXPECT_TRUE(dynamic_cast<TOddDilPorSkABlokMapyMN*>(znovu.get()));
}

TEST_F(MapBlocksTest, CompartmentsByBlockWithACompartmentInTwoBlocksReported)
{
    const QString b1 = Blok(QStringLiteral("B1"), "P0110.DBF", true, {{"5", "a", "1", "1"}, {"12", "a", "1", "1"}});
    const QString b2 = Blok(QStringLiteral("B2"), "P0110.DBF", true, {{"12", "b", "1", "1"}, {"130", "a", "1", "1"}});
    const QStringList seznam = OddeleniABlokMapy(*lhc, mista);
    EXPECT_EQ(seznam, (QStringList{"  5=" + b1, " 12=" + b1, "130=" + b2}));
    EXPECT_EQ(ui.Texts(QStringLiteral("inform")),
              QStringList{QString::fromUtf8("Oddeleni 12 je zároveň v bloku ") + b2 + QStringLiteral(" i v bloku ") + b1});
    EXPECT_EQ(BlokMapyOddeleni(seznam, 5), b1);
    EXPECT_EQ(BlokMapyOddeleni(seznam, 130), b2);
    EXPECT_EQ(BlokMapyOddeleni(seznam, 7), QString());
    ASSERT_TRUE(lhc->FindElementByName(QStringLiteral("OddeleniABlokMapy_elem")));

    // Another header reads OddBlMap.VRD while it is newer than the tables.
    ASSERT_TRUE(UlozSeznamDoVrd({"5=X"}, QDir(mista.AdresarPomDat).filePath(QStringLiteral("OddBlMap.VRD"))));
    for (const QString& b : {b1, b2})
        Zestarni(QDir(b).filePath(QStringLiteral("DET.BLK/P0110.DBF")));
    lhc.reset(new TLHCMoje());
    EXPECT_EQ(OddeleniABlokMapy(*lhc, mista), QStringList{"  5=X"});
    // Without a map directory the list is empty and nothing is saved.
    lhc.reset(new TLHCMoje());
    EXPECT_TRUE(VytvorOddeleniABlokMapy(*lhc, {QString(), mista.AdresarPomDat, QString()}).isEmpty());
    bool nalezen = false;
    EXPECT_EQ(NactiSeznamHodnotZVrd(QDir(mista.AdresarPomDat).filePath(QStringLiteral("OddBlMap.VRD")), nalezen),
              QStringList{"  5=X"});
}

} // namespace
} // namespace forest
