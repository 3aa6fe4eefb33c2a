#pragma once
// The element loaders of the XML import: each start tag, given as its
// attribute list, becomes a new entity attached at the unit's current
// position; the header and every finished compartment are written into the
// set that a whole save prepares beside the unit's own, so only one
// compartment is held at a time and the unit's set changes only when the
// whole file is in.
#include <QSet>
#include <QString>

#include <functional>

namespace framework {
class TElement;
class TStringListElement;
} // namespace framework

namespace forest {
class TLesniCelek;
class TOddeleni;
class TUlozeniCelku;
} // namespace forest

namespace quindar {

// Sets each attribute into the property attribute + "_XML" when the
// element has it, else into the property of its own name; other attributes
// are passed over, and so is an empty value of a number (no value). A
// value the property refuses is told ("Do vlastnosti ... nejde načíst
// hodnota ...") and the next attribute follows.
void NactiAtributy(framework::TElement& prvek, framework::TStringListElement& atributy);

// Checks the numbers and the designation of an element whose data the
// import takes: a value that reaches a whole-number property (or the
// exchange form of one) must be digits within the property's range, one
// that reaches a decimal property digits with an optional fraction after
// "." (no exponent), below 10^9 and, when above zero, not 0 at four
// decimals; an empty value is no value. The attribute that names the
// entity (ODD of ODD, DIL of DIL …; not the damage row's DR_ZKR, which the
// writer leaves empty) must not be empty. Throws std::runtime_error naming
// the file, the line, the element and the attribute otherwise.
void KontrolujCisla(const QString& jmeno, framework::TStringListElement& atributy, const QString& soubor, int radek);

class TNacitaniXML {
public:
    // `ulozena` are the compartment numbers the set holds already; the
    // header and the compartments are written through `ulozeni`, begun.
    TNacitaniXML(forest::TLesniCelek& celek, QSet<qint32> ulozena, forest::TUlozeniCelku& ulozeni,
                 std::function<void(const QString&)> hlaseni);

    // One element at its nesting depth (the root 0). Elements inside a
    // compartment that is not loaded are passed over.
    void Prvek(const QString& jmeno, framework::TStringListElement& atributy, int hloubka);
    // Saves the compartment read last (none when it was not loaded);
    // false with `chyba` when it cannot be written.
    bool UlozPosledni(QString& chyba);

private:
    void NactiLHC(framework::TStringListElement& atributy);
    void NactiOddeleni(framework::TStringListElement& atributy, int hloubka);
    void NactiClen(const QString& jmeno, framework::TStringListElement& atributy);
    void DopocitejZalesneni(framework::TElement& radek);
    bool UlozDrzene(QString& chyba);
    void Hlas(const QString& text);

    forest::TLesniCelek& celek_;
    forest::TUlozeniCelku& ulozeni_;
    QSet<qint32> ulozena_;
    std::function<void(const QString&)> hlaseni_;
    forest::TOddeleni* drzene_ = nullptr;
    // The depth of a compartment passed over (-1: none).
    int preskakovana_ = -1;
};

} // namespace quindar
