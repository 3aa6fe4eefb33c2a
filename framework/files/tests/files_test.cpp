#include "framework/files/files.h"

#include "framework/kernel/classes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace framework;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

namespace {

void WriteText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QByteArray ReadText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The names of an entity's elements, "/" after directories, nested in [].
QString Tree(TEntity* e)
{
    QStringList parts;
    for (int i = 0; i < e->Count(); ++i) {
        TElement* el = e->Element(i);
        QString text = el->Name();
        if (dynamic_cast<TSourceUnitElement*>(el))
            text += QStringLiteral("(unit)");
        if (auto* d = dynamic_cast<TDirectoryElement*>(el))
            text += QStringLiteral("/[") + Tree(d) + QLatin1Char(']');
        parts << text;
    }
    return parts.join(QLatin1Char(' '));
}

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterFileClasses();
        root = dir.path() + QStringLiteral("/data");
        ASSERT_TRUE(QDir().mkpath(root + "/sub/deep"));
        WriteText(root + "/a.txt", "alpha");
        WriteText(root + "/B.txt", "beta");
        WriteText(root + "/sub/modul.vsu", "[Unit_Description]\r\nDescription=Popis modulu\r\nVersion=2.1\r\n"
                                           "Admin=Nov\xe1k\r\n");
        WriteText(root + "/sub/deep/c.dat", "c");
        // A link back to the top: a cycle for anything that follows links.
        ASSERT_TRUE(QFile::link(root, root + "/sub/zpet"));
    }

    QTemporaryDir dir;
    QString root;
};

} // namespace

TEST(FileElementNames, PathAndExtension)
{
    const struct {
        const char* fileName;
        const char* path;
        const char* ext;
    } cases[] = {
        {"C:\\data\\b.txt", "C:\\data\\", "txt"},
        {"C:\\data\\bez", "C:\\data\\", ""},
        {"b.txt", "\\", "txt"},
        {"/tmp/x/archiv.tar.gz", "/tmp/x/", "gz"},
        {"", "\\", ""},
    };
    for (const auto& c : cases) {
        TFileElement f;
        f.SetFileName(QString::fromUtf8(c.fileName));
        EXPECT_EQ(f.GetPropertyAsString("FilePath"), QString::fromUtf8(c.path)) << c.fileName;
        EXPECT_EQ(f.GetPropertyAsString("FileExt"), QString::fromUtf8(c.ext)) << c.fileName;
    }
    TFileElement f;
    f.SetFileName("C:\\data\\b.txt");
    EXPECT_EQ(f.Name(), "b.txt");
    f.SetPropertyAsString("FileExt", "db");
    EXPECT_EQ(f.GetFileName(), "C:\\data\\b.db");
    f.SetPropertyAsString("FileExt", ".DBF");
    EXPECT_EQ(f.GetFileName(), "C:\\data\\b.DBF");
}

TEST_F(FilesTest, ListsTheTreeWithoutFollowingLinks)
{
    TOwned<TDirectoryElement> d(new TDirectoryElement);
    d->SetPropertyAsString("FileName", root);
    EXPECT_EQ(Tree(d.get()), "a.txt B.txt sub/[deep/[c.dat] modul.vsu(unit) zpet]");
    auto* sub = static_cast<TDirectoryElement*>(d->FindElementByName("sub"));
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->GetFileName(), root + "/sub");
    EXPECT_TRUE(sub->GetAttrDirectory());
    auto* unit = static_cast<TSourceUnitElement*>(sub->FindElementByName("modul.vsu"));
    EXPECT_EQ(unit->GetPropertyAsString("Description"), "Popis modulu");
    EXPECT_EQ(unit->GetPropertyAsString("Version"), "2.1");
    EXPECT_EQ(unit->GetPropertyAsString("Admin"), QString::fromUtf8("Novák"));
    EXPECT_EQ(unit->GetPropertyAsString("Topic"), "");
    unit->SetPropertyAsString("Description", "jinak");
    EXPECT_EQ(unit->GetPropertyAsString("Description"), "Popis modulu");
    auto* a = static_cast<TFileElement*>(d->FindElementByName("a.txt"));
    EXPECT_EQ(a->GetFileSize(), 5);
    EXPECT_FALSE(a->GetAttrDirectory());

    // The same name in other letters keeps the list; an entry of a directory
    // element does not list again.
    TElement* first = d->Element(0);
    d->SetFileName(root.left(root.size() - 4) + "DATA");
    EXPECT_EQ(d->Element(0), first);
    sub->SetFileName(root + "/sub/deep");
    EXPECT_EQ(sub->GetFileName(), root + "/sub");
    EXPECT_EQ(sub->Count(), 3);

    TOwned<TDirectoryElement> dirs(new TDirectoryElement);
    dirs->SetPropertyAsString("DirOnly", "TRUE");
    dirs->SetFileName(root);
    EXPECT_EQ(Tree(dirs.get()), "sub/[deep/[]]");
}

