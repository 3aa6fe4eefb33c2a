/*
 * Edits the nature-protection codes of one forest element: single codes in fields paired with
 * combos, and three code lists in grids with a pop-up picker. The constructor builds the controls
 * from two constant tables, and Obnov binds them to the elements and sets and reloads them.
 * Entering a grid with an empty set adds a row with code 0; leaving it writes the grid and frees
 * such rows. obsluha_, which the focus watcher reads, is off during several steps that can
 * themselves move the focus. done writes everything back before it asks the element for its
 * errors.
 */
#include "programs/melvoj/dialogs/natureprotection.h"

#include "programs/melvoj/dialogs/gridfocus.h"

#include "forest/base/lesnimnozina.h"
#include "forest/base/obecnylesniprvek.h"
#include "forest/model/entitybase.h"
#include "forest/model/sets.h"
#include "forest/ui/comboboxy.h"
#include "forest/ui/jednopole.h"
#include "forest/ui/stringgridmuj.h"
#include "framework/kernel/kernel.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/print/font.h"
#include "platform/ui/interaction.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace melvoj {

namespace {

constexpr int kVyskaPole = 19;

QFont MaleFonty()
{
    return QFont(platform::print::SubstituteFontFamily(QStringLiteral("Small Fonts")), 7);
}

// The label is sized before it is returned because the constructor places fields and grids by its
// width and height.
QLabel* Popisek(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(MaleFonty());
    l->adjustSize();
    l->move(left, top);
    return l;
}

// The single codes: property, label, its text and place, and the code list
// (in the program's "ciselnik" folder; empty: the unit's SCHU list).
struct TKod {
    // Serves twice: as the property the field reads and writes, and, after "StGrm", as the object
    // name by which Pole finds it.
    const char* Vlastnost;
    const char* Popisek;
    const char* Text;
    int Levy;
    int Horni;
    const char* Combo;
    const char* Soubor;
};
// Entries may be added or reordered: Obnov treats every field after the four position fields
// alike. The last two columns are the combo's object name and its code-list file.
constexpr TKod kKody[] = {
    {"PO_KOD", "LPO_KOD", "Ptačí oblast-PO", 14, 49, "CobPO_KOD", "C_OCHR_PO.DB"},
    {"CHKO_KOD", "LCHKO_KOD", "Chráněná krajinná oblast-CHKO", 110, 49, "CobCHKO_KOD", "C_OCHR_CHKO.DB"},
    {"CHKO_Z_KOD", "LCHKO_Z_KOD", "Chráněná krajinná oblast - zóna  CHKO_Z", 270, 49, "CobCHKO_Z_KOD", "C_OCHR_ZONY.DB"},
    {"NP_KOD", "LNP_KOD", "Národní park-NP", 470, 49, "CobNP_KOD", "C_OCHR_NP.DB"},
    {"NP_Z_KOD", "LNP_Z_KOD", "Národní park - zóna  - NP_Z", 574, 49, "CobNP_Z_KOD", "C_OCHR_ZONY.DB"},
    {"PP_KOD", "LPP_KOD", "Přírodní památka - PP", 6, 115, "CobPP_KOD", "C_OCHR_PP.DB"},
    {"PR_KOD", "LPR_KOD", "Přírodní rezervace - PR", 126, 115, "CobPR_KOD", "C_OCHR_PR.DB"},
    {"SCHU_KOD", "LSCHU_KOD", "Smluvně chráněné území - SCHU", 238, 115, "CobSCHU_KOD", ""},
};

// The code lists: grid, its set, label and place, picker and code list.
struct TSeznam {
    const char* Grid;
    const char* Nadpis;
    const char* Popisek;
    const char* Text;
    int Levy;
    const char* Vyber;
    const char* Soubor;
};
// The order is fixed: the constructor takes indexes 0, 1 and 2 as the EVL, NPP and NPR grids, and
// Obnov and OtevriVyber use the same index for the heading and the picker.
constexpr TSeznam kSeznamy[] = {
    {"stGrmEVL", "EVL", "LEVL", "Evropsky významná lokalita - EVL", 10, "CobEVL", "C_OCHR_EVL.DB"},
    {"stGrmNPP", "NPP", "LNPP", "Národní přírodní památka - NPP", 170, "CobNPP", "C_OCHR_NPP.DB"},
    {"stGrmNPR", "NPR", "LNPR", "Národní přírodní rezervace  - NPR", 314, "CobNPR", "C_OCHR_NPR.DB"},
};
constexpr int kHorniSeznamu = 205;

// Fills a combo from a code list; a list that will not open leaves it empty.
void Napln(forest::ui::TComboBoxMuj& combo, const QString& adresar, const QString& soubor, bool schu)
{
    platform::db::TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(soubor);
    t.SetReadOnly(true);
    try {
        // The SCHU list takes its text and code from two columns, the others come from POPIS
        // alone. The conversion mode the constructor gives the combo has to match this choice.
        if (schu)
            combo.NactiZTabulkyIJinySloupec(t, QStringLiteral("SCHU_NAZEV"), QStringLiteral("SCHU_KOD"));
        else
            combo.NactiZTabulky(t, QStringLiteral("POPIS"));
    } catch (const std::exception&) {
    }
}

} // namespace

