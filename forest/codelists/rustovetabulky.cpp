#include "forest/codelists/rustovetabulky.h"

#include "forest/codelists/kura.h"
#include "forest/codelists/tabulka.h"

#include "dialogs/species/speciesgroups.h"
#include "platform/text/rounding.h"

#include <algorithm>

namespace forest {

TPrirustky HodnotyZRustovychTabulek(TTabulka* rustTab, const QString& drevina, qint32 vek, qint32 obmyti,
                                    qint32 bonitaA, bool bezKury)
{
    TPrirustky p;
    if (!rustTab)
        return p;
    platform::db::TTable& t = rustTab->Table();
    if (!t.Active())
        t.Open();
    const QString skupina =
        dialogs::ZkratkaSkupinyRT(dialogs::SkupinaRTzTridyRm(dialogs::TridaDrevinyRm(drevina))).trimmed();
    const qint32 d = std::min(vek / 10 * 10, 120);
    const qint32 r = std::min(obmyti / 5 * 5, 130);
    // A key that the table lacks gives 0: the row the table was left on
    // belongs to another species, site class or age.
    auto hodnota = [&t](const char* sloupec) { return t.FieldByName(QString::fromLatin1(sloupec)).AsFloat(); };
    if (t.FindKey({skupina, bonitaA, d, d + 5}))
        p.BeznyPrirustek = qint32(platform::RoundHalfEven(hodnota("BEZNPRIR")));
    if (r >= 1 && t.FindKey({skupina, bonitaA, std::max(d, 40), r})) {
        p.PrumernyVObmyti = qint32(platform::RoundHalfEven(hodnota("Z_HR_H") / r));
        p.CelkovyPrumerny = qint32(platform::RoundHalfEven(hodnota("CELKPROD") / r));
    }
    if (bezKury) {
        p.BeznyPrirustek = SKurouNaBezKury(p.BeznyPrirustek, drevina);
        p.PrumernyVObmyti = SKurouNaBezKury(p.PrumernyVObmyti, drevina);
        p.CelkovyPrumerny = SKurouNaBezKury(p.CelkovyPrumerny, drevina);
    }
    return p;
}

QString PLTproLT(const QString& lesniTyp, TTabulka* tabulka)
{
    const QString kod = QString(lesniTyp).remove(QLatin1Char(' ')).toUpper();
    if (!tabulka)
        return {};
    platform::db::TTable& t = tabulka->Table();
    try {
        if (!t.Active())
            t.Open();
        if (t.IsEmpty())
            return {};
        if (kod.size() <= 2)
            return QStringLiteral("***");
        const QString presne = QLatin1Char(',') + kod + QLatin1Char(',');
        const QString skupina = QLatin1Char(',') + kod.left(2) + QLatin1Char(',');
        QString odpovedPresna;
        QString odpovedSkupiny;
        bool maPresnou = false;
        bool maSkupinu = false;
        for (t.First(); !t.Eof(); t.Next()) {
            QString lt = t.FieldByName(QStringLiteral("LT")).AsString().remove(QLatin1Char(' '));
            if (lt.isEmpty())
                continue;
            if (!lt.startsWith(QLatin1Char(',')))
                lt.prepend(QLatin1Char(','));
            if (!lt.endsWith(QLatin1Char(',')))
                lt.append(QLatin1Char(','));
            const QString plt = t.FieldByName(QStringLiteral("PLT")).AsString().remove(QLatin1Char(' '));
            if (lt.contains(presne)) {
                odpovedPresna = plt;
                maPresnou = true;
            }
            if (lt.contains(skupina)) {
                odpovedSkupiny = plt;
                maSkupinu = true;
            }
        }
        if (maPresnou)
            return odpovedPresna;
        return maSkupinu ? odpovedSkupiny : QStringLiteral("***");
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace forest
