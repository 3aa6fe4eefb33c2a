// The printed lists and area reports over the list unit's computed tables,
// read back from the PDF with pdftotext.
#include "programs/sorvek/lists/reports.h"

#include "programs/sorvek/calculation/tests/calculationtest.h"
#include "programs/sorvek/printouts/context.h"
#include "platform/print/report/report.h"
#include "platform/print/tests/pdfcheck.h"
#include "platform/text/numbers.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <set>

#include <gtest/gtest.h>

namespace {

using platform::print::testing::PdfPageCount;
using platform::print::testing::PdfText;

// The unit is computed once; each test prints with templates and PDFs of its own.
class SorvekSestavy : public sorvektest::TSpolecnyVypocet<SorvekSestavy> {
public:
    // Static, so the base template, which receives this class as its argument, can ask for the
    // unit's sources without a fixture object.
    static QString Zdroje() { return QStringLiteral(SORVEK_LISTS_UNIT); }

protected:
    void SetUp() override
    {
        // The tables are shared by the tests, but p is built afresh for each, so a test may point
        // it at another directory or unit without disturbing the next.
        p.AdresarTabulek = celek_->nastaveni.AdresarTabulek;
        p.AdresarProgramu = QDir(tmp.path()).filePath(QStringLiteral("program"));
        // The directory starts empty: a list report finds a template here only after Sablona has
        // written it. The area reports are declared in code and need none.
        QDir().mkpath(p.AdresarProgramu);
        p.Celek = {QStringLiteral("700200"), QStringLiteral("Seznamový celek"), QStringLiteral("2021"), QStringLiteral("2030")};
    }

    // Prints and answers the PDF's text (empty on failure, the message in chyba).
    QString Tiskni(const QString& sestava)
    {
        // The file is named after the report, so printing the same report again in one test
        // replaces the earlier PDF.
        const QString pdf = QDir(tmp.path()).filePath(sestava + QStringLiteral(".pdf"));
        // Cleared so that a message from an earlier print cannot be taken for this one's.
        chyba.clear();
        // A failed print gives an empty text, on which a check that something is absent would
        // pass; the tests therefore look at chyba as well.
        if (!sorvek::TiskniSeznam(sestava, pdf, p, chyba))
            return QString();
        return PdfText(pdf);
    }
    QString Pdf(const QString& sestava) const { return QDir(tmp.path()).filePath(sestava + QStringLiteral(".pdf")); }

    // A template of one detail line printing `pole`, titled by its first parameter.
    void Sablona(const QString& jmeno, const QString& pole, const QString& adresar = QString())
    {
        const QString dir = adresar.isEmpty() ? p.AdresarProgramu : adresar;
        QDir().mkpath(dir);
        // The extension is added only when it is lacking: "meldr" becomes meldr.pts,
        // "stabvych.pts" stays as it is.
        QFile f(QDir(dir).filePath(jmeno.endsWith(QLatin1String(".pts")) ? jmeno : jmeno + QStringLiteral(".pts")));
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // {P1} and {P2} stand for the parameters the report passes; for the thinning list they
        // print as "Seznamový celek 2021-2030".
        QString text = QStringLiteral("I,1,Test,Arial,10\nI,2,9,0,2970,2100,100,100,100,100\nI,3,1,1,80\nI,3,2,1,50\n"
                                      "T,1,0,0,1900,50,L,,,,{P1} {P2}\n");
        // Each field is 300 wide and starts 320 after the one before, so "Skup,MZD,MZDDleHS" is
        // placed at 0, 320 and 640 and neighbouring texts do not touch.
        int x = 0;
        for (const QString& f : pole.split(QLatin1Char(','))) {
            text += QStringLiteral("F,2,%1,0,300,50,L,,,,%2\n").arg(x).arg(f);
            x += 320;
        }
        // The file again: the f of the loop, a field name, hid it only inside the loop.
        f.write(text.toUtf8());
    }

