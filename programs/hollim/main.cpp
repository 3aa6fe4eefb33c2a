// Hollim: the recognised seed stands of a unit; with --batch (or --help,
// or a wrong command line) its command without a window.
#include "programs/ctenidat/ui/okno.h"
#include "programs/hollim/davka.h"
#include "programs/hollim/ui/okna.h"

int main(int argc, char** argv)
{
    return ctenidat::SpustProgram(
        argc, argv, hollim::SpustDavku,
        [](const QString& adresarProgramu, const QString& zdroj) {
            return std::make_unique<hollim::TFGenKl>(adresarProgramu, zdroj);
        },
        [](QWidget& okno) { return static_cast<hollim::TFGenKl&>(okno).NactiCelek(); });
}
