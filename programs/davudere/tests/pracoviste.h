#pragma once
// A program directory (Davudere.ini, the reference tables, the templates)
// and a data directory in a temporary directory, for the tests.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace davudere::test {

struct TPracoviste {
    QTemporaryDir Koren;
    QString Program;  // with Rel_drev.DB, Rel_Koef.DB, Davudere.pts, Relaskom.pts
    QString Data;     // empty directory

    // `sIni`: Davudere.ini pointing at the data directory.
    explicit TPracoviste(bool sIni = true);

    // A text file of these lines in the temporary directory; its path.
    QString Soubor(const QString& jmeno, const QStringList& radky) const;
};

} // namespace davudere::test
