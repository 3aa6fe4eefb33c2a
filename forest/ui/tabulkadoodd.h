#pragma once
// Transfer of the rows of a table into one compartment and everything below
// it. Which columns go into which properties, and how a row is matched to
// the elements, is read from four sections of an INI file:
//   [PolozkyVyberu…]          OBJECT=PROPERTY   selection: the element's property …
//   [podminkypolozekVyberu…]  PROPERTY=COLUMN   … must equal the row's column (line by line)
//   [plnenePolozkyVObjektech…] OBJECT=PROPERTY  filled properties …
//   [naplneniPolozek…]        PROPERTY=KIND:SOURCE  … and how (TAB_FIELD, CONST, SUM)
// and [KopirovatSkupinyPodleTabulky] KopirovatSkupiny=ANO|NE.
//
// The table is read once into memory (`TRadkyTabulky`); the selections the
// transfer needs are made over those rows, so no statement is ever built
// from the settings.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace platform::db {
class TQuery;
class TTable;
} // namespace platform::db

namespace forest {
class TObecnyLesniPrvek;
class TOddeleni;
class TPorost;
} // namespace forest

namespace forest::ui {

// The rows of a table as texts (numbers in their display form).
struct TRadkyTabulky {
    QStringList Sloupce;
    std::vector<QStringList> Radky;

    // The index of a column (any letter case); −1 when the table has none.
    int Sloupec(const QString& jmeno) const;
    bool MaSloupec(const QString& jmeno) const { return Sloupec(jmeno) >= 0; }
    // The row's text of the column; empty without the column.
    QString Hodnota(size_t radek, const QString& sloupec) const;
};

// Reads the rows of an open table (those `vybrat` accepts, all without it).
TRadkyTabulky NactiRadky(platform::db::TTable& tabulka,
                         const std::function<bool(platform::db::TTable&)>& vybrat = {});
// Reads every row of an open query.
TRadkyTabulky NactiRadky(platform::db::TQuery& dotaz);

// The object kinds of the sections.
inline const QStringList kDruhyObjektu = {"ODDELENI", "DILEC",   "POROST", "POROSTNISKUPINA", "BEZLESI", "JINYPOZEMEK",
                                          "OSTATNI",  "ETAZ",    "ZALESNENI", "DREVINA",       "POSKOZENI"};

class TTabulkuDoOdd {
public:
    const TRadkyTabulky* TabHodnot = nullptr; // not owned
    TOddeleni* LOdd = nullptr;                // not owned
    QString cestaNaIniFile;
    QString cestaNaTabulku;
    QString PolozkyVyberuSection;
    QString podminkypolozekVyberuSection;
    QString plnenePolozkyVObjektechSection;
    QString naplneniPolozekSection;
    bool KopirovatSkupiny = false;

    // Reads the switch and the four sections; a missing section is reported.
    void NactiIni();
    // Splits the sources into kind and source and checks the kinds; false
    // when any line is wrong.
    bool PripravPolozky();
    // Checks the sections against the element classes and the table; stops
    // at the first fault with its message.
    bool KontrolaIni();
    // The initialisation pass over the scope: 0 the compartment, 1 the
    // subcompartment `dil`, 2 its stand `por`, 3 that stand's group `psk`.
    void PrvniPruchod(int rozsah, const QString& psk, const QString& por, const QString& dil);
    // The transfer pass over every row.
    void Prenes();
    // Creates the non-forest, other and remaining land that the rows name
    // (column "SKUPINA") and the compartment lacks, with their
    // subcompartments and stands. False when a round failed (each failure
    // is reported; the other rounds still run).
    bool VytvorChybejiciNelesni(const TRadkyTabulky& radky);
    // The columns of the kind's selection conditions, joined by ",".
    QString PolePodminekObjektu(const QString& objekt) const;
    // Whether the filled items hold PridejCislo_TEL.
    bool PlniCislaTEL() const;

private:
    enum class TPruchod { Inicializace, Prenos, Identifikace };
    struct TRadek {
        QString Klic, Hodnota;      // as normalised
        QString Druh, Zdroj;        // the source split (naplneniPolozek only)
    };
    bool Odpovida(TObecnyLesniPrvek& prvek, const QString& druh, TPruchod pruchod) const;
    void Napln(TObecnyLesniPrvek& prvek, const QString& druh, TPruchod pruchod);
    void ZpracujRadek(TPruchod pruchod, int rozsah, const QString& dil, const QString& por, const QString& psk);
    void KopirujSkupinu(TPorost& porost, const QString& psk);
    void VytvorKolo(const QString& druh, const TRadkyTabulky& radky);
    QString Hodnota(const QString& sloupec) const;
    std::vector<TRadek> Sekce(const QString& sekce) const;
    void Zprava(const QString& text) const;

    std::vector<TRadek> vyber_, podminky_, plnene_, naplneni_;
    const TRadkyTabulky* radky_ = nullptr; // the rows the walk reads
    size_t radek_ = 0;
};

} // namespace forest::ui
