// Tool packages: NAME.BPL, a plug-in of the shell's kind, registers its
// classes when the main tool loads it; a missing or wrong file raises.
#include "programs/quindar/map/draw/maintool.h"
#include "programs/quindar/map/draw/registration.h"

#include "framework/kernel/classes.h"
#include "framework/kernel/errors.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quindar::map;
using namespace framework;

namespace {

// The path of a built module below the build folder, which the environment variable must name when
// the tests run.
QString BuiltModule(const QString& relative)
{
    return QString::fromLocal8Bit(qgetenv("VARDO_BINARY_DIR")) + u'/' + relative;
}

class ToolPackage : public ::testing::Test {
protected:
    // Registers the main tool's classes once, before the first SetUp creates a TMainTool.
    static void SetUpTestSuite() { RegisterMapMainTool(); }
    void SetUp() override { tool_ = new TMainTool; }
    void TearDown() override { Free(script::World()); }
    // The module copied into the temporary folder as NAME.BPL.
    QString Package(const QString& module, const QString& name)
    {
        // QFile::copy does not overwrite, so a name can be used only once in a test.
        EXPECT_TRUE(QFile::copy(BuiltModule(module), dir_.filePath(name + QStringLiteral(".BPL")))) << module.toStdString();
        // The path is returned without its extension, because LoadToolPackage takes the name and
        // adds .BPL itself.
        return dir_.filePath(name);
    }
    QTemporaryDir dir_;
    TMainTool* tool_ = nullptr;
};

TEST_F(ToolPackage, APackageRegistersItsClasses)
{
    // The class must be unknown before the load, otherwise the check after it would not prove that
    // the package registered it.
    EXPECT_EQ(FindElementClass(QStringLiteral("TUkazkovyPrvek")), nullptr);
    tool_->LoadToolPackage(Package(QStringLiteral("plugins/UkazkovyPlugin.so"), QStringLiteral("NASTROJE")));
    ASSERT_NE(FindElementClass(QStringLiteral("TUkazkovyPrvek")), nullptr);
    TOwned<TElement> made(CreateElementByName(QStringLiteral("TUkazkovyPrvek")));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetPropertyAsString(QStringLiteral("Pozdrav")), QStringLiteral("Ahoj z plug-inu"));
}

TEST_F(ToolPackage, AMissingOrWrongFileRaisesTheCzechError)
{
    QFile text(dir_.filePath(QStringLiteral("TEXT.BPL")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no library\n");
    // Closing writes out the buffered text, so the loader meets the complete file.
    text.close();
    // Three ways to fail: no file at all, a file that is no library, and a library that loads but
    // registers no class.
    const struct {
        QString name;
        QString message;
    } cases[] = {
        {dir_.filePath(QStringLiteral("CHYBI")), QStringLiteral("nelze načíst")},
        {dir_.filePath(QStringLiteral("TEXT")), QStringLiteral("nelze načíst")},
        {Package(QStringLiteral("plugins/quindar_map_noregistration.so"), QStringLiteral("PRAZDNY")),
         QStringLiteral("neregistruje žádné třídy")},
    };
    for (const auto& c : cases) {
        try {
            tool_->LoadToolPackage(c.name);
            // Reached only when the load did not raise. The failure is recorded and the loop goes
            // on to the remaining names.
            ADD_FAILURE() << c.name.toStdString() << ": no error";
        } catch (const Exception& e) {
            const QString message = QString::fromUtf8(e.what());
            EXPECT_TRUE(message.startsWith(QStringLiteral("Balík ") + c.name + QStringLiteral(".BPL"))) << message.toStdString();
            EXPECT_TRUE(message.contains(c.message)) << message.toStdString();
        }
    }
}

} // namespace
