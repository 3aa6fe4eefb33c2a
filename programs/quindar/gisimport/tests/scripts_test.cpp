// Layer scripts, their paths, the models built from them and the import sources.
#include "programs/quindar/gisimport/importsources.h"
#include "programs/quindar/gisimport/modelcreator.h"
#include "programs/quindar/gisimport/tests/gistesting.h"

#include "framework/interpret/interpret.h"
#include "framework/kernel/classes.h"

#include <QFileInfo>

using namespace framework;
using namespace quindar::gis;

namespace {

class Scripts : public gistesting::GisTest {
protected:
    // The lines are fed in one at a time, as a property line belongs to the layer before it.
    // Output is valid only after DoIt, and the caller owns the result.
    TOwned<TModelScript> Build(const QStringList& lines, const QString& dataDir)
    {
        TModelScriptCreator creator;
        creator.DataDirectory = dataDir;
        for (const QString& line : lines)
            creator.SetNextLayer(line);
        creator.DoIt();
        return TOwned<TModelScript>(dynamic_cast<TModelScript*>(creator.Output()));
    }
    // The layer still belongs to the script, so the script must outlive the pointer.
    TLayerScript* Layer(TModelScript* script, int i) { return dynamic_cast<TLayerScript*>(script->GetElement(i)); }
    QString Dir(const QString& name)
    {
        const QString path = dir.path() + QLatin1Char('/') + name;
        QDir().mkpath(path);
        return path;
    }
};

TEST_F(Scripts, LinesMakeLayersWithTheirProperties)
{
    // Three layers result. The first @COLOR stands before any layer and is lost; "nonsense" has no
    // equals sign, "=X" no name, and FOO is no known kind. None of them ends the PNT layer or
    // shows up as a property.
    auto script = Build({QStringLiteral("@COLOR=1"), QStringLiteral("lin = A.BLK"), QStringLiteral(" PNT=B.BLK"),
                         QStringLiteral("@COLOR= 5 "), QStringLiteral("!DRUH=1,2"), QStringLiteral("nonsense"),
                         QStringLiteral("=X"), QStringLiteral("FOO=bar"), QStringLiteral("ELEMENT=Register")},
                        dir.path());
    ASSERT_NE(script, nullptr);
    ASSERT_EQ(script->GetCount(), 3);
    EXPECT_EQ(Layer(script.get(), 0)->Name(), QStringLiteral("lin"));
    // A layer without property lines has a null list, not an empty one, so the pointer must be
    // checked before use.
    EXPECT_EQ(Layer(script.get(), 0)->Properties(), nullptr);
    TLayerScript* points = Layer(script.get(), 1);
    ASSERT_NE(points->Properties(), nullptr);
    EXPECT_EQ(points->Properties()->GetCount(), 2);
    EXPECT_EQ(points->Properties()->GetValueByName(QStringLiteral("@COLOR")), QStringLiteral("5"));
    // A plain name is joined to the data directory with a backslash, and it is returned although
    // no such block exists on the disk.
    EXPECT_EQ(points->Paths(), QStringList{dir.path() + QStringLiteral("\\B.BLK")});
    EXPECT_TRUE(Layer(script.get(), 2)->Paths().isEmpty());

    TStringListFromModelScript back;
    back.SetInput(script.get());
    back.DoIt();
    TOwned<TStringListElement> lines(dynamic_cast<TStringListElement*>(back.Output()));
    QStringList texts;
    for (int i = 0; i < lines->GetCount(); ++i)
        texts << lines->GetItemName(i) + QLatin1Char('=') + lines->GetValue(i);
    // The lines come back trimmed and without those that were ignored. The extra parentheses keep
    // the macro from splitting the braced list at its commas.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("lin=A.BLK"), QStringLiteral("PNT=B.BLK"), QStringLiteral("@COLOR=5"),
                                  QStringLiteral("!DRUH=1,2"), QStringLiteral("ELEMENT=Register")}));
}

