// The management book printed by batch runs of its selection form, read
// back from the PDF: labels in each language, from-page runs, records
// pages, header options, the stands' categories and the groups' forest
// types, and the page numbers of a whole book.
#include "programs/brandul/book/tests/bookform.h"

#include "platform/fs/atomicfile.h"
#include "platform/print/tests/pdfcheck.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace brandul::book {
namespace {

// The language is set through PHS.ini, not through the form, so this also covers reading the key.
// Each round overwrites the key of the round before.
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
        // A text that must be the same in all three languages, looked for on the last page to show
        // that the book was printed to its end.
        EXPECT_TRUE(pages.back().contains(QStringLiteral("Brenkova 09"))) << c.jazyk;
    }
}

// The lists of absent texts matter as much as the present ones: they show that an edition's lines
// do not leak into another. The two park cases differ only in the rotation setting, which swaps
// the long and the short label of the tree layer.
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
        // The edition keys are separate entries, so one left from the previous case would stay on
        // beside the new one.
        QFile::remove(PhsIni());
        if (c.edice)
            platform::IniFile(PhsIni()).WriteString(QStringLiteral("ObecneParametry"), QString::fromLatin1(c.edice),
                                                    QStringLiteral("ANO"));
        Ini(QStringLiteral("Tisk_Obmyti_Obnovni_Dobu"), QString::fromLatin1(c.obmyti));
        const QStringList pages = BookText({QStringLiteral("ComboBox1=0"), QStringLiteral("Edit1=1"), QStringLiteral("ButVse")});
        ASSERT_FALSE(pages.isEmpty()) << c.name;
        // Runs of blanks and line breaks become one blank; a label laid out with wider gaps is
        // still found as one text.
        const QString prvni = QString(pages.front()).simplified();
        for (const QString& text : c.ma)
            EXPECT_TRUE(prvni.contains(text)) << c.name << ": " << text.toStdString();
        for (const QString& text : c.nema)
            EXPECT_FALSE(prvni.contains(text)) << c.name << ": " << text.toStdString();
    }
}

// Compares partial runs with a whole one instead of fixed page counts, so that the sample data may
// grow.
TEST_F(BookForm, AllDataFromAPageOnPrintsTheRestOfTheBook)
{
    const QStringList whole = BookText({QStringLiteral("ComboBox1=0"), QStringLiteral("Edit1=1"), QStringLiteral("ButVse")});
    // With at least five pages, a start at page 4 still leaves two or more to print.
    ASSERT_GT(whole.size(), 4);
    const QStringList rest = BookText({QStringLiteral("ComboBox1=0"), QStringLiteral("Edit1=1"),
                                       QStringLiteral("EdTiskOdStr=4"), QStringLiteral("ButVse")});
    // Starting at page 4 drops pages 1 to 3, hence three fewer.
    EXPECT_EQ(rest.size(), whole.size() - 3);
    const QStringList two = BookText({QStringLiteral("ComboBox1=0"), QStringLiteral("Edit1=1"),
                                      QStringLiteral("EdTiskOdStr=2"), QStringLiteral("EdTiskDoStr=3"),
                                      QStringLiteral("ButVse")});
    // Both limits are included: 2 to 3 is two pages.
    EXPECT_EQ(two.size(), 2);
    // The page numbers are those of the whole book.
    EXPECT_TRUE(two.front().contains(QRegularExpression(QStringLiteral("Strana:\\s+2\\b"))));
}

