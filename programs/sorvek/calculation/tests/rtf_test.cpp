// The RTF reports of the lists written by a calculation over the list unit
// and read back with unrtf.
#include "programs/sorvek/calculation/rtfreports.h"
#include "programs/sorvek/calculation/tests/calculationtest.h"
#include "programs/sorvek/calculation/worktable.h"
#include "tools/gensamples/unitgenerator.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// The unit is computed once with the reports; the tests read them.
class SorvekRtf : public sorvektest::TSpolecnyVypocet<SorvekRtf> {
public:
    static QString Zdroje() { return QStringLiteral(SORVEK_LISTS_UNIT); }
    static void Uprav(sorvek::TNastaveniVypoctu& n) { n.DoRTF = true; }

protected:
    static QString Tabulky() { return celek_->nastaveni.AdresarTabulek; }

    // The report's text as unrtf reads it: its HTML output keeps every
    // letter; a tab comes out as a run of non-breaking spaces, read back as
    // one tab, other white space folded to one blank.
    QString Text(const QString& soubor)
    {
        QProcess p;
        p.start(QStringLiteral("unrtf"), {QStringLiteral("--html"), QDir(Tabulky()).filePath(soubor)});
        EXPECT_TRUE(p.waitForFinished(10000)) << soubor.toStdString();
        QTextDocument html;
        html.setHtml(QString::fromUtf8(p.readAllStandardOutput()));
        QString text = html.toRawText();
        text.replace(QRegularExpression(QStringLiteral("\u00A0+[ \\n\u2028\u2029]*")), QStringLiteral("\t"));
        text.replace(QRegularExpression(QStringLiteral("[ \\n\u2028\u2029]+")), QStringLiteral(" "));
        return text;
    }
};

// Each report holds its headings and rows as the tables give them (stocks
// under bark, as in the tables of lists_test.cpp).
TEST_F(SorvekRtf, TheTenReportsReadBack)
{
    struct TPripad {
        const char* soubor;
        std::vector<const char*> texty;
    };
    const TPripad pripady[] = {
        {"SMelDr.rtf",
         {"Seznamový celek\tPlatnost: 2021-2030\tLesní úřad: ", "Seznam jednotek rozdělení lesa ve kterých nebyl dodržen podíl",
          "\t7\ta\t1\t7a1\t1\t1.20\t53\t5K2\t25\t10 Důvod nedodržení:\tchybí sadební materiál ",
          "\t8\tb\t1\t8b1\t2\t1.00\t1\t5K2\t5\t0 Důvod nedodržení:"}},
        {"SDuvTO.rtf",
         {"podle §31 odstavec 2 lesního zákona", "\t7\ta\t2\t7a2\t1\t53\t50\t5\t1.20 Důvod:\tsucho ",
          "podle §33 odstavec 4 lesního zákona", "\t8\tb\t1\t8b1\t3\t1\t79\t\t0.50 Důvod:"}},
        {"SDuvTO_N.rtf",
         {"podle §33 odstavec 4 lesního zákona (včetně neumístěných těžeb)", "\t7\ta\t3\tneu\t1\t1\t60\t\t0.00 Důvod:"}},
        {"SZales.rtf",
         {"Plánované zalesnění", "\t7\ta\t2\t7a2\t\t1\t0.70 \t\t\t\t\t\t1\t\tSM\t60\t0.40", "\t\t\t\t\t\t6\t\tDB\t50\t0.20",
          "Celkem\t\t1.20"}},
        {"SHolina.rtf", {"Zalesnění holin", "Staré ozn.", "\t7\ta\t2\t7a2\t\t1\t0.70", "Celkem\t\t0.70"}},
        {"SVyleps.rtf", {"Plánované vylepšení", "\t7\ta\t3\tneu\t\t2\t0.20", "Celkem\t\t0.20"}},
        {"SZTezby.rtf", {"Zalesnění z umístěné těžby", "\t\t\t\t\t\t3\t\tBK\t40\t0.30 \t7\ta\t4\t7a4\t\t5\t0.30", "Celkem\t\t0.30"}},
        {"SZalDr.rtf",
         {"Zalesnění po dřevinách", "\tSM\t0.40\t0.20\t0.00\t0.60\t50.0 \tJD\t0.00\t0.00\t0.10\t0.10\t8.3 \tDB",
          "\tCelkem\t0.40\t0.20\t0.40\t1.20\t100.0", "Jehličnaté\t0.70\t58.3", "Listnaté\t0.50\t41.7"}},
        {"SGenKl.rtf",
         {"Fenotypově hodnotné porosty", "\t0\t1\t16\t7\ta\t1\t7a1\t7a1x\tSM\tA\t30\t2.00\t3.40\t0\t5K2\t53\t146\t0",
          "\t0\t1\t16\t7\ta\t4\t7a4\t\tBO\t\t20\t1.00\t1.00\t0\t5K2\t1\t18\t0"}},
        {"SVychova.rtf",
         {"Seznamový celek\t\tPlatnost: 2021-2030", "\t7\ta\t1\t7a1\t1\t2.00\t1.50\t\t2\t2",
          "\tCelkem za oddělení:\t7\t\t3.00\t2.50\t1.30", "\tCelkem za oddělení:\t8\t\t3.00\t0.50\t0.00",
          "\tCelkem :\t\t\t\t\t6.00\t3.00\t1.30"}}};
    for (const TPripad& p : pripady) {
        const QString text = Text(QLatin1String(p.soubor));
        for (const char* t : p.texty)
            EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << p.soubor << ": " << t << "\n" << text.toStdString();
    }
}

