#pragma once
// The entries of the menu "Sestava" that print: each runs its table's
// computed check (on failure "Dosud nebyl proveden výpočet !!!" and false)
// and then its print jobs on the target of the context. The named table of
// them serves the headless "--tisk".
#include <QString>

#include <functional>
#include <vector>

namespace sorvek {

class TSestavy;

bool TiskTabulky1(TSestavy& s);
// Four documents, commercial, protection, special-purpose and total.
bool TiskTabulky2(TSestavy& s);
// Pages 3a, 3b and 3c as three documents.
bool TiskTabulky3(TSestavy& s, bool detailni);
bool TiskTabulky4(TSestavy& s);
bool TiskTabulky5(TSestavy& s);
bool TiskTabulky7(TSestavy& s);
// "Hromadný tisk tabulek 1 - 5 a  těžebních ukazatelů": tables 1 to 5 and
// the felling indicators in this order; false when any was not computed.
bool HromadnyTisk(TSestavy& s, bool detailni);

// A printable entry by the name "--tisk" gives it.
struct TTiskSestavy {
    QString Nazev;
    std::function<bool(TSestavy&)> Tiskni;
};
// Every entry, in the order of the menu; more may be added by Pridej.
std::vector<TTiskSestavy>& TiskoveSestavy();
void PridejTiskovouSestavu(const QString& nazev, std::function<bool(TSestavy&)> tiskni);
const TTiskSestavy* NajdiTiskovouSestavu(const QString& nazev);

} // namespace sorvek
