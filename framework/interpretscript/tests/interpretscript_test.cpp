#include "framework/interpretscript/interpretscript.h"

#include "framework/kernel/classes.h"
#include "framework/model/loader.h"
#include "framework/model/saver.h"
#include "framework/spatial/spatial.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace framework;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

namespace {

// Records the names of the elements it is run on, in a log shared by all.
class TZapisovac : public TInterpret {
    VARDO_CLASS(TZapisovac, TInterpret)
public:
    static QStringList& Log()
    {
        static QStringList log;
        return log;
    }
    void DoIt() override { Log() << Name() + ":" + (Input() ? Input()->Name() : QString()); }
    void PrepareForDevice(TDevice* device) override
    {
        Log() << Name() + " prepared";
        TInterpret::PrepareForDevice(device);
    }
};

TZapisovac* Named(const QString& name)
{
    auto* z = new TZapisovac;
    z->SetName(name);
    return z;
}

template <class T>
T* Entity(const QString& name)
{
    auto* e = new T;
    e->SetName(name);
    return e;
}

class InterpretScriptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterSpatialClasses();
        RegisterInterpretScriptClasses();
        static bool once = false;
        if (!once)
            RegisterElementClass(TZapisovac::StaticClass());
        once = true;
        map.reset(new TPolyLineString);
        map->SetName("mapa");
        for (const char* n : {"cesta", "potok", "hranice"})
            map->SetNextElement(Entity<TPolyLineElement>(n));
        map->SetNextElement(Entity<TAreaElement>("louka"));
        TZapisovac::Log().clear();
    }
    TElement* Item(const char* name) { return map->FindElementByName(name); }

    TOwned<TPolyLineString> map;
};

} // namespace

VARDO_DESCRIBE(TZapisovac) {}

TEST_F(InterpretScriptTest, AnInstanceItemWinsOverItsClassUnlessTheClassIsExact)
{
    for (const char* cls : {"TPolyElement", "TPolyLineElement"}) {
        TOwned<TInterpretScript> s(new TInterpretScript);
        s->SetNewClassName(cls);
        s->SetActualInterpret(Named("A"));
        s->SetNewElement(Item("potok"));
        s->SetActualInterpret(Named("B"));
        const bool exact = QString(cls) == "TPolyLineElement";
        EXPECT_EQ(s->InterpretFor(Item("cesta"))->Name(), "A") << cls;
        EXPECT_EQ(s->InterpretFor(Item("potok"))->Name(), exact ? "A" : "B") << cls;
        // An area is a poly element too, but no polyline.
        if (exact)
            EXPECT_EQ(s->InterpretFor(Item("louka")), nullptr);
        else
            EXPECT_EQ(s->InterpretFor(Item("louka"))->Name(), "A");
        EXPECT_EQ(s->InterpretFor(map.get()), nullptr) << cls;
        // The instance went below its class.
        s->SetFindClassName(cls);
        EXPECT_EQ(static_cast<TISClass*>(s->GetActualItem())->GetItems()->GetCount(), 1) << cls;
    }
}

TEST_F(InterpretScriptTest, ClassItemsFormATreeFromTheGeneralToTheSpecial)
{
    TOwned<TInterpretScript> s(new TInterpretScript);
    s->SetNewElement(Item("louka"));           // instance first
    s->SetNewClassName("TPolyLineElement");    // special before general
    s->SetActualInterpret(Named("L"));
    s->SetNewClassName("TSpaceEntity");        // takes both below it
    s->SetActualInterpret(Named("S"));
    s->SetNewClassName("TPolyElement");        // goes between
    s->SetActualInterpret(Named("P"));
    TISInstances* pass = s->GetItems();
    ASSERT_EQ(pass->GetCount(), 1);
    auto* space = dynamic_cast<TISClass*>(pass->GetElement(0));
    ASSERT_TRUE(space);
    EXPECT_EQ(space->GetElementClassName(), "TSpaceEntity");
    EXPECT_EQ(space->Name(), "(TSpaceEntity):S");
    QStringList below;
    for (int i = 0; i < space->GetItems()->GetCount(); ++i)
        below << space->GetItems()->GetElement(i)->Name();
    EXPECT_EQ(below, QStringList({"(TPolyElement):P"}));
    auto* poly = static_cast<TISClass*>(space->GetItems()->GetElement(0));
    QStringList belowPoly;
    for (int i = 0; i < poly->GetItems()->GetCount(); ++i)
        belowPoly << poly->GetItems()->GetElement(i)->Name();
    EXPECT_EQ(belowPoly, QStringList({"louka(TAreaElement):", "(TPolyLineElement):L"}));

    EXPECT_EQ(s->FindClassNode(&TPolyLineElement::StaticClass()), poly->GetItems()->GetElement(1));
    EXPECT_EQ(s->FindClassNode(&TAreaElement::StaticClass()), poly);
    EXPECT_EQ(s->FindItemFor(Item("louka"))->ItemElement(), Item("louka"));
    EXPECT_EQ(s->FindItemFor(Item("cesta")), nullptr);
    EXPECT_EQ(s->FindByInterpretName("l"), poly->GetItems()->GetElement(1));
    EXPECT_EQ(s->InterpretFor(Item("cesta"))->Name(), "L");
    EXPECT_EQ(s->InterpretFor(Item("louka")), nullptr); // its item has no interpreter
}

