// The code lists a whole save writes with the set are kept in the set
// beside with a record that binds them to their own folder: a copy of the
// data folder puts its kept lists back into its own folder, and a record
// that names another folder is left alone and named.
#include "unit/core/tabulkyspolu.h"

#include "platform/db/table.h"
#include "platform/fs/atomicfile.h"
#include "platform/fs/directories.h"
#include "storage/paradox98/tests/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The names of the management sets in the TAB_HS of `phs`, one text.
std::string Nazvy(const QString& phs);
QStringList SeznamNazvu(const QString& phs)
{
    platform::db::TTable t;
    t.SetDatabaseName(phs);
    t.SetTableName(QStringLiteral("TAB_HS.DB"));
    t.SetReadOnly(true);
    t.Open();
    QStringList nazvy;
    for (t.First(); !t.Eof(); t.Next())
        nazvy << t.FieldByName(QStringLiteral("NAZEV_HS")).AsString();
    return nazvy;
}
std::string Nazvy(const QString& phs) { return SeznamNazvu(phs).join(QLatin1Char('|')).toStdString(); }

// Every management set of the TAB_HS of `phs` named `nazev`.
void Prejmenuj(const QString& phs, const QString& nazev)
{
    platform::db::TTable t;
    t.SetDatabaseName(phs);
    t.SetTableName(QStringLiteral("TAB_HS.DB"));
    t.Open();
    for (t.First(); !t.Eof(); t.Next()) {
        t.Edit();
        t.FieldByName(QStringLiteral("NAZEV_HS")).SetAsString(nazev);
        t.Post();
    }
}

void KopirujCele(const QString& zdroj, const QString& cil)
{
    ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), zdroj, cil}), 0);
}

// A data folder `u` (its set DATA with PHS beside it) as a save left it
// when it was stopped after the code lists' commit and before the swap:
// the set beside holds the lists as they were, PHS holds them new.
struct TDataZastavene {
    QTemporaryDir Tmp;
    QString U = Tmp.filePath(QStringLiteral("u"));
    std::string Puvodni;
    qsizetype Pocet = 0;

    QString Phs(const QString& data) const { return QDir(data).filePath(QStringLiteral("PHS")); }
    QString Vedle(const QString& data) const { return QDir(data).filePath(QStringLiteral("DATA.~novy")); }

    void Priprav()
    {
        storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/ZDROJ"), QDir(U).filePath(QStringLiteral("DATA")));
        storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PHS"), Phs(U));
        ASSERT_TRUE(QDir().mkpath(Vedle(U)));
        Puvodni = Nazvy(Phs(U));
        Pocet = SeznamNazvu(Phs(U)).size();
        ASSERT_GT(Pocet, 0);
        QString chyba;
        ASSERT_TRUE(forest::ZachovejTabulkySpolu(Vedle(U), {QDir(Phs(U)).filePath(QStringLiteral("TAB_HS.DB"))}, chyba))
            << chyba.toStdString();
        Prejmenuj(Phs(U), QStringLiteral("nove"));
    }
};

std::string Kolikrat(const QString& nazev, qsizetype n) { return QStringList(QList<QString>(n, nazev)).join(QLatin1Char('|')).toStdString(); }

// The data folder copied whole (cp -a) while the set beside waited to be
// put back; then a complete import into the original: opening the copy
// puts the copy's own lists back into the copy's PHS and leaves the
// original's PHS as that import left it.
TEST(TabulkySpolu, ACopyOfTheDataFolderPutsItsKeptListsBackIntoItsOwnFolder)
{
    TDataZastavene d;
    d.Priprav();
    const QString u2 = d.Tmp.filePath(QStringLiteral("u2"));
    KopirujCele(d.U, u2);
    // the complete import into u: what the stopped save kept goes back, its
    // set beside goes, and the import writes its lists
    QString chyba;
    ASSERT_TRUE(forest::VratTabulkySpolu(d.Vedle(d.U), chyba)) << chyba.toStdString();
    EXPECT_EQ(Nazvy(d.Phs(d.U)), d.Puvodni);
    ASSERT_TRUE(platform::RemoveDirectoryTree(d.Vedle(d.U)));
    Prejmenuj(d.Phs(d.U), QStringLiteral("nejnovejsi"));
    // the copy opened
    ASSERT_TRUE(forest::VratTabulkySpolu(d.Vedle(u2), chyba)) << chyba.toStdString();
    EXPECT_EQ(Nazvy(d.Phs(d.U)), Kolikrat(QStringLiteral("nejnovejsi"), d.Pocet));
    EXPECT_EQ(Nazvy(d.Phs(u2)), d.Puvodni);
    EXPECT_FALSE(QFileInfo::exists(forest::AdresarTabulekSpolu(d.Vedle(u2))));
}

