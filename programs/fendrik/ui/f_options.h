#pragma once
// Fendrik's options window "Volitelná nastavení": which stands the outlook
// takes and where the first decade's fellings come from, and the number of
// decades. "Zpět" puts back the states the window was shown with.
#include "programs/fendrik/vypocet.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace fendrik {

class TFOptions final : public QDialog {
public:
    explicit TFOptions(QWidget* parent = nullptr);

    // The options as last confirmed (the decades only by "Potvrdit").
    TVolby Volby() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Potvrdit();
    void Zpet();

    QCheckBox* CBOchr;
    QCheckBox* CBZony;
    QRadioButton* RBModel;
    QRadioButton* RBSkut;
    QRadioButton* RBEtat;
    QRadioButton* RBModelProb;
    QRadioButton* RBSkutProb;
    QRadioButton* RBEtatProb;
    QComboBox* CBPocDec;
    std::array<bool, 8> snimek_{};
    int dekad_ = 4;
};

} // namespace fendrik
