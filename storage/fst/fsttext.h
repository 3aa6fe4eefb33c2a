#pragma once
// Text in an exchange file: the program's Windows-1250 text with only the 38
// Czech accented letters in their DOS 852 bytes. Every other byte passes
// unchanged both ways, so "„" and "×" keep their Windows-1250 bytes; a
// character whose byte is one of those letters' DOS bytes ("–", "“", "§")
// would read back as that letter and is written in a plain form ("-", "\"",
// "?") instead.
#include <QByteArray>
#include <QString>

namespace storage {

QByteArray TextDoFST(const QString& text);
// The same bytes appended to `kam`.
void PridejTextDoFST(QByteArray& kam, const QString& text);
QString TextZFST(const QByteArray& bajty);

} // namespace storage
