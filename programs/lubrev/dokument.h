#pragma once
// Lubrev.docx: the field notebook table written page by page into copies
// of the template page, three table rows a page (the header table from the
// first of them, one record table from each).
#include <QString>

#include <functional>

namespace lubrev {

// The template page, of the --nastaveni directory or beside the program.
inline constexpr char kSablonaWordu[] = "LBform.docx";

struct TPrubehDokumentu {
    // Before each page: the stand of its first row ("Porost: " + KOD_POR).
    std::function<void(const QString& text)> PriStrance;
    // Asked after every row; true stops the writing (what was written is saved).
    std::function<bool()> Preruseno;
};

enum class TVysledekDokumentu { Zapsan, Prerusen, Chyba, Prazdny };

// Reads Lubrev.DB of `adresarTabulek`, writes `adresarTabulek`/Lubrev.docx
// from the template `sablona`; Chyba with a Czech message in `chyba` (no
// result file is then left half-written); Prazdny with its message in
// `chyba` when the table holds no row (nothing is written).
TVysledekDokumentu ZapisDoWordu(const QString& sablona, const QString& adresarTabulek, const TPrubehDokumentu& prubeh,
                                QString& chyba);

} // namespace lubrev