// The plain book gives the number of stand pages; with records pages the count must double
// exactly, one form behind each page.
TEST_F(BookForm, RecordsPagesFollowEveryStandPage)
{
    const QStringList plain = BookText({QStringLiteral("ComboBox1=0"), QStringLiteral("Edit1=1"), QStringLiteral("ButVse")});
    struct TCase {
        const char* radio;
        const char* heading;
        const char* carries;
    };
    // Both forms share the heading, so the third text tells them apart: "Prořezávka" is drawn only
    // on the GMB form, "Provedeno" only on the municipal one.
    const TCase cases[] = {
        {"RBLheDleGMB=TRUE", "Lesní hospodářská evidence:", "Prořezávka"},
        {"RBLheDleObce=TRUE", "Lesní hospodářská evidence:", "Provedeno"},
    };
    for (const TCase& c : cases) {
        const QStringList pages = BookText({QStringLiteral("ComboBox1=0"), QStringLiteral("Edit1=1"),
                                            QString::fromLatin1(c.radio), QStringLiteral("ButVse")});
        ASSERT_EQ(pages.size(), 2 * plain.size()) << c.radio;
        // Counted from 0, the records pages have the odd indexes. The messages add 1 to give the
        // page number in the PDF.
        for (int i = 1; i < pages.size(); i += 2) {
            EXPECT_TRUE(pages[i].contains(QString::fromUtf8(c.heading))) << c.radio << " page " << i + 1;
            EXPECT_TRUE(pages[i].contains(QString::fromUtf8(c.carries))) << c.radio << " page " << i + 1;
            // A text of the stand pages must be missing here; otherwise a stand page in the wrong
            // place could go unnoticed.
            EXPECT_FALSE(pages[i].contains(QStringLiteral("Brenkova"))) << c.radio << " page " << i + 1;
        }
    }
}

// Each case switches one option and looks for the label it brings and the one it replaces. An
// option that changes several labels has several rows.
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
    // The new label must be missing from the default page, or finding it later would prove
    // nothing. Rows without a new label are passed over, since every string contains the empty one
    // and the check would fail.
    for (const TCase& c : cases)
        if (*c.ma)
            EXPECT_FALSE(plain.front().contains(QString::fromUtf8(c.ma))) << c.volba;
    for (const TCase& c : cases) {
        // The settings are stored at closing; every case starts from the defaults.
        QFile::remove(PhsIni());
        const QStringList pages = BookText({QStringLiteral("Edit1=1"), QStringLiteral("EdTiskDoStr=1"),
                                            QString::fromUtf8(c.volba), QStringLiteral("ButVse")});
        ASSERT_FALSE(pages.isEmpty()) << c.volba;
        // Needs no such guard: for a row without a new label the search succeeds by itself, and
        // the row tests just the label that disappears.
        EXPECT_TRUE(pages.front().contains(QString::fromUtf8(c.ma))) << c.volba;
        if (*c.nema)
            EXPECT_FALSE(pages.front().contains(QString::fromUtf8(c.nema))) << c.volba;
    }
}

// Both boxes carry the same label, so the test counts its occurrences instead of looking for it.
TEST_F(BookForm, TheAreaBoxShowsTheCompartmentAreaUnlessAskedNot)
{
    // value(0) gives an empty string when no page was printed; the counts below then fail without
    // an index out of range.
    const QString prvni =
        BookText({QStringLiteral("Edit1=1"), QStringLiteral("EdTiskDoStr=1"), QStringLiteral("ButVse")}).value(0);
    QFile::remove(PhsIni());
    const QString bez = BookText({QStringLiteral("Edit1=1"), QStringLiteral("EdTiskDoStr=1"),
                                  QStringLiteral("Ch_plODD=TRUE"), QStringLiteral("ButVse")})
                            .value(0);
    EXPECT_EQ(prvni.count(QStringLiteral("Plocha:")), 2);
    EXPECT_EQ(bez.count(QStringLiteral("Plocha:")), 1);
}

// Every stand's categories and every group's forest type are printed: the
// sample's stands lie in 10, 32a and 21c, its groups in the types 5K1 … 5S.
TEST_F(BookForm, EveryStandShowsItsCategoriesAndEveryGroupItsForestType)
{
    // The whole book becomes one line of text, so a value that was set on the line after its label
    // is still found.
    const QString kniha =
        BookText({QStringLiteral("ComboBox1=0"), QStringLiteral("Edit1=1"), QStringLiteral("ButVse")}).join(QLatin1Char(' ')).simplified();
    auto hodnoty = [&](const QString& popisek) {
        QStringList nalezene;
        // Takes the first word after the label, whatever it is. Where a value is missing, the next
        // label is caught instead, which the checks below turn into a failure.
        const QRegularExpression re(QRegularExpression::escape(popisek) + QStringLiteral("\\s*(\\S+)"));
        for (auto it = re.globalMatch(kniha); it.hasNext();)
            nalezene << it.next().captured(1);
        // Without repeats and in text order, the list does not depend on how many stands share a
        // value or where they stand in the book.
        nalezene.removeDuplicates();
        nalezene.sort();
        return nalezene;
    };
    // Compared as a whole, so an unexpected word fails as surely as a missing category.
    EXPECT_EQ(hodnoty(QStringLiteral("Kategorie/překryv:")),
              (QStringList{QStringLiteral("10"), QStringLiteral("21c"), QStringLiteral("32a")}));
    const QStringList typy = hodnoty(QStringLiteral("Les.typ:"));
    // "LVS:" is the label behind the forest type; catching it as a value means that a group was
    // printed without its type.
    EXPECT_FALSE(typy.contains(QStringLiteral("LVS:"))) << typy.join(' ').toStdString();
    // Only some of the types are asked for, so further ones in the sample do no harm.
    for (const QString& lt : {QStringLiteral("5K2"), QStringLiteral("5S"), QStringLiteral("5I1")})
        EXPECT_TRUE(typy.contains(lt)) << lt.toStdString() << ": " << typy.join(' ').toStdString();
}

