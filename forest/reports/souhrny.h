/*
 * Declares pairs of a row type, which holds one line's values, and a set type, which fills such
 * rows in Pridej and describes their table in Tabulka. Numbers start at 0 because the sets add to
 * freshly made rows with +=. Values that can be derived are methods rather than fields, so they
 * can't drift from the sums.
 */
#pragma once
// The summing report sets: compartment areas by administration unit and
// district, stands by category with overlaps, increments by category,
// special status and management set, and stand-group areas by target
// management set and forest type. Each keeps one row per key.
#include "forest/reports/sestavy.h"
#include "framework/kernel/entity.h"

namespace forest {

class TOddeleniPoOrgUrovnich : public framework::TOwnerEntity {
    VARDO_CLASS(TOddeleniPoOrgUrovnich, TOwnerEntity)
public:
    qint32 NOdd = 0;
    qint32 NORG_UROVEN1 = 0;
    qint32 NORG_UROVEN2 = 0;
    double NPlocha = 0;
    QString ORG1ORG2ODD() const;
};

// One stand in one category; a row carries its area in either NPlocha or NPrekryv, or in neither
// when the stand has no category.
class TPorostyPoKategoriich : public framework::TOwnerEntity {
    VARDO_CLASS(TPorostyPoKategoriich, TOwnerEntity)
public:
    QString NKategorie;
    qint32 NOdd = 0;
    QString NDil;
    QString NPor;
    double NPlocha = 0;
    double NPrekryv = 0;
};

class TPrirustyPoHS_ZvlSt_Ktg : public framework::TOwnerEntity {
    VARDO_CLASS(TPrirustyPoHS_ZvlSt_Ktg, TOwnerEntity)
public:
    qint32 NHS = 0;
    QString NZvlSt;
    QString NKtg;
    double NCPP = 0;
    double NPMP = 0;
    double NCBP = 0;
    double NPrPlo = 0;
    // Sum of reduced area times age, not a sum of ages; it has a meaning only together with
    // NPrPlo.
    double NSumVek = 0;
    double NPrumVek() const;
    QString KtgZvlStHs() const;
};

class TPlochyLesnichTypu : public framework::TOwnerEntity {
    VARDO_CLASS(TPlochyLesnichTypu, TOwnerEntity)
public:
    QString nLT;
    qint32 nCHS = 0;
    double nPlocha = 0;
    // The first two characters of the forest type; a shorter or empty nLT is returned whole.
    QString nSLT() const { return nLT.left(2); }
    QString CHS_LT() const;
};

class TOddeleniPoOrgUrovnichMN : public TSestavaMN {
    VARDO_CLASS(TOddeleniPoOrgUrovnichMN, TSestavaMN)
public:
    TOddeleniPoOrgUrovnichMN();
    TTabulkaSestavy Tabulka() override;

protected:
    void Pridej(TOddeleni& odd) override;
    QString Ohlaseni(framework::TElement& clen) override;
};

class TPorostyPoKategoriichMN : public TSestavaMN {
    VARDO_CLASS(TPorostyPoKategoriichMN, TSestavaMN)
public:
    TPorostyPoKategoriichMN();
    TTabulkaSestavy Tabulka() override;

protected:
    void Pridej(TOddeleni& odd) override;
    QString Ohlaseni(framework::TElement& clen) override;
};

class TPrirustyPoHS_ZvlSt_KtgMN : public TSestavaMN {
    VARDO_CLASS(TPrirustyPoHS_ZvlSt_KtgMN, TSestavaMN)
public:
    TPrirustyPoHS_ZvlSt_KtgMN();
    TTabulkaSestavy Tabulka() override;

protected:
    void Pridej(TOddeleni& odd) override;
    QString Ohlaseni(framework::TElement& clen) override;
};

// Declares no Ohlaseni of its own, unlike the other three sets here, so the inherited one applies.
class TPlochyLesnichTypuMN : public TSestavaMN {
    VARDO_CLASS(TPlochyLesnichTypuMN, TSestavaMN)
public:
    TPlochyLesnichTypuMN();
    TTabulkaSestavy Tabulka() override;

protected:
    void Pridej(TOddeleni& odd) override;
};

} // namespace forest
