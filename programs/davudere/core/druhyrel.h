#pragma once
// The species of Rel_drev.DB beside the program: code, number and Czech
// name, in the order of their numbers (the species dialog's order).
#include <QString>

#include <vector>

namespace davudere {

struct TDruhRel {
    QString Ckod;
    int Nkod = 0;
    QString Popis;
};

class TDrevinyRel {
public:
    void Nacti(const QString& adresarProgramu);
    const std::vector<TDruhRel>& PodleCisla() const { return poradi_; }
    // NKOD of the first row (in the table's order) whose code equals
    // `ckod`; 0 when none does.
    int Cislo(const QString& ckod) const;

private:
    std::vector<TDruhRel> tabulka_; // the table's order
    std::vector<TDruhRel> poradi_;  // by number
};

// A conifer: species number below 40.
inline bool JeJehlican(int nkod) { return nkod < 40; }

} // namespace davudere
