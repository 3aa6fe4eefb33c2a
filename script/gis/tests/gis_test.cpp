// The GIS attribute records, the block's registers and attribute tables.
#include "script/gis/brenkdbf.h"
#include "script/gis/brenkprops.h"
#include "script/gis/brenkregisters.h"

#include "programs/quindar/gisimport/tests/blockwriter.h"

#include "framework/kernel/persistent.h"
#include "framework/spatial/polyelements.h"
#include "platform/db/table.h"
#include "platform/fs/filenames.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace framework;
using namespace script::gis;
using platform::db::TFieldType;

namespace {

// Gives each test an empty block register named after a path in its own temporary directory, and
// collects what the tables report in messages, so a test can demand either silence or a certain
// message.
class GisRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterGisClasses();
        block = dir.path() + QStringLiteral("/DET.BLK");
        reg = new TBrenkBlockRegister;
        reg->SetName(block);
        messages.clear();
        // The reporter is set on the class, not on one table, and captures this fixture, so
        // TearDown() has to take it away before the fixture is gone.
        TBrenkDBFTable::SetReporter([this](const QString& text) { messages << text; });
    }
    void TearDown() override
    {
        // Freed while the reporter still has a live target and before dir, a member, is removed
        // with the fixture.
        Free(reg);
        TBrenkDBFTable::SetReporter({});
    }

    // The properties are attached before AddObject(), since the owner's name is made from them at
    // the moment the object is put in. The tests leave the object to the register and do not free
    // it.
    template <class E, class P>
    E* Object(qint32 cislo, qint16 druh)
    {
        auto* e = new E;
        auto* p = new P;
        p->Cislo = cislo;
        p->Druh = druh;
        e->SetProperties(p);
        reg->AddObject(e);
        return e;
    }

    // Each row is a CISLO and a SKUPINA. The file name is the one GetDBFName() builds for an area
    // of kind 110, so objects meant to find these rows need Druh 110. Returns the path used to
    // open the table directly.
    QString AreaTable(const std::vector<std::vector<QVariant>>& rows)
    {
        return blockwriter::WriteTable(block, QStringLiteral("P0110.DBF"),
                                       {{QStringLiteral("CISLO"), TFieldType::ftInteger},
                                        {QStringLiteral("SKUPINA"), TFieldType::ftString, 8}},
                                       rows);
    }

    QTemporaryDir dir;
    QString block;
    TBrenkBlockRegister* reg = nullptr;
    QStringList messages;
};

TEST_F(GisRecords, TypeLettersFollowTheElementClass)
{
    // Props without an element have no class to take a letter from and answer with a blank.
    TBrenkProps loose;
    EXPECT_EQ(loose.GetPhysicalObjectType(), ' ');
    struct TCase {
        TSpaceEntity* element;
        char letter;
    };
    // The plain TBrenkProps used for these elements does not override GetObjectType(), so both
    // letters come from the element. A bare TSpaceEntity falls to X.
    const TCase cases[] = {{new TPointElement, 'B'}, {new TTextElement, 'T'}, {new TPolyLineElement, 'L'},
                           {new TAreaElement, 'P'}, {new TPolyLineAreaElement, 'P'}, {new TSpaceEntity, 'X'}};
    for (const TCase& c : cases) {
        auto* p = new TBrenkProps;
        c.element->SetProperties(p);
        EXPECT_EQ(p->GetPhysicalObjectType(), c.letter);
        EXPECT_EQ(p->GetObjectType(), c.letter);
        Free(c.element);
    }
    // The subclasses fix their letter, so they give it even without an element, where the base
    // record would give a blank.
    EXPECT_EQ(TBrenkTextProps().GetObjectType(), 'T');
    EXPECT_EQ(TBrenkLineProps().GetObjectType(), 'L');
}

