#include "framework/recursors/selectors.h"

namespace framework {

VARDO_DESCRIBE(TSelector)
{
    c.String("Condition", &Self::Condition);
}

VARDO_DESCRIBE(TAllSelector) {}
VARDO_DESCRIBE(TFirstSelector) {}
VARDO_DESCRIBE(TAbsFirstSelector) {}

VARDO_DESCRIBE(TLevelSelector)
{
    c.Integer("Maxlevel", &Self::Maxlevel);
}

namespace {
bool IsEntity(TElement* element) { return element->AsEntity() != nullptr; }
bool HasOwner(TElement* element) { return element->GetOwnersCount() >= 1; }
} // namespace

void TSelector::SetConditionExpression(TCondition* condition)
{
    if (TCondition* previous = condition_.Get(); previous && previous != condition)
        FreeParameter(previous);
    condition_ = condition;
    if (condition)
        AddParameter(condition);
}

TEntity* TSelector::GetOutputEntity()
{
    if (!Output()) {
        auto* selected = new TOwnerEntity();
        selected->SetName(QStringLiteral("Selected elements"));
        SetOutput(selected);
    }
    return dynamic_cast<TEntity*>(Output());
}

TCondCreator* TSelector::GetCondCreator()
{
    if (!creator_) {
        auto* creator = new TCondCreator();
        creator->SetName(QStringLiteral("Condition Creator"));
        AddTool(creator);
        creator_ = creator;
    }
    return creator_.Get();
}

void TSelector::BeforeRecursion()
{
    GetOutputEntity();
    if (Condition.trimmed().isEmpty())
        throw SyntaxExcept(QStringLiteral("Ocekavam indentifikator"), 1);
    TCondCreator* creator = GetCondCreator();
    creator->SetCommand(Condition);
    creator->DoIt();
    auto* condition = dynamic_cast<TCondition*>(creator->Output());
    creator->SetOutput(nullptr);
    SetConditionExpression(condition);
}

bool TSelector::Test(TElement* element)
{
    TCondition* condition = condition_.Get();
    return condition && condition->Holds(element);
}

void TSelector::Select(TElement* element)
{
    if (TEntity* output = GetOutputEntity())
        output->SetNextElement(element);
}

bool TAllSelector::QGoInside(TElement* element) { return IsEntity(element); }

void TAllSelector::Process(TElement* element)
{
    if (Test(element) && (element->Is<TOwnerElement>() || element->Is<TOwnerEntity>()))
        Select(element);
}

void TFirstSelector::GoInside(TElement* entity)
{
    inherited::GoInside(entity);
    found_ = false;
}

bool TFirstSelector::QGoInside(TElement* element) { return IsEntity(element) && !found_; }

void TFirstSelector::Process(TElement* element)
{
    if (Test(element) && HasOwner(element)) {
        Select(element);
        found_ = true;
    } else {
        found_ = false;
    }
}

void TFirstSelector::BeforeRecursion()
{
    inherited::BeforeRecursion();
    found_ = false;
}

bool TAbsFirstSelector::QGoInside(TElement* element) { return IsEntity(element) && !found_; }

void TAbsFirstSelector::Process(TElement* element)
{
    if (found_)
        return;
    if (Test(element) && HasOwner(element)) {
        Select(element);
        found_ = true;
    }
}

void TAbsFirstSelector::BeforeRecursion()
{
    inherited::BeforeRecursion();
    found_ = false;
}

bool TLevelSelector::QGoInside(TElement* element) { return IsEntity(element) && Level() < Maxlevel; }

void TLevelSelector::Process(TElement* element)
{
    if (Test(element) && HasOwner(element))
        Select(element);
}

} // namespace framework
