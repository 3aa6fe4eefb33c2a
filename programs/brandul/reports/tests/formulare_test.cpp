// The report forms installed beside the program: every one loads, has the
// unit's heading labels, and prints its title and headings over an empty
// table; the task lists end every district's page with its footer.
#include "programs/brandul/reports/formulare.h"

#include "platform/print/report/report.h"

#include <QDir>

#include <gtest/gtest.h>

namespace brandul::reports {
namespace {

using platform::print::TReportPage;
using platform::print::TRowSource;

// Joins the texts of the page's print operations in their stored order. The bar between them keeps
// a search from matching across two neighbouring items, so a text found by contains() was printed
// by one operation. Operations without text only add an empty entry.
QString Texty(const TReportPage& strana)
{
    QStringList texty;
    for (const auto& op : strana.Ops)
        texty << op.Text;
    return texty.join(QLatin1Char('|'));
}

// Every field the form's items and groups read: the columns of its table.
QStringList PoleFormulare(platform::print::TReport& s)
{
    QStringList pole;
    // A field item or a group key may be a whole expression, so it is parsed and its field names
    // are collected. Names differing only in case count as one column; the first spelling met is
    // kept.
    auto pridej = [&pole](const QString& vyraz) {
        for (const QString& p : platform::print::TExpression::Parse(vyraz).Fields())
            if (!pole.contains(p, Qt::CaseInsensitive))
                pole << p;
    };
    // The vector holds pointers into the report, among them pointers to elements of s.Groups, so
    // no group may be added or removed until the loop over the bands is done.
    std::vector<platform::print::TReportBand*> pruhy{&s.TitleBand, &s.PageHeader, &s.Detail, &s.PageFooter, &s.Summary};
    for (auto& g : s.Groups) {
        pridej(g.Key);
        pruhy.push_back(&g.Header);
        pruhy.push_back(&g.Footer);
    }
    // Only items of kind Field carry an expression. The text of other items is skipped, since a
    // heading parsed as an expression would yield columns that do not exist or an error.
    for (platform::print::TReportBand* pruh : pruhy)
        for (const auto& item : pruh->Items)
            if (item.Kind == platform::print::TReportItemKind::Field)
                pridej(item.Text);
    return pole;
}

// One form and what is expected of it: its name, its printed title in UTF-8, and whether its page
// is landscape.
struct TForma {
    const char* jmeno;
    const char* titulek;
    bool nasirku;
};

// The titles are looked up as exact substrings, so case, double spaces and trailing blanks count:
// a blank at the end of an entry must also stand in the form's own text.
const TForma kFormy[] = {
    {"QRVelTez", "Por.skupiny a etáže nad 4 ha s těžebním procentem nad 50%  nebo mýtní těžbou nad 2 ha", false},
    {"QRDuvTez", "Mýtní těžby vyžadující povolení orgánu státní správy lesů podle lesního zákona", false},
    {"QRDuvTezPod80", "Mýtní těžby mladší 80-ti let vyžadující povolení orgánu státní správy lesů podle lesního zákona", false},
    {"QRDuvTez1Ha", "Mýtní těžby větší než 1 ha vyžadující povolení orgánu státní správy lesů podle lesního zákona", false},
    {"QRHol_XY", "Holiny s indexem v,x,y,z", false},
    {"QRZpZZas", "Průměrkované a davudereované por.skupiny ", false},
    {"QR_EtSt1", "První věkový stupeň v etáži", false},
    {"QR_Zakm6", "Por.skupiny a etáže mýtního věku se zakmeněním menší než 6 včetně", false},
    {"QR_KtgHS", "Por.skupiny a etáže po hospodářských souborech a kategoriích", false},
    {"QRProbEt", "Prob. v etaz. ", false},
    {"QROddOrU", "Oddělení po revírech", false},
    {"QRPorKtg", "Porosty po kategoriích", false},
    {"QR_Priru", "Přírůsty", false},
    {"QRZasDrVek", "Těžby dle drevin a věkových stupňů", false},
    {"QrUkoTez", "Výpis úkolů LHP - obnovní těžba", true},
    {"QrUkoVych", "Výpis úkolů LHP - výchova", true},
    {"QrUkVyTre", "Výpis úkolů LHP - výchova Tresan", true},
    {"QR_MZD", "Přehledová tabulka průměrného % MZD po hospodářských souborech", false},
    {"QR_MZDProPelan", "Přehledová tabulka průměrného % MZD po hospodářských souborech ", false},
    {"QR_MZDHS", "Procenta melioračních a zpevňujících dřevin dle hospodářských souborů a lesních typů", false},
    {"QR_HS", "Nastavení hospodářských souborů dle základního rozhodnutí", false},
    {"QRKtgPor", "Kategorie porostů včetně překryvů", false},
};

TEST(ReportForms, EveryFormPrintsItsHeadingsOverAnEmptyTable)
{
    // The name is streamed into every check because all forms share these lines. A failed page
    // count ends the test at that form, as the text checks after it read the first page.
    for (const TForma& f : kFormy) {
        TFormularSestavy formular(QStringLiteral(VARDO_BIN_DIR), QString::fromLatin1(f.jmeno));
        formular.NastavPopisek(QStringLiteral("QRLabel_LHC"), QStringLiteral("LHC 1 Zkouška"));
        formular.NastavPopisek(QStringLiteral("QRLabel_plat"), QStringLiteral("Platnost: 2024 - 2033"));
        platform::print::TReport& s = formular.Sestava();
        EXPECT_EQ(s.Orientation == QPageLayout::Landscape, f.nasirku) << f.jmeno;
        EXPECT_EQ(s.Paper, QPageSize::A4) << f.jmeno;
        EXPECT_DOUBLE_EQ(s.LeftMargin, 10) << f.jmeno;
        // The columns come from the form itself and there are no rows, so every field the bands
        // read exists although it has no value.
        TRowSource prazdny(PoleFormulare(s), {});
        s.SetDataSource(&prazdny);
        const auto& strany = s.Prepare();
        // The row source is declared after the form and therefore destroyed first; detaching it
        // keeps the report from holding a dangling pointer. The pages are already prepared and
        // stay readable.
        s.SetDataSource(nullptr);
        // Even an empty table must give exactly one page, the one with the title and headings.
        ASSERT_EQ(strany.size(), 1u) << f.jmeno;
        const QString texty = Texty(strany.front());
        EXPECT_TRUE(texty.contains(QStringLiteral("LHC 1 Zkouška"))) << f.jmeno;
        EXPECT_TRUE(texty.contains(QStringLiteral("Platnost: 2024 - 2033"))) << f.jmeno;
        EXPECT_TRUE(texty.contains(QString::fromUtf8(f.titulek))) << f.jmeno << " " << texty.toStdString();
    }
}

TEST(ReportForms, ALabelTheFormLacksIsNamed)
{
    TFormularSestavy formular(QStringLiteral(VARDO_BIN_DIR), QStringLiteral("QRVelTez"));
    // The exception is caught by hand because its message matters: it has to name the label that
    // was not found. Reaching FAIL means that the missing label was accepted silently.
    try {
        formular.NastavPopisek(QStringLiteral("QRLabNaz"), QStringLiteral("x"));
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("QRLabNaz")));
    }
    // A form that does not exist is already refused by the constructor, before any label can be
    // set.
    EXPECT_THROW(TFormularSestavy(QStringLiteral(VARDO_BIN_DIR), QStringLiteral("QRNeni")), std::exception);
}

