// The commands of the tool row and the "Akce" menu that work on the
// current position: the presentation row's actions, the treatment toggles
// of the storey, the cadastre check and the explorer on the unit.
#include "programs/melvoj/f_main.h"

#include "forest/base/vlastnosti.h"
#include "forest/model/codes.h"
#include "forest/model/operations.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "forest/row/lhcprezcele.h"
#include "unit/ui/plochyp0110.h"
#include "unit/core/lesnicelek.h"
#include "framework/kernel/propaccess.h"
#include "platform/db/field.h"
#include "platform/fs/paths.h"
#include "platform/ui/interaction.h"
#include "programs/melvoj/unitsession.h"
#include "script/shell/maintool.h"
#include "storage/paradox98/ovr98.h"

#include <QAction>

namespace melvoj {

namespace {

// Carries out the menu and tool row commands on whatever element is current at the level each
// command needs. Calculations go through RunRowActions, which triggers them by setting properties
// on a temporary presentation row; other commands change the elements or tables directly. Commands
// that change elements end with Refresh, so the controls show the new values. Before rows are
// deleted or replaced the controls are unbound.
const QString kCaption = QStringLiteral("Melvoj");

double Real(forest::TObecnyLesniPrvek* e, const char* property)
{
    return e->GetPropertyAsString(QLatin1String(property)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// Trimming makes a value of blanks count as empty in the toggle conditions.
QString Text(forest::TObecnyLesniPrvek* e, const char* property)
{
    return e->GetPropertyAsString(QLatin1String(property)).trimmed();
}

// Clears values of an element and gives their cells the colour of loaded values.
void Clear(forest::TObecnyLesniPrvek* e, std::initializer_list<std::pair<const char*, const char*>> values)
{
    // The value is written first and the colour set after it, so the colour given here is the one
    // that stays. An element without property cells gets the value alone.
    for (const auto& [property, value] : values) {
        framework::SetPropText(e, QLatin1String(property), QLatin1String(value));
        if (e->VlastnostiMN())
            forest::NastavBarvuVlastnosti(e, QLatin1String(property), forest::clInfoBk);
    }
    e->SetBylEditovan(true);
}

} // namespace

// Runs actions by writing "1" to the property of each name, in list order, on one row tied to the
// session's LHC. Names that could not be set are returned. Without a session or LHC nothing runs
// and the list is empty, the same answer as full success, so callers that care must check the
// session first.
QStringList TMainForm::RunRowActions(const QStringList& actions)
{
    QStringList missing;
    if (!session_ || !session_->LHC())
        return missing;
    forest::TLHCPrezCele row;
    row.LHC = session_->LHC();
    for (const QString& action : actions)
        if (!framework::SetPropText(&row, action, QStringLiteral("1")))
            missing << action;
    return missing;
}

void TMainForm::ActionMenuChosen(const QString& item)
{
    // Keys are compared with the menu text character by character, so a changed menu caption must
    // be changed here too. The actions of one item run in the order written.
    static const QHash<QString, QStringList> kActions{
        {QStringLiteral("Výpočet zastoupení, zakmenění"),
         {QStringLiteral("VypoctiVsechnyZasobyvEtazi"), QStringLiteral("VypoctiZakmeneni")}},
        {QStringLiteral("Výpočet bonit"), {QStringLiteral("ZeptejSeAVypoctiVsechnyBonAvEtazi")}},
        {QStringLiteral("Určení kategorie porostu , zvl.statutu a ochr. přírody"),
         {QStringLiteral("DoplnKategorii"), QStringLiteral("DoplnZvlSt"),
          QStringLiteral("DoplnOchrPrirDleKategPor_DoPorostu")}},
        {QStringLiteral("Určení hospodářského souboru"),
         {QStringLiteral("VypoctiHospSoub"), QStringLiteral("VypoctiObmytiObnDobu"), QStringLiteral("DoplnMZD")}},
        {QStringLiteral("Návrh hospodářských opatření"), {QStringLiteral("NavrhniZasahDlePHS")}},
    };
    if (!session_) {
        ShowNotYetAvailable();
        return;
    }
    if (kActions.contains(item)) {
        const QStringList missing = RunRowActions(kActions.value(item));
        // The notice appears only if none of the item's actions could be set. With one of three
        // missing, the other two have run and no notice is shown.
        if (missing.size() == kActions.value(item).size())
            ShowNotYetAvailable();
        Refresh();
        return;
    }
    if (item == QStringLiteral("Vlož porost do dílce")) {
        VlozPorostPred();
        return;
    }
    if (item == QLatin1String("Uprav ID v ODDELENI.DB")) {
        RepairCompartmentLinks();
        return;
    }
    ShowNotYetAvailable();
}

void TMainForm::RepairCompartmentLinks()
{
    storage::TOvr98* ovr = session_->Unit().GetOvr98();
    auto& header = ovr->Tabulka(QStringLiteral("LHC.DB"));
    header.First();
    if (header.Eof())
        return;
    // A null ID is stored as 0 first, so the header holds the same number that the links receive.
    if (header.FieldByName(QStringLiteral("ID")).IsNull()) {
        header.Edit();
        header.FieldByName(QStringLiteral("ID")).SetAsInteger(0);
        header.Post();
    }
    const qint64 id = header.FieldByName(QStringLiteral("ID")).AsInteger();
    auto& compartments = ovr->Tabulka(QStringLiteral("ODDELENI.DB"));
    for (compartments.First(); !compartments.Eof(); compartments.Next()) {
        compartments.Edit();
        compartments.FieldByName(QStringLiteral("VAZBA")).SetAsInteger(id);
        compartments.Post();
    }
}

// Each button works as a switch on the current storey: with no treatment entered it has one
// proposed and picks the field to edit next, otherwise it removes what is there. Without a storey
// only the storey number field gets the focus.
void TMainForm::ToggleTreatment(const QString& button)
{
    auto* etaz = static_cast<forest::TEtaz*>(CurrentAt(TLevel::Storey));
    const char* focus = nullptr;
    if (etaz) {
        if (button == QLatin1String("ButPror")) {
            // Amounts under 0.001 count as none, so 0.0005 leads to a proposal, while 0.5 leads to
            // clearing.
            if (Real(etaz, "PRO_P") < 0.001) {
                RunRowActions({QStringLiteral("NavrhniPror")});
                focus = "StGrm1PRO_POC";
            } else {
                Clear(etaz, {{"PRO_P", "0"}, {"PRO_NAL", ""}, {"PRO_POC", "0"}});
            }
        } else if (button == QLatin1String("ButTV")) {
            if (Real(etaz, "TV_P") < 0.001 && Real(etaz, "Etaz_TV") == 0) {
                RunRowActions({QStringLiteral("NavrhniTVDleVyhl")});
                focus = "StGrm1TV_POC";
            } else {
                forest::ProvedOperaci(*etaz, QStringLiteral("ZrusTV"));
            }
        } else if (button == QLatin1String("ButTO")) {
            // Any single entry is enough to count as a treatment: a filled TO_DUVOD with a zero
            // area still leads to removal, not to a new proposal.
            if (Real(etaz, "TO_P") < 0.001 && Text(etaz, "TO_NAL").isEmpty() && Text(etaz, "TO_ZPUSOB").isEmpty() &&
                Text(etaz, "TO_DUVOD").isEmpty() && Real(etaz, "Etaz_TO") == 0) {
                RunRowActions({QStringLiteral("NavrhniTO")});
                focus = "StGrm1TO_NAL";
            } else {
                forest::ProvedOperaci(*etaz, QStringLiteral("ZrusTO"));
            }
        } else if (button == QLatin1String("ButZales")) {
            forest::TLesniMnozina* rows = etaz->GetZalesneniMN();
            if (Real(etaz, "ZAL_P_Zevlo") < 0.001 && rows->PocetPrvku() == 0) {
                RunRowActions({QStringLiteral("NavrhniZalesneni")});
                focus = "StGrm1ZAL_DRUH";
            } else {
                // Controls let go of the rows before these are deleted. The loop runs from the
                // last index down, so a removed row does not shift those still to be visited.
                UnbindAll();
                for (int i = rows->GetCount() - 1; i >= 0; --i)
                    if (auto* row = dynamic_cast<forest::TObecnyLesniPrvek*>(rows->GetElement(i)))
                        session_->Delete(row);
                Clear(etaz, {{"ZAL_P_Zevlo", "0"}, {"ZAL_DRUH", "-"}});
            }
        }
    } else {
        focus = "StGrm1ETAZ";
    }
    Refresh();
    // Focus moves only after a proposal or when no storey exists; after a removal focus is still
    // null and this step does nothing.
    if (focus)
        if (QWidget* field = panel_->findChild<QWidget*>(QString::fromLatin1(focus)))
            field->setFocus();
}

void TMainForm::LoadGisAreas()
{
    auto* odd = static_cast<forest::TOddeleni*>(CurrentAt(TLevel::Compartment));
    if (!odd)
        return;
    forest::ui::RegisterAreaImportClasses();
    forest::ui::TCteckaP0110Gis reader(programDirectory_);
    UnbindAll(); // the import may replace rows the controls show
    forest::ui::NactiPlochyZP0110(*odd, settings_.AreaLevel(), reader,
                                  platform::ResolveInDir(programDirectory_, QStringLiteral("P0110NAC.INI")));
    Refresh();
}

void TMainForm::CheckCadastres()
{
    auto* psk = static_cast<forest::TPorostniSkupina*>(CurrentAt(TLevel::StandGroup));
    if (!psk)
        return;
    // The check shows what the code lists give for each test code; the group
    // keeps its own values, marks and edited state afterwards.
    const QString cadastre = psk->GetPropertyAsString(QStringLiteral("KU_KOD"));
    // Everything the loop overwrites is saved here: both texts, their colours if the group has
    // property cells, and the edited mark.
    const QString office = psk->GetPropertyAsString(QStringLiteral("LES_URAD"));
    const bool hasCells = psk->VlastnostiMN() != nullptr;
    const forest::TBarva cadastreColour = hasCells ? forest::BarvaVlastnosti(psk, QStringLiteral("KU_KOD")) : 0;
    const forest::TBarva officeColour = hasCells ? forest::BarvaVlastnosti(psk, QStringLiteral("LES_URAD")) : 0;
    const bool edited = psk->BylEditovan();
    for (int code : {650099, 650102, 650111, 699071, 699080, 699098, 699101, 699110, 704776, 704784, 706035, 753785}) {
        framework::SetPropText(psk, QStringLiteral("KU_KOD"), QString::number(code));
        // KU_KOD must be set before this line, because the office is worked out from the group as
        // it stands.
        framework::SetPropText(psk, QStringLiteral("LES_URAD"), QString::number(forest::ORPzKatastru(*psk)));
        platform::Ui().Inform(QStringList{psk->GetPropertyAsString(QStringLiteral("KU_KOD")),
                                          psk->GetPropertyAsString(QStringLiteral("NazevKatastru")),
                                          psk->GetPropertyAsString(QStringLiteral("LES_URAD")),
                                          psk->GetPropertyAsString(QStringLiteral("LES_URAD_Nazev"))}
                                  .join(QStringLiteral("  ")),
                              kCaption);
    }
    // The texts go back first, then the colours and the edited mark, so whatever the text writes
    // did to those two is undone as well.
    framework::SetPropText(psk, QStringLiteral("KU_KOD"), cadastre);
    framework::SetPropText(psk, QStringLiteral("LES_URAD"), office);
    if (hasCells) {
        forest::NastavBarvuVlastnosti(psk, QStringLiteral("KU_KOD"), cadastreColour);
        forest::NastavBarvuVlastnosti(psk, QStringLiteral("LES_URAD"), officeColour);
    }
    psk->SetBylEditovan(edited);
    Refresh();
}

// Adds the unit to the script world's object model; without a world it does nothing.
void TMainForm::PutUnitIntoWorld(forest::TLesniCelek& unit)
{
    if (script::TWCSWorld* world = script::World())
        unit.PridejDoModelu(*world->GetObjectModel());
}

// The unit is put into the world before the message is posted, so an exploration that starts from
// the world can reach it. With no starting element, or no tool, nothing is posted.
void TMainForm::Explore(bool fromWorld)
{
    if (session_)
        PutUnitIntoWorld(session_->Unit());
    framework::TElement* start = fromWorld ? static_cast<framework::TElement*>(script::World())
                                           : (session_ ? &session_->Unit() : nullptr);
    if (tool_ && start)
        tool_->PostMsg(script::shellmsg::Explore, nullptr, start);
}

} // namespace melvoj
