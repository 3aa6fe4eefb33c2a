// The stand database: the states of a data directory, storing, loading and
// releasing stands (read back by pxlib, apart from the dataset layer), the
// keys and the upgrade of tables written by older versions.
#include "programs/pastov/core/databaze.h"
#include "programs/pastov/core/stopa.h"
#include "programs/pastov/core/ukladani.h"
#include "programs/pastov/tests/porosty.h"

#include "platform/db/table.h"
#include "platform/db/tests/pxcheck.h"
#include "platform/ini/inifile.h"
#include "platform/ui/scriptedinteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using pastov::ETabulkaDb;
using pastov::TDatabaze;

// The rows of a table as pxlib reads them, each as NAME=value texts of the
// named columns.
QStringList Radky(const QString& adresar, ETabulkaDb t, const QStringList& sloupce)
{
    // Values are matched to names by position: the index of a name in the current column list is
    // used as the index in the row pxlib returns. The file must therefore have the current layout,
    // so the tests look at older tables only after their upgrade.
    const platform::db::TFieldDefs defs = pastov::SloupceTabulky(t);
    QStringList radky;
    for (const std::vector<QVariant>& r : dbtest::ReadWithPxlib(QDir(adresar).filePath(pastov::SouborTabulky(t)))) {
        QStringList bunky;
        for (const QString& s : sloupce) {
            const int i = defs.IndexOf(s);
            // A name missing from the layout, or a row shorter than it, gives an invalid QVariant
            // and prints as "NAME=", the same text as a blank field. A mistyped column name in a
            // test thus looks like an empty value.
            const QVariant v = i >= 0 && std::size_t(i) < r.size() ? r[std::size_t(i)] : QVariant();
            // QVariant turns a bool into "true" or "false"; the detour through a number gives the
            // 1 and 0 that the expected texts use.
            bunky << s + QLatin1Char('=') + (v.typeId() == QMetaType::Bool ? QString::number(v.toBool()) : v.toString());
        }
        radky << bunky.join(QLatin1Char(' '));
    }
    return radky;
}

// Leaves an empty file of that name, cutting an existing one to 0 bytes. A failed ASSERT_TRUE
// returns from this helper alone, so the calling test records the failure but runs on.
void Dotkni(const QString& adresar, const QString& soubor)
{
    QFile f(QDir(adresar).filePath(soubor));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// A species table without its index file, holding one species of stand 7.
void DruhyBezIndexu(const QString& adresar)
{
    platform::db::TTable tab;
    tab.SetDatabaseName(adresar);
    tab.SetTableName(pastov::SouborTabulky(ETabulkaDb::Dre));
    // The columns must be set before CreateTable. IndexDefs is left empty, unlike in the upgrade
    // test below, and that is why no PastovDre.px appears beside the table.
    tab.FieldDefs() = pastov::SloupceTabulky(ETabulkaDb::Dre);
    tab.CreateTable();
    tab.Open();
    tab.Append();
    tab.FieldByName(QStringLiteral("KLIC")).SetValue(7);
    tab.FieldByName(QStringLiteral("DR_ZKR")).SetValue(QStringLiteral("SM"));
    // TL_MIN stays blank here. The upgrade has to derive it from this width of 2, which the test
    // below expects to give 8.
    tab.FieldByName(QStringLiteral("TL_INTERVAL")).SetValue(2);
    tab.Post();
}

// Gives each test its own program and data directory with freshly created tables. Members are
// destroyed in reverse order, so db_ must stay declared last: it is then gone before ui_ and
// before the directories are removed.
class Databaze : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program directory is process-wide state and the place of Pastov.ini and
        // PastovLog.log, so it is set to a temporary one before the database is touched. If the
        // ASSERT_EQ after it fails, gtest skips the test body.
        pastov::NastavAdresarProgramu(program_.path());
        ASSERT_EQ(TDatabaze::EPrevzeti::Prevzata, db_.PrevezmiSlozku(data_.path()));
    }
    // Runs before the members are destroyed, so the global setting never names a directory that is
    // already removed, and the next test starts without one.
    void TearDown() override { pastov::NastavAdresarProgramu({}); }

    QTemporaryDir program_;
    QTemporaryDir data_;
    platform::ScriptedInteraction ui_;
    TDatabaze db_;
};

