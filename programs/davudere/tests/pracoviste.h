#pragma once
// A program directory (Davudere.ini, the reference tables, the templates)
// and a data directory in a temporary directory, for the tests.
#include <QString>
#include <QTemporaryDir>

namespace davudere::test {

struct TPracoviste {
    QTemporaryDir Koren;
    QString Program;  // with Rel_drev.DB, Rel_Koef.DB, Davudere.pts, Relaskom.pts
    QString Data;     // empty directory

    // `sIni`: Davudere.ini pointing at the data directory.
    explicit TPracoviste(bool sIni = true);
};

// One line of a notebook file for the command.
QString RadekSouboru(const QStringList& pole);

} // namespace davudere::test
