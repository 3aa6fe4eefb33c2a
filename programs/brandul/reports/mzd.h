#pragma once
// The average share of soil-improving and stabilising species (MZD) by
// management set: every storey weighted by its regenerated area, the
// prescribed share of its set and the share the plan gives it, into the
// work table "MZD_Proc.db"; its preview, its workbook "ProcMZD" and the
// previews of the PHS tables behind it.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace forest {
class TEtaz;
class TLesniCelek;
class TOddeleni;
class TPorostniSkupina;
} // namespace forest

namespace brandul::reports {

struct TRadekMZD {
    qint32 HS = 0;
    double SumPrcVyhl = 0;
    double PloTezProc = 0;
    double SumPrcLHP = 0;
    double SumPlocha = 0;
    std::optional<double> PrcVyhl;
    std::optional<double> PrcLHP;
};

// The weight percentage of a storey: its felling percentage; when that is
// 0 and its renewal felling exceeds 0.005 ha, the felling's share of the
// group's area (rounded half to even); 100 at age 0.
qint32 VahaEtazeMZD(double procHS, double toP, double plochaSkupiny, qint32 vek);

class TPrumerMZD {
public:
    // Messages of management set 287 below its 70 % go to `hlaseni`.
    explicit TPrumerMZD(std::function<void(const QString&)> hlaseni) : hlaseni_(std::move(hlaseni)) {}
    void PridejEtaz(forest::TEtaz& etaz, forest::TPorostniSkupina& skupina);
    // One storey's values: its set, the set's prescribed share, the planned
    // share, the weight percentage and its area.
    void Pridej(qint32 hs, qint32 mzdDleHS, qint32 mzdi, qint32 vaha, double plocha, const QString& oznaceni);
    void PridejOddeleni(forest::TOddeleni& odd);
    // The averages of the sets whose weighted area exceeds 0.001 ha and
    // their sums divided by 100; the others stay as summed.
    std::vector<TRadekMZD> Vysledek() const;

private:
    std::function<void(const QString&)> hlaseni_;
    std::vector<TRadekMZD> radky_;
};

// "MZD_Proc.db" with the rows in their order, written beside and renamed in.
void UlozTabulkuMZD(const QString& cesta, const std::vector<TRadekMZD>& radky);
// Every compartment of the unit into the work table at `cesta`; false with
// a message when the unit is no Paradox set.
bool VypoctiPrumerMZD(forest::TLesniCelek& celek, const QString& cesta, QStringList& zpravy);

// The workbook "ProcMZD" from the template at `sablona` over the work
// table's rows; answers the two averages written at "Suma1" and "Suma2"
// (empty when no storey is regenerated). Throws with a Czech message
// naming the template and a missing name.
struct TPrumeryMZD {
    std::optional<double> Vyhlaska;
    std::optional<double> Plan;
};
TPrumeryMZD SesitMZD(forest::TLesniCelek& celek, const QString& sablona, const std::vector<TRadekMZD>& radky,
                     const QString& cil);
std::vector<TRadekMZD> NactiTabulkuMZD(const QString& cesta);

void RegisterMzdCommands();

} // namespace brandul::reports
