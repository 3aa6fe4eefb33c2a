#pragma once
// The bases of the forest entity tree: every entity of the unit
// (TLesniPrvek), composite entities whose children are sets of lower
// entities (TLesniSlozenyPrvek), areal entities with areas, cadastre and
// protection codes (TLesniPlosnyPrvek) and areal entities without a stand
// (TLesniPlosnyNeporostniPrvek), with the small classes they hold: parcel
// parts, the items of multi-valued codes and owner numbers.
//
// An entity keeps its lists in reference fields: a list is created the
// first time it is asked for and added as a child, so the entity frees it
// with its other children. A list that arrives as a child (a model file
// being read) takes its place when the place is free or holds an empty list.
// Lists of the same class on one entity (the deleted-row lists, the code
// lists) bear their role as their name, so they find their places again.
#include <QStringList>
#include "forest/base/lesnimnozina.h"

#include <vector>

namespace forest {

class TCastParcelyMN;
class TDilec;
class TKategorie1;
class TKategorie1MN;
class TLHC;
class TNasobny_LongIntMN;
class TNasobny_VlastnikMN;
class TOddeleni;
class TOrg_UrovenMN;
class TPorost;
class TPorostniSkupina;
class TZvlSt;
class TZvlStMN;

// The set that holds the element directly (its first owner that is a set).
TLesniMnozina* PrimaMnozina(framework::TElement* element);
// Names an element after its designation: the prefix of the set that holds
// it, a blank and the designation; outside a set, the given prefix in its
// place (an empty one keeps the name).
void PrejmenujDleOznaceni(framework::TElement* element, const QString& oznaceni,
                          const QString& predponaMimoMnozinu = {});

class TLesniPrvek : public TObecnyLesniPrvek {
    VARDO_CLASS(TLesniPrvek, TObecnyLesniPrvek)
public:
    TLesniPrvek();

    qint32 KontrolaP0110 = 0;
    bool JeNactenCely = true;

    // The unit's code-list container (the owner look-up of the forest base).
    framework::TOwnerEntity* GetciselVardo();

    // Category, special-status and organisational-level rows (kept on stands)
    // and the category and special-status rows removed for deletion.
    TKategorie1MN* GetKategorie1MN();
    TZvlStMN* GetZvlStMN();
    TOrg_UrovenMN* GetOrg_UrovenMN();
    TKategorie1MN* GetSmazanyKategorie1MN();
    TZvlStMN* GetSmazanyZvlStMN();
    // Give up a category or special-status row (see OdeberRadek).
    void OdeberKategorii(TKategorie1* radek);
    void OdeberZvlSt(TZvlSt* radek);

    // The nearest owner of the class; nullptr when there is none.
    TPorost* OwnerPorost();
    TPorostniSkupina* OwnerPorostniSkupina();
    TDilec* OwnerDilec();
    TOddeleni* OwnerOddeleni();
    TLHC* OwnerLHC();

    // Whether a deleted-row list of the element has members.
    bool GetMaSmazany() override;
    // The cell-property set: the class's fixed list of cells where it has one.
    void VytvorVlastnosti() override;

    // A list arriving as a child takes its place (see above).
    void SetNextElement(framework::TElement* element) override;

protected:
    // One list place: the reference field, the list's class and the name it
    // bears (empty for the one list of its class).
    struct TMistoSeznamu {
        framework::TWeakRef<TLesniMnozina>* Pole;
        framework::TClassRef Trida;
        QString Jmeno;
        bool Smazane; // a list of rows removed for deletion
    };
    virtual void MistaSeznamu(std::vector<TMistoSeznamu>& mista);

    // Gives up a row of the list: an element never loaded from a store frees
    // it; otherwise the row moves into the deleted-rows list (made by
    // `smazane` when needed), so that the next save deletes its database
    // row. A row that the list does not hold is left alone.
    template <class F>
    void OdeberRadek(TLesniMnozina* seznam, framework::TElement* radek, F smazane)
    {
        if (!seznam || !radek || seznam->IndexOfElement(radek) < 0)
            return;
        if (BylNoveVytvoren()) {
            seznam->FreeElement(radek);
            return;
        }
        smazane()->SetNextElement(radek); // held there before it leaves the live list
        seznam->SetElementToRemove(radek);
    }

