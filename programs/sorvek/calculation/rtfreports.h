#pragma once
// The ten text reports of the lists, built from their work tables as RTF:
// meliorative species, the two felling deviation lists, the four
// afforestation lists, afforestation by species, phenotype classes and the
// thinning list. Their texts stay Czech in either report language.
#include "platform/office/rtf.h"

#include <QString>
#include <QStringList>

namespace sorvek {

platform::office::TRtfDocument SestavaMelDr(const QString& adresar);               // SMelDr.rtf
platform::office::TRtfDocument SestavaDuvTO(const QString& adresar, bool sNeumistenou); // SDuvTO.rtf, SDuvTO_N.rtf
// `druh` 0 all, 1 bare land, 2 improvement, 3 from felling.
platform::office::TRtfDocument SestavaZalesneni(const QString& adresar, int druh); // SZales, SHolina, SVyleps, SZTezby
platform::office::TRtfDocument SestavaZalDrev(const QString& adresar);             // SZalDr.rtf
platform::office::TRtfDocument SestavaGenKl(const QString& adresar);               // SGenKl.rtf
// `nazevLHC` and `platnostLHC` head the report.
platform::office::TRtfDocument SestavaVychova(const QString& adresar, const QString& nazevLHC, const QString& platnostLHC); // SVychova.rtf

// Every report built from the tables in `adresar` and saved there, in
// order; the names of the files written. Throws EVypocet naming the report
// that failed.
QStringList UlozSestavyRTF(const QString& adresar, const QString& nazevLHC, const QString& platnostLHC);

} // namespace sorvek
