/*
 * Fills a care plan workbook by walking the unit compartment by compartment. PlanPece checks how
 * the unit was loaded, opens the template and hands each stand group to one TPlan, which carries
 * the output row and the count of lines on the page from group to group. Output rows are copies of
 * layout rows near the top of the sheet, so those are deleted only after the last group. The
 * closing line, the deletions and the save must keep that order.
 */
#include "unit/reports/planpece.h"

#include "forest/model/korekcepruchod.h"
#include "forest/reports/sestavy.h"
#include "unit/core/lesnicelek.h"
#include "unit/reports/sestava.h"

#include <QCoreApplication>

namespace forest {

namespace {

struct TDruhPlanu {
    const char* Sablona;
    const char* Vysledek;
    int RadkuNaStranu;
    const char* Prubeh;
};

// Indexed by the plan number less one. The first two plans share a result name, so making one
// replaces the saved file of the other.
const TDruhPlanu kPlany[] = {
    {"PlanPece", "PlanPece", 31, " do plánu péče"},
    {"PlanPece2", "PlanPece", 31, " do plánu péče"},
    {"PlanPeceVyhl", "PlanPeceVyhl", 45, " do plánu péče dle vyhl č.60/2008"},
};

QString Plocha(double x) { return QString::number(x, 'f', 2); }
// Blanks do not count and a lone zero means nothing entered: " 0 " is empty, "10" is filled.
bool Vyplneno(const QString& text)
{
    const QString bez = QString(text).remove(QLatin1Char(' '));
    return !bez.isEmpty() && bez != QLatin1String("0");
}

// The rows of the plan: the row counter and the lines of the current page.
class TPlan {
public:
    TPlan(TExcelVystup& excel, int druh) : x_(excel), druh_(druh), naStranu_(kPlany[druh - 1].RadkuNaStranu) {}

    // Keeps a group on one page by asking for its row count before writing it. With a limit of 31
    // and 28 lines used, a group of 3 still fits (31), while one of 5 (33) starts a new page.
    // PocetRadkuProPlanPece therefore has to agree with the rows the Skupina methods really add.
    void Skupina(TPorostniSkupina& psk)
    {
        if (CeleCislo(psk, "PocetRadkuProPlanPece") + radkuStrany_ > naStranu_) {
            radkuStrany_ = 0;
            // The line closes the last row of the old page, so it is drawn before the row moves
            // on. The new page then starts with a copy of heading row 4, which counts as its first
            // line.
            x_.podtrhniVExcelu(radek_, 2, 3, 13);
            ++radek_;
            ++radkuStrany_;
            x_.vlozVExceluKonecStranky(radek_, 1);
            x_.kopirujVExceluRadek(4, radek_);
        }
        if (druh_ == 3)
            SkupinaDleVyhlasky(psk);
        else
            SkupinaProbirek(psk);
    }

    int Radek() const { return radek_; }

private:
    // Moves the row and the page count together; Text() writes into the current row, so this has
    // to come first.
    void Dalsi(int sablona)
    {
        ++radek_;
        ++radkuStrany_;
        x_.kopirujVExceluRadek(sablona, radek_);
    }
    void Text(int sloupec, const QString& text) { x_.zapisVExceluText(radek_, sloupec, text); }

    // Layout 5 carries a caption and layout 6 the data. The first storey and its first species
    // share the group's data row; each further species adds a row, each further storey a caption
    // and a data row. A group without storeys still gets its first two rows.
    void SkupinaProbirek(TPorostniSkupina& psk)
    {
        const std::vector<TEtaz*> etaze = korekce::Etaze(psk);
        Dalsi(5);
        Text(2, forest::Text(psk, "CeleOznaceniKratce"));
        Dalsi(6);
        if (etaze.size() > 1)
            Text(2, QStringLiteral("Etáž ") + etaze.front()->ETAZ);
        Text(4, Plocha(Cislo(psk, "Plocha")));
        Text(5, forest::Text(psk, "LT"));
        for (size_t i = 0; i < etaze.size(); ++i) {
            TEtaz& e = *etaze[i];
            if (i > 0) {
                Dalsi(5);
                Text(2, QStringLiteral("Etáž ") + e.ETAZ);
                Dalsi(6);
            }
            Text(7, forest::Text(e, "MZD_xml"));
            Text(10, QString::number(CeleCislo(e, "VEK")));
            if (druh_ == 2)
                Text(11, forest::Text(e, "PlanovanyZasah") + QLatin1Char(' ') + forest::Text(e, "ZalesneniDoPece"));
            // The three urgencies share one cell, so the last filled one stays: TV_NAL before
            // PRO_NAL before TO_NAL.
            for (const char* nalehavost : {"TO_NAL", "PRO_NAL", "TV_NAL"})
                if (Vyplneno(forest::Text(e, nalehavost)))
                    Text(12, forest::Text(e, nalehavost));
            const std::vector<TDrevina*> dreviny = korekce::Dreviny(e);
            for (size_t d = 0; d < dreviny.size(); ++d) {
                if (d > 0)
                    Dalsi(6);
                TDrevina& dr = *dreviny[d];
                const QString zkratka = forest::Text(dr, "DR_ZKR");
                Text(8, zkratka);
                Text(9, QString::number(CeleCislo(dr, "ZAST")));
                if (Cislo(dr, "N_ProcentoTV") > 0)
                    Text(13, zkratka + QLatin1Char(' ') + forest::Text(dr, "N_ProcentoTV") + QLatin1Char('%'));
                if (druh_ == 2 && Cislo(dr, "DR_TO") > 0)
                    Text(13, zkratka + QLatin1Char(' ') + forest::Text(dr, "DR_TO") + QStringLiteral("m3"));
            }
        }
    }

