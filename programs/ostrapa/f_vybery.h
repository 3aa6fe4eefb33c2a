#pragma once
// The parameter windows of the selections: the criteria "S_UrOkr" (every
// edit "*" when it opens) and the class choice "FSPSedlanVyb".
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

// The class chosen in "FSPSedlanVyb" however it is closed: 1 to 4 by the
// radio button (the first two only, captioned for the species share, with
// `dreviny`).
int ZvolTridu(bool dreviny, QWidget* parent);

} // namespace ostrapa
