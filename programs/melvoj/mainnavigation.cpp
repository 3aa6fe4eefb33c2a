// Moving the position, the save policy before leaving, "Ulož oddělení" and
// closing the window.
#include "programs/melvoj/f_main.h"

#include "dialogs/questions/questions.h"
#include "dialogs/utils/alarm.h"
#include "forest/model/sets.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "forest/ui/comboboxy.h"
#include "forest/ui/comboodd.h"
#include "forest/ui/jednopole.h"
#include "forest/ui/kurzor.h"
#include "forest/ui/stringgridmuj.h"
#include "unit/core/lesnicelek.h"
#include "platform/ui/interaction.h"
#include "programs/melvoj/textfit.h"
#include "programs/melvoj/unitsession.h"

#include <QApplication>
#include <QDialog>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>

namespace melvoj {

namespace {

// Moves the current position through compartment, subcompartment, stand, stand group and storey,
// and decides what happens to unsaved edits on the way. Selector picks and Page keys reach
// BeforeLevelMove, which applies the save policy and may save the compartment or read it again.
// Reading it again replaces the element tree, so names are taken before that call and sets are
// looked up afresh after it. A step that finds no neighbour in its own set passes to the level
// above, up to the compartment list, and the first or last member is then selected on the way back
// down. Page keys end in Refresh, which binds the controls to the new position.
const QString kCaption = QStringLiteral("Melvoj");

// Blocks until the user answers and returns true only for a confirmed answer. yesByDefault picks
// the answer offered first, so a question that could lose data passes false.
bool Ask(const QString& caption, const QString& line1, const QString& line2, bool yesByDefault)
{
    dialogs::TDotazAnoNe question;
    question.Titulek = caption;
    question.Radek1 = line1;
    question.Radek2 = line2;
    question.VychoziAno = yesByDefault;
    return dialogs::Dotazy().AnoNe(question).Potvrzeno;
}

// The members of a set that are elements of its member class, in order.
QList<framework::TElement*> Members(forest::TLesniMnozina* set)
{
    // A null set gives an empty list, so callers may pass the result of SetOf unchecked. Elements
    // of other classes held in the same set are skipped, which means a position in this list can
    // differ from the index in the set.
    QList<framework::TElement*> members;
    for (int i = 0; set && i < set->GetCount(); ++i)
        if (framework::TElement* e = set->GetElement(i); e && e->InheritsFrom(set->TridaPrvku()))
            members << e;
    return members;
}

// A member's key: its name without the set's prefix.
QString KeyOf(forest::TLesniMnozina* set, framework::TElement* member)
{
    // With the prefix "X", the name "X 12" gives "12"; a name without the prefix comes back whole.
    // The result is the form SetJmenoAktualnihoPrvku takes, so it can find the member again after
    // a reload.
    const QString prefix = set->PredponaName() + QLatin1Char(' ');
    QString name = member->Name();
    return name.startsWith(prefix) ? name.mid(prefix.size()) : name;
}

// Finds the set that holds the members of a level by asking the current element one level up,
// which relies on TLevel being numbered from the top down. The result is null when that parent is
// missing and for the compartment level, which is stepped through the compartment list instead.
// The set belongs to the loaded tree, so it must be fetched again after anything that may reload
// the compartment.
forest::TLesniMnozina* SetOf(TMainForm& form, TLevel level)
{
    forest::TObecnyLesniPrvek* parent = form.CurrentAt(TLevel(int(level) - 1));
    if (!parent)
        return nullptr;
    switch (level) {
    case TLevel::Subcompartment:
        return static_cast<forest::TOddeleni*>(parent)->DilecMN();
    case TLevel::Stand:
        return static_cast<forest::TDilec*>(parent)->GetPorostMN();
    case TLevel::StandGroup:
        return static_cast<forest::TPorost*>(parent)->GetPorostniSkupinaMN();
    case TLevel::Storey:
        return static_cast<forest::TPorostniSkupina*>(parent)->GetEtazMN();
    case TLevel::Compartment:
        break;
    }
    return nullptr;
}


} // namespace

void TMainForm::ConnectNavigation()
{
    // Each name in the bindings must belong to a control already created on the panel, because the
    // lookups here are used without a null check. The same holds for the combo and grid names
    // further down.
    for (const TFieldBinding& binding : FieldBindings()) {
        auto* field = panel_->findChild<forest::ui::TStringGridMujJednoPole*>(QString::fromLatin1(binding.name));
        field->JmenoProperty = QString::fromLatin1(binding.property);
        field->Omezeni.TypPolozky = QChar::fromLatin1(binding.input);
        field->Omezeni.DesMista = binding.decimals;
        if (binding.twoDecimals) {
            field->DoubleWidth = 6;
            field->DoublePrec = 2;
        }
    }

    // The in-grid code-list combos and the column each writes into.
    for (const auto& [combo, grid, column] : {std::tuple{"CobZVL_STATUT", "stGrmZvlSt", "ZVL_STATUT"},
                                              std::tuple{"CobGEN_KLAS", "stGrmDrevina", "GEN_KLAS"},
                                              std::tuple{"CobIMISE", "stGrmDrevina", "IMISE"},
                                              std::tuple{"cobPOSKOZ_D", "stGrmPoskozeni", "POSKOZ_D"}}) {
        auto* inGrid = panel_->findChild<forest::ui::TComboBoxCiselnikProGrid*>(QString::fromLatin1(combo));
        inGrid->Grid = panel_->findChild<forest::ui::TStringGridMuj*>(QString::fromLatin1(grid));
        inGrid->JmenoHlProperty = QString::fromLatin1(column);
    }
    // The selector settles the held compartment and loads the chosen one
    // itself; the window then shows whatever is held.
    connect(Combo("CobODD"), &QComboBox::activated, this, [this] { Refresh(); });
    struct TSelector {
        const char* name;
        TLevel level;
    };
    // These selectors list names only; the level stored with each tells the handler which save
    // policy applies and which set to change.
    for (const TSelector& s : {TSelector{"CobMunDIL", TLevel::Subcompartment}, TSelector{"CobMunPOR", TLevel::Stand},
                               TSelector{"CobMunPSK", TLevel::StandGroup}, TSelector{"CobMunETAZ", TLevel::Storey}}) {
        QComboBox* combo = Combo(s.name);
        // The window decides whether and how the selector moves.
        disconnect(combo, &QComboBox::activated, combo, nullptr);
        // The text is copied before BeforeLevelMove, since a reload in there refreshes the
        // selectors and may change the item at this index. SetOf is called after it for the same
        // reason: the set from before may be gone. Refresh also runs after a refused move and puts
        // the selector back on the member that is really current.
        connect(combo, &QComboBox::activated, this, [this, combo, level = s.level](int index) {
            const QString picked = combo->itemText(index);
            if (BeforeLevelMove(level, picked))
                if (forest::TLesniMnozina* set = SetOf(*this, level))
                    set->SetJmenoAktualnihoPrvku(picked);
            Refresh();
        });
    }
    ConnectDamageGrid();
    // The filter sits on the application, not on the window, so that it sees keys before the
    // focused child control does and also the Show events of dialogs.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Leaving a field or a grid may change computed values elsewhere.
        if (!old || old->window() != this || !session_)
            return;
        // The focused widget may be an editor inside a grid or field, so the search climbs the
        // parents to the control that owns it. Moving the focus within that control, for example
        // from the grid to its own cell editor, does not count as leaving.
        QWidget* left = old;
        while (left && !dynamic_cast<forest::ui::TStringGridMuj*>(left) &&
               !dynamic_cast<forest::ui::TStringGridMujJednoPole*>(left))
            left = left->parentWidget();
        // The call is queued so that the control can finish its own focus handling before Refresh
        // rebinds it.
        if (left && !(now && left->isAncestorOf(now)) && left != now)
            QMetaObject::invokeMethod(this, [this] { Refresh(); }, Qt::QueuedConnection);
    });
}