TEST_F(GisRecords, TableNamesCarryLetterAndFourDigitKind)
{
    // Four digits are a minimum width: 7 is padded to 0007, while 12345 below keeps all five
    // digits.
    auto* point = Object<TPointElement, TBrenkPointProps>(3, 7);
    EXPECT_EQ(point->GetPropertyAsString(QStringLiteral("DBFName")), block + QStringLiteral("\\B0007.DBF"));
    auto* area = Object<TAreaElement, TBrenkAreaProps>(4, 12345);
    EXPECT_EQ(area->GetPropertyAsString(QStringLiteral("DBFName")), block + QStringLiteral("\\P12345.DBF"));
    auto* text = new TTextElement;
    auto* props = new TBrenkTextProps;
    text->SetProperties(props);
    EXPECT_EQ(props->GetDBFName(), QString()); // in no register: no block name
    Free(text);
}

TEST_F(GisRecords, OwnersAreNamedByTheirFirstObject)
{
    auto* area = Object<TAreaElement, TBrenkAreaProps>(123, 110);
    TEntity* owner = area->FindOwnerByClass(&TBrenkObjectOwner::StaticClass());
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->OwnName(), QStringLiteral("P123:110"));
    // Same number, other kind. Had the name been written again it would end in 999.
    auto* second = new TAreaElement;
    auto* p = new TBrenkAreaProps;
    p->Cislo = 123;
    p->Druh = 999;
    second->SetProperties(p);
    reg->AddObject(second);
    EXPECT_EQ(owner->OwnName(), QStringLiteral("P123:110"));
}

TEST_F(GisRecords, HectaresOfAreasOnly)
{
    auto* area = new TAreaElement;
    // A closed rectangle of 250 by 100, the first point repeated at the end: 25000 / 10000 = 2.5.
    for (auto [x, y] : {std::pair{0.0, 0.0}, {250.0, 0.0}, {250.0, 100.0}, {0.0, 100.0}, {0.0, 0.0}}) {
        auto* c = new T2DCoordinate;
        c->SetX(x);
        c->SetY(y);
        area->SetNextElement(c);
    }
    auto* props = new TBrenkAreaProps;
    area->SetProperties(props);
    EXPECT_DOUBLE_EQ(props->GetHektars(), 2.5);
    // Area props on a line: the cast to an area element fails and the result is 0, not an error.
    auto* line = new TPolyLineElement;
    auto* other = new TBrenkAreaProps;
    line->SetProperties(other);
    EXPECT_EQ(other->GetHektars(), 0.0);
    Free(area);
    Free(line);
}

TEST_F(GisRecords, ColumnsReadAndWrittenByName)
{
    AreaTable({{1, "1a"}, {2, "2b"}});
    auto* first = Object<TAreaElement, TBrenkAreaProps>(1, 110);
    auto* second = Object<TAreaElement, TBrenkAreaProps>(2, 110);
    EXPECT_TRUE(first->HasProperty(QStringLiteral("SKUPINA")));
    // A column may be prefixed with the short name of its table, in either case. The prefix has to
    // match the object's own table, so P0120 is refused below although SKUPINA exists.
    EXPECT_TRUE(first->HasProperty(QStringLiteral("p0110.skupina")));
    EXPECT_FALSE(first->HasProperty(QStringLiteral("P0120.SKUPINA")));
    EXPECT_FALSE(first->HasProperty(QStringLiteral("NENI")));
    // Both objects share the register's one table. Reading the second and then the first shows
    // that the row is located anew for the object asked.
    EXPECT_EQ(second->GetPropertyAsString(QStringLiteral("SKUPINA")).trimmed(), QStringLiteral("2b"));
    EXPECT_EQ(first->GetPropertyAsString(QStringLiteral("P0110.SKUPINA")).trimmed(), QStringLiteral("1a"));
    // SKUPINA is no published property, so this goes through WriteColumn() into the row numbered
    // 1; the row of the second object must stay as it was.
    first->SetPropertyAsString(QStringLiteral("SKUPINA"), QStringLiteral("9z"));
    EXPECT_EQ(first->GetPropertyAsString(QStringLiteral("SKUPINA")).trimmed(), QStringLiteral("9z"));
    EXPECT_EQ(second->GetPropertyAsString(QStringLiteral("SKUPINA")).trimmed(), QStringLiteral("2b"));
    // A published name stays the record's own.
    first->SetPropertyAsString(QStringLiteral("Barva"), QStringLiteral("5"));
    // Barva is published, so the value lands in the field of the record and not in the table.
    EXPECT_EQ(dynamic_cast<TBrenkProps*>(first->GetProperties())->Barva, 5);
    // Without a table nothing is there.
    auto* point = Object<TPointElement, TBrenkPointProps>(1, 1);
    // The point's name leads to B0001.DBF, which was not written, so the property is absent and
    // reads as an empty text.
    EXPECT_FALSE(point->HasProperty(QStringLiteral("SKUPINA")));
    EXPECT_EQ(point->GetPropertyAsString(QStringLiteral("SKUPINA")), QString());
}

