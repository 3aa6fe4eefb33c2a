#include "tools/volumes/tests/units.h"

#include "platform/db/field.h"
#include "platform/db/table.h"
#include "programs/melvoj/tests/pxtable.h"
#include "storage/paradox98/tests/fixture.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace barktest {

namespace {

double Faktor(const QString& drevina)
{
    static const QStringList kJehlicnany{QStringLiteral("SM"), QStringLiteral("BO"), QStringLiteral("MD"),
                                         QStringLiteral("JD"), QStringLiteral("DG")};
    return kJehlicnany.contains(drevina.trimmed()) ? 0.90909 : 0.86956;
}

// Rounded half to even, the rounding of the default floating-point mode.
qint32 Zaokrouhli(double x)
{
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    return qint32(std::nearbyint(x));
}

// Stores the volume column `sloupec` of the rows chosen by `vybrat` under
// bark with the remainder in STAV_ZPRAC, and their volume per hectare
// `sloupecHa` where `naHa` says so.
template <class F, class G>
void UlozPodKurou(const QString& soubor, const char* drevina, const char* sloupec, const char* sloupecHa, F vybrat, G naHa)
{
    platform::db::TTable t;
    t.SetTableName(soubor);
    t.Open();
    for (t.First(); !t.Eof(); t.Next()) {
        if (!vybrat(t))
            continue;
        const QString dr = t.FieldByName(QLatin1String(drevina)).AsString();
        const qint32 v = Zaokrouhli(t.FieldByName(QLatin1String(sloupec)).AsFloat());
        const qint32 u = PodKurou(v, dr);
        const bool sHa = naHa(t);
        const qint32 ha = sHa ? PodKurou(qint32(t.FieldByName(QLatin1String(sloupecHa)).AsInteger()), dr) : 0;
        t.Edit();
        t.FieldByName(QLatin1String(sloupec)).SetAsInteger(u);
        t.FieldByName(QStringLiteral("STAV_ZPRAC")).SetAsString(QString::number(SKurou(u, dr) - v + 5));
        if (sHa)
            t.FieldByName(QLatin1String(sloupecHa)).SetAsInteger(ha);
        t.Post();
    }
}

qint64 Druh(const platform::db::TTable& t) { return t.FieldByName(QStringLiteral("N_Druh_vykonu")).AsInteger(); }

} // namespace

qint32 PodKurou(qint32 sKurou, const QString& drevina) { return Zaokrouhli(sKurou * Faktor(drevina)); }

qint32 SKurou(qint32 podKurou, const QString& drevina) { return Zaokrouhli(podKurou / Faktor(drevina)); }

QString KopieVzorku(const QString& koren, const QString& sada)
{
    const QString data = QDir(koren).filePath(QStringLiteral("ZDROJ"));
    storagetest::Kopiruj(storagetest::Vzorky() + QLatin1Char('/') + sada, data);
    storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PHS"), QDir(koren).filePath(QStringLiteral("PHS")));
    return data;
}

QString KopieVzorkuPodKurou(const QString& koren)
{
    const QString data = KopieVzorku(koren);
    const auto kazdy = [](const platform::db::TTable&) { return true; };
    UlozPodKurou(QDir(data).filePath(QStringLiteral("DREVINA.DB")), "DR_ZKR", "DR_ZAS_CELK", "DR_ZAS_HA", kazdy, kazdy);
    // Thinning (11) and felling (10) rows; the felling row keeps no volume
    // per hectare.
    UlozPodKurou(
        QDir(data).filePath(QStringLiteral("NAVRH.DB")), "N_Zkratka_dreviny", "N_Objem", "N_ObjemHa",
        [](const platform::db::TTable& t) { return Druh(t) == 10 || Druh(t) == 11; },
        [](const platform::db::TTable& t) { return Druh(t) == 11; });
    return data;
}

QStringList UlozeneObjemy(const QString& data, bool naHa, bool navrhy)
{
    QStringList radky;
    const auto pridej = [&](const QString& tabulka, const QStringList& sloupce, const QStringList& sloupceHa, auto vybrat) {
        const melvoj::TPxTable t = melvoj::ReadWithPxlib(data, tabulka);
        EXPECT_TRUE(t.opened) << data.toStdString() << "/" << tabulka.toStdString();
        // A first-generation set has no STAV_ZPRAC: its volumes are over bark.
        const auto index = [&t](const QString& jmeno) {
            for (qsizetype i = 0; i < t.columns.size(); ++i)
                if (t.columns[i].compare(jmeno, Qt::CaseInsensitive) == 0)
                    return i;
            EXPECT_EQ(jmeno, QStringLiteral("STAV_ZPRAC"));
            return qsizetype(-1);
        };
        for (const auto& r : t.rows) {
            // The savers write an empty number as 0: the two are one value.
            const auto hodnota = [&](const QString& jmeno) {
                static const QStringList kTexty{QStringLiteral("DR_ZKR"), QStringLiteral("N_Zkratka_dreviny"),
                                                QStringLiteral("STAV_ZPRAC")};
                const qsizetype i = index(jmeno);
                const QVariant v = i < 0 ? QVariant() : r[i];
                const bool prazdneCislo = !v.isValid() && !kTexty.contains(jmeno);
                return jmeno + QLatin1Char('=') + (prazdneCislo ? QStringLiteral("0") : v.toString().trimmed());
            };
            if (!vybrat(hodnota))
                continue;
            QStringList casti{tabulka};
            for (const QString& s : sloupce)
                casti << hodnota(s);
            if (naHa)
                for (const QString& s : sloupceHa)
                    casti << hodnota(s);
            radky << casti.join(QLatin1Char(' '));
        }
    };
    pridej(QStringLiteral("DREVINA.DB"), {QStringLiteral("DR_ZKR"), QStringLiteral("DR_ZAS_CELK"), QStringLiteral("STAV_ZPRAC")},
           {QStringLiteral("DR_ZAS_HA")}, [](const auto&) { return true; });
    if (navrhy)
        pridej(QStringLiteral("NAVRH.DB"),
           {QStringLiteral("N_Druh_vykonu"), QStringLiteral("N_Zkratka_dreviny"), QStringLiteral("N_Objem"), QStringLiteral("STAV_ZPRAC")},
           {QStringLiteral("N_ObjemHa")}, [](const auto& hodnota) {
               const QString druh = hodnota(QStringLiteral("N_Druh_vykonu"));
               return druh.endsWith(QLatin1String("=10")) || druh.endsWith(QLatin1String("=11"));
           });
    radky.sort();
    return radky;
}

} // namespace barktest
