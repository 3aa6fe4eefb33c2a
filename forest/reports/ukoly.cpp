/*
 * Builds lists of forestry tasks, one row per storey and task, and a table of felled volumes by
 * species and age degree. For the tasks, TUkolyMN::Pridej hands each storey to the PridejUkoly of
 * the concrete set, which decides whether the storey qualifies and calls Ukol, directly or through
 * Vychova, to make the row. The task sets share one Tabulka, steered by nazevPrubehu_ and
 * sloupecZasahu_ from their constructors. The volume set works differently: it looks up an
 * existing row itself and updates running means in it.
 */
#include "forest/reports/ukoly.h"

#include "dialogs/utils/numberhelpers.h"
#include "forest/model/korekcepruchod.h"
#include "platform/text/rounding.h"
#include "platform/ui/interaction.h"

namespace forest {

using P = TPoleTabulky;

VARDO_DESCRIBE(TUkoly)
{
    c.Integer("NSprava", &Self::NSprava);
    c.Integer("NRevir", &Self::NRevir);
    c.Integer("NVEK", &Self::NVEK);
    c.Integer("NPROC_HS", &Self::NPROC_HS);
    c.Integer("NZAS_CEL", &Self::NZAS_CEL);
    c.Float("NPlochaTezby", &Self::NPlochaTezby);
    c.Integer("NObjemTezby", &Self::NObjemTezby);
    c.Integer("NNalehavost", &Self::NNalehavost);
    c.Integer("NNasobnost", &Self::NNasobnost);
    c.String("NTypZasahu", &Self::NTypZasahu);
    c.String("NSpravaRevir", &Self::NSpravaRevir);
}
VARDO_DESCRIBE(TUkolyMN) {}
VARDO_DESCRIBE(TUkolyTezbyMN) {}
VARDO_DESCRIBE(TUkolyTVMN) {}
VARDO_DESCRIBE(TUkolyTVDo40MN) {}
VARDO_DESCRIBE(TUkolyTVNad40MN) {}
VARDO_DESCRIBE(TUkolyProrezMN) {}
VARDO_DESCRIBE(TKubikyTezbyDleDrevin)
{
    c.String("Drev", &Self::Drev);
    c.Integer("Vek_st", &Self::Vek_st);
    c.Integer("Objem_TezSkut", &Self::Objem_TezSkut);
    c.Integer("ObjemTezDleProc", &Self::ObjemTezDleProc);
    c.Float("PrumTloustka", &Self::PrumTloustka);
    c.Float("PrumTloustkaSpoc", &Self::PrumTloustkaSpoc);
}
VARDO_DESCRIBE(TKubikyTezbyDleDrevinMN) {}

QString TUkoly::NSpravaRevir() const
{
    const QChar nula = QLatin1Char('0');
    // Administration 1, district 2, compartment 12, section a, stand 1 and storey 1 give
    // "0000100020012a11". The stand group is not part of the text.
    return Doplnene(NSprava, 5, nula) + Doplnene(NRevir, 4, nula) + Doplnene(NOdd, 4, nula) + NDil + NPor + NEtaz;
}

void TUkolyMN::Pridej(TOddeleni& odd)
{
    ProjdiEtaze(odd, [this](const TPoziceEtaze& p) { PridejUkoly(p); });
}

void TUkolyMN::Ukol(const TPoziceEtaze& p, double plocha, qint32 objem, const QString& nalehavost, qint32 nasobnost,
                    const QString& zasah)
{
    const QChar pomlcka = QLatin1Char('-');
    const QString org1 = Text(p.Por, "ORG_UROVEN1");
    const QString org2 = Text(p.Por, "ORG_UROVEN2");
    // Levels "1" and "2" put "--1---2-" in front of the storey's own key. The levels are trimmed
    // first because a blank inside the padded width would change the key.
    const QString klic = Doplnene(org1.trimmed(), 3, pomlcka) + pomlcka + Doplnene(org2.trimmed(), 3, pomlcka) + pomlcka +
                         KlicEtaze(p.Odd, p.Dil, p.Por, p.Psk, p.Etaz);
    auto* r = NovyRadek<TUkoly>(klic);
    r->NastavEtaz(p);
    // The row holds the levels and the urgency as numbers, so an urgency entered as " 1" is stored
    // as 1.
    r->NSprava = dialogs::DigitsToInt(org1);
    r->NRevir = dialogs::DigitsToInt(org2);
    r->NVEK = CeleCislo(p.Etaz, "VEK");
    r->NPROC_HS = CeleCislo(p.Etaz, "PROC_HS");
    r->NZAS_CEL = CeleCislo(p.Etaz, "Etaz_ZAS_CELK");
    r->NPlochaTezby = plocha;
    r->NObjemTezby = objem;
    r->NNalehavost = dialogs::DigitsToInt(nalehavost);
    r->NNasobnost = nasobnost;
    r->NTypZasahu = zasah;
}

TTabulkaSestavy TUkolyMN::Tabulka()
{
    std::vector<P> pole{Pole("SPRAVA", P::LongInteger, "NSprava"), Pole("REVIR", P::LongInteger, "NRevir")};
    for (const P& p : PoleEtaze())
        pole.push_back(p);
    // The key columns named at the end have to be among the columns collected here and in
    // PoleEtaze.
    for (const P& p : {PoleId(), Pole("VEK", P::LongInteger, "NVEK"), Pole("PSK_P", P::Number, "NPSK_P"),
                       Pole("ZAS_CEL", P::LongInteger, "NZAS_CEL"), Pole("PROC_HS", P::LongInteger, "NPROC_HS"),
                       Pole("PLOCHA_TEZ", P::Number, "NPlochaTezby"), Pole("OBJEM_TEZ", P::LongInteger, "NObjemTezby"),
                       Pole("NALEHAVOST", P::LongInteger, "NNalehavost"), Pole("NASOBNOST", P::LongInteger, "NNasobnost")})
        pole.push_back(p);
    if (sloupecZasahu_)
        pole.push_back(Pole("ZASAH", P::Alpha, 12, "NTypZasahu"));
    // ID closes the key because TUkolyTVMN can write two rows for one storey, and those agree in
    // the seven columns before it.
    return {nazevPrubehu_, pole, QStringLiteral("SPRAVA;REVIR;ODD;DIL;POR;PSK;ETAZ;ID")};
}

void TUkolyMN::Vychova(const TPoziceEtaze& p)
{
    TEtaz& e = p.Etaz;
    const qint32 pocet = CeleCislo(e, "TV_POC");
    // The area is that of all passes together: TV_P 0.50 with TV_POC 2 gives 1.00, and a count of
    // 0 gives 0. The volume Etaz_TV is passed on without multiplying.
    Ukol(p, pocet * Cislo(e, "TV_P"), CeleCislo(e, "Etaz_TV"), Text(e, "TV_NAL"), pocet);
}

namespace {
// Either an area or a volume makes a thinning task; a planned count alone does not. The area has
// to exceed 0.001, so exactly 0.001 is treated as none.
bool MaVychovu(TEtaz& e) { return Cislo(e, "TV_P") > 0.001 || CeleCislo(e, "Etaz_TV") > 0; }
bool MaProrezavku(TEtaz& e) { return Cislo(e, "PRO_P") > 0.001; }
} // namespace

TUkolyTezbyMN::TUkolyTezbyMN()
{
    NastavTridu<TUkoly>("UkolyTez");
    nazevPrubehu_ = QStringLiteral("ukolyTez");
}

void TUkolyTezbyMN::PridejUkoly(const TPoziceEtaze& p)
{
    TEtaz& e = p.Etaz;
    // The area and volume are not tested, so a storey that meets both conditions is listed even
    // when they are 0. The task counts as a single pass.
    if (CeleCislo(e, "VEK") > 0 && Ano(e, "MusiBytMZD"))
        Ukol(p, Cislo(e, "TO_P"), CeleCislo(e, "Etaz_TO"), Text(e, "TO_NAL"), 1);
}

TUkolyTVDo40MN::TUkolyTVDo40MN()
{
    NastavTridu<TUkoly>("UkolyTVDo40");
    nazevPrubehu_ = QStringLiteral("UkDo40");
}

void TUkolyTVDo40MN::PridejUkoly(const TPoziceEtaze& p)
{
    // Together with TUkolyTVNad40MN this splits the thinnings without gap or overlap: age 40
    // belongs here, 41 there. Change both limits together.
    if (MaVychovu(p.Etaz) && CeleCislo(p.Etaz, "VEK") <= 40)
        Vychova(p);
}

TUkolyTVNad40MN::TUkolyTVNad40MN()
{
    NastavTridu<TUkoly>("UkolyTVNad40");
    nazevPrubehu_ = QStringLiteral("UkNad40");
}

void TUkolyTVNad40MN::PridejUkoly(const TPoziceEtaze& p)
{
    if (MaVychovu(p.Etaz) && CeleCislo(p.Etaz, "VEK") > 40)
        Vychova(p);
}

TUkolyProrezMN::TUkolyProrezMN()
{
    NastavTridu<TUkoly>("UkolyPror");
    nazevPrubehu_ = QStringLiteral("UkPror");
}

void TUkolyProrezMN::PridejUkoly(const TPoziceEtaze& p)
{
    TEtaz& e = p.Etaz;
    if (!MaProrezavku(e))
        return;
    const qint32 pocet = CeleCislo(e, "PRO_POC");
    // A cleaning has no volume, hence the 0. A storey with an area but a count of 0 still gets a
    // row, with area 0.
    Ukol(p, pocet * Cislo(e, "PRO_P"), 0, Text(e, "PRO_NAL"), pocet);
}

TUkolyTVMN::TUkolyTVMN()
{
    NastavTridu<TUkoly>("UkolyTV");
    nazevPrubehu_ = QStringLiteral("UkTV");
    // Makes Tabulka add the ZASAH column, needed here because this set mixes two kinds of task.
    // The texts have to fit its 12 characters.
    sloupecZasahu_ = true;
}

// The two tests are independent: a storey with both tasks gives two rows, the cleaning first.
// Vychova is not used because it passes no task name.
void TUkolyTVMN::PridejUkoly(const TPoziceEtaze& p)
{
    TEtaz& e = p.Etaz;
    if (MaProrezavku(e)) {
        const qint32 pocet = CeleCislo(e, "PRO_POC");
        Ukol(p, pocet * Cislo(e, "PRO_P"), 0, Text(e, "PRO_NAL"), pocet, QStringLiteral("Prořezavka"));
    }
    if (MaVychovu(e)) {
        const qint32 pocet = CeleCislo(e, "TV_POC");
        Ukol(p, pocet * Cislo(e, "TV_P"), CeleCislo(e, "Etaz_TV"), Text(e, "TV_NAL"), pocet, QStringLiteral("Těž.vych."));
    }
}

TKubikyTezbyDleDrevinMN::TKubikyTezbyDleDrevinMN()
{
    NastavTridu<TKubikyTezbyDleDrevin>("KubTezDrev");
}

namespace {

// The volume-weighted mean of the old row's diameter and two new parts.
double VazenyPrumer(double objem1, double tloustka1, double stary, double staryPrumer, double objem2, double tloustka2)
{
    // Fails to give a number when the three volumes sum to 0, so callers first check that a new
    // part is above 0. With 10 at diameter 20, an old 30 at 24 and a third part of 0, the result
    // is (200 + 720) / 40 = 23.
    return (objem1 * tloustka1 + stary * staryPrumer + objem2 * tloustka2) / (objem1 + stary + objem2);
}

} // namespace

// Keeps one row per species and age degree across all compartments added so far. Actual volumes
// (DR_TO, DR_TV) and computed ones (SpocteneDR_TO, SpocteneDR_TV) are averaged separately, each
// with its own thinning diameter, while the final felling part uses TLOUSTKA in both.
void TKubikyTezbyDleDrevinMN::Pridej(TOddeleni& odd)
{
    ProjdiEtaze(odd, [this](const TPoziceEtaze& p) {
        const qint32 stupen = CeleCislo(p.Etaz, "VekovyStupen");
        for (TDrevina* d : korekce::Dreviny(p.Etaz)) {
            const double to = Cislo(*d, "DR_TO"), tv = Cislo(*d, "DR_TV");
            const double sto = Cislo(*d, "SpocteneDR_TO"), stv = Cislo(*d, "SpocteneDR_TV");
            if (to <= 0 && tv <= 0 && sto <= 0 && stv <= 0)
                continue;
            const double tloustka = Cislo(*d, "TLOUSTKA");
            const double tloustkaTV = Cislo(*d, "PrumerTloustTV");
            const double tloustkaSTV = Cislo(*d, "PrumerTloustTVzeSpoctenehoProcentaTV");
            const QString zkratka = Text(*d, "DR_ZKR");
            TKubikyTezbyDleDrevin* r = nullptr;
            // These rows are named by a prefix and not by their key, so the match is a linear
            // search over the rows held.
            for (auto* k : Cleny<TKubikyTezbyDleDrevin>(this))
                if (k->Vek_st == stupen && k->Drev == zkratka) {
                    r = k;
                    break;
                }
            const bool skutecna = to > 0 || tv > 0;
            const bool spoctena = sto > 0 || stv > 0;
            if (!r) {
                r = new TKubikyTezbyDleDrevin;
                r->SetName(PredponaName());
                PridejRadek(r);
                r->Drev = zkratka;
                r->Vek_st = stupen;
                // The parts are added first and the fraction is then cut off: 2.5 + 1.2 = 3.7 is
                // stored as 3.
                r->Objem_TezSkut = qint32(tv + to);
                r->ObjemTezDleProc = qint32(stv + sto);
                // Without this test a species with only computed volumes would divide 0 by 0 here;
                // its mean keeps the initial value instead.
                if (skutecna)
                    r->PrumTloustka = VazenyPrumer(tv, tloustkaTV, 0, 0, to, tloustka);
                if (spoctena)
                    r->PrumTloustkaSpoc = VazenyPrumer(stv, tloustkaSTV, 0, 0, sto, tloustka);
                continue;
            }
            if (skutecna) {
                // Must run before Objem_TezSkut grows, since the old volume is the old mean's
                // weight. Adding 10 at 20 to 30 at 24 gives 23; with the volume already raised to
                // 40 it would give 23.2.
                r->PrumTloustka = VazenyPrumer(tv, tloustkaTV, r->Objem_TezSkut, r->PrumTloustka, to, tloustka);
                // An implausible mean is only reported to the user; the value stays in the row and
                // the run goes on.
                if (r->PrumTloustka < -1 || r->PrumTloustka > 100)
                    platform::Ui().Inform(r->Drev + QStringLiteral("   ") + QString::number(r->Vek_st) +
                                          QStringLiteral(" DR_TV=") + QString::number(tv) + QStringLiteral(" DR_TO=") +
                                          QString::number(to) + QStringLiteral(" TLOUSTKA=") + QString::number(tloustka));
            }
            r->Objem_TezSkut += qint32(tv + to);
            if (spoctena) {
                // The same order applies here: the mean first, then the volume that weights it.
                r->PrumTloustkaSpoc = VazenyPrumer(stv, tloustkaSTV, r->ObjemTezDleProc, r->PrumTloustkaSpoc, sto, tloustka);
                r->ObjemTezDleProc += qint32(stv + sto);
            }
        }
    });
}

TTabulkaSestavy TKubikyTezbyDleDrevinMN::Tabulka()
{
    // Rounds only what is written, so the row keeps the exact mean for further averaging. Halves
    // go to the even neighbour: 22.5 becomes 22 and 23.5 becomes 24. The inner function keeps just
    // the pointer to the name, so pass string literals, which outlive this call.
    const auto zaokrouhlene = [](const char* vlastnost) {
        return [vlastnost](framework::TElement& clen, int) {
            return QVariant(double(platform::RoundHalfEven(Cislo(clen, vlastnost))));
        };
    };
    return {QStringLiteral("KubTezDr"),
            {Pole("DREV", P::Alpha, 4, "Drev"), Pole("VEK_ST", P::LongInteger, "Vek_st"),
             Pole("TezSkut", P::Number, "Objem_TezSkut"), Pole("TezProc", P::Number, "ObjemTezDleProc"),
             {QStringLiteral("PrumTlou"), P::Number, 0, zaokrouhlene("PrumTloustka")},
             {QStringLiteral("PrumTlVyp"), P::Number, 0, zaokrouhlene("PrumTloustkaSpoc")}},
            QStringLiteral("DREV;VEK_ST"),
            QStringLiteral("ccc"),
            false};
}

} // namespace forest
