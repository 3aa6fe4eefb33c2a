// Sheet indexes, map-sheet systems, the base-map grid, the conditional
// recursor and the element index.
#include "programs/quindar/map/model/customrecursor.h"
#include "programs/quindar/map/model/elementindex.h"
#include "programs/quindar/map/model/mapmodel.h"
#include "programs/quindar/map/model/mapspaces.h"
#include "programs/quindar/map/model/mapszm.h"

#include "framework/kernel/world.h"
#include "framework/model/componentstream.h"
#include "framework/model/extended80.h"
#include "framework/model/loader.h"
#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <numbers>

using namespace framework;
using namespace quindar::map;

namespace {

// Makes a tree without an index and returns it as a plain rectangle. Prune therefore treats it as
// an empty leaf. Once inserted it belongs to the tree it was put in.
TRectEntity* Box(double minX, double minY, double maxX, double maxY)
{
    auto* r = new TSpaceTree;
    r->GetRectangle()->IncludePoint(minX, minY);
    r->GetRectangle()->IncludePoint(maxX, maxY);
    return r;
}

TEST(SheetIndex, ColumnsByXSpacesByYStrictEdges)
{
    TOwned<TSpaceTree> tree(new TSpaceTree);
    TRectEntity* a = Box(0, 0, 10, 10);
    TRectEntity* b = Box(0, 10, 10, 20);
    TRectEntity* c = Box(10, 0, 20, 10);
    TRectEntity* wide = Box(2, 20, 12, 30); // centre x 7: joins the first column
    // Inserted out of order, so the index has to do the ordering. c opens a column from 10 to 20;
    // b has its centre at 5 and opens one before it; a goes before b because b starts at 10, above
    // the centre 5.
    for (TRectEntity* s : {c, b, a, wide})
        tree->InsertSpace(s);
    ASSERT_EQ(tree->GetColumnCount(), 2);
    EXPECT_EQ(tree->GetColumn(0)->GetCount(), 3);
    EXPECT_EQ(tree->GetColumn(0)->GetElement(0), a);
    // The wide box stretched its column from 10 to 12, and the growth in y went up to the tree.
    EXPECT_DOUBLE_EQ(tree->GetColumn(0)->GetMaxX(), 12);
    EXPECT_DOUBLE_EQ(tree->GetMaxY(), 30);
    const struct {
        double x, y;
        TRectEntity* found;
    } cases[] = {{5, 5, a}, {5, 15, b}, {15, 5, c}, {10, 5, nullptr}, {5, 10, nullptr}, {5, 25, wide}, {-1, 5, nullptr}};
    // Points on shared edges belong to no box. For x = 10 the first column, now 0 to 12, is
    // searched, but a needs 10 < 10.
    for (const auto& k : cases)
        EXPECT_EQ(tree->FindAt(k.x, k.y), k.found) << k.x << " " << k.y;
    EXPECT_EQ(FindAtDepth(tree.get(), 1, 5, 5), a);
    EXPECT_EQ(FindAtDepth(tree.get(), 1, 50, 5), nullptr);
    EXPECT_EQ(FindAtDepth(tree.get(), 0, 0, 0), tree.get()); // edges of the tree count
    tree->Prune(); // leaves without an index go with their columns
    EXPECT_TRUE(tree->IsIndexEmpty());
    EXPECT_EQ(tree->GetColumnCount(), 0);
    TSpaceTree empty;
    // The count between the two HasMatrix checks is what creates the matrix.
    EXPECT_FALSE(empty.HasMatrix());
    EXPECT_EQ(empty.GetColumnCount(), 0);
    EXPECT_TRUE(empty.HasMatrix());
}

// Gives each test a fresh world with one sheet system in it. The world owns the system, and the
// plain pointer is good for as long as the world lives.
class Sheets : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The model classes are registered before a world is made.
        RegisterMapModelClasses();
        world.reset(new TWorld);
        system = new TSMO;
        world->GetObjectModel()->SetNextElement(system);
    }
    TOwned<TWorld> world;
    TSMO* system = nullptr;
};

