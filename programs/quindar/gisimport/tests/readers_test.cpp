// The object, area and block readers on small written blocks.
#include "programs/quindar/gisimport/tests/gistesting.h"

#include "framework/kernel/stringlist.h"
#include "framework/spatial/polyelements.h"
#include "script/gis/brenkprops.h"

#include <QRandomGenerator>

#include <cmath>
#include <numbers>

using namespace framework;
using namespace quindar::gis;
using namespace script::gis;
using blockwriter::TArea;
using blockwriter::TBlock;
using blockwriter::TLine;
using blockwriter::TPointRec;
using blockwriter::TTextRec;

namespace {

// Null comes back both for an element that is no TSpaceEntity and for one whose properties are of
// another class. The tests dereference the result at once, so call it only on elements a reader
// has filled.
TBrenkProps* Props(TElement* e)
{
    auto* s = dynamic_cast<TSpaceEntity*>(e);
    return s ? dynamic_cast<TBrenkProps*>(s->GetProperties()) : nullptr;
}

// The pairs go into the list in the order given and the new list belongs to the caller, who puts
// it in a TOwned.
TPropertyList* Properties(std::initializer_list<std::pair<const char*, const char*>> items)
{
    auto* list = new TPropertyList;
    for (const auto& [name, value] : items)
        list->AddItem(QString::fromUtf8(name), QString::fromUtf8(value));
    return list;
}

// A line of two vertices from (x, y) to (x + dx, y + dy).
TLine Segment(qint32 cislo, double x, double y, double dx, double dy)
{
    TLine l;
    l.cislo = cislo;
    // Three vertices are stored: the start, the midpoint and the end. The midpoint lies on the
    // straight line between the other two, so it can be dropped without changing the shape.
    l.vertices = {{x, y}, {x + dx / 2, y + dy / 2}, {x + dx, y + dy}};
    return l;
}

class Readers : public gistesting::GisTest {};

TEST_F(Readers, PointsNegatedRangeCheckedAndReused)
{
    TBlock b;
    // Point 2 sits exactly on 2000000 and is kept, while point 3 is half a unit past it and is
    // dropped, so the upper bound is inclusive. Point 4 fails on a negative coordinate, and point
    // 5 is marked as deleted by its sixth value.
    b.points = {{1, 12, 3, 4, 1, 0, {1000, 2000}, 0.25}, {2, 12, 0, 0, 0, 0, {2000000, 2000000}, 0},
                {3, 12, 0, 0, 0, 0, {2000000.5, 5}, 0}, {4, 12, 0, 0, 0, 0, {-5, 5}, 0},
                {5, 12, 0, 0, 0, 1, {5, 5}, 0}};
    const QString block = Block(b);
    auto reader = Reader(block);
    TOwned<TPointString> layer(reader->ReadPoints());
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->GetCount(), 2); // the header, two out of range and a deleted one are not
    auto* p = dynamic_cast<TPointElement*>(layer->GetElement(0));
    // Both coordinates change sign on reading: 1000, 2000 in the file become -1000, -2000. The
    // angle is taken over unchanged.
    EXPECT_DOUBLE_EQ(p->GetX(), -1000);
    EXPECT_DOUBLE_EQ(p->GetY(), -2000);
    EXPECT_DOUBLE_EQ(p->Angle, 0.25);
    EXPECT_EQ(Props(p)->Cislo, 1);
    EXPECT_EQ(Props(p)->Barva, 3);
    EXPECT_EQ(Props(p)->Znacka, 4);
    EXPECT_EQ(layer->Name(), block + QStringLiteral(" PNT"));
    EXPECT_EQ(layer->GetPropertyAsString(QStringLiteral("TYPE")), QStringLiteral("PNT"));
    EXPECT_TRUE(ProtocolHas(QStringLiteral("Bod.c.3 je mimo rozsah")));
    EXPECT_TRUE(ProtocolHas(QStringLiteral("Bod.c.4 je mimo rozsah")));
    TOwned<TPointString> again(Reader(block)->ReadPoints());
    // The pointers are compared, not the contents. A second reader on the same block must find the
    // point in the register and hand out the same object instead of building another.
    EXPECT_EQ(again->GetElement(0), p);
}