    // New for each test, so a PDF found in it can only come from the test that is running.
    QTemporaryDir tmp;
    sorvek::TParametrySestav p;
    QString chyba;
};

// The figures follow the variant: areas (plochy) or measured areas (výměry).
TEST_F(SorvekSestavy, AreaPagesShowTheChosenFigures)
{
    // The two variants differ in the figures looked for: 3.50 against 3.60 on the left page, 2.30
    // against 2.40 on the right. The presence of one and the absence of the other show that the
    // variants are not mixed.
    p.Vymery = false;
    const QString levaPlochy = Tiskni(QStringLiteral("plochy-l"));
    ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    EXPECT_TRUE(levaPlochy.contains(QStringLiteral("Porostní půda - plocha")));
    EXPECT_TRUE(levaPlochy.contains(QStringLiteral("3.50")));
    EXPECT_FALSE(levaPlochy.contains(QStringLiteral("3.60")));
    EXPECT_TRUE(levaPlochy.contains(QStringLiteral("32a")));
    EXPECT_TRUE(levaPlochy.contains(QStringLiteral("Seznamový celek")));
    EXPECT_TRUE(levaPlochy.contains(QStringLiteral("2021-2030")));
    const QString pravaPlochy = Tiskni(QStringLiteral("plochy-p"));
    EXPECT_TRUE(pravaPlochy.contains(QStringLiteral("2.30")));
    EXPECT_TRUE(pravaPlochy.contains(QStringLiteral("skládka dříví")));
    EXPECT_TRUE(pravaPlochy.contains(QStringLiteral("Ost")));
    EXPECT_FALSE(pravaPlochy.contains(QStringLiteral("2.40")));
    // The two halves of the table are printed as separate PDFs, so they can be laid side by side
    // only when their page counts agree.
    EXPECT_EQ(PdfPageCount(Pdf(QStringLiteral("plochy-l"))), PdfPageCount(Pdf(QStringLiteral("plochy-p"))));
    // Only the flag changes and the tables are not computed again: they hold both sets of figures,
    // and the choice falls when the report is printed.
    p.Vymery = true;
    const QString levaVymery = Tiskni(QStringLiteral("plochy-l"));
    EXPECT_TRUE(levaVymery.contains(QStringLiteral("Porostní půda - výměra")));
    EXPECT_TRUE(levaVymery.contains(QStringLiteral("3.60")));
    EXPECT_TRUE(Tiskni(QStringLiteral("plochy-p")).contains(QStringLiteral("2.40")));
}

// Both pages of the area table hold the same rows at the same heights on
// the same number of pages, also over many pages.
TEST_F(SorvekSestavy, LeftAndRightPagesKeepEqualRows)
{
    // The order of the names is the order of the values in the rows below. These 18 come first and
    // the loop adds Kat2, Plo2 to Kat7, Plo7, which makes 30 columns.
    QStringList pole;
    for (const char* x : {"TOdd", "Podtrz", "Katastr", "Vlastnik", "Odd", "Dil", "Por", "Kat1", "Plo1", "KodBe", "PloBe", "PozBe",
                          "CelPlo", "KodJOP", "PloJOP", "KultJOP", "PozJOP", "KodOP"})
        pole << QLatin1String(x);
    for (int j = 2; j <= 7; ++j)
        pole << QStringLiteral("Kat%1").arg(j) << QStringLiteral("Plo%1").arg(j);
    std::vector<QVariantList> radky;
    // Thirty compartments of five stands and a total row each give 180 rows, enough to run over
    // several pages. Only the first stand of a compartment has KodBe and PloBe, so rows with
    // filled and with empty cells are mixed.
    for (int odd = 1; odd <= 30; ++odd) {
        for (int por = 1; por <= 5; ++por)
            radky.push_back({odd, odd % 2, QStringLiteral("699080"), QStringLiteral("1"), odd, QStringLiteral("a"), QString::number(por),
                             QStringLiteral("10"), 1.0, por == 1 ? QVariant(3) : QVariant(), por == 1 ? QVariant(0.3) : QVariant(),
                             QStringLiteral("skládka"), 1.3, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
        // The total row has the opposite Podtrz to its stands: in compartment 1 the stands carry 1
        // and the total 0, in compartment 2 the other way round.
        radky.push_back({odd, 1 - odd % 2, QStringLiteral("Součet"), QStringLiteral("oddělení"), odd, QVariant(), QVariant(),
                         QVariant(), 5.0, QVariant(), 0.3, QVariant(), 5.3, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
    }
    // The rows above give 18 values; the rest up to 30 is filled with empty ones, so that every
    // column has a value to read.
    for (QVariantList& r : radky)
        while (r.size() < pole.size())
            r << QVariant();
    // Each report walks a source of its own, so the second does not depend on where the first
    // stopped. The reports are given only pointers, so the sources must live until both are
    // prepared.
    platform::print::TRowSource zdrojL(pole, radky), zdrojP(pole, radky);
    platform::print::TReport leva, prava;
    sorvek::SestavLevouStranu(leva, false);
    sorvek::SestavPravouStranu(prava, false);
    leva.SetDataSource(&zdrojL);
    prava.SetDataSource(&zdrojP);
    const auto& l = leva.Prepare();
    const auto& r = prava.Prepare();
    // More than one page is required, or the page breaks would not be tested. The equal counts
    // asserted next also keep r[i] in range in the loop at the end.
    ASSERT_GT(l.size(), 1u);
    ASSERT_EQ(l.size(), r.size());
    // The rows' tops on each page, from the fields of the body.
    const auto radkyStrany = [](const platform::print::TReportPage& s) {
        std::set<int> y;
        // A line of no width is a vertical rule, and its top marks the top of its row. The rules
        // of one row fall together in the set; tops are rounded to tenths, so 12.34 is kept as 123
        // and tiny differences in the arithmetic do not count.
        for (const auto& op : s.Ops)
            if (op.Kind == platform::print::TReportItemKind::Line && op.Rect.width() == 0)
                y.insert(int(std::lround(op.Rect.top() * 10)));
        return y;
    };
    // Compared page by page, so a row that moved to the next page in one half only shows up as
    // well as a different height.
    for (size_t i = 0; i < l.size(); ++i)
        EXPECT_EQ(radkyStrany(l[i]), radkyStrany(r[i])) << "page " << i + 1;
}

TEST_F(SorvekSestavy, SummaryAndVersionA)
{
    p.Vymery = false;
    const QString sumar = Tiskni(QStringLiteral("plochy-s"));
    ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    EXPECT_TRUE(sumar.contains(QStringLiteral("Sumář plochové tabulky")));
    EXPECT_TRUE(sumar.contains(QStringLiteral("Porostní plocha")));
    EXPECT_TRUE(sumar.contains(QStringLiteral("Petrovice u Nového Města na Moravě")));
    for (const char* c : {"6.50", "6.80", "0.35", "7.80", "Celkem"})
        EXPECT_TRUE(sumar.contains(QLatin1String(c))) << c;
    const QString verzeA = Tiskni(QStringLiteral("verze-a"));
    ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    EXPECT_TRUE(verzeA.contains(QStringLiteral("Tabulka: 8 a")));
    EXPECT_TRUE(verzeA.contains(QStringLiteral("Součet")));
    EXPECT_TRUE(verzeA.contains(QStringLiteral("4.80")));
    // Version A then shows 4.90 in place of 4.80, and the summary's heading changes from "plocha"
    // to "výměra".
    p.Vymery = true;
    EXPECT_TRUE(Tiskni(QStringLiteral("verze-a")).contains(QStringLiteral("4.90")));
    EXPECT_TRUE(Tiskni(QStringLiteral("plochy-s")).contains(QStringLiteral("Porostní výměra")));
}

// Tables computed for another unit, or not at all: every entry refuses.
TEST_F(SorvekSestavy, NotComputedEveryEntryRefuses)
{
    for (const QString& s : sorvek::SestavySeznamu())
        Sablona(s == QLatin1String("duvto-n") ? QStringLiteral("duvtez_N.pts") : s, QStringLiteral("LHC_NAZ"));
    // The tables exist but belong to a unit of another name. The loop takes the four area reports
    // and the thinning list.
    p.Celek.Nazev = QStringLiteral("Jiný celek");
    for (const QString& s : sorvek::SestavyPloch() + QStringList{QStringLiteral("vychova")}) {
        EXPECT_TRUE(Tiskni(s).isEmpty()) << s.toStdString();
        EXPECT_EQ(chyba, sorvek::kNespocteno) << s.toStdString();
        EXPECT_FALSE(QFileInfo::exists(Pdf(s))) << s.toStdString();
    }
    // This directory is never created, so the tables are missing for all entries, the remaining
    // lists included.
    p.AdresarTabulek = QDir(tmp.path()).filePath(QStringLiteral("prazdne"));
    for (const QString& s : sorvek::SestavyPloch() + sorvek::SestavySeznamu()) {
        EXPECT_TRUE(Tiskni(s).isEmpty()) << s.toStdString();
        EXPECT_EQ(chyba, sorvek::kNespocteno) << s.toStdString();
    }
}

// The list reports go through their templates: the rows of their tables,
// the afforestation kinds filtered, the title passed as the parameter.
TEST_F(SorvekSestavy, ListReportsThroughTheirTemplates)
{
    Sablona(QStringLiteral("meldr"), QStringLiteral("Skup,MZD,MZDDleHS"));
    const QString meldr = Tiskni(QStringLiteral("meldr"));
    ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    EXPECT_TRUE(meldr.contains(QStringLiteral("7a1")));
    EXPECT_TRUE(meldr.contains(QStringLiteral("8b1")));
    // One template serves both "holiny" and "vylepseni"; the rows differ by the kind of
    // afforestation. Group 7a2 must appear in the first, "neu" only in the second.
    Sablona(QStringLiteral("vsezal12"), QStringLiteral("Skup,Zp_zal,Drev,PlochDrev"));
    const QString holiny = Tiskni(QStringLiteral("holiny"));
    EXPECT_TRUE(holiny.contains(QStringLiteral("Zalesnění holin")));
    EXPECT_TRUE(holiny.contains(QStringLiteral("7a2")));
    EXPECT_FALSE(holiny.contains(QStringLiteral("neu")));
    EXPECT_TRUE(Tiskni(QStringLiteral("vylepseni")).contains(QStringLiteral("neu")));
    // This template goes into SestM, a directory beside the program's and not inside it.
    Sablona(QStringLiteral("duvtez_N.pts"), QStringLiteral("Skup,Paragraf"), QDir(tmp.path()).filePath(QStringLiteral("SestM")));
    EXPECT_TRUE(Tiskni(QStringLiteral("duvto-n")).contains(QStringLiteral("neu")));
    Sablona(QStringLiteral("stabvych.pts"), QStringLiteral("PorSk,Probir"));
    const QString vychova = Tiskni(QStringLiteral("vychova"));
    EXPECT_TRUE(vychova.contains(QStringLiteral("Seznamový celek 2021-2030")));
    EXPECT_TRUE(vychova.contains(QStringLiteral("8b1")));
    Sablona(QStringLiteral("drevzal"), QStringLiteral("DREV,Kod"));
    const QString poDrevinach = Tiskni(QStringLiteral("podrevinach"));
    // The order is that of the species codes; by name BK would come before SM.
    EXPECT_LT(poDrevinach.indexOf(QStringLiteral("SM")), poDrevinach.indexOf(QStringLiteral("BK")));
}

// Every list through the templates the build writes beside the program, in
// both languages: the rows, the unit, the parameters passed and the sums.
TEST_F(SorvekSestavy, ListsThroughTheGeneratedTemplates)
{
    // From here the reports read the built templates; the empty directory made in SetUp is not
    // used.
    p.AdresarProgramu = QStringLiteral(SORVEK_TEMPLATES);
    // Each case gives the report, the language (0 Czech, 1 German) and texts that must occur. Some
    // Czech wording is expected in German too: "genkl" keeps its heading, and the kinds of
    // afforestation repeat the Czech title in brackets.
    const struct {
        const char* Sestava;
        int Jazyk;
        std::vector<const char*> Texty;
    } pripady[] = {
        {"meldr", 0, {"Zastoupení melioračních", "Okres:", "Seznamový celek", "2021-2030", "7a1", "Důvod nedodržení:", "Strana 1"}},
        {"meldr", 1, {"Meliorations", "Bezirk:", "7a1", "Seite 1"}},
        {"duvto", 0, {"Odchylky těžby obnovní", "§31 odstavec 2", "§33 odstavec 4", "8b1", "Důvod:", "Celkem:"}},
        {"duvto", 1, {"Abweichungen", "8b1", "Summe:"}},
        {"duvto-n", 1, {"včetně neumístěných těžeb", "neu"}},
        {"zalesneni", 0, {"Plánované zalesnění", "7a2", "SM", "Celkem:"}},
        {"zalesneni", 1, {"Aufforstung (Plánované zalesnění)", "7a2"}},
        {"holiny", 0, {"Zalesnění holin", "7a2"}},
        {"holiny", 1, {"Aufforstung der Blößen (Zalesnění holin)", "7a2"}},
        {"vylepseni", 0, {"Plánované vylepšení", "neu"}},
        {"ztezby", 1, {"Aufforstung nach Nutzung (Zalesnění z umístěné těžby)"}},
        {"podrevinach", 0, {"Zalesnění po dřevinách", "SM", "BK", "100.0"}},
        {"podrevinach", 1, {"Aufforstung nach Baumarten", "BK"}},
        {"genkl", 0, {"Fenotypově hodnotné porosty", "SM", "3.40"}},
        {"genkl", 1, {"Fenotypově hodnotné porosty", "SM"}},
        {"vychova", 0, {"Minimální plošný rozsah výchovy do 40 let", "Seznamový celek", "2021-2030", "8b1", "Celkem za oddělení:", "3.00"}},
        {"vychova", 1, {"Minimaler Flächenumfang", "Seznamový celek", "Summe Abteilung:"}},
    };
    for (const auto& c : pripady) {
        p.JazykSestav = c.Jazyk;
        const QString text = Tiskni(QLatin1String(c.Sestava));
        // Stops at the first report that fails to print, since none of its texts could be found in
        // an empty result.
        ASSERT_TRUE(chyba.isEmpty()) << c.Sestava << " " << c.Jazyk << ": " << chyba.toStdString();
        for (const char* t : c.Texty)
            EXPECT_TRUE(text.contains(QString::fromUtf8(t).replace(QLatin1Char('.'), platform::DecimalSeparator())))
                << c.Sestava << " " << c.Jazyk << ": " << t << "\n" << text.toStdString();
    }
}

// A missing template is named; a table of an older program that lacks what
// the report reads asks for a new calculation; nothing is written.
TEST_F(SorvekSestavy, MissingTemplateAndOlderTable)
{
    // No template has been written yet, so the message must name the missing one.
    EXPECT_TRUE(Tiskni(QStringLiteral("genkl")).isEmpty());
    EXPECT_TRUE(chyba.contains(QStringLiteral("genkl"))) << chyba.toStdString();
    // Now the template exists but reads Novinka, a field the table lacks, which is how a table of
    // an older program looks to a newer report.
    Sablona(QStringLiteral("genkl"), QStringLiteral("Drev,GenKl,Novinka"));
    EXPECT_TRUE(Tiskni(QStringLiteral("genkl")).isEmpty());
    EXPECT_EQ(chyba, QString::fromUtf8(sorvek::kNovePolozky));
    EXPECT_FALSE(QFileInfo::exists(Pdf(QStringLiteral("genkl"))));
}

} // namespace
