/*
 * Shows a window with a fixed text on how the row of the management-set table is found: the full
 * overlap of categories and statuses first, then simpler combinations, then single categories.
 */
#include "programs/jastrel/okna/sp_help.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace jastrel {

// Qt::Window makes it a window of its own although it has a parent; the parent still owns it, and
// closing just hides it, so it can be shown again.
TFSP_Help::TFSP_Help(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FSP_Help"));
    setWindowTitle(QStringLiteral("Help"));
    resize(696, 480);
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    // The empty last string ends the text with a line break.
    memo->setPlainText(QStringList{
        QStringLiteral("Při určení řádku pro hospodářský soubor se postupje takto:"),
        QStringLiteral("Hledá se, zda není v některém řádku uveden celý překryv kategorií a zvláštních stautů  "),
        QStringLiteral("Např pro porost kde je překryv kategorií 21b, 32a a násobný  zvl.statut  2 a 16 bude napřed hledat :   21b/32a:2/16"),
        QStringLiteral("Pokud ho nenajde bude hledat 21b/32a:2 pokud nenajde tak bude hledat  21b/32a:16, "),
        QStringLiteral("pokud nenajde ani to, bude hledat všechny jednoduché  kombinace kategorie a zvl. statutu, "),
        QStringLiteral("tedy 21b:2  pak  21b:16 pak  32a:2 pak  32a:16 "),
        QStringLiteral("Když nenajde žádný z nich, pak bude hledat pouze jednoduché kategorie: 21b pak  32a."),
        QStringLiteral("Pokud nenajde ani žádnou jednoduchou kategorii, oznámí, že neumí nalézt řádek katgorie pro určení hosp. souboru.  "),
        QString()}.join(QLatin1Char('\n')));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(memo);
}

} // namespace jastrel
