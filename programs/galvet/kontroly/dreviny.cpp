/*
 * Checks one species row of a storey and writes its findings at level 4 through the context. The
 * rules take the species, storey, stand group and damage from kontext.Prvky and are handed out in
 * the table that PravidlaDrevin() returns. Volumes are mostly copied into TObjemy first, and
 * comparisons with a recomputed volume allow a difference of 1. Rules 113 and 121 share the test
 * for a fully felled group. KontrolujZasobyDreviny runs four of the rules by code and turns an
 * exception into a message.
 */
#include "programs/galvet/kontroly/dreviny.h"
#include "programs/galvet/kontroly/dosazeni.h"

#include "dialogs/species/speciesgroups.h"
#include "dialogs/utils/numberhelpers.h"
#include "forest/base/vlastnosti.h"
#include "forest/model/lookups.h"
#include "forest/model/standgroup.h"
#include "forest/model/volumes.h"
#include "platform/ui/interaction.h"

#include <cmath>
#include <exception>

namespace galvet {

namespace {

using forest::Cislo;
using forest::Realne;
using forest::Text;

// Delphi's Round: to the nearest integer, halves to the even one.
qint64 Zaokrouhli(long double x)
{
    // nearbyint follows the current floating-point rounding mode; in the default one 2.5 gives 2
    // and 3.5 gives 4.
    return qint64(std::nearbyint(x));
}

// The values of the current species row that the rules compare.
struct TObjemy {
    QString Zkratka;
    qint64 ZasobaHa, ZasobaCelkem, TV, TO;

