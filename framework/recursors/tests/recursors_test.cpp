// Walks, selectors and grouping.
#include "framework/expr/syntaxexcept.h"
#include "framework/geometry/rectentity.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/kernel.h"
#include "framework/kernel/stringlist.h"
#include "framework/recursors/groupper.h"
#include "framework/recursors/recursors.h"
#include "framework/recursors/selectors.h"
#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

using namespace framework;

namespace {
// Notes "before"/"after" and the level of every element it processes; fails
// on an element named "chyba".
class TTracer : public TRecursor {
    VARDO_CLASS(TTracer, TRecursor)
public:
    QStringList Trace;
    bool QProcessBefore(TElement*) override { return true; }
    bool QProcessAfter(TElement*) override { return true; }
    void Process(TElement* element) override
    {
        if (element->Name() == QLatin1String("chyba"))
            throw Exception(QStringLiteral("selhalo"));
        Trace << QStringLiteral("%1@%2").arg(element->Name()).arg(Level());
    }
};
VARDO_DESCRIBE(TTracer) {}

// Notes its Input; leaves an Output only for entities named "ano".
class TNoteTool : public TTool {
    VARDO_CLASS(TNoteTool, TTool)
public:
    QStringList Seen;
    void DoIt() override
    {
        Seen << Input()->Name();
        SetOutput(Input()->Name() == QLatin1String("ano") ? Input() : nullptr);
    }
};
VARDO_DESCRIBE(TNoteTool) {}

template <class T>
T* Named(const QString& name, TEntity* parent = nullptr)
{
    auto* e = new T();
    e->SetName(name);
    if (parent)
        parent->SetNextElement(e);
    return e;
}

QStringList Names(TElement* output)
{
    QStringList names;
    auto* entity = dynamic_cast<TEntity*>(output);
    for (int i = 0; entity && i < entity->GetCount(); ++i)
        names << entity->GetElement(i)->Name();
    return names;
}

struct Registered {
    Registered()
    {
        RegisterKernelClasses();
        RegisterGeometryClasses();
        RegisterRecursorClasses();
    }
};
} // namespace

TEST(Recursors, WalkOrderLevelsAndFailures)
{
    platform::ScriptedInteraction ui;
    TOwned<TOwnerEntity> root(Named<TOwnerEntity>(QStringLiteral("root")));
    auto* a = Named<TOwnerEntity>(QStringLiteral("a"), root.get());
    Named<TOwnerElement>(QStringLiteral("a1"), a);
    Named<TOwnerElement>(QStringLiteral("chyba"), root.get());
    Named<TOwnerElement>(QStringLiteral("b"), root.get());

    TOwned<TTracer> tracer(Named<TTracer>(QStringLiteral("stopař")));
    tracer->SetInput(root.get());
    tracer->DoIt();
    EXPECT_EQ(tracer->Trace.join(' '), QStringLiteral("root@1 a@2 a1@3 a1@3 a@2 b@2 b@2 root@1"));
    EXPECT_EQ(ui.Texts(QStringLiteral("error")),
              QStringList{QStringLiteral("chyba při načítaní elementu \"chyba\" recursorem \"stopař\"")});
    EXPECT_EQ(tracer->Level(), 1);

    tracer->Trace.clear();
    tracer->SetNotInside(true);
    tracer->DoIt();
    EXPECT_EQ(tracer->Trace.join(' '), QStringLiteral("root@1 root@1"));
}

TEST(Recursors, AWalkStopsAtItsDeepestLevel)
{
    // A chain far deeper than a walk goes: the walk reaches kMaxWalkLevel,
    // says once where it stopped, and leaves the rest of the chain alone.
    platform::ScriptedInteraction ui;
    TOwned<TOwnerEntity> root(Named<TOwnerEntity>(QStringLiteral("e1")));
    TOwnerEntity* at = root.get();
    for (int i = 2; i <= 3 * kMaxWalkLevel; ++i)
        at = Named<TOwnerEntity>(QStringLiteral("e%1").arg(i), at);

    TOwned<TTracer> tracer(Named<TTracer>(QStringLiteral("stopař")));
    tracer->SetInput(root.get());
    tracer->DoIt();
    ASSERT_EQ(tracer->Trace.size(), 2 * kMaxWalkLevel);
    EXPECT_EQ(tracer->Trace[kMaxWalkLevel - 1], QStringLiteral("e%1@%1").arg(kMaxWalkLevel));
    EXPECT_EQ(tracer->Trace.back(), QStringLiteral("e1@1"));
    EXPECT_EQ(ui.Texts(QStringLiteral("error")),
              QStringList{QStringLiteral("Prvky elementu \"e%1\" jsou vnořeny hlouběji než %1 úrovní: recursor "
                                         "\"stopař\" do nich nevstoupí.").arg(kMaxWalkLevel)});
    EXPECT_EQ(tracer->Level(), 1);
}

