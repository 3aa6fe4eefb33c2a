// Model files: the bytes the saver writes, what the loader makes of them,
// and the reports of both.
#include "framework/geometry/rectentity.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/errors.h"
#include "framework/kernel/typedvalues.h"
#include "framework/model/loader.h"
#include "framework/model/modelfile.h"
#include "framework/model/saver.h"
#include "framework/model/tests/modeltesting.h"
#include "platform/fs/atomicfile.h"
#include "platform/ui/scriptedinteraction.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

using namespace framework;
using namespace framework::testing;

namespace {
QByteArray Hex(const char* text) { return QByteArray::fromHex(text); }

class ModelFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterAllClasses();
        ASSERT_TRUE(dir_.isValid());
    }
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    QByteArray Save(TElement* root, const QString& path)
    {
        TOwned<TSave> saver(new TSave(path));
        saver->SetInput(root);
        saver->DoIt();
        lastSaveError_ = saver->Error();
        return ReadFile(path);
    }

    TElement* Load(const QString& path)
    {
        TOwned<TLoad> loader(new TLoad(path));
        loader->DoIt();
        return loader->Output();
    }

    QTemporaryDir dir_;
    TPostedMessages posted_;
    platform::ScriptedInteraction ui_;
    qint32 lastSaveError_ = 0;
};

// The header of every file the saver writes.
const QByteArray kHeader = Hex("56524430" "0607") + "GORDANO" + Hex("0609") + "1.01 BETA" + Hex("060a") +
                           "No comment" + Hex("01");

int PropertyNumber(const TClassInfo& cls, const char* name) { return cls.FindProp(QString::fromLatin1(name)); }

QByteArray SmallInt(int v) { return QByteArray(1, char(0x02)) + char(qint8(v)); }
} // namespace

TEST_F(ModelFiles, GoldenBytes)
{
    // A single element that is no entity: header, one class record, one
    // element record without values and with the children item 0, the end.
    TOwned<TElement> single(new TElement());
    const QByteArray one = Save(single.get(), Path("one.vrd"));
    EXPECT_EQ(one.left(37), kHeader);
    EXPECT_EQ(one.mid(37, 15), Hex("02ff" "0608") + "TElement" + Hex("0200" "01"));
    EXPECT_TRUE(one.endsWith(Hex("00" "0200" "0200" "0100" "0200" "00")));

    // The class record of an owner entity, and values of each kind; zero and
    // empty values are left out.
    TOwned<TSample> sample(new TSample());
    sample->Number = 200;
    sample->Letter = 'A';
    sample->Label = QString(256, QLatin1Char('x'));
    sample->Code = QString(255, QLatin1Char('y'));
    sample->Ratio = 1.0;
    sample->Fixed = 0;
    const QByteArray bytes = Save(sample.get(), Path("sample.vrd"));
    EXPECT_EQ(bytes.mid(37, 14), Hex("02ff" "0607") + "TSample" + Hex("0200" "01"));
    const TClassInfo& cls = TSample::StaticClass();
    const QByteArray values = SmallInt(PropertyNumber(cls, "Number")) + Hex("03c800") +
                              SmallInt(PropertyNumber(cls, "Ratio")) + Hex("050000000000000080ff3f") +
                              SmallInt(PropertyNumber(cls, "Letter")) + Hex("0241") +
                              SmallInt(PropertyNumber(cls, "Label")) + Hex("0c00010000") + sample->Label.toLatin1() +
                              SmallInt(PropertyNumber(cls, "Code")) + Hex("06ff") + sample->Code.toLatin1();
    EXPECT_TRUE(bytes.endsWith(Hex("0200" "0200" "01") + values + Hex("00" "0200" "00")))
        << bytes.right(40).toHex().toStdString();

    // The owner-entity record that opens a file of entities.
    TOwned<TOwnerEntity> entity(new TOwnerEntity());
    EXPECT_EQ(Save(entity.get(), Path("entity.vrd")).mid(37, 19), Hex("02ff" "060c") + "TOwnerEntity" + Hex("0200" "01"));
    EXPECT_TRUE(posted_.Warnings().isEmpty());
}

