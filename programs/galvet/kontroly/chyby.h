#pragma once
// The error table TB_CHyby.DBF: one dBase row per finding, seven character
// fields, created anew by every run; ZapisChybu appends a finding with its
// place filled down to its level.
#include <QString>

#include <optional>
#include <vector>

namespace platform::db {
class TDBaseAppender;
class TTable;
}

namespace galvet {

extern const char* const kTabulkaChyb; // "TB_CHyby.DBF"

// The place of a finding: the designations of the current element chain,
// nullopt where the chain has no current element (a nil compartment has no Odd).
struct TMistoChyby {
    std::optional<QString> Odd, Dil, Por, Skup, Etaz;
};

// Creates the empty error table in the directory `adresar` (an existing one
// is replaced) and leaves `tabulka` open on it.
void VytvorTabulkuChyb(platform::db::TTable& tabulka, const QString& adresar);

// Opens the existing error table of the directory `adresar` (throws with
// the database layer's message when there is none).
void OtevriTabulkuChyb(platform::db::TTable& tabulka, const QString& adresar);

// Appends one finding: the place fields down to `uroven` (0 Odd .. 4 Etaz;
// more acts as 4). A missing element on the way stores its marker text
// ("Oddeleni=NIL", "Dilec=NIL", "Porost=NIL", "porostniSkupina=NIL",
// "Etaz =NIL") in place of `text`, with the fields filled so far.
void ZapisChybu(platform::db::TTable& tabulka, const TMistoChyby& misto, int kod, int uroven, const QString& text);
// The same row appended to the table's file (a run's findings, written in
// batches as the run goes).
void ZapisChybu(platform::db::TDBaseAppender& zapis, const TMistoChyby& misto, int kod, int uroven, const QString& text);

// The row at the table's cursor as one output line: the seven fields in
// field order, tab-separated, trailing blanks removed.
QString RadekChyby(platform::db::TTable& tabulka);
// The same line of the seven field texts of a row.
QString RadekTextuChyby(const std::vector<QString>& pole);

} // namespace galvet
