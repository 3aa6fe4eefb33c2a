#pragma once
// The management book written stand by stand into a workbook made from
// the template vzorPok1: the template's model rows of the left and the
// right page are copied to the end of the output and filled, the heights
// of the rows of a page are summed, and a manual page break (with the
// stand heading again) comes wherever the next stand group would
// overflow the page height.
#include "programs/brandul/book/bookworkbook.h"

#include <QString>

#include <functional>

namespace forest {
class TExcelVystup;
class TPorost;
} // namespace forest

namespace brandul::book {

struct TVolbyExcelu {
    bool majitel = false;          // ChMajitel
    bool druhMajetku = false;      // ChDruh_Maj
    bool dilecIPorost = false;     // ChiDiliPor
    bool porostMistoDilce = false; // ChPorost1
    bool nasobnost = false;        // ChNasobnost
    bool nasobnostZasahu = false;  // CH_NasobZasah
    bool vymera = false;           // Ch_Vymeru
    bool relBonDleStandardu = false; // ChRelBon
    bool nulaVImisich = false;     // Ch0VImisich
    bool kvalitaDreva = false;     // CH_KvalDr
    bool sousePlochaDreviny = false; // Ch_mistoSousiRedPlDreviny
    bool usek = false;             // Ch_Usek
    bool olh = false;              // Ch_olh
    bool polesi = false;           // Ch_misto_Rev_polesi
    int rezim = 0;                 // the side mode
    double vyskaStranky = 400.5;   // EdVyskaStrankyVmm: the page height in row-height units
};

// The first row of the output and the rows the closing step deletes.
constexpr int kPrvniRadekExcelu = 28;

class TKnihaDoExcelu final : public TKnihaVSesitu {
public:
    TKnihaDoExcelu(forest::TExcelVystup& excel, TVolbyExcelu volby);
    // Appends the stand's pages at the first free row; `strana` grows by
    // the pages begun. `info` shows the group being written.
    void ZapisPorost(forest::TPorost& porost, int& strana, const std::function<void(const QString&)>& info = {}) override;
    // Deletes the template rows 1 to 28, so that the sheet begins with the first stand.
    void Zaver() override;
    int PrvniVolnyRadek() const { return radek_; }

private:
    class TZapis;
    forest::TExcelVystup& excel_;
    TVolbyExcelu volby_;
    int radek_ = kPrvniRadekExcelu;
};

} // namespace brandul::book
