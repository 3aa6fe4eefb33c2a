#pragma once
// lhcinfo run in the test's process: its exit code and both streams.
#include "tools/lhcinfo/lhcinfo.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace lhcinfo::testy {

struct TBeh {
    int Kod;
    QString Vystup;
    QString Chyby;
};

inline TBeh Spust(const QStringList& argumenty)
{
    QString vystup, chyby;
    QTextStream out(&vystup), err(&chyby);
    const int kod = lhcinfo::Spust(argumenty, out, err);
    out.flush();
    err.flush();
    return {kod, vystup, chyby};
}

} // namespace lhcinfo::testy