TEST_F(Readers, MinSizeKeepsEndPointsOfSmallLines)
{
    TBlock b;
    // The line runs 3 units along each axis and has three vertices. With a MinSize of 5 only its
    // two ends remain, with 3 the midpoint stays as well.
    b.lines = {Segment(1, 1000, 1000, 3, 3)};
    TLine same;
    same.cislo = 2;
    // A single vertex gives a line without any length. It is dropped when MinSize is 0, but with a
    // positive MinSize it is kept and gets two vertices.
    same.vertices = {{1000, 1000}};
    b.lines.push_back(same);
    const QString block = Block(b);
    const struct {
        const char* minSize;
        int firstVertices;
        int secondVertices; // 0: dropped
    } cases[] = {{"5", 2, 2}, {"3", 3, 2}, {"0", 3, 0}};
    for (const auto& c : cases) {
        // Elements are reused through the register, so without this a round could be handed lines
        // already thinned under the previous round's MinSize.
        world->GetObjectModel()->FreeAll(); // a fresh register
        auto reader = Reader(block);
        TOwned<TPropertyList> props(Properties({{"@MinSize", c.minSize}}));
        // The properties have to be applied before ReadLines, because the size limit takes effect
        // while the vertices are being read.
        reader->ApplyLayerProperties(props.get());
        TOwned<TPolyLineString> layer(reader->ReadLines());
        ASSERT_EQ(layer->GetCount(), c.secondVertices ? 2 : 1) << c.minSize;
        EXPECT_EQ(dynamic_cast<TPolyLineElement*>(layer->GetElement(0))->GetCoordsCount(), c.firstVertices);
        if (c.secondVertices)
            EXPECT_EQ(dynamic_cast<TPolyLineElement*>(layer->GetElement(1))->GetCoordsCount(), c.secondVertices);
    }
}

TEST_F(Readers, LineSymbolsAndForcedColours)
{
    TBlock b;
    TLine s999 = Segment(1, 1000, 1000, 10, 0);
    // Symbol 999 gives no point and 1000 gives one, so the pair pins the lowest number for which a
    // line symbol is made.
    s999.symbol = 999;
    TLine s1000 = Segment(2, 2000, 2000, 10, 0);
    s1000.symbol = 1000;
    s1000.barva = 6;
    s1000.angle = 0.5;
    b.lines = {s999, s1000};
    b.points = {{1, 1, 7, 7, 0, 0, {10, 10}, 0}};
    // The first text record of a block is its header and the readers pass over it, so t is the
    // first real text.
    TTextRec header, t;
    t.barva = 7;
    t.text = "Les";
    b.texts = {header, t};
    const QString block = Block(b);
    TOwned<TPointString> symbols(Reader(block)->ReadLineSymbols());
    ASSERT_EQ(symbols->GetCount(), 1);
    auto* sym = dynamic_cast<TPointElement*>(symbols->GetElement(0));
    EXPECT_DOUBLE_EQ(sym->GetX(), -2000);
    // The symbol is turned a quarter circle from the angle of its line: 0.5 + 1.5708 = 2.0708
    // radians.
    EXPECT_DOUBLE_EQ(sym->Angle, 0.5 + std::numbers::pi / 2);
    EXPECT_EQ(Props(sym)->Znacka, 1000);
    EXPECT_EQ(Props(sym)->Barva, 6);

    // Zero is a real colour here and must not be taken for "no colour given", which is why the
    // test forces 0 and not some other number.
    TOwned<TPropertyList> forced(Properties({{"@Barva", "0"}}));
    const auto forcedReader = [&] {
        auto reader = Reader(block);
        reader->ApplyLayerProperties(forced.get());
        return reader;
    };
    // The register is emptied first, or elements read earlier without the forced colour could come
    // back with the colour they had.
    world->GetObjectModel()->FreeAll();
    TOwned<TPolyLineString> lines(forcedReader()->ReadLines());
    TOwned<TPointString> points(forcedReader()->ReadPoints());
    TOwned<TTextString> texts(forcedReader()->ReadTexts());
    TOwned<TPointString> forcedSymbols(forcedReader()->ReadLineSymbols());
    EXPECT_EQ(Props(lines->GetElement(1))->Barva, 0);
    EXPECT_EQ(Props(points->GetElement(0))->Barva, 0);
    EXPECT_EQ(Props(texts->GetElement(0))->Barva, 0);
    // Line symbols do not follow @Barva. The point keeps 6, the colour of its own line, while
    // lines, points and texts all turn to 0.
    EXPECT_EQ(Props(forcedSymbols->GetElement(0))->Barva, 6);
}

