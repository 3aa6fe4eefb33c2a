// The dialogs the window opens: the items of the "Číselníky PHS" menu, "Co je
// nového", and the buttons and text fields that ConnectDialogCommands routes
// here by their captions. Each item opens its dialog over the unit's
// management-set directory; the code-list lock of the settings makes the
// tables read-only. Items whose dialogs are not built say so.
#include "programs/melvoj/maindialogs.h"

#include "programs/melvoj/dialogs/dialogy.h"
#include "programs/melvoj/dialogs/landrows.h"
#include "programs/melvoj/dialogs/managementsets.h"
#include "programs/melvoj/dialogs/mzdtables.h"
#include "programs/melvoj/dialogs/natureprotection.h"
#include "programs/melvoj/dialogs/codelistdialogs.h"
#include "programs/melvoj/dialogs/separatetables.h"
#include "programs/melvoj/dialogs/standcategories.h"
#include "programs/melvoj/dialogs/unitheader.h"
#include "programs/melvoj/f_main.h"
#include "programs/melvoj/unitsession.h"

#include "forest/base/obecnylesniprvek.h"
#include "forest/base/vlastnosti.h"
#include "forest/codelists/ciselnik.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/pristup.h"
#include "forest/codelists/zaznamy.h"
#include "forest/model/settings.h"
#include "forest/model/unittree.h"
#include "forest/ui/meze.h"
#include "unit/core/lesnicelek.h"
#include "framework/kernel/propaccess.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/phslists.h"
#include "storage/paradox98/settings.h"

#include <QAction>
#include <QFocusEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <vector>

