// Sklavo: felling percentages by management set; with --batch (or --help,
// or a wrong command line) its command without a window.
#include "programs/ctenidat/ui/okno.h"
#include "programs/sklavo/davka.h"
#include "programs/sklavo/ui/okna.h"

#include <QTimer>

int main(int argc, char** argv)
{
    return ctenidat::SpustProgram(
        argc, argv, sklavo::SpustDavku,
        [](const QString& adresarProgramu, const QString&) {
            auto okno = std::make_unique<sklavo::TFEtMenu>(adresarProgramu);
            // The unit is chosen once the message loop runs, so that the
            // choice window is a window of the running program.
            QTimer::singleShot(0, okno.get(), [w = okno.get()] {
                if (!w->Spust())
                    w->close();
            });
            return okno;
        },
        {}, 0);
}
