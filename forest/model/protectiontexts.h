#pragma once
// The nature-protection texts of the printed management book: a protection
// that every areal row of a stand shares is printed once at the stand, one
// that differs between the rows at each row that has it; three columns
// (protected landscape areas and national parks; small protected areas;
// the European network), lines ended by "@$&", and the number of print lines
// they take (protectiontexts.cpp).
#include <QString>

#include <vector>

namespace forest {

class TLesniPlosnyPrvek;
class TPorost;

// The stand groups, non-forest, other-land and other-area rows, in order.
std::vector<TLesniPlosnyPrvek*> PlosnePrvky(TPorost& porost);
// The first of them; nullptr without areal rows.
TLesniPlosnyPrvek* PrvniPlosnyPrvek(TPorost& porost);
// Whether every areal row reads the same text of the property; `hodnota`
// follows each change of value, from the marker "prvni hodnPole" (which a
// stand without areal rows keeps, answering true).
bool JednotnaHodnota(TPorost& porost, const QString& vlastnost, QString& hodnota);

// The stand's shared protections, taken from its first areal row.
QString TextChkoNp(TPorost& porost);
QString TextMaloplosna(TPorost& porost);
QString TextNatura(TPorost& porost);
int PocetRadkuOchrPrir(TPorost& porost);
// A row's own protections that its stand does not share.
QString TextChkoNp(TLesniPlosnyPrvek& radek);
QString TextMaloplosna(TLesniPlosnyPrvek& radek);
QString TextNatura(TLesniPlosnyPrvek& radek);
int PocetRadkuOchrPrir(TLesniPlosnyPrvek& radek);

// Installs the topic's readers.
void InstallProtectionTexts();

} // namespace forest