TEST(DatabazeSlozka, StatesOfTheDirectory)
{
    struct TPripad {
        const char* Popis;
        QStringList Soubory;
        TDatabaze::EPrevzeti Vysledek;
    };
    const QStringList vse{QStringLiteral("PastovPor.db"), QStringLiteral("PastovDre.db"), QStringLiteral("PastovDre.px"),
                          QStringLiteral("PastovTlo.db"), QStringLiteral("PastovSes.db"), QStringLiteral("PastovVys.db")};
    // A folder without database files counts as empty even if it holds a text file. Part of the
    // own set, be it just the index, gives Neuplna, while tables under other names give Cizi.
    const std::vector<TPripad> pripady{
        {"empty: the five tables created", {}, TDatabaze::EPrevzeti::Prevzata},
        {"some of the tables", {QStringLiteral("PastovPor.db"), QStringLiteral("PastovTlo.db")},
         TDatabaze::EPrevzeti::Neuplna},
        {"the species index without the others", {QStringLiteral("PastovDre.px")}, TDatabaze::EPrevzeti::Neuplna},
        {"other files: the five tables created", {QStringLiteral("poznamky.txt")}, TDatabaze::EPrevzeti::Prevzata},
        {"a unit's tables", {QStringLiteral("ODDELENI.DB"), QStringLiteral("POROST.DB"), QStringLiteral("LHC.DB")},
         TDatabaze::EPrevzeti::Cizi},
        {"a dBase table", {QStringLiteral("p0110.dbf")}, TDatabaze::EPrevzeti::Cizi},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Popis);
        // A new directory for each case, since an accepted one gets tables that would change the
        // result of the next case.
        QTemporaryDir dir;
        for (const QString& s : p.Soubory)
            Dotkni(dir.path(), s);
        TDatabaze db;
        EXPECT_EQ(p.Vysledek, db.PrevezmiSlozku(dir.path()));
        const QStringList soubory = QDir(dir.path()).entryList(QDir::Files);
        // Accepted folders are checked for the five names and not for a count, because index files
        // and the notes file may lie beside them. Refused folders must keep exactly the number of
        // files put there.
        if (p.Vysledek == TDatabaze::EPrevzeti::Prevzata) {
            for (const ETabulkaDb t : pastov::kTabulkyDb)
                EXPECT_TRUE(soubory.contains(pastov::SouborTabulky(t))) << pastov::SouborTabulky(t).toStdString();
        } else {
            // Refused: nothing dropped, nothing created.
            EXPECT_EQ(p.Soubory.size(), soubory.size());
        }
    }
    // Only the species table, without its index: counts as empty, the other
    // tables are created and the species table stays (upgraded).
    QTemporaryDir dir;
    DruhyBezIndexu(dir.path());
    TDatabaze db;
    // NastavSlozku only points the object at the folder; OverSlozkuDat then looks at its files,
    // and PrazdnaSlozka reports what it found. The three calls need this order.
    db.NastavSlozku(dir.path());
    db.OverSlozkuDat();
    EXPECT_TRUE(db.PrazdnaSlozka());
    EXPECT_EQ(TDatabaze::EPrevzeti::Prevzata, db.PrevezmiSlozku(dir.path()));
    // The species row survived the creation of the other tables, and its blank TL_MIN was filled:
    // width 2 gives 8.
    EXPECT_EQ(QStringList{QStringLiteral("KLIC=7 TL_INTERVAL=2 TL_MIN=8")},
              Radky(dir.path(), ETabulkaDb::Dre, {"KLIC", "TL_INTERVAL", "TL_MIN"}));
    for (const ETabulkaDb t : pastov::kTabulkyDb)
        EXPECT_TRUE(QFile::exists(dir.filePath(pastov::SouborTabulky(t))));
    // The existing species table is kept as it was created, without a key, so taking the folder
    // does not make its index file either.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("PastovDre.px"))));
    EXPECT_EQ(TDatabaze::EPrevzeti::Neexistuje, db.PrevezmiSlozku(dir.filePath(QStringLiteral("nic"))));
}

