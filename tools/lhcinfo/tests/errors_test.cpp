// lhcinfo on damaged copies of the sample sets: nothing aborts; the unit
// names what is wrong and skips the compartment it cannot load, or refuses
// the open when the header cannot be read.
#include "tools/lhcinfo/tests/damagedsets.h"
#include "tools/lhcinfo/tests/beh.h"
#include "storage/paradox97/tests/vazby97.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

using lhcinfo::testy::KopirujSadu;
using lhcinfo::testy::Poskod;
using lhcinfo::testy::PrepisVazbuPoslednihoRadku;
using lhcinfotest::Spust;
using lhcinfotest::TBeh;
using lhcinfo::testy::TPoskozeni;

const QString kVzorky = QStringLiteral(VARDO_SAMPLES_DIR);

// The program itself: what no code below catches must not abort it.
TBeh SpustProgram(const QStringList& argumenty)
{
    QProcess p;
    p.start(QStringLiteral(LHCINFO_EXE), argumenty);
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "lhcinfo aborted";
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

QStringList Zaklad() { return {QStringLiteral("--ciselnik"), kVzorky + QStringLiteral("/CISELNIK")}; }

TEST(LhcInfoDamaged, AFirstGenerationTableWithoutItsKeyEndsWithTheMessageNotAnAbort)
{
    QTemporaryDir tmp;
    const QString sada = tmp.filePath(QStringLiteral("ZDROJ97"));
    KopirujSadu(kVzorky + QStringLiteral("/ZDROJ97"), sada);
    Poskod(sada, QStringLiteral("DILEC.DB"), {.BezKlice = true});
    const TBeh b = SpustProgram(Zaklad() << sada);
    EXPECT_EQ(b.Kod, 1) << b.Chyby.toStdString();
    EXPECT_TRUE(b.Chyby.contains(QStringLiteral("DILEC"))) << b.Chyby.toStdString();
}

// A first-generation stand whose link is no ID belongs to no compartment:
// it is named as a damaged row, the others load, and the unit is not whole.
TEST(LhcInfoDamaged, AStandWithADamagedLinkIsNamedAndTheUnitIsNotWhole)
{
    for (const double vazba : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 9.2e18}) {
        SCOPED_TRACE(vazba);
        QTemporaryDir tmp;
        const QString sada = tmp.filePath(QStringLiteral("ZDROJ97"));
        KopirujSadu(kVzorky + QStringLiteral("/ZDROJ97"), sada);
        PrepisVazbuPoslednihoRadku(sada, QStringLiteral("POROST.DB"), vazba);
        const TBeh b = SpustProgram(Zaklad() << sada);
        EXPECT_EQ(b.Kod, 1);
        EXPECT_TRUE(b.Chyby.contains(QStringLiteral("Tabulka POROST.DB je poškozená: řádek s ID "))) << b.Chyby.toStdString();
        EXPECT_TRUE(b.Chyby.contains(QStringLiteral(" má ve sloupci VAZBA neplatnou hodnotu "))) << b.Chyby.toStdString();
        const QStringList vystup = b.Vystup.split(QLatin1Char('\n'));
        EXPECT_TRUE(vystup.contains(QStringLiteral("TOddeleni\t4"))) << b.Vystup.toStdString();
        EXPECT_TRUE(vystup.contains(QStringLiteral("TPorost\t24"))) << b.Vystup.toStdString();
    }
}

// A first-generation row with a blank link, or one moved under a parent
// that holds its designation, is named and the unit is not whole, as a row
// linked to no parent.
TEST(LhcInfoDamaged, ABlankOrMovedLinkIsNamedAndTheUnitIsNotWhole)
{
    const TBeh cely = Spust(Zaklad() << kVzorky + QStringLiteral("/ZDROJ97"));
    ASSERT_EQ(cely.Kod, 0) << cely.Chyby.toStdString();
    for (const storagetest97::TPripadVazby& p : storagetest97::PrazdneAPresunuteVazby()) {
        SCOPED_TRACE(p.Popis().toStdString());
        QTemporaryDir tmp;
        const QString sada = tmp.filePath(QStringLiteral("ZDROJ97"));
        KopirujSadu(kVzorky + QStringLiteral("/ZDROJ97"), sada);
        storagetest97::NastavVazbu(sada, p);
        const TBeh b = Spust(Zaklad() << sada);
        EXPECT_EQ(b.Kod, 1);
        EXPECT_TRUE(b.Chyby.contains(p.Zprava)) << b.Chyby.toStdString();
        EXPECT_NE(b.Vystup, cely.Vystup); // the summary counts fewer elements
    }
}

TEST(LhcInfoDamaged, TheUnitReportsWhatItCannotLoad)
{
    struct TPripad {
        const char* Sada;
        const char* Tabulka;
        TPoskozeni Poskozeni;
        const char* Zprava;     // in the messages
        const char* Oddeleni;   // the summary's count of compartments; nullptr: the open is refused
    };
    const TPripad pripady[] = {
        // A column renamed: no compartment has its subcompartments, each is named and skipped.
        {"ZDROJ", "DILEC.DB", {.Prejmenuj = "VAZBA", .Na = "VAZBA_X"}, "Oddělení 1 nelze načíst: Tabulka DILEC nemá pole VAZBA.",
         "TOddeleni\t0"},
        // A compartment row without its link: every row is skipped, none loops.
        {"ZDROJ", "ODDELENI.DB", {.Prejmenuj = "VAZBA", .Na = "VAZBA_X"}, "Tabulka ODDELENI nemá pole VAZBA.",
         "TOddeleni\t0"},
        // An ID that is no number: that compartment alone is skipped.
        {"ZDROJ", "DILEC.DB", {.TextovySloupec = "ID", .TextPrvnihoRadku = "x1"}, "nelze načíst", "TOddeleni\t3"},
        {"ZDROJ", "PS.DB", {.TextovySloupec = "ID", .TextPrvnihoRadku = "x1"}, "nelze načíst", "TOddeleni\t3"},
        {"ZDROJ97", "DILEC.DB", {.TextovySloupec = "ID", .TextPrvnihoRadku = "x1"}, "nelze načíst", "TOddeleni\t3"},
        // The header cannot be read: the open is refused.
        {"ZDROJ", "LHC.DB", {.TextovySloupec = "ID", .TextPrvnihoRadku = "x1"}, "nelze otevřít", nullptr},
    };
    for (const TPripad& p : pripady) {
        QTemporaryDir tmp;
        const QString sada = tmp.filePath(QLatin1String(p.Sada));
        KopirujSadu(kVzorky + QLatin1Char('/') + QLatin1String(p.Sada), sada);
        Poskod(sada, QLatin1String(p.Tabulka), p.Poskozeni);
        const std::string pripad = std::string(p.Sada) + " " + p.Tabulka;
        const TBeh b = Spust(Zaklad() << sada);
        EXPECT_EQ(b.Kod, 1) << pripad;
        EXPECT_TRUE(b.Chyby.contains(QString::fromUtf8(p.Zprava))) << pripad << "\n" << b.Chyby.toStdString();
        if (p.Oddeleni)
            EXPECT_TRUE(b.Vystup.split(QLatin1Char('\n')).contains(QString::fromUtf8(p.Oddeleni)))
                << pripad << "\n" << b.Vystup.toStdString();
        else
            EXPECT_TRUE(b.Vystup.isEmpty()) << pripad << "\n" << b.Vystup.toStdString();
    }
}

} // namespace
