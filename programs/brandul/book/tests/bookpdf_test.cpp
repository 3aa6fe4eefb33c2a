// The management book printed by batch runs of its selection form, read
// back from the PDF: labels in each language, from-page runs, records
// pages and header options.
#include "programs/brandul/book/tests/bookform.h"

#include <QRegularExpression>

namespace brandul::book {
namespace {

TEST_F(BookForm, TheBookCarriesItsLabelsInEachLanguage)
{
    struct TCase {
        const char* jazyk;
        const char* oddeleni;
        const char* zasoba;
    };
    const TCase cases[] = {
        {"CESKY", "Oddělení:", "Zásoba v m3 b.k."},
        {"NEMECKY", "Abteilung:", "Vorrat in m3 o.R."},
        {"ANGLICKY", "Compartment:", "Stock in m3 i.b."},
    };
    for (const TCase& c : cases) {
        Ini(QStringLiteral("Jazyk"), QString::fromLatin1(c.jazyk));
        const QStringList pages = BookText({QStringLiteral("ComboBox1=3"), QStringLiteral("Edit1=1"), QStringLiteral("ButVse")});
        ASSERT_FALSE(pages.isEmpty()) << c.jazyk;
        EXPECT_TRUE(pages.front().contains(QString::fromUtf8(c.oddeleni))) << c.jazyk;
        EXPECT_TRUE(pages.front().contains(QString::fromUtf8(c.zasoba))) << c.jazyk;
        EXPECT_TRUE(pages.back().contains(QStringLiteral("Brenkova 09"))) << c.jazyk;
    }
}

TEST_F(BookForm, EachEditionPrintsItsStoreyAndGroupLines)
{
    struct TCase {
        const char* name;
        const char* edice;   // the key of phs.ini [ObecneParametry] set to ANO
        const char* obmyti;  // Tisk_Obmyti_Obnovni_Dobu
        QStringList ma;      // texts of the first page
        QStringList nema;
    };
    const QString vrstva = QStringLiteral("Stromová vrstva:"), strVrst = QStringLiteral("Str.vrst.:");
    const QString typ = QStringLiteral("Typ managementu:"), botan = QStringLiteral("Botan.lok.:");
    const TCase cases[] = {
        {"standard", nullptr, "TRUE", {QStringLiteral("Obmýtí / Obn.doba:")}, {vrstva, strVrst, typ, botan}},
        {"park", "VerzeProNarodniPark", "TRUE", {strVrst, QStringLiteral("% mel. a zpevň.dřev:"), QStringLiteral("Typ vývoje")}, {typ, botan}},
        {"park, no rotation", "VerzeProNarodniPark", "FALSE", {vrstva, QStringLiteral("Model.těž.procento:")}, {strVrst}},
        {"Kravnik", "VerzeProKravnik", "TRUE", {typ}, {vrstva, botan}},
        {"Mirtal", "VerzeProMirtal", "TRUE", {botan, QStringLiteral("Face:"), QStringLiteral("Segm. vývoje:")}, {vrstva, typ}},
    };
    for (const TCase& c : cases) {
        QFile::remove(PhsIni());
        if (c.edice)
            platform::IniFile(PhsIni()).WriteString(QStringLiteral("ObecneParametry"), QString::fromLatin1(c.edice),
                                                    QStringLiteral("ANO"));
        Ini(QStringLiteral("Tisk_Obmyti_Obnovni_Dobu"), QString::fromLatin1(c.obmyti));
        const QStringList pages = BookText({QStringLiteral("ComboBox1=0"), QStringLiteral("Edit1=1"), QStringLiteral("ButVse")});
        ASSERT_FALSE(pages.isEmpty()) << c.name;
        const QString prvni = QString(pages.front()).simplified();
        for (const QString& text : c.ma)
            EXPECT_TRUE(prvni.contains(text)) << c.name << ": " << text.toStdString();
        for (const QString& text : c.nema)
            EXPECT_FALSE(prvni.contains(text)) << c.name << ": " << text.toStdString();
    }
}

TEST_F(BookForm, AllDataFromAPageOnPrintsTheRestOfTheBook)
{
    const QStringList whole = BookText({QStringLiteral("ComboBox1=0"), QStringLiteral("Edit1=1"), QStringLiteral("ButVse")});
    ASSERT_GT(whole.size(), 4);
    const QStringList rest = BookText({QStringLiteral("ComboBox1=0"), QStringLiteral("Edit1=1"),
                                       QStringLiteral("EdTiskOdStr=4"), QStringLiteral("ButVse")});
    EXPECT_EQ(rest.size(), whole.size() - 3);
    const QStringList two = BookText({QStringLiteral("ComboBox1=0"), QStringLiteral("Edit1=1"),
                                      QStringLiteral("EdTiskOdStr=2"), QStringLiteral("EdTiskDoStr=3"),
                                      QStringLiteral("ButVse")});
    EXPECT_EQ(two.size(), 2);
    // The page numbers are those of the whole book.
    EXPECT_TRUE(two.front().contains(QRegularExpression(QStringLiteral("Strana:\\s+2\\b"))));
}

TEST_F(BookForm, RecordsPagesFollowEveryStandPage)
{
    const QStringList plain = BookText({QStringLiteral("ComboBox1=0"), QStringLiteral("Edit1=1"), QStringLiteral("ButVse")});
    struct TCase {
        const char* radio;
        const char* heading;
        const char* carries;
    };
    const TCase cases[] = {
        {"RBLheDleGMB=TRUE", "Lesní hospodářská evidence:", "Prořezávka"},
        {"RBLheDleObce=TRUE", "Lesní hospodářská evidence:", "Provedeno"},
    };
    for (const TCase& c : cases) {
        const QStringList pages = BookText({QStringLiteral("ComboBox1=0"), QStringLiteral("Edit1=1"),
                                            QString::fromLatin1(c.radio), QStringLiteral("ButVse")});
        ASSERT_EQ(pages.size(), 2 * plain.size()) << c.radio;
        for (int i = 1; i < pages.size(); i += 2) {
            EXPECT_TRUE(pages[i].contains(QString::fromUtf8(c.heading))) << c.radio << " page " << i + 1;
            EXPECT_TRUE(pages[i].contains(QString::fromUtf8(c.carries))) << c.radio << " page " << i + 1;
            EXPECT_FALSE(pages[i].contains(QStringLiteral("Brenkova"))) << c.radio << " page " << i + 1;
        }
    }
}

TEST_F(BookForm, HeaderOptionsChangeItsLabels)
{
    struct TCase {
        const char* volba;
        const char* ma;
        const char* nema;
    };
    const TCase cases[] = {
        {"ChiDiliPor=TRUE", "Por. :", "Dílec:"},
        {"ChPorost1=TRUE", "Porost:", "Dílec:"},
        {"ChMajitel=TRUE", "Majitel:", "Inhaber:"},
        {"Ch_olh=TRUE", "OLH:", "Revír:"},
        {"Ch_misto_Rev_polesi=TRUE", "Polesí:", "Revír:"},
        {"ChPorost1=TRUE", "Popis porostu:", "Popis dílce:"},
        {"Ch_Vymeru=TRUE", "Výměra", "Plocha:"},
        {"Ch_Usek=TRUE", "Úsek:", ""},
        {"Ch_TextMajit=TRUE", "Město Nové Město na Moravě", ""},
        {"Ch_mistoZalesneniObnovaLesa1=TRUE", "Obnova lesa", "Zalesnění"},
        {"Ch_mistoSousiRedPlDreviny=TRUE", "pl.drev.", "Souše"},
        {"ChNasobnost=TRUE", "Násob.", "Nalé-"},
        {"Ch_genPuvod=TRUE", "R.s.klon", ""},
        {"Ch_TiskLV=TRUE", "Č. listu vlastnictví:", ""},
        {"Ch_terTyp=TRUE", "Ter.typ:", "Kód KÚ:"},
        {"Ch_StOzn=TRUE", "Pův.ozn:", ""},
        {"Ch_tisknoutPOT_VLAST=FALSE", "", "Kód majetku:"},
        {"Ch_obmObn=FALSE", "Model.těž.procento:", "Obmýtí"},
    };
    // The first page is enough: the walk ends at the first stand after it.
    const QStringList plain =
        BookText({QStringLiteral("Edit1=1"), QStringLiteral("EdTiskDoStr=1"), QStringLiteral("ButVse")});
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_FALSE(plain.front().contains(QStringLiteral("Majitel:")));
    for (const TCase& c : cases)
        if (*c.ma)
            EXPECT_FALSE(plain.front().contains(QString::fromUtf8(c.ma))) << c.volba;
    for (const TCase& c : cases) {
        // The settings are stored at closing; every case starts from the defaults.
        QFile::remove(PhsIni());
        const QStringList pages = BookText({QStringLiteral("Edit1=1"), QStringLiteral("EdTiskDoStr=1"),
                                            QString::fromUtf8(c.volba), QStringLiteral("ButVse")});
        ASSERT_FALSE(pages.isEmpty()) << c.volba;
        EXPECT_TRUE(pages.front().contains(QString::fromUtf8(c.ma))) << c.volba;
        if (*c.nema)
            EXPECT_FALSE(pages.front().contains(QString::fromUtf8(c.nema))) << c.volba;
    }
}

TEST_F(BookForm, TheAreaBoxShowsTheCompartmentAreaUnlessAskedNot)
{
    const QString prvni =
        BookText({QStringLiteral("Edit1=1"), QStringLiteral("EdTiskDoStr=1"), QStringLiteral("ButVse")}).value(0);
    QFile::remove(PhsIni());
    const QString bez = BookText({QStringLiteral("Edit1=1"), QStringLiteral("EdTiskDoStr=1"),
                                  QStringLiteral("Ch_plODD=TRUE"), QStringLiteral("ButVse")})
                            .value(0);
    EXPECT_EQ(prvni.count(QStringLiteral("Plocha:")), 2);
    EXPECT_EQ(bez.count(QStringLiteral("Plocha:")), 1);
}

} // namespace
} // namespace brandul::book
