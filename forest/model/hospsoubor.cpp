/*
 * Derives a management set number for a storey by a vote among its species or afforestation rows.
 * A derivation gathers the storey's owners, categories and statuses in TOdvozeni, then Hlasovani
 * asks a lookup twice for each voter and weighs the answers by share. A lookup goes from species
 * to rule row, from forest type to column, and from row and column to the set number. Prepared
 * rule tables and parsed conditions stay in function-level statics shared by later derivations and
 * changed without a lock, so derivations must not run in parallel. InstallHospSoubor exposes the
 * results as named readers of TEtaz.
 */
#include "forest/model/hospsoubor.h"

#include "dialogs/conditions/conditions.h"
#include "dialogs/utils/numberhelpers.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/pristup.h"
#include "forest/model/entitybase.h"
#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/propertytable.h"
#include "forest/model/sets.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "platform/ui/interaction.h"

#include <QHash>

#include <vector>

namespace forest {

namespace {

// The holder is a function-level static, so it exists from the first call on, whichever of the
// setter and the getter comes first.
std::unique_ptr<TTovarnaRadkuPodminek>& Tovarna()
{
    static std::unique_ptr<TTovarnaRadkuPodminek> tovarna;
    return tovarna;
}

// A rule set of the container that has rows; nullptr otherwise (its
// children are its rows, so their count is enough).
template <class S>
S* MaRadky(S* sada)
{
    // Folding null and empty into one nullptr lets callers test once for "nothing to search".
    return sada && sada->GetCount() > 0 ? sada : nullptr;
}

// Works on a copy because remove() changes the string it is called on. Just the plain space goes;
// tabs and other white space stay.
QString BezMezer(const QString& text) { return QString(text).remove(QLatin1Char(' ')); }

// Codes of categories and statuses compare trimmed and without regard to case.
QString KodRadku(const QString& kod) { return kod.trimmed().toUpper(); }

// ---------------------------------------------------------------- conditions

// The parsed conditions, one per distinct text (blanks kept, as the parser
// reads them); a text that does not parse is remembered as such.
struct TPodminka {
    framework::TOwned<framework::TCondition> Strom;
    bool Chybna = false;
};

// The entry is stored before parsing starts, so a text that throws is not parsed again on the next
// request. The hash holds shared pointers, so the returned reference stays valid when later texts
// make the hash grow.
TPodminka& PodminkaTextu(const QString& text)
{
    static QHash<QString, std::shared_ptr<TPodminka>> podminky;
    std::shared_ptr<TPodminka>& p = podminky[text];
    if (!p) {
        p = std::make_shared<TPodminka>();
        try {
            p->Strom = dialogs::CreateCondition(text);
        } catch (...) {
            p->Chybna = true;
        }
    }
    return *p;
}

// Positions every set from the element up to the unit on it, and puts the
// previous current members back when it goes.
class TPozice {
public:
    // Climbs from the element to its set, from the set to its first owner, and so on until an
    // element has no set or a set has no owner. Sets already positioned on the right element are
    // left out of the record, so the destructor touches just what was changed here.
    explicit TPozice(framework::TElement* prvek)
    {
        for (framework::TElement* e = prvek; e;) {
            TLesniMnozina* mnozina = PrimaMnozina(e);
            if (!mnozina)
                break;
            if (mnozina->AktualniPrvek() != e) {
                // The former member has to be recorded before the next call replaces it.
                puvodni_.push_back({mnozina, mnozina->AktualniPrvek()});
                mnozina->SetAktualniPrvek(e);
            }
            e = mnozina->GetOwnersCount() > 0 ? mnozina->GetOwner(0) : nullptr;
        }
    }
    ~TPozice()
    {
        // Undone from the topmost set down, the reverse of the order of the changes. The
        // references are weak because a set or member may be freed while the object lives; a set
        // that is gone is skipped.
        for (auto it = puvodni_.rbegin(); it != puvodni_.rend(); ++it)
            if (TLesniMnozina* m = it->Mnozina.Get())
                m->SetAktualniPrvek(it->Prvek.Get());
    }
    // A copy would put the former members back a second time, possibly over a newer position.
    TPozice(const TPozice&) = delete;
    TPozice& operator=(const TPozice&) = delete;

private:
    struct TPuvodni {
        framework::TWeakRef<TLesniMnozina> Mnozina;
        framework::TWeakRef<framework::TElement> Prvek;
    };
    std::vector<TPuvodni> puvodni_;
};

// ---------------------------------------------------------------- rule rows

// A rule row with its lists split once. Rows of a table are prepared when
// the table is first used and again when a row or one of these texts has
// changed since.
struct TSkupinaKtg {
    QStringList Kategorie;
    QStringList Statusy;
};

struct TPripravenyRadek {
    TDrKtgPhs* Radek = nullptr;
    // For example "a/b:x,c" becomes two groups: categories A and B with status X, then category C
    // with no status.
    std::vector<TSkupinaKtg> Skupiny;  // Ktg_ZvlSt as "k/k:s/s,k:s"
    QStringList Kombinace;             // Ktg_ZvlSt without blanks, split at ","
    QStringList KtgPhs;                // at least one item
    QStringList ZvlStPhs;              // no item for an empty text
    bool MaPodminku = false;
};

// A cheap fingerprint of a row: its address plus the buffer address and length of the six texts.
// The pointers are compared and not read through, so they may outlive what they point to.
struct TPodpis {
    const void* Radek;
    const QChar* Texty[6];
    qsizetype Delky[6];
};

TPodpis PodpisRadku(TDrKtgPhs* r)
{
    TPodpis p{r, {}, {}};
    const QString* texty[6] = {&r->Ktg_ZvlSt, &r->KtgPhs, &r->ZvlStPHS, &r->ZkrDrev, &r->DrevPodpur, &r->SpecPodminka};
    for (int i = 0; i < 6; ++i) {
        p.Texty[i] = texty[i]->constData();
        p.Delky[i] = texty[i]->size();
    }
    return p;
}

// Characters are not compared. An equal text that sits in another buffer therefore counts as
// changed, which costs a rebuild and nothing more.
bool StejnyPodpis(const TPodpis& a, const TPodpis& b)
{
    if (a.Radek != b.Radek)
        return false;
    for (int i = 0; i < 6; ++i)
        if (a.Texty[i] != b.Texty[i] || a.Delky[i] != b.Delky[i])
            return false;
    return true;
}

// Splitting an empty text yields one empty item. With `asponJedna` that item is kept and later has
// to be matched like a code; without it the list is empty and demands nothing.
QStringList Polozky(const QString& text, QChar oddelovac, bool asponJedna)
{
    if (text.isEmpty() && !asponJedna)
        return {};
    QStringList polozky = text.split(oddelovac);
    for (QString& p : polozky)
        p = KodRadku(p);
    return polozky;
}

class TPripravenaPravidla {
public:
    // The prepared rows of the table, up to date.
    void Obnov(TDrKtgPhsMN& tabulka)
    {
        // The weak reference guards against a new table at the address of a freed one: it then no
        // longer yields this table, and the rows are prepared afresh.
        if (tabulka_.Get() == &tabulka && Platne(tabulka))
            return;
        const std::vector<TDrKtgPhs*> radky = Cleny<TDrKtgPhs>(&tabulka);
        tabulka_ = &tabulka;
        podpisy_.clear();
        radky_.clear();
        hlavni_.clear();
        podpurne_.clear();
        for (TDrKtgPhs* r : radky) {
            podpisy_.push_back(PodpisRadku(r));
            TPripravenyRadek p;
            p.Radek = r;
            // Groups are split at "," first, then at the first ":", then at "/". A group without
            // ":" gets no status, so it adds no status demand.
            for (const QString& skupina : r->Ktg_ZvlSt.split(QLatin1Char(','))) {
                const QString kategorie = skupina.section(QLatin1Char(':'), 0, 0);
                const QString statusy = skupina.contains(QLatin1Char(':')) ? skupina.section(QLatin1Char(':'), 1) : QString();
                p.Skupiny.push_back({Polozky(kategorie, QLatin1Char('/'), true), Polozky(statusy, QLatin1Char('/'), false)});
            }
            p.Kombinace = BezMezer(r->Ktg_ZvlSt).split(QLatin1Char(','));
            p.KtgPhs = Polozky(r->KtgPhs, QLatin1Char('/'), true);
            p.ZvlStPhs = Polozky(r->ZvlStPHS, QLatin1Char('/'), false);
            p.MaPodminku = !BezMezer(r->SpecPodminka).isEmpty();
            // The index is taken before the push, so it is the position the row is about to get.
            // The species indexes below refer to rows by this number.
            const int index = int(radky_.size());
            radky_.push_back(std::move(p));
            // An empty species list still splits into one empty item, so such a row is found for a
            // voter whose species code is empty.
            for (const QString& d : BezMezer(r->ZkrDrev).split(QLatin1Char(',')))
                PridejIndex(hlavni_, d, index);
            for (const QString& d : BezMezer(r->DrevPodpur).split(QLatin1Char(',')))
                PridejIndex(podpurne_, d, index);
        }
    }

