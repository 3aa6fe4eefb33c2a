#pragma once
// The rows a printed list or area report runs over, read from its work
// table once.
#include "platform/print/report/report.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace sorvek {

struct TDataSestavy {
    QStringList Pole;
    std::vector<QVariantList> Radky;
    int Sloupec(const QString& pole) const; // -1 when there is none (any case)
    QVariant Hodnota(const QVariantList& radek, const QString& pole) const;
};

// The rows of `soubor` in `adresar` in its order; those `filtr` passes.
// Throws std::exception with the data layer's message, or when the
// table's last calculation did not finish (OverDokonceniVypoctu).
TDataSestavy NactiTabulku(const QString& adresar, const QString& soubor,
                          const std::function<bool(const TDataSestavy&, const QVariantList&)>& filtr = {});

// The rows by the species code `Kod`, a species without one first (the
// afforestation by species).
void SeradPodleKodu(TDataSestavy& data);

// An area report's variant: with `vymery` the measured-area columns under
// the area columns' names; every figure that is not above zero empty, and
// the codes of non-forest and other land only beside an area.
void VyberVariantu(TDataSestavy& data, bool vymery);

// The fields the report's items read that the data lack.
QStringList ChybejiciPole(const platform::print::TReport& r, const TDataSestavy& data);

} // namespace sorvek
