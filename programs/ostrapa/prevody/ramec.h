#pragma once
// The frame of the transfers between two Paradox sets: the source opened by
// the unit object, the directories compared, the target's data kept or
// emptied after the question, every compartment loaded, changed by the
// conversion's step and stored into a set built beside the target, which
// replaces the target only when every compartment is stored. Whatever stops
// the run, the target stays as it was.
#include "unit/core/recognition.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace forest {
class TLesniCelek;
class TOddeleni;
} // namespace forest

namespace ostrapa {

// Exit codes of a run (also those of the headless command).
// A wrong call ends with platform::cli::kWrongCall (2).
enum TKod { kHotovo = 0, kSpatnyVstup = 1, kSelhalo = 1, kBezCelku = 3, kBezOdpovedi = 4 };

struct TVysledek;

// Where a transfer writes: every compartment, then the whole put in place
// at once (a failure before leaves the target as it was).
class TCilPrevodu {
public:
    virtual ~TCilPrevodu() = default;
    virtual bool UlozOddeleni(forest::TOddeleni& oddeleni, QString& chyba) = 0;
    virtual bool Dokonci(QString& chyba) = 0;
};

struct TPrevod {
    QString Zdroj;
    QString Cil;
    QString AdresarProgramu; // vzv.ini and PRAZDDATA beside it
    QString AdresarCiselniku; // empty: "ciselnik" beside the program
    // The kinds of source the conversion reads (recognition.h).
    QList<int> DruhyZdroje{forest::kZdrojParadox98};
    int GeneraceCile = 2; // the layout of a new or emptied target
    // A target holding compartments is added to without the question
    // whether to empty it (the import of a 2000 exchange set).
    bool DoplnitCil = false;
    // The unit's code lists go into the target's management-set tables
    // once the target is in place (the imports of exchange sets).
    bool UlozitCiselniky = false;
    // The vzv.ini [DATABASE] key the source's choice is written to, its
    // value this prefix and the source's full path (no key: nothing written).
    QString KlicZdroje = QStringLiteral("DataNacist");
    QString PredponaZdroje = QStringLiteral("PATH=");
    // Opens the unit instead of the source directory of `DruhyZdroje`
    // (the chosen record files of LHP 160); nullptr with the failure.
    std::function<std::unique_ptr<forest::TLesniCelek>(TVysledek&)> Otevri;
    // Asks "Dotaz na kůru v datech 97" whether the first-generation data
    // hold volumes under bark; "Ano" loads every compartment so, the
    // switch put back after each load.
    bool DotazNaKuru = false;
    // A server target in place of the Paradox set `Cil`, begun on the
    // opened unit; nullptr with the failure.
    std::function<std::unique_ptr<TCilPrevodu>(const TPrevod&, forest::TLesniCelek&, TVysledek&)> CilServer;
    // The compartments to store instead of the source's own, built in the
    // unit's tree one at a time (the change of the subdivision); nullptr
    // at the end. Messages of the build go to `zpravy`.
    std::function<forest::TOddeleni*(forest::TLesniCelek& celek, QStringList& zpravy)> Dalsi;
    // A compartment the step left without subcompartments is not stored
    // (the selections).
    bool VynechatPrazdna = false;
    // The progress text before each compartment is stored (empty: none) and
    // after it is stored, its number appended.
    QString TextPredUlozenim = QStringLiteral("Ukládám oddělení ");
    QString TextUlozeni = QStringLiteral("Uloženo oddělení ");
    // The store fails after this many stored compartments, as on a full
    // disk (tests); negative: never.
    int SelhatPo = -1;
    // The conversion's change of each loaded compartment; false with a
    // Czech message stops the run.
    std::function<bool(forest::TOddeleni&, QString&)> Krok;
    // Asked when every compartment is stored, before the target is put in
    // place; false with a Czech message gives the run up (the target as
    // before).
    std::function<bool(QString&)> Zaver;
};

struct TVysledek {
    int Kod = kHotovo;
    QString Chyba;       // the Czech message of a failed run
    QStringList Zpravy;  // messages of the run (skipped rows, notes)
    int Oddeleni = 0;    // compartments stored
};

// The status line's progress texts ("Z zevlu 98 načteno oddělení 7").
using TPrubeh = std::function<void(const QString&)>;

// A failed run's result.
TVysledek Neuspech(int kod, const QString& chyba);

// Compartment numbers for a message, in order: up to kVypsanychOddeleni of
// them whole, a longer list as its first numbers, its last and its count
// ("1, 2, … 1600 (1600 oddělení)").
inline constexpr int kVypsanychOddeleni = 10;
QString SeznamOddeleni(QList<int> cisla);

// The unit object opened on the source `zdroj` of one of the kinds
// `druhy`, settings and code lists as given; nullptr with the failure in
// `vysledek` (kBezCelku when the directory holds no unit).
std::unique_ptr<forest::TLesniCelek> OtevriZdroj(const QString& zdroj, const QList<int>& druhy, const QString& adresarProgramu,
                                                 const QString& adresarCiselniku, const TPrubeh& prubeh,
                                                 TVysledek& vysledek);

// Runs one transfer; questions go to platform::Ui().
TVysledek ProvedPrevod(const TPrevod& prevod, const TPrubeh& prubeh = {});

// The message of equal source and target.
inline const QString kStejnyAdresar =
    QStringLiteral("Zdrojový adresář musí být různý od adresáře do kterého se bude ukládat.");
// The caption of the bark question of the first-generation data.
inline const QString kDotazKura = QStringLiteral("Dotaz na kůru v datech 97");
// The caption of the question whether the target is emptied.
inline const QString kDotazVymazani = QStringLiteral("Dotaz na úplné vymazání zdroje");

} // namespace ostrapa
