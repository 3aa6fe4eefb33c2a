/*
 * Stands in for the interaction in force during its lifetime, queueing warnings and passing them
 * on joined by line breaks.
 */
#include "programs/ostrapa/prevody/varovani.h"

namespace ostrapa {

TSebranaVarovani::TSebranaVarovani() : predchozi_(platform::Ui()) { platform::SetUi(this); }

TSebranaVarovani::~TSebranaVarovani()
{
    Ukaz();
    platform::SetUi(&predchozi_);
}

void TSebranaVarovani::Warn(const QString& text, const QString& caption)
{
    // The first warning of a batch gives the caption; later ones are dropped.
    if (texty_.isEmpty())
        titulek_ = caption;
    texty_ << text;
}

void TSebranaVarovani::Ukaz()
{
    if (texty_.isEmpty())
        return;
    const QString text = texty_.join(QLatin1Char('\n'));
    texty_.clear();
    predchozi_.Warn(text, titulek_);
}

} // namespace ostrapa
