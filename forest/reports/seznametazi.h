/*
 * Declares the lists as pairs: a row class that holds values copied from the model, and a set
 * class that chooses storeys and describes the table. The shared base drives a set, calling its
 * protected row builder in the build step and its layout in the write step. A set's constructor
 * fixes which row class it makes. Rows keep no reference to the model objects they were filled
 * from.
 */
#pragma once
// The storey list reports: storeys (or species rows) that meet one
// silvicultural or legal condition, one row each, with their work tables.
#include "forest/reports/sestavy.h"
#include "framework/kernel/entity.h"

namespace forest {

// A row that stands for one storey.
class TSeznEtazi : public framework::TOwnerEntity {
    VARDO_CLASS(TSeznEtazi, TOwnerEntity)
public:
    qint32 NOdd = 0;
    QString NDil;
    QString NPor;
    QString NPSK;
    QString NEtaz;
    double NPSK_P = 0;
    // This field and the two after it are filled only by the sets that show them; in other rows
    // they keep 0 or an empty text.
    double NEtaz_PS1 = 0;
    double NEtaz_PP1 = 0;
    QString NStareOzn;

    // The common values of a storey row: designation and the group's area.
    void NastavEtaz(const TPoziceEtaze& p);
};

class TViceEtazStup1 : public TSeznEtazi {
    VARDO_CLASS(TViceEtazStup1, TSeznEtazi)
};

// Stands for one species within a storey, so several rows can carry the same designation. It has
// no group area and cannot use NastavEtaz.
class TSeznDrevinHmotn : public framework::TOwnerEntity {
    VARDO_CLASS(TSeznDrevinHmotn, TOwnerEntity)
public:
    qint32 NOdd = 0;
    QString NDil;
    QString NPor;
    QString NPSK;
    QString NEtaz;
    QString NDR_ZKR;
    qint32 NZAST = 0;
    double NHmotnatost = 0;
};

class TZpusobZjZasob : public TSeznEtazi {
    VARDO_CLASS(TZpusobZjZasob, TSeznEtazi)
public:
    // Rows built by TZpusobZjZasobMN hold neither 0 nor 4 here.
    qint32 NM_Z_ZASOBY = 0;
    QString M_Z_ZASOBYOddDilPorPSK() const;
};

// Needs no field of its own: the area it shows is the inherited NEtaz_PP1.
class THoliny_vxyz : public TSeznEtazi {
    VARDO_CLASS(THoliny_vxyz, TSeznEtazi)
};

class TMytEtZakm6 : public TSeznEtazi {
    VARDO_CLASS(TMytEtZakm6, TSeznEtazi)
public:
    qint32 NHS = 0;
    // At most 6 in rows built by TMytEtZakm6MN.
    qint32 NZAKM = 0;
    qint32 NZas_Celk = 0;
    double NPlochaTezby = 0;
    qint32 NObjemTezby = 0;
    QString HSODDDILPOR() const;
};

class TVelkeTezby : public TSeznEtazi {
    VARDO_CLASS(TVelkeTezby, TSeznEtazi)
public:
    qint32 NVEK = 0;
    double NPlochaTezby = 0;
    qint32 NObjemTezby = 0;
    // Derived from the entered percentage and the group's area: NProcentoTezby / 100 * NPSK_P.
    // NPlochaTezby is read from the storey instead, so the two may differ.
    double NPlochaDleProcenta = 0;
    qint32 NProcentoTezby = 0;
};

// Also the common type through which TDuvodyTezbyMN fills its rows; a row class for a further
// felling list has to derive from it.
class TDuvodyTezbyVsechny : public TSeznEtazi {
    VARDO_CLASS(TDuvodyTezbyVsechny, TSeznEtazi)
public:
    qint32 NVEK = 0;
    qint32 NHS = 0;
    double NPlochaTezby = 0;
    qint32 NObjemTezby = 0;
    QString NDUVOD;
    QString NDuvTxt;
    QString NKraj;
};

class TDuvodyTezbyPod80let : public TDuvodyTezbyVsechny {
    VARDO_CLASS(TDuvodyTezbyPod80let, TDuvodyTezbyVsechny)
};

class TDuvodyTezbyVetsi1Ha : public TDuvodyTezbyVsechny {
    VARDO_CLASS(TDuvodyTezbyVetsi1Ha, TDuvodyTezbyVsechny)
};

class TEtazeDleKtgHS : public TSeznEtazi {
    VARDO_CLASS(TEtazeDleKtgHS, TSeznEtazi)
public:
    qint32 NHS = 0;
    // Kept in full here; the table column takes the first 16 characters.
    QString NKtg;
    QString NhsNktg() const;
};

class TProbirkyVEtazich : public TSeznEtazi {
    VARDO_CLASS(TProbirkyVEtazich, TSeznEtazi)
public:
    // The area of the cleaning or of the thinning, depending on the type chosen in the set.
    double NPlochaProb = 0;
};

class TViceEtazStup1MN : public TSestavaMN {
    VARDO_CLASS(TViceEtazStup1MN, TSestavaMN)
public:
    TViceEtazStup1MN();
    TTabulkaSestavy Tabulka() override;

protected:
    void Pridej(TOddeleni& odd) override;
};

class TSeznDrevinHmotnMN : public TSestavaMN {
    VARDO_CLASS(TSeznDrevinHmotnMN, TSestavaMN)
public:
    TSeznDrevinHmotnMN();
    TTabulkaSestavy Tabulka() override;

protected:
    void Pridej(TOddeleni& odd) override;
};

class TZpusobZjZasobMN : public TSestavaMN {
    VARDO_CLASS(TZpusobZjZasobMN, TSestavaMN)
public:
    TZpusobZjZasobMN();
    TTabulkaSestavy Tabulka() override;

protected:
    void Pridej(TOddeleni& odd) override;
};

class THoliny_vxyzMN : public TSestavaMN {
    VARDO_CLASS(THoliny_vxyzMN, TSestavaMN)
public:
    THoliny_vxyzMN();
    TTabulkaSestavy Tabulka() override;

protected:
    void Pridej(TOddeleni& odd) override;
};

class TMytEtZakm6MN : public TSestavaMN {
    VARDO_CLASS(TMytEtZakm6MN, TSestavaMN)
public:
    TMytEtZakm6MN();
    TTabulkaSestavy Tabulka() override;

protected:
    void Pridej(TOddeleni& odd) override;
};

// Building this set can show messages to the user, for groups whose area is practically zero.
class TVelkeTezbyMN : public TSestavaMN {
    VARDO_CLASS(TVelkeTezbyMN, TSestavaMN)
public:
    TVelkeTezbyMN();
    TTabulkaSestavy Tabulka() override;

protected:
    void Pridej(TOddeleni& odd) override;
};

// The three felling-reason lists differ in their rule and table.
class TDuvodyTezbyMN : public TSestavaMN {
    VARDO_CLASS(TDuvodyTezbyMN, TSestavaMN)
public:
    TTabulkaSestavy Tabulka() override;

protected:
    void Pridej(TOddeleni& odd) override;
    // Selects nothing by default, so a derived set that does not override it stays empty.
    virtual bool Vybrana(TEtaz&) { return false; }
    // Set in the derived constructor and read by Tabulka; it names the table in the progress
    // texts.
    QString nazevPrubehu_;
};

class TDuvodyTezbyVsechnyMN : public TDuvodyTezbyMN {
    VARDO_CLASS(TDuvodyTezbyVsechnyMN, TDuvodyTezbyMN)
public:
    TDuvodyTezbyVsechnyMN();

protected:
    bool Vybrana(TEtaz& etaz) override;
};

// The felling lists are not exclusive: a storey aged 60 with a felled area of 1.5 and
// HS_JdeDoSestavDTO set enters both this list and TDuvodyTezbyVetsi1HaMN.
class TDuvodyTezbyPod80letMN : public TDuvodyTezbyMN {
    VARDO_CLASS(TDuvodyTezbyPod80letMN, TDuvodyTezbyMN)
public:
    TDuvodyTezbyPod80letMN();

protected:
    bool Vybrana(TEtaz& etaz) override;
};

class TDuvodyTezbyVetsi1HaMN : public TDuvodyTezbyMN {
    VARDO_CLASS(TDuvodyTezbyVetsi1HaMN, TDuvodyTezbyMN)
public:
    TDuvodyTezbyVetsi1HaMN();

protected:
    bool Vybrana(TEtaz& etaz) override;
};

// The one storey list here without a condition, so its size follows the number of storeys.
class TEtazeDleKtgHSMN : public TSestavaMN {
    VARDO_CLASS(TEtazeDleKtgHSMN, TSestavaMN)
public:
    TEtazeDleKtgHSMN();
    TTabulkaSestavy Tabulka() override;

protected:
    void Pridej(TOddeleni& odd) override;
};

// Planned cleanings and thinnings; `TypVyberu` 0 to 5 picks rule and table.
class TProbirkyVEtazichMN : public TSestavaMN {
    VARDO_CLASS(TProbirkyVEtazichMN, TSestavaMN)
public:
    TProbirkyVEtazichMN();
    // Set before the build step and kept until the table is written, since both the selection and
    // the table name depend on it. A value outside 0 to 5 gives no rows.
    qint32 TypVyberu = 0;
    TTabulkaSestavy Tabulka() override;
    // "Pror.db" … "Nad40Nal.db" by the type; empty for another type.
    static QString SouborTypu(qint32 typ);

protected:
    void Pridej(TOddeleni& odd) override;
};

} // namespace forest
