#pragma once
// String operations that count positions from 1, for the algorithms that are
// written that way. Positions outside the text are clamped as the classic
// Copy/Delete/Insert/Pos do: nothing is raised.
#include <QString>

namespace platform::str1 {

// Up to `count` characters from position `index` (1-based).
QString Copy(const QString& s, int index, int count);
// Position (1-based) of the first occurrence of `sub`, 0 when absent.
int Pos(const QString& sub, const QString& s);
// Removes `count` characters from position `index` (1-based).
void Delete(QString& s, int index, int count);
// Inserts `sub` before position `index` (1-based); past the end appends.
void Insert(const QString& sub, QString& s, int index);
// The character at position `index` (1-based); a NUL character outside the text.
QChar At(const QString& s, int index);

} // namespace platform::str1
