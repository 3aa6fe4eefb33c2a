// Deleting the current element of a level with Ctrl+Del in its number field.
#include "programs/melvoj/f_main.h"

#include "dialogs/questions/questions.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "framework/kernel/propaccess.h"
#include "platform/ui/interaction.h"
#include "programs/melvoj/unitsession.h"

namespace melvoj {

namespace {

// Deletes the current element of a level after a question, and refuses when its parent would be
// left without a required child. Compartments take their own path through DeleteCompartment, which
// also loads a neighbour afterwards. For the other levels DeleteAt picks its texts from a table by
// level, unbinds the controls and lets the session delete.
const QString kCaption = QStringLiteral("Melvoj");

// Counts only members of the class the set is meant for, so other elements in it do not hide that
// the last real member is going. A null set gives 0.
int MemberCount(forest::TLesniMnozina* set)
{
    int count = 0;
    for (int i = 0; set && i < set->GetCount(); ++i)
        if (framework::TElement* e = set->GetElement(i); e && e->InheritsFrom(set->TridaPrvku()))
            ++count;
    return count;
}

bool Confirm(const QString& question)
{
    dialogs::TDotazAnoNe dotaz;
    dotaz.Titulek = QStringLiteral("Ověření příkazu");
    dotaz.Radek1 = question;
    return dialogs::Dotazy().AnoNe(dotaz).Potvrzeno;
}

} // namespace

QString TMainForm::DeletionField(TLevel level)
{
    switch (level) {
    case TLevel::Compartment:
        return QStringLiteral("StGrm1ODD");
    case TLevel::Subcompartment:
        return QStringLiteral("stGrm1DIL");
    case TLevel::Stand:
        return QStringLiteral("StGrm1POR");
    case TLevel::StandGroup:
        return QStringLiteral("StGrm1PSK");
    case TLevel::Storey:
        return QStringLiteral("StGrm1ETAZ");
    }
    return {};
}

void TMainForm::DeleteAt(TLevel level)
{
    if (!session_)
        return;
    if (level == TLevel::Compartment) {
        DeleteCompartment();
        Refresh();
        RememberCompartmentNumber();
        return;
    }
    forest::TObecnyLesniPrvek* element = CurrentAt(level);
    // The parent is one level up and is fetched before the deletion. Compartments have already
    // returned, so a level above always exists here.
    forest::TObecnyLesniPrvek* parent = CurrentAt(TLevel(int(level) - 1));
    struct TRule {
        const char* guard; // shown when the element is the only one of its set
        const char* question;
    };
    // Indexed by the level's number, so the rows must keep the order of TLevel; the empty first
    // row stands for the compartment. A stand group has no guard and can be deleted even as the
    // last of its stand.
    static const TRule kRules[] = {
        {},
        {"V oddělění musí být alespoň jeden dílec. Smažte celé oddělení.", "Mám opravdu smazat celoý dilec?"},
        {"V dílci musí být alespoň jeden porost. Smažte celý dílec.", "Mám opravdu smazat celý porost?"},
        {nullptr, "Mám opravdu smazat celou porostní skupinu ?"},
        {"V por.skupině musí být alespoň jedna etáž. Smažte celou por.skupinu.", "Mám opravdu smazat celou etáž?"},
    };
    const TRule& rule = kRules[int(level)];
    if (!element)
        return;
    if (rule.guard && MemberCount(dynamic_cast<forest::TLesniMnozina*>(element->GetOwner(0))) == 1) {
        platform::Ui().Inform(QString::fromUtf8(rule.guard), kCaption);
        return;
    }
    if (!Confirm(QString::fromUtf8(rule.question)))
        return;
    UnbindAll(); // no control keeps the element that goes
    session_->Delete(element);
    if (level == TLevel::Storey)
        if (auto* group = dynamic_cast<forest::TPorostniSkupina*>(parent)) {
            // The group's PSK is derived again once the storey is gone, so it reflects the
            // remaining ones.
            framework::SetPropText(group, QStringLiteral("PSK"), group->GetPropertyAsString(QStringLiteral("PSKzEtazi3")));
            group->SetBylEditovan(true);
        }
    Refresh();
}

void TMainForm::DeleteCompartment()
{
    auto* odd = static_cast<forest::TOddeleni*>(CurrentAt(TLevel::Compartment));
    if (!odd || !Confirm(QStringLiteral("Mám opravdu smazat celé oddělení?")))
        return;
    // Number and list position are taken before the deletion, while the element and its entry
    // still exist.
    const int number = odd->ODD;
    const qsizetype at = session_->CompartmentList().indexOf(PaddedNumber(number));
    QString error;
    if (!session_->DeleteCompartment(number, error)) {
        platform::Ui().Error(QStringLiteral("Oddělení nejde smazat.\n") + error, kCaption);
        return;
    }
    const QStringList& list = session_->CompartmentList();
    if (list.isEmpty())
        return;
    // The entry that moved into the freed place is loaded. With five entries, deleting index 1
    // loads the new index 1; deleting index 4 is limited to 3, the new last one. A number not
    // found (-1) leads to the first entry.
    const QString entry = list.value(std::min<qsizetype>(std::max<qsizetype>(at, 0), list.size() - 1));
    QStringList messages;
    if (!session_->Load(EntryNumber(entry), messages))
        platform::Ui().Error(QStringLiteral("Nemohu načíst oddělění %1.").arg(entry), kCaption);
}

} // namespace melvoj
