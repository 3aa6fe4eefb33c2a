#pragma once
// Finding texts written with named places: "{KVAL_P}" in the text is
// replaced by the value given for KVAL_P, so that a text reads as it is
// printed and its values stand where the reader expects them.
#include <QString>

#include <initializer_list>
#include <utility>

namespace galvet {

inline QString Dosad(QString text, std::initializer_list<std::pair<const char*, QString>> hodnoty)
{
    for (const auto& [jmeno, hodnota] : hodnoty)
        text.replace(QLatin1Char('{') + QLatin1String(jmeno) + QLatin1Char('}'), hodnota);
    return text;
}

} // namespace galvet