TEST(DatabazeSlozka, StartUpTakesTheIniDirectoryOrAsks)
{
    QTemporaryDir program, data, neuplna;
    pastov::NastavAdresarProgramu(program.path());
    {
        // The inner block ends this object before another TDatabaze below works on the same files.
        TDatabaze db;
        ASSERT_EQ(TDatabaze::EPrevzeti::Prevzata, db.PrevezmiSlozku(data.path()));
    }
    // Written straight into the INI of the temporary program directory, under the section and key
    // that VyberData reads at start-up.
    platform::IniFile(program.filePath(QStringLiteral("Pastov.ini")))
        .WriteString(QStringLiteral("DataBase"), QStringLiteral("Path"), data.path());
    {
        platform::ScriptedInteraction ui;
        TDatabaze db;
        EXPECT_TRUE(db.VyberData());
        EXPECT_EQ(data.path(), db.Slozka());
        // No event at all means the folder from the INI was taken without a dialog, a question or
        // a message.
        EXPECT_TRUE(ui.Events().isEmpty());
    }
    // An incomplete directory: No opens the dialog again, OK drops and
    // creates the tables anew.
    Dotkni(neuplna.path(), QStringLiteral("PastovPor.db"));
    // The file starts with 0 bytes, so its size later tells whether a real table was written in
    // its place.
    const QString vybrany = neuplna.filePath(QStringLiteral("PastovPor.db"));
    {
        platform::ScriptedInteraction ui;
        // One path is queued for two dialogs. The first gets the incomplete folder, the Cancel
        // answer leads back to the dialog, and the second finds nothing queued, which counts as
        // giving up and makes VyberSlozkuDat return false.
        ui.QueuePath(neuplna.path());
        ui.QueueAnswer(platform::Answer::Cancel);
        TDatabaze db;
        // Gives the object a valid folder beforehand, so the test can see that an abandoned choice
        // falls back to it.
        db.NastavSlozku(data.path());
        EXPECT_FALSE(db.VyberSlozkuDat());
        EXPECT_EQ(QStringList({QStringLiteral("Výběr složky s databází"), QStringLiteral("Výběr složky s databází")}),
                  ui.Texts(QStringLiteral("dir")));
        EXPECT_EQ(QStringList{pastov::OtazkaNeuplneDatabaze()}, ui.Texts(QStringLiteral("ask")));
        // Cancelled: the data directory stays.
        EXPECT_EQ(data.path(), db.Slozka());
        EXPECT_EQ(0, QFileInfo(vybrany).size());
    }
    {
        platform::ScriptedInteraction ui;
        ui.QueuePath(neuplna.path());
        ui.QueueAnswer(platform::Answer::Ok);
        TDatabaze db;
        EXPECT_TRUE(db.VyberSlozkuDat());
        EXPECT_EQ(neuplna.path(), db.Slozka());
        // More than 0 bytes: the empty file was replaced by a table with a header, as the Ok
        // answer allows.
        EXPECT_GT(QFileInfo(vybrany).size(), 0);
        EXPECT_TRUE(db.OverenaCesta());
    }
    // A folder of another program's tables: refused without a question,
    // the choice offered again, nothing written there.
    {
        QTemporaryDir cizi;
        Dotkni(cizi.path(), QStringLiteral("ODDELENI.DB"));
        platform::ScriptedInteraction ui;
        ui.QueuePath(cizi.path());
        // The second queued path answers the dialog that is offered again after the refusal.
        ui.QueuePath(data.path());
        TDatabaze db;
        EXPECT_TRUE(db.VyberSlozkuDat());
        EXPECT_EQ(data.path(), db.Slozka());
        EXPECT_EQ(QStringList{pastov::ZpravaCiziSlozky(cizi.path())}, ui.Texts(QStringLiteral("error")));
        EXPECT_TRUE(ui.Texts(QStringLiteral("ask")).isEmpty());
        // Lists directories as well as files, so a subfolder left behind in the refused folder
        // would fail the test too.
        EXPECT_EQ(QStringList{QStringLiteral("ODDELENI.DB")}, QDir(cizi.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot));
    }
    // No INI and nothing chosen: the program ends with the message.
    {
        QTemporaryDir jiny;
        // The program directory must be set before ZalozStopu, since the log is expected in it and
        // is read back from there below.
        pastov::NastavAdresarProgramu(jiny.path());
        pastov::ZalozStopu();
        // A single table beside the program does not make that directory a data folder: VyberData
        // still fails when the dialog gets no path.
        Dotkni(jiny.path(), QStringLiteral("PastovVys.db"));
        platform::ScriptedInteraction ui;
        TDatabaze db;
        EXPECT_FALSE(db.VyberData());
        EXPECT_EQ(QStringList{QStringLiteral("Nebyla vybrána žádná databáze, program končí !")},
                  ui.Texts(QStringLiteral("error")));
        QFile stopa(jiny.filePath(QStringLiteral("PastovLog.log")));
        // Opened without the Text flag, so the bytes are compared as written, with their \r\n line
        // ends.
        ASSERT_TRUE(stopa.open(QIODevice::ReadOnly));
        const QByteArray radky = stopa.readAll();
        // The first two and the last two lines are fixed here; what is logged between them is left
        // open.
        EXPECT_TRUE(radky.startsWith("TFDatabaze.FormCreate\r\nFDatabaze.VyberData - begin\r\n")) << radky.constData();
        EXPECT_TRUE(radky.endsWith("FDatabaze.VyberData - VyberSlozkuDat - ret\r\nFDatabaze.VyberData - end\r\n"));
    }
    // This test has no fixture to reset the process-wide directory, so it does so itself before
    // its temporary directories vanish.
    pastov::NastavAdresarProgramu({});
}

// Records the folder questions with their start directories and answers
// them with the queued folders.
class TVolbySlozky final : public platform::Interaction {
public:
    // Registers itself as the program's user interface for as long as it lives. The destructor
    // sets none instead of restoring an earlier one, so it must not be used inside the lifetime of
    // another interaction object.
    TVolbySlozky() { platform::SetUi(this); }
    ~TVolbySlozky() override { platform::SetUi(nullptr); }
    QStringList Slozky;
    QStringList Otazky;
    // Messages go into the same list as the folder questions, so one unexpected message is enough
    // to break a comparison of the whole list.
    void Inform(const QString& t, const QString&) override { Otazky << t; }
    void Warn(const QString& t, const QString&) override { Otazky << t; }
    void Error(const QString& t, const QString&) override { Otazky << t; }
    platform::Answer Ask(const QString& t, platform::Buttons, platform::Answer a, const QString&) override
    {
        Otazky << t;
        // Answers with the value the caller passed in, so a question never blocks the test but
        // still leaves its text in the list.
        return a;
    }
    bool AskText(const QString&, QString&, const QString&) override { return false; }
    QString ChooseFile(const QString& titulek, const QString& start, const QString&, bool) override
    {
        // The differing prefixes show which kind of dialog was opened: a file dialog in place of a
        // folder dialog would not match the expected text.
        Otazky << QStringLiteral("soubor ") + titulek + QStringLiteral(" | ") + start;
        return {};
    }
    QString ChooseDirectory(const QString& titulek, const QString& start) override
    {
        Otazky << QStringLiteral("složka ") + titulek + QStringLiteral(" | ") + start;
        // Folders are handed out in the order queued; once they run out, the empty string stands
        // for a cancelled dialog.
        return Slozky.isEmpty() ? QString() : Slozky.takeFirst();
    }
};

