// The record of the directory moves beside a set: only a record the moves
// wrote for that very set is followed by the next run. Records planted in a
// shared folder (a deletion or a rename of another directory, links, a
// record of another user, directories that are not those recorded) are left
// where they are, named, and nothing is moved or deleted; the record of a
// run stopped between its own moves is still followed.
#include "programs/ostrapa/prevody/tests/sady.h"
#include "programs/ostrapa/prevody/zaloha.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using namespace ostrapatest;

struct TZastaveno {};

void Zapis(const QString& soubor, const QByteArray& obsah)
{
    QDir().mkpath(QFileInfo(soubor).path());
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

QByteArray Precti(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Identita(const QString& adresar)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(adresar).constData(), &st) != 0)
        return QStringLiteral("0:0");
    return QStringLiteral("%1:%2").arg(quint64(st.st_dev)).arg(quint64(st.st_ino));
}

class ZaznamPresunu : public ::testing::Test, protected TStrom {
protected:
    void SetUp() override { Nova(0); }
    // In the shared folder number `n`: S and the converted data in S(1)
    // (each the sample with a mark of its own); a private directory of the
    // user outside the shared folder.
    void Nova(int n)
    {
        const QString sdilena = Cesta(QStringLiteral("sdilena%1").arg(n));
        s = sdilena + QStringLiteral("/S");
        t = s + QStringLiteral("(1)");
        kos = s + QStringLiteral(".~smazat");
        zaznam = s + QStringLiteral(".~presun");
        soukromy = Cesta(QStringLiteral("soukromy%1").arg(n));
        Kopiruj(kVzorky + QStringLiteral("/ZDROJ"), s);
        Kopiruj(kVzorky + QStringLiteral("/ZDROJ"), t);
        Zapis(QDir(s).filePath(QStringLiteral("puvodni")), "S");
        Zapis(QDir(t).filePath(QStringLiteral("prevedena")), "T");
        Zapis(QDir(soukromy).filePath(QStringLiteral("dopis.txt")), "soukromé");
    }
    // The moves of `odpoved` stopped at their change `na` as a kill would.
    void Zastav(const QString& odpoved, int na)
    {
        int zmen = 0;
        ostrapa::NastavPredZmenouPresunu([&] {
            if (++zmen == na)
                throw TZastaveno{};
        });
        QString chyba, zprava;
        EXPECT_THROW(ostrapa::PresunZalohy(s, t, odpoved, chyba, zprava), TZastaveno);
        ostrapa::NastavPredZmenouPresunu({});
    }
    // The next run that names S: a transfer of S into another set.
    TBeh Dalsi() const { return Spust({QStringLiteral("--batch"), QStringLiteral("znovu"), s, Cil()}); }
    QString Cil() const { return QFileInfo(s).path() + QStringLiteral("/CIL"); }
    QString s, t, kos, zaznam, soukromy;
};

