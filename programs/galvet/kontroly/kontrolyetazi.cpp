/*
 * Judges storeys (etáž) and stand groups by a set of small, independent rules, each of which reads
 * a few properties of the current element and writes a message when they contradict one another.
 * The table at the end ties each rule to a walk step and a code, and PravidlaEtazi hands that
 * table out. The rules keep nothing between calls; their input is the context, whose Prvky must
 * already point at the element of the step, and their output goes through Zapis. Storey rules
 * mostly read through THodnotyEtaze, while the group rules go over the group's storeys themselves.
 */
#include "programs/galvet/kontroly/kontrolyetazi.h"

#include "dialogs/utils/numberhelpers.h"
#include "dialogs/utils/texthelpers.h"
#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "platform/text/numbers.h"

#include <QSet>

#include <cstdlib>

namespace galvet {

namespace {

using forest::Cislo;
using forest::Realne;
using forest::Text;

// Areas arrive as doubles, so sums such as felling plus thinning can be off by a tiny fraction;
// the rules therefore compare them at 2 decimals instead of with ==. It also serves as the test
// for a nil area, with 0 as the second value.
bool Rovno2(double a, double b)
{
    return dialogs::EqualToDecimals(2, a, b);
}

// Greater, once the two differ at 2 decimals.
bool Vetsi(double a, double b)
{
    return !Rovno2(a, b) && a > b;
}

// Messages show 3 decimals although most area rules compare at 2, so the printed figures are finer
// than the comparison that led to them.
QString Plocha(double x)
{
    return platform::FormatFixed(x, 3);
}

// The values of the current storey that the rules compare, read by their
// property names.
struct THodnotyEtaze {
    // Holds references only, so it must not outlive the context. Prvky.Etaz is dereferenced here
    // and has to be set, which is why the rules using this type run at the storey step or at the
    // afforestation step below it.
    explicit THodnotyEtaze(const TKontext& k) : K(k), E(*k.Prvky.Etaz) {}

    const TKontext& K;
    forest::TEtaz& E;

    QString Etaz() const { return E.ETAZ; }
    qint32 I(const char* v) const { return Cislo(E, v); }
    double F(const char* v) const { return Realne(E, v); }
    QString T(const char* v) const { return Text(E, v); }
    qint32 Vek() const { return I("VEK"); }
    qint32 Zakm() const { return I("ZAKM"); }
    double PlochaZalesneni() const { return Realne(*E.GetZalesneniMN(), "PlochaZalesneni"); }
    bool MaDreviny() const { return E.GetDrevinaMN()->PocetPrvku() > 0; }
    // Reads the group above the storey, so Prvky.Skupina must be set as well.
    double PlochaSkupiny() const { return Realne(*K.Prvky.Skupina, "Plocha"); }
    bool MusiBytMZD() const { return E.GetPropertyAsBoolean(QStringLiteral("MusiBytMZD")); }

