#pragma once
// The shared strings of an .xlsx workbook as read: read as a stream, never
// as a whole document tree, and kept compact (the plain texts one after
// another in one buffer), so that a part full of tiny or empty strings
// costs memory in proportion to its own size.
#include "platform/office/workbook.h"

#include <QByteArray>
#include <QString>

#include <unordered_map>
#include <vector>

namespace platform::office {

class TSharedStrings {
public:
    // Throws TOfficeError naming `file` and `part` when the XML is
    // malformed, declares a document type, or declares more strings than
    // the part can hold.
    static TSharedStrings Read(const QByteArray& bytes, const QString& file, const QString& part);

    qsizetype Count() const { return static_cast<qsizetype>(ends_.size()); }
    // Makes `cell` the text of string `index`, keeping its style; false
    // (the cell untouched) for an index out of range. Cells of one string
    // share its text.
    bool FillCell(qsizetype index, TCell& cell);

private:
    void Add(const QString& text, QList<TTextRun> runs);

    QString texts_;               // every plain text, one after another
    std::vector<quint32> ends_;   // where string i ends in texts_
    std::unordered_map<qsizetype, QList<TTextRun>> runs_;  // rich texts only
    std::unordered_map<qsizetype, QString> handedOut_;  // texts already given to cells
};

} // namespace platform::office
