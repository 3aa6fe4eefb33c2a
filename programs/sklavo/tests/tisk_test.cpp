// Sklavo's printed list and entry pages, printed to PDF and read back.
#include "programs/sklavo/tisk.h"

#include "platform/print/printer.h"
#include "platform/print/tests/pdfcheck.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace sklavo;
using platform::print::testing::PdfPageCount;
using platform::print::testing::PdfText;

namespace {

// A page's text without blanks: the text tool spaces the columns its own way.
QString Text(const QString& pdf, int strana)
{
    // Whatever is compared with this text must have its blanks removed as well, which Obsahuje
    // does.
    return PdfText(pdf, strana).remove(QRegularExpression(QStringLiteral("\\s")));
}

// Expects a text that went through Text. The sought string loses its spaces first, so "4321 m3" is
// looked up as "4321m3" and the spaced heading "J e h l i č n a t é" as one word.
bool Obsahuje(const QString& text, const char* hledany)
{
    return text.contains(QString::fromUtf8(hledany).remove(QLatin1Char(' ')));
}

// `pocet` entries 10a with management sets 1, 2, …, the last one "Cel".
TSeznamHS Seznam(int pocet)
{
    // With pocet 1 the only entry is "Cel" and there is no 10a at all. The area of entry i is i,
    // in row 0 of the sums; the mature stock and the normal felling area are the same everywhere,
    // so a test can look for 4321 and 987.
    TSeznamHS s;
    for (int i = 1; i <= pocet; ++i) {
        TPolozka p;
        p.Zaznam.Kategorie = i == pocet ? QStringLiteral("Cel") : QStringLiteral("10a");
        p.Zaznam.Hs = QString::asprintf("%4d", i);
        p.Zaznam.Obmyti = 100;
        p.Zaznam.ObnDoba = 20;
        p.Zaznam.Sumy[0][kPlocha][kVsechny] = i;
        p.Zaznam.ZasobaMytni = 4321;
        p.Zaznam.NormalniPaseka = 987;
        p.Klic = p.Zaznam.Kategorie;
        s.push_back(p);
    }
    return s;
}

class SklavoTisk : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so nothing prints into a directory
    // that was not created.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // Printer() hands out a shared printer, so the output file must be reset or it would carry
    // over to the next test. TearDown runs before dir_ is destroyed, and also after a failed
    // assertion.
    void TearDown() override { platform::print::Printer().SetOutputFile({}); }
    // Besides building the path it redirects the printer, so it has to be called before the job
    // whose output is to be read.
    QString Pdf(const QString& jmeno)
    {
        const QString cesta = QDir(dir_.path()).filePath(jmeno);
        platform::print::Printer().SetOutputFile(cesta);
        return cesta;
    }
    TSestava sestava_{{QStringLiteral("Lesní celek"), QStringLiteral("2020"), QStringLiteral("2029"), false}, false};
    QTemporaryDir dir_;
};

} // namespace

