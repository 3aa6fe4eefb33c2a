// lubrev_sablona SOUBOR: writes the field notebook's Word template.
#include "programs/lubrev/sablona.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    if (app.arguments().size() != 2) {
        err << "Použití: lubrev_sablona SOUBOR\n";
        return 1;
    }
    try {
        lubrev::ZapisSablonu(app.arguments().at(1));
    } catch (const std::exception& e) {
        err << QString::fromUtf8(e.what()) << '\n';
        return 1;
    }
    return 0;
}