// Settles unsaved edits before the position moves. It saves without a question when
// PtatSeNaUkladani is off. Declined leaves the edits in memory, and it is up to the caller to drop
// them.
TMainForm::TSaveOutcome TMainForm::SaveBeforeLeaving()
{
    if (!session_ || !session_->HasChanges())
        return TSaveOutcome::NoChange;
    auto* odd = static_cast<forest::TOddeleni*>(CurrentAt(TLevel::Compartment));
    if (settings_.PtatSeNaUkladani &&
        !Ask(QStringLiteral("Dotaz na uložení."), QStringLiteral("V oddělení %1 byly provedeny změny .").arg(odd->ODD),
             QStringLiteral("Mají se změny uložit ?"), true))
        return TSaveOutcome::Declined;
    QString error;
    if (session_->Save(error))
        return TSaveOutcome::Saved;
    // A conflict with another program is reported by ReloadChangedCompartment itself, so the
    // general error is shown only for other failures. Both cases return Failed, because the
    // requested move must not go on after either.
    if (!ReloadChangedCompartment(error))
        platform::Ui().Error(QStringLiteral("Nepodařilo se uložit stávající oddělení.\n") + error, kCaption);
    return TSaveOutcome::Failed;
}

void TMainForm::SaveCompartment()
{
    if (!session_ || !session_->Current()) {
        platform::Ui().Error(QStringLiteral("Chyba v uložení.\nNení načteno žádné oddělení."), kCaption);
        return;
    }
    // The focused cell hands its text over first; otherwise the value still being typed would be
    // missing from the save.
    forest::ui::VyvolejOpusteni(QApplication::focusWidget());
    QString error;
    if (session_->Save(error)) {
        // The edited marks are cleared only after a successful save, so a failed one leaves them
        // on the elements.
        session_->Current()->NulujBylEditovanRekurz();
        platform::Ui().Inform(QStringLiteral("Oddělení uloženo."), kCaption);
    } else if (!ReloadChangedCompartment(error)) {
        platform::Ui().Error(QStringLiteral("Chyba v uložení.\n") + error, kCaption);
    }
    // Runs after success and failure alike, since a conflict may have replaced the elements the
    // controls show.
    Refresh();
}

