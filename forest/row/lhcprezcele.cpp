/*
 * Publishes the presentation row as properties and walks the row over all positions of the current
 * compartment. Most properties come from the column tables, and each is bound to its table line
 * for reading and writing. Values follow whichever members are current in the unit, so the walk
 * works by making members current one after another and calling a step at each position. The bulk
 * assignment uses that walk to test a condition and write a property through this same row.
 */
#include "forest/model/sets.h"
#include "forest/row/lhcprezcele.h"

#include "dialogs/conditions/conditions.h"
#include "forest/model/landrows.h"
#include "forest/model/members.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/row/evidencejednotky.h"
#include "forest/row/sloupce.h"
#include "framework/kernel/classbuilder.h"
#include "framework/kernel/propaccess.h"

namespace forest {

using framework::TElement;

// One object for the whole process, returned by reference, so a change made by one caller is seen
// by the others.
TNastaveniRadku& NastaveniRadku()
{
    static TNastaveniRadku nastaveni;
    return nastaveni;
}

VARDO_DESCRIBE(TLHCPrezCele)
{
    c.String("OddDilPorPskEtMinus", &Self::GetOddDilPorPskEtMinus).NotStored();
    c.String("ZkrUznDr", &Self::GetZkrUznDr).NotStored();
    c.Integer("ProvadetDrevinaExit", &Self::GetProvadetDrevinaExit).NotStored();
    c.Integer("ZobrazovatPoskozeni", &Self::GetZobrazovatPoskozeni).NotStored();
    c.Action("ObnovObrazovku", &Self::SetObnovObrazovku);
    c.Action("NastavProvadetExitDreviny", &Self::SetNastavProvadetExitDreviny);
    c.Action("NastavNeProvadetExitDreviny", &Self::SetNastavNeProvadetExitDreviny);
    c.Action("NastavZobrazovatPoskozeni", &Self::SetNastavZobrazovatPoskozeni);
    c.Action("NastavNeZobrazovatPoskozeni", &Self::SetNastavNeZobrazovatPoskozeni);
    c.Action("NastavNabizetZast100", &Self::SetNastavNabizetZast100);
    // The column tables: each line becomes a published property whose read
    // and write follow its declaration.
    for (const TSloupec& s : VsechnySloupce()) {
        // The accessors below keep this pointer, so the table must stay in place, without being
        // moved or resized, for as long as the class description is used.
        const TSloupec* sloupec = &s;
        framework::TPropInfo* info = nullptr;
        // The call chosen here fixes the published type; the read and write functions are then
        // replaced below by ones that know their table line.
        switch (s.Druh) {
        case TDruhSloupce::Int: info = &c.Integer(s.Jmeno, &Self::sloupecInt_).NotStored().Info(); break;
        case TDruhSloupce::Real: info = &c.Float(s.Jmeno, &Self::sloupecReal_).NotStored().Info(); break;
        case TDruhSloupce::Text: info = &c.String(s.Jmeno, &Self::sloupecText_).NotStored().Info(); break;
        case TDruhSloupce::Bool: info = &c.Boolean(s.Jmeno, &Self::sloupecBool_).NotStored().Info(); break;
        }
        if (s.Akce)
            info->Read = nullptr;
        else
            info->Read = [sloupec](framework::TPersistent& o) {
                return CtiSloupec(static_cast<TLHCPrezCele&>(o), *sloupec);
            };
        // A column is writable only if it is an action, has a write of its own or names a write
        // target; without one of these it is read-only.
        if (s.Akce || s.VlastniZapis || !s.Zapis.isEmpty())
            info->Write = [sloupec](framework::TPersistent& o, const framework::TPropValue& v) {
                PisSloupec(static_cast<TLHCPrezCele&>(o), *sloupec, v);
            };
        else
            info->Write = nullptr;
    }
}

TDrevina* TLHCPrezCele::DrevinaKdyzJe() { return LHC ? LHC->AktualniDrevinaKdyzJe() : nullptr; }
TPoskozeni* TLHCPrezCele::PoskozeniKdyzJe() { return LHC ? LHC->AktualniPoskozeniKdyzJe() : nullptr; }
TZalesneni* TLHCPrezCele::ZalesneniKdyzJe() { return LHC ? LHC->AktualniZalesneniKdyzJe() : nullptr; }

// Joins the designations from compartment down to storey; without a unit the text is empty. The
// levels are taken in mode always, so merely reading this property can create missing ones.
QString TLHCPrezCele::GetOddDilPorPskEtMinus()
{
    if (!LHC)
        return {};
    QString odd = QString::number(LHC->AktualniOddeleniVzdy()->ODD);
    // Pads to four characters with "-": 12 becomes "--12", and a number of four or more digits
    // stays as it is.
    while (odd.size() < 4)
        odd.prepend(QLatin1Char('-'));
    auto text = [](TElement* e, const char* jmeno) { return e->GetPropertyAsString(QString::fromLatin1(jmeno)); };
    return odd + text(LHC->AktualniDilecVzdy(), "DIL") + text(LHC->AktualniPorostVzdy(), "POR")
           + text(LHC->AktualniPorostniSkupinaVzdy(), "PSK") + text(LHC->AktualniEtazVzdy(), "ETAZ");
}

QString TLHCPrezCele::GetZkrUznDr()
{
    auto* seznam = dynamic_cast<framework::TEntity*>(SeznamUznDr);
    // A missing list reads as the text "nil", which keeps it distinct from an existing but empty
    // list, which reads as an empty text.
    if (!seznam)
        return QStringLiteral("nil");
    QStringList jmena;
    for (int i = 0; i < seznam->Count(); ++i) {
        const QString jmeno = seznam->Element(i)->GetName();
        // A repeated name is kept once, at its first place: A, B, A gives "A,B".
        if (!jmena.contains(jmeno))
            jmena << jmeno;
    }
    return jmena.join(QLatin1Char(','));
}

namespace {

// The members of a set in list order, each made current before `krok`. The
// members are taken as they were when the walk reached the set, so a level
// that a visit creates (a read in mode always) is not walked.
template <class T, class F>
void ProjdiClenyMnoziny(const std::vector<T*>& cleny, TLesniMnozina* mnozina, F krok)
{
    for (T* clen : cleny) {
        // Must come before the step, because the step reads the row through the current members.
        // The last member stays current after the loop.
        mnozina->SetAktualniPrvek(clen);
        krok(clen);
    }
}

// Visits the members of the set, or calls `prazdna` once when it has none.
template <class T, class F, class G>
void ProjdiNeboJednou(TLesniMnozina* mnozina, F krok, G prazdna)
{
    // With no members only `prazdna` runs, as the walk below then has nothing to visit.
    const std::vector<T*> cleny = Cleny<T>(mnozina);
    if (cleny.empty())
        prazdna();
    ProjdiClenyMnoziny(cleny, mnozina, krok);
}

} // namespace

// Calls `krok` once for each deepest position. A storey with two species, the first with two
// damage rows and the second with none, gives 2 + 1 = 3 calls. A stand without groups still gives
// one call, while a section without stands gives none. The members that were current before the
// walk are not restored.
void TLHCPrezCele::ProjdiPozice(const std::function<void()>& krok)
{
    TOddeleni* odd = LHC ? LHC->AktualniOddeleniKdyzJe() : nullptr;
    if (!odd)
        return; // the walk needs a current compartment
    ProjdiClenyMnoziny(Cleny<TDilec>(odd->DilecMN()), odd->DilecMN(), [&](TDilec* dil) {
        ProjdiClenyMnoziny(Cleny<TPorost>(dil->GetPorostMN()), dil->GetPorostMN(), [&](TPorost* por) {
            ProjdiNeboJednou<TPorostniSkupina>(por->GetPorostniSkupinaMN(), [&](TPorostniSkupina* psk) {
                ProjdiNeboJednou<TEtaz>(psk->GetEtazMN(), [&](TEtaz* etaz) {
                    ProjdiNeboJednou<TDrevina>(etaz->GetDrevinaMN(), [&](TDrevina* dr) {
                        ProjdiNeboJednou<TPoskozeni>(dr->PoskozeniMN(), [&](TPoskozeni*) { krok(); }, krok);
                    }, krok);
                }, krok);
            }, krok);
            // The land rows come after the groups of the same stand, and an empty set here adds no
            // call.
            ProjdiClenyMnoziny(Cleny<TBezlesi>(por->GetBezlesiMN()), por->GetBezlesiMN(), [&](TBezlesi*) { krok(); });
            ProjdiClenyMnoziny(Cleny<TJinyPozemek>(por->GetJinyPozemekMN()), por->GetJinyPozemekMN(),
                               [&](TJinyPozemek*) { krok(); });
            ProjdiClenyMnoziny(Cleny<TOstatni>(por->GetOstatniMN()), por->GetOstatniMN(), [&](TOstatni*) { krok(); });
        });
    });
}

void TLHCPrezCele::NastavVlastnostDlePodminky(const QString& podminka, const QString& vlastnost,
                                              const QString& hodnota)
{
    if (!LHC || !LHC->AktualniOddeleniKdyzJe())
        return;
    // Built once and owned here for the whole walk, then evaluated anew at each position.
    framework::TOwned<framework::TCondition> p = dialogs::CreateCondition(podminka);
    ProjdiPozice([&] {
        // The test and the write alternate, so a value written at one position can change the
        // outcome at later ones. A property of a higher level is written again for each matching
        // position under it, for example three times for a storey with three matching species
        // rows.
        if (dialogs::ConditionHolds(this, p.get()))
            framework::SetPropText(this, vlastnost, hodnota);
    });
}

} // namespace forest
