// Davudere's stores run as another program, for the tests of two programs
// and of a stopped store:
//   davudere_zapis PROGRAM DATA novy LHC_KOD [--cekej pohyb|zapis ADRESAR]
//   davudere_zapis PROGRAM DATA uloz KLIC SOUBOR [--zabij N | --selz N]
// "novy" makes a new stand of the unit code ("Nový porost") and prints
// "KLIC<TAB>key"; "uloz" opens the notebook on the stand, reads the
// notebook file into it and stores it ("Vypočítej a ulož data"). The
// options as in platform/db/tests/peerpause.h (the pause in the claim of the
// key). Exit 0 done, 1 failed (the message on stderr).
#include "programs/davudere/core/porosty.h"
#include "programs/davudere/core/program.h"
#include "programs/davudere/davka.h"

#include "platform/db/tests/peerpause.h"

#include <QCoreApplication>

#include <exception>
#include <stdexcept>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 5)
        return 2;
    QTextStream out(stdout);
    QTextStream err(stderr);
    davudere::TDavudere program(a[1]);
    QString chyba;
    if (!program.Spust(nullptr, a[2], chyba)) {
        err << chyba << '\n';
        return 2;
    }
    const bool novy = a[3] == QLatin1String("novy");
    dbtest::PripravBeh(a, novy ? 5 : 6, program.Tabulky.RelPor());
    int kod = 0;
    try {
        if (novy) {
            out << "KLIC\t" << davudere::NovyPorost(program.Tabulky, {a[4].toInt(), QStringLiteral("Druhý")}) << '\n';
        } else {
            program.Zapisnik.Otevri(a[4].toInt());
            if (a.size() < 6 || !davudere::NactiSouborZapisniku(a[5], program.Zapisnik, chyba))
                throw std::runtime_error(chyba.toStdString());
            program.Zapisnik.VypocitejAUloz();
        }
    } catch (const std::exception& e) {
        err << QString::fromUtf8(e.what()) << '\n';
        kod = 1;
    }
    dbtest::ZapisPoctu(err);
    return kod;
}
