// The map's main tool: its options file, roots, layers built from GIS
// blocks, maps drawn through its image tool manager.
#include "programs/quindar/map/draw/maintool.h"
#include "programs/quindar/map/draw/tests/maintoolclasses.h"
#include "programs/quindar/map/draw/mapfiles.h"
#include "programs/quindar/map/draw/registration.h"
#include "programs/quindar/map/draw/tests/drawtesting.h"

#include "framework/kernel/application.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/ui/scriptedinteraction.h"
#include "programs/quindar/gisimport/gisimport.h"
#include "programs/quindar/gisimport/tests/blockwriter.h"
#include "script/gis/brenkregisters.h"
#include "script/props/properties.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quindar::map;
using namespace framework;

namespace {

// Takes a main tool from its options file through maps and layers to the pixels of an offscreen
// picture. Options, map and layer calls are made on the tool and checked at once, while drawings
// and text messages are checked after Pump has run the Qt event loop. The script world and the
// font and service directories are shared by the whole process, so TearDown frees or clears them
// before the next test builds its own tool.
class MainTool : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        maptest::RegisterMainToolClasses();
    }
    void SetUp() override
    {
        tool_ = new TMainTool;
        SetFontDirectory(maptest::DataDir());
    }
    void TearDown() override
    {
        // GoogleTest destroys the fixture's members after TearDown, so dir_ and ui_ still exist
        // while the world is freed. tool_ must not be used past this point.
        Free(script::World());
        SetServiceDirectory({});
        SetFontDirectory({});
    }
    void Pump()
    {
        // The rounds are counted and not tied to a condition: work that needs more of them would
        // still be pending at the checks that follow.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }
    TMainTool* tool_ = nullptr;
    QTemporaryDir dir_;
    platform::ScriptedInteraction ui_;
};

TEST_F(MainTool, AnEmptyWorkingDirectoryMeansTheProgramsFolder)
{
    EXPECT_TRUE(tool_->GetOptionsObject()->WorkingDirectory.isEmpty());
    EXPECT_TRUE(tool_->GetIniFileName().startsWith(platform::ProgramDir())) << tool_->GetIniFileName().toStdString();
    // A separator pair at the front is what joining onto an empty directory would leave.
    EXPECT_NE(tool_->GetIniFileName().left(2), QStringLiteral("/\\"));
    // Options written and read back in the working directory.
    tool_->GetOptionsObject()->WorkingDirectory = dir_.path();
    tool_->GetOptionsObject()->DataDirectory = QStringLiteral("D:\\data");
    // WorkingDirectory was set first, so the file lands in dir_ and not in the program's folder.
    tool_->SaveOptions();
    const QString ini = tool_->GetIniFileName();
    EXPECT_TRUE(ini.startsWith(dir_.path()));
    // Read through IniFile, apart from the tool, so the file itself is proved and not just a
    // matching pair of save and load.
    EXPECT_EQ(platform::IniFile(ini).ReadString(QStringLiteral("Options"), QStringLiteral("DataDirectory")),
              QStringLiteral("D:\\data"));
    // Without this the value still in memory would pass the check after loading.
    tool_->GetOptionsObject()->DataDirectory.clear();
    tool_->LoadOptions();
    EXPECT_EQ(tool_->GetOptionsObject()->DataDirectory, QStringLiteral("D:\\data"));
    // No ServiceDirectory in the file: the program's folder.
    EXPECT_EQ(tool_->GetOptionsObject()->GetServiceDirectory() + u'/', platform::ProgramDir().endsWith(u'/')
                                                                          ? platform::ProgramDir()
                                                                          : platform::ProgramDir() + u'/');
    // This is the process-wide value that TearDown has to clear.
    EXPECT_EQ(ServiceDirectory(), tool_->GetOptionsObject()->GetServiceDirectory());
}

