/*
 * Runs the whole calculation for one forest unit and collects its sums in stav_.
 * VypocetVsechSestav prepares the code list, the tables and the validity years, then Projdi walks
 * the compartments once. During the walk the average stockings and the sums grow together, while
 * the thinnings that need finished averages queue up in odlozene_. DopocitejProbirky works that
 * queue off before the final tables are written. An interruption is carried by preruseno_, which
 * the phases test, and failures travel as exceptions to the one handler in VypocetVsechSestav.
 */
#include "programs/sorvek/calculation/driver.h"

#include "programs/sorvek/calculation/diagnostics.h"
#include "programs/sorvek/calculation/lists.h"
#include "programs/sorvek/calculation/model.h"
#include "programs/sorvek/calculation/speciescodes.h"
#include "programs/sorvek/calculation/tables.h"
#include "programs/sorvek/calculation/validity.h"
#include "programs/sorvek/calculation/worktable.h"

#include "forest/model/lookups.h"
#include "forest/base/lesnimnozina.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "forest/model/settings.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/text/rounding.h"
#include "unit/core/lesnicelek.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace sorvek {

using forest::Cislo;
using forest::Cleny;
using forest::Realne;
using forest::Text;

namespace {

// One flag serves all TVypocet objects, so a second object cannot start while the first is
// calculating.
bool g_vypocetBezi = false;

// Indexed by the kind of forest, so the order has to follow the values of the kind constants. The
// names go into the EtKat column of PROBPROC.DB, which is 6 characters wide.
const char* const kNazvyDruhu[] = {"HospL", "ZvUL", "SHosp", "OchL", "ZvUP", "SOchr", "Celk"};

// The running flag for the lifetime of the object, reset on every way out.
class TBezi {
public:
    TBezi() { g_vypocetBezi = true; }
    ~TBezi() { g_vypocetBezi = false; }
    // A copy would clear the flag in its own destructor while the calculation was still running.
    TBezi(const TBezi&) = delete;
    TBezi& operator=(const TBezi&) = delete;
};

// The category under which a stand is counted: the first category row, a
// protective one (first character "2") wins; in the Kravnik edition "31c"
// wins over "31a" and "31b". Trimmed, cut to three characters, "100" -> "10".
QString KlicKategorie(forest::TPorost& porost, bool kravnik)
{
    QString vysledek;
    // The first row is tracked by a flag and not by an empty result, because the first category
    // text may itself be empty.
    bool prvni = true;
    for (forest::TKategorie1* k : Cleny<forest::TKategorie1>(porost.GetKategorie1MN())) {
        const QString text = Text(*k, "KATEGORIE").trimmed().toLower();
        if (prvni) {
            vysledek = text;
            prvni = false;
        }
        // The search ends at a protective row: "10" followed by "21b" gives "21b", and later rows
        // are not read.
        if (text.startsWith(QLatin1Char('2'))) {
            vysledek = text;
            break;
        }
        // Only "31a" or "31b" gives way to "31c". Rows "31a", "31c" give "31c", but "10", "31c"
        // stay at "10".
        if (kravnik && text == QLatin1String("31c") &&
            (vysledek == QLatin1String("31a") || vysledek == QLatin1String("31b")))
            vysledek = text;
    }
    vysledek = vysledek.trimmed().left(3);
    return vysledek == QLatin1String("100") ? QStringLiteral("10") : vysledek;
}

// The class is the first digit, held within 1 to 3 because it indexes UdajeKatVS: "32e" gives 3,
// "9" gives 3 and "0" gives 1. An empty key, or one that starts with a letter, counts as class 1.
int TridaKategorie(const QString& klic)
{
    const int c = !klic.isEmpty() && klic[0].isDigit() ? klic[0].digitValue() : 1;
    return std::clamp(c, 1, 3);
}

// The tests run from the weakest status to the strongest and each one overwrites the result before
// it, so their order is the precedence. A group with CHKO_Z_KOD 1 and a filled NPR_KOD gets 10,
// not 6.
int ZvlastniStatut(forest::TPorostniSkupina& psk)
{
    int zvl = 0;
    if (Cislo(psk, "NP_Z_KOD") == 1)
        zvl = 2;
    if (Cislo(psk, "CHKO_Z_KOD") == 1)
        zvl = 6;
    if (!Text(psk, "NPR_KOD").trimmed().isEmpty())
        zvl = 10;
    if (Cislo(psk, "PR_KOD") != 0)
        zvl = 11;
    return zvl;
}

// Keeps the code within 0 to 99, the range of the species index in the average stockings and the
// abbreviations. Code 150 becomes 98, a negative code becomes 0, and 99 stays as it is.
int KodDreviny(forest::TDrevina& dr)
{
    const int kod = Cislo(dr, "DR_KOD");
    return kod > 99 ? 98 : std::max(kod, 0);
}

// What the stand group counts as: deductively or not, and its kind of forest.
struct TSkupina {
    int ZvlSt = 0;
    bool Deduktivni = true;
    int Druh = kHospL;
    double K = 0; // the storeys' stockings summed
};

} // namespace

