#include "dialogs/species/speciesgroups.h"

#include "dialogs/species/speciestables.h"
#include "platform/ui/interaction.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace dialogs {
namespace {

// A code of at most three characters below 128 packed into one number, the
// length in the top byte; -1 for any other code (no entry has one).
qint32 ZabalenyKod(QStringView kod)
{
    if (kod.size() > 3)
        return -1;
    qint32 klic = qint32(kod.size()) << 24;
    for (qsizetype i = 0; i < kod.size(); ++i) {
        if (kod[i].unicode() >= 128)
            return -1;
        klic |= qint32(kod[i].unicode()) << (8 * (2 - i));
    }
    return klic;
}

// The first three characters, a-z upper-cased, two characters padded with
// a blank, packed. Species codes are looked up for every volume and group
// of every species row, so this makes no string.
qint32 KlicTabulky(const QString& kod)
{
    char16_t znaky[3];
    const qsizetype delka = std::min<qsizetype>(kod.size(), 3);
    for (qsizetype i = 0; i < delka; ++i)
        znaky[i] = UpCaseAscii(kod[i]).unicode();
    if (delka == 2) {
        znaky[2] = u' ';
        return ZabalenyKod(QStringView(znaky, 3));
    }
    return ZabalenyKod(QStringView(znaky, delka));
}

// The position of each packed code in the first `Count` entries of the
// species table (the first of equal codes).
template <int Count>
const QHash<qint32, int>& IndexKodu()
{
    static const QHash<qint32, int> index = [] {
        QHash<qint32, int> h;
        const auto& table = TabulkaDrevin();
        for (int i = 0; i < Count; ++i)
            if (const qint32 klic = ZabalenyKod(QString::fromLatin1(table[i].Kod)); klic >= 0 && !h.contains(klic))
                h.insert(klic, i);
        return h;
    }();
    return index;
}

// 0-based position in the first `Count` entries of the species table; -1 when absent.
template <int Count>
int Pozice(qint32 klic)
{
    return klic < 0 ? -1 : IndexKodu<Count>().value(klic, -1);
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
    const int at = Pozice<kSpeciesCount>(KlicTabulky(kod));
    return at < 0 ? kGroupNotFound : TabulkaDrevin()[at].SkupinaRT;
}

int TridaDrevinyRm(const QString& kod)
{
    const int at = Pozice<kSpeciesCount>(KlicTabulky(kod));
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
    const int at = Pozice<kSpeciesIndexCount>(ZabalenyKod(NormalizovanyKod(kod)));
    return at < 0 ? kSpeciesNotFound : at + 1;
}

int SkupinaDreviny(const QString& kod)
{
    const int at = Pozice<kSpeciesIndexCount>(ZabalenyKod(NormalizovanyKod(kod)));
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
