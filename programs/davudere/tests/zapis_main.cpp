// Davudere's stores run as another program, for the tests of two programs
// and of a stopped store:
//   davudere_zapis PROGRAM DATA novy LHC_KOD [--cekej pohyb|zapis ADRESAR]
//   davudere_zapis PROGRAM DATA uloz KLIC SOUBOR [--zabij N | --selz N]
// "novy" makes a new stand of the unit code ("Nový porost") and prints
// "KLIC<TAB>key"; --cekej stops the claim of its key once, when the stand
// list first stands on a released row (pohyb) or is about to post the
// claim (zapis): it writes ADRESAR/ceka and goes on once ADRESAR/dal exists.
// "uloz" opens the notebook on the stand, reads the notebook file into it
// and stores it ("Vypočítej a ulož data"); --zabij N ends the process at the
// N-th write of a table file, --selz N makes that write and every later one
// fail as on a full disk. The last line on stderr is "zapisu<TAB>count".
// Exit 0 done, 1 failed (the message on stderr).
#include "programs/davudere/core/porosty.h"
#include "programs/davudere/core/program.h"
#include "programs/davudere/davka.h"

#include "platform/db/faultpoints.h"
#include "platform/db/table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QThread>

#include <exception>

namespace {

void Pockej(const QString& adresar)
{
    QFile(QDir(adresar).filePath(QStringLiteral("ceka"))).open(QIODevice::WriteOnly);
    for (int i = 0; i < 3000 && !QFile::exists(QDir(adresar).filePath(QStringLiteral("dal"))); ++i)
        QThread::msleep(10);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 5)
        return 2;
    namespace f = platform::db::faults;
    QTextStream out(stdout);
    QTextStream err(stderr);
    davudere::TDavudere program(a[1]);
    QString chyba;
    if (!program.Spust(nullptr, a[2], chyba)) {
        err << chyba << '\n';
        return 2;
    }
    platform::db::TTable& por = program.Tabulky.RelPor();
    bool cekal = false;
    for (int i = 5; i < a.size(); ++i) {
        if (a[i] == QLatin1String("--cekej") && i + 2 < a.size()) {
            const bool pohyb = a[i + 1] == QLatin1String("pohyb");
            const QString adresar = a[i + 2];
            const auto pockejJednou = [&cekal, pohyb, adresar](platform::db::TTable& t) {
                if (cekal || (pohyb && (t.Eof() || t.FieldByName(QStringLiteral("USED")).AsBoolean())))
                    return;
                cekal = true;
                Pockej(adresar);
            };
            (pohyb ? por.AfterScroll : por.BeforePost) = pockejJednou;
            i += 2;
        } else if ((a[i] == QLatin1String("--zabij") || a[i] == QLatin1String("--selz")) && i + 1 < a.size()) {
            f::Arm(a[i] == QLatin1String("--zabij") ? f::TFault::Kill : f::TFault::Fail, a[i + 1].toLongLong());
            ++i;
        }
    }
    int kod = 0;
    try {
        if (a[3] == QLatin1String("novy")) {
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
    err << "zapisu\t" << f::Writes() << '\n';
    f::Disarm();
    return kod;
}
