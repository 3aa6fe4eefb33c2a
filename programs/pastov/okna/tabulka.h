#pragma once
// " Souhrn ": the summary of the notebook's stand by species, computed and
// stored with the stand by "Výpočet a uložení do databáze"; printing the
// stand report and writing the workbook from here.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QTableWidget;

namespace pastov {

struct TProgram;
class TFPastovSest;
class TFFormOne;
class TFPopisPor;

class TTabulka final : public QDialog {
public:
    TTabulka(TProgram& program, TFPastovSest& sestava, TFFormOne& sesit, TFPopisPor& popis, QWidget* parent);
    ~TTabulka() override;

    // Shows the stand's species (and computes when the area is above 0).
    void Zobraz();
    // "Výpočet a uložení do databáze"; false on a bad area.
    bool Vypocitej();

private:
    void NaplnMrizku(bool vypocteno);
    void ZobrazOznaceni();

    TProgram& program_;
    TFPastovSest& sestava_;
    TFFormOne& sesit_;
    TFPopisPor& popis_;
    QTableWidget* mrizka_;
    QLineEdit* plocha_;
    QLineEdit* zakmeneni_;
    QCheckBox* koment_;
    std::vector<QLineEdit*> oznaceni_;
};

} // namespace pastov
