/*
 * Deletes, finds and reloads single elements of a compartment in the module's tables. Deleting
 * works from the lowest child tables up to the row itself, so no child row is left without its
 * parent. Finding goes down from the owner's row and matches designations, leaving each table on
 * the row found. Reloading checks that the row exists, reads the whole compartment into a scratch
 * tree and moves over the members the element lacks. The functions share the positions and ranges
 * of the module's tables, so a call can move a table the caller was standing on.
 */
#include "storage/paradox98/jednotlive.h"

#include "forest/model/landrows.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "framework/kernel/errors.h"
#include "platform/db/field.h"
#include "platform/db/restructure.h"
#include "platform/db/table.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/tableset.h"

#include <vector>

namespace storage {

using platform::db::TTable;

namespace {

const QString kId = QStringLiteral("ID");

// Deletes every row of the child tables of `decl` below the row `id`.
void SmazDeti(TOvr98& ovr, const TTabulkaSady& decl, qint32 id)
{
    // The parent's ID leads the key of each child table, so a range with equal bounds selects the
    // children of one row.
    for (const TTabulkaSady* dite : PodrizeneTabulky(decl.Soubor)) {
        TTable& t = ovr.Tabulka(dite->Soubor);
        t.SetRange({id}, {id});
        // The IDs are collected before the recursion, so the walk is finished and its range lifted
        // before deeper calls set ranges of their own. A table without an ID column adds nothing
        // to the list, and its rows are still deleted below.
        std::vector<qint32> radky;
        for (t.First(); !t.Eof(); t.Next())
            if (platform::db::TField* f = t.FindField(kId))
                radky.push_back(qint32(f->AsInteger()));
        t.CancelRange();
        for (qint32 r : radky)
            SmazDeti(ovr, *dite, r);
        // Then the rows themselves, from the last one back.
        t.SetRange({id}, {id});
        // Each pass returns to the first row of the range and deletes it until the range is empty,
        // so the loop does not depend on where the table stands after a delete.
        for (t.First(); !t.Eof(); t.First())
            t.Delete();
        t.CancelRange();
    }
}

// Pairs a list of removed members with the table their rows are stored in. The list still belongs
// to the element.
struct TOdstraneny {
    forest::TLesniMnozina* Seznam;
    QString Soubor;
};

// The removed-member lists of an element that has removed members.
std::vector<TOdstraneny> Seznamy(forest::TObecnyLesniPrvek& e)
{
    // The type tests are independent of each other, not alternatives, because one element can own
    // several lists. A storey, for instance, contributes its removed species and its removed
    // afforestation rows.
    std::vector<TOdstraneny> seznamy;
    if (!e.GetMaSmazany())
        return seznamy;
    if (auto* odd = dynamic_cast<forest::TOddeleni*>(&e))
        seznamy.push_back({odd->SmazanyDilecMN(), QStringLiteral("DILEC.DB")});
    if (auto* dil = dynamic_cast<forest::TDilec*>(&e))
        seznamy.push_back({dil->GetSmazanyPorostMN(), QStringLiteral("POROST.DB")});
    if (auto* por = dynamic_cast<forest::TPorost*>(&e)) {
        seznamy.push_back({por->GetSmazanyPorostniSkupinaMN(), QStringLiteral("PS.DB")});
        seznamy.push_back({por->GetSmazanyBezlesiMN(), QStringLiteral("BEZLESI.DB")});
        seznamy.push_back({por->GetSmazanyJinyPozemekMN(), QStringLiteral("JINE_POZ.DB")});
        seznamy.push_back({por->GetSmazanyOstatniMN(), QStringLiteral("OST_POZ.DB")});
    }
    if (auto* psk = dynamic_cast<forest::TPorostniSkupina*>(&e))
        seznamy.push_back({psk->GetSmazanyEtazMN(), QStringLiteral("ETAZ.DB")});
    if (auto* etaz = dynamic_cast<forest::TEtaz*>(&e))
        seznamy.push_back({etaz->GetSmazanyDrevinaMN(), QStringLiteral("DREVINA.DB")});
    if (auto* p = dynamic_cast<forest::TLesniPrvek*>(&e)) {
        seznamy.push_back({p->GetSmazanyKategorie1MN(), QStringLiteral("PREKRYV.DB")});
        seznamy.push_back({p->GetSmazanyZvlStMN(), QStringLiteral("ZvlSt.DB")});
    }
    if (auto* etaz = dynamic_cast<forest::TEtaz*>(&e))
        seznamy.push_back({etaz->GetSmazanyZalesneniMN(), QStringLiteral("NAVRH.DB")});
    if (auto* dr = dynamic_cast<forest::TDrevina*>(&e))
        seznamy.push_back({dr->SmazanyPoskozeniMN(), QStringLiteral("POSKOZ.DB")});
    return seznamy;
}

} // namespace

// Deletes one row with everything below it. False means that the table is unknown, the ID is not
// positive or the row was not found.
bool SmazZaznamSPodrizenymi(TOvr98& ovr, const QString& soubor, qint32 id)
{
    const TTabulkaSady* decl = TabulkaSady(soubor);
    if (!decl || id <= 0)
        return false;
    TTable& t = ovr.Tabulka(decl->Soubor);
    // A range left by an earlier step could hide the row from Locate.
    t.CancelRange();
    // The row is looked up before its children are touched, so a missing row ends the call with
    // nothing deleted.
    if (!t.Locate(kId, {id}))
        return false;
    SmazDeti(ovr, *decl, id);
    // The table is positioned again because deleting the children may have moved it, and Delete
    // acts on whatever row is current.
    if (!t.Locate(kId, {id}))
        return false;
    t.Delete();
    return true;
}

// Deletes the stored rows of members removed in memory and frees those members. One failure does
// not stop the rest: the member stays in its list, a message is added and the result becomes
// false, so a later save tries it again.
bool SmazOdstraneneZaznamy(forest::TOddeleni& oddeleni, TOvr98& ovr, QStringList& zpravy)
{
    if (!oddeleni.GetMaSmazanyRekurz())
        return true;
    // The elements are gathered first, so that nothing is freed while the tree is being walked.
    std::vector<forest::TObecnyLesniPrvek*> prvky;
    ProjdiOddeleni(oddeleni, [&prvky](forest::TObecnyLesniPrvek& e) { prvky.push_back(&e); });
    bool vse = true;
    for (forest::TObecnyLesniPrvek* e : prvky) {
        for (const TOdstraneny& s : Seznamy(*e)) {
            // The members are copied out of the list because freeing one takes it out of the list,
            // which would shift the indexes of an ongoing loop.
            std::vector<forest::TObecnyLesniPrvek*> clenove;
            for (int i = 0; s.Seznam && i < s.Seznam->Count(); ++i)
                if (auto* c = dynamic_cast<forest::TObecnyLesniPrvek*>(s.Seznam->Element(i)))
                    clenove.push_back(c);
            for (forest::TObecnyLesniPrvek* c : clenove) {
                bool smazan = c->RId() <= 0; // never stored: nothing to delete
                if (!smazan) {
                    try {
                        smazan = SmazZaznamSPodrizenymi(ovr, s.Soubor, c->RId());
                    } catch (const std::exception& chyba) {
                        zpravy << QStringLiteral("Řádek %1 tabulky %2 nelze smazat: %3")
                                      .arg(c->RId())
                                      .arg(s.Soubor, framework::MessageOf(chyba));
                    }
                    if (!smazan)
                        zpravy << QStringLiteral("Smazaný prvek %1 nelze v tabulce %2 nalézt; zůstává k dalšímu uložení.")
                                      .arg(c->GetPropertyAsString(QStringLiteral("CeleOznaceni")).trimmed(), s.Soubor);
                }
                if (smazan)
                    framework::Free(c); // only what is gone from the table leaves the list
                else
                    vse = false;
            }
        }
    }
    return vse;
}

// Deletions come before the save. If a removed row could not be deleted, the save is not started
// and `chyba` receives the messages one per line. Rows deleted up to that point are not restored
// here.
bool UlozOddeleniSeSmazanymi(forest::TOddeleni& oddeleni, TOvr98& ovr, bool bezBarev, QString& chyba)
{
    QStringList zpravy;
    if (!SmazOdstraneneZaznamy(oddeleni, ovr, zpravy)) {
        chyba = zpravy.join(QLatin1Char('\n'));
        return false;
    }
    return UlozZmenyOddeleni_DB98(oddeleni, ovr, bezBarev, chyba);
}

// Removes only the stored rows; the compartment object stays with the caller. A compartment that
// was never stored has no positive ID and gives false.
bool SmazOddeleni_DB98(forest::TOddeleni& oddeleni, TOvr98& ovr)
{
    return SmazZaznamSPodrizenymi(ovr, QStringLiteral("ODDELENI.DB"), oddeleni.RId());
}

namespace {

// Drops the blanks wherever they stand, so "1 a" and "1a" count as the same designation. Upper and
// lower case still differ.
QString BezMezer(QString text) { return text.remove(QLatin1Char(' ')); }

QString Oznaceni(forest::TObecnyLesniPrvek& prvek)
{
    return prvek.GetPropertyAsString(QStringLiteral("CeleOznaceni")).trimmed();
}

// Walks the rows of `soubor` below the owner's row `vazba` for the one whose
// designation column equals `oznaceni` (blanks removed); the table then
// stands on it.
bool NajdiPodRodicem(TOvr98& ovr, const QString& soubor, const QString& sloupec, qint32 vazba, const QString& oznaceni)
{
    TTable& t = ovr.Tabulka(soubor);
    t.CancelRange();
    t.SetRange({vazba}, {vazba});
    qint32 id = -1;
    // The first match wins. The loop steps once more before it sees that `id` is set, so the table
    // is already past the match, and Locate below brings it back.
    for (t.First(); !t.Eof() && id < 0; t.Next())
        if (BezMezer(t.FieldByName(sloupec).AsString()) == BezMezer(oznaceni))
            id = qint32(t.FieldByName(kId).AsInteger());
    t.CancelRange();
    return id >= 0 && t.Locate(kId, {id});
}

// Whether `soubor` stands on the row of that ID.
bool StojiNa(TOvr98& ovr, const QString& soubor, qint32 id)
{
    // Lets a search skip the parent level when the table is already in place. At the end of the
    // table there is no row to compare.
    TTable& t = ovr.Tabulka(soubor);
    return !t.Eof() && t.FieldByName(kId).AsInteger() == id;
}

// The element that stands in `oddeleni` where `prvek` stands in its own
// compartment: subcompartment, stand and group found by designation.
forest::TDilec* Dvojce(forest::TOddeleni& oddeleni, forest::TDilec& dilec)
{
    // The lowest step of the look-up: the stand overload calls this one for its subcompartment,
    // and the group overload calls the stand one. IDs are not compared, only designations.
    for (forest::TDilec* d : forest::Cleny<forest::TDilec>(oddeleni.DilecMN()))
        if (BezMezer(d->DIL) == BezMezer(dilec.DIL))
            return d;
    return nullptr;
}
forest::TPorost* Dvojce(forest::TOddeleni& oddeleni, forest::TPorost& porost)
{
    forest::TDilec* dilec = porost.OwnerDilec();
    forest::TDilec* d = dilec ? Dvojce(oddeleni, *dilec) : nullptr;
    for (forest::TPorost* p : forest::Cleny<forest::TPorost>(d ? d->GetPorostMN() : nullptr))
        if (BezMezer(p->POR) == BezMezer(porost.POR))
            return p;
    return nullptr;
}
forest::TPorostniSkupina* Dvojce(forest::TOddeleni& oddeleni, forest::TPorostniSkupina& skupina)
{
    // The owners are resolved from the top down, so a group is matched only inside the counterpart
    // of its own stand. Groups of the same name in other stands are not considered.
    forest::TPorost* porost = skupina.OwnerPorost();
    forest::TPorost* p = porost ? Dvojce(oddeleni, *porost) : nullptr;
    for (forest::TPorostniSkupina* s : forest::Cleny<forest::TPorostniSkupina>(p ? p->GetPorostniSkupinaMN() : nullptr))
        if (BezMezer(s->PSK) == BezMezer(skupina.PSK))
            return s;
    return nullptr;
}

// Moves the members of `z` that `kam` lacks (by name) into `kam`.
void Prevezmi(forest::TLesniMnozina* z, forest::TLesniMnozina* kam)
{
    if (!z || !kam)
        return;
    // The members are listed first because moving them changes `z`. If `z` holds A, B and C and
    // `kam` already has B, then A and C move and B stays behind, so data already in memory is
    // never overwritten.
    std::vector<framework::TElement*> clenove;
    for (int i = 0; i < z->Count(); ++i)
        if (framework::TElement* e = z->Element(i); e && e->InheritsFrom(z->TridaPrvku()))
            clenove.push_back(e);
    for (framework::TElement* e : clenove)
        if (!kam->FindElementByName(e->Name())) {
            // The element leaves its old list before it enters the new one, so it never belongs to
            // both.
            z->SetElementToRemove(e);
            kam->SetNextElement(e);
        }
}

// Loads the element's compartment afresh from the tables into a scratch
// header and hands `prevezmi` the element standing there in its place. The
// compartment table keeps its position for the sequential reading.
template <class T, class F>
bool NactiZeZdroje(T& prvek, TOvr98& ovr, bool bezBarev, QStringList& zpravy, F&& prevezmi)
{
    forest::TOddeleni* oddeleni = prvek.OwnerOddeleni();
    forest::TLHC* lhc = oddeleni ? oddeleni->OwnerLHC() : nullptr;
    if (!oddeleni)
        return false;
    TTable& t = ovr.Tabulka(QStringLiteral("ODDELENI.DB"));
    const int pozice = t.RecNo();
    // The scratch header owns what is read below it. Whatever `prevezmi` does not move out is
    // released with it on return.
    framework::TOwned<forest::TLHC> pomocna(new forest::TLHCMoje);
    // The loaded compartment needs the ID of its unit. Without a header object above it, the
    // compartment's own link to the unit is used.
    pomocna->SetRId(lhc ? lhc->RId() : oddeleni->Vazba());
    forest::TOddeleni* nactene =
        NactiOddeleniCislo_DB98(QString::number(oddeleni->ODD), *pomocna, ovr, bezBarev, zpravy);
    // Restored before any test of the result, so the position is kept also when the load found
    // nothing. RecNo values of 0 or less name no row to return to.
    if (pozice > 0)
        t.SetRecNo(pozice);
    T* dvojce = nactene ? Dvojce(*nactene, prvek) : nullptr;
    if (!dvojce)
        return false;
    // Must run while the scratch header is alive, since the counterpart belongs to it. The element
    // is marked as fully loaded only afterwards.
    prevezmi(*dvojce);
    prvek.JeNactenCely = true;
    return true;
}

} // namespace

// Uses the ID of the owning compartment and not the position of the compartment table. On success
// DILEC.DB stands on the row, which the search for a stand relies on.
bool NajdiZaznamDilce(TOvr98& ovr, forest::TDilec& dilec, QStringList& zpravy)
{
    forest::TOddeleni* oddeleni = dilec.OwnerOddeleni();
    if (oddeleni && NajdiPodRodicem(ovr, QStringLiteral("DILEC.DB"), QStringLiteral("DIL"), oddeleni->RId(), dilec.DIL))
        return true;
    zpravy << QStringLiteral("Dílec %1 nelze nalézt.").arg(Oznaceni(dilec));
    return false;
}

bool NajdiZaznamPorostu(TOvr98& ovr, forest::TPorost& porost, QStringList& zpravy)
{
    forest::TDilec* dilec = porost.OwnerDilec();
    if (!dilec)
        return false;
    // The subcompartment is searched only if its table is not already on the right row. If that
    // search fails, it has added its own message, so none is added here for the stand.
    if (!StojiNa(ovr, QStringLiteral("DILEC.DB"), dilec->RId()) && !NajdiZaznamDilce(ovr, *dilec, zpravy))
        return false;
    if (NajdiPodRodicem(ovr, QStringLiteral("POROST.DB"), QStringLiteral("POR"), dilec->RId(), porost.POR))
        return true;
    zpravy << QStringLiteral("Porost %1 nelze nalézt.").arg(Oznaceni(porost));
    return false;
}

bool NajdiZaznamSkupiny(TOvr98& ovr, forest::TPorostniSkupina& skupina, QStringList& zpravy)
{
    forest::TPorost* porost = skupina.OwnerPorost();
    if (!porost)
        return false;
    // The same step one level down: a missing stand can in turn start the search for its
    // subcompartment, and only the level that failed reports it.
    if (!StojiNa(ovr, QStringLiteral("POROST.DB"), porost->RId()) && !NajdiZaznamPorostu(ovr, *porost, zpravy))
        return false;
    if (NajdiPodRodicem(ovr, QStringLiteral("PS.DB"), QStringLiteral("PSK"), porost->RId(), skupina.PSK))
        return true;
    zpravy << QStringLiteral("Porostní skupinu %1 nelze nalézt.").arg(Oznaceni(skupina));
    return false;
}

bool NactiDilecZeZdroje(forest::TDilec& dilec, TOvr98& ovr, bool bezBarev, QStringList& zpravy)
{
    // The row is checked first, so the costly reading of the whole compartment is skipped when the
    // subcompartment is not in the table.
    return NajdiZaznamDilce(ovr, dilec, zpravy) &&
           NactiZeZdroje(dilec, ovr, bezBarev, zpravy,
                         [&dilec](forest::TDilec& z) { Prevezmi(z.GetPorostMN(), dilec.GetPorostMN()); });
}

bool NactiPorostZeZdroje(forest::TPorost& porost, TOvr98& ovr, bool bezBarev, QStringList& zpravy)
{
    return NajdiZaznamPorostu(ovr, porost, zpravy) &&
           NactiZeZdroje(porost, ovr, bezBarev, zpravy, [&porost](forest::TPorost& z) {
               Prevezmi(z.GetPorostniSkupinaMN(), porost.GetPorostniSkupinaMN());
               Prevezmi(z.GetBezlesiMN(), porost.GetBezlesiMN());
               Prevezmi(z.GetJinyPozemekMN(), porost.GetJinyPozemekMN());
               Prevezmi(z.GetOstatniMN(), porost.GetOstatniMN());
               Prevezmi(z.GetKategorie1MN(), porost.GetKategorie1MN());
               Prevezmi(z.GetZvlStMN(), porost.GetZvlStMN());
               // The text follows the same rule as the members: what is already in memory wins,
               // and the stored text only fills an empty one.
               if (porost.PorText()->Lines.isEmpty())
                   porost.PorText()->Lines = z.PorText()->Lines;
           });
}

bool NactiSkupinuZeZdroje(forest::TPorostniSkupina& skupina, TOvr98& ovr, bool bezBarev, QStringList& zpravy)
{
    return NajdiZaznamSkupiny(ovr, skupina, zpravy) &&
           NactiZeZdroje(skupina, ovr, bezBarev, zpravy, [&skupina](forest::TPorostniSkupina& z) {
               Prevezmi(z.GetEtazMN(), skupina.GetEtazMN());
               if (skupina.PSK_TEXT.isEmpty())
                   skupina.PSK_TEXT = z.PSK_TEXT;
           });
}

// Adds both columns to PS.DB when StareOzn is missing. The presence of StareOzn alone decides, so
// a second call changes nothing and returns true.
bool DoplnSloupecStareOzn(TOvr98& ovr, QString& chyba)
{
    TTable& ps = ovr.Tabulka(QStringLiteral("PS.DB"));
    if (ps.FindField(QStringLiteral("StareOzn")))
        return true;
    // The path is read while the table is still open, and the table is closed because its file is
    // about to be restructured.
    const QString cesta = ps.FilePath();
    ps.Close();
    bool hotovo = true;
    try {
        using platform::db::TAlterOperation;
        platform::db::AlterTable(cesta, {TAlterOperation::Add(TSloupecSady{QStringLiteral("StareOzn"), 'A', 25}.Definice()),
                                         TAlterOperation::Add(TSloupecSady{QStringLiteral("StareOzn_br"), 'I'}.Definice())});
    } catch (const std::exception& e) {
        chyba = QStringLiteral("Do tabulky PS.DB nelze doplnit sloupec StareOzn: %1").arg(framework::MessageOf(e));
        hotovo = false;
    }
    // Opened again after a failure too, because the rest of the module expects PS.DB to be open.
    ps.Open();
    return hotovo;
}

// Links every compartment row to the first row of LHC.DB, so it suits only a database that holds a
// single unit. It returns false when LHC.DB has no row.
bool OpravVazbyOddeleni(TOvr98& ovr)
{
    TTable& lhc = ovr.Tabulka(QStringLiteral("LHC.DB"));
    lhc.First();
    if (lhc.Eof())
        return false;
    platform::db::TField& id = lhc.FieldByName(kId);
    // A null ID could not serve as a link, so it is stored as 0 before the compartments are
    // compared with it.
    if (id.IsNull()) {
        lhc.Edit();
        id.SetAsInteger(0);
        lhc.Post();
    }
    const qint64 vazba = id.AsInteger();
    // VAZBA leads the key: the rows are collected first so that changing it
    // never moves the walk.
    TTable& odd = ovr.Tabulka(QStringLiteral("ODDELENI.DB"));
    odd.CancelRange();
    std::vector<qint32> radky;
    for (odd.First(); !odd.Eof(); odd.Next())
        radky.push_back(qint32(odd.FieldByName(kId).AsInteger()));
    // Each row is found again by its ID, and only rows with a different link are written. With
    // unit ID 5, a row linked to 5 is left alone and one linked to 0 is changed.
    for (qint32 r : radky)
        if (odd.Locate(kId, {r}) && odd.FieldByName(QStringLiteral("VAZBA")).AsInteger() != vazba) {
            odd.Edit();
            odd.FieldByName(QStringLiteral("VAZBA")).SetAsInteger(vazba);
            odd.Post();
        }
    odd.First();
    return true;
}

} // namespace storage
