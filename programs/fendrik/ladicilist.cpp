/*
 * Lays out one projected species row as a sheet for checking the computation. Column A holds the
 * labels and each decade state takes one column from B on. Rows 1 to 27 describe the row and the
 * state's first cohort, and blocks of five rows below them hold the further cohorts. The label
 * list and the row numbers written in VyplnLadiciList are tied only by position, so a change to
 * one needs the same change in the other.
 */
#include "programs/fendrik/ladicilist.h"

#include "programs/fendrik/vypocet.h"

#include "platform/office/workbook.h"

#include <cmath>

namespace fendrik {

namespace {

// Must equal the length of PopiskyLadicihoListu: the label loop indexes the list up to it, and the
// further cohorts start right below.
constexpr int kRadkuPopisu = 27;

// A stock of zero gives 0 instead of a division by zero; a felling of 30 from a stock of 200 gives
// 15.
double Procento(double tezba, double zasoba) { return zasoba > 0 ? tezba / zasoba * 100 : 0; }

} // namespace

QStringList PopiskyLadicihoListu()
{
    return {QStringLiteral("CisRec"),     QStringLiteral("Kat"),        QStringLiteral("hs"),
            QStringLiteral("obmyti"),     QStringLiteral("ObnDoba"),    QStringLiteral("Vek"),
            QStringLiteral("PlochaEt"),   QStringLiteral("Zakm"),       QStringLiteral("DrevZkr"),
            QStringLiteral("DrevKod"),    QStringLiteral("DrevTab"),    QStringLiteral("Zast"),
            QStringLiteral("Bonita"),     QStringLiteral("VekPred"),    QStringLiteral("Zasoba"),
            QStringLiteral("RustKoef"),   QStringLiteral("Prirust"),    QStringLiteral("Plocha"),
            QStringLiteral("TezObn"),     QStringLiteral("ProcTezObn"), QStringLiteral("TezPlo"),
            QStringLiteral("TezVych"),    QStringLiteral("ProcTezVych"), QStringLiteral("LTabZasPoc"),
            QStringLiteral("LTabZasKon"), QStringLiteral("LVekPoc"),    QStringLiteral("LVekKon")};
}

void VyplnLadiciList(platform::office::TWorksheet& list, const TVstupDreviny& radek, int drevTab, const TVypocet& vypocet)
{
    const QStringList popisky = PopiskyLadicihoListu();
    for (int r = 0; r < kRadkuPopisu; ++r)
        list.SetText(r + 1, 1, popisky[r]);
    const auto& stavy = vypocet.Decennia();
    for (size_t k = 0; k < stavy.size(); ++k) {
        // Columns count from 1 and the first is taken by labels, so state 0 goes to column 2.
        const int s = int(k) + 2;
        const TDecenniumDetail& stav = stavy[k];
        list.SetNumber(1, s, vypocet.PocetRadku());
        list.SetText(2, s, radek.Kat);
        const double cisla[] = {double(radek.Hs), double(radek.Obmyti), double(radek.ObnDoba)};
        for (int i = 0; i < 3; ++i)
            list.SetNumber(3 + i, s, cisla[i]);
        // A state without cohorts still gets its column, filled from a default cohort.
        const TKohorta prvni = stav.Kohorty.empty() ? TKohorta{} : stav.Kohorty.front();
        list.SetNumber(6, s, prvni.Vek);
        list.SetNumber(7, s, radek.PlochaEt);
        list.SetNumber(8, s, radek.Zakm);
        list.SetText(9, s, radek.DrevZkr);
        list.SetNumber(10, s, radek.DrevKod);
        list.SetNumber(11, s, drevTab);
        list.SetNumber(12, s, radek.Zast);
        list.SetNumber(13, s, radek.Bonita);
        // These fourteen values fill rows 14 to 27 in the order of the labels from VekPred to
        // LVekKon.
        const double hodnoty[] = {prvni.VekPred, prvni.Zasoba, prvni.RustKoef, prvni.Prirust, prvni.Plocha,
                                  prvni.TezObn, Procento(prvni.TezObn, prvni.Zasoba), prvni.TezPlo, prvni.TezVych,
                                  Procento(prvni.TezVych, prvni.Zasoba), stav.LTabZasPoc, stav.LTabZasKon,
                                  stav.LVekPoc, stav.LVekKon};
        for (int i = 0; i < int(std::size(hodnoty)); ++i)
            list.SetNumber(14 + i, s, hodnoty[i]);
        for (size_t i = 1; i < stav.Kohorty.size(); ++i) {
            const TKohorta& kohorta = stav.Kohorty[i];
            // Cohort 1 takes rows 28 to 32, cohort 2 rows 33 to 37, and so on.
            const int r = kRadkuPopisu + 1 + 5 * int(i - 1);
            const std::pair<const char*, double> radky[] = {{"Vek ", kohorta.Vek}, {"VekPred ", kohorta.VekPred},
                                                            {"Plocha ", kohorta.Plocha}, {"Zasoba ", kohorta.Zasoba},
                                                            {"Prirust ", kohorta.Prirust}};
            for (int j = 0; j < 5; ++j) {
                // Written again by each state that has this cohort, with the same text, since the
                // row depends only on the cohort's index. A state with fewer cohorts leaves its
                // cells in the lower blocks empty.
                list.SetText(r + j, 1, QLatin1String(radky[j].first) + QString::number(i));
                list.SetNumber(r + j, s, radky[j].second);
            }
        }
    }
}

} // namespace fendrik