TEST_F(Scripts, GoIntoDirsKeepsOnePlus)
{
    // The setting has no field of its own in the description text: a leading plus stands for it.
    // Setting it twice must not add a second plus, and clearing it restores the pattern.
    TLayerScript layer;
    layer.Description = QStringLiteral("*.BLK");
    layer.SetGoIntoDirs(true);
    layer.SetGoIntoDirs(true);
    EXPECT_EQ(layer.Description, QStringLiteral("+*.BLK"));
    layer.SetGoIntoDirs(false);
    EXPECT_EQ(layer.Description, QStringLiteral("*.BLK"));
}

TEST_F(Scripts, PathsExpandedInTreeOrder)
{
    const QString data = Dir(QStringLiteral("DATA"));
    // Blocks are directories, and here even x.txt is one. Only plain.shp, made below, is a file,
    // which lets the cases tell the two apart.
    for (const char* sub : {"A.BLK", "b.blk", "SUB/C.BLK", "SUB/x.txt", "other"})
        QDir().mkpath(data + QLatin1Char('/') + QLatin1String(sub));
    QFile(data + QStringLiteral("/plain.shp")).open(QIODevice::WriteOnly);
    const auto names = [](const QStringList& paths) {
        QStringList out;
        // The directory of the test changes from run to run, so only the last part of each path is
        // compared. That part is cut at a forward slash, which is why DATA\\MISSING.BLK stays in
        // one piece.
        for (const QString& p : paths)
            out << QFileInfo(p).fileName();
        return out;
    };
    // A plus also searches subdirectories, whose finds come before those of the directory itself.
    // Patterns ignore case. ARE looks for directories and RAS for files, so *.SHP finds plain.shp
    // only with RAS. A pattern without a match gives no path, but a name without wildcards is
    // passed on even if it is missing.
    const struct {
        const char* line;
        QStringList found;
    } cases[] = {
        {"ARE=+*.BLK", {QStringLiteral("C.BLK"), QStringLiteral("b.blk"), QStringLiteral("A.BLK")}},
        {"ARE=*.blk", {QStringLiteral("b.blk"), QStringLiteral("A.BLK")}},
        {"ARE=SUB\\*.BLK", {QStringLiteral("C.BLK")}},
        {"RAS=*.SHP", {QStringLiteral("plain.shp")}},
        {"ARE=*.SHP", {}},
        {"ARE=+NOTHING*", {}},
        {"ARE=MISSING.BLK", {QStringLiteral("DATA\\MISSING.BLK")}},
    };
    for (const auto& c : cases) {
        auto script = Build({QString::fromLatin1(c.line)}, data);
        EXPECT_EQ(names(Layer(script.get(), 0)->Paths()), c.found) << c.line;
    }
    // An absolute path is taken as it stands, with its slashes, and nothing is put in front of it.
    auto absolute = Build({QStringLiteral("ARE=") + data + QStringLiteral("/A.BLK")}, QString());
    EXPECT_EQ(Layer(absolute.get(), 0)->Paths(), QStringList{data + QStringLiteral("/A.BLK")});
}

TEST_F(Scripts, LinkCyclesAreNotWalked)
{
    const QString data = Dir(QStringLiteral("LOOP"));
    QDir().mkpath(data + QStringLiteral("/IN/D.BLK"));
    // The link leads from IN back to the directory above it, so a walk that followed links would
    // meet IN again and again.
    ASSERT_TRUE(QFile::link(data, data + QStringLiteral("/IN/back")));
    const TDirSurfer surfer(data, QStringLiteral("*.BLK"), TDirSurfer::Directories, true);
    // The block must be listed exactly once; a second entry would mean that the walk had gone
    // through the link.
    ASSERT_EQ(surfer.Result().size(), 1);
    EXPECT_TRUE(surfer.Result().front().endsWith(QStringLiteral("D.BLK")));
}

