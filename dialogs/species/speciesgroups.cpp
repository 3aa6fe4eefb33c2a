#include "dialogs/species/speciesgroups.h"

#include "dialogs/species/speciestables.h"
#include "platform/ui/interaction.h"

#include <array>

namespace dialogs {
namespace {

// First three characters, a-z upper-cased, two characters padded with a blank.
QString KodTabulky(const QString& kod)
{
    QString s = kod.left(3);
    for (QChar& c : s)
        c = UpCaseAscii(c);
    if (s.size() == 2)
        s += QLatin1Char(' ');
    return s;
}

// 0-based position in the first `count` entries of the species table; -1 when absent.
int Pozice(const QString& kod, int count)
{
    const auto& table = TabulkaDrevin();
    for (int i = 0; i < count; ++i)
        if (kod == QLatin1String(table[i].Kod))
            return i;
    return -1;
}

QString NormalizovanyKod(const QString& kod)
{
    QString s = kod;
    NormalizujKodDreviny(s);
    return s;
}

} // namespace

QChar UpCaseAscii(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(char16_t(c.unicode() - 32)) : c;
}

int SkupinaRTDreviny(const QString& kod)
{
    const int at = Pozice(KodTabulky(kod), kSpeciesCount);
    return at < 0 ? kGroupNotFound : TabulkaDrevin()[at].SkupinaRT;
}

int TridaDrevinyRm(const QString& kod)
{
    const int at = Pozice(KodTabulky(kod), kSpeciesCount);
    return at < 0 ? kGrowthClassNotFound : TabulkaDrevin()[at].TridaRm;
}

int SkupinaRTzTridyRm(int trida)
{
    static constexpr std::array<int, 5> groups = {0, 1, 5, 4, 14};
    return trida >= 0 && trida < 5 ? groups[trida] : kGroupNotFound;
}

QString ZkratkaSkupinyRT(int skupina)
{
    static const std::array<const char*, 15> names = {"SM ", "BO ", "MD ", "JD ", "DB ", "BK ", "JS ", "BR ",
                                                      "OL ", "TP ", "HB ", "AK ", "DG ", "KR ", "XXX"};
    return QLatin1String(skupina >= 0 && skupina < 15 ? names[skupina] : names[kGroupNotFound]);
}

void NormalizujKodDreviny(QString& kod)
{
    QString s = kod.left(3);
    s.remove(QLatin1Char(' '));
    for (QChar& c : s)
        c = UpCaseAscii(c);
    if (s.size() < 2)
        platform::Ui().Warn(QStringLiteral("Chybné zadání dřeviny"));
    if (s.size() == 2)
        s += QLatin1Char(' ');
    kod = s;
}

int IndexDreviny(const QString& kod)
{
    const int at = Pozice(NormalizovanyKod(kod), kSpeciesIndexCount);
    return at < 0 ? kSpeciesNotFound : at + 1;
}

int SkupinaDreviny(const QString& kod)
{
    const int at = Pozice(NormalizovanyKod(kod), kSpeciesIndexCount);
    return at < 0 ? kGroupNotFound : TabulkaDrevin()[at].SkupinaIndexu;
}

int CisloStareDreviny(int index)
{
    return index >= 1 && index <= kSpeciesIndexCount ? TabulkaDrevin()[index - 1].StaryKod : 0;
}

int IndexStareDreviny(int staryKod)
{
    if (staryKod == 0)
        return 0;
    for (int i = 1; i <= kSpeciesIndexCount; ++i)
        if (CisloStareDreviny(i) == staryKod)
            return i;
    return kSpeciesNotFound;
}

QString ZkratkaStareDreviny(int staryKod)
{
    const int index = IndexStareDreviny(staryKod);
    if (index < 1 || index > kSpeciesIndexCount)
        return QStringLiteral("   ");
    return QLatin1String(TabulkaDrevin()[index - 1].Kod);
}

} // namespace dialogs