TEST_F(InterpretScriptTest, ClassItemsAddedWithTheirInterpreter)
{
    TOwned<TInterpretScript> s(new TInterpretScript);
    TISClass* poly = s->AddClassInterpret(&TPolyElement::StaticClass(), nullptr); // groups only
    TISClass* line = poly->AddClassInterpret(&TPolyLineElement::StaticClass(), Named("L"));
    EXPECT_EQ(line->GetInterpret()->Name(), "L");
    EXPECT_EQ(line->IndexOfElement(line->GetInterpret()), 0); // the item owns its interpreter
    EXPECT_EQ(s->FindClassNode(&TPolyLineElement::StaticClass()), line);
    EXPECT_EQ(s->InterpretFor(Item("cesta"))->Name(), "L");
    EXPECT_EQ(s->InterpretFor(Item("louka")), nullptr);
}

TEST_F(InterpretScriptTest, CommandsAndTheirErrors)
{
    TOwned<TInterpretScript> s(new TInterpretScript);
    EXPECT_EQ(s->Name(), "Interpret Script");
    EXPECT_EQ(s->GetActualItem(), s.get());
    const QString potok = QString::number(HandleOf(Item("potok")));
    const QString louka = QString::number(HandleOf(Item("louka")));
    const struct {
        const char* property;
        QString value; // written; empty: read
        qint32 error;
        QString read;  // the text read back (reads only)
    } cases[] = {
        {"ActualElement", "", 3, "0"},
        {"ActualClassName", "", 3, ""},
        {"ActualInterpret", "", 3, "0"},
        {"ActualInterpretName", "", 3, ""},
        {"NewClassName", "TNeni", 2, ""},
        {"NewClassName", "", 0, ""},
        {"NewClassName", "TPolyLineElement", 0, ""},
        {"ActualClassName", "", 0, "TPolyLineElement"},
        {"ActualInterpretName", "", 5, ""},
        {"ActualInterpretName", "TNeni", 2, ""},
        {"ActualInterpretName", "TZapisovac", 0, ""},
        {"ActualInterpretName", "", 0, "TZapisovac"},
        {"ActualElement", louka, 3, ""}, // a class item has no element
        {"ActualClassName", "TNeni", 2, ""},
        {"NewElement", potok, 0, ""},
        {"ActualClassName", "", 0, "NIL"},
        {"ActualClassName", "TAreaElement", 3, ""}, // an instance has no class
        {"ActualElement", "0", 4, ""},
        {"ActualElement", louka, 0, ""},
        {"ActualElement", "", 0, louka},
        {"FindElement", potok, 1, ""},
        {"ActualElement", "", 3, "0"}, // not found: the script is current
        {"FindElement", louka, 0, ""},
        {"FindInterpretName", "nikdo", 1, ""},
        {"FindInterpretName", "tzapisovac", 0, ""},
        {"ActualClassName", "", 0, "TPolyLineElement"},
        {"FindClassName", "TNeni", 2, ""},
        {"ActualItem", "", 2, QString::number(HandleOf(s.get()))}, // reading leaves Error
        {"FindClassName", "TPolyLineElement", 0, ""},
        {"DeleteActualItem", "TRUE", 3, ""},
        {"FindClassName", "TPolyLineElement", 0, ""},
        {"ActualClassName", "", 3, ""}, // deleted: the script is its own node
        {"IsError", "", 3, "True"},
        {"Pass", "5", 8, ""},
        {"Pass", "", 8, "0"},
        {"PassesCount", "3", 8, ""},
        {"PassesCount", "", 8, "3"},
        {"Pass", "2", 0, ""},
        {"IsError", "", 0, "False"},
    };
    for (const auto& c : cases) {
        QString read;
        if (c.value.isEmpty() && QString(c.property) != "NewClassName")
            read = s->GetPropertyAsString(c.property);
        else
            s->SetPropertyAsString(c.property, c.value);
        EXPECT_EQ(s->GetError(), c.error) << c.property << " " << c.value.toStdString();
        if (!c.read.isEmpty() || c.value.isEmpty())
            EXPECT_EQ(read, c.read) << c.property;
    }
}