// Without a to-page the whole book is printed whatever its page numbers.
TEST_F(BookForm, AWholeBookHasNoLastPageNumber)
{
    // The reference run, numbered from 1, gives the page count that must not change with the
    // numbering.
    const QStringList odJedne = BookText({QStringLiteral("ComboBox1=0"), QStringLiteral("Edit1=1"), QStringLiteral("ButVse")});
    ASSERT_GT(odJedne.size(), 4);
    const QStringList vysoko =
        BookText({QStringLiteral("ComboBox1=0"), QStringLiteral("Edit1=31998"), QStringLiteral("ButVse")});
    EXPECT_EQ(vysoko.size(), odJedne.size());
    // The last number follows from the count: with five pages it is 31998 + 5 - 1 = 32002.
    EXPECT_TRUE(vysoko.back().contains(QRegularExpression(QStringLiteral("Strana:\\s+%1\\b").arg(31998 + odJedne.size() - 1))));
}

// A book whose page numbers would pass the largest one stops there, says so
// and the run fails; the pages before it are printed.
TEST_F(BookForm, ABookThatRunsOutOfPageNumbersSaysSoAndFails)
{
    // The largest int is 2147483647, so from this start three pages can be numbered: those ending
    // in 645, 646 and 647. The sample book is longer and must run out.
    const QStringList items{QStringLiteral("--batch"), QStringLiteral("--data"), unit_.data, QStringLiteral("--pdf"), Pdf(),
                            QStringLiteral("FVybTisk"), QStringLiteral("ComboBox1=0"), QStringLiteral("Edit1=2147483645"),
                            QStringLiteral("ButVse")};
    ::testing::internal::CaptureStderr();
    // Called directly, because BookText expects the run to return 0. Only this call is captured,
    // so that the messages belong to it.
    const int kod = RunBatch(items, unit_.bin);
    const QString chyby = QString::fromStdString(::testing::internal::GetCapturedStderr());
    EXPECT_EQ(kod, 1);
    EXPECT_TRUE(chyby.contains(QStringLiteral("MSG: Stránku za stránkou 2147483647 nelze očíslovat; tisk skončil."))) << chyby.toStdString();
    // The file must still be readable after the failed run, with the first page under its own
    // number.
    const QStringList pages = testing::PdfPages(Pdf());
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages.front().contains(QRegularExpression(QStringLiteral("Strana:\\s+2147483645\\b"))));
}

