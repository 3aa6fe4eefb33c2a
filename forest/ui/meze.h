#pragma once
// The number ranges that tell non-forest land, other land and remaining
// land apart in the areas imported from the GIS tables: three lower limits
// kept per computer in "DUVOZAVU.INI" of the Windows directory (section
// "Global", shared with the GIS product), the dialog that edits them and
// the three tests of a designation.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace forest::ui {

struct TMezeOznaceni {
    int SpodniMezBezlesi = 100;
    int SpodniMezJine = 500;
    int SpodniMezOstatni = 900;
};

// The limits in force (the defaults until NactiMeze runs).
TMezeOznaceni& MezeOznaceni();
// The INI file of the limits.
QString SouborMezi();
// Reads the three limits; a missing file or key gives the default.
void NactiMeze();
// Writes the three limits; false with a Czech message when it cannot.
bool UlozMeze(QString& chyba);

// Whether the designation is a plain number (its digits alone equal the
// trimmed text) in the range of that kind of land.
bool JeOznaceniBezlesi(const QString& oznaceni);
bool JeOznaceniJinehoPozemku(const QString& oznaceni);
bool JeOznaceniOstatni(const QString& oznaceni);

// "Nejnižší možná čísla pro označení": the three limits edited. OK checks
// all three texts before any limit changes; a text that is not a whole
// number is reported and the dialog stays open.
class TS_OznBZ : public QDialog {
    Q_OBJECT
public:
    explicit TS_OznBZ(QWidget* parent = nullptr);
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Potvrd();
};

} // namespace forest::ui
