#pragma once
// A table of walk cases: a unit built by each case, walked with its codes,
// its rows (fields separated by "|") and its messages compared.
#include "programs/galvet/kontroly/tests/pruchodtest.h"

#include <functional>

namespace galvet {

struct TPripadPruchodu {
    const char* Nazev;
    QList<int> Kody;
    std::function<void(forest::TLHC&)> Stavba;
    QStringList Radky;
    QStringList Zpravy = {};
};

class PripadyPruchodu : public PruchodTest {
protected:
    // A row with its fields separated by "|".
    static QString Radek(const char* pole) { return QString::fromUtf8(pole).replace(QLatin1Char('|'), QLatin1Char('\t')); }

    void Over(std::initializer_list<TPripadPruchodu> pripady)
    {
        for (const TPripadPruchodu& p : pripady) {
            auto lhc = Unit();
            p.Stavba(*lhc);
            ui.Clear();
            QStringList radky;
            for (const QString& r : p.Radky)
                radky << QString(r).replace(QLatin1Char('|'), QLatin1Char('\t'));
            EXPECT_EQ(Text(Zkontroluj(*lhc, p.Kody)), Text(radky)) << p.Nazev;
            EXPECT_EQ(Text(ui.Texts("inform") + ui.Texts("error")), Text(p.Zpravy)) << p.Nazev;
        }
    }
};

} // namespace galvet
