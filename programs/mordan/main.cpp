// Mordan: the recapitulation of the management book of a unit; with
// --batch (or --help, or a wrong command line) its command without a window.
#include "programs/ctenidat/ui/okno.h"
#include "programs/mordan/davka.h"
#include "programs/mordan/ui/okna.h"

int main(int argc, char** argv)
{
    return ctenidat::SpustProgram(
        argc, argv, mordan::SpustDavku,
        [](const QString& adresarProgramu, const QString& zdroj) {
            return std::make_unique<mordan::TFMMordan>(adresarProgramu, zdroj);
        },
        [](QWidget& okno) { return static_cast<mordan::TFMMordan&>(okno).NactiCelek(); });
}
