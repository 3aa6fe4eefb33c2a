#pragma once
// The base of every object of the forest data model: the unit header,
// compartments down to species, land rows, code-list records and every
// forest set. On top of an owner entity it keeps the database identity of
// the record it was read from, the edit state, the kind of data source it
// came from (inherited from its owners until set), its cell properties
// (colours and error marks of its values in the data grid, vlastnosti.h)
// and finds the shared objects of the unit through its owners: the
// code-list object, the code-list container, the unit header and the list
// of items of the standard exchange files.
//
// The classes of those shared objects live in libraries above this one;
// they are reached here through the class registry and properties by name,
// so this library needs only the framework kernel.
#include "framework/kernel/entity.h"

#include <QStringList>

#include <vector>

namespace framework {
class TStringListElement;
}

namespace forest {

// The framework base of the forest classes, by the name the class
// descriptions of this namespace use.
using framework::TOwnerEntity;

class TLesniMnozina;
class TVlastnostiMN;

// The data-source kind of an element whose kind was never set; the unit
// object gives the other values when it loads a unit's data.
inline constexpr quint8 kDruhZdrojeNenastaven = 7;
// The designation that marks an element created since the data were loaded.
inline const QString kOznaceniNovehoPrvku = QStringLiteral("+-=+-=");

// The change kind of a designation-change record.
enum class TTypZmeny : quint8 { nezmenilse = 0, bylNoveZaveden = 1, BudeSmazan = 2 };

// "nezmenilse", "bylNoveZaveden", "BudeSmazan"; empty for any other value.
QString TypZmenyNaText(quint8 typ);
// The kind of a text (case ignored); an unknown text is reported and reads as 0.
quint8 TextNaTypZmeny(const QString& text);

class TObecnyLesniPrvek : public framework::TOwnerEntity {
    VARDO_CLASS(TObecnyLesniPrvek, TOwnerEntity)
public:
    TObecnyLesniPrvek() = default;

    // Database identity and designation as loaded.
    qint32 RId() const { return RId_; }
    void SetRId(qint32 id) { RId_ = id; }
    qint32 Vazba() const { return Vazba_; }
    void SetVazba(qint32 vazba) { Vazba_ = vazba; }
    const QString& Puvodni_oznaceni() const { return Puvodni_oznaceni_; }
    void SetPuvodni_oznaceni(const QString& text) { Puvodni_oznaceni_ = text; }
    // Marks the element as created since the data were loaded.
    void OznacJakoNovy() { Puvodni_oznaceni_ = kOznaceniNovehoPrvku; }
    const QString& Historie() const { return Historie_; }
    void SetHistorie(const QString& text) { Historie_ = text; }
    void PridejDoHistorie(const QString& text) { Historie_ += text; }

    // Edit state.
    bool BylEditovan() const { return BylEditovan_; }
    void SetBylEditovan(bool edited) { BylEditovan_ = edited; }
    bool BylNoveVytvoren() const { return Puvodni_oznaceni_ == kOznaceniNovehoPrvku; }
    bool BylEditovanNeboNoveVytvorenRekurz();
    void NulujBylEditovanRekurz();
    // Whether the element holds children marked for deletion that the
    // database still has to delete.
    virtual bool GetMaSmazany() { return false; }
    virtual bool GetMaSmazanyRekurz();

    // The data grid shows and counts only elements with this flag.
    bool Zobrazovat() const { return Zobrazovat_; }
    void SetZobrazovat(bool show) { Zobrazovat_ = show; }
    // The same flag under its other name.
    bool ZobrazitVGridu() const { return Zobrazovat_; }
    void SetZobrazitVGridu(bool show) { Zobrazovat_ = show; }

    // Shared objects found through the owners; nullptr when there is none.
    // The code-list object (a child of class "tciselnik").
    virtual framework::TOwnerEntity* GetCiselnik();
    // The code-list container (a child named "CiselVardo").
    virtual framework::TOwnerEntity* GetciselVardoOwnEnt();
    // The unit header (a child named "TLHC").
    virtual framework::TOwnerEntity* GetLHCOwnEnt();
    // The list of items of the standard exchange files.
    virtual framework::TOwnerEntity* GetSeznamExportStandard();
    // LHC_KOD of the unit header; -1 without one.
    qint32 GetLHC_KODOwnEnt();
    // Whether the standard exchange files carry the column.
    bool ExportovatSloupec(const QString& sloupec);

    // The kind of data source; asked of the owners while unset.
    virtual quint8 DruhZdrojeDat();
    void SetDruhZdrojeDat(quint8 druh) { druhZdroje_ = druh; }

    // Cell properties: a record for every property after "LastIndex".
    virtual void VytvorVlastnosti();
    void ZajistiVlastnosti();
    TVlastnostiMN* VlastnostiMN() const;

    // A new element of the same class with the stored values and the cell
    // colours, counted as newly created; no children, no owner.
    virtual TObecnyLesniPrvek* KopiePrvku();

    // The nearest owner of the class: direct owners first, then up through
    // the forest owners, depth first.
    framework::TEntity* NajdiVlastnikaTridy(framework::TClassRef trida);
    TLesniMnozina* NadrazenaMnozina();
    // Frees the children of the class, from the last.
    void UvolniPrvkyTridy(framework::TClassRef trida);
    // Frees the whole subtree; the element stays, with no children.
    void UvolniVseRekurz();
    // The sum of a numeric property over the subtree, rounded halves to even.
    qint64 SumaPropertyRekurz(const QString& jmenoProperty);

    // The owners that are forest elements, in owner order.
    std::vector<TObecnyLesniPrvek*> LesniVlastnici();

protected:
    void BeforeDestruction() override;
    // The cell-property set with a record for each name, in order.
    void VytvorVlastnostiSJmeny(const QStringList& jmena);

private:
    // The answer of an owner-and-child walk, kept while no list, owner or
    // name in the model has changed since (framework::StructureStamp).
    struct TNalezenyPrvek {
        quint64 razitko = ~quint64(0); // never found
        framework::TClassRef trida = nullptr;
        framework::TOwnerEntity* prvek = nullptr;
    };
    template <class Hledej>
    framework::TOwnerEntity* Zapamatovany(TNalezenyPrvek& pamet, framework::TClassRef trida, Hledej hledej);
    TNalezenyPrvek ciselnik_;
    TNalezenyPrvek ciselVardo_;
    TNalezenyPrvek lhc_;

    framework::TWeakRef<TVlastnostiMN> vlastnosti_;
    quint8 druhZdroje_ = kDruhZdrojeNenastaven;
    bool Zobrazovat_ = true;
    bool BylEditovan_ = false;
    QString Puvodni_oznaceni_;
    qint32 RId_ = 0;
    qint32 Vazba_ = 0;
    QString Historie_;
};

// The published properties that a class adds after the framework's
// "LastIndex" (those of the forest element base and its descendants), in
// property-index order.
std::vector<const framework::TPropInfo*> VlastnostiZaLastIndex(const framework::TClassInfo& trida);

// Renames every child to its upper-case name, recursing into entities.
void JmenaVelkymiPismenyRekurz(framework::TEntity* entita);
// A new string-list element with one item per line (name and value the
// line); nullptr for nullptr.
framework::TStringListElement* StringsNaStringListElement(const QStringList* radky);
// Adds the text unless the list holds it (case ignored).
void PridejBezDuplicit(QStringList& seznam, const QString& text);
// Adds "name=value" with the name left-padded with blanks to 3 characters,
// unless a line of that name is there (case ignored).
void PridejNazevAHodnotu(QStringList& seznam, const QString& nazev, const QString& hodnota);

} // namespace forest
