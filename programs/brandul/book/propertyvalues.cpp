/*
 * Reads properties by name without letting an exception out, and sums the areas of stand groups by
 * walking the unit tree. PlochaSkupin starts the sum and PridejPlochy carries it by reference
 * through the levels.
 */
#include "programs/brandul/book/propertyvalues.h"

#include "forest/model/lookups.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"

#include <cmath>

namespace brandul::book {

QString Hodnota(framework::TElement& e, const char* jmeno)
{
    // Whatever is thrown counts as a missing property, so a caller cannot tell a failed read from
    // an empty value.
    try {
        return forest::Text(e, jmeno).trimmed();
    } catch (...) {
        return {};
    }
}

double CisloVlastnosti(framework::TElement& e, const char* jmeno)
{
    try {
        return forest::Realne(e, jmeno);
    } catch (...) {
        return 0;
    }
}

QString NenulovaCela(const QString& text)
{
    bool ok = false;
    const qint64 x = text.trimmed().toLongLong(&ok);
    // Returns the text, not the number: " 007 " gives "007". "0", "12.5" and a number too long for
    // 64 bits give nothing.
    return ok && x != 0 ? text.trimmed() : QString();
}

namespace {

void PridejPlochy(framework::TEntity& slozeny, double& suma)
{
    if (auto* skupina = dynamic_cast<forest::TPorostniSkupina*>(&slozeny)) {
        // Rounding before each addition affects the result: three groups of 0.004 end as 0.00,
        // although their plain sum 0.012 would round to 0.01.
        suma = std::round(suma * 100.0) / 100.0 + CisloVlastnosti(*skupina, "Plocha");
        return;
    }
    if (auto* odd = dynamic_cast<forest::TOddeleni*>(&slozeny)) {
        if (framework::TEntity* dilce = odd->DilecMN())
            PridejPlochy(*dilce, suma);
        return;
    }
    if (auto* dil = dynamic_cast<forest::TDilec*>(&slozeny)) {
        if (framework::TEntity* porosty = dil->GetPorostMN())
            PridejPlochy(*porosty, suma);
        return;
    }
    if (auto* por = dynamic_cast<forest::TPorost*>(&slozeny)) {
        if (framework::TEntity* skupiny = por->GetPorostniSkupinaMN())
            PridejPlochy(*skupiny, suma);
        return;
    }
    // Reached by the sets, whose elements are visited one by one. The units above return earlier,
    // having gone down through their own set; a null set adds nothing.
    for (int i = 0; i < slozeny.GetCount(); ++i)
        if (auto* prvek = dynamic_cast<framework::TEntity*>(slozeny.GetElement(i)))
            PridejPlochy(*prvek, suma);
}

} // namespace

double PlochaSkupin(framework::TEntity& slozeny)
{
    double suma = 0;
    PridejPlochy(slozeny, suma);
    return std::round(suma * 100.0) / 100.0;
}

} // namespace brandul::book
