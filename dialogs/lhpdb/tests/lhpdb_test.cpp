// The LHP database windows on the test's own cluster: the login loop, the
// part window's copy inside the transaction the user ends, the unit's lock.
#include "dialogs/forms/databaseforms.h"
#include "dialogs/lhpdb/dtbles.h"
#include "dialogs/lhpdb/dtbvyb.h"
#include "dialogs/lhpdb/prihlaseni.h"
#include "platform/db/server/serverdatabase.h"
#include "platform/db/server/serverquery.h"
#include "platform/db/session.h"
#include "platform/db/testing/pgcluster.h"
#include "platform/ui/scriptedinteraction.h"
#include "storage/oracle/lhpdatabaze.h"
#include "storage/oracle/schema.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace dialogs;

namespace {

// Acts on the modal forms that open, in turn: each step takes a form of
// its type and acts on it; a form of another type is left alone. Steps
// left over at the end of a test are dropped with their timer.
template <class T>
std::function<bool(QWidget*)> Na(std::function<void(T*)> f)
{
    return [f](QWidget* w) {
        T* form = qobject_cast<T*>(w);
        if (form)
            f(form);
        return form != nullptr;
    };
}

QTimer* NaFormulare(std::vector<std::function<bool(QWidget*)>> kroky)
{
    auto zbyva = std::make_shared<std::vector<std::function<bool(QWidget*)>>>(std::move(kroky));
    auto* casovac = new QTimer(qApp);
    casovac->setInterval(20);
    QObject::connect(casovac, &QTimer::timeout, [zbyva, casovac] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || zbyva->empty())
            return;
        if (zbyva->front()(w))
            zbyva->erase(zbyva->begin());
        if (zbyva->empty())
            casovac->stop();
    });
    casovac->start();
    return casovac;
}

struct LhpDbOkna : ::testing::Test {
    QTemporaryDir dir;
    platform::db::TSession session;
    platform::db::pgtest::TPgCluster* server = nullptr;
    platform::ScriptedInteraction ui;

