#pragma once
// The printed field notebook: the report "lubrev.pts" beside the program
// over the rows of Lubrev.DB.
#include <QString>

namespace lubrev {

// Prints the notebook into the PDF `pdf`; false with "Není co tisknout !"
// when there is no table yet, or with the report's message.
bool TiskniZapisnik(const QString& adresarProgramu, const QString& adresarTabulek, const QString& pdf, QString& chyba);

} // namespace lubrev