    void SkupinaDleVyhlasky(TPorostniSkupina& psk)
    {
        const std::vector<TEtaz*> etaze = korekce::Etaze(psk);
        Dalsi(5);
        Text(2, forest::Text(psk, "CeleOznaceniKratce"));
        Text(4, Plocha(Cislo(psk, "Plocha")));
        for (size_t i = 0; i < etaze.size(); ++i) {
            TEtaz& e = *etaze[i];
            // A single storey uses the group's own row and area; with more, each storey opens its
            // own row with its own area.
            if (etaze.size() > 1) {
                Dalsi(6);
                Text(4, Plocha(Cislo(e, "ETAZ_PP")));
            }
            Text(3, e.ETAZ);
            Text(5, QString::number(CeleCislo(e, "HS")));
            const std::vector<TDrevina*> dreviny = korekce::Dreviny(e);
            // Species rows move radek_ down, so the storey's first row is remembered for the texts
            // written after them.
            const int prvni = radek_;
            for (size_t d = 0; d < dreviny.size(); ++d) {
                if (d > 0)
                    Dalsi(6);
                Text(6, forest::Text(*dreviny[d], "DR_ZKR"));
                Text(7, QString::number(CeleCislo(*dreviny[d], "ZAST")));
            }
            x_.slucVExceluBunky(prvni, 10, radek_, 12);
            const QString zasah = forest::Text(e, "PlanovanyZasah") + QLatin1Char(' ') + forest::Text(e, "ZalesneniDoPece");
            x_.zapisVExceluText(prvni, 8, QString::number(CeleCislo(e, "PrumernaVyskaProPlanPece")));
            // The joined text holds at least the separating blank, so blanks are removed before
            // testing whether any measure is planned.
            x_.zapisVExceluText(prvni, 10, QString(zasah).remove(QLatin1Char(' ')).isEmpty() ? QStringLiteral("Bez zásahu.") : zasah);
            x_.zapisVExceluText(prvni, 11, forest::Text(e, "NalehavostProPlanPece"));
            // This text belongs to the group, so it is written only beside the first storey.
            if (i == 0)
                x_.zapisVExceluText(prvni, 12, forest::Text(psk, "PSK_TEXT"));
        }
    }

    TExcelVystup& x_;
    int druh_;
    int naStranu_;
    // The first Dalsi moves to row 10, which keeps rows 1 to 9 for the template's layout.
    int radek_ = 9;
    int radkuStrany_ = 0;
};

} // namespace

TVysledekSestavy PlanPece(TLesniCelek& celek, TExcelVystup& excel, const QString& adresarSablon, int druh)
{
    // Numbers out of range fall to the nearest plan: 0 becomes 1 and 7 becomes 3. TPlan gets the
    // number worked back from the chosen entry, not the raw argument.
    const TDruhPlanu& p = kPlany[std::clamp(druh, 1, 3) - 1];
    TVysledekSestavy v{QString::fromLatin1(p.Sablona), {}, {}};
    if (excel.excelJePripojen())
        excel.zavriVExceluVse();
    const QString jak = celek.JakBylNacten();
    if (jak != QLatin1String("Zevlo98-Paradox")) {
        v.Chyba = jak == QLatin1String("Zevlo97-Paradox") ? QStringLiteral("Pro Zevlo97-Paradox nelze provést")
                                                          : QStringLiteral("Plán péče se sestavuje jen z adresáře tabulek Paradox.");
        return v;
    }
    if (!OtevriSablonu(excel, adresarSablon, v.Jmeno, celek.ZdrojNazev(), v))
        return v;
    ZapisBezpecne(v, [&] {
        TPlan plan(excel, int(&p - kPlany) + 1);
        QStringList zpravy;
        for (TOddeleni* odd = celek.ZacniProchazeni(zpravy); odd; odd = celek.NactiDalsiOddeleni(zpravy)) {
            for (TPorost* por : korekce::Porosty(*odd))
                for (TPorostniSkupina* psk : korekce::Skupiny(*por))
                    plan.Skupina(*psk);
            if (celek.RadkaPrubehu)
                celek.RadkaPrubehu(QStringLiteral("Zpracovávám oddělení ") + QString::number(odd->ODD) +
                                   QString::fromUtf8(p.Prubeh));
            // Lets the window repaint during a long run; other waiting events are handled here
            // too, in the middle of the walk.
            QCoreApplication::processEvents();
        }
        if (TLHC* lhc = celek.LHC())
            lhc->GetOddeleniMN()->Vyprazdni();
        excel.podtrhniVExcelu(plan.Radek(), 2, 3, 13);
        int radku = 0;
        // The lower block goes first, because deleting rows 1 to 3 would renumber it. Heading row
        // 4 ends up as row 1 and the first output row 10 as row 2.
        excel.smazVExceluRadky(5, 9, radku);
        excel.smazVExceluRadky(1, 3, radku);
        const QString cil = TExcelVystup::CestaVypoctu(celek.ZdrojNazev(), QString::fromLatin1(p.Vysledek));
        excel.ulozVExcelu(cil);
        // Set only after the save, which throws on failure, so a file name in the outcome means
        // the file was written.
        v.Soubor = cil;
    });
    return v;
}

} // namespace forest
