#pragma once
// Small tables for the tests of files, processes and damage.
#include "platform/db/table.h"

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>

#include <cstdio>
#include <exception>

#include <sys/types.h>
#include <unistd.h>

namespace dbtest {

// A table VAZBA (float), ID (float), BZL_VYUZ (text 30), keyed on VAZBA;ID
// when `keyed`.
void CreateNumbers(const QString& dir, const QString& name, bool keyed);
// Appends a row of that table and posts it.
void Post(platform::db::TTable& t, int vazba, int id, const QString& text = {});
// The ID of every row.
QSet<int> Ids(platform::db::TTable& t);
// Walks the table from its first row: deletes the rows whose walk number n
// has n % deleteEvery == deleteAt, sets BZL_VYUZ of those with
// n % editEvery == editAt to `text` with n in place of %1.
void DeleteAndEditWhileWalking(platform::db::TTable& t, int deleteEvery, int deleteAt, int editEvery, int editAt,
                               const QString& text);
// Every file of a directory with its bytes (to see that nothing was written).
QMap<QString, QByteArray> FilesOf(const QString& dir);

// Runs `body` in a child process that ends within `seconds`; answers the
// child's pid.
template <typename Body>
pid_t Child(int seconds, Body body)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(static_cast<unsigned>(seconds));
        int code = 0;
        try {
            code = body();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "child: %s\n", e.what());
            code = 90;
        }
        ::_exit(code);
    }
    return pid;
}

// The child's exit code; 100 + the signal for one ended by a signal.
int ExitCode(pid_t pid);

} // namespace dbtest