TEST_F(Sheets, SheetGeometryAndNames)
{
    // The abbreviation is cut to four characters. Sheet (0, 0) is 25000 by 20000 and has its upper
    // right corner at the origin.
    TSMO_50* kolin = system->CreateSheet50(0, 0, QStringLiteral("KOLINX"), QStringLiteral("Kolin"));
    EXPECT_EQ(kolin->GetZkratka(), QStringLiteral("KOLI"));
    EXPECT_DOUBLE_EQ(kolin->GetMinX(), -25000);
    EXPECT_DOUBLE_EQ(kolin->GetMaxX(), 0);
    EXPECT_DOUBLE_EQ(kolin->GetMinY(), -20000);
    EXPECT_EQ(kolin->GetFullName(), QStringLiteral("Kolin  "));
    // 25000 on the ground at 1:50000 makes 0.5 on paper.
    EXPECT_DOUBLE_EQ(kolin->GetPageWidth(), 0.5);
    kolin->CreateSheets10();
    EXPECT_EQ(kolin->GetColumnCount(), 5);
    TSMO_10* first = kolin->FindSheet10(0, 0);
    ASSERT_NE(first, nullptr);
    // Column 0 is the rightmost, from -5000 to 0: column numbers grow to the left and row numbers
    // downward.
    EXPECT_DOUBLE_EQ(first->GetMinX(), -5000);
    EXPECT_DOUBLE_EQ(first->GetMaxY(), 0);
    TSMO_10* holder = kolin->FindSheet10(6, 2);
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->Name().endsWith(QStringLiteral("6-2")));
    // A 1:10000 sheet covers two columns and two rows of 1:5000 sheets and is found by its even
    // numbers. Its 1:5000 sheets must be created before FindSheet5 can find them.
    for (int c = 0; c < 10; c += 2)
        for (int r = 0; r < 10; r += 2)
            kolin->FindSheet10(c, r)->CreateDetail();
    TSMO_5* sheet5 = kolin->FindSheet5(4, 7);
    ASSERT_NE(sheet5, nullptr);
    EXPECT_EQ(sheet5->GetFullName(), QStringLiteral("Kolin  4-7"));
    // Its upper neighbour is 4-6: the neighbour full name holds four blanks.
    EXPECT_EQ(sheet5->GetTopMSFullName(), QStringLiteral("Kolin    4-6"));
    EXPECT_EQ(sheet5->GetTopMSName(), QStringLiteral("KOLI 4-6"));
    EXPECT_EQ(sheet5->GetTopSheet(), kolin->FindSheet5(4, 6));
    // Nothing lies to the right of column 0: the full name says so in a word, the short name is
    // empty.
    EXPECT_EQ(kolin->GetRightMSFullName(), QStringLiteral("Není"));
    EXPECT_EQ(kolin->GetRightMSName(), QString());
    // Column 1 lies to the left of column 0, so each of the two sheets must now name the other as
    // its neighbour.
    TSMO_50* west = system->CreateSheet50(1, 0, QStringLiteral("W"), QStringLiteral("West"));
    EXPECT_EQ(kolin->GetLeftMSName(), QStringLiteral("West"));
    EXPECT_EQ(west->GetRightSheet(), kolin);
    // One 1:10000 sheet to the left is two columns on, hence 8-2 from 6-2.
    EXPECT_EQ(holder->GetLeftMSName(), QStringLiteral("KOLI 8-2"));
    TOwned<TElement> envelope(system->CreateEnvelope());
    auto* empty = dynamic_cast<TSMO*>(envelope.get());
    ASSERT_NE(empty, nullptr);
    // The envelope takes over the extent of the system but none of its sheets.
    EXPECT_TRUE(empty->IsIndexEmpty());
    EXPECT_DOUBLE_EQ(empty->GetMinX(), system->GetMinX());
}

