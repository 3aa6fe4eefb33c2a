// Creating elements from the "Pr" buttons: each new element receives one
// child down to the storey; a new compartment is written at once.
#include "programs/melvoj/f_main.h"

#include "dialogs/questions/questions.h"
#include "forest/base/vlastnosti.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "framework/kernel/propaccess.h"
#include "platform/ui/interaction.h"
#include "programs/melvoj/unitsession.h"

#include <QComboBox>

namespace melvoj {

namespace {

// Builds new elements from the chosen level downwards: each creating method makes its element
// current, marks it as new and calls the method for the next level, which finds its parent through
// CurrentAt. That is why an element must be current in its set before the next call. If an element
// with the placeholder name already exists, it is made current and the chain stops there. New
// stands and groups are copies of the compartment's last ones when there are any. CreateAt is the
// entry for the buttons, and VlozPorostPred uses the same chain to insert a stand between others.
const QString kCaption = QStringLiteral("Melvoj");

void Say(const QString& text) { platform::Ui().Inform(text, kCaption); }

void Set(forest::TObecnyLesniPrvek* element, const char* property, const QString& value)
{
    framework::SetPropText(element, QLatin1String(property), value);
}

// Marks an element as new, to be appended under its parent at the next save.
void MarkNew(forest::TObecnyLesniPrvek* element, forest::TObecnyLesniPrvek* parent)
{
    // The link is the parent's RId at this moment, so the parent has to be marked first; a parent
    // that is itself new passes on its -1.
    element->SetVazba(parent->RId());
    element->SetRId(-1);
    element->SetPuvodni_oznaceni(forest::kOznaceniNovehoPrvku);
}

template <class T>
QList<T*> MembersOf(forest::TLesniMnozina* set)
{
    // A null set gives an empty list, and members of another class or null are left out. The
    // result is a separate list of pointers, so callers can reorder the set without disturbing
    // their loop.
    QList<T*> members;
    for (int i = 0; set && i < set->GetCount(); ++i)
        if (auto* member = dynamic_cast<T*>(set->GetElement(i)))
            members << member;
    return members;
}

// The last stand of the compartment: subcompartments from the last, the
// first with stands gives its last one.
forest::TPorost* LastStand(forest::TOddeleni* odd)
{
    const auto dilce = MembersOf<forest::TDilec>(odd->DilecMN());
    // Subcompartments without stands are passed over: if the first has stands a and b and the
    // second has none, the result is b of the first.
    for (auto it = dilce.rbegin(); it != dilce.rend(); ++it)
        if (const auto stands = MembersOf<forest::TPorost>((*it)->GetPorostMN()); !stands.isEmpty())
            return stands.last();
    return nullptr;
}

// The last stand group of the compartment, searched the same way.
forest::TPorostniSkupina* LastGroup(forest::TOddeleni* odd)
{
    const auto dilce = MembersOf<forest::TDilec>(odd->DilecMN());
    for (auto d = dilce.rbegin(); d != dilce.rend(); ++d) {
        const auto stands = MembersOf<forest::TPorost>((*d)->GetPorostMN());
        // A stand without groups does not end the search; it goes on to the stand before it, then
        // to the previous subcompartment.
        for (auto s = stands.rbegin(); s != stands.rend(); ++s)
            if (const auto groups = MembersOf<forest::TPorostniSkupina>((*s)->GetPorostniSkupinaMN()); !groups.isEmpty())
                return groups.last();
    }
    return nullptr;
}

} // namespace

void TMainForm::VytvorEtaz()
{
    auto* psk = static_cast<forest::TPorostniSkupina*>(CurrentAt(TLevel::StandGroup));
    if (!psk) {
        Say(QStringLiteral("Napřed přidej porostní skupinu"));
        return;
    }
    forest::TLesniMnozina* storeys = psk->GetEtazMN();
    // The count tells a new storey from one found: 2 before and 3 after means it was added, 2 and
    // 2 means "XXX" was there already and is merely shown, with its values untouched.
    const int before = storeys->PocetPrvku();
    storeys->SetNovyNeboAktualniPrvek(QStringLiteral("XXX"));
    auto* etaz = storeys->Aktualni<forest::TEtaz>();
    if (!etaz || storeys->PocetPrvku() == before) {
        Say(QStringLiteral("Etaz \"xxx\" existuje. Zobrazuji existujicí etáž."));
        return;
    }
    Set(etaz, "ETAZ", QStringLiteral("XXX"));
    MarkNew(etaz, psk);
    // The new storey starts with the group's whole area.
    framework::SetPropText(etaz, QStringLiteral("ETAZ_PS"), psk->GetPropertyAsString(QStringLiteral("Plocha")));
    etaz->ZajistiVlastnosti();
}

// Adds the group "XXX" to the current stand, or makes an existing one current, ignoring case and
// surrounding blanks. A new group always goes on to VytvorEtaz, so that it gets a storey.
void TMainForm::VytvorSkupinu()
{
    auto* por = static_cast<forest::TPorost*>(CurrentAt(TLevel::Stand));
    if (!por) {
        Say(QStringLiteral("Napřed přidej porost."));
        return;
    }
    forest::TLesniMnozina* groups = por->GetPorostniSkupinaMN();
    for (auto* group : MembersOf<forest::TPorostniSkupina>(groups))
        if (group->GetPropertyAsString(QStringLiteral("PSK")).trimmed().compare(QLatin1String("XXX"),
                                                                                Qt::CaseInsensitive) == 0) {
            groups->SetAktualniPrvek(group);
            Say(QStringLiteral("Porostní skupina \"xxx\" existuje. Zobrazuji existujicí porostní skupinu."));
            return;
        }
    forest::TPorostniSkupina* group = nullptr;
    // The model is the last group of the whole compartment, not just of this stand, so the first
    // group of a new stand is also prefilled. This reads session_, which must be set.
    if (forest::TPorostniSkupina* model = LastGroup(session_->Current())) {
        group = static_cast<forest::TPorostniSkupina*>(model->KopiePrvku());
        // The copy is given its member name for this set before it joins it.
        group->SetName(groups->JmenoClena(QStringLiteral("XXX")));
        if (settings_.nesklepOchrPrir)
            Set(group, "OCHR_PRIR", {});
        // These values describe the model group itself, so the copy starts with them empty.
        // OCHR_PRIR and StareOzn are emptied only if the settings ask for it.
        for (const char* emptied : {"TxtNepis", "KodPrirStan", "Biotop", "RSO", "Revize", "Prioritni", "Rok_Sum",
                                    "StupPriroz", "PSK_TEXT", "BotanLok", "SegmVyv"})
            Set(group, emptied, {});
        if (settings_.nesklepStOzn)
            Set(group, "StareOzn", {});
        Set(group, "Face", QStringLiteral("N"));
        groups->SetNextElement(group);
        groups->SetAktualniPrvek(group);
    } else {
        // With no group anywhere in the compartment, an empty one is created instead of a copy.
        groups->SetNovyPrvek(QStringLiteral("-"));
        group = groups->Aktualni<forest::TPorostniSkupina>();
        if (!group)
            return;
        Set(group, "PSK_TEXT", {});
    }
    // From here both branches are treated alike. MarkNew matters most for the copy, which would
    // otherwise keep the identity of its model.
    Set(group, "PSK", QStringLiteral("XXX"));
    MarkNew(group, por);
    Set(group, "PSK_P", QStringLiteral("1"));
    Set(group, "Vymera", QStringLiteral("1"));
    group->ZajistiVlastnosti();
    for (const char* plain : {"PSK_TEXT", "HOSP_ZP", "TxtNepis"})
        forest::NastavBarvuVlastnosti(group, QLatin1String(plain), forest::clInfoBk);
    // The new group is current by now, and VytvorEtaz takes it as the parent.
    VytvorEtaz();
}

// Works like VytvorSkupinu one level up, with "-" as the placeholder. The stand is copied from the
// last one in the compartment, loses its text, and then gets its group through VytvorSkupinu.
void TMainForm::VytvorPorost()
{
    auto* dil = static_cast<forest::TDilec*>(CurrentAt(TLevel::Subcompartment));
    if (!dil) {
        Say(QStringLiteral("Napřed přidej dílec."));
        return;
    }
    forest::TLesniMnozina* stands = dil->GetPorostMN();
    for (auto* stand : MembersOf<forest::TPorost>(stands))
        if (stand->POR == QLatin1String("-")) {
            stands->SetAktualniPrvek(stand);
            Say(QStringLiteral("Porost \"-\" existuje. Zobrazuji existujicí porost."));
            return;
        }
    forest::TPorost* stand = nullptr;
    if (forest::TPorost* model = LastStand(session_->Current())) {
        stand = static_cast<forest::TPorost*>(model->KopiePrvku());
        stand->SetName(stands->JmenoClena(QStringLiteral("-")));
        Set(stand, "POR_TEXT_Vse", {});
        stands->SetNextElement(stand);
        stands->SetAktualniPrvek(stand);
    } else {
        stands->SetNovyPrvek(QStringLiteral("-"));
        stand = stands->Aktualni<forest::TPorost>();
        if (!stand)
            return;
    }
    Set(stand, "POR", QStringLiteral("-"));
    MarkNew(stand, dil);
    stand->ZajistiVlastnosti();
    VytvorSkupinu();
}

// Adds a subcompartment under the given name, or shows the one that has it. The button passes "-";
// VytvorOddeleni also passes "+" for a temporary one.
void TMainForm::VytvorDilec(const QString& name)
{
    auto* odd = static_cast<forest::TOddeleni*>(CurrentAt(TLevel::Compartment));
    if (!odd) {
        Say(QStringLiteral("Napřed přidej oddělení."));
        return;
    }
    forest::TLesniMnozina* dilce = odd->DilecMN();
    for (auto* dil : MembersOf<forest::TDilec>(dilce))
        if (dil->DIL == name) {
            dilce->SetAktualniPrvek(dil);
            Say(QStringLiteral("Dílec \"%1\" existuje. Zobrazuji existujicí dílec.").arg(name));
            return;
        }
    dilce->SetNovyPrvek(name);
    auto* dil = dilce->Aktualni<forest::TDilec>();
    if (!dil)
        return;
    Set(dil, "DIL", name);
    MarkNew(dil, odd);
    dil->ZajistiVlastnosti();
    VytvorPorost();
}

// Adds compartment 0 and writes it at once. False means no compartment was added. True means it
// was added, even if its save then failed.
bool TMainForm::VytvorOddeleni()
{
    if (!session_)
        return false;
    auto* odd = static_cast<forest::TOddeleni*>(CurrentAt(TLevel::Compartment));
    if (odd && session_->HasChanges()) {
        dialogs::TDotazAnoNe question;
        question.Titulek = QStringLiteral("Dotaz na uložení.");
        question.Radek1 = QStringLiteral("V oddělení %1 byly provedeny změny .").arg(odd->ODD);
        question.Radek2 = QStringLiteral("Mají se změny uložit ?");
        question.VychoziAno = true;
        // With the question switched off in the settings, changes are saved without asking.
        // Answering no continues without a save.
        if (!settings_.PtatSeNaUkladani || dialogs::Dotazy().AnoNe(question).Potvrzeno) {
            QString error;
            if (!session_->Save(error)) {
                platform::Ui().Error(QStringLiteral("Přidané oddělení nelze uložit\n") + error, kCaption);
                return false; // the edits stay; no compartment is added
            }
        }
    }
    // A new compartment always gets number 0, so there can be only one until it is renumbered; the
    // combo is moved to the existing one.
    if (session_->CompartmentList().contains(PaddedNumber(0))) {
        Say(QStringLiteral("Oddělení 0 už existuje. Napřed vyplň stávající oddělení."));
        Combo("CobODD")->setCurrentIndex(int(session_->CompartmentList().indexOf(PaddedNumber(0))));
        return false;
    }
    // The new subcompartment is built in the compartment held now, so that
    // its stand and group copy that compartment's last ones, then moved.
    forest::TDilec* moved = nullptr;
    if (odd) {
        // The name "+" avoids a clash: if the held compartment already had a "-", VytvorDilec
        // would only show that one and nothing new could be moved.
        VytvorDilec(QStringLiteral("+"));
        moved = static_cast<forest::TDilec*>(CurrentAt(TLevel::Subcompartment));
        if (moved && moved->DIL == QLatin1String("+"))
            odd->DilecMN()->SetElementToRemove(moved);
        else
            moved = nullptr;
    }
    // The subcompartment has to be out of its old set before this call, since it is still used
    // after the compartment is released.
    session_->Release();
    forest::TLesniMnozina* compartments = session_->LHC()->GetOddeleniMN();
    compartments->SetNovyPrvek(QStringLiteral("0"));
    auto* created = compartments->Aktualni<forest::TOddeleni>();
    if (!created) {
        // At this point the detached subcompartment belongs to no set, so it is freed here.
        if (moved)
            framework::Free(moved);
        return false;
    }
    created->SetODD(0);
    MarkNew(created, session_->LHC());
    created->ZajistiVlastnosti();
    session_->AddToList(0);
    // The temporary "+" becomes "-", and MarkNew runs again because the parent is now another
    // element.
    if (moved) {
        moved->SetName(created->DilecMN()->JmenoClena(QStringLiteral("-")));
        Set(moved, "DIL", QStringLiteral("-"));
        MarkNew(moved, created);
        created->DilecMN()->SetNextElement(moved);
        created->DilecMN()->SetAktualniPrvek(moved);
    } else {
        // Without a compartment to copy from, the chain runs inside the new one and starts from
        // empty elements.
        VytvorDilec(QStringLiteral("-"));
    }
    FillCompartmentCombo();
    QString error;
    if (!session_->Save(error)) {
        platform::Ui().Error(QStringLiteral("Přidané oddělení 0 nelze uložit\n") + error, kCaption);
        // The compartment stays in memory and in the list, so it counts as added despite the
        // failed save.
        return true;
    }
    QStringList messages;
    // The form is disabled while the compartment is read back, so the user cannot act on elements
    // being replaced.
    setEnabled(false);
    session_->Load(0, messages);
    setEnabled(true);
    return true;
}

void TMainForm::CreateAt(TLevel level)
{
    if (!session_) {
        ShowNotYetAvailable();
        return;
    }
    // A pending save check of the level runs first; a failed save keeps
    // everything as it was and creates nothing.
    const bool hasGroups = level != TLevel::StandGroup || CurrentAt(TLevel::StandGroup);
    // The check is skipped for a compartment, since VytvorOddeleni handles saving itself, for a
    // storey, and for a stand group when none is current.
    if (level != TLevel::Compartment && level != TLevel::Storey && hasGroups && !RunSelectorHandler(level))
        return;
    const char* field = "StGrm1ODD";
    switch (level) {
    case TLevel::Compartment:
        VytvorOddeleni();
        break;
    case TLevel::Subcompartment:
        VytvorDilec(QStringLiteral("-"));
        field = "stGrm1DIL";
        break;
    case TLevel::Stand:
        VytvorPorost();
        field = "StGrm1POR";
        break;
    case TLevel::StandGroup:
        VytvorSkupinu();
        field = "StGrm1PSK";
        break;
    case TLevel::Storey:
        VytvorEtaz();
        field = "StGrm1ETAZ";
        break;
    }
    Refresh();
    if (QWidget* target = panel_->findChild<QWidget*>(QString::fromLatin1(field)))
        target->setFocus();
}

} // namespace melvoj

