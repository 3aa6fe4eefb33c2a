#pragma once
// Cases of computed values: a unit written by hand in modelcalc lines below
// a fixed beginning, the values it prints, and the messages it must show.
#include "tools/modelcalc/calculator.h"

#include "forest/model/tests/printers.h"

#include <gtest/gtest.h>

#include <vector>

namespace modelcalc::tests {

struct TPripad {
    const char* Nazev;
    QString Radky;
    QString Ocekavane;
    // The error stream (messages and questions) of the case; not checked
    // when empty, "-" when there must be none.
    QString Zpravy = {};
};

// Each case runs on its own, the questions answered from `odpovedi` in turn.
inline void OverPripady(const std::vector<TPripad>& pripady, const QString& zacatek, const QStringList& odpovedi = {})
{
    for (const TPripad& p : pripady) {
        TNastaveni nastaveni;
        nastaveni.Odpovedi = odpovedi;
        nastaveni.Ciselnik = QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK");
        nastaveni.Phs = QStringLiteral(VARDO_SAMPLES_DIR "/PHS");
        QString out, err;
        QTextStream o(&out), e(&err);
        const int vysledek = Spust((zacatek + p.Radky).split(QLatin1Char('\n')), nastaveni, o, e);
        EXPECT_EQ(vysledek, 0) << p.Nazev << ": " << err.toStdString();
        EXPECT_EQ(out, p.Ocekavane) << p.Nazev;
        if (!p.Zpravy.isEmpty())
            EXPECT_EQ(err, p.Zpravy == QLatin1String("-") ? QString() : p.Zpravy) << p.Nazev;
    }
}

} // namespace modelcalc::tests