TEST_F(Readers, TextsByPositionWithSlopeAndCodePage)
{
    TBlock b;
    b.info = "CODEPAGE=1250\r\n";
    TTextRec header, flat, slanted, deleted;
    header.text = "hlavicka";
    // The file holds slopes in degrees and a small one is flattened: 0.5 is read as 0, while -15
    // below becomes about -0.2618 radians.
    flat.slope = 0.5;
    flat.start = {100, 200};
    // The letter a is written as \x61 because a hexadecimal escape takes in every hex digit that
    // follows, so a plain a would be swallowed by \xe8.
    flat.text = "\xe8\x61s"; // "ča" in Windows-1250
    // The number stored in the record is ignored. The text is numbered by its position after the
    // header, so Cislo is 1 and not 99.
    flat.cislo = 99;
    slanted.slope = -15;
    slanted.text = "B";
    deleted.textAtrib = ZrusenT;
    deleted.text = "zrusen";
    b.texts = {header, flat, slanted, deleted};
    const QString block = Block(b);
    TOwned<TTextString> layer(Reader(block)->ReadTexts());
    ASSERT_EQ(layer->GetCount(), 2);
    auto* first = dynamic_cast<TTextElement*>(layer->GetElement(0));
    auto* props = dynamic_cast<TBrenkTextProps*>(first->GetProperties());
    EXPECT_EQ(props->Cislo, 1);
    EXPECT_EQ(props->Slope, 0);
    EXPECT_EQ(props->CodePage, TCodePage::cpWindows);
    EXPECT_DOUBLE_EQ(first->GetX(), -100);
    EXPECT_DOUBLE_EQ(props->GetStartPoint()->GetY(), -200);
    // The element keeps its text in the encoding of the block, and the code page in its properties
    // is needed to decode it. Comparing Text directly would depend on that encoding.
    EXPECT_EQ(DecodeBlockText(first->Text, props->CodePage), QStringLiteral("čas"));
    auto* second = dynamic_cast<TBrenkTextProps*>(Props(layer->GetElement(1)));
    EXPECT_DOUBLE_EQ(second->Slope, -15 * std::numbers::pi / 180);
}

