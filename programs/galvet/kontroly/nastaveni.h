#pragma once
// The check settings file (.VBK): one 18-byte record of the enabled set,
// and its path kept in vzv.ini [DATABASE] Soubor_Nastaveni_Kontrol.
#include "programs/galvet/kontroly/povolene.h"

#include <QString>

namespace galvet {

// The set stored in `cesta`; the default set (every check) when the file is
// missing, unreadable or shorter than one record.
EnabledChecks CtiNastaveni(const QString& cesta);

// The path of the current settings file from vzv.ini in `adresarNastaveni`;
// default `adresarProgramu` followed by "\galvet.vbk".
QString CestaNastaveni(const QString& adresarNastaveni, const QString& adresarProgramu);

// The chosen text completed to a settings file: unless its upper-cased form
// ends with its first ".VBK", "\Galvet.VBK" is appended (a directory chosen
// saves into that directory).
QString DoplnSouborNastaveni(const QString& zvoleno);

// vzv.ini [DATABASE] Soubor_Nastaveni_Kontrol := cesta.
void UlozNastaveniCesty(const QString& adresarNastaveni, const QString& cesta);

// The current choice of the window: its path and whether it was changed
// since it was last saved or loaded.
struct TStavNastaveni {
    QString Cesta;
    bool Zmeneno = false;
};

// Writes the record to stav.Cesta (beside and renamed in), then vzv.ini
// [DATABASE] Soubor_Nastaveni_Kontrol := that path. The changed flag is
// cleared only once both are written, so that a failed write (which throws
// with its Czech message) keeps the choice marked as unsaved. Answers the
// message "Uloženo do souboru "…"".
QString UlozNastaveni(const EnabledChecks& mnozina, TStavNastaveni& stav, const QString& adresarNastaveni);

} // namespace galvet
