#pragma once
// The work tables of the area table: TABPLOCH.DB (written compartment by
// compartment), TABPLOSU.DB (its summary) and TABPLOCHA.DB (version A, one
// category a row).
#include "programs/sorvek/calculation/arearecords.h"
#include "programs/sorvek/calculation/worktable.h"

#include <QStringList>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace sorvek {

// The columns of TABPLOCH.DB; with `verzeA` those of TABPLOCHA.DB, where
// one category (`Kat`, `Plo`, `Vymera`) stands for the seven.
void DefinujPlochovouTabulku(TPracovniTabulka& t, bool verzeA);

// TABPLOSU.DB from the sums of the unit; the rows written.
int ZapisSumarPlochoveTabulky(const QString& adresar, const TSumar& sumar);

// TABPLOCHA.DB written as the rows of TABPLOCH.DB come, in their order.
class TVerzeA {
public:
    // One row's values by TABPLOCH's columns; null fields invalid.
    using TRadek = std::vector<QVariant>;
    // Creates TABPLOCHA.DB; `sloupce` are TABPLOCH's columns in order.
    TVerzeA(const QString& adresar, const QStringList& sloupce);
    ~TVerzeA();
    void Radek(TRadek r);
    // Writes the last row and closes the table; the rows written.
    int Dokonci();

private:
    struct TKategorieRadku;
    // A column a further category's row repeats from the group.
    struct TOpakovany {
        platform::db::TField* Cil;
        int Zdroj;
        bool BezNaKonciOddeleni; // left empty after a compartment's last group
    };
    // A group's owner, cadastral area and stand, null values as empty.
    using TKlicSkupiny = std::array<QVariant, 5>;
    static QVariant Hodnota(const TRadek& r, int c);
    TKlicSkupiny KlicSkupiny(const TRadek& r) const;
    std::vector<TKategorieRadku> Cekajici(const TRadek& r) const;
    std::vector<QVariant> Zahlavi(const TRadek& r) const;
    static void Nastav(platform::db::TField& pole, const QVariant& hodnota);
    void Kategorie(const TKategorieRadku& k) const;
    // Writes `r`, knowing the row after it (nullptr after the last).
    void Zapis(const TRadek& r, const TRadek* dalsi);

    QStringList sloupce_;
    std::unique_ptr<TPracovniTabulka> cil_;
    int cPodtrz_ = -1, cOdd_ = -1;
    std::vector<int> cSkupiny_, cKat_, cPlo_, cVymera_;
    std::vector<platform::db::TField*> cilova_, kategorie_;
    std::vector<TOpakovany> poradi_;
    std::optional<TRadek> cekajici_;
    QVariant odd_, podtrz_;
    TKlicSkupiny skupina_;
    std::vector<TKategorieRadku> zbyva_;
    std::vector<QVariant> nadpisy_;
    size_t q_ = 0;
};

// The values of the current row (or of the row being appended) of `t`.
TVerzeA::TRadek HodnotyRadku(const platform::db::TTable& t);

// TABPLOCHA.DB from TABPLOCH.DB (closed); the rows written.
int PrevedNaVerziA(const QString& adresar);

} // namespace sorvek
