/*
 * Builds, fills and inspects the small three-column table that other tests work on, and reads the
 * results of files and child processes. CreateNumbers comes first and leaves the table closed; the
 * functions that take a table need it open and move its cursor.
 */
#include "fixtures.h"

#include <QDir>
#include <QFile>

#include <sys/wait.h>

using namespace platform::db;

namespace dbtest {

void CreateNumbers(const QString& dir, const QString& name, bool keyed)
{
    TTable t;
    t.SetDatabaseName(dir);
    t.SetTableName(name);
    t.FieldDefs().Add("VAZBA", TFieldType::ftFloat);
    t.FieldDefs().Add("ID", TFieldType::ftFloat);
    t.FieldDefs().Add("BZL_VYUZ", TFieldType::ftString, 30);
    if (keyed)
        t.IndexDefs().Add("", "VAZBA;ID", ixPrimary);
    t.CreateTable();
}

void Post(TTable& t, int vazba, int id, const QString& text)
{
    t.Append();
    t.FieldByName("VAZBA").SetAsInteger(vazba);
    t.FieldByName("ID").SetAsInteger(id);
    // An empty text stands for a default that names the row: id 5 gives "řádek 5".
    t.FieldByName("BZL_VYUZ").SetAsString(text.isEmpty() ? QStringLiteral("řádek %1").arg(id) : text);
    t.Post();
}

void DeleteAndEditWhileWalking(TTable& t, int deleteEvery, int deleteAt, int editEvery, int editAt, const QString& text)
{
    int n = 0;
    for (t.First(); !t.Eof(); ++n) {
        if (n % deleteEvery == deleteAt) {
            t.Delete();
            // Delete has already moved to the next row, so Next is skipped while n still counts
            // the deleted one.
            continue;
        }
        if (n % editEvery == editAt) {
            t.Edit();
            t.FieldByName("BZL_VYUZ").SetAsString(text.arg(n));
            t.Post();
        }
        t.Next();
    }
}

QSet<int> Ids(TTable& t)
{
    QSet<int> ids;
    for (t.First(); !t.Eof(); t.Next())
        ids.insert(static_cast<int>(t.FieldByName("ID").AsInteger()));
    return ids;
}

QMap<QString, QByteArray> FilesOf(const QString& dir)
{
    QMap<QString, QByteArray> files;
    const QDir d(dir);
    for (const QString& name : d.entryList(QDir::Files | QDir::Hidden)) {
        QFile f(d.filePath(name));
        // A file that cannot be opened is left out of the map.
        if (f.open(QIODevice::ReadOnly))
            files.insert(name, f.readAll());
    }
    return files;
}

int ExitCode(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Signal 9 gives 109.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

} // namespace dbtest