bool& TriditAbecedneCiselnikyOchrPrir()
{
    // One value shared by the whole program. It is returned by reference so that callers can
    // change it, and it outlives the dialog: the next one opens with the order chosen last.
    static bool abecedne = true;
    return abecedne;
}

TFOchrPrir::TFOchrPrir(forest::TObecnyLesniPrvek& prvek, forest::TObecnyLesniPrvek* odd, forest::TObecnyLesniPrvek* dil,
                       forest::TObecnyLesniPrvek* por, const QString& programDir, const QString& tabulkaSchu,
                       QWidget* parent)
    : QDialog(parent), prvek_(prvek), odd_(odd), dil_(dil), por_(por), programDir_(programDir)
{
    setObjectName(QStringLiteral("FOchrPrir"));
    setWindowTitle(QStringLiteral("Ochrana přírody"));
    setGeometry(104, 38, 714, 578);
    const QString ciselnik = platform::ResolveInDir(programDir, QStringLiteral("ciselnik"));

    // The position: compartment, subcompartment, stand and the element's
    // designation, which stands right of the stand (at its label) so that
    // neither covers the other.
    const struct {
        const char* vlastnost;
        const char* popisek;
        const char* text;
        int levy;
        int sirka;
    } kPozice[] = {{"ODD", "LOdd", "Oddělení", 6, 35},
                   {"DIL", "LDilec", "Dílec", 58, 19},
                   {"POR", "LPorost", "Porost", 94, 20},
                   {"Ozn", "LOzn", "Označení", 134, 80}};
    for (const auto& p : kPozice) {
        auto* pole = new forest::ui::TStringGridMujJednoPole(this);
        pole->setObjectName(QStringLiteral("StGrm") + QString::fromLatin1(p.vlastnost));
        pole->JmenoProperty = QString::fromLatin1(p.vlastnost);
        pole->setGeometry(p.levy, 12, p.sirka, kVyskaPole);
        pole->SetPouzeCteni(true);
        // These four must enter pole_ before the code fields, because Obnov binds indexes 0 to 3
        // to compartment, subcompartment, stand and the element itself.
        pole_.push_back(pole);
        Popisek(this, p.popisek, QString::fromUtf8(p.text), p.levy, 1);
    }

    for (const TKod& k : kKody) {
        QLabel* label = Popisek(this, k.Popisek, QString::fromUtf8(k.Text), k.Levy, k.Horni);
        auto* combo = new forest::ui::TComboBoxCiselnik(this);
        combo->setObjectName(QString::fromLatin1(k.Combo));
        const bool schu = *k.Soubor == '\0';
        combo->NastavZpPrevodu(schu ? forest::ui::TComboBoxMuj::dleJinehoSloupce : forest::ui::TComboBoxMuj::dlePomlcky);
        combo->MaxWidth = 185;
        combo->setMaxVisibleItems(12);
        // TTable takes directory and file name separately, so the full path of the SCHU table is
        // split.
        if (schu)
            Napln(*combo, QFileInfo(tabulkaSchu).absolutePath(), QFileInfo(tabulkaSchu).fileName(), true);
        else
            Napln(*combo, ciselnik, QString::fromLatin1(k.Soubor), false);
        auto* pole = new forest::ui::TStringGridMujJednoPole(this);
        pole->setObjectName(QStringLiteral("StGrm") + QString::fromLatin1(k.Vlastnost));
        pole->JmenoProperty = QString::fromLatin1(k.Vlastnost);
        // Codes are free text of up to six characters, with neither validator nor input mask.
        pole->setMaxLength(6);
        pole->setValidator(nullptr);
        pole->setInputMask({});
        pole->SetMheight(kVyskaPole);
        pole->SetMwidth(60);
        // Under its label and centred on it; the combo paired with it; the
        // label centred on the combo.
        pole->move(label->x() + (label->width() - 60) / 2, label->y() + label->height() + 2);
        // The field is already in place here, and the label moves last because it reads the
        // combo's x and width. For example, a label 90 wide over a combo at 29 with width 185 goes
        // to 29 + 95 / 2 = 76 in whole pixels.
        combo->PripojKPoli(pole);
        pole->raise();
        label->move(combo->x() + (combo->width() - label->width()) / 2, label->y());
        pole_.push_back(pole);
        comba_.push_back(combo);
    }

    for (const TSeznam& s : kSeznamy) {
        QLabel* label = Popisek(this, s.Popisek, QString::fromUtf8(s.Text), s.Levy, kHorniSeznamu);
        auto* grid = new forest::ui::TStringGridMuj(this);
        grid->setObjectName(QString::fromLatin1(s.Grid));
        grid->setGeometry(label->x(), label->y() + label->height() + 2, 100, 83);
        grid->NastavVzhledEditace();
        // In a Qt item view the mouse events go to the viewport and the keys to the view itself,
        // so eventFilter has to watch both.
        grid->installEventFilter(this);
        grid->viewport()->installEventFilter(this);
        auto* vyber = new forest::ui::TComboBoxCiselnikProGrid(this);
        vyber->setObjectName(QString::fromLatin1(s.Vyber));
        vyber->Grid = grid;
        vyber->JmenoHlProperty = QStringLiteral("CISLO_LongInt");
        vyber->NastavZpPrevodu(forest::ui::TComboBoxMuj::dlePomlcky);
        vyber->resize(vyber->width(), kVyskaPole);
        vyber->hide();
        Napln(*vyber, ciselnik, QString::fromLatin1(s.Soubor), false);
        gridy_.push_back(grid);
        vybery_.push_back(vyber);
        // The picker is held in two lists: vybery_ pairs it with its grid by index, comba_ lets
        // Obnov sort it with the other combos.
        comba_.push_back(vyber);
    }
    stGrmEVL = gridy_[0];
    stGrmNPP = gridy_[1];
    stGrmNPR = gridy_[2];
    // obsluha_ is passed as a function, so the watcher sees its value at the time of each focus
    // change and not the one at installation.
    SledujFokusGridu(
        this, gridy_, [this] { return obsluha_; }, [this](forest::ui::TStringGridMuj* g) { VstupDoGridu(g); },
        [this](forest::ui::TStringGridMuj* g) { OpusteniGridu(g); });

    auto* poznamka = new QLabel(
        QStringLiteral("Číselniky u EVL,NPP a NPR se objeví po dvojitém kliknutí na příslušné políčko"), this);
    poznamka->setObjectName(QStringLiteral("Label1"));
    poznamka->move(8, 344);
    poznamka->adjustSize();
    ButTridCisOchr = new QPushButton(this);
    ButTridCisOchr->setObjectName(QStringLiteral("ButTridCisOchr"));
    ButTridCisOchr->setGeometry(496, 376, 153, 25);
    // A push button in a QDialog is auto-default, and Enter in a field could then press it and
    // switch the sorting.
    ButTridCisOchr->setAutoDefault(false);
    connect(ButTridCisOchr, &QPushButton::clicked, this, &TFOchrPrir::PrepniTrideni);
    // Stands last because it walks all the fields, combos and grids and sets the caption of the
    // button.
    Obnov();
}

