/*
 * Copies a tree of rows from one table set to another, parent before child, because each child
 * stores the new ID of its parent in VAZBA. The Nahraj methods for single elements walk down the
 * levels: Usad settles whether the element is copied, merged or skipped, its target ID goes to the
 * next level as the parent, and Dokonci comes last. The Zajisti methods supply the target parents
 * when just a lower element is wanted. NahrajVsechnaData runs the same walk with caches that hold
 * for that run alone.
 */
#include "programs/nivelka/kopie/kopirovani.h"

#include "dialogs/utils/designations.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "storage/paradox98/jednotlive.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/tableset.h"

namespace nivelka {

using platform::db::TTable;

namespace {

const QString kOddeleni = QStringLiteral("ODDELENI.DB");
const QString kDilec = QStringLiteral("DILEC.DB");
const QString kPorost = QStringLiteral("POROST.DB");
const QString kSkupina = QStringLiteral("PS.DB");
const QString kPorPozn = QStringLiteral("POR_POZN.DB");
const QString kPrekryv = QStringLiteral("PREKRYV.DB");
const QString kZvlSt = QStringLiteral("ZvlSt.DB");
const QString kPsPozn = QStringLiteral("PS_POZN.DB");
const QString kEtaz = QStringLiteral("ETAZ.DB");
const QString kDrevina = QStringLiteral("DREVINA.DB");
const QString kPoskoz = QStringLiteral("POSKOZ.DB");
const QString kNavrh = QStringLiteral("NAVRH.DB");
const QString kId = QStringLiteral("ID");
const QString kVazba = QStringLiteral("VAZBA");

// Blanks around the number are ignored, so " 12 " gives 12; text such as "12a" gives no value,
// which keeps it apart from a real 0.
std::optional<int> Cislo(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Takes off one blank at most, so a text ending in two keeps one of them.
QString BezKoncoveMezery(QString text)
{
    if (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// The stand-group designation part by part as AlignPSK aligns it, each part
// followed by a separator without its trailing blank.
QString AlignPSKPart(const QString& text)
{
    // A backslash separates parts just as a slash does, and the parts are always joined again with
    // a slash.
    QStringList casti = QString(text).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    for (qsizetype i = 0; i < casti.size(); ++i) {
        casti[i] = dialogs::AlignedCode3(casti[i]);
        if (i + 1 < casti.size())
            casti[i] = BezKoncoveMezery(casti[i]);
    }
    return casti.join(QLatin1Char('/'));
}

} // namespace

TKopirovani::TKopirovani(storage::TOvr98& odkud, storage::TOvr98& kam, TRozhodovani& rozhodovani)
    : odkud_(odkud), kam_(kam), rozhodovani_(rozhodovani), radky_(rozhodovani)
{
    TTable& lhc = kam_.Tabulka(QStringLiteral("LHC.DB"));
    lhc.First();
    // The ID of the first row is read once here and becomes the parent of every compartment copied
    // later.
    if (!lhc.Eof())
        lhcId_ = qint32(lhc.FieldByName(kId).AsInteger());
}

bool TKopirovani::MaRadekLHC(storage::TOvr98& kam) { return !kam.Tabulka(QStringLiteral("LHC.DB")).IsEmpty(); }

QString TKopirovani::Oznaceni(const TUroven& uroven, const TZaznam& zaznam)
{
    // The values of a row are held by the field index of the source table. A source without the
    // column gives an empty designation instead of failing.
    const platform::db::TField* f = odkud_.Tabulka(uroven.Tabulka).FindField(uroven.Sloupec);
    return f ? zaznam.Hodnoty[size_t(f->Index())].toString() : QString();
}

// Compartments compare as numbers, so "07" finds 7, and their parent is ignored. Lower levels
// compare the exact text, padding included, among the rows of one parent. With duplicates the
// first row read wins.
qint32 TKopirovani::NajdiVCili(const TUroven& uroven, qint32 rodic, const QString& oznaceni)
{
    TTable& t = kam_.Tabulka(uroven.Tabulka);
    const platform::db::TField& sloupec = t.FieldByName(uroven.Sloupec);
    const platform::db::TField& id = t.FieldByName(kId);
    qint32 nalezeno = 0;
    if (uroven.Druh == TDruhUrovne::Oddeleni) {
        const std::optional<int> cislo = Cislo(oznaceni);
        if (celaData_ && cislo) {
            // The whole copy looks each compartment up in the target's
            // compartments read once (and those it copies).
            if (!oddeleniCile_) {
                oddeleniCile_.emplace();
                t.CancelRange();
                // try_emplace keeps the first ID seen for a number, the same row at which the
                // plain scan below would stop.
                for (t.First(); !t.Eof(); t.Next())
                    if (!sloupec.IsNull())
                        oddeleniCile_->try_emplace(int(sloupec.AsInteger()), qint32(id.AsInteger()));
            }
            const auto it = oddeleniCile_->find(*cislo);
            return it == oddeleniCile_->end() ? 0 : it->second;
        }
        // A range still set on the table would hide compartments from the scan.
        t.CancelRange();
        // Text that is no number ends the loop before its first step, so nothing is found.
        for (t.First(); cislo && !t.Eof() && !nalezeno; t.Next())
            if (!sloupec.IsNull() && sloupec.AsInteger() == *cislo)
                nalezeno = qint32(id.AsInteger());
        return nalezeno;
    }
    t.SetRange({rodic}, {rodic});
    for (t.First(); !t.Eof() && !nalezeno; t.Next())
        if (sloupec.AsString() == oznaceni)
            nalezeno = qint32(id.AsInteger());
    // Tabulka hands out a reference to the table, so a range left on it would also narrow what the
    // next user reads.
    t.CancelRange();
    return nalezeno;
}

// Matches by the same rules as NajdiVCili, but returns the whole row, since its values are needed
// for copying and its ID for finding the children.
std::optional<TZaznam> TKopirovani::NajdiVeZdroji(const TUroven& uroven, qint32 rodic, const QString& oznaceni)
{
    TTable& t = odkud_.Tabulka(uroven.Tabulka);
    const platform::db::TField& sloupec = t.FieldByName(uroven.Sloupec);
    if (uroven.Druh == TDruhUrovne::Oddeleni) {
        const std::optional<int> cislo = Cislo(oznaceni);
        t.CancelRange();
        for (t.First(); cislo && !t.Eof(); t.Next())
            if (!sloupec.IsNull() && sloupec.AsInteger() == *cislo)
                return AktualniZaznam(t);
        return std::nullopt;
    }
    for (TZaznam& z : RadkyPod(t, rodic))
        if (z.Hodnoty[size_t(sloupec.Index())].toString() == oznaceni)
            return std::move(z);
    return std::nullopt;
}

// Looks a table up once and afterwards renews just the field positions, when the serial of the
// target's fields has changed. The entries live in a std::map, so a reference to one stays valid
// while others are added.
TKopirovani::TTabulkaKopie& TKopirovani::Kopie(const QString& soubor)
{
    TTabulkaKopie& k = kopie_[soubor];
    if (!k.Decl) {
        k.Decl = storage::TabulkaSady(soubor);
        k.Zdroj = &odkud_.Tabulka(soubor);
        k.Cil = &kam_.Tabulka(soubor);
    }
    if (k.Serial != k.Cil->FieldsSerial()) {
        // The target table opened again (a column added): its fields anew.
        k.Serial = k.Cil->FieldsSerial();
        // -1 stands for a column the target does not have, or for a name the declaration leaves
        // empty.
        auto index = [&](const QString& jmeno) {
            const platform::db::TField* f = jmeno.isEmpty() ? nullptr : k.Cil->FindField(jmeno);
            return f ? f->Index() : -1;
        };
        k.Vazba = index(kVazba);
        // A table without a counter gets no ID position, which makes Zkopiruj leave out the
        // numbering and return 0.
        k.Id = k.Decl->Citac.isEmpty() ? -1 : index(kId);
        k.Oznaceni = index(k.Decl->Oznaceni);
    }
    return k;
}

// Copies one row without its children and returns the new ID, which the caller needs as the parent
// for the next level.
qint32 TKopirovani::Zkopiruj(const QString& soubor, const TZaznam& zaznam, qint32 cilRodic, const QString& noveOznaceni)
{
    const TTabulkaKopie& k = Kopie(soubor);
    qint32 id = 0;
    // The callback sets what must differ from the source row: the parent, the ID and, after a
    // renaming, the designation. The new ID leaves through the captured variable, so the callback
    // has to run before Kopiruj returns.
    radky_.Kopiruj(*k.Zdroj, zaznam, *k.Cil, [&](TTable& t) {
        t.Fields(k.Vazba).SetValue(cilRodic);
        if (!noveOznaceni.isEmpty())
            t.Fields(k.Oznaceni).SetAsString(noveOznaceni);
        if (k.Id >= 0) {
            id = kam_.NoveID(k.Decl->Citac);
            t.Fields(k.Id).SetValue(id);
        }
    });
    return id;
}

std::vector<TZaznam> TKopirovani::Deti(const QString& soubor, qint32 zdrojRodic)
{
    // Outside the whole copy the rows are read for this parent alone, so nothing outdated can be
    // served.
    if (!celaData_)
        return RadkyPod(*Kopie(soubor).Zdroj, zdrojRodic);
    // The whole copy reads each source table once, in file order, and hands
    // each parent its rows (each parent asks once).
    auto [it, novy] = detiVsech_.try_emplace(soubor);
    if (novy) {
        TTable& t = *Kopie(soubor).Zdroj;
        const platform::db::TField* id = t.FindField(kId);
        const int vazba = t.FieldByName(kVazba).Index();
        // The single reading has to see the rows of all parents, so no range may be left.
        t.CancelRange();
        for (t.First(); !t.Eof(); t.Next()) {
            TZaznam z = AktualniZaznam(t, id);
            // The parent's ID is taken from the row before push_back moves the row away.
            it->second[qint32(z.Hodnoty[size_t(vazba)].toInt())].push_back(std::move(z));
        }
    }
    // extract takes the rows out of the cache, so memory shrinks as the copy goes on, but a second
    // request for the same parent would get an empty list. A parent without children gets an empty
    // list too.
    auto radky = it->second.extract(zdrojRodic);
    return radky ? std::move(radky.mapped()) : std::vector<TZaznam>();
}

// Fits tables with nothing to follow beneath them, because the new IDs are dropped here.
void TKopirovani::ZkopirujVse(const QString& soubor, qint32 zdrojRodic, qint32 cilRodic)
{
    for (const TZaznam& z : Deti(soubor, zdrojRodic))
        Zkopiruj(soubor, z, cilRodic);
}

// Three outcomes: CilId 0 when the answer was not to copy, the existing ID with Slouceno set for a
// merge, or the ID of a new row. In the last case a nonzero Stary names the row that Dokonci has
// to remove.
TKopirovani::TUsazeni TKopirovani::Usad(const TUroven& uroven, const TZaznam& zaznam, qint32 cilRodic,
                                        const TCesta& cesta, bool ptat)
{
    TUsazeni u;
    QString noveOznaceni;
    // The walk passes Slouceno of the parent as ptat. A parent just created held no rows before,
    // so its children need no search; under a merged parent they can meet existing ones and are
    // looked up.
    const bool hledat = ptat || uroven.Druh == TDruhUrovne::Oddeleni;
    const qint32 existujici = hledat ? NajdiVCili(uroven, cilRodic, Oznaceni(uroven, zaznam)) : 0;
    if (existujici && !ptat)
        return {existujici, true, 0}; // a compartment of the whole copy: merged without a question
    if (existujici) {
        TKonflikt konflikt{TextKonfliktu(uroven, cesta), uroven.Sloucit, false};
        // Goes round until an answer settles the conflict; a refused new designation is the one
        // case that asks again.
        for (;;) {
            QString oznaceni;
            const TOdpovedKonfliktu odpoved = rozhodovani_.Konflikt(konflikt, oznaceni);
            // With CilId left at 0 the caller returns at once, so the whole subtree is left out.
            if (odpoved == TOdpovedKonfliktu::Nenahravat)
                return {};
            if (odpoved == TOdpovedKonfliktu::Sehrat) {
                if (!uroven.Sloucit)
                    throw TChybnaOdpoved(QStringLiteral("Prvky úrovně %1 nelze sehrát dohromady.").arg(uroven.Slovo));
                return {existujici, true, 0};
            }
            if (odpoved == TOdpovedKonfliktu::Prehrat) {
                // Just remembered here: until Dokonci runs, the old and the new element stand side
                // by side under the same designation.
                u.Stary = existujici;
                break;
            }
            QString chyba = KontrolaNovehoOznaceni(uroven, oznaceni);
            // A well-formed designation must also be free under the same parent, or the renaming
            // would only lead to the next conflict.
            if (chyba.isEmpty() && NajdiVCili(uroven, cilRodic, oznaceni))
                chyba = uroven.ZpravaExistuje;
            if (chyba.isEmpty()) {
                noveOznaceni = oznaceni;
                break;
            }
            rozhodovani_.Zprava(chyba);
            // Tells the decider that its last answer was refused, so that a prepared answer is not
            // given a second time.
            konflikt.Opakovane = true;
        }
    }
    // Reached without a conflict, after Prehrat or after an accepted new designation. Just the
    // last sets noveOznaceni; otherwise the designation of the source stays.
    u.CilId = Zkopiruj(uroven.Tabulka, zaznam, cilRodic, noveOznaceni);
    return u;
}

// The old element is addressed by its ID, so the new one with the same designation and parent is
// not mistaken for it.
void TKopirovani::Dokonci(const TUroven& uroven, const TUsazeni& u)
{
    // "P": the old element goes only now that the new one is whole.
    if (u.Stary)
        storage::SmazZaznamSPodrizenymi(kam_, uroven.Tabulka, u.Stary);
}

void TKopirovani::NahrajOddeleni(const TZaznam& odd, bool ptat)
{
    const TUroven& uroven = Uroven(TDruhUrovne::Oddeleni);
    TCesta cesta;
    cesta.Odd = Oznaceni(uroven, odd);
    const TUsazeni u = Usad(uroven, odd, lhcId_, cesta, ptat);
    if (!u.CilId)
        return;
    // Keeps the cache in step with the target. If the source holds number 7 twice and the first is
    // copied as ID 50, the second finds 50 and is merged into it. For a compartment that was
    // merged, the entry already there stays.
    if (oddeleniCile_)
        if (const std::optional<int> cislo = Cislo(cesta.Odd))
            oddeleniCile_->try_emplace(*cislo, u.CilId);
    for (const TZaznam& dil : Deti(kDilec, odd.Id))
        NahrajDilec(dil, u.CilId, cesta, u.Slouceno);
    Dokonci(uroven, u);
}

// The path comes by value in this and the lower levels, so the designation added here does not
// show up in the conflict texts of sibling elements.
void TKopirovani::NahrajDilec(const TZaznam& dil, qint32 cilOdd, TCesta cesta, bool ptat)
{
    const TUroven& uroven = Uroven(TDruhUrovne::Dilec);
    cesta.Dil = Oznaceni(uroven, dil);
    const TUsazeni u = Usad(uroven, dil, cilOdd, cesta, ptat);
    if (!u.CilId)
        return;
    for (const TZaznam& por : Deti(kPorost, dil.Id))
        NahrajPorost(por, u.CilId, cesta, u.Slouceno);
    Dokonci(uroven, u);
}

// Each of the two tables is tested by itself: a merged stand that has overlays but no special
// statuses keeps its overlays and receives the statuses.
void TKopirovani::ZkopirujRadkyPorostu(qint32 zdrojPor, qint32 cilPor)
{
    // Category overlays and special statuses only into a stand that has none.
    for (const QString& soubor : {kPrekryv, kZvlSt})
        if (!kam_.Tabulka(soubor).RangeHasRows({cilPor}, {cilPor}))
            ZkopirujVse(soubor, zdrojPor, cilPor);
}

void TKopirovani::NahrajPorost(const TZaznam& por, qint32 cilDil, TCesta cesta, bool ptat)
{
    const TUroven& uroven = Uroven(TDruhUrovne::Porost);
    cesta.Por = Oznaceni(uroven, por);
    const TUsazeni u = Usad(uroven, por, cilDil, cesta, ptat);
    if (!u.CilId)
        return;
    // A merged stand keeps its own notes; adding the source's would mix the lines of two texts.
    if (!u.Slouceno)
        ZkopirujVse(kPorPozn, por.Id, u.CilId); // every note line of the stand
    for (const TZaznam& psk : Deti(kSkupina, por.Id))
        NahrajSkupinu(psk, u.CilId, cesta, u.Slouceno);
    // These elements hang directly under the stand beside its groups, each kind in the table its
    // level names.
    for (TDruhUrovne druh : {TDruhUrovne::Bezlesi, TDruhUrovne::JinyPozemek, TDruhUrovne::Ostatni})
        for (const TZaznam& radek : Deti(Uroven(druh).Tabulka, por.Id))
            NahrajPozemek(druh, radek, u.CilId, cesta, u.Slouceno);
    ZkopirujRadkyPorostu(por.Id, u.CilId);
    Dokonci(uroven, u);
}

void TKopirovani::NahrajSkupinu(const TZaznam& psk, qint32 cilPor, TCesta cesta, bool ptat)
{
    const TUroven& uroven = Uroven(TDruhUrovne::Skupina);
    cesta.Psk = Oznaceni(uroven, psk);
    const TUsazeni u = Usad(uroven, psk, cilPor, cesta, ptat);
    if (!u.CilId)
        return;
    ZkopirujVse(kPsPozn, psk.Id, u.CilId); // every note line of the stand group
    // Below the group no designations are compared. Each row is copied as new, and the new ID of
    // every ETAZ and DREVINA row becomes the parent of the rows beneath it.
    for (const TZaznam& etaz : Deti(kEtaz, psk.Id)) {
        const qint32 cilEtaz = Zkopiruj(kEtaz, etaz, u.CilId);
        for (const TZaznam& dr : Deti(kDrevina, etaz.Id)) {
            const qint32 cilDr = Zkopiruj(kDrevina, dr, cilEtaz);
            ZkopirujVse(kPoskoz, dr.Id, cilDr);
        }
        ZkopirujVse(kNavrh, etaz.Id, cilEtaz);
    }
    Dokonci(uroven, u);
}

// Has nothing beneath it, so Dokonci follows directly. Its designation takes the Psk place in the
// path, as it stands at the same depth as a group.
void TKopirovani::NahrajPozemek(TDruhUrovne druh, const TZaznam& radek, qint32 cilPor, TCesta cesta, bool ptat)
{
    const TUroven& uroven = Uroven(druh);
    cesta.Psk = Oznaceni(uroven, radek);
    const TUsazeni u = Usad(uroven, radek, cilPor, cesta, ptat);
    if (u.CilId)
        Dokonci(uroven, u);
}

// Finds the compartment or copies its bare row, with no question and no children; the caller then
// adds just the element it wants.
qint32 TKopirovani::ZajistiOddeleni(const TZaznam& odd)
{
    const TUroven& uroven = Uroven(TDruhUrovne::Oddeleni);
    const qint32 cil = NajdiVCili(uroven, lhcId_, Oznaceni(uroven, odd));
    return cil ? cil : Zkopiruj(kOddeleni, odd, lhcId_);
}

// The compartment has to be settled first, because the search for the dilec runs under its target
// ID.
qint32 TKopirovani::ZajistiDilec(const TZaznam& odd, const TZaznam& dil)
{
    const qint32 cilOdd = ZajistiOddeleni(odd);
    const qint32 cil = NajdiVCili(Uroven(TDruhUrovne::Dilec), cilOdd, Oznaceni(Uroven(TDruhUrovne::Dilec), dil));
    return cil ? cil : Zkopiruj(kDilec, dil, cilOdd);
}

qint32 TKopirovani::ZajistiPorost(const TZaznam& odd, const TZaznam& dil, const TZaznam& por)
{
    const qint32 cilDil = ZajistiDilec(odd, dil);
    const qint32 cil = NajdiVCili(Uroven(TDruhUrovne::Porost), cilDil, Oznaceni(Uroven(TDruhUrovne::Porost), por));
    if (cil)
        return cil;
    // A stand made only to hold one element still gets its notes, overlays and special statuses,
    // but none of its other groups. A stand already in the target is returned above, untouched.
    const qint32 novy = Zkopiruj(kPorost, por, cilDil);
    ZkopirujVse(kPorPozn, por.Id, novy);
    ZkopirujRadkyPorostu(por.Id, novy);
    return novy;
}

// The first designation missing from the row fixes the level: with Odd and Dil but no Por, that
// dilec is copied with everything below it. Each element is looked up in the source before the
// target is written, so a row that names nothing there leaves no empty parents behind.
int TKopirovani::NahrajRadek(const TRadekSeznamu& r, bool ptat)
{
    if (!r.Odd) {
        rozhodovani_.Zprava(QStringLiteral("Z tabulky nelze načítat, chybí sloupec ODD "));
        return ChybiSloupecOdd;
    }
    const std::optional<TZaznam> odd = NajdiVeZdroji(Uroven(TDruhUrovne::Oddeleni), 0, *r.Odd);
    if (!odd) {
        rozhodovani_.Zprava(QStringLiteral("Oddělní %1 není v načítané databázi.").arg(*r.Odd));
        return ChybiOddeleni;
    }
    if (!r.Dil) {
        NahrajOddeleni(*odd, ptat);
        return Nahrano;
    }
    const std::optional<TZaznam> dil = NajdiVeZdroji(Uroven(TDruhUrovne::Dilec), odd->Id, *r.Dil);
    if (!dil) {
        rozhodovani_.Zprava(QStringLiteral("Dílec %1%2 není v načítané databázi.").arg(*r.Odd, *r.Dil));
        return ChybiDilec;
    }
    // The path takes the designations as the source stores them, not as the list spells them.
    TCesta cesta{Oznaceni(Uroven(TDruhUrovne::Oddeleni), *odd), {}, {}, {}};
    if (!r.Por) {
        NahrajDilec(*dil, ZajistiOddeleni(*odd), cesta, ptat);
        return Nahrano;
    }
    const std::optional<TZaznam> por = NajdiVeZdroji(Uroven(TDruhUrovne::Porost), dil->Id, *r.Por);
    if (!por) {
        rozhodovani_.Zprava(QStringLiteral("Porost  %1%2%3 není v načítané databázi.").arg(*r.Odd, *r.Dil, *r.Por));
        return ChybiPorost;
    }
    cesta.Dil = Oznaceni(Uroven(TDruhUrovne::Dilec), *dil);
    if (!r.Psk) {
        NahrajPorost(*por, ZajistiDilec(*odd, *dil), cesta, ptat);
        return Nahrano;
    }
    cesta.Por = Oznaceni(Uroven(TDruhUrovne::Porost), *por);
    const QString psk = *r.Psk;
    // The list may pad the group designation differently from the source. Four spellings are
    // tried, beginning with the text as given, and the first that finds a row is used.
    for (const QString& varianta :
         {psk, BezKoncoveMezery(dialogs::AlignPSK(psk)), dialogs::AlignPSK(psk), AlignPSKPart(psk)})
        if (const std::optional<TZaznam> skupina = NajdiVeZdroji(Uroven(TDruhUrovne::Skupina), por->Id, varianta)) {
            NahrajSkupinu(*skupina, ZajistiPorost(*odd, *dil, *por), cesta, ptat);
            return Nahrano;
        }
    // A text that names no group may name an element of these kinds; here only the spelling of the
    // list is tried.
    for (TDruhUrovne druh : {TDruhUrovne::Bezlesi, TDruhUrovne::Ostatni, TDruhUrovne::JinyPozemek})
        if (const std::optional<TZaznam> radek = NajdiVeZdroji(Uroven(druh), por->Id, psk)) {
            NahrajPozemek(druh, *radek, ZajistiPorost(*odd, *dil, *por), cesta, ptat);
            return Nahrano;
        }
    rozhodovani_.Zprava(QStringLiteral("Skupina  %1%2%3%4 není v načítané databázi.").arg(*r.Odd, *r.Dil, *r.Por, psk));
    return ChybiSkupina;
}

void TKopirovani::NahrajVsechnaData()
{
    TTable& odd = odkud_.Tabulka(kOddeleni);
    odd.CancelRange();
    std::vector<TZaznam> vsechna;
    // All compartments are gathered before the first is copied, so the loop does not depend on
    // where the table's cursor stands during the copying.
    for (odd.First(); !odd.Eof(); odd.Next())
        vsechna.push_back(AktualniZaznam(odd));
    // From here Deti and NajdiVCili work from their caches. Compartments go in with ptat false,
    // yet conflicts below a merged one are still asked.
    celaData_ = true;
    for (const TZaznam& z : vsechna)
        NahrajOddeleni(z, false);
    celaData_ = false;
    // The caches show the tables as they were read, and the lists in detiVsech_ have been handed
    // out; a later run has to read afresh.
    detiVsech_.clear();
    oddeleniCile_.reset();
}

} // namespace nivelka