TEST_F(MainTool, MapsAndLayers)
{
    tool_->ClearMap(QStringLiteral("Neni")); // nothing
    // Clearing an unknown name does not create the map, unlike AddToMap and FindOrCreateMap.
    EXPECT_EQ(tool_->GetMapsEntity()->GetCount(), 0);
    // One call creates both the map and the layer, since neither name exists yet.
    tool_->AddToMap(QStringLiteral("Mapa"), QStringLiteral("Vrstva"));
    ASSERT_EQ(tool_->GetMapsEntity()->GetCount(), 1);
    EXPECT_EQ(tool_->GetLayersEntity()->GetCount(), 1);
    TRectEntity* map = tool_->FindOrCreateMap(QStringLiteral("Mapa"));
    EXPECT_EQ(map->GetCount(), 1);
    EXPECT_EQ(tool_->FindOrCreateMap(QString()), map); // the first map
    tool_->ClearMap(QStringLiteral("Mapa"));
    // The pointer taken before ClearMap is still good: the map is emptied, not replaced.
    EXPECT_EQ(map->GetCount(), 0);
    EXPECT_EQ(tool_->GetLayersEntity()->GetCount(), 1); // layers stay
    EXPECT_NE(tool_->GetDataEntity(), nullptr);
    EXPECT_NE(tool_->GetSourceEntity(), nullptr);
}

TEST_F(MainTool, AMapOfABlockIsDrawnIntoThePicture)
{
    blockwriter::TBlock block;
    block.lines.push_back(blockwriter::SquareLine(1, 1000, 1000, 100, 1, 0));
    blockwriter::TArea area;
    area.cislo = 1;
    area.barva = 11;
    area.znacka = 5;
    area.lineNo = 1;
    // The point lies in the middle of the square line: 1000 + 100 / 2 = 1050 on both axes.
    area.reference = {1050, 1050};
    block.areas.push_back(area);
    // Differs from the area's 11, so that an outline could be told from the fill.
    block.lines[0].barva = 13;
    block.Write(dir_.filePath("DET.BLK"));
    tool_->GetOptionsObject()->DataDirectory = dir_.path();
    TOffscreenPicture picture(QSize(120, 120));
    tool_->SetImage(&picture);
    QStringList done;
    tool_->OnToolDone = [&](const QString& name) { done << name; };
    tool_->AddToLayer(QStringLiteral("Plochy"), QStringLiteral("ARE"), dir_.filePath("DET.BLK"));
    // Checked without Pump: the layer is built before AddToLayer returns.
    EXPECT_TRUE(done.contains(QStringLiteral("TModelByScriptCreator")));
    tool_->ShowMap(QStringLiteral("Prazdna")); // an empty map draws nothing
    Pump();
    // White here proves that the red found below comes from the second ShowMap.
    EXPECT_EQ((picture.Bitmap()->pixel(60, 60) & 0xFFFFFF), 0xFFFFFFu);
    tool_->AddToMap(QStringLiteral("Mapa"), QStringLiteral("Plochy"));
    tool_->ShowMap(QStringLiteral("Mapa"));
    Pump();
    // The mask drops the alpha byte of the pixel, leaving red, green and blue.
    EXPECT_EQ((picture.Bitmap()->pixel(60, 60) & 0xFFFFFF), 0xFF0000u);
    // The map is fitted to the picture (an area of boundary lines: no outline).
    EXPECT_EQ((picture.Bitmap()->pixel(5, 5) & 0xFFFFFF), 0xFF0000u);
}

TEST_F(MainTool, TextMessagesOnlyWithTheProtocol)
{
    tool_->PostTextMsg(8, QStringLiteral("zpráva"), tool_);
    Pump();
    // Posting while no OnText handler is set leaves the tool without a memo device.
    EXPECT_EQ(tool_->MemoDevice(), nullptr);
    QStringList texts;
    tool_->OnText = [&](const QString& t) { texts << t; };
    tool_->PostTextMsg(8, QStringLiteral("zpráva"), tool_);
    Pump();
    // Two messages were posted but one arrives: the first, sent before OnText was set, is not kept
    // for later.
    EXPECT_EQ(texts, QStringList{QStringLiteral("zpráva")});
}

} // namespace