// The first start without a data folder asks for a folder, not in the
// program's directory; an empty one gets the tables, and nothing is
// created beside the program.
TEST(DatabazeSlozka, FirstStartOnANewEmptyFolder)
{
    QTemporaryDir program, data;
    pastov::NastavAdresarProgramu(program.path());
    {
        TVolbySlozky ui;
        ui.Slozky << data.path();
        TDatabaze db;
        EXPECT_TRUE(db.VyberData());
        // Comparing the whole list proves three things at once: one dialog was shown, it started
        // in the home directory, and no message or question came with it.
        EXPECT_EQ(QStringList{QStringLiteral("složka Výběr složky s databází | ") + QDir::homePath()}, ui.Otazky);
        EXPECT_EQ(data.path(), db.Slozka());
    }
    for (const ETabulkaDb t : pastov::kTabulkyDb) {
        EXPECT_TRUE(QFile::exists(QDir(data.path()).filePath(pastov::SouborTabulky(t))));
        EXPECT_FALSE(QFile::exists(QDir(program.path()).filePath(pastov::SouborTabulky(t))));
    }
    // The chosen folder is saved under the key that the next start reads, so the user is not asked
    // again.
    EXPECT_EQ(data.path(), platform::IniFile(QDir(program.path()).filePath(QStringLiteral("Pastov.ini")))
                               .ReadString(QStringLiteral("DataBase"), QStringLiteral("Path")));
    pastov::NastavAdresarProgramu({});
}

TEST_F(Databaze, StoresLoadsAndReleasesAStand)
{
    pastov::TManualy225 p = pastovtest::Porost(412, "c", {pastovtest::Drevina("SM", 3), pastovtest::Drevina("BK", 2, false)});
    // One species that is not computed is enough to make the whole stand VYPOCTENO=0 in the row
    // expected below.
    p.Dreviny[1].Vypocteno = false;
    // Asks for the summary rows in the Ses table. Stored with false, as in the next test, a stand
    // leaves none there.
    p.Souhrn = true;
    // The text joins the ODD, POR and PSK values: 412, c and 10 give 412c10.
    p.KodPorostu = p.Klic();
    const int klic = db_.NovyKlic();
    ASSERT_EQ(1, klic);
    ASSERT_TRUE(db_.UlozPorost(p, klic));

    EXPECT_EQ(QStringList{QStringLiteral("KLIC=1 USED=1 ODD=412 POR=c PSK=10 PLOCHA=0.75 POC_DREV=2 KODPOROSTU=412c10 "
                                         "VYPOCTENO=0 SOUHRN=1")},
              Radky(data_.path(), ETabulkaDb::Por,
                    {"KLIC", "USED", "ODD", "POR", "PSK", "PLOCHA", "POC_DREV", "KODPOROSTU", "VYPOCTENO", "SOUHRN"}));
    // These rows come in key order, BK before SM, although SM was entered first. POCET_TL is one
    // more than the number of tally rows, 4 for the three of SM, because class 0 holds the total
    // and is counted too.
    EXPECT_EQ(QStringList({QStringLiteral("KLIC=1 DR_ZKR=BK DR_VYP=sm Pastov=2534 TL_INTERVAL=4 POCET_TL=3 TL_MIN=10"),
                           QStringLiteral("KLIC=1 DR_ZKR=SM DR_VYP=sm Pastov=2534 TL_INTERVAL=4 POCET_TL=4 TL_MIN=10")}),
              Radky(data_.path(), ETabulkaDb::Dre, {"KLIC", "DR_ZKR", "DR_VYP", "Pastov", "TL_INTERVAL", "POCET_TL", "TL_MIN"}));
    // The total in class 0 is not written as a tally row: SM has just its classes 10, 14 and 18.
    // Loading has to rebuild the total from them.
    const QStringList tlo = Radky(data_.path(), ETabulkaDb::Tlo, {"DR_ZKR", "TLOUSTKA", "CETNOST", "OBJEMC"});
    EXPECT_EQ(QStringList({QStringLiteral("DR_ZKR=SM TLOUSTKA=10 CETNOST=1 OBJEMC=0.01"),
                           QStringLiteral("DR_ZKR=SM TLOUSTKA=14 CETNOST=2 OBJEMC=0.04"),
                           QStringLiteral("DR_ZKR=SM TLOUSTKA=18 CETNOST=3 OBJEMC=0.09"),
                           QStringLiteral("DR_ZKR=BK TLOUSTKA=10 CETNOST=1 OBJEMC=0.01"),
                           QStringLiteral("DR_ZKR=BK TLOUSTKA=14 CETNOST=2 OBJEMC=0.04")}),
              tlo);
    EXPECT_EQ(4, Radky(data_.path(), ETabulkaDb::Vys, {"KLIC"}).size());
    // POR_V_ZAP keeps the order of entry, starting at 1. The last argument of Drevina decides
    // between the J and the L columns, and the other column of each pair stays blank. The volumes
    // are sums of the tally: 0.01 + 0.04 + 0.09 = 0.14 for SM.
    EXPECT_EQ(QStringList({QStringLiteral("DR_ZKR=SM POR_V_ZAP=1 ZTJ=410.5 ZTL= DR_ZAS_J=0.14 DR_ZAS_L= DR_ZAS_CEL=0.14"),
                           QStringLiteral("DR_ZKR=BK POR_V_ZAP=2 ZTJ= ZTL=410.5 DR_ZAS_J= DR_ZAS_L=0.05 DR_ZAS_CEL=0.05")}),
              Radky(data_.path(), ETabulkaDb::Ses,
                    {"DR_ZKR", "POR_V_ZAP", "ZTJ", "ZTL", "DR_ZAS_J", "DR_ZAS_L", "DR_ZAS_CEL"}));

    const std::optional<pastov::TManualy225> n = db_.NactiPorost(klic);
    ASSERT_TRUE(n);
    EXPECT_EQ(QStringLiteral("412c10"), n->KodPorostu);
    EXPECT_EQ(QStringLiteral("poznámka"), n->Komentar);
    EXPECT_TRUE(n->Souhrn);
    ASSERT_EQ(2u, n->Dreviny.size());
    // SM was stored first but loads second, since the species come back in the key order of their
    // table, BK before SM.
    const pastov::TManual225& sm = n->Dreviny[1];
    // Loading gives the codes padded with a blank to three characters, while pxlib shows the
    // stored text without it.
    EXPECT_EQ(QStringLiteral("SM "), sm.KodDreviny);
    EXPECT_EQ(QStringLiteral("sm "), sm.KodPocDle);
    ASSERT_EQ(4u, sm.Stupne.size());
    // Class 0 is rebuilt from the tally rows: the count is 1 + 2 + 3 = 6, the volume 0.14, and the
    // volume of one tree their quotient 0.14 / 6.
    EXPECT_DOUBLE_EQ(6, sm.Stupne[0].Cetnost);
    EXPECT_DOUBLE_EQ(0.14, sm.Stupne[0].Objem);
    EXPECT_DOUBLE_EQ(0.14 / 6, sm.Stupne[0].ObjemJedn);
    EXPECT_DOUBLE_EQ(18, sm.Stupne[3].Tloustka);
    ASSERT_EQ(2u, sm.Vysky.size());
    EXPECT_DOUBLE_EQ(230, sm.Vysky[1].Vyska);
    EXPECT_TRUE(sm.Souhrn.JEHL);
    EXPECT_DOUBLE_EQ(0.9, sm.Souhrn.ZAKM);

    // Released: the row stays unused and empty, the detail rows go, the
    // key is handed out again.
    db_.UvolniPorost(klic);
    EXPECT_EQ(QStringList{QStringLiteral("KLIC=1 USED=0 ODD= KODPOROSTU=")},
              Radky(data_.path(), ETabulkaDb::Por, {"KLIC", "USED", "ODD", "KODPOROSTU"}));
    for (const ETabulkaDb t : {ETabulkaDb::Dre, ETabulkaDb::Tlo, ETabulkaDb::Vys, ETabulkaDb::Ses})
        EXPECT_TRUE(Radky(data_.path(), t, {"KLIC"}).isEmpty());
    EXPECT_FALSE(db_.NactiPorost(klic));
    // Key 1 is free again and comes first. The second call gives 2 although nothing was stored
    // under 1, so drawing a key already reserves it.
    EXPECT_EQ(1, db_.NovyKlic());
    EXPECT_EQ(2, db_.NovyKlic());
}

