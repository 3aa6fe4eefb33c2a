/*
 * Turns one shape file into a layer of points, lines or areas whose attributes come from the dBase
 * table beside it. ReadShapeLayer opens the file, matches its shape type to the kind asked for and
 * walks the shapes, making elements in world coordinates whose property records hold the table and
 * a row number. A lambda numbers and registers each element except holes, then adds it to the
 * layer or frees it, as filter and condition decide. The property records share one table cursor,
 * so HasAttributeData has to select the row before GetAttribute reads.
 */
#include "programs/quindar/gisimport/shapereader.h"

#include "programs/quindar/gisimport/manipulator.h"

#include "framework/spatial/polyelements.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/fs/filenames.h"
#include "platform/fs/paths.h"
#include "script/gis/brenkprops.h"
#include "script/gis/brenkregisters.h"

#include <QFileInfo>

#include <shapefil.h>

#include <memory>

namespace quindar::gis {

using namespace framework;

namespace {

// The attribute record of a shape object: its row of the .DBF beside.
template <class Base>
class TShapeProps : public Base {
public:
    // Shared by the objects of the layer, so the table lives as long as one of them holds it; null
    // when there is no readable table.
    std::shared_ptr<platform::db::TTable> Table;
    int Row = 0;

    bool HasAttribute(const QString& name) override { return Table && Table->FindField(name); }
    bool HasAttributeData() override
    {
        // Rows count from 1; a table with fewer rows than the file has shapes leaves the later
        // shapes without data.
        if (!Table || Row < 1 || Row > Table->RecordCount())
            return false;
        Table->SetRecNo(Row);
        return true;
    }
    QString GetAttribute(const QString& name) override
    {
        // Reads whichever row the cursor is on and does not move it to Row. An unknown column
        // gives an empty string.
        platform::db::TField* field = Table ? Table->FindField(name) : nullptr;
        return field ? field->AsString() : QString();
    }
    void SetAttribute(const QString&, const QString&) override {}
    QString GetDBFName() override { return Table ? Table->TableName() : QString(); }
};

// Both signs end up negative: 5 and -5 each become -5.
double World(double v) { return v < 0 ? v : -v; }

std::shared_ptr<platform::db::TTable> TableBeside(const QString& shp)
{
    const QString dbf = platform::ChangeFileExt(shp, QStringLiteral(".DBF"));
    const QString found = platform::ResolveInDir(platform::ExtractFileDir(dbf), platform::ExtractFileName(dbf));
    if (!QFileInfo(found).isFile())
        return nullptr;
    auto table = std::make_shared<platform::db::TTable>(QStringLiteral("ShapeDBF"));
    table->SetTableType(platform::db::TTableType::ttDBase);
    table->SetTableName(found);
    table->SetReadOnly(true);
    try {
        table->Open();
    } catch (const std::exception&) {
        // A table that cannot be opened counts as none, so the shapes still load, without
        // attributes.
        return nullptr;
    }
    return table;
}

template <class Element>
void AddVertices(Element* element, const SHPObject* shape, int from, int to)
{
    TRectangle* rect = element->GetRectangle();
    for (int i = from; i < to; ++i) {
        auto* c = new T2DCoordinate;
        c->SetX(World(shape->padfX[i]));
        c->SetY(World(shape->padfY[i]));
        element->SetNextElement(c);
        // The rectangle grows by the converted coordinates, the same ones the vertices hold.
        rect->IncludePoint(c->GetX(), c->GetY());
    }
}

// The signed trapezoid sum of a ring in the file's coordinates: below zero
// clockwise (an outer ring of a shape file), above zero a hole.
double RingSign(const SHPObject* shape, int from, int to)
{
    // Twice the ring's area with a sign. The clockwise square (0,0), (0,1), (1,1), (1,0), (0,0)
    // sums 0 + 2 + 0 + 0 = 2 and gives -2. The ring has to repeat its first vertex at the end, as
    // no closing edge is added here.
    double sum = 0;
    for (int i = from; i + 1 < to; ++i)
        sum += (shape->padfX[i + 1] - shape->padfX[i]) * (shape->padfY[i + 1] + shape->padfY[i]);
    return -sum;
}

bool IsPointType(int t) { return t == SHPT_POINT || t == SHPT_POINTZ || t == SHPT_POINTM || t == SHPT_MULTIPOINT || t == SHPT_MULTIPOINTZ || t == SHPT_MULTIPOINTM; }
bool IsArcType(int t) { return t == SHPT_ARC || t == SHPT_ARCZ || t == SHPT_ARCM; }
bool IsPolygonType(int t) { return t == SHPT_POLYGON || t == SHPT_POLYGONZ || t == SHPT_POLYGONM; }

struct TShapeCloser {
    void operator()(SHPInfo* h) const { SHPClose(h); }
};
struct TObjectFreer {
    void operator()(SHPObject* o) const { SHPDestroyObject(o); }
};

} // namespace

TSpaceEntityString* ReadShapeLayer(const QString& kind, const QString& path, TStringListElement* properties)
{
    const QString file = platform::MapPath(path);
    std::unique_ptr<SHPInfo, TShapeCloser> handle(SHPOpen(QFile::encodeName(file).constData(), "rb"));
    if (!handle)
        return nullptr;
    int count = 0, type = 0;
    double minBound[4], maxBound[4];
    SHPGetInfo(handle.get(), &count, &type, minBound, maxBound);
    TSpaceEntityString* layer = nullptr;
    if (kind == QLatin1String("PNT") && IsPointType(type))
        layer = new TPointString;
    else if (kind == QLatin1String("LIN") && IsArcType(type))
        layer = new TPolyLineString;
    else if (kind == QLatin1String("ARE") && IsPolygonType(type))
        layer = new TAreaString;
    // Reached with no layer when the kind is unknown or does not fit the file's type, such as LIN
    // for a polygon file.
    if (!layer)
        return nullptr;
    layer->SetName(path + QLatin1Char(' ') + kind);
    layer->SetPropertyAsString(QStringLiteral("BlockName"), path);
    layer->SetPropertyAsString(QStringLiteral("TYPE"), kind);
    const auto table = TableBeside(file);
    // The layer's filter, condition and forced values, as a block's.
    TOwned<TBrenKReader> settings(new TBrenKReader);
    settings->BlockName = path;
    settings->SetKindFilter(TBrenkManipulator::CreateKindFilter(kind, properties));
    settings->ApplyLayerProperties(properties);
    // The kind is one of the three by now, so the last branch stands for ARE.
    const QString letter = kind == QLatin1String("PNT") ? QStringLiteral("B")
                           : kind == QLatin1String("LIN") ? QStringLiteral("L")
                                                          : QStringLiteral("P");
    qint32 number = 0;
    // Registered under their numbers, so that their columns are found.
    script::gis::TBrenkBlockRegister* reg = settings->GetRegister();
    // Numbers count the objects made, not those kept: if the second of three is filtered out, the
    // layer holds 1 and 3. Properties, forced values and registration come first, so that filter
    // and condition get the finished object.
    const auto keep = [&](TSpaceEntity* e, script::gis::TBrenkProps* props) {
        props->Cislo = ++number;
        e->SetProperties(props);
        if (settings->BarvaForced())
            props->Barva = settings->GetBarva();
        if (settings->ZnackaForced())
            props->Znacka = settings->GetZnacka();
        if (reg)
            reg->AddObject(e);
        if (settings->PassesKindFilter(letter, e) && settings->PassesCondition(e))
            layer->AddElementAndInclude(e);
        else
            Free(e);
    };
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<SHPObject, TObjectFreer> shape(SHPReadObject(handle.get(), i));
        // A null shape has no vertices and is skipped. Its table row is skipped with it, since the
        // row follows from i and not from the objects made.
        if (!shape || shape->nVertices <= 0)
            continue;
        const auto props = [&](auto* made) {
            made->Table = table;
            // Shapes count from 0 and table rows from 1, so shape 0 has row 1. The points of a
            // multipoint and the parts of one shape share a row.
            made->Row = i + 1;
            return made;
        };
        if (IsPointType(type)) {
            for (int v = 0; v < shape->nVertices; ++v) {
                auto* point = new TPointElement;
                point->SetX(World(shape->padfX[v]));
                point->SetY(World(shape->padfY[v]));
                keep(point, props(new TShapeProps<script::gis::TBrenkPointProps>));
            }
            continue;
        }
        // A shape without a part list is read as one part holding all its vertices.
        const int parts = std::max(shape->nParts, 1);
        TAreaElement* outer = nullptr;
        for (int p = 0; p < parts; ++p) {
            const int from = shape->nParts ? shape->panPartStart[p] : 0;
            // A part ends where the next one starts, the last at the vertex count: with starts 0
            // and 5 and 9 vertices the parts are 0 to 4 and 5 to 8.
            const int to = p + 1 < shape->nParts ? shape->panPartStart[p + 1] : shape->nVertices;
            if (from < 0 || to > shape->nVertices || to - from < 2)
                continue;
            if (IsArcType(type)) {
                auto* line = new TPolyLineElement;
                AddVertices(line, shape.get(), from, to);
                keep(line, props(new TShapeProps<script::gis::TBrenkLineProps>));
                continue;
            }
            auto* ring = new TAreaElement;
            AddVertices(ring, shape.get(), from, to);
            // A hole goes to the latest outer ring and bypasses keep, so it gets no number,
            // properties or filtering of its own. A ring turned like a hole with no outer ring
            // before it is taken as an outer ring, as is one whose sum is zero.
            if (RingSign(shape.get(), from, to) > 0 && outer) {
                outer->AddHole(ring);
                continue;
            }
            outer = ring;
            keep(ring, props(new TShapeProps<script::gis::TBrenkAreaProps>));
            if (!ring->IsOwnedBy(layer))
                outer = nullptr;
        }
    }
    return layer;
}

} // namespace quindar::gis
