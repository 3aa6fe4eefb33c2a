#include "forest/codelists/rustovetabulky.h"

#include "forest/codelists/kura.h"
#include "forest/codelists/tabulka.h"

#include "dialogs/species/speciesgroups.h"
#include "platform/text/rounding.h"

#include <algorithm>
#include <map>
#include <tuple>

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
    // The values of a group, site class, decade and rotation are looked up
    // once while the table's rows stay as they are: every species row of a
    // walk asks for them.
    using TKlic = std::tuple<QString, qint32, qint32, qint32>;
    thread_local std::pair<const platform::db::TTable*, quint64> tabulkaNalezenych{nullptr, 0};
    thread_local std::map<TKlic, TPrirustky> nalezene;
    constexpr std::size_t kNejvice = 100000;
    const std::pair<const platform::db::TTable*, quint64> tabulka{&t, t.ChangeStamp()};
    if (tabulka != tabulkaNalezenych || nalezene.size() >= kNejvice) {
        nalezene.clear();
        tabulkaNalezenych = tabulka;
    }
    auto [it, nova] = nalezene.try_emplace(TKlic{skupina, bonitaA, d, r});
    if (nova) {
        // A key that the table lacks gives 0: the row the table was left
        // on belongs to another species, site class or age.
        auto hodnota = [&t](const char* sloupec) { return t.FieldByName(QString::fromLatin1(sloupec)).AsFloat(); };
        if (t.FindKey({skupina, bonitaA, d, d + 5}))
            it->second.BeznyPrirustek = qint32(platform::RoundHalfEven(hodnota("BEZNPRIR")));
        if (r >= 1 && t.FindKey({skupina, bonitaA, std::max(d, 40), r})) {
            it->second.PrumernyVObmyti = qint32(platform::RoundHalfEven(hodnota("Z_HR_H") / r));
            it->second.CelkovyPrumerny = qint32(platform::RoundHalfEven(hodnota("CELKPROD") / r));
        }
    }
    p = it->second;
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