TEST_F(Sheets, DetailCopies)
{
    TSMO_50* sheet = system->CreateSheet50(0, 0, QStringLiteral("ABCD"), QStringLiteral("Abcd"));
    sheet->CreateSheets10();
    TSMO_10* sheet10 = sheet->FindSheet10(4, 6);
    sheet10->CreateDetail();
    sheet10->CreateDetail(); // the existing sheets are reused
    // Two columns even after the second call, so no sheet was added twice.
    EXPECT_EQ(sheet10->GetColumnCount(), 2);
    // Column 4 and row 7 lie in the 1:10000 sheet 4-6, which holds columns 4 and 5 and rows 6 and
    // 7.
    TSMO_5* sheet5 = sheet->FindSheet5(4, 7);
    ASSERT_NE(sheet5, nullptr);
    EXPECT_EQ(sheet5->Name(), QStringLiteral("ABCD 4-7"));
    TOwned<TElement> copy(sheet5->GetSelfCopyWithDetail());
    auto* copy5 = dynamic_cast<TSMO_5*>(copy.get());
    ASSERT_NE(copy5, nullptr);
    // The copy's own name is a single blank, while the sheets inside it keep the name of the
    // original.
    EXPECT_EQ(copy5->Name(), QStringLiteral(" "));
    QStringList names;
    TSMO_2* two = nullptr;
    // The index hands the sheets out by column and then by y, so the names are sorted before they
    // are compared.
    for (int i = 0; i < copy5->GetColumnCount(); ++i)
        for (int k = 0; k < copy5->GetColumn(i)->GetCount(); ++k) {
            auto* s = dynamic_cast<TSMO_2*>(copy5->GetColumn(i)->GetElement(k));
            names << s->Name();
            if (s->Cislo == 2)
                two = s;
        }
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("ABCD 4-7 / 1"), QStringLiteral("ABCD 4-7 / 2"),
                                  QStringLiteral("ABCD 4-7 / 3"), QStringLiteral("ABCD 4-7 / 4")}));
    ASSERT_NE(two, nullptr);
    // Number 2 is the upper right quarter: it shares the largest x and y with the copy.
    EXPECT_DOUBLE_EQ(two->GetMaxX(), copy5->GetMaxX());
    EXPECT_DOUBLE_EQ(two->GetMaxY(), copy5->GetMaxY());

    // Two copies in a row, each with four quarters, show that making one adds nothing to the next.
    TOwned<TElement> a(sheet->GetSelfCopyWithDetail25());
    TOwned<TElement> b(sheet->GetSelfCopyWithDetail25());
    EXPECT_EQ(dynamic_cast<TEntity*>(a.get())->GetCount(), 4);
    EXPECT_EQ(dynamic_cast<TEntity*>(b.get())->GetCount(), 4);
    sheet->CreateSheets25();
    // Unlike CreateDetail this makes new sheets on each call, so 4 + 4 = 8 are expected. They are
    // counted by class because the sheet holds other elements too.
    sheet->CreateSheets25();
    int quarters = 0;
    for (int i = 0; i < sheet->GetCount(); ++i)
        quarters += dynamic_cast<TSMO_25*>(sheet->GetElement(i)) ? 1 : 0;
    EXPECT_EQ(quarters, 8);
    for (int c = 0; c < 10; c += 2)
        for (int r = 0; r < 10; r += 2)
            sheet->FindSheet10(c, r)->CreateDetail();
    auto* quarter = dynamic_cast<TSMO_25*>(sheet->GetElement(0));
    TOwned<TElement> filled(quarter->GetSelfCopyWithDetail());
    // All 100 sheets of 1:5000 exist by now, and a quarter of them, 5 by 5, falls into one 1:25000
    // sheet.
    EXPECT_EQ(dynamic_cast<TEntity*>(filled.get())->GetCount(), 25);
    // Columns from 5 up are the left half and rows from 5 up the lower one, so (7, 3) is upper
    // left, number 1, and (2, 8) is lower right, number 4.
    EXPECT_EQ(Sheet25Number(7, 3), 1);
    EXPECT_EQ(Sheet25Number(2, 8), 4);
}

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives no bytes, and the search for the record then fails.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The records of a sheet system in a model file: every space's number,
// abbreviation, selection and scale, the column and row pairs, the index's
// matrix; read back, the sheets are found again from a point.
TEST_F(Sheets, ModelFileReadsBackWhole)
{
    // Collects what would be shown to the user; the last check asks that neither saving nor
    // loading had anything to report.
    platform::ScriptedInteraction ui;
    TSMO_50* kolin = system->CreateSheet50(0, 0, QStringLiteral("KOLI"), QStringLiteral("Kolin"));
    kolin->CreateSheets10();
    kolin->FindSheet10(4, 6)->CreateDetail();
    TSMO_5* sheet5 = kolin->FindSheet5(4, 7);
    ASSERT_NE(sheet5, nullptr);
    sheet5->CreateDetail();
    // Values that differ from the defaults, so that the record can be told apart in the bytes and
    // a lost field is noticed after loading.
    sheet5->Selected = true;
    sheet5->Cislo = 7;
    auto* user = new TUserMapSpace;
    user->SetName(QStringLiteral("vlastni"));
    user->SetZkratka(QStringLiteral("USER"));
    user->SetScale(2500);
    system->SetNextElement(user);
    auto* zm = new TZMSpace;
    zm->SetName(QStringLiteral("zm"));
    zm->GetZM()->Scale = 10000;
    system->SetNextElement(zm);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("listy.vrd"));
    TOwned<TSaver> saver(new TSaver());
    saver->SetName(path);
    saver->SetInput(system);
    system->MarkAll();
    saver->DoIt();
    QByteArray bytes = Bytes(path);
    // The 1:5000 sheet after its rectangle and its matrix: number 7, the
    // abbreviation, selected, its scale as an extended float, then Col 4 and
    // Row 7 as raw integers, twice.
    const TExtended80 scale = EncodeExtended80(5000);
    // Two 32-bit integers, lowest byte first: 4, then 7.
    const QByteArray colRow = QByteArray::fromHex("0400000007000000");
    EXPECT_TRUE(bytes.contains(QByteArray::fromHex("0207" "0604") + "KOLI" +
                               QByteArray::fromHex("09" "05") +
                               QByteArray(reinterpret_cast<const char*>(scale.data()), 10) + colRow + colRow));

    // An abbreviation longer than four characters in a file reads back cut.
    bytes.replace(QByteArray::fromHex("0604") + "USER", QByteArray::fromHex("0606") + "USERXY");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    // Closed before loading so that the changed bytes are in the file.
    f.close();

    TOwned<TLoad> loader(new TLoad(path));
    loader->DoIt();
    TOwned<TElement> loaded(loader->Output());
    auto* back = dynamic_cast<TSMO*>(loaded.get());
    ASSERT_NE(back, nullptr);
    // Taken before GetColumnCount, which would append a matrix if none had been restored. An
    // unchanged count afterwards proves that the loaded one is in use.
    const int elements = back->GetCount();
    // CreateSheet50 put one sheet into the index; the user space and the ZM space were appended as
    // plain elements and do not count.
    EXPECT_EQ(back->GetColumnCount(), 1);
    EXPECT_EQ(back->GetCount(), elements); // the matrix read back is the index
    const double x = sheet5->GetCenterX(), y = sheet5->GetCenterY();
    // Three levels down: 1:50000, 1:10000, 1:5000. The centre keeps clear of the edges, where
    // nothing would be found.
    auto* back5 = dynamic_cast<TSMO_5*>(FindAtDepth(back, 3, x, y));
    ASSERT_NE(back5, nullptr);
    EXPECT_EQ(back5->Name(), QStringLiteral("KOLI 4-7"));
    EXPECT_EQ(back5->GetFullName(), QStringLiteral("Kolin  4-7"));
    EXPECT_EQ(back5->GetZkratka(), QStringLiteral("KOLI"));
    EXPECT_EQ(back5->Cislo, 7);
    EXPECT_TRUE(back5->Selected);
    EXPECT_EQ(back5->Col, 4);
    EXPECT_EQ(back5->Row, 7);
    // One unit inside the upper right corner, because a point on the edge is in no space. The
    // fourth level is the 1:2000 sheet with number 2.
    auto* back2 = dynamic_cast<TSMO_2*>(FindAtDepth(back, 4, back5->GetMaxX() - 1, back5->GetMaxY() - 1));
    ASSERT_NE(back2, nullptr);
    EXPECT_EQ(back2->Cislo, 2);
    EXPECT_EQ(back2->Name(), QStringLiteral("KOLI 4-7 / 2"));
    // Selecting a sheet does not select the sheets inside it.
    EXPECT_FALSE(back2->Selected);
    auto* backUser = dynamic_cast<TUserMapSpace*>(back->FindElementByName(QStringLiteral("vlastni")));
    ASSERT_NE(backUser, nullptr);
    EXPECT_EQ(backUser->GetScale(), 2500);
    EXPECT_EQ(backUser->GetZkratka(), QStringLiteral("USER"));
    auto* backZm = dynamic_cast<TZMSpace*>(back->FindElementByName(QStringLiteral("zm")));
    ASSERT_NE(backZm, nullptr);
    EXPECT_EQ(backZm->GetScale(), 10000);
    EXPECT_TRUE(ui.Events().isEmpty());
}

