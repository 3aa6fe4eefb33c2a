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
    // Every message and question of the last walk, for a failure's report.
    QStringList Udalosti() const
    {
        QStringList udalosti;
        for (const auto& u : ui.Events())
            udalosti << u.kind + QLatin1Char(':') + u.text;
        return udalosti;
    }

    void Over(std::initializer_list<TPripadPruchodu> pripady)
    {
        for (const TPripadPruchodu& p : pripady) {
            auto lhc = Unit();
            p.Stavba(*lhc);
            ui.Clear();
            QStringList radky;
            for (const QString& r : p.Radky)
                radky << QString(r).replace(QLatin1Char('|'), QLatin1Char('\t'));
            const QStringList zjisteni = Zkontroluj(*lhc, p.Kody);
            EXPECT_EQ(Text(zjisteni), Text(radky)) << p.Nazev << "\n" << Text(Udalosti());
            EXPECT_EQ(Text(ui.Texts("inform") + ui.Texts("error")), Text(p.Zpravy)) << p.Nazev;
        }
    }
};

} // namespace galvet
