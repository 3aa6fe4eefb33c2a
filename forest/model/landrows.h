#pragma once
// The land rows of a stand without forest stands on them: non-forest land,
// other land and other areas. Each publishes the values of its areal base
// under its own names as well (BZL_P0 is Plocha0 of a non-forest row).
#include "forest/model/entitybase.h"

namespace forest {

class TBezlesi : public TLesniPlosnyNeporostniPrvek {
    VARDO_CLASS(TBezlesi, TLesniPlosnyNeporostniPrvek)
public:
    qint32 BZL = 0;
    QString BZL_VYUZ;
};

class TJinyPozemek : public TLesniPlosnyNeporostniPrvek {
    VARDO_CLASS(TJinyPozemek, TLesniPlosnyNeporostniPrvek)
public:
    qint32 JP = 0;
    QString JP_PUPFL;
    QString JP_VYUZ;
    QString DRUH_POZ;
};

class TOstatni : public TLesniPlosnyNeporostniPrvek {
    VARDO_CLASS(TOstatni, TLesniPlosnyNeporostniPrvek)
public:
    qint32 OST = 0;
    QString OST_VYUZ;
    QString DRUH_POZ;
};

} // namespace forest
