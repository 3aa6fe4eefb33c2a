// A scripted run of a server button of the main window with the LHP
// database of a throw-away server beside the program.
#include "programs/ostrapa/tests/okno.h"
#include "platform/db/testing/pgcluster.h"
#include "tools/lhcinfo/lhcinfo.h"

#include <QTextStream>

namespace {

using namespace ostrapaokno;

// A server button with the LHP database beside the program: the
// first-generation set stored under its pair, the second run refused.
TEST_F(OknoOstrapy, ServerButtonStoresTheUnitInTheLhpDatabase)
{
    QString chyba;
    platform::db::pgtest::TPgCluster* server = platform::db::pgtest::SharedCluster(chyba);
    ASSERT_NE(server, nullptr) << chyba.toStdString();
    ASSERT_TRUE(server->CreateDatabase(QStringLiteral("ostrapa_okno"), chyba)) << chyba.toStdString();
    server->WriteAlias(d.filePath(QStringLiteral("program/aliases.ini")), QStringLiteral("LHP"), QStringLiteral("ostrapa_okno"));
    QString o, e;
    QTextStream out(&o), err(&e);
    ASSERT_EQ(lhcinfo::Spust({QStringLiteral("--nastaveni"), d.filePath(QStringLiteral("program")), QStringLiteral("--zaloz-schema"),
                              QStringLiteral("LHP")},
                             out, err),
              0)
        << e.toStdString();
    const QString zdroj97 = d.filePath(QStringLiteral("data/ZDROJ97"));
    Kopiruj(kVzorky + QStringLiteral("/ZDROJ97"), zdroj97);
    const QString kroky = QStringLiteral(
                              "answer %1\n"
                              "click Button1\n"
                              "wait 3000\n"
                              "show Edit1\n"
                              "answer %1\n"
                              "answer OK\n"
                              "click Button1\n"
                              "wait 3000\n"
                              "show Edit1\n")
                              .arg(zdroj97);
    const uiscripttest::TRun run = uiscripttest::RunScript(t.path(), exe, {}, kroky, 60000);
    EXPECT_EQ(run.Code, 0) << run.Log.join('\n').toStdString();
    OcekavejVPoradi(run.Log, {QStringLiteral("Edit1=Operace provedena"), QStringLiteral("Edit1=Převod nebyl proveden.")});
}

} // namespace