    void TearDown() override
    {
        for (QTimer* t : qApp->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
            delete t;
    }

    void SetUp() override
    {
        QString chyba;
        server = platform::db::pgtest::SharedCluster(chyba);
        ASSERT_NE(server, nullptr) << chyba.toStdString();
        static int pocet = 0;
        const QString db = QStringLiteral("okna_%1").arg(pocet++);
        ASSERT_TRUE(server->CreateDatabase(db, chyba)) << chyba.toStdString();
        session.SetConfigFile(dir.filePath(QStringLiteral("aliases.ini")));
        server->WriteAlias(session.ConfigFile(), QStringLiteral("LHP"), db);
        ASSERT_TRUE(Pripoj(spravce, chyba)) << chyba.toStdString();
        ASSERT_TRUE(storage::ZalozSchemata(spravce, chyba));
        spravce.Exec(QStringLiteral(
            "insert into lhp.lhc (lhc_kod, lhc_kod_id, lhc_naz) values (1, 0, 'Zdroj'), (1, 1, 'Cíl');"
            "insert into lhp.porost (lhc_kod, lhc_kod_id, odd, odd_id, dil, por) values (1, 0, 1, 0, 'a', '1'), (1, 0, 1, 0, 'a', '2');"
            "insert into lhp.porost_skup (lhc_kod, lhc_kod_id, odd, odd_id, dil, por, psk) values (1, 0, 1, 0, 'a', '1', '1a1')"));
    }

    bool Pripoj(platform::db::TServerDatabase& db, QString& chyba)
    {
        platform::db::TServerAlias a;
        return platform::db::ReadServerAlias(session, QStringLiteral("LHP"), a, chyba) && db.Connect(a, {}, chyba);
    }

    QString Hodnota(const char* sql)
    {
        platform::db::TServerQuery q(spravce);
        q.SQL() << QLatin1String(sql);
        q.Open();
        return q.Fields(0).AsString();
    }

    platform::db::TServerDatabase spravce;
};

TEST_F(LhpDbOkna, ALoginRefusedShowsWhyAndTheFormAgainUntilCancelled)
{
    QString chyba;
    ASSERT_TRUE(server->CreateRole(QStringLiteral("lhp"), QStringLiteral("heslo"), chyba));
    platform::db::TServerDatabase db;
    QString aliasPriDruhem, uzivatelPriDruhem;
    NaFormulare({Na<TFVybBase>([](TFVybBase* f) {
                     f->EUserName->setText(QStringLiteral("lhp"));
                     f->EPassword->setText(QStringLiteral("spatne"));
                     f->ButOK->click();
                 }),
                 Na<TFVybBase>([&](TFVybBase* f) {
                     aliasPriDruhem = f->EAlias->text();
                     uzivatelPriDruhem = f->EUserName->text();
                     f->ButStorno->click();
                 })});
    EXPECT_FALSE(PripojDatabazi(db, session, QStringLiteral("LHP"), QStringLiteral("LHP")));
    EXPECT_EQ(aliasPriDruhem, QStringLiteral("LHP"));
    EXPECT_EQ(uzivatelPriDruhem, QStringLiteral("lhp"));
    ASSERT_EQ(ui.Texts(QStringLiteral("warn")), QStringList{QStringLiteral("Databázi nelze připojit. Zkuste to znovu.")});
    EXPECT_FALSE(ui.Texts(QStringLiteral("error")).join(' ').contains(QLatin1String("spatne")));
    // The right password connects; connected, no form is shown again.
    NaFormulare({Na<TFVybBase>([](TFVybBase* f) {
        f->EUserName->setText(QStringLiteral("lhp"));
        f->EPassword->setText(QStringLiteral("heslo"));
        f->ButOK->click();
    })});
    EXPECT_TRUE(PripojDatabazi(db, session, QStringLiteral("LHP"), QStringLiteral("LHP")));
    EXPECT_TRUE(PripojDatabazi(db, session, QStringLiteral("LHP"), QStringLiteral("LHP")));
}

TEST_F(LhpDbOkna, PartWindowChangesStayInItsTransactionUntilTheUserEndsIt)
{
    TFDtbVyb okno(session, QStringLiteral("LHP"));
    ASSERT_TRUE(okno.Otevri({1, 0}, QStringLiteral("Zdroj")));
    // A second window over the unit is refused.
    TFDtbVyb druhe(session, QStringLiteral("LHP"));
    EXPECT_FALSE(druhe.Otevri({1, 0}, QStringLiteral("Zdroj")));
    EXPECT_TRUE(ui.Texts(QStringLiteral("warn")).contains(QStringLiteral("Nelze připojit databázi. Pravděpodobně se snažíš otevří podruhé stejný LHC.")));

    okno.ButPORClick();
    ASSERT_EQ(okno.DBVyber->rowCount(), 2);
    okno.DBVyber->selectRow(0);
    NaFormulare({Na<TFVybLHCID>([](TFVybLHCID* f) {
        f->ELHC_KOD->setText(QStringLiteral("1"));
        f->ELHC_KOD_ID->setText(QStringLiteral("1"));
        f->ButOK->click();
    })});
    okno.ButCopyClick();
    EXPECT_EQ(okno.InfoEdit->text(), QStringLiteral("Hotovo - Kopírování porostu proběhlo."));
    // Not written yet: another program sees nothing and cannot change the unit.
    EXPECT_EQ(Hodnota("select count(*) from lhp.porost where lhc_kod_id = 1"), QStringLiteral("0"));
    {
        platform::db::TServerDatabase jiny;
        jiny.LockTimeoutMs = 300;
        QString chyba;
        ASSERT_TRUE(Pripoj(jiny, chyba));
        jiny.StartTransaction();
        try {
            storage::ZamkniLHCProTransakci(jiny, {1, 1});
            ADD_FAILURE() << "the lock was granted";
        } catch (const platform::db::EDatabaseError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Data LHC právě mění jiný program."));
        }
        jiny.Rollback();
    }
    // "NE" takes the copy back.
    NaFormulare({Na<TFUkonTrans>([](TFUkonTrans* f) { f->ButStorno->click(); })});
    okno.ButTransClick();
    EXPECT_EQ(okno.InfoEdit->text(), QStringLiteral("Změny z poslední transakce byly opět smazány."));
    EXPECT_EQ(Hodnota("select count(*) from lhp.porost where lhc_kod_id = 1"), QStringLiteral("0"));
    // Copied again and written for good; then the stand moved with its group.
    okno.ButPORClick();
    okno.DBVyber->selectRow(1);
    NaFormulare({Na<TFVybLHCID>([](TFVybLHCID* f) {
                     f->ELHC_KOD->setText(QStringLiteral("1"));
                     f->ELHC_KOD_ID->setText(QStringLiteral("1"));
                     f->ButOK->click();
                 }),
                 Na<TFUkonTrans>([](TFUkonTrans* f) { f->ButOK->click(); })});
    okno.ButCopyClick();
    okno.ButTransClick();
    EXPECT_EQ(okno.InfoEdit->text(), QStringLiteral("provedeno definitvní zapsání změn z poslední transakce."));
    EXPECT_EQ(Hodnota("select count(*) from lhp.porost where lhc_kod_id = 1"), QStringLiteral("1"));
    // "Smaž por.půdu" on the stand with a group: the group goes, then the question about the stand.
    EXPECT_EQ(Hodnota("select por from lhp.porost where lhc_kod_id = 1"), QStringLiteral("2"));
    ui.QueueAnswer(platform::Answer::Yes);
    okno.DBVyber->selectRow(0);
    okno.ButDeleteBezBZLClick();
    EXPECT_TRUE(ui.Texts(QStringLiteral("ask")).join(' ').contains(QStringLiteral("Porost  1a1  neobsahuje žádnou POROST_SKUP,BEZLESI ani JINY_POZ.")));
    EXPECT_TRUE(okno.LMazano->isVisibleTo(&okno));
    NaFormulare({Na<TFUkonTrans>([](TFUkonTrans* f) { f->ButOK->click(); })});
    okno.ButTransClick();
    EXPECT_EQ(Hodnota("select count(*) from lhp.porost_skup"), QStringLiteral("0")) << Hodnota("select lhc_kod_id || dil || por || psk from lhp.porost_skup").toStdString() << " " << ui.Texts(QStringLiteral("warn")).join(" / ").toStdString();
    EXPECT_EQ(Hodnota("select count(*) from lhp.porost where lhc_kod_id = 0"), QStringLiteral("1"));
}

TEST_F(LhpDbOkna, UnitListRenumbersAndDeletesWhole)
{
    TFU_DTB_LES okno(session);
    NaFormulare({Na<TFVybBase>([this](TFVybBase* f) {
        f->EUserName->setText(server->SuperUser());
        f->ButOK->click();
    })});
    ASSERT_TRUE(okno.OtevriSeznamLHC());
    ASSERT_EQ(okno.GU_LHC->rowCount(), 2);
    okno.GU_LHC->selectRow(0);
    // A pair that exists is refused with both values, then a free one.
    NaFormulare({Na<TFVybLHCID>([](TFVybLHCID* f) {
                     f->ELHC_KOD->setText(QStringLiteral("1"));
                     f->ELHC_KOD_ID->setText(QStringLiteral("1"));
                     f->ButOK->click();
                 }),
                 Na<TFVybLHCID>([](TFVybLHCID* f) {
                     f->ELHC_KOD->setText(QStringLiteral("9"));
                     f->ELHC_KOD_ID->setText(QStringLiteral("0"));
                     f->ButOK->click();
                 })});
    okno.Button3Click();
    EXPECT_TRUE(ui.Texts(QStringLiteral("warn")).contains(
        QStringLiteral("Nelze přejmenovat. LHC_KOD \"1\", LHC_KOD_ID \"1\" již existuje. Zadej znovu.")));
    ASSERT_TRUE(okno.AktualniLHC());
    EXPECT_EQ(okno.AktualniLHC()->Kod, 9); // the list stands on the renumbered unit, the last
    EXPECT_EQ(Hodnota("select count(*) from lhp.porost where lhc_kod = 9"), QStringLiteral("2"));
    ui.QueueAnswer(platform::Answer::Yes);
    okno.Button5Click();
    EXPECT_EQ(Hodnota("select count(*) from lhp.porost"), QStringLiteral("0"));
    ASSERT_TRUE(okno.AktualniLHC());
    EXPECT_EQ(okno.AktualniLHC()->Kod, 1); // the unit before the deleted last one
}

} // namespace