// The numbers of PHS.ini are read whatever their length: one too long for
// an integer counts as none. The settings go back into the file, however
// large it is, with one write of it, the rest of it kept.
TEST_F(BookForm, PhsIniNumbersOfManyDigitsAndOneWriteOfTheSettings)
{
    // Both values have more digits than a 32-bit or 64-bit integer can hold, so converting them
    // fails instead of giving a wrong number.
    Ini(QStringLiteral("Cislovat_od_strany"), QStringLiteral("5151515151515151515151515151"));
    Ini(QStringLiteral("TloustkaSilneCary"), QStringLiteral("99999999999999999999"));
    {
        // The inner block closes the file at its end, which brings the appended text to the disk
        // before the batch run reads it.
        QFile ini(PhsIni());
        ASSERT_TRUE(ini.open(QIODevice::Append));
        // A section the form knows nothing of, with 20000 keys. If the settings were stored key by
        // key, each store would write this bulk again and the count below would rise.
        QByteArray velka = "[Velka]\r\n";
        for (int i = 0; i < 20000; ++i)
            velka += "Klic" + QByteArray::number(i) + "=hodnota " + QByteArray::number(i) + "\r\n";
        ini.write(velka);
    }
    int zapisu = 0;
    platform::SetBeforeRenameHookForTests([&](const QString& cil) {
        // Adds 1 for PHS.ini and 0 for other files, so the writing of anything else does not
        // disturb the count.
        zapisu += QFileInfo(cil).fileName() == QLatin1String("PHS.ini");
        return true;
    });
    const QStringList pages =
        BookText({QStringLiteral("ComboBox1=0"), QStringLiteral("EdTiskDoStr=1"), QStringLiteral("ButVse")});
    // Taken off before the first assertion: the hook refers to the local counter, and an ASSERT
    // that left the test early would leave it behind pointing at a variable that is gone.
    platform::SetBeforeRenameHookForTests({});
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(zapisu, 1);
    const platform::IniFile ini(PhsIni());
    // With one page printed, 2 is expected here instead of the long number set above, so the
    // unreadable value has been replaced.
    EXPECT_EQ(ini.ReadString(kSekce, QStringLiteral("Cislovat_od_strany")), QStringLiteral("2"));
    // The last key of the appended section shows that the rewritten file was not cut short.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Velka"), QStringLiteral("Klic19999")), QStringLiteral("hodnota 19999"));
}

} // namespace
} // namespace brandul::book

namespace brandul::book {
namespace {

// The stand-group line read back word by word: each group's label
// "Les.typ:" stays whole, its forest type stands behind it and ends before
// the next cell's label "LVS:".
TEST_F(BookForm, TheForestTypeLeavesItsLabelReadable)
{
    // The returned text is not needed; the run is made for the PDF, from which words are read with
    // their positions.
    BookText({QStringLiteral("ComboBox1=0"), QStringLiteral("Edit1=1"), QStringLiteral("ButVse")});
    using platform::print::testing::TPdfWord;
    // Two words share a line when their heights overlap. Touching is not enough: 10 to 20 and 18
    // to 28 match, 10 to 20 and 20 to 30 do not.
    auto naRadku = [](const TPdfWord& a, const TPdfWord& b) { return b.Top < a.Bottom && b.Bottom > a.Top; };
    int popisku = 0;
    for (int strana = 1; strana <= platform::print::testing::PdfPageCount(Pdf()); ++strana) {
        const std::vector<TPdfWord> slova = platform::print::testing::PdfWords(Pdf(), strana);
        for (const TPdfWord& popisek : slova) {
            // Searches by a shortened beginning on purpose. A label that ran into its value or
            // lost its end is still picked up and fails the comparison below, where a search for
            // the full label would pass over it.
            if (!popisek.Text.startsWith(QStringLiteral("Les.ty")))
                continue;
            ++popisku;
            EXPECT_EQ(popisek.Text, QStringLiteral("Les.typ:")) << strana;
            // The words right of the label on its line, nearest first.
            std::vector<TPdfWord> vpravo;
            // Compares left edges, so a word that begins inside the label is collected as well;
            // the check against the label's right edge then reports the overlap.
            for (const TPdfWord& w : slova)
                if (&w != &popisek && naRadku(popisek, w) && w.Left > popisek.Left)
                    vpravo.push_back(w);
            std::sort(vpravo.begin(), vpravo.end(), [](const TPdfWord& a, const TPdfWord& b) { return a.Left < b.Left; });
            // Must stop the test here, as the next lines read the first two entries.
            ASSERT_GE(vpravo.size(), 2u) << strana;
            EXPECT_GE(vpravo[0].Left, popisek.Right) << vpravo[0].Text.toStdString() << " on page " << strana;
            // As second word this also proves that exactly one word stands between the labels:
            // without a type "LVS:" would come first.
            EXPECT_EQ(vpravo[1].Text, QStringLiteral("LVS:")) << strana;
            EXPECT_LE(vpravo[0].Right, vpravo[1].Left) << vpravo[0].Text.toStdString() << " on page " << strana;
        }
    }
    // Guards against an empty success: had no label been found, none of the checks in the loop
    // would have run.
    EXPECT_GT(popisku, 3);
}

} // namespace
} // namespace brandul::book
