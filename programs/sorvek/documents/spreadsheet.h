#pragma once
// Tabulky.xlsx in the work-table directory: the results of tables 1 to 6
// and of the felling indicators on seven sheets, always in Czech.
#include "programs/sorvek/calculation/driver.h"

namespace sorvek {

class TSesitTabulek final : public TVystupSesitu {
public:
    void Zapis(const TStavVypoctu& stav, const forest::TLHC& lhc) override;
    QString Soubor() const override { return QStringLiteral("Tabulky.xlsx"); }
};

} // namespace sorvek
