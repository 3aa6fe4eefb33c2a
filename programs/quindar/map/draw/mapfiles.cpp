/*
 * Holds the map's process-wide file settings in function-local statics and resolves file names
 * against them. A stored directory that is empty is replaced by the program's folder on reading,
 * so setting it back to empty restores the default. Error texts pass through a mutex-guarded set
 * that remembers what was already shown.
 */
#include "programs/quindar/map/draw/mapfiles.h"

#include "platform/fs/paths.h"
#include "platform/ui/interaction.h"

#include <QMutex>
#include <QSet>

namespace quindar::map {

namespace {

QString& ServiceDir()
{
    static QString dir;
    return dir;
}

QString& FontDir()
{
    static QString dir;
    return dir;
}

struct TReported {
    QMutex mutex;
    QSet<QString> texts;
};

TReported& Reported()
{
    static TReported reported;
    return reported;
}

QString& IniFile()
{
    static QString file;
    return file;
}

QString OrProgramDir(const QString& dir) { return dir.isEmpty() ? platform::ProgramDir() : dir; }

} // namespace

QString ServiceDirectory() { return OrProgramDir(ServiceDir()); }
void SetServiceDirectory(const QString& dir) { ServiceDir() = dir; }
QString FontDirectory() { return OrProgramDir(FontDir()); }
void SetFontDirectory(const QString& dir) { FontDir() = dir; }

QString MapIniFile() { return IniFile(); }
void SetMapIniFile(const QString& path) { IniFile() = path; }

QString FileInDirectory(const QString& dir, const QString& name)
{
    return platform::ResolveInDir(platform::MapPath(dir), name);
}

// The lock covers only the lookup and the insert. It is released before the message appears, so
// another report made meanwhile neither waits for it nor blocks on the non-recursive mutex.
void ReportErrorOnce(const QString& text)
{
    {
        TReported& r = Reported();
        QMutexLocker lock(&r.mutex);
        if (r.texts.contains(text))
            return;
        r.texts.insert(text);
    }
    platform::Ui().Error(text);
}

void ForgetReportedErrors()
{
    TReported& r = Reported();
    QMutexLocker lock(&r.mutex);
    r.texts.clear();
}

} // namespace quindar::map
