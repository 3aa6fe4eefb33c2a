// The task lists by administration and district: three rows per task, a
// page total every five tasks, district, administration and LHC totals, and
// a page break with the page header wherever a page or a district ends.
#include "dialogs/utils/numberhelpers.h"
#include "forest/reports/ukoly.h"
#include "unit/reports/sestava.h"

namespace forest {

namespace {

// Area and volume summed on one level.
struct TSoucet {
    double Plocha = 0;
    qint64 Objem = 0;
    void Pridej(const TUkoly& u)
    {
        Plocha += u.NPlochaTezby;
        Objem += u.NObjemTezby;
    }
};

} // namespace

// Walks the sorted tasks once, with o as the next free row. A task joins the four sums as it is
// written, and comparing it with the following task decides which sums are due and whether a new
// page starts.
void SestavaUkoly(TKontextSestavy& k, int poradiSestavy)
{
    TExcelVystup& x = k.Excel;
    const bool sPrubehem = poradiSestavy == kUkolyTV;
    const auto krok = [&](int cislo) {
        if (sPrubehem)
            k.Ukaz(QStringLiteral("do ukTV.xlt %1 ").arg(cislo));
    };
    TSestavaMN& s = k.Sestavy.Sestava(poradiSestavy);
    // The walk compares neighbours, so the tasks of one district must stand together; the sort
    // therefore comes before the row pointers are collected.
    s.SetridPodleProperty(QStringLiteral("NSpravaRevir"), true);
    const std::vector<TUkoly*> radky = Radky<TUkoly>(s);
    k.VyplnHlavicku();
    x.zapisVExceluText(1, 3, k.Hlavicka("LHC_KOD") + QStringLiteral(" - ") + k.Hlavicka("LHC_NAZ"));
    x.zapisVExceluText(1, 16, k.Hlavicka("LHP_OD"));
    x.zapisVExceluText(1, 18, QStringLiteral(" - "));
    x.zapisVExceluText(1, 19, k.Hlavicka("LHP_DO"));
    if (radky.size() > 1) {
        x.zapisVExceluText(3, 3, QString::number(radky.front()->NSprava));
        x.zapisVExceluText(3, 6, QString::number(radky.front()->NRevir));
    }
    const QString od = k.Hlavicka("LHP_OD");
    // The year is the text after the last dot: 1.1.2003 gives 2003, and columns 10 to 19 then read
    // 2003 to 2012.
    const int rok = dialogs::DigitsToInt(od.mid(od.lastIndexOf(QLatin1Char('.')) + 1));
    for (int i = 0; i < 10; ++i)
        x.zapisVExceluCislo(6, 10 + i, false, rok + i);
    // Rows 7 to 12 hold the patterns to copy from (7 to 9 a task, 11 a total), so the output
    // starts below them.
    int o = 13;
    TSoucet stranka, revir, sprava, lhc;
    int ukolu = 0;
    // Writes a sum into a copy of row 11 and clears it, so the next page, district or
    // administration starts from zero. An empty text leaves column 1 as copied.
    const auto soucet = [&](const QString& text, TSoucet& s) {
        x.kopirujVExceluRadek(11, o);
        if (!text.isEmpty())
            x.zapisVExceluText(o, 1, text);
        x.zapisVExceluCislo(o, 6, false, s.Plocha);
        x.zapisVExceluCislo(o, 7, false, double(s.Objem));
        s = {};
        ++o;
    };
    for (size_t i = 0; i < radky.size(); ++i) {
        const TUkoly& u = *radky[i];
        krok(1);
        for (int p = 0; p < 3; ++p)
            x.kopirujVExceluRadek(7 + p, o + p);
        krok(2);
        x.zapisVExceluText(o, 1, QStringLiteral("%1 %2 %3 %4").arg(u.NOdd).arg(u.NDil, u.NPor, u.NEtaz));
        x.zapisVExceluText(o, 3, QString::number(u.NVEK));
        x.zapisVExceluCislo(o, 4, false, u.NPSK_P);
        x.zapisVExceluText(o, 5, QString::number(u.NZAS_CEL));
        x.zapisVExceluCislo(o, 6, false, u.NPlochaTezby);
        x.zapisVExceluText(o, 7, QString::number(u.NObjemTezby));
        x.zapisVExceluText(o, 8, QString::number(u.NNalehavost));
        x.zapisVExceluText(o, 9, QString::number(u.NNasobnost));
        krok(3);
        for (TSoucet* t : {&stranka, &revir, &sprava, &lhc})
            t->Pridej(u);
        o += 3;
        ++ukolu;
        krok(4);
        if (i + 1 == radky.size())
            break;
        const TUkoly& dalsi = *radky[i + 1];
        // Both numbers are compared, so the same district number under another administration
        // still ends the district.
        if (dalsi.NRevir == u.NRevir && dalsi.NSprava == u.NSprava) {
            // Tasks one to four go on. After the fifth on the first page o is 28, the page total
            // goes to row 30 and the break to row 31.
            if (ukolu <= 4)
                continue;
            krok(9);
            o += 2;
            soucet({}, stranka);
            krok(10);
        } else {
            soucet({}, stranka);
            krok(5);
            soucet(QStringLiteral("celkem za revír : "), revir);
            krok(6);
            // This sum has run on over the districts and is due when the next task belongs to
            // another administration.
            if (dalsi.NSprava != u.NSprava) {
                krok(7);
                soucet(QStringLiteral("celkem za správu : "), sprava);
                krok(8);
            }
        }
        // A new page with its header, showing the next district.
        krok(11);
        ukolu = 0;
        x.vlozVExceluKonecStranky(o, 1);
        krok(12);
        // Six header rows are repeated, 1 to 4 singly, 5 and 6 together. With the break at row 31
        // they fill rows 31 to 36 and the next task starts at 37.
        for (int p = 0; p < 4; ++p)
            x.kopirujVExceluRadek(1 + p, o + p);
        krok(13);
        double vyska = 0;
        x.kopirujVExceluRadky(5, 6, o + 4, true, vyska);
        krok(14);
        x.zapisVExceluText(o + 2, 3, QString::number(dalsi.NSprava));
        x.zapisVExceluText(o + 2, 6, QString::number(dalsi.NRevir));
        krok(15);
        o += 6;
        krok(17);
        krok(18);
    }
    krok(19);
    soucet({}, stranka);
    krok(20);
    krok(21);
    soucet(QStringLiteral("celkem za revír : "), revir);
    krok(22);
    krok(23);
    soucet(QStringLiteral("celkem za správu : "), sprava);
    krok(24);
    krok(25);
    soucet(QStringLiteral("celkem za celé LHC : "), lhc);
    krok(26);
    krok(27);
    int radku = 0;
    // The pattern rows go last, since the row numbers used above count them; the first task moves
    // from row 13 to row 7.
    x.smazVExceluRadky(7, 12, radku);
    krok(28);
}

} // namespace forest
