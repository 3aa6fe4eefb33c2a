// Damaged model files: mutated copies of a sample file, each loaded through
// the framework and dumped. Every outcome is an error or a read, never a
// crash or a hang (the sanitizer build turns a bad access into a failure).
#include "tools/vrddump/dumpfile.h"

#include "framework/geometry/coordinate.h"
#include "framework/geometry/rectentity.h"
#include "framework/kernel/kernel.h"
#include "framework/kernel/message.h"
#include "framework/kernel/typedvalues.h"
#include "framework/model/loader.h"
#include "framework/model/modeltools.h"
#include "framework/model/saver.h"
#include "framework/recursors/recursors.h"
#include "platform/ui/scriptedinteraction.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <random>

using namespace framework;

namespace {
// A small tree with every kind of record: several classes, values of each
// kind, an element in two entities, an inline element with an element of
// its own, a reference to an earlier element.
QByteArray SampleModelFile(const QString& path)
{
    TOwned<TOwnerEntity> root(new TOwnerEntity());
    root->SetName(QStringLiteral("kořen"));
    auto* shared = new TStringElement(QStringLiteral("sdílený"), QString(300, QLatin1Char('x')));
    auto* group = new TOwnerEntity();
    group->SetName(QStringLiteral("skupina"));
    group->SetNextElement(shared);
    auto* count = new TIntegerElement();
    count->SetName(QStringLiteral("počet"));
    count->SetAsInteger(-40000);
    group->SetNextElement(count);
    auto* text = new TText();
    text->Text = QStringLiteral("Porost 12a");
    text->GetRectangle()->IncludePoint(100, 5);
    text->GetRectangle()->IncludePoint(110, 20);
    auto* point = new T3DCoordinate();
    point->SetX(-1200345.75);
    point->SetY(-567890.125);
    point->SetZ(412.5);
    auto* value = new TFloatElement();
    value->SetAsFloat(1.0 / 3);
    // A message refers to an element saved before it and to an entity
    // outside the tree, which is written inline with its own element.
    TOwned<TOwnerEntity> outside(new TOwnerEntity());
    outside->SetName(QStringLiteral("venku"));
    outside->SetNextElement(new TStringElement(QStringLiteral("uvnitř"), QStringLiteral("hodnota")));
    auto* message = new TVardoMessage();
    message->SetSender(shared);
    message->SetData(outside.get());
    root->SetNextElement(group);
    root->SetNextElement(shared);
    root->SetNextElement(message);
    root->SetNextElement(text);
    root->SetNextElement(point);
    root->SetNextElement(value);
    TOwned<TSave> saver(new TSave(path));
    saver->SetInput(root.get());
    saver->DoIt();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// One damage: bytes changed, cut, repeated or removed, or boundary values
// where tags and lengths stand.
QByteArray Mutate(QByteArray bytes, std::mt19937& random)
{
    auto pick = [&](qsizetype n) { return qsizetype(random() % std::max<qsizetype>(n, 1)); };
    static const char kSpecial[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x0C, 0x7F, char(0x80), char(0xFE),
                                    char(0xFF)};
    const int changes = 1 + int(random() % 4);
    for (int i = 0; i < changes && !bytes.isEmpty(); ++i) {
        const qsizetype at = pick(bytes.size());
        switch (random() % 6) {
        case 0:
            bytes[at] = char(random());
            break;
        case 1:
            bytes[at] = kSpecial[random() % sizeof kSpecial];
            break;
        case 2:
            bytes.truncate(at);
            break;
        case 3:
            bytes.insert(at, bytes.mid(pick(bytes.size()), 1 + pick(40)));
            break;
        case 4:
            bytes.remove(at, 1 + pick(40));
            break;
        case 5: // a big length or number in little-endian
            bytes.replace(at, 4, QByteArray::fromHex(random() % 2 ? "ffffff7f" : "00000080"));
            break;
        }
    }
    return bytes;
}
} // namespace

TEST(ModelFileMutations, EveryDamagedCopyIsAnErrorOrAReadNeverACrash)
{
    RegisterKernelClasses();
    RegisterGeometryClasses();
    RegisterRecursorClasses();
    RegisterModelClasses();
    platform::ScriptedInteraction ui;
    QTemporaryDir dir;
    const QString samplePath = dir.filePath(QStringLiteral("sample.vrd"));
    const QByteArray sample = SampleModelFile(samplePath);
    ASSERT_GT(sample.size(), 200);
    const auto dumped = vrddump::DumpFile(samplePath);
    ASSERT_TRUE(dumped.ok);
    ASSERT_TRUE(dumped.text.contains(QStringLiteral("-> inline"))) << dumped.text.toStdString();

    std::mt19937 random(20261226);
    const QString path = dir.filePath(QStringLiteral("damaged.vrd"));
    int loaded = 0, refused = 0;
    for (int copy = 0; copy < 400; ++copy) {
        const QByteArray damaged = Mutate(sample, random);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(damaged);
        }
        const auto started = std::chrono::steady_clock::now();
        try {
            TOwned<TLoad> loader(new TLoad(path));
            loader->DoIt();
            TOwned<TElement> root(loader->Output());
            ++loaded;
        } catch (const std::exception&) {
            ++refused;
        }
        const auto dump = vrddump::DumpFile(path);
        EXPECT_FALSE(dump.text.isEmpty());
        ui.Clear();
        QCoreApplication::processEvents(); // the warnings posted meanwhile
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        EXPECT_LT(seconds, 5.0) << "copy " << copy;
    }
    // Both outcomes occur: the damage reaches the records, not only the header.
    EXPECT_GT(loaded, 0);
    EXPECT_GT(refused, 0);
}
