#pragma once
// "Výškový grafikon": the measured heights of a species, the height curve
// fitted through them and the proposed mean-stem height at the mean-stem
// diameter. Only OK writes into the record (the mean diameter used and the
// height).
#include "programs/pastov/core/porost.h"
#include "programs/pastov/core/vyskovy.h"

#include "platform/charts/chart.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QTableWidget;

namespace pastov {

// The curve of the chosen height model from 7 cm to 1.2 times the largest
// diameter (at least 50 cm) in 50 steps, points of negative height left out.
std::vector<QPointF> BodyKrivky(const TStredniVyska& vyska, const std::vector<TMereni>& mereni);

class TFVyskGraf final : public QDialog {
public:
    explicit TFVyskGraf(QWidget* parent);
    // Shows the graph for the record (`stredniTloustka` the notebook's mean
    // diameter); true when the user confirmed: the record then holds the
    // mean diameter used and the proposed height. Nothing is shown (false)
    // when the record has no measured heights.
    bool Ukaz(TManual225& zaznam, double stredniTloustka);

    const platform::charts::TChart& Graf() const { return graf_; }
    double VyslednaVyska() const { return vysledna_; }

private:
    QTableWidget* mrizka_;
    QLabel* obraz_;
    QLabel* model_;
    QLineEdit* tloustka_;
    QLineEdit* vyska_;
    platform::charts::TChart graf_;
    double vysledna_ = 0;
};

} // namespace pastov
