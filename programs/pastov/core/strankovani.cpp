/*
 * Reads the layout lines of a report template into heights, then walks the stands in report order
 * and adds up their heights to find the page each one falls on. CtiRozvrh and CtiRozvrhZTextu fill
 * a TRozvrhSestavy that PrecislujStranky takes as given, so the layout has to be read first. The
 * page numbers go into STRANKA of the Ses table within one write batch.
 */
#include "programs/pastov/core/strankovani.h"

#include "programs/pastov/core/databaze.h"
#include "programs/pastov/core/poradi.h"

#include "platform/db/table.h"
#include "platform/db/writebatch.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <stdexcept>

namespace pastov {
namespace {

// A field of a layout line as an integer; `vychozi` when it is none.
int Pole(const QStringList& pole, int cislo, int vychozi)
{
    // Fields count from 1. A field beyond the end of the line reads as an empty text, so a short
    // line simply gets the default.
    bool ok = false;
    const int v = pole.value(cislo - 1).trimmed().toInt(&ok);
    return ok ? v : vychozi;
}

} // namespace

void CtiRozvrhZTextu(const QString& text, TRozvrhSestavy& r)
{
    // Only the section heights start afresh; the page values and group maps keep what an earlier
    // template gave.
    r.Sekce.fill(0);
    for (const QString& radek : text.split(QLatin1Char('\n'))) {
        const QStringList pole = radek.trimmed().split(QLatin1Char(','));
        if (pole.value(0).trimmed() != QLatin1String("I"))
            continue;
        const QString druh = pole.value(1).trimmed();
        if (druh == QLatin1String("2")) {
            r.VyskaStranky = Pole(pole, 5, 1200);
            r.HorniRezerva = Pole(pole, 8, 0);
            r.DolniRezerva = Pole(pole, 9, 0);
        } else if (druh == QLatin1String("3")) {
            const int n = Pole(pole, 3, -1);
            // The number indexes a fixed array, so others are dropped. "I,3,2,1,40" sets Sekce[2]
            // to 40, while "I,3,2,0,40" sets it to 0.
            if (n >= 0 && n < int(r.Sekce.size()))
                r.Sekce[std::size_t(n)] = pole.value(3).trimmed() != QLatin1String("0") ? Pole(pole, 5, 0) : 0;
        } else if (druh == QLatin1String("4")) {
            const int n = Pole(pole, 3, -1);
            if (n < 0)
                continue;
            // A header or footer not above 0 in its flag field leaves an entry from an earlier
            // template in place.
            if (Pole(pole, 5, 0) > 0)
                r.HlavickaSkupiny[n] = Pole(pole, 6, 0);
            if (Pole(pole, 7, 0) > 0)
                r.PatickaSkupiny[n] = Pole(pole, 8, 0);
        }
    }
}

void CtiRozvrh(const QString& sablona, TRozvrhSestavy& r)
{
    QFile f(sablona);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Sestavu %1 nelze přečíst.").arg(sablona).toStdString());
    CtiRozvrhZTextu(QString::fromUtf8(f.readAll()), r);
}

void PrecislujStranky(TDatabaze& db, const TRozvrhSestavy& r, const QString& sablona)
{
    // One of the two entries is enough; the other then counts as height 0.
    if (!r.HlavickaSkupiny.count(1) && !r.PatickaSkupiny.count(1))
        throw std::runtime_error(QStringLiteral("Sestava %1 nemá skupinu 1 (porost), stránky nelze očíslovat.")
                                     .arg(QFileInfo(sablona).fileName())
                                     .toStdString());
    const int hlavicka = r.HlavickaSkupiny.count(1) ? r.HlavickaSkupiny.at(1) : 0;
    const int paticka = r.PatickaSkupiny.count(1) ? r.PatickaSkupiny.at(1) : 0;
    platform::db::TWriteBatch davka(db.Slozka());
    platform::db::TTable& ses = db.Tabulka(ETabulkaDb::Ses);
    int strana = 1;
    bool novaStrana = true;
    int prenesena = 0;
    int pouzito = 0;
    for (const TPoradiPorostu& p : PorostyVPoradi(db, false)) {
        if (novaStrana) {
            // Section 0 takes room on page 1 only, section 1 on every page. The stand that opened
            // a new page was not yet counted there, so its height comes in as prenesena.
            pouzito = r.HorniRezerva + (strana == 1 ? r.Sekce[0] : 0) + r.Sekce[1] + prenesena;
            novaStrana = false;
        }
        // The range must be set before the height is worked out, because the height depends on the
        // row count of this one stand.
        ses.SetRange({p.Klic}, {p.Klic});
        const int h = hlavicka + ses.RecordCount() * r.Sekce[2] + paticka;
        // The stand that reaches the limit moves to the next page itself. With a page of 1200,
        // Sekce[4] 30, a bottom reserve of 50 and a stand of 200, it stays while pouzito is below
        // 920; at 920 strana goes up before its rows are written.
        if (pouzito + h + r.Sekce[4] + r.DolniRezerva >= r.VyskaStranky) {
            ++strana;
            novaStrana = true;
            prenesena = h;
        } else {
            pouzito += h;
        }
        for (ses.First(); !ses.Eof(); ses.Next()) {
            // Rows that already carry the right page are not rewritten.
            if (ses.FieldByName(QStringLiteral("STRANKA")).AsInteger() == strana
                && !ses.FieldByName(QStringLiteral("STRANKA")).IsNull())
                continue;
            ses.Edit();
            ses.FieldByName(QStringLiteral("STRANKA")).SetValue(strana);
            ses.Post();
        }
    }
    ses.CancelRange();
    davka.Commit();
}

} // namespace pastov