TEST(BaseMapGrid, SheetsNamesAndAngles)
{
    platform::ScriptedInteraction ui;
    TMapsZM zm;
    // Numbers that look possible but have no complete set of corners: 5, 16 and 36 run past the
    // last column, 31 lacks its lower left corner, and 10 decodes to column 9.
    for (qint32 bad : {5, 10, 16, 31, 36}) {
        zm.SetMap200(bad);
        EXPECT_EQ(zm.GetMap200(), 0) << bad;
    }
    zm.SetMap200(2);
    // Scale is still 200000, so the name ends after the first number.
    EXPECT_EQ(zm.GetMapName(), QStringLiteral("02"));
    zm.Scale = 10000;
    // From coarse to fine, as each setter needs the one before. No 1:25000 quarter is set, since
    // the 1:10000 part hangs on the 1:50000 sheet.
    zm.SetMap100(1);
    zm.SetMap50(4);
    zm.SetMap10(7);
    EXPECT_EQ(zm.GetMapName(), QStringLiteral("02-14-07"));
    TMapsZM parsed;
    // The x in place of the first dash shows that separators are not checked.
    parsed.SetMapName(QStringLiteral("12x34-05"));
    EXPECT_EQ(parsed.GetMapName(), QStringLiteral("12-34-05"));
    EXPECT_EQ(parsed.Scale, 10000);
    // The first two characters are no number, so parsing ends there with one message holding the
    // whole name.
    parsed.SetMapName(QStringLiteral("1a-34-05"));
    EXPECT_EQ(ui.Texts("error"), QStringList{QStringLiteral("Špatné jméno mapy ZM: 1a-34-05")});
    TMapsZM first;
    first.SetMap200(1);
    // The first grid row holds X 909652.431 and Y 898025.984; in world coordinates they are
    // swapped and negated.
    EXPECT_DOUBLE_EQ(first.Corner(1).X, -898025.984);
    EXPECT_DOUBLE_EQ(first.Corner(1).Y, -909652.431);
    EXPECT_EQ(first.Corner(5).X, 0);
    const double angle = first.GetAngle();
    EXPECT_GT(angle, 0);
    EXPECT_LE(angle, 2 * std::numbers::pi);
    // A plain square with y upward, corners in the order of TQuad. Quarter 4 begins in the middle
    // at (5, 5), and part 25 ends in the lower right corner.
    const TQuad square = {TWorldPoint{0, 10}, {10, 10}, {0, 0}, {10, 0}};
    EXPECT_EQ(QuarterOf(square, 4)[0], (TWorldPoint{5, 5}));
    EXPECT_EQ(PartOf(square, 25)[3], (TWorldPoint{10, 0}));
    EXPECT_EQ(PartOf(square, 1)[0], (TWorldPoint{0, 10}));
}

