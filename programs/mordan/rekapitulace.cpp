/*
 * Gathers the figures of each stand while the unit is walked and appends them to the result table
 * when a compartment ends. PredPorostem picks the stand record and the tending row into which the
 * later hooks for groups, storeys, species and afforestation add, so it has to come before them.
 * The stand records last for one compartment, while the tending sums run on over the whole unit
 * until Secti adds up their total.
 */
#include "programs/mordan/rekapitulace.h"

#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/db/table.h"
#include "platform/text/numbers.h"

namespace mordan {

using platform::db::TFieldType;

namespace {

// A real property, whichever decimal separator its text has.
double Realne(framework::TElement& e, const char* vlastnost)
{
    return platform::ParseNumber(e.GetPropertyAsString(QLatin1String(vlastnost)));
}

} // namespace

int TVychova::RadekKategorie(const QString& hlavniKategorie)
{
    // Blanks are trimmed first, so " 21" gives row 2 and "5" gives -1. A leading 0 gives row 0,
    // which puts the area straight into the total.
    const QString k = hlavniKategorie.trimmed();
    if (k.isEmpty() || !k[0].isDigit())
        return 1;
    const int cislo = k[0].digitValue();
    return cislo <= 3 ? cislo : -1;
}

void TVychova::Pridej(int radek, int blok, double plocha, int pocet, int naleha)
{
    // A category without a row (-1) lands in row 0, which Secti later adds to. For example, 2.5 ha
    // with pocet 2 adds 2.5 to Plocha and 5.0 to NasobnaPlocha; a count of 0 is taken as one.
    TSumaVychovy& s = sumy_[size_t(radek < 0 ? 0 : radek)][size_t(blok)];
    s.Plocha += plocha;
    s.NasobnaPlocha += plocha * std::max(pocet, 1);
    if (naleha == 1 || naleha == 3)
        s.NalehavaPlocha += plocha;
}

void TVychova::Secti()
{
    // Row 0 may already hold areas of categories without a row, so the rows are added to it and do
    // not replace it. With 1 in row 0 and 2, 3 and 4 below, the total becomes 10; a second call
    // would make it 19.
    for (int r = 1; r < kRadkuVychovy; ++r)
        for (int b = 0; b < kBlokuVychovy; ++b) {
            sumy_[0][size_t(b)].Plocha += sumy_[size_t(r)][size_t(b)].Plocha;
            sumy_[0][size_t(b)].NasobnaPlocha += sumy_[size_t(r)][size_t(b)].NasobnaPlocha;
            sumy_[0][size_t(b)].NalehavaPlocha += sumy_[size_t(r)][size_t(b)].NalehavaPlocha;
        }
}

void PoleTabulky(platform::db::TFieldDefs& pole)
{
    // The text widths 30, 1 and 1 are the lengths to which PoOddeleni cuts its values, so change
    // both together.
    pole.Add(QStringLiteral("LHC"), TFieldType::ftInteger);
    pole.Add(QStringLiteral("LHCNaz"), TFieldType::ftString, 30);
    pole.Add(QStringLiteral("ODD"), TFieldType::ftInteger);
    pole.Add(QStringLiteral("DIL"), TFieldType::ftString, 1);
    pole.Add(QStringLiteral("POR"), TFieldType::ftString, 1);
    for (const char* jmeno : kHodnoty)
        pole.Add(QLatin1String(jmeno), TFieldType::ftFloat);
}

THakyMordan::THakyMordan(platform::db::TTable& tabulka, qint32 lhcKod, QString lhcNazev)
    : tabulka_(tabulka), adresarTabulek_(tabulka.DatabaseName()), lhcKod_(lhcKod), lhcNazev_(std::move(lhcNazev))
{
}

void THakyMordan::PredPorostem(forest::TPorost& porost)
{
    forest::TDilec* dil = porost.OwnerDilec();
    const QString dilec = dil ? dil->DIL : QString();
    const QString klic = dilec + porost.POR;
    // A stand whose letters differ only in case shares one record. When none matches, the index
    // stops at the old size, which is the place of the record pushed next. An index also stays
    // valid when the vector grows, as a pointer would not.
    for (aktualni_ = 0; aktualni_ < porosty_.size(); ++aktualni_)
        if ((porosty_[aktualni_].DIL + porosty_[aktualni_].POR).compare(klic, Qt::CaseInsensitive) == 0)
            break;
    if (aktualni_ == porosty_.size())
        porosty_.push_back({dilec, porost.POR});
    kategorie_ = TVychova::RadekKategorie(porost.GetPropertyAsString(QStringLiteral("HlavniKATEGORIE")));
}

void THakyMordan::PredSkupinou(forest::TPorostniSkupina& skupina) { porosty_[aktualni_].Plocha += Realne(skupina, "Plocha"); }

void THakyMordan::PredEtazi(forest::TEtaz& etaz)
{
    TZaznPorost& z = porosty_[aktualni_];
    z.PloTO += etaz.TO_P;
    z.PloTV += etaz.TV_P;
    z.ProRez += etaz.PRO_P;
    // Thinning up to the age of 40 is counted in block 1 and again in block 2, so block 2 is a
    // part of block 1 and the two must not be summed. At 1.2 ha, two interventions and age 35,
    // both blocks get 1.2 and 2.4.
    if (etaz.TV_P > 0) {
        const int naleha = etaz.GetPropertyAsInteger(QStringLiteral("TV_NALi"));
        vychova_.Pridej(kategorie_, 1, etaz.TV_P, etaz.TV_POC, naleha);
        if (etaz.VEK <= 40)
            vychova_.Pridej(kategorie_, 2, etaz.TV_P, etaz.TV_POC, naleha);
    }
    if (etaz.PRO_P > 0)
        vychova_.Pridej(kategorie_, 0, etaz.PRO_P, etaz.PRO_POC, etaz.GetPropertyAsInteger(QStringLiteral("PRO_NALi")));
}

void THakyMordan::ProDrevinu(forest::TDrevina& drevina)
{
    TZaznPorost& z = porosty_[aktualni_];
    z.Zasoba += drevina.GetPropertyAsInteger(QStringLiteral("DR_ZAS_CEL"));
    z.ObjTO += drevina.GetPropertyAsInteger(QStringLiteral("DR_TO"));
    z.ObjTV += drevina.GetPropertyAsInteger(QStringLiteral("DR_TV"));
}

void THakyMordan::ProZalesneni(forest::TZalesneni& zalesneni)
{
    const QString druh = zalesneni.GetPropertyAsString(QStringLiteral("ZAL_DRUH")).trimmed();
    bool cislo = false;
    const int k = druh.toInt(&cislo);
    // Only a single digit 1 to 5 counts, and kind 3 goes to Zal[2]. The length test turns away
    // texts such as "03", which also convert to a number in range.
    if (cislo && k >= 1 && k <= 5 && druh.size() == 1)
        porosty_[aktualni_].Zal[size_t(k - 1)] += Realne(zalesneni, "ZAL_P");
}

void THakyMordan::PoOddeleni(forest::TOddeleni& oddeleni)
{
    for (const TZaznPorost& z : porosty_) {
        tabulka_.Append();
        tabulka_.FieldByName(QStringLiteral("LHC")).SetAsInteger(lhcKod_);
        tabulka_.FieldByName(QStringLiteral("LHCNaz")).SetAsString(lhcNazev_.left(30));
        tabulka_.FieldByName(QStringLiteral("ODD")).SetAsInteger(oddeleni.ODD);
        tabulka_.FieldByName(QStringLiteral("DIL")).SetAsString(z.DIL.left(1));
        tabulka_.FieldByName(QStringLiteral("POR")).SetAsString(z.POR.left(1));
        // The order must match kHodnoty, since the loop below pairs names and values by index
        // alone.
        const double hodnoty[] = {z.Plocha, z.Zasoba, z.ObjTV, z.PloTV, z.ObjTO, z.PloTO, z.ProRez,
                                  z.Zal[0], z.Zal[1],  z.Zal[2], z.Zal[3], z.Zal[4]};
        for (size_t i = 0; i < std::size(kHodnoty); ++i)
            tabulka_.FieldByName(QLatin1String(kHodnoty[i])).SetAsFloat(hodnoty[i]);
        tabulka_.Post();
    }
    // Without this the next compartment would write these records again and add to those with the
    // same letters. The current index is not valid again until the next PredPorostem.
    porosty_.clear();
}

} // namespace mordan
