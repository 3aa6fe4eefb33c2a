// The calculator of computed values: lines that build a unit by hand, write
// and print values and call operations; quoting; messages and questions on
// the error stream; and the program itself on the sample code lists.
#include "tools/modelcalc/calculator.h"

#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/pravidlaphs.h"
#include "forest/model/operations.h"
#include "forest/model/settings.h"
#include "forest/model/unittree.h"
#include "platform/ui/interaction.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "forest/model/tests/printers.h"

#include <gtest/gtest.h>

namespace {

// What one run leaves behind: its result and the texts of both streams.
struct TBeh {
    int Vysledek = 0;
    QString Out, Err;
};

// Runs the lines in this process on the sample code lists; `odpovedi` are the answers given to
// questions, in order.
TBeh Spust(const QString& text, QStringList odpovedi = {})
{
    modelcalc::TNastaveni nastaveni;
    nastaveni.Ciselnik = QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK");
    nastaveni.Phs = QStringLiteral(VARDO_SAMPLES_DIR "/PHS");
    nastaveni.Odpovedi = std::move(odpovedi);
    TBeh beh;
    // Both streams write through pointers into beh, so beh must be declared before them and
    // outlive them.
    QTextStream out(&beh.Out);
    QTextStream err(&beh.Err);
    // A text ending in a newline yields one more, empty line; it is no fault, and the tests below
    // rely on that. Faults name lines counted from 1.
    beh.Vysledek = modelcalc::Spust(text.split(QLatin1Char('\n')), nastaveni, out, err);
    return beh;
}

// A run whose switches are given back afterwards; `potom` gets them as the
// run left them.
TBeh SpustSPrepinaci(const QString& text, forest::TNastaveniModelu& potom)
{
    // A copy, not a reference: the switches are program-wide, and a run that changed them would
    // otherwise alter the tests after it.
    const forest::TNastaveniModelu predtim = forest::NastaveniModelu();
    TBeh beh = Spust(text);
    // Must be taken before the next line puts the old switches back.
    potom = forest::NastaveniModelu();
    forest::NastaveniModelu() = predtim;
    return beh;
}

TEST(ModelCalcTokens, QuotesKeepBlanksAndCommas)
{
    // Quotes protect blanks but stay in the token, so a later step can still tell a quoted text
    // from a bare one.
    EXPECT_EQ(modelcalc::Tokeny(QStringLiteral("PSK \"1 a\" PSK_TEXT=\"a  b\" ?PSK")),
              (QStringList{"PSK", "\"1 a\"", "PSK_TEXT=\"a  b\"", "?PSK"}));
    // The outer quotes go and each doubled quote inside becomes one.
    EXPECT_EQ(modelcalc::BezUvozovek(QStringLiteral("\"say \"\"hi\"\"\"")), QStringLiteral("say \"hi\""));
    // Arguments come out already without quotes: the comma in "a,b" does not split, and "" is an
    // empty argument. No text at all gives no arguments rather than one empty one.
    EXPECT_EQ(modelcalc::Argumenty(QStringLiteral("1,\"a,b\",\"\"")), (QStringList{"1", "a,b", ""}));
    EXPECT_EQ(modelcalc::Argumenty(QString()), QStringList());
}

TEST(ModelCalc, BuildsTheTreeFindsElementsByTheirKeyAndPrintsValues)
{
    // An unknown key adds a row and a known one only makes it current, so the same line form both
    // builds and finds.
    const TBeh beh = Spust(QStringLiteral(
        "# a unit by hand\n"
        "LHC 601 LHC_NAZ=\"Horní  Les\" ?LHC_NAZ\n"
        "ODD 12\n"
        "DIL a\n"
        "POR 1\n"
        "PSK 1a PSK_TEXT=\"pozn  NMD:x\" ?PSK_TEXT\n"
        "ETAZ 1 VEK=85\n"
        "DR SM ZAST=60\n"
        "DR BK ZAST=40\n"
        // the storey found again by its key as it reads after its setter
        "ETAZ \"  1\" ?VEK\n"
        "DR sm ?ZAST\n"
        "MN DR ?PocetPrvku\n"
        "PSK 2 ?PSK\n"
        "MN PSK ?PocetPrvku\n"));
    EXPECT_EQ(beh.Vysledek, 0) << beh.Err.toStdString();
    // The first count of 2 shows that DR sm found SM regardless of case instead of adding a third
    // species. PSK 2 was new, so it is counted beside 1a, and its designation prints in its
    // aligned form with blanks.
    EXPECT_EQ(beh.Out, QStringLiteral("LHC_NAZ=Horní  Les\nPSK_TEXT=pozn  NMD:x\nVEK=85\nZAST=60\n"
                                      "PocetPrvku=2\nPSK= 2 \nPocetPrvku=2\n"));
}

TEST(ModelCalc, FaultsOfALineAreReportedAndTheRunGoesOn)
{
    // The first line has no storey to stand on, and each of the next three has one unknown name.
    // LHC 1 is still made current despite the faults on its lines, otherwise ODD 3 would have no
    // parent.
    const TBeh beh = Spust(QStringLiteral("DR SM\n"
                                          "LHC 1 ?Zadna\n"
                                          "LHC 1 !Zadna\n"
                                          "KRA 1\n"
                                          "ODD 3 ?ODD\n"));
    EXPECT_EQ(beh.Vysledek, 1);
    EXPECT_EQ(beh.Out, QStringLiteral("ODD=3\n"));
    EXPECT_TRUE(beh.Err.contains(QStringLiteral("CHYBA: řádek 1: není aktuální prvek úrovně ETAZ"))) << beh.Err.toStdString();
    EXPECT_TRUE(beh.Err.contains(QStringLiteral("CHYBA: řádek 2: neznámá vlastnost Zadna")));
    EXPECT_TRUE(beh.Err.contains(QStringLiteral("CHYBA: řádek 3: neznámá operace Zadna")));
    EXPECT_TRUE(beh.Err.contains(QStringLiteral("CHYBA: řádek 4: neznámá úroveň KRA")));
}

TEST(ModelCalc, MessagesAndQuestionsGoToTheErrorStream)
{
    // An operation made for this test: it asks its first argument three times and returns the
    // answers as letters, so that the order in which they are used can be read.
    forest::RegistrujOperaci<forest::TLHC>("ZeptejSeDvakratTest", [](forest::TLHC&, const QStringList& args) {
        QString odpovedi;
        for (int i = 0; i < 3; ++i)
            odpovedi += platform::Ui().Ask(args.value(0)) == platform::Answer::Yes ? QLatin1Char('A')
                                                                                      : QLatin1Char('N');
        return odpovedi;
    });
    const TBeh beh = Spust(QStringLiteral("LHC 1 !ZeptejSeDvakratTest(\"Smazat, opravdu?\")\n"
                                          "ODD 1\nDIL a\nPOR 1\nPSK 1\nPSK 2 PSK=1\n"),
                           {QStringLiteral("Ano"), QStringLiteral("Ne")});
    EXPECT_EQ(beh.Vysledek, 0) << beh.Err.toStdString();
    // Two answers serve three questions; the third, with none left, counts as No.
    EXPECT_EQ(beh.Out, QStringLiteral("ZeptejSeDvakratTest=ANN\n"));
    EXPECT_TRUE(beh.Err.startsWith(QStringLiteral("ASK: Smazat, opravdu?\n -> Ano\nASK: Smazat, opravdu?\n -> Ne\n"
                                                  "ASK: Smazat, opravdu?\n -> Ne\n")))
        << beh.Err.toStdString();
    // Renaming group 2 to the existing 1 brings a message, which is not a fault: the result above
    // stays 0.
    EXPECT_TRUE(beh.Err.contains(QStringLiteral("MSG: Porostní skupina \" 1 \" už existuje.")))
        << beh.Err.toStdString();
}

TEST(ModelCalc, SetSwitchesProgramWideSwitchesByName)
{
    forest::TNastaveniModelu potom;
    // One line may set several switches; names ignore case, and 1, Ano and False are accepted as
    // values. An unknown name, an unreadable value and a missing value are each reported with
    // their line.
    const TBeh beh = SpustSPrepinaci(QStringLiteral("SET ZasobyBezKury=1 vdatovemeditoru=Ano\n"
                                                    "SET DoplnujTextyZKategPor=False\n"
                                                    "SET Nesmysl=1\n"
                                                    "SET ZasobyBezKury=snad\n"
                                                    "SET ZasobyBezKury\n"),
                                     potom);
    EXPECT_EQ(beh.Vysledek, 1);
    EXPECT_TRUE(potom.ZasobyBezKury);
    EXPECT_TRUE(potom.VDatovemEditoru);
    EXPECT_FALSE(potom.DoplnujTextyZKategPor);
    for (const char* radek : {"řádek 3", "řádek 4", "řádek 5"})
        EXPECT_TRUE(beh.Err.contains(QString::fromUtf8(radek))) << radek << beh.Err.toStdString();
    EXPECT_FALSE(beh.Err.contains(QStringLiteral("řádek 2")));
}

// The text switch: kept as the office-code setter keeps it, and obeyed by it.
TEST(ModelCalc, SetTakesTheCadastreNumberingAsItsSetterKeepsIt)
{
    forest::TNastaveniModelu potom;
    // The setter of LES_URAD reads the numbering at the moment of writing: 1234 becomes 201234
    // under KU6mist and stays 1234 under the nine-digit one, even over an earlier 201000. The
    // numbering is therefore switched between the two groups.
    const TBeh beh = SpustSPrepinaci(QStringLiteral("LHC 1\nODD 1\nDIL a\nPOR 1\n"
                                                    "SET CislovaniKU=KU6mist\n"
                                                    "PSK 1 LLES_URAD=0 LES_URAD=1234 ?LLES_URAD\n"
                                                    "SET cislovaniku=\"ku 9 Mist\"\n"
                                                    "PSK 2 LLES_URAD=201000 LES_URAD=1234 ?LLES_URAD\n"
                                                    "SET CislovaniKU=jinak\n"
                                                    "SET CislovaniKU=\" dle dat \"\n"),
                                     potom);
    EXPECT_EQ(beh.Vysledek, 1);
    EXPECT_EQ(beh.Out, QStringLiteral("LLES_URAD=201234\nLLES_URAD=1234\n"));
    // Kept in capitals and without blanks; the refused "jinak" before it left no trace.
    EXPECT_EQ(potom.CislovaniKU, QStringLiteral("DLEDAT"));
    EXPECT_TRUE(beh.Err.contains(QStringLiteral("řádek 9: neznámý přepínač nebo hodnota: CislovaniKU=jinak")))
        << beh.Err.toStdString();
    EXPECT_EQ(beh.Err.count(QStringLiteral("CHYBA")), 1) << beh.Err.toStdString();

    // Assignments run from left to right, so the empty value wins over KU9mist, and empty is
    // accepted.
    const TBeh prazdne = SpustSPrepinaci(QStringLiteral("SET CislovaniKU=KU9mist CislovaniKU=\n"), potom);
    EXPECT_EQ(prazdne.Vysledek, 0) << prazdne.Err.toStdString();
    EXPECT_EQ(potom.CislovaniKU, QString()); // the start value
}

TEST(ModelCalc, RuleAppendsAMemberToTheContainersSetOfThatClass)
{
    // Lists the rules in container order as number, species and condition, to show that RULE
    // appended them to the set that the program itself reads.
    forest::RegistrujOperaci<forest::TLHC>("PravidlaDrKtgTest", [](forest::TLHC& lhc) {
        QStringList drevy;
        auto* kontejner = lhc.FindElementOfClass<forest::TCiselVardo>();
        for (int i = 0; kontejner && i < kontejner->DrKtgPhs()->Count(); ++i)
            if (auto* r = dynamic_cast<forest::TDrKtgPhs*>(kontejner->DrKtgPhs()->Element(i)))
                drevy << QString::number(r->CisRadku) + QLatin1Char(':') + r->ZkrDrev + QLatin1Char(':')
                             + r->SpecPodminka;
        return drevy.join(QLatin1Char(' '));
    });
    // The set's class name ignores case, and a RULE line can print like any other. The last line
    // finds the same LHC again, with its rules; rule 7 has no condition and so ends in a bare
    // colon.
    const TBeh beh = Spust(QStringLiteral("LHC 1\n"
                                          "RULE TDrKtgPhsMN CisRadku=7 ZkrDrev=SM ?ZkrDrev\n"
                                          "RULE tdrktgphsmn CisRadku=8 ZkrDrev=BK SpecPodminka=\"ZAKM > 5\"\n"
                                          "RULE TNeniMN CisRadku=9\n"
                                          "RULE\n"
                                          "LHC 1 !PravidlaDrKtgTest\n"));
    EXPECT_EQ(beh.Vysledek, 1);
    EXPECT_EQ(beh.Out, QStringLiteral("ZkrDrev=SM\nPravidlaDrKtgTest=7:SM: 8:BK:ZAKM > 5\n"));
    EXPECT_TRUE(beh.Err.contains(QStringLiteral("řádek 4: kontejner číselníků nemá množinu TNeniMN")))
        << beh.Err.toStdString();
    EXPECT_TRUE(beh.Err.contains(QStringLiteral("řádek 5"))) << beh.Err.toStdString();
}

TEST(ModelCalc, NotesNameEveryComputedPropertyWithItsReaderAndWriter)
{
    QString text;
    QTextStream out(&text);
    modelcalc::VypisPoznamky(out);
    const QStringList radky = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Guards the loop below, which would pass on an empty list.
    ASSERT_GT(radky.size(), 100);
    const QRegularExpression tvar(QStringLiteral(
        "^T\\w+\\.\\w+ [\\w+]+ (R|W|RW) reader=(installed|here|neutral|-) writer=(installed|here|neutral|-)$"));
    for (const QString& r : radky)
        EXPECT_TRUE(tvar.match(r).hasMatch()) << r.toStdString();
    // A computed property without a setter, one that this library answers
    // itself, and a field written through a topic's setter.
    auto radek = [&](const QString& zacatek) {
        // The added blank makes the whole name match, so that a longer name with the same
        // beginning is not taken for it.
        for (const QString& r : radky)
            if (r.startsWith(zacatek + QLatin1Char(' ')))
                return r;
        return QString();
    };
    EXPECT_TRUE(radek(QStringLiteral("TPorostniSkupina.PSK_P")).contains(QLatin1String(" reader=installed ")));
    EXPECT_TRUE(radek(QStringLiteral("TDrevina.BON_A")).endsWith(QLatin1String(" writer=installed")))
        << radek(QStringLiteral("TDrevina.BON_A")).toStdString();
    // An empty answer means no such line: the set of species rows is not listed as a computed
    // property.
    EXPECT_TRUE(radek(QStringLiteral("TEtaz.DrevinaMN")).isEmpty());
}

TEST(ModelCalcProgram, RunsAFileOnTheSampleCodeLists)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("jednotka.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("LHC 601 ?LHC_KOD\nODD 2 ?ODD\nBAD\n");
    // Closing writes the buffered text to disk before the program opens the file.
    f.close();
    QProcess p;
    p.start(QStringLiteral(MODELCALC_EXE), {path});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), QStringLiteral("LHC_KOD=601\nODD=2\n"));
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("CHYBA: řádek 3")));

    QProcess notes;
    notes.start(QStringLiteral(MODELCALC_EXE), {QStringLiteral("--notes")});
    ASSERT_TRUE(notes.waitForFinished(60000));
    EXPECT_EQ(notes.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(notes.readAllStandardOutput()).contains(QLatin1String("TEtaz.")));

    QProcess usage;
    usage.start(QStringLiteral(MODELCALC_EXE), {});
    ASSERT_TRUE(usage.waitForFinished(60000));
    EXPECT_EQ(usage.exitCode(), 2);

    // --help anywhere prints the usage and runs nothing.
    QProcess help;
    help.start(QStringLiteral(MODELCALC_EXE), {path, QStringLiteral("--help")});
    ASSERT_TRUE(help.waitForFinished(60000));
    EXPECT_EQ(help.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(help.readAllStandardOutput()).startsWith(QStringLiteral("Použití: modelcalc")));
}

} // namespace