// A stand stored again with other species and classes holds exactly its
// new rows; the stand beside it keeps its own.
TEST_F(Databaze, StoringAgainReplacesTheStandsRows)
{
    // Both keys can be drawn before either stand is stored because NovyKlic reserves each one at
    // once.
    const int prvni = db_.NovyKlic();
    const int druhy = db_.NovyKlic();
    pastov::TManualy225 p = pastovtest::Porost(1, "a", {pastovtest::Drevina("SM", 3), pastovtest::Drevina("BK", 2, false)});
    p.Souhrn = true;
    ASSERT_TRUE(db_.UlozPorost(p, prvni));
    ASSERT_TRUE(db_.UlozPorost(pastovtest::Porost(2, "b", {pastovtest::Drevina("JD", 2)}), druhy));
    pastov::TManualy225 q = pastovtest::Porost(1, "a", {pastovtest::Drevina("DB", 1, false), pastovtest::Drevina("SM", 4)});
    q.Souhrn = false;
    // One height where the first store had two, so a row left over from that store would show in
    // the count below.
    q.Dreviny[1].Vysky.resize(1);
    ASSERT_TRUE(db_.UlozPorost(q, prvni));
    QStringList tlo = Radky(data_.path(), ETabulkaDb::Tlo, {"KLIC", "DR_ZKR", "TLOUSTKA", "CETNOST"});
    // Sorted as texts, because rows removed and written again need not stand in the file in an
    // order the test could rely on.
    tlo.sort();
    EXPECT_EQ(QStringList({QStringLiteral("KLIC=1 DR_ZKR=DB TLOUSTKA=10 CETNOST=1"), QStringLiteral("KLIC=1 DR_ZKR=SM TLOUSTKA=10 CETNOST=1"),
                           QStringLiteral("KLIC=1 DR_ZKR=SM TLOUSTKA=14 CETNOST=2"), QStringLiteral("KLIC=1 DR_ZKR=SM TLOUSTKA=18 CETNOST=3"),
                           QStringLiteral("KLIC=1 DR_ZKR=SM TLOUSTKA=22 CETNOST=4"), QStringLiteral("KLIC=2 DR_ZKR=JD TLOUSTKA=10 CETNOST=1"),
                           QStringLiteral("KLIC=2 DR_ZKR=JD TLOUSTKA=14 CETNOST=2")}),
              tlo);
    QStringList vys = Radky(data_.path(), ETabulkaDb::Vys, {"KLIC", "DR_ZKR"});
    vys.sort();
    EXPECT_EQ(QStringList({QStringLiteral("KLIC=1 DR_ZKR=DB"), QStringLiteral("KLIC=1 DR_ZKR=DB"), QStringLiteral("KLIC=1 DR_ZKR=SM"),
                           QStringLiteral("KLIC=2 DR_ZKR=JD"), QStringLiteral("KLIC=2 DR_ZKR=JD")}),
              vys);
    // The first store of this stand wrote summary rows; storing it again with Souhrn false has to
    // remove them and not merely skip writing new ones.
    EXPECT_TRUE(Radky(data_.path(), ETabulkaDb::Ses, {"KLIC"}).isEmpty());
    const std::optional<pastov::TManualy225> n = db_.NactiPorost(prvni);
    ASSERT_TRUE(n);
    ASSERT_EQ(2u, n->Dreviny.size());
    // DB sorts before SM, so index 1 is SM, and its total is that of the new four classes: 1 + 2 +
    // 3 + 4 = 10.
    EXPECT_DOUBLE_EQ(10, n->Dreviny[1].Stupne[0].Cetnost);
    EXPECT_FALSE(n->Souhrn);
}

