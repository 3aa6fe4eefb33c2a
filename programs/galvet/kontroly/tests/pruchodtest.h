#pragma once
// A small compartment built in memory, walked with a chosen set of checks;
// the findings are the error table's rows as the batch command prints them.
#include "programs/galvet/kontroly/chyby.h"
#include "programs/galvet/kontroly/pruchod.h"

#include "forest/model/tests/modeltree.h"
#include "platform/db/table.h"
#include "platform/ui/scriptedinteraction.h"

#include <QTemporaryDir>

namespace galvet {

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

    // A row of the compartment 12, subcompartment a, stand 1.
    static QString Radek(const QString& skup, const QString& etaz, int kod, const QString& text)
    {
        return QStringList({"12", "a", "1", skup, etaz, QString::number(kod), text}).join(QLatin1Char('\t'));
    }

    // Rows one a line, readable in a failure.
    static std::string Text(const QStringList& radky) { return radky.join(QLatin1Char('\n')).toStdString(); }

    QTemporaryDir tmp;
    platform::ScriptedInteraction ui;
};

} // namespace galvet
