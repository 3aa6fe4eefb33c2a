#include "programs/jastrel/phs/ulozeni.h"

#include "programs/jastrel/phs/tabhs.h"
#include "programs/jastrel/phs/textphs.h"

#include "dialogs/phspomwriter/phspomwriter.h"
#include "forest/codelists/ciselvardo.h"
#include "platform/ui/interaction.h"

#include <exception>

namespace jastrel {

bool UlozPHS(const TUlozeniPHS& u)
{
    QString posledni; // the last step that finished
    try {
        for (int krok = 1; krok <= 5; ++krok) {
            if (u.ZapisGrid)
                u.ZapisGrid(krok);
            posledni = QString::number(krok);
        }
        u.Kontejner.UlozPHS(u.AdresarPHS);
        posledni = QStringLiteral("6");
        KontrolaPHS(u.Kontejner, u.Ciselniky);
        posledni = QStringLiteral("7");
        u.Kontejner.UlozPHS(u.AdresarPHS); // again, with the values the check normalised
        posledni = QStringLiteral("8a");
        UlozPopis(u.Popis, u.AdresarPHS);
        posledni = QStringLiteral("8b");
        dialogs::UlozPhsPom(u.Kontejner, u.AdresarPHS); // a failure is told and the save goes on
        posledni = QStringLiteral("9");
        UlozPhsTxt(u.Kontejner, u.AdresarPHS);
        posledni = QStringLiteral("10");
        if (forest::TCisHsMN* zasahy = u.Kontejner.CisHs())
            UlozTabHS(*zasahy, u.AdresarPHS);
        posledni = QStringLiteral("11");
        platform::Ui().Inform(QStringLiteral("Ulozeno do číselníku tab_HS."));
        return true;
    } catch (const std::exception& e) {
        // The reason first, then the step as the editor reports it.
        platform::Ui().Warn(QString::fromUtf8(e.what()));
        platform::Ui().Warn(QStringLiteral("Pozor PHS není uložen správně. Chyba:") + posledni);
        return false;
    }
}

} // namespace jastrel
