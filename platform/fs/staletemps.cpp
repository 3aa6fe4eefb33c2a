#include "platform/fs/staletemps.h"

#include "platform/fs/lockfile.h"
#include "platform/fs/processes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace platform {
namespace {

std::atomic<qint64> g_age{kStaleTemporaryAge.count()};

std::mutex& LookedMutex()
{
    static std::mutex m;
    return m;
}

// When each folder was last looked at by this process.
QHash<QString, QElapsedTimer>& Looked()
{
    static QHash<QString, QElapsedTimer> looked;
    return looked;
}

// Whether the folder is due for a look (and marks it looked at).
bool Due(const QString& dir)
{
    const qint64 age = g_age;
    std::lock_guard<std::mutex> guard(LookedMutex());
    QElapsedTimer& last = Looked()[dir];
    if (age > 0 && last.isValid() && last.elapsed() < age * 1000)
        return false;
    last.start();
    return true;
}

// The process id in the name of a temporary written beside a target, or 0.
// Only the exact form TTemporaryFile makes counts: the target's name, ".~",
// the process id, a dot and eight lower-case hexadecimal digits of its
// random part, then ".tmp" or ".dbf" (and a library's own temporary of one:
// six more letters or digits). A user's file that merely looks alike
// ("plan.~2024.tmp", "~2024_zaloha.dbf", "mapa.~31999.dbf") is no temporary.
qint64 WriterOf(const QString& name)
{
    static const QRegularExpression beside(QStringLiteral("^.+\\.~([1-9]\\d{0,9})\\.[0-9a-f]{8}\\.(?:tmp|dbf)(?:\\.[A-Za-z0-9]{6})?$"));
    const QRegularExpressionMatch m = beside.match(name);
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

} // namespace

bool IsTemporaryFileName(const QString& name) { return name.endsWith(QLatin1String(".~zamek")) || WriterOf(name) != 0; }

std::chrono::seconds StaleTemporaryAge() { return std::chrono::seconds(g_age.load()); }

void SetStaleTemporaryAgeForTests(std::chrono::seconds age) { g_age = age.count(); }

void RemoveStaleTemporaries(const QString& dir)
{
    const QString folder = QDir::cleanPath(QFileInfo(dir.isEmpty() ? QStringLiteral(".") : dir).absoluteFilePath());
    if (!Due(folder))
        return;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const qint64 age = g_age;
    const qint64 own = QCoreApplication::applicationPid();
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        const bool lock = name.endsWith(QLatin1String(".~zamek"));
        const qint64 pid = lock ? 0 : WriterOf(name);
        if ((!lock && pid == 0) || pid == own || file.isSymLink())
            continue;
        // A linked file keeps the time its content was written; linking it
        // changes its metadata time.
        const QDateTime touched = std::max(file.lastModified(), file.metadataChangeTime());
        if (touched.secsTo(now) < age)
            continue;
        if (lock)
            TLockFile::RemoveIfUnheld(file.filePath());
        else if (!ProcessMayHaveWritten(pid, file.lastModified()))
            QFile::remove(file.filePath());
    }
}

} // namespace platform
