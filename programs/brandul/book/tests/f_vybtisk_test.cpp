// The selection form of the management book: its settings in PHS.ini, the
// page entries, the selection table, and the book it prints, read back
// from the PDF.
#include "programs/brandul/book/f_vybtisk.h"
#include "programs/brandul/shell/batch.h"
#include "programs/brandul/shell/f_vybhkpt.h"
#include "programs/brandul/shell/tests/sampleunit.h"

#include "platform/ini/inifile.h"
#include "platform/ui/scriptedinteraction.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include "platform/print/printer.h"
#include <QTableWidget>

#include <gtest/gtest.h>

namespace brandul::book {
namespace {

const QString kSekce = QStringLiteral("Hosp_Kniha");

class BookForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterBookForm();
        QFile::remove(PhsIni());
    }
    QString PhsIni() const { return unit_.phs + QStringLiteral("/PHS.ini"); }
    void Ini(const QString& klic, const QString& hodnota)
    {
        platform::IniFile(PhsIni()).WriteString(kSekce, klic, hodnota);
    }
    QString Ini(const QString& klic) const { return platform::IniFile(PhsIni()).ReadString(kSekce, klic); }
    // The form prepared as the main window hands it over.
    std::unique_ptr<TFVybTisk> Form()
    {
        main_ = std::make_unique<TFVybHkPt>(unit_.bin);
        QString chyba;
        EXPECT_TRUE(main_->OtevriData(unit_.data, chyba)) << chyba.toStdString();
        auto form = std::make_unique<TFVybTisk>(main_.get());
        ui_.Clear();
        form->Priprav(main_->PredaniPro(QStringLiteral("FVybTisk")));
        return form;
    }
    // A batch run of FVybTisk into kniha.pdf; its text, pages split at form feeds.
    QStringList BookText(QStringList items)
    {
        items.prepend(QStringLiteral("FVybTisk"));
        items = QStringList{QStringLiteral("--batch"), QStringLiteral("--data"), unit_.data, QStringLiteral("--pdf"),
                            Pdf()} + items;
        EXPECT_EQ(RunBatch(items, unit_.bin), 0);
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Pdf(), QStringLiteral("-")});
        pdftotext.waitForFinished(20000);
        QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
        if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }
    QString Pdf() const { return unit_.dir.path() + QStringLiteral("/kniha.pdf"); }

    testing::TSampleUnit unit_;
    platform::ScriptedInteraction ui_;
    std::unique_ptr<TFVybHkPt> main_;
};

TEST_F(BookForm, AnEmptyIniGivesTheDefaultsAndClosingWritesEveryKey)
{
    auto form = Form();
    EXPECT_EQ(form->Rezim(), 99);
    EXPECT_EQ(form->Pocitadlo(), 0);
    for (const char* on : {"Ch_BilePodFontem", "Ch_VEvidDilPor", "Ch_obmObn", "Ch_tisknoutPOT_VLAST",
                           "Ch_BON_R_DleVyhlOcen2008"})
        EXPECT_TRUE(form->findChild<QCheckBox*>(QString::fromLatin1(on))->isChecked()) << on;
    for (const char* off : {"ChMajitel", "Ch_Zhustene", "Ch_genPuvod", "ChiDiliPor"})
        EXPECT_FALSE(form->findChild<QCheckBox*>(QString::fromLatin1(off))->isChecked()) << off;
    form->Zavri();
    EXPECT_EQ(Ini(QStringLiteral("BilePodFontem")), QStringLiteral("TRUE"));
    EXPECT_EQ(Ini(QStringLiteral("Tisk_Majitele")), QStringLiteral("FALSE"));
    EXPECT_EQ(Ini(QStringLiteral("Oboustranne")), QStringLiteral("NE"));
    EXPECT_EQ(Ini(QStringLiteral("Cislovat_od_strany")), QStringLiteral("0"));
}

