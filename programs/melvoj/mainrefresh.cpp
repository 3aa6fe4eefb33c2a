// Opening the unit on the first show and binding the controls to the
// current position (the display refresh).
#include "programs/melvoj/f_main.h"

#include "dialogs/utils/numberhelpers.h"
#include "forest/model/sets.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "forest/ui/comboboxy.h"
#include "forest/ui/comboodd.h"
#include "forest/ui/jednopole.h"
#include "forest/ui/kurzor.h"
#include "forest/ui/pravidla.h"
#include "forest/ui/stringgridmuj.h"
#include "unit/core/lesnicelek.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"
#include "programs/melvoj/unitsession.h"
#include "storage/paradox98/ovr98.h"

#include "platform/db/table.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>

namespace melvoj {

namespace {

// Opens the unit, fills the code lists and binds the controls to the current position. OpenUnit
// loads rules, tables, a compartment and the last position in a fixed order, since each step uses
// what the one before it set up. From then on Refresh is the single way to bring the display up to
// date: it asks CurrentAt for the element of each level and hands the elements and their sets to
// the fields, grids and selectors. The controls point into the session's element tree, so
// UnbindAll has to run before that tree is freed.
const QString kCaption = QStringLiteral("Melvoj");
const QString kRulesFile = QStringLiteral("PohKurz.kem");

} // namespace

// Only builds the text with the directory filled in; nothing is converted here.
QString FirstGenerationMessage(const QString& directory)
{
    return QStringLiteral("V adresáři \"%1\" je sada první generace (Zevlo 97). Melvoj upravuje jen sady druhé "
                          "generace (Zevlo 98): převeďte ji programem Ostrapa („Z ZEVLU 97 do ZEVLU 98“, bez okna "
                          "ostrapa --batch 97do98 ZDROJ97 CIL --odpoved \"Dotaz na kůru v datech 97=Ne\"; "
                          "jsou-li zásoby sady bez kůry, odpovězte =Ano) a otevřete převedenou sadu. "
                          "Sada zůstala beze změny.")
        .arg(directory);
}

TMainForm::~TMainForm()
{
    // The controls let go of the elements before the unit is freed.
    UnbindAll();
    // UnbindAll handles the selectors that list element names, and this one is of another class,
    // so it is detached on its own.
    static_cast<forest::ui::TComboBoxMujOdd*>(Combo("CobODD"))->PripojCelek(nullptr);
    // The shared rules are reset only if they are still this window's, so that rules set by
    // someone else stay in place. They go before the session because they hold a pointer to its
    // LHC.
    if (rules_ && &forest::ui::PravidlaKurzoru() == rules_.get())
        forest::ui::SetPravidlaKurzoru(nullptr);
    rules_.reset();
    session_.reset();
}

QString TMainForm::VzvIni() const { return platform::ResolveInDir(programDirectory_, QStringLiteral("vzv.ini")); }

// An empty result means that no unit is open or that it has no management set directory;
// CloseWithSave then writes no position.
QString TMainForm::PhsIni() const
{
    const QString phs = session_ ? session_->Unit().PHSNazev() : QString();
    return phs.isEmpty() ? QString() : platform::ResolveInDir(phs, QStringLiteral("PHS.INI"));
}

// Gives null for an unknown name, and many callers use the result unchecked, so a renamed control
// must be renamed in those calls too.
QComboBox* TMainForm::Combo(const char* name) const
{
    return panel_->findChild<QComboBox*>(QString::fromLatin1(name));
}

namespace {

// Fills one combo from a table of the directory; false when the file is
// not there.
bool FillFrom(forest::ui::TComboBoxMuj& combo, const QString& directory, const QString& file, int mode,
              const char* column, const char* valueColumn)
{
    const QString path = platform::ResolveInDir(directory, file);
    // Tested before anything is cleared, so a missing file leaves the combo with the contents it
    // had.
    if (directory.isEmpty() || !QFileInfo::exists(path))
        return false;
    // The shown texts and the values of the other column belong together, so both are emptied
    // before the new rows are read.
    combo.clear();
    combo.HodnotyJinehoSloupce.clear();
    combo.NastavZpPrevodu(quint8(mode));
    platform::db::TTable table;
    table.SetDatabaseName(QFileInfo(path).absolutePath());
    table.SetTableName(QFileInfo(path).fileName());
    table.SetReadOnly(true);
    QString values = valueColumn ? QString::fromLatin1(valueColumn) : QString();
    if (values == QLatin1String("KOD_ST")) {
        // The immission list names its codes KOD_ST, or KOD where it was converted.
        table.Open();
        if (!table.FindField(values))
            values = QStringLiteral("KOD");
    }
    // With a value column the combo reads two columns, the text to show and the value that goes
    // with it; without one it reads the texts alone.
    if (!values.isEmpty())
        combo.NactiZTabulkyIJinySloupec(table, QLatin1String(column), values);
    else
        combo.NactiZTabulky(table, QLatin1String(column));
    return true;
}

} // namespace

void TMainForm::FillCodeLists(TListSource source, const QString& directory)
{
    QStringList missing;
    for (const TCodeListBinding& list : CodeListBindings()) {
        // Each call fills only the lists of one source, so the lists from the other directory are
        // left alone.
        if (list.source != source)
            continue;
        auto* combo = panel_->findChild<forest::ui::TComboBoxMuj*>(QString::fromLatin1(list.combo));
        if (!combo)
            continue;
        // A row count of zero keeps the combo's own drop-down length.
        if (list.rows > 0)
            combo->setMaxVisibleItems(list.rows);
        if (!FillFrom(*combo, directory, QString::fromLatin1(list.table), list.mode, list.column, list.valueColumn))
            missing << QString::fromLatin1(list.table);
    }
    if (!missing.isEmpty()) {
        // Several combos may read the same table, so its name is listed once. All missing tables
        // go into one warning instead of one message each.
        missing.removeDuplicates();
        platform::Ui().Warn(QStringLiteral("V adresáři \"%1\" chybí číselníky: %2.").arg(directory, missing.join(QStringLiteral(", "))),
                            kCaption);
    }
}

void TMainForm::FillCadastreLists()
{
    // The choice of lists depends on the cadastre code of the current stand group, so without a
    // group the combos keep what they hold.
    auto* psk = static_cast<forest::TPorostniSkupina*>(CurrentAt(TLevel::StandGroup));
    if (!psk || !session_)
        return;
    auto* cadastre = panel_->findChild<forest::ui::TComboBoxMuj*>(QStringLiteral("CobKU_KOD"));
    auto* office = panel_->findChild<forest::ui::TComboBoxMuj*>(QStringLiteral("CobLES_URAD"));
    const QString codeLists = platform::ResolveInDir(programDirectory_, QStringLiteral("ciselnik"));
    // Six-digit cadastre codes use the program's lists, longer ones the unit's own.
    if (psk->GetPropertyAsInteger(QStringLiteral("KU_KOD")) <= 1000000) {
        FillFrom(*cadastre, codeLists, QStringLiteral("KU6.DB"), 4, "POPIS", "KOD");
        FillFrom(*office, codeLists, QStringLiteral("ORP.DB"), 0, "POPIS", nullptr);
    } else {
        FillFrom(*cadastre, session_->Unit().PHSNazev(), QStringLiteral("KATASTRY.DB"), 4, "POPIS", "KOD");
        FillFrom(*office, codeLists, QStringLiteral("Cis_LDU.DB"), 0, "POPIS", nullptr);
    }
}

// Returns true when a unit is open at the end. Repeated calls read the settings again but keep the
// open session. On failure session_ stays null and the window closes itself.
bool TMainForm::OpenUnit()
{
    settings_ = TEditorSettings::Read(VzvIni());
    // The shared controls read these two settings from their own globals, so they have to be
    // copied there after each reading.
    forest::ui::PtatSeNaUkladani() = settings_.PtatSeNaUkladani;
    forest::ui::UkladatNaDiskPo() = settings_.UkladatNaDiskPo;
    if (session_)
        return true;

    forest::TNastaveniCelku unitSettings;
    unitSettings.AdresarNastaveni = programDirectory_;
    unitSettings.AdresarCiselniku = platform::ResolveInDir(programDirectory_, QStringLiteral("ciselnik"));
    unitSettings.BezBarev = false; // the editor reads and writes the cell marks
    // The session stays local until Open succeeds, so the rest of the window never sees one that
    // is only half open.
    auto session = std::make_unique<TUnitSession>(unitSettings);
    PutUnitIntoWorld(session->Unit());
    LoadProgramRules();

    // The unit named on the command line, else the one vzv.ini names.
    const QString directory =
        !dataDirectory_.isEmpty()
            ? dataDirectory_
            : platform::DataPathSetting(
                  platform::IniFile(VzvIni()).ReadString(QStringLiteral("DATABASE"), QStringLiteral("DATA")));
    // An empty path counts as not recognised without looking at the disk.
    const int kind = directory.isEmpty() ? forest::kZdrojNerozpoznan : forest::RozpoznejZdroj(directory);
    if (kind == forest::kZdrojNerozpoznan || kind == forest::kZdrojParadox97) {
        // The editor works on the second-generation set only: a first-generation
        // one is left as it is, with what to do about it.
        platform::Ui().Error(kind == forest::kZdrojParadox97 ? FirstGenerationMessage(directory)
                                                             : QStringLiteral("V adresáři \"%1\" nejsou data LHP").arg(directory),
                             kCaption);
        // With closeHandling_ off, closeEvent accepts at once instead of writing settings and
        // asking about a save.
        closeHandling_ = false;
        close();
        return false;
    }
    QString error;
    if (!session->Open(directory, error)) {
        platform::Ui().Error(error, kCaption);
        closeHandling_ = false;
        close();
        return false;
    }
    session_ = std::move(session);
    // Lets the session have the controls unbound before it gives up the elements they show.
    session_->BeforeRelease = [this] { UnbindAll(); };
    // Runs before the first compartment is loaded, so that the added columns are already there
    // when its rows are read.
    UpgradeTables();
    if (storage::TOvr98* ovr = session_->Unit().GetOvr98(); ovr && ovr->Edice.NarodniPark) {
        // Room for the park row of the Dorlany edition.
        resizeGuard_ = false;
        resize(width(), height() + 40);
        panel_->resize(panel_->width(), panel_->height() + 40);
        resizeGuard_ = true;
    }

    // Read before the first load, because the compartment to open comes from it; the lower levels
    // are applied later by RestorePosition.
    position_ = TLastPosition::Read(PhsIni(), session_->Unit().adresarObecnychDatLHP());
    if (session_->CompartmentList().isEmpty())
        VytvorOddeleni(); // a unit without compartments gets compartment 0
    LoadDataSourceRules();
    QStringList messages;
    // The remembered compartment may be gone or never have been stored, in which case the first
    // one in the list is opened. Messages from both attempts are shown together.
    if (!session_->Load(dialogs::DigitsToInt(position_.Oddeleni), messages))
        session_->LoadFirst(messages);
    if (!messages.isEmpty())
        platform::Ui().Warn(messages.join(QLatin1Char('\n')), kCaption);
    // The starting action runs only now, when the rules know the LHC and a compartment is loaded.
    rules_->ProvedAkcePoExitu(QStringLiteral("ProvedAkceNaPocatku"));
    FillCodeLists(TListSource::ManagementSet, session_->Unit().PHSNazev());
    // The lists the data module chose: the special statuses with or without
    // nature protection, and the technology types of the Velbor edition.
    storage::TOvr98* ovr = session_->Unit().GetOvr98();
    // Comes after FillCodeLists because FillFrom clears the combo first, so the later filling is
    // the one that stays.
    if (auto* statuses = panel_->findChild<forest::ui::TComboBoxMuj*>(QStringLiteral("CobZVL_STATUT")))
        FillFrom(*statuses, unitSettings.AdresarCiselniku, ovr ? ovr->SouborZvlStat : QStringLiteral("ZVL_STAT.DB"), 3,
                 "POPIS", "KOD");
    if (session_->LHC() && session_->LHC()->VerzeProVelbor)
        if (auto* types = panel_->findChild<forest::ui::TComboBoxMuj*>(QStringLiteral("CobTER_TYP")))
            FillFrom(*types, unitSettings.AdresarCiselniku, QStringLiteral("TechnTyp.DB"), 3, "POPIS", "Kod");
    // Has to come before the cadastre lists, which are chosen by the code of the stand group made
    // current here.
    RestorePosition();
    FillCadastreLists();
    return true;
}

void TMainForm::UpgradeTables()
{
    storage::TOvr98* ovr = session_->Unit().GetOvr98();
    if (!ovr)
        return;
    // Each upgrade adds its columns only where they are missing.
    try {
        // An exception ends the remaining upgrades and is shown to the user, but the opening goes
        // on with the columns that exist.
        ovr->DoplnSloupceBarev();
        ovr->DoplnSloupceOchrany();
        ovr->DoplnSloupceEtaze();
        // Some columns belong to one edition only, so tables of other editions do not get them.
        if (session_->LHC() && session_->LHC()->VerzeProMirtal)
            ovr->DoplnSloupceFaceBotanLok();
        if (ovr->Edice.NarodniPark)
            ovr->DoplnSloupcePrirStan();
    } catch (const std::exception& e) {
        platform::Ui().Error(QStringLiteral("Tabulky v adresáři \"%1\" nelze doplnit: %2")
                                 .arg(session_->Unit().adresarObecnychDatLHP(), QString::fromUtf8(e.what())),
                             kCaption);
    }
}

void TMainForm::LoadProgramRules()
{
    // Each opening starts from the program's own rules.
    if (forest::ui::TPohybKurzoru* earlier = forest::ui::PohybKurzoruVModelu())
        if (earlier->GetOwnersCount() > 0)
            earlier->GetOwner(0)->FreeElement(earlier);
    forest::ui::NactiPohybKurzoru(platform::ResolveInDir(programDirectory_, kRulesFile));
    // The object is created once and kept for later openings; only the rules it works from are
    // loaded again.
    if (!rules_)
        rules_ = std::make_unique<forest::ui::TPravidlaZModelu>();
    forest::ui::SetPravidlaKurzoru(rules_.get());
}

void TMainForm::LoadDataSourceRules()
{
    // The rules keep this pointer without owning it, so they must not outlive the session.
    rules_->LHC = session_->LHC();
    // The management set's own rules replace the program's; a missing file is no error.
    const QString phs = session_->Unit().PHSNazev();
    if (!phs.isEmpty() && platform::ExistsInDir(phs, kRulesFile))
        forest::ui::NahradPohybKurzoru(platform::ResolveInDir(phs, kRulesFile));
}

// Makes the remembered subcompartment, stand and group current, from the top down, because each
// lower set belongs to the element chosen just above it. The storey is not restored.
void TMainForm::RestorePosition()
{
    forest::TOddeleni* odd = session_ ? session_->Current() : nullptr;
    if (!odd)
        return;
    auto restore = [](forest::TLesniMnozina* set, const QString& name) {
        // An empty name or one that is already current changes nothing.
        if (set && !name.isEmpty() && set->JmenoAktualnihoPrvku() != name) {
            const QString before = set->JmenoAktualnihoPrvku();
            set->SetJmenoAktualnihoPrvku(name);
            // If the remembered member no longer exists, the set is left with no current element,
            // so the earlier one is put back. For example, with "A" current and a remembered "C"
            // that was deleted, the level returns to "A". A set that had no current element, named
            // PrvekNeni, has nothing to go back to.
            if (!set->AktualniPrvek() && before != QLatin1String("PrvekNeni"))
                set->SetJmenoAktualnihoPrvku(before); // no such member: the level stays
        }
    };
    restore(odd->DilecMN(), position_.Dilec);
    if (forest::TDilec* dil = odd->Dilec())
        restore(dil->GetPorostMN(), position_.Porost);
    if (forest::TPorost* por = session_->LHC()->AktualniPorostKdyzJe())
        restore(por->GetPorostniSkupinaMN(), position_.Skupina);
}

// Asks the LHC each time and stores nothing, so the answer follows every move and reload. The
// result is null when no unit is open or the level has no current element, and the pointer is
// valid only until the compartment is loaded again.
forest::TObecnyLesniPrvek* TMainForm::CurrentAt(TLevel level) const
{
    forest::TLHC* lhc = session_ ? session_->LHC() : nullptr;
    if (!lhc)
        return nullptr;
    switch (level) {
    case TLevel::Compartment:
        return lhc->AktualniOddeleniKdyzJe();
    case TLevel::Subcompartment:
        return lhc->AktualniDilecKdyzJe();
    case TLevel::Stand:
        return lhc->AktualniPorostKdyzJe();
    case TLevel::StandGroup:
        return lhc->AktualniPorostniSkupinaKdyzJe();
    case TLevel::Storey:
        return lhc->AktualniEtazKdyzJe();
    }
    return nullptr;
}

void TMainForm::UnbindAll()
{
    for (auto* field : panel_->findChildren<forest::ui::TStringGridMujJednoPole*>()) {
        // Fields without an element are also made read-only, so nothing can be typed that has
        // nowhere to go.
        field->SetPrvek(nullptr);
        field->SetPouzeCteni(true);
    }
    for (auto* grid : panel_->findChildren<forest::ui::TStringGridMuj*>()) {
        grid->SetObLesMN(nullptr);
        // Reading the data with no set bound takes the old rows off the screen.
        grid->NactiData();
    }
    for (auto* combo : panel_->findChildren<forest::ui::TComboBoxMujName*>())
        combo->SetObLesMN(nullptr);
}

void TMainForm::BindGrid(const char* name, forest::TLesniMnozina* set)
{
    auto* grid = panel_->findChild<forest::ui::TStringGridMuj*>(QString::fromLatin1(name));
    // The set is handed over only when it changes, but the rows are read every time because values
    // inside the same set may have changed.
    if (grid->ObLesMN() != set)
        grid->SetObLesMN(set);
    grid->NactiDataSVlastnostmi();
    // A grid without a set cannot take rows, so it is locked until a parent element exists.
    grid->SetPouzeCteni(set == nullptr);
}

// Brings the compartment selector in line with the session's list, for example after a renumbering
// or a new compartment.
void TMainForm::FillCompartmentCombo()
{
    auto* combo = static_cast<forest::ui::TComboBoxMujOdd*>(Combo("CobODD"));
    if (combo->Celek() != session_.get())
        combo->PripojCelek(session_.get());
    // The selector lists the compartment list as it is, numbers padded.
    const QStringList& list = session_ ? session_->CompartmentList() : QStringList();
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    // The items are rebuilt only when they differ, so an ordinary refresh leaves the list alone.
    if (items != list) {
        combo->clear();
        combo->addItems(list);
    }
    auto* odd = static_cast<forest::TOddeleni*>(CurrentAt(TLevel::Compartment));
    // A compartment missing from the list gives -1, which leaves the selector with nothing chosen.
    combo->setCurrentIndex(odd ? int(list.indexOf(PaddedNumber(odd->ODD))) : -1);
}

// Binds every control to the current position. It can be called at any time, also with no unit
// open, when the fields and grids end up empty and locked. Anything that moves the position or
// reloads the compartment has to call it, because the controls would otherwise keep showing the
// elements from before.
void TMainForm::Refresh()
{
    forest::TLHC* lhc = session_ ? session_->LHC() : nullptr;
    TEditions editions;
    if (lhc) {
        editions.velbor = lhc->VerzeProVelbor;
        editions.mirtal = lhc->VerzeProMirtal;
        editions.dorlany = lhc->VerzeProPark1;
        editions.kravnik = lhc->VerzeProKravnik1;
    }
    // Comes first because it decides which controls the edition has; the visibility set further
    // down is then applied on top of it.
    ApplyEditions(editions, session_ ? session_->Unit().adresarObecnychDatLHP() : QString());

    auto* odd = static_cast<forest::TOddeleni*>(CurrentAt(TLevel::Compartment));
    auto* dil = static_cast<forest::TDilec*>(CurrentAt(TLevel::Subcompartment));
    auto* por = static_cast<forest::TPorost*>(CurrentAt(TLevel::Stand));
    auto* psk = static_cast<forest::TPorostniSkupina*>(CurrentAt(TLevel::StandGroup));
    auto* etaz = static_cast<forest::TEtaz*>(CurrentAt(TLevel::Storey));
    // The properties of each current element are made ready before the fields below read them.
    // Levels without an element are skipped.
    for (forest::TObecnyLesniPrvek* element : {static_cast<forest::TObecnyLesniPrvek*>(odd),
                                                static_cast<forest::TObecnyLesniPrvek*>(dil),
                                                static_cast<forest::TObecnyLesniPrvek*>(por),
                                                static_cast<forest::TObecnyLesniPrvek*>(psk),
                                                static_cast<forest::TObecnyLesniPrvek*>(etaz)})
        if (element)
            element->ZajistiVlastnosti();

    FillCompartmentCombo();
    auto selector = [this](const char* name, forest::TLesniMnozina* set) {
        static_cast<forest::ui::TComboBoxMujName*>(Combo(name))->SetObLesMN(set);
    };
    // Each selector lists the children of the element one level up, so a missing parent leaves it
    // with no set.
    selector("CobMunDIL", odd ? odd->DilecMN() : nullptr);
    selector("CobMunPOR", dil ? dil->GetPorostMN() : nullptr);
    selector("CobMunPSK", por ? por->GetPorostniSkupinaMN() : nullptr);
    selector("CobMunETAZ", psk ? psk->GetEtazMN() : nullptr);

    // Every field shows its level's current element; a level without one
    // leaves its fields empty, read-only and holding nothing.
    for (const TFieldBinding& binding : FieldBindings()) {
        auto* field = panel_->findChild<forest::ui::TStringGridMujJednoPole*>(QString::fromLatin1(binding.name));
        forest::TObecnyLesniPrvek* element = CurrentAt(binding.level);
        // A field with a changed value for the same element is left alone, so that a refresh does
        // not overwrite what the user is typing. When the element differs, the field is always
        // loaded again.
        if (field->Prvek() != element || !field->Zmeneno) {
            field->SetPrvek(element);
            field->NactiHodnotu();
        }
        // Computed values stay read-only even when their element exists.
        field->SetPouzeCteni(!element || field->property("ComputedValue").toBool());
    }

    BindGrid("stGrmKategorie1", por ? por->GetKategorie1MN() : nullptr);
    BindGrid("stGrmZvlSt", por ? por->GetZvlStMN() : nullptr);
    BindGrid("stGrmCISLO_TEL", psk ? psk->GetCISLO_TELmn() : nullptr);
    BindGrid("stGrmDrevina", etaz ? etaz->GetDrevinaMN() : nullptr);
    BindGrid("stGrmZalesneni", etaz ? etaz->GetZalesneniMN() : nullptr);
    // Damage belongs to the current species, so this grid is bound after the species grid. Without
    // a current species it is empty and locked.
    auto* species = lhc ? lhc->AktualniDrevinaKdyzJe() : nullptr;
    BindGrid("stGrmPoskozeni", species ? species->PoskozeniMN() : nullptr);
    RefreshDamageOverlay();
    if (editions.dorlany) {
        // In this edition the grid and its caption are hidden after binding, so BindGrid still
        // treats it like the others.
        panel_->findChild<QWidget*>(QStringLiteral("stGrmCISLO_TEL"))->hide();
        if (QLabel* label = LabelOf(QStringLiteral("stGrmCISLO_TEL")))
            label->hide();
    }

    const bool hasGroup = psk != nullptr;
    // The notice and the group controls take turns: a stand without groups shows the notice, and
    // one with a group shows the controls.
    panel_->findChild<QLabel*>(QStringLiteral("LZadnaSkupina"))->setVisible(!hasGroup);
    for (const char* name : {"StGrm1PSK", "StGrm1PSK_P", "StGrm1LT", "CobMunPSK"})
        panel_->findChild<QWidget*>(QString::fromLatin1(name))->setVisible(hasGroup);

    // Volumes without bark: nothing can be entered.
    const bool withoutBark = forest::NastaveniModelu().ZasobyBezKury;
    // The state is set in both directions, so the controls become usable again once the setting no
    // longer applies.
    for (auto* field : panel_->findChildren<forest::ui::TStringGridMujJednoPole*>())
        field->setEnabled(!withoutBark);
    for (auto* grid : panel_->findChildren<forest::ui::TStringGridMuj*>())
        grid->setEnabled(!withoutBark);
    panel_->findChild<QLabel*>(QStringLiteral("L_Odkor"))->setVisible(withoutBark);
}

} // namespace melvoj
