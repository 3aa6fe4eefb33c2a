#pragma once
// The management-set code list of a unit (rotation, regeneration period,
// tending phases) with the silvicultural measure it derives for an age, and
// the soil-improving species by management set and forest type.
#include "forest/base/lesnimnozina.h"

namespace forest {

class TCisHs : public TObecnyLesniPrvek {
    VARDO_CLASS(TCisHs, TObecnyLesniPrvek)
public:
    qint32 CISLO_HS = 0;
    QString NAZEV_HS;
    qint32 HOSP_ZP = 0;
    qint32 OBMYTI = 0;
    qint32 OBN_DOBA = 0;
    qint32 MZD = 0;
    // First ages of cleaning, thinning and felling rest.
    qint32 POC_PROR = 0;
    qint32 POC_PROB = 0;
    qint32 POC_MYTKLID = 0;
    QString ODVOZ_TEZ;

    // (OBMYTI - OBN_DOBA div 2) div 10 * 10 + 1.
    qint32 GetPOC_OBNOVY() const;
    const QString& GetJdeDoSestavDTO() const { return JdeDoSestavDTO_; }
    // "N" for a value that starts with N (blanks removed, upper case), "A"
    // for anything else, the empty text included.
    void SetJdeDoSestavDTO(const QString& hodnota);
    // The measure for the age: "t" + the felling table's percentage, "o",
    // "v10" or "p1".
    QString ZasahProVek(qint32 vek) const;

private:
    QString JdeDoSestavDTO_ = QStringLiteral("A");
};

class TCisHsMN : public TLesniMnozina {
    VARDO_CLASS(TCisHsMN, TLesniMnozina)
public:
    TCisHsMN();
    // The numbers of the sets that do not go into the DTO reports, joined by ",".
    QString GetHScoNejdouDoSestavDTO();
};

class TMZDHospSoub : public TObecnyLesniPrvek {
    VARDO_CLASS(TMZDHospSoub, TObecnyLesniPrvek)
public:
    qint32 CISLO_HS = 0;
    qint32 MZD = 0;
    QString DR_ZKR;
    QString LT_SLT;
    // CISLO_HS left-padded with "0" to 5 characters, LT_SLT padded with
    // blanks to 3: the rows' key.
    QString GetCISLOHS_LTSLT() const;
};

class TMZDHospSoubMN : public TLesniMnozina {
    VARDO_CLASS(TMZDHospSoubMN, TLesniMnozina)
public:
    TMZDHospSoubMN();
    // Replaces every row by one row per species of its DR_ZKR and forest
    // type of its LT_SLT ("$"-separated lists), species by species, at the
    // end of the set.
    void RozlozNaKombinace();
};

} // namespace forest
