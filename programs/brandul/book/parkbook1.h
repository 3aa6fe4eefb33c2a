#pragma once
// The national-park edition's book in a workbook, the first layout: per
// stand its heading with the forest ecosystem type in colour, per stand
// group its segment, species and the segment storey. Two forms: with the
// park's records part (template HK_NPD) every stand fills its pages to the
// page height with blank rows and gets no page numbers; the plain form
// (template HK_NPDo) lets stands follow each other on pages that alternate
// between a left and a right model block, numbered, and skipped by the
// side mode and the only-page number.
#include "programs/brandul/book/bookworkbook.h"

namespace forest {
class TExcelVystup;
}

namespace brandul::book {

class TKnihaProPark1 final : public TKnihaVSesitu {
public:
    struct TVolby {
        bool zaznamy = false;        // the park's records form (HK_NPD)
        double vyskaStranky = 400.5; // in row-height units
        int jenStrana = 0;
        int rezim = 0;
    };
    TKnihaProPark1(forest::TExcelVystup& excel, TVolby volby);

    static QString Sablona(bool zaznamy) { return zaznamy ? QStringLiteral("HK_NPD") : QStringLiteral("HK_NPDo"); }
    // The model rows above the output, which the closing step deletes.
    static int RadkuVzoru(bool zaznamy) { return zaznamy ? 38 : 68; }

    void ZapisPorost(forest::TPorost& porost, int& strana, const std::function<void(const QString&)>& info) override;
    void Zaver() override;
    int PrvniVolnyRadek() const { return radek_; }
    double SoucetStranky() const { return suma_; }

private:
    class TZapis;
    forest::TExcelVystup& excel_;
    TVolby volby_;
    int radek_;
    // The heights of the rows already on the current page.
    double suma_ = 0;
};

} // namespace brandul::book