// Goes through the selector's own switching, so a choice made from code is settled in the same way
// as one made by hand. Returns false when the selector stayed where it was or no unit is open.
bool TMainForm::ChooseCompartment(const QString& entry)
{
    if (!session_)
        return false;
    auto* selector = static_cast<forest::ui::TComboBoxMujOdd*>(Combo("CobODD"));
    const bool moved = selector->PrepniNa(entry) != forest::ui::TVyrizeniOddeleni::Zustat;
    Refresh();
    return moved;
}

// Answers whether a move at this level may go on, after saving or dropping edits as the policy
// asks. A true result does not mean the tree is the same: after a declined save the compartment
// has been read again, so pointers to sets and members taken earlier must not be used.
bool TMainForm::BeforeLevelMove(TLevel level, const QString& picked)
{
    Q_UNUSED(picked);
    if (!session_)
        return false;
    // A stand without groups has nothing to move to, so the call ends before any question about
    // saving.
    if (level == TLevel::StandGroup) {
        auto* por = static_cast<forest::TPorost*>(CurrentAt(TLevel::Stand));
        if (!por || Members(por->GetPorostniSkupinaMN()).isEmpty())
            return false;
    }
    // The policies nest: a finer one also covers the coarser moves. Dilci applies to
    // subcompartment moves only, Porostu adds stands, and PorSkupine adds stand groups. A storey
    // move falls to the default branch and goes on without saving.
    const TSavePolicy policy = settings_.Policy();
    bool applies = false;
    switch (level) {
    case TLevel::Subcompartment:
        applies = policy == TSavePolicy::Dilci || policy == TSavePolicy::Porostu || policy == TSavePolicy::PorSkupine;
        break;
    case TLevel::Stand:
        applies = policy == TSavePolicy::Porostu || policy == TSavePolicy::PorSkupine;
        break;
    case TLevel::StandGroup:
        applies = policy == TSavePolicy::PorSkupine;
        break;
    default:
        break;
    }
    if (!applies)
        return true;
    switch (SaveBeforeLeaving()) {
    case TSaveOutcome::NoChange:
    case TSaveOutcome::Saved:
        // The marks are cleared even when there was nothing to save, so that the next part starts
        // with none set.
        if (forest::TOddeleni* odd = session_->Current())
            odd->NulujBylEditovanRekurz();
        return true;
    case TSaveOutcome::Failed:
        return false; // compartment, edits and position stay
    case TSaveOutcome::Declined:
        break;
    }
    // "Ne": the compartment is read again, dropping its changes.
    return ReloadCompartmentAbove(level);
}

