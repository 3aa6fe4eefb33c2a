/*
 * Adds up areas and increments, compartment by compartment, into report rows and describes the
 * work table of each report. A set's Pridej walks the stands, groups or storeys of the compartment
 * it is given, asks RadekKlice for the row of a padded text key and adds to that row, so totals
 * run on from one compartment to the next. The category set differs: it makes new rows with
 * NovyRadek and assigns their areas. Tabulka then names the columns and the key columns. Pole ties
 * a column to a row property by the name registered in the VARDO_DESCRIBE blocks, so a rename has
 * to be made in both places.
 */
#include "forest/reports/souhrny.h"

#include "dialogs/utils/texthelpers.h"
#include "forest/model/korekcepruchod.h"
#include "forest/model/settings.h"
#include "forest/model/standrows.h"
#include "framework/kernel/errors.h"

namespace forest {

using P = TPoleTabulky;

VARDO_DESCRIBE(TOddeleniPoOrgUrovnich)
{
    c.Integer("NOdd", &Self::NOdd);
    c.Integer("NORG_UROVEN1", &Self::NORG_UROVEN1);
    c.Integer("NORG_UROVEN2", &Self::NORG_UROVEN2);
    c.Float("NPlocha", &Self::NPlocha);
    c.String("ORG1ORG2ODD", &Self::ORG1ORG2ODD);
}
VARDO_DESCRIBE(TPorostyPoKategoriich)
{
    c.String("NKategorie", &Self::NKategorie);
    c.Integer("NOdd", &Self::NOdd);
    c.String("NDil", &Self::NDil);
    c.String("NPor", &Self::NPor);
    c.Float("NPlocha", &Self::NPlocha);
    c.Float("NPrekryv", &Self::NPrekryv);
}
VARDO_DESCRIBE(TPrirustyPoHS_ZvlSt_Ktg)
{
    c.Integer("NHS", &Self::NHS);
    c.String("NZvlSt", &Self::NZvlSt);
    c.String("NKtg", &Self::NKtg);
    c.Float("NCPP", &Self::NCPP);
    c.Float("NPMP", &Self::NPMP);
    c.Float("NCBP", &Self::NCBP);
    c.Float("NPrPlo", &Self::NPrPlo);
    c.Float("NSumVek", &Self::NSumVek);
    // NPrumVek and KtgZvlStHs are bound to methods, so they follow from the stored sums and need
    // no update when a sum grows.
    c.Float("NPrumVek", &Self::NPrumVek);
    c.String("KtgZvlStHs", &Self::KtgZvlStHs);
}
VARDO_DESCRIBE(TPlochyLesnichTypu)
{
    c.String("nLT", &Self::nLT);
    c.String("nSLT", &Self::nSLT);
    c.Integer("nCHS", &Self::nCHS);
    c.Float("nPlocha", &Self::nPlocha);
    c.String("CHS_LT", &Self::CHS_LT);
}
VARDO_DESCRIBE(TOddeleniPoOrgUrovnichMN) {}
VARDO_DESCRIBE(TPorostyPoKategoriichMN) {}
VARDO_DESCRIBE(TPrirustyPoHS_ZvlSt_KtgMN) {}
VARDO_DESCRIBE(TPlochyLesnichTypuMN) {}

namespace {

const QChar kPomlcka = QLatin1Char('-');
const QChar kNula = QLatin1Char('0');

// An organisational level as a whole number, its blanks removed ("0" when
// nothing remains); any other text ends the computation with a message.
qint32 Uroven(TPorost& por, const char* vlastnost)
{
    const QString text = dialogs::DeleteSpacesOrZero(Text(por, vlastnost));
    bool ok = false;
    // The whole text has to be one 32-bit integer: "12a" or "1.5" fails. The message starts with
    // the stand's CeleOznaceni so that the user can find the stand to correct.
    const qint32 cislo = text.toInt(&ok);
    if (!ok)
        throw framework::Exception(Text(por, "CeleOznaceni") + QStringLiteral(": organizační úroveň \"") + text +
                                   QStringLiteral("\" není celé číslo."));
    return cislo;
}

} // namespace

QString TOddeleniPoOrgUrovnich::ORG1ORG2ODD() const
{
    // Levels 1 and 2 of compartment 12 give "000100020012". The fixed widths make text order agree
    // with numeric order while no part exceeds four digits.
    return Doplnene(NORG_UROVEN1, 4, kNula) + Doplnene(NORG_UROVEN2, 4, kNula) + Doplnene(NOdd, 4, kNula);
}

// Mean age weighted by reduced area: 2 ha of age 40 and 1 ha of age 100 give 180 / 3 = 60. Below
// 0.002 ha the result is 0, which also keeps an empty row from dividing by zero.
double TPrirustyPoHS_ZvlSt_Ktg::NPrumVek() const { return NPrPlo < 0.002 ? 0 : NSumVek / NPrPlo; }

QString TPrirustyPoHS_ZvlSt_Ktg::KtgZvlStHs() const
{
    // The widths and the filler differ from the key built in Pridej, so this text can't be used to
    // look up a row there.
    return Doplnene(NKtg, 15, kNula) + Doplnene(NZvlSt, 15, kNula) + Doplnene(NHS, 4, kNula);
}

// Has to stay the same text as the key in TPlochyLesnichTypuMN::Pridej: set 45 becomes "-45" and
// the forest type follows.
QString TPlochyLesnichTypu::CHS_LT() const { return Doplnene(nCHS, 3, kPomlcka) + nLT; }

TOddeleniPoOrgUrovnichMN::TOddeleniPoOrgUrovnichMN() { NastavTridu<TOddeleniPoOrgUrovnich>("OddOrgUr"); }

void TOddeleniPoOrgUrovnichMN::Pridej(TOddeleni& odd)
{
    const qint32 cislo = CisloOddeleni(odd);
    for (TPorost* por : korekce::Porosty(odd)) {
        // Levels 1 and 2 in compartment 12 give "--1-2--12". Stands that share both levels and the
        // compartment meet in one row.
        const QString klic = Doplnene(Text(*por, "ORG_UROVEN1"), 3, kPomlcka) +
                             Doplnene(Text(*por, "ORG_UROVEN2"), 2, kPomlcka) + Doplnene(cislo, 4, kPomlcka);
        auto* r = RadekKlice<TOddeleniPoOrgUrovnich>(klic);
        r->NOdd = cislo;
        // The number, unlike the key, needs readable text: Uroven throws here and Pridej stops at
        // that stand. For later stands of the same key these assignments only repeat the value,
        // while NPlocha accumulates.
        r->NORG_UROVEN1 = Uroven(*por, "ORG_UROVEN1");
        r->NORG_UROVEN2 = Uroven(*por, "ORG_UROVEN2");
        r->NPlocha += Cislo(*por, "POR_P");
        // The non-forest areas attached to the stand count towards the same row, on top of the
        // stand's own POR_P.
        for (TBezlesi* bzl : Cleny<TBezlesi>(por->GetBezlesiMN()))
            r->NPlocha += Cislo(*bzl, "Plocha");
    }
}

QString TOddeleniPoOrgUrovnichMN::Ohlaseni(framework::TElement& clen)
{
    auto& r = static_cast<TOddeleniPoOrgUrovnich&>(clen);
    return QStringLiteral("Vkládám %1 %2 %3").arg(r.NORG_UROVEN1).arg(r.NORG_UROVEN2).arg(r.NOdd);
}

TTabulkaSestavy TOddeleniPoOrgUrovnichMN::Tabulka()
{
    // The last element lists the key columns by their table names, not by the property names:
    // NORG_UROVEN1 is ORG_UR1 there.
    return {QStringLiteral("OddOrgUr"),
            {Pole("ORG_UR1", P::LongInteger, "NORG_UROVEN1"), Pole("ORG_UR2", P::LongInteger, "NORG_UROVEN2"),
             Pole("ODD", P::LongInteger, "NOdd"), Pole("PLOCHA", P::Number, "NPlocha")},
            QStringLiteral("ORG_UR1;ORG_UR2;ODD")};
}

TPorostyPoKategoriichMN::TPorostyPoKategoriichMN() { NastavTridu<TPorostyPoKategoriich>("PorPoKtg"); }

// Writes one row per stand and category. The first category carries the stand's area and later
// ones carry it as overlap, so that summing NPlocha counts each stand once.
void TPorostyPoKategoriichMN::Pridej(TOddeleni& odd)
{
    const qint32 cislo = CisloOddeleni(odd);
    for (TDilec* dil : korekce::Dilce(odd))
        for (TPorost* por : Cleny<TPorost>(dil->GetPorostMN())) {
            const std::vector<TKategorie1*> kategorie = Cleny<TKategorie1>(por->GetKategorie1MN());
            if (kategorie.empty()) {
                // The key is the same literal for each stand without a category; compartment,
                // section and stand tell such rows apart. Both areas stay 0, so these stands are
                // listed but add nothing to the totals.
                auto* r = NovyRadek<TPorostyPoKategoriich>(QStringLiteral("BezKateg"));
                r->NKategorie = QStringLiteral("0");
                r->NOdd = cislo;
                r->NDil = dil->DIL;
                r->NPor = por->POR;
                continue;
            }
            // A stand of 5 ha in categories 10 and 32, in that order, gives NPlocha 5 for 10 and
            // NPrekryv 5 for 32. The order of the category members therefore decides which one
            // gets the area.
            const double plocha = Cislo(*por, "PlochaPUPFL");
            for (size_t k = 0; k < kategorie.size(); ++k) {
                const QString ktg = kategorie[k]->KATEGORIE;
                auto* r = NovyRadek<TPorostyPoKategoriich>(DoplneneVpravo(ktg, 3, kPomlcka) + Doplnene(cislo, 4, kPomlcka) +
                                                            DoplneneVpravo(dil->DIL, 2, kPomlcka) +
                                                            DoplneneVpravo(por->POR, 2, kPomlcka));
                r->NKategorie = ktg;
                r->NOdd = cislo;
                r->NDil = dil->DIL;
                r->NPor = por->POR;
                (k == 0 ? r->NPlocha : r->NPrekryv) = plocha;
            }
        }
}

QString TPorostyPoKategoriichMN::Ohlaseni(framework::TElement& clen)
{
    auto& r = static_cast<TPorostyPoKategoriich&>(clen);
    return QStringLiteral("Vkládám %1 %2 %3 %4").arg(r.NKategorie).arg(r.NOdd).arg(r.NDil, r.NPor);
}

TTabulkaSestavy TPorostyPoKategoriichMN::Tabulka()
{
    // PLOCHA only where the row is no overlap.
    P plocha{QStringLiteral("PLOCHA"), P::Number, 0, [](framework::TElement& clen, int) {
                 auto& r = static_cast<TPorostyPoKategoriich&>(clen);
                 // An empty QVariant leaves the cell blank, which differs from 0: an overlap row
                 // shows no PLOCHA, while a stand without categories shows 0.
                 return r.NPrekryv < 0.005 ? QVariant(r.NPlocha) : QVariant();
             }};
    return {QStringLiteral("PorPoKtg"),
            {Pole("KATEG", P::Alpha, 4, "NKategorie"), Pole("ODD", P::LongInteger, "NOdd"), Pole("DIL", P::Alpha, 1, "NDil"),
             Pole("POR", P::Alpha, 1, "NPor"), plocha, Pole("PREKRYV", P::Number, "NPrekryv")},
            QStringLiteral("KATEG;ODD;DIL;POR")};
}

TPrirustyPoHS_ZvlSt_KtgMN::TPrirustyPoHS_ZvlSt_KtgMN() { NastavTridu<TPrirustyPoHS_ZvlSt_Ktg>("Prirusty"); }

// Visits each storey and adds its species to the row of category, special status and management
// set. The species is not part of the key, so all species of a storey go to one row, and a storey
// without species creates none.
void TPrirustyPoHS_ZvlSt_KtgMN::Pridej(TOddeleni& odd)
{
    ProjdiEtaze(odd, [this](const TPoziceEtaze& p) {
        const QString ktg = Text(p.Por, "HlavniKATEGORIE");
        const QString zvlSt = Text(p.Por, "ZVL_STATUT");
        const qint32 hs = CeleCislo(p.Etaz, "HS");
        const qint32 vek = CeleCislo(p.Etaz, "VEK");
        for (TDrevina* d : korekce::Dreviny(p.Etaz)) {
            const QString klic =
                DoplneneVpravo(ktg, 3, kPomlcka) + Doplnene(zvlSt, 4, kPomlcka) + Doplnene(hs, 4, kPomlcka);
            auto* r = RadekKlice<TPrirustyPoHS_ZvlSt_Ktg>(klic);
            r->NHS = hs;
            r->NZvlSt = zvlSt;
            r->NKtg = ktg;
            const double redukovana = Cislo(*d, "RedukovanaPlocha");
            r->NCBP += Cislo(*d, "BeznyPrirSkut");
            r->NPMP += Cislo(*d, "PMPSkut");
            r->NCPP += Cislo(*d, "CPPSkut");
            r->NPrPlo += redukovana;
            // The age is weighted by reduced area here and divided by NPrPlo in NPrumVek, so both
            // sums have to grow together.
            r->NSumVek += redukovana * vek;
        }
    });
}

QString TPrirustyPoHS_ZvlSt_KtgMN::Ohlaseni(framework::TElement& clen)
{
    auto& r = static_cast<TPrirustyPoHS_ZvlSt_Ktg&>(clen);
    return QStringLiteral("Vkládám %1 %2 %3").arg(r.NHS).arg(r.NZvlSt, r.NKtg);
}

TTabulkaSestavy TPrirustyPoHS_ZvlSt_KtgMN::Tabulka()
{
    // Takes no value from the row: the model setting is read when the cell is written, so the
    // column records which setting the table was produced under.
    P bezKury{QStringLiteral("Bez_Kury"), P::Alpha, 3, [](framework::TElement&, int) {
                  return QVariant(NastaveniModelu().ZasobyBezKury ? QStringLiteral("ANO") : QStringLiteral("NE"));
              }};
    return {QStringLiteral("Prirust"),
            {Pole("KATEGORIE", P::Alpha, 4, "NKtg"), Pole("ZVL_STAT", P::Alpha, 3, "NZvlSt"), Pole("HS", P::LongInteger, "NHS"),
             Pole("CPP", P::Number, "NCPP"), Pole("PMP", P::Number, "NPMP"), Pole("CBP", P::Number, "NCBP"),
             Pole("PrPlo", P::Number, "NPrPlo"), Pole("SumVek", P::Number, "NSumVek"), Pole("PrumVek", P::Number, "NPrumVek"),
             bezKury},
            QStringLiteral("KATEGORIE;ZVL_STAT;HS"),
            QStringLiteral("Lore")};
}

TPlochyLesnichTypuMN::TPlochyLesnichTypuMN() { NastavTridu<TPlochyLesnichTypu>("CHS_LT"); }

void TPlochyLesnichTypuMN::Pridej(TOddeleni& odd)
{
    for (TPorost* por : korekce::Porosty(odd))
        for (TPorostniSkupina* psk : korekce::Skupiny(*por)) {
            // A group without storeys has no management set: CHS 0.
            const std::vector<TEtaz*> etaze = korekce::Etaze(*psk);
            // Drops the thousands and the last digit: 453 gives 45, and 1453 gives 453 and then 45
            // as well. The group's first storey decides for the whole group.
            const qint32 chs = etaze.empty() ? 0 : (CeleCislo(*etaze.front(), "HS") % 1000) / 10;
            const QString lt = Text(*psk, "LT");
            // The area is added once per group, outside any loop over storeys, so a group with two
            // storeys is not counted twice.
            auto* r = RadekKlice<TPlochyLesnichTypu>(Doplnene(chs, 3, kPomlcka) + lt);
            r->nLT = lt;
            r->nCHS = chs;
            r->nPlocha += Cislo(*psk, "Plocha");
        }
}

TTabulkaSestavy TPlochyLesnichTypuMN::Tabulka()
{
    return {QStringLiteral("CHS_LT"),
            {Pole("CHS", P::LongInteger, "nCHS"), Pole("LT", P::Alpha, 3, "nLT"), Pole("PLOCHA", P::Number, "nPlocha")},
            QStringLiteral("CHS;LT")};
}

} // namespace forest
