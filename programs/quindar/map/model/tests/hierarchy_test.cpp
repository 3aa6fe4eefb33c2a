// The forest hierarchy of the map built from a DET block, and the block-layer tools.
#include "programs/quindar/map/model/hierarchy.h"

#include "programs/quindar/gisimport/tests/gistesting.h"

#include "framework/kernel/classes.h"
#include "framework/kernel/stringlist.h"
#include "framework/spatial/polyelements.h"

using namespace framework;
using namespace quindar::map;
using platform::db::TFieldType;

namespace {

// Sets up the named entities that the reader and the layer tools work on: DATA with LAYERS and
// HIERARCHY below it, and the DATAMODEL script beside DATA. The tests give the reader no more than
// a directory and look for its results here.
class Hierarchy : public gistesting::GisTest {
protected:
    void SetUp() override
    {
        // The base fixture provides the world, so it has to be set up before anything is hung in
        // it.
        GisTest::SetUp();
        nodes::RegisterMapNodeClasses();
        RegisterMapHierarchyTools();
        TEntity* model = world->GetObjectModel();
        // These are handed over to the object model by SetNextElement; the fixture keeps plain
        // pointers and deletes none of them.
        data = new TOwnerEntity;
        data->SetName(QStringLiteral("DATA"));
        model->SetNextElement(data);
        layers = new TRectEntity;
        layers->SetName(QStringLiteral("LAYERS"));
        data->SetNextElement(layers);
        hierarchy = new TRectEntity;
        hierarchy->SetName(QStringLiteral("HIERARCHY"));
        data->SetNextElement(hierarchy);
        auto* script = new TStringListElement;
        script->SetName(QStringLiteral("DATAMODEL"));
        model->SetNextElement(script);
        dataModel = script;
    }

    // Areas side by side, kind 110, with their rows of P0110.DBF.
    QString DetBlock(const QString& name, const std::vector<std::vector<QVariant>>& rows)
    {
        blockwriter::TBlock b;
        for (size_t i = 0; i < rows.size(); ++i) {
            const qint32 n = qint32(i + 1);
            // Square n starts at x = 1000 + 100n and is 50 wide, so number 1 covers 1100 to 1150
            // and number 4 covers 1400 to 1450. The gaps keep the areas from touching.
            b.lines.push_back(blockwriter::SquareLine(n, 1000 + 100.0 * n, 1000, 50, n, 0));
            blockwriter::TArea a;
            a.cislo = n;
            a.druh = 110;
            a.lineNo = n;
            // The middle of the square, 25 from its sides.
            a.reference = {1025 + 100.0 * n, 1025};
            b.areas.push_back(a);
        }
        const QString block = Block(b, name);
        std::vector<std::vector<QVariant>> withNumbers;
        for (size_t i = 0; i < rows.size(); ++i) {
            auto row = rows[i];
            // Puts the area's number in front of the row. It equals cislo above, and that pairs a
            // table row with its area.
            row.insert(row.begin(), QVariant(int(i + 1)));
            withNumbers.push_back(row);
        }
        // The field order must match the rows: the number inserted above, then the five values
        // each test passes in.
        blockwriter::WriteTable(block, QStringLiteral("P0110.DBF"),
                                {{QStringLiteral("CISLO"), TFieldType::ftInteger},
                                 {QStringLiteral("LHC"), TFieldType::ftString, 6},
                                 {QStringLiteral("ODDELENI"), TFieldType::ftString, 3},
                                 {QStringLiteral("DILEC"), TFieldType::ftString, 1},
                                 {QStringLiteral("POROST"), TFieldType::ftString, 1},
                                 {QStringLiteral("SKUPINA"), TFieldType::ftString, 2}},
                                withNumbers);
        return block;
    }

    TEntity* Child(TEntity* parent, const char* name)
    {
        // A null parent gives null, so calls can be nested along a path and checked once at the
        // end.
        return parent ? dynamic_cast<TEntity*>(parent->FindElementByName(QString::fromLatin1(name))) : nullptr;
    }

