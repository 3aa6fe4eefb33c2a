#pragma once
// The unit header and program options dialog: the header of the unit (name,
// code, validity) edited in place, the editor's working options that the
// opener sets and reads back, the four computation options written to
// PHS.INI [ObecneParametry] on closing and the location of the GIS area
// table P0110 (PHS.INI and vzv.ini [DATABASE] BRENK, written only when it
// changed).
#include "framework/kernel/persistent.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace forest {
class TLesniMnozina;
class TObecnyLesniPrvek;
namespace ui {
class TStringGridMuj;
class TStringGridMujJednoPole;
}
} // namespace forest

namespace melvoj {

// The options of the lower half, as the opener gives and takes them.
struct TVolbyHlavicky {
    QString UkladatNaDiskPo = QStringLiteral("Oddeleni"); // "Oddeleni", "Dilci", "Porostu", "PorSkupine", "JenTlacit"
    int UrovenPloch = 0;                                 // 0 compartment … 3 stand group
    QString Katastr = QStringLiteral("DleDat");           // "KU6mist", "KU9mist", "DleDat"
    bool BezKury = false;
    bool PtatSeNaUkladani = true;
    bool MZD999 = false;
    bool ZablokovatZmenyVPHS = false;
    bool nesklepStOzn = false;
    bool nesklepOchrPrir = false;
    bool doplnujTextyZKategPor = false;
    bool PocitatHSdleJastrelPostaru = true;
    bool CiselnikZvlStBezOchrPrir = true;
    bool DoplnovatKtgZvlOchrZeSamostTabulek = true;
    bool BON_R_DleVyhlOcen2008 = false;
};

// The PHS.INI keys of [ObecneParametry] the dialog writes, in their order.
QStringList KlicePocetnichVoleb();

class TFHla2000 final : public QDialog {
public:
    // `lhc`: the header element; `adresarDat`: the unit's data directory;
    // `adresarPHS`: its management-set directory (PHS.INI); `adresarProgramu`:
    // where vzv.ini lies.
    TFHla2000(forest::TObecnyLesniPrvek& lhc, const QString& adresarDat, const QString& adresarPHS,
              const QString& adresarProgramu, QWidget* parent = nullptr);
    ~TFHla2000() override;

    void NastavVolby(const TVolbyHlavicky& volby);
    TVolbyHlavicky Volby() const;
    // Fills the fields from the element and the P0110 location from the files.
    void Napln();
    // "Najdi adr. P0110".
    void NajdiP0110();

    void done(int result) override;

    forest::ui::TStringGridMujJednoPole* PoleNazev;
    forest::ui::TStringGridMujJednoPole* PoleKod;
    forest::ui::TStringGridMujJednoPole* PoleOd;
    forest::ui::TStringGridMujJednoPole* PoleDo;
    // The header's values in one row, over a set that only refers to the
    // element: the element stays in the unit.
    forest::ui::TStringGridMuj* stGrmLhc;
    QLineEdit* EdAdrZevlo;
    QLineEdit* EdAdrP0110;
    QPushButton* ButNajP0110;
    QRadioButton *RadButOdd, *RadButDil, *RadButPor, *RadButPSK, *RadButTlac;
    QRadioButton *RadButOddNaraz, *RadButPostup;
    QRadioButton *RadButNactOdd, *RadButNactDil, *RadButNactPor, *RadButNactPsk;
    QRadioButton *RadButKU6, *RadButKU9, *RadButKUDleDat;
    QCheckBox *Ch_BezKury, *Ch_PtatNaUkla, *Ch_MZD999, *Ch_ZablokovatZmenyVPHS, *Ch_nesklepStOzn,
        *Ch_nesklepOchrPrir, *Ch_doplnujTextyZKategPor, *Ch_PocitatHSdleJastrelPostaru,
        *Ch_CiselnikZvlStBezOchrPrir, *Ch_DoplnovatKtgZvlOchrZeSamostTabulek, *Ch_BON_R_DleVyhlOcen2008;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Writes the computation options and, when it changed, the P0110 location.
    void UlozNaZavreni();
    QString PhsIni() const;
    QString VzvIni() const;

    forest::TObecnyLesniPrvek& lhc_;
    QString adresarDat_;
    QString adresarPHS_;
    QString adresarProgramu_;
    framework::TOwned<forest::TLesniMnozina> mnozinaLhc_;
};

} // namespace melvoj