bool TVypocet::VypocetBezi() { return g_vypocetBezi; }

TVypocet::~TVypocet() = default;

// Lists passed in by the caller are not owned and must outlive this object; without them it
// creates and owns a set. The callbacks stored in stav_ capture this, so they are bound to the
// object at its present address.
TVypocet::TVypocet(TNastaveniVypoctu nastaveni, TUdalostiVypoctu udalosti, TSeznamyAPlochy* seznamy,
                   TVystupSesitu* sesit)
    : udalosti_(std::move(udalosti)), seznamy_(seznamy), sesit_(sesit)
{
    if (!seznamy_) {
        vlastniSeznamy_ = VytvorSeznamyAPlochy();
        seznamy_ = vlastniSeznamy_.get();
    }
    stav_.Nastaveni = std::move(nastaveni);
    // The name is recorded before the listener is told, and also when there is none, because
    // zapsane_ is what ZrusVypoctene is given after an interruption or a failure.
    stav_.Zapsano = [this](const QString& soubor, int radku) {
        zapsane_ << soubor;
        if (udalosti_.Zapsano)
            udalosti_.Zapsano(soubor, radku);
    };
    // Passes on a given text once in the lifetime of the object. Messages sent directly through
    // udalosti_.Zprava bypass this filter.
    stav_.Hlas = [this](const QString& zprava) {
        if (hlasene_.contains(zprava))
            return;
        hlasene_ << zprava;
        if (udalosti_.Zprava)
            udalosti_.Zprava(zprava);
    };
}

void TVypocet::OznamZpravy(QStringList& zpravy)
{
    // The list is emptied as it is read, so messages of one compartment are not reported again
    // with the next. Without a listener they are dropped.
    for (const QString& z : std::exchange(zpravy, {}))
        if (udalosti_.Zprava)
            udalosti_.Zprava(z);
}

// Gives the caller a turn during long work. SectiOddeleni tests preruseno_ right after it, so an
// interruption set in that turn takes effect before the next stand.
void TVypocet::ZpracujUdalosti()
{
    if (udalosti_.ZpracujUdalosti)
        udalosti_.ZpracujUdalosti();
}

// An empty selection means all compartments. Numbers are compared as text, so the selection must
// hold "12" and not "012".
bool TVypocet::Zucastni(forest::TOddeleni& oddeleni) const
{
    const QStringList& seznam = stav_.Nastaveni.SeznamOddeleniVypoctu;
    return seznam.isEmpty() || seznam.contains(QString::number(oddeleni.ODD));
}