TEST_F(Readers, ShortTextFileGivesEmptyTextsAndMissingOneFailsTheLayer)
{
    TBlock b;
    TTextRec header, t;
    t.text = "x";
    b.texts = {header, t, t};
    const QString block = Block(b);
    // TN.TTX with the header's line only.
    QFile ttx(block + QStringLiteral("/TN.TTX"));
    ASSERT_TRUE(ttx.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ttx.write("hlavicka\r\n");
    ttx.close();
    TOwned<TTextString> layer(Reader(block)->ReadTexts());
    // Both texts stay in the layer although the file has no line for either of them; only their
    // wording is empty.
    ASSERT_EQ(layer->GetCount(), 2);
    EXPECT_EQ(dynamic_cast<TTextElement*>(layer->GetElement(0))->Text, QString());
    QFile::remove(block + QStringLiteral("/TN.TTX"));
    world->GetObjectModel()->FreeAll();
    // A missing text file gives a null layer and a message in the protocol. Missing points differ:
    // they give an empty layer, so callers of ReadTexts need a null check.
    EXPECT_EQ(Reader(block)->ReadTexts(), nullptr);
    EXPECT_TRUE(ProtocolHas(QStringLiteral("Chybný soubor Textů -") + block));
}

TEST_F(Readers, KindFiltersAndConditions)
{
    TBlock b;
    // The kind is added to the X coordinate, so the four points lie at different places: 120, 130,
    // 15 and 17.
    for (qint16 druh : {110, 120, 5, 7})
        b.points.push_back({qint32(b.points.size() + 1), druh, 0, 0, 0, 0, {10.0 + druh, 10}, 0});
    const QString block = Block(b);
    // "!" keeps only the listed values and "-" drops them. No field is called NENI, so nothing
    // matches it: "!" then empties the layer and "-" leaves it whole. An empty list filters
    // nothing, and a filter created for LINSYM does not thin out these points.
    const struct {
        const char* name;
        const char* value;
        const char* layerKind;
        std::vector<qint16> kept;
    } cases[] = {{"!DRUH", "110,120", "PNT", {110, 120}},
                 {"-DRUH", "5", "PNT", {110, 120, 7}},
                 {"!NENI", "1", "PNT", {}},
                 {"-NENI", "1", "PNT", {110, 120, 5, 7}},
                 {"!DRUH", "", "PNT", {110, 120, 5, 7}},
                 {"!DRUH", "5", "LINSYM", {110, 120, 5, 7}}};
    for (const auto& c : cases) {
        world->GetObjectModel()->FreeAll();
        TOwned<TPropertyList> props(Properties({{c.name, c.value}}));
        auto reader = Reader(block);
        reader->SetKindFilter(TBrenkManipulator::CreateKindFilter(QString::fromLatin1(c.layerKind), props.get()));
        TOwned<TPointString> layer(reader->ReadPoints());
        std::vector<qint16> kept;
        for (int i = 0; i < layer->GetCount(); ++i)
            kept.push_back(Props(layer->GetElement(i))->Druh);
        // The vectors are compared with their order, so the layer must also keep the points in the
        // order of the file.
        EXPECT_EQ(kept, c.kept) << c.name << "=" << c.value;
    }
    world->GetObjectModel()->FreeAll();
    auto reader = Reader(block);
    // The condition is an expression evaluated for each point over its fields. Kinds 110 and 120
    // pass, 5 and 7 do not.
    reader->Condition = QStringLiteral("Druh > 100");
    TOwned<TPointString> layer(reader->ReadPoints());
    EXPECT_EQ(layer->GetCount(), 2);
}

TEST_F(Readers, BadConditionShownOncePerLayer)
{
    TBlock b;
    // The loop makes 39 points, so an error reported for every point would show up as 39 messages
    // instead of one.
    for (qint32 i = 1; i < 40; ++i)
        b.points.push_back({i, 1, 0, 0, 0, 0, {double(i), 1}, 0});
    const QString block = Block(b);
    auto reader = Reader(block);
    reader->Condition = QStringLiteral("Druh > > (");
    TOwned<TPointString> layer(reader->ReadPoints());
    // A condition that cannot be evaluated rejects nothing: all 39 points are kept.
    EXPECT_EQ(layer->GetCount(), 39);
    EXPECT_EQ(ui.shown.count(QStringLiteral("Condition processing Error\r\nDruh > > (")), 1);
    TOwned<TPointString> second(reader->ReadPoints());
    EXPECT_EQ(ui.shown.size(), 2); // the next layer shows it once again
}

TEST_F(Readers, CutRectangleEdgesAndLayerMembership)
{
    TBlock b;
    b.points = {{1, 1, 0, 0, 0, 0, {100, 100}, 0}, {2, 1, 0, 0, 0, 0, {500, 500}, 0}};
    TTextRec header, far;
    // This text lies far outside the rectangle and is still expected in the layer below, since
    // ReadTexts does not apply the cut.
    far.start = {900000, 900000};
    b.texts = {header, far};
    const QString block = Block(b);
    // The rectangle is in the negated coordinates of the elements, not in those of the file. Point
    // 1 at 100, 100 becomes -100, -100, which is exactly a corner, so a point on the edge counts
    // as inside. Every call makes a new rectangle.
    const auto cut = [] {
        auto* r = new TRectEntity;
        r->GetRectangle()->IncludePoint(-200, -200);
        r->GetRectangle()->IncludePoint(-100, -100);
        return r;
    };
    auto reader = Reader(block);
    reader->SetCutRectangle(cut());
    TOwned<TPointString> points(reader->ReadPoints());
    ASSERT_EQ(points->GetCount(), 1);
    EXPECT_EQ(Props(points->GetElement(0))->Cislo, 1);
    TOwned<TTextString> texts(reader->ReadTexts());
    EXPECT_EQ(texts->GetCount(), 1);

    // A point failing the condition stays alive in the layer that holds it.
    auto other = Reader(block);
    TOwned<TPointString> kept(other->ReadPoints());
    TElement* first = kept->GetElement(0);
    auto picky = Reader(block);
    picky->Condition = QStringLiteral("Cislo = 2");
    TOwned<TPointString> picked(picky->ReadPoints());
    EXPECT_EQ(picked->GetCount(), 1);
    EXPECT_EQ(kept->GetElement(0), first);
    EXPECT_EQ(kept->GetCount(), 2);
}

TEST_F(Readers, MissingFilesGiveEmptyNamedLayers)
{
    TBlock b;
    b.writePoints = false;
    b.writeAreas = false;
    b.writeLines = false;
    const QString block = Block(b);
    TOwned<TPointString> points(Reader(block)->ReadPoints());
    // A block without its point file still gives a layer with the usual name, and the failure is
    // told only by the protocol. Callers cannot take a non-null layer as proof that the file was
    // there.
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->GetCount(), 0);
    EXPECT_EQ(points->Name(), block + QStringLiteral(" PNT"));
    EXPECT_TRUE(ProtocolHas(QStringLiteral("Chyba čtení Bodů -") + block));
    TBlock headerOnly;
    // This block has a line but no area records, so the area layer must come out empty even though
    // the line names area 1.
    headerOnly.lines = {blockwriter::SquareLine(1, 0, 0, 10, 1, 0)};
    const QString other = Block(headerOnly, QStringLiteral("HDR.BLK"));
    TOwned<TAreaString> areas(Reader(other)->ReadAreas());
    EXPECT_EQ(areas->GetCount(), 0);
}