TEST_F(ZaznamPresunu, APlantedRecordIsLeftAloneAndNothingIsMovedOrDeleted)
{
    struct TPripad {
        const char* Nazev;
        std::function<void()> Zasad; // the record planted beside S
        const char* Duvod;
    };
    const QString private_ = soukromy;
    const TPripad pripady[] = {
        {"SMAZAT of another directory",
         [&] { Zapis(zaznam, QStringLiteral("KROK\t0\nCIL\t%1\nSMAZAT\t%2\n").arg(t, private_).toUtf8()); },
         "nepatří"},
        {"a record of the former form, without identities",
         [&] {
             Zapis(zaznam, QStringLiteral("KROK\t2\nCIL\t%1\nPRESUN\t%2\t%3\nPRESUN\t%1\t%2\nSMAZAT\t%3\n").arg(t, s, kos).toUtf8());
             QDir().mkpath(kos);
         },
         "nemá tvar záznamu přesunu"},
        {"SMAZAT of another directory, the identities given",
         [&] {
             Zapis(zaznam, QStringLiteral("KROK\t2\nCIL\t%1\nPRESUN\t%2\t%3\t%4\nPRESUN\t%1\t%2\t%5\nSMAZAT\t%3\n")
                               .arg(t, s, private_, Identita(private_), Identita(s))
                               .toUtf8());
         },
         "nepatří"},
        {"PRESUN of a private directory into the shared folder",
         [&] {
             Zapis(zaznam, QStringLiteral("KROK\t1\nCIL\t%1\nPRESUN\t%2\t%1\t%3\nPRESUN\t%1\t%4\t%3\n")
                               .arg(s + QStringLiteral("(7)"), private_, Identita(private_), QFileInfo(s).path() + QStringLiteral("/kopie"))
                               .toUtf8());
         },
         "nepatří"},
        {"CIL outside the folder",
         [&] {
             Zapis(zaznam, QStringLiteral("KROK\t0\nCIL\t%1\nPRESUN\t%2\t%3\t%4\nPRESUN\t%1\t%2\t%5\nSMAZAT\t%3\n")
                               .arg(private_, s, kos, Identita(s), Identita(private_))
                               .toUtf8());
         },
         "nepatří"},
        {"the former data's name a link to the private directory",
         [&] {
             // The shape of an answer "BEZZAL" with every rename made: the
             // deletion of S.~smazat is all that is left.
             ASSERT_TRUE(QFile::link(private_, kos));
             Zapis(zaznam, QStringLiteral("KROK\t2\nCIL\t%1\nPRESUN\t%2\t%3\t%4\nPRESUN\t%1\t%2\t%5\nSMAZAT\t%3\n")
                               .arg(t, s, kos, Identita(private_), Identita(s))
                               .toUtf8());
         },
         "neodpovídá adresářům"},
        {"the record a link to a record elsewhere",
         [&] {
             const QString jinde = Cesta(QStringLiteral("jinde.~presun"));
             Zapis(jinde, QStringLiteral("KROK\t0\nCIL\t%1\nPRESUN\t%2\t%3\t%4\nPRESUN\t%1\t%2\t%5\nSMAZAT\t%3\n")
                              .arg(t, s, kos, Identita(s), Identita(t))
                              .toUtf8());
             ASSERT_TRUE(QFile::link(jinde, zaznam));
         },
         "odkaz"},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        QFile::remove(zaznam);
        QFile::remove(kos);
        QDir(kos).removeRecursively();
        p.Zasad();
        const QByteArray zasazeny = Precti(zaznam);
        const auto pred = Otisk(Cesta({}));
        const TBeh b = Dalsi();
        EXPECT_EQ(b.Kod, 1) << b.Chyby.toStdString();
        EXPECT_TRUE(b.Chyby.contains(QStringLiteral("Záznam přesunu adresářů ") + zaznam)) << b.Chyby.toStdString();
        EXPECT_TRUE(b.Chyby.contains(QString::fromUtf8(p.Duvod))) << b.Chyby.toStdString();
        EXPECT_TRUE(b.Chyby.contains(QStringLiteral("nebylo nic přesunuto ani smazáno"))) << b.Chyby.toStdString();
        EXPECT_EQ(Otisk(Cesta({})), pred); // no file moved, deleted or written, the record kept
        EXPECT_EQ(Precti(zaznam), zasazeny);
        EXPECT_EQ(Precti(QDir(soukromy).filePath(QStringLiteral("dopis.txt"))), "soukromé");
        EXPECT_FALSE(QFileInfo::exists(Cil()));
    }
}

