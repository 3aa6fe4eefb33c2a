#include "programs/hollim/davka.h"

#include "programs/ctenidat/davka.h"
#include "programs/hollim/semenne.h"

namespace hollim {

int SpustDavku(const QStringList& argumenty, QTextStream& out, QTextStream& err)
{
    ctenidat::TProgramCteni program;
    program.Pouziti =
        "Použití: hollim --batch [--nastaveni ADRESÁŘ] [ZDROJ]\n"
        "Uznané zdroje reprodukčního materiálu (dřeviny genetické klasifikace A a B) do tabulky TGENKL.DB\n"
        "v adresáři Tabulky dat; vypíše počet řádků.\n"
        "  --nastaveni  adresář s vzv.ini a číselníky místo adresáře programu\n"
        "  ZDROJ        adresář dat (jinak vzv.ini [Database] Data)\n";
    program.Tabulka = QStringLiteral("TGENKL.DB");
    program.Pole = PoleTabulky;
    program.Haky = [](platform::db::TTable& t, forest::TLHC& lhc) { return std::make_unique<THakyHollim>(t, lhc); };
    program.Vypis = [](ctenidat::THaky& haky, QTextStream& o) {
        o << "TGENKL\t" << static_cast<THakyHollim&>(haky).Radku() << '\n';
    };
    return ctenidat::SpustDavku(program, argumenty, out, err);
}

} // namespace hollim