// Reads the held compartment from the store again, which discards the edits, and then restores the
// position above the given level. For TLevel::Stand only the subcompartment is chosen again; for
// TLevel::Storey the subcompartment, stand and group are. The level itself is left to the caller.
// Returns false when no compartment is held or it cannot be read.
bool TMainForm::ReloadCompartmentAbove(TLevel level)
{
    auto* odd = static_cast<forest::TOddeleni*>(CurrentAt(TLevel::Compartment));
    auto* dil = static_cast<forest::TDilec*>(CurrentAt(TLevel::Subcompartment));
    auto* por = static_cast<forest::TPorost*>(CurrentAt(TLevel::Stand));
    auto* psk = CurrentAt(TLevel::StandGroup);
    if (!odd)
        return false;
    // The number and the names are copied out now because Load replaces the elements that odd,
    // dil, por and psk point to.
    const int number = odd->ODD;
    const QString dilName = dil ? dil->GetPorostMN() ? KeyOf(odd->DilecMN(), dil) : QString() : QString();
    const QString porName = por && dil ? KeyOf(dil->GetPorostMN(), por) : QString();
    const QString pskName = psk && por ? KeyOf(por->GetPorostniSkupinaMN(), psk) : QString();
    QStringList messages;
    forest::TOddeleni* reloaded = session_->Load(number, messages);
    if (!reloaded) {
        platform::Ui().Error(QStringLiteral("Nemohu načíst oddělení %1.").arg(number), kCaption);
        return false;
    }
    // The levels above `level` are made current again by name.
    if (level > TLevel::Subcompartment && !dilName.isEmpty())
        reloaded->DilecMN()->SetJmenoAktualnihoPrvku(dilName);
    // Each lower set is taken from the element that was made current just above it, so the order
    // must run from the top down. A missing element ends the restoring at that level.
    forest::TDilec* d = reloaded->Dilec();
    if (level > TLevel::Stand && !porName.isEmpty() && d)
        d->GetPorostMN()->SetJmenoAktualnihoPrvku(porName);
    forest::TPorost* p = d ? static_cast<forest::TPorost*>(d->GetPorostMN()->AktualniPrvek()) : nullptr;
    if (level > TLevel::StandGroup && !pskName.isEmpty() && p)
        p->GetPorostniSkupinaMN()->SetJmenoAktualnihoPrvku(pskName);
    Refresh(); // the selectors now list the reloaded members
    return true;
}

// Returns true when the error was a conflict with another program, meaning the message has been
// dealt with and the caller must not show its own. That holds even if the reload fails, since
// ReloadCompartmentAbove reports that itself.
bool TMainForm::ReloadChangedCompartment(const QString& error)
{
    if (!ChangedByAnotherProgram(error))
        return false;
    // Read before the reload, which replaces the compartment element; the warning below still
    // needs the number.
    const int number = static_cast<forest::TOddeleni*>(CurrentAt(TLevel::Compartment))->ODD;
    if (ReloadCompartmentAbove(TLevel::Storey))
        platform::Ui().Warn(QStringLiteral("Záznam mezitím změnil jiný program.\nOddělení %1 je načteno znovu tak, "
                                           "jak je uloženo; neuložené změny je třeba zadat znovu.")
                                .arg(number),
                            kCaption);
    return true;
}

// Runs the save policy as if the current member had been picked again, and returns false when the
// caller should stop. With no current member there is nothing to settle: stand groups give false,
// the other levels true.
bool TMainForm::RunSelectorHandler(TLevel level)
{
    forest::TLesniMnozina* set = SetOf(*this, level);
    framework::TElement* current = set ? set->AktualniPrvek() : nullptr;
    if (!current)
        return level != TLevel::StandGroup; // a stand without groups: the handler does nothing
    const QString key = KeyOf(set, current);
    if (!BeforeLevelMove(level, key))
        return false;
    // A reloaded compartment shows the same member again.
    if (forest::TLesniMnozina* fresh = SetOf(*this, level))
        fresh->SetJmenoAktualnihoPrvku(key);
    return true;
}

