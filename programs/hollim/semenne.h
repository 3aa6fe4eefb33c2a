#pragma once
// Hollim's table TGENKL.DB: one row for every species row of genetic class
// A or B, with its stand group's and storey's designations and values.
#include "programs/ctenidat/cteni.h"

namespace forest {
class TLesniCelek;
class TLHC;
} // namespace forest

namespace hollim {

// The columns of TGENKL.DB in their order.
void PoleTabulky(platform::db::TFieldDefs& pole);

// The text after the first "-" (the whole text without one).
QString ZaPomlckou(const QString& text);
// The forest vegetation zone: the first character of the forest type as a
// number, 0 when it is not a digit.
int LvsZLesnihoTypu(const QString& lt);
// False when the regeneration felling exceeds the felling percentage of the
// stock (equality is true).
bool PodleModelu(double drTo, double mTezProc, double drZasCel);

class THakyHollim final : public ctenidat::THaky {
public:
    // `lhc`: the unit's header, captured at the start of the run.
    THakyHollim(platform::db::TTable& tabulka, forest::TLHC& lhc) : tabulka_(tabulka), lhc_(lhc) {}
    void PredPorostem(forest::TPorost& porost) override { porost_ = &porost; }
    void PredSkupinou(forest::TPorostniSkupina& skupina) override { skupina_ = &skupina; }
    void PredEtazi(forest::TEtaz& etaz) override { etaz_ = &etaz; }
    void ProDrevinu(forest::TDrevina& drevina) override;
    int Radku() const { return radku_; }

private:
    platform::db::TTable& tabulka_;
    forest::TLHC& lhc_;
    forest::TPorost* porost_ = nullptr;
    forest::TPorostniSkupina* skupina_ = nullptr;
    forest::TEtaz* etaz_ = nullptr;
    int radku_ = 0;
};

// TGENKL.DB of `adresarTabulek` made anew from the whole unit (filled
// beside and put in place when complete); the rows written, -1 when a run
// is already going on (its message in `zpravy`).
int ZpracujCelek(forest::TLesniCelek& celek, const QString& adresarTabulek, ctenidat::TCteniDat& cteni,
                 QStringList& zpravy);

// What the window and the command say when no species of the unit has the
// genetic class A or B (the list stays empty).
QString PrazdnySeznam();

} // namespace hollim