// The record of a run stopped after its renames (only the deletion of the
// former data left) is followed while it is the moves' own; the same record
// of another user, with the directories' identities altered, or with
// another directory under a recorded name, is not.
TEST_F(ZaznamPresunu, OnlyTheRunsOwnRecordOfTheseDirectoriesIsFollowed)
{
    struct TPripad {
        const char* Nazev;
        std::function<bool()> Zmen; // false: the case cannot be made here
        bool Dokonceno;
    };
    const TPripad pripady[] = {
        {"the run's own record", [] { return true; }, true},
        {"a record of another user", [&] { return ::chown(QFile::encodeName(zaznam).constData(), 65534, 65534) == 0; }, false},
        {"the identities altered",
         [&] {
             QByteArray text = Precti(zaznam);
             const QByteArray stara = Identita(kos).toUtf8();
             const QByteArray jina = stara.left(stara.indexOf(':') + 1) + "1";
             text.replace(stara, jina);
             QFile::remove(zaznam);
             Zapis(zaznam, text);
             return true;
         },
         false},
        {"another directory under the recorded name",
         [&] {
             QDir().rename(kos, kos + QStringLiteral(".jiny"));
             QDir().mkpath(kos);
             return true;
         },
         false},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        Nova(int(&p - pripady) + 1);
        Zastav(ostrapa::kBezZalohy, 6); // the record, S → S.~smazat, the record, S(1) → S, the record, then the deletion
        ASSERT_TRUE(QFileInfo(kos).isDir());
        ASSERT_TRUE(QFileInfo::exists(zaznam));
        if (!p.Zmen()) {
            std::fprintf(stderr, "%s: cannot be made by this user, left out\n", p.Nazev);
            continue;
        }
        const TBeh b = Dalsi();
        if (p.Dokonceno) {
            EXPECT_EQ(b.Kod, 0) << b.Chyby.toStdString();
            EXPECT_TRUE(b.Chyby.contains(QStringLiteral("ZPRAVA Přesun adresářů přerušený při minulém běhu byl dokončen"))) << b.Chyby.toStdString();
            EXPECT_FALSE(QFileInfo::exists(kos));
            EXPECT_FALSE(QFileInfo::exists(zaznam));
            EXPECT_TRUE(QFileInfo::exists(QDir(s).filePath(QStringLiteral("prevedena"))));
        } else {
            EXPECT_EQ(b.Kod, 1) << b.Chyby.toStdString();
            EXPECT_TRUE(b.Chyby.contains(QStringLiteral("nebylo nic přesunuto ani smazáno"))) << b.Chyby.toStdString();
            EXPECT_TRUE(QFileInfo(kos).isDir());
            EXPECT_TRUE(QFileInfo::exists(zaznam));
        }
    }
}

// A run stopped at every change of its moves, for each answer, is put back
// (or completed) by the next run only from its own record: the table of
// kills of the moves themselves is in upravy_test.cpp; here the record's
// directories are also checked by identity after a stop inside the put-back.
TEST_F(ZaznamPresunu, APutBackStoppedItselfIsFinishedByTheRunAfter)
{
    Zastav(ostrapa::kZalohaX, 6); // S → SFF and S(1) → S made, SFF → S(1) under way
    ASSERT_FALSE(QFileInfo::exists(t));
    int zmen = 0;
    ostrapa::NastavPredZmenouPresunu([&] {
        if (++zmen == 2) // the record of the first undo, then its rename
            throw TZastaveno{};
    });
    QString zprava;
    EXPECT_THROW(ostrapa::VratPrerusenyPresun(s, zprava), TZastaveno);
    ostrapa::NastavPredZmenouPresunu({});
    const TBeh b = Dalsi();
    EXPECT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    EXPECT_TRUE(b.Chyby.contains(QStringLiteral("byl vrácen"))) << b.Chyby.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(s).filePath(QStringLiteral("puvodni"))));
    EXPECT_TRUE(QFileInfo::exists(QDir(t).filePath(QStringLiteral("prevedena"))));
    for (const char* zbytek : {"FF", ".~smazat", ".~presun"})
        EXPECT_FALSE(QFileInfo::exists(s + QLatin1String(zbytek))) << zbytek;
}

} // namespace
