#pragma once
// Hollim's outputs of TGENKL.DB in the order of the list (unit, forest
// office, region, tenant, compartment, subcompartment, stand, stand group,
// storey): the RTF list SHollim.rtf and the printed report "hollim.pts".
#include "platform/office/rtf.h"

#include <QDate>
#include <QString>

#include <functional>

namespace platform::db {
class TQuery;
}
namespace platform::print {
class TReport;
}

namespace hollim {

inline constexpr const char* kSouborRtf = "SHollim.rtf";

// Opens `dotaz` on TGENKL.DB of `adresarTabulek`, sorted as the list.
void OtevriSerazene(platform::db::TQuery& dotaz, const QString& adresarTabulek);

// The list: one group a forest office with its heading, the column heading
// and a line a row; `dne` is the date of the proposal line.
platform::office::TRtfDocument SestavRtf(const QString& adresarTabulek, const QDate& dne);

// The list saved as SHollim.rtf in `adresarTabulek` (an old one replaced
// whole); its path, or empty with the Czech message in `chyba`.
QString UlozRtf(const QString& adresarTabulek, const QDate& dne, QString& chyba);

// Loads "hollim.pts" (of `adresarProgramu`, else beside the program) over
// the sorted rows, lays it out and hands it to `pouzij` (a preview, a PDF);
// false with the message when there is no table yet or the report fails.
bool PouzijSestavu(const QString& adresarProgramu, const QString& adresarTabulek,
                   const std::function<void(platform::print::TReport&)>& pouzij, QString& chyba);

} // namespace hollim
