#pragma once
// A widget of the data manager's windows with its object name, by which
// the scripted runs reach it.
#include <QString>

namespace nivelka {

template <class T>
T* Prvek(const char* jmeno, T* prvek)
{
    prvek->setObjectName(QLatin1String(jmeno));
    return prvek;
}

} // namespace nivelka
