/*
 * Edits the table of management sets in one grid and saves it, if the user agrees, when the dialog
 * closes. The grid works directly on the container's set, so changes are in memory as soon as
 * ZapisData has run, and each button handler calls it before touching rows. Removing a row also
 * clears that set from the container's rules. On closing, `done` decides from the edit marks and
 * `uberano_` whether to ask, and Uloz then writes the container, the report and the table in that
 * order.
 */
#include "programs/melvoj/dialogs/managementsets.h"

#include "programs/melvoj/dialogs/gridfocus.h"

#include "dialogs/phspomwriter/phspomwriter.h"
#include "forest/codelists/cishs.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/pravidlaphs.h"
#include "forest/ui/stringgridmuj.h"
#include "framework/kernel/kernel.h"
#include "platform/ui/interaction.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace melvoj {

namespace {

// With auto-default off, Enter pressed while editing the grid does not click a button.
QPushButton* Tlacitko(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// Clears every entry of the set in the rule rows; a row left without its
// first set gets the first one that follows, a row left with none is
// reported (by its 1-based number).
void OdeberZPravidel(forest::THospSoubPhsMN& pravidla, const QString& soubor)
{
    for (int i = 0; i < pravidla.GetCount(); ++i) {
        auto* radek = dynamic_cast<forest::THospSoubPhs*>(pravidla.GetElement(i));
        if (!radek)
            continue;
        // Whole numbers are compared after trimming: removing "12" clears " 12 " but leaves "123".
        for (QString& sloupec : radek->SlHospSoub)
            if (sloupec.trimmed() == soubor)
                sloupec.clear();
        if (!radek->SlHospSoub[0].trimmed().isEmpty())
            continue;
        // The search starts at the second slot, the first being known to be empty here. Removing
        // "5" from "5", "", "7" moves "7" to the front and empties its old slot, so it does not
        // appear twice.
        auto dalsi = std::find_if(radek->SlHospSoub.begin() + 1, radek->SlHospSoub.end(),
                                  [](const QString& s) { return !s.trimmed().isEmpty(); });
        if (dalsi == radek->SlHospSoub.end()) {
            // The row stays in the table without a set; the loop goes on and may report further
            // rows.
            platform::Ui().Warn(QStringLiteral("V tabulce HS na řádku %1 není  vyplněn žádný HS.").arg(i + 1));
            continue;
        }
        radek->SlHospSoub[0] = *dalsi;
        dalsi->clear();
        radek->SetBylEditovan(true);
    }
}

} // namespace

// The container is held by reference and has to outlive the dialog. `ulozitTabHS` may be empty, in
// which case Uloz skips that step.
TFSPCisHS::TFSPCisHS(forest::TCiselVardo& kontejner, QString phsAdresar, std::function<bool(QString&)> ulozitTabHS,
                     QWidget* parent)
    : QDialog(parent), kontejner_(kontejner), phsAdresar_(std::move(phsAdresar)), ulozitTabHS_(std::move(ulozitTabHS))
{
    setObjectName(QStringLiteral("FSPCisHS"));
    setWindowTitle(QStringLiteral("Číselník hospodářských zásahů"));
    resize(960, 520);
    auto* box = new QGroupBox(QStringLiteral("Pěstební a těžěbní zásahy v hospodářských souborech"), this);
    StGrmHSZasahPhs = new forest::ui::TStringGridMuj(box);
    StGrmHSZasahPhs->setObjectName(QStringLiteral("StGrmHSZasahPhs"));
    StGrmHSZasahPhs->NastavVzhledEditace();
    auto* inner = new QVBoxLayout(box);
    inner->addWidget(StGrmHSZasahPhs);
    ButPridHSZasah = Tlacitko(this, "ButPridHSZasah", QStringLiteral("Přidej řádek"));
    ButZkopHSZasah = Tlacitko(this, "ButZkopHSZasah", QStringLiteral("Zkopíruj řádek"));
    ButUbHSZasah = Tlacitko(this, "ButUbHSZasah", QStringLiteral("Uber řádek"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {ButPridHSZasah, ButZkopHSZasah, ButUbHSZasah})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box, 1);
    layout->addLayout(buttons);
    connect(ButPridHSZasah, &QPushButton::clicked, this, &TFSPCisHS::PridejRadek);
    connect(ButZkopHSZasah, &QPushButton::clicked, this, &TFSPCisHS::ZkopirujRadek);
    connect(ButUbHSZasah, &QPushButton::clicked, this, &TFSPCisHS::UberRadek);
    Obnov();
}

TFSPCisHS::~TFSPCisHS()
{
    // The set belongs to the container and lives on; the grid is unbound from it before being
    // destroyed.
    PustGridy(this, {StGrmHSZasahPhs});
}

void TFSPCisHS::NastavZamceno(bool zamceno)
{
    // Remembered besides being passed to the grid, because Obnov reloads the grid and sets its
    // read-only state again, and the button handlers test it too.
    zamceno_ = zamceno;
    StGrmHSZasahPhs->SetPouzeCteni(zamceno);
}

void TFSPCisHS::Obnov()
{
    StGrmHSZasahPhs->SetObLesMN(kontejner_.CisHs());
    StGrmHSZasahPhs->VytvorSloupce();
    StGrmHSZasahPhs->ZobrazJenSloupce({{"CISLO_HS", "Číslo@$&HS", 49},
                                       {"NAZEV_HS", "Název@$&hosp.souboru", 280},
                                       {"JdeDoSestavDTO", "Jde do@$&sestav DTO", 70},
                                       {"HOSP_ZP", "Hosp.@$&způs.", 49},
                                       {"MZD", "MZD@$&%", 63},
                                       {"OBMYTI", "Obmýtí", 63},
                                       {"OBN_DOBA", "Obnovní@$&doba", 63},
                                       {"POC_PROR", "Počátek@$&prořez.", 63},
                                       {"POC_PROB", "Počátek@$&probír.", 63},
                                       {"POC_MYTKLID", "Počátek@$&mýtního@$&klidu", 63},
                                       {"ODVOZ_TEZ", "Odvození@$&těžeb", 63}});
    StGrmHSZasahPhs->NactiDataSVlastnostmi();
    StGrmHSZasahPhs->SetPouzeCteni(zamceno_);
}

// The container may have changed since the constructor or the last showing, so the grid is bound
// and loaded anew each time.
void TFSPCisHS::showEvent(QShowEvent* event)
{
    Obnov();
    QDialog::showEvent(event);
}

void TFSPCisHS::PridejRadek()
{
    if (zamceno_)
        return;
    StGrmHSZasahPhs->ZapisData();
    StGrmHSZasahPhs->PridejRadek();
    // The added row counts as new, so closing offers to save it.
    forest::TCisHsMN* sady = kontejner_.CisHs();
    // Relies on the grid appending its new row, which makes the last element of the set the one
    // just added.
    if (auto* novy = sady ? dynamic_cast<forest::TObecnyLesniPrvek*>(sady->GetElement(sady->GetCount() - 1)) : nullptr)
        novy->OznacJakoNovy();
}

void TFSPCisHS::ZkopirujRadek()
{
    if (zamceno_)
        return;
    // Edits still pending in the grid are written first, so the copy contains them.
    StGrmHSZasahPhs->ZapisData();
    StGrmHSZasahPhs->KopirujRadek();
}

void TFSPCisHS::UberRadek()
{
    auto* radek = dynamic_cast<forest::TCisHs*>(StGrmHSZasahPhs->PrvekRadku(StGrmHSZasahPhs->Row()));
    // Grid rows count from 1, so 0 means that no data row is selected.
    if (zamceno_ || !radek || StGrmHSZasahPhs->Row() == 0)
        return;
    StGrmHSZasahPhs->ZapisData();
    // The rules are cleared before the row goes, since its number is read from the row itself.
    if (forest::THospSoubPhsMN* pravidla = kontejner_.HospSoubPhs())
        OdeberZPravidel(*pravidla, QString::number(radek->CISLO_HS));
    StGrmHSZasahPhs->SmazAktualniRadek();
    // A removed row can carry no edit mark, so without this flag a session of removals alone would
    // close without the question.
    uberano_ = true;
}

// False, with the reason in `chyba`, when the container cannot be written or the callback refuses.
// A failure in the first step ends the saving before the report and the table are touched; an
// absent callback counts as success.
bool TFSPCisHS::Uloz(QString& chyba)
{
    try {
        kontejner_.UlozPHS(phsAdresar_);
    } catch (const std::exception& e) {
        chyba = QString::fromUtf8(e.what());
        return false;
    }
    // A report that cannot be written is reported and the old one stays; the
    // table is rewritten all the same.
    dialogs::UlozPhsPom(kontejner_, phsAdresar_);
    return !ulozitTabHS_ || ulozitTabHS_(chyba);
}

void TFSPCisHS::done(int result)
{
    nacistZnovu_ = false;
    // Has to come before the check for changes, or a cell still being edited would be neither
    // noticed nor saved.
    StGrmHSZasahPhs->ZapisData();
    forest::TCisHsMN* sady = kontejner_.CisHs();
    const bool zmeneno = uberano_ || (sady && sady->BylEditovanNeboNoveVytvorenRekurz());
    if (zmeneno) {
        const platform::Answer odpoved = platform::Ui().Ask(
            QStringLiteral("V číselníku hospodářských zásahů byly provedeny změny.\nMají se změny uložit ?"),
            platform::Buttons::YesNo, platform::Answer::Yes, QStringLiteral("Dotaz na uložení."));
        if (odpoved == platform::Answer::Yes) {
            QString chyba;
            if (!Uloz(chyba)) {
                // Nothing is lost: the dialog stays open with the edits.
                platform::Ui().Error(QStringLiteral("Číselník hospodářských zásahů se nepodařilo uložit.\n") + chyba);
                // QDialog::done is not reached, and the edit marks and `uberano_` stay set, so the
                // next attempt to close asks again.
                return;
            }
            // The marks are cleared only after a successful save, so that the next closing does
            // not ask about the same changes.
            if (sady)
                sady->NulujBylEditovanRekurz();
            uberano_ = false;
        } else {
            // Declining does not take the edits back: they remain in the container, and this flag
            // records that it no longer matches what is stored.
            nacistZnovu_ = true;
        }
    }
    QDialog::done(result);
}

} // namespace melvoj
