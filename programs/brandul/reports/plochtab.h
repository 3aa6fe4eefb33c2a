#pragma once
// The area table with the land-register parcels each stand lies on
// ("Ploch.tab.vč. parcel"): the parcel overlap table merged per stand and
// parcel, the stands' areas from the unit, into "PlochTab" from the
// template of "sablonyKnih".
#include <QString>
#include <QStringList>

#include <vector>

namespace forest {
class TExcelVystup;
class TLesniCelek;
class TParcelyDlePorSkupin;
} // namespace forest

namespace brandul::reports {

// The merged parcel rows of the overlap table at `cesta`, sorted by
// compartment, stand and parcel; the set that owns them lives as long as
// this object.
class TParcelyTabulky {
public:
    explicit TParcelyTabulky(const QString& cesta);
    ~TParcelyTabulky();
    TParcelyTabulky(const TParcelyTabulky&) = delete;
    TParcelyTabulky& operator=(const TParcelyTabulky&) = delete;
    const std::vector<forest::TParcelyDlePorSkupin*>& Radky() const { return radky_; }

private:
    struct TSady;
    std::unique_ptr<TSady> sady_;
    std::vector<forest::TParcelyDlePorSkupin*> radky_;
};

// Writes the rows into the current workbook of `excel` (sheet "List1" of
// "PlochTab"), loading their compartments from the unit. Rows whose
// compartment or stand the unit lacks are named in `zpravy` and left out.
// Answers the number of parcel rows written.
int ZapisPlochTab(forest::TLesniCelek& celek, forest::TExcelVystup& excel,
                  const std::vector<forest::TParcelyDlePorSkupin*>& radky, QStringList& zpravy);

void RegisterParcelCommands();

} // namespace brandul::reports
