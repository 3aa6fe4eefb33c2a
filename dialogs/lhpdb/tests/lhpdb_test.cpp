// The LHP database windows on the test's own cluster: the login loop, the
// part window's copy inside the transaction the user ends with its ODD_ID
// question and destination viewer, the unit's lock, the apostrophe aids.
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
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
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
    // False for a form of another type leaves the step at the front of the queue, where it waits
    // for the next form the timer finds.
    return [f](QWidget* w) {
        T* form = qobject_cast<T*>(w);
        if (form)
            f(form);
        return form != nullptr;
    };
}

// A modal form blocks the test inside exec(), so its answer has to be queued before the click that
// opens it. The timer still fires in the form's own event loop, every 20 ms, and hands the active
// modal form to the first remaining step.
QTimer* NaFormulare(std::vector<std::function<bool(QWidget*)>> kroky)
{
    // The steps outlive this function: the timer's lambda shares them and erases from the list,
    // which a captured plain copy would not allow in a lambda that is not mutable.
    auto zbyva = std::make_shared<std::vector<std::function<bool(QWidget*)>>>(std::move(kroky));
    auto* casovac = new QTimer(qApp);
    casovac->setInterval(20);
    QObject::connect(casovac, &QTimer::timeout, [zbyva, casovac] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || zbyva->empty())
            return;
        // A step is removed only after it has acted on a form of its type, so steps run strictly
        // in the order given, one form each.
        if (zbyva->front()(w))
            zbyva->erase(zbyva->begin());
        // The stopped timer stays a child of the application until TearDown or the test itself
        // deletes it.
        if (zbyva->empty())
            casovac->stop();
    });
    casovac->start();
    return casovac;
}

// Gives each test a database of its own in the shared cluster, an alias "LHP" that leads to it,
// and a scripted user interface that records messages and supplies queued answers. The windows
// under test open their own connections, so spravce plays the other program that sees their work
// from outside.
struct LhpDbOkna : ::testing::Test {
    QTemporaryDir dir;
    platform::db::TSession session;
    platform::db::pgtest::TPgCluster* server = nullptr;
    platform::ScriptedInteraction ui;

