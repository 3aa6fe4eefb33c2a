#pragma once
// The single-step passes between two second-generation sets: each loaded
// compartment gets one change before it is stored (a change under a
// condition or a text replacement, the missing MZD shares, the model
// thinnings, the management sets by the rules, the stand texts of a table).
#include "programs/ostrapa/prevody/ramec.h"

#include <QString>

#include <functional>
#include <memory>

namespace forest {
class TOddeleni;
class TTabulka;
} // namespace forest

namespace ostrapa {

using TKrok = std::function<bool(forest::TOddeleni&, QString&)>;

// The five texts of the change by condition.
struct TPodminka {
    QString Podminka, Vlastnost, Hodnota; // the condition frame
    QString Nahrazovany, CimNahradit;     // the replacement frame
};

// Whether the texts may run: empty when they may, otherwise the status
// text that says why not (a field of nothing but blanks counts as empty).
QString ZkontrolujPodminku(const TPodminka& p);
// With a replaced text: the replacement in the stand and group texts (the
// condition unused); otherwise the property set where the condition holds
// at every leaf of the compartment. A condition or value that cannot be
// used stops the run with its message.
TKrok KrokPodminky(const TPodminka& p);

// Every storey that must have an MZD share and has none gets its set's.
bool DoplnMZDKdeChybi(forest::TOddeleni& odd, QString& chyba);
// The model thinnings of every storey.
bool KrokProbirek(forest::TOddeleni& odd, QString& chyba);
// The species rows sorted by share, groups and storeys "XXX"/"VV"/"XX"
// deleted, MZD cleared where it need not be, the management set computed
// by the rules (each change reported); progress texts to `prubeh`.
TKrok KrokHS(const TPrubeh& prubeh);

// The stand texts of a table keyed by ODD, DIL, POR with POR_TEXT_string.
class TTextyPorostu {
public:
    TTextyPorostu();
    ~TTextyPorostu();
    TTextyPorostu(const TTextyPorostu&) = delete;
    TTextyPorostu& operator=(const TTextyPorostu&) = delete;
    // Opens the table; false with the Czech message when it cannot be used.
    bool Otevri(const QString& tabulka, QString& chyba);
    bool operator()(forest::TOddeleni& odd, QString& chyba);

private:
    std::unique_ptr<forest::TTabulka> tabulka_;
};

} // namespace ostrapa
