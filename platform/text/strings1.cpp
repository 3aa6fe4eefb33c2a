#include "platform/text/strings1.h"

namespace platform::str1 {

QString Copy(const QString& s, int index, int count)
{
    if (index < 1)
        index = 1;
    if (count <= 0 || index > s.size())
        return {};
    return s.mid(index - 1, count);
}

int Pos(const QString& sub, const QString& s)
{
    if (sub.isEmpty())
        return 0;
    return static_cast<int>(s.indexOf(sub)) + 1;
}

void Delete(QString& s, int index, int count)
{
    if (index < 1 || index > s.size() || count <= 0)
        return;
    s.remove(index - 1, count);
}

void Insert(const QString& sub, QString& s, int index)
{
    if (index < 1)
        index = 1;
    if (index > s.size())
        s.append(sub);
    else
        s.insert(index - 1, sub);
}

QChar At(const QString& s, int index)
{
    if (index < 1 || index > s.size())
        return QChar();
    return s[index - 1];
}

} // namespace platform::str1
