#pragma once
// The rows that hang on a stand: its categories, special statuses and
// organisational levels.
#include "forest/model/entitybase.h"

namespace forest {

class TKategorie1 : public TLesniPrvek {
    VARDO_CLASS(TKategorie1, TLesniPrvek)
public:
    QString KATEGORIE;
};

class TZvlSt : public TLesniPrvek {
    VARDO_CLASS(TZvlSt, TLesniPrvek)
public:
    QString ZVL_STATUT;
    bool Z_Porostu = false;
};

class TOrg_Uroven : public TLesniPrvek {
    VARDO_CLASS(TOrg_Uroven, TLesniPrvek)
public:
    qint32 ORG_UROVEN = 0;
};

} // namespace forest