// True means a complete result. False with a text in chyba is a failure, and false with chyba
// empty means that a calculation was already running or that this one was interrupted.
bool TVypocet::VypocetVsechSestav(forest::TLesniCelek& celek, QString& chyba)
{
    chyba.clear();
    // Tested before the TBezi object exists, since its destructor would otherwise clear the flag
    // of the calculation already running.
    if (g_vypocetBezi)
        return false;
    TBezi bezi;
    // Volumes are computed under bark unless asked over bark; the sets are
    // read as they store them whatever this says, and the program's switch
    // is as before when the calculation ends.
    const forest::TPrepinacKury kura(!stav_.Nastaveni.SKurou);
    try {
        ciselnik_ = NactiCiselnik(stav_.Nastaveni.AdresarCiselniku);
        for (auto it = ciselnik_->PodleZkratky.cbegin(); it != ciselnik_->PodleZkratky.cend(); ++it)
            stav_.NKodPodleZkratky.insert(it.key(), it->NKod);
        if (!QDir().mkpath(stav_.Nastaveni.AdresarTabulek))
            throw EVypocet(QStringLiteral("Nelze vytvořit adresář tabulek %1.")
                               .arg(QDir::toNativeSeparators(stav_.Nastaveni.AdresarTabulek)));
        // SectiOddeleni recognises a category by its presence in this map, so the known keys have
        // to be entered before the walk.
        for (const QString& klic : KliceKategorii())
            stav_.SeznamKategorii[klic] = TZaznam{};
        // The names and validity texts of the unit are set further down, so Zaloz finds them not
        // yet filled; the lists can rely on them from the first call of Oddeleni.
        if (seznamy_)
            seznamy_->Zaloz(stav_);
        QStringList zpravy;
        const QStringList* seznam = celek.GetSeznamOddeleni();
        // The count is used only for the progress report; a unit without a list of compartments
        // reports 0 as the total and is still walked.
        const int pocet = seznam ? int(seznam->size()) : 0;
        forest::TLHC& lhc = *celek.LHC();
        stav_.VypTypDat = lhc.PUVOD_DAT;
        stav_.VypLHC_KOD = QString::number(lhc.LHC_KOD);
        stav_.VypLHC_NAZ = lhc.LHC_NAZ;
        // The validity years as the opened unit corrected them.
        const TPlatnost platnost = PlatnostCelku(lhc.LHP_OD, lhc.LHP_DO);
        stav_.VypLHC_OD = QString::number(platnost.Od);
        stav_.VypLHC_DO = QString::number(platnost.Do);
        // Both end years count, so an end nine years after the start gives 10. Anything below one
        // year is replaced by 10, which keeps the scaling by let / 10 positive.
        stav_.LetPlatnosti = platnost.Do - platnost.Od + 1;
        if (stav_.LetPlatnosti < 1)
            stav_.LetPlatnosti = 10;
        if (udalosti_.Faze)
            udalosti_.Faze(QStringLiteral("Probíhá výpočet - 1. fáze"));
        diagnostika_ = std::make_unique<TDiagnostika>(stav_.Nastaveni.AdresarProgramu, stav_.VypLHC_KOD);
        diagnostika_->Cas(QStringLiteral(" Start : "));
        // Has to come before Projdi, because SectiOddeleni asks whether the table is open when it
        // decides which rows to queue.
        diagnostika_->ZalozProbProc();
        Projdi(celek, pocet);
        // Averages from a partial walk are not saved, and the queued thinnings are not computed
        // from them either.
        if (!preruseno_)
            diagnostika_->UlozPrumZakm(stav_.PrumerneZakmeneni, ciselnik_->Zkratky);
        if (udalosti_.Faze)
            udalosti_.Faze(QStringLiteral("Probíhá výpočet - 2. fáze"));
        diagnostika_->Cas(QStringLiteral(" Po 1. fazi : "));
        if (!preruseno_)
            DopocitejProbirky();
        // Closed after an interruption too, so the table does not stay open.
        diagnostika_->ZavriProbProc();
        if (udalosti_.Faze)
            udalosti_.Faze(QStringLiteral("Dokončují se finální sestavy XLS a RTF"));
        ZapisUradyAOblasti(stav_, preruseno_);
        diagnostika_->Cas(QStringLiteral(" Po 2. fazi : "));
        ZapisTabulky(celek);
        // The caller gets false with chyba still empty. ZrusVypoctene receives the names collected
        // through Zapsano up to this point.
        if (preruseno_) {
            ZrusVypoctene(stav_.Nastaveni.AdresarTabulek, zapsane_);
            return false;
        }
        ZapisSorvekIni(stav_);
        // The -1 stands where a table gives its row count, as this file has no rows.
        stav_.Zapsano(QStringLiteral("Sorvek.ini"), -1);
        return true;
    } catch (const std::exception& e) {
        // EVypocet carries a message of its own; the text of other exceptions is read as UTF-8.
        const auto* v = dynamic_cast<const EVypocet*>(&e);
        chyba = v ? v->Zprava() : QString::fromUtf8(e.what());
        // A second failure during the removal is swallowed, so that chyba keeps the first cause
        // and nothing is thrown to the caller.
        try {
            ZrusVypoctene(stav_.Nastaveni.AdresarTabulek, zapsane_);
        } catch (...) {
        }
        return false;
    }
}

