// The readers of notebook and curve files given every truncation and
// random damage of valid files: a message or a result, never a crash (the
// suite's sanitized build runs these too).
#include "programs/pastov/core/krivky.h"
#include "programs/pastov/core/zapisnik.h"
#include "programs/pastov/tests/zapisniksoubor.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace {

using namespace pastovtest;

// Every prefix of `obsah`, then `kolik` copies with a few random bytes set.
std::vector<QByteArray> Poskozene(const QByteArray& obsah, int kolik)
{
    std::vector<QByteArray> vysledek;
    // Starts with the empty file and stops one byte short of the whole one.
    for (qsizetype n = 0; n < obsah.size(); ++n)
        vysledek.push_back(obsah.left(n));
    // A fixed seed gives the same damage in each run, so a failure can be repeated. Adding a draw
    // changes all the copies after it.
    std::mt19937 nahoda(38);
    for (int i = 0; i < kolik; ++i) {
        QByteArray b = obsah;
        // One to four writes, which may hit the same byte or repeat its old value, so a copy can
        // still be valid and callers must accept a good result too.
        const int zmen = 1 + int(nahoda() % 4);
        for (int z = 0; z < zmen; ++z)
            b[qsizetype(nahoda() % b.size())] = char(nahoda() % 256);
        vysledek.push_back(b);
    }
    return vysledek;
}

TEST(PoskozeneSoubory, NotebookReaderNeverFails)
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("p.Pastov"));
    const QByteArray v3 = HlavickaZapisniku(2, 3.0, "412c10") + Drevina3("SM ", 4, 22) + Drevina3("BK ", 2, 43);
    // In the old layout the header is padded to 427 bytes, the length also given to each species
    // record.
    const QByteArray v2 = HlavickaZapisniku(2, 2.0, "5a").leftJustified(427, '\0') + DrevinaStara("SM ", 427) +
                          DrevinaStara("BK ", 427);
    for (const QByteArray& platny : {v3, v2})
        for (const QByteArray& b : Poskozene(platny, 400)) {
            Zapis(cesta, b);
            const pastov::TCteniZapisniku c = pastov::NactiSouborPastov(cesta);
            // Both files hold two species, so a damaged count must not produce more.
            EXPECT_LE(c.Porost.Dreviny.size(), 2u);
            // The first item of a message is the file name without its folder; value(0) turns an
            // empty message into a failed comparison instead of an invalid access.
            for (const QStringList& z : c.Zpravy)
                EXPECT_EQ(QStringLiteral("p.Pastov"), z.value(0));
        }
}

TEST(PoskozeneSoubory, CurveReaderNamesTheFileOrFinds)
{
    QTemporaryDir dir;
    const auto zkus = [&](const QByteArray& kri, const QByteArray& hmo) {
        ZapisKrivky(dir.path(), kri, hmo);
        try {
            const pastov::TKrivka k = pastov::NajdiKrivku(dir.path(), QStringLiteral("sm"), 15, 11.5);
            // Called even if the damage left no curve for sm (Cislo 0), so ObjemKmene must cope
            // with that result. Any volume passes except a negative one or NaN.
            const double v = pastov::ObjemKmene(k.D, k.V, 12);
            EXPECT_GE(v, 0);
        } catch (const std::runtime_error& e) {
            const QString zprava = QString::fromUtf8(e.what());
            EXPECT_TRUE(zprava.contains(QLatin1String("Pastov.KRI")) || zprava.contains(QLatin1String("Pastov.HMO")))
                << e.what();
        }
    };
    // One file is damaged at a time, the other stays valid. The 56 bytes of the KRI file give 56
    // prefixes and 300 random copies.
    for (const QByteArray& kri : Poskozene(KriSoubor(), 300))
        zkus(kri, HmoSoubor());
    for (const QByteArray& hmo : Poskozene(HmoSoubor(), 300))
        zkus(KriSoubor(), hmo);
}

} // namespace
