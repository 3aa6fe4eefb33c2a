/*
 * Selects storeys, or species within them, for a family of lists and lays out their work tables.
 * Each set walks the compartment it is given, tests model values by property name and copies what
 * it needs into a new row, so the later write reads the rows and not the model. Columns find their
 * values through the property names published here; a name that differs between the description
 * and the layout leaves its column empty. Conditions are applied while rows are built, so a set's
 * settings must be in place before that.
 */
#include "forest/reports/seznametazi.h"

#include "forest/model/korekcepruchod.h"
#include "platform/ui/interaction.h"

namespace forest {

using P = TPoleTabulky;

// Row classes derived from this one publish only their own additions, and their tables rely on the
// property lookup finding these inherited names.
VARDO_DESCRIBE(TSeznEtazi)
{
    c.Integer("NOdd", &Self::NOdd);
    c.String("NDil", &Self::NDil);
    c.String("NPor", &Self::NPor);
    c.String("NPSK", &Self::NPSK);
    c.String("NEtaz", &Self::NEtaz);
    c.Float("NPSK_P", &Self::NPSK_P);
    c.Float("NEtaz_PS1", &Self::NEtaz_PS1);
    c.Float("NEtaz_PP1", &Self::NEtaz_PP1);
    c.String("NStareOzn", &Self::NStareOzn);
}
VARDO_DESCRIBE(TViceEtazStup1) {}
// This row does not derive from TSeznEtazi, so it publishes the five storey names itself;
// PoleEtaze asks for exactly these.
VARDO_DESCRIBE(TSeznDrevinHmotn)
{
    c.Integer("NOdd", &Self::NOdd);
    c.String("NDil", &Self::NDil);
    c.String("NPor", &Self::NPor);
    c.String("NPSK", &Self::NPSK);
    c.String("NEtaz", &Self::NEtaz);
    c.String("NDR_ZKR", &Self::NDR_ZKR);
    c.Integer("NZAST", &Self::NZAST);
    c.Float("NHmotnatost", &Self::NHmotnatost);
}
VARDO_DESCRIBE(TZpusobZjZasob)
{
    c.Integer("NM_Z_ZASOBY", &Self::NM_Z_ZASOBY);
    // A computed text, put together from the other fields whenever it is read; no column of the
    // table takes it.
    c.String("M_Z_ZASOBYOddDilPorPSK", &Self::M_Z_ZASOBYOddDilPorPSK);
}
VARDO_DESCRIBE(THoliny_vxyz) {}
VARDO_DESCRIBE(TMytEtZakm6)
{
    c.Integer("NHS", &Self::NHS);
    c.Integer("NZAKM", &Self::NZAKM);
    c.Integer("NZas_Celk", &Self::NZas_Celk);
    c.Float("NPlochaTezby", &Self::NPlochaTezby);
    c.Integer("NObjemTezby", &Self::NObjemTezby);
    c.String("HSODDDILPOR", &Self::HSODDDILPOR);
}
VARDO_DESCRIBE(TVelkeTezby)
{
    c.Integer("NVEK", &Self::NVEK);
    c.Float("NPlochaTezby", &Self::NPlochaTezby);
    c.Integer("NObjemTezby", &Self::NObjemTezby);
    c.Float("NPlochaDleProcenta", &Self::NPlochaDleProcenta);
    c.Integer("NProcentoTezby", &Self::NProcentoTezby);
}
// The two narrower felling lists use row classes that inherit this description unchanged.
VARDO_DESCRIBE(TDuvodyTezbyVsechny)
{
    c.Integer("NVEK", &Self::NVEK);
    c.Integer("NHS", &Self::NHS);
    c.Float("NPlochaTezby", &Self::NPlochaTezby);
    c.Integer("NObjemTezby", &Self::NObjemTezby);
    c.String("NDUVOD", &Self::NDUVOD);
    c.String("NDuvTxt", &Self::NDuvTxt);
    c.String("NKraj", &Self::NKraj);
}
VARDO_DESCRIBE(TDuvodyTezbyPod80let) {}
VARDO_DESCRIBE(TDuvodyTezbyVetsi1Ha) {}
VARDO_DESCRIBE(TEtazeDleKtgHS)
{
    c.Integer("NHS", &Self::NHS);
    c.String("NKtg", &Self::NKtg);
    c.String("NhsNktg", &Self::NhsNktg);
}
VARDO_DESCRIBE(TProbirkyVEtazich) { c.Float("NPlochaProb", &Self::NPlochaProb); }

VARDO_DESCRIBE(TViceEtazStup1MN) {}
VARDO_DESCRIBE(TSeznDrevinHmotnMN) {}
VARDO_DESCRIBE(TZpusobZjZasobMN) {}
VARDO_DESCRIBE(THoliny_vxyzMN) {}
VARDO_DESCRIBE(TMytEtZakm6MN) {}
VARDO_DESCRIBE(TVelkeTezbyMN) {}
VARDO_DESCRIBE(TDuvodyTezbyMN) {}
VARDO_DESCRIBE(TDuvodyTezbyVsechnyMN) {}
VARDO_DESCRIBE(TDuvodyTezbyPod80letMN) {}
VARDO_DESCRIBE(TDuvodyTezbyVetsi1HaMN) {}
VARDO_DESCRIBE(TEtazeDleKtgHSMN) {}
VARDO_DESCRIBE(TProbirkyVEtazichMN) {}

namespace {

// `pred` goes before the five storey fields and `za` after them. Since a key consists of leading
// fields, whatever a list is grouped by must be in `pred`: HS before the storey fields allows the
// key "HS;ODD;DIL;POR;PSK;ETAZ".
std::vector<P> SPolemiEtaze(std::initializer_list<P> pred, std::initializer_list<P> za)
{
    std::vector<P> pole(pred);
    for (const P& p : PoleEtaze())
        pole.push_back(p);
    pole.insert(pole.end(), za);
    return pole;
}

QString KlicRadku(const TPoziceEtaze& p) { return KlicEtaze(p.Odd, p.Dil, p.Por, p.Psk, p.Etaz); }

// The storey designation after the sort-key prefixes.
QString Oznaceni(const TSeznEtazi& r) { return Doplnene(r.NOdd, 4, QLatin1Char('0')) + r.NDil + r.NPor + r.NPSK + r.NEtaz; }

// An urgency text counts as "1" with all blanks removed.
bool Nalehava(const QString& nalehavost) { return QString(nalehavost).remove(QLatin1Char(' ')) == QLatin1String("1"); }

} // namespace

// Copies the values, so the row does not depend on the position object. ETAZ_PS, ETAZ_PP and the
// old designation are left to the sets that show them.
void TSeznEtazi::NastavEtaz(const TPoziceEtaze& p)
{
    NOdd = p.Odd;
    NDil = p.Dil.DIL;
    NPor = p.Por.POR;
    NPSK = p.Psk.PSK;
    NEtaz = p.Etaz.ETAZ;
    NPSK_P = Cislo(p.Psk, "Plocha");
}

// Way 3 in compartment 12 with A, b, 3 and 1 gives "030012Ab31". The zero padding makes text order
// agree with number order as long as the numbers fit their widths.
QString TZpusobZjZasob::M_Z_ZASOBYOddDilPorPSK() const { return Doplnene(NM_Z_ZASOBY, 2, QLatin1Char('0')) + Oznaceni(*this); }
QString TMytEtZakm6::HSODDDILPOR() const { return Doplnene(NHS, 4, QLatin1Char('0')) + Oznaceni(*this); }
QString TEtazeDleKtgHS::NhsNktg() const
{
    // Category "10" and HS 45 give "10 ", then "  45", then the designation. A category longer
    // than 3 characters is not cut and shifts the parts after it.
    return DoplneneVpravo(NKtg, 3, QLatin1Char(' ')) + Doplnene(NHS, 4, QLatin1Char(' ')) + Oznaceni(*this);
}

// The prefix becomes part of the member names, as in "VicEtSt1 --7Ab31", and these appear in the
// progress texts of the write step.
TViceEtazStup1MN::TViceEtazStup1MN() { NastavTridu<TViceEtazStup1>("VicEtSt1"); }

void TViceEtazStup1MN::Pridej(TOddeleni& odd)
{
    ProjdiEtaze(odd, [this](const TPoziceEtaze& p) {
        // The group must have at least two storeys, and only those of age level 1 get a row; their
        // siblings in the group are not listed.
        if (korekce::Etaze(p.Psk).size() <= 1 || CeleCislo(p.Etaz, "VekovyStupen") != 1)
            return;
        auto* r = NovyRadek<TViceEtazStup1>(KlicRadku(p));
        r->NastavEtaz(p);
        r->NEtaz_PS1 = Cislo(p.Etaz, "ETAZ_PS");
        r->NStareOzn = p.Psk.StareOzn;
    });
}

TTabulkaSestavy TViceEtazStup1MN::Tabulka()
{
    // The key ends with ID, which keeps records apart even if two rows carry the same storey
    // designation.
    return {QStringLiteral("VicEtSt1"),
            SPolemiEtaze({}, {PoleId(), Pole("PSK_P", P::Number, "NPSK_P"), Pole("ETAZ_PS", P::Number, "NEtaz_PS1"),
                              Pole("STARE_OZN", P::Alpha, 12, "NStareOzn")}),
            QStringLiteral("ODD;DIL;POR;PSK;ETAZ;ID")};
}

TSeznDrevinHmotnMN::TSeznDrevinHmotnMN() { NastavTridu<TSeznDrevinHmotn>("DrevHmotn"); }

void TSeznDrevinHmotnMN::Pridej(TOddeleni& odd)
{
    ProjdiEtaze(odd, [this](const TPoziceEtaze& p) {
        for (TDrevina* d : korekce::Dreviny(p.Etaz)) {
            const double hmot = Cislo(*d, "HMOT");
            // The limit itself is excluded: 0.05 gives no row, 0.06 does.
            if (hmot <= 0.05)
                continue;
            const QString zkratka = Text(*d, "DR_ZKR");
            // NovyRadek does not look for an existing key, so a species entered twice in one
            // storey gives two rows. ID in the table key keeps both records.
            auto* r = NovyRadek<TSeznDrevinHmotn>(KlicRadku(p) + zkratka);
            r->NOdd = p.Odd;
            r->NDil = p.Dil.DIL;
            r->NPor = p.Por.POR;
            r->NPSK = p.Psk.PSK;
            r->NEtaz = p.Etaz.ETAZ;
            r->NDR_ZKR = zkratka;
            r->NZAST = CeleCislo(*d, "ZAST");
            r->NHmotnatost = hmot;
        }
    });
}

TTabulkaSestavy TSeznDrevinHmotnMN::Tabulka()
{
    // The table name is one letter shorter than the member prefix "DrevHmotn", so the two forms
    // appear side by side in the progress texts.
    return {QStringLiteral("DrevHmot"),
            SPolemiEtaze({}, {PoleId(), Pole("DR_ZKR", P::Alpha, 4, "NDR_ZKR"), Pole("ZAST", P::LongInteger, "NZAST"),
                              Pole("Hmotnat", P::Number, "NHmotnatost")}),
            QStringLiteral("ODD;DIL;POR;PSK;ETAZ;ID;DR_ZKR")};
}

TZpusobZjZasobMN::TZpusobZjZasobMN() { NastavTridu<TZpusobZjZasob>("ZpZZasob"); }

void TZpusobZjZasobMN::Pridej(TOddeleni& odd)
{
    ProjdiEtaze(odd, [this](const TPoziceEtaze& p) {
        const qint32 zpusob = CeleCislo(p.Etaz, "M_Z_ZASOBY");
        // 0 is also what CeleCislo returns for a missing property, so storeys without the value
        // drop out here together with those of 0 and 4.
        if (zpusob == 0 || zpusob == 4)
            return;
        auto* r = NovyRadek<TZpusobZjZasob>(KlicRadku(p));
        r->NastavEtaz(p);
        r->NM_Z_ZASOBY = zpusob;
    });
}

TTabulkaSestavy TZpusobZjZasobMN::Tabulka()
{
    // M_Z_ZASOBY leads both the fields and the key, so the records are ordered by it first and by
    // storey within it.
    return {QStringLiteral("ZpZZasob"),
            SPolemiEtaze({Pole("M_Z_ZASOBY", P::LongInteger, "NM_Z_ZASOBY")}, {Pole("PSK_P", P::Number, "NPSK_P")}),
            QStringLiteral("M_Z_ZASOBY;ODD;DIL;POR;PSK;ETAZ")};
}

THoliny_vxyzMN::THoliny_vxyzMN() { NastavTridu<THoliny_vxyz>("Hol_vxyz"); }

void THoliny_vxyzMN::Pridej(TOddeleni& odd)
{
    ProjdiEtaze(odd, [this](const TPoziceEtaze& p) {
        // All three must hold: no species in the storey, the index flag set and age 0. A single
        // species entry is enough to keep the storey out.
        if (!korekce::Dreviny(p.Etaz).empty() || !Ano(p.Etaz, "JeIndex_vxyz") || CeleCislo(p.Etaz, "VEK") != 0)
            return;
        auto* r = NovyRadek<THoliny_vxyz>(KlicRadku(p));
        r->NastavEtaz(p);
        r->NEtaz_PP1 = Cislo(p.Etaz, "ETAZ_PP");
    });
}

TTabulkaSestavy THoliny_vxyzMN::Tabulka()
{
    return {QStringLiteral("Hol_vxyz"), SPolemiEtaze({}, {Pole("ETAZ_PP", P::Number, "NEtaz_PP1")}),
            QStringLiteral("ODD;DIL;POR;PSK;ETAZ")};
}

TMytEtZakm6MN::TMytEtZakm6MN() { NastavTridu<TMytEtZakm6>("MytZakm6"); }

void TMytEtZakm6MN::Pridej(TOddeleni& odd)
{
    ProjdiEtaze(odd, [this](const TPoziceEtaze& p) {
        const qint32 zakm = CeleCislo(p.Etaz, "ZAKM");
        // A storey with ZAKM 6 and age 21 is listed; ZAKM 7 or age 20 is not. There is no lower
        // limit, so ZAKM 0 passes as well.
        if (zakm > 6 || !Ano(p.Etaz, "MusiBytMZD") || CeleCislo(p.Etaz, "VEK") <= 20)
            return;
        auto* r = NovyRadek<TMytEtZakm6>(KlicRadku(p));
        r->NastavEtaz(p);
        r->NHS = CeleCislo(p.Etaz, "HS");
        r->NZAKM = zakm;
        r->NPlochaTezby = Cislo(p.Etaz, "TO_P");
        r->NZas_Celk = CeleCislo(p.Etaz, "Etaz_ZAS_CELK");
        r->NObjemTezby = CeleCislo(p.Etaz, "Etaz_TO");
    });
}

TTabulkaSestavy TMytEtZakm6MN::Tabulka()
{
    // HS comes before the storey fields because the key starts with it.
    return {QStringLiteral("MytZakm6"),
            SPolemiEtaze({Pole("HS", P::LongInteger, "NHS")},
                         {Pole("ZAKM", P::LongInteger, "NZAKM"), Pole("PSK_P", P::Number, "NPSK_P"),
                          Pole("PL_TEZBY", P::Number, "NPlochaTezby"), Pole("OBJ_TEZBY", P::LongInteger, "NObjemTezby"),
                          Pole("ZAS_CELK", P::LongInteger, "NZas_Celk")}),
            QStringLiteral("HS;ODD;DIL;POR;PSK;ETAZ")};
}

TVelkeTezbyMN::TVelkeTezbyMN() { NastavTridu<TVelkeTezby>("VEL_TEZB"); }

void TVelkeTezbyMN::Pridej(TOddeleni& odd)
{
    ProjdiEtaze(odd, [this](const TPoziceEtaze& p) {
        const double plocha = Cislo(p.Psk, "Plocha");
        // Stops before the division by `plocha` below. The return ends only this storey's
        // callback, so the walk goes on and the message can appear once for each storey of such a
        // group.
        if (plocha < 0.004) {
            platform::Ui().Inform(QStringLiteral("Pozor plocha PSK rovna nule.   ") + Text(p.Etaz, "CeleOznaceni"));
            return;
        }
        const qint32 procento = CeleCislo(p.Etaz, "PROC_HS");
        const double toP = Cislo(p.Etaz, "TO_P");
        // Either share is enough, the entered percentage or the felled area against the group's,
        // but the group must exceed 3.999. With 5 as the area, TO_P 2.5 is exactly 50 % and passes
        // even at PROC_HS 0; TO_P 2 with PROC_HS 40 fails both.
        if ((procento < 50 && toP / plocha * 100 < 50) || plocha <= 3.999)
            return;
        auto* r = NovyRadek<TVelkeTezby>(KlicRadku(p));
        r->NastavEtaz(p);
        r->NVEK = CeleCislo(p.Etaz, "VEK");
        r->NPlochaTezby = toP;
        r->NObjemTezby = CeleCislo(p.Etaz, "Etaz_TO");
        r->NProcentoTezby = procento;
        // The area by the entered percentage, independent of TO_P: 60 % of 5 gives 3. The real
        // divisor matters, as 60 / 100 in whole numbers would be 0.
        r->NPlochaDleProcenta = procento / 100.0 * plocha;
    });
}

TTabulkaSestavy TVelkeTezbyMN::Tabulka()
{
    return {QStringLiteral("VEL_TEZB"),
            SPolemiEtaze({}, {Pole("VEK", P::LongInteger, "NVEK"), Pole("PROC_TEZ", P::LongInteger, "NProcentoTezby"),
                              Pole("PL_PROC", P::Number, "NPlochaDleProcenta"), Pole("PL_TEZBY", P::Number, "NPlochaTezby"),
                              Pole("OBJ_TEZBY", P::LongInteger, "NObjemTezby")}),
            QStringLiteral("ODD;DIL;POR;PSK;ETAZ")};
}

// Common to the felling-reason sets; the derived class decides through Vybrana which storeys enter
// and through its constructor which row class is made.
void TDuvodyTezbyMN::Pridej(TOddeleni& odd)
{
    ProjdiEtaze(odd, [this](const TPoziceEtaze& p) {
        if (!Vybrana(p.Etaz))
            return;
        // The row class is known only at run time, so NovyRadek<T> cannot be used and its steps
        // are repeated here. The cast requires that the class given to NastavTridu is
        // TDuvodyTezbyVsechny or derives from it.
        auto* r = static_cast<TDuvodyTezbyVsechny*>(TridaPrvku()->Create());
        r->SetName(JmenoClena(KlicRadku(p)));
        PridejRadek(r);
        r->NastavEtaz(p);
        r->NKraj = Text(p.Psk, "KRAJ");
        r->NVEK = CeleCislo(p.Etaz, "VEK");
        r->NHS = CeleCislo(p.Etaz, "HS");
        r->NPlochaTezby = Cislo(p.Etaz, "TO_P");
        r->NObjemTezby = CeleCislo(p.Etaz, "Etaz_TO");
        r->NDUVOD = Text(p.Etaz, "TO_DUVOD");
        r->NDuvTxt = Text(p.Psk, "DTO_Text");
    });
}

TTabulkaSestavy TDuvodyTezbyMN::Tabulka()
{
    // The name comes from the derived constructor, while the columns and key are the same for
    // these lists. A reason text beyond 255 characters is cut when written.
    return {nazevPrubehu_,
            SPolemiEtaze({Pole("KRAJ", P::Alpha, 15, "NKraj")},
                         {Pole("VEK", P::LongInteger, "NVEK"), Pole("HS", P::LongInteger, "NHS"),
                          Pole("PL_TEZBY", P::Number, "NPlochaTezby"), Pole("OBJ_TEZBY", P::LongInteger, "NObjemTezby"),
                          Pole("DUVOD", P::Alpha, 2, "NDUVOD"), Pole("DUVTXT", P::Alpha, 255, "NDuvTxt")}),
            QStringLiteral("KRAJ;ODD;DIL;POR;PSK;ETAZ")};
}

TDuvodyTezbyVsechnyMN::TDuvodyTezbyVsechnyMN()
{
    // The member prefix and the table name differ in the case of one letter, so they are not
    // interchangeable in a case-sensitive comparison.
    NastavTridu<TDuvodyTezbyVsechny>("DUV_TEZBvse");
    nazevPrubehu_ = QStringLiteral("DUV_TEZBVse");
}

// Both flags are required; unlike the two sets below, this one does not look at age, volume or
// area itself.
bool TDuvodyTezbyVsechnyMN::Vybrana(TEtaz& etaz) { return Ano(etaz, "MusiBytDTO") && Ano(etaz, "HS_JdeDoSestavDTO"); }

TDuvodyTezbyPod80letMN::TDuvodyTezbyPod80letMN()
{
    NastavTridu<TDuvodyTezbyPod80let>("DUV_TEZBpod80");
    nazevPrubehu_ = QStringLiteral("DUV_TEZBpod80");
}

bool TDuvodyTezbyPod80letMN::Vybrana(TEtaz& etaz)
{
    // Age 79 can pass, 80 cannot. Some felling must be planned, by volume or by area; CeleCislo
    // drops fractions, so a volume of 0.6 counts only if the area exceeds 0.001.
    return CeleCislo(etaz, "VEK") < 80 && (CeleCislo(etaz, "Etaz_TO") > 0 || Cislo(etaz, "TO_P") > 0.001) &&
           Ano(etaz, "HS_JdeDoSestavDTO");
}

TDuvodyTezbyVetsi1HaMN::TDuvodyTezbyVetsi1HaMN()
{
    NastavTridu<TDuvodyTezbyVetsi1Ha>("DUV_TEZB1ha");
    nazevPrubehu_ = QStringLiteral("DUV_TEZB1ha");
}

// An area of exactly 1 is not listed, and neither is 1.001; age plays no part.
bool TDuvodyTezbyVetsi1HaMN::Vybrana(TEtaz& etaz) { return Cislo(etaz, "TO_P") > 1.001 && Ano(etaz, "HS_JdeDoSestavDTO"); }

TEtazeDleKtgHSMN::TEtazeDleKtgHSMN() { NastavTridu<TEtazeDleKtgHS>("EtKtgHS"); }

void TEtazeDleKtgHSMN::Pridej(TOddeleni& odd)
{
    // No condition here: each storey of the compartment gets a row.
    ProjdiEtaze(odd, [this](const TPoziceEtaze& p) {
        auto* r = NovyRadek<TEtazeDleKtgHS>(KlicRadku(p));
        r->NastavEtaz(p);
        // The category is read from the level above the group, so storeys under the same TPorost
        // share it.
        r->NKtg = Text(*p.Por.GetKategorie1MN(), "KategorieVcetnePrekryvu");
        r->NHS = CeleCislo(p.Etaz, "HS");
        r->NEtaz_PP1 = Cislo(p.Etaz, "ETAZ_PP");
    });
}

TTabulkaSestavy TEtazeDleKtgHSMN::Tabulka()
{
    // Category and HS lead the key, so the records are grouped by category, then by HS, then by
    // storey.
    return {QStringLiteral("EtKtgHS"),
            SPolemiEtaze({Pole("KTG", P::Alpha, 16, "NKtg"), Pole("HS", P::LongInteger, "NHS")},
                         {Pole("ETAZ_PP", P::Number, "NEtaz_PP1")}),
            QStringLiteral("KTG;HS;ODD;DIL;POR;PSK;ETAZ")};
}

TProbirkyVEtazichMN::TProbirkyVEtazichMN() { NastavTridu<TProbirkyVEtazich>("ProbVEt"); }

// The types form pairs, the odd one being the urgent half of the even one before it. The names
// carry no extension; the write step adds ".db" in its progress texts. The range test guards the
// array index.
QString TProbirkyVEtazichMN::SouborTypu(qint32 typ)
{
    static const char* const soubory[] = {"Pror", "ProrNal", "Do40", "Do40Nal", "Nad40", "Nad40Nal"};
    return typ >= 0 && typ < 6 ? QString::fromLatin1(soubory[typ]) : QString();
}

void TProbirkyVEtazichMN::Pridej(TOddeleni& odd)
{
    // Another type has neither a rule nor a table name, so the set stays empty.
    if (TypVyberu < 0 || TypVyberu > 5)
        return;
    ProjdiEtaze(odd, [this](const TPoziceEtaze& p) {
        TEtaz& e = p.Etaz;
        // Types 0 and 1 read the PRO_ properties, 2 to 5 the TV_ ones; area, count and urgency
        // below all follow this choice.
        const bool prorezavka = TypVyberu <= 1;
        const double plocha = Cislo(e, prorezavka ? "PRO_P" : "TV_P");
        const qint32 pocet = CeleCislo(e, prorezavka ? "PRO_POC" : "TV_POC");
        // Either value is enough: a storey with count 1 and area 0 gets a row whose area is 0.
        if (!(plocha > 0.005 || pocet >= 1))
            return;
        const qint32 vek = CeleCislo(e, "VEK");
        // Age 40 belongs to types 2 and 3, age 41 to types 4 and 5, so no storey falls into both
        // groups. Types 0 and 1 have no age limit.
        if ((TypVyberu == 2 || TypVyberu == 3) && vek > 40)
            return;
        if ((TypVyberu == 4 || TypVyberu == 5) && vek <= 40)
            return;
        // Types 1, 3 and 5 keep only urgent storeys, so type 3 lists a part of what type 2 lists.
        // A text such as " 1 " counts as urgent, an empty one does not.
        if (TypVyberu % 2 == 1 && !Nalehava(Text(e, prorezavka ? "PRO_NAL" : "TV_NAL")))
            return;
        auto* r = NovyRadek<TProbirkyVEtazich>(KlicRadku(p));
        r->NastavEtaz(p);
        r->NPlochaProb = plocha;
    });
}

TTabulkaSestavy TProbirkyVEtazichMN::Tabulka()
{
    // The name follows TypVyberu at the time of writing, while the rows follow its value at the
    // time of building; it must not change in between.
    return {SouborTypu(TypVyberu),
            SPolemiEtaze({}, {Pole("PLOPROB", P::Number, "NPlochaProb"), Pole("PLOPSK", P::Number, "NPSK_P")}),
            QStringLiteral("ODD;DIL;POR;PSK;ETAZ")};
}

} // namespace forest
