#pragma once
// The compartments of an opened unit as the compartment selector switches
// them: listed from the unit's compartment table, loaded one at a time in
// place of the held one, and saved with what changed.
#include "forest/ui/comboodd.h"

namespace forest {
class TLesniCelek;
class TTransforDleMajiteleMN;
} // namespace forest

namespace forest::ui {

class TOddeleniCelku : public TCelekOddeleni {
public:
    // The unit is not owned; `bezBarev` is its colour switch.
    explicit TOddeleniCelku(TLesniCelek& celek, bool bezBarev = true) : celek_(celek), bezBarev_(bezBarev) {}

    QStringList SeznamOddeleni() override;
    TOddeleni* AktualniOddeleni() override;
    TOddeleni* NactiMisto(const QString& cislo, QStringList& zpravy) override;
    bool UlozOddeleni(TOddeleni& oddeleni, QString& chyba) override;

    // The unit's owner-based designation changes (not owned), applied to
    // every compartment loaded; none while nullptr.
    TTransforDleMajiteleMN* ZmenyDleMajitele = nullptr;

private:
    TLesniCelek& celek_;
    bool bezBarev_;
};

} // namespace forest::ui
