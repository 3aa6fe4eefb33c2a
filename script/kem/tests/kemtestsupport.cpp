/*
 * Registers the probe and the test tool and builds the small world that KEM tests run their
 * programs in. The descriptions tie the names used in programs to C++ members: those of the probe
 * go through its setters, so each write is logged, while those of the tool point straight at its
 * fields.
 */
#include "script/kem/tests/kemtestsupport.h"

#include "framework/kernel/kernel.h"
#include "script/kem/kemnodes.h"

#include <QEventLoop>
#include <QTimer>

namespace script::testing {

VARDO_DESCRIBE(TKemProbe)
{
    c.Integer("I", &Self::GetI, &Self::SetI);
    c.Float("F", &Self::GetF, &Self::SetF);
    c.String("S", &Self::GetS, &Self::SetS);
    c.Boolean("B", &Self::GetB, &Self::SetB);
    c.Char("C", &Self::GetC, &Self::SetC);
}

VARDO_DESCRIBE(TKemTestTool)
{
    c.Integer("Count", &Self::Count);
    c.String("Prefix", &Self::Prefix);
}

void TKemTestTool::DoIt()
{
    inherited::DoIt();
    auto* out = new framework::TStringElement(QStringLiteral("OUT"), Prefix + QString::number(Count));
    // The type test must come before the cast; an input that is no entity gets nothing added.
    if (Input() && Input()->Is<framework::TEntity>())
        static_cast<framework::TEntity*>(Input())->SetNextElement(out);
    SetOutput(out);
}

QString TKemTestTool::GetArgumentName(int index)
{
    // The order gives positional arguments their meaning: (3, 'a') sets Count to 3 and Prefix to
    // 'a', and DoIt then puts out "a3". An index from 2 on yields a null string.
    return index == 0 ? QStringLiteral("Count") : index == 1 ? QStringLiteral("Prefix") : QString();
}

void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void RegisterTestClasses()
{
    framework::RegisterKernelClasses();
    RegisterKemClasses();
    framework::RegisterElementClass(TKemProbe::StaticClass());
    framework::RegisterElementClass(TKemTestTool::StaticClass());
}

TTestWorld::TTestWorld()
{
    // Comes first, before any element is made.
    RegisterTestClasses();
    World = new framework::TWorld;
    auto* output = new framework::TStringListElement;
    output->SetName(QStringLiteral("OUTPUT"));
    World->GetObjectModel()->SetNextElement(output);
    Probe = new TKemProbe;
    Probe->SetName(QStringLiteral("PROBE"));
    World->GetObjectModel()->SetNextElement(Probe);
    Items = new framework::TOwnerEntity;
    Items->SetName(QStringLiteral("ITEMS"));
    World->GetObjectModel()->SetNextElement(Items);
    for (const char* name : {"A", "B", "C"}) {
        auto* e = new framework::TOwnerEntity;
        e->SetName(QLatin1String(name));
        Items->SetNextElement(e);
    }
}

TTestWorld::~TTestWorld()
{
    framework::Free(World);
}

QStringList TTestWorld::Output()
{
    auto* list = static_cast<framework::TStringListElement*>(World->GetObjectModel()->FindElementByName(QStringLiteral("OUTPUT")));
    return list ? list->Values() : QStringList();
}

} // namespace script::testing
