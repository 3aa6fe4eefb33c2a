/*
 * Reads symbol definition files line by line, always holding one line in advance so that each
 * returned line knows whether it is the last. ReadLine parses the held line, remembers its value
 * and fetches the next. The ValueAs methods convert that remembered value, so they must be called
 * before the next section or value line is read.
 */
#include "programs/quindar/map/draw/paramreader.h"

#include "programs/quindar/map/draw/valuescan.h"

#include "platform/text/codepage.h"

#include <QFile>

namespace quindar::map {

namespace {

constexpr qsizetype kMaxValue = 250;

QString SectionName(const QString& line)
{
    // The text after "[" up to the next "]"; a name holding "[" keeps its
    // inner pair of brackets.
    qsizetype close = line.indexOf(u']', 1);
    // Without a closing bracket the name runs to the end of the line.
    QString name = TrimValue(line.mid(1, close < 0 ? -1 : close - 1)).toUpper();
    if (name.contains(u'[') && close >= 0) {
        // For "[A[B]C]" the first part is "A[B"; the rest up to the next bracket is "C", giving
        // "A[B]C".
        const qsizetype next = line.indexOf(u']', close + 1);
        name += u']' + TrimValue(line.mid(close + 1, next < 0 ? -1 : next - close - 1)).toUpper();
    }
    return name;
}

} // namespace

// Section names and keys are upper-cased, values keep their case. Empty lines and comments come
// back with neither flag set.
TCteniParametru::TLine ParseParameterLine(const QString& raw)
{
    TCteniParametru::TLine line;
    const QString text = TrimValue(raw);
    if (text.isEmpty() || text.startsWith(u';'))
        return line;
    if (text.startsWith(u'[')) {
        line.IsSection = true;
        line.Value = SectionName(text);
        return line;
    }
    line.IsValue = true;
    // Only the first "=" splits, so "A=B=C" has the value "B=C". A line without one is a key with
    // an empty value.
    const qsizetype eq = text.indexOf(u'=');
    line.Key = TrimValue(eq < 0 ? text : text.left(eq)).toUpper();
    if (eq >= 0)
        line.Value = TrimValue(text.mid(eq + 1).left(kMaxValue));
    return line;
}

TCteniParametru::TCteniParametru(const QString& fileName) : file_(std::make_unique<QFile>(fileName))
{
    // An unopened file is not read, and an empty one counts as not opened.
    opened_ = file_->open(QIODevice::ReadOnly) && ReadAhead();
}

TCteniParametru::~TCteniParametru() = default;

bool TCteniParametru::ReadAhead()
{
    haveNext_ = !file_->atEnd();
    if (haveNext_) {
        QByteArray bytes = file_->readLine();
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        next_ = platform::FromCp1250(bytes);
    }
    return haveNext_;
}

TCteniParametru::TLine TCteniParametru::ReadLine()
{
    if (!opened_ || !haveNext_) {
        TLine end;
        end.Eof = true;
        return end;
    }
    TLine line = ParseParameterLine(next_);
    ++lineNo_;
    // Comments and empty lines leave the remembered value alone, while a section line replaces it
    // with its name.
    if (line.IsSection || line.IsValue)
        lastValue_ = line.Value;
    // Must follow the parsing, because it overwrites next_; its result decides whether this line
    // was the last.
    ReadAhead();
    line.Eof = !haveNext_;
    return line;
}

// The comparison is exact, so the section must be given in upper case. On success the reader
// stands just behind the KOD line.
bool TCteniParametru::FindBlock(const QString& section, qint32 code, bool needsMore)
{
    for (;;) {
        TLine line = ReadLine();
        if (line.IsSection && line.Value == section && !line.Eof) {
            line = ReadLine();
            // ValueAsInteger works on the value of the line just read and also updates the
            // conversion error.
            if (line.IsValue && line.Key == u"KOD" && ValueAsInteger() == code && !(needsMore && line.Eof))
                return true;
        }
        if (line.Eof)
            return false;
    }
}

qint32 TCteniParametru::ValueAsInteger()
{
    bool ok = false;
    const qint32 v = FirstInteger(lastValue_, &ok);
    // Each numeric conversion overwrites the flag, so it speaks only for the latest one.
    convError_ = !ok;
    return v;
}

double TCteniParametru::ValueAsReal()
{
    bool ok = false;
    const double v = FirstReal(lastValue_, &ok);
    convError_ = !ok;
    return v;
}

bool TCteniParametru::ValueAsBoolean()
{
    // Other characters are passed over: "-1" skips the minus and is true. The conversion error is
    // not touched.
    for (QChar c : lastValue_) {
        switch (c.toUpper().unicode()) {
        case u'1':
        case u'A':
        case u'T': return true;
        case u'0':
        case u'F':
        case u'N': return false;
        default: break;
        }
    }
    return false;
}

} // namespace quindar::map
