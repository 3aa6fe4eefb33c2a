#pragma once
// Values from a user's table (dBase or Paradox): its key columns address a
// stand and below it a stand group, storey, species, damage, afforestation
// or land row; every other column named like a published property of that
// object or one of its owners is written into that property as the
// compartments are transferred.
#include "programs/ostrapa/prevody/ramec.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace forest {
class TOddeleni;
}

namespace ostrapa {

class TNacteniHodnot {
public:
    // Reads the table whole and checks its structure; false with the
    // Czech message of the first fault. A column no class of its level has
    // is named in `zpravy` and left out.
    bool Priprav(const QString& tabulka, QStringList& zpravy, QString& chyba);
    // The transfer's step: the species sorted and the groups "XXX" removed,
    // then the rows of the compartment applied.
    bool operator()(forest::TOddeleni& odd, QString& chyba);
    // After the last compartment: false with a Czech message when no row of
    // the table addressed anything of the source (nothing was loaded).
    bool NecoNacteno(QString& chyba) const;

private:
    enum TUroven { Porost, Skupina, Etaz, Drevina, Poskozeni, Zalesneni, Jiny, Ostatni, Bezlesi };
    struct TSloupec {
        QString Jmeno;
        int Index;   // in the table's rows
        int Uroven;  // of the class that has the property (TUroven)
    };
    std::vector<TSloupec> sloupce_;
    std::map<QString, int> klice_; // key column -> index
    int uroven_ = Porost;
    std::map<int, std::vector<QStringList>> radky_; // by compartment, ordered by DILEC, POROST
    QString soubor_;
    int nactenychRadku_ = 0; // rows that wrote a value
};

// The transfer's step and its closing check are those of `hodnoty`, which
// lives as long as the run.
void PripojHodnoty(TPrevod& prevod, TNacteniHodnot& hodnoty);

} // namespace ostrapa