// A file that cannot be opened reads as empty, so the tests check the size before they look at
// entries.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Entry n is the little-endian 32-bit number at byte 4 * n. There is no bounds check; the caller
// has to know that the index is long enough.
qint32 Entry(const QByteArray& index, int n) { return qFromLittleEndian<qint32>(index.constData() + 4 * n); }

// The index has one slot per number from 0 to the highest CISLO, holding the record number counted
// from 1, or -1 where no row has that number.
TEST_F(GisRecords, IndexMapsNumbersToRecords)
{
    const QString table = AreaTable({{1, "a"}, {2, "b"}, {5, "c"}});
    {
        // A reading finds the rows through an index of its own and writes none.
        TBrenkDBFTable reading;
        // No SetReadOnly() call here: a new table reads only, as the missing index file below
        // confirms.
        ASSERT_TRUE(reading.OpenAndLocate(table, 5));
        EXPECT_EQ(reading.GetFieldText(QStringLiteral("SKUPINA")).trimmed(), QStringLiteral("c"));
        EXPECT_FALSE(QFile::exists(reading.IndexFileName()));
    }
    TBrenkDBFTable t;
    t.SetReadOnly(false);
    ASSERT_TRUE(t.OpenAndLocate(table, 5));
    const QByteArray index = ReadAll(t.IndexFileName());
    // The highest number is 5, so there are 6 slots of 4 bytes. Record 3 carries number 5, hence
    // the 3 in the last slot and -1 in slots 0, 3 and 4.
    ASSERT_EQ(index.size(), 24);
    const qint32 expected[] = {-1, 1, 2, -1, -1, 3};
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(Entry(index, n), expected[n]) << n;
    EXPECT_EQ(t.GetFieldText(QStringLiteral("SKUPINA")).trimmed(), QStringLiteral("c"));
    EXPECT_FALSE(t.IndexRebuilt());
    // A number that is not found makes the table rebuild its index once before it gives up, in
    // case rows were added meanwhile. The flag is false before this miss and true after it.
    EXPECT_FALSE(t.LocateCislo(3));
    EXPECT_TRUE(t.IndexRebuilt());
    EXPECT_FALSE(t.LocateCislo(3));
    // A failed look-up must not spoil the index for numbers that do exist.
    EXPECT_TRUE(t.LocateCislo(2));
    EXPECT_EQ(t.GetShortTableName(), QStringLiteral("P0110"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(GisRecords, RowsAppendedOutsideAreFoundThroughOneRebuild)
{
    const QString table = AreaTable({{1, "a"}});
    {
        // The index as a program that writes the table left it.
        TBrenkDBFTable t;
        t.SetReadOnly(false);
        // Leaves an index on disk that knows number 1 alone.
        ASSERT_TRUE(t.OpenAndLocate(table, 1));
    }
    // The plain database table knows nothing of the index, so the row with number 4 is appended
    // without an entry for it.
    platform::db::TTable raw;
    raw.SetTableName(table);
    raw.SetTableType(platform::db::TTableType::ttDBase);
    raw.Open();
    raw.Append();
    raw.FieldByName(QStringLiteral("CISLO")).SetAsInteger(4);
    raw.Post();
    raw.Close();
    TBrenkDBFTable t;
    EXPECT_TRUE(t.OpenAndLocate(table, 4));
    // The stale index misses number 4, and the rebuild that follows finds it.
    EXPECT_TRUE(t.IndexRebuilt());
    // A deleted index is built again without a word.
    t.Close();
    QFile::remove(t.IndexFileName());
    // A new table object, so nothing remembered by the first one can help it find the row.
    TBrenkDBFTable again;
    EXPECT_TRUE(again.OpenAndLocate(table, 4));
    EXPECT_TRUE(messages.isEmpty());
}

// A damaged index is read through: a reading finds every row by an index
// built in memory and leaves the file as it is; an open for writing
// rebuilds the file and keeps the damaged one beside it.
TEST_F(GisRecords, DamagedIndexReadThroughRebuiltOnlyForWriting)
{
    const QString table = AreaTable({{1, "a"}, {2, "b"}, {5, "c"}});
    // The index lies beside its table under the same name with the extension .IND.
    const QString index = platform::ChangeFileExt(table, QStringLiteral(".IND"));
    const QByteArray damaged = QByteArray::fromHex("03000000030000000300000000000080ffff");
    {
        QFile f(index);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }
    {
        TBrenkDBFTable reading;
        // Taken out of file order, so that rows found merely by stepping forward would not pass.
        for (const auto& [cislo, skupina] : {std::pair{2, "b"}, std::pair{1, "a"}, std::pair{5, "c"}}) {
            ASSERT_TRUE(reading.OpenAndLocate(table, cislo)) << cislo;
            EXPECT_EQ(reading.GetFieldText(QStringLiteral("SKUPINA")).trimmed(), QString::fromLatin1(skupina));
        }
    }
    // Reading must leave both the damaged bytes and the directory alone: no repair and no copy
    // with a tilde.
    EXPECT_EQ(ReadAll(index), damaged);
    EXPECT_FALSE(QFile::exists(index + QLatin1Char('~')));
    TBrenkDBFTable writing;
    writing.SetReadOnly(false);
    ASSERT_TRUE(writing.OpenAndLocate(table, 2));
    const QByteArray rebuilt = ReadAll(index);
    // Numbers 0 to 5 need 6 slots, 24 bytes. Number 2 is in record 2 and number 5 in record 3.
    ASSERT_EQ(rebuilt.size(), 24);
    EXPECT_EQ(Entry(rebuilt, 2), 2);
    EXPECT_EQ(Entry(rebuilt, 5), 3);
    EXPECT_EQ(ReadAll(index + QLatin1Char('~')), damaged);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

// A link planted at the index's name (a shared block) is never read,
// copied beside or replaced by an open for writing: the private file it
// names stays as it was and nowhere else, the rows are found through an
// index in memory, and the message names the link.
TEST_F(GisRecords, AnIndexLinkIsNeitherReadNorKeptByAWritableOpen)
{
    const QString table = AreaTable({{1, "a"}, {2, "b"}, {5, "c"}});
    const QString index = platform::ChangeFileExt(table, QStringLiteral(".IND"));
    // A directory of its own, so the file the link names lies outside the block.
    QTemporaryDir privateDir;
    const QString secret = privateDir.filePath(QStringLiteral("soukrome"));
    const QByteArray secretBytes = QByteArray::fromHex("0100000001000000010000000100000001000000") + "tajne";
    {
        QFile f(secret);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(secretBytes);
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    ASSERT_TRUE(QFile::link(secret, index));
    {
        TBrenkDBFTable writing;
        writing.SetReadOnly(false);
        for (const auto& [cislo, skupina] : {std::pair{2, "b"}, std::pair{5, "c"}, std::pair{1, "a"}}) {
            ASSERT_TRUE(writing.OpenAndLocate(table, cislo)) << cislo;
            EXPECT_EQ(writing.GetFieldText(QStringLiteral("SKUPINA")).trimmed(), QString::fromLatin1(skupina));
        }
        // The write has to reach the table itself although the index cannot be kept on disk; the
        // last reading of this test looks for the new text.
        writing.WriteField(table, 5, QStringLiteral("SKUPINA"), QStringLiteral("d"));
    }
    EXPECT_TRUE(QFileInfo(index).isSymLink());
    EXPECT_EQ(QFileInfo(index).symLinkTarget(), secret);
    EXPECT_EQ(ReadAll(secret), secretBytes);
    EXPECT_FALSE(QFileInfo::exists(index + QLatin1Char('~')));
    // QFileInfo::exists() follows links and is false for one whose target is gone, so a link left
    // under the copy's name needs this second check.
    EXPECT_FALSE(QFileInfo(index + QLatin1Char('~')).isSymLink());
    ASSERT_FALSE(messages.isEmpty());
    // The message has to carry the path of the index and the Czech word for a link.
    EXPECT_TRUE(messages.first().contains(index) && messages.first().contains(QStringLiteral("odkaz")))
        << messages.first().toStdString();
    TBrenkDBFTable reading;
    ASSERT_TRUE(reading.OpenAndLocate(table, 5));
    EXPECT_EQ(reading.GetFieldText(QStringLiteral("SKUPINA")).trimmed(), QStringLiteral("d"));
}

// CISLO read from each kind of column: a whole number as it is, a
// fraction or a text that is no number as 0.
TEST_F(GisRecords, CisloOfEachColumnKind)
{
    // The limits are those of a signed 32-bit number: -2147483648 is still accepted, while
    // 2147483648, one above the highest, gives 0 instead of wrapping round. 2.5 gives 0 and not 2,
    // and blanks around a text number are ignored.
    const struct {
        const char* name;
        TFieldType type;
        int size;
        const char* value;
        qint32 cislo;
    } cases[] = {{"P0001.DBF", TFieldType::ftInteger, 0, "12", 12},
                 {"P0002.DBF", TFieldType::ftSmallint, 0, "-3", -3},
                 {"P0003.DBF", TFieldType::ftFloat, 0, "7", 7},
                 {"P0004.DBF", TFieldType::ftFloat, 0, "2.5", 0},
                 {"P0009.DBF", TFieldType::ftFloat, 0, "-2147483648", INT32_MIN},
                 {"P0010.DBF", TFieldType::ftFloat, 0, "2147483648", 0},
                 {"P0012.DBF", TFieldType::ftInteger, 0, "4000000000", 0},
                 {"P0005.DBF", TFieldType::ftString, 8, " 41 ", 41},
                 {"P0006.DBF", TFieldType::ftString, 8, "abc", 0},
                 {"P0007.DBF", TFieldType::ftString, 12, "3000000000", 0},
                 {"P0008.DBF", TFieldType::ftInteger, 0, "", 0}};
    for (const auto& c : cases) {
        const QString table = blockwriter::WriteTable(block, QString::fromLatin1(c.name),
                                                      {{QStringLiteral("CISLO"), c.type, c.size}},
                                                      {{QString::fromLatin1(c.value)}});
        TBrenkDBFTable t;
        ASSERT_TRUE(t.OpenTableFile(table)) << c.name;
        // CurrentCislo() reads the row under the cursor, so the cursor is put on the single row
        // first.
        t.Table().First();
        EXPECT_EQ(t.CurrentCislo(), c.cislo) << c.name;
    }
}

// The row found last is taken again without a look-up only while the rows
// are as they were: a row renumbered meanwhile is not the object's any more,
// nor is a row the cursor left.
TEST_F(GisRecords, RowFoundLastIsCheckedAfterAChange)
{
    const QString table = AreaTable({{1, "a"}, {2, "b"}});
    TBrenkDBFTable t;
    ASSERT_TRUE(t.OpenAndLocate(table, 2));
    // The same number again straight away, which takes the row remembered from the look-up before.
    ASSERT_TRUE(t.LocateCislo(2));
    // The cursor is moved away behind the table's back. The remembered row may not be assumed
    // current, or the text read below would be that of row 1.
    t.Table().SetRecNo(1);
    EXPECT_TRUE(t.LocateCislo(2));
    EXPECT_EQ(t.GetFieldText(QStringLiteral("SKUPINA")).trimmed(), QStringLiteral("b"));
    // A second table on the same file renumbers record 2 from 2 to 7 while t stays open.
    platform::db::TTable raw;
    raw.SetTableName(table);
    raw.SetTableType(platform::db::TTableType::ttDBase);
    raw.Open();
    raw.SetRecNo(2);
    raw.Edit();
    raw.FieldByName(QStringLiteral("CISLO")).SetAsInteger(7);
    raw.Post();
    raw.Close();
    // Number 2 no longer exists, though the row last found for it is still there; the same row now
    // answers to 7.
    EXPECT_FALSE(t.LocateCislo(2));
    EXPECT_TRUE(t.LocateCislo(7));
    EXPECT_EQ(t.GetFieldText(QStringLiteral("SKUPINA")).trimmed(), QStringLiteral("b"));
}

TEST_F(GisRecords, NumbersOutsideTheRegistersAreNotIndexed)
{
    // With one slot per number, 2000000000 would need an index of about 8 GB, and -4 has no slot
    // at all.
    const QString table = AreaTable({{2000000000, "velke"}, {-4, "zaporne"}, {3, "c"}});
    TBrenkDBFTable t;
    t.SetReadOnly(false);
    EXPECT_FALSE(t.OpenAndLocate(table, 2000000000));
    // Only number 3 counts for the size: slots 0 to 3 make 16 bytes.
    EXPECT_EQ(ReadAll(t.IndexFileName()).size(), 16);
    EXPECT_TRUE(t.LocateCislo(3));
    EXPECT_FALSE(t.LocateCislo(-4));
    ASSERT_FALSE(messages.isEmpty());
    // The rows left out are reported as out of range, not dropped in silence.
    EXPECT_TRUE(messages.front().contains(QStringLiteral("mimo rozsah")));
}

TEST_F(GisRecords, MissingTableHasNoFields)
{
    TBrenkDBFTable t;
    // Opening fails, and the questions after it get plain negative answers: no field, an empty
    // text, no row.
    EXPECT_FALSE(t.OpenTableFile(block + QStringLiteral("\\P0001.DBF")));
    EXPECT_FALSE(t.HasField(QStringLiteral("CISLO")));
    EXPECT_EQ(t.GetFieldText(QStringLiteral("CISLO")), QString());
    EXPECT_FALSE(t.OpenForObject(block, QStringLiteral("P"), 1, 1));
}

TEST_F(GisRecords, TransferScriptPairs)
{
    const QString path = dir.path() + QStringLiteral("/presun.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first word is the source and the rest of the line the target, both turned to capitals
    // with outer blanks dropped. The line with a single word and the empty line make no pair, so
    // four lines give two pairs.
    f.write("  plocha  vymera \r\njenjedno\r\n\r\nskupina psk cela\r\n");
    f.close();
    TMovedItemContainer pairs;
    pairs.SetFileName(path);
    ASSERT_EQ(pairs.GetCount(), 2);
    auto* first = dynamic_cast<TSourTarNames*>(pairs.GetElement(0));
    auto* second = dynamic_cast<TSourTarNames*>(pairs.GetElement(1));
    EXPECT_EQ(first->SourceName, QStringLiteral("PLOCHA"));
    EXPECT_EQ(first->TargetName, QStringLiteral("VYMERA"));
    EXPECT_EQ(second->TargetName, QStringLiteral("PSK CELA"));
    pairs.SetFileName(dir.path() + QStringLiteral("/neni.txt"));
    // A script that does not exist leaves the pairs read before in place.
    EXPECT_EQ(pairs.GetCount(), 2);
    TBrenkDBFTable t;
    t.SetTransferScript(path);
    ASSERT_NE(t.TransferScript(), nullptr);
    t.SetTransferScript(QString());
    EXPECT_EQ(t.TransferScript(), nullptr);
}

TEST_F(GisRecords, StartPointMadeOnFirstRead)
{
    // freed as an element is, so the point it made goes with it
    framework::TOwned<TBrenkTextProps> holder(new TBrenkTextProps);
    TBrenkTextProps& props = *holder;
    TCoordinate* made = props.GetStartPoint();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(props.GetStartPoint(), made);
    auto* other = new T2DCoordinate;
    // The props free the point they made, so made must not be used from here on. The new point
    // belongs to them and needs no Free() in the test.
    props.SetStartPoint(other);
    EXPECT_EQ(props.GetStartPoint(), other);
}

} // namespace
