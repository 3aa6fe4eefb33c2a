/*
 * Shows the built-in release notes in a modal, read-only text window; the text is compiled into
 * the program, so a new entry means editing the string below.
 */
#include "programs/melvoj/dialogs/codelistdialogs.h"
#include "programs/melvoj/dialogs/dialogy.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace melvoj {

namespace {

// The newest version stands first. Line breaks and leading spaces of the raw string are shown as
// typed, and a closing parenthesis directly followed by a quotation mark would end the text early.
const char* const kPoznamky = R"(9.0.2.0  -   19. května 2008

- Způsob určení hospodářského souboru z kategorie lze zvolit v dialogu
  "Hlavička LHC" zaškrtávacím políčkem "Počítat HSdleJastrel postaru"
  (starší nebo novější postup; rozdíl je popsán na stránce aktualizací
  výrobce).
- Interní poznámka se již nepřebírá z předchozí porostní skupiny.
- Odstraněna chyba listování přes porosty bez porostních skupin.
- Seznam kategorií porostů má tlačítko "Kopiruj řádky téhož ozn.  Odd,Dil,Por".

verze 9.0.1.0  -  29.dubna 2008

- Nová vlastnost LVS (kód lesního vegetačního stupně) porostních skupin,
  bezlesí a jiných ploch, s číselníkem.
- Nové vlastnosti dřevin GEN_PUVOD, GEN_PUVOD_OBLAST a RS_KLON
  (99 znamená výskyt).
- Opraveno použití dolní tabulky melioračních a zpevňujících dřevin.
- Zobrazují se čísla a názvy verzí.
)";

} // namespace

TFSpCoJeNov::TFSpCoJeNov(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FSpCoJeNov"));
    setWindowTitle(QStringLiteral("Co je nového ?"));
    resize(560, 380);
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    memo->setPlainText(QString::fromUtf8(kPoznamky));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo);
}

void ZobrazCoJeNoveho(QWidget* rodic)
{
    // exec() returns only when the window has been closed, so the dialog can live on the stack and
    // goes away with this call.
    TFSpCoJeNov window(rodic);
    window.exec();
}

} // namespace melvoj
