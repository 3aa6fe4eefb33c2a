// A new stand stored in Pastov's stand database as the notebook stores one
// (its key taken and the stand written in one batch), for the tests of two
// programs and of a stopped store:
//   pastov_novyporost DATA ODD [--cekej pohyb|zapis ADRESAR] [--zabij N | --selz N]
// (the options as in platform/db/tests/peerpause.h, the pause in the claim
// of the key). Prints "KLIC<TAB>key" when stored; exit 0 stored, 1 failed
// (the message on stderr).
#include "programs/pastov/core/databaze.h"
#include "programs/pastov/tests/porosty.h"

#include "platform/db/tests/peerpause.h"

#include <QCoreApplication>

#include <exception>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3)
        return 2;
    QTextStream out(stdout);
    QTextStream err(stderr);
    pastov::TDatabaze db;
    if (db.PrevezmiSlozku(a[1]) != pastov::TDatabaze::EPrevzeti::Prevzata)
        return 2;
    dbtest::PripravBeh(a, 3, db.Tabulka(pastov::ETabulkaDb::Por));
    int kod = 0;
    try {
        const pastov::TManualy225 p = pastovtest::Porost(
            a[2].toInt(), "a", {pastovtest::Drevina("SM", 3), pastovtest::Drevina("BK", 2, false)});
        out << "KLIC\t" << db.UlozNovyPorost(p) << '\n';
    } catch (const std::exception& e) {
        err << QString::fromUtf8(e.what()) << '\n';
        kod = 1;
    }
    dbtest::ZapisPoctu(err);
    return kod;
}
