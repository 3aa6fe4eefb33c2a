// The end of a job that wrote files: one message naming the files folder by
// folder; folder and file questions that start where the user chose last.
#include "platform/ui/jobdone.h"

#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Answers the choices with queued paths and records where each started.
class TRecordingUi final : public platform::Interaction {
public:
    // Installs itself for the length of a test, so it must be created before the first call that
    // goes through Ui().
    TRecordingUi() { platform::SetUi(this); }
    ~TRecordingUi() override { platform::SetUi(nullptr); }
    // Informed and Starts grow with each call, while Paths is used up from the front.
    QStringList Informed, Starts, Paths;
    void Inform(const QString& text, const QString&) override { Informed << text; }
    void Warn(const QString&, const QString&) override {}
    void Error(const QString&, const QString&) override {}
    platform::Answer Ask(const QString&, platform::Buttons, platform::Answer a, const QString&) override { return a; }
    bool AskText(const QString&, QString&, const QString&) override { return false; }
    QString ChooseFile(const QString&, const QString& start, const QString&, bool) override { return Next(start); }
    QString ChooseDirectory(const QString&, const QString& start) override { return Next(start); }

private:
    // File and directory questions draw on the same Paths queue. The start is recorded even when
    // the queue is empty and the answer counts as cancelled.
    QString Next(const QString& start)
    {
        Starts << start;
        return Paths.isEmpty() ? QString() : Paths.takeFirst();
    }
};

TEST(JobDone, TheMessageNamesEveryFileFolderByFolder)
{
    TRecordingUi ui;
    // The two files in Tabulky are separated by one in /data on purpose: C.DB must join A.xlsx
    // under the first heading, not open a third group.
    platform::ReportJobDone({QStringLiteral("/data/Tabulky/A.xlsx"), QStringLiteral("/data/B.pdf"),
                             QStringLiteral("/data/Tabulky/C.DB")},
                            QStringLiteral("Program"), QStringLiteral("Výpočet dokončen."));
    ASSERT_EQ(ui.Informed.size(), 1);
    EXPECT_EQ(ui.Informed.front(), QStringLiteral("Výpočet dokončen.\n"
                                                  "Zapsáno do složky „/data/Tabulky“:\n  A.xlsx\n  C.DB\n"
                                                  "Zapsáno do složky „/data“:\n  B.pdf"));
    // With no files and an empty lead ReportJobDone returns before Inform, so the count stays at
    // one.
    platform::ReportJobDone({});
    EXPECT_EQ(ui.Informed.size(), 1); // nothing written, nothing to say
}

TEST(JobDone, QuestionsStartInTheFolderChosenLastAndKeepItInTheProgramsIni)
{
    QTemporaryDir tmp;
    const QString ini = tmp.filePath(QStringLiteral("Program.ini"));
    const QString folder = tmp.filePath(QStringLiteral("vystupy"));
    // The folder has to exist, because Folder gives back a kept path only while it is a directory.
    QDir().mkpath(folder);
    const platform::TRememberedFolder remembered{ini, QStringLiteral("Graf")};
    TRecordingUi ui;
    // One entry for each of the four questions below, in their order: a file, a cancelled file
    // question, a folder, a cancelled folder question.
    ui.Paths = {QDir(folder).filePath(QStringLiteral("graf.png")), QString(), folder, QString()};
    // A file's folder is kept; a cancelled question keeps what was kept.
    EXPECT_FALSE(platform::ChooseRememberedFile(remembered, QStringLiteral("Uložit"), QStringLiteral("/start"), {}, true,
                                                QStringLiteral("graf.png"))
                     .isEmpty());
    EXPECT_TRUE(platform::ChooseRememberedFile(remembered, QStringLiteral("Uložit"), QStringLiteral("/start"), {}, true,
                                               QStringLiteral("graf.png"))
                    .isEmpty());
    // The key "Data" has nothing kept yet, so this question starts at the fallback although "Graf"
    // already has a folder in the same INI file.
    EXPECT_EQ(platform::ChooseRememberedDirectory({ini, QStringLiteral("Data")}, QStringLiteral("Složka"), QStringLiteral("/start")),
              folder);
    platform::ChooseRememberedDirectory({ini, QStringLiteral("Data")}, QStringLiteral("Složka"), QStringLiteral("/start"));
    // The first and third questions start at the fallback, which is never checked for existence;
    // the second and fourth start in the folder kept by the question before them. File questions
    // also carry the offered name.
    EXPECT_EQ(ui.Starts, (QStringList{QStringLiteral("/start/graf.png"), QDir(folder).filePath(QStringLiteral("graf.png")),
                                      QStringLiteral("/start"), folder}));
    // A separate IniFile object reads the value, so it must have reached the file; the name
    // graf.png is not part of it.
    EXPECT_EQ(platform::IniFile(ini).ReadString(QStringLiteral("Slozky"), QStringLiteral("Graf")), folder);
    // A kept folder that is gone: the question starts at the fallback again.
    QDir(folder).removeRecursively();
    EXPECT_EQ(remembered.Folder(QStringLiteral("/start")), QStringLiteral("/start"));
}

} // namespace
