#include "forest/model/lookups.h"

#include "framework/kernel/propaccess.h"
#include "platform/text/numbers.h"

namespace forest {

std::optional<QString> ZCiselniku(TObecnyLesniPrvek& prvek, TCis tabulka, const char* klicovySloupec,
                                  const QString& klic, const char* vyslednySloupec)
{
    tciselnik* ciselnik = CiselnikPrvku(&prvek);
    if (!ciselnik)
        return std::nullopt;
    return tciselnik::HodnotaZCiselniku(ciselnik->Tabulka(tabulka), QString::fromLatin1(klicovySloupec), klic, false,
                                        QString::fromLatin1(vyslednySloupec));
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

double Realne(framework::TElement& e, const char* vlastnost)
{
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