// The attributes stay in force until changed: the titles in 14 pt bold, the
// felling deviation list back to regular for its body, its added text in
// 10 pt regular.
TEST_F(SorvekRtf, TitlesAndBodiesKeepTheirFormats)
{
    const auto odstavec = [&](const char* soubor, const char* zacatek) {
        const auto d = platform::office::TRtfDocument::LoadFromFile(QDir(Tabulky()).filePath(QLatin1String(soubor)));
        for (const auto& p : d.Paragraphs())
            if (p.Text().startsWith(QString::fromUtf8(zacatek)))
                return p;
        ADD_FAILURE() << soubor << ": " << zacatek;
        return platform::office::TRtfParagraph{};
    };
    const auto nadpis = odstavec("SZalDr.rtf", "Zalesnění po dřevinách");
    ASSERT_FALSE(nadpis.Runs.empty());
    EXPECT_EQ(nadpis.Runs[0].Format.Size, 14);
    EXPECT_TRUE(nadpis.Runs[0].Format.Bold);
    EXPECT_EQ(nadpis.Format.Alignment, platform::office::TRtfAlignment::Centre);
    const auto radek = odstavec("SZalDr.rtf", "\tSM");
    ASSERT_FALSE(radek.Runs.empty());
    EXPECT_TRUE(radek.Runs[0].Format.Bold);
    const auto podle = odstavec("SDuvTO_N.rtf", "podle §31");
    ASSERT_EQ(podle.Runs.size(), 2u);
    EXPECT_TRUE(podle.Runs[0].Format.Underline);
    EXPECT_EQ(podle.Runs[1].Format.Size, 10);
    EXPECT_FALSE(podle.Runs[1].Format.Bold);
    const auto telo = odstavec("SDuvTO.rtf", "\t7\ta\t2");
    ASSERT_FALSE(telo.Runs.empty());
    EXPECT_FALSE(telo.Runs[0].Format.Bold);
}

// Without the option no report is written; a report that cannot be
// written ends the step with a message naming it.
TEST_F(SorvekRtf, WrittenOnlyWithTheOptionAndFailuresNamed)
{
    EXPECT_TRUE(celek_->zapsano.count(QStringLiteral("SVychova.rtf")));
    sorvektest::TSpocitanyCelek bez;
    QString chyba;
    ASSERT_TRUE(bez.Spocitej(QStringLiteral(SORVEK_LISTS_UNIT), chyba)) << chyba.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(bez.nastaveni.AdresarTabulek).filePath(QStringLiteral("SVychova.rtf"))));
    EXPECT_FALSE(bez.zapsano.count(QStringLiteral("SVychova.rtf")));
    // The calculation without them keeps its tables, which the reports read.
    const QString cesta = QDir(bez.nastaveni.AdresarTabulek).filePath(QStringLiteral("SGenKl.rtf"));
    ASSERT_TRUE(QDir().mkpath(cesta));
    try {
        sorvek::UlozSestavyRTF(bez.nastaveni.AdresarTabulek, QString(), QString());
        ADD_FAILURE() << "no error";
    } catch (const sorvek::EVypocet& e) {
        EXPECT_TRUE(e.Zprava().contains(QStringLiteral("SGenKl.rtf"))) << e.Zprava().toStdString();
    }
}

} // namespace
