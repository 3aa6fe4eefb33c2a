#pragma once
// The questions of Dotazy() shown in the suite's own forms. A program
// installs it once: dialogs::SetDotazy(&dotazy).
#include "dialogs/questions/questions.h"

class QWidget;

namespace dialogs {

class TDotazyQt final : public TDotazy {
public:
    explicit TDotazyQt(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    TOdpovedDotazu AnoNe(const TDotazAnoNe& dotaz) override;
    bool Text(TDotazText& dotaz) override;
    bool Prihlaseni(TPrihlaseni& prihlaseni) override;
    bool VolbaLHC(TVolbaLHC& volba) override;
    void VolbaODDID(TVolbaODDID& volba) override;
    bool UkonceniTransakce() override;

private:
    QWidget* parent_;
};

} // namespace dialogs