    void TearDown() override
    {
        // Timers belong to the application and not to the fixture. One left with a pending step
        // would otherwise act on the forms of the next test.
        for (QTimer* t : qApp->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
            delete t;
    }

    void SetUp() override
    {
        QString chyba;
        server = platform::db::pgtest::SharedCluster(chyba);
        ASSERT_NE(server, nullptr) << chyba.toStdString();
        // Counts the tests run in this process, so the databases are named okna_0, okna_1 and so
        // on and no test meets rows of an earlier one.
        static int pocet = 0;
        const QString db = QStringLiteral("okna_%1").arg(pocet++);
        ASSERT_TRUE(server->CreateDatabase(db, chyba)) << chyba.toStdString();
        session.SetConfigFile(dir.filePath(QStringLiteral("aliases.ini")));
        // The windows get only the alias name; they find the database through this entry in the
        // session's file.
        server->WriteAlias(session.ConfigFile(), QStringLiteral("LHP"), db);
        ASSERT_TRUE(Pripoj(spravce, chyba)) << chyba.toStdString();
        ASSERT_TRUE(storage::ZalozSchemata(spravce, chyba));
        // Unit 1-0 holds stands 1 and 2 of compartment 1, part a, with one stand group under stand
        // 1. Unit 1-1 has no parts, so a copy into it collides with nothing unless a test adds
        // rows first.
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

    // First column of the first row, read through spravce. It has no part in a window's
    // transaction, so it shows a change only once that has been committed.
    QString Hodnota(const char* sql)
    {
        platform::db::TServerQuery q(spravce);
        q.SQL() << QLatin1String(sql);
        q.Open();
        return q.Fields(0).AsString();
    }

    platform::db::TServerDatabase spravce;
};

// The login starts with the user "LHP" and the first step types "lhp". Reading "lhp" from the
// second form therefore proves that the form kept the typed text and was not filled in again.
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
    // Comparing the whole list shows that the refused login warned once and that cancelling the
    // second form added no warning.
    ASSERT_EQ(ui.Texts(QStringLiteral("warn")), QStringList{QStringLiteral("Databázi nelze připojit. Zkuste to znovu.")});
    // The server's reason is shown to the user, but the password that was typed must not appear in
    // it.
    EXPECT_FALSE(ui.Texts(QStringLiteral("error")).join(' ').contains(QLatin1String("spatne")));
    // The right password connects; connected, no form is shown again.
    NaFormulare({Na<TFVybBase>([](TFVybBase* f) {
        f->EUserName->setText(QStringLiteral("lhp"));
        f->EPassword->setText(QStringLiteral("heslo"));
        f->ButOK->click();
    })});
    EXPECT_TRUE(PripojDatabazi(db, session, QStringLiteral("LHP"), QStringLiteral("LHP")));
    // No step is left here. If a form opened in spite of the live connection, its exec() would
    // wait for an answer and the test would hang.
    EXPECT_TRUE(PripojDatabazi(db, session, QStringLiteral("LHP"), QStringLiteral("LHP")));
}

// Takes one window through three transactions: a copy rolled back, a copy committed, and a
// deletion committed. After each stage spravce checks what an outside connection can see.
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
    // Only the destination is asked for. Unit 1-1 has no compartment 1 yet, so the copy keeps the
    // ODD_ID and needs no second form.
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
        // Keeps the wait for the refused lock short; it is set before connecting.
        jiny.LockTimeoutMs = 300;
        QString chyba;
        ASSERT_TRUE(Pripoj(jiny, chyba));
        jiny.StartTransaction();
        try {
            // The lock asked for is that of 1-1, the destination, which shows that the copy holds
            // the destination as well as the window's own unit 1-0.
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
    // The destination is asked for again because ending the previous transaction dropped it. The
    // second step waits in the queue until ButTransClick opens its form.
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
    // The answer is queued before the click, as the question is asked and answered inside
    // ButDeleteBezBZLClick.
    ui.QueueAnswer(platform::Answer::Yes);
    okno.DBVyber->selectRow(0);
    okno.ButDeleteBezBZLClick();
    EXPECT_TRUE(ui.Texts(QStringLiteral("ask")).join(' ').contains(QStringLiteral("Porost  1a1  neobsahuje žádnou POROST_SKUP,BEZLESI ani JINY_POZ.")));
    // isVisibleTo asks whether the label would show if the window did, so the check does not
    // depend on the window being on screen.
    EXPECT_TRUE(okno.LMazano->isVisibleTo(&okno));
    NaFormulare({Na<TFUkonTrans>([](TFUkonTrans* f) { f->ButOK->click(); })});
    okno.ButTransClick();
    EXPECT_EQ(Hodnota("select count(*) from lhp.porost_skup"), QStringLiteral("0")) << Hodnota("select lhc_kod_id || dil || por || psk from lhp.porost_skup").toStdString() << " " << ui.Texts(QStringLiteral("warn")).join(" / ").toStdString();
    // Stand 1 went after the "yes" to the question; of the two source stands only stand 2 remains.
    EXPECT_EQ(Hodnota("select count(*) from lhp.porost where lhc_kod_id = 0"), QStringLiteral("1"));
}

// Answers the ODD_ID form with `text`, noting what it offered first.
struct TZadaniOddId {
    // The ODD_IDs in the form's grid, read afresh each time the form opens.
    QStringList Nabidnuto;
    // Navrh is what the first form proposed; Oddeleni is the compartment number shown by the
    // latest one.
    QString Navrh, Oddeleni;
    // Counts the forms answered; zero proves that the question was not asked.
    int Formularu = 0;
};

// The step holds z by reference, so z has to live until the step has run or its timer is deleted.
// The text is copied into the step.
std::function<bool(QWidget*)> OdpovezOddId(TZadaniOddId& z, const QString& text)
{
    return Na<TFVyODDID>([&z, text](TFVyODDID* f) {
        z.Nabidnuto.clear();
        for (int r = 0; r < f->DBGrid1->model()->rowCount(); ++r)
            z.Nabidnuto << f->DBGrid1->model()->index(r, 0).data().toString();
        if (z.Formularu == 0)
            z.Navrh = f->EODD_IDNove->text(); // asked again, the form keeps what was typed
        z.Oddeleni = f->LODD->text();
        ++z.Formularu;
        f->EODD_IDNove->setText(text);
        f->Button1->click();
    });
}

std::function<bool(QWidget*)> CilJednaJedna()
{
    return Na<TFVybLHCID>([](TFVybLHCID* f) {
        f->ELHC_KOD->setText(QStringLiteral("1"));
        f->ELHC_KOD_ID->setText(QStringLiteral("1"));
        f->ButOK->click();
    });
}

// Lists the destination's rows as ODD_ID, part and stand run together: "5a2" is ODD_ID 5, part a,
// stand 2. Sorting is by the number, so -1 comes first. The connection decides the view: the
// window's own one includes its uncommitted copies, spravce's does not. With no rows the aggregate
// is null and reads as an empty text.
QString RadkyCile(platform::db::TServerDatabase& db, const char* tabulka)
{
    platform::db::TServerQuery q(db);
    q.SQL() << QStringLiteral("select string_agg(odd_id || dil || por, ' ' order by odd_id, dil, por) from lhp.%1 where lhc_kod_id = 1")
                   .arg(QLatin1String(tabulka));
    q.Open();
    return q.Fields(0).AsString();
}

// Runs three answers to the ODD_ID question through one window. Each round copies the compartment,
// tries one of its stands again and then rolls back, so every round starts from the same
// destination rows.
TEST_F(LhpDbOkna, ACompartmentCopiedIntoOneOfTheSameNumberTakesTheOddIdChosen)
{
    // The destination now has compartment 1 twice, under ODD_ID 5 and 7, which is what brings up
    // the question. The apostrophes test that a text reaches the copy unchanged.
    spravce.Exec(QStringLiteral("insert into lhp.porost (lhc_kod, lhc_kod_id, odd, odd_id, dil, por) values "
                                "(1, 1, 1, 5, 'a', '1'), (1, 1, 1, 7, 'b', '1');"
                                "update lhp.porost set por_text = 'u ''Lípy''' where lhc_kod_id = 0 and por = '2'"));
    struct Pripad {
        QStringList zadani; // the answers of the form in turn
        QString oddId, porosty, skupiny;
    };
    // With answer 7 the source's stands a1 and a2 become 7a1 and 7a2. They meet only 7b1, which is
    // another part, so nothing has to give way and 5a1 stays as it was.
    const Pripad pripady[] = {
        // The chosen ID collides with stand a1: that row alone goes under -1.
        {{"5"}, "5", "-1a1 5a1 5a2 7b1", "5a1"},
        {{"7"}, "7", "5a1 7a1 7a2 7b1", "7a1"},
        // Emptied: the source's ODD_ID stays; a text that is no number is asked again.
        {{"x", ""}, "", "0a1 0a2 5a1 7b1", "0a1"},
    };
    TFDtbVyb okno(session, QStringLiteral("LHP"));
    ASSERT_TRUE(okno.Otevri({1, 0}, QStringLiteral("Zdroj")));
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zadani.join('|').toStdString());
        ui.Clear();
        TZadaniOddId z;
        // The steps follow the order of the forms in one copy: first the destination, then the
        // ODD_ID form once for each answer, so "x" and the empty text need two.
        std::vector<std::function<bool(QWidget*)>> kroky{CilJednaJedna()};
        for (const QString& t : p.zadani)
            kroky.push_back(OdpovezOddId(z, t));
        NaFormulare(kroky);
        okno.ButODDClick();
        okno.DBVyber->selectRow(0);
        okno.ButCopyClick();
        EXPECT_EQ(z.Formularu, p.zadani.size());
        EXPECT_EQ(z.Nabidnuto, (QStringList{"5", "7"}));
        // The proposal is 5, the first of the ODD_IDs offered, and not the source's own 0.
        EXPECT_EQ(z.Navrh, QStringLiteral("5"));
        EXPECT_EQ(z.Oddeleni, QStringLiteral("1"));
        // Only the round with "x" has two answers, and only that one may warn.
        EXPECT_EQ(ui.Texts(QStringLiteral("warn")), p.zadani.size() > 1 ? QStringList{"Zadání není v pořádku."} : QStringList());
        EXPECT_EQ(okno.LOdd->text(), QStringLiteral("1"));
        EXPECT_EQ(okno.LODD_ID->text(), p.oddId);
        EXPECT_EQ(okno.InfoEdit->text(), QStringLiteral("Hotovo - Kopírování oddělění proběhlo."));
        // The window's own connection sees the copy; apostrophes are kept.
        EXPECT_EQ(RadkyCile(okno.Databaze(), "porost"), p.porosty);
        EXPECT_EQ(RadkyCile(okno.Databaze(), "porost_skup"), p.skupiny);
        {
            platform::db::TServerQuery t(okno.Databaze());
            t.SQL() << "select por_text from lhp.porost where lhc_kod_id = 1 and por = '2'";
            t.Open();
            EXPECT_EQ(t.Fields(0).AsString(), QStringLiteral("u 'Lípy'"));
        }
        // A stand of the same compartment: no second question, and the
        // stand is looked for under the ODD_ID assigned.
        TZadaniOddId znovu;
        // This step is there to be left over: if the form did open, the step would answer it and
        // the count below would show it. Otherwise it stays queued until its timer is deleted.
        NaFormulare({OdpovezOddId(znovu, QStringLiteral("5"))});
        okno.ButPORClick();
        // Row 1 is stand 2, which the compartment copy has just brought over, so the copy is
        // refused under whichever ODD_ID this round assigned.
        okno.DBVyber->selectRow(1);
        okno.ButCopyClick();
        EXPECT_EQ(znovu.Formularu, 0);
        EXPECT_TRUE(ui.Texts(QStringLiteral("warn")).contains(QStringLiteral("Nelze kopírovat, porost už existuje.")));
        // "NE" takes every copied row back.
        NaFormulare({Na<TFUkonTrans>([](TFUkonTrans* f) { f->ButStorno->click(); })});
        okno.ButTransClick();
        // The rollback also undoes the renumbering to -1 of the first round: 5a1 is back under its
        // own ODD_ID.
        EXPECT_EQ(RadkyCile(spravce, "porost"), QStringLiteral("5a1 7b1"));
        EXPECT_EQ(RadkyCile(spravce, "porost_skup"), QString());
        // The assignment ends with the transaction, so the next round is asked for an ODD_ID
        // again.
        EXPECT_EQ(okno.LOdd->text(), QString());
        // The leftover steps refer to z and znovu of this round, so their timers have to go before
        // those two leave scope.
        for (QTimer* t : qApp->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
            delete t;
    }
}

