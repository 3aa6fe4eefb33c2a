#pragma once
// Rows streamed into and out of a dBase table of character columns without
// the table's rows in memory, for a program that writes or reads many rows
// in file order and nothing else.
//
//   TDBaseAppender a(path);            // the table's lock held from here
//   a.Append({"1", "a", ...});         // the texts of the columns in order
//   if (a.Pending() >= 5000) a.Flush();
//   a.Close();                         // the rest written, forced to disk
//
// Flush writes the gathered records after the last one with the end-of-file
// mark, then the header's count: a program killed at any moment leaves the
// table with the rows of its last flush. The records are the bytes the
// table layer writes for the same values (character columns only).
#include "platform/db/fileio.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace platform::db {

class TDBaseAppender {
public:
    // Opens the table for writing and locks it; EDatabaseError when it
    // cannot, or when a column is not a character one.
    explicit TDBaseAppender(const QString& path);
    // Writes what is gathered (a failure then is not reported) and unlocks.
    ~TDBaseAppender();
    TDBaseAppender(const TDBaseAppender&) = delete;
    TDBaseAppender& operator=(const TDBaseAppender&) = delete;

    // One record: the texts of the columns in their order (fewer: blank),
    // each cut to its column's width.
    void Append(const std::vector<QString>& values);
    qsizetype Pending() const { return pending_; }
    void Flush();
    // Flush, then the file forced to the disk; the table unlocked.
    void Close();

private:
    QString path_;
    detail::TFile file_;
    int codePage_ = 1250;
    qint64 headerLength_ = 0;
    qint64 recordLength_ = 0;
    std::vector<int> widths_;
    qint64 count_ = 0;
    QByteArray buffer_;
    qsizetype pending_ = 0;
};

// Each record of the table in file order (deleted ones left out) as the
// texts of its columns, trailing blanks removed, the table read a block of
// records at a time under its shared lock. EDatabaseError as TDBaseAppender.
void ReadDBaseTexts(const QString& path, const std::function<void(const std::vector<QString>&)>& row);
// The same records each as one line: the texts of its columns joined by
// `separator` (an ASCII character), for a program that prints them.
void ReadDBaseLines(const QString& path, char separator, const std::function<void(const QString&)>& line);

} // namespace platform::db
