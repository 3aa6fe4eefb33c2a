#pragma once
// Cadastre, forest office, site type, nature protection and owners of the
// areal elements, and the identity setters of the land and code rows
// (arealcodes.cpp).
#include <QString>

namespace forest {

class TLesniMnozina;
class TNasobny_LongIntMN;
class TPorost;
class TOddeleni;

// The values of one property of a set's members joined with the separator
// (blank values skipped), and the set rebuilt from such a text: one member
// a piece, named after it (an empty text leaves the set empty).
QString SpojenaCisla(TLesniMnozina* mnozina, const char* vlastnost, QChar oddelovac);
void NastavCisla(TLesniMnozina* mnozina, const char* vlastnost, const QString& text, QChar oddelovac);
// A multi-valued code from a text (blanks removed); nothing happens when the
// text is the one the set already gives.
void NastavKodZTextu(TNasobny_LongIntMN* mnozina, const QString& text, QChar oddelovac);

// The prevailing site-type group, forest type and vegetation zone of a
// stand's groups (or of all groups of a compartment), by summed area; equal
// sums keep the value met first; groups without a value take no part.
QString PrevazujiciSLT(TPorost& porost);
QString PrevazujiciLT(TPorost& porost);
int PrevazujiciLVS(TPorost& porost);
QString PrevazujiciSLT(TOddeleni& oddeleni);
QString PrevazujiciLT(TOddeleni& oddeleni);
int PrevazujiciLVS(TOddeleni& oddeleni);

// Forgets that an unknown cadastre numbering has been reported in this run.
void ZapomenHlaseniCislovaniKU();

// Installs the topic's readers, writers and operations.
void InstallArealCodes();

} // namespace forest
