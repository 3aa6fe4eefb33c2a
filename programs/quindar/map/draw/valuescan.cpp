/*
 * Finds numbers in free text in two steps: a scan cuts out the first unbroken run of accepted
 * characters, then Qt converts that whole run, so a malformed run fails and no later one is tried.
 */
#include "programs/quindar/map/draw/valuescan.h"

namespace quindar::map {

namespace {

bool IsSign(QChar c) { return c == u'+' || c == u'-'; }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The first run of characters that `inRun` accepts.
template <class Accept>
QString FirstRun(const QString& text, Accept inRun)
{
    qsizetype from = 0;
    while (from < text.size() && !inRun(text[from]))
        ++from;
    qsizetype to = from;
    while (to < text.size() && inRun(text[to]))
        ++to;
    return text.mid(from, to - from);
}

void Tell(bool* ok, bool value)
{
    if (ok)
        *ok = value;
}

} // namespace

// "H=-12.5" yields the run "-12" and so -12, while "5-3" is a single run that does not convert and
// gives 0.
qint32 FirstInteger(const QString& text, bool* ok)
{
    bool converted = false;
    const qint32 v = FirstRun(text, [](QChar c) { return IsSign(c) || IsDigit(c); }).toInt(&converted);
    Tell(ok, converted);
    return converted ? v : 0;
}

double FirstReal(const QString& text, bool* ok)
{
    bool converted = false;
    // An exponent letter ends the run, so "1.5e3" reads as 1.5.
    const double v =
        FirstRun(text, [](QChar c) { return IsSign(c) || IsDigit(c) || c == u'.'; }).toDouble(&converted);
    Tell(ok, converted);
    return converted ? v : 0;
}

QString TrimValue(const QString& text)
{
    auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == QChar(0) || c == u'\r' || c == u'\n'; };
    qsizetype from = 0, to = text.size();
    while (from < to && blank(text[from]))
        ++from;
    while (to > from && blank(text[to - 1]))
        --to;
    return text.mid(from, to - from);
}

} // namespace quindar::map
