#pragma once
// Small records of the per-unit code lists and their sets: cadastral areas
// and organisational levels (code and description), contractually protected
// areas, forest managers, decision types, designation changes by owner and
// the selectable texts. Filled by the storage layer, edited by the forms
// through their published properties (the database column names).
#include "forest/base/lesnimnozina.h"

namespace forest {

class TKodPopis : public TObecnyLesniPrvek {
    VARDO_CLASS(TKodPopis, TObecnyLesniPrvek)
public:
    QString Kod;
    QString Popis;
};

class TKodPopisMN : public TLesniMnozina {
    VARDO_CLASS(TKodPopisMN, TLesniMnozina)
public:
    TKodPopisMN();
};

// An organisational level (1 to 3).
class TOrgUr : public TKodPopis {
    VARDO_CLASS(TOrgUr, TKodPopis)
};

class TOrgUrMN : public TKodPopisMN {
    VARDO_CLASS(TOrgUrMN, TKodPopisMN)
public:
    TOrgUrMN();
};

// A contractually protected area.
class TCisSCHU : public TObecnyLesniPrvek {
    VARDO_CLASS(TCisSCHU, TObecnyLesniPrvek)
public:
    qint32 SCHU_KOD = 0;
    QString SCHU_NAZEV;
    QString SCHU_SML;
    QString SCHU_POPIS;
};

class TCisSCHUMN : public TLesniMnozina {
    VARDO_CLASS(TCisSCHUMN, TLesniMnozina)
public:
    TCisSCHUMN();
};

// A forest manager.
class TOLH : public TObecnyLesniPrvek {
    VARDO_CLASS(TOLH, TObecnyLesniPrvek)
public:
    QString KOD;
    QString JMENO;
    QString OKR_URAD;
    QString CIS_LIC;
};

class TOLHMN : public TLesniMnozina {
    VARDO_CLASS(TOLHMN, TLesniMnozina)
public:
    TOLHMN();
};

// A decision type.
class TTypRozhodnuti : public TObecnyLesniPrvek {
    VARDO_CLASS(TTypRozhodnuti, TObecnyLesniPrvek)
public:
    QString Typ_Dokum;
    QString Kod;
    QString Popis;
    // Typ_Dokum and Kod without blanks.
    QString GetJedinecnyTyp() const;
};

class TTypRozhodnutiMN : public TLesniMnozina {
    VARDO_CLASS(TTypRozhodnutiMN, TLesniMnozina)
public:
    TTypRozhodnutiMN();
};

// A designation change of one stand of an owner.
class TTransforDleMajitele : public TObecnyLesniPrvek {
    VARDO_CLASS(TTransforDleMajitele, TObecnyLesniPrvek)
public:
    qint32 ODD = 0;
    QString DIL;
    QString POR;
    qint32 MAJ_DRUH = 0;
    qint32 MAJ_KOD = 0;
    quint8 TypZmeny = 0;

    QString GetZmena_nazev() const;
    void SetZmena_nazev(const QString& text);
    // "MAJDR:" kind "MAJKOD:" code " por:" and the designation in quotes.
    QString GetceleOzn() const;
    // ODD + 10000, DIL, POR: a sort key.
    QString GetOddDilPor() const;
};

class TTransforDleMajiteleMN : public TLesniMnozina {
    VARDO_CLASS(TTransforDleMajiteleMN, TLesniMnozina)
public:
    TTransforDleMajiteleMN();
    // The members of one compartment, as the data model selects them.
    qint32 PrvniIndex = 0;
    qint32 Pocet = 0;
};

// One selectable text.
class TVybText : public TObecnyLesniPrvek {
    VARDO_CLASS(TVybText, TObecnyLesniPrvek)
public:
    QString VybTxt;
};

class TVybTextMN : public TLesniMnozina {
    VARDO_CLASS(TVybTextMN, TLesniMnozina)
public:
    TVybTextMN();
};

// The three lists of selectable texts of a unit: notes, texts of the
// silvicultural measures (NMD) and texts of the measures of the DTO reports,
// each kept in its own model file in the management-set directory.
class TPoznNmdDto : public TObecnyLesniPrvek {
    VARDO_CLASS(TPoznNmdDto, TObecnyLesniPrvek)
public:
    TPoznNmdDto();

    TVybTextMN* Poznamky() const { return sady_[0].Get(); }
    TVybTextMN* NMD() const { return sady_[1].Get(); }
    TVybTextMN* DTO() const { return sady_[2].Get(); }

    // Replaces the three lists by those of VybPozn.Vrd, VybNMD.Vrd and
    // VybDTO.Vrd in the directory (a missing or unreadable file gives an
    // empty list); three empty lists when VybPozn.Vrd is not there.
    void NactiTexty(const QString& adresar);
    // Writes the three files, keeping one backup of each.
    void UlozTexty(const QString& adresar);

private:
    framework::TWeakRef<TVybTextMN> sady_[3];
};

} // namespace forest