// Area 1 is the outer square, area 2 an island inside it.
TBlock Island()
{
    TBlock b;
    // The outer square covers 1000 to 1100 and the inner one 1040 to 1060 on both axes, so the
    // second lies wholly inside the first.
    b.lines = {blockwriter::SquareLine(1, 1000, 1000, 100, 1, 0), blockwriter::SquareLine(2, 1040, 1040, 20, 2, 1)};
    TArea outer;
    outer.cislo = 1;
    outer.lineNo = 1;
    outer.reference = {1010, 1010};
    // The nesting is recorded at both ends: the outer area says that it has children, and the
    // inner one names its parent in paterNo.
    outer.hasChildren = 1;
    TArea inner;
    inner.cislo = 2;
    inner.lineNo = 2;
    inner.paterNo = 1;
    inner.reference = {1050, 1050};
    b.areas = {outer, inner};
    return b;
}

TEST_F(Readers, AreasShareTheLineLayersElements)
{
    const QString block = Block(Island());
    TOwned<TPolyLineString> lines(Reader(block)->ReadLines());
    TOwned<TAreaString> areas(Reader(block)->ReadAreas());
    ASSERT_EQ(areas->GetCount(), 2);
    auto* outer = dynamic_cast<TPolyLineAreaElement*>(areas->GetElement(0));
    ASSERT_NE(outer, nullptr);
    // The boundary of the area is the very object in the line layer and not a copy, so a change to
    // the line is also a change to the area.
    EXPECT_EQ(outer->GetElement(0), lines->GetElement(0));
    EXPECT_EQ(Props(outer)->Cislo, 1);
    EXPECT_DOUBLE_EQ(outer->GetX(), -1010);
    ASSERT_NE(outer->GetHoles(), nullptr);
    EXPECT_EQ(outer->GetHoles()->GetCount(), 1);
    // Read again from the register: no second hole.
    TOwned<TAreaString> again(Reader(block)->ReadAreas());
    EXPECT_EQ(again->GetElement(0), outer);
    EXPECT_EQ(outer->GetHoles()->GetCount(), 1);
    // GetAreaWithHoles builds a new area with coordinates of its own, which the caller has to
    // free.
    TOwned<TAreaElement> plain(outer->GetAreaWithHoles());
    // The sign of an area depends on the direction of its ring, hence the absolute value. The
    // whole area is the full 100 x 100 = 10000; the hole's 400 is not taken off.
    EXPECT_NEAR(std::fabs(plain->GetWholeArea()), 100 * 100, 1e-6);
    ASSERT_NE(plain->GetHoles(), nullptr);
    auto* hole = dynamic_cast<TAreaElement*>(plain->GetHoles()->GetElement(0));
    EXPECT_NEAR(std::fabs(hole->GetWholeArea()), 20 * 20, 1e-6);
}

