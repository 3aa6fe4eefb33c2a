// The reading frame: its directories, the walk order and hook calls on the
// sample unit, an empty unit, one run at a time and the result table made
// anew.
#include "programs/ctenidat/cteni.h"

#include "forest/model/registration.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/db/table.h"
#include "platform/text/numbers.h"
#include "unit/core/lesnicelek.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ctenidat;

namespace {

// Opens the unit in `zdroj` with the sample code lists. A failed opening is only an EXPECT,
// because ASSERT cannot be used in a function that returns a value; the test is then marked failed
// with the Czech message but goes on.
std::unique_ptr<forest::TLesniCelek> Celek(const QString& zdroj)
{
    // PrazdnyCelekAJedenBehNaraz calls this helper twice in one process, so the registration must
    // bear being repeated.
    forest::RegisterForestEntityClasses();
    platform::SetDecimalSeparator(QLatin1Char('.'));
    forest::TNastaveniCelku n;
    n.AdresarCiselniku = QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK");
    auto celek = std::make_unique<forest::TLesniCelek>(n);
    QString chyba;
    EXPECT_TRUE(celek->Otevri(zdroj, chyba)) << chyba.toStdString();
    return celek;
}

// Records the hook calls, one letter a level.
class TZaznam final : public THaky {
public:
    // A capital opens a level and its small letter closes it; r, z and k stand alone. One
    // compartment with a single stand, group and storey, two species and one afforestation gives
    // OPSErrzespo in the whole walk.
    QString Stopa;
    // Oddeleni grows in the closing hook, so a compartment counts only once its walk has ended.
    int Drevin = 0, Poskozeni = 0, Oddeleni = 0;
    // Called inside every species hook when set, which lets a test act or throw in the middle of a
    // run.
    std::function<void()> VDrevine;
    void PredOddelenim(forest::TOddeleni&) override { Stopa += QLatin1Char('O'); }
    void PoOddeleni(forest::TOddeleni&) override { Stopa += QLatin1Char('o'); ++Oddeleni; }
    void PredDilcem(forest::TDilec&) override { Stopa += QLatin1Char('D'); }
    void PoDilci(forest::TDilec&) override { Stopa += QLatin1Char('d'); }
    void PredPorostem(forest::TPorost&) override { Stopa += QLatin1Char('P'); }
    void PoPorostu(forest::TPorost&) override { Stopa += QLatin1Char('p'); }
    void PredSkupinou(forest::TPorostniSkupina&) override { Stopa += QLatin1Char('S'); }
    void PoSkupine(forest::TPorostniSkupina&) override { Stopa += QLatin1Char('s'); }
    void PredEtazi(forest::TEtaz&) override { Stopa += QLatin1Char('E'); }
    void PoEtazi(forest::TEtaz&) override { Stopa += QLatin1Char('e'); }
    void ProDrevinu(forest::TDrevina&) override
    {
        Stopa += QLatin1Char('r');
        ++Drevin;
        if (VDrevine)
            VDrevine();
    }
    void ProZalesneni(forest::TZalesneni&) override { Stopa += QLatin1Char('z'); }
    void ProPoskozeni(forest::TPoskozeni&) override { Stopa += QLatin1Char('k'); ++Poskozeni; }
};

} // namespace

