// Fendrik: the felling outlook of a forest management unit; with --batch
// (or --help, or a wrong command line) its command without a window.
#include "programs/ctenidat/ui/okno.h"
#include "programs/fendrik/davka.h"
#include "programs/fendrik/ui/f_vyhmenu.h"

int main(int argc, char** argv)
{
    return ctenidat::SpustProgram(
        argc, argv, fendrik::SpustDavku,
        [](const QString& adresarProgramu, const QString&) { return std::make_unique<fendrik::TFVyhMenu>(adresarProgramu); },
        [](QWidget& okno) { return static_cast<fendrik::TFVyhMenu&>(okno).Spust(); }, 0);
}
