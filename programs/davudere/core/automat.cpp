/*
 * Finds a stand by its code, totals its species rows in RelSest and reads out one species at a
 * time. VratPorost sets Klic, which VratDrevinu then uses to pick the rows, so a stand has to be
 * looked up before its species. The Najdi methods keep the results in the stores, and
 * NastavDrevinu cuts a code out of the stored stand's species text.
 */
#include "programs/davudere/core/automat.h"

#include "programs/davudere/core/porosty.h"
#include "programs/davudere/core/zapisnik.h"

#include "platform/db/table.h"

namespace davudere {

namespace {

double Cislo(const platform::db::TTable& t, const char* jmeno)
{
    return t.FieldByName(QString::fromLatin1(jmeno)).AsFloat();
}

} // namespace

TVysledekPorostu TRelasOle::VratPorost(const QString& kodPorostu)
{
    TVysledekPorostu v;
    v.Value = KlicPorostu(tabulky_, kodPorostu);
    // Klic moves even when the result is not stored in Porost; NajdiPorost changes both together.
    Klic = v.Value;
    platform::db::TTable& sest = tabulky_.RelSest();
    sest.SetRange({v.Value}, {v.Value});
    for (sest.First(); !sest.Eof(); sest.Next()) {
        ++v.PocetDrevin;
        // ZAKM is overwritten, so the last row's value stays, while DR_PLO_RED is summed over the
        // species.
        v.Zakm = Cislo(sest, "ZAKM");
        v.PlochaReduk += Cislo(sest, "DR_PLO_RED");
        v.Dreviny += sest.FieldByName(QStringLiteral("DR_ZKR")).AsString().rightJustified(3, QLatin1Char(' '));
    }
    sest.CancelRange();
    // Without a stand the count is forced to 0, so NastavDrevinu refuses every index.
    if (v.Value == 0)
        v.PocetDrevin = 0;
    return v;
}

TVysledekDreviny TRelasOle::VratDrevinu(const QString& drZkr)
{
    TVysledekDreviny v;
    const QString kod = drZkr.trimmed();
    platform::db::TTable& sest = tabulky_.RelSest();
    sest.SetRange({Klic}, {Klic});
    for (sest.First(); !sest.Eof(); sest.Next()) {
        // Value counts rows up to the match: the second species gives 2. A miss leaves the row
        // count and measurements of 0.
        ++v.Value;
        if (sest.FieldByName(QStringLiteral("DR_ZKR")).AsString() == kod) {
            v.Zast = Cislo(sest, "DR_ZAST");
            v.Dr_Zas_Cel = Cislo(sest, "DR_ZAS_CEL");
            v.Vyska = Cislo(sest, "VYSKA");
            v.Tloustka = Cislo(sest, "TLOUSTKA");
            v.Dr_zas_ha = Cislo(sest, "ZHA");
            v.Dr_g_ha = Cislo(sest, "GHA");
            v.Dr_zas_tab = Cislo(sest, "ZT");
            v.Dr_plo_red = Cislo(sest, "DR_PLO_RED");
            v.Dr_plocha = Cislo(sest, "DR_PLO");
            break;
        }
    }
    sest.CancelRange();
    return v;
}

int TRelasOle::NajdiPorost(const QString& kodPorostu)
{
    Porost = {};
    Porost = VratPorost(kodPorostu);
    KodPorostu = kodPorostu;
    return Porost.Value;
}

int TRelasOle::NastavDrevinu(int index)
{
    if (index < 1 || index > Porost.PocetDrevin)
        return 0;
    // Index 2 starts at character 3; the padding spaces in the slice are trimmed by VratDrevinu.
    return NajdiDrevinu(Porost.Dreviny.mid(3 * index - 3, 3));
}

int TRelasOle::NajdiDrevinu(const QString& drZkr)
{
    Drevina = VratDrevinu(drZkr);
    DR_ZKR = drZkr;
    return Drevina.Value;
}

} // namespace davudere