    // The rows that list the species, in table order.
    const std::vector<int>& Kandidati(const QString& drevina, bool podpurne) const
    {
        // Shared empty result, so that a reference can also be returned for a species no row
        // lists.
        static const std::vector<int> zadne;
        const auto& index = podpurne ? podpurne_ : hlavni_;
        auto it = index.constFind(drevina);
        return it == index.constEnd() ? zadne : *it;
    }
    const TPripravenyRadek& Radek(int i) const { return radky_[size_t(i)]; }
    // Whether the table prepared still exists.
    bool Zije() const { return tabulka_.Get() != nullptr; }

private:
    // Whether the rows are those prepared, with the same texts.
    bool Platne(TDrKtgPhsMN& tabulka) const
    {
        // Walks the table and the fingerprints in step, with `j` as the next prepared row
        // expected. Members of other classes are passed over; a rule row that is new, moved or
        // altered ends the check with false. Rows removed from the end leave `j` short of the
        // count, which the final comparison catches.
        size_t j = 0;
        const int pocet = tabulka.GetCount();
        for (int i = 0; i < pocet; ++i) {
            framework::TElement* clen = tabulka.GetElement(i);
            if (j < podpisy_.size() && clen == podpisy_[j].Radek) {
                if (!StejnyPodpis(podpisy_[j], PodpisRadku(static_cast<TDrKtgPhs*>(clen))))
                    return false;
                ++j;
            } else if (clen && clen->Is<TDrKtgPhs>()) {
                return false;
            }
        }
        return j == podpisy_.size();
    }