TEST(CteniDat, Adresare)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString data = QDir(dir.path()).filePath(QStringLiteral("DATA"));
    QDir().mkpath(data);
    struct Pripad {
        QString hodnota;
        bool ok;
        QString tabulky;
    };
    // The prefix is accepted in either case, and a closing slash must not change the result. An
    // empty value, a bare prefix and a directory that does not exist must each fail.
    const Pripad pripady[] = {
        {QStringLiteral("PATH=") + data, true, data + QStringLiteral("/Tabulky")},
        {QStringLiteral("path=") + data, true, data + QStringLiteral("/Tabulky")},
        {data + QStringLiteral("/"), true, data + QStringLiteral("/Tabulky")},
        {QString(), false, {}},             // no results at the root
        {QStringLiteral("PATH="), false, {}},
        {data + QStringLiteral("/chybi"), false, {}},
    };
    // Every case rewrites the same vzv.ini; Truncate removes the previous value, and the file is
    // closed so that the text is on disk before UrciAdresare reads it.
    for (const Pripad& p : pripady) {
        QFile ini(QDir(dir.path()).filePath(QStringLiteral("vzv.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(("[Database]\nData=" + p.hodnota + "\n").toUtf8());
        ini.close();
        TAdresareCteni a;
        QString chyba;
        // The empty source makes the function take the directory from vzv.ini.
        EXPECT_EQ(UrciAdresare(dir.path(), {}, a, chyba), p.ok) << p.hodnota.toStdString();
        if (p.ok) {
            // Both sides are cleaned, so a doubled slash, as from joining "DATA/" and "/Tabulky",
            // makes no difference.
            EXPECT_EQ(QDir::cleanPath(a.Tabulky), QDir::cleanPath(p.tabulky));
            // Made only when a unit opens there.
            EXPECT_FALSE(QFileInfo::exists(a.Tabulky));
        } else {
            EXPECT_FALSE(chyba.isEmpty());
        }
    }
    TAdresareCteni a;
    QString chyba;
    // No vzv.ini can be read here, which must end in the same message as an empty key.
    EXPECT_FALSE(UrciAdresare(QStringLiteral("/nonexistent-ctenidat"), {}, a, chyba));
    EXPECT_EQ(chyba, QStringLiteral("V souboru vzv.ini chybí [Database] Data."));
    // An empty data directory joined with "/Tabulky" would name this directory at the root.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/Tabulky")));
}

// Walks the sample once whole and then by chosen compartments, and compares the letters left by
// the hooks.
TEST(CteniDat, PoradiHakuNaVzorku)
{
    auto celek = Celek(QStringLiteral(VARDO_SAMPLES_DIR "/ZDROJ"));
    TCteniDat cteni;
    std::vector<std::pair<int, int>> prubeh;
    cteni.PriOddeleni = [&](int hotovo, int celkem) { prubeh.push_back({hotovo, celkem}); };
    TZaznam cely;
    QStringList zpravy;
    ASSERT_TRUE(cteni.ProjdiCelek(*celek, cely, zpravy));
    const int oddeleni = int(celek->GetSeznamOddeleni()->size());
    EXPECT_EQ(cely.Oddeleni, oddeleni);
    // Stops the test before back() when the counts differ. The sample must hold at least one
    // compartment, since back() needs a pair to read; with n compartments the last pair is (n, n).
    ASSERT_EQ(int(prubeh.size()), oddeleni);
    EXPECT_EQ(prubeh.back(), std::make_pair(oddeleni, oddeleni));
    EXPECT_GT(cely.Drevin, 0);
    EXPECT_EQ(cely.Poskozeni, 0);
    EXPECT_FALSE(cely.Stopa.contains(QLatin1Char('D'))); // no subcompartment hooks in the whole walk
    // each level opens and closes in order: O P S E r… z… e s p o
    EXPECT_TRUE(cely.Stopa.startsWith(QStringLiteral("OPSE")));
    EXPECT_TRUE(cely.Stopa.endsWith(QStringLiteral("espo")));
    // Between two storeys stand at least an e and an E, so "zr" could arise only inside one
    // storey.
    EXPECT_FALSE(cely.Stopa.contains(QStringLiteral("zr"))); // species before afforestation

    TZaznam vybrane;
    // The first number of the unit's own list is sure to exist. The D and d expected below lie
    // just inside O and o, around the stands.
    ASSERT_TRUE(cteni.ProjdiOddeleni(*celek, {celek->GetSeznamOddeleni()->first()}, vybrane, zpravy));
    EXPECT_EQ(vybrane.Oddeleni, 1);
    EXPECT_TRUE(vybrane.Stopa.startsWith(QStringLiteral("ODPSE")));
    EXPECT_TRUE(vybrane.Stopa.endsWith(QStringLiteral("espdo")));
    TZaznam zadne;
    // An empty list means no compartment at all, not the whole unit.
    ASSERT_TRUE(cteni.ProjdiOddeleni(*celek, {}, zadne, zpravy));
    EXPECT_TRUE(zadne.Stopa.isEmpty());
}

TEST(CteniDat, PrazdnyCelekAJedenBehNaraz)
{
    // a copy of the sample unit whose compartment table is emptied
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // EmptyTable below changes files, so it works on a copy and the shared sample stays as it is.
    for (const QFileInfo& f : QDir(QStringLiteral(VARDO_SAMPLES_DIR "/ZDROJ")).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), QDir(dir.path()).filePath(f.fileName()));
    {
        // The inner block destroys this table object before the unit is opened over the same
        // files.
        platform::db::TTable odd;
        odd.SetDatabaseName(dir.path());
        odd.SetTableName(QStringLiteral("ODDELENI.DB"));
        odd.EmptyTable();
    }
    auto prazdny = Celek(dir.path());
    TCteniDat cteni;
    TZaznam z;
    QStringList zpravy;
    // A unit without compartments is a finished run, so the result is true although no hook was
    // called.
    EXPECT_TRUE(cteni.ProjdiCelek(*prazdny, z, zpravy));
    EXPECT_TRUE(z.Stopa.isEmpty());

    // a second run started while one goes on is refused; the first goes on
    auto celek = Celek(QStringLiteral(VARDO_SAMPLES_DIR "/ZDROJ"));
    TZaznam vnejsi;
    int odmitnuto = 0;
    // Starts a nested walk on the same TCteniDat from within the outer one, and counts it only
    // when it is refused with exactly this one message.
    vnejsi.VDrevine = [&] {
        TZaznam vnitrni;
        QStringList z2;
        if (!cteni.ProjdiCelek(*celek, vnitrni, z2) && z2 == QStringList{QStringLiteral("Čtení dat již probíhá.")})
            ++odmitnuto;
    };
    EXPECT_TRUE(cteni.ProjdiCelek(*celek, vnejsi, zpravy));
    // Every species hook tried a nested run, so the two counts must agree. PoradiHakuNaVzorku
    // shows that the sample has species, hence this does not compare 0 with 0.
    EXPECT_EQ(odmitnuto, vnejsi.Drevin);
    EXPECT_FALSE(cteni.Bezi());
    // a hook that fails ends the run, and the next one may start
    TZaznam chybny;
    chybny.VDrevine = [] { throw std::runtime_error("hook"); };
    // The exception must reach the caller unchanged, and the running flag has to be cleared while
    // it unwinds; otherwise every later run on this object would be refused.
    EXPECT_THROW(cteni.ProjdiCelek(*celek, chybny, zpravy), std::runtime_error);
    EXPECT_FALSE(cteni.Bezi());
}

// Writes one record into a new table and then creates the table again under the same name.
TEST(CteniDat, TabulkaVytvorenaZnovu)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto pole = [](platform::db::TFieldDefs& f) { f.Add(QStringLiteral("ODD"), platform::db::TFieldType::ftInteger); };
    {
        // The first table is closed and destroyed within this block, because the second call needs
        // the file for exclusive use.
        auto t = VytvorTabulku(dir.path(), QStringLiteral("TVYSL.DB"), pole);
        t->Append();
        t->FieldByName(QStringLiteral("ODD")).SetAsInteger(7);
        t->Post();
        t->Close();
    }
    auto t = VytvorTabulku(dir.path(), QStringLiteral("TVYSL.DB"), pole);
    // A count of 1 here would mean that the record with 7 had outlived the second creation.
    EXPECT_EQ(t->RecordCount(), 0);
}
