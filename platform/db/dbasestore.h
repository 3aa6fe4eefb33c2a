#pragma once
// dBase tables (.DBF, memo file .DBT), read and written through shapelib.
//
// Records keep their place in the file: a new record is appended, a deleted
// one is marked deleted (the file is packed by restructure and by
// EmptyTable). Character columns are padded with blanks and read without
// trailing blanks; numbers are right-aligned texts; dates "YYYYMMDD". Texts
// are Windows-1250 unless the file's language driver says DOS 852.
#include "platform/db/fileio.h"
#include "platform/db/store.h"

#include <memory>

namespace platform::db::detail {

std::shared_ptr<TTableStore> MakeDBaseStore(const QString& path);

namespace dbf {

// The dBase column of a definition: its type letter, width and decimals
// (EDatabaseError for a type dBase cannot hold).
struct Column {
    char type = 'C';
    int width = 0;
    int decimals = 0;
};
Column ColumnFromDef(const TFieldDef& def);

// Writes a new dBase table (and memo file when `memo` is not empty) beside
// `path` and renames it over. `records` are the records' field bytes in
// column order (without the deletion flag). The new file is locked while
// it is renamed in; with `newTable` the caller receives it, still locked.
void WriteTable(const QString& path, const std::vector<TFieldDef>& defs, const std::vector<std::string>& records,
                const QByteArray& memo, int codePage, TFile* newTable = nullptr);

// Field bytes of a value (the memo block number for memo columns is given
// by the caller).
std::string EncodeField(const Column& column, const TFieldDef& def, const QVariant& value, int codePage);

} // namespace dbf
} // namespace platform::db::detail
