/*
 * Edits the tree of compartments, subcompartments, stands, groups, storeys and species rows in
 * memory. Removals share one helper that either frees the member or parks it in the owner's
 * removed list, depending on whether the owner is new. Marking as edited works downwards, each
 * level calling the one below it. Owner changes enter at the compartment, which sorts them by
 * subcompartment and hands each batch to the second overload before it looks up the forest
 * managers. The two care-plan values become readable by name once InstallEditor has run.
 */
#include "forest/model/editor.h"

#include "dialogs/questions/questions.h"
#include "dialogs/utils/numberhelpers.h"
#include "forest/codelists/majetky.h"
#include "forest/codelists/pristup.h"
#include "forest/codelists/zaznamy.h"
#include "forest/model/landrows.h"
#include "forest/model/members.h"
#include "forest/model/propertytable.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "forest/model/zmenyploch.h"
#include "platform/ui/interaction.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace forest {

namespace {

// Decides between destroying and parking. An owner without a removed list is treated like a new
// one, so after the call the caller must not use `clen` unless it knows that the member was
// parked.
void Odeber(TObecnyLesniPrvek& vlastnik, TLesniMnozina* clenove, TLesniMnozina* smazane, TObecnyLesniPrvek& clen)
{
    if (vlastnik.BylNoveVytvoren() || !smazane) {
        framework::Free(&clen);
        return;
    }
    // Only detaches the member. The same object goes into the removed list next, so it must leave
    // the live set first and must not be freed in between.
    clenove->SetElementToRemove(&clen);
    smazane->SetNextElement(&clen);
}

// Takes the text by value because QString::remove changes it in place. Blanks inside the text go
// too: "12 a" becomes "12a".
QString BezMezer(QString text) { return text.remove(QLatin1Char(' ')); }

} // namespace

void SmazDilec(TOddeleni& oddeleni, TDilec& dilec)
{
    Odeber(oddeleni, oddeleni.DilecMN(), oddeleni.SmazanyDilecMN(), dilec);
}

void SmazPorost(TDilec& dilec, TPorost& porost)
{
    Odeber(dilec, dilec.GetPorostMN(), dilec.GetSmazanyPorostMN(), porost);
}

void SmazPorostniSkupinu(TPorost& porost, TPorostniSkupina& skupina)
{
    Odeber(porost, porost.GetPorostniSkupinaMN(), porost.GetSmazanyPorostniSkupinaMN(), skupina);
}

void SmazBezlesi(TPorost& porost, TBezlesi& bezlesi)
{
    Odeber(porost, porost.GetBezlesiMN(), porost.GetSmazanyBezlesiMN(), bezlesi);
}

void SmazJinyPozemek(TPorost& porost, TJinyPozemek& pozemek)
{
    Odeber(porost, porost.GetJinyPozemekMN(), porost.GetSmazanyJinyPozemekMN(), pozemek);
}

void SmazOstatni(TPorost& porost, TOstatni& ostatni)
{
    Odeber(porost, porost.GetOstatniMN(), porost.GetSmazanyOstatniMN(), ostatni);
}

void SmazEtaz(TPorostniSkupina& skupina, TEtaz& etaz)
{
    Odeber(skupina, skupina.GetEtazMN(), skupina.GetSmazanyEtazMN(), etaz);
}

void SmazDrevinu(TEtaz& etaz, TDrevina& drevina)
{
    Odeber(etaz, etaz.GetDrevinaMN(), etaz.GetSmazanyDrevinaMN(), drevina);
    // Touches only the storey, so it is valid even when the species row has just been freed above.
    etaz.SetBylEditovan(true);
}

void SmazPoskozeni(TDrevina& drevina, TPoskozeni& poskozeni)
{
    Odeber(drevina, drevina.PoskozeniMN(), drevina.SmazanyPoskozeniMN(), poskozeni);
}

TOddeleni* AktualniOddeleniVzdyN(TLHC& lhc) { return dynamic_cast<TOddeleni*>(lhc.GetOddeleniMN()->AktualniPrvekVzdyN()); }

// Searches backwards, so empty subcompartments at the end are passed over: with two stands in the
// first subcompartment and none in the second, the answer is the second stand of the first.
TPorost* PosledniPorost(TLHC& lhc)
{
    auto* odd = dynamic_cast<TOddeleni*>(lhc.GetOddeleniMN()->AktualniPrvekKdyzJe());
    if (!odd)
        return nullptr;
    const std::vector<TDilec*> dilce = Cleny<TDilec>(odd->DilecMN());
    for (auto d = dilce.rbegin(); d != dilce.rend(); ++d) {
        const std::vector<TPorost*> porosty = Cleny<TPorost>((*d)->GetPorostMN());
        if (!porosty.empty())
            return porosty.back();
    }
    return nullptr;
}

