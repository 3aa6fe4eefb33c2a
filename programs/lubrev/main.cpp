// Lubrev: the field notebook of chosen compartments; with --batch (or
// --help, or a wrong command line) its command without a window.
#include "programs/ctenidat/ui/okno.h"
#include "programs/lubrev/davka.h"
#include "programs/lubrev/ui/okna.h"

int main(int argc, char** argv)
{
    return ctenidat::SpustProgram(
        argc, argv, lubrev::SpustDavku,
        [](const QString& adresarProgramu, const QString& zdroj) {
            return std::make_unique<lubrev::TFMenu>(adresarProgramu, zdroj);
        },
        [](QWidget& okno) { return static_cast<lubrev::TFMenu&>(okno).Spust(); });
}
