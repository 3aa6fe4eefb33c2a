// The area reports: stands and management sets by category, storeys by
// category and management set, management sets by forest type,
// compartments by organisational unit, increments.
#include "forest/reports/seznametazi.h"
#include "forest/reports/souhrny.h"
#include "platform/text/rounding.h"
#include "unit/reports/sestava.h"

namespace forest {

// One inserted row for each record, in the order of the set; record 0 goes to row offset 1, below
// the heading.
void SestavaPorPoKtg(TKontextSestavy& k)
{
    const std::vector<TPorostyPoKategoriich*> radky = Radky<TPorostyPoKategoriich>(k.Sestavy.Sestava(kPorostyPoKategoriich));
    for (size_t i = 0; i < radky.size(); ++i) {
        const TPorostyPoKategoriich& r = *radky[i];
        const int radek = int(i) + 1;
        k.VlozRadek();
        k.Text(radek, 0, r.NKategorie);
        k.CeleCislo(radek, 1, r.NOdd);
        k.Text(radek, 2, r.NDil);
        k.Text(radek, 3, r.NPor);
        k.Cislo(radek, 4, r.NPlocha);
        k.Cislo(radek, 5, r.NPrekryv);
    }
    k.VyplnHlavicku();
}

// Prints only one total row for each pair of category and management set. The sort brings equal
// pairs together and must precede Radky, which collects the rows in the order of the set.
void SestavaSoubPoKtg(TKontextSestavy& k)
{
    TSestavaMN& s = k.Sestavy.Sestava(kEtazeDleKtgHS);
    s.SetridPodleProperty(QStringLiteral("NhsNktg"), true);
    const std::vector<TEtazeDleKtgHS*> radky = Radky<TEtazeDleKtgHS>(s);
    double soucet = 0;
    int n = 0;
    for (size_t i = 0; i < radky.size(); ++i) {
        const TEtazeDleKtgHS& r = *radky[i];
        soucet += r.NEtaz_PP1;
        const bool posledni = i + 1 == radky.size();
        // The area is already added, so a row followed by the same pair only contributes: areas 2
        // and 3 of one pair print a single row with 5.
        if (!posledni && radky[i + 1]->NKtg == r.NKtg && radky[i + 1]->NHS == r.NHS)
            continue;
        k.VlozRadek();
        // Counts printed groups, not records, so the rows follow one another from offset 7.
        const int radek = n + 7;
        if (!posledni)
            k.CeleCislo(radek, 0, n);
        k.Text(radek, 1, QStringLiteral("Za kategorii"));
        k.Text(radek, 2, r.NKtg);
        k.Text(radek, 3, QStringLiteral("Hosp.soubor"));
        k.CeleCislo(radek, 4, r.NHS);
        k.Cislo(radek, 6, soucet);
        soucet = 0;
        ++n;
    }
    k.VyplnHlavicku();
}

// Lists the storeys with a total after each run of the same category and management set. The set
// is taken in its own order, without sorting here, so a pair that came back later would get a
// second total.
void SestavaEtKtgHS(TKontextSestavy& k)
{
    const std::vector<TEtazeDleKtgHS*> radky = Radky<TEtazeDleKtgHS>(k.Sestavy.Sestava(kEtazeDleKtgHS));
    // An empty set has no first group: only the header names.
    if (!radky.empty()) {
        int o = 0;
        qint32 hs = radky.front()->NHS;
        QString ktg = radky.front()->NKtg;
        double soucet = 0;
        // Prints the total with hs and ktg of the group being closed, so the caller may change
        // them only afterwards. It also zeroes the sum and leaves o on the total's row.
        const auto uzavri = [&] {
            k.TlustaCara(o);
            k.VlozRadek();
            k.Text(o + 1, 0, QStringLiteral("Za kategorii:"));
            k.Text(o + 1, 1, ktg);
            k.Text(o + 1, 2, QStringLiteral("Hosp.soub.:"));
            k.CeleCislo(o + 1, 3, hs);
            k.Cislo(o + 1, 9, soucet);
            soucet = 0;
            ++o;
            k.TlustaCara(o);
        };
        // The index moves on only when a record is written. A record of a new group first closes
        // the old one, and the next pass writes that same record; since each pass starts by
        // inserting a row, the closing pass adds one as well.
        for (size_t m = 0; m < radky.size();) {
            const TEtazeDleKtgHS& r = *radky[m];
            k.VlozRadek();
            if (r.NHS == hs && r.NKtg == ktg) {
                k.Text(o + 1, 1, r.NKtg);
                k.CeleCislo(o + 1, 3, r.NHS);
                k.CeleCislo(o + 1, 4, r.NOdd);
                k.Text(o + 1, 5, r.NDil);
                k.Text(o + 1, 6, r.NPor);
                k.Text(o + 1, 7, r.NPSK);
                k.Text(o + 1, 8, r.NEtaz);
                k.Cislo(o + 1, 9, r.NEtaz_PP1);
                soucet += r.NEtaz_PP1;
                k.VlozRadek();
                ++o;
                ++m;
            } else {
                uzavri();
                hs = r.NHS;
                ktg = r.NKtg;
            }
        }
        // No later record closes the last group, so it is closed here.
        uzavri();
    }
    k.VyplnHlavicku();
}

// Three levels stand side by side in one row: forest type in columns 1 to 3, nSLT in 4 to 6,
// management set in 7 to 9. Sorting by CHS_LT keeps each group together, and the sums of the two
// wider levels appear in the last row of their group.
void SestavaHS_LT(TKontextSestavy& k)
{
    TSestavaMN& s = k.Sestavy.Sestava(kPlochyLesnichTypu);
    s.SetridPodleProperty(QStringLiteral("CHS_LT"), true);
    const std::vector<TPlochyLesnichTypu*> radky = Radky<TPlochyLesnichTypu>(s);
    TExcelVystup& x = k.Excel;
    double celkem = 0;
    // The total is needed before the first row, since each share is worked out from it: 25 of 200
    // gives 12.5.
    for (auto* r : radky)
        celkem += r->nPlocha;
    // Shares only of a positive total.
    const auto podil = [celkem](double plocha) { return celkem > 0 ? plocha / celkem * 100 : 0.0; };
    for (int sloupec : {2, 5, 8})
        x.zapisVExceluCislo(4, sloupec, true, celkem);
    for (int sloupec : {3, 6, 9})
        x.zapisVExceluCislo(4, sloupec, true, 100);
    double skupinaTypu = 0, souborHS = 0;
    for (size_t m = 0; m < radky.size(); ++m) {
        const TPlochyLesnichTypu& r = *radky[m];
        // Output starts at row 7, below layout row 5 that each row is copied from.
        const int R = int(m) + 7;
        x.kopirujVExceluRadek(5, R);
        // The sum of the management set is zero just after a set was closed and at the start, so
        // this draws the line above the first row of each set.
        if (souborHS < 0.0001)
            x.podtrhniVExcelu(R - 1, 1, 3, 9);
        x.zapisVExceluText(R, 1, QString::number(r.nCHS) + QLatin1Char('-') + r.nLT);
        x.zapisVExceluCislo(R, 2, true, r.nPlocha);
        x.zapisVExceluCislo(R, 3, true, podil(r.nPlocha));
        skupinaTypu += r.nPlocha;
        souborHS += r.nPlocha;
        const TPlochyLesnichTypu* dalsi = m + 1 < radky.size() ? radky[m + 1] : nullptr;
        if (!dalsi || dalsi->nSLT() != r.nSLT()) {
            x.zapisVExceluText(R, 4, QString::number(r.nCHS) + QLatin1Char('-') + r.nSLT());
            x.zapisVExceluCislo(R, 5, true, skupinaTypu);
            x.zapisVExceluCislo(R, 6, true, podil(skupinaTypu));
            skupinaTypu = 0;
        }
        if (!dalsi || dalsi->nCHS != r.nCHS) {
            x.zapisVExceluText(R, 7, QString::number(r.nCHS));
            x.zapisVExceluCislo(R, 8, true, souborHS);
            x.zapisVExceluCislo(R, 9, true, podil(souborHS));
            souborHS = 0;
        }
    }
    // Closes the table under its last row: three records take rows 7 to 9, and 3 + 6 is 9.
    if (!radky.empty())
        x.podtrhniVExcelu(int(radky.size()) + 6, 1, 3, 9);
    int radku = 0;
    x.smazVExceluRadky(5, 6, radku);
    // Deleting rows 5 and 6 also removed the line drawn under row 6 for the first record. The
    // first record is now row 5, so its upper line is drawn again under row 4.
    x.podtrhniVExcelu(4, 1, 3, 9);
    k.VyplnHlavicku();
}

// Lists compartments with totals for the district, the administration and the whole unit. Here o
// is the last row written: a row is inserted, o moves on, then the cells are filled.
void SestavaOddOrgUr(TKontextSestavy& k)
{
    TSestavaMN& s = k.Sestavy.Sestava(kOddeleniPoOrgUrovnich);
    s.SetridPodleProperty(QStringLiteral("ORG1ORG2ODD"), true);
    const std::vector<TOddeleniPoOrgUrovnich*> radky = Radky<TOddeleniPoOrgUrovnich>(s);
    // An empty set has no first administration: only the header names.
    if (!radky.empty()) {
        int o = 0;
        qint32 sprava = radky.front()->NORG_UROVEN1, revir = radky.front()->NORG_UROVEN2;
        double zaRevir = 0, zaSpravu = 0, zaLHC = 0;
        // Prints the numbers held in sprava and revir, so both must still name the district being
        // closed.
        const auto uzavriRevir = [&] {
            k.TlustaCara(o);
            k.VlozRadek();
            ++o;
            k.Text(o, -1, QStringLiteral("Celkem za revír:"));
            k.CeleCislo(o, 0, sprava);
            k.CeleCislo(o, 1, revir);
            k.Cislo(o, 3, zaRevir);
            zaRevir = 0;
            k.TlustaCara(o);
        };
        const auto uzavriSpravu = [&] {
            k.VlozRadek();
            ++o;
            k.Text(o, -1, QStringLiteral("Celkem za správu:"));
            k.CeleCislo(o, 0, sprava);
            k.Cislo(o, 3, zaSpravu);
            zaSpravu = 0;
            k.TlustaCara(o);
        };
        for (const TOddeleniPoOrgUrovnich* r : radky) {
            // A new administration ends the district even when its number stays the same, as from
            // administration 1, district 2 to administration 2, district 2. The district is closed
            // first, because its total still prints the old administration.
            if (r->NORG_UROVEN1 != sprava) {
                uzavriRevir();
                revir = r->NORG_UROVEN2;
                uzavriSpravu();
                sprava = r->NORG_UROVEN1;
            } else if (r->NORG_UROVEN2 != revir) {
                uzavriRevir();
                revir = r->NORG_UROVEN2;
            }
            k.VlozRadek();
            ++o;
            k.CeleCislo(o, 0, r->NORG_UROVEN1);
            k.CeleCislo(o, 1, r->NORG_UROVEN2);
            k.CeleCislo(o, 2, r->NOdd);
            k.Cislo(o, 3, r->NPlocha);
            zaRevir += r->NPlocha;
            zaSpravu += r->NPlocha;
            zaLHC += r->NPlocha;
        }
        // The last district and administration have no following record to close them; the order
        // is again district first.
        uzavriRevir();
        uzavriSpravu();
        k.VlozRadek();
        ++o;
        k.Text(o, -1, QStringLiteral("Celkem za LHC:"));
        k.Cislo(o, 3, zaLHC);
        k.TlustaCara(o);
    }
    k.VyplnHlavicku();
}

// No rows are inserted here; output runs down from offset 0, and o is the next free row, so the
// totals draw their lines at o - 1 and o.
void SestavaPrirusty(TKontextSestavy& k)
{
    TSestavaMN& s = k.Sestavy.Sestava(kPrirustyPoHS_ZvlSt_Ktg);
    s.SetridPodleProperty(QStringLiteral("KtgZvlStHs"), true);
    const std::vector<TPrirustyPoHS_ZvlSt_Ktg*> radky = Radky<TPrirustyPoHS_ZvlSt_Ktg>(s);
    // Values are rounded before they are summed, so a total equals the sum of the printed numbers:
    // 1.4 and 1.4 print as 1 and 1 with the total 2, not 3.
    const auto cele = [](double x) { return qint64(platform::RoundHalfEven(x)); };
    int o = 0;
    qint64 skupina[3] = {0, 0, 0}, lhc[3] = {0, 0, 0};
    // Does not zero the sums it prints; the caller does that for the group.
    const auto soucty = [&](const QString& text, qint64 (&hodnoty)[3]) {
        k.TlustaCara(o - 1);
        k.TlustaCara(o);
        k.Text(o, 0, text);
        for (int i = 0; i < 3; ++i)
            k.CeleCislo(o, 3 + i, hodnoty[i]);
        ++o;
    };
    for (size_t i = 0; i < radky.size(); ++i) {
        const TPrirustyPoHS_ZvlSt_Ktg& r = *radky[i];
        k.Text(o, 0, r.NKtg);
        k.Text(o, 1, r.NZvlSt);
        k.CeleCislo(o, 2, r.NHS);
        const qint64 hodnoty[3] = {cele(r.NCBP), cele(r.NPMP), cele(r.NCPP)};
        for (int h = 0; h < 3; ++h) {
            k.CeleCislo(o, 3 + h, hodnoty[h]);
            skupina[h] += hodnoty[h];
            lhc[h] += hodnoty[h];
        }
        k.CeleCislo(o, 6, cele(r.NPrumVek()));
        ++o;
        const bool posledni = i + 1 == radky.size();
        // A group is a category with its zvl.statut; a change of NHS alone does not end it.
        if (posledni || radky[i + 1]->NKtg != r.NKtg || radky[i + 1]->NZvlSt != r.NZvlSt) {
            soucty(QStringLiteral("celkem za kategorii: ") + r.NKtg + QStringLiteral("  zvl.statut:") + r.NZvlSt, skupina);
            skupina[0] = skupina[1] = skupina[2] = 0;
        }
        // Inside the loop, so the unit's total follows the last group's total and an empty set
        // prints none.
        if (posledni)
            soucty(QStringLiteral("celkem za LHC: "), lhc);
    }
    k.VyplnHlavicku();
}

} // namespace forest