TFOchrPrir::~TFOchrPrir()
{
    // The grids are child widgets and are deleted only after this object's members, so they are
    // released while the members used by the callbacks still exist.
    PustGridy(this, gridy_);
}

// Pole("PO_KOD") looks for the object "StGrmPO_KOD"; a name that no field has gives null.
forest::ui::TStringGridMujJednoPole* TFOchrPrir::Pole(const char* vlastnost) const
{
    return findChild<forest::ui::TStringGridMujJednoPole*>(QStringLiteral("StGrm") + QString::fromLatin1(vlastnost));
}

forest::ui::TComboBoxMuj* TFOchrPrir::Combo(const char* jmeno) const
{
    return findChild<forest::ui::TComboBoxMuj*>(QString::fromLatin1(jmeno));
}

forest::TLesniMnozina* TFOchrPrir::SadaGridu(forest::ui::TStringGridMuj* grid) const
{
    // Only an element of type TLesniPlosnyPrvek supplies the three sets. For any other the result
    // is null, and the grid handlers then leave without doing anything.
    auto* plosny = dynamic_cast<forest::TLesniPlosnyPrvek*>(&prvek_);
    if (!plosny)
        return nullptr;
    // Whatever is neither the EVL nor the NPP grid falls to NPR, so a fourth grid would need its
    // own branch.
    return grid == stGrmEVL   ? static_cast<forest::TLesniMnozina*>(plosny->GetEVL_KODmn())
           : grid == stGrmNPP ? static_cast<forest::TLesniMnozina*>(plosny->GetNPP_KODmn())
                              : static_cast<forest::TLesniMnozina*>(plosny->GetNPR_KODmn());
}