TEST(Recursors, ToolsDoTheProcessingAndDecideTheDescent)
{
    TOwned<TOwnerEntity> root(Named<TOwnerEntity>(QStringLiteral("ano")));
    auto* no = Named<TOwnerEntity>(QStringLiteral("ne"), root.get());
    Named<TOwnerElement>(QStringLiteral("skryty"), no);
    auto* yes = Named<TOwnerEntity>(QStringLiteral("ano"), root.get());
    Named<TOwnerElement>(QStringLiteral("list"), yes);

    TOwned<TRecursorWithTools> walker(new TRecursorWithTools());
    auto* before = Named<TNoteTool>(QStringLiteral("pred"), walker.get());
    auto* after = Named<TNoteTool>(QStringLiteral("po"), walker.get());
    auto* inside = Named<TNoteTool>(QStringLiteral("dovnitr"), walker.get());
    walker->SetBeforeTool(before);
    walker->SetAfterTool(after);
    walker->SetQGoInsideTool(inside);
    walker->SetInput(root.get());
    walker->DoIt();
    EXPECT_EQ(before->Seen.join(' '), QStringLiteral("ano ne ano list"));
    EXPECT_EQ(after->Seen.join(' '), QStringLiteral("ne list ano ano"));
    EXPECT_EQ(inside->Seen.join(' '), QStringLiteral("ano ne ano"));
}

TEST(Recursors, SelectorsTable)
{
    static Registered registered;
    // root > a > (x: entity, x: element); x > x; a plain element.
    TOwned<TOwnerEntity> root(Named<TOwnerEntity>(QStringLiteral("root")));
    auto* a = Named<TOwnerEntity>(QStringLiteral("a"), root.get());
    auto* ax = Named<TOwnerEntity>(QStringLiteral("x"), a);
    ax->SetNextElement(Named<TOwnerElement>(QStringLiteral("y")));
    Named<TOwnerElement>(QStringLiteral("x"), a);
    auto* x = Named<TOwnerEntity>(QStringLiteral("x"), root.get());
    Named<TOwnerEntity>(QStringLiteral("x"), x);
    root->SetNextElement(new TElement());

    const struct {
        const char* selector;
        int maxLevel;
        const char* condition;
        const char* selected;
    } cases[] = {
        {"TAllSelector", 0, "Name = 'x'", "x x x x"},
        {"TFirstSelector", 0, "Name = 'x'", "x x x"},
        {"TAbsFirstSelector", 0, "Name = 'x'", "x"},
        {"TLevelSelector", 1, "Name = 'root'", ""},    // the root has no owner
        {"TLevelSelector", 2, "Name = 'x'", "x"},
        {"TLevelSelector", 3, "Name = 'x'", "x x x x"},
        {"TAllSelector", 0, "Name = 'TElement'", ""},   // not an owner class
        {"TLevelSelector", 5, "Name = 'TElement'", ""}, // no owner
        {"TFirstSelector", 0, "Name = 'a' OR Name = 'y'", "a"},
    };
    for (const auto& c : cases) {
        TOwned<TSelector> selector(static_cast<TSelector*>(CreateElementByName(QString::fromLatin1(c.selector))));
        selector->Condition = QString::fromUtf8(c.condition);
        if (auto* level = dynamic_cast<TLevelSelector*>(selector.get()))
            level->Maxlevel = c.maxLevel;
        selector->SetInput(root.get());
        selector->DoIt();
        TOwned<TElement> output(selector->Output());
        EXPECT_EQ(output->Name(), QStringLiteral("Selected elements"));
        EXPECT_EQ(Names(output.get()).join(' '), QString::fromLatin1(c.selected)) << c.selector << " " << c.condition;
        if (auto* entity = dynamic_cast<TEntity*>(output.get()))
            for (int i = 0; i < entity->GetCount(); ++i)
                EXPECT_EQ(entity->GetElement(i)->GetOwnersCount(), 2); // selected elements stay where they were
    }

    TOwned<TAllSelector> blank(new TAllSelector());
    blank->Condition = QStringLiteral("   ");
    blank->SetInput(root.get());
    try {
        blank->DoIt();
        ADD_FAILURE();
    } catch (const SyntaxExcept& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ocekavam indentifikator"));
        EXPECT_EQ(e.Position(), 1);
    }
    Free(blank->Output());
}

