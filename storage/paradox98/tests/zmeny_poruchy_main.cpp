// An incremental save of the sample's first compartment with one stand
// group's note and one species' thinning edited, with a fault point of
// the dataset layer armed:
//   storage_zmeny_poruchy DATA CISELNIK [--zabij N | --selz N]
// Answers 0 saved, 1 refused (the message on stderr); the last line on
// stderr is "zapisu<TAB>count".
#include "platform/db/faultpoints.h"
#include "storage/paradox98/tests/zmenyskupiny.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3)
        return 2;
    namespace f = platform::db::faults;
    f::Disarm();
    if (a.size() >= 5)
        f::Arm(a[3] == QLatin1String("--zabij") ? f::TFault::Kill : f::TFault::Fail, a[4].toLongLong());
    QString chyba;
    const bool ulozeno = storagetest::UlozZmenySkupiny(a[1], a[2], chyba);
    QTextStream err(stderr);
    if (!ulozeno)
        err << chyba << '\n';
    err << "zapisu\t" << f::Writes() << '\n';
    return ulozeno ? 0 : 1;
}
