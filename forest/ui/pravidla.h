#pragma once
// The cursor-movement rules and field actions as data: a model that a
// command-language script ("PohKurz.kem") builds in the world's object
// model. For each data-entry control (by its key, see kurzor.h) it holds
// ordered jump rules and the actions run immediately on Enter, on entry and
// on exit. Conditions are evaluated on a fresh presentation row of the unit,
// actions are write-only Boolean commands of such a row.
//
//   PohybKurzoru (TPohybKurzoru)
//     EditDruh (TOkynkoTlacitko)          the rule list of control EditDruh
//       R1 (TPodminkaSkoku) Podminka "ZAKM > 5::NAPRED"
//         EditZakm (TOkynkoTlacitko)       the target of R1
//       PridejDrevinu (TAkcePoEntru) Podminka "vzdy"
#include "forest/ui/kurzor.h"

#include "framework/kernel/entity.h"

namespace forest {
class TLHC;
}

namespace forest::ui {

using framework::TOwnerEntity;

// The root of the rules; exactly one, "PohybKurzoru", in the object model.
class TPohybKurzoru : public TOwnerEntity {
    VARDO_CLASS(TPohybKurzoru, TOwnerEntity)
};

// A control: the rule list of a control key, or a jump rule's target.
class TOkynkoTlacitko : public TOwnerEntity {
    VARDO_CLASS(TOkynkoTlacitko, TOwnerEntity)
};

// A jump rule: `Podminka` is the condition, optionally "::" and a direction
// word ("NAPRED": seen before the Enter actions run).
class TPodminkaSkoku : public TOwnerEntity {
    VARDO_CLASS(TPodminkaSkoku, TOwnerEntity)
public:
    QString Podminka;
};

// Actions: the element's name, less trailing "%", is the command.
class TAkcePoExitu : public TPodminkaSkoku {
    VARDO_CLASS(TAkcePoExitu, TPodminkaSkoku)
};
class TAkcePoEntru : public TPodminkaSkoku {
    VARDO_CLASS(TAkcePoEntru, TPodminkaSkoku)
};
class TAkcePoEntruIhned : public TPodminkaSkoku {
    VARDO_CLASS(TAkcePoEntruIhned, TPodminkaSkoku)
};

// Registers the six rule classes (once).
void RegisterCursorRuleClasses();

// The name of the root element in the object model.
inline const QString kPohybKurzoru = QStringLiteral("PohybKurzoru");

// The rules of the object model. Conditions and actions run on a new
// presentation row bound to `LHC` (the unit the editor holds).
class TPravidlaZModelu : public TPravidlaKurzoru {
public:
    TLHC* LHC = nullptr;

    QString CilSkoku(const QString& klic, TPruchod pruchod) override;
    bool ProvedAkcePoEntruIhned(const QString& klic) override;
    bool ProvedAkcePoEntru(const QString& klic) override;
    bool ProvedAkcePoExitu(const QString& klic) override;
    // Also tells whether the command "ObnovObrazovku" ran.
    bool ProvedAkcePoEntruIhned(const QString& klic, bool& obnovObrazovku);

    // "VZDY" (blanks ignored, any case) always holds; otherwise the
    // condition expression on the row (true when it gives no condition).
    bool PodminkaPlati(const QString& podminka);
    // Sets the row's Boolean command (the text less trailing "%") to true.
    virtual void ProvedAkci(const QString& prikaz);

private:
    bool ProvedAkce(const QString& klic, framework::TClassRef trida, bool* obnovObrazovku);
};

// The root of the rules in the world's object model; nullptr without one.
TPohybKurzoru* PohybKurzoruVModelu();

// Runs the rules script `soubor` (the program's "PohKurz.kem"). Errors are
// reported naming the file and the line; codes 3–9 end their line, an
// error raised in a path or a call ends the script. False when any line
// failed (the rules built so far stay).
bool NactiPohybKurzoru(const QString& soubor);

// Runs the data source's own rules script in place of the rules in force.
// When it reports an error, what it built is freed and the earlier rules
// stay in force; false then.
bool NahradPohybKurzoru(const QString& soubor);

// The editor's rules at start: the program directory's "PohKurz.kem", then,
// when the data source's PHS directory holds one too, that one in its
// place (the program's rules stay when it fails). False when a script
// reported an error.
bool NactiPravidlaEditoru(const QString& adresarProgramu, const QString& adresarPHS);

} // namespace forest::ui
