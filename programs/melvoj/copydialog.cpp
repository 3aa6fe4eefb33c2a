/*
 * Copies a stand or a stand group to another place in the forest tree. Kopiruj checks the source,
 * gives the dialog the tree and the callbacks for compartments, and refreshes the window only when
 * Vysledek is 1. On confirmation the dialog validates the target, prepares detached copies,
 * switches compartment if needed, and then walks down the target path, reusing the elements that
 * exist and attaching copies for those that do not. The source is whatever is current in the tree,
 * so it has to be copied before any switch.
 */
#include "programs/melvoj/copydialog.h"
#include "programs/melvoj/f_main.h"
#include "programs/melvoj/unitsession.h"

#include "dialogs/utils/designations.h"
#include "dialogs/utils/texthelpers.h"
#include "forest/model/elementvalues.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "framework/kernel/persistent.h"
#include "platform/ui/interaction.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace melvoj {

namespace {

const QString kCaption = QStringLiteral("Melvoj");

// Texts are compared upper-cased with every blank removed.
QString Key(const QString& text) { return dialogs::DeleteSpaces(text).toUpper(); }

// Makes "12 a" and "12A" the same designation, so a target cannot differ from an existing element
// by case or blanks alone.
bool Same(const QString& a, const QString& b) { return Key(a) == Key(b); }

// A prepared copy that is freed unless it is attached to the tree.
template <class T>
struct TFreeElement {
    // Tree elements are released through the framework, so the default deleter of unique_ptr must
    // not be used for them.
    void operator()(T* e) const { framework::Free(e); }
};
template <class T>
using TCopy = std::unique_ptr<T, TFreeElement<T>>;

// Returns the first match, or null when the set is null or holds none. Members of another type are
// skipped by the cast.
template <class T>
T* Member(forest::TLesniMnozina* set, const std::function<bool(T&)>& matches)
{
    for (int i = 0; set && i < set->GetCount(); ++i)
        if (auto* member = dynamic_cast<T*>(set->GetElement(i)); member && matches(*member))
            return member;
    return nullptr;
}

// Appends the copy under its parent, renamed by its designation in the set,
// and makes it current.
template <class T>
T* Attach(TCopy<T>& copy, forest::TLesniMnozina* set, forest::TObecnyLesniPrvek& parent)
{
    // Ownership passes to the set here and the copy is left empty, so callers must not read it
    // afterwards. As SetNextElement may rename the element, each caller sets the wanted
    // designation again on the returned pointer.
    T* element = copy.release();
    element->SetVazba(parent.RId());
    set->SetNextElement(element);
    set->SetAktualniPrvek(element);
    return element;
}

// The first character of a one-letter target, cased, or nothing when it is
// not a letter of the range.
QString OneLetter(const QString& text, bool upper)
{
    if (text.isEmpty())
        return text;
    // With upper set, "b" becomes "B", while "5" and accented letters such as "č" fall outside A
    // to Z and give an empty text.
    const QChar c = upper ? text.at(0).toUpper() : text.at(0).toLower();
    const QChar from = upper ? QLatin1Char('A') : QLatin1Char('a');
    const QChar to = upper ? QLatin1Char('Z') : QLatin1Char('z');
    return c >= from && c <= to ? QString(c) : QString();
}

} // namespace