TEST_F(Readers, RingsAndSkippedRecords)
{
    TBlock b = Island();
    // The copy still uses the island's line, and with paterNo 0 it has no parent. Its size of
    // 0.001 alone is the reason for leaving it out.
    TArea tiny = b.areas[1];
    tiny.cislo = 3;
    tiny.paterNo = 0;
    tiny.size = 0.001;
    TArea flagged = tiny;
    flagged.cislo = 4;
    // The size is raised to 10 so that the record can no longer be skipped for being small, and
    // only the flag is tested.
    flagged.size = 10;
    flagged.flags = 2;
    b.areas.push_back(tiny);
    b.areas.push_back(flagged);
    const QString block = Block(b);
    auto reader = Reader(block);
    reader->ReadAreaAsBoundary = true;
    TOwned<TAreaString> areas(reader->ReadAreas());
    ASSERT_EQ(areas->GetCount(), 2);
    auto* ring = dynamic_cast<TAreaElement*>(areas->GetElement(0));
    // The exact class is compared because dynamic_cast would also accept a derived class. In this
    // mode the area must be a plain ring and not a chain of shared lines.
    EXPECT_EQ(typeid(*ring), typeid(TAreaElement));
    EXPECT_NEAR(std::fabs(ring->GetWholeArea()), 100 * 100, 1e-6);
    EXPECT_EQ(dynamic_cast<TBrenkAreaProps*>(Props(ring))->LineNo, 1);
    // Small and flagged records are skipped silently; they are not errors and must leave nothing
    // in the protocol.
    EXPECT_TRUE(Protocol().isEmpty()) << Protocol().join(QLatin1Char('|')).toStdString();
}

TEST_F(Readers, FirstLineSearchedWhenTheRecordsLineDoesNotBorder)
{
    TBlock b = Island();
    b.areas[0].lineNo = 2; // borders area 2, not area 1
    const QString block = Block(b);
    TOwned<TAreaString> areas(Reader(block)->ReadAreas());
    ASSERT_EQ(areas->GetCount(), 2);
    // The area is still read, so the line number in its record is only a starting hint. When it
    // does not fit, the reader looks for a bordering line itself.
    EXPECT_EQ(Props(areas->GetElement(0))->Cislo, 1);
}

// A ring of `count` lines (each with two vertices) around area 1.
TBlock LongRing(int count)
{
    TBlock b;
    for (int i = 0; i < count; ++i) {
        // Line i covers the arc from a0 to a1 on a circle of radius 1000, counterclockwise, which
        // puts area 1 on its left.
        const double a0 = 2 * std::numbers::pi * i / count, a1 = 2 * std::numbers::pi * (i + 1) / count;
        TLine l;
        l.cislo = i + 1;
        l.vertices = {{5000 + 1000 * std::cos(a0), 5000 + 1000 * std::sin(a0)},
                      {5000 + 1000 * std::cos(a1), 5000 + 1000 * std::sin(a1)}};
        // The last end is copied from the first start, because the sine and cosine of a full turn
        // are rounded and the ring might not close exactly.
        if (i + 1 == count)
            l.vertices[1] = b.lines.front().vertices[0];
        l.leftArea = 1;
        l.nextForward = {i + 1 == count ? 1 : i + 2, 1};
        l.nextBackward = {i == 0 ? count : i, 0};
        b.lines.push_back(l);
    }
    TArea a;
    a.cislo = 1;
    a.lineNo = 1;
    b.areas = {a};
    return b;
}

