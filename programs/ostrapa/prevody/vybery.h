#pragma once
// The selections into a new set: every compartment cut down to the stands
// and land rows that meet the criteria of "Výběry" (the controls of the
// window S_UrOkr by name), to the stand groups of one MZD class, or to the
// stand groups with a share of conifers; a compartment with nothing left
// is not stored.
#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace forest {
class TOddeleni;
class TTabulka;
} // namespace forest

namespace ostrapa {

// The criteria by control name; a control not named holds "*" (not used).
struct TKriteria {
    std::map<QString, QString> Hodnoty;
    QString Hodnota(const char* ovladac) const;
    bool Zapnuto(const char* ovladac) const; // the check box: "1"
};

// The edits of the window in their order, then its combo box and check box.
const char* const* OvladaceKriterii(int& pocet);
inline constexpr const char* kVybiratEVL = "ChVybiratEVL_PO_Zvlst55_56";

// The selection by criteria, with the cadastre-district table (opened
// only when the district criterion is used). False with a Czech message
// before anything is read: a name that is no control, a KAT_PAR_KOD that
// is no whole number, a district without its table.
class TVyberDleKriterii {
public:
    TVyberDleKriterii();
    ~TVyberDleKriterii();
    bool Priprav(const TKriteria& kriteria, const QString& tabulkaReviru, QString& chyba);
    bool operator()(forest::TOddeleni& odd, QString& chyba);

private:
    TKriteria k_;
    std::unique_ptr<forest::TTabulka> revir_;
};

// The selections by class (1 to 4; 0 none chosen).
bool VyberDleTridyMZD(forest::TOddeleni& odd, int trida);
bool VyberDleDrevin(forest::TOddeleni& odd, int trida);

} // namespace ostrapa
