#pragma once
// Tables for the local SQL tests: created through the dataset layer from a
// compact column list, filled with rows, and read back.
#include "platform/db/sql/query.h"
#include "platform/db/types.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <gtest/gtest.h>

namespace sqltest {

struct TColumn {
    const char* name;
    platform::db::TFieldType type;
    int size = 0;
    int precision = 0;
};

// Creates the table at `path` (keyed on `key`, "" for none) with `rows`.
void MakeTable(const QString& path, const std::vector<TColumn>& columns, const QString& key,
               const std::vector<QVariantList>& rows);

// Every row of a table read through a freshly opened TTable, each as the
// fields' AsString joined by '|'.
QStringList TableRows(const QString& path);
// The table's field names with their type and size ("NAME:String:10").
QStringList TableColumns(const QString& path);

// Every row of an open query, each as the fields' AsString joined by '|'.
QStringList QueryRows(platform::db::TQuery& query);

// Runs a SELECT of these lines on `database` and answers its rows.
QStringList Select(const QString& database, const QStringList& lines);

class SqlTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace sqltest
