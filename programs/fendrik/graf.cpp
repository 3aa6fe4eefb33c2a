/*
 * Turns a computed outlook into a line chart. Each entry of BodyGrafu becomes one x position, and
 * the three visible series get their values from the same entry. Three further dotted series are
 * added without points and switched off.
 */
#include "programs/fendrik/graf.h"

#include "programs/fendrik/beh.h"

namespace fendrik {

using platform::charts::TSeriesStyle;

platform::charts::TChart GrafVyhledu(const TVypocet& vypocet)
{
    platform::charts::TChart graf;
    graf.Title = QStringLiteral("Výhled těžeb");
    graf.BottomAxis.Title = QStringLiteral("Decennium");
    graf.BottomAxis.Minimum = 1;
    graf.BottomAxis.Increment = 1;
    graf.LeftAxis.Title = QStringLiteral("m3 bk");
    graf.LeftAxis.Minimum = 0; // volumes: the axis starts at nought, not below the first decade's zero
    auto& mytni = graf.AddSeries(QStringLiteral("Těžba mýtní"), platform::print::clRed);
    auto& predmytni = graf.AddSeries(QStringLiteral("Těžba předmýtní"), platform::print::clGreen);
    auto& celkova = graf.AddSeries(QStringLiteral("Těžba celková"), 4210816);
    for (const char* jmeno : {"Těžba mýtní z procent", "Těžba předmýtní z procent", "Těžba celková z procent"})
        graf.AddSeries(QString::fromUtf8(jmeno), platform::print::clBlack, TSeriesStyle::Dotted).Active = false;
    const std::vector<TBodGrafu> body = BodyGrafu(vypocet);
    // The index itself is x, so point 0 lies left of the bottom axis, which begins at 1. The total
    // is summed here from the two parts: 4380 and 1240 give 5620.
    for (size_t p = 0; p < body.size(); ++p) {
        mytni.AddXY(double(p), body[p].TezObn);
        predmytni.AddXY(double(p), body[p].TezVych);
        celkova.AddXY(double(p), body[p].TezObn + body[p].TezVych);
    }
    return graf;
}

} // namespace fendrik
