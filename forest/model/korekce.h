#pragma once
// Corrections of a whole compartment: the repairs that data taken over from
// other systems and older formats need, the same for every compartment. The
// data-transfer program runs them after a compartment is loaded, each when
// its option is chosen; the loaders run ZajistiDilecAPorost,
// OdstranNuloveKodyOchrany (and, for the standard exchange files,
// ZajistiCastiParcel) on every compartment they load.
//
// Every correction is also an operation of TOddeleni by its name (tables are
// passed as paths of table files and opened read-only there). Messages go to the message
// box and the correction goes on with the next row.
#include <QString>

#include <array>

namespace forest {

class TCisHs;
class TTabulka;
class TEtaz;
class TObecnyLesniPrvek;
class TOddeleni;

// Tree and current elements (korekcestromu.cpp).
void ZajistiDilecAPorost(TOddeleni& odd);
void DilceDlePorostu(TOddeleni& odd);
void PorostyDleDilcu(TOddeleni& odd);
void SrovnejDreviny(TOddeleni& odd);
void SetridZalesneniDleProcenta(TOddeleni& odd);
void ZajistiCastiParcel(TOddeleni& odd);

// Designations and texts (korekcestromu.cpp).
void SmazSkupinyAEtazeXXX(TOddeleni& odd);
void UberNulyVOznaceni(TOddeleni& odd);
void OznaceniSkupinZEtazi(TOddeleni& odd);
void SmazZnakRovnaSe(TOddeleni& odd);
void UpravPrevzataData(TOddeleni& odd);
void NahradVTextech(TOddeleni& odd, const QString& hledany, const QString& nahrada);
// The table is keyed by ODD, DIL, POR and has the column "POR_TEXT_string".
void NactiTextyPorostu(TOddeleni& odd, TTabulka& texty);

// Codes of the areal rows (korekcekodu.cpp).
void DoplnPoznamkyDleKategPor(TOddeleni& odd);
void DoplnKategoriePorostu(TOddeleni& odd);
void DoplnZvlSt(TOddeleni& odd);
void DoplnZvlStBezModrych(TOddeleni& odd);
void PridejZvlSt(TOddeleni& odd);
void DoplnOchranuPrirody(TOddeleni& odd);
void OdstranNuloveKodyOchrany(TOddeleni& odd);
void DoplnPLTzLT(TOddeleni& odd);
void DoplnNPAZonyDleZvlSt(TOddeleni& odd);
void DoplnDANDleKategorie(TOddeleni& odd);
void DoplnTerenniSkupiny(TOddeleni& odd, bool velbor);
void DoplnLVS(TOddeleni& odd, bool iModre);
void DoplnSLTBezlesiAJine(TOddeleni& odd, bool iModre);
void DoplnLTBezlesiAJine(TOddeleni& odd, bool iModre);

// Cadastre and municipality codes (korekcekodu.cpp).
void DoplnORPzKatastru(TOddeleni& odd);
void DoplnORPzKatastru6(TOddeleni& odd, TTabulka& katastry, TTabulka& obce);
void PrevedKatastryDle2001(TOddeleni& odd, TTabulka& prevod);
bool PrevedKatastry9Na6(TOddeleni& odd, TTabulka& prevod, TTabulka* orp);

// The cadastre look-ups of the conversions: the new number of an old one
// (-1 when the table lacks it), and the 6-digit number with its office.
qint32 PrevedKatastrDle2001(qint32 cislo, TTabulka& prevod);
bool NajdiKatastr6(qint32 cislo, TTabulka& prevod, TTabulka* orp, qint32& uradORP,
                   qint32& noveCislo);

// Management-set data of the storeys (korekcekodu.cpp).
void DoplnObmytiAObnovuDleHS(TOddeleni& odd);
void DoplnHospZpusobDleHS(TOddeleni& odd);
void UrciHSDlePHS(TOddeleni& odd);
void UpravPocatekObnovy(TOddeleni& odd);
void OpravDuvodTezby(TOddeleni& odd);

// Stocks, fellings, thinnings, MZD and cell colours (korekcezasob.cpp).
void SmazProbirkyDeduktivni(TOddeleni& odd);
void SmazProbirkyMimoPtaciOblasti(TOddeleni& odd);
void SmazProbirkyMimo7a56(TOddeleni& odd);
void SmazProbirkyNad40(TOddeleni& odd);
void PrevedZpZadZasEtaziNaDreviny(TOddeleni& odd);
// True when a value that ought to be computed is also marked as entered.
bool ObarviZadaneHodnoty(TOddeleni& odd);
void UpravZasobyVymladkovehoDubu(TOddeleni& odd);
void PrepoctiZasobyDleTabulek(TOddeleni& odd);
void SnizZasobyZonaAB(TOddeleni& odd);
void SnizZasobyZonaC(TOddeleni& odd);
void DoplnImiseDlePasma(TOddeleni& odd);
void DoplnImiseDlePasma3(TOddeleni& odd);
void DoplnMZDDleHS(TOddeleni& odd);
void DoplnMZDDleHSBezModrych(TOddeleni& odd);
void DoplnChybejiciMZD(TOddeleni& odd);
void SmazNadbytecneMZD(TOddeleni& odd);
void PrepoctiProbirkyZProcenta(TOddeleni& odd);
void UpravTezbyCelychSkupin(TOddeleni& odd);
void OpravBileKubikyTezeb(TOddeleni& odd);
void NavrhniProbirky(TOddeleni& odd);
void SpravOdkornenaData(TOddeleni& odd);
// nahoHa, doluHa, odkoHa, prikHa, sprHa, nahoCEL, doluCEL, odkoCEL, prikCEL, sprCEL.
using TStatistikaZasob = std::array<qint64, 10>;
TStatistikaZasob StatistikaKorovychZasob(TOddeleni& odd);
void DoplnPlochuHolinDoZalesneni(TOddeleni& odd);
void DoplnPlochuTezbyDoZalesneni(TOddeleni& odd);
void DoplnPlochyProbirek(TOddeleni& odd);

// With stocks over bark, every species row in the subtree gets its computed
// table stock; answers the under-bark switch, which is as before afterwards.
bool PrepoctiTabulkoveZasobyRekurz(TObecnyLesniPrvek& prvek);

// The terrain group of a terrain-type number: the unit's edition for one
// national park (`velbor`) keeps the group for a number it does not map.
QString TerenniSkupinaZTypu(int cislo, bool velbor, const QString& dosavadni);
// The member of the management-set code list of the storey's HS, made the
// list's current member; nullptr when there is none.
TCisHs* ClenCiselnikuHS(TEtaz& etaz);

// Registers the corrections as operations of TOddeleni.
void InstallKorekce();

} // namespace forest
