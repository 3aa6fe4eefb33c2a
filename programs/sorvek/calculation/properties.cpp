/*
 * Reads a model element's property by name as text, whole number or real number, with a plain
 * default instead of an error when the property is missing or unreadable. Popis finds the
 * property's description once per class and name and remembers it. The numeric readers first ask
 * for the value as a number and turn to the text only when that gives nothing usable.
 */
#include "programs/sorvek/calculation/properties.h"

#include "framework/kernel/propaccess.h"
#include "framework/kernel/strutils.h"
#include "storage/paradox98/cislasloupcu.h"
#include "platform/text/numbers.h"

#include <limits>
#include <unordered_map>
#include <utility>

namespace sorvek {

namespace {

// Compares the name by address, not by its characters. Callers should pass string literals: a
// buffer refilled with another name would still find the description of the first.
struct TKlicVlastnosti {
    const framework::TClassInfo* Trida;
    const char* Jmeno;
    bool operator==(const TKlicVlastnosti&) const = default;
};

struct THashVlastnosti {
    size_t operator()(const TKlicVlastnosti& k) const
    {
        return std::hash<const void*>()(k.Trida) * 31 + std::hash<const void*>()(k.Jmeno);
    }
};

// The description of the element's property of that name; nullptr when its
// class has none.
const framework::TPropInfo* Popis(framework::TElement& e, const char* vlastnost)
{
    // Each thread keeps its own map, so no lock is needed. A property the class lacks is
    // remembered too, as nullptr.
    thread_local std::unordered_map<TKlicVlastnosti, const framework::TPropInfo*, THashVlastnosti> popisy;
    const framework::TClassInfo& trida = e.ClassInfo();
    const auto [it, novy] = popisy.try_emplace(TKlicVlastnosti{&trida, vlastnost}, nullptr);
    if (novy)
        it->second = trida.FindPropInfo(QString::fromLatin1(vlastnost));
    return it->second;
}

// The whole number or the real number the property's text reads as, without the text.
std::optional<framework::TPropValue> Cislo(framework::TElement& e, const framework::TPropInfo* info)
{
    return info ? storage::CisloVlastnosti(e, *info) : std::nullopt;
}

} // namespace

QString CtiText(framework::TElement& e, const char* vlastnost)
{
    const framework::TPropInfo* info = Popis(e, vlastnost);
    return info ? framework::GetPropInfoText(&e, *info) : QString();
}

qint32 CtiCislo(framework::TElement& e, const char* vlastnost)
{
    // A real number, or a whole one outside the 32-bit range, is not cut down here but goes on to
    // the text reading below.
    if (const auto x = Cislo(e, Popis(e, vlastnost)))
        if (const qint64* n = std::get_if<qint64>(&*x);
            n && *n >= std::numeric_limits<qint32>::min() && *n <= std::numeric_limits<qint32>::max())
            return qint32(*n);
    try {
        return framework::StrToIntOrZero(CtiText(e, vlastnost));
    } catch (...) {
        return 0;
    }
}

double CtiRealne(framework::TElement& e, const char* vlastnost)
{
    if (const auto x = Cislo(e, Popis(e, vlastnost))) {
        // Whole numbers are widened, so a property holding 5 reads as 5.0.
        if (const qint64* n = std::get_if<qint64>(&*x))
            return double(*n);
        return std::get<double>(*x);
    }
    bool ok = false;
    const double x = platform::ParseNumber(CtiText(e, vlastnost), &ok);
    return ok ? x : 0.0;
}

QString NazevKatastru(framework::TElement& e)
{
    // A name beginning with an asterisk is replaced whole by "xx"; an empty name stays empty.
    const QString nazev = CtiText(e, "NazevKatastru");
    return nazev.startsWith(QLatin1Char('*')) ? QStringLiteral("xx") : nazev;
}

} // namespace sorvek
