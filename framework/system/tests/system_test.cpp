/*
 * Runs the system elements against inputs the tests control: INI files in temporary directories, a
 * clock moved by hand, and supplied meminfo text. The clock, the meminfo source and the
 * VARDO_WINDOWS_DIR variable are set outside the elements, so each test that replaces one clears
 * it again for the tests that follow. Some properties are set by name as text and others through
 * the C++ setters, which covers the described properties as well as the methods behind them.
 */
#include "framework/system/system.h"

#include "framework/kernel/classes.h"
#include "platform/ini/inifile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace framework;

// gtest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// QString. That is the global one unless Qt was built with a namespace of its own.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

namespace {

// The monotonic clock of the timers, moved by hand.
class ManualClock {
public:
    // The installed function holds a pointer to this object, so the destructor must take it out
    // before the object goes. The timers read the clock in their constructor or in Restart, so a
    // ManualClock has to exist before them.
    ManualClock() { SetMonotonicClock([this] { return now; }); }
    ~ManualClock() { SetMonotonicClock({}); }
    qint64 now = 1000;
};

// "name=value" of each item.
QString Items(TStringListElement* list)
{
    if (!list)
        return QStringLiteral("<none>");
    QStringList items;
    for (int i = 0; i < list->GetCount(); ++i)
        items << list->GetItemName(i) + "=" + list->GetValue(i);
    return items.join("|");
}

// ASSERT_TRUE returns from the function it stands in, which must therefore be void; the calling
// test goes on after a failure here. The file is closed when f goes out of scope, so its text is
// on disk before the caller reads it.
void WriteFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

} // namespace

TEST(IniFileTool, ValuesAndLists)
{
    RegisterSystemClasses();
    QTemporaryDir dir;
    const QString file = dir.filePath("lhc.ini");
    WriteFile(file, "[Seznam]\r\na=1\r\nb=2\r\n[Jine]\r\nx=k=v\r\ny=\r\nz=slovo\r\n");
    TOwned<TIniFileTool> tool(new TIniFileTool);
    tool->SetPropertyAsString("FileName", file);
    tool->SetPropertyAsString("Section", "Seznam");
    tool->SetPropertyAsString("Ident", "b");
    EXPECT_EQ(tool->GetPropertyAsString("Value"), "2");
    tool->SetPropertyAsString("Ident", "c");
    tool->SetPropertyAsString("DefaultValue", "nic");
    EXPECT_EQ(tool->GetPropertyAsString("Value"), "nic");
    // Setting Value writes to the file at once: a separate IniFile reads the 3 back, and c then
    // follows a and b in the list of idents.
    tool->SetPropertyAsString("Value", "3");
    EXPECT_EQ(platform::IniFile(file).ReadString("Seznam", "c"), "3");

    EXPECT_EQ(Items(tool->GetIdentsElement()), "a=1|b=2|c=3");
    // The items of this list are bare values. Items prints "name=value", so the value 1 without an
    // equals sign comes out as a name with nothing after it.
    EXPECT_EQ(Items(tool->GetValuesElement()), "1=|2=|3=");
    tool->Section = "Jine";
    // Only the first equals sign of a line parts ident from value, so "x=k=v" has the value "k=v".
    // As a list item that text reads as the name k with the value v.
    EXPECT_EQ(Items(tool->GetValuesElement()), "k=v|slovo="); // the empty value is left out
    tool->Section = "Neni";
    EXPECT_EQ(Items(tool->GetIdentsElement()), "<none>");

    // A preset list is filled instead, and its earlier items get values too.
    TOwned<TStringListElement> preset(new TStringListElement(QStringList{"b", "q"}));
    tool->SetPreSetStringListElement(preset.get());
    tool->Section = "Seznam";
    EXPECT_EQ(tool->GetIdentsElement(), preset.get());
    // The section's idents are appended without a check for duplicates, so b stands twice. The
    // earlier b gets its value 2 from the section, while q has no entry there and stays empty.
    EXPECT_EQ(Items(preset.get()), "b=2|q=|a=1|b=2|c=3");

    // Writing a list stores each item; the file is made when missing.
    const QString fresh = dir.filePath("novy.ini");
    TOwned<TStringListElement> values(new TStringListElement(QStringList{"p=10", "r=20"}));
    TIniFileTool writer;
    writer.SetFileName(fresh);
    writer.Section = "Nove";
    writer.Ident = "p";
    writer.SetValue("ignored");
    // SetValue does not make a missing file, so the text is dropped and reads back empty.
    // SetValuesElement does make it, and Ident is still p, so GetValue then finds 10.
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_EQ(writer.GetValue(), "");
    EXPECT_EQ(writer.GetIdentsElement(), nullptr);
    writer.SetValuesElement(values.get());
    EXPECT_EQ(platform::IniFile(fresh).ReadSectionValues("Nove"), QStringList({"p=10", "r=20"}));
    EXPECT_EQ(writer.GetValue(), "10");
}

