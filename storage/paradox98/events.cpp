// The handlers that keep a unit's tables consistent while programs write
// them: defaults of new proposal and damage rows, rounded areas, refused
// afforestation and damage rows, and the proposal views limited to the
// current storey.
#include "storage/paradox98/ovr98.h"

#include "dialogs/species/speciesgroups.h"
#include "dialogs/tables/tablehelpers.h"
#include "dialogs/utils/numberhelpers.h"
#include "platform/db/types.h"
#include "platform/ui/interaction.h"

namespace storage {

using platform::db::TTable;

namespace {

const QString kEtaz = QStringLiteral("ETAZ.DB");
const QString kDrevina = QStringLiteral("DREVINA.DB");
const QString kPoskoz = QStringLiteral("POSKOZ.DB");
const QString kId = QStringLiteral("ID.DB");

// A missing column or a null value is left as it is, so an area that was not entered does not turn
// into 0.
void Zaokrouhli(TTable& t, const char* pole)
{
    platform::db::TField* f = t.FindField(QLatin1String(pole));
    if (f && !f->IsNull())
        f->SetAsFloat(dialogs::Round2(f->AsFloat()));
}

QString Text(TTable& t, const char* pole)
{
    platform::db::TField* f = t.FindField(QLatin1String(pole));
    return f ? f->AsString() : QString();
}

} // namespace

// Limits the proposal views to the rows of the current storey. It runs as the RozsahNavrhu hook,
// through NastavRozsahy, and skips views that are missing or not open, which is why the views'
// AfterOpen handlers call the step again.
void NastavRozsahyNavrhu(TOvr98& ovr)
{
    TTable* etaz = ovr.NajdiTabulku(kEtaz);
    // Without a current storey the key is -1, so the views move to the rows under -1 instead of
    // keeping the range of the storey shown before.
    const QVariant vazba = etaz && etaz->Active() && !etaz->IsEmpty() ? etaz->FieldByName(QStringLiteral("ID")).Value()
                                                                      : QVariant(-1);
    for (const TPohledNavrhu& p : PohledyNavrhu()) {
        TTable* t = ovr.NajdiTabulku(p.Komponenta);
        if (!t || !t->Active())
            continue;
        // The bounds cover the owner, the kind of work and the row ID. The ID runs from 0 to
        // kNejvyssiID so that no row of the first or last kind is cut off.
        t->SetRange({vazba, p.DruhOd, 0}, {vazba, p.DruhDo, TOvr98::kNejvyssiID});
    }
    // The view of every kind of the storey.
    if (TTable* t = ovr.NajdiTabulku(QStringLiteral("Tb_navrh1")); t && t->Active())
        t->SetRange({vazba}, {vazba});
}

void TOvr98::NastavRozsahy()
{
    if (RozsahNavrhu)
        RozsahNavrhu(*this);
}

// Connects the handlers of the tables and finishes with the species group, which
// PripojUdalostiDrevin can switch off and on again on its own. The range hook is set first because
// the AfterOpen handlers reach the ranges through it.
void TOvr98::PripojUdalosti()
{
    RozsahNavrhu = NastavRozsahyNavrhu;
    // Every post reaches the disk before it returns (the dataset layer);
    // what stays is the counter's pending edit, posted after the rows that
    // took their IDs from it.
    auto postId = [this](TTable&) {
        if (TTable* id = NajdiTabulku(kId))
            dialogs::UlozPokudEdituje(*id);
    };
    for (const TPohledNavrhu& p : PohledyNavrhu())
        if (p.Komponenta != QLatin1String("TB_Pror"))
            Tabulka(p.Komponenta).AfterPost = postId;
    Tabulka(QStringLiteral("TB_ZAL")).AfterOpen = [this](TTable&) { NastavRozsahy(); };
    Tabulka(QStringLiteral("TB_ZAL")).AfterInsert = [this](TTable& t) {
        if (PoVlozeniZalesneni)
            PoVlozeniZalesneni(t);
    };
    // A row passes when its kind is 1 to 5 and its species code is empty or outside group 14. Kind
    // 3 with a group 14 species is refused with a warning, and kind 7 is refused without one.
    Tabulka(QStringLiteral("TB_ZAL")).BeforePost = [this](TTable& t) {
        Zaokrouhli(t, "N_Plocha");
        const int druh = int(t.FieldByName(QStringLiteral("N_Druh_vykonu")).AsInteger());
        const QString kod = t.FieldByName(QStringLiteral("N_Zkratka_dreviny")).AsString().trimmed();
        const bool druhZalesneni = druh >= 1 && druh <= 5;
        if (druhZalesneni && (kod.isEmpty() || dialogs::SkupinaRTDreviny(kod) != 14))
            return;
        if (druhZalesneni)
            platform::Ui().Warn(QStringLiteral("Chybně zales.dřevina %1%2%3 %4 \"%5\"")
                                    .arg(Text(Tabulka(QStringLiteral("ODDELENI.DB")), "ODD").trimmed(),
                                         Text(Tabulka(QStringLiteral("DILEC.DB")), "DIL").trimmed(),
                                         Text(Tabulka(QStringLiteral("POROST.DB")), "POR").trimmed(),
                                         Text(Tabulka(kEtaz), "ETAZ").trimmed(), kod));
        // The refused values are discarded first, then the row the table falls back to is opened
        // for editing if there is one. Abort comes last because it leaves the handler and keeps
        // the post from going through.
        t.Cancel();
        if (!dialogs::IsDataSetEmpty(t))
            t.Edit();
        platform::db::Abort();
    };

    TTable& ps = Tabulka(QStringLiteral("PS.DB"));
    // A group saved without a designation gets "vv", so the PSK column is never posted blank from
    // here.
    ps.BeforePost = [](TTable& t) {
        platform::db::TField& psk = t.FieldByName(QStringLiteral("PSK"));
        if (psk.AsString().trimmed().isEmpty())
            psk.SetAsString(QStringLiteral("vv"));
        for (const char* pole : {"PSK_P0", "PSK_V", "PSK_P"})
            Zaokrouhli(t, pole);
    };
    TTable& etaz = Tabulka(kEtaz);
    etaz.BeforePost = [](TTable& t) {
        for (const char* pole : {"ETAZ_PP", "ETAZ_PS"})
            Zaokrouhli(t, pole);
    };
    // The views follow the storey as the rows of a detail follow their
    // master: a move, an edit or a post of the storey marks their ranges
    // stale, and the range step runs when a view is next taken from the
    // module (so that walking and saving the storeys costs nothing here).
    auto zastaraly = [this](TTable&) { rozsahZastaraly_ = true; };
    etaz.BeforeEdit = zastaraly;
    etaz.AfterEdit = zastaraly;
    etaz.AfterPost = zastaraly;
    etaz.AfterScroll = zastaraly;
    PripojUdalostiDrevin(true);
}

// Switches the handlers of the species, felling and damage tables on or off. It clears them before
// setting anything, so repeated calls with the same argument end in the same state.
// TBezUdalostiDrevin uses it to silence the tables for the length of a scope.
void TOvr98::PripojUdalostiDrevin(bool pripojit)
{
    udalostiDrevin_ = pripojit;
    TTable& drevina = Tabulka(kDrevina);
    TTable& navrh = Tabulka(QStringLiteral("TB_NAVRH"));
    TTable& tezba = Tabulka(QStringLiteral("TB_TEZOB"));
    TTable& poskoz = Tabulka(kPoskoz);
    for (TTable* t : {&drevina, &navrh, &tezba, &poskoz}) {
        t->BeforeInsert = nullptr;
        t->AfterInsert = nullptr;
        t->BeforePost = nullptr;
        t->AfterOpen = nullptr;
        // The damage table's AfterPost is never set in this function, so it is not cleared either.
        if (t != &poskoz)
            t->AfterPost = nullptr;
    }
    // Set before the early return on purpose: even with the other handlers off, a posted proposal
    // must still save the counter edit its ID came from.
    navrh.AfterPost = tezba.AfterPost = [this](TTable&) {
        if (TTable* id = NajdiTabulku(kId))
            dialogs::UlozPokudEdituje(*id);
    };
    if (!pripojit)
        return;

    auto rozsah = [this](TTable&) { NastavRozsahy(); };
    drevina.AfterOpen = navrh.AfterOpen = tezba.AfterOpen = rozsah;

    // A row left without its species code is dropped before a new one.
    auto smazPrazdny = [](const char* pole, bool tise) {
        // Runs before an insert and looks at the row the table stands on. With `tise` set a failed
        // delete is swallowed and the insert goes on; otherwise the exception leaves the handler
        // and stops the insert.
        return [pole, tise](TTable& t) {
            if (!t.Active() || dialogs::IsDataSetEmpty(t) || !Text(t, pole).trimmed().isEmpty())
                return;
            try {
                t.Delete();
            } catch (const platform::db::EDatabaseError&) {
                if (!tise)
                    throw;
            }
        };
    };
    drevina.BeforeInsert = smazPrazdny("DR_ZKR", false);
    tezba.BeforeInsert = smazPrazdny("N_Zkratka_dreviny", false);
    navrh.BeforeInsert = smazPrazdny("N_Zkratka_dreviny", true);

    // A new felling proposal of the current species fills itself and takes
    // its ID.
    auto novyNavrh = [this](int druh) {
        // Fills the new row from the current storey and the current species, so both tables must
        // already stand on the right rows. The ID is assigned last because PridelID posts the row,
        // and everything written before is stored with it. The row is in edit state afterwards.
        return [this, druh](TTable& t) {
            TTable& etaz = Tabulka(kEtaz);
            t.FieldByName(QStringLiteral("Vazba")).SetAsString(etaz.FieldByName(QStringLiteral("ID")).AsString());
            t.FieldByName(QStringLiteral("N_Zkratka_dreviny")).SetAsString(Tabulka(kDrevina).FieldByName(QStringLiteral("DR_ZKR")).AsString());
            t.FieldByName(QStringLiteral("N_Druh_vykonu")).SetAsString(QString::number(druh));
            // Only kind 11 looks at the age. At age 40 it gets urgency 1, at 41 it gets 2, and
            // kind 10 gets 2 at any age.
            const bool mlady = etaz.FieldByName(QStringLiteral("VEK")).AsInteger() <= 40;
            t.FieldByName(QStringLiteral("N_Nalehavost")).SetAsString(druh == 11 && mlady ? QStringLiteral("1") : QStringLiteral("2"));
            t.FieldByName(QStringLiteral("N_Objem")).SetAsString(QStringLiteral("0"));
            t.FieldByName(QStringLiteral("N_Plocha")).SetAsString(QStringLiteral("0"));
            t.FieldByName(QStringLiteral("Pocet_Zasahu")).SetAsString(QStringLiteral("1"));
            t.FieldByName(QStringLiteral("Duvod")).SetAsString(QStringLiteral("0"));
            if (druh == 10)
                t.FieldByName(QStringLiteral("ZpZadTV")).SetAsString(QStringLiteral("1"));
            PridelID(t, QStringLiteral("NAVRH"));
        };
    };
    tezba.AfterInsert = novyNavrh(10);
    navrh.AfterInsert = novyNavrh(11);

    drevina.AfterInsert = [this](TTable& t) {
        if (PoVlozeniDreviny)
            PoVlozeniDreviny(t);
    };
    // Each species of a storey that has felling proposals gets its own.
    drevina.AfterPost = [this](TTable&) {
        const int drevin = PocetDrevinEtaze();
        for (TTable* v : {&Tabulka(QStringLiteral("TB_NAVRH")), &Tabulka(QStringLiteral("TB_TEZOB"))}) {
            const int navrhu = v->RecordCount();
            if (navrhu >= 1 && navrhu < drevin)
                v->Insert();
        }
        if (TTable* id = NajdiTabulku(kId))
            dialogs::UlozPokudEdituje(*id);
    };

    // Ties the new damage row to the current species, which JeDuplicitniPoskozeni later reads back
    // as the first part of its key.
    poskoz.AfterInsert = [this](TTable& t) {
        t.FieldByName(QStringLiteral("Vazba")).SetAsString(Tabulka(kDrevina).FieldByName(QStringLiteral("ID")).AsString());
    };
    // One damage kind once per species: a second row of that kind is
    // cancelled, the stored row stays.
    poskoz.BeforePost = [this](TTable& t) {
        if (!JeDuplicitniPoskozeni(t))
            return;
        platform::Ui().Warn(QStringLiteral(
            "U jedné dřeviny se nemůže vyskytovat dvakrát stejny druh poškozeni. Ruším poslední řádek."));
        // Cancel drops the pending row, and Abort then keeps the post that called this handler
        // from continuing.
        t.Cancel();
        platform::db::Abort();
    };
}

// Counts through a separate read-only table, so the position and range of the module's own species
// table stay untouched and its handlers do not fire. The table is created on first use and stays
// open for later calls.
int TOvr98::PocetDrevinEtaze()
{
    TTable& etaz = Tabulka(kEtaz);
    if (etaz.IsEmpty())
        return 0;
    if (!pocitadlo_) {
        pocitadlo_ = std::make_unique<TTable>(QStringLiteral("DREVINA"));
        pocitadlo_->SetDatabaseName(adresar_);
        pocitadlo_->SetTableName(kDrevina);
        pocitadlo_->SetReadOnly(true);
    }
    if (!pocitadlo_->Active())
        pocitadlo_->Open();
    const QVariant id = etaz.FieldByName(QStringLiteral("ID")).Value();
    // Equal bounds on the leading key column leave just the species of this storey. The range is
    // set on each call because the storey may have changed.
    pocitadlo_->SetRange({id}, {id});
    return pocitadlo_->RecordCount();
}

// Looks for a stored row with the same species and damage kind. It uses its own cursor because `t`
// is in the middle of a post and must not be moved.
bool TOvr98::JeDuplicitniPoskozeni(TTable& t)
{
    const QVariant vazba = t.FieldByName(QStringLiteral("Vazba")).Value();
    const QVariant druh = t.FieldByName(QStringLiteral("Druh_poskozeni")).Value();
    TTable kontrola;
    kontrola.SetDatabaseName(adresar_);
    kontrola.SetTableName(kPoskoz);
    kontrola.SetReadOnly(true);
    kontrola.Open();
    if (!kontrola.FindKey({vazba, druh}))
        return false;
    // Editing the stored row itself is no duplicate.
    return t.State() == platform::db::TDataSetState::dsInsert || kontrola.RowId() != t.RowId();
}

// Takes the next number of the counter, stores the row under it and reopens the row, so the caller
// can go on writing fields. The Post in between runs the table's own post handlers, including the
// one that saves the counter.
void TOvr98::PridelID(TTable& t, const QString& citac)
{
    const qint32 id = NoveID(citac);
    if (t.State() != platform::db::TDataSetState::dsInsert && t.State() != platform::db::TDataSetState::dsEdit)
        t.Edit();
    t.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
    t.Post();
    // A view can come out empty after the post, for example when the row lies outside its range,
    // and then there is no row to edit.
    if (t.IsEmpty())
        throw platform::db::EDatabaseError(
            QStringLiteral("Po přidání ID nejsou v tabulce \"%1\" žádné řádky.").arg(t.Name()));
    t.Edit();
}

// Remembers whether the handlers were connected. A guard nested inside another finds them off and
// does nothing, so only the outermost one connects them again.
TBezUdalostiDrevin::TBezUdalostiDrevin(TOvr98& ovr) : ovr_(ovr), byly_(ovr.UdalostiDrevinPripojeny())
{
    if (byly_)
        ovr_.PripojUdalostiDrevin(false);
}

TBezUdalostiDrevin::~TBezUdalostiDrevin()
{
    // Connecting goes through the module's tables, so it is skipped once the module has been
    // closed.
    if (byly_ && ovr_.Otevreny())
        ovr_.PripojUdalostiDrevin(true);
}

} // namespace storage
