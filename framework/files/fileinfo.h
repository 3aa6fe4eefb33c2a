#pragma once
// What the file system tells about one entry, in the form the file elements
// keep it: the modification time as a DOS date stamp (two-second steps, local
// time), the size, the attribute bits and the name. Attributes map onto this
// file system as follows: read-only when the owner may not write, hidden for
// a name with a leading ".", directory from the entry's type; the system,
// archive and volume bits always read as clear.
#include <QDateTime>
#include <QString>

namespace framework {

inline constexpr quint8 kAttrReadOnly = 0x01;
inline constexpr quint8 kAttrHidden = 0x02;
inline constexpr quint8 kAttrSysFile = 0x04;
inline constexpr quint8 kAttrVolumeID = 0x08;
inline constexpr quint8 kAttrDirectory = 0x10;
inline constexpr quint8 kAttrArchive = 0x20;

struct TFileInfo {
    qint32 Time = 0; // DOS date stamp: date in the high word, time in the low word
    qint64 Size = 0;
    quint8 Attr = 0;
    QString Name;
};

// The entry at `diskPath` (a path on this file system), links not followed;
// false when there is none.
bool ReadFileInfo(const QString& diskPath, TFileInfo& info);

qint32 DateTimeToFileDate(const QDateTime& dateTime);
// An invalid date-time for a stamp that holds no valid date.
QDateTime FileDateToDateTime(qint32 stamp);

// Sets the modification time of the file (opened for reading and writing);
// throws platform::FileError when that fails.
void SetFileModificationTime(const QString& diskPath, const QDateTime& dateTime);
// Sets the attribute bits that this file system holds (read-only); throws
// platform::FileError when that fails.
void SetFileAttributes(const QString& diskPath, quint8 attributes);

// Date and time in the system's short form ("26.12.2026 14:05:09"), and
// the reverse; an invalid date-time for a text that is none.
QString DateTimeToText(const QDateTime& dateTime);
QDateTime TextToDateTime(const QString& text);

} // namespace framework
