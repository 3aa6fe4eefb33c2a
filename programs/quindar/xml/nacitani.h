#pragma once
// The element loaders of the XML import: each start tag, given as its
// attribute list, becomes a new entity attached at the unit's current
// position; every finished compartment is written into the unit's
// second-generation set, so only one compartment is held at a time.
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace framework {
class TElement;
class TStringListElement;
} // namespace framework

namespace forest {
class TLesniCelek;
class TOddeleni;
} // namespace forest

namespace quindar {

// Sets each attribute into the property attribute + "_XML" when the
// element has it, else into the property of its own name; other attributes
// are passed over. A value the property refuses is told ("Do vlastnosti
// ... nejde načíst hodnota ...") and the next attribute follows.
void NactiAtributy(framework::TElement& prvek, framework::TStringListElement& atributy);

class TNacitaniXML {
public:
    // `ulozena` are the compartment numbers the set holds already.
    TNacitaniXML(forest::TLesniCelek& celek, QSet<qint32> ulozena, std::function<void(const QString&)> hlaseni);

    // One element at its nesting depth (the root 0). Elements inside a
    // compartment that is not loaded are passed over.
    void Prvek(const QString& jmeno, framework::TStringListElement& atributy, int hloubka);
    // Saves the compartment read last (none when it was not loaded);
    // false with `chyba` when it cannot be written.
    bool UlozPosledni(QString& chyba);
    // The compartments written so far, in order.
    const QStringList& Ulozena() const { return ulozenaPoradi_; }

private:
    void NactiLHC(framework::TStringListElement& atributy);
    void NactiOddeleni(framework::TStringListElement& atributy, int hloubka);
    void NactiClen(const QString& jmeno, framework::TStringListElement& atributy);
    void DopocitejZalesneni(framework::TElement& radek);
    bool UlozDrzene(QString& chyba);
    void Hlas(const QString& text);

    forest::TLesniCelek& celek_;
    QSet<qint32> ulozena_;
    QStringList ulozenaPoradi_;
    std::function<void(const QString&)> hlaseni_;
    forest::TOddeleni* drzene_ = nullptr;
    // The depth of a compartment passed over (-1: none).
    int preskakovana_ = -1;
};

} // namespace quindar