TEST_F(ModelFiles, EveryValueKindRoundTripsAndSavesTheSameBytes)
{
    TOwned<TOwnerEntity> root(new TOwnerEntity());
    root->SetName(QStringLiteral("kořen"));
    auto* a = new TSample();
    a->SetName(QStringLiteral("a"));
    a->Number = -40000;
    a->Flag = true;
    a->Ratio = 1.0 / 3;
    a->Letter = char(0x9E); // ž in Windows-1250
    a->Label = QStringLiteral("Žluťoučký kůň");
    a->Code = QStringLiteral("K1");
    a->Shade = TShade::Mixed;
    a->Options = 5;
    auto* shared = new TStringElement(QStringLiteral("sdílený"), QStringLiteral("hodnota"));
    auto* b = new TSample();
    b->SetName(QStringLiteral("b"));
    b->Ratio = 4.9406564584124654e-324; // the smallest denormal
    b->SetNextElement(shared);
    a->SetNextElement(shared); // held by two entities
    a->SetLink(shared);
    auto* holder = new TSample();
    holder->SetName(QStringLiteral("holder"));
    TOwned<TFloatElement> outside(new TFloatElement());
    outside->SetAsFloat(1e300);
    holder->SetLink(outside.get()); // not in the tree: written inline
    holder->SetAttached(new TStringElement(QStringLiteral("vlastní"), QStringLiteral("x")));
    auto* text = new TText();
    text->Text = QStringLiteral("Porost 12a");
    text->GetRectangle()->IncludePoint(100, 0); // a zero minimum coordinate is left out of the file
    text->GetRectangle()->IncludePoint(110, 20);
    text->SetAbsRefX(105);
    text->SetAbsRefY(20);
    auto* point = new T3DCoordinate();
    point->SetX(-1200345.75);
    point->SetY(-567890.125);
    point->SetZ(412.5);
    for (TElement* e : std::initializer_list<TElement*>{b, a, holder, text, point})
        root->SetNextElement(e);

    const QString before = Describe(root.get());
    const QByteArray first = Save(root.get(), Path("tree.vrd"));
    EXPECT_EQ(lastSaveError_, 0);
    EXPECT_EQ(shared->ID(), 0); // written numbers stay in ID
    EXPECT_EQ(outside->ID(), -1); // inline elements are back at -1

    TOwned<TElement> loaded(Load(Path("tree.vrd")));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Describe(loaded.get()).toStdString(), before.toStdString());
    auto* loadedRoot = static_cast<TEntity*>(loaded.get());
    auto* la = static_cast<TSample*>(loadedRoot->GetElement(1));
    auto* lb = static_cast<TSample*>(loadedRoot->GetElement(0));
    EXPECT_EQ(la->GetLink(), lb->GetElement(0)); // shared again
    EXPECT_EQ(la->GetLink()->GetOwnersCount(), 2);
    EXPECT_EQ(lb->Ratio, 4.9406564584124654e-324);
    auto* lholder = static_cast<TSample*>(loadedRoot->GetElement(2));
    TOwned<TElement> inlineCopy(lholder->GetLink());
    EXPECT_EQ(static_cast<TFloatElement*>(inlineCopy.get())->GetAsFloat(), 1e300);
    EXPECT_EQ(lholder->GetCount(), 1); // the attached element is not added twice
    auto* ltext = static_cast<TText*>(loadedRoot->GetElement(3));
    EXPECT_EQ(ltext->GetRectangle()->GetWorldRect(), text->GetRectangle()->GetWorldRect());
    EXPECT_EQ(ltext->GetRefPosition(), 6);
    EXPECT_TRUE(posted_.Warnings().isEmpty());

    EXPECT_EQ(Save(loaded.get(), Path("again.vrd")).toHex(' ').toStdString(), first.toHex(' ').toStdString());
}