// False means there is no neighbour in this set, and the caller then goes on to the next parent.
// True means the step is dealt with, whether the position moved or the move was refused. Keeping a
// refusal apart from the end of the set stops a failed save from turning into a move one level
// higher.
bool TMainForm::StepLevel(TLevel level, int step)
{
    forest::TLesniMnozina* set = SetOf(*this, level);
    const QList<framework::TElement*> members = Members(set);
    if (members.isEmpty())
        return false;
    const qsizetype at = members.indexOf(set->AktualniPrvek());
    const qsizetype target = at + step;
    // With three members and the last one current, at is 2 and a step of +1 gives 3, which equals
    // the size, so the result is false. The test of at covers a current element that is not in the
    // list: -1 plus 1 would otherwise land on the first member.
    if (at < 0 || target < 0 || target >= members.size())
        return false;
    const QString key = KeyOf(set, members[target]);
    if (!BeforeLevelMove(level, key))
        return true; // the move is refused: the position stays
    // The set is fetched again because BeforeLevelMove may have reloaded the compartment; the
    // member is found by its key, not by the old pointer.
    if (forest::TLesniMnozina* fresh = SetOf(*this, level))
        fresh->SetJmenoAktualnihoPrvku(key);
    return true;
}

// Sets the member directly, without the save policy, because the move of the level above has
// already settled the edits. An empty set is left as it is.
void TMainForm::SelectFirst(TLevel level)
{
    forest::TLesniMnozina* set = SetOf(*this, level);
    const QList<framework::TElement*> members = Members(set);
    if (!members.isEmpty())
        set->SetAktualniPrvek(members.first());
}

// The counterpart for backward moves: entering the previous parent lands on its last member, so
// stepping back continues without a jump.
void TMainForm::SelectLast(TLevel level)
{
    forest::TLesniMnozina* set = SetOf(*this, level);
    const QList<framework::TElement*> members = Members(set);
    if (!members.isEmpty())
        set->SetAktualniPrvek(members.last());
}

void TMainForm::DalsiSkupina()
{
    // Without a stand nothing moves. A stand without groups has no neighbour to step to, so the
    // key goes straight on to the next stand.
    if (!CurrentAt(TLevel::Stand) || StepLevel(TLevel::StandGroup, +1))
        return;
    DalsiPorost();
    // Works on whichever stand is current after the call above.
    SelectFirst(TLevel::StandGroup);
}

void TMainForm::PredchoziSkupina()
{
    auto* por = static_cast<forest::TPorost*>(CurrentAt(TLevel::Stand));
    if (!por)
        return;
    // A function and not a stored value, because the answer changes with each move to another
    // stand.
    auto groups = [this] { return SetOf(*this, TLevel::StandGroup) && !Members(SetOf(*this, TLevel::StandGroup)).isEmpty(); };
    if (groups()) {
        if (StepLevel(TLevel::StandGroup, -1))
            return;
        PredchoziPorost();
    } else {
        // Starting from a stand without groups, the move goes one stand back, and one more if that
        // stand has no groups either. It does not search further than that.
        PredchoziPorost();
        if (!groups())
            PredchoziPorost(); // this move may pass over one stand without groups
    }
    SelectLast(TLevel::StandGroup);
}

void TMainForm::DalsiPorost()
{
    // StepLevel comes first; only when the subcompartment has no further stand does the move pass
    // to DalsiDilec, which in turn may pass to DalsiOddeleni.
    if (StepLevel(TLevel::Stand, +1))
        return;
    DalsiDilec();
    SelectFirst(TLevel::Stand);
}

void TMainForm::PredchoziPorost()
{
    if (StepLevel(TLevel::Stand, -1))
        return;
    PredchoziDilec();
    SelectLast(TLevel::Stand);
}

void TMainForm::DalsiDilec()
{
    if (StepLevel(TLevel::Subcompartment, +1))
        return;
    DalsiOddeleni();
    SelectFirst(TLevel::Subcompartment);
}