// A walk from the first compartment. The compartment still held from the
// last walk is let go first: the unit would refuse to load it again under
// the same number (a unit of one compartment).
forest::TOddeleni* TVypocet::ZacniProchazeni(forest::TLesniCelek& celek, QStringList& zpravy)
{
    celek.LHC()->GetOddeleniMN()->Vyprazdni();
    return celek.ZacniProchazeni(zpravy);
}

forest::TOddeleni* TVypocet::NactiDalsi(forest::TLesniCelek& celek, QStringList& zpravy)
{
    return celek.NactiDalsiOddeleni(zpravy);
}

// Management set, species code, deductive flag and degree form the address of an average.
// SectiOddeleni derives the same four values to look it up later, so a change to the rules here
// must be made there too, or thinnings would use the wrong cell.
void TVypocet::PrumernaZakmeneniOddeleni(forest::TOddeleni& odd)
{
    for (forest::TDilec* dilec : Cleny<forest::TDilec>(odd.DilecMN()))
        for (forest::TPorost* porost : Cleny<forest::TPorost>(dilec->GetPorostMN())) {
            const QString klic = KlicKategorie(*porost, stav_.Nastaveni.VerzeProKravnik);
            const int trida = TridaKategorie(klic);
            for (forest::TPorostniSkupina* psk : Cleny<forest::TPorostniSkupina>(porost->GetPorostniSkupinaMN())) {
                if (JeNeu(Text(*psk, "PSK")))
                    continue;
                const int zvl = ZvlastniStatut(*psk);
                const bool zona = stav_.Nastaveni.VerzeProKravnik ? zvl == 10 : (zvl == 2 || zvl == 6 || zvl == 10 || zvl == 11);
                const bool ded = !(trida == 2 || zona || (stav_.Nastaveni.Induktivni32e && klic == QLatin1String("32e")));
                const std::vector<forest::TEtaz*> etaze = Cleny<forest::TEtaz>(psk->GetEtazMN());
                // The group's stocking is the sum over its storeys and has to be complete before
                // the species are added: storeys with 7 and 2 pass 9 with each species.
                double k = 0;
                for (forest::TEtaz* e : etaze)
                    k += Cislo(*e, "ZAKM");
                for (forest::TEtaz* e : etaze) {
                    // Bare areas have no age degree and would distort the averages, though their
                    // stocking still counts in the sum above.
                    const int vek = Cislo(*e, "VEK");
                    if (vek <= 0)
                        continue;
                    const int s20 = std::min(StupenZVeku(vek), 20);
                    const QString hs = QString::number(Cislo(*e, "HS"));
                    const double pp = Realne(*e, "ETAZ_PP");
                    const double zakm = Cislo(*e, "ZAKM");
                    // The area is the species' share of the storey: ZAST 40 on 2.5 gives 1.0.
                    for (forest::TDrevina* dr : Cleny<forest::TDrevina>(e->GetDrevinaMN()))
                        stav_.PrumerneZakmeneni.Pridej(hs, KodDreviny(*dr), zakm, k, Cislo(*dr, "ZAST") * pp / 100.0,
                                                       ded, s20);
                }
            }
        }
}