TEST_F(ModelFiles, AnOutsideEntityReferredTwiceIsWrittenTwiceWithItsElements)
{
    // Not part of the tree: each reference writes it inline with its own
    // element, and the reloaded copies share nothing.
    TOwned<TOwnerEntity> outside(new TOwnerEntity());
    outside->SetName(QStringLiteral("venku"));
    auto* child = new TStringElement(QStringLiteral("dite"), QStringLiteral("hodnota"));
    outside->SetNextElement(child);
    TOwned<TOwnerEntity> root(new TOwnerEntity());
    for (const char* name : {"první", "druhý"}) {
        auto* referrer = new TSample();
        referrer->SetName(QString::fromUtf8(name));
        referrer->SetLink(outside.get());
        root->SetNextElement(referrer);
    }
    const QByteArray bytes = Save(root.get(), Path("twice.vrd"));
    EXPECT_EQ(lastSaveError_, 0);
    EXPECT_EQ(bytes.count("dite"), 2);
    EXPECT_EQ(outside->ID(), -1);
    EXPECT_EQ(child->ID(), -1); // what was outside the tree keeps its ID

    TOwned<TElement> loaded(Load(Path("twice.vrd")));
    ASSERT_TRUE(loaded);
    auto* entity = static_cast<TEntity*>(loaded.get());
    ASSERT_EQ(entity->GetCount(), 2);
    auto* copy1 = dynamic_cast<TOwnerEntity*>(static_cast<TSample*>(entity->GetElement(0))->GetLink());
    auto* copy2 = dynamic_cast<TOwnerEntity*>(static_cast<TSample*>(entity->GetElement(1))->GetLink());
    ASSERT_TRUE(copy1 && copy2);
    TOwned<TElement> own1(copy1), own2(copy2); // inline elements belong to the one who takes them
    EXPECT_NE(copy1, copy2);
    ASSERT_EQ(copy1->GetCount(), 1);
    ASSERT_EQ(copy2->GetCount(), 1);
    EXPECT_NE(copy1->GetElement(0), copy2->GetElement(0));
    for (TOwnerEntity* copy : {copy1, copy2}) {
        EXPECT_EQ(copy->Name(), QStringLiteral("venku"));
        EXPECT_EQ(copy->GetElement(0)->Name(), QStringLiteral("dite"));
        EXPECT_EQ(copy->GetElement(0)->GetOwnersCount(), 1);
    }
    EXPECT_TRUE(posted_.Warnings().isEmpty());

    // Saved again, the loaded tree gives the same bytes.
    EXPECT_EQ(Save(loaded.get(), Path("again.vrd")).toHex().toStdString(), bytes.toHex().toStdString());
}

TEST_F(ModelFiles, HandMadeFileWithChangedClasses)
{
    // Written by hand as an older program version would have: a shared
    // element, an inline element, a class that is gone, a property that is
    // gone and one whose kind changed.
    TTaggedWriter w;
    w.WriteRaw("VRD0");
    for (const char* s : {"GORDANO", "1.01 BETA", "jiný komentář"})
        w.WriteString(QString::fromUtf8(s));
    w.WriteListBegin();
    auto classRecord = [&](const char* name, int number, std::initializer_list<std::pair<const char*, int>> props) {
        w.WriteInteger(-1);
        w.WriteString(QString::fromLatin1(name));
        w.WriteInteger(number);
        w.WriteListBegin();
        for (auto [prop, kind] : props) {
            w.WriteString(QString::fromLatin1(prop));
            w.WriteInteger(kind);
        }
        w.WriteListEnd();
    };
    auto children = [&](std::initializer_list<int> numbers) {
        w.WriteInteger(1);
        w.WriteListBegin();
        for (int n : numbers)
            w.WriteInteger(n);
        w.WriteListEnd();
    };
    classRecord("tsample", 0, {{"NAME", 10}, {"Gone", 1}, {"Number", 10}, {"Label", 5}, {"Link", 7}, {"Ratio", 4}});
    // #0: the shared element; Ratio as an integer form.
    w.WriteInteger(0);
    w.WriteInteger(0);
    w.WriteListBegin();
    w.WriteInteger(0), w.WriteString(QStringLiteral("sdílený"));
    w.WriteInteger(5), w.WriteInteger(3);
    w.WriteListEnd();
    w.WriteInteger(0);
    // #1 (inline #2 inside): the lost and the changed property are skipped,
    // the values after them still apply.
    w.WriteInteger(0);
    w.WriteInteger(1);
    w.WriteListBegin();
    w.WriteInteger(1), w.WriteInteger(99);
    w.WriteInteger(2), w.WriteString(QStringLiteral("123"));
    w.WriteInteger(3), w.WriteString(QStringLiteral("popis"));
    w.WriteInteger(4), w.WriteInteger(-2);
    w.WriteListBegin();
    classRecord("TStringElement", 1, {{"Name", 10}, {"Value", 10}});
    w.WriteInteger(1), w.WriteInteger(2);
    w.WriteListBegin();
    w.WriteInteger(0), w.WriteString(QStringLiteral("uvnitř"));
    w.WriteListEnd();
    w.WriteInteger(0);
    w.WriteListEnd();
    w.WriteInteger(0), w.WriteString(QStringLiteral("první"));
    w.WriteListEnd();
    children({0});
    // #3 of a class no longer registered: an owner entity with its name and children.
    classRecord("TZrusenaTrida", 2, {{"Name", 10}, {"Barva", 1}});
    w.WriteInteger(2);
    w.WriteInteger(3);
    w.WriteListBegin();
    w.WriteInteger(0), w.WriteString(QStringLiteral("stará"));
    w.WriteInteger(1), w.WriteInteger(255);
    w.WriteListEnd();
    children({0, 1});
    w.WriteListEnd();
    WriteFile(Path("old.vrd"), w.Bytes());

    TOwned<TElement> root(Load(Path("old.vrd")));
    ASSERT_TRUE(root);
    EXPECT_EQ(Describe(root.get()).toStdString(),
              QStringLiteral("#0 TOwnerEntity [Name=stará]\n"
                             "  #1 TSample [Name=sdílený Number=0 Flag=False Ratio=3 Letter=\\x00 Label= Code= "
                             "Shade=Light Options=0 Fixed=7 Link->nil Attached->nil]\n"
                             "  #2 TSample [Name=první Number=0 Flag=False Ratio=0 Letter=\\x00 Label=popis Code= "
                             "Shade=Light Options=0 Fixed=7 Link->TStringElement:uvnitř Attached->nil]\n"
                             "    = #1").toStdString());
    EXPECT_EQ(posted_.Warnings(), QStringList({QStringLiteral("TSample lost property: Gone"),
                                               QStringLiteral("TSample property \"Number\" type error: 10"),
                                               QStringLiteral("TZrusenaTrida - Unknown class !"),
                                               QStringLiteral("TZrusenaTrida ? lost property: Barva")}));
    auto* first = static_cast<TSample*>(static_cast<TEntity*>(root.get())->GetElement(1));
    Free(first->GetLink()); // an inline element belongs to the one who takes it
}

