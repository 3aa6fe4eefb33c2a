#pragma once
// Form heights (the notebook's "JVT") from the coefficient rows of
// Rel_Koef.DB joined to the species of Rel_drev.DB, and the species group
// map that chooses the volume equations of the table stock.
#include <QString>

#include <map>
#include <vector>

namespace davudere {

// One coefficient row: the form height A + B·h + C·h² for
// MIN_VEK ≤ age < MAX_VEK and MIN_D ≤ d < MAX_D.
struct TKoefDrev {
    double MinVek = 0, MaxVek = 0, MinD = 0, MaxD = 0;
    double A = 0, B = 0, C = 0;
};

// One species code's entry: the scalars of its first row and every row in
// load order.
struct TRElDrev {
    int Nkod = 0;
    QString CkodRel;
    int NkodRel = 0;
    std::vector<TKoefDrev> Koeficienty;
};

class TKoeficienty {
public:
    // LoadHeightCoefficients: the rows of Rel_Koef joined to Rel_drev on
    // NKOD_REL from the directory `adresar` (a species' rows in Rel_Koef's
    // order, species in Rel_drev's order).
    void Nacti(const QString& adresar);
    // FreeHeightCoefficients.
    void Uvolni() { drevy_.clear(); }

    // Adds a row of a species (the first row of a code sets its scalars).
    void Pridej(const QString& ckod, int nkod, const QString& ckodRel, int nkodRel, const TKoefDrev& koef);

    // FormHeight: the first row of the code (any letter case) whose ranges
    // hold the age and the mean diameter; 0 when there is none.
    double FormHeight(const QString& kod, int vek, double d, double h) const;

    bool Prazdne() const { return drevy_.empty(); }

private:
    struct TBezVelikosti {
        bool operator()(const QString& a, const QString& b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
    };
    std::map<QString, TRElDrev, TBezVelikosti> drevy_;
};

// The group of the volume equations of a species code (letter case
// ignored): "sm", "bk", …, "ker"; empty for a code the map lacks.
QString SkupinaDreviny(const QString& kod);

// The map's lines "CODE=group" in their order.
const std::vector<std::pair<const char*, const char*>>& MapaSkupin();

} // namespace davudere