// One walk over the compartments: each adds to the average stockings and
// to the sums at once. The thinnings at the average stockings wait for the
// end of the walk (DopocitejProbirky), when the averages are complete.
void TVypocet::Projdi(forest::TLesniCelek& celek, int pocet)
{
    QStringList zpravy;
    int pocitadlo = 0;
    for (forest::TOddeleni* odd = ZacniProchazeni(celek, zpravy); odd && !preruseno_;
         odd = NactiDalsi(celek, zpravy)) {
        ++pocitadlo;
        if (udalosti_.Postup)
            udalosti_.Postup(pocitadlo, pocet);
        // The selection limits only the averages and the main sums. Table 5, the cadastres and the
        // area lists below take in the compartments outside it as well.
        if (Zucastni(*odd)) {
            PrumernaZakmeneniOddeleni(*odd);
            SectiOddeleni(*odd);
        }
        SectiTabulku5Oddeleni(stav_, *odd, preruseno_);
        SectiKatastryOddeleni(stav_, *odd, preruseno_);
        if (seznamy_)
            seznamy_->Oddeleni(stav_, *odd, preruseno_);
        OznamZpravy(zpravy);
    }
    // Loading may leave messages even when it returns no further compartment and the loop ends, so
    // they are reported once more here.
    OznamZpravy(zpravy);
}

// Each species row's thinning at the average stockings, added in the order
// of the walk (the sums come out as if computed during it).
void TVypocet::DopocitejProbirky()
{
    THSDrevPrIntVek& prumery = stav_.PrumerneZakmeneni;
    // The queue is taken over and left empty, so no thinning can be added twice.
    for (TOdlozenaProbirka& o : std::exchange(odlozene_, {})) {
        const double prumEt = prumery.PrumZakmEt(o.Hs, o.Kod, o.Deduktivni, o.Stupen);
        double tvVEt = 0;
        // Entries without a thinning are queued only for their PROBPROC.DB row. They add nothing
        // to the sums and their result stays 0.
        if (o.Probirka) {
            // Two estimates differ only in the stocking they use, PrumZakm or PrumZakmEt. Podil
            // turns the percentage into volume: with 4 per percent, a thinning of 8 percent gives
            // 32.
            const double tvV = ProcentoProbirkyPriPrumeru(o.Kod, o.StredniVek,
                                                          prumery.PrumZakm(o.Hs, o.Kod, o.Deduktivni, o.Stupen), o.Bonita) *
                               o.Podil;
            tvVEt = ProcentoProbirkyPriPrumeru(o.Kod, o.StredniVek, prumEt, o.Bonita) * o.Podil;
            o.Zaznam->TVzProcV += tvV;
            o.Zaznam->TVzProcVEt += tvVEt;
            o.Ukazatele->TVzProcV += tvV;
            o.Ukazatele->TVzProcVEt += tvVEt;
        }
        // The average and the result were left at 0 when the row was prepared and are filled in
        // now, just before it is written.
        if (o.Radek) {
            o.Radek->PrumZakm = prumEt;
            o.Radek->Vysledek = tvVEt;
            diagnostika_->PridejProbProc(*o.Radek);
        }
    }
}