TEST_F(ModelFiles, AFailedSaveLeavesTheOldFile)
{
    const QString path = Path("kept.vrd");
    WriteFile(path, "old content");

    TOwned<TSave> noInput(new TSave(path));
    EXPECT_THROW(noInput->DoIt(), EModelSaveError);
    EXPECT_EQ(noInput->Error(), TVardoSaver::SaveFailed);

    // A getter that fails part-way through the tree.
    TOwned<TOwnerEntity> root(new TOwnerEntity());
    auto* good = new TTouchy();
    auto* bad = new TTouchy();
    bad->SetName(QStringLiteral("vadný"));
    bad->SetBroken(1);
    root->SetNextElement(good);
    root->SetNextElement(bad);
    TOwned<TSave> saver(new TSave(path));
    saver->SetInput(root.get());
    try {
        saver->DoIt();
        ADD_FAILURE() << "no exception";
    } catch (const EModelSaveError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Soubor ") + path + QStringLiteral(" nebyl uložen: ")));
    }
    EXPECT_EQ(ReadFile(path), "old content");
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.vrd")});
    EXPECT_EQ(posted_.Warnings(),
              QStringList{QStringLiteral("TTouchy \"vadný\" could not be saved: broken getter")});

    // A file that cannot be replaced.
    bad->SetBroken(0);
    platform::SetBeforeRenameHookForTests([](const QString&) { return false; });
    EXPECT_THROW(saver->DoIt(), EModelSaveError);
    platform::SetBeforeRenameHookForTests(nullptr);
    EXPECT_EQ(ReadFile(path), "old content");
}

