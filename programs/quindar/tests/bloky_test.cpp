// The export's map variants over the GIS blocks, headless (--bloky): the
// map's main tool runs the start scripts beside the program, reads the
// forest hierarchy from the stand map DET.BLK and the writer takes every
// stand group's polygons from it. Read back with libxml2.
#include "programs/quindar/tests/beh.h"
#include "programs/quindar/tests/blokcelku.h"
#include "programs/quindar/tests/obrazyskupin.h"

#include "programs/quindar/lesnimapa.h"

#include "framework/geometry/rectentity.h"
#include "framework/kernel/stringlist.h"
#include "platform/ui/scriptedinteraction.h"
#include "script/shell/maintool.h"

#include <gtest/gtest.h>

namespace {

using namespace quindartest;

struct TExportBloku {
    TCelek Celek;
    QString Bloky = Celek.Koren.filePath(QStringLiteral("BLOKY"));
    TBeh Spust(const QString& varianta, const QString& bloky, const QString& adresarProgramu = kData)
    {
        return quindartest::Spust(QStringList{QStringLiteral("--export-xml"), Celek.Adresar, Celek.Cil(),
                                              QStringLiteral("--varianta"), varianta, QStringLiteral("--bloky"), bloky} +
                                      Ciselnik(),
                                  adresarProgramu);
    }
    QString Xml() const { return Celek.Cil() + QStringLiteral("/PLAVAXML/612403.xml"); }
};

TEST(ExportZBloku, SkupinyNesouSvePolygony)
{
    for (const char* varianta : {"mapa", "ostatni"}) {
        TExportBloku e;
        quindarsample::ZapisBlokCelku(e.Bloky);
        const TBeh beh = e.Spust(QLatin1String(varianta), e.Bloky);
        ASSERT_NE(beh.Kod, 1) << beh.Chyby.toStdString();
        // The start scripts and the reading of the blocks tell nothing.
        EXPECT_FALSE(beh.Chyby.contains(QStringLiteral("Soubor "))) << beh.Chyby.toStdString();
        EXPECT_FALSE(beh.Chyby.contains(QStringLiteral("Mapa nebude"))) << beh.Chyby.toStdString();
        const QMap<QString, TPolygony> skupiny = SkupinySGeometrii(e.Xml());
        const struct {
            const char* skupina;
            TPolygony polygony;
        } pripady[] = {
            // The outer ring and the island's ring as its hole.
            {"1a1", {{Ctverec(1000, 1000, 100), Ctverec(1040, 1040, 20, true)}}},
            {"1a3b", {{Ctverec(1040, 1040, 20)}}},
            {"1a2", {{Ctverec(1200, 1000, 100)}}},
            // Two areas of one group: two polygons.
            {"1b1", {{Ctverec(1400, 1000, 100)}, {Ctverec(1600, 1000, 50)}}},
            // No area in the block: the replacement element, empty.
            {"1a3", {}},
            {"2a1", {}},
        };
        for (const auto& p : pripady)
            EXPECT_EQ(Text(skupiny.value(QLatin1String(p.skupina))), Text(p.polygony)) << varianta << " " << p.skupina;
        EXPECT_TRUE(PlatnyProti(e.Xml(), e.Celek.Cil() + QStringLiteral("/PLAVAXML/612403.dtd"))) << varianta;
    }
}

TEST(ExportZBloku, OznaceniBezMezer)
{
    // A stand group named with a blank in the block is found by its
    // designation without blanks.
    TExportBloku e;
    std::vector<quindarsample::TPlochaBloku> plochy = quindarsample::PlochyBloku();
    plochy[2].Skupina = "1a 2";
    quindarsample::ZapisBlokCelku(e.Bloky, plochy);
    const TBeh beh = e.Spust(QStringLiteral("mapa"), e.Bloky);
    ASSERT_NE(beh.Kod, 1) << beh.Chyby.toStdString();
    EXPECT_EQ(Text(SkupinySGeometrii(e.Xml()).value(QStringLiteral("1a2"))), Text({{Ctverec(1200, 1000, 100)}}));
}

TEST(ExportZBloku, BezMapyPorostu)
{
    // A folder of blocks without DET.BLK: no hierarchy, the groups' areas
    // as their empty replacement elements; a folder that does not exist
    // writes nothing.
    TExportBloku e;
    QDir().mkpath(e.Bloky + QStringLiteral("/JINY.BLK"));
    const TBeh bez = e.Spust(QStringLiteral("mapa"), e.Bloky);
    EXPECT_NE(bez.Kod, 1) << bez.Chyby.toStdString();
    EXPECT_TRUE(bez.Chyby.contains(QStringLiteral("Mapa nebude exportována."))) << bez.Chyby.toStdString();
    const QMap<QString, TPolygony> skupiny = SkupinySGeometrii(e.Xml());
    EXPECT_TRUE(skupiny.contains(QStringLiteral("1a1")));
    for (const TPolygony& polygony : skupiny)
        EXPECT_TRUE(polygony.isEmpty());

    // A program without its start scripts: each is named, the map has no
    // DATA, the export goes on without a map.
    TExportBloku bezSkriptu;
    quindarsample::ZapisBlokCelku(bezSkriptu.Bloky);
    const QString program = bezSkriptu.Celek.Koren.filePath(QStringLiteral("PROGRAM"));
    QDir().mkpath(program);
    for (const QFileInfo& f : QDir(kData).entryInfoList({QStringLiteral("*.dtd")}, QDir::Files))
        QFile::copy(f.filePath(), QDir(program).filePath(f.fileName()));
    const TBeh bezNich = bezSkriptu.Spust(QStringLiteral("mapa"), bezSkriptu.Bloky, program);
    EXPECT_NE(bezNich.Kod, 1) << bezNich.Chyby.toStdString();
    EXPECT_TRUE(bezNich.Chyby.startsWith(QStringLiteral("Nelze nalézt soubor %1/SysReg.Kem\n"
                                                    "Nelze nalézt soubor %1/Model.Kem\n"
                                                    "Není nalezen objekt DATA\n"
                                                    "Mapa nebude exportována.\n")
                                         .arg(program)))
        << bezNich.Chyby.toStdString();
    EXPECT_TRUE(SkupinySGeometrii(bezSkriptu.Xml()).value(QStringLiteral("1a1")).isEmpty());

    TExportBloku chybi;
    const QString nikde = chybi.Celek.Koren.filePath(QStringLiteral("NIKDE"));
    const TBeh beh = chybi.Spust(QStringLiteral("mapa"), nikde);
    EXPECT_EQ(beh.Kod, 1);
    EXPECT_EQ(beh.Chyby, QStringLiteral("Adresář bloků \"%1\" neexistuje.\n").arg(nikde));
    EXPECT_FALSE(QFileInfo::exists(chybi.Celek.Cil()));
}

TEST(ExportZBloku, StartovniSkriptyBezChyb)
{
    // The scripts beside the program make the map's roots, read the stand
    // map and show it in a map, telling nothing.
    platform::ScriptedInteraction ui;
    quindar::map::RegisterForestMapClasses();
    auto* nastroj = new quindar::map::TMapovyNastrojBezOken;
    framework::TOwned<framework::TWorld> svet(script::World());
    QStringList protokol;
    nastroj->OnText = [&](const QString& text) { protokol << text; };
    QTemporaryDir bloky;
    quindarsample::ZapisBlokCelku(bloky.path());
    quindar::map::TLesniMapa mapa;
    mapa.RunStartScripts(kData);
    framework::TEntity* model = svet->GetObjectModel();
    auto* datamodel = dynamic_cast<framework::TStringListElement*>(model->FindElementByName(QStringLiteral("DATAMODEL")));
    ASSERT_TRUE(datamodel);
    EXPECT_EQ(datamodel->GetValueByName(QStringLiteral("ARE")), QStringLiteral("DET.BLK"));
    auto* data = dynamic_cast<framework::TEntity*>(model->FindElementByName(QStringLiteral("DATA")));
    ASSERT_TRUE(data);
    for (const char* koren : {"LAYERS", "HIERARCHY", "THEMATIC"})
        EXPECT_TRUE(dynamic_cast<framework::TRectEntity*>(data->FindElementByName(QLatin1String(koren)))) << koren;
    EXPECT_TRUE(model->FindElementByName(QStringLiteral("TRegister")));

    mapa.SetLHCDir(bloky.path());
    ASSERT_TRUE(quindar::map::ReadHierarchy(mapa));
    mapa.RunScript(kData + QStringLiteral("/Model_Uprava.Kem"));
    auto* mapy = dynamic_cast<framework::TEntity*>(data->FindElementByName(QStringLiteral("THEMATIC")));
    auto* porostni = mapy ? dynamic_cast<framework::TEntity*>(mapy->FindElementByName(QStringLiteral("PorostniMapa"))) : nullptr;
    ASSERT_TRUE(porostni);
    ASSERT_EQ(porostni->GetCount(), 1);
    EXPECT_EQ(porostni->GetElement(0)->GetName(), QStringLiteral("ARE_DET"));
    // The codes reach the stand group; a code changed clears those below it.
    mapa.SetLHC(QStringLiteral("612403"));
    mapa.SetODDELENI(QStringLiteral("1"));
    mapa.SetDILEC(QStringLiteral("a"));
    mapa.SetPOROST(QStringLiteral("1"));
    mapa.SetSKUPINA(QStringLiteral("1a1"));
    ASSERT_TRUE(mapa.FindSelected());
    EXPECT_EQ(mapa.FindSelected()->GetName(), QStringLiteral("1a1"));
    mapa.SetDILEC(QStringLiteral("b"));
    EXPECT_TRUE(mapa.POROST().isEmpty() && mapa.SKUPINA().isEmpty());
    EXPECT_EQ(mapa.FindSelected()->GetName(), QStringLiteral("b"));
    EXPECT_TRUE(ui.Events().isEmpty()) << ui.Events().front().text.toStdString();
    EXPECT_TRUE(protokol.isEmpty()) << protokol.join('\n').toStdString();
    // The forest model's classes take their names back for the other tests.
    svet.reset();
    forest::RegisterForestEntityClasses();
}

} // namespace
