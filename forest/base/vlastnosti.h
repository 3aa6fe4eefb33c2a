#pragma once
// Cell properties and column descriptions of the data grid.
//
// Every forest element can carry, per published property, a record of the
// colour of the value's cell and an error number (TVlastnosti in the
// element's cell-property set TVlastnostiMN, created on demand). The colour
// tells where the value came from and whether a computation may overwrite
// it; the stores keep it as a small number in the column named after the
// property with the suffix "_br" (BarvaNaCislo, CisloNaBarvu).
//
// A grid's columns are described by TVlastnostiSloupcu records in a
// TVlastnostiSloupcuMN; TPrvekNaTrideni is the item with which combo-box
// lists are sorted.
#include "forest/base/lesnimnozina.h"

namespace forest {

// A colour word as the class library's colour constants (red in the low
// byte; the high bit marks a system colour).
using TBarva = qint32;
inline constexpr TBarva clInfoBk = TBarva(0x80000018u);  // number 0: as loaded or computed
inline constexpr TBarva clWhite = TBarva(0x00FFFFFF);    // number 1: hand entry given up for the computed value
inline constexpr TBarva clYellow = TBarva(0x0000FFFF);   // number 2: hand entry released in the grid
inline constexpr TBarva clAqua = TBarva(0x00FFFF00);     // number 5: entered by hand
inline constexpr TBarva cl3DLight = TBarva(0x80000016u); // number -1: no cell property

// The suffix of the store columns that keep the colour numbers ("ODD_br").
inline const QString kPriponaBarvy = QStringLiteral("_br");

class TVlastnosti : public framework::TOwnerEntity {
    VARDO_CLASS(TVlastnosti, TOwnerEntity)
public:
    TBarva Barva() const { return Barva_; }
    void SetBarva(TBarva barva) { Barva_ = barva; }
    qint32 Chyba() const { return Chyba_; }
    void SetChyba(qint32 chyba) { Chyba_ = chyba; }
    qint32 barva_cis() const;

private:
    TBarva Barva_ = clInfoBk;
    qint32 Chyba_ = 0;
};

class TVlastnostiMN : public TLesniMnozina {
    VARDO_CLASS(TVlastnostiMN, TLesniMnozina)
public:
    TVlastnostiMN();
};

// The colour of the property's cell; cl3DLight without a record.
TBarva BarvaVlastnosti(TObecnyLesniPrvek* prvek, const QString& jmenoProperty);
// The error number of the cell; 0 without a record.
qint32 ChybaVlastnosti(TObecnyLesniPrvek* prvek, const QString& jmenoProperty);
// Nothing happens without a record.
void NastavBarvuVlastnosti(TObecnyLesniPrvek* prvek, const QString& jmenoProperty, TBarva barva);
void NastavChybuVlastnosti(TObecnyLesniPrvek* prvek, const QString& jmenoProperty, qint32 chyba);
// Every record of the element gets clInfoBk.
void NulujBarvy(TObecnyLesniPrvek* prvek);
// Some cell of the element was entered by hand.
bool MaModrouVlastnost(TObecnyLesniPrvek* prvek);
// Entered by hand (clAqua); a colour outside the vocabulary is reported.
bool JeModra(TBarva barva);
// A computation may overwrite the value; a colour outside the vocabulary is reported.
bool LzePrepocitat(TBarva barva);
// 0, 1, 2, 5 for the vocabulary, -1 for cl3DLight and any other colour.
qint32 BarvaNaCislo(TBarva barva);
// The colour of a number; the default for a number outside the vocabulary.
TBarva CisloNaBarvu(qint32 cislo, TBarva vychozi);

// Column descriptions.

enum class TPoziceTisku : quint8 { naLevo = 0, naPravo = 1, uprostred = 2 };

class TVlastnostiSloupcu : public framework::TOwnerEntity {
    VARDO_CLASS(TVlastnostiSloupcu, TOwnerEntity)
public:
    QString Nadpis;
    QString JmenoProperty;
    qint32 Sloupec = 0;       // grid column; -1 for a hidden column
    qint32 IndexProperty = 0; // the property's index in the element class
    qint32 Sirka = 0;         // pixels
    bool Viditelny = false;
    TPoziceTisku PoziceTisku = TPoziceTisku::naLevo;
    qint32 PocetZnaku = 0;    // most characters entered; 0 = no limit
    qint32 DesMista = 0;      // most decimals; 0 = no limit
    QChar TypPolozky;         // 'I' integer, 'A' letters, 'F' real, anything else free text
};

// Readers and writers that accept nullptr: "neni", -1 and false for it;
// the writers then do nothing.
QString NadpisSloupce(const TVlastnostiSloupcu* sloupec);
QString JmenoPropertySloupce(const TVlastnostiSloupcu* sloupec);
qint32 CisloSloupce(const TVlastnostiSloupcu* sloupec);
qint32 IndexPropertySloupce(const TVlastnostiSloupcu* sloupec);
qint32 SirkaSloupce(const TVlastnostiSloupcu* sloupec);
bool JeSloupecViditelny(const TVlastnostiSloupcu* sloupec);
void NastavNadpisSloupce(TVlastnostiSloupcu* sloupec, const QString& nadpis);
void NastavJmenoPropertySloupce(TVlastnostiSloupcu* sloupec, const QString& jmeno);
void NastavCisloSloupce(TVlastnostiSloupcu* sloupec, qint32 cislo);
void NastavIndexPropertySloupce(TVlastnostiSloupcu* sloupec, qint32 index);
void NastavSirkuSloupce(TVlastnostiSloupcu* sloupec, qint32 sirka);
void NastavViditelnostSloupce(TVlastnostiSloupcu* sloupec, bool viditelny);

class TVlastnostiSloupcuMN : public TLesniMnozina {
    VARDO_CLASS(TVlastnostiSloupcuMN, TLesniMnozina)
public:
    TVlastnostiSloupcuMN();
    // One visible column, 80 pixels wide, per property that the class
    // publishes after "LastIndex". The caller owns the set.
    static TVlastnostiSloupcuMN* CreateProTridu(const framework::TClassInfo& trida);

    qint32 PocetViditelnych() const { return PocetViditelnych_; }
    void SetPocetViditelnych(qint32 pocet) { PocetViditelnych_ = pocet; }
    TVlastnostiSloupcu* Sloupec(int index) { return dynamic_cast<TVlastnostiSloupcu*>(GetElement(index)); }

private:
    qint32 PocetViditelnych_ = 0;
};

// Visible columns get the numbers 0, 1, ... in set order, hidden ones -1.
void PrecislujSloupce(TVlastnostiSloupcuMN* sloupce);

// An item of a list being sorted (not registered).
class TPrvekNaTrideni : public framework::TOwnerEntity {
    VARDO_CLASS(TPrvekNaTrideni, TOwnerEntity)
public:
    qint32 PuvIndex = 0; // the index before sorting
    QString StrTrid;     // the sort key
    QString PuvStr;      // the text before sorting
};

} // namespace forest
