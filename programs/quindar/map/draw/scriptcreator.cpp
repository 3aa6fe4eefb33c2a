/*
 * Builds the map's drawing script by pairing element class names with interpreter names. Both
 * sides are looked up in the class registry at the time of the call, so the result depends on what
 * has been registered by then. Each call makes a new script with its own interpreters.
 */
#include "programs/quindar/map/draw/scriptcreator.h"

#include "framework/interpret/interpret.h"
#include "framework/interpretscript/interpretscript.h"
#include "framework/kernel/classbuilder.h"
#include "framework/kernel/classes.h"

namespace quindar::map {

using namespace framework;

VARDO_DESCRIBE(TUniversalBrenkScriptCreator) {}

namespace {

TClassRef ClassNamed(const char* name) { return FindElementClass(QString::fromLatin1(name)); }

TInterpret* NewInterpret(const char* name)
{
    // The name is checked first, so an unregistered interpreter gives null instead of a creation
    // attempt.
    return ClassNamed(name) ? dynamic_cast<TInterpret*>(CreateElementByName(QString::fromLatin1(name))) : nullptr;
}

// Binds each registered class of the list to the interpreter (one shared).
void Bind(TISClass& parent, std::initializer_list<const char*> classes, const char* interpretName)
{
    TInterpret* interpret = nullptr;
    for (const char* cls : classes) {
        TClassRef ref = ClassNamed(cls);
        if (!ref)
            continue;
        // Created only when the first registered class turns up, so a list with no registered
        // class leaves no unattached interpreter behind.
        if (!interpret)
            interpret = NewInterpret(interpretName);
        if (!interpret)
            return;
        parent.AddClassInterpret(ref, interpret);
    }
}

} // namespace

TElement* CreateMapScript()
{
    auto* script = new TInterpretScript;
    Bind(*script, {"TCross"}, "TInterpretKrizku");
    Bind(*script, {"TLines"}, "TLinesInterpret");
    // This entry has no interpreter of its own; it serves as the parent of the bindings below,
    // while TCross and TLines are attached to the script directly.
    TISClass* rect = script->AddClassInterpret(&TRectEntity::StaticClass(), nullptr);
    Bind(*rect, {"TTextElement", "TTextString"}, "TInterpretBrenkTextu");
    Bind(*rect, {"TPointElement", "TPointString"}, "TInterpretBrenkBodu");
    Bind(*rect, {"TAreaElement", "TAreaString"}, "TInterpretBrenkPloch");
    Bind(*rect, {"TPolyLineElement", "TPolyLineString"}, "TInterpretBrenkLinii");
    Bind(*rect, {"TDesktop"}, "TDesktopInterpret");
    Bind(*rect, {"TSMO_5"}, "TSMO_Interpret");
    return script;
}

void TUniversalBrenkScriptCreator::DoIt() { SetOutput(CreateMapScript()); }

} // namespace quindar::map