TEST_F(ModelFiles, AReferenceToAnElementSavedLaterIsReported)
{
    TOwned<TOwnerEntity> root(new TOwnerEntity());
    auto* first = new TSample();
    first->SetName(QStringLiteral("první"));
    auto* later = new TSample();
    later->SetName(QStringLiteral("pozdější"));
    later->Number = 5;
    root->SetNextElement(first);
    root->SetNextElement(later);
    first->SetLink(later);
    later->SetLink(first); // backwards: fine
    Save(root.get(), Path("forward.vrd"));
    EXPECT_EQ(lastSaveError_, TVardoSaver::ReferencesLost);
    EXPECT_EQ(posted_.Warnings(),
              QStringList{QStringLiteral("TSample \"první\" property \"Link\" refers to TSample \"pozdější\", which is "
                                         "saved after it: the reference is saved as no element!")});

    TOwned<TElement> loaded(Load(Path("forward.vrd")));
    auto* entity = static_cast<TEntity*>(loaded.get());
    auto* lfirst = static_cast<TSample*>(entity->GetElement(0));
    auto* llater = static_cast<TSample*>(entity->GetElement(1));
    EXPECT_EQ(lfirst->GetLink(), nullptr);
    EXPECT_EQ(llater->GetLink(), lfirst);
    EXPECT_EQ(llater->Number, 5);
    EXPECT_TRUE(posted_.Warnings().isEmpty());
}

TEST_F(ModelFiles, ADamagedElementRecordIsReportedAndTheRestLoads)
{
    TOwned<TOwnerEntity> root(new TOwnerEntity());
    auto* a = new TSample();
    a->SetName(QStringLiteral("a"));
    auto* b = new TSample();
    b->SetName(QStringLiteral("b"));
    b->Number = 1;
    a->SetLink(b); // a forward reference, reported at saving
    root->SetNextElement(a);
    root->SetNextElement(b);
    QByteArray bytes = Save(root.get(), Path("damaged.vrd"));
    posted_.Warnings();
    // Point a's reference at element #7, which does not exist, and name a
    // missing child #9 in the root's children list.
    const int link = PropertyNumber(TSample::StaticClass(), "Link");
    const QByteArray reference = SmallInt(link) + SmallInt(-1);
    const qsizetype at = bytes.indexOf(reference);
    ASSERT_GT(at, 0);
    bytes.replace(at, reference.size(), SmallInt(link) + SmallInt(7));
    const QByteArray rootChildren = Hex("0201" "01" "0200" "0201" "00");
    ASSERT_TRUE(bytes.contains(rootChildren));
    bytes.replace(rootChildren, Hex("0201" "01" "0200" "0209" "0201" "00"));
    WriteFile(Path("damaged.vrd"), bytes);
    const qsizetype recordOfA = bytes.indexOf(Hex("0200" "0200" "01")); // class 0, element 0

    TOwned<TElement> loaded(Load(Path("damaged.vrd")));
    ASSERT_TRUE(loaded);
    auto* entity = static_cast<TEntity*>(loaded.get());
    ASSERT_EQ(entity->GetCount(), 2);
    EXPECT_EQ(static_cast<TSample*>(entity->GetElement(0))->GetLink(), nullptr);
    EXPECT_EQ(static_cast<TSample*>(entity->GetElement(1))->Number, 1);
    EXPECT_EQ(posted_.Warnings(),
              QStringList({QStringLiteral("TSample element record #0 at byte %1: there is no element #7 for property "
                                          "\"Link\"; the rest of the record is skipped")
                               .arg(recordOfA),
                           QStringLiteral("TOwnerEntity element record #2 at byte %1: there is no element #9 for "
                                          "its children, left out")
                               .arg(bytes.lastIndexOf(Hex("0201" "0202"))) }));
}

namespace {
// A file whose element k holds element k - 1, `depth` elements in all.
QByteArray ChainFile(int depth)
{
    TTaggedWriter w;
    w.WriteRaw(kHeader);
    w.WriteInteger(-1), w.WriteString(QStringLiteral("TOwnerEntity")), w.WriteInteger(0);
    w.WriteListBegin(), w.WriteListEnd();
    for (int k = 0; k < depth; ++k) {
        w.WriteInteger(0), w.WriteInteger(k);
        w.WriteListBegin(), w.WriteListEnd();
        if (k == 0) {
            w.WriteInteger(0);
            continue;
        }
        w.WriteInteger(1);
        w.WriteListBegin(), w.WriteInteger(k - 1), w.WriteListEnd();
    }
    w.WriteListEnd();
    return w.Bytes();
}

// A file whose root refers to an inline element that refers to an inline
// element, `depth` elements in all.
QByteArray InlineChainFile(int depth)
{
    TTaggedWriter w;
    w.WriteRaw(kHeader);
    w.WriteInteger(-1), w.WriteString(QStringLiteral("TSample")), w.WriteInteger(0);
    w.WriteListBegin(), w.WriteString(QStringLiteral("Link")), w.WriteInteger(7), w.WriteListEnd();
    int number = 0;
    std::function<void(int)> element = [&](int left) {
        w.WriteInteger(0);
        w.WriteInteger(number++);
        w.WriteListBegin();
        if (left > 1) {
            w.WriteInteger(0), w.WriteInteger(-2);
            w.WriteListBegin();
            element(left - 1);
            w.WriteListEnd();
        }
        w.WriteListEnd();
        w.WriteInteger(0);
    };
    element(depth);
    w.WriteListEnd();
    return w.Bytes();
}

// A chain of `depth` owner entities in memory.
TOwnerEntity* Chain(int depth)
{
    auto* root = new TOwnerEntity();
    TOwnerEntity* at = root;
    for (int i = 1; i < depth; ++i) {
        auto* next = new TOwnerEntity();
        at->SetNextElement(next);
        at = next;
    }
    return root;
}
} // namespace