TEST(CustomRecursor, ConditionsChooseWhereToolsRun)
{
    RegisterMapModelClasses();
    // Counts its runs and does nothing else, so the number of elements that met a condition can be
    // read from it.
    struct TCounter : TTool {
        int runs = 0;
        void DoIt() override { ++runs; }
    };
    TOwned<TOwnerEntity> root(new TOwnerEntity);
    root->SetName(QStringLiteral("root"));
    auto* child = new TOwnerEntity;
    child->SetName(QStringLiteral("child"));
    root->SetNextElement(child);
    TOwned<TCounter> before(new TCounter), after(new TCounter);
    const struct {
        const char* goInside;
        const char* before;
        // An empty before condition runs the tool nowhere, while an empty inside condition lets
        // the walk descend. A condition that holds for both elements gives 2 runs, or 1 when the
        // walk may not enter root.
        int beforeRuns;
    } cases[] = {{"", "", 0}, {"", "Name = 'child'", 1}, {"Name = 'nikdo'", "NOT (Name = 'x')", 1}, {"", "NOT (Name = 'x')", 2}};
    for (const auto& c : cases) {
        // One counter serves all the cases, so it starts again from zero in each.
        before->runs = 0;
        TCustomRecursor walk;
        walk.GoInsideCondition = QString::fromLatin1(c.goInside);
        walk.BeforeCondition = QString::fromLatin1(c.before);
        walk.SetBeforeTool(before.get());
        walk.SetAfterTool(after.get());
        walk.SetInput(root.get());
        walk.DoIt();
        EXPECT_EQ(before->runs, c.beforeRuns) << c.goInside << " / " << c.before;
    }
    // No condition was ever set for the second tool, so it must not have run in any case.
    EXPECT_EQ(after->runs, 0);
}

