#pragma once
// The comparison of two nearly equal second-generation sets: which stored
// properties of which entity classes are compared (the settings of
// Porovnavat.ini), the difference table Rozdily.DB and its rows, and the
// walk over the compartments of both sources in step.
#include "programs/ostrapa/prevody/ramec.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace framework {
class TClassInfo;
struct TPropInfo;
} // namespace framework

namespace framework {
class TElement;
class TVardoClass;
} // namespace framework

namespace platform::db {
class TTable;
class TWriteBatch;
}

namespace ostrapa {

// The fourteen groups of compared properties, one per entity class.
enum TSkupina {
    kSkLHC, kSkOddeleni, kSkDilec, kSkPorost, kSkSkupina, kSkEtaz, kSkDrevina, kSkPoskozeni, kSkZalesneni,
    kSkKategorie, kSkZvlSt, kSkJinyPozemek, kSkBezlesi, kSkOstatni, kSkupin
};

struct TPopisSkupiny {
    const char* Trida;   // the class looked up in the registry
    const char* Sekce;   // its section of Porovnavat.ini
    const char* Nadpis;  // the heading in the settings window
    const char* Predpona; // the check boxes' name prefix
    const char* Chyba;   // the message when the class is not registered
};
const std::array<TPopisSkupiny, kSkupin>& PopisySkupin();

struct TPorovnavanaVlastnost {
    QString Jmeno;
    bool Porovnavat = false;
    // The property looked up in the class last compared (a walk compares
    // element after element of one class).
    mutable const framework::TClassInfo* Trida = nullptr;
    mutable const framework::TPropInfo* Info = nullptr;
};

// The comparable properties of a class: the stored ones after the ID,
// without the names the areas are computed from.
std::vector<TPorovnavanaVlastnost> VytvorSeznamVlastnosti(const framework::TVardoClass& trida);

class TNastaveniPorovnani {
public:
    // The lists of every registered class; `Chyby` the messages of the others.
    TNastaveniPorovnani();
    // One list per group; empty (and no section) for a class not registered.
    std::array<std::vector<TPorovnavanaVlastnost>, kSkupin> Seznamy;
    std::array<bool, kSkupin> Nalezena{};
    QStringList Chyby;
    // Porovnavat.ini: a missing key switches its property on; any value
    // other than "ANO" (letters' case ignored) off.
    void Nacti(const QString& ini);
    void Uloz(const QString& ini) const;
};

// One row of the difference table, its seventeen fields in their order.
using TRadekRozdilu = std::array<QString, 17>;
enum TPoleRozdilu {
    kPoznamka, kOdd, kDil, kPor, kKtg, kZvlSt, kSkup, kEtaz, kDrev, kPosk, kZales, kBzl, kJine, kOst, kVlastnost,
    kHodnota1, kHodnota2
};

// Rozdily.DB in the program's directory, created empty (replacing an
// earlier one); the rows appended are kept in `Radky` and written into the
// file together by Zapis (rows never written are dropped with the object).
class TTabulkaRozdilu {
public:
    TTabulkaRozdilu();
    ~TTabulkaRozdilu();
    // False with a Czech message naming the directory when it cannot be made.
    bool Vytvor(const QString& adresar, QString& chyba);
    void Pridej(const TRadekRozdilu& radek);
    // Writes the rows appended into the file; false with a Czech message.
    bool Zapis(QString& chyba);
    QString Soubor() const;
    std::vector<TRadekRozdilu> Radky;

private:
    std::unique_ptr<platform::db::TTable> tabulka_;
    std::unique_ptr<platform::db::TWriteBatch> davka_;
};

// One row per field that only one of the two tables has.
void KontrolaPoliTabulek(platform::db::TTable& prvni, platform::db::TTable& druha, TTabulkaRozdilu& rozdily);
// The table files of two directories: those that only one has, and the
// fields of those both have.
void PorovnejTabulkyAdresaru(const QString& prvni, const QString& druhy, TTabulkaRozdilu& rozdily);
// The rows of the switched-on properties that differ (texts compared exactly).
void PorovnejVlastnosti(framework::TElement& e1, framework::TElement& e2, const std::vector<TPorovnavanaVlastnost>& seznam,
                        TTabulkaRozdilu& rozdily);
// Two compartments of one number, level by level.
void PorovnejOddeleni(forest::TOddeleni& o1, forest::TOddeleni& o2, const TNastaveniPorovnani& nastaveni,
                      TTabulkaRozdilu& rozdily, const QString& nazev1, const QString& nazev2);

struct TPorovnani {
    QString Zdroj1;
    QString Zdroj2;
    QString AdresarProgramu;
    QString AdresarCiselniku;
};

// The comparison of two sets; the names of both sources in `nazev1`, `nazev2`.
TVysledek PorovnejZdroje(const TPorovnani& p, const TNastaveniPorovnani& nastaveni, TTabulkaRozdilu& rozdily,
                         QString& nazev1, QString& nazev2, const TPrubeh& prubeh = {});

inline const QString kStejnyAdresarPorovnani =
    QStringLiteral("Zdrojový adresář musí být různý od adresáře se kterým se porovnává.");

} // namespace ostrapa