TEST_F(Readers, BoundaryWalksAreBounded)
{
    // The two ways of reading differ by one in what they accept: a ring may have at most 9999
    // lines, a chain 10000. The rows stand on both sides of each limit.
    const struct {
        int lines;
        bool ring;
        bool read;
    } cases[] = {{9999, true, true}, {10000, true, false}, {10000, false, true}, {10001, false, false}};
    for (const auto& c : cases) {
        world->GetObjectModel()->FreeAll();
        // The name joins the number of lines and the mode, 9999 as a ring giving R99991.BLK, so
        // that every case has a block of its own.
        const QString block = Block(LongRing(c.lines), QStringLiteral("R%1%2.BLK").arg(c.lines).arg(c.ring));
        auto reader = Reader(block);
        reader->ReadAreaAsBoundary = c.ring;
        TOwned<TAreaString> areas(reader->ReadAreas());
        EXPECT_EQ(areas->GetCount(), c.read ? 1 : 0) << c.lines << " ring " << c.ring;
    }
}

TEST_F(Readers, ParentsNamingThemselvesOrACycle)
{
    TBlock b;
    b.lines = {blockwriter::SquareLine(1, 0, 0, 10, 1, 0), blockwriter::SquareLine(2, 100, 0, 10, 2, 0),
               blockwriter::SquareLine(3, 200, 0, 10, 3, 0)};
    TArea a1, a2, a3;
    // Areas 1 and 2 name each other as parent and area 3 names itself, so simply following the
    // parents would never end. All three must still be read, with the loops reported.
    a1.cislo = 1, a1.lineNo = 1, a1.paterNo = 2;
    a2.cislo = 2, a2.lineNo = 2, a2.paterNo = 1;
    a3.cislo = 3, a3.lineNo = 3, a3.paterNo = 3;
    b.areas = {a1, a2, a3};
    const QString block = Block(b);
    TOwned<TAreaString> areas(Reader(block)->ReadAreas());
    EXPECT_EQ(areas->GetCount(), 3);
    EXPECT_TRUE(ProtocolHas(QStringLiteral("Plocha č. 2 je ve vlastním řetězu otců.")));
    EXPECT_TRUE(ProtocolHas(QStringLiteral("Jako otce má plocha č.3 sama sebe !")));
}

TEST_F(Readers, OverlongParentChainsEnd)
{
    TBlock b;
    // Each area has the next one as its parent and the last has none, so area 1 stands below a
    // chain of 1002 parents. There is no cycle here, only length.
    const int n = 1003;
    for (int i = 1; i <= n; ++i) {
        b.lines.push_back(blockwriter::SquareLine(i, 20.0 * i, 0, 10, i, 0));
        TArea a;
        a.cislo = i;
        a.lineNo = i;
        a.paterNo = i < n ? i + 1 : 0;
        b.areas.push_back(a);
    }
    const QString block = Block(b);
    TOwned<TAreaString> areas(Reader(block)->ReadAreas());
    EXPECT_EQ(areas->GetCount(), n);
    // An area whose chain is too long is read without its parents and reported; the layer still
    // holds all 1003 areas.
    EXPECT_TRUE(ProtocolHas(QStringLiteral("načtena bez otců")));
}