TEST(ElementIndex, KeysOfNameAndSpaceNumber)
{
    RegisterMapModelClasses();
    TOwned<TOwnerEntity> entity(new TOwnerEntity);
    // The name L comes twice, and the index is expected to hold one key for it.
    for (const char* name : {"L", "A", "L"}) {
        auto* e = new TNameElement;
        e->SetName(QString::fromLatin1(name));
        entity->SetNextElement(e);
    }
    TElementIndex index;
    EXPECT_FALSE(index.GetSorted());
    EXPECT_EQ(index.GetElementIndex(), -1);
    index.SetEntity(entity.get());
    // Setting the same entity again must not double the keys: A and L remain, in that order.
    index.SetEntity(entity.get());
    EXPECT_EQ(index.GetCount(), 2);
    // Found in spite of the lower case; of the two elements named L the first is returned, and the
    // key stands second, at 1.
    index.Value = QStringLiteral("l");
    EXPECT_EQ(index.GetElement(), entity->GetElement(0));
    EXPECT_EQ(index.GetElementIndex(), 1);
    // Works the other way round: choosing a position fills Value with its key.
    index.SetElementIndex(0);
    EXPECT_EQ(index.Value, QStringLiteral("A"));
    // With an entity set the index stays sorted, whatever is asked.
    index.SetSorted(false);
    EXPECT_TRUE(index.GetSorted());
    // Two keys mean positions 0 and 1, so 2 throws, whereas an unknown value below simply gives
    // -1.
    EXPECT_THROW(index.SetElementIndex(2), std::exception);
    index.Value = QStringLiteral("X");
    EXPECT_EQ(index.GetElementIndex(), -1);
}

} // namespace
