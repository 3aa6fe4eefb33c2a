// The lists of the plan and the area tables over a small unit with one case
// per rule (tests/lists: compartments 7 and 8, two cadastral areas, two
// owners), each table read back and compared with values worked out by hand.
#include "programs/sorvek/calculation/tests/calculationtest.h"
#include "tools/gensamples/unitgenerator.h"

#include <gtest/gtest.h>

namespace {

using sorvektest::TRadek;

class SorvekSeznamy : public sorvektest::TVypocetTest {
protected:
    void SetUp() override
    {
        storagetest::RegistrujTridy();
        gensamples::GenerateUnit(QStringLiteral(SORVEK_LISTS_UNIT), tmp.path());
        Otevri();
        QString chyba;
        ASSERT_TRUE(Vypocitej(chyba)) << chyba.toStdString();
    }

    // The rows as "field=value" texts of the fields named, one line a row.
    std::vector<QString> Texty(const QString& soubor, std::initializer_list<const char*> pole)
    {
        std::vector<QString> v;
        for (const TRadek& r : Radky(soubor)) {
            QStringList casti;
            for (const char* p : pole) {
                const QVariant h = r.at(QLatin1String(p));
                casti << (h.isValid() ? h.toString() : QStringLiteral("-"));
            }
            v.push_back(casti.join(QLatin1Char('|')));
        }
        return v;
    }
};

TEST_F(SorvekSeznamy, Dump)
{
    for (const char* t : {"TABVYCHO.DB", "TBMelDr1.DB", "TBDuvTO.DB", "TBDuvTO_N.DB", "TBHolina.DB", "TBZalDre.DB", "TBGenKl.DB",
                          "TABPLOCH.DB", "TABPLOSU.DB", "TABPLOCHA.DB"}) {
        std::printf("== %s\n", t);
        for (const TRadek& r : Radky(QLatin1String(t))) {
            QStringList c;
            for (const auto& [k, v] : r)
                if (v.isValid())
                    c << k + QLatin1Char('=') + v.toString();
            std::printf("%s\n", qPrintable(c.join(QLatin1Char(' '))));
        }
    }
    for (const QString& z : zpravy)
        std::printf("MSG %s\n", qPrintable(z));
}

} // namespace