void TMainForm::PredchoziDilec()
{
    if (StepLevel(TLevel::Subcompartment, -1))
        return;
    PredchoziOddeleni();
    SelectLast(TLevel::Subcompartment);
}

namespace {

// Where a compartment move goes: the list entry after (or before) the
// current number; the first entry when the number is not in the list.
// Empty at the end of the list.
QString NextEntry(const QStringList& list, int current, int step)
{
    // The list holds padded texts, so the number is padded in the same way before the search.
    const qsizetype at = list.indexOf(PaddedNumber(current));
    // A number missing from the list has no place to step from. Forward gives the first entry,
    // while backward gives an empty text, which the caller treats as the start of the list.
    if (at < 0)
        return step > 0 && !list.isEmpty() ? list.first() : QString();
    // In a list of 3, 5 and 8 with 5 current, +1 gives 8 and -1 gives 3. From 8, +1 gives index 3,
    // which equals the size, so the result is empty.
    const qsizetype target = at + step;
    return target >= 0 && target < list.size() ? list[target] : QString();
}

} // namespace

void TMainForm::DalsiOddeleni() { StepCompartment(+1); }

void TMainForm::PredchoziOddeleni() { StepCompartment(-1); }

// Changes the loaded compartment but not the display; the Page key handler calls Refresh
// afterwards. Answering no to the question does not stop the move: the edits go when another
// compartment is loaded, and at the end of the list they stay.
void TMainForm::StepCompartment(int step)
{
    auto* odd = static_cast<forest::TOddeleni*>(CurrentAt(TLevel::Compartment));
    if (!odd)
        return;
    // Kept as a plain number because odd may not outlive Load, and the number is needed to go
    // back.
    const int number = odd->ODD;
    if (session_->HasChanges()) {
        // Here the question is asked whatever the settings say.
        if (Ask(QStringLiteral("Dotaz na uložení."), QStringLiteral("V oddělení %1 byly provedeny změny .").arg(number),
                QStringLiteral("Mají se změny uložit ?"), true)) {
            QString error;
            if (!session_->Save(error)) {
                platform::Ui().Error(QStringLiteral("Přidané oddělení nelze uložit\n") + error, kCaption);
                return; // the edits stay; the move does not happen
            }
        }
    }
    // The question comes first, also at either end of the list.
    const QString entry = NextEntry(session_->CompartmentList(), number, step);
    if (entry.isEmpty()) {
        dialogs::ShowAlarmMessage(step > 0 ? QStringLiteral(" Konec seznamu oddělení.")
                                           : QStringLiteral(" Zacatek seznamu oddělení."));
        return;
    }
    QStringList messages;
    // When the chosen compartment cannot be read, the earlier one is loaded again so that the
    // window still holds a compartment.
    if (!session_->Load(EntryNumber(entry), messages)) {
        platform::Ui().Error(QStringLiteral("Nemohu načíst oddělení %1.").arg(EntryNumber(entry)), kCaption);
        session_->Load(number, messages);
    }
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // Every dialog the program opens shows its texts whole: its captions
    // from the start, its fields once the dialog has shown its data.
    if (event->type() == QEvent::Show)
        if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow()) {
            FitCaptions(*dialog);
            // A zero timer runs once control is back in the event loop, after the dialog has been
            // shown. The dialog is also the timer's context object, so nothing runs if it is
            // destroyed first.
            QTimer::singleShot(0, dialog, [dialog] {
                FitFields(*dialog);
                FitCaptions(*dialog);
            });
        }
    // The grid handling gets the event before the keys below, and an event it consumes goes no
    // further.
    if (GridEvent(watched, event))
        return true;
    // Entering the number field stores its text and leaving it compares the new text with the
    // stored one, so both events have to be caught. They are passed on, since the field needs them
    // too.
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) && session_ &&
        watched->objectName() == QLatin1String("StGrm1ODD") && static_cast<QWidget*>(watched)->window() == this) {
        if (event->type() == QEvent::FocusIn)
            RememberCompartmentNumber();
        else // after the field has written the number into the compartment
            QMetaObject::invokeMethod(this, [this] { CompartmentNumberLeft(); }, Qt::QueuedConnection);
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress || !session_)
        return QWidget::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl+Delete works only in the field that DeletionField names for a level; in other fields
    // the key goes on as usual.
    if (widget && widget->window() == this && key->key() == Qt::Key_Delete &&
        (key->modifiers() & Qt::ControlModifier)) {
        for (TLevel level : {TLevel::Compartment, TLevel::Subcompartment, TLevel::Stand, TLevel::StandGroup,
                             TLevel::Storey})
            if (widget->objectName() == DeletionField(level)) {
                DeleteAt(level);
                return true; // the field's text is never edited by the key
            }
    }
    if (!widget || widget->window() != this || (key->key() != Qt::Key_PageDown && key->key() != Qt::Key_PageUp))
        return QWidget::eventFilter(watched, event);
    // The cell being edited reaches the model before the move.
    forest::ui::VyvolejOpusteni(QApplication::focusWidget());
    const bool down = key->key() == Qt::Key_PageDown;
    const Qt::KeyboardModifiers mods = key->modifiers();
    // The window takes no input while the move runs, as it may ask, save and load. It is enabled
    // again only after Refresh has bound the new position.
    setEnabled(false);
    // The modifiers are tested in this order, so Shift wins over Ctrl and Ctrl over Alt when
    // several are held. A Page key with none of them moves by stand group.
    if (mods & Qt::ShiftModifier)
        down ? DalsiPorost() : PredchoziPorost();
    else if (mods & Qt::ControlModifier)
        down ? DalsiDilec() : PredchoziDilec();
    else if (mods & Qt::AltModifier)
        down ? DalsiOddeleni() : PredchoziOddeleni();
    else
        down ? DalsiSkupina() : PredchoziSkupina();
    Refresh();
    setEnabled(true);
    return true;
}

