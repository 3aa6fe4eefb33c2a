#pragma once
// General tools of the unit object over element trees and item lists:
// recursors by property or class, an element holding the items of one INI
// section with a current item, the mapping between a table row and an
// element through such a list, and a text fitted into a rectangle.
#include "forest/model/propertyrecursors.h"
#include "framework/kernel/stringlist.h"
#include "framework/recursors/recursor.h"

#include <QString>

namespace platform::db {
class TTable;
}

namespace forest {

// Adds the tending and thinning areas (TV_P, PRO_P) of storeys aged 40 or
// less (VEK as a whole number).
class TSumVychovaDo40LET : public TSumaPodleProperty {
    VARDO_CLASS(TSumVychovaDo40LET, TSumaPodleProperty)
public:
    void Process(framework::TElement* element) override;
};

// Sets the property from HodnotaStr on every element that has it.
class TNastavHodnotuProperty : public framework::TRecursor {
    VARDO_CLASS(TNastavHodnotuProperty, TRecursor)
public:
    QString PropertaStr;
    QString HodnotaStr;
    bool QProcessBefore(framework::TElement*) override { return true; }
    void Process(framework::TElement* element) override;
};

// Collects the distinct integer values of the property into its output, an
// integer list; each new item is named with the property's text.
class TVytvorSeznamPodleProperty : public framework::TRecursor {
    VARDO_CLASS(TVytvorSeznamPodleProperty, TRecursor)
public:
    QString PropertaStr;
    bool QProcessBefore(framework::TElement*) override { return true; }
    void Process(framework::TElement* element) override;
};

// Frees every child of that class (walking from the last child) in each
// entity of the walk.
class TMazacTridy : public framework::TRecursor {
    VARDO_CLASS(TMazacTridy, TRecursor)
public:
    framework::TClassRef Trida = nullptr;
    bool QProcessBefore(framework::TElement*) override { return true; }
    void Process(framework::TElement* element) override;
};

// The items of one INI section (name=value) with a current item name.
class TLesniStringListElement : public framework::TOwnerEntity {
    VARDO_CLASS(TLesniStringListElement, TOwnerEntity)
public:
    framework::TStringListElement* StringListElement() const { return seznam_; }
    // Also adds it as a child.
    void SetStringListElement(framework::TStringListElement* seznam);
    QString AktualniPolozka;
    bool GetAktualniJeVSeznamu();
    // Upper-cases (and keeps) the current item name; true when an item of
    // exactly that name has the value "ANO".
    bool GetAktualniJeVSeznamuAMaAno();

private:
    framework::TStringListElement* seznam_ = nullptr;
};

// A new item list from the section of the INI file; without the file or the
// section the user is told so and the list has no items.
TLesniStringListElement* VytvorSeznamZIni(const QString& soubor, const QString& sekce);

// Makes an index named `jmenoIndexu` over the columns of the key items
// ("index:PROPERTY=COLUMN") the table's current index and opens the table;
// false with a message when either fails.
bool VytvorIndexZeSeznamu(platform::db::TTable& tabulka, TLesniStringListElement& seznam, const QString& jmenoIndexu);
// Finds the row of the element's key values and copies every mapped column
// the table has into the element's property.
void NactiRadekDoPrvku(platform::db::TTable& tabulka, framework::TElement& prvek, TLesniStringListElement& seznam);
// Tells the user of every item whose property the element lacks or whose
// column the table lacks; true when none.
bool OverPolozkySeznamu(platform::db::TTable& tabulka, framework::TElement& prvek, TLesniStringListElement& seznam);

// The little a text needs of a printer canvas.
class TPlatnoTextu {
public:
    virtual ~TPlatnoTextu() = default;
    virtual int SirkaTextu(const QString& text) = 0;
    virtual int VyskaTextu(const QString& text) = 0;
    virtual int VelikostPisma() = 0;
    virtual void SetVelikostPisma(int velikost) = 0;
    virtual void VypisText(int x, int y, const QString& text) = 0;
};
// Writes the text into the rectangle in as many lines as its width needs
// (each line cut at its last blank that fits), the lines spread evenly over
// the height; the font is made smaller while the lines would not fit, and
// restored afterwards.
void VypisTextDoObdelniku(TPlatnoTextu& platno, int levy, int horni, const QString& text, int dolni, int pravy);

void RegisterForestUnitClasses();

} // namespace forest