// Builds the fields at fixed positions and wires them. The dialog starts in group mode;
// NastavKopiiPorostu reduces it to a stand copy.
TFDilPorPsk::TFDilPorPsk(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FDilPorPsk"));
    setWindowTitle(QStringLiteral("Kopirování porostní skupiny"));
    resize(300, 150);
    auto label = [this](const QString& text, int left, int top) {
        auto* l = new QLabel(text, this);
        l->move(left, top);
        return l;
    };
    label(QStringLiteral("Odkud :"), 8, 28);
    label(QStringLiteral("Kam :"), 8, 60);
    label(QStringLiteral("Oddělení"), 60, 4);
    label(QStringLiteral("Dílec"), 120, 4);
    label(QStringLiteral("Porost"), 160, 4);
    lPsk_ = label(QStringLiteral("Skupina"), 200, 4);
    lPsk_->setObjectName(QStringLiteral("LPSK"));
    lPskKam_ = label(QStringLiteral("Skupina"), 200, 44);
    lPskKam_->setObjectName(QStringLiteral("LPSKKam"));

    edOdd_ = AddEdit("EdOdd", 60, 24, 50);
    edDil_ = AddEdit("EdDil", 120, 24, 30);
    edPor_ = AddEdit("EdPor", 160, 24, 30);
    edPsk_ = AddEdit("EdPSK", 200, 24, 90);
    edOddKam_ = AddEdit("EdOddKam", 60, 56, 50);
    edDilKam_ = AddEdit("EdDilKam", 120, 56, 30);
    edPorKam_ = AddEdit("EdPorKam", 160, 56, 30);
    edPskKam_ = AddEdit("EdPSKKam", 200, 56, 90);

    butOk_ = new QPushButton(QStringLiteral("Zkopírovat"), this);
    butOk_->setObjectName(QStringLiteral("ButOK"));
    butOk_->setGeometry(60, 100, 100, 25);
    auto* cancel = new QPushButton(QStringLiteral("Zruš akci"), this);
    cancel->setObjectName(QStringLiteral("ButCancel"));
    cancel->setGeometry(170, 100, 100, 25);
    for (QPushButton* b : {butOk_, cancel}) {
        b->setAutoDefault(false); // Enter moves between the fields instead
        b->setDefault(false);
    }
    connect(butOk_, &QPushButton::clicked, this, [this] { ButOKClick(); });
    connect(cancel, &QPushButton::clicked, this, [this] {
        Vysledek = 0;
        reject();
    });

    // What the target fields accept, rewritten on every change.
    connect(edDilKam_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Rewriting the text here cannot loop, because textEdited is emitted for the user's typing
        // and not for setText.
        edDilKam_->setText(OneLetter(text, true));
    });
    connect(edPorKam_, &QLineEdit::textEdited, this, [this](const QString& text) {
        edPorKam_->setText(OneLetter(text, false));
    });
    connect(edPskKam_, &QLineEdit::textEdited, this, [this](const QString& text) {
        edPskKam_->setText(dialogs::DeleteSpaces(dialogs::AlignPSK(text)));
    });
    edDilKam_->setMaxLength(1);
    edPorKam_->setMaxLength(1);
    connect(edDilKam_, &QLineEdit::returnPressed, edPorKam_, [this] { edPorKam_->setFocus(); });
    connect(edPorKam_, &QLineEdit::returnPressed, this, [this] {
        // Asks whether the field itself is hidden, regardless of the dialog. In stand mode it is,
        // and Enter goes straight to the copy button.
        if (edPskKam_->isVisibleTo(this))
            edPskKam_->setFocus();
        else
            butOk_->setFocus();
    });
    connect(edPskKam_, &QLineEdit::returnPressed, butOk_, [this] { butOk_->setFocus(); });
}

QLineEdit* TFDilPorPsk::AddEdit(const char* name, int left, int top, int width)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(left, top, width, 21);
    return edit;
}

// To be called before the dialog is shown. The hidden group fields are still filled, but
// ButOKClick ignores them in this mode.
void TFDilPorPsk::NastavKopiiPorostu()
{
    standMode_ = true;
    setWindowTitle(QStringLiteral("Kopírování porostu"));
    for (QWidget* w : {static_cast<QWidget*>(edPsk_), static_cast<QWidget*>(edPskKam_),
                       static_cast<QWidget*>(lPsk_), static_cast<QWidget*>(lPskKam_)})
        w->hide();
}

bool TFDilPorPsk::SkupinovyRezim() const { return !standMode_; }

// Needs LHC to be set first; without it, or without a current element on a level, the field stays
// blank. Targets start equal to the sources, so confirming without a change is refused as a copy
// onto itself.
void TFDilPorPsk::VyplnZAktualnich()
{
    auto* odd = LHC ? LHC->AktualniOddeleniKdyzJe() : nullptr;
    auto* dil = LHC ? LHC->AktualniDilecKdyzJe() : nullptr;
    auto* por = LHC ? LHC->AktualniPorostKdyzJe() : nullptr;
    auto* psk = LHC ? LHC->AktualniPorostniSkupinaKdyzJe() : nullptr;
    const QString values[] = {odd ? QString::number(odd->ODD) : QString(), dil ? dil->DIL : QString(),
                              por ? por->POR : QString(), psk ? psk->PSK.trimmed() : QString()};
    QLineEdit* sources[] = {edOdd_, edDil_, edPor_, edPsk_};
    QLineEdit* targets[] = {edOddKam_, edDilKam_, edPorKam_, edPskKam_};
    for (int i = 0; i < 4; ++i) {
        sources[i]->setText(values[i]);
        // The copy is taken from the tree's current elements and not from these texts, so editing
        // them would change nothing but the comparison.
        sources[i]->setReadOnly(true);
        targets[i]->setText(values[i]);
    }
    // The filled values stay as the tree has them; the letter rules apply
    // to what the user types.
    edDilKam_->setFocus();
}

