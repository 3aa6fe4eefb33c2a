#include "dialogs/utils/filecopy.h"

#include "platform/ui/scriptedinteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Obsah(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<chybí>");
}

void Zapis(const QString& soubor, const QByteArray& obsah)
{
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

TEST(KopirujSoubor, KodyVysledku)
{
    QTemporaryDir d;
    platform::ScriptedInteraction ui;
    platform::SetUi(&ui);
    const QString zdroj = d.filePath(QStringLiteral("a.dtd"));
    QByteArray velky(100000, 'x');
    velky[99999] = 'y';
    Zapis(zdroj, velky);
    const QString pracovni = QDir::currentPath();

    EXPECT_EQ(dialogs::KopirujSoubor(zdroj, d.filePath(QStringLiteral("b.dtd"))), dialogs::kKopieHotova);
    EXPECT_EQ(Obsah(d.filePath(QStringLiteral("b.dtd"))), velky);
    // Onto itself (any letter case): told, nothing touched, success.
    EXPECT_EQ(dialogs::KopirujSoubor(zdroj, d.filePath(QStringLiteral("A.DTD"))), dialogs::kKopieHotova);
    EXPECT_EQ(Obsah(zdroj), velky);
    EXPECT_EQ(dialogs::KopirujSoubor(d.filePath(QStringLiteral("neni.dtd")), d.filePath(QStringLiteral("c.dtd"))),
              dialogs::kKopieZdrojNelzeOtevrit);
    EXPECT_FALSE(QFile::exists(d.filePath(QStringLiteral("c.dtd"))));
    EXPECT_EQ(dialogs::KopirujSoubor(zdroj, d.filePath(QStringLiteral("neni/c.dtd"))), dialogs::kKopieCestaNeexistuje);
    const QStringList hlaseni = ui.Texts(QStringLiteral("warn"));
    EXPECT_EQ(hlaseni, (QStringList{QStringLiteral("Soubor \"%1\" nelze kopírovat na sebe sama.").arg(zdroj),
                                    QStringLiteral("Nelze otevřít soubor \"%1\"").arg(d.filePath(QStringLiteral("neni.dtd")))}));
    EXPECT_EQ(QDir::currentPath(), pracovni);
    platform::SetUi(nullptr);
}

TEST(KopirujSoubor, LomitkaASirky)
{
    const struct {
        const char* cesta;
        const char* bez;
    } cesty[] = {{"C:\\data\\", "C:\\data"}, {"C:\\data", "C:\\data"}, {"", ""}, {"/tmp/x/", "/tmp/x"}};
    for (const auto& c : cesty) {
        QString cesta = QLatin1String(c.cesta);
        EXPECT_EQ(dialogs::BezKoncovehoLomitka(cesta), QLatin1String(c.bez));
        EXPECT_EQ(cesta, QLatin1String(c.bez));
    }
    const struct {
        qint64 hodnota;
        int sirka;
        bool nuly;
        const char* text;
    } sirky[] = {{7, 3, true, "007"}, {7, 3, false, "  7"}, {12345, 3, true, "12345"}, {-7, 4, true, "-0007"},
                 {0, 2, true, "00"}, {-7, 4, false, "  -7"}};
    for (const auto& s : sirky)
        EXPECT_EQ(dialogs::FormatIntWidth(s.hodnota, s.sirka, s.nuly), QLatin1String(s.text)) << s.hodnota;
}

} // namespace
