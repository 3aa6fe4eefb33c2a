#pragma once
// The code-list object of a unit: the code-list tables shared by every unit
// (opened on first use from the code-list directory, "ciselnik" beside the
// program unless the unit names another), the per-unit tables that the unit
// attaches, database-class views over them, and the look-ups over any of
// them. Look-ups never raise: a missing table, a missing key and a failed
// access give texts beginning "*zz1*", "*zz2*" and "*zz3*".
//
// A table that cannot be opened is reported once, naming its file, and is
// not tried again during the run: its property stays nil.
#include "forest/codelists/seznamciselniku.h"
#include "forest/codelists/tabulka.h"

#include "framework/kernel/entity.h"

#include <utility>

namespace forest {

using framework::TOwnerEntity;

class TDatabaseClass;

class tciselnik : public TOwnerEntity {
    VARDO_CLASS(tciselnik, TOwnerEntity)
public:
    // The directory the shared code lists open from.
    QString AdresarCiselniku() const;
    void SetAdresarCiselniku(const QString& adresar) { adresar_ = adresar; }

    // A shared code list is opened on first use (nullptr when that failed);
    // an attached table is the one attached, nullptr while there is none.
    TTabulka* Tabulka(TCis id);
    // Attaches a per-unit table (not owned: the unit keeps it). For a shared
    // code list it sets the reference in place of the table opened on
    // demand: that list answers the given table from then on; nil answers
    // nil once opening was tried, and opens the list on first use otherwise.
    void PripojTabulku(TCis id, TTabulka* tabulka);
    // The view over a table, built on first use as a child of this object;
    // nullptr while its table is not available.
    TDatabaseClass* Pohled(std::size_t index);
    TDatabaseClass* Pohled(const QString& vlastnost);

    // Whether a row of the table holds the value in the column (letters
    // compared case-insensitively unless asked otherwise). An empty value
    // answers `vysledekProPrazdnou` without touching the table; a nil table
    // or a missing column answers false.
    static bool JeVCiselniku(TTabulka* tabulka, const QString& sloupec, const QString& hodnota,
                             bool vysledekProPrazdnou, bool rozlisovatVelikost);
    // The text of `vyslednySloupec` in the first row whose key column holds
    // the key; "*zz1*" + key without a table, "*zz2*" + key when no row
    // holds it, step + "*zz3*" + key when the search or the read fails.
    static QString HodnotaZCiselniku(TTabulka* tabulka, const QString& klicovySloupec, const QString& klic,
                                     bool rozlisovatVelikost, const QString& vyslednySloupec);
    // "32A" gives 321, "10" gives 100.
    static qint32 KategorieNaCislo(const QString& kategorie);
    // The code list and the zone of a nature-protection kind; empty and 0
    // for an unknown kind.
    static std::pair<QString, qint32> TypOchranyNaKod(qint32 typ);
    // The kind of a code-list name ("NP_Z" gives 2); 0 for an empty name,
    // 999 for an unknown one.
    static qint32 KodNaTypOchrany(const QString& nazev);
    // The number of the municipality with extended powers of a cadastral
    // area + 200000, by the cadastral table (key KODKU6, column KODOB) and the
    // municipality table (key KODOB, column CISORP); 0 when the municipality
    // is not found. A code that the cadastral table lacks is answered for the
    // next higher code there.
    static qint32 CisloORPzKU6(qint32 kodKU, TTabulka* katastry, TTabulka* obce);

private:
    template <int I>
    TTabulka* TabulkaVlastnosti() { return Tabulka(TCis(I)); }
    template <int I>
    void SetTabulkaVlastnosti(TTabulka* tabulka) { PripojTabulku(TCis(I), tabulka); }
    template <int V>
    TDatabaseClass* PohledVlastnosti() { return Pohled(std::size_t(V)); }
    template <int I>
    static void DeklarujTabulku(framework::TClassBuilder<tciselnik>& c);
    template <int... I>
    static void DeklarujTabulky(framework::TClassBuilder<tciselnik>& c, std::integer_sequence<int, I...>);
    template <int... V>
    static void DeklarujPohledy(framework::TClassBuilder<tciselnik>& c, std::integer_sequence<int, V...>);

    TTabulka* OtevriCiselnik(const TCiselnikInfo& info);

    struct TSlot {
        framework::TOwned<TTabulka> vlastni;
        framework::TWeakRef<TTabulka> pripojena;
        bool zkuseno = false;
        bool nastavena = false; // a shared list answers `pripojena`
    };
    std::array<TSlot, kPocetCiselniku> sloty_{};
    std::array<framework::TWeakRef<TDatabaseClass>, kPocetPohledu> pohledy_{};
    QString adresar_;
};

} // namespace forest
