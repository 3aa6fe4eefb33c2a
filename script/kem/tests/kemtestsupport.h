#pragma once
// What the KEM tests share: a probe element that records what a program
// writes into it, a small tool with two positional arguments, and a world
// whose object model holds both and the list OUTPUT.
#include "framework/kernel/tool.h"
#include "framework/kernel/world.h"

#include <QStringList>

namespace script::testing {

using framework::TOwnerEntity;
using framework::TTool;

class TKemProbe : public TOwnerEntity {
    VARDO_CLASS(TKemProbe, TOwnerEntity)
public:
    QStringList Log;
    qint32 GetI() const { return i_; }
    void SetI(qint32 v) { i_ = v; Log << QStringLiteral("I=%1").arg(v); }
    double GetF() const { return f_; }
    void SetF(double v) { f_ = v; Log << QStringLiteral("F=%1").arg(v, 0, 'g', 15); }
    QString GetS() const { return s_; }
    void SetS(const QString& v) { s_ = v; Log << QStringLiteral("S=") + v; }
    bool GetB() const { return b_; }
    void SetB(bool v) { b_ = v; Log << (v ? QStringLiteral("B=TRUE") : QStringLiteral("B=FALSE")); }
    char GetC() const { return c_; }
    void SetC(char v) { c_ = v; Log << QStringLiteral("C=") + QChar(uchar(v)); }

private:
    qint32 i_ = 0;
    double f_ = 0;
    QString s_;
    bool b_ = false;
    char c_ = 'q';
};

// Output: a new string element holding Prefix + Count.
class TKemTestTool : public TTool {
    VARDO_CLASS(TKemTestTool, TTool)
public:
    qint32 Count = 0;
    QString Prefix;
    void DoIt() override;
    QString GetArgumentName(int index) override;
};

void RegisterTestClasses();

// Lets the event loop run for `ms` milliseconds; while it waits it gives
// the model lock up, so a script thread can run.
void Wait(int ms);

// A world with OUTPUT, PROBE (a TKemProbe) and a few named elements under
// ITEMS ("A", "B", "C") in its object model.
struct TTestWorld {
    TTestWorld();
    ~TTestWorld();
    framework::TWorld* World;
    TKemProbe* Probe;
    framework::TEntity* Items;
    QStringList Output();
};

} // namespace script::testing
