// lhcinfo --uloz into a set that holds the unit, one that holds another
// unit, and saves stopped at every write of the dataset layer (killed or
// out of disk): every table read back with pxlib is as before the save or
// as after a complete one.
#include "platform/db/restructure.h"
#include "platform/db/table.h"
#include "platform/db/tests/pxcheck.h"
#include "platform/db/writebatch.h"
#include "platform/fs/atomicfile.h"
#include "platform/fs/tests/listing.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/tableset.h"
#include "storage/paradox97/tests/vazby97.h"
#include "tools/lhcinfo/tests/beh.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <vector>
#include <set>

namespace {

using lhcinfotest::kVzorky;
using lhcinfotest::Spust;
using lhcinfotest::TBeh;
using lhcinfotest::Zaklad;

// lhcinfo in a process of its own, with a fault point armed (`porucha`
// "--zabij" or "--selz" at write `n`) or none (`n` 0).
TBeh SpustSPoruchou(const QString& porucha, qint64 n, const QStringList& argumenty)
{
    QProcess p;
    QStringList a;
    if (n > 0)
        a << porucha << QString::number(n);
    p.start(QStringLiteral(LHCINFO_PORUCHY), a << argumenty);
    p.waitForFinished(60000);
    const int kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return {kod, QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

qint64 PocetZapisu(const TBeh& b)
{
    const QString radek = b.Chyby.trimmed().section(QLatin1Char('\n'), -1);
    return radek.startsWith(QLatin1String("zapisu\t")) ? radek.section(QLatin1Char('\t'), 1).toLongLong() : -1;
}

// The files of `zdroj` as the whole content of `cil`.
void Kopiruj(const QString& zdroj, const QString& cil)
{
    QDir(cil).removeRecursively();
    lhcinfotest::Kopiruj(zdroj, cil);
}

// Every table of a directory as pxlib reads it, and the tables in which
// two such readings differ.
using TObsah = dbtest::TTableRows;
TObsah Obsah(const QString& adresar) { return dbtest::ReadTablesWithPxlib(adresar); }
QStringList Rozdilne(const TObsah& a, const TObsah& b) { return dbtest::DifferingTables(a, b); }

void NastavKodCelku(const QString& adresar, int kod)
{
    platform::db::TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(QStringLiteral("LHC.DB"));
    t.Open();
    t.First();
    t.Edit();
    t.FieldByName(QStringLiteral("LHC_KOD")).SetAsInteger(kod);
    t.Post();
}

int Radku(const QString& adresar, const char* tabulka)
{
    return int(dbtest::ReadWithPxlib(QDir(adresar).filePath(QLatin1String(tabulka))).size());
}

class UlozeniCelku : public ::testing::Test {
protected:
    void SetUp() override { cil_ = tmp_.filePath(QStringLiteral("CIL")); }

    TBeh Uloz(const QString& zdroj) { return Spust(Zaklad() << QStringLiteral("--uloz") << cil_ << zdroj); }

    QTemporaryDir tmp_;
    QString cil_;
};

TEST_F(UlozeniCelku, ASaveIntoTheSetOfTheUnitReplacesItsCompartments)
{
    // The first generation's copy of the sample has one special status per
    // stand, the second generation's two: the set then reads as the second.
    ASSERT_EQ(Uloz(kVzorky + QStringLiteral("/ZDROJ97")).Kod, 0);
    const TBeh druhe = Uloz(kVzorky + QStringLiteral("/ZDROJ"));
    ASSERT_EQ(druhe.Kod, 0) << druhe.Chyby.toStdString();
    EXPECT_EQ(Radku(cil_, "ODDELENI.DB"), 4);
    const TBeh zdroj = Spust(Zaklad() << kVzorky + QStringLiteral("/ZDROJ"));
    const TBeh ulozeny = Spust(Zaklad() << QStringLiteral("--strom") << cil_);
    ASSERT_EQ(ulozeny.Kod, 0) << ulozeny.Chyby.toStdString();
    EXPECT_TRUE(ulozeny.Vystup.contains(QStringLiteral("TZvlSt\t2\n"))) << ulozeny.Vystup.toStdString();
    EXPECT_EQ(ulozeny.Vystup.section(QStringLiteral("TLHC\t"), 1),
              Spust(Zaklad() << QStringLiteral("--strom") << kVzorky + QStringLiteral("/ZDROJ")).Vystup.section(QStringLiteral("TLHC\t"), 1));
    EXPECT_EQ(ulozeny.Vystup.section(QLatin1Char('\n'), 2, 16), zdroj.Vystup.section(QLatin1Char('\n'), 2, 16));
}

TEST_F(UlozeniCelku, ASaveIntoAFirstGenerationSetOfTheUnitReplacesItsCompartments)
{
    Kopiruj(kVzorky + QStringLiteral("/PRAZDDATA/ZDROJ97"), cil_);
    const TBeh prvni = Uloz(kVzorky + QStringLiteral("/ZDROJ"));
    ASSERT_EQ(prvni.Kod, 0) << prvni.Chyby.toStdString();
    const TBeh ulozeny = Spust(Zaklad() << QStringLiteral("--strom") << cil_);
    const TBeh druhe = Uloz(kVzorky + QStringLiteral("/ZDROJ"));
    ASSERT_EQ(druhe.Kod, 0) << druhe.Chyby.toStdString();
    EXPECT_EQ(Radku(cil_, "ODDELENI.DB"), 4);
    EXPECT_TRUE(Spust(Zaklad() << cil_).Vystup.startsWith(QStringLiteral("DruhZdrojeDat\t1\n")));
    EXPECT_EQ(Spust(Zaklad() << QStringLiteral("--strom") << cil_).Vystup.toStdString(), ulozeny.Vystup.toStdString());
}

// Every file of a set, bytes as written; a table's change counter (one a
// post, or one a batch) and its time of creation left out.
std::map<QString, QByteArray> Soubory(const QString& adresar)
{
    std::map<QString, QByteArray> soubory;
    for (const QFileInfo& f : QDir(adresar).entryInfoList(QDir::Files)) {
        QFile file(f.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QByteArray obsah = file.readAll();
        const QString pripona = f.suffix().toUpper();
        if ((pripona == QLatin1String("DB") || pripona == QLatin1String("PX")) && obsah.size() > 0x2D)
            obsah[0x2D] = 0;
        // A table's time of creation (DOS date and time, to two seconds):
        // the two sets are written moments apart, so it may differ.
        if (pripona == QLatin1String("DB") && obsah.size() >= 0x64)
            obsah.replace(0x60, 4, QByteArray(4, '\0'));
        soubory[f.fileName()] = obsah;
    }
    return soubory;
}

TEST_F(UlozeniCelku, TheSaveInOneBatchWritesTheSameFilesAsPostByPost)
{
    const QString zdroj = kVzorky + QStringLiteral("/ZDROJ");
    struct Pripad {
        const char* co;
        bool doSady; // into a set holding the unit, else from the template
        bool prvniGenerace; // that set of the first generation (its IDs counted in memory in a batch)
    };
    for (const Pripad& p : {Pripad{"from the template", false, false}, Pripad{"into the set of the unit", true, false},
                            Pripad{"into a first-generation set of the unit", true, true}}) {
        std::map<QString, QByteArray> vysledky[2];
        for (const bool davky : {true, false}) {
            QDir(cil_).removeRecursively();
            if (p.prvniGenerace)
                Kopiruj(kVzorky + QStringLiteral("/PRAZDDATA/ZDROJ97"), cil_);
            if (p.doSady)
                ASSERT_EQ(Uloz(zdroj).Kod, 0);
            platform::db::SetWriteBatchesEnabled(davky);
            const TBeh b = Uloz(zdroj);
            platform::db::SetWriteBatchesEnabled(true);
            ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
            vysledky[davky] = Soubory(cil_);
        }
        EXPECT_FALSE(vysledky[1].empty());
        for (const auto& [soubor, obsah] : vysledky[1])
            EXPECT_TRUE(vysledky[0].count(soubor) && vysledky[0].at(soubor) == obsah) << p.co << ": " << soubor.toStdString();
        EXPECT_EQ(vysledky[0].size(), vysledky[1].size()) << p.co;
    }
}

TEST_F(UlozeniCelku, ASetOfAnotherUnitIsRefusedAndLeftAsItWas)
{
    ASSERT_EQ(Uloz(kVzorky + QStringLiteral("/ZDROJ")).Kod, 0);
    NastavKodCelku(cil_, 999);
    const TObsah pred = Obsah(cil_);
    const TBeh b = Uloz(kVzorky + QStringLiteral("/ZDROJ"));
    EXPECT_EQ(b.Kod, 1);
    EXPECT_TRUE(b.Chyby.contains(QStringLiteral("jiný lesní celek (999)"))) << b.Chyby.toStdString();
    EXPECT_EQ(Rozdilne(pred, Obsah(cil_)).join(' ').toStdString(), "");
    EXPECT_FALSE(QFileInfo::exists(cil_ + QStringLiteral(".~novy")));
}

void OtevriKeCteni(platform::db::TTable& t, const QString& adresar, const char* tabulka)
{
    t.SetDatabaseName(adresar);
    t.SetTableName(QLatin1String(tabulka));
    t.SetReadOnly(true);
    t.Open();
}

QString Text(const QString& adresar, const char* tabulka, const char* sloupec)
{
    platform::db::TTable t;
    OtevriKeCteni(t, adresar, tabulka);
    t.First();
    const platform::db::TField* f = t.FindField(QLatin1String(sloupec));
    return f ? f->AsString() : QStringLiteral("<chybí>");
}

int Vyplnenych(const QString& adresar, const char* tabulka, const char* sloupec)
{
    platform::db::TTable t;
    OtevriKeCteni(t, adresar, tabulka);
    const platform::db::TField* f = t.FindField(QLatin1String(sloupec));
    int n = 0;
    for (t.First(); f && !t.Eof(); t.Next())
        n += f->IsNull() ? 0 : 1;
    return f ? n : -1;
}

// The template set with one table as the declaration has it without `sloupec`.
void BezSloupce(const QString& cil, const char* tabulka, const char* sloupec)
{
    Kopiruj(kVzorky + QStringLiteral("/PRAZDDATA/ZDROJ"), cil);
    storage::TTabulkaSady decl = *storage::TabulkaSady(QLatin1String(tabulka));
    std::erase_if(decl.Sloupce, [&](const storage::TSloupecSady& s) { return s.Jmeno == QLatin1String(sloupec); });
    decl.Klic.removeAll(QLatin1String(sloupec));
    for (const QString& pripona : {QStringLiteral(".DB"), QStringLiteral(".PX")})
        QFile::remove(QDir(cil).filePath(decl.Jmeno() + pripona));
    storage::VytvorTabulku(cil, decl);
}

TEST_F(UlozeniCelku, ASecondWholeSaveIntoTheSameTargetWaitsItsTurn)
{
    // Another save holds the target: its set beside stays untouched.
    const QString vedle = cil_ + QStringLiteral(".~novy");
    QDir().mkpath(vedle);
    const int zamek = ::open(QFile::encodeName(cil_ + QStringLiteral(".~zamek")).constData(), O_RDWR | O_CREAT, 0644);
    ASSERT_EQ(::flock(zamek, LOCK_EX | LOCK_NB), 0);
    const TBeh b = Uloz(kVzorky + QStringLiteral("/ZDROJ"));
    ::close(zamek);
    EXPECT_EQ(b.Kod, 1);
    EXPECT_TRUE(b.Chyby.contains(QStringLiteral("právě ukládá jiný program"))) << b.Chyby.toStdString();
    EXPECT_TRUE(QFileInfo(vedle).isDir());
    EXPECT_FALSE(QFileInfo::exists(cil_));
    // Once it has gone, the save runs.
    EXPECT_EQ(Uloz(kVzorky + QStringLiteral("/ZDROJ")).Kod, 0);
    EXPECT_EQ(Radku(cil_, "ODDELENI.DB"), 4);
}

// A link planted under a name the save uses beside the target (a shared
// folder linked in): the save is refused with a message naming the link,
// and neither the folder it names nor the target is touched.
TEST_F(UlozeniCelku, ALinkPlantedBesideTheTargetIsRefusedAndNeverFollowed)
{
    ASSERT_EQ(Uloz(kVzorky + QStringLiteral("/ZDROJ")).Kod, 0);
    const QString sdilena = tmp_.filePath(QStringLiteral("sdilena"));
    QDir().mkpath(sdilena);
    const QString data = QDir(sdilena).filePath(QStringLiteral("data.txt"));
    platform::WriteFileAtomically(data, "sdilena data");
    const TObsah pred = Obsah(cil_);
    for (const QString& pripona : {QStringLiteral(".~novy"), QStringLiteral(".~stary"), QStringLiteral(".~zamek")}) {
        const QString odkaz = cil_ + pripona;
        ASSERT_TRUE(QFile::link(pripona == QStringLiteral(".~zamek") ? data : sdilena, odkaz));
        const TBeh b = Uloz(kVzorky + QStringLiteral("/ZDROJ"));
        EXPECT_EQ(b.Kod, 1) << pripona.toStdString();
        EXPECT_TRUE(b.Chyby.contains(odkaz)) << b.Chyby.toStdString();
        EXPECT_TRUE(QFileInfo(odkaz).isSymLink()) << pripona.toStdString();
        EXPECT_EQ(QDir(sdilena).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QStringLiteral("data.txt")})
            << pripona.toStdString();
        QFile f(data);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("sdilena data"));
        EXPECT_EQ(Rozdilne(pred, Obsah(cil_)).join(' ').toStdString(), "") << pripona.toStdString();
        QFile::remove(odkaz);
    }
    EXPECT_EQ(Uloz(kVzorky + QStringLiteral("/ZDROJ")).Kod, 0);
}

using fstest::RozdilneSoubory;
using fstest::SouboryPodrobne;

// A unit that did not load whole (a row of DILEC, POROST, ETAZ or DREVINA
// linked to no parent, blank, or moved under a parent holding its
// designation) is saved nowhere: the row is named, the answer is 1, and
// every file of the target keeps its bytes, nothing is left beside it.
TEST_F(UlozeniCelku, AUnitThatDidNotLoadWholeIsSavedNowhereAndTheTargetKeepsEveryByte)
{
    Kopiruj(kVzorky + QStringLiteral("/ZDROJ97"), cil_);
    QTemporaryDir zdroje;
    // The same save of the whole sample changes the target: the check sees a write.
    {
        const std::map<QString, QString> pred = SouboryPodrobne(tmp_.path());
        const TBeh b = Uloz(kVzorky + QStringLiteral("/ZDROJ97"));
        ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
        ASSERT_NE(RozdilneSoubory(pred, SouboryPodrobne(tmp_.path())), "");
    }
    std::vector<storagetest97::TPripadVazby> pripady = storagetest97::VazbyBezRodice();
    for (const storagetest97::TPripadVazby& p : storagetest97::PrazdneAPresunuteVazby())
        pripady.push_back(p);
    for (size_t i = 0; i < pripady.size(); ++i) {
        const storagetest97::TPripadVazby& p = pripady[i];
        SCOPED_TRACE(p.Popis().toStdString());
        const QString zdroj = zdroje.filePath(QStringLiteral("ZDROJ97_%1").arg(i));
        lhcinfotest::Kopiruj(kVzorky + QStringLiteral("/ZDROJ97"), zdroj);
        storagetest97::NastavVazbu(zdroj, p);
        const std::map<QString, QString> pred = SouboryPodrobne(tmp_.path());
        const TBeh b = Uloz(zdroj);
        EXPECT_EQ(b.Kod, 1);
        EXPECT_TRUE(b.Chyby.contains(p.Zprava)) << b.Chyby.toStdString();
        EXPECT_TRUE(b.Chyby.contains(QStringLiteral("Celek se nenačetl celý, do %1 nebyl uložen; %1 zůstal beze změny.").arg(cil_)))
            << b.Chyby.toStdString();
        EXPECT_EQ(RozdilneSoubory(pred, SouboryPodrobne(tmp_.path())), "");
    }
}

// A link planted inside the target (to a user's private file, to a
// directory) is never followed: the save is refused with a message naming
// the link, no copy of what it names is made, and the set stays byte for
// byte as it was.
TEST_F(UlozeniCelku, ALinkInsideTheSetIsNamedAndNeverCopiedThrough)
{
    ASSERT_EQ(Uloz(kVzorky + QStringLiteral("/ZDROJ")).Kod, 0);
    const QString soukromy = tmp_.filePath(QStringLiteral("soukromy.txt"));
    platform::WriteFileAtomically(soukromy, "tajne");
    ASSERT_TRUE(QFile::setPermissions(soukromy, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QFileDevice::Permissions soukrome = QFile::permissions(soukromy);
    const QString slozka = tmp_.filePath(QStringLiteral("soukroma"));
    QDir().mkpath(slozka);
    platform::WriteFileAtomically(QDir(slozka).filePath(QStringLiteral("dopis.txt")), "dopis");
    const struct {
        const char* jmeno;
        QString kam;
    } odkazy[] = {{"SOUKROMY.DB", soukromy}, {"PODKLADY", slozka}};
    for (const auto& o : odkazy) {
        const QString odkaz = QDir(cil_).filePath(QLatin1String(o.jmeno));
        ASSERT_TRUE(QFile::link(o.kam, odkaz));
        const auto pred = SouboryPodrobne(cil_);
        const TBeh b = Uloz(kVzorky + QStringLiteral("/ZDROJ"));
        EXPECT_EQ(b.Kod, 1) << o.jmeno;
        EXPECT_TRUE(b.Chyby.contains(odkaz)) << b.Chyby.toStdString();
        EXPECT_TRUE(b.Chyby.contains(QStringLiteral("celek nebyl uložen"))) << b.Chyby.toStdString();
        EXPECT_EQ(RozdilneSoubory(SouboryPodrobne(cil_), pred), "") << o.jmeno;
        EXPECT_FALSE(QFileInfo::exists(cil_ + QStringLiteral(".~novy"))) << o.jmeno;
        QFile::remove(odkaz);
    }
    EXPECT_EQ(QFile::permissions(soukromy), soukrome);
    EXPECT_EQ(QDir(slozka).entryList(QDir::Files), QStringList{QStringLiteral("dopis.txt")});
    EXPECT_EQ(Uloz(kVzorky + QStringLiteral("/ZDROJ")).Kod, 0);
}

// A target that is a link (to a network folder, say) stays a link: the set
// goes into the folder it names, written beside that folder and swapped
// with it; nothing is left beside the link.
TEST_F(UlozeniCelku, ATargetThatIsALinkGetsTheSetInTheFolderItNames)
{
    const QString sit = tmp_.filePath(QStringLiteral("sit/JEDNOTKA"));
    QDir().mkpath(sit);
    ASSERT_TRUE(QFile::link(sit, cil_));
    for (int i = 0; i < 2; ++i) { // into the empty folder, then over the set it holds
        const TBeh b = Uloz(kVzorky + QStringLiteral("/ZDROJ"));
        ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
        EXPECT_TRUE(QFileInfo(cil_).isSymLink()) << i;
        EXPECT_EQ(QFileInfo(cil_).symLinkTarget(), QFileInfo(sit).absoluteFilePath()) << i;
        EXPECT_EQ(Radku(sit, "ODDELENI.DB"), 4) << i;
        EXPECT_EQ(QDir(tmp_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                  (QStringList{QStringLiteral("CIL"), QStringLiteral("sit")}))
            << i;
        EXPECT_EQ(QDir(tmp_.filePath(QStringLiteral("sit"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QStringLiteral("JEDNOTKA")})
            << i;
    }
}

// The lock of a whole save goes when the save ends, done or refused; one a
// killed save left is taken over and removed by the next one.
TEST_F(UlozeniCelku, NoLockFileStaysBesideTheTarget)
{
    const QString zamek = cil_ + QStringLiteral(".~zamek");
    ASSERT_EQ(Uloz(kVzorky + QStringLiteral("/ZDROJ")).Kod, 0);
    EXPECT_FALSE(QFileInfo::exists(zamek));
    NastavKodCelku(cil_, 999);
    EXPECT_EQ(Uloz(kVzorky + QStringLiteral("/ZDROJ")).Kod, 1);
    EXPECT_FALSE(QFileInfo::exists(zamek)) << "a refused save";
    QDir(cil_).removeRecursively();
    platform::WriteFileAtomically(zamek, {}); // left by a killed save
    ASSERT_EQ(Uloz(kVzorky + QStringLiteral("/ZDROJ")).Kod, 0);
    EXPECT_FALSE(QFileInfo::exists(zamek));
}

// A whole save writes no file of its own into the target's parent folder
// but its lock: a lock a killed save left is taken over and goes, while
// other files there (temporaries of other writers, another target's lock)
// are not the save's to remove. What killed writers left in the set
// (temporaries of the exact form the suite makes) is left out of the new
// set; a user's file that only looks like one stays in it.
TEST_F(UlozeniCelku, TheNextSaveLeavesTheParentFolderAloneAndTheSetWithoutTemporaries)
{
    ASSERT_EQ(Uloz(kVzorky + QStringLiteral("/ZDROJ")).Kod, 0);
    const QStringList vedle{QStringLiteral("ZDROJ(1).~zamek"), QStringLiteral("vzv.ini.~2147483600.0123abcd.tmp"),
                            QStringLiteral("plan.~2024.tmp")};
    const QStringList uvnitr{QStringLiteral("ODDELENI.DB.~davka.~2147483600.0123abcd.tmp"),
                             QStringLiteral("T.DBF.~2147483600.0123abcd.dbf")};
    const QStringList uzivatele{QStringLiteral("~2024_zaloha.dbf"), QStringLiteral("mapa.~31999.dbf")};
    for (const QString& s : vedle)
        platform::WriteFileAtomically(tmp_.filePath(s), "x");
    platform::WriteFileAtomically(tmp_.filePath(QStringLiteral("CIL.~zamek")), {}); // left by a killed save
    for (const QString& s : uvnitr + uzivatele)
        platform::WriteFileAtomically(QDir(cil_).filePath(s), "x");
    const TBeh b = SpustSPoruchou({}, 0, QStringList{QStringLiteral("--stari-docasnych"), QStringLiteral("0")}
                                             << Zaklad() << QStringLiteral("--uloz") << cil_ << kVzorky + QStringLiteral("/ZDROJ"));
    ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    for (const QString& s : vedle)
        EXPECT_TRUE(QFileInfo::exists(tmp_.filePath(s))) << s.toStdString();
    EXPECT_FALSE(QFileInfo::exists(tmp_.filePath(QStringLiteral("CIL.~zamek"))));
    for (const QString& s : uvnitr)
        EXPECT_FALSE(QFileInfo::exists(QDir(cil_).filePath(s))) << s.toStdString();
    for (const QString& s : uzivatele)
        EXPECT_TRUE(QFileInfo::exists(QDir(cil_).filePath(s))) << s.toStdString();
    EXPECT_EQ(Radku(cil_, "ODDELENI.DB"), 4);
}

TEST_F(UlozeniCelku, ColumnsTheWriterMapsAreAddedOrTheSaveIsRefused)
{
    // The header writer adds LHO and writes the unit's value, as into a
    // set that has the column.
    const QString uplna = tmp_.filePath(QStringLiteral("UPLNA"));
    ASSERT_EQ(Spust(Zaklad() << QStringLiteral("--uloz") << uplna << kVzorky + QStringLiteral("/ZDROJ")).Kod, 0);
    BezSloupce(cil_, "LHC.DB", "LHO");
    const TBeh lho = Uloz(kVzorky + QStringLiteral("/ZDROJ"));
    ASSERT_EQ(lho.Kod, 0) << lho.Chyby.toStdString();
    EXPECT_EQ(Text(cil_, "LHC.DB", "LHO").toStdString(), Text(uplna, "LHC.DB", "LHO").toStdString());
    EXPECT_FALSE(Text(uplna, "LHC.DB", "LHO").isEmpty());

    // A key column no upgrade adds: refused, naming table and column.
    BezSloupce(cil_, "POROST.DB", "POR");
    const TObsah pred = Obsah(cil_);
    const TBeh por = Uloz(kVzorky + QStringLiteral("/ZDROJ"));
    EXPECT_EQ(por.Kod, 1);
    EXPECT_TRUE(por.Chyby.contains(QStringLiteral("V tabulce POROST.DB chybí sloupec POR"))) << por.Chyby.toStdString();
    EXPECT_EQ(Rozdilne(pred, Obsah(cil_)).join(' ').toStdString(), "");
}

TEST_F(UlozeniCelku, AWholeSaveWithColoursIntoASetOfTheOlderLayoutAddsTheMarkingColumns)
{
    QDir().mkpath(cil_);
    storage::VytvorSaduPredUpravami(cil_);
    ASSERT_EQ(Vyplnenych(cil_, "NAVRH.DB", "N_Plocha_br"), -1);
    const TBeh b = Spust(Zaklad() << QStringLiteral("--barvy") << QStringLiteral("--uloz") << cil_
                                  << kVzorky + QStringLiteral("/ZDROJ"));
    ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    EXPECT_EQ(Vyplnenych(cil_, "DREVINA.DB", "ZAST_br"), Vyplnenych(kVzorky + QStringLiteral("/ZDROJ"), "DREVINA.DB", "ZAST_br"));
    EXPECT_GE(Vyplnenych(cil_, "NAVRH.DB", "N_Plocha_br"), 0);
}

// Keeps of the set one compartment and in it one subcompartment, stand,
// stand group, storey and species, with everything below them.
void Zmensi(const QString& adresar)
{
    std::map<QString, std::set<qint64>> ponechane; // the IDs kept, by table
    const QStringList jedinePrvni{QStringLiteral("ODDELENI.DB"), QStringLiteral("DILEC.DB"), QStringLiteral("POROST.DB"),
                                  QStringLiteral("PS.DB"), QStringLiteral("ETAZ.DB"), QStringLiteral("DREVINA.DB")};
    for (const storage::TTabulkaSady& d : storage::TabulkySady()) {
        if (d.Skupina != storage::TSkupinaTabulek::Data || d.Rodic.isEmpty() ||
            !QFileInfo::exists(QDir(adresar).filePath(d.Soubor)))
            continue;
        platform::db::TTable t;
        t.SetDatabaseName(adresar);
        t.SetTableName(d.Soubor);
        t.Open();
        const platform::db::TField* id = t.FindField(QStringLiteral("ID"));
        const platform::db::TField& vazba = t.FieldByName(d.Sloupce.front().Jmeno);
        const auto podRodicem = [&] {
            return d.Soubor == QLatin1String("ODDELENI.DB") || ponechane[d.Rodic.toUpper()].count(vazba.AsInteger());
        };
        std::set<qint64>& moje = ponechane[d.Soubor.toUpper()];
        for (t.First(); !t.Eof(); t.Next())
            if (id && podRodicem() && (moje.empty() || !jedinePrvni.contains(d.Soubor)))
                moje.insert(id->AsInteger());
        // Deleting moves the cursor: each row is judged by its own values.
        for (t.First(); !t.Eof();)
            if (podRodicem() && (!id || moje.count(id->AsInteger())))
                t.Next();
            else
                t.Delete();
    }
}

// A save of a few rows, stopped at each of its writes.
class PreruseneUlozeni : public UlozeniCelku {
protected:
    void SetUp() override
    {
        UlozeniCelku::SetUp();
        // The source: the sample cut down to a few rows.
        zdroj_ = tmp_.filePath(QStringLiteral("zdroj/ZDROJ"));
        Kopiruj(kVzorky + QStringLiteral("/ZDROJ"), zdroj_);
        Zmensi(zdroj_);
        // Before: the set holds that unit once; after: saved again.
        ASSERT_EQ(Uloz(zdroj_).Kod, 0);
        pred_ = tmp_.filePath(QStringLiteral("pred"));
        Kopiruj(cil_, pred_);
        const TBeh cely = SpustSPoruchou({}, 0, Argumenty());
        ASSERT_EQ(cely.Kod, 0) << cely.Chyby.toStdString();
        zapisu_ = PocetZapisu(cely);
        ASSERT_GT(zapisu_, 0) << cely.Chyby.toStdString();
        obsahPred_ = Obsah(pred_);
        obsahPo_ = Obsah(cil_);
        ASSERT_FALSE(Rozdilne(obsahPred_, obsahPo_).isEmpty()) << zapisu_ << cely.Vystup.toStdString(); // the new IDs
    }
    QStringList Argumenty() const { return Zaklad() << QStringLiteral("--uloz") << cil_ << zdroj_; }

    QString zdroj_;
    QString pred_;
    qint64 zapisu_ = 0;
    TObsah obsahPred_;
    TObsah obsahPo_;
};

TEST_F(PreruseneUlozeni, AKillAtAnyWriteLeavesTheSetAsBeforeOrComplete)
{
    // A few saves at once, each into a copy of the set of its own.
    constexpr qint64 kNaraz = 6;
    for (qint64 prvni = 1; prvni <= zapisu_; prvni += kNaraz) {
        std::vector<std::unique_ptr<QProcess>> behy;
        for (qint64 n = prvni; n < prvni + kNaraz && n <= zapisu_; ++n) {
            const QString cil = tmp_.filePath(QStringLiteral("k%1/CIL").arg(n - prvni));
            Kopiruj(pred_, cil);
            auto& p = behy.emplace_back(std::make_unique<QProcess>());
            p->start(QStringLiteral(LHCINFO_PORUCHY), QStringList{QStringLiteral("--zabij"), QString::number(n)}
                                                          << Zaklad() << QStringLiteral("--uloz") << cil << zdroj_);
        }
        for (size_t i = 0; i < behy.size(); ++i) {
            const qint64 n = prvni + qint64(i);
            behy[i]->waitForFinished(60000);
            ASSERT_EQ(behy[i]->exitCode(), 137) << n << behy[i]->readAllStandardError().toStdString();
            const TObsah obsah = Obsah(tmp_.filePath(QStringLiteral("k%1/CIL").arg(i)));
            EXPECT_TRUE(obsah == obsahPred_ || obsah == obsahPo_)
                << "zápis " << n << ": od předchozího " << Rozdilne(obsahPred_, obsah).join(' ').toStdString()
                << ", od úplného " << Rozdilne(obsahPo_, obsah).join(' ').toStdString();
        }
    }
    // What a kill left beside the set does not hinder the next save.
    Kopiruj(pred_, cil_);
    ASSERT_EQ(SpustSPoruchou(QStringLiteral("--zabij"), zapisu_, Argumenty()).Kod, 137);
    const TBeh znovu = SpustSPoruchou({}, 0, Argumenty());
    EXPECT_EQ(znovu.Kod, 0) << znovu.Chyby.toStdString();
    EXPECT_EQ(Obsah(cil_), obsahPo_);
}

// Where the swap takes two renames, a kill between them leaves the target
// missing and the old set beside it: the next open of the unit puts it
// back first (and so does the next save).
TEST_F(PreruseneUlozeni, AKillBetweenTheTwoRenamesIsPutBackAtTheNextOpen)
{
    for (const bool otevrenim : {true, false}) {
        Kopiruj(pred_, cil_);
        const TBeh zabity =
            SpustSPoruchou({}, 0, QStringList{QStringLiteral("--dva-kroky"), QStringLiteral("--zabij-mezi")} << Argumenty());
        ASSERT_EQ(zabity.Kod, 137) << zabity.Chyby.toStdString();
        ASSERT_FALSE(QFileInfo::exists(cil_));
        ASSERT_TRUE(QFileInfo(cil_ + QStringLiteral(".~stary")).isDir());
        if (otevrenim) {
            const TBeh otevreni = Spust(Zaklad() << cil_);
            EXPECT_EQ(otevreni.Kod, 0) << otevreni.Chyby.toStdString();
            EXPECT_EQ(Obsah(cil_), obsahPred_);
        } else {
            const TBeh b = SpustSPoruchou({}, 0, QStringList{QStringLiteral("--dva-kroky")} << Argumenty());
            EXPECT_EQ(b.Kod, 0) << b.Chyby.toStdString();
            EXPECT_EQ(Obsah(cil_), obsahPo_);
        }
        EXPECT_FALSE(QFileInfo::exists(cil_ + QStringLiteral(".~stary")));
    }
}

TEST_F(PreruseneUlozeni, AFullDiskNamesTheFileAndLeavesTheSetAsBefore)
{
    // The last writes give unused IDs back, which may fail without harm:
    // the save is then complete.
    int selhalo = 0;
    for (const qint64 n : {qint64(1), zapisu_ / 2, zapisu_}) {
        Kopiruj(pred_, cil_);
        const TBeh b = SpustSPoruchou(QStringLiteral("--selz"), n, Argumenty());
        ASSERT_TRUE(b.Kod == 0 || b.Kod == 1) << n;
        EXPECT_EQ(Rozdilne(b.Kod ? obsahPred_ : obsahPo_, Obsah(cil_)).join(' ').toStdString(), "") << n;
        EXPECT_FALSE(QFileInfo::exists(cil_ + QStringLiteral(".~novy"))) << n;
        if (b.Kod == 0)
            continue;
        ++selhalo;
        EXPECT_TRUE(b.Chyby.contains(cil_ + QLatin1Char('/'))) << b.Chyby.toStdString();
        EXPECT_FALSE(b.Chyby.contains(QStringLiteral(".~novy"))) << b.Chyby.toStdString();
    }
    EXPECT_GE(selhalo, 2);
}

} // namespace