TEST_F(ModelFiles, TreesDeeperThanTheLimitAreRefusedWholeAndNotSaved)
{
    // The deepest tree a file may hold loads and saves again.
    WriteFile(Path("deepest.vrd"), ChainFile(kMaxModelDepth));
    TOwned<TElement> deepest(Load(Path("deepest.vrd")));
    ASSERT_TRUE(deepest);
    EXPECT_EQ(static_cast<TEntity*>(deepest.get())->GetWholeCount(), kMaxModelDepth - 1);
    Save(deepest.get(), Path("deepest-again.vrd"));
    TOwned<TElement> again(Load(Path("deepest-again.vrd")));
    ASSERT_TRUE(again);
    EXPECT_EQ(static_cast<TEntity*>(again.get())->GetWholeCount(), kMaxModelDepth - 1);

    // One level more, or thousands, by elements or by inline elements: the
    // reading ends with the depth error, whatever record it is in.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"one more", ChainFile(kMaxModelDepth + 1), "Elements nested deeper than 1000 levels"},
        {"thousands", ChainFile(5000), "Elements nested deeper than 1000 levels"},
        {"inline", InlineChainFile(kMaxModelDepth + 5), "Inline elements nested deeper than 1000 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(Path("deep.vrd"), c.bytes);
        TOwned<TLoad> loader(new TLoad(Path("deep.vrd")));
        try {
            loader->DoIt();
            ADD_FAILURE() << "no error";
        } catch (const EModelDepthError& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QLatin1String(c.message))) << error.what();
        }
        EXPECT_EQ(loader->Output(), nullptr);
        posted_.Warnings();
    }

    // A tree one level deeper than a file may hold is not saved.
    WriteFile(Path("kept.vrd"), "old content");
    TOwned<TOwnerEntity> tooDeep(Chain(kMaxModelDepth + 1));
    EXPECT_THROW(Save(tooDeep.get(), Path("kept.vrd")), EModelSaveError);
    EXPECT_EQ(ReadFile(Path("kept.vrd")), QByteArray("old content"));
    EXPECT_EQ(posted_.Warnings().size(), 1);
}

TEST_F(ModelFiles, LoadFailures)
{
    const struct {
        QString name;
        QByteArray bytes; // null: no file
        QString message;
    } cases[] = {
        {QString(), QByteArray(), QStringLiteral("Chybné jméno souboru :  !")},
        {Path("missing.vrd"), QByteArray(), QStringLiteral("Soubor ") + Path("missing.vrd") +
                                                QStringLiteral(" neexistuje!")},
        {Path("other.vrd"), "MZ\x90 not a model", Path("other.vrd") + QStringLiteral(" ... neznámý typ souboru")},
        {Path("empty.vrd"), kHeader + Hex("00"), QStringLiteral("Soubor ") + Path("empty.vrd") +
                                                     QStringLiteral(" neobsahuje žádný element!")},
        {Path("cut.vrd"), kHeader + Hex("02ff" "0608") + "TElement" + Hex("0200" "01" "0602" "4944" "0201" "00" "0200"
                                                                          "0200" "01"),
         QStringLiteral("Model file read error at byte 64: unexpected end of file")},
    };
    for (const auto& c : cases) {
        if (!c.bytes.isNull())
            WriteFile(c.name, c.bytes);
        TOwned<TLoad> loader(new TLoad(c.name));
        try {
            loader->DoIt();
            ADD_FAILURE() << c.name.toStdString();
        } catch (const std::exception& e) {
            EXPECT_EQ(MessageOf(e), c.message);
        }
        EXPECT_EQ(loader->Output(), nullptr);
    }
    EXPECT_EQ(posted_.Warnings().size(), 1); // the cut record
}

