#pragma once
// The parameter windows of the conversions: the criteria "S_UrOkr" (every
// edit "*" when it opens), the class choice "FSPSedlanVyb" and the change by
// condition "FSP_PodmUpr".
#include "programs/ostrapa/prevody/kroky.h"
#include "programs/ostrapa/prevody/vybery.h"

#include <QDialog>

namespace ostrapa {

class TS_UrOkr final : public QDialog {
public:
    explicit TS_UrOkr(QWidget* parent = nullptr);
    // True when left by "Vybrat".
    bool Vybrat() const { return vybrat_; }
    // The texts of the controls by name, the check box as "1" or "0".
    TKriteria Kriteria() const;

private:
    bool vybrat_ = false;
};

// The condition frame (condition, property, value) and the replacement
// frame (replaced text, replacing text) of the change by condition.
class TFSP_PodmUpr final : public QDialog {
public:
    explicit TFSP_PodmUpr(QWidget* parent = nullptr);
    // True when left by "Provést změny".
    bool Provest() const { return provest_; }
    // The five texts as entered.
    TPodminka Podminka() const;

private:
    bool provest_ = false;
};

// The class chosen in "FSPSedlanVyb" however it is closed: 1 to 4 by the
// radio button (the first two only, captioned for the species share, with
// `dreviny`).
int ZvolTridu(bool dreviny, QWidget* parent);

} // namespace ostrapa