    // The list of the place, created and added as a child on first use.
    template <class S>
    S* Seznam(framework::TWeakRef<TLesniMnozina>& pole, const QString& jmeno = {})
    {
        if (TLesniMnozina* seznam = pole.Get())
            return static_cast<S*>(seznam);
        return static_cast<S*>(VytvorSeznam(pole, new S(), jmeno));
    }
    // The list of the place when it exists.
    template <class S>
    S* SeznamKdyzJe(const framework::TWeakRef<TLesniMnozina>& pole) const
    {
        return static_cast<S*>(pole.Get());
    }
    TLesniMnozina* VytvorSeznam(framework::TWeakRef<TLesniMnozina>& pole, TLesniMnozina* seznam,
                                const QString& jmeno);

private:
    framework::TWeakRef<TLesniMnozina> kategorie1_;
    framework::TWeakRef<TLesniMnozina> zvlSt_;
    framework::TWeakRef<TLesniMnozina> orgUroven_;
    framework::TWeakRef<TLesniMnozina> smazanyKategorie1_;
    framework::TWeakRef<TLesniMnozina> smazanyZvlSt_;
};

class TFPole;

class TLesniSlozenyPrvek : public TLesniPrvek {
    VARDO_CLASS(TLesniSlozenyPrvek, TLesniPrvek)
public:
    // The cadastral-area table, made and added as a child on first use.
    TFPole* GetPole();
    // The rows of the table in use.
    qint32 PocetRadkuPole = 0;
    // The current row of the table, from 1 (published by the stand).
    qint32 PoradiAktualnihoKatastruZeSkupin = 0;
    // Collects the areas of the stand groups per cadastral area into the
    // table: a row for each area in the order of first appearance.
    void SpoctiKatastryZeSkupin();

private:
    framework::TWeakRef<TFPole> pole_;
};

class TLesniPlosnyPrvek : public TLesniPrvek {
    VARDO_CLASS(TLesniPlosnyPrvek, TLesniPrvek)
public:
    bool PouzivatPlochuJakoVymeru = false;
    double PlochaDleP0110 = 0;
    double VymeraDleP0110 = 0;
    double Plocha0 = 0;
    double StaraPlocha = 0;
    double Vymera = 0;
    qint32 KVAL_P = 0;
    qint32 POT_VLAST = 0;
    QString SKUPPARC;
    qint32 LLES_URAD = 0;
    QString Zona1;
    QString LT;
    QString PLT;
    qint32 PO_KOD = 0;
    qint32 CHKO_KOD = 0;
    qint32 CHKO_Z_KOD = 0;
    qint32 NP_KOD = 0;
    qint32 NP_Z_KOD = 0;
    qint32 PP_KOD = 0;
    qint32 PR_KOD = 0;
    qint32 SCHU_KOD = 0;
    QString MNG_REZIM;
    qint32 LVS = 0;

    // Values that only computed properties publish: the stored area (read
    // as Plocha) and the stored site type (read as SLT).
    double StoredPlocha = 0;
    QString StoredSLT;
    // The cadastral code as stored (read as KU_KOD).
    qint32 StoredKU_KOD = 0;

    // Stores the forest type upper-cased.
    void SetLT(const QString& lt) { LT = lt.toUpper(); }

    // Owner numbers and the multi-valued EVL, NPP and NPR codes.
    TNasobny_VlastnikMN* GetCISLO_TELmn();
    TNasobny_LongIntMN* GetEVL_KODmn();
    TNasobny_LongIntMN* GetNPP_KODmn();
    TNasobny_LongIntMN* GetNPR_KODmn();
    // The EVL, NPP and NPR lists that exist, none made.
    std::vector<TNasobny_LongIntMN*> SeznamyKoduOchrany() const;

protected:
    void MistaSeznamu(std::vector<TMistoSeznamu>& mista) override;

private:
    framework::TWeakRef<TLesniMnozina> cisloTel_;
    framework::TWeakRef<TLesniMnozina> evl_;
    framework::TWeakRef<TLesniMnozina> npp_;
    framework::TWeakRef<TLesniMnozina> npr_;
};

class TLesniPlosnyNeporostniPrvek : public TLesniPlosnyPrvek {
    VARDO_CLASS(TLesniPlosnyNeporostniPrvek, TLesniPlosnyPrvek)
public:
    QString VYUZITI;
    qint32 MAJ_KOD_PUV = 0;
    qint32 MAJ_DRUH_PUV = 0;
    QString INV_CIS;

    TCastParcelyMN* GetCastParcelyMN();
    // The current parcel part, the first or a new one when there is none.
    framework::TElement* AktualniCastParcelyVzdyN();

protected:
    void MistaSeznamu(std::vector<TMistoSeznamu>& mista) override;

private:
    framework::TWeakRef<TLesniMnozina> castParcely_;
};

// A part of a cadastral parcel.
class TCastParcely : public TLesniPlosnyPrvek {
    VARDO_CLASS(TCastParcely, TLesniPlosnyPrvek)
public:
    QString PAR_SKU_KN;
    QString PAR_CIS;
    QString PAR_POD;
    QString PAR_DIL;
    double CP_P0r = 0;
    QString CP_CAST;
    QString DRUH_POZ;
};

// One integer item of a multi-valued code.
class TNasobny_LongInt : public TObecnyLesniPrvek {
    VARDO_CLASS(TNasobny_LongInt, TObecnyLesniPrvek)
public:
    qint32 CISLO_LongInt = 0;
};

// One owner number.
class TNasobny_Vlastnik : public TObecnyLesniPrvek {
    VARDO_CLASS(TNasobny_Vlastnik, TObecnyLesniPrvek)
public:
    qint32 CISLO_TEL = 0;
};

// A row of the cadastral-area table of a composite entity.
class TRadekPole : public framework::TElement {
    VARDO_CLASS(TRadekPole, TElement)
public:
    double ProPlocha = 0;
    qint32 Soucet = 0;

    // The cadastral area's text, at most 30 characters (read as Klasifikator).
    QString StoredKlasifikator;
};

// The cadastral-area table of a composite entity: 40 rows at creation,
// addressed from 1; a row beyond them is added when it is asked for.
class TFPole : public framework::TOwnerEntity {
    VARDO_CLASS(TFPole, TOwnerEntity)
public:
    static constexpr int kPocetRadku = 40;
    TFPole();
    TRadekPole* Radek(int i);
};

// A description-text record of stands.
class TOwPopisText : public framework::TOwnerEntity {
    VARDO_CLASS(TOwPopisText, TOwnerEntity)
public:
    // The record's nine lines; the first is its key (compartment in
    // characters 9 to 11, subcompartment letter in character 12).
    QStringList Radky;
};

// The descriptive texts of a unit: members TOwPopisText, named "PopTx " + key.
class TOwPopisTextMN : public TLesniMnozina {
    VARDO_CLASS(TOwPopisTextMN, TLesniMnozina)
public:
    TOwPopisTextMN();
};

} // namespace forest
