#pragma once
// "Ochrana přírody": the nature-protection codes of one area element (a
// stand group, or a row of non-forest, other or remaining land): the single
// codes with their code-list combos, and the lists of European sites,
// national nature monuments and reserves in small grids. Every edit goes
// straight into the element; closing with codes that their code lists do not
// know asks first.
#include <QDialog>

#include <vector>

class QPushButton;

namespace forest {
class TLesniMnozina;
class TObecnyLesniPrvek;
namespace ui {
class TComboBoxMuj;
class TComboBoxCiselnikProGrid;
class TStringGridMuj;
class TStringGridMujJednoPole;
} // namespace ui
} // namespace forest

namespace melvoj {

// The process-wide sort switch of the protection code lists: by description
// when on, by code when off (vzv.ini [DATABASE] triditAbecedneCiselnikyOchrPrir).
bool& TriditAbecedneCiselnikyOchrPrir();

class TFOchrPrir final : public QDialog {
public:
    // `prvek`: the area element; `odd`, `dil`, `por`: the current compartment,
    // subcompartment and stand shown above (any may be null); `programDir`:
    // where vzv.ini and the folder "ciselnik" lie; `tabulkaSchu`: the unit's
    // list of contractually protected areas.
    TFOchrPrir(forest::TObecnyLesniPrvek& prvek, forest::TObecnyLesniPrvek* odd, forest::TObecnyLesniPrvek* dil,
               forest::TObecnyLesniPrvek* por, const QString& programDir, const QString& tabulkaSchu,
               QWidget* parent = nullptr);
    ~TFOchrPrir() override;

    // Binds the fields and grids and sorts the code lists.
    void Obnov();
    // "Třídit číselniky …": flips the sort switch and writes it to vzv.ini.
    void PrepniTrideni();
    // Entering, keys in and leaving a grid.
    void VstupDoGridu(forest::ui::TStringGridMuj* grid);
    void OpusteniGridu(forest::ui::TStringGridMuj* grid);

    void done(int result) override;

    forest::ui::TStringGridMujJednoPole* Pole(const char* vlastnost) const;
    forest::ui::TComboBoxMuj* Combo(const char* jmeno) const;
    forest::ui::TStringGridMuj* stGrmEVL;
    forest::ui::TStringGridMuj* stGrmNPP;
    forest::ui::TStringGridMuj* stGrmNPR;
    QPushButton* ButTridCisOchr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    forest::TLesniMnozina* SadaGridu(forest::ui::TStringGridMuj* grid) const;
    void PridejNulovy(forest::TLesniMnozina* sada);
    void OtevriVyber(forest::ui::TStringGridMuj* grid);

    forest::TObecnyLesniPrvek& prvek_;
    forest::TObecnyLesniPrvek* odd_;
    forest::TObecnyLesniPrvek* dil_;
    forest::TObecnyLesniPrvek* por_;
    QString programDir_;
    std::vector<forest::ui::TStringGridMujJednoPole*> pole_;
    std::vector<forest::ui::TComboBoxMuj*> comba_;
    std::vector<forest::ui::TStringGridMuj*> gridy_;
    std::vector<forest::ui::TComboBoxCiselnikProGrid*> vybery_;
    bool obsluha_ = true; // the grids' enter and exit handling is attached
};

} // namespace melvoj
