/*
 * Fills a register of seed stands in memory, one row for each species row whose genetic class
 * passes the filter. Pridej receives one TOddeleni, walks its storeys and turns the chosen species
 * rows into members of the set. ZkrUznanychDrevin later reads those members back. TiskAB has to be
 * set before the rows are built, because Pridej reads it for each species, and changing it
 * afterwards does not alter rows already made. The two describe blocks make the fields readable by
 * name.
 */
#include "forest/reports/uznane.h"

#include "dialogs/utils/numberhelpers.h"
#include "forest/model/areas.h"
#include "forest/model/korekcepruchod.h"
#include "platform/text/rounding.h"

namespace forest {

VARDO_DESCRIBE(TUznanePorosty)
{
    c.String("Drevina", &Self::Drevina);
    c.String("oblastProvenience", &Self::oblastProvenience);
    c.String("vyskovePasmo", &Self::vyskovePasmo);
    c.Integer("vek", &Self::vek);
    c.Integer("bonita", &Self::bonita);
    c.Integer("Zakm", &Self::Zakm);
    c.Integer("poradoveCisloPorostu", &Self::poradoveCisloPorostu);
    c.String("NoveOznaceniPorSkupiny", &Self::NoveOznaceniPorSkupiny);
    c.String("StareOznaceniPorSkupiny", &Self::StareOznaceniPorSkupiny);
    c.Float("PlochaSkupiny", &Self::PlochaSkupiny);
    c.Float("PlochaDreviny", &Self::PlochaDreviny);
    c.String("FenotypTrida", &Self::FenotypTrida);
    c.String("EvidCisloUznaneJednotky", &Self::EvidCisloUznaneJednotky);
    c.String("PopisBonVekZakmZast", &Self::PopisBonVekZakmZast);
    c.String("PopisZast", &Self::PopisZast);
    c.Integer("PuvodPorostu", &Self::PuvodPorostu);
    c.String("OchranLhuta", &Self::OchranLhuta);
    c.Integer("NavrhOmezMytTez", &Self::NavrhOmezMytTez);
    c.String("Poznamka", &Self::Poznamka);
    c.Integer("Kraj", &Self::Kraj);
}
VARDO_DESCRIBE(TUznanePorostyMN)
{
    c.Boolean("TiskAB", &Self::TiskAB);
    c.Integer("Kraj", &Self::Kraj);
    c.String("ZkrUznanychDrevin", &Self::ZkrUznanychDrevin);
}

TUznanePorostyMN::TUznanePorostyMN()
{
    NastavTridu<TUznanePorosty>("Hollim");
}

void TUznanePorostyMN::Pridej(TOddeleni& odd)
{
    ProjdiEtaze(odd, [this](const TPoziceEtaze& p) {
        // Works on the whole species set of the storey, so it stays ahead of the loop that reads
        // PLOCHA_DREVINY from the single species.
        RozpocitejPlochyDrevin(p.Etaz.GetDrevinaMN());
        for (TDrevina* d : korekce::Dreviny(p.Etaz)) {
            const QString klas = Text(*d, "GEN_KLAS");
            const qint32 vyber = CeleCislo(*d, "VYB_STRInt");
            // With TiskAB a species enters by class A or B, or by a positive VYB_STRInt whatever
            // its class. Without it only class C counts, so a class C species with VYB_STRInt 1
            // appears in both registers. The comparison is case sensitive.
            const bool vzit = TiskAB ? (klas == QLatin1String("A") || klas == QLatin1String("B") || vyber > 0)
                                     : klas == QLatin1String("C");
            if (!vzit)
                continue;
            auto* r = new TUznanePorosty;
            r->SetName(PredponaName());
            // The row joins the set before it is filled. Its running number below is read from
            // GetCount() after this call, so the order matters.
            PridejRadek(r);
            r->Drevina = Text(*d, "DR_ZKR");
            r->oblastProvenience = Text(p.Por, "LES_OBL");
            const qint32 lvs = CeleCislo(p.Psk, "LVS");
            const QString lt = Text(p.Psk, "LT");
            // LVS 0 counts as not given, and the first character of LT stands in: LVS 0 with LT
            // "5K1" gives "5", while LVS 4 gives "4". An empty LT leaves the field empty.
            r->vyskovePasmo = lvs != 0 ? QString::number(lvs) : lt.left(1);
            r->PuvodPorostu = 3;
            r->vek = CeleCislo(p.Etaz, "VEK");
            r->bonita = CeleCislo(*d, "BON_A");
            r->Zakm = CeleCislo(p.Etaz, "ZAKM");
            r->poradoveCisloPorostu = GetCount();
            r->NoveOznaceniPorSkupiny = Text(p.Psk, "CeleOznaceniKratce");
            r->StareOznaceniPorSkupiny = p.Psk.StareOzn;
            r->PlochaSkupiny = Cislo(p.Psk, "Plocha");
            r->PlochaDreviny = Cislo(*d, "PLOCHA_DREVINY");
            r->FenotypTrida = klas;
            const QString kraj = Text(p.Psk, "KRAJ");
            r->Kraj = dialogs::DigitsToInt(kraj);
            r->PopisBonVekZakmZast = Text(p.Etaz, "PopisBonVekZakmZast");
            r->PopisZast = Text(p.Etaz, "PopisZast");
            // The prefix follows VYB_STRInt, not the class. With VYB_STRInt 0, class "B", species
            // "DBZ", vyskovePasmo "5" and KRAJ "12" the result is "CZ-2-2B-DBZ....-..-512". The
            // dots are literal text, and KRAJ goes in as read, not as the number kept in Kraj.
            r->EvidCisloUznaneJednotky = (vyber > 0 ? QStringLiteral("CZ-2-1") : QStringLiteral("CZ-2-2")) + klas +
                                         QLatin1Char('-') + Doplnene(r->Drevina, 3, QLatin1Char(' ')) +
                                         QStringLiteral("....-..-") + r->vyskovePasmo + kraj;
            // The larger of two volumes wins. PROC_HS 30 of DR_ZAS_CEL 250 gives 75, which beats a
            // DR_TO of 60. Halves round to the even number, so 25 percent of 50, that is 12.5,
            // becomes 12.
            r->NavrhOmezMytTez = std::max<qint32>(
                CeleCislo(*d, "DR_TO"),
                qint32(platform::RoundHalfEven(Cislo(p.Etaz, "PROC_HS") * Cislo(*d, "DR_ZAS_CEL") / 100)));
        }
    });
}

QString TUznanePorostyMN::ZkrUznanychDrevin()
{
    QStringList druhy;
    // Keeps the first occurrence only: rows SM, BO, SM give "SM,BO". A set without rows gives an
    // empty string.
    for (auto* r : Cleny<TUznanePorosty>(this))
        if (!druhy.contains(r->Drevina))
            druhy << r->Drevina;
    return druhy.join(QLatin1Char(','));
}

} // namespace forest
