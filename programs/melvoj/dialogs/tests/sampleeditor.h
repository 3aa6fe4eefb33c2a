#pragma once
// The main window on a working copy of the sample unit, for the tests of the
// dialogs it opens: a program directory with vzv.ini, the code lists and the
// cursor rules, the unit's data and management-set directories.
#include "programs/melvoj/f_main.h"
#include "programs/melvoj/maindialogs.h"

#include "framework/command/commandline.h"
#include "framework/kernel/kernel.h"
#include "framework/kernel/world.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace melvoj::testing {

inline const QString kSamples = QStringLiteral(VARDO_SAMPLES_DIR);

inline void CopyDir(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& f : QDir(from).entryInfoList(QDir::Files))
        ASSERT_TRUE(QFile::copy(f.filePath(), QDir(to).filePath(f.fileName()))) << f.filePath().toStdString();
}

// The world the cursor-rule scripts build in, as the program's main block
// creates it; freed when the tests end, while the application still exists.
class TWorldEnvironment : public ::testing::Environment {
public:
    void TearDown() override { world.reset(); }
    framework::TOwned<framework::TWorld> world;
};

inline void EnsureWorld()
{
    static TWorldEnvironment* environment = nullptr;
    if (!environment) {
        framework::RegisterKernelClasses();
        framework::RegisterCommandClasses();
        environment = new TWorldEnvironment;
        ::testing::AddGlobalTestEnvironment(environment); // owned by the test framework
        environment->world.reset(new framework::TWorld);
    }
}

struct TWorkingCopy {
    QTemporaryDir tmp;
    QString program, data, phs;

    TWorkingCopy()
    {
        program = tmp.filePath(QStringLiteral("program"));
        data = tmp.filePath(QStringLiteral("LHC/ZDROJ"));
        phs = tmp.filePath(QStringLiteral("LHC/PHS"));
        CopyDir(kSamples + QStringLiteral("/ZDROJ"), data);
        CopyDir(kSamples + QStringLiteral("/PHS"), phs);
        QDir().mkpath(program);
        QFile::link(kSamples + QStringLiteral("/CISELNIK"), program + QStringLiteral("/ciselnik"));
        QFile::copy(kSamples + QStringLiteral("/PohKurz.kem"), program + QStringLiteral("/PohKurz.kem"));
        EnsureWorld();
        QFile ini(program + QStringLiteral("/vzv.ini"));
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[DATABASE]\r\nDATA=" + data + "\r\n").toUtf8());
    }
};

// The window shown and opened on the working copy, its dialog commands connected.
struct TEditor {
    std::unique_ptr<TMainForm> form;
    explicit TEditor(const TWorkingCopy& copy)
    {
        form = std::make_unique<TMainForm>(copy.program);
        ConnectDialogCommands(*form);
        form->show();
        QApplication::setActiveWindow(form.get());
        for (int i = 0; i < 100 && !form->Session(); ++i)
            QTest::qWait(5);
    }
    template <class T = QWidget>
    T* Get(const char* name) const
    {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
};

} // namespace melvoj::testing
