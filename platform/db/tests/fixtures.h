#pragma once
// Small tables for the tests of files, processes and damage.
#include "platform/db/table.h"

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>

namespace dbtest {

// A table VAZBA (float), ID (float), BZL_VYUZ (text 30), keyed on VAZBA;ID
// when `keyed`.
void CreateNumbers(const QString& dir, const QString& name, bool keyed);
// Appends a row of that table and posts it.
void Post(platform::db::TTable& t, int vazba, int id, const QString& text = {});
// The ID of every row.
QSet<int> Ids(platform::db::TTable& t);
// Every file of a directory with its bytes (to see that nothing was written).
QMap<QString, QByteArray> FilesOf(const QString& dir);

} // namespace dbtest
