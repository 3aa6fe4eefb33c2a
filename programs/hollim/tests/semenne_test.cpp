// Hollim: the text rules of TGENKL.DB and the command on a copy of the
// sample unit with the table read back.
#include "programs/hollim/davka.h"
#include "programs/hollim/semenne.h"

#include "platform/db/table.h"
#include "programs/ctenidat/tests/vzorek.h"
#include "programs/hollim/tests/genklas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace hollim;

TEST(Hollim, TextyAModel)
{
    EXPECT_EQ(ZaPomlckou(QStringLiteral("206108 - Nové Město")).trimmed(), QStringLiteral("Nové Město"));
    EXPECT_EQ(ZaPomlckou(QStringLiteral("16 - Českomoravská vrchovina")), QStringLiteral(" Českomoravská vrchovina"));
    EXPECT_EQ(ZaPomlckou(QStringLiteral("Bez pomlčky")), QStringLiteral("Bez pomlčky"));
    EXPECT_EQ(ZaPomlckou(QStringLiteral("a-b-c")), QStringLiteral("b-c"));
    const std::pair<const char*, int> typy[] = {{"5K1", 5}, {"0X", 0}, {"X1", 0}, {"", 0}, {"9", 9}};
    for (const auto& [lt, lvs] : typy)
        EXPECT_EQ(LvsZLesnihoTypu(QString::fromLatin1(lt)), lvs) << lt;
    EXPECT_FALSE(PodleModelu(60, 10, 500));
    EXPECT_TRUE(PodleModelu(50, 10, 500));
    EXPECT_TRUE(PodleModelu(0, 0, 0));
}

TEST(Hollim, DavkaNaVzorku)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ctenidattest::PripravAdresar(dir);
    const QDir d(dir.path());
    // the first three species rows of classes A, B and C
    hollimtest::NastavGenKlas(d.filePath(QStringLiteral("ZDROJ")), {"A", "B", "C"});
    QString vystup, chyby;
    QTextStream out(&vystup), err(&chyby);
    ASSERT_EQ(SpustDavku({d.filePath(QStringLiteral("ZDROJ")), QStringLiteral("--nastaveni"), dir.path()}, out, err), 0)
        << chyby.toStdString();
    out.flush();
    platform::db::TTable t;
    t.SetDatabaseName(d.filePath(QStringLiteral("ZDROJ/Tabulky")));
    t.SetTableName(QStringLiteral("TGENKL.DB"));
    t.Open();
    EXPECT_EQ(t.FieldCount(), 31);
    EXPECT_EQ(t.Fields(30).FieldName(), QStringLiteral("LT"));
    EXPECT_EQ(vystup, QStringLiteral("TGENKL\t%1\n").arg(t.RecordCount()));
    EXPECT_EQ(t.RecordCount(), 2 + 3); // class C gives no row; the sample's own three species of A and B
    for (t.First(); !t.Eof(); t.Next()) {
        const QString klas = t.FieldByName(QStringLiteral("Fenotyp")).AsString();
        EXPECT_TRUE(klas == QLatin1String("A") || klas == QLatin1String("B"));
        EXPECT_FALSE(t.FieldByName(QStringLiteral("PSK")).AsString().contains(QLatin1Char(' ')));
        EXPECT_EQ(t.FieldByName(QStringLiteral("LHC_KOD")).AsInteger(), 612403);
    }
}
