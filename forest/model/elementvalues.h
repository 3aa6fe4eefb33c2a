#pragma once
// Small derived values of the forest elements: fixed-width area texts, the
// owning unit, joined damage texts, counts, positional access, the first free
// stand letter, the "také::" lists of stand groups and level containment
// (elementvalues.cpp).
#include <QString>

namespace forest {

class TDrevina;
class TEtaz;
class TPorost;
class TPorostMN;
class TPorostniSkupina;

// Deep copies (values and cell colours, not yet stored) that the caller
// owns: a species row with its damage rows, a storey with its species and
// afforestation rows, a stand group with its storeys, a stand with its
// statuses and categories, and a stand with everything below it.
TDrevina* KopieVcetnePoskozeni(TDrevina& drevina);
TEtaz* KopieVcetneDrevin(TEtaz& etaz);
TPorostniSkupina* KopieVcetneEtazi(TPorostniSkupina& skupina);
TPorost* KopieVcetneZvlStAKategorii(TPorost& porost);
TPorost* KopieVcetnePodrizenych(TPorost& porost);

// The first character from "a" on that no stand of the list has as POR
// (compared exactly).
QString DalsiVolnePismenoPorostu(TPorostMN* porosty);
// Whether the group's "také::" list names the designation; `chyba` is set
// (never cleared) when the list is written wrongly.
bool JeVSeznamuTake(TPorostniSkupina* skupina, const QString& oznaceni, bool& chyba);
// The last stand group of the list whose "také::" list names the
// designation; `jedinecna` is false when more than one does.
TPorostniSkupina* NajdiSkupinuDleTake(TPorostMN* porosty, const QString& oznaceni, bool& jedinecna, bool& chyba);
// Whether the table-transfer level A includes level B (the same level or one below).
bool UrovenObsahujeNizsi(int a, int b);
bool UrovenObsahuje(int a, int b);
// Print modes: 0 "tisknout", 1 "netisknout", 2 "podle dat".
int TextNaTypTisku(const QString& text);
QString TypTiskuNaText(int typ);

// Installs the topic's readers, writers and operations.
void InstallElementValues();

} // namespace forest