    static void PridejIndex(QHash<QString, std::vector<int>>& index, const QString& drevina, int radek)
    {
        // Rows arrive in ascending order, so looking at the last entry is enough to avoid
        // duplicates: "A,B,A" in row 3 puts 3 into the list of A once.
        std::vector<int>& radky = index[drevina];
        if (radky.empty() || radky.back() != radek)
            radky.push_back(radek);
    }

    framework::TWeakRef<TDrKtgPhsMN> tabulka_;
    std::vector<TPodpis> podpisy_;
    std::vector<TPripravenyRadek> radky_;
    QHash<QString, std::vector<int>> hlavni_;
    QHash<QString, std::vector<int>> podpurne_;
};

TPripravenaPravidla& PripravenaPravidla(TDrKtgPhsMN& tabulka)
{
    static QHash<const void*, std::shared_ptr<TPripravenaPravidla>> vsechna;
    // Dead tables are cleared out just when an unknown table turns up, so the usual repeated
    // request does not scan the whole cache.
    if (!vsechna.contains(&tabulka))
        vsechna.removeIf([](const auto& zaznam) { return !zaznam.value()->Zije(); }); // tables freed since
    std::shared_ptr<TPripravenaPravidla>& p = vsechna[&tabulka];
    if (!p)
        p = std::make_shared<TPripravenaPravidla>();
    // Runs on each request, so edits to the table are picked up here. The reference returned stays
    // good while the table lives, because the cache holds the object by shared pointer.
    p->Obnov(tabulka);
    return *p;
}

// ---------------------------------------------------------------- one derivation

// What one derivation reads of the storey and its owners, once.
struct TOdvozeni {
    TEtaz& Etaz;
    TCiselVardo* Kontejner = nullptr;
    TPorostniSkupina* Skupina = nullptr;
    TPorost* Porost = nullptr;
    QStringList Kategorie; // the stand's category rows, trimmed, upper case
    QStringList Statusy;   // its special-status rows
    framework::TOwned<framework::TElement> RadekPrezentace;
    bool BezRadku = false; // a condition could not be evaluated: no presentation row
    QStringList ChybnePodminky;

    // Needs a live storey for as long as the object is used, since it keeps a reference. The
    // container may come out null; the entry functions test it before voting, and the lookups
    // dereference it untested. Without a stand both lists stay empty.
    explicit TOdvozeni(TEtaz& etaz) : Etaz(etaz)
    {
        Kontejner = CiselVardoPrvku(&etaz);
        Skupina = etaz.OwnerPorostniSkupina();
        Porost = etaz.OwnerPorost();
        if (Porost) {
            for (TKategorie1* k : Cleny<TKategorie1>(Porost->GetKategorie1MN()))
                Kategorie << KodRadku(k->KATEGORIE);
            for (TZvlSt* z : Cleny<TZvlSt>(Porost->GetZvlStMN()))
                Statusy << KodRadku(z->ZVL_STATUT);
        }
    }