TEST_F(ModelFiles, PropertySetErrorsAndUnknownClassesWhenSaving)
{
    // A setter that fails is shown per value; the other values still apply.
    TTaggedWriter w;
    w.WriteRaw(kHeader);
    w.WriteInteger(-1), w.WriteString(QStringLiteral("TTouchy")), w.WriteInteger(0);
    w.WriteListBegin();
    w.WriteString(QStringLiteral("Value")), w.WriteInteger(10);
    w.WriteString(QStringLiteral("Other")), w.WriteInteger(1);
    w.WriteListEnd();
    w.WriteInteger(0), w.WriteInteger(0);
    w.WriteListBegin();
    w.WriteInteger(0), w.WriteString(QStringLiteral("bad"));
    w.WriteInteger(1), w.WriteInteger(12);
    w.WriteListEnd();
    w.WriteInteger(0);
    w.WriteListEnd();
    WriteFile(Path("touchy.vrd"), w.Bytes());
    TOwned<TElement> loaded(Load(Path("touchy.vrd")));
    EXPECT_EQ(static_cast<TTouchy*>(loaded.get())->Other, 12);
    EXPECT_EQ(ui_.Texts(QStringLiteral("error")), QStringList{QStringLiteral("Property Set Error TTouchy Value")});

    // A class that is not registered is registered on the spot.
    ASSERT_EQ(FindElementClass(QStringLiteral("TUnlisted")), nullptr);
    TOwned<TUnlisted> unlisted(new TUnlisted());
    unlisted->SetName(QStringLiteral("nový"));
    Save(unlisted.get(), Path("unlisted.vrd"));
    EXPECT_EQ(posted_.Warnings(), QStringList{QStringLiteral("TUnlisted - Unknown class !")});
    EXPECT_NE(FindElementClass(QStringLiteral("TUnlisted")), nullptr);
    TOwned<TElement> back(Load(Path("unlisted.vrd")));
    EXPECT_EQ(back->ClassName(), QStringLiteral("TUnlisted"));
    EXPECT_EQ(back->Name(), QStringLiteral("nový"));
}

TEST_F(ModelFiles, ProgressOfLongSavesAndLoads)
{
    auto tree = [](int count) {
        auto* root = new TOwnerEntity();
        for (int i = 0; i < count; ++i)
            root->SetNextElement(new TStringElement(QString::number(i), QStringLiteral("hodnota")));
        return TOwned<TOwnerEntity>(root);
    };
    auto small = tree(500);
    Save(small.get(), Path("small.vrd"));
    EXPECT_TRUE(posted_.Progress().isEmpty());

    auto large = tree(1200);
    Save(large.get(), Path("large.vrd"));
    EXPECT_EQ(posted_.Progress(),
              QStringList({QStringLiteral("start Ukládání modelu do souboru %1 -celkem 1200 Elementů").arg(Path("large.vrd")),
                           QStringLiteral("text Uloženo 500 elementů"), QStringLiteral("text Uloženo 1000 elementů"),
                           QStringLiteral("end")}));

    // Loading reports where the 4096-byte reading stands when that is a
    // multiple of 200 bytes: every 102400 bytes, and at the end of a file
    // whose size is one.
    const qint64 size = ReadFile(Path("large.vrd")).size();
    TOwned<TElement> loaded(Load(Path("large.vrd")));
    QStringList expected{QStringLiteral("start Načítání modelu ze souboru ") + Path("large.vrd")};
    for (qint64 at = 102400; at < size; at += 102400)
        expected << QStringLiteral("text %1 bytů z celkových %2").arg(at).arg(size);
    if (size % 200 == 0)
        expected << QStringLiteral("text %1 bytů z celkových %2").arg(size).arg(size);
    expected << QStringLiteral("end");
    EXPECT_EQ(posted_.Progress(), expected);
}