TEST(Recursors, GroupperBuildsKeyedGroups)
{
    static Registered registered;
    auto row = [](const char* druh, const char* vek) {
        auto* r = new TStringListElement(QStringList{QStringLiteral("DRUH=") + QString::fromLatin1(druh),
                                                     QStringLiteral("VEK=") + QString::fromLatin1(vek)});
        return TOwned<TStringListElement>(r);
    };
    TOwned<TGroupper> groupper(new TGroupper());
    auto* criterion = new TOwnerEntity();
    auto* bySpecies = new TPropertyList();
    bySpecies->SetNextName(QStringLiteral("DRUH"));
    auto* byAge = new TPropsAndClass();
    byAge->SetNextName(QStringLiteral("VEK"));
    byAge->OwnerClassName = QStringLiteral("TStringListElement");
    criterion->SetNextElement(bySpecies);
    criterion->SetNextElement(byAge);
    groupper->SetCriterion(criterion);
    groupper->SetNextAssigment(QStringLiteral("POSLEDNI=VEK"));
    groupper->SetNextAssigment(QStringLiteral("bez rovnítka"));

    auto sm40 = row("SM", "40");
    auto sm60 = row("SM", "60");
    auto none = row("", "60");
    for (TElement* input : {static_cast<TElement*>(sm40.get()), static_cast<TElement*>(sm60.get()),
                            static_cast<TElement*>(sm40.get()), static_cast<TElement*>(none.get())}) {
        groupper->SetInput(input);
        groupper->DoIt();
    }
    TOwned<TElement> output(groupper->Output());
    EXPECT_EQ(Names(output.get()).join(' '), QStringLiteral("SM ___"));
    auto* sm = static_cast<TEntity*>(static_cast<TEntity*>(output.get())->GetElement(0));
    EXPECT_EQ(sm->ClassName(), QStringLiteral("TNameEntity"));
    EXPECT_EQ(Names(sm).join(' '), QStringLiteral("40 60"));
    auto* age40 = static_cast<TStringListElement*>(sm->GetElement(0));
    EXPECT_EQ(age40->ClassName(), QStringLiteral("TStringListElement"));
    EXPECT_EQ(age40->GetCount(), 3); // the assignment's item, then the input twice
    EXPECT_EQ(age40->GetValueByName(QStringLiteral("POSLEDNI")), QStringLiteral("40"));
    EXPECT_EQ(age40->GetElement(1), sm40.get());
    EXPECT_EQ(age40->GetElement(2), sm40.get());
    // The groups hold the inputs now and free them.
    sm40.release();
    sm60.release();
    none.release();
    output.reset();

    // A socket class that is not registered: a plain property list.
    byAge->SocketClassName = QStringLiteral("TNeniTakova");
    byAge->SocketName = QStringLiteral("zásuvka");
    groupper->SetOutput(nullptr);
    groupper->SetInput(row("SM", "40").release());
    groupper->DoIt();
    TOwned<TElement> plain(groupper->Output());
    EXPECT_EQ(Names(static_cast<TEntity*>(plain.get())->GetElement(0)).join(' '), QStringLiteral("40"));
}

TEST(Recursors, GroupperWidensRectanglesUpTheOwners)
{
    static Registered registered;
    TOwned<TGroupper> groupper(new TGroupper());
    auto* byCs = new TPropsAndClass();
    byCs->SetNextName(QStringLiteral("CS"));
    byCs->SocketClassName = QStringLiteral("TRectEntity");
    byCs->SocketName = QStringLiteral("body");
    groupper->SetCriterion(byCs);
    groupper->SetOwnerClass(QStringLiteral("TRectEntity"));
    TOwned<TRectEntity> map(new TRectEntity());
    map->RecalcRectangle();
    groupper->SetOutput(map.get());

    for (auto [x, y] : {std::pair{5.0, 7.0}, std::pair{-1.0, 2.0}}) {
        auto* point = new T2DCoordinate();
        point->SetX(x);
        point->SetY(y);
        point->SetCS(3);
        groupper->SetInput(point);
        groupper->DoIt();
    }
    auto* group = static_cast<TRectEntity*>(map->GetElement(0));
    EXPECT_EQ(group->Name(), QStringLiteral("3"));
    auto* socket = static_cast<TRectEntity*>(group->GetElement(0));
    EXPECT_EQ(socket->Name(), QStringLiteral("body"));
    EXPECT_EQ(socket->GetCount(), 2);
    for (TRectEntity* e : {socket, group, map.get()})
        EXPECT_EQ(e->GetRectangle()->GetWorldRect(), (TWorldRect{-1, 2, 5, 7})) << e->Name().toStdString();
}