    // Whether the row's condition holds with the storey and the voter current.
    bool PlatiPodminka(const QString& text, framework::TElement* volic)
    {
        // A condition that does not parse counts as not met, and its text is noted once for the
        // reason.
        TPodminka& podminka = PodminkaTextu(text);
        if (podminka.Chybna) {
            if (!ChybnePodminky.contains(text))
                ChybnePodminky << text;
            return false;
        }
        // The presentation row is made at the first condition that needs it and reused for the
        // rest of the derivation, so tables without conditions need no factory.
        if (!RadekPrezentace) {
            TLHC* lhc = Etaz.OwnerLHC();
            TTovarnaRadkuPodminek* tovarna = TovarnaRadkuPodminek();
            if (!lhc || !tovarna) {
                BezRadku = true;
                return false;
            }
            RadekPrezentace = tovarna->NovyRadek(*lhc);
            if (!RadekPrezentace) {
                BezRadku = true;
                return false;
            }
        }
        // Must stay alive until the condition has been evaluated: the position is set here and put
        // back when the function returns. Without a voter the storey itself is the starting point.
        TPozice pozice(volic ? volic : static_cast<framework::TElement*>(&Etaz));
        return dialogs::ConditionHolds(RadekPrezentace.get(), podminka.Strom.get());
    }

    // What a lookup that found no row adds to its reason about the conditions.
    QString ProcBezPodminek() const
    {
        // The notes pile up over the whole derivation, so a reason may also name a faulty
        // condition met while an earlier species was looked up.
        QString proc;
        if (BezRadku)
            proc += QStringLiteral(" Podmínky řádků nelze vyhodnotit: chybí prezentační řádek.");
        for (const QString& p : ChybnePodminky)
            proc += QStringLiteral(" Chybná podmínka \"") + p + QStringLiteral("\".");
        return proc;
    }

    // The prepared rows of the table, checked once a derivation.
    const TPripravenaPravidla& Pravidla(TDrKtgPhsMN& tabulka)
    {
        // Checking the table means walking all its rows, so it is done once here and not twice per
        // voter. The table must therefore not be changed while a derivation runs.
        if (!pravidla_ || tabulkaPravidel_ != &tabulka) {
            pravidla_ = &PripravenaPravidla(tabulka);
            tabulkaPravidel_ = &tabulka;
        }
        return *pravidla_;
    }