namespace melvoj {

namespace {

// The letter after a stand's letter; after "h" and "k" the user may skip
// the next one.
QString NextLetter(const QString& letter)
{
    // With no letter to follow, the series starts at "a".
    if (letter.isEmpty())
        return QStringLiteral("a");
    QString next = letter;
    // Only the last character moves on: "c" gives "d". From "h" comes "i", and the question
    // follows: yes gives "j", no keeps "i". The whole text is compared, so "ah" gives "ai" without
    // a question.
    next[next.size() - 1] = QChar(next.back().unicode() + 1);
    if (next == QLatin1String("i") || next == QLatin1String("l")) {
        dialogs::TDotazAnoNe question;
        question.Titulek = QStringLiteral("Dotaz na označování porostu.");
        question.Radek1 = QStringLiteral("Označení posledního porostu vychází na \"%1\".").arg(next);
        question.Radek2 = QStringLiteral("Mám toto písmeno přeskočit?");
        if (dialogs::Dotazy().AnoNe(question).Potvrzeno)
            next[next.size() - 1] = QChar(next.back().unicode() + 1);
    }
    return next;
}

} // namespace

// Inserts a new stand before the current one and shifts the letters behind it. The stand is made
// by VytvorPorost under "-" at first and gets its real letter at the end.
void TMainForm::VlozPorostPred()
{
    auto* dil = static_cast<forest::TDilec*>(CurrentAt(TLevel::Subcompartment));
    if (!session_ || !dil) {
        Say(QStringLiteral("Napřed přidej dílec."));
        return;
    }
    forest::TLesniMnozina* stands = dil->GetPorostMN();
    const auto before = MembersOf<forest::TPorost>(stands);
    // The set is sorted only if some neighbouring pair is out of order, because the shifting below
    // relies on the order of the letters.
    for (int i = 0; i + 1 < before.size(); ++i)
        if (before[i]->POR > before[i + 1]->POR) {
            stands->SetridPodleProperty(QStringLiteral("POR"), true);
            break;
        }
    auto* current = static_cast<forest::TPorost*>(CurrentAt(TLevel::Stand));
    if (!BeforeLevelMove(TLevel::Stand, current ? current->POR : QString()))
        return;
    dil = static_cast<forest::TDilec*>(CurrentAt(TLevel::Subcompartment)); // a reload may have replaced it
    stands = dil->GetPorostMN();
    current = static_cast<forest::TPorost*>(CurrentAt(TLevel::Stand));
    // The letter is kept as text because VytvorPorost makes another stand current.
    const QString currentLetter = current ? current->POR : QString();
    VytvorPorost();
    auto* added = static_cast<forest::TPorost*>(CurrentAt(TLevel::Stand));
    if (!added || added->POR != QLatin1String("-") || currentLetter.isEmpty()) {
        Refresh();
        return;
    }
    // The new stand takes the letter of the one it goes before; that one and
    // every later stand move on by one letter.
    QList<forest::TPorost*> order = MembersOf<forest::TPorost>(stands);
    // The new stand is left out, so its "-" does not enter the series of letters.
    order.removeAll(added);
    qsizetype at = -1;
    for (qsizetype i = 0; i < order.size(); ++i)
        if (order[i]->POR == currentLetter)
            at = i;
    if (at < 0) {
        Refresh();
        return;
    }
    // The letters are noted before the first change, since the loop overwrites them.
    QStringList old;
    for (forest::TPorost* stand : order)
        old << stand->POR;
    const QString last = NextLetter(old.last());
    // Each stand takes the old letter of the next, so gaps survive: inserting before c in a, c, f
    // turns f into g and c into f, and the new stand becomes c. Going from the end down, a letter
    // has been given up before another stand takes it.
    for (qsizetype i = order.size() - 1; i >= at; --i) {
        const QString letter = i + 1 < order.size() ? old[i + 1] : last;
        framework::SetPropText(order[i], QStringLiteral("POR"), letter);
        order[i]->SetName(stands->JmenoClena(letter));
        order[i]->SetBylEditovan(true);
    }
    framework::SetPropText(added, QStringLiteral("POR"), currentLetter);
    added->SetName(stands->JmenoClena(currentLetter));
    added->SetBylEditovan(true);
    stands->SetElementToRemove(added);
    // The index is looked up after the new stand was taken out, because its removal may shift the
    // positions.
    stands->InsertElement(stands->IndexOfElement(order[at]), added);
    stands->SetAktualniPrvek(added);
    Refresh();
    if (QWidget* field = panel_->findChild<QWidget*>(QStringLiteral("StGrm1POR")))
        field->setFocus();
}

} // namespace melvoj
