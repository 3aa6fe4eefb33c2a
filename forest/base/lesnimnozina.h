#pragma once
// A forest set: the named collection of elements of one member class with a
// current element. The members are the set's children, so member order is
// child order. A member is named by the set's prefix, a blank and its key,
// and the set selects members by key. Every collection of the forest model
// (the ...MN classes) descends from it; a descendant sets the member class
// and the prefix in its constructor.
//
// The set also carries the path of the model file that stores it and the
// write lock of that file (sdileni.h).
#include "forest/base/obecnylesniprvek.h"

namespace forest {

class TLesniMnozina : public TObecnyLesniPrvek {
    VARDO_CLASS(TLesniMnozina, TObecnyLesniPrvek)
public:
    TLesniMnozina();

    // Member class (elements of other classes are refused) and name prefix.
    framework::TClassRef TridaPrvku() const { return tridaPrvku_; }
    // The member class decides where code-list look-ups search: cached
    // look-ups start again.
    void SetTridaPrvku(framework::TClassRef trida)
    {
        tridaPrvku_ = trida;
        framework::StructureChanged();
    }
    const QString& PredponaName() const { return PredponaName_; }
    void SetPredponaName(const QString& predpona) { PredponaName_ = predpona; }
    // The member name of a key: prefix, blank, key.
    QString JmenoClena(const QString& klic) const { return PredponaName_ + QLatin1Char(' ') + klic; }
    // Keep at most one member of the member class.
    bool NechavatJenJedenPrvek() const { return NechavatJenJedenPrvek_; }
    void SetNechavatJenJedenPrvek(bool one) { NechavatJenJedenPrvek_ = one; }

    // The current element.
    framework::TElement* AktualniPrvek() const { return aktualni_.Get(); }
    template <class T>
    T* Aktualni() const { return dynamic_cast<T*>(AktualniPrvek()); }
    // Records the old current key in JmenoStarehoPrvku, then makes the element current.
    void SetAktualniPrvek(framework::TElement* prvek);
    // The child index of the current element; 0 when there is none.
    qint32 PoradiAktualnihoPrvku();
    // The current element's key; "PrvekNeni" when there is none or it is no child.
    QString JmenoAktualnihoPrvku();
    // The child of that key becomes current (nullptr when there is none).
    virtual void SetJmenoAktualnihoPrvku(const QString& klic);
    const QString& JmenoStarehoPrvku() const { return JmenoStarehoPrvku_; }
    bool AktualniJeClenem();
    // The current element; created (key "Vzdy") when there is none.
    framework::TElement* AktualniPrvekVzdy();
    // The current element; else the first child, else a new one (key "Vzdy").
    framework::TElement* AktualniPrvekVzdyN();
    // The current element; else the last child; nullptr in an empty set.
    framework::TElement* AktualniPrvekKdyzJe();
    void DalsiPrvek();
    void PredchoziPrvek();
    // The first child becomes current here and in every forest set below.
    void NastavPrvniPrvkyRekurz();

    // Adding members. A refused element is reported and stays with the caller.
    void SetNextElement(framework::TElement* element) override;
    // A new member of that key, made current; when the key exists nothing is
    // created and there is no current element.
    virtual void SetNovyPrvek(const QString& klic);
    // New members of the keys in order, as this class's SetNovyPrvek makes
    // them one by one (a key that is there adds nothing and leaves no
    // current element), without a search of the members for each key.
    void SetNovePrvky(const QStringList& klice);
    // Always a new member, named so (the prefix is put in front when missing).
    virtual void SetNovyPrvekVzdy(const QString& jmeno);
    // The member of that key, created when missing.
    virtual void SetNovyNeboAktualniPrvek(const QString& klic);
    // Frees every child, from the last; no current element.
    void Vyprazdni();

    // Queries over the members.
    qint32 PocetPrvku();
    qint32 PocetZobrazovanych();
    // Non-numeric texts raise framework::Exception.
    double SumaProperty(const QString& jmenoProperty);
    QString SpojHodnotyProperty(const QString& jmenoProperty, const QString& oddelovac);
    framework::TElement* PrvekSNejvetsiHodnotou(const QString& jmenoProperty);
    qint32 PocetPrvkuSHodnotou(const QString& jmenoProperty, const QString& hodnota);
    framework::TElement* PrvekPodleHodnotyProperty(const QString& jmenoProperty, const QString& hodnota);
    bool JePrvekPodleHodnotyProperty(const QString& jmenoProperty, const QString& hodnota);
    // "*0" without children, "*" when no child matches.
    QString PropertaPrvkuPodleHodnotyProperty(const QString& klicovaProperty, const QString& hodnota,
                                              const QString& vyslednaProperty);
    bool ObsahujePrvek(framework::TElement* prvek);

    // Setting values on the members.
    void NastavVsemPropertu(const QString& jmenoProperty, const QString& hodnota);
    void NastavPropertuZeSeznamu(const QString& jmenoProperty, const QString& seznam, QChar oddelovac);
    void NastavJmenaZeSeznamu(const QString& seznam, QChar oddelovac);

    // Sorted sets (mnozinatrideni.cpp).
    void SetridPodleProperty(const QString& jmenoProperty, bool vzestupne);
    void SetridPodleCiselneProperty(const QString& jmenoProperty, bool vzestupne);
    // In a set sorted ascending by the property: the index of the last member
    // whose key is not greater than the value (0 when even the first is
    // greater); -1 in an empty set.
    qint32 PoziceProHodnotu(const QString& jmenoProperty, const QString& hodnota);
    qint32 PoziceProCislo(const QString& jmenoProperty, qint32 cislo);
    void PridejPrvkySHodnotou(const QString& jmenoProperty, const QString& hodnota, framework::TEntity* cil);
    struct TRozsah {
        qint32 Zacatek = 0;
        qint32 Pocet = 0;
    };
    TRozsah RozsahPrvkuSCislem(const QString& jmenoProperty, qint32 cislo);

    // The model file of the set and its write lock (sdileni.cpp).
    const QString& AdresaVrdu() const { return AdresaVrdu_; }
    void SetAdresaVrdu(const QString& adresa) { AdresaVrdu_ = adresa; }
    bool KontrolovatSdileni() const { return KontrolovatSdileni_; }
    void SetKontrolovatSdileni(bool check) { KontrolovatSdileni_ = check; }
    bool PouzeCteni() const { return PouzeCteni_; }
    // True: releases the lock and makes the set read-only. False: takes the
    // lock (asking the user when another holds it) and makes it writable.
    void SetPouzeCteni(bool pouzeCteni);

    // An optional auxiliary object, owned and freed with the set.
    framework::TPersistent* PomocnyObjekt() const { return pomocny_.get(); }
    void SetPomocnyObjekt(framework::TPersistent* objekt) { pomocny_.reset(objekt); }

private:
    QString Klic(framework::TElement* prvek);
    framework::TElement* PrvekPodleKlice(const QString& klic);

    framework::TWeakRef<framework::TElement> aktualni_;
    QString AdresaVrdu_;
    bool KontrolovatSdileni_ = false;
    bool PouzeCteni_ = false;
    framework::TOwned<framework::TPersistent> pomocny_;
    QString PredponaName_;
    QString JmenoStarehoPrvku_;
    bool NechavatJenJedenPrvek_ = false;
    framework::TClassRef tridaPrvku_ = &TObecnyLesniPrvek::StaticClass();
};

} // namespace forest
