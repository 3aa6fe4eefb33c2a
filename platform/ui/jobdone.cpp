/*
 * Builds and shows the closing message of a job that wrote files, and starts folder and file
 * questions where the last one ended. Each question runs the same way: Folder reads the kept
 * folder, Ui() asks, and Remember stores the answer.
 */
#include "platform/ui/jobdone.h"

#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

const QString kSection = QStringLiteral("Slozky");

} // namespace

QString JobDoneText(const QStringList& files, const QString& lead)
{
    // Folders stand in order of first appearance, so files of one folder are grouped even when
    // apart: /a/x, /b/y, /a/z lists x and z under /a, then y under /b.
    QStringList folders;
    for (const QString& file : files) {
        const QString folder = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
        if (!folders.contains(folder))
            folders << folder;
    }
    QStringList lines;
    if (!lead.isEmpty())
        lines << lead;
    for (const QString& folder : folders) {
        lines << QStringLiteral("Zapsáno do složky „%1“:").arg(folder);
        for (const QString& file : files)
            if (QDir::toNativeSeparators(QFileInfo(file).absolutePath()) == folder)
                lines << QStringLiteral("  ") + QFileInfo(file).fileName();
    }
    return lines.join(QLatin1Char('\n'));
}

void ReportJobDone(const QStringList& files, const QString& caption, const QString& lead)
{
    if (files.isEmpty() && lead.isEmpty())
        return;
    Ui().Inform(JobDoneText(files, lead), caption);
}

QString TRememberedFolder::Folder(const QString& fallback) const
{
    if (IniFile.isEmpty())
        return fallback;
    // The member IniFile hides the class of the same name, hence the qualified name.
    const QString kept = platform::IniFile(IniFile).ReadString(kSection, Key);
    return !kept.isEmpty() && QFileInfo(kept).isDir() ? kept : fallback;
}

void TRememberedFolder::Remember(const QString& path, bool isFile) const
{
    if (IniFile.isEmpty() || path.isEmpty())
        return;
    // A folder must keep its last part: absolutePath would turn the folder /data/out into /data.
    const QString folder = isFile ? QFileInfo(path).absolutePath() : QFileInfo(path).absoluteFilePath();
    platform::IniFile(IniFile).WriteString(kSection, Key, folder);
}

QString ChooseRememberedDirectory(const TRememberedFolder& remembered, const QString& caption, const QString& fallback)
{
    const QString chosen = Ui().ChooseDirectory(caption, remembered.Folder(fallback));
    // A cancelled question gives an empty path, which Remember ignores, so the kept folder
    // survives.
    remembered.Remember(chosen, false);
    return chosen;
}

QString ChooseRememberedFile(const TRememberedFolder& remembered, const QString& caption, const QString& fallback,
                             const QString& filter, bool forSaving, const QString& name)
{
    const QString folder = remembered.Folder(fallback);
    const QString start = name.isEmpty() || folder.isEmpty() ? folder : QDir(folder).filePath(name);
    const QString chosen = Ui().ChooseFile(caption, start, filter, forSaving);
    remembered.Remember(chosen, true);
    return chosen;
}

} // namespace platform