// Returns true when the window may close. The settings and the position are written first, so they
// are kept even if the user then decides to stay. The session must exist, which closeEvent checks.
bool TMainForm::CloseWithSave()
{
    settings_.Write(VzvIni());
    auto name = [this](TLevel level, const char* property) {
        // A level without a current element is stored as an empty text, which RestorePosition
        // skips at the next start.
        forest::TObecnyLesniPrvek* e = CurrentAt(level);
        return e ? e->GetPropertyAsString(QLatin1String(property)) : QString();
    };
    TLastPosition position;
    auto* odd = static_cast<forest::TOddeleni*>(CurrentAt(TLevel::Compartment));
    position.Oddeleni = odd ? QString::number(odd->ODD) : QString();
    position.Dilec = name(TLevel::Subcompartment, "DIL");
    position.Porost = name(TLevel::Stand, "POR");
    position.Skupina = name(TLevel::StandGroup, "PSK");
    position.Katastr6mist9Mist = forest::NastaveniModelu().CislovaniKU;
    if (!PhsIni().isEmpty())
        position.Write(PhsIni(), session_->Unit().adresarObecnychDatLHP());

    // The cell being edited must reach the model before HasChanges is asked, or its change would
    // be missed.
    forest::ui::VyvolejOpusteni(QApplication::focusWidget());
    if (!session_->HasChanges())
        return true;
    // Declining closes the window and leaves the edits unsaved. With the question turned off in
    // the settings, the compartment is saved straight away.
    if (settings_.PtatSeNaUkladani &&
        !Ask(QStringLiteral("Dotaz na uložení."), QStringLiteral("V oddělení %1 byly provedeny změny.").arg(odd->ODD),
             QStringLiteral("Mají se změny uložit ?"), true))
        return true;
    QString error;
    if (session_->Save(error))
        return true;
    platform::Ui().Error(QStringLiteral("Oddeleni %1 se neuložilo správně.\n").arg(odd->ODD) + error, kCaption);
    // After a failed save the default answer is no, so a hasty confirmation keeps the window and
    // the edits.
    return Ask(QStringLiteral("Dotaz na uložení."), QStringLiteral("Zavřít bez uložení ?"), QString(), false);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // OpenUnit turns closeHandling_ off when opening fails, so that the window closes without
    // questions. Ignoring the event keeps the window open.
    if (closeHandling_ && session_ && !CloseWithSave()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace melvoj