namespace melvoj {

namespace {

// CommandAction looks for this object name together with the caption, so a visible menu item with
// the same text is never taken for a hidden command.
const QString kDialogCommand = QStringLiteral("DialogCommand");
const QString kNmdDto = QStringLiteral("NMD,DTO");
const QString kGroupTextField = QStringLiteral("StGrm1PSK_TEXT");
const QString kNatureField = QStringLiteral("StGrm1OCHR_PRIR");
// The object name marks a field that already has its filter; ConnectDialogCommands looks for it
// before installing one.
const QString kFieldEntry = QStringLiteral("FieldEntry");
const QString kHeader = QStringLiteral("Hlavička LHC");

// The value of a property of the current element of a level; invalid
// without one, so the dialog does not position.
QVariant CurrentValue(forest::TObecnyLesniPrvek* e, const char* property)
{
    if (!e)
        return {};
    // The property arrives as text, so ok tells a real number from blank or non-numeric text: " 12
    // " gives 12 and "0" gives a valid 0, while "" gives an invalid QVariant.
    bool ok = false;
    const int value = e->GetPropertyAsString(QLatin1String(property)).trimmed().toInt(&ok);
    return ok ? QVariant(value) : QVariant();
}

QString Text(forest::TObecnyLesniPrvek* e, const char* property)
{
    // A missing element reads as empty text, which makes Flag return false and Number return 0.
    // ShowGroupTexts relies on this when the group has no current storey.
    return e ? e->GetPropertyAsString(QLatin1String(property)) : QString();
}

bool Flag(forest::TObecnyLesniPrvek* e, const char* property)
{
    // The comparison is exact: only "True" counts, so "true", "1" or empty text mean false.
    return Text(e, property) == QLatin1String("True");
}

int Number(forest::TObecnyLesniPrvek* e, const char* property) { return Text(e, property).trimmed().toInt(); }

// simplified() first turns tabs and line breaks into single spaces, so a text made only of spaces
// and line breaks counts as blank too.
bool Blank(const QString& text) { return text.simplified().remove(QLatin1Char(' ')).isEmpty(); }

// The hidden item of the code-list menu that stands for a button or field.
QAction* CommandAction(QMenu* menu, const QString& caption)
{
    // Reusing an existing action keeps one command per caption however often the window is
    // connected. The menu is the parent of a new action, so the action lives as long as the menu.
    for (QAction* action : menu->actions())
        if (action->objectName() == kDialogCommand && action->text() == caption)
            return action;
    auto* action = new QAction(caption, menu);
    action->setObjectName(kDialogCommand);
    action->setVisible(false);
    menu->addAction(action);
    return action;
}

// Runs a command when the user enters a field (not when the focus comes
// back to it from a closed dialog or menu, which would reopen the dialog).
class TFieldEntry final : public QObject {
public:
    // The filter only refers to the command, which the menu owns; the filter itself belongs to the
    // field passed as parent and goes with it.
    TFieldEntry(QAction* command, QObject* parent) : QObject(parent), command_(command)
    {
        setObjectName(kFieldEntry);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // Clicking or tabbing into the field passes this test. The two excluded reasons are
            // what Qt reports when the window becomes active again or a popup closes.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                QTimer::singleShot(0, command_, &QAction::trigger);
        }
        // The event is passed on, so the field still receives its focus in the usual way.
        return QObject::eventFilter(watched, event);
    }

private:
    QAction* command_;
};

// The stand-group texts: the note, then " NMD:" and " DTO:" with their
// texts when they are not blank.
QString JoinedGroupText(const TTextySkupiny& texty)
{
    // The part built so far is trimmed only when another part follows, so a note standing alone
    // keeps its own spaces. For example the note "a ", NMD "x" and DTO "y" give "a NMD:x", then "a
    // NMD:x DTO:y". NMD comes before DTO, and ShowGroupTexts compares the result with the stored
    // text, so the order and the labels matter.
    QString text = texty.Poznamka;
    if (!Blank(texty.NMD))
        text = text.trimmed() + QStringLiteral(" NMD:") + texty.NMD;
    if (!Blank(texty.DTO))
        text = text.trimmed() + QStringLiteral(" DTO:") + texty.DTO;
    return text;
}

// The stand-group text dialog for the current group: on entering the text
// field only when the group holds NMD or DTO notes or the storey must have
// soil-improving species; from "NMD,DTO" always.
void ShowGroupTexts(TMainForm& form, const QString& phs, bool always)
{
    // A stand group is required, but a storey is not: without one every flag read from it is
    // false, and on entering the field only the group's own notes can open the dialog.
    forest::TObecnyLesniPrvek* psk = form.CurrentAt(TLevel::StandGroup);
    if (!psk)
        return;
    forest::TObecnyLesniPrvek* etaz = form.CurrentAt(TLevel::Storey);
    if (!always && !Flag(psk, "JePritomenNMD_DTO") && !Flag(etaz, "MusiBytMZD"))
        return;
    // The dialog works on copies of the three texts; the group itself changes only further down,
    // after a confirmed and real change.
    TTextySkupiny texty{Text(psk, "Poznamka_Text"), Text(psk, "NMD_Text"), Text(psk, "DTO_Text")};
    // DTO text is reported missing only when the storey requires DTO, its HS_JdeDoSestavDTO is set
    // as well, and the text is still blank.
    const bool missingDto = Flag(etaz, "MusiBytDTO") && Flag(etaz, "HS_JdeDoSestavDTO") && Blank(texty.DTO);
    // The NMD text is due when the storey falls short of its prescribed share. With MZDi 10 and
    // MZDDleHS 25 a blank NMD text is reported; with 25 and 25 it is not.
    const bool missingNmd =
        etaz && Number(etaz, "MZDi") < Number(etaz, "MZDDleHS") && Flag(etaz, "MusiBytMZD") && Blank(texty.NMD);
    // The unit's selectable texts, loaded from the management set when it opened.
    forest::TPoznNmdDto& lists = form.Session()->StandGroupTexts();
    const auto dto = missingDto ? TChybejiciText::DTO : TChybejiciText::Zadny;
    const auto nmd = missingNmd ? TChybejiciText::NMD : TChybejiciText::Zadny;
    // When the dialog returns false the edited copies are dropped and the group keeps its texts
    // and its edit mark.
    if (!ZobrazTextySkupiny(&form, lists, phs, texty, {dto, nmd}))
        return;
    const QString text = JoinedGroupText(texty);
    // Confirming without a change must not mark the group as edited or recolour its text.
    if (text == Text(psk, "PSK_TEXT"))
        return;
    framework::SetPropText(psk, QStringLiteral("PSK_TEXT"), text);
    psk->SetBylEditovan(true);
    // The colour is stored with the element's properties, so it is set only when the element has
    // them. Aqua is the colour that ToggleTypedMark switches to yellow and back.
    if (psk->VlastnostiMN())
        forest::NastavBarvuVlastnosti(psk, QStringLiteral("PSK_TEXT"), forest::clAqua);
    form.Refresh();
}

// The options of the header dialog from the editor's and the model's switches.
TVolbyHlavicky HeaderOptions(const TEditorSettings& s)
{
    // The dialog shows one set of switches that comes from two places: the editor's own settings
    // passed in, and the model settings shared through NastaveniModelu(). TakeHeaderOptions has to
    // split them the same way, so a new switch needs a line in both functions.
    const forest::TNastaveniModelu& m = forest::NastaveniModelu();
    TVolbyHlavicky v;
    v.UkladatNaDiskPo = s.UkladatNaDiskPo;
    v.UrovenPloch = s.AreaLevel();
    // An unset numbering is shown as "DleDat", so the dialog does not start with an empty choice.
    v.Katastr = m.CislovaniKU.isEmpty() ? QStringLiteral("DleDat") : m.CislovaniKU;
    v.BezKury = m.ZasobyBezKury;
    v.PtatSeNaUkladani = s.PtatSeNaUkladani;
    v.MZD999 = s.UkladatMZD999;
    v.ZablokovatZmenyVPHS = s.ZablokovatZmenyVPHS;
    v.nesklepStOzn = s.nesklepStOzn;
    v.nesklepOchrPrir = s.nesklepOchrPrir;
    v.doplnujTextyZKategPor = s.DoplnujTextyZKategPor;
    v.PocitatHSdleJastrelPostaru = m.PocitatHSdleJastrelPostaru;
    v.CiselnikZvlStBezOchrPrir = m.CiselnikZvlStBezOchrPrir;
    v.DoplnovatKtgZvlOchrZeSamostTabulek = m.DoplnovatKtgZvlOchrZeSamostTabulek;
    v.BON_R_DleVyhlOcen2008 = m.BON_R_DleVyhlOcen2008;
    return v;
}

// The switches back from the dialog; "bez kůry" the dialog keeps itself,
// the compartment is always read whole.
void TakeHeaderOptions(const TVolbyHlavicky& v, TEditorSettings& s)
{
    // The order of the names is the numbering of UrovenPloch, from 0 for "oddeleni" to 3 for
    // "skupina".
    static const char* const kAreaLevels[] = {"oddeleni", "dilec", "porost", "skupina"};
    s.UkladatNaDiskPo = v.UkladatNaDiskPo;
    s.NacitatOddeleni = QStringLiteral("NarazCele");
    // Values outside the list are clamped to its ends: 2 gives "porost", 7 gives "skupina" and -1
    // gives "oddeleni".
    s.NacitatPlochyNajednouDo = QString::fromLatin1(kAreaLevels[qBound(0, v.UrovenPloch, 3)]);
    s.PtatSeNaUkladani = v.PtatSeNaUkladani;
    s.UkladatMZD999 = v.MZD999;
    s.ZablokovatZmenyVPHS = v.ZablokovatZmenyVPHS;
    s.nesklepStOzn = v.nesklepStOzn;
    s.nesklepOchrPrir = v.nesklepOchrPrir;
    s.DoplnujTextyZKategPor = v.doplnujTextyZKategPor;
    forest::TNastaveniModelu& m = forest::NastaveniModelu();
    m.CislovaniKU = v.Katastr;
    // This switch is held by both the editor and the model. HeaderOptions reads the editor's copy,
    // so both are written here to keep them equal.
    m.DoplnujTextyZKategPor = v.doplnujTextyZKategPor;
    m.PocitatHSdleJastrelPostaru = v.PocitatHSdleJastrelPostaru;
    m.CiselnikZvlStBezOchrPrir = v.CiselnikZvlStBezOchrPrir;
    m.DoplnovatKtgZvlOchrZeSamostTabulek = v.DoplnovatKtgZvlOchrZeSamostTabulek;
    m.BON_R_DleVyhlOcen2008 = v.BON_R_DleVyhlOcen2008;
}

// After the header dialog: an edited header is saved or read back. A failed
// save says so and keeps the mark, so the changes are offered again.
void SaveOrReloadHeader(forest::TLesniCelek& unit)
{
    forest::TLHC* lhc = unit.LHC();
    // Without a change in the header there is no question and nothing is written or read.
    if (!lhc || !lhc->BylEditovan())
        return;
    storage::TOvr98* ovr = unit.GetOvr98();
    const platform::Answer answer =
        platform::Ui().Ask(QStringLiteral("V hlavičce LHC byly provedeny změny .\nMají se změny uložit ?"),
                           platform::Buttons::YesNo, platform::Answer::Yes, QStringLiteral("Dotaz na uložení."));
    if (answer == platform::Answer::Yes) {
        QString error;
        // A missing data module counts as a failed save. The error text is then empty and the
        // message has only its first line.
        if (!ovr || !unit.UlozHlavickuDo(*ovr, error)) {
            platform::Ui().Error(QStringLiteral("Hlavičku LHC se nepodařilo uložit.") +
                                 (error.isEmpty() ? QString() : QStringLiteral("\n") + error));
            return;
        }
    } else if (ovr) {
        // Answering No discards the edits by reading the header again from the data module over
        // the object in memory.
        storage::NactiLHC_DB98(*lhc, *ovr);
    }
    // This is reached after a successful save and after the answer No; only a failed save leaves
    // earlier.
    lhc->SetBylEditovan(false);
}

// The name of a protected area by its kind and code, from the unit's code
// lists; empty for a kind without a code list (SCHU among them).
TNazevOchrany ProtectionNames(forest::TObecnyLesniPrvek* lhc)
{
    // The returned function keeps the pointer to the unit's header element, which therefore must
    // outlive the dialog using it. The code lists are looked up at each call, so lists loaded
    // again in the meantime are seen.
    return [lhc](const QString& druh, qint32 kod) -> QString {
        using forest::TCis;
        // Both zone kinds, NP_Z and CHKO_Z, share one zone table; the other kinds each have their
        // own.
        static const QHash<QString, TCis> kLists{
            {QStringLiteral("NP_Z"), TCis::tb_ZONA}, {QStringLiteral("CHKO_Z"), TCis::tb_ZONA},
            {QStringLiteral("NP"), TCis::tb_NP},     {QStringLiteral("CHKO"), TCis::tb_CHKO},
            {QStringLiteral("NPR"), TCis::tb_NPR},   {QStringLiteral("PR"), TCis::tb_PR},
            {QStringLiteral("NPP"), TCis::tb_NPP},   {QStringLiteral("PP"), TCis::tb_PP},
            {QStringLiteral("EVL"), TCis::tb_EVL},   {QStringLiteral("PO"), TCis::tb_PO}};
        forest::tciselnik* lists = forest::CiselnikPrvku(lhc);
        if (!lists || !kLists.contains(druh))
            return {};
        // The row is found by its "Kod" and the name is its "POPIS". The code is compared as text,
        // so 12 is looked up as "12".
        return forest::tciselnik::HodnotaZCiselniku(lists->Tabulka(kLists.value(druh)), QStringLiteral("Kod"),
                                                    QString::number(kod), false, QStringLiteral("POPIS"));
    };
}

} // namespace

