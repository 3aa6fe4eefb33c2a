/*
 * Follows the text device through temporary directories, looking at the target and at the
 * temporary file beside it after each step. The tests fix when bytes become visible, which calls
 * replace the target and which leave it alone, and how the code page and errors behave.
 */
#include "framework/textdevice/textfiledevice.h"

#include "framework/kernel/classes.h"
#include "platform/fs/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace framework;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

namespace {

QByteArray Content(const QString& path)
{
    QFile f(path);
    // A missing file gives a marker text, so it cannot be mistaken for an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(TextFileDevice, WritesReachTheFileWhenTheOutputEnds)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("export.fst");
    WriteFile(target, "stary obsah");

    TOwned<TTextFileDevice> d(new TTextFileDevice);
    EXPECT_EQ(d->Page(), nullptr);
    EXPECT_EQ(d->GetCount(), 0);
    // With no name bound, writing is silently ignored and makes no file.
    d->WriteText("bez souboru");
    d->WriteLine("nic");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"export.fst"});

    d->SetPropertyAsString("FileName", target);
    EXPECT_EQ(d->GetPropertyAsString("FileName"), target);
    // the output goes to a temporary file of its own beside the target
    const QStringList beside = QDir(dir.path()).entryList({"export.fst.~*.tmp"}, QDir::Files);
    ASSERT_EQ(beside.size(), 1);
    const QString temporary = dir.filePath(beside[0]);
    d->WriteText("ab");
    EXPECT_EQ(Content(temporary), "ab"); // flushed at once
    d->WriteLine("c");
    // The line still sits in the buffer of QFile, so reading the file by its name shows only the
    // flushed "ab".
    EXPECT_EQ(Content(temporary), "ab"); // a line is not flushed
    EXPECT_EQ(Content(target), "stary obsah");
    d->EndOutput();
    EXPECT_EQ(Content(target), "abc\r\n");
    EXPECT_FALSE(QFile::exists(temporary));
    EXPECT_EQ(d->GetFileName(), "");
    d->WriteLine("po konci");
    EXPECT_EQ(Content(target), "abc\r\n");

    // BeginOutput starts the bound file again; a failed run is discarded.
    d->SetFileName(target);
    d->WriteLine("prvni");
    // BeginOutput throws away "prvni", and Discard then throws away "druhy", so the target keeps
    // the text of the first run. The name stays bound after Discard, which lets the next
    // BeginOutput open the same file.
    d->BeginOutput();
    d->WriteLine("druhy");
    d->Discard();
    EXPECT_EQ(Content(target), "abc\r\n");
    EXPECT_TRUE(QDir(dir.path()).entryList({"export.fst.~*.tmp"}, QDir::Files).isEmpty());
    d->BeginOutput();
    d->WriteText("znovu");
    d->EndOutput();
    EXPECT_EQ(Content(target), "znovu");
}

TEST(TextFileDevice, CodePagesNewNamesAndDestruction)
{
    QTemporaryDir dir;
    const QString first = dir.filePath("a.txt"), second = dir.filePath("b.txt");
    {
        TOwned<TTextFileDevice> d(new TTextFileDevice);
        d->SetFileName(first);
        d->WriteLine(QString::fromUtf8("č"));
        d->SetFileName(second); // finishes the first file
        EXPECT_EQ(Content(first), "\xE8\r\n");
        // The code page can change while a file is open and applies to what is written afterwards.
        // The same letter is the byte E8 in Windows-1250 and 9F in DOS 852.
        d->SetDos852(true);
        d->WriteText(QString::fromUtf8("č"));
    }
    // The block above ended without EndOutput; destroying the device finished the file.
    EXPECT_EQ(Content(second), "\x9F");

    TOwned<TTextFileDevice> d(new TTextFileDevice);
    // The directory does not exist, so the temporary file cannot be made. The error reaches the
    // caller and the device stays closed.
    EXPECT_THROW(d->SetFileName(dir.filePath("neni/x.txt")), platform::FileError);
    EXPECT_FALSE(d->IsOpen());

    RegisterTextDeviceClasses();
    TOwned<TElement> byName(CreateElementByName("TTextFileDevice"));
    EXPECT_TRUE(dynamic_cast<TTextFileDevice*>(byName.get()));
}