TEST_F(Databaze, KeysAndStoringEdges)
{
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(k, db_.NovyKlic());
    EXPECT_EQ(6, db_.NovyKlic());
    // A key without its row: nothing written.
    EXPECT_FALSE(db_.UlozPorost(pastovtest::Porost(1, "a", {pastovtest::Drevina("SM", 2)}), 9));
    // The six rows are those made by the six NovyKlic calls. The refused store under key 9 added
    // neither a stand row nor species rows.
    EXPECT_EQ(6, Radky(data_.path(), ETabulkaDb::Por, {"KLIC"}).size());
    EXPECT_TRUE(Radky(data_.path(), ETabulkaDb::Dre, {"KLIC"}).isEmpty());
    // A stand without species: computed, no species rows.
    ASSERT_TRUE(db_.UlozPorost(pastovtest::Porost(1, "a", {}), 3));
    // Rows come in key order, so index 2 is key 3. With no species there is none left uncomputed,
    // hence VYPOCTENO=1.
    EXPECT_EQ(QStringLiteral("KLIC=3 VYPOCTENO=1 POC_DREV=0"),
              Radky(data_.path(), ETabulkaDb::Por, {"KLIC", "VYPOCTENO", "POC_DREV"})[2]);
}

TEST_F(Databaze, LoadingPlacesTallyRowsAndIgnoresTheStoredSummaryFlag)
{
    // 21 classes of width 4 from 10 cm: the last one, index 21, stands at 10 + 20 * 4 = 90 cm.
    pastov::TManualy225 p = pastovtest::Porost(7, "a", {pastovtest::Drevina("SM", 21)});
    p.Souhrn = false;
    const int klic = db_.NovyKlic();
    ASSERT_TRUE(db_.UlozPorost(p, klic));
    {
        platform::db::TTable& por = db_.Tabulka(ETabulkaDb::Por);
        ASSERT_TRUE(por.FindKey({klic}));
        por.Edit();
        // Sets the flag behind the store's back, with no summary rows to support it, so that flag
        // and data disagree.
        por.FieldByName(QStringLiteral("SOUHRN")).SetValue(true);
        por.Post();
        platform::db::TTable& tlo = db_.Tabulka(ETabulkaDb::Tlo);
        tlo.Append();
        tlo.FieldByName(QStringLiteral("KLIC")).SetValue(klic);
        tlo.FieldByName(QStringLiteral("DR_ZKR")).SetValue(QStringLiteral("SM"));
        // By the class width, 95 cm would fall into class 22, from 10 + 21 * 4 = 94 cm, which this
        // stand does not have.
        tlo.FieldByName(QStringLiteral("TLOUSTKA")).SetValue(95.0);
        tlo.FieldByName(QStringLiteral("CETNOST")).SetValue(5.0);
        tlo.FieldByName(QStringLiteral("OBJEMC")).SetValue(20.0);
        tlo.Post();
    }
    const std::optional<pastov::TManualy225> n = db_.NactiPorost(klic);
    ASSERT_TRUE(n);
    EXPECT_FALSE(n->Souhrn);
    const pastov::TManual225& d = n->Dreviny[0];
    // The row lands in the last class, which keeps its own 90 cm. Its count and volume replace
    // what was there and are not added to it.
    EXPECT_DOUBLE_EQ(90, d.Stupne[21].Tloustka);
    EXPECT_DOUBLE_EQ(5, d.Stupne[21].Cetnost);
    EXPECT_DOUBLE_EQ(20, d.Stupne[21].Objem);
}