TEST_F(Scripts, ModelHoldsOneInterpreterLayerPerLine)
{
    const QString data = Dir(QStringLiteral("MAP"));
    blockwriter::TBlock b;
    b.points = {{1, 1, 0, 0, 0, 0, {100, 100}, 0}, {2, 1, 0, 0, 0, 0, {5000, 5000}, 0}};
    b.info = "OPSANYOBDELNIKBLOKU=0 0 5000 5000\r\n";
    for (const char* name : {"A.BLK", "B.BLK", "C.BLK"})
        b.Write(data + QLatin1Char('/') + QLatin1String(name));
    blockwriter::TBlock far = b;
    far.info = "OPSANYOBDELNIKBLOKU=900000 900000 900100 900100\r\n";
    far.Write(data + QStringLiteral("/FAR.BLK"));
    // Four lines give two layers, as the lines with @ only add properties to the layer in front of
    // them.
    auto script = Build({QStringLiteral("PNT=*.BLK"), QStringLiteral("@COLOR=3"), QStringLiteral("ELEMENT=Register"),
                         QStringLiteral("@Name=reg")},
                        data);
    TModelByScriptCreator creator;
    creator.SetInput(script.get());
    creator.DoIt();
    TOwned<TRectEntity> model(dynamic_cast<TRectEntity*>(creator.Output()));
    ASSERT_EQ(model->GetCount(), 2);
    auto* layer = dynamic_cast<TInterpretLayer*>(model->GetElement(0));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->Name(), QStringLiteral("*.BLK"));
    EXPECT_EQ(layer->LayerType, QStringLiteral("PNT"));
    // The pattern matches four blocks, and each becomes one child of the interpreter layer.
    // FAR.BLK is among them because no area of interest is set yet.
    ASSERT_EQ(layer->GetCount(), 4);
    EXPECT_TRUE(layer->GetElement(0)->Name().endsWith(QStringLiteral("FAR.BLK PNT")));
    // The property loses its @ on the way from the script to the layer that was read.
    EXPECT_EQ(layer->GetElement(0)->GetPropertyAsString(QStringLiteral("COLOR")), QStringLiteral("3"));
    // ELEMENT makes an object by class name with a T put in front, so Register becomes TRegister,
    // and @Name sets its name.
    EXPECT_EQ(model->GetElement(1)->ClassName(), QStringLiteral("TRegister"));
    EXPECT_EQ(model->GetElement(1)->Name(), QStringLiteral("reg"));

    // An area of interest around the first point's corner: FAR is skipped,
    // with CutLayer the points outside are cut.
    auto all = Build({QStringLiteral("PNT=*.BLK")}, data);
    const struct {
        bool cut;
        int layers;
        int points;
    } cases[] = {{false, 4, 2}, {true, 4, 1}};
    for (const auto& c : cases) {
        world->GetObjectModel()->FreeAll();
        TModelByScriptCreator area;
        // The area is given in negated coordinates. The first point, 100, 100 in the file, lies on
        // its corner at -100, -100 and the second is far outside.
        area.MinX = -200;
        area.MinY = -200;
        area.MaxX = -100;
        area.MaxY = -100;
        // Without CutLayer the area only decides which blocks are read, and both points stay. With
        // it the points are cut too and one is left.
        area.CutLayer = c.cut;
        area.SetInput(all.get());
        area.DoIt();
        TOwned<TRectEntity> m(dynamic_cast<TRectEntity*>(area.Output()));
        auto* l = dynamic_cast<TEntity*>(m->GetElement(0));
        int layers = 0;
        for (int i = 0; i < l->GetCount(); ++i)
            layers += l->GetElement(i) ? 1 : 0;
        EXPECT_EQ(layers, 3) << c.cut; // FAR.BLK outside
        EXPECT_EQ(dynamic_cast<TEntity*>(l->GetElement(0))->GetCount(), c.points) << c.cut;
    }
    EXPECT_TRUE(ui.shown.isEmpty());
}

