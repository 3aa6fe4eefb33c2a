// Shape files of a layer script read into layers with their .DBF columns.
#include "programs/quindar/gisimport/modelcreator.h"
#include "programs/quindar/gisimport/shapereader.h"
#include "programs/quindar/gisimport/tests/gistesting.h"

#include "framework/spatial/polyelements.h"

#include <shapefil.h>

#include <cmath>

using namespace framework;
using namespace quindar::gis;
using platform::db::TFieldType;

namespace {

// Fixture that builds small shape files in the test's own folder, so that each expected number can
// be traced to the literal vertices passed to Write.
class Shapes : public gistesting::GisTest {
protected:
    // Writes NAME.shp of one shape type with the given objects (parts of
    // x, y vertices) and NAME.dbf with a column KOD per object.
    QString Write(const char* name, int type, const std::vector<std::vector<std::vector<double>>>& objects)
    {
        const QString base = dir.path() + QLatin1Char('/') + QLatin1String(name);
        // Shapelib is given the path without an extension; the returned path adds .shp.
        SHPHandle h = SHPCreate(QFile::encodeName(base).constData(), type);
        std::vector<std::vector<QVariant>> rows;
        int n = 0;
        for (const auto& parts : objects) {
            std::vector<int> starts;
            std::vector<double> xs, ys;
            for (const auto& part : parts) {
                // A part starts at the index of its first vertex: two rings of five vertices give
                // starts 0 and 5.
                starts.push_back(int(xs.size()));
                // The bound takes whole x, y pairs only; an odd last value would be dropped.
                for (size_t i = 0; i + 1 < part.size(); i += 2) {
                    xs.push_back(part[i]);
                    ys.push_back(part[i + 1]);
                }
            }
            SHPObject* o = SHPCreateObject(type, -1, int(starts.size()), starts.data(), nullptr, int(xs.size()),
                                           xs.data(), ys.data(), nullptr, nullptr);
            // Shape number -1 appends, so shapes keep the order of `objects`, and row n of the
            // table belongs to shape n.
            SHPWriteObject(h, -1, o);
            SHPDestroyObject(o);
            rows.push_back({QStringLiteral("K%1").arg(++n)});
        }
        // Closed before the caller reads the file, since Shapelib completes the header on closing.
        SHPClose(h);
        blockwriter::WriteTable(dir.path(), QLatin1String(name) + QStringLiteral(".dbf"),
                                {{QStringLiteral("KOD"), TFieldType::ftString, 4}}, rows);
        return base + QStringLiteral(".shp");
    }
};

TEST_F(Shapes, PolygonsWithHolesPointsAndLines)
{
    // An outer ring clockwise and a hole counter-clockwise, in S-JTSK east-north (negative).
    const QString areas = Write("plochy", SHPT_POLYGON,
                                {{{-100, -100, -100, 0, 0, 0, 0, -100, -100, -100},
                                  {-60, -60, -40, -60, -40, -40, -60, -40, -60, -60}}});
    TOwned<TSpaceEntityString> layer(ReadShapeLayer(QStringLiteral("ARE"), areas, nullptr));
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->GetCount(), 1);
    auto* area = dynamic_cast<TAreaElement*>(layer->GetElement(0));
    ASSERT_NE(area, nullptr);
    EXPECT_DOUBLE_EQ(area->GetMinX(), -100);
    ASSERT_NE(area->GetHoles(), nullptr);
    EXPECT_EQ(area->GetHoles()->GetCount(), 1);
    // The outer ring is 100 by 100; the 20 by 20 hole is not subtracted, or 9600 would be
    // expected. The absolute value makes the ring's direction irrelevant.
    EXPECT_NEAR(std::fabs(area->GetWholeArea()), 10000, 1e-6);
    EXPECT_EQ(area->GetPropertyAsString(QStringLiteral("KOD")).trimmed(), QStringLiteral("K1"));
    EXPECT_EQ(layer->GetPropertyAsString(QStringLiteral("TYPE")), QStringLiteral("ARE"));
    // A polygon file is no point layer.
    EXPECT_EQ(ReadShapeLayer(QStringLiteral("PNT"), areas, nullptr), nullptr);

    // Positive values are the blocks' (Y, X): negated.
    const QString points = Write("body", SHPT_POINT, {{{700000, 1050000}}, {{-5, -6}}});
    TOwned<TSpaceEntityString> pts(ReadShapeLayer(QStringLiteral("PNT"), points, nullptr));
    ASSERT_EQ(pts->GetCount(), 2);
    // The X property shows the negation: 700000 in the file becomes -700000.
    EXPECT_DOUBLE_EQ(pts->GetElement(0)->GetPropertyAsString(QStringLiteral("X")).toDouble(), -700000);
    EXPECT_EQ(pts->GetElement(1)->GetPropertyAsString(QStringLiteral("KOD")).trimmed(), QStringLiteral("K2"));

    const QString lines = Write("linie", SHPT_ARC, {{{-1, -1, -2, -2, -3, -1}}});
    TStringListElement props;
    // The table has only the column KOD. With this property the same file gives a layer without
    // elements, and with no properties it gives its one line.
    props.AddItem(QStringLiteral("!CISLO"), QStringLiteral("7"));
    TOwned<TSpaceEntityString> none(ReadShapeLayer(QStringLiteral("LIN"), lines, &props));
    EXPECT_EQ(none->GetCount(), 0);
    TOwned<TSpaceEntityString> all(ReadShapeLayer(QStringLiteral("LIN"), lines, nullptr));
    ASSERT_EQ(all->GetCount(), 1);
    EXPECT_EQ(dynamic_cast<TPolyLineElement*>(all->GetElement(0))->GetCoordsCount(), 3);
    // A file that does not exist gives null, unlike the empty layer above.
    EXPECT_EQ(ReadShapeLayer(QStringLiteral("ARE"), dir.path() + QStringLiteral("/neni.shp"), nullptr), nullptr);
}

TEST_F(Shapes, AScriptLineNamesAShapeFile)
{
    Write("plochy", SHPT_POLYGON, {{{-100, -100, -100, 0, 0, 0, 0, -100, -100, -100}}});
    TModelScriptCreator creator;
    // The script line names the file without a folder, so the folder has to come from here before
    // DoIt.
    creator.DataDirectory = dir.path();
    creator.SetNextLayer(QStringLiteral("ARE=plochy.shp"));
    creator.DoIt();
    // Owned here and declared before the builder, which gets only a raw pointer to it: the script
    // is destroyed after the builder.
    TOwned<TElement> script(creator.Output());
    TModelByScriptCreator builder;
    builder.SetInput(script.get());
    builder.DoIt();
    TOwned<TRectEntity> model(dynamic_cast<TRectEntity*>(builder.Output()));
    auto* layer = dynamic_cast<TEntity*>(model->GetElement(0));
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->GetCount(), 1);
    // Three levels are checked: the model holds the script's layer, that holds one nested entity,
    // and that holds the one polygon.
    EXPECT_EQ(dynamic_cast<TEntity*>(layer->GetElement(0))->GetCount(), 1);
}

} // namespace
