#pragma once
// The unit's progress window shown as the framework's one-bar progress
// form: created when a list starts, titled, and closed when it ends.
#include "unit/core/oknoprubehu.h"
#include "framework/textforms/gaugeform.h"

#include <QPointer>

namespace forest {

class TGaugeOknoPrubehu final : public TOknoPrubehu {
public:
    explicit TGaugeOknoPrubehu(QWidget* rodic = nullptr) : rodic_(rodic) {}
    ~TGaugeOknoPrubehu() override;

    // Each step lets pending window messages run, so the bar repaints.
    void Zacni(const QString& titulek, int maximum) override;
    void Posun(int hodnota) override;
    void Skonci() override;
    void Umisti(QPoint levyHorni) override { misto_ = levyHorni; }

    // The form while it is shown; nullptr otherwise.
    framework::TF_gaugeForm* Formular() const { return formular_; }

private:
    QWidget* rodic_;
    QPointer<framework::TF_gaugeForm> formular_;
    std::optional<QPoint> misto_; // of the next window only
};

} // namespace forest
