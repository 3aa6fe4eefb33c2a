#pragma once
// The sets of the forest entity tree, one class per member class. Each sets
// its member class and name prefix; members are named prefix, blank, key.
// The storey and stand-group sets compare keys in their aligned form, and
// the organisational-level set adds a new row for every new key, even one
// it holds already.
#include "forest/base/lesnimnozina.h"

namespace forest {

class TBezlesi;
class TCastParcely;
class TDilec;
class TDrevina;
class TEtaz;
class TJinyPozemek;
class TKategorie1;
class TNasobny_LongInt;
class TNasobny_Vlastnik;
class TOddeleni;
class TOrg_Uroven;
class TOstatni;
class TPorost;
class TPorostniSkupina;
class TPoskozeni;
class TZalesneni;
class TZvlSt;

// The unit's compartments; the unit's own set keeps one at a time.
class TOddeleniMN : public TLesniMnozina {
    VARDO_CLASS(TOddeleniMN, TLesniMnozina)
public:
    TOddeleniMN();
    TOddeleni* GetOddeleni() const;
};

class TDilecMN : public TLesniMnozina {
    VARDO_CLASS(TDilecMN, TLesniMnozina)
public:
    TDilecMN();
    TDilec* GetDilec() const;
};

class TPorostMN : public TLesniMnozina {
    VARDO_CLASS(TPorostMN, TLesniMnozina)
public:
    TPorostMN();
    TPorost* GetPorost() const;
};

// Keys are stand-group designations, aligned part by part.
class TPorostniSkupinaMN : public TLesniMnozina {
    VARDO_CLASS(TPorostniSkupinaMN, TLesniMnozina)
public:
    TPorostniSkupinaMN();
    TPorostniSkupina* GetPorostniSkupina() const;
    void SetJmenoAktualnihoPrvku(const QString& klic) override;
    void SetNovyPrvek(const QString& klic) override;
};

// Keys are storey codes in their three-character form.
class TEtazMN : public TLesniMnozina {
    VARDO_CLASS(TEtazMN, TLesniMnozina)
public:
    TEtazMN();
    TEtaz* GetEtaz() const;
    void SetJmenoAktualnihoPrvku(const QString& klic) override;
    void SetNovyPrvek(const QString& klic) override;
};

class TDrevinaMN : public TLesniMnozina {
    VARDO_CLASS(TDrevinaMN, TLesniMnozina)
public:
    TDrevinaMN();
    TDrevina* GetDrevina() const;
};

class TZalesneniMN : public TLesniMnozina {
    VARDO_CLASS(TZalesneniMN, TLesniMnozina)
public:
    TZalesneniMN();
    TZalesneni* Zalesneni() const;
};

class TPoskozeniMN : public TLesniMnozina {
    VARDO_CLASS(TPoskozeniMN, TLesniMnozina)
public:
    TPoskozeniMN();
    TPoskozeni* GetPoskozeni() const;
};

class TBezlesiMN : public TLesniMnozina {
    VARDO_CLASS(TBezlesiMN, TLesniMnozina)
public:
    TBezlesiMN();
    TBezlesi* GetBezlesi() const;
};

class TJinyPozemekMN : public TLesniMnozina {
    VARDO_CLASS(TJinyPozemekMN, TLesniMnozina)
public:
    TJinyPozemekMN();
    TJinyPozemek* GetJinyPozemek() const;
};

class TOstatniMN : public TLesniMnozina {
    VARDO_CLASS(TOstatniMN, TLesniMnozina)
public:
    TOstatniMN();
    TOstatni* GetOstatni() const;
};

class TCastParcelyMN : public TLesniMnozina {
    VARDO_CLASS(TCastParcelyMN, TLesniMnozina)
public:
    TCastParcelyMN();
    // The current parcel part, the first or a new one when there is none.
    TCastParcely* GetCastParcelyVzdyN();
};

class TKategorie1MN : public TLesniMnozina {
    VARDO_CLASS(TKategorie1MN, TLesniMnozina)
public:
    TKategorie1MN();
    TKategorie1* Kategorie1() const;
};

class TZvlStMN : public TLesniMnozina {
    VARDO_CLASS(TZvlStMN, TLesniMnozina)
public:
    TZvlStMN();
    TZvlSt* ZvlSt() const;
};

// Every new key adds a row.
class TOrg_UrovenMN : public TLesniMnozina {
    VARDO_CLASS(TOrg_UrovenMN, TLesniMnozina)
public:
    TOrg_UrovenMN();
    TOrg_Uroven* GetOrg_Uroven() const;
    void SetNovyPrvek(const QString& klic) override;
};

class TNasobny_VlastnikMN : public TLesniMnozina {
    VARDO_CLASS(TNasobny_VlastnikMN, TLesniMnozina)
public:
    TNasobny_VlastnikMN();
};

class TNasobny_LongIntMN : public TLesniMnozina {
    VARDO_CLASS(TNasobny_LongIntMN, TLesniMnozina)
public:
    TNasobny_LongIntMN();
};

} // namespace forest
