#pragma once
// The end of a job that wrote files, and the folder questions of such jobs.
//
// A job that writes files ends with one Czech message that names every file
// it wrote, folder by folder, so that the user knows where to find them. A
// folder (or file) question starts in the folder the user chose last time,
// which the program keeps in its own INI file, not at the root.
#include <QString>
#include <QStringList>

namespace platform {

// The message's text: `lead` (the job's own message, may be empty), then
// for each folder of `files` in their order "Zapsáno do složky „FOLDER“:"
// and the file names one a line.
QString JobDoneText(const QStringList& files, const QString& lead = {});

// Shows JobDoneText through Ui().Inform; nothing written and no lead: no message.
void ReportJobDone(const QStringList& files, const QString& caption = {}, const QString& lead = {});

// Where a program keeps its last folders: its INI file and the key of this
// question (in the section "Slozky"). An empty INI keeps nothing.
struct TRememberedFolder {
    QString IniFile;
    QString Key;
    // The folder last chosen, or `fallback` while none is kept (or it is gone).
    QString Folder(const QString& fallback) const;
    // Keeps the folder of `path` (a folder, or a file's folder).
    void Remember(const QString& path, bool isFile) const;
};

// A folder question that starts in the remembered folder and keeps the
// answer; empty when the user cancelled.
QString ChooseRememberedDirectory(const TRememberedFolder& remembered, const QString& caption, const QString& fallback);

// A file question (to open or save) that starts in the remembered folder and
// keeps the chosen file's folder; `name` is the file offered in that folder.
QString ChooseRememberedFile(const TRememberedFolder& remembered, const QString& caption, const QString& fallback,
                             const QString& filter, bool forSaving = false, const QString& name = {});

} // namespace platform