TEST_F(InterpretScriptTest, PassesAreNamedAndDrawnInTurn)
{
    TOwned<TInterpretScript> s(new TInterpretScript);
    s->SetPassesCount(3);
    QStringList names;
    for (int i = 0; i < s->GetCount(); ++i)
        names << s->Element(i)->Name();
    EXPECT_EQ(names, QStringList({"Pass 0", "Pass 2", "Pass 4"}));
    s->SetPass(5); // two passes would do the same
    EXPECT_EQ(s->GetError(), 8);
    EXPECT_EQ(s->GetPass(), 0);

    s->SetPassesCount(2);
    s->SetPass(0);
    s->SetNewClassName("TPolyLineElement");
    s->SetActualInterpret(Named("cary"));
    s->SetPass(1);
    s->SetNewElement(Item("louka"));
    s->SetActualInterpret(Named("plocha"));
    s->SetNewElement(Item("hranice"));
    s->SetActualInterpret(Named("okraj"));

    TOwned<TUniversalInterpret> u(new TUniversalInterpret);
    u->SetScript(s.release());
    u->SetInput(map.get());
    u->DoIt();
    EXPECT_EQ(TZapisovac::Log(), QStringList({"cary prepared", "cary:cesta", "cary:potok", "cary:hranice",
                                              "plocha prepared", "okraj prepared", "okraj:hranice",
                                              "plocha:louka"}));
}

TEST_F(InterpretScriptTest, RoundTripsThroughAModelFile)
{
    auto* s = new TInterpretScript;
    s->SetPassesCount(2);
    s->SetPass(0);
    s->SetNewClassName("TPolyLineElement");
    s->SetActualInterpret(Named("cary"));
    s->SetNewElement(Item("potok"));
    s->SetActualInterpret(Named("voda"));
    s->SetPass(1);
    s->SetNewElement(Item("hranice"));
    s->SetActualInterpret(Named("okraj"));
    TOwned<TOwnerEntity> root(new TOwnerEntity);
    root->SetNextElement(map.get());
    root->SetNextElement(s);

    QTemporaryDir dir;
    const QString path = dir.filePath("skript.vrd");
    TOwned<TSave> saver(new TSave(path));
    saver->SetInput(root.get());
    saver->DoIt();
    root->SetElementToRemove(map.get()); // the fixture frees the map
    ASSERT_EQ(saver->Error(), 0);
    TOwned<TLoad> loader(new TLoad(path));
    loader->DoIt();
    TOwned<TElement> back(loader->Output());
    auto* loaded = dynamic_cast<TEntity*>(back.get());
    ASSERT_TRUE(loaded);
    auto* loadedMap = dynamic_cast<TEntity*>(loaded->GetElement(0));
    auto* script = dynamic_cast<TInterpretScript*>(loaded->GetElement(1));
    ASSERT_TRUE(loadedMap && script);
    ASSERT_EQ(script->GetPassesCount(), 2); // the passes once, not once more for a stored count
    EXPECT_EQ(script->GetElementClassName(), "TElement");
    EXPECT_EQ(script->Element(1)->Name(), "Pass 2");
    script->SetPass(0);
    EXPECT_EQ(script->InterpretFor(loadedMap->FindElementByName("cesta"))->Name(), "cary");
    // The exact class answers first; the instance item is still there.
    EXPECT_EQ(script->InterpretFor(loadedMap->FindElementByName("potok"))->Name(), "cary");
    EXPECT_EQ(script->FindItemFor(loadedMap->FindElementByName("potok"))->GetInterpret()->Name(), "voda");
    script->SetPass(1);
    EXPECT_EQ(script->InterpretFor(loadedMap->FindElementByName("hranice"))->Name(), "okraj");
    EXPECT_EQ(script->InterpretFor(loadedMap->FindElementByName("cesta")), nullptr);
}
