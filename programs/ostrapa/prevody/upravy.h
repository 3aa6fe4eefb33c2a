#pragma once
// The corrections a corrections run applies to every compartment, in their
// run order: the check box that switches each on, its caption, its
// progress text. The switches are program-wide and live as long as the
// program; the window "Typy úprav" sets them, the runs read them.
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace forest {
class TOddeleni;
class TTabulka;
} // namespace forest

namespace ostrapa {

class TBehUprav;

struct TUprava {
    const char* Jmeno;   // the check box
    const char* Titulek; // its caption
    const char* Prubeh;  // the progress text before it, the compartment's number appended; nullptr: none
    void (*Proved)(TBehUprav& beh, forest::TOddeleni& odd);
};

// The corrections in run order.
const std::vector<TUprava>& Upravy();
// The check box of the storage switch that saves volumes under bark.
inline constexpr const char* kUkladatOdkornena = "Ch_UlOdkor";
inline constexpr const char* kUkladatOdkornenaTitulek = "Ukládat odkorněná data";

// The switched-on corrections by check box name (kUkladatOdkornena is the
// storage layer's switch, kept there).
std::set<QString>& ZapnuteUpravy();
bool JeZapnuta(const QString& jmeno);
void Zapni(const QString& jmeno, bool zapnuta);
// Names that are no check box of the window; empty when all are.
QStringList Nezname(const QStringList& jmena);

// One run of the switched-on corrections over the compartments of a unit:
// the tables of the code-list directory the corrections need, opened once.
class TBehUprav {
public:
    // `adresarCiselniku`: where 2001ku3q852.DB, KU.db, OBCE.db and 9_6_WIN.db lie.
    explicit TBehUprav(const QString& adresarCiselniku);
    ~TBehUprav();
    TBehUprav(const TBehUprav&) = delete;
    TBehUprav& operator=(const TBehUprav&) = delete;

    // Runs the switched-on corrections on the compartment in their order;
    // `prubeh` gets each progress text with the compartment's number.
    // `souhrn` is called after "Doplň MZD" (the memo's summary line, also
    // when nothing is switched on), and "Doplň barvy dle M_Z_Zasob" runs a
    // second time after "Daň do lesů ochran. a zvl. určení.". After the GIS
    // areas (`poPlochach`) the colours run once, the summary comes before
    // "Doplň MZD", the thinnings in inductive stands before those everywhere
    // and three progress texts differ.
    void Proved(forest::TOddeleni& odd, const std::function<void(const QString&)>& prubeh,
                const std::function<void(forest::TOddeleni&)>& souhrn, bool poPlochach = false);

    // The table of that name of the code-list directory; nullptr (the
    // correction then does nothing) when it cannot be opened.
    forest::TTabulka* Tabulka(const QString& jmeno);
    // Messages of the run ("V oddělení 7 nebyly prevedneny všechny katastry.").
    QStringList Zpravy;

private:
    QString adresarCiselniku_;
    std::vector<std::pair<QString, std::unique_ptr<forest::TTabulka>>> tabulky_;
};

// The summary line of the compartment's stocks (the memo of the runs).
QString SouhrnZasobOddeleni(forest::TOddeleni& odd);

} // namespace ostrapa