    bool MaKategorii(const QString& kod) const { return Kategorie.contains(kod); }
    bool MaStatus(const QString& kod) const { return Statusy.contains(kod); }

private:
    const TPripravenaPravidla* pravidla_ = nullptr;
    const TDrKtgPhsMN* tabulkaPravidel_ = nullptr;
};

// The nature-protection columns of a row checked column by column.
bool SplnujeOchranu(TDrKtgPhs& r, TPorostniSkupina& s);

// The row number of the last matching row of the current rules; -1.
qint32 RadekSoucasnychPravidel(TOdvozeni& o, TDrKtgPhsMN& tabulka, const QString& drevina, bool podpurne,
                               framework::TElement* volic)
{
    const TPripravenaPravidla& pravidla = o.Pravidla(tabulka);
    const bool dohromady = tabulka.GetKTGaZvlStDohromady();
    const std::vector<int>& kandidati = pravidla.Kandidati(drevina, podpurne);
    // Candidates are in table order, so going backwards makes the first match the last row of the
    // table: of rows 2, 5 and 9, row 9 is tried first.
    for (auto it = kandidati.rbegin(); it != kandidati.rend(); ++it) {
        const TPripravenyRadek& p = pravidla.Radek(*it);
        TDrKtgPhs& r = *p.Radek;
        bool shoda = true;
        if (dohromady) {
            // In the joint column one category from any group is enough, while every status named
            // in the row is required. For "a/b:x,c" a stand with category C and status X matches.
            bool kategorie = false;
            for (const TSkupinaKtg& s : p.Skupiny) {
                for (const QString& k : s.Kategorie)
                    kategorie = kategorie || o.MaKategorii(k);
                for (const QString& z : s.Statusy)
                    shoda = shoda && o.MaStatus(z);
            }
            shoda = shoda && kategorie;
        } else {
            // Column by column, all listed categories and all listed statuses are required, and
            // then the protection columns. Without a stand group no row can match in this mode.
            for (const QString& k : p.KtgPhs)
                shoda = shoda && o.MaKategorii(k);
            for (const QString& z : p.ZvlStPhs)
                shoda = shoda && o.MaStatus(z);
            shoda = shoda && o.Skupina && SplnujeOchranu(r, *o.Skupina);
        }
        // The condition comes last because evaluating it repositions sets and may create the
        // presentation row. It is consulted in the joint mode only.
        if (shoda && (!dohromady || !p.MaPodminku || o.PlatiPodminka(r.SpecPodminka, volic)))
            return r.CisRadku;
    }
    return -1;
}

// The set of a row number and forest-type column; the reason of a failure.
qint32 HSZRadku(TCiselVardo& kontejner, qint32 cisloRadku, qint32 sloupec, QString& duvod)
{
    // An empty or absent matrix leads to the same reason as an unknown row number.
    THospSoubPhsMN* matice = MaRadky(kontejner.HospSoubPhs());
    const qint32 index = matice ? matice->IndexRadku(cisloRadku) : -1;
    if (index < 0) {
        duvod = QStringLiteral("V Jastrel neexistuje řádek číslo ") + QString::number(cisloRadku);
        return 0;
    }
    auto* radek = static_cast<THospSoubPhs*>(matice->GetElement(index));
    const qint32 hs = dialogs::DigitsToInt(radek->HSProSloupec(sloupec));
    // The 9999 returned does not reach the result: the reason set beside it makes Hlasovani count
    // the lookup as failed.
    if (hs > 9999) {
        duvod = QStringLiteral("  Hosp.soub=") + QString::number(hs) + QStringLiteral(". Příliš vysoké číslo.");
        return 9999;
    }
    return hs;
}

const QString kChybiTypy = QStringLiteral("Chybí údaje v JASTREL(LesTypPhsMN).");

// A rule set without rows, told once to the user (not once a storey); the
// message names the set's class without its leading "T".
template <class S>
void OhlasChybejiciSadu(TCiselVardo& kontejner)
{
    const QString trida = S::StaticClass().Name();
    if (kontejner.OhlasitChybejiciSadu(trida))
        platform::Ui().Inform(QStringLiteral("Chybí údaje v JASTREL(") + trida.mid(1) + QStringLiteral(")."));
}

// The forest-type column of the storey's stand group; -1 with the reason.
qint32 SloupecSkupiny(const TOdvozeni& o, TLesTypPhsMN& typy, QString& duvod)
{
    // Without a stand group an empty forest type is looked up, and the reason then shows empty
    // quotes.
    const QString lt = o.Skupina ? o.Skupina->LT : QString();
    const qint32 sloupec = typy.SloupecLT(lt);
    if (sloupec < 0)
        duvod = QStringLiteral("Lesni typ \"") + lt + QStringLiteral("\" neni v Jastrel.");
    return sloupec;
}

// The set of one species code under the current rules.
qint32 CisloHSDleJastrel(TOdvozeni& o, const QString& kod, bool podpurne, framework::TElement* volic, QString& duvod)
{
    // Hlasovani passes the same string to the main and the supporting lookup and reads any text in
    // it as failure, so an old reason must be cleared first.
    duvod.clear();
    TCiselVardo& kontejner = *o.Kontejner;
    const QString drevina = BezMezer(kod);
    TDrKtgPhsMN* tabulka = MaRadky(kontejner.DrKtgPhs());
    const qint32 cisloRadku = tabulka ? RadekSoucasnychPravidel(o, *tabulka, drevina, podpurne, volic) : -1;
    if (cisloRadku < 0) {
        duvod = QStringLiteral("V JASTREL jsem nenašel odpovídající řádek pro kategorii, zvl.st. a ochranu přírody.") +
                o.ProcBezPodminek();
        return 0;
    }
    TLesTypPhsMN* typy = MaRadky(kontejner.LesTypPhs());
    if (!typy) {
        duvod = kChybiTypy;
        return 0;
    }
    const qint32 sloupec = SloupecSkupiny(o, *typy, duvod);
    return sloupec < 0 ? 0 : HSZRadku(kontejner, cisloRadku, sloupec, duvod);
}

// The set of one species code under the older rules for a combination text.
qint32 HSDrevinyStary(TOdvozeni& o, const QString& kombinace, const QString& kod, bool podpurne,
                      framework::TElement* volic, QString& duvod)
{
    duvod.clear();
    TCiselVardo& kontejner = *o.Kontejner;
    TLesTypPhsMN* typy = MaRadky(kontejner.LesTypPhs());
    // A missing table is announced to the user here and leaves the reason empty, so the vote sees
    // a plain 0 and not a failure.
    if (!typy) {
        OhlasChybejiciSadu<TLesTypPhsMN>(kontejner);
        return 0;
    }
    const qint32 sloupec = SloupecSkupiny(o, *typy, duvod);
    if (sloupec < 0)
        return 0;
    TDrKtgPhsMN* tabulka = MaRadky(kontejner.DrKtgPhs());
    if (!tabulka) {
        OhlasChybejiciSadu<TDrKtgPhsMN>(kontejner);
        return 0;
    }
    const QString drevina = BezMezer(kod);
    // The last matching row of the table: the candidates from the end.
    qint32 cisloRadku = -1;
    const TPripravenaPravidla& pravidla = o.Pravidla(*tabulka);
    const std::vector<int>& kandidati = pravidla.Kandidati(drevina, podpurne);
    for (auto it = kandidati.rbegin(); it != kandidati.rend() && cisloRadku < 0; ++it) {
        const TPripravenyRadek& p = pravidla.Radek(*it);
        // The combination must equal a whole item between commas: a row "A:x,B" answers to "A:x"
        // and to "B", but not to "A".
        if (p.Kombinace.contains(kombinace) && (!p.MaPodminku || o.PlatiPodminka(p.Radek->SpecPodminka, volic)))
            cisloRadku = p.Radek->CisRadku;
    }
    if (cisloRadku < 0) {
        duvod = QStringLiteral("Pro drevinu \"") + drevina + QStringLiteral("\" a kategorii \"") + kombinace +
                QStringLiteral("\" jsem v Jastrel nenašel odpovídající řádek.") + o.ProcBezPodminek();
        return 0;
    }
    if (!MaRadky(kontejner.HospSoubPhs())) {
        OhlasChybejiciSadu<THospSoubPhsMN>(kontejner);
        return 0;
    }
    return HSZRadku(kontejner, cisloRadku, sloupec, duvod);
}

// ---------------------------------------------------------------- the vote

struct TVolic {
    QString Kod;
    qint32 Podil = 0;
    framework::TElement* Radek = nullptr;
};

std::vector<TVolic> Volici(TEtaz& etaz)
{
    std::vector<TVolic> volici;
    for (TDrevina* d : Cleny<TDrevina>(etaz.GetDrevinaMN()))
        volici.push_back({d->GetDR_ZKR(), d->ZAST, d});
    // Afforestation rows vote only when the storey has no species row at all; the two kinds are
    // not mixed.
    if (volici.empty())
        for (TZalesneni* z : Cleny<TZalesneni>(etaz.GetZalesneniMN()))
            volici.push_back({z->GetZAL_DR(), z->ZAL_DR_P, z});
    return volici;
}

// Collects the shares of one set number, kept apart by whether the species asked as main or as
// supporting.
struct TSlot {
    qint32 Klic = 0; // 0 a free slot, -1 a failed lookup
    qint32 Hlavni = 0;
    qint32 Podpurny = 0;
};

// The first slot that holds the key or is free (a slot of key 0 counts as
// free, whatever it has collected); a new one at the end.
TSlot& SlotKlice(std::vector<TSlot>& sloty, qint32 klic)
{
    for (TSlot& s : sloty)
        if (s.Klic == klic || s.Klic == 0)
            return s;
    return sloty.emplace_back();
}

// `hledej(kod, podpurne, volic, duvod)` gives the set of one code.
template <class F>
qint32 Hlasovani(TEtaz& etaz, QString& duvod, F hledej)
{
    duvod.clear();
    const std::vector<TVolic> volici = Volici(etaz);
    // Returning here also guarantees that at least one slot exists when the winner is picked
    // below.
    if (volici.empty())
        return 0;
    std::vector<TSlot> sloty;
    QString duvody;
    for (const TVolic& v : volici) {
        QString d;
        qint32 hlavni = hledej(v.Kod, false, v.Radek, d);
        if (!d.isEmpty()) {
            duvody += d + QLatin1Char(' ');
            // All failed main lookups share the key -1, so together they can outvote the sets
            // found.
            hlavni = -1;
        }
        TSlot& s = SlotKlice(sloty, hlavni);
        s.Klic = hlavni;
        s.Hlavni += v.Podil;
        const qint32 podpurny = hledej(v.Kod, true, v.Radek, d);
        if (d.isEmpty()) {
            // This call may enlarge the vector and move its slots, so `s` must not be used after
            // it. A failed supporting lookup adds nothing.
            TSlot& p = SlotKlice(sloty, podpurny);
            p.Klic = podpurny;
            p.Podpurny += v.Podil;
        }
    }
    size_t vitez = 0;
    for (size_t i = 1; i < sloty.size(); ++i)
        if (sloty[i].Hlavni > sloty[vitez].Hlavni)
            vitez = i;
    // Below 50 in main shares, main and supporting shares are added, and a tie goes to the larger
    // main share. Say A with 40 gives main 41 and no supporting set, B with 35 gives 45 for both,
    // and C with 25 gives main 47, supporting 45. Main shares are 40, 35 and 25, so sums decide:
    // 41 has 40, 45 has 35 + 35 + 25 = 95, 47 has 25, and 45 wins.
    if (sloty[vitez].Hlavni < 50) {
        vitez = 0;
        for (size_t i = 1; i < sloty.size(); ++i) {
            const qint32 soucet = sloty[i].Hlavni + sloty[i].Podpurny;
            const qint32 nejvetsi = sloty[vitez].Hlavni + sloty[vitez].Podpurny;
            if (soucet > nejvetsi || (soucet == nejvetsi && sloty[i].Hlavni > sloty[vitez].Hlavni))
                vitez = i;
        }
    }
    // If the failures win, the result is 0 with the reasons of all failed main lookups joined,
    // even when other voters found a set.
    if (sloty[vitez].Klic == -1) {
        duvod = duvody;
        return 0;
    }
    return sloty[vitez].Klic;
}

qint32 HlasovaniSoucasnych(TOdvozeni& o, QString& duvod)
{
    return Hlasovani(o.Etaz, duvod, [&o](const QString& kod, bool podpurne, framework::TElement* volic, QString& d) {
        return CisloHSDleJastrel(o, kod, podpurne, volic, d);
    });
}

qint32 HlasovaniStarych(TOdvozeni& o, const QString& kombinace, QString& duvod)
{
    return Hlasovani(o.Etaz, duvod,
                     [&o, &kombinace](const QString& kod, bool podpurne, framework::TElement* volic, QString& d) {
                         return HSDrevinyStary(o, kombinace, kod, podpurne, volic, d);
                     });
}

// The result, or the failure reported: stored when the caller asked for it
// with "ZAPIS CHYBU", else shown.
qint32 Vysledek(TEtaz& etaz, qint32 hs, const QString& duvod)
{
    if (hs > 0)
        return hs;
    // The field serves both as request and as answer: the reason overwrites the marker, so a
    // caller has to set it again before the next read.
    if (etaz.ChybaHSDlePhs == QLatin1String("ZAPIS CHYBU"))
        etaz.ChybaHSDlePhs = duvod;
    else
        platform::Ui().Inform(Text(etaz, "CeleOznaceni") + QStringLiteral(" : ") + duvod);
    return hs;
}

// All items must hold, and an empty condition holds at once. "V" asks for at least one code of
// whatever value; a number asks for that code. With codes 12 and 15, "V/12" holds and "12/16" does
// not. An item that is not a number fails.
bool SplnujeVyctovou(TNasobny_LongIntMN* seznam, const QString& podminka)
{
    const std::vector<TNasobny_LongInt*> kody = Cleny<TNasobny_LongInt>(seznam);
    for (const QString& polozka : Polozky(podminka, QLatin1Char('/'), false)) {
        if (polozka == QLatin1String("V")) {
            if (kody.empty())
                return false;
            continue;
        }
        bool ok = false;
        const qint32 hodnota = polozka.toInt(&ok);
        bool ma = false;
        for (TNasobny_LongInt* k : kody)
            ma = ma || (ok && k->CISLO_LongInt == hodnota);
        if (!ma)
            return false;
    }
    return true;
}

// Compared as text without trimming, so "12" matches code 12 while "012" does not.
bool SplnujeKod(qint32 kod, const QString& podminka)
{
    if (podminka.isEmpty())
        return true;
    if (podminka == QLatin1String("V"))
        return kod != 0;
    return QString::number(kod) == podminka;
}

} // namespace

namespace {

// The order of the protection columns of a rule row.
enum { kEVL, kPO, kCHKO, kCHKO_Z, kNP, kNP_Z, kNPP, kNPR, kPP, kPR, kSCHU };

// Columns are addressed by their position in the enumeration above, so inserting, removing or
// reordering a name there shifts the ones after it. All the columns tested must hold together.
bool SplnujeOchranu(TDrKtgPhs& r, TPorostniSkupina& s)
{
    return SplnujeVyctovou(s.GetEVL_KODmn(), r.Podminka(kEVL)) && SplnujeVyctovou(s.GetNPP_KODmn(), r.Podminka(kNPP)) &&
           SplnujeVyctovou(s.GetNPR_KODmn(), r.Podminka(kNPR)) && SplnujeKod(s.PO_KOD, r.Podminka(kPO)) &&
           SplnujeKod(s.CHKO_KOD, r.Podminka(kCHKO)) && SplnujeKod(s.NP_KOD, r.Podminka(kNP)) &&
           SplnujeKod(s.PP_KOD, r.Podminka(kPP)) && SplnujeKod(s.PR_KOD, r.Podminka(kPR)) &&
           SplnujeKod(s.SCHU_KOD, r.Podminka(kSCHU));
}

} // namespace

void NastavTovarnuRadkuPodminek(std::unique_ptr<TTovarnaRadkuPodminek> tovarna) { Tovarna() = std::move(tovarna); }

// The pointer is borrowed and dies when another factory is installed, so fetch it when needed and
// do not keep it.
TTovarnaRadkuPodminek* TovarnaRadkuPodminek() { return Tovarna().get(); }

qint32 HSdleJastrel(TEtaz& etaz, QString& duvod)
{
    duvod.clear();
    TOdvozeni o(etaz);
    if (!o.Kontejner)
        return 0;
    return HlasovaniSoucasnych(o, duvod);
}

qint32 HSdleStarychPravidel(TEtaz& etaz, QString& duvod, QStringList* zkousene)
{
    duvod.clear();
    TOdvozeni o(etaz);
    if (!o.Kontejner)
        return 0;
    QStringList kombinace;
    QString k, z;
    std::vector<TKategorie1*> kategorie;
    std::vector<TZvlSt*> statusy;
    if (o.Porost) {
        k = Text(*o.Porost->GetKategorie1MN(), "KategorieVcetnePrekryvu");
        z = Text(*o.Porost->GetZvlStMN(), "ZvlStVcetnePrekryvu");
        kategorie = Cleny<TKategorie1>(o.Porost->GetKategorie1MN());
        statusy = Cleny<TZvlSt>(o.Porost->GetZvlStMN());
    }
    // The order decides, as the first combination with a set wins. With overall texts K and Z,
    // categories A and B and one status x, the texts are K:Z, K:x, K, A:x, A, A:x, B:x, A, B.
    // Repeated texts are kept and tried again.
    kombinace << (BezMezer(z).isEmpty() ? k : k + QLatin1Char(':') + z);
    for (TZvlSt* s : statusy)
        kombinace << k + QLatin1Char(':') + s->ZVL_STATUT;
    kombinace << k;
    if (!kategorie.empty()) {
        const QString prvni = kategorie.front()->KATEGORIE;
        for (TZvlSt* s : statusy)
            kombinace << prvni + QLatin1Char(':') + s->ZVL_STATUT;
        kombinace << prvni;
    }
    for (TKategorie1* kat : kategorie)
        for (TZvlSt* s : statusy)
            kombinace << kat->KATEGORIE + QLatin1Char(':') + s->ZVL_STATUT;
    for (TKategorie1* kat : kategorie)
        kombinace << kat->KATEGORIE;

    qint32 hs = 0;
    for (int i = 0; i < kombinace.size(); ++i) {
        if (zkousene)
            *zkousene << kombinace[i];
        QString d;
        hs = HlasovaniStarych(o, kombinace[i], d);
        // The reason kept is that of the first combination. It stays in place when a later one
        // succeeds, so callers must judge success by the returned number and not by an empty
        // reason.
        if (i == 0)
            duvod = d;
        if (hs >= 1)
            return hs;
    }
    return hs;
}

void InstallHospSoubor()
{
    InstallReader<TEtaz>("HSdleJastrelNas", [](TEtaz& e) {
        QString duvod;
        // The switch is read at each evaluation, so a change takes effect with the next read of
        // the property.
        if (NastaveniModelu().PocitatHSdleJastrelPostaru)
            return Vysledek(e, HSdleStarychPravidel(e, duvod), duvod);
        return Vysledek(e, HSdleJastrel(e, duvod), duvod);
    });
    InstallReader<TEtaz>("HSdleJastrelNasStary", [](TEtaz& e) {
        QString duvod;
        return Vysledek(e, HSdleStarychPravidel(e, duvod), duvod);
    });
    InstallReader<TEtaz>("zasahDlePHS", [](TEtaz& e) {
        TCiselVardo* kontejner = CiselVardoPrvku(&e);
        return kontejner ? kontejner->ZasahDlePHS(e.HS, e.VEK) : QStringLiteral("neni CiselVardo");
    });
}

} // namespace forest