TEST_F(SklavoTisk, SeznamPoDvacetiOsmiRadcich)
{
    auto& p = platform::print::Printer();
    std::vector<int> strany;
    QString chyba;
    const QString dlouhy = Pdf(QStringLiteral("seznam29.pdf"));
    ASSERT_TRUE(TiskniCelySeznam(p, Seznam(29), sestava_, [&](int s) { strany.push_back(s); }, chyba)) << chyba.toStdString();
    // The 0 comes from Uloha before the document begins; 1 and 2 are the pages.
    EXPECT_EQ(strany, (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(PdfPageCount(dlouhy), 2);
    const QString prvni = PdfText(dlouhy, 1);
    EXPECT_TRUE(prvni.contains(QStringLiteral("Přehled hospodářských souborů")));
    EXPECT_TRUE(prvni.contains(QStringLiteral("Platnost 2020-2029")));
    EXPECT_TRUE(prvni.contains(QStringLiteral("Hospodářský")));
    EXPECT_FALSE(prvni.contains(QStringLiteral("Celkem")));
    const QString druha = PdfText(dlouhy, 2);
    EXPECT_TRUE(druha.contains(QStringLiteral("Strana 2")));
    EXPECT_TRUE(druha.contains(QStringLiteral("Celkem")));
    // Entries 1 to 28 fill the first page, so the second holds just the 29th, which is "Cel" and
    // prints as Celkem.
    EXPECT_FALSE(druha.contains(QStringLiteral("10a")));
    EXPECT_EQ(p.Orientation(), platform::print::TPrinterOrientation::poPortrait);

    const QString kratky = Pdf(QStringLiteral("seznam1.pdf"));
    ASSERT_TRUE(TiskniCelySeznam(p, Seznam(1), sestava_, {}, chyba));
    EXPECT_EQ(PdfPageCount(kratky), 1);

    // An empty list counts as success and returns before the printer is touched, so no file
    // appears.
    const QString prazdny = Pdf(QStringLiteral("prazdny.pdf"));
    ASSERT_TRUE(TiskniCelySeznam(p, {}, sestava_, {}, chyba));
    EXPECT_FALSE(QFileInfo::exists(prazdny));
}

TEST_F(SklavoTisk, StranySouboruCeskyANemecky)
{
    auto& p = platform::print::Printer();
    QString chyba;
    const QString cesky = Pdf(QStringLiteral("cesky.pdf"));
    ASSERT_TRUE(TiskniVsechnySoubory(p, Seznam(2), sestava_, {}, chyba)) << chyba.toStdString();
    // An entry takes an odd and an even page, so two entries give four; the etat line stands on
    // the even ones.
    ASSERT_EQ(PdfPageCount(cesky), 4);
    const QString liche = Text(cesky, 1);
    EXPECT_TRUE(Obsahuje(liche, "Těžební ukazatelé"));
    EXPECT_TRUE(Obsahuje(liche, "Kategorie 10a  Hosp. soubor   1"));
    EXPECT_TRUE(Obsahuje(liche, "J e h l i č n a t é"));
    EXPECT_FALSE(Obsahuje(liche, "Etát odvozený z normální paseky"));
    const QString suda = Text(cesky, 2);
    EXPECT_TRUE(Obsahuje(suda, "Etát odvozený z normální paseky"));
    EXPECT_TRUE(Obsahuje(suda, "4321 m3"));
    EXPECT_TRUE(Obsahuje(suda, "987 m3"));
    EXPECT_TRUE(Text(cesky, 3).contains(QStringLiteral("Celkem")));

    TSestava nemecky = sestava_;
    nemecky.Nemecky = true;
    const QString pdf = Pdf(QStringLiteral("nemecky.pdf"));
    ASSERT_TRUE(TiskniVsechnySoubory(p, Seznam(1), nemecky, {}, chyba));
    // Page 0 stands for the whole document here: the loop below looks for both "Seite 1" and
    // "Seite 2" in one text.
    const QString text = Text(pdf, 0);
    for (const char* s : {"Nutzungsweiser", "Seite 1", "Seite 2", "Gesamt", "Giltigkeit 2020-2029",
                          "Nutzung nach der normal. Schlagfläche", "Alterstufen"})
        EXPECT_TRUE(Obsahuje(text, s)) << s;
}

TEST_F(SklavoTisk, ZaneprazdnenaTiskarna)
{
    auto& p = platform::print::Printer();
    Pdf(QStringLiteral("jina.pdf"));
    // An open document makes the printer busy. TiskniDetail must then refuse before it changes the
    // orientation, and EndDoc below frees the shared printer for later tests.
    p.BeginDoc();
    QString chyba;
    EXPECT_FALSE(TiskniDetail(p, Seznam(1)[0].Zaznam, QStringLiteral("x"), sestava_, {}, chyba));
    EXPECT_EQ(chyba, QStringLiteral("Tiskárna je zaneprázdněna !"));
    EXPECT_EQ(p.Orientation(), platform::print::TPrinterOrientation::poPortrait);
    p.EndDoc();
}