void TFDilPorPsk::showEvent(QShowEvent* event)
{
    // Clears the result of an earlier showing, so that closing the dialog in any way but a
    // finished copy reads as 0.
    Vysledek = 0;
    QDialog::showEvent(event);
    edDilKam_->setFocus();
}

// Every early return leaves the dialog open with Vysledek at 0, so the user can correct the target
// and try again.
void TFDilPorPsk::ButOKClick()
{
    const QString oddKam = edOddKam_->text();
    const QString dilKam = edDilKam_->text();
    const QString porKam = edPorKam_->text();
    const QString pskKam = edPskKam_->text();
    const bool group = SkupinovyRezim();
    // Within the same stand a group may still be copied under another designation; a stand copy is
    // refused on this condition alone.
    const bool sameStand = Same(oddKam, edOdd_->text()) && Same(dilKam, edDil_->text()) && Same(porKam, edPor_->text());
    if (group && sameStand && Same(pskKam, edPsk_->text())) {
        platform::Ui().Inform(
            QStringLiteral("Zdrojová porostní skupina(odkud) nesmí být totožná s cílovou(kam) porostní skupinou."), kCaption);
        return;
    }
    if (!group && sameStand) {
        platform::Ui().Inform(QStringLiteral("Zdrojový porost(odkud) nesmí být totožný s cílovým(kam) porostem."), kCaption);
        return;
    }
    // A copy without its own designation would repeat the source's.
    if (Key(dilKam).isEmpty() || Key(porKam).isEmpty() || (group && Key(pskKam).isEmpty())) {
        platform::Ui().Inform(group ? QStringLiteral("Vyplň cílový dílec, porost a porostní skupinu.")
                                    : QStringLiteral("Vyplň cílový dílec a porost."),
                              kCaption);
        return;
    }
    bool whole = false;
    // Blanks are dropped first, so "1 2" is read as 12; an empty text is not a number and ends in
    // the error below.
    const int targetNumber = dialogs::DeleteSpaces(oddKam).toInt(&whole);
    if (!whole) {
        platform::Ui().Error(QStringLiteral("Číslo oddělení musí být celé číslo."), kCaption);
        edOddKam_->setFocus();
        return;
    }
    auto* sourceDil = LHC ? LHC->AktualniDilecKdyzJe() : nullptr;
    auto* sourcePor = LHC ? LHC->AktualniPorostKdyzJe() : nullptr;
    auto* sourcePsk = LHC ? LHC->AktualniPorostniSkupinaKdyzJe() : nullptr;
    if (!sourceDil || !sourcePor || (group && !sourcePsk))
        return; // the opener shows the dialog only with a source

    // The copies are made before anything is switched; those not attached
    // are freed when the copy ends.
    TCopy<forest::TDilec> dilCopy(static_cast<forest::TDilec*>(sourceDil->KopiePrvku()));
    dilCopy->SetDIL(dilKam);
    // In group mode the stand copy is only a possible new parent for the group; in stand mode it
    // is the result itself and brings its subordinate elements.
    TCopy<forest::TPorost> porCopy(group ? forest::KopieVcetneZvlStAKategorii(*sourcePor)
                                         : forest::KopieVcetnePodrizenych(*sourcePor));
    porCopy->SetPOR(porKam);
    TCopy<forest::TPorostniSkupina> pskCopy;
    if (group) {
        pskCopy.reset(forest::KopieVcetneEtazi(*sourcePsk));
        pskCopy->SetPSK(pskKam);
        forest::TLesniMnozina* storeys = pskCopy->GetEtazMN();
        // A single storey takes the group's new designation, so a group copied to "7" has storey
        // "7". Several storeys keep their own.
        if (storeys->PocetPrvku() == 1)
            if (auto* only = dynamic_cast<forest::TEtaz*>(storeys->GetElement(0)))
                only->SetETAZ(pskKam);
    }

    // Another compartment goes through the window's selector and its save
    // rules; when the held one has to stay, nothing is copied.
    auto* odd = LHC->AktualniOddeleniKdyzJe();
    // Skipped when the target lies in the current compartment, so no save or reload happens then.
    if (!odd || odd->ODD != targetNumber) {
        if (OddeleniExistuje && OddeleniExistuje(QString::number(targetNumber))) {
            if (PrepniOddeleni && !PrepniOddeleni(QString::number(targetNumber)))
                return;
        } else {
            platform::Ui().Inform(QStringLiteral("Vybrané oddělení neexistuje."), kCaption);
        }
        // Read again, because the switch may have put another compartment element in place of the
        // one held before.
        odd = LHC->AktualniOddeleniKdyzJe();
        if (!odd)
            return;
    }

    // From here the path is resolved level by level, and each element found or created becomes
    // current, so the copy ends up as the current position.
    forest::TLesniMnozina* dilce = odd->DilecMN();
    auto* dil = Member<forest::TDilec>(dilce, [&](forest::TDilec& d) { return Same(d.DIL, dilKam); });
    if (dil) {
        dilce->SetAktualniPrvek(dil);
    } else {
        platform::Ui().Inform(QStringLiteral("Dílec %1 %2 neexistuje, vytvořím nový.").arg(oddKam, dilKam), kCaption);
        dil = Attach(dilCopy, dilce, *odd);
        dil->SetDIL(dilKam);
    }

    forest::TLesniMnozina* stands = dil->GetPorostMN();
    auto* por = Member<forest::TPorost>(stands, [&](forest::TPorost& p) { return Same(p.POR, porKam); });
    // A stand copy ends at this level: an existing stand is never merged or overwritten, and only
    // a free designation is attached.
    if (!group) {
        if (por) {
            platform::Ui().Inform(QStringLiteral("Porost %1 %2 %3 již existuje.").arg(oddKam, dilKam, porKam), kCaption);
            return;
        }
        Attach(porCopy, stands, *dil)->SetPOR(porKam);
        Vysledek = 1;
        accept();
        return;
    }
    if (por) {
        stands->SetAktualniPrvek(por);
    } else {
        platform::Ui().Inform(
            QStringLiteral("Porost %1 %2 %3 neexistuje, vytvořím nový.").arg(oddKam, dilKam, porKam), kCaption);
        por = Attach(porCopy, stands, *dil);
        por->SetPOR(porKam);
    }
    forest::TLesniMnozina* groups = por->GetPorostniSkupinaMN();
    // Taken from the copy after SetPSK, so the search uses the designation as the element stores
    // it. It is kept in a local because Attach empties pskCopy before the final SetPSK.
    const QString designation = pskCopy->PSK;
    if (Member<forest::TPorostniSkupina>(groups, [&](forest::TPorostniSkupina& s) { return Same(s.PSK, designation); })) {
        platform::Ui().Inform(
            QStringLiteral("Porostní skupina %1 %2 %3 %4 již existuje.").arg(oddKam, dilKam, porKam, pskKam), kCaption);
        return;
    }
    Attach(pskCopy, groups, *por)->SetPSK(designation);
    // Set before accept, since the opener reads this member and not the return value of exec.
    Vysledek = 1;
    accept();
}

