/*
 * Keeps a tree of items that decides which interpreter draws an element. The elements of a script
 * are its passes, and each pass lists class items, which may hold narrower class items, and items
 * for single elements. A lookup goes down from the general class to the special one and falls back
 * to the interpreter of the class it has reached, while adding an item moves its neighbours so
 * that this nesting holds. The script's properties work on one current item, chosen by the New and
 * Find actions, and leave their outcome in error_, which the next call resets.
 */
#include "framework/interpretscript/interpretscript.h"

#include "framework/kernel/application.h"
#include "framework/kernel/classes.h"
#include "platform/ui/interaction.h"

namespace framework {

VARDO_DESCRIBE(TISInstance)
{
    c.Object("Interpret", &Self::GetInterpret, &Self::SetInterpret);
    c.Object("Element", &Self::ItemElement, &Self::SetItemElement);
}

VARDO_DESCRIBE(TISInstances) {}

VARDO_DESCRIBE(TISClass)
{
    c.Action("NextInstance", &Self::SetNextInstance);
    c.Action("NextClass", &Self::SetNextClass);
    c.String("ElementClassName", &Self::GetElementClassName, &Self::SetElementClassName);
}

VARDO_DESCRIBE(TInterpretScript)
{
    // Not stored: the passes are the script's elements, which a model file
    // holds; setting these while a file is read would add passes of its own.
    c.Integer("PassesCount", &Self::GetPassesCount, &Self::SetPassesCount).NotStored();
    c.Integer("Pass", &Self::GetPass, &Self::SetPass).NotStored();
    c.Object("ActualItem", &Self::GetActualItem).NotStored();
    c.Action("NewElement", &Self::SetNewElement);
    c.Action("NewClassName", &Self::SetNewClassName);
    c.Action("FindElement", &Self::SetFindElement);
    c.Action("FindClassName", &Self::SetFindClassName);
    c.Action("FindInterpretName", &Self::SetFindInterpretName);
    c.Object("ActualElement", &Self::GetActualElement, &Self::SetActualElement).NotStored();
    c.String("ActualClassName", &Self::GetActualClassName, &Self::SetActualClassName).NotStored();
    c.Object("ActualInterpret", &Self::GetActualInterpret, &Self::SetActualInterpret).NotStored();
    c.String("ActualInterpretName", &Self::GetActualInterpretName, &Self::SetActualInterpretName).NotStored();
    c.Action("DeleteActualItem", &Self::SetDeleteActualItem);
    c.Boolean("IsError", &Self::GetIsError).NotStored();
    c.Integer("Error", &Self::GetError, &Self::SetError).NotStored();
}

namespace {
// Compares the class itself and leaves out derived ones. It is needed because a TISClass is also a
// TISInstance, so a cast alone cannot tell a class item from an item for one element.
bool IsExactly(TElement* e, TClassRef cls) { return e && &e->ClassInfo() == cls; }

bool IsInstanceOf(TElement* e, TClassRef cls) { return e && cls && e->ClassInfo().InheritsFrom(cls); }

// The items of a list in order, as the script's item kinds.
template <class F>
void ForEachItem(TEntity* list, F f)
{
    // A null list counts as empty, and elements that are no items are skipped. The callback
    // returns true to stop the walk and false to go on.
    if (!list)
        return;
    for (int i = 0; i < list->GetCount(); ++i)
        if (auto* item = dynamic_cast<TISInstance*>(list->GetElement(i)))
            if (f(item))
                return;
}
} // namespace

// ---- TISInstance ---------------------------------------------------------

void TISInstance::BeforeDestruction()
{
    interpret_ = nullptr; // freed with the elements
    inherited::BeforeDestruction();
}

void TISInstance::SetInterpret(TInterpret* interpret)
{
    // Setting the same interpreter again must stop here, or the next step would free the object
    // that is about to be kept.
    if (interpret == interpret_)
        return;
    if (interpret_)
        FreeElement(interpret_);
    interpret_ = interpret;
    // The interpreter is owned through the element list; interpret_ is a shortcut to it.
    if (interpret)
        SetNextElement(interpret);
    UpdateName();
}

void TISInstance::SetItemElement(TElement* element)
{
    element_ = element;
    UpdateName();
}

// Compares identity, so another element with the same name or content does not match; null matches
// nothing.
bool TISInstance::Matches(TElement* element) { return element && element == element_.Get(); }

bool TISInstance::MatchesClass(TClassRef cls)
{
    TElement* e = element_.Get();
    return e && cls == &e->ClassInfo();
}

TInterpret* TISInstance::InterpretFor(TElement* element) { return Matches(element) ? interpret_ : nullptr; }

void TISInstance::PrepareForDevice(TDevice* device)
{
    if (interpret_)
        interpret_->PrepareForDevice(device);
}

void TISInstance::ReleaseDevice()
{
    if (interpret_)
        interpret_->ReleaseDevice();
}

// An element "a" of class TAreaElement with an interpreter named "Fill" gives
// "a(TAreaElement):Fill". With neither part the former name stays. A later renaming of the element
// or interpreter does not show until the next call.
void TISInstance::UpdateName()
{
    QString name;
    if (TElement* e = element_.Get())
        name = e->Name() + QLatin1Char('(') + e->ClassName() + QStringLiteral("):");
    if (interpret_)
        name += interpret_->Name();
    if (!name.isEmpty())
        SetName(name);
}

// ---- TISClass --------------------------------------------------------------

TISInstances* TISClass::ExistingItems()
{
    // A class read from a model file finds its list among its elements.
    if (!items_)
        items_ = FindElementOfClass<TISInstances>();
    return items_;
}

// Makes the list on first need. Lookups use ExistingItems instead, so that asking a question does
// not change the tree.
TISInstances* TISClass::GetItems()
{
    if (!ExistingItems()) {
        items_ = new TISInstances;
        SetNextElement(items_);
    }
    return items_;
}

void TISClass::SetElementClass(TClassRef cls)
{
    elementClass_ = cls;
    UpdateName();
}

QString TISClass::GetElementClassName() const { return elementClass_ ? elementClass_->Name() : QString(); }

// A name that finds no class leaves the item without one, and such an item matches no element.
void TISClass::SetElementClassName(const QString& name) { SetElementClass(FindElementClass(name)); }

bool TISClass::Matches(TElement* element) { return IsInstanceOf(element, elementClass_); }

bool TISClass::MatchesClass(TClassRef cls) { return cls && elementClass_ && cls->InheritsFrom(elementClass_); }

TInterpret* TISClass::InterpretFor(TElement* element)
{
    if (!Matches(element))
        return nullptr;
    TISInstances* items = ExistingItems();
    if (&element->ClassInfo() == elementClass_ || !items || items->GetCount() == 0)
        return GetInterpret();
    // The first matching item decides: if it has no interpreter, the result is null and not the
    // interpreter of this class. The class answers itself when no item matches.
    TISInstance* answering = nullptr;
    ForEachItem(items, [&](TISInstance* item) {
        if (item->Matches(element))
            answering = item;
        return answering != nullptr;
    });
    return answering ? answering->InterpretFor(element) : GetInterpret();
}

void TISClass::PrepareForDevice(TDevice* device)
{
    inherited::PrepareForDevice(device);
    ForEachItem(ExistingItems(), [&](TISInstance* item) {
        // Caught for each item, so that one failing interpreter is shown to the user and the
        // remaining items still get the device. A failure of this item's own interpreter, prepared
        // above, goes on to the caller.
        try {
            item->PrepareForDevice(device);
        } catch (const std::exception& error) {
            platform::Ui().Inform(QString::fromUtf8(error.what()));
            Application().ResetCursor();
        }
        return false;
    });
}

void TISClass::ReleaseDevice()
{
    inherited::ReleaseDevice();
    ForEachItem(ExistingItems(), [](TISInstance* item) {
        item->ReleaseDevice();
        return false;
    });
}

// Unlike an item for one element, a class item gets a name in any case: with neither class nor
// interpreter it is "():".
void TISClass::UpdateName()
{
    QString name = QLatin1Char('(') + GetElementClassName() + QStringLiteral("):");
    if (TInterpret* i = GetInterpret())
        name += i->Name();
    SetName(name);
}

// Files the item as deep as the classes allow: with a TAreaElement item in the list, an area goes
// below that one and not beside it. The item must come without an owner, because having one
// afterwards is the sign that a narrower class took it, and then it is not added here.
void TISClass::AddInstance(TISInstance* item)
{
    if (!item)
        return;
    TISInstances* items = GetItems();
    for (int i = items->GetCount() - 1; i >= 0; --i) {
        auto* cls = dynamic_cast<TISClass*>(items->GetElement(i));
        if (cls && IsInstanceOf(item->ItemElement(), cls->ElementClass()))
            cls->AddInstance(item);
    }
    if (item->HasNoOwner())
        items->SetNextElement(item);
}

// The returned item belongs to the tree, possibly some levels below this class; the caller must
// not free it.
TISClass* TISClass::AddClassInterpret(TClassRef cls, TInterpret* interpret)
{
    auto* item = new TISClass;
    item->SetElementClass(cls);
    if (interpret)
        item->SetInterpret(interpret);
    AddClass(item);
    return item;
}

// Keeps the nesting by class. If the list holds TAreaElement and a base class of it is added, the
// TAreaElement item moves below the new one; added the other way round, the new item goes down
// into the base class. Like AddInstance, it expects an item without an owner.
void TISClass::AddClass(TISClass* added)
{
    if (!added)
        return;
    TISInstances* items = GetItems();
    const TClassRef k = added->ElementClass();
    // Runs backwards because the loop takes items out of this same list; going forwards, the item
    // after a removed one would be skipped.
    for (int i = items->GetCount() - 1; i >= 0; --i) {
        TElement* e = items->GetElement(i);
        if (e == added)
            continue;
        if (auto* s = dynamic_cast<TISClass*>(e)) {
            if (s->ElementClass() && k && s->ElementClass()->InheritsFrom(k)) {
                // An element can have several owners, so it is taken out here before the new list
                // gets it; otherwise it would be found in both places.
                items->SetElementToRemove(s);
                added->GetItems()->SetNextElement(s);
            } else if (k && s->ElementClass() && k->InheritsFrom(s->ElementClass())) {
                s->AddClass(added);
            }
        } else if (auto* plain = dynamic_cast<TISInstance*>(e); plain && IsInstanceOf(plain->ItemElement(), k)) {
            items->SetElementToRemove(plain);
            added->GetItems()->SetNextElement(plain);
        }
    }
    if (added->HasNoOwner())
        items->SetNextElement(added);
}

// Returns the narrowest class item that covers the class, or this one when no item below does, so
// the result is not null. In a script without class items, TAreaElement leads back to the script
// itself.
TISClass* TISClass::FindClassNode(TClassRef cls)
{
    TISInstances* items = ExistingItems();
    if (cls == elementClass_ || !items || items->GetCount() == 0)
        return this;
    TISClass* node = this;
    ForEachItem(items, [&](TISInstance* item) {
        if (!IsExactly(item, &TISClass::StaticClass()) || !item->MatchesClass(cls))
            return false;
        node = static_cast<TISClass*>(item)->FindClassNode(cls);
        return true;
    });
    return node;
}

// Looks for an item made for this very element. Class items are entered but are no answer
// themselves, so an element covered just by its class gives null.
TISInstance* TISClass::FindItemFor(TElement* element)
{
    TISInstance* result = nullptr;
    ForEachItem(ExistingItems(), [&](TISInstance* item) {
        if (IsExactly(item, &TISInstance::StaticClass()) && item->Matches(element)) {
            result = item;
            return true;
        }
        if (IsExactly(item, &TISClass::StaticClass()) && item->Matches(element))
            result = static_cast<TISClass*>(item)->FindItemFor(element);
        return false;
    });
    return result;
}

// Ignores case and searches depth first, stopping at the first hit. The interpreter of the item
// the search starts from is not compared.
TISInstance* TISClass::FindByInterpretName(const QString& name)
{
    const QString upper = name.toUpper();
    TISInstance* found = nullptr;
    ForEachItem(ExistingItems(), [&](TISInstance* item) {
        if (TInterpret* i = item->GetInterpret(); i && i->Name().toUpper() == upper)
            found = item;
        else if (IsExactly(item, &TISClass::StaticClass()))
            found = static_cast<TISClass*>(item)->FindByInterpretName(name);
        return found != nullptr;
    });
    return found;
}

// ---- TInterpretScript -------------------------------------------------------

TInterpretScript::TInterpretScript()
{
    // TElement is the root of the element classes, so the script matches each element and can
    // serve as the top class item.
    SetElementClass(&TElement::StaticClass());
    // The script standing as its own current item means that none is chosen; ActualOrError tests
    // for this.
    actualItem_ = this;
}

// A fixed name, so that setting a class or an interpreter does not rename the script.
void TInterpretScript::UpdateName() { SetName(QStringLiteral("Interpret Script")); }

TISInstances* TInterpretScript::ExistingItems()
{
    // For a script the list is the selected pass. An index without a pass, as in an empty script,
    // gives null, which lookups treat as an empty list.
    if (pass_ < 0 || pass_ >= GetCount())
        return nullptr;
    return dynamic_cast<TISInstances*>(GetElement(pass_));
}

// Adding needs a list, so an empty script gets its first pass here, and an index left behind by a
// removed pass falls back to 0.
TISInstances* TInterpretScript::GetItems()
{
    if (GetCount() == 0) {
        pass_ = 0;
        SetPassesCount(1);
    }
    if (TISInstances* items = ExistingItems())
        return items;
    pass_ = 0;
    return ExistingItems();
}

qint32 TInterpretScript::GetPassesCount() { return GetCount(); }

void TInterpretScript::SetPassesCount(qint32 count)
{
    const qint32 current = GetCount();
    // A negative count is ignored without an error.
    if (count < 0 || count == current)
        return;
    // Passes are removed from the end, so the lower indexes stay valid and the earlier passes keep
    // their items.
    for (qint32 i = current - 1; i >= count; --i)
        FreeElement(GetElement(i));
    for (qint32 k = 1; k <= count - current; ++k) {
        auto* pass = new TISInstances;
        pass->SetName(QStringLiteral("Pass %1").arg(GetLastIndex() + k));
        SetNextElement(pass);
    }
}

void TInterpretScript::SetPass(qint32 pass)
{
    error_ = 0;
    if (GetCount() == 0)
        SetPassesCount(1);
    // An index out of range selects pass 0 and reports error 8: with three passes, 3 does so while
    // 2 is accepted.
    if (pass < 0 || pass > GetLastIndex()) {
        pass = 0;
        error_ = 8;
    }
    pass_ = pass;
}

// When no item is set, or the one set has gone, the script itself is returned, so callers compare
// with this instead of null.
TISInstance* TInterpretScript::GetActualItem()
{
    TISInstance* item = actualItem_.Get();
    return item ? item : this;
}

TISInstance* TInterpretScript::ActualOrError()
{
    TISInstance* item = GetActualItem();
    if (item == this) {
        error_ = 3;
        return nullptr;
    }
    return item;
}

// Each round removes the first owner, so the count falls until none is left. The item then belongs
// to nobody and has to be added again at once.
void TInterpretScript::Detach(TISInstance* item)
{
    while (item->GetOwnersCount() > 0)
        item->GetOwner(0)->SetElementToRemove(item);
}

void TInterpretScript::SetNewElement(TElement* element)
{
    error_ = 0;
    if (!element)
        return;
    auto* item = new TISInstance;
    item->SetItemElement(element);
    // Made current so that the setters called next, such as the one for the interpreter, apply to
    // the new item wherever it gets filed.
    actualItem_ = item;
    AddInstance(item);
}

void TInterpretScript::SetNewClassName(const QString& name)
{
    error_ = 0;
    if (name.isEmpty())
        return;
    const TClassRef cls = FindElementClass(name);
    // An unknown name gives error 2 and leaves the current item as it was, whereas
    // SetFindClassName clears it.
    if (!cls) {
        error_ = 2;
        return;
    }
    auto* item = new TISClass;
    item->SetElementClass(cls);
    actualItem_ = item;
    AddClass(item);
}

// Without a match the current item is cleared too, so a setter called next reports error 3 instead
// of changing the item chosen before.
void TInterpretScript::SetFindElement(TElement* element)
{
    error_ = 0;
    TISInstance* item = FindItemFor(element);
    actualItem_ = item;
    if (!item)
        error_ = 1;
}

void TInterpretScript::SetFindClassName(const QString& name)
{
    error_ = 0;
    const TClassRef cls = FindElementClass(name);
    if (!cls) {
        actualItem_ = nullptr;
        error_ = 2;
        return;
    }
    // The nearest covering class counts as found, with no error even if it is broader than the one
    // asked for. If that is the script itself, the next access to the current item gives error 3.
    actualItem_ = FindClassNode(cls);
}

void TInterpretScript::SetFindInterpretName(const QString& name)
{
    error_ = 0;
    TISInstance* item = FindByInterpretName(name);
    actualItem_ = item;
    if (!item)
        error_ = 1;
}

// Reading resets and sets the error as well, so an earlier error must be read before this property
// is.
TElement* TInterpretScript::GetActualElement()
{
    error_ = 0;
    TISInstance* item = ActualOrError();
    return item ? item->ItemElement() : nullptr;
}

void TInterpretScript::SetActualElement(TElement* element)
{
    error_ = 0;
    TISInstance* item = GetActualItem();
    // Just an item for a single element can take one; a class item, or no item at all, gives error
    // 3.
    if (item == this || !IsExactly(item, &TISInstance::StaticClass())) {
        error_ = 3;
        return;
    }
    if (!element) {
        error_ = 4;
        return;
    }
    item->SetItemElement(element);
    // The element is changed first, since it determines the item's new place, and the owners are
    // removed because AddInstance files only an item that has none.
    Detach(item);
    AddInstance(item);
}

QString TInterpretScript::GetActualClassName()
{
    error_ = 0;
    TISInstance* item = ActualOrError();
    if (!item)
        return {};
    auto* cls = dynamic_cast<TISClass*>(item);
    // An item for a single element has no class of its own and answers "NIL"; an empty text with
    // error 3 means that no item is chosen.
    return cls ? cls->GetElementClassName() : QStringLiteral("NIL");
}

void TInterpretScript::SetActualClassName(const QString& name)
{
    error_ = 0;
    TISInstance* item = GetActualItem();
    if (item == this || !IsExactly(item, &TISClass::StaticClass())) {
        error_ = 3;
        return;
    }
    const TClassRef cls = FindElementClass(name);
    if (!cls) {
        error_ = 2;
        return;
    }
    auto* classItem = static_cast<TISClass*>(item);
    classItem->SetElementClass(cls);
    // The item is filed anew because its place depends on its class; the list below it moves
    // along.
    Detach(classItem);
    AddClass(classItem);
}

TInterpret* TInterpretScript::GetActualInterpret()
{
    error_ = 0;
    TISInstance* item = ActualOrError();
    return item ? item->GetInterpret() : nullptr;
}

void TInterpretScript::SetActualInterpret(TInterpret* interpret)
{
    error_ = 0;
    // The chosen item takes the interpreter over and frees its former one. With no item chosen
    // nothing is taken, and the caller still holds the interpreter.
    if (TISInstance* item = ActualOrError())
        item->SetInterpret(interpret);
}

QString TInterpretScript::GetActualInterpretName()
{
    error_ = 0;
    TISInstance* item = ActualOrError();
    if (!item)
        return {};
    if (TInterpret* i = item->GetInterpret())
        return i->Name();
    // Error 5 tells an item without an interpreter from one whose interpreter has an empty name.
    error_ = 5;
    return {};
}

void TInterpretScript::SetActualInterpretName(const QString& name)
{
    error_ = 0;
    TISInstance* item = ActualOrError();
    if (!item)
        return;
    const TClassRef cls = FindElementClass(name);
    TPersistent* made = cls ? cls->Create() : nullptr;
    auto* interpret = dynamic_cast<TInterpret*>(made);
    // An unknown name and a class that is no interpreter end alike: the object made, if there is
    // one, is given up, the item loses its former interpreter, and the error is 2.
    if (!interpret) {
        Free(made);
        item->SetInterpret(nullptr);
        error_ = 2;
        return;
    }
    item->SetInterpret(interpret);
}

void TInterpretScript::SetDeleteActualItem(bool)
{
    TISInstance* item = GetActualItem();
    // Cleared before the item is freed, so nothing here refers to it afterwards. The script
    // itself, standing for no choice, must not be freed.
    actualItem_ = nullptr;
    if (item != this)
        Free(item);
    // Set after a successful deletion too, as no item is chosen any more. The argument plays no
    // part.
    error_ = 3;
}

void RegisterInterpretScriptClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    for (const TClassInfo* cls : {&TISInstance::StaticClass(), &TISInstances::StaticClass(), &TISClass::StaticClass(),
                                  &TInterpretScript::StaticClass()})
        RegisterElementClass(*cls);
}

} // namespace framework
