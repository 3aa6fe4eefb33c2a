#pragma once
// A world for the GIS import tests: the protocol texts of the readers are
// collected, the block register is the world's.
#include "programs/quindar/gisimport/blockreader.h"
#include "programs/quindar/gisimport/gisimport.h"
#include "programs/quindar/gisimport/protocol.h"
#include "programs/quindar/gisimport/tests/blockwriter.h"

#include "framework/kernel/application.h"
#include "framework/kernel/world.h"
#include "platform/ui/interaction.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace gistesting {

// Records what would be shown in message boxes.
class TRecordingUi : public platform::Interaction {
public:
    void Inform(const QString& text, const QString&) override { shown << text; }
    void Warn(const QString& text, const QString&) override { shown << text; }
    void Error(const QString& text, const QString&) override { shown << text; }
    // Echoes the answer passed in by the caller, so a question never blocks a test.
    platform::Answer Ask(const QString&, platform::Buttons, platform::Answer a, const QString&) override { return a; }
    bool AskText(const QString&, QString&, const QString&) override { return false; }
    QString ChooseFile(const QString&, const QString&, const QString&, bool) override { return {}; }
    QString ChooseDirectory(const QString&, const QString&) override { return {}; }
    QStringList shown;
};

class GisTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The import classes are registered before the world is made and its hooks are installed.
        quindar::gis::RegisterGisImportClasses();
        world = new framework::TWorld;
        world->InstallApplicationHooks();
        auto* tool = new quindar::gis::TProtocolTool;
        tool->OnText = [this](const QString& text) { protocol << text; };
        world->SetMainTool(tool);
        platform::SetUi(&ui);
    }
    void TearDown() override
    {
        // The interface is a member of the fixture, so the global pointer to it is cleared before
        // the fixture goes away.
        platform::SetUi(nullptr);
        framework::Free(world);
    }
    // The protocol texts posted so far.
    QStringList Protocol()
    {
        // Posted texts reach the list only when messages are processed, so read it through here
        // and not from the member directly.
        framework::Application().ProcessMessages();
        return protocol;
    }
    bool ProtocolHas(const QString& piece)
    {
        for (const QString& text : Protocol())
            if (text.contains(piece))
                return true;
        return false;
    }
    QString Block(const blockwriter::TBlock& block, const QString& name = QStringLiteral("DET.BLK"))
    {
        // A second block under the same name overwrites the first; give another name to have two
        // in one test.
        return block.Write(dir.path() + QLatin1Char('/') + name);
    }
    // A reader of the block with its settings.
    framework::TOwned<quindar::gis::TBrenKBlokReader> Reader(const QString& block)
    {
        framework::TOwned<quindar::gis::TBrenKBlokReader> reader(new quindar::gis::TBrenKBlokReader);
        reader->Create(block);
        return reader;
    }

    QTemporaryDir dir;
    framework::TWorld* world = nullptr;
    QStringList protocol;
    TRecordingUi ui;
};

} // namespace gistesting
