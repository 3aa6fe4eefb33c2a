#pragma once
// The management set that the unit's PHS rules prescribe for a storey: every
// species of the storey (or, without species, every afforestation row) asks
// the rules for its own set as a main and as a supporting species, and the
// set with the greatest share wins. The current rules find their rows by the
// stand's categories, special statuses and nature protection (jointly in
// one column or column by column), the older rules by a category-and-status
// text, tried in seven steps.
//
// A rule row may carry a condition text; it is evaluated on a presentation
// row of the unit positioned on the storey and the voting species. The row
// comes from the factory that the presentation-row library installs; while
// there is none, a row with a condition does not match and the reason says
// so. Each distinct condition text is parsed once.
#include "framework/kernel/element.h"
#include "framework/kernel/persistent.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace forest {

class TEtaz;
class TLHC;

// Makes the presentation rows on which rule conditions are evaluated.
class TTovarnaRadkuPodminek {
public:
    virtual ~TTovarnaRadkuPodminek() = default;
    // A new row presenting the unit at its current position; the caller owns
    // it. Conditions read the row's properties by name.
    virtual framework::TOwned<framework::TElement> NovyRadek(TLHC& lhc) = 0;
};

// Installs the factory (nullptr removes it); the previous one is freed.
void NastavTovarnuRadkuPodminek(std::unique_ptr<TTovarnaRadkuPodminek> tovarna);
TTovarnaRadkuPodminek* TovarnaRadkuPodminek();

// The set by the rules in force (the older ones while the program-wide
// switch PocitatHSdleJastrelPostaru is on); 0 with a reason when none.
qint32 HSdleJastrel(TEtaz& etaz, QString& duvod);
// The set by the older rules; the texts tried, in order, into `zkousene`.
qint32 HSdleStarychPravidel(TEtaz& etaz, QString& duvod, QStringList* zkousene = nullptr);

void InstallHospSoubor();

} // namespace forest