// Adds one compartment to the records by category, kind of forest, rotation, age degree, region
// and office. On an interruption it returns between stands and leaves partial sums behind, which
// is why the caller must not present them as a result.
void TVypocet::SectiOddeleni(forest::TOddeleni& odd)
{
    TStavVypoctu& s = stav_;
    const TNastaveniVypoctu& n = s.Nastaveni;
    const double let = s.LetPlatnosti;
    for (forest::TDilec* dilec : Cleny<forest::TDilec>(odd.DilecMN()))
        for (forest::TPorost* porost : Cleny<forest::TPorost>(dilec->GetPorostMN())) {
            ZpracujUdalosti();
            if (preruseno_)
                return;
            const QString klic = KlicKategorie(*porost, n.VerzeProKravnik);
            const int trida = TridaKategorie(klic);
            // A stand whose category has no record goes to the one keyed by two spaces. "Cel" is
            // kept out because it takes the non-forest areas at the end of the loop.
            TZaznam& r = s.SeznamKategorii.count(klic) && klic != QLatin1String("Cel")
                             ? s.SeznamKategorii[klic]
                             : s.SeznamKategorii[QStringLiteral("  ")];
            const int majDruh = Cislo(*porost, "MAJ_DRUH");
            // A pointer to the owner's field, so the same choice serves the category record here
            // and the "Cel" record below. Codes 1 and 2 go to Stat, 4 to Obec, 7 to Fyz_os and the
            // rest to Prav_os.
            double TZaznam::*vlastnik = majDruh == 1 || majDruh == 2 ? &TZaznam::Stat
                                        : majDruh == 4             ? &TZaznam::Obec
                                        : majDruh == 7             ? &TZaznam::Fyz_os
                                                                   : &TZaznam::Prav_os;
            for (forest::TPorostniSkupina* psk : Cleny<forest::TPorostniSkupina>(porost->GetPorostniSkupinaMN())) {
                if (JeNeu(Text(*psk, "PSK")))
                    continue;
                const int zvl = ZvlastniStatut(*psk);
                const bool zona = n.VerzeProKravnik ? zvl == 10 : (zvl == 2 || zvl == 6 || zvl == 10 || zvl == 11);
                const bool e32 = n.Induktivni32e && klic == QLatin1String("32e");
                const bool ded = !(trida == 2 || zona || e32);
                // The class sets the kind first and the special status corrects it. Class 1 within
                // a zone becomes kZvUP, class 2 stays kOchL even there, and class 3 is kZvUL only
                // outside a zone.
                int druh = trida == 1 ? kHospL : trida == 2 ? kOchL : kZvUL;
                if ((trida == 1 || trida == 3) && zona)
                    druh = kZvUP;
                if (e32)
                    druh = kZvUP;
                TTezUkazatele& u = s.Ukazatele[size_t(druh)];
                const double a = Realne(*psk, "Plocha");
                r.Plocha += a;
                r.*vlastnik += a;
                s.SeznamOblasti.addplo(Text(*porost, "LES_OBL"), Text(*porost, "LES_OBL_nazev"), a);
                s.SeznamUradu.addplo(QString::number(Cislo(*psk, "LES_URAD")).trimmed(), Text(*psk, "LES_URAD_Nazev"), a);
                const std::vector<forest::TEtaz*> etaze = Cleny<forest::TEtaz>(psk->GetEtazMN());
                double k = 0;
                for (forest::TEtaz* e : etaze)
                    k += Cislo(*e, "ZAKM");
                double aKRozdeleni = a;
                for (forest::TEtaz* e : etaze) {
                    int uo = Cislo(*e, "OBMYTI");
                    // The rotation is a divisor further down, so a value below 1 must not pass.
                    // The message goes straight to the listener and appears for each storey
                    // concerned.
                    if (uo < 1) {
                        if (udalosti_.Zprava)
                            udalosti_.Zprava(QStringLiteral("V etáži %1%2%3%4%5 je chybný údaj obmýtí = %6!!!  Prozatím se použije 100.")
                                                 .arg(odd.ODD)
                                                 .arg(Text(*dilec, "DIL"), Text(*porost, "POR"), Text(*psk, "PSK"),
                                                      Text(*e, "ETAZ"))
                                                 .arg(uo));
                        uo = 100;
                    }
                    const int o = Cislo(*e, "OBN_DOBA");
                    const int v = Cislo(*e, "VEK");
                    const double p = Realne(*e, "ETAZ_PP");
                    const double zakm = Cislo(*e, "ZAKM");
                    const QString hs = QString::number(Cislo(*e, "HS"));
                    if (v == 0)
                        s.Udaje.Holina += p;
                    s.PridejObmytiObnDobu(uo, o, p);
                    const int st = StupenZVeku(v);
                    // The degree is limited separately for each array it indexes, while the middle
                    // age uses the unlimited one: degree 22 gives index 17, index 20 and age 215.
                    const int s17 = std::clamp(st, 1, 17);
                    const int s20 = std::min(st, 20);
                    const int stredniVek = 10 * st - 5;
                    TKatVS& kat = s.UdajeKatVS[size_t(trida)];
                    TStupenKat& stupen = kat.Stupen[size_t(s17)];
                    if (v > 0) {
                        stupen.ZakmJmenovatel += p;
                        stupen.PlochaPS += Realne(*e, "ETAZ_PS");
                    } else {
                        kat.Holina += p;
                    }
                    // The key is the class followed by the rotation padded to three places, so
                    // that texts sort like numbers: class 1 with rotation 90 is "1 90", which
                    // comes before "1110".
                    TZaznam4& obm = s.SeznamObmyti[QString::number(trida) + QStringLiteral("%1").arg(uo, 3)];
                    obm.Por_Plo += p;
                    u.PlochaVS[size_t(s20)] += p;
                    // Rotation and regeneration period are summed weighted by area, so an average
                    // needs division by the area: 110 on 2 adds 220.
                    u.SumaObmyti += uo * p;
                    u.SumaObnDoby += o * p;
                    // Maturity begins half a regeneration period before the rotation. Rotation 110
                    // with period 30 gives age 95; with period 25 the half of 12.5 is rounded to
                    // the even 12, which gives 98.
                    const int prah = StupenZVeku(uo - int(platform::RoundHalfEven(o / 2.0)));
                    if (s20 >= prah)
                        u.PloMyt += p;
                    // The area due within the validity at an even yearly pace: 2 at rotation 100
                    // over 10 years gives 0.2.
                    u.NPasHa += p / uo * let;
                    const double toP = Realne(*e, "TO_P");
                    for (forest::TDrevina* dr : Cleny<forest::TDrevina>(e->GetDrevinaMN())) {
                        const double z = Cislo(*dr, "DR_ZAS_CEL");
                        const double drTo = Cislo(*dr, "DR_TO");
                        const double drTv = Cislo(*dr, "DR_TV");
                        const double drTvyb = Cislo(*dr, "DR_TVYB");
                        const int c = KodDreviny(*dr);
                        const bool listnata = c >= 40 && c <= 98;
                        (Cislo(*dr, "DR_KOD") <= 39 ? obm.Zas_Jehl : obm.Zas_List) += z;
                        const int zast = Cislo(*dr, "ZAST");
                        // A bare area without a species share counts as full. This shows only in
                        // Plo_Tez, since the other uses of zp need an age above zero.
                        const double zp = zast == 0 && v == 0 ? 100 : zast;
                        const double q = p / 100 * zp;
                        if (v > 0)
                            PridejDoSkupin(*dr, s17, q, z);
                        r.Zasoba += z;
                        if (drTo > 0) {
                            r.Tez_Mytni += drTo;
                            // These two kinds take the planned felling into TO_Etat. The other two
                            // kinds take the computed felling f further down, so a row enters the
                            // sum by one route only.
                            if (druh == kHospL || druh == kZvUL)
                                r.TO_Etat += drTo;
                            u.TOUmis += drTo;
                        }
                        if (drTv > 0) {
                            r.Tez_Predmyt += drTv;
                            u.TVUmis += drTv;
                        }
                        if (drTvyb > 0)
                            u.VybTVyb += drTvyb;
                        // The percentage is scaled from ten years to the validity: 25 percent of
                        // volume 400 over 10 years gives 100.
                        const double f = ProcentoObnovniTezby(uo, o, st) / 100 * let / 10 * z;
                        double tv = 0, tvEt = 0;
                        const int bon = Cislo(*dr, "BON_A");
                        const double podil = let / 10 * z / 100;
                        // A thinning is computed only where no regeneration felling comes out. The
                        // first estimate uses the stocking of the whole group, the second that of
                        // the storey, both capped at 10, so storeys with 7 and 5 count as 10.
                        if (f <= 0) {
                            tv = ProcentoProbirky(c, v, int(std::min(k, 10.0)), bon) * podil;
                            tvEt = ProcentoProbirky(c, v, int(std::min(zakm, 10.0)), bon) * podil;
                        }
                        if (f <= 0 || diagnostika_->ZapisujeProbProc()) {
                            // The entry points at the category record and the indicators, so
                            // neither may be removed or moved before DopocitejProbirky has run.
                            TOdlozenaProbirka odl{&r, &u, hs, c, stredniVek, bon, s20, ded, podil, f <= 0, {}};
                            // The values are matched to the fields of TRadekProbirky by position,
                            // so a field inserted there shifts them. The two zeros are the average
                            // stocking and the result, still unknown during the walk.
                            if (diagnostika_->ZapisujeProbProc())
                                odl.Radek = TRadekProbirky{
                                    odd.ODD, Text(*dilec, "DIL"), Text(*porost, "POR"), Text(*psk, "PSK"),
                                    Text(*e, "ETAZ"), klic, QLatin1String(kNazvyDruhu[druh]), hs, Text(*dr, "DR_ZKR"),
                                    SkupinaProbirky(c, bon), zvl, uo, o, v, s20, bon, ded, p, 0, zakm, k, z, f, 0};
                            odlozene_.push_back(std::move(odl));
                        }
                        r.TVzProc += tv;
                        r.TVzProcEt += tvEt;
                        r.TO_Proc += f;
                        if (druh == kOchL || druh == kZvUP)
                            r.TO_Etat += f;
                        u.ZasobaVS[size_t(s20)] += z;
                        u.TOzProc += f;
                        u.TVzProc += tv;
                        u.TVzProcEt += tvEt;
                        if (s20 >= prah)
                            u.ZasMyt += z;
                        if (v > 0) {
                            // With ZakmJmenovatel, the plain area, this forms a weighted stocking.
                            // Shares 60 and 40 on area 2 with stocking 9 add 10.8 and 7.2, and 18
                            // over 2 gives 9 again.
                            stupen.ZakmCitatel += zp * p / 100 * k;
                            (listnata ? stupen.Plo_Por_List : stupen.Plo_Por_Jehl) += zp * p / 100;
                        }
                        (listnata ? stupen.Zas_List : stupen.Zas_Jehl) += z;
                        (listnata ? stupen.TO_List : stupen.TO_Jehl) += drTo;
                        (listnata ? stupen.TV_List : stupen.TV_Jehl) += drTv;
                        stupen.Plo_Tez += zp * toP / 100;
                    }
                    SectiZasahy(r, *e, v, aKRozdeleni);
                    for (forest::TZalesneni* zal : Cleny<forest::TZalesneni>(e->GetZalesneniMN())) {
                        // Kinds other than "1" and "3" are not summed.
                        const QString druhZal = Text(*zal, "ZAL_DRUH").trimmed();
                        if (druhZal == QLatin1String("1"))
                            r.Zal_hol += Realne(*zal, "ZAL_P");
                        else if (druhZal == QLatin1String("3"))
                            r.Zal_tez += Realne(*zal, "ZAL_P");
                    }
                }
            }
            // Areas without forest stands have no category, so they are added to this record
            // alone, once per stand and under its owner.
            TZaznam& cel = s.SeznamKategorii[QStringLiteral("Cel")];
            const auto neporostni = [&](framework::TEntity* mn) {
                // A missing collection counts as empty.
                const int pocetPrvku = mn ? mn->GetCount() : 0;
                for (int i = 0; i < pocetPrvku; ++i)
                    if (framework::TElement* prvek = mn->GetElement(i)) {
                        const double a = Realne(*prvek, "Plocha");
                        cel.*vlastnik += a;
                        cel.LesniP += a;
                    }
            };
            neporostni(porost->GetBezlesiMN());
            neporostni(porost->GetJinyPozemekMN());
        }
}

} // namespace sorvek
