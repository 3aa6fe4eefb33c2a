#pragma once
// Independent checks of the files the layer writes: records read with
// pxlib alone (not through the layer), and the block chain and primary
// index checked from the raw bytes.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <vector>

namespace dbtest {

// Every record as pxlib reads it (texts decoded from Windows-1250), in the
// order pxlib gives them. With `viaIndex` pxlib reads the .PX and uses it.
std::vector<std::vector<QVariant>> ReadWithPxlib(const QString& path, bool viaIndex = false);

// Every Paradox table (*.DB) of a directory as pxlib reads it: by file name
// in upper case, its records (the fields as text joined by "|"), sorted.
using TTableRows = std::map<QString, QStringList>;
TTableRows ReadTablesWithPxlib(const QString& dir);
// The tables whose records differ between two readings, or that one lacks.
QStringList DifferingTables(const TTableRows& a, const TTableRows& b);

// Problems found in the table file and its .PX (empty when valid): chain
// links, record and block counts, keys in ascending byte order across the
// chain, and a .PX whose tree gives each data block's first key, number and
// record count in chain order.
QStringList CheckParadoxFile(const QString& path);

// Every record as shapelib reads it (strings as stored, trimmed).
std::vector<std::vector<QString>> ReadWithShapelib(const QString& path);

} // namespace dbtest
