// The nature-protection reports: the list by protected area, zone,
// organisational unit and compartment, and the sum per protected area.
#include "forest/reports/ochrana.h"
#include "platform/text/rounding.h"
#include "unit/reports/sestava.h"

namespace forest {

namespace {

// One kind of protection. Kod selects the kind's rows through VyberDleDruhu; the other texts are
// headings and total captions holding Czech letters, so they are read with fromUtf8.
struct TDruhOchrany {
    const char* Kod;
    const char* NadpisSkupin;  // null: not in the list by groups
    const char* NadpisSumare;
    const char* CelkemUzemi;
    const char* CelkemDruhuSkupin;
    const char* CelkemDruhuSumare;
};

// The order here is the order of the sections in both reports. The NP entry has a null group
// heading, so the list by groups skips it before its empty captions are read; the sum report still
// prints it.
const TDruhOchrany kDruhy[] = {
    {"CHKO", "Chráněné krajinné oblasti (CHKO) ", "Chráněné krajinné oblasti (CHKO)", "Celkem za CHKO ",
     "Celkem CHKO za LHC: ", "Celkem  za CHKO:"},
    {"NP", nullptr, "Národní parky (NP)", "", "", "Celkem  za NP:"},
    {"NPR", "Národní přírodní rezervace (NPR)", "Národní přírodní rezervace (NPR)", "Celkem za NPR ", "Celkem NPR za LHC: ",
     "Celkem  za NPR:"},
    {"PR", "Přírodní rezervace (PR)", "Přírodní rezervace (PR)", "Celkem za PR ", "Celkem PR za LHC: ", "Celkem  za PR:"},
    {"PP", "Přírodní památky (PP)", "Přírodní památky (PP)", "Celkem za PP ", "Celkem PP za LHC: ", "Celkem  za PP:"},
    {"NPP", "Národní přírodní památky (NPP)", "Národní přírodní památky (NPP)", "Celkem za NPP ", "Celkem NPP za LHC: ",
     "Celkem  za NPP:"},
    {"SCHU", "Smluvně chráněná území (SCHU)", "Smluvně chráněná území (SCHU)", "Celkem za SCHU ", "Celkem SCHU za LHC: ",
     "Celkem  za SCHU:"},
    {"PO", "NATURA 2000 - Ptačí oblasti (PO)", "NATURA 2000 - Ptačí oblasti (PO)", "Celkem za PO ", "Celkem PO za LHC: ",
     "Celkem  za PO:"},
    {"EVL", "NATURA 2000 - evropsky významné lokality (EVL)", "NATURA 2000 - evropsky významné lokality (EVL)",
     "Celkem za EVL ", "Celkem EVL za LHC: ", "Celkem  za EVL:"},
};

// Cuts everything up to and including the first hyphen: "12-Les" gives "Les" and "1-A-B" gives
// "A-B". A name without a hyphen comes back unchanged.
QString KratkyNazev(const QString& jmeno)
{
    const int pomlcka = jmeno.indexOf(QLatin1Char('-'));
    return pomlcka < 0 ? jmeno : jmeno.mid(pomlcka + 1);
}

// Short area name, two spaces and the zone number, for example "Les  2.zóna".
QString Zona(const TPlochyOchrPrir& r)
{
    return KratkyNazev(r.OchrJmeno) + QStringLiteral("  ") + QString::number(r.Zona) + QStringLiteral(".zóna");
}

// The four areas of a row summed.
struct TPlochy {
    // Ost stays apart because both reports print the sum of the first three in a column of its
    // own; Celkem() adds Ost as well and serves only the percentage share.
    double Puda = 0, Bzl = 0, Jine = 0, Ost = 0;
    void Pridej(const TPlochyOchrPrir& r)
    {
        Puda += r.porPuda;
        Bzl += r.Bzl_Pl;
        Jine += r.Jine_Pl;
        Ost += r.Ost_PL;
    }
    double Celkem() const { return Puda + Bzl + Jine + Ost; }
};

// A selection of a set, freed with its rows staying in the set.
template <class T>
using TVyber = framework::TOwned<T>;

} // namespace

// Rows 6 to 18 of the template hold the layout rows, so output starts at row 20 and each output
// row is first copied from its layout row, then filled. The counter r is shared with the lambdas
// below and always names the row being written.
void SestavaSkOchrPrir(TKontextSestavy& k)
{
    TExcelVystup& x = k.Excel;
    auto& sestava = k.Sestavy.Sestava<TSkupinyOchrPrirMN>(kSkupinyOchrPrir);
    x.zapisVExceluVzorec(2, 1, QStringLiteral("LHC: ") + k.Hlavicka("LHC_NAZ"));
    x.zapisVExceluVzorec(2, 5, QStringLiteral("Platnost: ") + k.Hlavicka("LHP_OD") + QStringLiteral(" - ") + k.Hlavicka("LHP_DO"));
    int r = 20;
    // Writes into the current row without moving r. Column 8 is the sum of columns 5 to 7, without
    // the Ost area of column 9.
    const auto plochy = [&](const TPlochy& p) {
        x.zapisVExceluVzorecCislo(r, 5, p.Puda);
        x.zapisVExceluVzorecCislo(r, 6, p.Bzl);
        x.zapisVExceluVzorecCislo(r, 7, p.Jine);
        x.zapisVExceluVzorecCislo(r, 8, p.Puda + p.Bzl + p.Jine);
        x.zapisVExceluVzorecCislo(r, 9, p.Ost);
    };
    // Prints one total row and takes the sum by reference, because it also zeroes it for the next
    // group and moves r on.
    const auto soucet = [&](int prototyp, const QString& text, TPlochy& p) {
        x.kopirujVExceluRadek(prototyp, r);
        x.zapisVExceluVzorec(r, 1, text);
        plochy(p);
        p = {};
        ++r;
    };
    for (const TDruhOchrany& d : kDruhy) {
        if (!d.NadpisSkupin)
            continue;
        TVyber<TSkupinyOchrPrirMN> vyber(sestava.VyberDleDruhu(QString::fromLatin1(d.Kod)));
        const std::vector<TSkupinyOchrPrir*> radky = Radky<TSkupinyOchrPrir>(*vyber);
        // A kind without rows leaves neither a heading nor a total.
        if (radky.empty())
            continue;
        const bool chko = QLatin1String(d.Kod) == QLatin1String("CHKO");
        // Four running sums, one for each level of totals; every row is added to all of them and
        // each is zeroed when its own total is printed.
        TPlochy org, zona, uzemi, druh;
        x.kopirujVExceluRadek(6, r);
        x.zapisVExceluVzorec(r, 2, QString::fromUtf8(d.NadpisSkupin));
        ++r;
        for (size_t i = 0; i < radky.size(); ++i) {
            const TSkupinyOchrPrir& c = *radky[i];
            const int n = int(i);
            // Asked at n, the change tests tell whether a group starts with this row; asked at n +
            // 1 further down, whether it ends with it. On the last row n + 1 equals the row count.
            // For CHKO a new zone also starts a group.
            if (chko ? vyber->ZmenaKoduNeboZony(n) : vyber->ZmenaKodu(n)) {
                x.kopirujVExceluRadek(7, r);
                x.zapisVExceluVzorec(r, 1, chko ? Zona(c) : c.OchrJmeno);
                ++r;
            }
            // The organisational unit is named only on the first row of its run; the following
            // rows use layout 12 and leave the name out.
            if (vyber->ZmenaOrgUrovni(n)) {
                x.kopirujVExceluRadek(11, r);
                x.zapisVExceluVzorec(r, 2, c.OrgUROchNazvy());
            } else {
                x.kopirujVExceluRadek(12, r);
            }
            x.zapisVExceluVzorec(r, 3, QString::number(c.OddOch));
            x.zapisVExceluVzorec(r, 4, c.ZkrDilPorPSK);
            TPlochy radek;
            radek.Pridej(c);
            plochy(radek);
            for (TPlochy* p : {&org, &zona, &uzemi, &druh})
                p->Pridej(c);
            ++r;
            // Totals go from the innermost level outwards: unit, zone, area. They use the names of
            // row c, which is still the last row of the group being closed.
            if (vyber->ZmenaOrgUrovni(n + 1))
                soucet(14, QStringLiteral("Celkem ") + c.OrgUROchNazvy(), org);
            if (chko && vyber->ZmenaKoduNeboZony(n + 1))
                soucet(14, QStringLiteral("Celkem ") + Zona(c), zona);
            if (vyber->ZmenaKodu(n + 1))
                soucet(17, QString::fromUtf8(d.CelkemUzemi) + KratkyNazev(c.OchrJmeno), uzemi);
        }
        soucet(18, QString::fromUtf8(d.CelkemDruhuSkupin), druh);
    }
    int radku = 0;
    // The layout rows can go only now, as every copy above needed them. Fourteen rows disappear,
    // so the first heading moves from row 20 to row 6.
    x.smazVExceluRadky(6, 19, radku);
}

// Unlike the list by groups, this report copies no layout rows: it writes straight down from row 5
// and draws its own lines and heading font. The counter b names the next free row.
void SestavaOchrPrSum(TKontextSestavy& k)
{
    TExcelVystup& x = k.Excel;
    auto& sestava = k.Sestavy.Sestava<TPlochyOchrPrirMN>(kPlochyOchrPrir);
    x.zapisVExceluVzorec(2, 2, k.Hlavicka("LHC_NAZ"));
    x.zapisVExceluVzorec(2, 5, QStringLiteral("Platnost: ") + k.Hlavicka("LHP_OD") + QStringLiteral(" - ") + k.Hlavicka("LHP_DO"));
    const double lhc = sestava.plochaLHC;
    const auto cara = [&](int radek) { x.podtrhniVExcelu(radek, 1, 3, 8); };
    const auto radek = [&](int r, const TPlochy& p) {
        x.zapisVExceluVzorecCislo(r, 3, p.Puda);
        x.zapisVExceluVzorecCislo(r, 4, p.Bzl);
        x.zapisVExceluVzorecCislo(r, 5, p.Jine);
        x.zapisVExceluVzorecCislo(r, 6, p.Puda + p.Bzl + p.Jine);
        x.zapisVExceluVzorecCislo(r, 7, p.Ost);
        // Share of the whole unit in percent, rounded to two decimals: 12.345 of 1000 gives
        // 123.45, rounded to 123, printed as 1.23. With no unit area the cell is left alone, which
        // also avoids dividing by zero.
        if (lhc > 0.001)
            x.zapisVExceluVzorecCislo(r, 8, double(platform::RoundHalfEven(p.Celkem() / lhc * 10000)) / 100);
    };
    int b = 5;
    for (const TDruhOchrany& d : kDruhy) {
        TVyber<TPlochyOchrPrirMN> vyber(sestava.VyberDleDruhu(QString::fromLatin1(d.Kod)));
        const std::vector<TPlochyOchrPrir*> radky = Radky<TPlochyOchrPrir>(*vyber);
        if (radky.empty())
            continue;
        const QString kod = QString::fromLatin1(d.Kod);
        // These two kinds have a row for each zone, so one area can take several rows and may need
        // a subtotal.
        const bool seZonami = kod == QLatin1String("CHKO") || kod == QLatin1String("NP");
        TPlochy uzemi, druh;
        bool mezisoucet = false;
        cara(b - 1);
        cara(b);
        x.zapisVExceluVzorec(b, 2, QString::fromUtf8(d.NadpisSumare));
        x.nastavVExceluPismo(b, 2, 1, 200, QStringLiteral("Arial"), 10, QStringLiteral("Tučné"));
        ++b;
        for (size_t i = 0; i < radky.size(); ++i) {
            const TPlochyOchrPrir& c = *radky[i];
            const int r = b;
            x.zapisVExceluVzorec(r, 1, QString::number(c.SpecOchr));
            x.zapisVExceluVzorec(r, 2, seZonami ? Zona(c) : KratkyNazev(c.OchrJmeno));
            TPlochy p;
            p.Pridej(c);
            radek(r, p);
            uzemi.Pridej(c);
            druh.Pridej(c);
            b = r + 1;
            const bool posledni = i + 1 == radky.size();
            // An area is closed when SpecOchr changes, so its rows must stand together. The last
            // area gets a subtotal only if an earlier one did: codes 5, 5, 7 give subtotals after
            // the second and third rows, while 5, 5 alone gives none, since the kind's total would
            // repeat it.
            if (seZonami && ((!posledni && radky[i + 1]->SpecOchr != c.SpecOchr) || (posledni && mezisoucet))) {
                cara(r);
                cara(r + 1);
                x.zapisVExceluVzorec(r + 1, 2, QStringLiteral("Celkem ") + kod + QLatin1Char(' ') +
                                                   KratkyNazev(c.OchrJmeno) + QLatin1Char(':'));
                radek(r + 1, uzemi);
                uzemi = {};
                mezisoucet = true;
                // The subtotal took row r + 1, so the next free row is one further than after a
                // plain row.
                b = r + 2;
            }
        }
        cara(b - 1);
        cara(b);
        x.zapisVExceluVzorec(b, 2, QString::fromUtf8(d.CelkemDruhuSumare));
        radek(b, druh);
        ++b;
    }
}

} // namespace forest
