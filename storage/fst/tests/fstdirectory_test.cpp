// Choosing a directory of exchange files: the choice remembered in vzv.ini.
#include "storage/fst/fstdirectory.h"

#include "platform/ini/inifile.h"
#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

TEST(FstDirectory, TheChoiceIsRememberedACancelIsNot)
{
    QTemporaryDir tmp;
    platform::ScriptedInteraction ui;
    const QString plava = tmp.filePath(QStringLiteral("PLAVA"));
    // Only one answer is queued, so the second call below finds none and counts as cancelled.
    ui.QueuePath(plava);
    EXPECT_EQ(storage::VyhledejAdresarPlava(tmp.path()), plava);
    EXPECT_EQ(ui.Texts(QStringLiteral("dir")), QStringList({QStringLiteral("Vyhledej adresář PLAVA .")}));
    const platform::IniFile vzv(QDir(tmp.path()).filePath(QStringLiteral("vzv.ini")));
    EXPECT_EQ(vzv.ReadString(QStringLiteral("DATABASE"), QStringLiteral("IS_VKT")), plava);

    // A cancel is answered with this fixed text, not with an empty path, so callers have to
    // compare against it.
    EXPECT_EQ(storage::VyhledejAdresarPlava(tmp.path()), QStringLiteral("NicSeNavybralo")); // cancelled
    // The entry still holds the first choice: the cancel text never reaches the ini file.
    EXPECT_EQ(vzv.ReadString(QStringLiteral("DATABASE"), QStringLiteral("IS_VKT")), plava);
}

} // namespace