TEST(IniFileTool, BareNameFoundInTheWindowsDirectory)
{
    QTemporaryDir windows;
    // The name on disk differs from the requested one in case only. The lookup ignores case and
    // gives the path as it is spelled on disk; a name with a directory part, or one that is not
    // found, comes back unchanged.
    WriteFile(windows.filePath("Vardo.ini"), "[A]\r\nk=w\r\n");
    qputenv("VARDO_WINDOWS_DIR", windows.path().toLocal8Bit());
    TIniFileTool tool;
    tool.SetFileName("VARDO.INI");
    EXPECT_EQ(tool.GetFileName(), windows.filePath("Vardo.ini"));
    tool.SetFileName("jinde\\VARDO.INI");
    EXPECT_EQ(tool.GetFileName(), "jinde\\VARDO.INI");
    tool.SetFileName("neni.ini");
    EXPECT_EQ(tool.GetFileName(), "neni.ini");
    qunsetenv("VARDO_WINDOWS_DIR");
}

TEST(TimeElement, IntervalTexts)
{
    // Each text is set and read back in the normal form. A field out of range makes the whole
    // interval 0, as with "25:0:0" or 1000 milliseconds, but an unreadable field only ends the
    // reading: "1:x:3" keeps its hour. Of four fields the first is dropped.
    const struct {
        const char* text;
        const char* back;
    } cases[] = {
        {"1:30", "0:1:30.0"}, {"5", "0:0:5.0"},     {"2:3:4", "2:3:4.0"},     {"25:0:0", "0:0:0.0"},
        {"1:x:3", "1:0:0.0"}, {"0:0:1.250", "0:0:1.250"}, {"9:1:2:3", "1:2:3.0"}, {"0:60", "0:0:0.0"},
        {"", "0:0:0.0"},      {"23:59:59.999", "23:59:59.999"}, {"0:0:1.1000", "0:0:0.0"}, {"-1", "0:0:0.0"},
    };
    for (const auto& c : cases) {
        TTimeElement t;
        t.SetPropertyAsString("Interval", c.text);
        EXPECT_EQ(t.GetPropertyAsString("Interval"), c.back) << c.text;
    }
}

TEST(TimeElement, AlarmsByTheInjectedClock)
{
    ManualClock clock;
    TTimeElement t; // counts from now
    t.SetInterval("0:1");
    clock.now += 1000;
    EXPECT_FALSE(t.GetAlarm()); // exactly one interval: not more
    clock.now += 1001;
    EXPECT_TRUE(t.GetAlarm());
    EXPECT_FALSE(t.GetAlarm()); // read again at once
    // Each reading moves the mark, false ones too. The five polls cover 3000 ms in all, yet each
    // sees only 600 ms, less than the interval of 1000.
    for (int i = 0; i < 5; ++i) { // polled more often than its interval
        clock.now += 600;
        EXPECT_FALSE(t.GetAlarm());
    }

    TTimeElement multi;
    multi.SetPropertyAsString("MultiAlarm", "TRUE");
    multi.SetInterval("0:0:1");
    // The count grows by the rounded number of intervals and falls by one for the alarm being
    // reported. Here 3000 / 1000 gives 0 + 3 - 1 = 2, then 1.1 rounds to 1 and leaves 2, and 2.5
    // rounds to 2 and gives 3.
    clock.now += 3000;
    EXPECT_TRUE(multi.GetAlarm());
    EXPECT_EQ(multi.GetAlarmCount(), 2);
    clock.now += 1100;
    EXPECT_TRUE(multi.GetAlarm());
    EXPECT_EQ(multi.GetAlarmCount(), 2);
    clock.now += 2500; // 2.5 intervals: to the even 2
    EXPECT_TRUE(multi.GetAlarm());
    EXPECT_EQ(multi.GetAlarmCount(), 3);

    TTimeElement zero;
    clock.now += 1;
    EXPECT_TRUE(zero.GetAlarm());
    clock.now += 1;
    EXPECT_TRUE(zero.GetAlarm());
    EXPECT_FALSE(zero.GetAlarm()); // no time has passed
    // With interval 0 there is nothing to divide by, so the count goes from 0 straight to -1.
    zero.SetMultiAlarm(true);
    clock.now += 5;
    EXPECT_TRUE(zero.GetAlarm());
    EXPECT_EQ(zero.GetAlarmCount(), -1);
}

