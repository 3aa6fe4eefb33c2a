/*
 * Walks element trees and item lists to sum, set, collect or delete, and carries rows between
 * database tables and elements. The table functions all read one kind of list, whose items pair an
 * element property with a column and mark key items by a prefix; Polozky parses it afresh on each
 * call. A caller that makes the index and then loads rows must pass the same list to both, because
 * the order of the key items sets the order of the index columns and of the searched values. The
 * text functions at the end wrap a string by measured width and shrink the font until the lines
 * fit.
 */
#include "unit/core/unittools.h"
#include "unit/core/lesnicelek.h"

#include "framework/kernel/classes.h"
#include "framework/kernel/kernel.h"
#include "framework/kernel/typedvalues.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "platform/text/numbers.h"
#include "platform/ui/interaction.h"

#include <QFileInfo>

namespace forest {

using framework::TElement;

VARDO_DESCRIBE(TSumVychovaDo40LET) {}

// Adds both areas into the inherited Suma, so a storey of age 35 with TV_P 1.2 and PRO_P 0.5 adds
// 1.7. Age 40 still counts and 41 does not; an element without VEK is passed over.
void TSumVychovaDo40LET::Process(TElement* element)
{
    if (!element->HasProperty(QStringLiteral("VEK")) || element->GetPropertyAsInteger(QStringLiteral("VEK")) > 40)
        return;
    for (const char* plocha : {"TV_P", "PRO_P"})
        if (element->HasProperty(QLatin1String(plocha))) {
            bool ok = false;
            const double x = platform::ParseNumber(element->GetPropertyAsString(QLatin1String(plocha)), &ok);
            // Text that does not parse as a number leaves the sum as it was, and the other area is
            // still tried.
            if (ok)
                Suma += x;
        }
}

VARDO_DESCRIBE(TNastavHodnotuProperty)
{
    c.String("PropertaStr", &Self::PropertaStr);
    c.String("HodnotaStr", &Self::HodnotaStr);
}

void TNastavHodnotuProperty::Process(TElement* element)
{
    if (element->HasProperty(PropertaStr))
        element->SetPropertyAsString(PropertaStr, HodnotaStr);
}

VARDO_DESCRIBE(TVytvorSeznamPodleProperty) { c.String("PropertaStr", &Self::PropertaStr); }

// Does nothing unless the output is an integer list. Values 7, 3, 7 met in this order give the
// items 7 and 3, the first named with the text of the element where 7 was first met.
void TVytvorSeznamPodleProperty::Process(TElement* element)
{
    auto* seznam = dynamic_cast<framework::TIntegerListElement*>(Output());
    if (!seznam || !element->HasProperty(PropertaStr))
        return;
    const qint32 hodnota = element->GetPropertyAsInteger(PropertaStr);
    if (seznam->ContainsValue(hodnota))
        return;
    const bool serazeny = seznam->Serazeny;
    seznam->Serazeny = false; // appended, as the walk meets them
    if (TElement* novy = seznam->AddValue(hodnota))
        novy->SetName(element->GetPropertyAsString(PropertaStr));
    // The caller's setting is put back after each single insertion, so the list is unsorted only
    // while AddValue runs.
    seznam->Serazeny = serazeny;
}

VARDO_DESCRIBE(TMazacTridy) {}

void TMazacTridy::Process(TElement* element)
{
    auto* entita = dynamic_cast<framework::TEntity*>(element);
    if (!entita || !Trida)
        return;
    // Freeing a child shifts those behind it, so the walk goes from the end and the indexes still
    // to be visited stay valid. Subclasses of Trida are freed too, and a null Trida frees nothing.
    for (int i = entita->GetCount() - 1; i >= 0; --i)
        if (TElement* dite = entita->GetElement(i); dite && dite->ClassInfo().InheritsFrom(Trida))
            entita->FreeElement(dite);
}

VARDO_DESCRIBE(TLesniStringListElement)
{
    c.Object("StringListElement", &Self::StringListElement, &Self::SetStringListElement);
    c.String("AktualniPolozka", &Self::AktualniPolozka);
    // Both flags are computed from the list and the current item, so they have no setter and are
    // not stored.
    c.Boolean("AktualniJeVSeznamu", &Self::GetAktualniJeVSeznamu, nullptr).NotStored();
    c.Boolean("AktualniJeVSeznamuAMaAno", &Self::GetAktualniJeVSeznamuAMaAno, nullptr).NotStored();
}

// A null list only clears the pointer; no child is removed here.
void TLesniStringListElement::SetStringListElement(framework::TStringListElement* seznam)
{
    seznam_ = seznam;
    if (seznam)
        SetNextElement(seznam);
}

// Searches for the current name as it stands. Reading the getter below first changes that name to
// upper case, so the order of the two reads can matter.
bool TLesniStringListElement::GetAktualniJeVSeznamu() { return seznam_ && seznam_->FindItem(AktualniPolozka); }

// The name is upper-cased even when there is no list. Names and values are compared exactly, so an
// item named "abc" or one with the value "ano" does not match; of several items with the same
// name, one with "ANO" is enough.
bool TLesniStringListElement::GetAktualniJeVSeznamuAMaAno()
{
    AktualniPolozka = AktualniPolozka.toUpper();
    if (!seznam_)
        return false;
    for (int i = 0; i < seznam_->GetCount(); ++i)
        if (seznam_->GetItemName(i) == AktualniPolozka && seznam_->GetValue(i) == QLatin1String("ANO"))
            return true;
    return false;
}

// Returns a new element even when nothing was read, so the caller gets an empty list and no null
// pointer. The warning also comes for a section that is there but has no lines.
TLesniStringListElement* VytvorSeznamZIni(const QString& soubor, const QString& sekce)
{
    auto* prvek = new TLesniStringListElement;
    auto* seznam = new framework::TStringListElement;
    prvek->SetStringListElement(seznam);
    QStringList radky;
    if (QFileInfo::exists(soubor))
        radky = platform::IniFile(soubor).ReadSectionValues(sekce);
    if (radky.isEmpty())
        platform::Ui().Warn(QStringLiteral("Chybí soubor \"%1\" nebo v něm sekce \"%2\".").arg(soubor, sekce));
    for (const QString& radek : radky) {
        const qsizetype i = radek.indexOf(QLatin1Char('='));
        // Only the first equals sign divides: "A=B=C" gives the name A and the value "B=C".
        // Without one, i is -1, left(-1) returns the whole line as the name and the value is
        // empty.
        seznam->AddItem(radek.left(i), i < 0 ? QString() : radek.mid(i + 1));
    }
    return prvek;
}

namespace {

struct TPolozka {
    QString Vlastnost;
    QString Sloupec;
    bool Klic = false;
};

// Turns the list into property and column pairs, in list order. A list element without a list
// gives no pairs.
std::vector<TPolozka> Polozky(TLesniStringListElement& seznam)
{
    std::vector<TPolozka> polozky;
    framework::TStringListElement* s = seznam.StringListElement();
    for (int i = 0; s && i < s->GetCount(); ++i) {
        TPolozka p;
        p.Vlastnost = s->GetItemName(i);
        p.Sloupec = s->GetValue(i);
        const QString bez = QString(p.Vlastnost).remove(QLatin1Char(' ')).toLower();
        if (bez.startsWith(QLatin1String("index:"))) {
            p.Klic = true;
            // Blanks go first, so that the 6 characters cut off are exactly "index:". "Index: VEK"
            // becomes the key property VEK; the prefix is matched in either case, while the
            // property keeps its own. Items that are not keys keep their blanks.
            p.Vlastnost = QString(p.Vlastnost).remove(QLatin1Char(' ')).mid(6);
        }
        polozky.push_back(p);
    }
    return polozky;
}

} // namespace

// Key items for ODD and then DIL give the index "ODD;DIL". The table is closed before the index is
// added and stays closed when that fails. The second message means that the index was made but
// could not be selected or opened.
bool VytvorIndexZeSeznamu(platform::db::TTable& tabulka, TLesniStringListElement& seznam, const QString& jmenoIndexu)
{
    QStringList pole;
    for (const TPolozka& p : Polozky(seznam))
        if (p.Klic)
            pole << p.Sloupec;
    const QString polozky = pole.join(QLatin1Char(';'));
    tabulka.Close();
    try {
        tabulka.AddIndex(jmenoIndexu, polozky);
    } catch (const platform::db::EDatabaseError&) {
        platform::Ui().Error(QStringLiteral("V tabulce %1 nelze vytvořit index \"%2\"").arg(tabulka.TableName(), polozky));
        return false;
    }
    try {
        tabulka.SetIndexFieldNames(polozky);
        tabulka.Open();
    } catch (const platform::db::EDatabaseError&) {
        platform::Ui().Error(QStringLiteral("Tabulku %1 s indexem \"%2\" nelze otevřít.").arg(tabulka.TableName(), polozky));
        return false;
    }
    return true;
}

// Expects the table open on the index made from the same list, since the key values are gathered
// in list order. When no row matches, the element is left unchanged. Columns the table lacks are
// passed over silently; OverPolozkySeznamu is what reports them.
void NactiRadekDoPrvku(platform::db::TTable& tabulka, TElement& prvek, TLesniStringListElement& seznam)
{
    const std::vector<TPolozka> polozky = Polozky(seznam);
    QVariantList klic;
    for (const TPolozka& p : polozky)
        if (p.Klic && prvek.HasProperty(p.Vlastnost))
            klic << prvek.GetPropertyAsString(p.Vlastnost);
    if (!tabulka.FindKey(klic))
        return;
    for (const TPolozka& p : polozky)
        if (prvek.HasProperty(p.Vlastnost))
            if (platform::db::TField* f = tabulka.FindField(p.Sloupec))
                prvek.SetPropertyAsString(p.Vlastnost, f->AsString());
}

// Goes through the whole list and does not stop at the first miss, so one item can give two
// warnings.
bool OverPolozkySeznamu(platform::db::TTable& tabulka, TElement& prvek, TLesniStringListElement& seznam)
{
    bool vse = true;
    for (const TPolozka& p : Polozky(seznam)) {
        if (!prvek.HasProperty(p.Vlastnost)) {
            platform::Ui().Warn(QStringLiteral("\"%1\" neni v načítaném vardovkém prvku.").arg(p.Vlastnost.toUpper()));
            vse = false;
        }
        if (!tabulka.FindField(p.Sloupec)) {
            platform::Ui().Warn(QStringLiteral("\"%1\" není v tabulce %2").arg(p.Sloupec, tabulka.TableName()));
            vse = false;
        }
    }
    return vse;
}

namespace {

// The longest front part of `zbytek` that fits the width, cut at its last
// blank; the whole rest when it fits.
QString PrvniCast(TPlatnoTextu& platno, const QString& zbytek, int sirka)
{
    if (platno.SirkaTextu(zbytek) <= sirka)
        return zbytek;
    QString cast = zbytek;
    while (cast.size() > 1 && platno.SirkaTextu(cast) > sirka) {
        const qsizetype mezera = cast.lastIndexOf(QLatin1Char(' '), cast.size() - 2);
        // Position 0 is refused as a cut because it would leave an empty part, and the loop in
        // Radky would then never end. A word too wide for the line loses one character at a time
        // instead, down to a single one.
        cast = mezera > 0 ? cast.left(mezera) : cast.left(cast.size() - 1);
    }
    return cast;
}

// Gives at least one line, an empty one for empty text, so the caller can divide by the count.
// With room for 6 equal characters "les a pole" becomes "les a" and "pole".
QStringList Radky(TPlatnoTextu& platno, const QString& text, int sirka)
{
    QStringList radky;
    QString zbytek = text;
    while (!zbytek.isEmpty()) {
        const QString cast = PrvniCast(platno, zbytek, sirka);
        radky << cast.trimmed();
        zbytek = zbytek.mid(cast.size()).trimmed();
    }
    return radky.isEmpty() ? QStringList{QString()} : radky;
}

} // namespace

void VypisTextDoObdelniku(TPlatnoTextu& platno, int levy, int horni, const QString& text, int dolni, int pravy)
{
    const int sirka = pravy - levy;
    const int puvodni = platno.VelikostPisma();
    QStringList radky = Radky(platno, text, sirka);
    int vyska = (dolni - horni) / int(radky.size());
    // A smaller font also changes where lines break, so the text is wrapped again after each step.
    // At size 1 the loop stops, whether or not the lines fit.
    while (vyska < platno.VyskaTextu(text) && platno.VelikostPisma() > 1) {
        platno.SetVelikostPisma(platno.VelikostPisma() - 1);
        radky = Radky(platno, text, sirka);
        vyska = (dolni - horni) / int(radky.size());
    }
    for (qsizetype k = 0; k < radky.size(); ++k) {
        // Each line is centred in its own strip. Two lines in a height of 100 have strips of 50
        // with centres at 25 and 75; text 20 high is then written at 15 and 65 below the top.
        const int y = horni + int(std::lround((double(k) + 0.5) * vyska)) - platno.VyskaTextu(radky[k]) / 2;
        platno.VypisText(levy, y, radky[k]);
    }
    platno.SetVelikostPisma(puvodni);
}

void RegisterForestUnitClasses()
{
    for (const framework::TClassInfo* c :
         {&TSumVychovaDo40LET::StaticClass(), &TNastavHodnotuProperty::StaticClass(),
          &TVytvorSeznamPodleProperty::StaticClass(), &TMazacTridy::StaticClass(), &TLesniStringListElement::StaticClass(),
          &TLesniCelek::StaticClass()})
        framework::RegisterElementClass(*c);
}

} // namespace forest