TEST_F(Scripts, AreaOfInterestNeedsFourValues)
{
    TModelByScriptCreator c;
    // MinX is left out here, so three values are set and there is no area yet.
    c.MinY = 1;
    c.MaxX = 2;
    c.MaxY = 3;
    EXPECT_FALSE(c.HasAreaOfInterest());
    c.MinX = 1;
    EXPECT_TRUE(c.HasAreaOfInterest());
    // DeltaX moves both sides: 1 and 2 become 101 and 102. Width then keeps MinX and sets MaxX to
    // 101 + 50 = 151, which puts the centre at 126.
    c.SetPropertyAsString(QStringLiteral("DeltaX"), QStringLiteral("100"));
    EXPECT_EQ(c.MinX, 101);
    EXPECT_EQ(c.MaxX, 102);
    c.SetPropertyAsString(QStringLiteral("Width"), QStringLiteral("50"));
    EXPECT_EQ(c.MaxX, 151);
    EXPECT_EQ(c.GetPropertyAsString(QStringLiteral("CenterX")).toDouble(), 126);
    // An unknown class gives null and one message to the user, so the result must be checked.
    EXPECT_EQ(TModelByScriptCreator::CreateElement(QStringLiteral("NoSuchThing"), nullptr), nullptr);
    EXPECT_EQ(ui.shown.size(), 1);
}

TEST_F(Scripts, DynamicModelBuildsOneDirectoryAtATime)
{
    const QString data = Dir(QStringLiteral("DYN"));
    blockwriter::TBlock b;
    b.points = {{1, 1, 0, 0, 0, 0, {100, 100}, 0}};
    b.Write(data + QStringLiteral("/ONE/A.BLK"));
    b.Write(data + QStringLiteral("/TWO/B.BLK"));
    auto script = Build({QStringLiteral("PNT=+*.BLK")}, data);
    TModelScriptToDynamicModel split;
    split.SetInput(script.get());
    split.DoIt();
    TOwned<TDynamicModel> dynamic(dynamic_cast<TDynamicModel*>(split.Output()));
    // The pattern finds blocks in two directories, and each directory becomes one element.
    ASSERT_EQ(dynamic->GetCount(), 2);
    EXPECT_NE(dynamic_cast<TModelScript*>(dynamic->GetElement(0)), nullptr);
    // Until Active is set the elements are the scripts themselves. From then on GetElement builds
    // the model for the index asked for.
    dynamic->Active = true;
    TElement* first = dynamic->GetElement(0);
    ASSERT_NE(dynamic_cast<TRectEntity*>(first), nullptr);
    // Asking for the same index again must return the model already built and not build it a
    // second time.
    EXPECT_EQ(dynamic->GetElement(0), first);
    EXPECT_EQ(dynamic->ActualIndex, 0);
    // Another index builds the model of that directory, and ActualIndex and ActualModel move on to
    // it.
    TElement* second = dynamic->GetElement(1);
    EXPECT_EQ(dynamic->ActualIndex, 1);
    EXPECT_EQ(dynamic->ActualModel(), second);
}

TEST_F(Scripts, ImportSources)
{
    TOwned<TElement> made(CreateElementByName(QStringLiteral("TBrenKImportSource")));
    auto* source = dynamic_cast<TBrenKImportSource*>(made.get());
    ASSERT_NE(source, nullptr);
    // Setting NewBlock works as a command: each time it adds a node, and the first time also the
    // group that holds the nodes.
    for (const char* path : {"A.BLK", "B.BLK", "C.BLK"})
        source->SetPropertyAsString(QStringLiteral("NewBlock"), QString::fromLatin1(path));
    // An empty value creates the group of rasters but puts no node into it, so the source has two
    // groups afterwards.
    source->SetPropertyAsString(QStringLiteral("NewRaster"), QString());
    ASSERT_EQ(source->GetCount(), 2);
    auto* blocks = source->FindElementOfClass<TBrenKImportBlocks>();
    ASSERT_EQ(blocks->GetCount(), 3);
    EXPECT_EQ(dynamic_cast<TImportSourceNode*>(blocks->GetElement(2))->Source, QStringLiteral("C.BLK"));
    EXPECT_EQ(source->FindElementOfClass<TBrenKImportRasters>()->GetCount(), 0);
    // A group that was never asked for does not exist, so the search gives null.
    EXPECT_EQ(source->FindElementOfClass<TBrenKImportLibraries>(), nullptr);
    // The command cannot be read back; the last path is found only in its node.
    EXPECT_EQ(source->GetPropertyAsString(QStringLiteral("NewBlock")), QString());
}

} // namespace
