/*
 * Exercises TZipArchive from both ends: archives it builds and saves itself, and archives that
 * RawArchive makes with libzip directly, so that names SetEntry would refuse can still reach
 * FromBytes. Refusals are expected as TZipError, and some cases also look for a piece of the
 * message, so changing those texts breaks tests here. Files are kept in a QTemporaryDir, which
 * deletes its folder when it goes out of scope.
 */
#include "platform/zip/ziparchive.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

using namespace platform::zip;

namespace {

// An archive written by libzip itself, entries exactly as named.
QByteArray RawArchive(const std::vector<std::pair<const char*, QByteArray>>& entries)
{
    // Declared before the file below, so that the file is closed before the folder is deleted. The
    // caller gets the bytes, not a path.
    QTemporaryDir dir;
    const QByteArray path = dir.filePath(QStringLiteral("raw.zip")).toUtf8();
    int error = 0;
    zip_t* archive = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [name, bytes] : entries) {
        // The last argument 0 leaves ownership of the buffer with the caller, and libzip reads it
        // only in zip_close. The bytes in `entries` must therefore stay alive and unchanged until
        // then.
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
        zip_file_add(archive, name, source, 0);
    }
    zip_close(archive);
    QFile file(QString::fromUtf8(path));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

TEST(Zip, EntriesRoundTripInOrder)
{
    TZipArchive archive;
    archive.SetEntry(QStringLiteral("[Content_Types].xml"), "<Types/>");
    archive.SetEntry(QStringLiteral("xl/workbook.xml"), QByteArray(100000, 'x'));
    archive.SetEntry(QStringLiteral("docProps/ěšč.xml"), "ž");
    // Setting the same name again replaces the 100000 bytes but keeps the entry's place, which is
    // why the expected order below still has the workbook second.
    archive.SetEntry(QStringLiteral("xl/workbook.xml"), "<workbook/>");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.zip"));
    archive.Save(path);
    const TZipArchive read = TZipArchive::Load(path);
    EXPECT_EQ(read.Names(), (QStringList{QStringLiteral("[Content_Types].xml"), QStringLiteral("xl/workbook.xml"),
                                         QStringLiteral("docProps/ěšč.xml")}));
    EXPECT_EQ(read.Entry(QStringLiteral("xl/workbook.xml")), "<workbook/>");
    EXPECT_EQ(read.Entry(QStringLiteral("docProps/ěšč.xml")), "ž");
    EXPECT_THROW(read.Entry(QStringLiteral("missing")), TZipError);
    EXPECT_THROW(archive.SetEntry(QStringLiteral("../x"), "x"), TZipError);
    // The folder does not exist, so the file writer fails. Callers must see that as a TZipError
    // too.
    EXPECT_THROW(archive.Save(dir.filePath(QStringLiteral("no/such/a.zip"))), TZipError);
}

TEST(Zip, UntrustedArchivesAreRefused)
{
    const QByteArray good = RawArchive({{"a.txt", "hello"}, {"dir/b.txt", QByteArray(5000, 'b')}});
    EXPECT_NO_THROW(TZipArchive::FromBytes(good, QStringLiteral("good.zip")));
    struct Case {
        const char* why;
        QByteArray bytes;
        TZipLimits limits;
    };
    TZipLimits small;
    // The limit of 1000 lets the 5 bytes of a.txt through and stops at the 5000 bytes of
    // dir/b.txt, so the refusal comes from the second entry.
    small.MaxEntrySize = 1000;
    // The last three cases stop at different points. Cutting 30 bytes removes the 22-byte end
    // record and 8 bytes of the directory before it. The XML text is 25 bytes long, so it passes
    // the minimum length and is refused by libzip. The empty array fails the length test itself.
    const Case cases[] = {
        {"parent folder", RawArchive({{"../evil.txt", "x"}}), {}},
        {"nested parent", RawArchive({{"a/../../evil.txt", "x"}}), {}},
        {"absolute", RawArchive({{"/etc/evil", "x"}}), {}},
        {"drive", RawArchive({{"C:\\evil", "x"}}), {}},
        {"oversized entry", good, small},
        {"truncated", good.left(good.size() - 30), {}},
        {"not a zip", QByteArray("<?xml version=\"1.0\"?><a/>"), {}},
        {"empty", QByteArray(), {}},
    };
    for (const Case& c : cases) {
        try {
            TZipArchive::FromBytes(c.bytes, QStringLiteral("vstup.xlsx"), c.limits);
            ADD_FAILURE() << c.why;
        } catch (const TZipError& error) {
            // Every refusal has to carry the name given to FromBytes, because that is how a user
            // learns which file was bad.
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("vstup.xlsx"))) << c.why;
        }
    }
}