// Follows the viewer through its life: opened by choosing a destination, brought to the front
// again, closed by the user, opened anew and freed when the transaction ends.
TEST_F(LhpDbOkna, TheDestinationViewerReadsInsideTheOpenTransaction)
{
    TFDtbVyb okno(session, QStringLiteral("LHP"));
    ASSERT_TRUE(okno.Otevri({1, 0}, QStringLiteral("Zdroj")));
    NaFormulare({CilJednaJedna()});
    okno.ButDestinLHCClick();
    // A QPointer turns null when the window is destroyed, which is how the test later tells a
    // freed viewer from one merely hidden.
    QPointer<TFDtbVyb> kontrola = okno.Kontrola();
    ASSERT_TRUE(kontrola);
    EXPECT_TRUE(kontrola->isVisible());
    EXPECT_EQ(kontrola->windowTitle(), QStringLiteral("Kontrola 1-1 Cíl"));
    EXPECT_EQ(kontrola->LLHC_KOD_ID->text(), QStringLiteral("1"));
    EXPECT_EQ(kontrola->LLHC_NAZ->text(), QStringLiteral("Cíl"));
    EXPECT_TRUE(kontrola->LLHC_KODcopy->text().isEmpty());
    EXPECT_FALSE(kontrola->LMazano->isVisible());
    // The viewer works inside its opener's transaction, so it offers neither ending it nor
    // copying, moving or choosing a destination. Listing and deleting stay available.
    for (QPushButton* b : {kontrola->ButTrans, kontrola->ButMove, kontrola->ButCopy, kontrola->ButDestinLHC})
        EXPECT_FALSE(b->isVisible()) << b->text().toStdString();
    for (QPushButton* b : {kontrola->ButODD, kontrola->ButPOR, kontrola->ButDelete})
        EXPECT_TRUE(b->isVisible()) << b->text().toStdString();
    EXPECT_EQ(kontrola->DBVyber->rowCount(), 0);
    // The destination stays chosen: the copy asks for none; the viewer
    // shows it while no other connection sees it yet.
    okno.ButPORClick();
    okno.DBVyber->selectRow(0);
    // No step is queued, so a form asking for the destination would block here.
    okno.ButCopyClick();
    EXPECT_EQ(okno.InfoEdit->text(), QStringLiteral("Hotovo - Kopírování porostu proběhlo."));
    okno.ButDestinLHCClick(); // the same viewer, to the front
    EXPECT_EQ(okno.Kontrola(), kontrola.data());
    kontrola->ButPORClick();
    // The viewer finds the uncommitted stand because it reads through the opener's connection;
    // spravce, on its own connection, still counts none.
    ASSERT_EQ(kontrola->DBVyber->rowCount(), 1);
    EXPECT_EQ(kontrola->DBVyber->item(0, 3)->text(), QStringLiteral("1"));
    EXPECT_EQ(Hodnota("select count(*) from lhp.porost where lhc_kod_id = 1"), QStringLiteral("0"));
    // Closing the viewer leaves the transaction and the destination; the opener forgets it.
    kontrola->close();
    // Closing only schedules the deletion. Without a running event loop the deferred delete has to
    // be delivered by hand before the pointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(kontrola);
    EXPECT_EQ(okno.Kontrola(), nullptr);
    EXPECT_EQ(okno.LLHC_KOD_IDCopy->text(), QStringLiteral("1"));
    // A new viewer; ending the transaction frees it.
    okno.ButDestinLHCClick();
    kontrola = okno.Kontrola();
    ASSERT_TRUE(kontrola);
    // The copied stand is listed at once, without a click on a list button of the new viewer.
    EXPECT_EQ(kontrola->DBVyber->rowCount(), 1);
    NaFormulare({Na<TFUkonTrans>([](TFUkonTrans* f) { f->ButOK->click(); })});
    okno.ButTransClick();
    // The viewer is already gone when ButTransClick returns; no posted events have to be delivered
    // here.
    EXPECT_FALSE(kontrola);
    EXPECT_EQ(Hodnota("select count(*) from lhp.porost where lhc_kod_id = 1"), QStringLiteral("1"));
}