// The same backward search one level deeper. The group need not belong to the stand that
// PosledniPorost returns: when that stand has no groups, the search goes on to the stands and
// subcompartments before it.
TPorostniSkupina* PosledniPorostniSkupina(TLHC& lhc)
{
    auto* odd = dynamic_cast<TOddeleni*>(lhc.GetOddeleniMN()->AktualniPrvekKdyzJe());
    if (!odd)
        return nullptr;
    const std::vector<TDilec*> dilce = Cleny<TDilec>(odd->DilecMN());
    for (auto d = dilce.rbegin(); d != dilce.rend(); ++d) {
        const std::vector<TPorost*> porosty = Cleny<TPorost>((*d)->GetPorostMN());
        for (auto p = porosty.rbegin(); p != porosty.rend(); ++p) {
            const std::vector<TPorostniSkupina*> skupiny = Cleny<TPorostniSkupina>((*p)->GetPorostniSkupinaMN());
            if (!skupiny.empty())
                return skupiny.back();
        }
    }
    return nullptr;
}

// The loop runs to the end without stopping at a match, which is what makes the last of several
// equal groups win. Letter case still counts in the comparison.
TPorostniSkupina* SkupinaPodlePSK(TPorost& porost, const QString& psk)
{
    TPorostniSkupina* nalezena = nullptr;
    for (TPorostniSkupina* s : Cleny<TPorostniSkupina>(porost.GetPorostniSkupinaMN()))
        if (BezMezer(s->GetPropertyAsString(QStringLiteral("PSK"))) == BezMezer(psk))
            nalezena = s;
    return nalezena;
}

// Goes through storeys, species rows with their damage rows, and afforestation rows. The group's
// category and status lists are not visited.
void OznacEditovanouSkupinu(TPorostniSkupina& skupina)
{
    skupina.SetBylEditovan(true);
    for (TEtaz* etaz : Cleny<TEtaz>(skupina.GetEtazMN())) {
        etaz->SetBylEditovan(true);
        for (TDrevina* dr : Cleny<TDrevina>(etaz->GetDrevinaMN())) {
            dr->SetBylEditovan(true);
            for (TPoskozeni* p : Cleny<TPoskozeni>(dr->PoskozeniMN()))
                p->SetBylEditovan(true);
        }
        for (TZalesneni* z : Cleny<TZalesneni>(etaz->GetZalesneniMN()))
            z->SetBylEditovan(true);
    }
}

void OznacEditovanyPorost(TPorost& porost)
{
    porost.SetBylEditovan(true);
    for (TPorostniSkupina* s : Cleny<TPorostniSkupina>(porost.GetPorostniSkupinaMN()))
        OznacEditovanouSkupinu(*s);
    for (TBezlesi* b : Cleny<TBezlesi>(porost.GetBezlesiMN()))
        b->SetBylEditovan(true);
    for (TJinyPozemek* j : Cleny<TJinyPozemek>(porost.GetJinyPozemekMN()))
        j->SetBylEditovan(true);
    for (TOstatni* o : Cleny<TOstatni>(porost.GetOstatniMN()))
        o->SetBylEditovan(true);
}

void OznacEditovanyDilec(TDilec& dilec)
{
    dilec.SetBylEditovan(true);
    for (TPorost* p : Cleny<TPorost>(dilec.GetPorostMN()))
        OznacEditovanyPorost(*p);
}

void OznacEditovaneOddeleni(TOddeleni& oddeleni)
{
    oddeleni.SetBylEditovan(true);
    for (TDilec* d : Cleny<TDilec>(oddeleni.DilecMN()))
        OznacEditovanyDilec(*d);
}

void NastavPrepocetDleBarevVOddeleni(TOddeleni& oddeleni)
{
    for (TPorostniSkupina* skupina : SkupinyOddeleni(oddeleni))
        NastavMenitPlochyDleBarev(*skupina);
}

