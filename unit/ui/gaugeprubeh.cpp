#include "unit/ui/gaugeprubeh.h"

#include <QCoreApplication>

namespace forest {

namespace {

void NechBezetZpravy() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

} // namespace

TGaugeOknoPrubehu::~TGaugeOknoPrubehu() { delete formular_; }

void TGaugeOknoPrubehu::Zacni(const QString& titulek, int maximum)
{
    delete formular_;
    formular_ = new framework::TF_gaugeForm(rodic_);
    formular_->setWindowTitle(titulek);
    formular_->SetMaxValue(maximum);
    formular_->SetProgress(0);
    // The form opens centred on the screen unless a place was given (and
    // the application keeps it within the screen).
    if (misto_)
        formular_->move(*misto_);
    misto_.reset();
    formular_->show();
    NechBezetZpravy();
}

void TGaugeOknoPrubehu::Posun(int hodnota)
{
    if (!formular_)
        return;
    formular_->SetProgress(hodnota);
    NechBezetZpravy();
}

void TGaugeOknoPrubehu::Skonci()
{
    // The form frees itself once closed.
    if (formular_)
        formular_->close();
    formular_ = nullptr;
}

} // namespace forest
