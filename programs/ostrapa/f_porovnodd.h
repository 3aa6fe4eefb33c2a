#pragma once
// The choice of the compared properties: one check box per stored property
// of each entity class, grouped in columns, the choices kept in
// Porovnavat.ini beside the program (read on show, written on every close).
#include "programs/ostrapa/prevody/porovnani.h"

#include <QDialog>

#include <map>

class QCheckBox;

namespace ostrapa {

class TFPorovnOdd final : public QDialog {
public:
    TFPorovnOdd(TNastaveniPorovnani& nastaveni, const QString& ini, QWidget* parent = nullptr);
    // True when left by "Porovnej".
    bool Porovnat() const { return porovnat_; }

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    // The check boxes into the settings, resp. back.
    void Prevezmi();
    void Ukaz();

    TNastaveniPorovnani& nastaveni_;
    QString ini_;
    std::map<QCheckBox*, TPorovnavanaVlastnost*> boxy_;
    bool porovnat_ = false;
};

} // namespace ostrapa
