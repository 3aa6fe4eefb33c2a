/*
 * Carries out column declarations on the entity tree. CtiSloupec and PisSloupec find the element
 * of the column's level at the row's current position, then apply the column's check, its own rule
 * or a property looked up by name. Values read through a rule or a property pass through
 * Prevedena, so the variant holds the type that belongs to the column's kind. No value read is
 * kept; the lasting state is the column list, built on the first call of VsechnySloupce.
 */
#include "forest/model/sets.h"
#include "forest/row/sloupce.h"

#include "forest/base/vlastnosti.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/model/landrows.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/row/lhcprezcele.h"
#include "framework/kernel/propaccess.h"
#include "platform/text/numbers.h"
#include "platform/text/rounding.h"

namespace forest {

using framework::TElement;
using framework::TPropValue;

TSloupec Sloupec(const char* jmeno, TDruhSloupce druh, TUroven uroven)
{
    TSloupec s;
    s.Jmeno = QString::fromLatin1(jmeno);
    s.Druh = druh;
    s.Uroven = uroven;
    s.Cteni = s.Jmeno;
    s.Zapis = uroven == TUroven::LHC ? QString() : s.Jmeno; // the unit's columns are read only
    return s;
}

TSloupec Akce(const char* jmeno, TZapisSloupce akce)
{
    TSloupec s;
    s.Jmeno = QString::fromLatin1(jmeno);
    s.Druh = Bool;
    // At this level PrvekProZapis returns the row itself, so starting an action creates no level;
    // the rule reaches the tree through the row.
    s.Uroven = TUroven::Radek;
    s.VlastniZapis = akce;
    s.Akce = true;
    return s;
}

void Sloupce(std::vector<TSloupec>& cil, std::initializer_list<const char*> jmena, TDruhSloupce druh,
             TUroven uroven, bool jenCteni)
{
    for (const char* jmeno : jmena) {
        TSloupec s = Sloupec(jmeno, druh, uroven);
        if (jenCteni)
            s.JenCteni();
        cil.push_back(std::move(s));
    }
}

const std::vector<TSloupec>& VsechnySloupce()
{
    // Initialised on the first call and const from then on, so references to single columns stay
    // valid while the program runs.
    static const std::vector<TSloupec> sloupce = [] {
        std::vector<TSloupec> v;
        SloupceNahore(v);
        SloupceSkupiny(v);
        SloupceEtaze(v);
        SloupceKontrol(v);
        SloupceAkciOznaceni(v);
        SloupceAkciDrevin(v);
        SloupceAkciZasob(v);
        SloupceAkciNavrhu(v);
        SloupceAkciHS(v);
        return v;
    }();
    return sloupce;
}

// The owner record of the stand: its kind and code as decimal texts, the
// last match in list order; nullptr when none matches.
static TElement* MajetekPorostu(TPorost* porost)
{
    auto* ciselniky = porost ? dynamic_cast<TCiselVardo*>(porost->GetciselVardo()) : nullptr;
    TmajetkyMN* majetky = ciselniky ? ciselniky->majetky() : nullptr;
    if (!majetky)
        return nullptr;
    // The stand can be dereferenced here: a null stand leaves the code lists null, then the owner
    // list, and the function has already returned.
    auto text = [&](const char* jmeno) { return porost->GetPropertyAsString(QString::fromLatin1(jmeno)); };
    return majetky->NajdiMajetek(text("MAJ_DRUH"), text("MAJ_KOD"));
}

TElement* PrvekProCteni(TLHCPrezCele& radek, TUroven uroven)
{
    if (!radek.LHC)
        return nullptr;
    // Rows below the storey are read only when they exist; every other
    // level is read as it is written.
    switch (uroven) {
    case TUroven::Drevina: return radek.DrevinaKdyzJe();
    case TUroven::Poskozeni: return radek.PoskozeniKdyzJe();
    case TUroven::Zalesneni: return radek.ZalesneniKdyzJe();
    // Forest-record and land rows take this path too, so reading them uses the same Vzdy getters
    // as writing them.
    default: return PrvekProZapis(radek, uroven);
    }
}

TElement* PrvekProZapis(TLHCPrezCele& radek, TUroven uroven)
{
    TLHC* lhc = radek.LHC;
    if (!lhc)
        return nullptr;
    switch (uroven) {
    case TUroven::Radek: return &radek;
    case TUroven::LHC: return lhc;
    case TUroven::Oddeleni: return lhc->AktualniOddeleniVzdy();
    case TUroven::Dilec: return lhc->AktualniDilecVzdy();
    case TUroven::Porost: return lhc->AktualniPorostVzdy();
    case TUroven::ZvlSt: return lhc->AktualniZvlStVzdy();
    case TUroven::Skupina: return lhc->AktualniPorostniSkupinaVzdy();
    case TUroven::Etaz: return lhc->AktualniEtazVzdy();
    case TUroven::Drevina: return lhc->AktualniDrevinaVzdy();
    case TUroven::Poskozeni: return lhc->AktualniPoskozeniVzdy();
    case TUroven::Zalesneni: return lhc->AktualniZalesneniVzdy();
    case TUroven::Evidence: return lhc->AktualniRadekLHEvidenceVzdy();
    case TUroven::Bezlesi: return lhc->AktualniBezlesiVzdy();
    case TUroven::JinyPozemek: return lhc->AktualniJinyPozemekVzdy();
    case TUroven::Ostatni: return lhc->AktualniOstatniVzdy();
    // Looked up and never created, so this level can be nullptr even for a write; PisSloupec then
    // does nothing.
    case TUroven::Majetek: return MajetekPorostu(lhc->AktualniPorostVzdy());
    }
    return nullptr;
}

// The result type depends on the kind alone: qint64 for Int and Bool, double for Real, QString for
// Text. An unset value becomes 0, 0.0 or an empty text, which is how callers obtain the neutral
// value.
TPropValue Prevedena(const TPropValue& hodnota, TDruhSloupce druh)
{
    const auto* cele = std::get_if<qint64>(&hodnota);
    const auto* realne = std::get_if<double>(&hodnota);
    const auto* text = std::get_if<QString>(&hodnota);
    switch (druh) {
    case TDruhSloupce::Int:
    case TDruhSloupce::Bool: {
        // Reals are rounded, not cut off: 2.6 gives 3. Text must be a whole number, blanks around
        // it allowed; "2.5" or a word does not parse and gives 0.
        qint64 n = 0;
        if (cele)
            n = *cele;
        else if (realne)
            n = qint64(platform::RoundHalfEven(*realne));
        else if (text)
            n = text->trimmed().toLongLong();
        return druh == Bool ? TPropValue(qint64(n != 0)) : TPropValue(n);
    }
    case TDruhSloupce::Real:
        if (realne)
            return *realne;
        if (cele)
            return double(*cele);
        if (text)
            return platform::ParseNumber(*text);
        return 0.0;
    case TDruhSloupce::Text:
        if (text)
            return *text;
        if (cele)
            return QString::number(*cele);
        if (realne)
            return platform::FormatGeneral(*realne);
        return QString();
    }
    return {};
}

static TPropValue NeutralniHodnota(const TSloupec& sloupec)
{
    // A value set by Prazdna is returned as it stands, without conversion, so it must already have
    // the type of the column's kind.
    if (!std::holds_alternative<std::monostate>(sloupec.Neutralni))
        return sloupec.Neutralni;
    return Prevedena(TPropValue{}, sloupec.Druh);
}

TPropValue HodnotaVlastnosti(TElement* prvek, const QString& jmeno, TDruhSloupce druh)
{
    if (!prvek)
        return Prevedena(TPropValue{}, druh);
    const framework::TPropInfo* info = prvek->ClassInfo().FindPropInfo(jmeno);
    if (!info || !info->CanRead())
        return Prevedena(TPropValue{}, druh);
    return Prevedena(framework::GetPropValue(*prvek, *info), druh);
}

// The std::get in these three helpers relies on HodnotaVlastnosti returning the type of the kind
// asked for, even for a null element or an unknown property; any other type would throw.
QString TextV(TElement* prvek, const char* jmeno)
{
    return std::get<QString>(HodnotaVlastnosti(prvek, QString::fromLatin1(jmeno), Text));
}
qint64 CisloV(TElement* prvek, const char* jmeno)
{
    return std::get<qint64>(HodnotaVlastnosti(prvek, QString::fromLatin1(jmeno), Int));
}
double RealV(TElement* prvek, const char* jmeno)
{
    return std::get<double>(HodnotaVlastnosti(prvek, QString::fromLatin1(jmeno), Real));
}

void NastavVlastnost(TElement& prvek, const QString& jmeno, const TPropValue& hodnota)
{
    const framework::TPropInfo* info = prvek.ClassInfo().FindPropInfo(jmeno);
    if (!info || !info->CanWrite())
        return;
    using framework::TTypeKind;
    // The target property's kind decides the conversion, not the column's: the number 5 written to
    // a text property arrives as "5". Kinds not listed below are written as integers.
    TDruhSloupce druh = Int;
    switch (info->Kind) {
    case TTypeKind::tkFloat: druh = Real; break;
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString: druh = Text; break;
    default: druh = Int; break;
    }
    framework::SetPropValue(prvek, *info, Prevedena(hodnota, druh));
}

TPropValue CtiSloupec(TLHCPrezCele& radek, const TSloupec& sloupec)
{
    // Must stay ahead of the rules, which dereference the unit without testing it.
    if (!radek.LHC)
        return NeutralniHodnota(sloupec);
    TElement* prvek = sloupec.VzdyPriCteni ? PrvekProZapis(radek, sloupec.Uroven)
                                           : PrvekProCteni(radek, sloupec.Uroven);
    // Both checks come before the null test because they give their own answer for an empty level:
    // -1 for the colour, 0 for the name.
    if (sloupec.Kontrola == TSloupec::TKontrola::Barva) {
        auto* lesni = dynamic_cast<TObecnyLesniPrvek*>(prvek);
        return qint64(lesni ? BarvaNaCislo(BarvaVlastnosti(lesni, sloupec.Cteni)) : -1);
    }
    if (sloupec.Kontrola == TSloupec::TKontrola::Nazev) {
        const QString nazev = std::get<QString>(HodnotaVlastnosti(prvek, sloupec.Cteni, Text));
        return qint64(!nazev.isEmpty() && !nazev.startsWith(QLatin1Char('*')) ? 1 : 0);
    }
    // A rule also runs when the level is empty and receives nullptr, so the column's Neutralni is
    // not used for it.
    if (sloupec.VlastniCteni)
        return Prevedena(sloupec.VlastniCteni(radek, prvek), sloupec.Druh);
    if (!prvek)
        return NeutralniHodnota(sloupec);
    return HodnotaVlastnosti(prvek, sloupec.Cteni, sloupec.Druh);
}

void PisSloupec(TLHCPrezCele& radek, const TSloupec& sloupec, const TPropValue& hodnota)
{
    if (!radek.LHC)
        return;
    TElement* prvek = PrvekProZapis(radek, sloupec.Uroven);
    if (!prvek)
        return;
    // A rule takes precedence over a named property and gets the value already converted, so it
    // may call std::get for its kind. It runs whatever the value is, so an action written with
    // False is carried out as well.
    if (sloupec.VlastniZapis)
        sloupec.VlastniZapis(radek, *prvek, Prevedena(hodnota, sloupec.Druh));
    else if (!sloupec.Zapis.isEmpty())
        NastavVlastnost(*prvek, sloupec.Zapis, hodnota);
}

} // namespace forest