// Works in three steps: sort the changes by subcompartment, apply them, then look up the managers.
// The return for an unknown subcompartment lies in the first step, so in that case no owner has
// been written yet, not even for the changes that came before the faulty one.
bool PouzijTransforDleMajitele(TOddeleni& oddeleni, TTransforDleMajiteleMN& zmeny)
{
    // The changes of each subcompartment, in the order of the set.
    std::vector<std::pair<TDilec*, std::vector<TTransforDleMajitele*>>> podleDilcu;
    for (TTransforDleMajitele* z : Cleny<TTransforDleMajitele>(&zmeny)) {
        if (z->ODD != oddeleni.ODD)
            continue;
        TDilec* dilec = oddeleni.DilecJmenem(z->DIL);
        if (!dilec) {
            platform::Ui().Warn(QStringLiteral("V oddělení %1neexistuje dílec \"%2\"").arg(oddeleni.ODD).arg(z->DIL));
            return true;
        }
        // A linear search over a vector keeps the subcompartments in the order in which the
        // changes first name them; a map keyed by pointer would order them by address.
        auto it = std::find_if(podleDilcu.begin(), podleDilcu.end(), [dilec](const auto& d) { return d.first == dilec; });
        // The iterator is taken from insert because growing the vector can invalidate the old one.
        if (it == podleDilcu.end())
            it = podleDilcu.insert(podleDilcu.end(), {dilec, {}});
        it->second.push_back(z);
    }
    for (auto& [dilec, zmenyDilce] : podleDilcu)
        PouzijTransforDleMajitele(*dilec, zmenyDilce);
    // Runs for the stands no change has named as well, and must follow the loop above, since the
    // lookup uses the MAJ_DRUH and MAJ_KOD written there.
    for (TDilec* dilec : Cleny<TDilec>(oddeleni.DilecMN()))
        for (TPorost* porost : Cleny<TPorost>(dilec->GetPorostMN())) {
            TCiselVardo* kontejner = CiselVardoPrvku(porost);
            if (!kontejner) {
                platform::Ui().Warn(QStringLiteral("číselník chybí"));
                continue;
            }
            TmajetkyMN* majetky = kontejner->majetky();
            if (!majetky)
                continue;
            const QString olh = majetky->OLHProPorost(QString::number(porost->MAJ_DRUH), QString::number(porost->MAJ_KOD),
                                                      oddeleni.ODD, dilec->DIL, porost->POR, QString());
            // A blank answer keeps the manager the stand already has.
            if (!olh.trimmed().isEmpty())
                porost->OLH_98n = olh;
        }
    return false;
}

void PouzijTransforDleMajitele(TDilec& dilec, const std::vector<TTransforDleMajitele*>& zmeny)
{
    for (TTransforDleMajitele* z : zmeny) {
        // A change without a stand name is passed over silently, unlike one whose stand is
        // missing.
        if (z->POR.isEmpty())
            continue;
        TPorost* porost = dilec.PorostJmenem(z->POR);
        if (!porost) {
            platform::Ui().Warn(QStringLiteral("V dílci %1 chybí porost \"%2\"")
                                    .arg(dilec.GetPropertyAsString(QStringLiteral("CeleOznaceni")).trimmed(), z->POR));
            continue;
        }
        porost->MAJ_KOD = z->MAJ_KOD;
        porost->MAJ_DRUH = z->MAJ_DRUH;
    }
    // Depends on the list of changes, not on their success: the first stand becomes current even
    // when each change named a missing stand. The count guards Element(0) in a subcompartment
    // without stands.
    if (!zmeny.empty() && dilec.GetPorostMN()->Count() > 0)
        dilec.GetPorostMN()->SetAktualniPrvek(dilec.GetPorostMN()->Element(0));
}

// Weights each height by its share in percent: heights 20 and 30 with shares 70 and 30 give 1400 +
// 900 = 2300, so 23. The divisor is a fixed 100, not the sum of the shares. Texts that are no
// numbers count as 0, and halves round away from zero, so 2250 gives 23.
qint32 PrumernaVyskaProPlanPece(TEtaz& etaz)
{
    qint64 soucet = 0;
    for (TDrevina* dr : Cleny<TDrevina>(etaz.GetDrevinaMN()))
        soucet += qint64(dr->GetPropertyAsString(QStringLiteral("VYSKA")).toInt()) *
                  dr->GetPropertyAsString(QStringLiteral("ZAST")).toInt();
    return qint32(std::lround(double(soucet) / 100));
}

