// A new stand stored in Pastov's stand database as the notebook stores one
// (its key taken and the stand written in one batch), for the tests of two
// programs and of a stopped store:
//   pastov_novyporost DATA ODD [--cekej pohyb|zapis ADRESAR] [--zabij N | --selz N]
// --cekej stops the key's claim once, when the stand list first stands on
// a released row (pohyb) or is about to post its claim (zapis): it writes
// ADRESAR/ceka and goes on once ADRESAR/dal exists. --zabij N ends the
// process at the N-th write of a table file, --selz N makes that write and
// every later one fail as on a full disk. Prints "KLIC<TAB>key" when stored;
// the last line on stderr is "zapisu<TAB>count". Exit 0 stored, 1 failed.
#include "programs/pastov/core/databaze.h"
#include "programs/pastov/tests/porosty.h"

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
    if (a.size() < 3)
        return 2;
    namespace f = platform::db::faults;
    QTextStream out(stdout);
    QTextStream err(stderr);
    pastov::TDatabaze db;
    if (db.PrevezmiSlozku(a[1]) != pastov::TDatabaze::EPrevzeti::Prevzata)
        return 2;
    platform::db::TTable& por = db.Tabulka(pastov::ETabulkaDb::Por);
    bool cekal = false;
    for (int i = 3; i < a.size(); ++i) {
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
        const pastov::TManualy225 p = pastovtest::Porost(
            a[2].toInt(), "a", {pastovtest::Drevina("SM", 3), pastovtest::Drevina("BK", 2, false)});
        out << "KLIC\t" << db.UlozNovyPorost(p) << '\n';
    } catch (const std::exception& e) {
        err << QString::fromUtf8(e.what()) << '\n';
        kod = 1;
    }
    err << "zapisu\t" << f::Writes() << '\n';
    return kod;
}
