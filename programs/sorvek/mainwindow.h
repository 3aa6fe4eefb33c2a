#pragma once
// The main window of Sorvek: the unit's header, the "Osnova" box and the
// whole main menu; the progress window of the calculation and the dialog
// of its optional settings.
#include "programs/sorvek/session.h"

#include <QDialog>
#include <QMainWindow>

#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTimer;

namespace sorvek {

class TSestavy;
class TFWordOle;

// "Volitelná nastavení výpočtu".
class TFNastVyp final : public QDialog {
public:
    explicit TFNastVyp(QWidget* parent);
    QCheckBox *CBOdkor, *CBDoRTF, *CBDoExceku, *CB32eInd;
};

// The progress window of the calculation with "Zruš".
class TFHlaska1 final : public QDialog {
public:
    explicit TFHlaska1(QWidget* parent);
    QProgressBar* Gauge1;
    QLineEdit* Edit1;
    QLabel* LSKurou;
    QTimer* Timer1; // moves the gauge every 2000 ms
    int Pocitadlo = 0;
    bool PrerusitVypocet = false;
};

class TFSorvekMn final : public QMainWindow {
public:
    explicit TFSorvekMn(TRelace& relace);
    ~TFSorvekMn() override;
    // Opens the unit of `data` (empty: the directory is asked for); false
    // when the program is to end.
    bool OtevriLHC(const QString& data);

private:
    void VytvorMenu();
    // The printout context of the open unit, its messages as boxes.
    TSestavy& Sestavy();
    // A print entry whose errors are shown.
    static void Tiskni(TSestavy& s, const std::function<void(TSestavy&)>& tisk);
    void Tabulka11Click();
    void Volitelnnastaven1Click();
    void OsnovaClick();
    TRelace& relace_;
    QLineEdit *ECestaData, *ELHCNaz, *ELHCKod, *ELHPOD;
    QCheckBox* Osnova;
    QAction* ZPS; // "Zrušit pracovní soubory", unchecked at start
    TFNastVyp* nastaveni_;
    TFHlaska1* hlaska_;
    TFWordOle* word_;
    bool odkorneneZasoby_ = true, ukladatDoXLS_ = true, ukladatDoRTF_ = true;
    bool plochovaTabulkaVymery_ = true; // the area reports' variant: výměry at start
};

} // namespace sorvek
