#pragma once
// The side of a helper program in the tests of two programs on one set and
// of stores stopped at a write (see peerrun.h for the test's side). From
// its command line, beginning at an argument:
//   --cekej pohyb|zapis ADRESAR  the claim of a key in a stand list (a
//       table with the flag USED) stops once: "pohyb" when the table first
//       stands on a released row, "zapis" before its first post; the helper
//       writes ADRESAR/ceka and goes on once ADRESAR/dal exists;
//   --zabij N  the process ends at the N-th write of a table file (a kill);
//   --selz N   that write and every later one fail as on a full disk.
// The helper ends its standard error with ZapisPoctu.
#include "platform/db/faultpoints.h"
#include "platform/db/table.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <QThread>

#include <memory>

namespace dbtest {

inline void PripravBeh(const QStringList& a, int od, platform::db::TTable& seznam)
{
    namespace f = platform::db::faults;
    f::Disarm();
    for (int i = od; i < a.size(); ++i) {
        if (a[i] == QLatin1String("--cekej") && i + 2 < a.size()) {
            const bool pohyb = a[i + 1] == QLatin1String("pohyb");
            const QString adresar = a[i + 2];
            auto cekal = std::make_shared<bool>(false);
            const auto pockejJednou = [cekal, pohyb, adresar](platform::db::TTable& t) {
                if (*cekal || (pohyb && (t.Eof() || t.FieldByName(QStringLiteral("USED")).AsBoolean())))
                    return;
                *cekal = true;
                QFile(QDir(adresar).filePath(QStringLiteral("ceka"))).open(QIODevice::WriteOnly);
                for (int k = 0; k < 3000 && !QFile::exists(QDir(adresar).filePath(QStringLiteral("dal"))); ++k)
                    QThread::msleep(10);
            };
            (pohyb ? seznam.AfterScroll : seznam.BeforePost) = pockejJednou;
            i += 2;
        } else if ((a[i] == QLatin1String("--zabij") || a[i] == QLatin1String("--selz")) && i + 1 < a.size()) {
            f::Arm(a[i] == QLatin1String("--zabij") ? f::TFault::Kill : f::TFault::Fail, a[i + 1].toLongLong());
            ++i;
        }
    }
}

// The last line of the helper's standard error: "zapisu<TAB>count" of the
// writes made; the fault point disarmed after it.
inline void ZapisPoctu(QTextStream& err)
{
    err << "zapisu\t" << platform::db::faults::Writes() << '\n';
    platform::db::faults::Disarm();
}

} // namespace dbtest
