#pragma once
// The grid forms of the lists ("Databáze"): each shows its work table for
// editing, non-modal, and is freed when closed. A calculation recreates
// these tables, so it closes every such form first.
#include "programs/sorvek/lists/reports.h"

class QWidget;

namespace sorvek {

enum class TMrizkaSeznamu { MelDr, DuvTO, DuvTO_N, Zalesneni, GenKl, Vychova };

// Opens the list's form, or brings forward the one open (its caption gets
// " - " and the unit's name again; the thinning list's caption is the
// name). Nullptr with kNespocteno in `chyba` when the table was not computed.
QWidget* ZobrazSeznam(TMrizkaSeznamu seznam, const TParametrySestav& p, const QString& vypLhcNaz, QString& chyba);

// Closes every grid form of the lists, their edits posted and their
// tables let go.
void ZavriFormulareSeznamu();

} // namespace sorvek