void ConnectDialogCommands(TMainForm& form)
{
    QMenu* menu = form.CodeListMenu();
    for (const char* name : {"ButNMD_DTO", "ButHlavLHC", "ButBezl"}) {
        auto* button = form.findChild<QPushButton*>(QString::fromLatin1(name));
        if (!button)
            continue;
        // The button's text becomes the command, so it must equal the caption tested in
        // CodeListMenuChosen to the letter; otherwise the user gets the "not yet available"
        // message.
        QAction* command = CommandAction(menu, button->text());
        // All receivers of the click are dropped, the placeholder among them. This also means that
        // a second run leaves one connection and one dialog per click.
        QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
        QObject::connect(button, &QPushButton::clicked, command, &QAction::trigger);
    }
    for (const QString& name : {kGroupTextField, kNatureField}) {
        // For a field the command's caption is the field's object name, and CodeListMenuChosen
        // tests for that same name.
        QWidget* field = form.findChild<QWidget*>(name);
        // A second filter on the same field would open the dialog twice for one entry, so the
        // field's direct children are searched first.
        if (field && !field->findChild<QObject*>(kFieldEntry, Qt::FindDirectChildrenOnly))
            field->installEventFilter(new TFieldEntry(CommandAction(menu, name), field));
    }
}

// The chosen item is recognised by its full caption, including punctuation and spaces. Changing a
// caption in the menu or on a button means changing it here too. The checks for an open unit and
// for its directory come first, because every branch below may use the session.
void TMainForm::CodeListMenuChosen(const QString& item)
{
    if (!session_) {
        platform::Ui().Warn(QStringLiteral("Není otevřen žádný lesní celek."));
        return;
    }
    // The directory and the lock are taken once, before any dialog runs. When the header dialog
    // changes the lock, the new value applies from the next chosen item.
    const TCiselnikyPHS phs{session_->Unit().PHSNazev(), settings_.ZablokovatZmenyVPHS};
    if (phs.Adresar.isEmpty()) {
        platform::Ui().Warn(QStringLiteral("Lesní celek nemá adresář hospodářských souborů PHS."));
        return;
    }
    if (item == kHeader) {
        TFHla2000 dialog(*session_->LHC(), session_->Unit().adresarObecnychDatLHP(), phs.Adresar, programDirectory_, this);
        dialog.NastavVolby(HeaderOptions(settings_));
        dialog.exec();
        // The options are taken over however the dialog was closed, since the result of exec() is
        // not tested. This must precede the INI write below, which reads the numbering from the
        // model settings.
        TakeHeaderOptions(dialog.Volby(), settings_);
        platform::IniFile(platform::ResolveInDir(phs.Adresar, QStringLiteral("PHS.INI")))
            .WriteString(QStringLiteral("ObecneParametry"), QStringLiteral("Katastr6mist9Mist"),
                         forest::NastaveniModelu().CislovaniKU);
        // The header's own data are handled apart from the switches: the switches are already in
        // place when the user is asked about saving the header.
        SaveOrReloadHeader(session_->Unit());
        Refresh();
    } else if (item == QStringLiteral("Bezlesí,jiné,ost")) {
        const QString schu = platform::ResolveInDir(phs.Adresar, QStringLiteral("CisSCHU.db"));
        // The dialog gets its surroundings as the current elements plus two callbacks, so deleting
        // a row and editing its nature protection stay with the window. The callbacks refer to
        // locals of this branch, which is sound because exec() returns before they go.
        TFBzl2000::TOkoli around;
        around.Oddeleni = CurrentAt(TLevel::Compartment);
        around.Dilec = CurrentAt(TLevel::Subcompartment);
        around.Porost = CurrentAt(TLevel::Stand);
        around.Dorlany = session_->LHC()->VerzeProPark1;
        around.ProgramDir = programDirectory_;
        around.Smazat = [this](forest::TObecnyLesniPrvek* row) { session_->Delete(row); };
        // The nature-protection dialog opens over the row being edited. The row is marked as
        // edited only when its OCHR_PRIR text differs afterwards.
        around.OchranaPrirody = [&](forest::TObecnyLesniPrvek& row) {
            TFOchrPrir protection(row, around.Oddeleni, around.Dilec, around.Porost, programDirectory_, schu, this);
            const QString before = row.GetPropertyAsString(QStringLiteral("OCHR_PRIR"));
            protection.exec();
            if (row.GetPropertyAsString(QStringLiteral("OCHR_PRIR")) != before)
                row.SetBylEditovan(true);
        };
        TFBzl2000 dialog(around, this);
        dialog.exec();
        Refresh();
    } else if (item == kNatureField) {
        forest::TObecnyLesniPrvek* psk = CurrentAt(TLevel::StandGroup);
        if (!psk)
            return;
        // The function returns a reference, so this assignment sets the sorting for the whole
        // program. It is read from the INI before the dialog is built, with "ANO" when the key is
        // missing, so a changed INI takes effect the next time the field is entered.
        TriditAbecedneCiselnikyOchrPrir() =
            IsAno(platform::IniFile(VzvIni()).ReadString(QStringLiteral("DATABASE"),
                                                         QStringLiteral("triditAbecedneCiselnikyOchrPrir"),
                                                         QStringLiteral("ANO")));
        // The dialog writes straight into the group, so the old text must be taken before exec()
        // to notice a change.
        const QString before = psk->GetPropertyAsString(QStringLiteral("OCHR_PRIR"));
        TFOchrPrir dialog(*psk, CurrentAt(TLevel::Compartment), CurrentAt(TLevel::Subcompartment),
                          CurrentAt(TLevel::Stand), programDirectory_,
                          platform::ResolveInDir(phs.Adresar, QStringLiteral("CisSCHU.db")), this);
        dialog.exec();
        if (psk->GetPropertyAsString(QStringLiteral("OCHR_PRIR")) != before)
            psk->SetBylEditovan(true);
        Refresh();
    } else if (item == kNmdDto || item == kGroupTextField) {
        // The comparison supplies the "always" argument: true for the "NMD,DTO" button, false for
        // entering the text field, which opens the dialog only under the conditions of
        // ShowGroupTexts.
        ShowGroupTexts(*this, phs.Adresar, item == kNmdDto);
    } else if (item == QStringLiteral("Číselníky hosp.souborů")) {
        forest::TCiselVardo* sets = forest::CiselVardoPrvku(session_->LHC());
        if (!sets) {
            ShowNotYetAvailable();
            return;
        }
        storage::TOvr98* ovr = session_->Unit().GetOvr98();
        TFSPCisHS dialog(
            *sets, phs.Adresar,
            [&](QString& error) { return !ovr || storage::UlozCiselnikyPHS_DB98(*sets, *ovr, error); }, this);
        dialog.NastavZamceno(phs.Zamceno);
        dialog.exec();
        // The lists in memory are read again from the directory when the dialog asks for it, and
        // the window is refreshed only after that.
        if (dialog.NacistZnovu())
            sets->NactiPHS(phs.Adresar, true);
        Refresh();
    } else if (item == QStringLiteral("Seznam kategorií porostů")) {
        TFSP_KatPor dialog(programDirectory_, ProtectionNames(session_->LHC()), this);
        // The key of the current stand is built in the order compartment, subcompartment, stand. A
        // level without a current element adds nothing, so the list can be shorter than three.
        QVariantList stand;
        for (const auto& [level, property] : {std::pair{TLevel::Compartment, "ODD"}, std::pair{TLevel::Subcompartment, "DIL"},
                                              std::pair{TLevel::Stand, "POR"}})
            if (forest::TObecnyLesniPrvek* e = CurrentAt(level))
                stand << e->GetPropertyAsString(QLatin1String(property)).trimmed();
        // Only a complete key has the compartment in its first place for certain. It is then
        // turned into a number: "012", "A", "3" become 12, "A", "3".
        if (stand.size() == 3)
            stand[0] = stand[0].toInt();
        UkazModalne(
            dialog,
            [&] {
                dialog.Otevri(phs.Adresar, phs.Zamceno, forest::NastaveniModelu().DoplnovatKtgZvlOchrZeSamostTabulek,
                              stand);
            },
            [&] { dialog.Uzavri(); });
    } else if (item == QStringLiteral("Ktg, zvlst a ochr. prir.")) {
        // The data module's table, else the file of the management-set
        // directory opened for the dialog (a missing one leaves its tab empty).
        storage::TOvr98* ovr = session_->Unit().GetOvr98();
        // This vector owns the tables opened here. It is declared before the dialog and so
        // destroyed after it, which keeps the tables alive as long as the dialog may use them.
        // Tables found in the data module are not owned.
        std::vector<std::unique_ptr<platform::db::TTable>> opened;
        auto table = [&](const QString& file) -> platform::db::TTable* {
            if (platform::db::TTable* t = ovr ? ovr->NajdiTabulku(file) : nullptr)
                return t;
            auto t = std::make_unique<platform::db::TTable>();
            t->SetDatabaseName(phs.Adresar);
            t->SetTableName(file);
            try {
                t->Open();
            } catch (const std::exception&) {
                // A table that cannot be opened is reported as a null pointer, and its object is
                // freed on the way out.
                return nullptr;
            }
            opened.push_back(std::move(t));
            // The vector holds pointers, so the address handed out stays valid when further tables
            // are added.
            return opened.back().get();
        };
        TFSpKtgZvlOchr dialog(
            table,
            ProtectionNames(session_->LHC()), forest::NastaveniModelu().DoplnovatKtgZvlOchrZeSamostTabulek, this);
        dialog.PripravVybery(programDirectory_, phs.Adresar);
        dialog.exec();
    } else if (item == QStringLiteral("MZD dle LT a HS")) {
        // "Vytvoř dolní tabulku" writes the data module's built-in rules.
        std::vector<TRadekMzd> vestavene;
        for (const storage::strlt_MZD& r : storage::TOvr98::VestavenaPravidlaMZD())
            vestavene.push_back({r.oHS, r.LT, r.hDR, r.p, r.DR});
        ZobrazMzdHs(this, phs, std::move(vestavene));
    } else if (item == QStringLiteral("Číselník majetků")) {
        // The list opens at the owner code of the current stand. The cadastre list below takes its
        // code from the stand group instead, one level lower.
        ZobrazMajetky(this, phs, CurrentValue(CurrentAt(TLevel::Stand), "MAJ_KOD"));
    } else if (item == QStringLiteral("Číselník OLH")) {
        ZobrazOLH(this, phs);
    } else if (item == QStringLiteral("Číselník katastrů")) {
        ZobrazKatastry(this, phs, CurrentValue(CurrentAt(TLevel::StandGroup), "KU_KOD"));
    } else if (item == QStringLiteral("Číselník správ a revírů")) {
        ZobrazOrgUr(this, phs);
    } else if (item == QStringLiteral("Meze bezlesí, jiných a ost. ")) {
        // The caption tested above ends with a space, which belongs to the comparison.
        forest::ui::TS_OznBZ dialog(this);
        dialog.exec();
    } else if (item == QStringLiteral("PLT dle  LT")) {
        // Two spaces stand before "LT" in the caption, and the comparison needs both.
        ZobrazPLT_LT(this, phs.Adresar);
    } else if (item == QStringLiteral("Smluv.chr.území")) {
        ZobrazSmluvneChranenaUzemi(this, phs.Adresar);
    } else if (item == QStringLiteral("Probírky")) {
        forest::TNastaveniModelu& model = forest::NastaveniModelu();
        // The dialog edits a local copy; the model settings change only when it returns true.
        TVolbyProbirek volby{model.ProbirkyZTabulky, model.ZasetrovatHodnotnePrimesy};
        if (ZobrazProbirky(this, phs, volby)) {
            model.ProbirkyZTabulky = volby.ZTabulky;
            model.ZasetrovatHodnotnePrimesy = volby.SetritPrimesi;
        }
    } else {
        ShowNotYetAvailable();
    }
}

void TMainForm::ShowReleaseNotes() { ZobrazCoJeNoveho(this); }

} // namespace melvoj