// A record that names another folder than its own set's lists (a path of
// an earlier version, a path out of the set's folder, a link at the
// name, a folder put in the place of the lists', the set beside copied
// without its folder) puts nothing back anywhere, says why naming the
// record, and stays for the user to look at.
TEST(TabulkySpolu, ARecordThatNamesAnotherFolderIsLeftAloneAndNamed)
{
    const auto prepis = [](const QString& zaznam, const QByteArray& z, const QByteArray& na) {
        QFile f(zaznam);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray obsah = f.readAll();
        ASSERT_TRUE(obsah.contains(z)) << obsah.constData();
        f.close();
        platform::WriteFileAtomically(zaznam, obsah.replace(z, na));
    };
    const struct {
        const char* pripad;
        // Changes the data folder; the set beside to put back.
        std::function<QString(TDataZastavene&)> zmen;
        const char* duvod;
    } pripady[] = {
        {"cesta starší verze",
         [](TDataZastavene& d) {
             platform::WriteFileAtomically(QDir(forest::AdresarTabulekSpolu(d.Vedle(d.U))).filePath(QStringLiteral("ADRESAR")),
                                           QFile::encodeName(d.Phs(d.U)));
             return d.Vedle(d.U);
         },
         "nejmenuje složku vedle sady"},
        {"cesta ven ze složky",
         [&](TDataZastavene& d) {
             const QString u2 = d.Tmp.filePath(QStringLiteral("u2"));
             KopirujCele(d.U, u2);
             prepis(QDir(forest::AdresarTabulekSpolu(d.Vedle(u2))).filePath(QStringLiteral("ADRESAR")), "=PHS\n", "=../u/PHS\n");
             return d.Vedle(u2);
         },
         "mimo složky vedle sady"},
        {"odkaz na místě složky",
         [](TDataZastavene& d) {
             const QString u2 = d.Tmp.filePath(QStringLiteral("u2"));
             KopirujCele(d.U, u2);
             QDir(d.Phs(u2)).removeRecursively();
             EXPECT_TRUE(QFile::link(d.Phs(d.U), d.Phs(u2)));
             return d.Vedle(u2);
         },
         "není adresář"},
        {"jiná složka na místě seznamů",
         [](TDataZastavene& d) {
             EXPECT_TRUE(QFile::rename(d.Phs(d.U), d.Phs(d.U) + QStringLiteral(".puvodni")));
             KopirujCele(d.Phs(d.U) + QStringLiteral(".puvodni"), d.Phs(d.U));
             return d.Vedle(d.U);
         },
         "byl zapsán pro jiný adresář"},
        {"kopie sady vedle bez její složky",
         [](TDataZastavene& d) {
             const QString jina = QDir(d.U).filePath(QStringLiteral("JINA.~novy"));
             KopirujCele(d.Vedle(d.U), jina);
             return jina;
         },
         "byl zapsán pro jiný adresář"},
    };
    for (const auto& p : pripady) {
        TDataZastavene d;
        d.Priprav();
        const QString sada = p.zmen(d);
        const QString zaznam = QDir(forest::AdresarTabulekSpolu(sada)).filePath(QStringLiteral("ADRESAR"));
        QString chyba;
        EXPECT_FALSE(forest::VratTabulkySpolu(sada, chyba)) << p.pripad;
        EXPECT_TRUE(chyba.contains(zaznam) && chyba.contains(QString::fromUtf8(p.duvod)) && chyba.contains(QStringLiteral("nic nevrátilo")))
            << p.pripad << ": " << chyba.toStdString();
        for (const QString& phs : QDir(d.Tmp.path()).entryList({QStringLiteral("u*")}, QDir::Dirs))
            EXPECT_EQ(Nazvy(d.Phs(d.Tmp.filePath(phs))), Kolikrat(QStringLiteral("nove"), d.Pocet)) << p.pripad << " " << phs.toStdString();
        EXPECT_TRUE(QFileInfo::exists(zaznam)) << p.pripad;
    }
}

} // namespace