namespace {

// A presentation row over the position the lines made current: columns
// read and written, a notice, and the bulk assignment walk.
TEST(ModelCalc, RowActsOnTheCurrentPosition)
{
    // ROW takes the last position made, here storey 2, as no species row follows it.
    const TBeh beh = Spust(QStringLiteral(
        "LHC 601\n"
        "ODD 7\n"
        "DIL a\n"
        "POR 1\n"
        "PSK 1a\n"
        "ETAZ 1 VEK=40\n"
        "ETAZ 2 VEK=90\n"
        "ROW ?ETAZ ?VEK ?OddDilPorPskEtMinus ?DR_ZKR ZAST=30 ?ZAST\n"
        "ROW !NastavVlastnostDlePodminky(\"VEK > 50\",HS,45) ?HS\n"
        "ETAZ 1 ?HS\n"
        "ROW OzviSeNaLT=True\n"));
    EXPECT_EQ(beh.Vysledek, 0) << beh.Err.toStdString();
    // With no species current, DR_ZKR prints as blanks, while ZAST written through the row still
    // reads back 30. The bulk assignment tests the condition on each storey: 90 > 50 sets HS to
    // 45, and storey 1 at 40 years keeps 0.
    EXPECT_EQ(beh.Out, QStringLiteral("ETAZ= 2 \nVEK=90\nOddDilPorPskEtMinus=---7a1 1a 2 \nDR_ZKR=   \nZAST=30\n"
                                      "HS=45\nHS=0\n"));
    EXPECT_TRUE(beh.Err.contains(QStringLiteral("MSG: Lesní typ není vyplněn správně!"))) << beh.Err.toStdString();
}

} // namespace