TEST(TickElement, PauseRestartAndInterval)
{
    ManualClock clock;
    clock.now = 5000;
    TTickElement tick;
    tick.SetPropertyAsString("Interval", "200");
    tick.SetPropertyAsString("Pause", "TRUE");
    EXPECT_FALSE(tick.GetAlarm());
    tick.Restart();
    EXPECT_FALSE(tick.GetPause());
    clock.now += 200;
    EXPECT_FALSE(tick.GetAlarm());
    clock.now += 1;
    EXPECT_TRUE(tick.GetAlarm());
    // The alarm came at 5201, and a false reading does not move that mark. So 5351 and 5401 stay
    // quiet and 5402 alarms, although the last two polls are only 1 ms apart.
    clock.now += 150;
    EXPECT_FALSE(tick.GetAlarm());
    clock.now += 50;
    EXPECT_FALSE(tick.GetAlarm()); // exactly the interval since the alarm: not more
    clock.now += 1;
    EXPECT_TRUE(tick.GetAlarm());
    // Beyond 32 bits of milliseconds nothing wraps.
    clock.now = qint64(1) << 33;
    EXPECT_TRUE(tick.GetAlarm());
    clock.now += 100;
    EXPECT_FALSE(tick.GetAlarm());
}

// Byte counts saturate to 32 bits, but the allocated and the available
// memory are computed on the full counts first.
TEST(MemoryElement, SaturatesAboveFourGigabytesAfterComputing)
{
    // In the first case 512 MiB of physical memory and 768 MiB of page file are in use, together
    // 1342177280 bytes. The available figure divides before it multiplies: 1342177280 / 100 is
    // 13421772 in whole numbers, and 50 times that is 671088600.
    const struct {
        const char* meminfo;
        quint32 load, totalPhys, availPhys, totalPageFile, availPageFile;
        quint32 allocated;
        quint32 avail;
    } cases[] = {
        // 1 GiB RAM, half available, 512 MiB swap with 256 MiB free.
        {"MemTotal: 1048576 kB\nMemFree: 1 kB\nMemAvailable: 524288 kB\nSwapTotal: 524288 kB\nSwapFree: 262144 kB\n",
         50, 1073741824u, 536870912u, 1610612736u, 805306368u, 1342177280u, 671088600u},
        // 6 GiB RAM, 5 GiB available, no swap: 1 GiB allocated, 84 % of it available.
        {"MemTotal: 6291456 kB\nMemAvailable: 5242880 kB\nSwapTotal: 0 kB\nSwapFree: 0 kB\n",
         16, 4294967295u, 4294967295u, 4294967295u, 4294967295u, 2147483648u, 1803886224u},
        // 32 GiB RAM, 8 GiB available, no swap: every byte count saturates.
        {"MemTotal: 33554432 kB\nMemAvailable: 8388608 kB\nSwapTotal: 0 kB\nSwapFree: 0 kB\n",
         75, 4294967295u, 4294967295u, 4294967295u, 4294967295u, 4294967295u, 4294967295u},
        {"", 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // The element reads its status in the constructor, so the source is needed only around
        // that line. It refers to the loop variable c and is removed before c changes.
        SetMeminfoSource([&] { return QByteArray(c.meminfo); });
        TMemoryElement m;
        SetMeminfoSource({});
        EXPECT_EQ(m.Name(), "Memory status");
        EXPECT_EQ(m.GetMemoryLoad(), c.load) << c.meminfo;
        EXPECT_EQ(m.GetTotalPhys(), c.totalPhys) << c.meminfo;
        EXPECT_EQ(m.GetAvailPhys(), c.availPhys) << c.meminfo;
        EXPECT_EQ(m.GetTotalPageFile(), c.totalPageFile) << c.meminfo;
        EXPECT_EQ(m.GetAvailPageFile(), c.availPageFile) << c.meminfo;
        // The virtual size does not come from the meminfo text, so it saturates even in the case
        // with empty text.
        EXPECT_EQ(m.GetTotalVirtual(), 4294967295u) << c.meminfo;
        EXPECT_EQ(m.GetAlocatedMemory(), c.allocated) << c.meminfo;
        EXPECT_EQ(m.GetAvailMemory(), c.avail) << c.meminfo;
        EXPECT_EQ(m.GetPropertyAsString("TotalVirtual"), "4294967295");
    }
    // This one reads the machine's own figures, so only their bounds can be tested.
    TMemoryElement real;
    EXPECT_GT(real.GetTotalPhys(), 0u);
    EXPECT_LE(real.GetMemoryLoad(), 100u);
}

TEST(SystemClasses, RegisteredByName)
{
    RegisterSystemClasses();
    for (const char* name : {"TIniFileTool", "TTimeElement", "TMemoryElement"}) {
        // TOwned frees the element after each turn. The ASSERT stops the test on an unknown name,
        // before e is dereferenced.
        TOwned<TElement> e(CreateElementByName(QString::fromLatin1(name)));
        ASSERT_TRUE(e) << name;
        EXPECT_EQ(e->ClassName(), name);
    }
}