// Later sources override earlier ones, TV_NAL over PRO_NAL and TO_NAL over both, except that a
// code of 1 is final. With PRO_NAL 2 and TV_NAL 3 the result is "3"; with PRO_NAL 1 the other two
// are not consulted.
QString NalehavostProPlanPece(TEtaz& etaz)
{
    // Stays -1 when no source applies, which the switch below turns into an empty text.
    int kod = -1;
    if (etaz.VEK == 0 && Cleny<TDrevina>(etaz.GetDrevinaMN()).empty())
        kod = 1;
    if (etaz.PRO_P > 0.001 && kod != 1)
        kod = dialogs::DigitsToInt(etaz.PRO_NAL);
    if (etaz.TV_P > 0.001 && kod != 1)
        kod = dialogs::DigitsToInt(etaz.TV_NAL);
    const QString zpusob = etaz.GetPropertyAsString(QStringLiteral("TO_ZPUSOB")).trimmed();
    if (zpusob != QLatin1String("0") && !zpusob.isEmpty() && kod != 1)
        kod = dialogs::DigitsToInt(etaz.GetPropertyAsString(QStringLiteral("TO_NAL")));
    switch (kod) {
    case 0:
    case 3:
        return QStringLiteral("3");
    case 2:
    case 4:
        return QStringLiteral("2");
    case 1:
    case 5:
        return QStringLiteral("1");
    default:
        return {};
    }
}

bool VlozNovyPorostPred(TPorostMN& porosty, TPorost& pred)
{
    TPorost* novy = nullptr;
    for (TPorost* p : Cleny<TPorost>(&porosty))
        if (p->GetPropertyAsString(QStringLiteral("POR")).trimmed() == QLatin1String("-"))
            novy = p;
    // Checked before anything is moved, so a refusal, also for a `pred` from another set, leaves
    // the set as it was.
    const int kam = porosty.IndexOfElement(&pred);
    if (!novy || novy == &pred || kam < 0)
        return false;
    porosty.SetElementToRemove(novy);
    // The index is asked for again because taking out a new stand that stood before `pred` has
    // shifted `pred` by one.
    porosty.InsertElement(porosty.IndexOfElement(&pred), novy);
    // From the inserted stand on, each takes the letter of the one behind it.
    const std::vector<TPorost*> poradi = Cleny<TPorost>(&porosty);
    size_t od = 0;
    while (od < poradi.size() && poradi[od] != novy)
        ++od;
    // Example: a, b, c and a new stand put before b stand as a, -, b, c. The loop gives b to the
    // new stand and c to the old b, leaving "+" on the last one and "c" in `predana`.
    QString predana;
    for (size_t i = od + 1; i < poradi.size(); ++i) {
        predana = poradi[i]->GetPropertyAsString(QStringLiteral("POR"));
        // A placeholder, so that two stands do not hold the same letter while the previous one
        // takes it over.
        poradi[i]->SetPropertyAsString(QStringLiteral("POR"), QStringLiteral("+"));
        poradi[i - 1]->SetPropertyAsString(QStringLiteral("POR"), predana);
    }
    // `predana` still holds the letter the last stand had before the shift, and the next letter is
    // counted from it: "c" leads to "d".
    const QString posledni = BezMezer(predana);
    QChar dalsi = posledni.isEmpty() ? QLatin1Char('a') : QChar(posledni[0].unicode() + 1);
    // After "h" comes "i" and after "k" comes "l"; a confirmed question moves these on to "j" or
    // "m".
    if (!posledni.isEmpty() && (posledni[0] == QLatin1Char('h') || posledni[0] == QLatin1Char('k'))) {
        dialogs::TDotazAnoNe dotaz;
        dotaz.Titulek = QStringLiteral("Dotaz na označování porostu.");
        dotaz.Radek1 = QStringLiteral("Označení posledního porostu vychází na \"%1\".").arg(dalsi);
        dotaz.Radek2 = QStringLiteral("Mám toto písmeno přeskočit?");
        dotaz.VychoziAno = true;
        if (dialogs::Dotazy().AnoNe(dotaz).Potvrzeno)
            dalsi = QChar(dalsi.unicode() + 1);
    }
    // Replaces the last "+" left by the loop, so it has to follow the question.
    poradi.back()->SetPropertyAsString(QStringLiteral("POR"), QString(dalsi));
    porosty.SetAktualniPrvek(novy);
    for (size_t i = od; i < poradi.size(); ++i)
        poradi[i]->SetBylEditovan(true);
    return true;
}

void InstallEditor()
{
    InstallReader<TEtaz>("PrumernaVyskaProPlanPece", PrumernaVyskaProPlanPece);
    InstallReader<TEtaz>("NalehavostProPlanPece", NalehavostProPlanPece);
}

} // namespace forest