    // "V etáži \"{ETAZ}\" " followed by the rest.
    void VEtazi(int kod, int uroven, const QString& zbytek) const
    {
        K.Zapis(kod, uroven, QStringLiteral("V etáži \"%1\" ").arg(Etaz()) + zbytek);
    }
};

// --- clearings and afforestation ---------------------------------------------------------

void Etaz42(const TKontext& k)
{
    const THodnotyEtaze e(k);
    if (e.Vek() == 0 && e.MaDreviny())
        e.VEtazi(42, 3, QStringLiteral("je věk roven 0 ale existují dřevinné řádky."));
}

void Etaz43(const TKontext& k)
{
    const THodnotyEtaze e(k);
    if (e.Vek() != 0 && !e.MaDreviny())
        e.VEtazi(43, 3, QStringLiteral("je věk různý od 0 ale neexistují dřevinné řádky."));
}

// The label counts as a clearing only if it starts with a space followed by 0. The space matters:
// a label "0" without it does not match, and neither does an empty one.
bool OznaceniHoliny(const THodnotyEtaze& e)
{
    return e.Etaz().left(2) == QLatin1String(" 0");
}

void Etaz44(const TKontext& k)
{
    const THodnotyEtaze e(k);
    if (e.Vek() == 0 && !OznaceniHoliny(e))
        e.VEtazi(44, 3, QStringLiteral("je věk roven 0 ale označení neodpovídá holině."));
}

void Etaz45(const TKontext& k)
{
    const THodnotyEtaze e(k);
    if (e.Vek() != 0 && OznaceniHoliny(e))
        e.VEtazi(45, 3, QStringLiteral("je věk různý od 0 ale označení odpovídá holině."));
}

// Applies to clearings only: the afforestation rows must together cover the partial area ETAZ_PP.
// With ETAZ_PP 1.20 and 0.90 afforested it reports; a clearing with no afforestation at all is
// reported too, unless its area is nil.
void Etaz46(const TKontext& k)
{
    const THodnotyEtaze e(k);
    if (e.Vek() == 0 && !Rovno2(e.PlochaZalesneni(), e.F("ETAZ_PP")))
        e.VEtazi(46, 3, QStringLiteral("je plocha zalesnění různá od plochy holiny."));
}

void Etaz47(const TKontext& k)
{
    const THodnotyEtaze e(k);
    // A sum of 0 passes, so a storey without afforestation percentages is not reported; 90 or 110
    // is.
    const qint32 procento = Cislo(*e.E.GetZalesneniMN(), "ProcentoZalesneni");
    if (procento != 0 && procento != 100)
        e.VEtazi(47, 3, QStringLiteral("není součet procenta zalesnění roven 100."));
}

void Etaz49(const TKontext& k)
{
    const THodnotyEtaze e(k);
    const QString zpusob = e.T("TO_ZPUSOB");
    const double to = e.F("TO_P");
    // Felling kinds 4 and 5 are exempt, and so is a nil felling area, since afforestation may then
    // stand without any felling.
    if (zpusob != QLatin1String("4") && zpusob != QLatin1String("5") && !Rovno2(e.PlochaZalesneni(), to) &&
        !Rovno2(to, 0))
        e.VEtazi(49, 3, QStringLiteral("není plocha zalesnění rovna ploše těžby."));
}

// Whether two members of the list bear the same value of the property.
template <class T>
bool Opakuje(framework::TEntity* seznam, const char* vlastnost)
{
    // Values are compared as exact text, and the first repeat ends the search. Empty values count
    // like others, so two members with an empty property are a repeat.
    QSet<QString> videne;
    for (T* clen : forest::Cleny<T>(seznam)) {
        const QString hodnota = Text(*clen, vlastnost);
        if (videne.contains(hodnota))
            return true;
        videne.insert(hodnota);
    }
    return false;
}

void Etaz100(const TKontext& k)
{
    if (Opakuje<forest::TZalesneni>(k.Prvky.Etaz->GetZalesneniMN(), "ZAL_DR"))
        k.Zapis(100, 3, QStringLiteral("V zalesnění se opakuje dřevina."));
}

void Etaz133(const TKontext& k)
{
    if (Opakuje<forest::TDrevina>(k.Prvky.Etaz->GetDrevinaMN(), "DR_ZKR"))
        k.Zapis(133, 3, QStringLiteral("V zastoupeni se opakuje dřevina."));
}

QString VekAZakmeneni(const THodnotyEtaze& e)
{
    return QStringLiteral("Věk etáže je %1, zakmenění je %2.").arg(e.Vek()).arg(e.Zakm());
}

void Etaz59(const TKontext& k)
{
    const THodnotyEtaze e(k);
    // Age 0 is included, so a clearing without afforestation is reported as well as a young storey
    // with stocking below 10.
    if (e.Zakm() < 10 && e.Vek() < 10 && Rovno2(e.PlochaZalesneni(), 0))
        k.Zapis(59, 4, QStringLiteral("Není navrženo vylepšení. ") + VekAZakmeneni(e));
}

void Etaz60(const TKontext& k)
{
    const THodnotyEtaze e(k);
    // The opposite of code 59: stocking is full at exactly 10, the age is 1 to 9, and
    // afforestation is proposed although no felling explains it.
    if (e.Zakm() == 10 && e.Vek() < 10 && e.Vek() != 0 && !Rovno2(e.PlochaZalesneni(), 0) && Rovno2(e.F("TO_P"), 0))
        k.Zapis(60, 4, QStringLiteral("Je navrženo vylepšení. ") + VekAZakmeneni(e));
    // Independent of the test above, so one storey can get both messages. The 0.01 makes the limit
    // bite just below the storey area: with ETAZ_PS 1.00, a ZAL_P of 0.995 is reported and 0.98 is
    // not.
    if (e.T("ZAL_DRUH") == QLatin1String("2") && e.F("ZAL_P") + 0.01 > e.F("ETAZ_PS"))
        k.Zapis(60, 4, QStringLiteral("Je navržena příliš velká plocha vylepšení.  "));
}

// Code 48 at the current afforestation row.
void Zalesneni48(const TKontext& k)
{
    const THodnotyEtaze e(k);
    const QString druh = Text(*k.Prvky.Zalesneni, "ZAL_DRUH");
    const auto je = [&](const char* d) { return druh == QLatin1String(d); };
    // The order of the branches decides which kinds are allowed: a clearing takes 1 or 4 whatever
    // its felling area, a storey with felling takes only 3, and the rest take 2 up to age 24 or 5
    // above age 60. At ages 25 to 60 without felling, no kind passes.
    if (e.Vek() == 0) {
        if (!je("1") && !je("4"))
            k.Zapis(48, 3, QStringLiteral("Na holině \"%1\" nesmí být druh zalesnění %2.").arg(e.Etaz(), druh));
    } else if (!Rovno2(e.F("TO_P"), 0)) {
        if (!je("3"))
            e.VEtazi(48, 3, QStringLiteral("je těžba a druh zalesnění %1.").arg(druh));
    } else if (!((e.Vek() <= 24 && je("2")) || (e.Vek() > 60 && je("5")))) {
        e.VEtazi(48, 3, QStringLiteral("je podivný druh zalesnění %1.").arg(druh));
    }
}

// --- felling, thinning and cleaning areas against the group area ------------------------------

void Etaz50(const TKontext& k)
{
    const THodnotyEtaze e(k);
    if (Vetsi(e.F("TO_P"), e.PlochaSkupiny()))
        e.VEtazi(50, 3, QStringLiteral("je plocha těžby mýtní větší než plocha skupiny."));
}

void Etaz51(const TKontext& k)
{
    const THodnotyEtaze e(k);
    const double a = e.PlochaSkupiny(), tv = e.F("TV_P"), to = e.F("TO_P");
    // The two tests are separate. For a group of 1.00, thinning 0.60 with felling 0.60 gives only
    // the second message (1.20), while thinning 1.20 gives both.
    if (Vetsi(tv, a))
        e.VEtazi(51, 3, QStringLiteral("je plocha těžby předmýtní %1 větší než plocha skupiny %2.").arg(Plocha(tv), Plocha(a)));
    if (Vetsi(to + tv, a))
        e.VEtazi(51, 3,
                 QStringLiteral("je plocha těžby předmýtní+obnovní %1 větší než plocha skupiny %2.")
                     .arg(Plocha(to + tv), Plocha(a)));
}

void Etaz52(const TKontext& k)
{
    const THodnotyEtaze e(k);
    const double a = e.PlochaSkupiny(), pro = e.F("PRO_P"), tv = e.F("TV_P");
    if (Vetsi(pro, a))
        e.VEtazi(52, 3, QStringLiteral("je plocha prořezávky větší než plocha skupiny."));
    if (Vetsi(pro + tv, a))
        e.VEtazi(52, 3,
                 QStringLiteral("je plocha prořezávky + plocha těžby předmýtní %1 větší než plocha skupiny %2.")
                     .arg(Plocha(pro + tv), Plocha(a)));
}

// A proposed area below the group area (and not nil).
bool MensiNezSkupina(double x, double a)
{
    // Nil is excluded because it means that nothing is proposed. For a group of 2.00, a value of
    // 1.50 is true, while 0 and 2.00 are false.
    return !Rovno2(x, a) && x < a && !Rovno2(x, 0);
}

void Etaz53(const TKontext& k)
{
    const THodnotyEtaze e(k);
    if (MensiNezSkupina(e.F("TV_P"), e.PlochaSkupiny()))
        e.VEtazi(53, 3, QStringLiteral("je plocha těžby předmýtní menší než plocha skupiny."));
}

void Etaz54(const TKontext& k)
{
    const THodnotyEtaze e(k);
    if (MensiNezSkupina(e.F("PRO_P"), e.PlochaSkupiny()))
        e.VEtazi(54, 3, QStringLiteral("je plocha prořezávky menší než plocha skupiny."));
}

void Etaz136(const TKontext& k)
{
    const THodnotyEtaze e(k);
    // Thinning counts as proposed by its area or by an Etaz_TV of at least 1, so a storey with
    // only one of them filled is still caught.
    if ((!Rovno2(e.F("TV_P"), 0) || e.F("Etaz_TV") >= 1) && e.F("PROC_HS") > 0)
        e.VEtazi(136, 3, QStringLiteral("je navržena TV a již tam nabíhá procento těžby."));
}

void Etaz138(const TKontext& k)
{
    const THodnotyEtaze e(k);
    // Covers ages 4 to 89 with stocking of 9 or more. Felling counts as planned only when both
    // TO_P and Etaz_TO are filled: TO_P 0.50 with Etaz_TO 0 is still reported if thinning and
    // cleaning are nil.
    if (e.Vek() > 3 && e.Vek() < 90 && e.Zakm() > 8 && Rovno2(e.F("TV_P"), 0) && Rovno2(e.F("PRO_P"), 0) &&
        (Rovno2(e.F("TO_P"), 0) || e.F("Etaz_TO") == 0))
        e.VEtazi(138, 3,
                 QStringLiteral("je věk=%1 zakmenění=%2 a není naplánován žádný zásah.").arg(e.Vek()).arg(e.Zakm()));
}

void Etaz104(const TKontext& k)
{
    const THodnotyEtaze e(k);
    // Kind 6 is exempt from the whole rule, including the area test at its end.
    if (e.T("TO_ZPUSOB") == QLatin1String("6"))
        return;
    const double to = e.F("TO_P"), drTo = e.F("Etaz_TO");
    // Gives one message for each filled field, so a storey can get up to three. A field holding
    // only spaces counts as empty.
    for (const char* v : {"TO_NAL", "TO_DUVOD", "TO_ZPUSOB"})
        if (const QString hodnota = e.T(v); !dialogs::DeleteSpaces(hodnota).isEmpty() && to < 0.001 && drTo == 0)
            k.Zapis(104, 3, QStringLiteral(" V etáži \"%1\" je %2=\"%3\" a není tam DR_TO ani TO_P.")
                                .arg(e.Etaz(), QLatin1String(v), hodnota));
    // Needs a volume above 0, whereas the loop needs exactly 0, so the two kinds of message never
    // meet at one storey.
    if (to < 0.001 && drTo > 0)
        k.Zapis(104, 3, QStringLiteral(" V etáži \"%1\" je DR_TO a není TO_P.").arg(e.Etaz()));
}

// --- urgency, number and kind of interventions ---------------------------------------------

// Codes 62 and 63: an urgency without interventions, interventions without area.
void NalehavostAPocet(const TKontext& k, int kod, const char* nazev, const char* nal, const char* poc, const char* plocha)
{
    // The caller passes the property names, so thinning and cleaning share the same tests. One
    // test needs a count of 0 and the other a count that is not 0, so a call writes at most one
    // message.
    const THodnotyEtaze e(k);
    const QString n = e.T(nal);
    const qint32 pocet = e.I(poc);
    if (!n.isEmpty() && pocet == 0)
        k.Zapis(kod, 4, QStringLiteral("Naléhavost %1 je \"%2\" a pocet zásahů je \"%3\".")
                            .arg(QString::fromUtf8(nazev), n).arg(pocet));
    // An area below 0.005 counts as none, so 0.004 with a count of 1 is reported.
    if (pocet != 0 && e.F(plocha) < 0.005)
        k.Zapis(kod, 4, QStringLiteral("Naléhavost %1 je \"%2\" a plocha zásahu je 0.").arg(QString::fromUtf8(nazev), n));
}

void Etaz62(const TKontext& k)
{
    NalehavostAPocet(k, 62, "těžby výchovné", "TV_NAL", "TV_POC", "TV_P");
}

void Etaz63(const TKontext& k)
{
    NalehavostAPocet(k, 63, "prořezávky", "PRO_NAL", "PRO_POC", "PRO_P");
}

void Etaz64(const TKontext& k)
{
    const THodnotyEtaze e(k);
    if (e.I("PRO_POC") != 0 && e.Vek() == 0)
        k.Zapis(64, 4, QStringLiteral("Prořezávka na holině"));
}

void Etaz57(const TKontext& k)
{
    const THodnotyEtaze e(k);
    if (e.Vek() > 30 && !Rovno2(e.F("PRO_P"), 0))
        k.Zapis(57, 4, QStringLiteral("Věk etáže %1 neodpovídá návrhu prořezávky.").arg(e.Vek()));
}

void Etaz67(const TKontext& k)
{
    const THodnotyEtaze e(k);
    const qint32 pro = e.I("PRO_POC"), tv = e.I("TV_POC");
    // Used by two tests: cleaning must be urgency 1 when it is repeated and also when thinning is
    // proposed beside it. With PRO_POC 2, TV_POC 1 and PRO_NAL "2", both messages appear.
    const bool proNal1 = e.T("PRO_NAL") == QLatin1String("1");
    if (pro > 1 && !proNal1)
        k.Zapis(67, 4, QStringLiteral("Násobná prořezávka musí mít naléhavost 1"));
    if (tv > 1 && e.T("TV_NAL") != QLatin1String("1"))
        k.Zapis(67, 4, QStringLiteral("Násobná probírka musí mít naléhavost 1"));
    if (tv > 0 && pro > 0 && !proNal1)
        k.Zapis(67, 4, QStringLiteral("Navržena proř. i TV. Proř. musí mít naléhavost 1"));
}

void Etaz89(const TKontext& k)
{
    const THodnotyEtaze e(k);
    // A count of 0 is reported as well as 2 or more, provided that there is an area above 0.004.
    if (const qint32 pocet = e.I("PRO_POC"); pocet != 1 && e.F("PRO_P") > 0.004)
        k.Zapis(89, 4, QStringLiteral("Nasobnost prořezávky \"%1\" je různá od 1.").arg(pocet));
    if (const qint32 pocet = e.I("TV_POC"); pocet != 1 && e.F("TV_P") > 0.004)
        k.Zapis(89, 4, QStringLiteral("Nasobnost probírky \"%1\" je různá od 1.").arg(pocet));
}

void Etaz90(const TKontext& k)
{
    if (THodnotyEtaze(k).F("Etaz_TV") > 0)
        k.Zapis(90, 4, QStringLiteral("V probírce jsou zadány kubíky."));
}

void Etaz91(const TKontext& k)
{
    if (THodnotyEtaze(k).T("TO_NAL") == QLatin1String("1"))
        k.Zapis(91, 4, QStringLiteral("V etáži se vyskytuje naléhavá mýtní těžba."));
}

void Etaz93(const TKontext& k)
{
    const THodnotyEtaze e(k);
    if (e.F("PRO_P") > 0.004 && e.F("TV_P") > 0.004)
        k.Zapis(93, 4, QStringLiteral("V etáži se vyskytuje prořezávka i probírka."));
}

// --- stocking and species shares ----------------------------------------------------------------

// Codes 55 and 129: (a) and (b) alike, (c) by the code's own limit.
void Zakmeneni(const TKontext& k, int kod)
{
    const THodnotyEtaze e(k);
    const qint32 zakm = e.Zakm(), vypoctene = e.I("PocitaneZakmeneniInt");
    // A difference of 1 is tolerated: 9 against a computed 10 passes, 8 does not. The comparison
    // is made only with a table volume above 0 and a storey volume above 5.
    if (std::abs(zakm - vypoctene) > 1 && e.F("NejmensiTabulkovaZasoba") > 0 && e.F("Etaz_ZAS_CELK") > 5)
        k.Zapis(kod, 4,
                QStringLiteral(" Zakmenění vypočtené ze zásoby je %1 a v zápisníku je %2.").arg(vypoctene).arg(zakm));
    if (zakm == 0 && e.Vek() > 0)
        k.Zapis(kod, 4, QStringLiteral("Věk=%1.  Zakmenění %2 jinde než na holině nesmí být.").arg(e.Vek()).arg(zakm));
    // A low stocking is unusual only where no other storey shares the group, so the lower limit of
    // code 55 depends on this.
    const bool jedinaEtaz = k.Prvky.Skupina->GetEtazMN()->PocetPrvku() == 1;
    // Code 55 flags a value above 10, or below 7 in an only storey, but lets 0 pass without
    // species rows, as on a bare clearing. Code 129 flags only values above 13. A stocking of 6 in
    // an only storey is thus reported by 55 and not by 129.
    const bool neobvykle = kod == 55 ? (zakm > 10 || (jedinaEtaz && zakm < 7)) && (e.MaDreviny() || zakm != 0)
                                     : zakm > 13;
    if (neobvykle)
        k.Zapis(kod, 4, QStringLiteral(" Zakmenění %1 je neobvyklé.").arg(zakm));
}

void Etaz55(const TKontext& k)
{
    Zakmeneni(k, 55);
}

void Etaz129(const TKontext& k)
{
    Zakmeneni(k, 129);
}

void Etaz58(const TKontext& k)
{
    const THodnotyEtaze e(k);
    const qint32 soucet = e.I("ZastoupeniDrevin");
    // A sum of 0 passes here, but each species row with a zero share is still reported by the loop
    // below.
    if (soucet != 0 && soucet != 100)
        e.VEtazi(58, 4, QStringLiteral("není součet zastoupení dřevin roven 100."));
    for (forest::TDrevina* d : forest::Cleny<forest::TDrevina>(e.E.GetDrevinaMN()))
        if (Cislo(*d, "ZAST") == 0)
            e.VEtazi(58, 4, QStringLiteral("u dřeviny \"%1\" je zastoupení rovno 0.").arg(Text(*d, "DR_ZKR")));
}

// --- soil-improving species ----------------------------------------------------------------------

void Etaz92(const TKontext& k)
{
    const THodnotyEtaze e(k);
    // Any text in MZDs counts as entered; the two tests below then report a mismatch in either
    // direction.
    const bool zadano = !e.T("MZDs").isEmpty();
    if (e.MusiBytMZD() && !zadano)
        k.Zapis(92, 4, QStringLiteral("V etáži musí být MZD a není zadáno."));
    if (!e.MusiBytMZD() && zadano)
        k.Zapis(92, 4, QStringLiteral("V etáži se vyskytuje MZD a nemá být."));
}

void Etaz112(const TKontext& k)
{
    const THodnotyEtaze e(k);
    if (e.MusiBytMZD() && (e.T("MZDs") == QLatin1String("999") || e.I("MZDDleHS") == 999))
        k.Zapis(112, 4, QStringLiteral("V etáži se vyskytuje MZD 999, nebo tam bylo vloženo dle Jastrel a přepsáno."));
}

void Etaz118(const TKontext& k)
{
    const THodnotyEtaze e(k);
    // The raw values are compared without rounding, and equality passes: 29.9 against a required
    // 30 is reported.
    if (e.MusiBytMZD() && e.F("MZDzeZales") < e.F("MZD"))
        k.Zapis(118, 4, QStringLiteral("Dřeviny k zalesnění nesplňují požadované procento MZD."));
}

// --- stand group ----------------------------------------------------------------------------------

void Skupina96(const TKontext& k)
{
    forest::TPorostniSkupina& s = *k.Prvky.Skupina;
    const double a = Realne(s, "Plocha"), soucet = Realne(s, "PSK_PzEtaz_PP");
    // Stricter than the storey rules: 3 decimals, so in a group of 2.000, storeys of 1.200 and
    // 0.799 (sum 1.999) are reported.
    if (!dialogs::EqualToDecimals(3, soucet, a))
        k.Zapis(96, 3,
                QStringLiteral("V porostní skupině %1 je součet parciálních ploch etáží(suma ETAZ_PP=%2) různý od "
                               "plochy skupiny(PSK_P=%3).")
                    .arg(s.PSK, Plocha(soucet), Plocha(a)));
    for (forest::TEtaz* e : forest::Cleny<forest::TEtaz>(s.GetEtazMN()))
        if (const double ps = Realne(*e, "ETAZ_PS"); ps > a + 0.001)
            k.Zapis(96, 3,
                    QStringLiteral("V etáž %1 má plochu skutečnou ETAZ_PS=%2 větší než plochu skupiny PSK_P=%3).")
                        .arg(e->ETAZ, Plocha(ps), Plocha(a)));
}

void Skupina111(const TKontext& k)
{
    forest::TPorostniSkupina& s = *k.Prvky.Skupina;
    const qint32 soucet = Cislo(s, "CelZakmZEtazi");
    // An only storey is left out, because code 55 already applies the same limits of 7 and 10 to
    // it. Storeys of 4 and 5 sum to 9 and pass; 6 and 6 sum to 12 and are reported.
    if (s.GetEtazMN()->PocetPrvku() > 1 && (soucet > 10 || soucet < 7))
        k.Zapis(111, 3, QStringLiteral("Suma zakmenění všech etáží ve skupině %1 je neobvyklé.").arg(soucet));
}

void Skupina114(const TKontext& k)
{
    int naleznych = 0;
    for (forest::TEtaz* e : forest::Cleny<forest::TEtaz>(k.Prvky.Skupina->GetEtazMN())) {
        const auto nal1 = [e](const char* v) { return Text(*e, v) == QLatin1String("1"); };
        // Adds at most 1 per storey, however many of its three urgencies are "1". Two storeys aged
        // 20 and 35, each with one, make 2 and are reported; one storey with both urgent thinning
        // and urgent cleaning makes 1 and is not.
        naleznych += Cislo(*e, "VEK") <= 40 && (nal1("TV_NAL") || nal1("PRO_NAL") || nal1("TO_NAL"));
    }
    if (naleznych > 1)
        k.Zapis(114, 3, QStringLiteral("V por. skupině je naléhavý zásah do 40 let a zároveň další naléhavé zásahy "));
}

// A new rule must be listed here, as its function cannot be reached from outside the unnamed
// namespace. The step has to match the Prvky members that the function reads: Zalesneni48 needs
// the current afforestation row, and the group rules need only the group. The code is repeated in
// the function's own Zapis calls, so change both together.
constexpr TPravidlo kPravidla[] = {
    {TKrok::Etaz, 42, Etaz42},   {TKrok::Etaz, 43, Etaz43},   {TKrok::Etaz, 44, Etaz44},
    {TKrok::Etaz, 45, Etaz45},   {TKrok::Etaz, 46, Etaz46},   {TKrok::Etaz, 47, Etaz47},
    {TKrok::Etaz, 49, Etaz49},   {TKrok::Etaz, 100, Etaz100}, {TKrok::Etaz, 133, Etaz133},
    {TKrok::Etaz, 59, Etaz59},   {TKrok::Etaz, 60, Etaz60},   {TKrok::Zalesneni, 48, Zalesneni48},
    {TKrok::Etaz, 50, Etaz50},   {TKrok::Etaz, 51, Etaz51},   {TKrok::Etaz, 52, Etaz52},
    {TKrok::Etaz, 53, Etaz53},   {TKrok::Etaz, 54, Etaz54},   {TKrok::Etaz, 136, Etaz136},
    {TKrok::Etaz, 138, Etaz138}, {TKrok::Etaz, 104, Etaz104}, {TKrok::Etaz, 62, Etaz62},
    {TKrok::Etaz, 63, Etaz63},   {TKrok::Etaz, 64, Etaz64},   {TKrok::Etaz, 57, Etaz57},
    {TKrok::Etaz, 67, Etaz67},   {TKrok::Etaz, 89, Etaz89},   {TKrok::Etaz, 90, Etaz90},
    {TKrok::Etaz, 91, Etaz91},   {TKrok::Etaz, 93, Etaz93},   {TKrok::Etaz, 55, Etaz55},
    {TKrok::Etaz, 129, Etaz129}, {TKrok::Etaz, 58, Etaz58},   {TKrok::Etaz, 92, Etaz92},
    {TKrok::Etaz, 112, Etaz112}, {TKrok::Etaz, 118, Etaz118}, {TKrok::Skupina, 96, Skupina96},
    {TKrok::Skupina, 111, Skupina111}, {TKrok::Skupina, 114, Skupina114},
};

} // namespace

// The span points into a constant array of static storage, so callers may keep it without copying.
std::span<const TPravidlo> PravidlaEtazi()
{
    return kPravidla;
}

} // namespace galvet
