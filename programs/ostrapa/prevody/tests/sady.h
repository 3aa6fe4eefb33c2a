#pragma once
// What the conversion tests share: the sample sets copied into a temporary
// tree with the program's directory beside them, the headless command run
// in it, and the checks of what a set holds.
#include "programs/ostrapa/prevody/davka.h"
#include "platform/db/table.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <map>
#include <vector>

namespace ostrapatest {

inline const QString kVzorky = QStringLiteral(VARDO_SAMPLES_DIR);

// The column names of a table, in the order of its fields.
inline QStringList JmenaSloupcu(const QString& cesta)
{
    platform::db::TTable tabulka;
    tabulka.SetTableName(cesta);
    tabulka.SetReadOnly(true);
    tabulka.Open();
    QStringList sloupce;
    for (int i = 0; i < tabulka.FieldCount(); ++i)
        sloupce << tabulka.Fields(i).FieldName();
    tabulka.Close();
    return sloupce;
}

// The files of a directory (not its subdirectories) copied into another.
inline void Kopiruj(const QString& zdroj, const QString& cil)
{
    QDir().mkpath(cil);
    for (const QFileInfo& f : QDir(zdroj).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), QDir(cil).filePath(f.fileName()));
}

// Every file under a directory with the hash of its content.
inline std::map<QString, QByteArray> Otisk(const QString& adresar)
{
    std::map<QString, QByteArray> o;
    QDirIterator it(adresar, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        f.open(QIODevice::ReadOnly);
        o[QDir(adresar).relativeFilePath(f.fileName())] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    return o;
}

// The whole stock of the species rows of a set, m³.
inline double Zasoba(const QString& sada)
{
    platform::db::TTable t;
    t.SetTableName(QDir(sada).filePath(QStringLiteral("DREVINA.DB")));
    t.SetReadOnly(true);
    t.Open();
    double soucet = 0;
    for (t.First(); !t.Eof(); t.Next())
        soucet += t.FieldByName(QStringLiteral("DR_ZAS_CELK")).AsFloat();
    return soucet;
}

// A Paradox or dBase table of the given columns (texts of 20 characters
// unless `typy` names another type) and rows.
inline void VytvorTabulku(const QString& soubor, const QStringList& sloupce, const std::vector<QStringList>& radky,
                          const std::map<QString, platform::db::TFieldType>& typy = {})
{
    platform::db::TTable t;
    t.SetTableName(soubor);
    for (const QString& s : sloupce) {
        const auto typ = typy.find(s);
        t.FieldDefs().Add(s, typ == typy.end() ? platform::db::TFieldType::ftString : typ->second, typ == typy.end() ? 20 : 0);
    }
    t.CreateTable();
    t.Open();
    for (const QStringList& r : radky) {
        t.Append();
        for (int i = 0; i < sloupce.size(); ++i)
            t.FieldByName(sloupce[i]).SetAsString(r[i]);
        t.Post();
    }
}

// Every non-forest row of the set given a land use longer than the first
// generation's column (30 characters): each compartment holding one warns,
// on the way into that generation, that its texts are cut.
inline void DlouheVyuziti(const QString& sada)
{
    platform::db::TTable t;
    t.SetTableName(QDir(sada).filePath(QStringLiteral("BEZLESI.DB")));
    t.Open();
    for (t.First(); !t.Eof(); t.Next()) {
        t.Edit();
        t.FieldByName(QStringLiteral("BZL_VYUZ")).SetAsString(QString(40, QLatin1Char('v')));
        t.Post();
    }
}

struct TBeh {
    int Kod = 0;
    QString Vystup;
    QString Chyby;
    QString Posledni() const { return Vystup.trimmed().section(QLatin1Char('\n'), -1); }
};

// A temporary tree: "program" (the template sets linked beside it) and
// "data" with the sample set ZDROJ and its management sets PHS.
class TStrom {
public:
    TStrom()
    {
        QDir().mkpath(Program({}));
        QFile::link(kVzorky + QStringLiteral("/PRAZDDATA"), Program(QStringLiteral("PRAZDDATA")));
        Kopiruj(kVzorky + QStringLiteral("/ZDROJ"), Cesta(QStringLiteral("data/ZDROJ")));
        Kopiruj(kVzorky + QStringLiteral("/PHS"), Cesta(QStringLiteral("data/PHS")));
    }
    QString Cesta(const QString& jmeno) const { return QDir(t_.path()).filePath(jmeno); }
    QString Program(const QString& jmeno) const { return QDir(Cesta(QStringLiteral("program"))).filePath(jmeno); }
    // The headless command with the sample code lists, in the program's directory.
    TBeh Spust(const QStringList& argumenty) const
    {
        TBeh b;
        QTextStream out(&b.Vystup), err(&b.Chyby);
        b.Kod = ostrapa::SpustDavku(QStringList{QStringLiteral("--ciselnik"), kVzorky + QStringLiteral("/CISELNIK")} + argumenty,
                                    Program({}), out, err);
        out.flush();
        err.flush();
        return b;
    }

private:
    QTemporaryDir t_;
};

} // namespace ostrapatest
