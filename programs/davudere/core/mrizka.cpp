/*
 * Keeps the grid's texts in one vector, row after row, and converts between cell texts and
 * numbers. Reads and writes check their bounds first, and changes raise a counter that views can
 * compare.
 */
#include "programs/davudere/core/mrizka.h"

#include "platform/text/numbers.h"

#include <algorithm>

namespace davudere {

void TMrizka::NastavVelikost(int sloupcu, int radku)
{
    // Negative sizes count as 0, which gives an empty grid.
    sloupcu = std::max(0, sloupcu);
    radku = std::max(0, radku);
    if (sloupcu == sloupcu_ && radku == radku_)
        return;
    // The width is part of a cell's index, so a resize has to move the texts: going from 3 columns
    // to 2, cell (1,1) moves from index 4 to index 3. The old sizes must stay in place until the
    // copying is done.
    std::vector<QString> nove(size_t(sloupcu) * size_t(radku));
    for (int r = 0; r < std::min(radku, radku_); ++r)
        for (int c = 0; c < std::min(sloupcu, sloupcu_); ++c)
            nove[size_t(r) * size_t(sloupcu) + size_t(c)] = std::move(bunky_[size_t(r) * size_t(sloupcu_) + size_t(c)]);
    bunky_ = std::move(nove);
    sloupcu_ = sloupcu;
    radku_ = radku;
    ++zmena_;
}

QString TMrizka::Bunka(int sloupec, int radek) const
{
    if (sloupec < 0 || radek < 0 || sloupec >= sloupcu_ || radek >= radku_)
        return {};
    return bunky_[size_t(radek) * size_t(sloupcu_) + size_t(sloupec)];
}

void TMrizka::NastavBunku(int sloupec, int radek, const QString& text)
{
    if (sloupec < 0 || radek < 0 || sloupec >= sloupcu_ || radek >= radku_)
        return;
    QString& bunka = bunky_[size_t(radek) * size_t(sloupcu_) + size_t(sloupec)];
    if (bunka != text) {
        bunka = text;
        ++zmena_;
    }
}

void TMrizka::Vymaz()
{
    for (QString& b : bunky_)
        b.clear();
    // The counter rises even if the cells were already blank, unlike in NastavBunku, where an
    // equal text changes nothing.
    ++zmena_;
}

std::vector<QString> TMrizka::Radek(int radek) const
{
    std::vector<QString> texty;
    // A row outside the grid still gives one empty text per column, since Bunka answers for it.
    for (int c = 0; c < sloupcu_; ++c)
        texty.push_back(Bunka(c, radek));
    return texty;
}

double CtiCislo(const QString& text, double vychozi)
{
    const QString oriznuty = text.trimmed();
    if (oriznuty.isEmpty())
        return vychozi;
    const QChar oddelovac = platform::DecimalSeparator();
    double hodnota = 0;
    if (!platform::ReadPlainDecimal(oriznuty, QStringView(&oddelovac, 1), &hodnota))
        return vychozi;
    return hodnota;
}

QString TextCisla(double hodnota) { return platform::FormatGeneral(hodnota, 15); }

} // namespace davudere