void TFOchrPrir::Obnov()
{
    const bool abecedne = TriditAbecedneCiselnikyOchrPrir();
    for (forest::ui::TComboBoxMuj* combo : comba_)
        combo->SetridPolozky(abecedne ? 1 : 0, true);
    ButTridCisOchr->setText(abecedne ? QStringLiteral("Třídit číselniky číselně") : QStringLiteral("Třídit číselniky abecedně"));
    // Runs for all the elements before any field below reads a property by name; an ancestor may
    // be null and is skipped.
    for (forest::TObecnyLesniPrvek* e : {odd_, dil_, por_, &prvek_})
        if (e)
            e->ZajistiVlastnosti();
    forest::TObecnyLesniPrvek* pozice[] = {odd_, dil_, por_, &prvek_};
    // Fields 0 to 3 show the position and stay read-only as they were built; from 4 on they edit
    // the element itself.
    for (std::size_t i = 0; i < pole_.size(); ++i) {
        pole_[i]->SetPrvek(i < 4 ? pozice[i] : &prvek_);
        if (i >= 4)
            pole_[i]->SetPouzeCteni(false);
        pole_[i]->NactiHodnotu();
    }
    const std::size_t pocet = std::size(kSeznamy);
    for (std::size_t i = 0; i < pocet; ++i) {
        forest::ui::TStringGridMuj* grid = gridy_[i];
        grid->SetObLesMN(SadaGridu(grid));
        grid->VytvorSloupce();
        // Just the code column is shown, headed by the list's short name.
        grid->ZobrazJenSloupce({{"CISLO_LongInt", kSeznamy[i].Nadpis, 37}});
        grid->NactiDataSVlastnostmi();
        grid->SetPouzeCteni(false);
    }
}

void TFOchrPrir::PrepniTrideni()
{
    bool& abecedne = TriditAbecedneCiselnikyOchrPrir();
    abecedne = !abecedne;
    // If the file cannot be written, the message appears but the new order still holds until the
    // program ends, since Obnov below runs either way.
    try {
        platform::IniFile(platform::ResolveInDir(programDir_, QStringLiteral("vzv.ini")))
            .WriteString(QStringLiteral("DATABASE"), QStringLiteral("triditAbecedneCiselnikyOchrPrir"),
                         abecedne ? QStringLiteral("ANO") : QStringLiteral("NE"));
    } catch (const std::exception& e) {
        platform::Ui().Error(QStringLiteral("Nastavení se nepodařilo uložit: %1").arg(QString::fromUtf8(e.what())));
    }
    Obnov();
}

void TFOchrPrir::PridejNulovy(forest::TLesniMnozina* sada)
{
    for (int i = 0; i < sada->GetCount(); ++i)
        if (auto* clen = dynamic_cast<forest::TNasobny_LongInt*>(sada->GetElement(i)); clen && clen->CISLO_LongInt == 0)
            return; // one row with code 0 is enough
    // The new member is named by the current count, "2" when two exist, and is then picked up as
    // the set's current one to receive code 0.
    sada->SetNovyPrvekVzdy(QString::number(sada->GetCount()));
    if (auto* novy = sada->Aktualni<forest::TNasobny_LongInt>())
        novy->CISLO_LongInt = 0;
}

void TFOchrPrir::VstupDoGridu(forest::ui::TStringGridMuj* grid)
{
    forest::TLesniMnozina* sada = SadaGridu(grid);
    // A set with members needs nothing. An empty one would leave no row to type into, so it gets
    // one with code 0, which OpusteniGridu removes if it is still 0.
    if (!sada || sada->PocetPrvku() > 0)
        return;
    obsluha_ = false;
    PridejNulovy(sada);
    Obnov();
    obsluha_ = true;
}