// Species rows written elsewhere: class counts below 1 or at the top of
// their range, a class width of 0. Loaded without a fault.
TEST_F(Databaze, LoadsSpeciesRowsWrittenElsewhere)
{
    const int klic = db_.NovyKlic();
    // Storing an empty stand first fills the Por row that loading needs; the species rows are then
    // appended to the tables directly.
    ASSERT_TRUE(db_.UlozPorost(pastovtest::Porost(7, "a", {}), klic));
    platform::db::TTable& dre = db_.Tabulka(ETabulkaDb::Dre);
    platform::db::TTable& tlo = db_.Tabulka(ETabulkaDb::Tlo);
    struct TRadek {
        const char* Zkr;
        int Pocet;
        int Sirka;
        std::size_t Stupnu;
    };
    // The rows stand in key order, so index i here matches species i after loading. Counts of -5
    // and 0 both end as 1, which leaves just class 0, while 32767 is kept.
    const TRadek radky[] = {{"BK", -5, 4, 1}, {"DB", 0, 0, 1}, {"SM", 32767, 0, 32767}};
    for (const TRadek& r : radky) {
        dre.Append();
        dre.FieldByName(QStringLiteral("KLIC")).SetValue(klic);
        dre.FieldByName(QStringLiteral("DR_ZKR")).SetValue(QLatin1String(r.Zkr));
        dre.FieldByName(QStringLiteral("POCET_TL")).SetValue(r.Pocet);
        dre.FieldByName(QStringLiteral("TL_INTERVAL")).SetValue(r.Sirka);
        dre.Post();
        tlo.Append();
        tlo.FieldByName(QStringLiteral("KLIC")).SetValue(klic);
        tlo.FieldByName(QStringLiteral("DR_ZKR")).SetValue(QLatin1String(r.Zkr));
        // Each species gets the same 50 cm row. BK and DB have no class besides the total, so the
        // row finds no place and does not count in the total either.
        tlo.FieldByName(QStringLiteral("TLOUSTKA")).SetValue(50.0);
        tlo.FieldByName(QStringLiteral("CETNOST")).SetValue(3.0);
        tlo.Post();
    }
    const std::optional<pastov::TManualy225> n = db_.NactiPorost(klic);
    ASSERT_TRUE(n);
    ASSERT_EQ(3u, n->Dreviny.size());
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(radky[i].Stupnu, n->Dreviny[i].Stupne.size());
        // A width of 0 is replaced by 4 on loading; a class index computed with 0 would mean a
        // division by zero.
        EXPECT_EQ(4, n->Dreviny[i].SirkaTlSt);
    }
    // The 50 cm row in class 11 of width 4 from 10 cm, where there is one.
    EXPECT_DOUBLE_EQ(0, n->Dreviny[0].Stupne[0].Cetnost);
    // Class 11 stands at 10 + 10 * 4 = 50 cm, and its 3 trees also make up the total in class 0.
    EXPECT_DOUBLE_EQ(3, n->Dreviny[2].Stupne[11].Cetnost);
    EXPECT_DOUBLE_EQ(3, n->Dreviny[2].Stupne[0].Cetnost);
}

// The notebook's store, load and release keep its key and saved flag.
TEST_F(Databaze, TheNotebooksHoldOnItsStand)
{
    pastov::TDrzeniPorostu zapisnik;
    pastov::TManualy225 p = pastovtest::Porost(412, "c", {pastovtest::Drevina("SM", 2)});
    zapisnik.Ulozeno = false;
    ASSERT_TRUE(pastov::UlozPorostZapisniku(db_, p, zapisnik));
    EXPECT_EQ(1, zapisnik.KlicZazn);
    EXPECT_TRUE(zapisnik.Ulozeno);
    // The notebook's store fills in the key text of the stand itself; the test did not set it.
    EXPECT_EQ(QStringLiteral("412c10"), p.KodPorostu);

    // A duplicate key text answered No: nothing stored, no key taken.
    pastov::TDrzeniPorostu druhy;
    // Other species, but the same three parts of the key text, so it is 412c10 again and counts as
    // a duplicate.
    pastov::TManualy225 q = pastovtest::Porost(412, "c", {pastovtest::Drevina("BK", 2)});
    ui_.QueueAnswer(platform::Answer::No);
    EXPECT_FALSE(pastov::UlozPorostZapisniku(db_, q, druhy));
    EXPECT_EQ(0, druhy.KlicZazn);
    EXPECT_EQ(QStringList{QStringLiteral("Duplicitní kód porostu. Má se přesto uložit ?")}, ui_.Texts(QStringLiteral("ask")));
    EXPECT_EQ(1, Radky(data_.path(), ETabulkaDb::Por, {"KLIC"}).size());

    // Releasing the notebook's own stand takes its key from it: the key
    // goes to the next new stand, and the notebook's next store makes its
    // own key rather than writing over that stand.
    pastov::UvolniPorostZapisniku(db_, zapisnik.KlicZazn, zapisnik);
    EXPECT_EQ(0, zapisnik.KlicZazn);
    EXPECT_FALSE(zapisnik.Ulozeno);
    // Changes the key text to 500c10. Otherwise storing p again below would meet a duplicate and
    // ask a question for which no answer is queued.
    q.Odd = 500;
    ASSERT_TRUE(pastov::UlozPorostZapisniku(db_, q, druhy));
    EXPECT_EQ(1, druhy.KlicZazn);
    ASSERT_TRUE(pastov::UlozPorostZapisniku(db_, p, zapisnik));
    EXPECT_EQ(2, zapisnik.KlicZazn);
    EXPECT_EQ(QStringList({QStringLiteral("KLIC=1 KODPOROSTU=500c10"), QStringLiteral("KLIC=2 KODPOROSTU=412c10")}),
              Radky(data_.path(), ETabulkaDb::Por, {"KLIC", "KODPOROSTU"}));

    pastov::TManualy225 nacteny;
    pastov::TDrzeniPorostu treti{0, false};
    ASSERT_TRUE(pastov::NactiPorostZapisniku(db_, 1, nacteny, treti));
    EXPECT_EQ(1, treti.KlicZazn);
    EXPECT_TRUE(treti.Ulozeno);
    // Key 1 now belongs to the stand stored second, so BK here proves that the notebook's new
    // store did not overwrite it.
    EXPECT_EQ(QStringLiteral("BK "), nacteny.Dreviny[0].KodDreviny);
}