// Both aids look for apostrophes in the group texts and only show what they find. The final query
// compares every text with the seeded one.
TEST_F(LhpDbOkna, TheApostropheAidsShowTheStandGroupsAndChangeNothing)
{
    // Group 1a1 has apostrophes in its text. Group 2a1 has accented letters but no apostrophe, so
    // it must not be found.
    spravce.Exec(QStringLiteral("update lhp.porost_skup set psk_text = 'u ''Buku''' where psk = '1a1';"
                                "insert into lhp.porost_skup (lhc_kod, lhc_kod_id, odd, odd_id, dil, por, psk, psk_text) "
                                "values (1, 0, 1, 0, 'a', '2', '2a1', 'bez čárky')"));
    TFU_DTB_LES okno(session);
    NaFormulare({Na<TFVybBase>([this](TFVybBase* f) {
        f->EUserName->setText(server->SuperUser());
        f->ButOK->click();
    })});
    ASSERT_TRUE(okno.OtevriSeznamLHC());
    // Row 1 is unit 1-1; the Id checked after the second aid shows that the selection comes back
    // to it.
    okno.GU_LHC->selectRow(1);
    // "VybČárka": the group with the apostrophe alone, in DBGrid1 and as a line.
    okno.Button4Click();
    // isHidden reports the widget's own state, whether or not the window around it is shown.
    EXPECT_TRUE(okno.GU_LHC->isHidden());
    EXPECT_FALSE(okno.DBGrid1->isHidden());
    ASSERT_EQ(okno.DBGrid1->rowCount(), 1);
    EXPECT_EQ(okno.DBGrid1->item(0, 7)->text(), QStringLiteral("u 'Buku'"));
    EXPECT_EQ(okno.RichEdit1->toPlainText(), QStringLiteral("or( LHC_KOD=1 and ODD=1 and DIL='a' and POR='1' and PSK='1a1' )"));
    // The same button switches back: the unit list returns and the grid of groups is hidden.
    okno.Button4Click();
    EXPECT_FALSE(okno.GU_LHC->isHidden());
    EXPECT_TRUE(okno.DBGrid1->isHidden());
    // "OprČarka": each group selected alone, then the unit list as it was.
    okno.Button7Click();
    EXPECT_EQ(okno.Edit1->text(), QStringLiteral("LHC 1 PSK 1a1 1a1"));
    EXPECT_FALSE(okno.GU_LHC->isHidden());
    EXPECT_TRUE(okno.DBGrid1->isHidden());
    ASSERT_TRUE(okno.AktualniLHC());
    EXPECT_EQ(okno.AktualniLHC()->Id, 1);
    EXPECT_EQ(Hodnota("select string_agg(psk || ':' || psk_text, ' ' order by psk) from lhp.porost_skup"),
              QStringLiteral("1a1:u 'Buku' 2a1:bez čárky"));
}

// The two operations build on each other: unit 1-0 is renumbered to 9-0, and that unit is then
// deleted with its parts.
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
    // Both stands carry the new number, so the renumbering reached the unit's parts and not just
    // its own row.
    EXPECT_EQ(Hodnota("select count(*) from lhp.porost where lhc_kod = 9"), QStringLiteral("2"));
    ui.QueueAnswer(platform::Answer::Yes);
    okno.Button5Click();
    // Zero in the whole table is right, as unit 1-1 has no stands of its own.
    EXPECT_EQ(Hodnota("select count(*) from lhp.porost"), QStringLiteral("0"));
    ASSERT_TRUE(okno.AktualniLHC());
    EXPECT_EQ(okno.AktualniLHC()->Kod, 1); // the unit before the deleted last one
}

} // namespace
