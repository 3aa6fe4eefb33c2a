#pragma once
// Jastrel's window TFSp_PHSW: the five rule sets of the unit's PHS in five
// grids on seven pages, the description, and the save when it closes.
#include "programs/jastrel/phs/celekphs.h"

#include <QWidget>

class QCloseEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace forest::ui {
class TStringGridMuj;
}

namespace jastrel {

class TFSP_Help;

class TFSp_PHSW final : public QWidget {
    Q_OBJECT
public:
    // `zdroj`: the unit's data directory; empty: chosen when shown.
    TFSp_PHSW(QString zdroj, QString adresarNastaveni, QWidget* parent = nullptr);
    ~TFSp_PHSW() override;

    QTabWidget* pageContPHS;
    forest::ui::TStringGridMuj *StGrmLesTypPhs, *StGrmHospSoubPhs, *StGrmDrKtgPhs, *StGrmSpecPodHSPhs, *StGrmHSZasahPhs;
    QPushButton *ButSetr, *ButCopRadHS, *ButPridRadHS, *ButUbRadHS, *ButPridRadLT, *ButUbRadLT, *Button2;
    QPushButton *Button4, *ButSetr1, *ButZkopRadDrKtg, *ButPridRadKtgDr, *ButUbRadKtgDr;
    QRadioButton *RadioKtgZvl, *RadioOchrPrir;
    QPushButton *ButZkopHSZasah, *ButPridHSZasah, *ButUbHSZasah;
    QPushButton *Button1, *ButZkopSpPodm, *ButPridSpPodm, *ButUbSpPodm;
    QPushButton* Button3;
    QLabel *LFileVersion, *LPopisVerze;
    QPlainTextEdit* MemoPopis;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void NavazGridy();
    void Setrid(bool tabulkaHSNejdriv);
    void UberZasah();
    void Kontrola();
    void Import();
    void Uloz();

    QString zdroj_, adresarNastaveni_;
    TCelekPHS celek_;
    TFSP_Help* help_;
    bool ukazano_ = false;
};

} // namespace jastrel