// The source is checked twice, before and after the selector's handler, because that handler may
// change what is current.
void TMainForm::Kopiruj(TLevel level)
{
    if (!session_)
        return;
    // Nothing to copy without a source.
    if (!CurrentAt(level)) {
        platform::Ui().Inform(level == TLevel::StandGroup ? QStringLiteral("Porost neobsahuje žádnou skupinu.")
                                                          : QStringLiteral("Napřed přidej porost."),
                              kCaption);
        return;
    }
    // The selector's save check first; a failed save keeps everything.
    if (!RunSelectorHandler(level) || !CurrentAt(level))
        return;
    TFDilPorPsk dialog(this);
    dialog.LHC = session_->LHC();
    // The compartment list holds padded numbers, so the plain number from the dialog is padded
    // before the search.
    dialog.OddeleniExistuje = [this](const QString& number) {
        return session_->CompartmentList().contains(PaddedNumber(number.toInt()));
    };
    // Passes back whether the switch succeeded; on false the dialog stops before it attaches
    // anything.
    dialog.PrepniOddeleni = [this](const QString& number) { return ChooseCompartment(number); };
    if (level == TLevel::Stand)
        dialog.NastavKopiiPorostu();
    // Comes after LHC is set, as the fields are read from its current elements.
    dialog.VyplnZAktualnich();
    dialog.exec();
    if (dialog.Vysledek == 1)
        Refresh();
}

} // namespace melvoj
