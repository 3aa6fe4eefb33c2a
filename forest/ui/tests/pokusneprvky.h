#pragma once
// A small forest class and set for the tests of the controls: a whole
// number, a name whose setter counts its calls, and an area.
#include "forest/base/lesnimnozina.h"

#include <ostream>

namespace forest::ui::testing {

class TPokusnyPrvek : public TObecnyLesniPrvek {
    VARDO_CLASS(TPokusnyPrvek, TObecnyLesniPrvek)
public:
    qint32 KOD = 0;
    double PLOCHA = 0;
    QString GetNAZEV() const { return nazev_; }
    void SetNAZEV(const QString& nazev)
    {
        nazev_ = nazev;
        ++ZapisuNazvu;
    }
    static inline int ZapisuNazvu = 0; // calls of the name's setter

private:
    QString nazev_;
};

class TPokusnaMnozina : public TLesniMnozina {
    VARDO_CLASS(TPokusnaMnozina, TLesniMnozina)
public:
    TPokusnaMnozina()
    {
        SetTridaPrvku(&TPokusnyPrvek::StaticClass());
        SetPredponaName(QStringLiteral("POK"));
    }
};

// A member with its values; the name is set without counting.
TPokusnyPrvek* Pridej(TLesniMnozina& mnozina, qint32 kod, const QString& nazev, double plocha);

} // namespace forest::ui::testing

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