    explicit TObjemy(forest::TDrevina& d)
        : Zkratka(Text(d, "DR_ZKR")), ZasobaHa(Cislo(d, "DR_ZAS_HA")), ZasobaCelkem(Cislo(d, "DR_ZAS_CEL")),
          TV(Cislo(d, "DR_TV")), TO(Cislo(d, "DR_TO"))
    {
    }
};

QString N(qint64 n)
{
    return QString::number(n);
}

void Drevina65(const TKontext& k)
{
    // The two tests are independent. TV -3 with stock 0 gives only the second finding, TV -3 with
    // stock -5 gives both.
    const TObjemy o(*k.Prvky.Drevina);
    const auto zapis = [&](const char* text) {
        k.Zapis(65, 4, Dosad(QString::fromUtf8(text), {{"DR_ZKR", o.Zkratka}, {"DR_TV", N(o.TV)}, {"DR_ZAS_CEL", N(o.ZasobaCelkem)}}));
    };
    if (o.ZasobaCelkem < o.TV)
        zapis("U \"{DR_ZKR} je objem TV  \"{DR_TV}\" a zásoba je \"{DR_ZAS_CEL}\".");
    if (o.TV < 0)
        zapis("U \"{DR_ZKR} je objem TV  \"{DR_TV}\" záporný.");
}

void Drevina66(const TKontext& k)
{
    const TObjemy o(*k.Prvky.Drevina);
    // Felling exactly the whole stock is accepted; only a TO above it is a finding.
    if (o.ZasobaCelkem < o.TO)
        k.Zapis(66, 4, Dosad(QStringLiteral("U \"{DR_ZKR} je objem TO  \"{DR_TO}\" a zásoba je \"{DR_ZAS_CEL}\"."),
                             {{"DR_ZKR", o.Zkratka}, {"DR_TO", N(o.TO)}, {"DR_ZAS_CEL", N(o.ZasobaCelkem)}}));
}

void Drevina94(const TKontext& k)
{
    forest::TDrevina& d = *k.Prvky.Drevina;
    const TObjemy o(d);
    const qint64 kontrolniHa = Cislo(d, "KontrolniDR_ZAS_HA");
    // A difference of 1 is taken as rounding: 250 against 251 passes, 250 against 252 is reported.
    // The stock and the thinning are tested separately, so one row can give two findings.
    if (std::llabs(o.ZasobaHa - kontrolniHa) > 1)
        k.Zapis(94, 4, Dosad(QStringLiteral(" Hektarová zásoba u dřeviny {DR_ZKR} je {A} ale vypočtená je {B}"),
                             {{"DR_ZKR", o.Zkratka}, {"A", N(o.ZasobaHa)}, {"B", N(kontrolniHa)}}));
    const qint64 probirka = Cislo(d, "N_ObjemHaTV"), kontrolniProbirka = Cislo(d, "KontrolniN_ObjemHaTV");
    if (std::llabs(probirka - kontrolniProbirka) > 1)
        k.Zapis(94, 4, Dosad(QStringLiteral(" Hektarová probírka u dřeviny {DR_ZKR} je {A} ale vypočtená je {B}"),
                             {{"DR_ZKR", o.Zkratka}, {"A", N(probirka)}, {"B", N(kontrolniProbirka)}}));
}

void Drevina95(const TKontext& k)
{
    forest::TDrevina& d = *k.Prvky.Drevina;
    const TObjemy o(d);
    const qint64 c = o.ZasobaCelkem, kc = Cislo(d, "KontrolniDR_ZAS_CEL"), h = o.ZasobaHa;
    if (std::llabs(c - kc) <= 1)
        return;
    // A zero divisor in the condition or in the ratios of the text leaves
    // the finding out.
    if (c == 0 || kc == 0)
        return;
    // The division has to be done in floating point, as the two ratios in the text are in
    // ten-thousandths: stock 1200 against a computed 1000 prints 12000 and 8333.
    const long double cl = c, kl = kc;
    if (h > 0 && !(std::fabs(1 - cl / kl) - 0.003L > std::fabs(1 - 1.0L / h)))
        return;
    k.Zapis(95, 4,
            Dosad(QStringLiteral(" Celková zásoba u dřeviny {DR_ZKR} je {C} ale vypočtená je {K}zp.z je {ZP}  {P1}  {P2}"),
                  {{"DR_ZKR", o.Zkratka},
                   {"C", N(c)},
                   {"K", N(kc)},
                   {"ZP", Text(d, "ZPZADZAS")},
                   {"P1", N(Zaokrouhli(cl * 10000 / kl))},
                   {"P2", N(Zaokrouhli(kl * 10000 / cl))}}));
}

void Drevina109(const TKontext& k)
{
    forest::TDrevina& d = *k.Prvky.Drevina;
    // The site index is judged together with the group that SkupinaRTDreviny gives for the species
    // code, so the same BON_A can be right for one species and wrong for another.
    if (!forest::BON_AvPoradku(d.BON_A, dialogs::SkupinaRTDreviny(d.GetDR_ZKR())))
        k.Zapis(109, 4, QStringLiteral("U \"%1 je chybně bonita  \"").arg(Text(d, "DR_ZKR")));
}

void Drevina110(const TKontext& k)
{
    forest::TDrevina& d = *k.Prvky.Drevina;
    // The limit itself is a finding: 0.5 is reported and 0.51 is not.
    if (Realne(d, "StihlKoef") <= 0.5)
        k.Zapis(110, 4, QStringLiteral("U \"%1\" je podivný štíhlostní koeficient.").arg(Text(d, "DR_ZKR")));
}

// The felling area of the storey and the area of its stand group.
struct TPlochyTezby {
    double TO_P, Skupiny;
    // Needs a current storey in the context. A missing stand group is allowed and counts as area
    // 0.
    explicit TPlochyTezby(const TKontext& k)
        : TO_P(k.Prvky.Etaz->TO_P), Skupiny(k.Prvky.Skupina ? Realne(*k.Prvky.Skupina, "Plocha") : 0)
    {
    }
    // Areas are compared to three decimals, because two doubles holding the same area need not be
    // equal bit by bit.
    bool CelaSkupina() const { return dialogs::EqualToDecimals(3, TO_P, Skupiny); }
};

// Step 1 of codes 113 and 121: the whole group felled, yet not the whole stock.
bool CelaSkupinaBezCeleZasoby(const TKontext& k, int kod, const TObjemy& o, const TPlochyTezby& p)
{
    // Returns true only when it has written a finding. Rule 121 stops on that result, while rule
    // 113 ignores it and goes on to the stock per hectare.
    if (!p.CelaSkupina() || o.TO == o.ZasobaCelkem)
        return false;
    k.Zapis(kod, 4,
            Dosad(QStringLiteral("U dreviny {DR_ZKR} jsou kubíky T0={DR_TO} různé od celé zásoby={DR_ZAS_CEL} i když je "
                                 "těžená celá plocha skupiny."),
                  {{"DR_ZKR", o.Zkratka}, {"DR_TO", N(o.TO)}, {"DR_ZAS_CEL", N(o.ZasobaCelkem)}}));
    return true;
}

void Drevina113(const TKontext& k)
{
    const TObjemy o(*k.Prvky.Drevina);
    const TPlochyTezby p(k);
    CelaSkupinaBezCeleZasoby(k, 113, o, p);
    // Leaves before the division by TO_P below; without felling there is no felled stock per
    // hectare to compare.
    if (dialogs::EqualToDecimals(3, p.TO_P, 0))
        return;
    if (o.ZasobaHa > 0) {
        // The felled stock per hectare as a percentage of the stock per hectare. TO 90 on 0.5 ha
        // is 180 per ha, and against 200 that is 90, which passes; TO 130 gives 130 and is
        // reported. Rounding comes before the limits, so 125.4 still counts as 125.
        const qint64 e = Zaokrouhli(o.TO / (long double)p.TO_P / o.ZasobaHa * 100);
        if (e < 90)
            k.Zapis(113, 4, QStringLiteral("U dreviny %1 je těžená zásoba po hektaru menší než 90% zasoby po hekteru ve skupině.")
                                .arg(o.Zkratka));
        else if (e > 125)
            k.Zapis(113, 4, QStringLiteral("U dreviny %1 je těžená zásoba po hektaru větší než 125% zasoby po hektaru ve skupině.")
                                .arg(o.Zkratka));
    } else if (o.TO > 0) {
        k.Zapis(113, 4, Dosad(QStringLiteral("U dreviny {DR_ZKR} jsou kubíky T0={DR_TO} různé ale zásoba na 1ha ={HA}"),
                              {{"DR_ZKR", o.Zkratka}, {"DR_TO", N(o.TO)}, {"HA", N(o.ZasobaHa)}}));
    }
}

void Drevina121(const TKontext& k)
{
    forest::TDrevina& d = *k.Prvky.Drevina;
    const TObjemy o(d);
    const TPlochyTezby p(k);
    if (CelaSkupinaBezCeleZasoby(k, 121, o, p))
        return;
    // A DR_TO whose colour JeModra accepts is exempt from the product test, but not from the
    // whole-group test above.
    if (forest::JeModra(forest::BarvaVlastnosti(&d, QStringLiteral("DR_TO"))))
        return;
    // With 240 per ha and a felling area of 0.35 the expected volume is 84, so a TO of 83 to 85
    // passes and 86 is reported.
    const qint64 n = Zaokrouhli((long double)o.ZasobaHa * p.TO_P);
    if (std::llabs(n - o.TO) > 1)
        k.Zapis(121, 4,
                Dosad(QStringLiteral("U dreviny {DR_ZKR} je těžená zásoba({DR_TO}) různá od zásoby po hektaru krát plocha "
                                     "těžby({N})."),
                      {{"DR_ZKR", o.Zkratka}, {"DR_TO", N(o.TO)}, {"N", N(n)}}));
}

void Poskozeni88(const TKontext& k)
{
    const QString zkratka = Text(*k.Prvky.Drevina, "DR_ZKR");
    // A damage step without a damage record is itself a finding, and this branch keeps the next
    // one from reading through a null pointer.
    if (!k.Prvky.Poskozeni)
        k.Zapis(88, 4, QStringLiteral("U dřeviny \"%1\" je podivé poškození.").arg(zkratka));
    else if (k.Prvky.Poskozeni->POSKOZ_D != 26)
        k.Zapis(88, 4, QStringLiteral("U dřeviny \"%1\" je poškození \"%2\" různé od 26.")
                           .arg(zkratka)
                           .arg(k.Prvky.Poskozeni->POSKOZ_D));
}

// The number in a row is also the code its function writes, so the two have to be changed
// together.
const TPravidlo kPravidla[] = {
    {TKrok::Drevina, 65, Drevina65},    {TKrok::Drevina, 66, Drevina66},   {TKrok::Drevina, 94, Drevina94},
    {TKrok::Drevina, 95, Drevina95},    {TKrok::Drevina, 109, Drevina109}, {TKrok::Drevina, 110, Drevina110},
    {TKrok::Drevina, 113, Drevina113},  {TKrok::Drevina, 121, Drevina121}, {TKrok::Poskozeni, 88, Poskozeni88},
};

} // namespace

std::span<const TPravidlo> PravidlaDrevin()
{
    return kPravidla;
}

void KontrolujZasobyDreviny(const TKontext& kontext)
{
    QString znacka;
    try {
        int krok = 0;
        for (const int kod : {65, 66, 94, 95}) {
            // Set before the rule runs, so the message names the rule that failed: 1 to 4 stand
            // for codes 65, 66, 94 and 95. Reordering the list changes these numbers.
            znacka = QString::number(++krok);
            ProvedPravidla(TKrok::Drevina, {kod}, kontext);
        }
        znacka = QStringLiteral("5");
    } catch (const std::exception&) {
        platform::Ui().Error(QStringLiteral("Chyba %1 ve skupině %2").arg(znacka, Text(*kontext.Prvky.Etaz, "CeleOznaceni")));
        // An exception here goes on to the caller. After a failure in rule 95 this is the second
        // run of rule 94 for the row.
        ProvedPravidla(TKrok::Drevina, {94}, kontext);
    }
}

} // namespace galvet