TEST(ReportForms, EveryDistrictOfATaskListEndsItsPageWithItsFooter)
{
    TFormularSestavy formular(QStringLiteral(VARDO_BIN_DIR), QStringLiteral("QrUkoVych"));
    const QStringList pole{QStringLiteral("SPRAVA"), QStringLiteral("REVIR"), QStringLiteral("ODD"), QStringLiteral("DIL"),
                           QStringLiteral("POR"), QStringLiteral("ETAZ"), QStringLiteral("VEK"), QStringLiteral("PSK_P"),
                           QStringLiteral("PLOCHA_TEZ"), QStringLiteral("OBJEM_TEZ"), QStringLiteral("NALEHAVOST"),
                           QStringLiteral("NASOBNOST")};
    // The values of a row follow the order of the columns in pole. Rows are grouped by district,
    // two in each, and the ninth value, PLOCHA_TEZ, is 12.5, so a district's total is 2 x 12.5 =
    // 25,00. A sum carried on from the first district would give 50,00 for the second.
    std::vector<QVariantList> radky;
    for (int revir : {1, 2})
        for (int i = 0; i < 2; ++i)
            radky.push_back({1, revir, i + 1, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("1"), 40, 2.0, 12.5, 100,
                             1, 2});
    TRowSource zdroj(pole, radky);
    platform::print::TReport& s = formular.Sestava();
    s.SetDataSource(&zdroj);
    const auto& strany = s.Prepare();
    s.SetDataSource(nullptr);
    // Four rows would fit on one page; the second page comes from the change of district.
    ASSERT_EQ(strany.size(), 2u);
    for (const TReportPage& strana : strany) {
        const QString texty = Texty(strana);
        EXPECT_TRUE(texty.contains(QStringLiteral("Celkem za revír :")));
        EXPECT_TRUE(texty.contains(QStringLiteral("25,00")));  // the district's felling area, two decimals
        EXPECT_TRUE(texty.contains(QStringLiteral("Celkem za stránku:")));
        // The footer sits at the bottom of the page.
        double spodek = 0;
        // If the label is not on the page, spodek stays 0 and the check below fails; if it occurs
        // more than once, the last one decides.
        for (const auto& op : strana.Ops)
            if (op.Text == QStringLiteral("Celkem za revír :"))
                spodek = op.Rect.bottom();
        // The form is landscape A4, 210 mm high, and two rows fill little of it, so a footer
        // placed directly below the rows would not get this far down.
        EXPECT_GT(spodek, 180.0);
    }
}

} // namespace
} // namespace brandul::reports