void TFOchrPrir::OpusteniGridu(forest::ui::TStringGridMuj* grid)
{
    forest::TLesniMnozina* sada = SadaGridu(grid);
    if (!sada)
        return;
    obsluha_ = false;
    // Written first, so that a code typed over the 0 reaches its member and the row survives the
    // removal below.
    grid->ZapisData();
    bool uvolneno = false;
    // Goes backwards so that a freed member shifts only positions already visited; going forwards
    // over 0, 0, 5 would step over the second 0.
    for (int i = sada->GetCount() - 1; i >= 0; --i)
        if (auto* clen = dynamic_cast<forest::TNasobny_LongInt*>(sada->GetElement(i)); clen && clen->CISLO_LongInt == 0) {
            framework::Free(clen);
            uvolneno = true;
        }
    if (uvolneno)
        Obnov();
    obsluha_ = true;
}

void TFOchrPrir::OtevriVyber(forest::ui::TStringGridMuj* grid)
{
    const auto i = std::find(gridy_.begin(), gridy_.end(), grid) - gridy_.begin();
    forest::ui::TComboBoxCiselnikProGrid* vyber = vybery_[std::size_t(i)];
    // The picker takes the focus from the grid. Handled as leaving, that would drop the zero row
    // before a code is chosen for it.
    obsluha_ = false;
    if (vyber->isHidden()) {
        // Places the picker just right of the current column: for a grid at x 10 with column 0
        // current and 37 wide, 10 + 1 + 37 + 1 = 49. In a dialog 714 wide it then gets 714 - 49 -
        // 50 = 615.
        int levy = grid->x() + 1;
        for (int c = 0; c <= grid->currentColumn(); ++c)
            levy += grid->columnWidth(c) + 1;
        vyber->move(levy, grid->y() + grid->horizontalHeader()->height());
        vyber->resize(width() - levy - 50, kVyskaPole);
        vyber->show();
        vyber->showPopup();
    }
    vyber->setFocus();
    obsluha_ = true;
}

bool TFOchrPrir::eventFilter(QObject* watched, QEvent* event)
{
    for (forest::ui::TStringGridMuj* grid : gridy_) {
        if (watched != grid && watched != grid->viewport())
            continue;
        // Returning true keeps the double click from the grid, so the picker opens instead of the
        // grid's own reaction.
        if (event->type() == QEvent::MouseButtonDblClick) {
            OtevriVyber(grid);
            return true;
        }
        if (event->type() != QEvent::KeyPress)
            break;
        auto* key = static_cast<QKeyEvent*>(event);
        forest::TLesniMnozina* sada = SadaGridu(grid);
        if (!sada)
            break;
        // Ctrl+Delete removes the current row. ZapisData saves edits in the other rows before the
        // reload, and Obnov must follow the Free because the grid was loaded with the member just
        // deleted.
        if (key->key() == Qt::Key_Delete && key->modifiers().testFlag(Qt::ControlModifier)) {
            obsluha_ = false;
            grid->ZapisData();
            if (auto* clen = grid->PrvekRadku(grid->Row()))
                framework::Free(clen);
            Obnov();
            obsluha_ = true;
            return true;
        }
        // Row counts from 1, so Down in row 3 of 3 adds a fourth. If a zero row exists already,
        // PridejNulovy adds none and the cursor just goes to the last row.
        if (key->key() == Qt::Key_Down && grid->Row() >= grid->rowCount()) {
            grid->ZapisData();
            PridejNulovy(sada);
            Obnov();
            grid->SetLRow(grid->rowCount());
            return true;
        }
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TFOchrPrir::done(int result)
{
    // The focus may still be in a grid at closing, so leaving is run here for each grid: its data
    // is written and its zero rows go.
    for (forest::ui::TStringGridMuj* grid : gridy_)
        OpusteniGridu(grid);
    for (forest::ui::TStringGridMujJednoPole* pole : pole_)
        if (!pole->PouzeCteni())
            pole->ZapisHodnotu(); // a pending edit reaches the element

    // Read after the writes above, so the element judges the values just entered. A blank text
    // means no errors and closes without a question; otherwise only "Yes" closes.
    const QString chyby = prvek_.GetPropertyAsString(QStringLiteral("ChybaVOchrPrir"));
    if (!chyby.trimmed().isEmpty()
        && platform::Ui().Ask(chyby + QStringLiteral("\nMám přesto zavřít formulář a uložit data s chybou ?\n"),
                              platform::Buttons::YesNo, platform::Answer::No,
                              QStringLiteral("Chyba v údajích ochrany přírody"))
               != platform::Answer::Yes)
        return; // stays open with the data as entered
    QDialog::done(result);
}

} // namespace melvoj