TEST_F(Readers, DamagedReferencesAreReportedAndSkipped)
{
    TBlock b = Island();
    TLine past = Segment(3, 10, 10, 5, 5);
    past.lastVertex = 1000000;
    TLine reversed = Segment(4, 10, 10, 5, 5);
    reversed.firstVertex = 5;
    reversed.lastVertex = 2;
    TLine huge = Segment(5, 10, 10, 5, 5);
    // The span from first to last vertex is 4000000000, more than the 2147483647 a qint32 can
    // hold, so the range cannot be checked by a 32-bit difference.
    huge.firstVertex = -2000000000;
    huge.lastVertex = 2000000000;
    b.lines.push_back(past);
    b.lines.push_back(reversed);
    b.lines.push_back(huge);
    b.lines[1].nextForward = {99999, 1}; // the island's link leaves the file
    const QString block = Block(b);
    TOwned<TPolyLineString> lines(Reader(block)->ReadLines());
    EXPECT_EQ(lines->GetCount(), 2);
    // The blank after the number belongs to the match, so that 3 is not found in the message of a
    // line such as 30.
    for (const char* n : {"č. 3 ", "č. 4 ", "č. 5 "})
        EXPECT_TRUE(ProtocolHas(QStringLiteral("Linie ") + QString::fromUtf8(n))) << n;
    TOwned<TAreaString> areas(Reader(block)->ReadAreas());
    EXPECT_EQ(areas->GetCount(), 1);
    EXPECT_TRUE(ProtocolHas(QStringLiteral("nelze načíst další linii vlevo")));
}

// Every file of a block cut short or with bytes changed at random: the
// layers read what they can and nothing crashes.
TEST_F(Readers, MutatedBlocksReadWithoutCrash)
{
    TBlock b = Island();
    b.points = {{1, 1, 0, 0, 0, 0, {10, 10}, 0}};
    TTextRec header, t;
    t.text = "a";
    b.texts = {header, t, t};
    b.info = "OPSANYOBDELNIKBLOKU=0 0 2000 2000\r\nCODEPAGE=852\r\n";
    const QString clean = Block(b, QStringLiteral("CLEAN.BLK"));
    // The seed is fixed, so every run damages the blocks in the same way and a failure can be
    // repeated.
    QRandomGenerator random(43);
    const char* files[] = {"TN.CRD", "TN.LIN", "TN.ARE", "TN.PNT", "TN.TBX", "TN.TTX", "INFO.TXT"};
    for (int round = 0; round < 60; ++round) {
        const QString block = dir.path() + QStringLiteral("/M%1.BLK").arg(round);
        QDir().mkpath(block);
        for (const char* f : files) {
            QFile in(clean + QLatin1Char('/') + QLatin1String(f));
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            QByteArray bytes = in.readAll();
            // About one file in three is cut. The new length is below the old one, so at least one
            // byte goes and the file may end up empty, which is why the next loop checks for that
            // again.
            if (random.bounded(3) == 0 && !bytes.isEmpty())
                bytes.truncate(random.bounded(bytes.size()));
            for (int k = random.bounded(12); k > 0 && !bytes.isEmpty(); --k)
                bytes[random.bounded(bytes.size())] = char(random.bounded(256));
            QFile out(block + QLatin1Char('/') + QLatin1String(f));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        // Each damaged block is read in both area modes, with the register emptied between them so
        // that the second pass really reads the files again.
        for (bool ring : {false, true}) {
            world->GetObjectModel()->FreeAll();
            auto reader = Reader(block);
            reader->ReadAreaAsBoundary = ring;
            TOwned<TPolyLineString> lines(reader->ReadLines());
            TOwned<TAreaString> areas(reader->ReadAreas());
            TOwned<TPointString> points(reader->ReadPoints());
            TOwned<TPointString> symbols(reader->ReadLineSymbols());
            TOwned<TTextString> texts(reader->ReadTexts());
            // The area layer may be null here. Chains are also turned into plain areas, because
            // that step goes through their lines and holes once more.
            for (int i = 0; areas && i < areas->GetCount(); ++i)
                if (auto* chain = dynamic_cast<TPolyLineAreaElement*>(areas->GetElement(i)))
                    Free(chain->GetAreaWithHoles());
        }
    }
    Protocol();
}

} // namespace