TEST_F(BookForm, YesIsAFirstLetterAOrTAndTwoSideModesAreReported)
{
    struct TCase {
        const char* hodnota;
        bool ano;
    };
    const TCase cases[] = {{"ANO", true}, {"TRUE", true}, {"NE", false}, {"FALSE", false}, {"", false}};
    for (const TCase& c : cases) {
        Ini(QStringLiteral("Tisk_Majitele"), QString::fromLatin1(c.hodnota));
        EXPECT_EQ(Form()->findChild<QCheckBox*>(QStringLiteral("ChMajitel"))->isChecked(), c.ano) << c.hodnota;
    }
    Ini(QStringLiteral("Jen_leve_stranky"), QStringLiteral("ANO"));
    Ini(QStringLiteral("Oboustranne"), QStringLiteral("ANO"));
    Ini(QStringLiteral("Jednostr_jako_prave"), QStringLiteral("ANO"));
    auto form = Form();
    EXPECT_EQ(form->Rezim(), 4);
    EXPECT_EQ(ui_.Texts(QStringLiteral("warn")).size(), 2);
    form->Zavri();
    EXPECT_EQ(Ini(QStringLiteral("Jednostr_jako_prave")), QStringLiteral("ANO"));
    EXPECT_EQ(Ini(QStringLiteral("Jen_leve_stranky")), QStringLiteral("NE"));
}

TEST_F(BookForm, PageEntriesThatAreNoIntegersAreReset)
{
    auto form = Form();
    struct TCase {
        const char* edit;
        const char* text;
        const char* reset;
    };
    const TCase cases[] = {{"Edit1", "x", "1"}, {"Edit2", "2a", "0"}, {"EdTiskOdStr", "1.5", "0"}, {"EdTiskDoStr", "-", "0"}};
    for (const TCase& c : cases) {
        ui_.Clear();
        auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(c.edit));
        edit->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.reset)) << c.edit;
        EXPECT_EQ(ui_.Texts(QStringLiteral("error")),
                  QStringList{QStringLiteral("Stranu lze zadavat pouze arabskými číslicemi.")});
    }
    form->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral(" "));
    EXPECT_EQ(form->Pocitadlo(), 1);
}

TEST_F(BookForm, TheChosenTableNameIsQuoted)
{
    // A table whose name holds a quote drives the selection like any other.
    ASSERT_TRUE(QFile::copy(unit_.data + QStringLiteral("/ODDELENI.DB"), unit_.dir.path() + QStringLiteral("/vy'ber.DB")));
    auto form = Form();
    form->findChild<QPushButton*>(QStringLiteral("ButOdd"))->click();
    const int oddeleni = form->findChild<QTableWidget*>(QStringLiteral("DBGrid1"))->rowCount();
    ui_.QueuePath(unit_.dir.path() + QStringLiteral("/vy'ber.DB"));
    form->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    EXPECT_TRUE(ui_.Texts(QStringLiteral("error")).isEmpty()) << ui_.Texts(QStringLiteral("error")).join(' ').toStdString();
    EXPECT_EQ(form->findChild<QTableWidget*>(QStringLiteral("DBGrid1"))->rowCount(), oddeleni);
}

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
    };
    // The first page is enough: the walk ends at the first stand after it.
    const QStringList plain =
        BookText({QStringLiteral("Edit1=1"), QStringLiteral("EdTiskDoStr=1"), QStringLiteral("ButVse")});
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_FALSE(plain.front().contains(QStringLiteral("Majitel:")));
    for (const TCase& c : cases) {
        // The settings are stored at closing; every case starts from the defaults.
        QFile::remove(PhsIni());
        const QStringList pages = BookText({QStringLiteral("Edit1=1"), QStringLiteral("EdTiskDoStr=1"),
                                            QString::fromUtf8(c.volba), QStringLiteral("ButVse")});
        ASSERT_FALSE(pages.isEmpty()) << c.volba;
        EXPECT_TRUE(pages.front().contains(QString::fromUtf8(c.ma))) << c.volba;
        EXPECT_FALSE(pages.front().contains(QString::fromUtf8(c.nema))) << c.volba;
    }
}

TEST_F(BookForm, ARowRunAdvancesThePageEntry)
{
    auto form = Form();
    form->findChild<QPushButton*>(QStringLiteral("ButPor"))->click();
    QString chyba;
    ASSERT_TRUE(form->NastavRadek(1, chyba));
    form->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("5"));
    platform::print::Printer().SetOutputFile(Pdf());
    platform::print::SetPrinterSetupHookForTests([](platform::print::TPrinter&) { return true; });
    form->findChild<QPushButton*>(QStringLiteral("ButRadTisk"))->click();
    platform::print::SetPrinterSetupHookForTests(nullptr);
    platform::print::Printer().SetOutputFile({});
    EXPECT_GT(form->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text().toInt(), 5);
    EXPECT_EQ(Ini(QStringLiteral("Cislovat_od_strany")), QStringLiteral("5")); // written before the run
}

} // namespace
} // namespace brandul::book