// A file leaves a zero value out; an element whose other values depend on
// it (the rectangle entity's reference point) reads back as it was saved.
TEST_F(ModelFiles, AReferencePointAtZeroReadsBack)
{
    TOwned<TRectEntity> saved(new TRectEntity());
    saved->SetMinX(-10);
    saved->SetMinY(-4);
    saved->SetWidth(20);
    saved->SetHeight(8);
    saved->SetAbsRefX(0); // relative 0.5, absolute 0: omitted in the file
    saved->SetAbsRefY(0);
    ASSERT_DOUBLE_EQ(saved->GetRelRefX(), 0.5);
    Save(saved.get(), Path("ref.vrd"));
    TOwned<TElement> loaded(Load(Path("ref.vrd")));
    auto* entity = dynamic_cast<TRectEntity*>(loaded.get());
    ASSERT_NE(entity, nullptr);
    EXPECT_DOUBLE_EQ(entity->GetMinX(), -10);
    EXPECT_DOUBLE_EQ(entity->GetWidth(), 20);
    EXPECT_DOUBLE_EQ(entity->GetRelRefX(), 0.5);
    EXPECT_DOUBLE_EQ(entity->GetRelRefY(), 0.5);
    EXPECT_DOUBLE_EQ(entity->GetX(), 0);
    EXPECT_DOUBLE_EQ(entity->GetY(), 0);
}

TEST_F(ModelFiles, ARootWithAnInlineElementLoadsAsTheRoot)
{
    TOwned<TSample> root(new TSample());
    root->SetName(QStringLiteral("kořen"));
    TOwned<TSample> outside(new TSample());
    outside->SetName(QStringLiteral("venku"));
    root->SetLink(outside.get());
    Save(root.get(), Path("root.vrd"));
    TOwned<TElement> loaded(Load(Path("root.vrd")));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Name(), QStringLiteral("kořen"));
    auto* sample = dynamic_cast<TSample*>(loaded.get());
    ASSERT_TRUE(sample && sample->GetLink());
    TOwned<TElement> copy(sample->GetLink());
    EXPECT_EQ(copy->Name(), QStringLiteral("venku"));
}

TEST_F(ModelFiles, ElementsThatRecordNoOwnersAreNeverFreedTwice)
{
    // #0 is a plain element (it records no owners); #1 holds it, and so does
    // #2 in its children list, which leaves it out: freeing the tree would
    // otherwise free #0 twice.
    auto file = [](bool cut) {
        TTaggedWriter w;
        w.WriteRaw(kHeader);
        w.WriteInteger(-1), w.WriteString(QStringLiteral("TElement")), w.WriteInteger(0);
        w.WriteListBegin(), w.WriteListEnd();
        w.WriteInteger(-1), w.WriteString(QStringLiteral("TOwnerEntity")), w.WriteInteger(1);
        w.WriteListBegin(), w.WriteListEnd();
        w.WriteInteger(0), w.WriteInteger(0), w.WriteListBegin(), w.WriteListEnd(), w.WriteInteger(0);
        w.WriteInteger(1), w.WriteInteger(1), w.WriteListBegin(), w.WriteListEnd();
        w.WriteInteger(1), w.WriteListBegin(), w.WriteInteger(0), w.WriteListEnd();
        w.WriteInteger(1), w.WriteInteger(2), w.WriteListBegin(), w.WriteListEnd();
        w.WriteInteger(1), w.WriteListBegin(), w.WriteInteger(0), w.WriteInteger(1), w.WriteListEnd();
        w.WriteListEnd();
        QByteArray bytes = w.Bytes();
        // Cut inside the root's children: the reading fails and frees all
        // it made, the root's elements after it let go of them.
        return cut ? bytes.left(bytes.size() - 3) : bytes;
    };
    WriteFile(Path("shared.vrd"), file(false));
    TOwned<TElement> root(Load(Path("shared.vrd")));
    ASSERT_TRUE(root);
    auto* entity = static_cast<TEntity*>(root.get());
    ASSERT_EQ(entity->GetCount(), 1);
    EXPECT_EQ(static_cast<TEntity*>(entity->GetElement(0))->GetCount(), 1);
    const QStringList warnings = posted_.Warnings();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(QLatin1String("element #0 is held by another entity and its class records no "
                                                   "owners, left out")))
        << warnings[0].toStdString();

    WriteFile(Path("cut.vrd"), file(true));
    EXPECT_THROW(Load(Path("cut.vrd")), EModelReadError);
    posted_.Warnings();
}
