#pragma once
// The printed field notebook: the report "lubrev.pts" (of the --nastaveni
// directory, else beside the program) over the rows of Lubrev.DB.
#include <QString>

#include <functional>

namespace platform::print {
class TReport;
}

namespace lubrev {

inline constexpr char kSestava[] = "lubrev.pts";

// Loads the report over Lubrev.DB of `adresarTabulek`, lays it out and
// hands it to `pouzij` (a preview, a PDF); false with "Není co tisknout !"
// when there is no table yet, or with the report's message.
bool PouzijZapisnik(const QString& adresarProgramu, const QString& adresarTabulek,
                    const std::function<void(platform::print::TReport&)>& pouzij, QString& chyba);

// The notebook into the PDF `pdf`.
bool TiskniZapisnik(const QString& adresarProgramu, const QString& adresarTabulek, const QString& pdf, QString& chyba);

} // namespace lubrev