TEST_F(FilesTest, RenameStaysInTheDirectoryAndReplacesNothing)
{
    TFileElement f;
    f.SetFileName(root + "/a.txt");
    const struct {
        const char* name;
        bool renamed;
    } cases[] = {
        {"B.txt", false},    // exists
        {"b.TXT", false},    // exists in other letters
        {"../a.txt", false}, // would leave the directory
        {"sub/a.txt", false},
        {"sub\\a.txt", false},
        {".", false},
        {"..", false},
        {"", false},
        {"nove.txt", true},
        {"NOVE.txt", true}, // its own name in other letters
    };
    QString expected = "a.txt";
    for (const auto& c : cases) {
        f.SetName(QString::fromUtf8(c.name));
        if (c.renamed)
            expected = QString::fromUtf8(c.name);
        EXPECT_EQ(f.Name(), expected) << c.name;
        EXPECT_EQ(f.GetFileName(), root + "/" + expected) << c.name;
        EXPECT_EQ(ReadText(root + "/" + expected), "alpha") << c.name;
        EXPECT_EQ(ReadText(root + "/B.txt"), "beta") << c.name;
    }
    EXPECT_EQ(QDir(root).entryList(QDir::Files, QDir::Name), QStringList({"B.txt", "NOVE.txt"}));
    EXPECT_EQ(ReadText(dir.path() + "/a.txt"), "<missing>");

    TFileElement missing;
    missing.SetFileName(root + "/neni.txt");
    missing.SetName("jine.txt");
    EXPECT_EQ(missing.GetFileName(), root + "/neni.txt");
}

TEST_F(FilesTest, InformationTimeAndAttributes)
{
    TFileElement f;
    f.SetFileName(root + "/a.txt");
    EXPECT_TRUE(f.GetExists());
    EXPECT_EQ(f.GetFileSize(), 0);
    f.SetPropertyAsString("ReadInfo", "TRUE");
    EXPECT_EQ(f.GetFileSize(), 5);
    EXPECT_FALSE(f.GetAttrReadOnly());

    f.SetPropertyAsString("FileTimeString", "1.2.2020 10:20:31");
    EXPECT_EQ(f.GetPropertyAsString("FileTimeString"), "1.2.2020 10:20:30"); // two-second steps
    EXPECT_EQ(QFileInfo(root + "/a.txt").lastModified(), QDateTime(QDate(2020, 2, 1), QTime(10, 20, 30)));
    f.SetPropertyAsString("FileTimeString", "není datum");
    EXPECT_EQ(f.GetPropertyAsString("FileTimeString"), "1.2.2020 10:20:30");
    f.SetPropertyAsString("ReadInfo", "TRUE");
    EXPECT_EQ(f.GetPropertyAsString("FileTimeString"), "1.2.2020 10:20:30");

    f.SetPropertyAsString("AttrReadOnly", "TRUE");
    EXPECT_FALSE(QFile::permissions(root + "/a.txt") & QFileDevice::WriteOwner);
    EXPECT_EQ(f.GetAttributes(), kAttrReadOnly);
    f.SetPropertyAsString("AttrReadOnly", "FALSE");
    EXPECT_TRUE(QFile::permissions(root + "/a.txt") & QFileDevice::WriteOwner);

    TFileElement gone;
    gone.SetFileName(root + "/neni.txt");
    EXPECT_FALSE(gone.GetExists());
    EXPECT_THROW(gone.SetFileTimeString("1.2.2020 10:20:30"), std::exception);
    EXPECT_FALSE(gone.GetExists()); // not created by the attempt
}

TEST_F(FilesTest, DrivesOfTheComputer)
{
    qputenv("VARDO_DRIVE_Q", root.toLocal8Bit());
    TOwned<TLocalComputerElement> pc(new TLocalComputerElement);
    ASSERT_EQ(pc->Count(), 2);
    auto* q = static_cast<TLogicalDriveElement*>(pc->Element(1));
    EXPECT_TRUE(pc->Element(0)->Name().startsWith("C "));
    EXPECT_EQ(q->GetPropertyAsString("RootName"), "Q");
    EXPECT_NE(q->GetDriveType(), TDriveType::DontExists);
    EXPECT_EQ(q->Name(), "Q " + q->GetDriveTypeString());
    qunsetenv("VARDO_DRIVE_Q");
    EXPECT_EQ(q->GetPropertyAsString("DriveTypeString"), "not found ");
    EXPECT_EQ(q->GetPropertyAsString("DriveType"), "DontExists");
    qputenv("VARDO_DRIVE_Q", root.toLocal8Bit());
    q->SetPropertyAsString("Active", "TRUE");
    EXPECT_EQ(Tree(q), "a.txt B.txt sub/[deep/[c.dat] modul.vsu(unit) zpet]");
    q->SetActive(false);
    EXPECT_EQ(q->Count(), 0);
    q->SetActive(true);
    EXPECT_EQ(q->Count(), 3);
    q->SetName("Disk Q");
    EXPECT_EQ(q->Name(), "Disk Q");
    EXPECT_TRUE(QFileInfo::exists(root));
    qunsetenv("VARDO_DRIVE_Q");

    const struct {
        TDriveType type;
        const char* text;
    } texts[] = {{TDriveType::Unknown, "UnKnown"},   {TDriveType::DontExists, "not found "},
                 {TDriveType::Floppy, "FD"},         {TDriveType::HardDisk, "HD"},
                 {TDriveType::Network, "REMOTE disk"}, {TDriveType::CDROM, "CDROM"},
                 {TDriveType::RAM, "RAM Disk"}};
    for (const auto& t : texts)
        EXPECT_EQ(DriveTypeString(t.type), t.text);
}

