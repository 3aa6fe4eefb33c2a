#include "forest/model/lookups.h"

#include "forest/base/obecnylesniprvek.h"
#include "framework/kernel/propaccess.h"
#include "framework/kernel/strutils.h"
#include "platform/text/numbers.h"

#include <QByteArray>
#include <QHashFunctions>

#include <limits>
#include <unordered_map>

namespace forest {

// The values kept while a TPametCiselniku lives: by the code-list object,
// the table, both columns and the key.
struct TPametCiselniku::THodnoty {
    struct TKlic {
        const tciselnik* Ciselnik;
        TCis Tabulka;
        QByteArray Klicovy, Vysledny;
        QString Klic;
        bool operator==(const TKlic&) const = default;
    };
    struct THash {
        std::size_t operator()(const TKlic& k) const
        {
            return qHashMulti(0, k.Ciselnik, int(k.Tabulka), k.Klicovy, k.Vysledny, k.Klic);
        }
    };
    std::unordered_map<TKlic, QString, THash> Nalezene;
};

namespace {
thread_local TPametCiselniku::THodnoty* pametCiselniku = nullptr;
}

TPametCiselniku::TPametCiselniku() : hodnoty_(std::make_unique<THodnoty>()), predchozi_(pametCiselniku)
{
    pametCiselniku = hodnoty_.get();
}

TPametCiselniku::~TPametCiselniku() { pametCiselniku = predchozi_; }

std::optional<QString> ZCiselniku(TObecnyLesniPrvek& prvek, TCis tabulka, const char* klicovySloupec,
                                  const QString& klic, const char* vyslednySloupec)
{
    tciselnik* ciselnik = CiselnikPrvku(&prvek);
    if (!ciselnik)
        return std::nullopt;
    const auto hledej = [&] {
        return tciselnik::HodnotaZCiselniku(ciselnik->Tabulka(tabulka), QString::fromLatin1(klicovySloupec), klic,
                                            false, QString::fromLatin1(vyslednySloupec));
    };
    if (!pametCiselniku)
        return hledej();
    // The names are compared by their text: the look-up's key holds them
    // without copying, the kept entry with its own copy.
    TPametCiselniku::THodnoty::TKlic k{ciselnik, tabulka, QByteArray::fromRawData(klicovySloupec, qstrlen(klicovySloupec)),
                                       QByteArray::fromRawData(vyslednySloupec, qstrlen(vyslednySloupec)), klic};
    auto& nalezene = pametCiselniku->Nalezene;
    if (const auto it = nalezene.find(k); it != nalezene.end())
        return it->second;
    QString hodnota = hledej();
    k.Klicovy = QByteArray(klicovySloupec);
    k.Vysledny = QByteArray(vyslednySloupec);
    nalezene.emplace(std::move(k), hodnota);
    return hodnota;
}

QString ZCiselnikuNeboPrazdne(TObecnyLesniPrvek& prvek, TCis tabulka, const char* klicovySloupec, const QString& klic,
                              const char* vyslednySloupec)
{
    return ZCiselniku(prvek, tabulka, klicovySloupec, klic, vyslednySloupec).value_or(QString());
}

bool JeOznacenaChyba(const QString& text)
{
    return text.startsWith(QLatin1String("*zz1*")) || text.startsWith(QLatin1String("*zz2*"))
           || text.contains(QLatin1String("*zz3*"));
}

namespace {

// The property of that name of a forest element's class; nullptr for a
// class without it. Keyed by the class and the name's address, the entry
// keeps the name itself so that another name met later at the same address
// (a name built for one call) is looked up anew.
const framework::TPropInfo* VlastnostTridy(const framework::TClassInfo& trida, const char* vlastnost)
{
    struct TKlic {
        const framework::TClassInfo* Trida;
        const char* Nazev;
        bool operator==(const TKlic&) const = default;
    };
    struct THash {
        std::size_t operator()(const TKlic& k) const
        {
            return std::hash<const void*>()(k.Trida) * 31 + std::hash<const void*>()(k.Nazev);
        }
    };
    struct TNalezena {
        QByteArray Nazev;
        const framework::TPropInfo* Vlastnost;
    };
    thread_local std::unordered_map<TKlic, TNalezena, THash> nalezene;
    TNalezena& n = nalezene[TKlic{&trida, vlastnost}];
    if (n.Nazev.isNull() || n.Nazev != vlastnost)
        n = {QByteArray(vlastnost), trida.FindPropInfo(QString::fromLatin1(vlastnost))};
    return n.Vlastnost;
}

} // namespace

const framework::TPropInfo* VlastnostLesnihoPrvku(framework::TElement& e, const char* vlastnost)
{
    return e.Is<TObecnyLesniPrvek>() ? VlastnostTridy(e.ClassInfo(), vlastnost) : nullptr;
}

QString Text(framework::TElement& e, const char* vlastnost)
{
    if (!e.Is<TObecnyLesniPrvek>())
        return e.GetPropertyAsString(QString::fromLatin1(vlastnost));
    const framework::TPropInfo* info = VlastnostTridy(e.ClassInfo(), vlastnost);
    return info ? framework::GetPropInfoText(&e, *info) : QString();
}

qint32 Cislo(framework::TElement& e, const char* vlastnost)
{
    if (!e.Is<TObecnyLesniPrvek>())
        return e.GetPropertyAsInteger(QString::fromLatin1(vlastnost));
    const framework::TPropInfo* info = VlastnostTridy(e.ClassInfo(), vlastnost);
    if (!info)
        return 0;
    try {
        // A whole number within range reads as its text would, without it.
        if (info->Kind == framework::TTypeKind::tkInteger && info->CanRead()) {
            const framework::TPropValue v = info->Read(e);
            if (const qint64* n = std::get_if<qint64>(&v);
                n && *n >= std::numeric_limits<qint32>::min() && *n <= std::numeric_limits<qint32>::max())
                return qint32(*n);
        }
        return framework::StrToIntOrZero(framework::GetPropInfoText(&e, *info));
    } catch (...) {
        return 0;
    }
}

double Realne(framework::TElement& e, const char* vlastnost)
{
    // A float property reads as the number its text would read back as,
    // found without the text.
    const framework::TPropInfo* info = VlastnostLesnihoPrvku(e, vlastnost);
    if (info && info->Kind == framework::TTypeKind::tkFloat && info->CanRead()) {
        framework::TPropValue v;
        try {
            v = info->Read(e);
        } catch (...) {
            return 0.0; // its text is the error text, which reads as no number
        }
        const double* x = std::get_if<double>(&v);
        if (const std::optional<double> y = platform::GeneralFormValue(x ? *x : 0.0))
            return *y;
        bool ok = false;
        const double z = platform::ParseNumber(framework::PropValueText(*info, v), &ok);
        return ok ? z : 0.0;
    }
    bool ok = false;
    const double x = platform::ParseNumber(Text(e, vlastnost), &ok);
    return ok ? x : 0.0;
}

void NastavRealne(framework::TElement& e, const char* vlastnost, double x)
{
    if (const framework::TPropInfo* info = e.ClassInfo().FindPropInfo(QLatin1String(vlastnost)))
        framework::SetPropValue(e, *info, framework::TPropValue(x));
}

qint32 CisloNeboNula(const QString& text)
{
    bool ok = false;
    const qint32 n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace forest