TEST(Zip, DamagedBytesEndInAnErrorOrAReadNeverACrash)
{
    const QByteArray good = RawArchive({{"a.txt", QByteArray(3000, 'a')}, {"b.xml", "<b>text</b>"}});
    // A fixed seed makes the sequence of damage the same on each run, so a failing round can be
    // repeated.
    QRandomGenerator random(1234);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = good;
        // Rounds write 1, 2, 3, 4, 1, ... random bytes. A write may hit the same place twice or
        // put back the value already there, so a successful read is a valid outcome as well.
        for (int flips = 0; flips < 1 + round % 4; ++flips)
            bytes[random.bounded(static_cast<int>(bytes.size()))] = static_cast<char>(random.bounded(256));
        try {
            const TZipArchive archive = TZipArchive::FromBytes(bytes, QStringLiteral("m.zip"));
            for (const QString& name : archive.Names())
                EXPECT_TRUE(IsSafeEntryName(name));
        } catch (const TZipError&) {
        }
    }
}

TEST(Zip, FilesGoInAndComeOutBelowTheirFolder)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("LHC.DB"));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(2000, 'x'));
    file.close();
    TZipArchive archive;
    archive.AddFile(QStringLiteral("data/LHC.DB"), source);
    archive.SetEntry(QStringLiteral("zaloha.ini"), "[Zaloha]");
    // The source cannot be opened, so AddFile throws before it reaches SetEntry and the archive
    // saved below holds just the two entries.
    EXPECT_THROW(archive.AddFile(QStringLiteral("x"), dir.filePath(QStringLiteral("chybi"))), TZipError);
    const QString zip = dir.filePath(QStringLiteral("zaloha.zip"));
    archive.Save(zip);
    const QString target = dir.filePath(QStringLiteral("obnova"));
    // Neither the target folder nor its data subfolder exists yet; extraction has to create both.
    TZipArchive::Load(zip).ExtractTo(target);
    QFile restored(target + QStringLiteral("/data/LHC.DB"));
    ASSERT_TRUE(restored.open(QIODevice::ReadOnly));
    EXPECT_EQ(restored.readAll(), QByteArray(2000, 'x'));
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/zaloha.ini")));
}

// Nothing is written through a symbolic link that is already in the target
// folder, and a file/folder clash is found before the first entry lands.
TEST(Zip, ExtractionRefusesLinksAndClashesBeforeWritingAnything)
{
    struct TCase {
        const char* prepare; // "link NAME TARGET", "dir NAME", "file NAME" or ""
        std::vector<const char*> entries;
        const char* message;
    };
    // A.DB comes first in each case and is harmless by itself, so an extraction that checked
    // entries one at a time would already have written it. The third link points to a file that
    // does not exist, and the last two cases give the same clash in both orders.
    const TCase cases[] = {
        {"link LHC.DB ../venku/cil.txt", {"A.DB", "LHC.DB"}, "symbolický odkaz"},
        {"link data ../venku", {"A.DB", "data/LHC.DB"}, "symbolický odkaz"},
        {"link LHC.DB ../venku/neni.txt", {"A.DB", "LHC.DB"}, "symbolický odkaz"},
        {"dir LHC.DB", {"A.DB", "LHC.DB"}, "střetává"},
        {"file data", {"A.DB", "data/LHC.DB"}, "střetává"},
        {"", {"A.DB", "data", "data/LHC.DB"}, "střetává"},
        {"", {"A.DB", "data/LHC.DB", "data"}, "střetává"},
    };
    for (const TCase& c : cases) {
        QTemporaryDir dir;
        const QDir base(dir.path());
        base.mkpath(QStringLiteral("venku"));
        base.mkpath(QStringLiteral("cil"));
        QFile outside(base.filePath(QStringLiteral("venku/cil.txt")));
        ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
        outside.write("puvodni");
        outside.close();
        // An empty `prepare` gives an empty list, and value(0) then returns an empty string, so
        // none of the branches below runs.
        const QStringList prepare = QString::fromLatin1(c.prepare).split(u' ', Qt::SkipEmptyParts);
        const QString place = prepare.size() > 1 ? base.filePath(QStringLiteral("cil/") + prepare[1]) : QString();
        if (prepare.value(0) == QLatin1String("link"))
            ASSERT_TRUE(QFile::link(prepare[2], place));
        else if (prepare.value(0) == QLatin1String("dir"))
            ASSERT_TRUE(base.mkpath(place));
        else if (prepare.value(0) == QLatin1String("file")) {
            QFile f(place);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        TZipArchive archive;
        for (const char* name : c.entries)
            archive.SetEntry(QString::fromLatin1(name), "novy");
        try {
            archive.ExtractTo(base.filePath(QStringLiteral("cil")));
            ADD_FAILURE() << c.prepare << " " << c.entries.back() << ": extracted";
        } catch (const TZipError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.message))) << e.what();
        }
        EXPECT_FALSE(QFile::exists(base.filePath(QStringLiteral("cil/A.DB")))) << c.prepare;
        ASSERT_TRUE(outside.open(QIODevice::ReadOnly));
        EXPECT_EQ(outside.readAll(), QByteArray("puvodni")) << c.prepare;
        // Catches new files as well as changed ones: writing through the linked folder would leave
        // LHC.DB here, and through the dangling link neni.txt.
        EXPECT_EQ(QDir(base.filePath(QStringLiteral("venku"))).entryList(QDir::Files), QStringList{QStringLiteral("cil.txt")});
    }
}