namespace {
class TPokusnyZeSouboru : public TFileBasedEntity {
    VARDO_CLASS(TPokusnyZeSouboru, TFileBasedEntity)
public:
    QString Loaded;
    void LoadFromFile(const QString& fileName) override
    {
        if (fileName.endsWith("B.txt"))
            throw Exception("vadný soubor");
        Loaded = fileName;
    }
};
} // namespace
VARDO_DESCRIBE(TPokusnyZeSouboru) {}

TEST_F(FilesTest, FileBasedEntityErrorsAndFileModels)
{
    TPokusnyZeSouboru e;
    const struct {
        QString name;
        qint32 error;
    } cases[] = {{"", 11}, {root + "/neni.txt", 12}, {root + "/B.txt", 13}, {root + "/a.txt", 0}};
    for (const auto& c : cases) {
        e.SetPropertyAsString("FileName", c.name);
        EXPECT_EQ(e.GetPropertyAsInteger("Error"), c.error) << c.name.toStdString();
        EXPECT_EQ(e.GetFileName(), c.name);
    }
    EXPECT_EQ(e.Loaded, root + "/a.txt");

    TFilePathModel m;
    m.SetPropertyAsString("FileName", "C:\\data\\lhc.ini");
    EXPECT_EQ(m.GetPropertyAsString("Path"), "C:\\data\\");
    m.SetPropertyAsString("Path", "D:\\jine");
    EXPECT_EQ(m.GetPropertyAsString("FileName"), "D:\\jine\\lhc.ini");
    m.SetPropertyAsString("Path", "E:\\x\\");
    EXPECT_EQ(m.GetPropertyAsString("FileName"), "E:\\x\\lhc.ini");
    m.SetPropertyAsString("Path1", "F:\\druha");
    EXPECT_EQ(m.GetPropertyAsString("Path1"), "F:\\druha");

    TOwned<TSourceUnits> units(new TSourceUnits);
    TElement* admins = units->GetAdmins();
    EXPECT_EQ(admins->Name(), "Admins");
    EXPECT_EQ(units->GetAdmins(), admins);
    EXPECT_EQ(units->GetTechTopics()->Name(), "Tech topics");
    EXPECT_EQ(units->GetPathValue("Units.Name"), "Units");
    EXPECT_EQ(units->Count(), 3);
}

TEST(FileClasses, AllTenAreCreatedByName)
{
    RegisterFileClasses();
    for (const char* name : {"TFileElement", "TDirectoryElement", "TLogicalDriveElement", "TLocalComputerElement",
                             "TTextFileElement", "TFileModel", "TFilePathModel", "TFileBasedEntity",
                             "TSourceUnitElement", "TSourceUnits"}) {
        TOwned<TElement> e(CreateElementByName(QString::fromLatin1(name)));
        ASSERT_TRUE(e) << name;
        EXPECT_EQ(e->ClassName(), name);
    }
}

// Path reads back as it was written: a POSIX path keeps "/", a Windows
// path keeps "\", and the file's name stays.
TEST(FileModel, PathReadsBackAsWritten)
{
    const struct {
        const char* fileName;
        const char* path;
        const char* newFileName;
        const char* readPath;
    } cases[] = {
        {"/a/b/c.txt", "/q/r", "/q/r/c.txt", "/q/r/"},
        {"/a/b/c.txt", "/q/r/", "/q/r/c.txt", "/q/r/"},
        {"C:\\a\\c.txt", "D:\\data", "D:\\data\\c.txt", "D:\\data\\"},
        {"c.txt", "", "c.txt", ""},
    };
    for (const auto& c : cases) {
        framework::TOwned<framework::TFileModel> model(new framework::TFileModel);
        model->SetFileName(QString::fromLatin1(c.fileName));
        model->SetPath(QString::fromLatin1(c.path));
        EXPECT_EQ(model->GetFileName(), QString::fromLatin1(c.newFileName)) << c.path;
        EXPECT_EQ(model->GetPath(), QString::fromLatin1(c.readPath)) << c.path;
        model->SetPath(model->GetPath());
        EXPECT_EQ(model->GetFileName(), QString::fromLatin1(c.newFileName)) << c.path;
    }
}
