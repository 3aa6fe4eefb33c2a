/*
 * Moves a 1-based cursor over one line and turns the text it passes into characters, pieces,
 * numbers and flags. Each read starts where the last one stopped, so the calls must follow the
 * order of the fields in the line. Nothing here clears the error flag, so one test after a run of
 * reads covers every step that can set it.
 */
#include "programs/quindar/gisimport/ctiradek.h"

#include "programs/quindar/gisimport/blockformat.h"

namespace quindar::gis {

namespace {
// The line buffers of the text formats hold 255 characters.
constexpr int kLastPosition = 253;

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool IsSign(QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); }
} // namespace

void TCtiRadekClass::Back()
{
    // Position 0, one before the first character, can still be reached; only a step back from
    // there is an error.
    if (position_ <= 0)
        error_ = true;
    else
        --position_;
}

void TCtiRadekClass::Forward()
{
    if (position_ > kLastPosition)
        error_ = true;
    else
        ++position_;
}

QChar TCtiRadekClass::NextChar()
{
    if (error_)
        return QChar(0);
    if (!Within()) {
        error_ = true;
        return QChar(0);
    }
    const QChar c = At();
    if (position_ > kLastPosition)
        error_ = true;
    else
        ++position_;
    return c;
}

void TCtiRadekClass::SkipBlanks()
{
    while (Within() && At() == QLatin1Char(' '))
        ++position_;
}

QString TCtiRadekClass::ReadChars(int n)
{
    if (error_ || n <= 0)
        return {};
    const QString piece = position_ >= 1 ? line_.mid(position_ - 1, n) : QString();
    // The cursor moves by the full n even when fewer characters are left: at position 4 of a
    // 5-character line, n = 3 returns two characters and leaves position 7, without an error.
    position_ += n;
    return piece;
}

QString TCtiRadekClass::ReadUntilAny(const QString& set)
{
    if (error_)
        return {};
    const int start = position_;
    // The stop character itself stays unread.
    while (Within() && !set.contains(At()))
        ++position_;
    return start >= 1 ? line_.mid(start - 1, position_ - start) : QString();
}

QString TCtiRadekClass::ReadUntil(QChar c) { return ReadUntilAny(QString(c)); }

qint32 TCtiRadekClass::ReadInteger()
{
    if (error_)
        return 0;
    while (Within() && !IsSign(At()) && !IsDigit(At()))
        ++position_;
    const int start = position_;
    bool digitSeen = false;
    // Signs count only before the first digit: "12-5" gives 12 and leaves the cursor on the minus,
    // while "+-5" is taken whole and fails to convert.
    while (Within() && (IsDigit(At()) || (IsSign(At()) && !digitSeen))) {
        digitSeen = digitSeen || IsDigit(At());
        ++position_;
    }
    bool ok = false;
    const qint32 value = start >= 1 ? line_.mid(start - 1, position_ - start).toInt(&ok) : 0;
    if (!ok) {
        error_ = true;
        return 0;
    }
    return value;
}

double TCtiRadekClass::ReadDecimal()
{
    if (error_)
        return 0;
    const auto isPart = [](QChar c) { return IsDigit(c) || IsSign(c) || c == QLatin1Char('.'); };
    while (Within() && !isPart(At()))
        ++position_;
    const int start = position_;
    // Signs are taken anywhere, so "1-2" is one piece that fails; a letter ends the number, so
    // "1e5" gives 1.
    while (Within() && isPart(At()))
        ++position_;
    bool ok = false;
    const double value = start >= 1 ? line_.mid(start - 1, position_ - start).toDouble(&ok) : 0;
    if (!ok) {
        error_ = true;
        return 0;
    }
    return value;
}

double TCtiRadekClass::ReadReal6() { return RoundToR48(ReadDecimal()); }

double TCtiRadekClass::ReadReal() { return ReadDecimal(); }

bool TCtiRadekClass::ReadBoolean()
{
    static const QString stops = QStringLiteral("01AFNT");
    while (!error_) {
        const QChar c = NextChar().toUpper();
        if (error_)
            break;
        if (stops.contains(c))
            return c == QLatin1Char('1') || c == QLatin1Char('A') || c == QLatin1Char('T');
    }
    return false;
}

} // namespace quindar::gis