    TEntity* data = nullptr;
    TRectEntity* layers = nullptr;
    TRectEntity* hierarchy = nullptr;
    TStringListElement* dataModel = nullptr;
};

TEST_F(Hierarchy, AreasGroupedIntoTheForestTree)
{
    // The first two rows agree in every key and must end in one group. The third has no SKUPINA,
    // and the fourth differs from DIL onward in a second branch of the same LHC.
    DetBlock(QStringLiteral("det.blk"), {{"123", "1", "a", "1", "1"},
                                         {"123", "1", "a", "1", "1"},
                                         {"123", "1", "a", "1", ""},
                                         {"123", "2", "b", "3", "2"}});
    // The pattern is in upper case and the file in lower case, so the match has to ignore case.
    dataModel->AddItem(QStringLiteral("ARE"), QStringLiteral("*.BLK"));
    TGordNacti reader;
    reader.Directory = dir.path();
    reader.DoIt();
    // The protocol is printed if the reader fails, which shows the reason in the test output.
    EXPECT_FALSE(reader.Failed()) << Protocol().join(QLatin1Char('|')).toStdString();
    TEntity* lhc = Child(hierarchy, "123");
    ASSERT_NE(lhc, nullptr);
    EXPECT_EQ(lhc->ClassName(), QStringLiteral("TLHC"));
    EXPECT_NE(dynamic_cast<nodes::TLHC*>(lhc), nullptr);
    // The path follows ODDELENI, DILEC and POROST of the first row; a missing step anywhere shows
    // up as null here.
    TEntity* stand = Child(Child(Child(lhc, "1"), "a"), "1");
    ASSERT_NE(stand, nullptr);
    EXPECT_NE(dynamic_cast<nodes::TPorost*>(stand), nullptr);
    auto* group = dynamic_cast<nodes::TPorostniSkupina*>(Child(stand, "1"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetLHC(), lhc);
    EXPECT_EQ(group->GetPorost(), stand);
    TEntity* geometry = Child(group, "GEOMETRY");
    ASSERT_NE(dynamic_cast<TAreaString*>(geometry), nullptr);
    // Two areas carry the same keys, so both are collected under one group.
    EXPECT_EQ(geometry->GetCount(), 2);
    EXPECT_EQ(group->GetGeometry(), geometry);
    EXPECT_FALSE(group->GetNoGeometry());
    // Both areas inside the stand group's rectangle: world x from -1250 to -1100.
    EXPECT_DOUBLE_EQ(group->GetMinX(), -1250);
    EXPECT_DOUBLE_EQ(group->GetMaxX(), -1100);
    // The fourth square reaches 1450, which is -1450 in world x, so the rectangle of the whole
    // hierarchy must have grown over the other branch too.
    EXPECT_DOUBLE_EQ(hierarchy->GetMinX(), -1450);
    // The row with an empty SKUPINA gets a node of its own under this name.
    EXPECT_NE(Child(stand, "___"), nullptr);
    // The areas stay in their layer, the one layer is the collection itself.
    TEntity* filed = Child(layers, "ARE_det");
    ASSERT_NE(filed, nullptr);
    auto* layer = dynamic_cast<TAreaString*>(filed->GetElement(0));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->Name(), QStringLiteral("DETTEMP"));
    EXPECT_EQ(layer->GetCount(), 4);
    // The same pointer in both places: the group refers to the layer's area and holds no copy.
    EXPECT_EQ(geometry->GetElement(0), layer->GetElement(0));
}

TEST_F(Hierarchy, MissingPiecesEndQuietly)
{
    TGordNacti reader;
    reader.Directory = dir.path();
    reader.DoIt(); // an empty script names no block
    EXPECT_TRUE(reader.Failed());
    EXPECT_EQ(hierarchy->GetCount(), 0);
    // From here on the fixture's pointer to the script is stale and must not be used in this test.
    world->GetObjectModel()->FreeElement(dataModel);
    TGordNacti none;
    none.DoIt();
    EXPECT_TRUE(none.Failed());
}

TEST_F(Hierarchy, BlockLayersFiledByKindAndBlock)
{
    // Sets the properties by name, in the form the tools read them from a layer.
    auto layer = [](const char* block, const char* type) {
        auto* l = new TAreaString;
        l->SetPropertyAsString(QStringLiteral("BlockName"), QString::fromLatin1(block));
        l->SetPropertyAsString(QStringLiteral("TYPE"), QString::fromLatin1(type));
        return l;
    };
    TOwned<TRectEntity> model(new TRectEntity);
    TAreaString* first = layer("/data/DET.BLK", "ARE");
    model->SetNextElement(first);
    // A path with a drive and backslashes must give LES just as one with slashes gives DET.
    model->SetNextElement(layer("C:\\mapy\\LES.BLK", "ARE"));
    model->SetNextElement(layer("/data/DET.BLK", "ARE"));
    model->SetNextElement(layer("/data/NOBLOCK", "PNT"));
    TBlockLayersTool files;
    files.SetInput(model.get());
    files.SetOutput(layers);
    files.DoIt();
    ASSERT_NE(Child(layers, "ARE_DET"), nullptr);
    EXPECT_EQ(Child(layers, "ARE_DET")->GetCount(), 2);
    EXPECT_EQ(Child(layers, "ARE_LES")->GetCount(), 1);
    // The path without the .BLK extension yields an empty block name, so the type stands before a
    // bare underscore.
    EXPECT_EQ(Child(layers, "PNT_")->GetCount(), 1);
    EXPECT_EQ(BlockNameOfLayer(first), QStringLiteral("DET"));

    TOwned<TEntity> found(new TEntity);
    TFindBlockLayer find;
    // Lower case on purpose: the search has to match DET and ARE without regard to case.
    find.LayerName = QStringLiteral("det");
    find.LayerType = QStringLiteral("are");
    // The same model is searched after the filing, so finding two layers also shows that filing
    // left them in its input.
    find.SetInput(model.get());
    find.SetOutput(found.get());
    find.DoIt();
    EXPECT_EQ(found->GetCount(), 2);
}

TEST_F(Hierarchy, NodeClassesFollowTheForestOnes)
{
    // A class registered again under the same name: the later one is made.
    EXPECT_EQ(FindElementClass(QStringLiteral("TLHC")), &nodes::TLHC::StaticClass());
    // The name is given without the leading T and still leads to the class.
    TOwned<TElement> made(CreateElementByName(QStringLiteral("Oddeleni")));
    EXPECT_NE(dynamic_cast<nodes::TOddeleni*>(made.get()), nullptr);
    nodes::TGeometryElement element;
    EXPECT_TRUE(element.GetNoGeometry());
    // Asking for the geometry creates it, which is why GetNoGeometry changes its answer between
    // the two checks.
    TRectEntity* geometry = element.GetGeometry();
    EXPECT_FALSE(element.GetNoGeometry());
    auto* other = new TRectEntity;
    other->SetName(QStringLiteral("GEOMETRY"));
    // Replaces the geometry made above; the count of 1 shows that the old one did not stay beside
    // it.
    element.SetGeometry(other);
    EXPECT_EQ(element.GetCount(), 1);
    EXPECT_EQ(element.GetGeometry(), other);
    // The replaced pointer is compared with null and not followed any more.
    EXPECT_NE(geometry, nullptr);
}

} // namespace
