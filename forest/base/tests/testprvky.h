#pragma once
// Small forest classes for the tests of the element base.
#include "forest/base/lesnimnozina.h"

#include <ostream>

namespace forest::testing {

class TTestPrvek : public TObecnyLesniPrvek {
    VARDO_CLASS(TTestPrvek, TObecnyLesniPrvek)
public:
    qint32 Hodnota = 0;
    QString Text;
    bool Smazane = false; // answers GetMaSmazany
    bool GetMaSmazany() override { return Smazane; }
};

class TTestMnozina : public TLesniMnozina {
    VARDO_CLASS(TTestMnozina, TLesniMnozina)
public:
    TTestMnozina()
    {
        SetTridaPrvku(&TTestPrvek::StaticClass());
        SetPredponaName(QStringLiteral("KodPop"));
    }
};

// The members' names in set order.
QStringList MemberNames(framework::TEntity& set);
// The members' values of a property in set order.
QStringList MemberValues(framework::TEntity& set, const QString& property);

} // namespace forest::testing

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
