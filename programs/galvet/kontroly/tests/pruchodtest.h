#pragma once
// A small compartment built in memory, walked with a chosen set of checks;
// the findings are the error table's rows as the batch command prints them.
#include "programs/galvet/kontroly/chyby.h"
#include "programs/galvet/kontroly/pruchod.h"

#include "forest/model/tests/modeltree.h"
#include "platform/db/table.h"
#include "platform/ui/scriptedinteraction.h"

#include <QTemporaryDir>

#include <functional>
#include <span>

namespace galvet {

// A row with its fields separated by "|".
inline QString R(const char* pole)
{
    return QString::fromUtf8(pole).replace(QLatin1Char('|'), QLatin1Char('\t'));
}

// One case of a table: the unit built, the codes enabled, the rows (fields
// separated by "|" or tabs) and the message boxes expected.
struct TPripad {
    const char* Nazev;
    QList<int> Kody;
    std::function<void(forest::TLHC&)> Stavba;
    QStringList Radky;
    QStringList Zpravy = {};
};

class PruchodTest : public forest::ModelTest {
protected:
    // The rows of a walk over the unit's current compartment with `kody` enabled.
    QStringList Zkontroluj(forest::TLHC& lhc, const QList<int>& kody)
    {
        platform::db::TTable t;
        VytvorTabulkuChyb(t, tmp.path());
        KontrolujOddeleni(*lhc.AktualniOddeleniKdyzJe(), t, SeberPovolene(kody));
        QStringList radky;
        for (t.First(); !t.Eof(); t.Next())
            radky << RadekChyby(t);
        return radky;
    }

    // Rows one a line, readable in a failure.
    static std::string Text(const QStringList& radky) { return radky.join(QLatin1Char('\n')).toStdString(); }

    // Every message and question of the last walk, for a failure's report.
    QStringList Udalosti() const
    {
        QStringList udalosti;
        for (const auto& u : ui.Events())
            udalosti << u.kind + QLatin1Char(':') + u.text;
        return udalosti;
    }

    // Each case over a unit of its own from `celek`: its rows, then its
    // message boxes (informations and errors).
    void OverPripady(std::span<const TPripad> pripady, const std::function<framework::TOwned<forest::TLHC>()>& celek)
    {
        for (const TPripad& p : pripady) {
            auto lhc = celek();
            p.Stavba(*lhc);
            ui.Clear();
            QStringList radky;
            for (const QString& r : p.Radky)
                radky << QString(r).replace(QLatin1Char('|'), QLatin1Char('\t'));
            EXPECT_EQ(Text(Zkontroluj(*lhc, p.Kody)), Text(radky)) << p.Nazev << "\n" << Text(Udalosti());
            EXPECT_EQ(Text(ui.Texts("inform") + ui.Texts("error")), Text(p.Zpravy)) << p.Nazev;
        }
    }

    QTemporaryDir tmp;
    platform::ScriptedInteraction ui;
};

} // namespace galvet
