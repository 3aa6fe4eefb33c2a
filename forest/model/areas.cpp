/*
 * Computes the areas of a forest inventory tree and publishes them under property names: rounded
 * row areas, subtree sums, reduced areas of species, and the areas and shares of afforestation
 * rows. PlochaPrvku chooses between measured and stored area and rounds the choice, while the
 * exchange texts take the unrounded choice and round it themselves. The functions that split a
 * total first write rounded values into the rows and then let the greatest row absorb the
 * difference, so that correction has to come last. InstallAreas ties the calculations to names,
 * and code that reads an area by name, such as POR_P, depends on it having run.
 */
#include "forest/model/areas.h"

#include "dialogs/utils/numberhelpers.h"
#include "forest/codelists/kura.h"
#include "forest/model/inputs.h"
#include "forest/model/landrows.h"
#include "forest/model/members.h"
#include "forest/model/operations.h"
#include "forest/model/propertytable.h"
#include "forest/model/sets.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/text/numbers.h"
#include "platform/text/rounding.h"

namespace forest {
namespace {

// Round(x × 100) / 100, halves to even.
double NaSetiny(double x) { return double(platform::RoundHalfEven(x * 100)) / 100; }

// Left unrounded on purpose of the callers: PlochaPrvku rounds halves away from zero and XmlText
// rounds halves to even. A stored 0.125 therefore reads as 0.13 through PlochaPrvku but goes out
// as 0.12 in the exchange text.
double PouzivanaPlocha(const TLesniPlosnyPrvek& p) { return p.PouzivatPlochuJakoVymeru ? p.Vymera : p.StoredPlocha; }

// The exchange texts: '.' as decimal separator, no grouping.
QString XmlText(double x, int desetin) { return platform::FormatFixed(NaSetiny(x), desetin, QLatin1Char('.')); }
double XmlCislo(const QString& text) { return platform::ParseNumber(text); }

// Each child in order, after the members of a child that is a set.
template <class F>
void DetiAClenyMnozin(framework::TEntity& prvek, F udelej)
{
    // The members of a set are visited before the set itself, and the set is still handed over
    // afterwards. The callbacks tell by type what they were given, so an element they do not
    // recognise adds nothing.
    for (int i = 0; i < prvek.GetCount(); ++i) {
        framework::TElement* dite = prvek.GetElement(i);
        if (auto* mnozina = dynamic_cast<TLesniMnozina*>(dite))
            for (int j = 0; j < mnozina->GetCount(); ++j)
                udelej(mnozina->GetElement(j));
        udelej(dite);
    }
}

// The sum of a stand (or of any composite element): stand groups and
// composite entities, among the children and among the members of child
// sets, each added to the total rounded to hundredths so far.
double SoucetPlochSkupin(TLesniPrvek& prvek, double (*plochaSkupiny)(TPorostniSkupina&))
{
    // The total is rounded before each addition and not after the last one, so the result can keep
    // the extra decimals of the last addend. Areas of 1.234 and 2.345 give 1.234 first and then
    // 1.23 + 2.345 = 3.575. With such unrounded addends the order of the elements can change the
    // result.
    double celkem = 0;
    auto pricti = [&](framework::TElement* e) {
        if (auto* skupina = dynamic_cast<TPorostniSkupina*>(e))
            celkem = NaSetiny(celkem) + plochaSkupiny(*skupina);
        else if (auto* slozeny = dynamic_cast<TLesniSlozenyPrvek*>(e))
            celkem = NaSetiny(celkem) + SoucetPlochSkupin(*slozeny, plochaSkupiny);
    };
    // The stand group test in the callback comes first, so a group counts with its own area and
    // its content is not walked. Only other composite elements are entered recursively.
    DetiAClenyMnozin(prvek, pricti);
    return celkem;
}

// The unrounded sum over stand groups, non-forest and other-land rows
// below the element (other areas do not count).
double SoucetPUPFL(framework::TEntity& prvek, double (*plocha)(TLesniPlosnyPrvek&))
{
    // Unlike SoucetPlochSkupin, nothing is rounded between the additions. The area function is
    // passed in, so one walk serves both the area in use and the measured area.
    double celkem = 0;
    auto pricti = [&](framework::TElement* e) {
        if (dynamic_cast<TPorostniSkupina*>(e) || dynamic_cast<TBezlesi*>(e) || dynamic_cast<TJinyPozemek*>(e))
            celkem += plocha(*static_cast<TLesniPlosnyPrvek*>(e));
        else if (auto* slozeny = dynamic_cast<TLesniSlozenyPrvek*>(e))
            celkem += SoucetPUPFL(*slozeny, plocha);
    };
    DetiAClenyMnozin(prvek, pricti);
    return celkem;
}

double PlochaSkupiny(TPorostniSkupina& s) { return PlochaPrvku(s); }
double VymeraSkupiny(TPorostniSkupina& s) { return s.Vymera; }
double PlochaPlosneho(TLesniPlosnyPrvek& p) { return PlochaPrvku(p); }
double VymeraPlosneho(TLesniPlosnyPrvek& p) { return p.Vymera; }

// A missing group counts as area 0, which lets ZastoupenizRedukPl end in its zero check without a
// test of its own.
double Plocha(TPorostniSkupina* skupina) { return skupina ? PlochaPrvku(*skupina) : 0; }

template <class F>
double SoucetDrevin(TEtaz& etaz, F hodnota)
{
    double soucet = 0;
    for (TDrevina* d : Cleny<TDrevina>(etaz.GetDrevinaMN()))
        soucet += hodnota(*d);
    return soucet;
}

// The area properties of a land row class, under its own names.
template <class T>
void PlochyRadku(const char* p, const char* pXml, const char* p0Xml, const char* vXml)
{
    // Reading and writing are not symmetric: the reader gives the rounded area in use, which is
    // Vymera while PouzivatPlochuJakoVymeru is set, but the writer fills StoredPlocha. A written
    // value then does not show until the flag is off.
    InstallReader<T>(p, [](T& r) { return PlochaPrvku(r); });
    InstallFieldWriter<T>(p, &T::StoredPlocha); // unrounded
    InstallReader<T>(pXml, [](T& r) { return XmlText(PouzivanaPlocha(r), 2); });
    // The parsed number goes to StoredPlocha without rounding, and zero is accepted here, whereas
    // the stand group writers ignore it.
    InstallWriter<T, QString>(pXml, [](T& r, const QString& text) { r.StoredPlocha = XmlCislo(text); });
    InstallReader<T>(p0Xml, [](T& r) { return XmlText(r.Plocha0, 4); });
    InstallWriter<T, QString>(p0Xml, [](T& r, const QString& text) { r.Plocha0 = XmlCislo(text); });
    InstallReader<T>(vXml, [](T& r) { return XmlText(r.Vymera, 4); });
    InstallWriter<T, QString>(vXml, [](T& r, const QString& text) { r.Vymera = XmlCislo(text); });
}

bool JeJehlicnatyRadek(TZalesneni& z) { return JeJehlicnan(z.GetZAL_DR()); }

} // namespace

double PlochaPrvku(TLesniPlosnyPrvek& prvek) { return dialogs::RoundToPower(-2, PouzivanaPlocha(prvek)); }

double RedukovanaPlochaDrDleZasoby(TDrevina& d)
{
    // The object is never used by name, but it has to exist before the first volume is read and
    // live until the return, because both volumes must be taken over bark for their ratio to make
    // sense.
    TSKurou sKurou;
    const double tabulkova = CtiObjem(d, &TDrevina::StoredZAS_TAB_HA);
    // A table volume of at most 0.1 counts as missing, which also keeps the division below away
    // from zero. The area then comes from the species share of the storey: 2.5 with a share of 40
    // gives 1.0. Otherwise a stock of 300 against a table value of 250 gives 1.2. A row without a
    // storey gives 0 in the first case.
    if (tabulkova <= 0.1) {
        TEtaz* etaz = d.OwnerEtaz();
        return (etaz ? etaz->ETAZ_PP : 0) * d.ZAST / 100;
    }
    return CtiObjem(d, &TDrevina::StoredDR_ZAS_CEL) / tabulkova;
}

double RedukovanaPlochaDrevT0(TDrevina& d)
{
    TSKurou sKurou;
    const double tabulkova = CtiObjem(d, &TDrevina::StoredZAS_TAB_HA);
    // There is no fallback to the share here: without a usable table volume the felling has no
    // reduced area.
    if (tabulkova <= 0.1)
        return 0;
    return CtiObjem(d, &TDrevina::StoredDR_TO) / tabulkova;
}

// Rows with a table volume and rows that fall back to their share are added together, so one
// storey can mix both methods.
double RedukovanaPlochaEtaze(TEtaz& etaz) { return SoucetDrevin(etaz, RedukovanaPlochaDrDleZasoby); }


double SoucetPlochZalesneni(TZalesneniMN* mnozina)
{
    double soucet = 0;
    for (TZalesneni* z : Cleny<TZalesneni>(mnozina))
        soucet += z->ZAL_P;
    return soucet;
}

void RozdelPlochuZalesneni(TZalesneniMN* mnozina, double celkem)
{
    const auto rady = Cleny<TZalesneni>(mnozina);
    if (rady.empty())
        return;
    // The total is cut to hundredths first, so that the rows can add up to it. Since shares are
    // percentages, t times the share is already the row's area in hundredths. For 0.50 with shares
    // 33, 33 and 34 the rows get 0.16, 0.16 and 0.17.
    const double t = NaSetiny(celkem);
    for (TZalesneni* z : rady) {
        const double predtim = z->ZAL_P;
        z->ZAL_P = double(platform::RoundHalfEven(t * z->ZAL_DR_P)) / 100;
        // Only a change visible at three decimals marks the row as edited, so writing the same
        // total again does not flag rows whose area stays the same.
        if (!dialogs::EqualToDecimals(3, predtim, z->ZAL_P))
            z->SetBylEditovan(true);
    }
    TZalesneni* nejvetsi = ClenSNejvetsi(rady, [](TZalesneni& z) { return z.ZAL_DR_P; });
    // The sum is taken again after all rows are rewritten, and the old value of this row is part
    // of it. In the example above the rows add up to 0.49, so the third becomes 0.50 + 0.17 - 0.49
    // = 0.18. Shares that do not reach 100 also end up here as area.
    nejvetsi->ZAL_P = t + nejvetsi->ZAL_P - SoucetPlochZalesneni(mnozina);
}

void SpoctiProcentaZPloch(TZalesneniMN* mnozina)
{
    const auto rady = Cleny<TZalesneni>(mnozina);
    double s = 0;
    for (TZalesneni* z : rady)
        s += z->ZAL_P;
    // This stops a division by a total of nearly zero and leaves the shares as they were. It also
    // covers the empty set, which has no greatest row to pick below.
    if (s <= 0.001)
        return;
    qint32 soucet = 0;
    for (TZalesneni* z : rady) {
        z->ZAL_DR_P = qint32(platform::RoundHalfEven(z->ZAL_P / s * 100));
        soucet += z->ZAL_DR_P;
    }
    // The greatest row is chosen by the new shares, so this follows the loop. Three equal areas
    // give 33 each and the first becomes 34; six equal areas give 17 each, 102 together, and the
    // first drops to 15.
    ClenSNejvetsi(rady, [](TZalesneni& z) { return z.ZAL_DR_P; })->ZAL_DR_P += 100 - soucet;
}

namespace {
// The sums of the shares and areas of a storey's afforestation rows and the
// first row of the greatest value by which the caller picks.
struct TSouctyZalesneni {
    qint32 Podily = 0;
    double Plochy = 0;
    TZalesneni* Nejvetsi = nullptr;
};

template <class F>
TSouctyZalesneni SouctyZalesneni(const std::vector<TZalesneni*>& rady, F hodnota)
{
    TSouctyZalesneni s;
    // The list must not be empty; both callers return before this call when it is. The strict
    // comparison below keeps the earlier row when values are equal.
    s.Nejvetsi = rady.front();
    for (TZalesneni* z : rady) {
        s.Podily += z->ZAL_DR_P;
        s.Plochy += z->ZAL_P;
        if (hodnota(*z) > hodnota(*s.Nejvetsi))
            s.Nejvetsi = z;
    }
    return s;
}
} // namespace

void UpravProcentaZalesneni(TEtaz& etaz)
{
    const auto rady = Cleny<TZalesneni>(etaz.GetZalesneniMN());
    if (rady.empty())
        return;
    const TSouctyZalesneni s = SouctyZalesneni(rady, [](TZalesneni& z) { return z.ZAL_DR_P; });
    // Shares are corrected only when the areas can be relied on, that is when they match the
    // recorded area to three decimals. With shares of 50 and 40 the first then becomes 60.
    if (!dialogs::EqualToDecimals(3, ZapsanaPlochaZalesneni(etaz), s.Plochy))
        return;
    s.Nejvetsi->ZAL_DR_P += 100 - s.Podily;
    s.Nejvetsi->SetBylEditovan(true);
}

void UpravPlochyZalesneni(TEtaz& etaz)
{
    const auto rady = Cleny<TZalesneni>(etaz.GetZalesneniMN());
    if (rady.empty())
        return;
    const TSouctyZalesneni s = SouctyZalesneni(rady, [](TZalesneni& z) { return z.ZAL_P; });
    const double zapsana = ZapsanaPlochaZalesneni(etaz);
    // This is the counterpart of UpravProcentaZalesneni: here the shares must be right before the
    // areas are touched. When both the shares and the areas are off, neither function changes a
    // row.
    if (s.Podily != 100 || zapsana == s.Plochy)
        return;
    // Only the row with the greatest area moves. With 2.00 recorded and areas of 1.20 and 0.70,
    // the first becomes 2.00 - 1.90 + 1.20 = 1.30.
    s.Nejvetsi->ZAL_P = zapsana - s.Plochy + s.Nejvetsi->ZAL_P;
    s.Nejvetsi->SetBylEditovan(true);
}

void RozpocitejPlochyDrevin(TDrevinaMN* mnozina)
{
    const auto rady = Cleny<TDrevina>(mnozina);
    if (rady.empty())
        return;
    double soucet = 0;
    for (TDrevina* d : rady) {
        TEtaz* etaz = d->OwnerEtaz();
        // The share is a percentage, so the rounded product is the area in hundredths. A partial
        // area of 0.55 with two shares of 50 gives 0.28 twice, 0.56 in all.
        d->PLOCHA_DREVINY = double(platform::RoundHalfEven((etaz ? etaz->ETAZ_PP : 0) * d->ZAST)) / 100;
        soucet += d->PLOCHA_DREVINY;
    }
    TDrevina* nejvetsi = ClenSNejvetsi(rady, [](TDrevina& d) { return d.PLOCHA_DREVINY; });
    TEtaz* etaz = nejvetsi->OwnerEtaz();
    // The difference to the storey's partial area goes to the greatest row, which in that example
    // ends at 0.28 - 0.56 + 0.55 = 0.27. Shares that do not add up to 100 are evened out here as
    // well.
    nejvetsi->PLOCHA_DREVINY = nejvetsi->PLOCHA_DREVINY - soucet + (etaz ? etaz->ETAZ_PP : 0);
}

void InstallAreas()
{
    InstallReader<TLesniPlosnyPrvek>("Plocha", [](TLesniPlosnyPrvek& p) { return PlochaPrvku(p); });
    // The value is stored with all its decimals; rounding happens when it is read.
    InstallWriter<TLesniPlosnyPrvek, double>("Plocha", [](TLesniPlosnyPrvek& p, double x) { p.StoredPlocha = x; });

    // Stand groups: their area names and exchange texts.
    InstallReader<TPorostniSkupina>("PSK_P", [](TPorostniSkupina& s) { return PlochaPrvku(s); });
    InstallWriter<TPorostniSkupina, double>("PSK_P", [](TPorostniSkupina& s, double x) {
        // Values up to 0.001 are ignored, so a zero or blank-like area from outside cannot wipe
        // the stored area of a group. The exchange text writer keeps the same limit.
        if (x > 0.001)
            s.StoredPlocha = x;
    });
    InstallReader<TPorostniSkupina>("PSK_P_Zevlo", [](TPorostniSkupina& s) { return PlochaPrvku(s); });
    InstallReader<TPorostniSkupina>("PSK_P_XML", [](TPorostniSkupina& s) { return XmlText(PouzivanaPlocha(s), 2); });
    InstallWriter<TPorostniSkupina, QString>("PSK_P_XML", [](TPorostniSkupina& s, const QString& text) {
        if (const double x = XmlCislo(text); x > 0.001)
            s.StoredPlocha = x;
    });
    InstallReader<TPorostniSkupina>("PSK_P0_XML", [](TPorostniSkupina& s) { return XmlText(s.Plocha0, 4); });
    InstallWriter<TPorostniSkupina, QString>("PSK_P0_XML",
                                             [](TPorostniSkupina& s, const QString& text) { s.Plocha0 = XmlCislo(text); });
    InstallReader<TPorostniSkupina>("PSK_V_XML", [](TPorostniSkupina& s) { return XmlText(s.Vymera, 4); });
    InstallWriter<TPorostniSkupina, QString>("PSK_V_XML",
                                             [](TPorostniSkupina& s, const QString& text) { s.Vymera = XmlCislo(text); });
    InstallReader<TPorostniSkupina>("PSK_PzEtaz_PP", [](TPorostniSkupina& s) {
        double soucet = 0;
        for (TEtaz* e : Cleny<TEtaz>(s.GetEtazMN()))
            soucet += e->ETAZ_PP;
        return soucet;
    });

    PlochyRadku<TBezlesi>("BZL_P", "BZL_P_XML", "BZL_P0_XML", "BZL_V_XML");
    PlochyRadku<TJinyPozemek>("JP_P", "JP_P_XML", "JP_P0_XML", "JP_V_XML");
    PlochyRadku<TOstatni>("OST_P", "OST_P_XML", "OST_P0_XML", "OST_V_XML");
    // The same class is published a second time, so the OST_ and OP_ names read and write the same
    // fields.
    PlochyRadku<TOstatni>("OP_P", "OP_P_XML", "OP_P0_XML", "OP_V_XML");

    // Sums.
    InstallReader<TPorost>("POR_P", [](TPorost& p) { return SoucetPlochSkupin(p, PlochaSkupiny); });
    InstallReader<TPorost>("POR_V", [](TPorost& p) { return SoucetPlochSkupin(p, VymeraSkupiny); });
    InstallReader<TLesniSlozenyPrvek>("PlochaPUPFL", [](TLesniSlozenyPrvek& p) { return SoucetPUPFL(p, PlochaPlosneho); });
    InstallReader<TLesniSlozenyPrvek>("VymeraPUPFL", [](TLesniSlozenyPrvek& p) { return SoucetPUPFL(p, VymeraPlosneho); });

    // Reduced areas.
    InstallReader<TDrevina>("RedukovanaPlochaDrDleZasoby", RedukovanaPlochaDrDleZasoby);
    InstallReader<TDrevina>("RedukovanaPlochaDrevT0", RedukovanaPlochaDrevT0);
    InstallReader<TEtaz>("RedukovanaPlochaEtDleZasoby",
                         RedukovanaPlochaEtaze);
    InstallReader<TEtaz>("RedukovanaPlochaT0", [](TEtaz& e) { return SoucetDrevin(e, RedukovanaPlochaDrevT0); });
    InstallReader<TDrevina>("ZastoupenizRedukPl", [](TDrevina& d) -> qint32 {
        TEtaz* etaz = d.OwnerEtaz();
        // ZAKM counts in tenths here, so 8 on a group area of 2.5 gives 2.0. A reduced area of 0.5
        // is then 25 percent of it. A missing storey or group leads to 0 and never to a division.
        const double z = etaz ? etaz->ZAKM * Plocha(etaz->OwnerPorostniSkupina()) / 10 : 0;
        if (z <= 0.0001)
            return 0;
        return qint32(platform::RoundHalfEven(RedukovanaPlochaDrDleZasoby(d) * 100 / z));
    });

    RegistrujOperaci<TZalesneniMN>(QStringLiteral("SpoctiProcentaZPloch"), [](TZalesneniMN& m) { SpoctiProcentaZPloch(&m); });
    RegistrujOperaci<TEtaz>(QStringLiteral("UpravProcentaZalesneni"), UpravProcentaZalesneni);
    RegistrujOperaci<TEtaz>(QStringLiteral("UpravPlochyZalesneni"), UpravPlochyZalesneni);
    RegistrujOperaci<TDrevinaMN>(QStringLiteral("RozpocitejPlochyDrevin"), [](TDrevinaMN& m) { RozpocitejPlochyDrevin(&m); });

    // The afforestation set.
    InstallReader<TZalesneniMN>("PlochaZalesneni", [](TZalesneniMN& m) { return SoucetPlochZalesneni(&m); });
    // Writing the sum spreads it over the rows by their shares, and reading it back gives the
    // total rounded to hundredths. An empty set ignores the write and reads as 0.
    InstallWriter<TZalesneniMN, double>("PlochaZalesneni", [](TZalesneniMN& m, double x) { RozdelPlochuZalesneni(&m, x); });
    // The sum is given as it stands, so a result other than 100 shows that the shares still need
    // evening out.
    InstallReader<TZalesneniMN>("ProcentoZalesneni", [](TZalesneniMN& m) {
        qint64 soucet = 0;
        for (TZalesneni* z : Cleny<TZalesneni>(&m))
            soucet += z->ZAL_DR_P;
        return soucet;
    });
    InstallReader<TZalesneniMN>("Pl_Jehlicnata", [](TZalesneniMN& m) {
        double soucet = 0;
        for (TZalesneni* z : Cleny<TZalesneni>(&m))
            if (JeJehlicnatyRadek(*z))
                soucet += z->ZAL_P;
        return soucet;
    });
    // This uses the exact opposite of the test in Pl_Jehlicnata, so each row falls into one of the
    // two and together they make up PlochaZalesneni.
    InstallReader<TZalesneniMN>("Pl_Listnata", [](TZalesneniMN& m) {
        double soucet = 0;
        for (TZalesneni* z : Cleny<TZalesneni>(&m))
            if (!JeJehlicnatyRadek(*z))
                soucet += z->ZAL_P;
        return soucet;
    });
}

} // namespace forest