// Tables of an older version: without TL_MIN in pastovdre, without
// VYPOCTENO and SOUHRN in pastovpor.
TEST(DatabazeUprava, UpgradesAnOldSet)
{
    QTemporaryDir dir;
    // Builds a table with the current columns, less the named ones, and with its normal key, which
    // is what an older version would have left.
    auto vytvor = [&](ETabulkaDb t, const QStringList& bez) {
        platform::db::TTable tab;
        tab.SetDatabaseName(dir.path());
        tab.SetTableName(pastov::SouborTabulky(t));
        for (const platform::db::TFieldDef& f : pastov::SloupceTabulky(t))
            if (!bez.contains(f.Name))
                tab.FieldDefs().Add(f);
        tab.IndexDefs() = pastov::KlicTabulky(t);
        tab.CreateTable();
    };
    vytvor(ETabulkaDb::Por, {QStringLiteral("VYPOCTENO"), QStringLiteral("SOUHRN")});
    vytvor(ETabulkaDb::Dre, {QStringLiteral("TL_MIN")});
    for (const ETabulkaDb t : {ETabulkaDb::Tlo, ETabulkaDb::Ses, ETabulkaDb::Vys})
        vytvor(t, {});
    {
        TDatabaze db;
        // NastavSlozku opens the old tables as they are. PrevezmiSlozku would upgrade them at
        // once, before the test rows are in.
        db.NastavSlozku(dir.path());
        platform::db::TTable& por = db.Tabulka(ETabulkaDb::Por);
        for (int k = 1; k <= 3; ++k) {
            por.Append();
            por.FieldByName(QStringLiteral("KLIC")).SetValue(k);
            por.FieldByName(QStringLiteral("USED")).SetValue(true);
            por.Post();
        }
        // Stand 1: computed, its summary matches; stand 2: one species not
        // computed, a summary off in the last digit; stand 3: a species
        // with neither tally nor summary.
        struct TDruh {
            int Klic;
            const char* Zkr;
            // A QVariant and not an int, so that a blank width can be written as well as a width
            // of 0.
            QVariant Sirka;
            bool Vypocteno;
        };
        platform::db::TTable& dre = db.Tabulka(ETabulkaDb::Dre);
        for (const TDruh& d : {TDruh{1, "SM", 0, true}, TDruh{1, "BK", QVariant(), true}, TDruh{2, "SM", 3, true},
                               TDruh{2, "BK", 2, false}, TDruh{3, "DB", 4, true}}) {
            dre.Append();
            dre.FieldByName(QStringLiteral("KLIC")).SetValue(d.Klic);
            dre.FieldByName(QStringLiteral("DR_ZKR")).SetValue(QLatin1String(d.Zkr));
            dre.FieldByName(QStringLiteral("TL_INTERVAL")).SetValue(d.Sirka);
            dre.FieldByName(QStringLiteral("VYPOCTENO")).SetValue(d.Vypocteno);
            dre.Post();
        }
        platform::db::TTable& tlo = db.Tabulka(ETabulkaDb::Tlo);
        platform::db::TTable& ses = db.Tabulka(ETabulkaDb::Ses);
        // Sets the key columns and a single value, leaving the other columns of the row blank.
        auto radek = [](platform::db::TTable& t, int klic, const char* zkr, const char* sloupec, double v) {
            t.Append();
            t.FieldByName(QStringLiteral("KLIC")).SetValue(klic);
            t.FieldByName(QStringLiteral("DR_ZKR")).SetValue(QLatin1String(zkr));
            t.FieldByName(QLatin1String(sloupec)).SetValue(v);
            t.Post();
        };
        radek(tlo, 1, "SM", "OBJEMC", 0.1);
        radek(tlo, 1, "SM", "OBJEMC", 0.2);
        // Written as a sum because in doubles 0.1 + 0.2 is not equal to 0.3; the stored summary
        // must match the added tally volumes exactly.
        radek(ses, 1, "SM", "DR_ZAS_CEL", 0.1 + 0.2);
        radek(tlo, 2, "SM", "OBJEMC", 1.5);
        // The next double after 1.5. A comparison with a tolerance would take it as equal and mark
        // the summary as valid.
        radek(ses, 2, "SM", "DR_ZAS_CEL", 1.5000000000000002);
    }
    TDatabaze db;
    ASSERT_EQ(TDatabaze::EPrevzeti::Prevzata, db.PrevezmiSlozku(dir.path()));
    // A width of 0 or a blank one becomes 4, others stay. TL_MIN follows from the width: 2 gives
    // 8, 3 gives 9 and 4 gives 10.
    EXPECT_EQ(QStringList({QStringLiteral("KLIC=1 DR_ZKR=BK TL_INTERVAL=4 TL_MIN=10"),
                           QStringLiteral("KLIC=1 DR_ZKR=SM TL_INTERVAL=4 TL_MIN=10"),
                           QStringLiteral("KLIC=2 DR_ZKR=BK TL_INTERVAL=2 TL_MIN=8"),
                           QStringLiteral("KLIC=2 DR_ZKR=SM TL_INTERVAL=3 TL_MIN=9"),
                           QStringLiteral("KLIC=3 DR_ZKR=DB TL_INTERVAL=4 TL_MIN=10")}),
              Radky(dir.path(), ETabulkaDb::Dre, {"KLIC", "DR_ZKR", "TL_INTERVAL", "TL_MIN"}));
    // The two new columns are derived from the rows of each stand. Stand 3 has no tally and no
    // summary, which counts as a match, so it gets SOUHRN=1 just like stand 1.
    EXPECT_EQ(QStringList({QStringLiteral("KLIC=1 VYPOCTENO=1 SOUHRN=1"), QStringLiteral("KLIC=2 VYPOCTENO=0 SOUHRN=0"),
                           QStringLiteral("KLIC=3 VYPOCTENO=1 SOUHRN=1")}),
              Radky(dir.path(), ETabulkaDb::Por, {"KLIC", "VYPOCTENO", "SOUHRN"}));
}

} // namespace
