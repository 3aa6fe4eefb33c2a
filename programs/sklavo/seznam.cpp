/*
 * Turns an entry into the texts of one list row and computes the deviation that the list and the
 * workbook show. The titles, the widths and the texts of a row belong together by position, so a
 * column added or moved must change in all three places and in kSloupcuSeznamu.
 */
#include "programs/sklavo/seznam.h"

#include <algorithm>

namespace sklavo {

QStringList TitulkySeznamu()
{
    return {QStringLiteral("Kat"),      QStringLiteral("HS"),        QStringLiteral("Plocha"),  QStringLiteral("%"),
            QStringLiteral("u"),        QStringLiteral("o"),         QStringLiteral("Zásoba"),  QStringLiteral("Těž.mýtní"),
            QStringLiteral("TMý z %"),  QStringLiteral("odch. %"),   QStringLiteral("Tě.předm."), QStringLiteral("TPř z %"),
            QStringLiteral("Plo.mýt."), QStringLiteral("Zas.mýt."),  QStringLiteral("N. pas.")};
}

int ZnakuSloupce(int sloupec)
{
    static constexpr int kZnaku[kSloupcuSeznamu] = {3, 4, 8, 6, 3, 2, 8, 8, 8, 7, 8, 8, 7, 7, 7};
    return sloupec >= 0 && sloupec < kSloupcuSeznamu ? kZnaku[sloupec] : 0;
}

// The test comes first because the value is a divisor. Only the top is capped: 1500 placed against
// 100 would be 1400 and gives 999.99, while 0 against 704 gives -100.
double OdchylkaSesitu(double umistena, double zProcent)
{
    if (zProcent <= 0)
        return 999.99;
    return std::min((umistena - zProcent) / zProcent * 100, 999.99);
}

// Equality is tested before the division, so two zeros give 0 and not 999.99.
double Odchylka(double umistena, double zProcent) { return umistena == zProcent ? 0 : OdchylkaSesitu(umistena, zProcent); }

QStringList RadekSeznamu(const TSeznamHS& seznam, size_t index)
{
    // The index is not checked and back() needs an entry, so the list must not be empty.
    const TZaznamHS& z = seznam[index].Zaznam;
    const double celkem = seznam.back().Zaznam.Plocha();
    // Whole numbers not above 0 become an empty text, while the decimal columns print their zeros.
    // The widths in the formats align the numbers to the right.
    auto cele = [](const char* format, int n) { return n > 0 ? QString::asprintf(format, n) : QString(); };
    auto cislo = [](const char* format, double x) { return QString::asprintf(format, x); };
    return {z.Kategorie,
            z.Hs + z.Pripona,
            cislo("%8.2f", z.Plocha()),
            celkem > 0 ? cislo("%6.2f", z.Plocha() / celkem * 100) : QString(),
            cele("%3d", z.Obmyti),
            cele("%2d", z.ObnDoba),
            cislo("%8.0f", z.Hodnota(0, kZasoba)),
            cislo("%7.0f", z.Hodnota(0, kToUmistena)),
            cislo("%7.0f", z.Hodnota(0, kToZProcent)),
            cislo("%6.2f", Odchylka(z.Hodnota(0, kToUmistena), z.Hodnota(0, kToZProcent))),
            cislo("%7.0f", z.Hodnota(0, kTvUmistena)),
            cislo("%7.0f", z.Hodnota(0, kTvZProcent)),
            cislo("%7.2f", z.PlochaMytni),
            cislo("%7.0f", z.ZasobaMytni),
            cislo("%7.0f", z.NormalniPaseka)};
}

} // namespace sklavo
