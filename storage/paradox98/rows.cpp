/*
 * Positions the tables of one data module on rows, inserts rows under a parent's current row and
 * clears tables, from a single storey's proposals to the whole set. Inserting and finding take
 * their link column, designation column and ID counter from the table's declaration. The routines
 * share the tables' cursors, ranges and edit states: a parent must stand on the wanted row before
 * a child is inserted, and the proposal routines see only what the view's current range lets
 * through.
 */
#include "storage/paradox98/rows.h"

#include "dialogs/tables/tablehelpers.h"
#include "forest/base/obecnylesniprvek.h"
#include "platform/db/table.h"
#include "platform/ui/interaction.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/tableset.h"

#include <functional>

namespace storage {

using platform::db::TTable;

namespace {

const QString kId = QStringLiteral("ID");

// A view is recognised by having no declaration of its own, so any name the set does not declare
// is handled as a view of NAVRH.DB.
bool JePohled(const QString& komponenta) { return !TabulkaSady(komponenta); }

const TTabulkaSady& Deklarace(const QString& komponenta)
{
    const TTabulkaSady* decl = TabulkaSady(komponenta);
    return decl ? *decl : *TabulkaSady(QStringLiteral("NAVRH.DB")); // the views of NAVRH.DB
}

// The digits of a designation read as a number; 0 without any.
int Cislo(const QString& oznaceni)
{
    // Digits are joined across whatever separates them: "1a2" gives 12. A number too large for int
    // gives 0, as toInt does on failure.
    QString cislice;
    for (QChar c : oznaceni)
        if (c.isDigit())
            cislice += c;
    return cislice.toInt();
}

QString Hodnota(TTable& t, const QString& pole) { return t.FieldByName(pole).AsString(); }

} // namespace

void PridejRadek_DB98(TOvr98& ovr, const QString& komponenta)
{
    const TTabulkaSady& decl = Deklarace(komponenta);
    TTable& t = ovr.Tabulka(komponenta);
    // Creating a missing file and opening it happen only for a closed table; an open one keeps its
    // state.
    if (!t.Active()) {
        ovr.VytvorTabulkuSady(ovr.Adresar(), decl.Soubor);
        t.Open();
    }
    // The new row hangs under whatever row the parent stands on now; nothing here moves the
    // parent, so the caller must have placed it.
    const QString vazba = ovr.Tabulka(decl.Rodic).FieldByName(kId).AsString();
    // The row is filled here, not by the proposal views' own defaults.
    TBezUdalostiDrevin bezUdalosti(ovr);
    t.Append();
    // The link is the first declared column, which NajdiRadek_DB98 relies on too when it searches
    // by that column.
    t.FieldByName(decl.Sloupce.front().Jmeno).SetAsString(vazba);
    if (komponenta.compare(QLatin1String("TB_NAVRH"), Qt::CaseInsensitive) == 0)
        t.FieldByName(QStringLiteral("N_Druh_vykonu")).SetAsInteger(11);
    else if (komponenta.compare(QLatin1String("TB_TEZOB"), Qt::CaseInsensitive) == 0)
        t.FieldByName(QStringLiteral("N_Druh_vykonu")).SetAsInteger(10);
    // A damage row has no ID; it stays in insert mode until its kind is
    // given, since its key is the species and the kind.
    if (!decl.Citac.isEmpty())
        ovr.PridelID(t, decl.Citac);
}

bool NajdiRadek_DB98(TOvr98& ovr, const QString& komponenta, forest::TObecnyLesniPrvek& prvek)
{
    // A table that is unknown or closed counts as not found; unlike PridejRadek_DB98, the search
    // opens nothing.
    TTable* t = ovr.NajdiTabulku(komponenta);
    if (!t || !t->Active())
        return false;
    const TTabulkaSady& decl = Deklarace(komponenta);
    const QString soubor = decl.Soubor;
    const QString oznaceni = prvek.Puvodni_oznaceni();
    const qint64 id = prvek.RId();
    auto maId = [&] { return t->FieldByName(kId).AsInteger() == id; };
    // The test is chosen once, before the walk, by the declared file. NAVRH.DB asked for by its
    // own name matches by ID alone, while its views also compare the kind, because both share one
    // declaration and differ only in JePohled.
    std::function<bool()> shoda;
    if (soubor == QLatin1String("ODDELENI.DB") || soubor == QLatin1String("DILEC.DB") || soubor == QLatin1String("POROST.DB"))
        shoda = [&] { return Hodnota(*t, decl.Oznaceni) == oznaceni && maId(); };
    else if (soubor == QLatin1String("PS.DB") || soubor == QLatin1String("ETAZ.DB"))
        shoda = [&] { return Hodnota(*t, decl.Oznaceni).trimmed() == oznaceni.trimmed() && maId(); };
    else if (soubor == QLatin1String("BEZLESI.DB") || soubor == QLatin1String("OST_POZ.DB") ||
             soubor == QLatin1String("JINE_POZ.DB"))
        shoda = [&] { return t->FieldByName(decl.Oznaceni).AsInteger() == Cislo(oznaceni) && maId(); };
    else if (soubor == QLatin1String("POSKOZ.DB"))
        shoda = [&] { return t->FieldByName(decl.Oznaceni).AsInteger() == Cislo(oznaceni); };
    else if (JePohled(komponenta))
        shoda = [&] { return t->FieldByName(QStringLiteral("N_Druh_vykonu")).AsInteger() == Cislo(oznaceni) && maId(); };
    else
        shoda = maId;

    // The element's rows are those of its link, the leading column of every
    // key; a view keeps its range, a table is searched whole.
    if (!JePohled(komponenta))
        t->CancelRange();
    const QString vazba = decl.Sloupce.front().Jmeno;
    // The walk starts at the first row whose link is not below the element's and ends when the
    // link changes. With links 5, 7, 7, 9 and an element linked to 7, it tests the two middle rows
    // and stops at 9. This needs the rows ordered by link. A failed search still leaves the cursor
    // moved.
    t->FindNearest({prvek.Vazba()});
    for (; !t->Eof() && t->FieldByName(vazba).AsInteger() == prvek.Vazba(); t->Next())
        if (shoda())
            return true;
    return false;
}

namespace {

bool NajdiNavrh(TOvr98& ovr, const QString& pohled, const char* druh, forest::TObecnyLesniPrvek& drevina)
{
    // No range is set here, so the search covers the rows the view shows at the moment. Code and
    // kind are compared as trimmed text, the first match wins, and without one the view is left at
    // its end.
    TTable& t = ovr.Tabulka(pohled);
    const QString kod = drevina.GetPropertyAsString(QStringLiteral("DR_ZKR")).trimmed();
    for (t.First(); !t.Eof(); t.Next())
        if (Hodnota(t, QStringLiteral("N_Zkratka_dreviny")).trimmed() == kod &&
            Hodnota(t, QStringLiteral("N_Druh_vykonu")).trimmed() == QLatin1String(druh))
            return true;
    return false;
}

} // namespace

bool NajdiNavrhTV_DB98(TOvr98& ovr, forest::TObecnyLesniPrvek& drevina)
{
    return NajdiNavrh(ovr, QStringLiteral("TB_NAVRH"), "11", drevina);
}

bool NajdiNavrhTO_DB98(TOvr98& ovr, forest::TObecnyLesniPrvek& drevina)
{
    return NajdiNavrh(ovr, QStringLiteral("TB_TEZOB"), "10", drevina);
}

bool ExistujeOddeleni_DB98(TOvr98& ovr, const QString& cislo)
{
    TTable& lhc = ovr.Tabulka(QStringLiteral("LHC.DB"));
    // The first LHC.DB row is the header whose ID the compartments must link to; without a header
    // no compartment can exist, hence the early false.
    lhc.First();
    if (lhc.Eof())
        return false;
    const qint64 idLhc = lhc.FieldByName(kId).AsInteger();
    // "1 2" is read as 12; text that is no number is read as 0.
    const int odd = QString(cislo).remove(QLatin1Char(' ')).toInt();
    TTable& t = ovr.Tabulka(QStringLiteral("ODDELENI.DB"));
    // A range left from earlier work could hide the compartment. It is not restored afterwards, so
    // code that depends on it must set the ranges again.
    t.CancelRange();
    for (t.First(); !t.Eof(); t.Next())
        if (t.FieldByName(QStringLiteral("VAZBA")).AsInteger() == idLhc && t.FieldByName(QStringLiteral("ODD")).AsInteger() == odd)
            return true;
    return false;
}

void NactiIdVazbu_DB98(forest::TObecnyLesniPrvek& prvek, TTable& t)
{
    try {
        prvek.SetRId(qint32(t.FieldByName(kId).AsInteger()));
        prvek.SetVazba(qint32(t.FieldByName(QStringLiteral("VAZBA")).AsInteger()));
    } catch (const platform::db::EDatabaseError&) {
        // A table without those columns leaves the element as it was.
    }
}

void VyprazdniTabulku(TTable& t)
{
    if (!t.Active())
        t.Open();
    // A pending insert is posted first, so that it becomes an ordinary row and is deleted with the
    // others.
    dialogs::UlozPokudEdituje(t);
    if (t.IsEmpty())
        return;
    t.Last();
    // Rows go one at a time through the cursor, which respects the range; the loop ends when no
    // row is left in view, not after a fixed count.
    while (!t.IsEmpty())
        t.Delete();
}

void SmazNavrhyTV(TOvr98& ovr)
{
    // The range must follow the current storey before anything is deleted, because
    // VyprazdniTabulku removes whatever the view shows; with an old range another storey's
    // proposals would go.
    ovr.NastavRozsahy();
    VyprazdniTabulku(ovr.Tabulka(QStringLiteral("TB_NAVRH")));
}

void SmazProrezavky(TOvr98& ovr)
{
    ovr.NastavRozsahy();
    VyprazdniTabulku(ovr.Tabulka(QStringLiteral("TB_Pror")));
}

void SmazTezbyObnovni(TOvr98& ovr)
{
    ovr.NastavRozsahy();
    VyprazdniTabulku(ovr.Tabulka(QStringLiteral("TB_TEZOB")));
}

// ---- The data module's whole-set operations ----------------------------------

void TOvr98::UlozAZavriTabulky()
{
    for (auto& [jmeno, t] : tabulky_) {
        try {
            dialogs::UlozPokudEdituje(*t);
        } catch (const platform::db::EDatabaseError&) {
            // Only a failed post in ZVLST.DB is tolerated, and that table is still closed. Any
            // other error leaves the loop at once, so that table and those after it are not closed
            // here.
            if (jmeno != QLatin1String("ZVLST.DB"))
                throw;
        }
        t->Close();
    }
}

// Deletes nothing itself: Vymazano here means that the clearing may go ahead. It is returned
// without a question when there is no compartment, or a single one numbered 0.
TOvr98::TVymazani TOvr98::DotazNaVymazani()
{
    TTable& odd = Tabulka(QStringLiteral("ODDELENI.DB"));
    // The count must cover the whole table, not just the compartments of the current range.
    odd.CancelRange();
    odd.First();
    const int pocet = odd.RecordCount();
    const bool jenNulte = pocet == 1 && odd.FieldByName(QStringLiteral("ODD")).AsInteger() == 0;
    if (pocet < 1 || jenNulte)
        return TVymazani::Vymazano;
    // Only the literal goes through arg, before the joining, so a percent sign in the directory
    // name stays as it is.
    const QString text = adresar_ + QStringLiteral("\nData obsahují %1 různých oddělení.\nVymazat všechna data ze zdroje ?").arg(pocet);
    switch (platform::Ui().Ask(text, platform::Buttons::YesNoCancel, platform::Answer::Yes,
                               QStringLiteral("Dotaz na úplné vymazání zdroje"))) {
    case platform::Answer::Yes:
        return TVymazani::Vymazano;
    case platform::Answer::Cancel:
        return TVymazani::Ukoncit; // "ukončit": the host ends
    default:
        return TVymazani::Zruseno;
    }
}

TOvr98::TVymazani TOvr98::VymazVseZeZdroje(bool ptatSe, QString& chyba)
{
    // Any answer but Vymazano goes back to the caller unchanged, before a table is touched, so
    // refusing and ending the program stay distinguishable.
    if (ptatSe)
        if (const TVymazani odpoved = DotazNaVymazani(); odpoved != TVymazani::Vymazano)
            return odpoved;
    // Every table must be writable before any is emptied, so that a table
    // that cannot be emptied never leaves the set half cleared.
    static const char* const kTabulky[] = {"PS.DB", "ETAZ.DB", "DREVINA.DB", "NAVRH.DB", "POSKOZ.DB", "LHC.DB",
                                           "ODDELENI.DB", "DILEC.DB", "POROST.DB", "POR_POZN.DB", "PS_POZN.DB",
                                           "PREKRYV.DB", "ZvlSt.DB", "BEZLESI.DB", "JINE_POZ.DB", "OST_POZ.DB"};
    for (const char* soubor : kTabulky) {
        TTable* t = NajdiTabulku(QLatin1String(soubor));
        if (t && t->Active() && !t->CanModify()) {
            chyba = QStringLiteral("Tabulku %1 v adresáři %2 nelze vymazat: nelze do ní zapisovat.").arg(QLatin1String(soubor), adresar_);
            return TVymazani::Chyba;
        }
    }
    try {
        // Pending edits are posted in every table of the module, including those outside the list,
        // so that no table is in the middle of an edit when the emptying starts.
        for (auto& [jmeno, t] : tabulky_)
            dialogs::UlozPokudEdituje(*t);
        for (const char* soubor : kTabulky) {
            TTable* t = NajdiTabulku(QLatin1String(soubor));
            if (t)
                t->EmptyTable();
        }
        // The ranges were set from parent rows that are now gone, so they are set anew once all
        // the listed tables are empty.
        NastavRozsahy();
        DoplnChybejiciSloupce();
    } catch (const platform::db::EDatabaseError& e) {
        chyba = QStringLiteral("Data v adresáři %1 nelze vymazat: %2").arg(adresar_, e.Message());
        return TVymazani::Chyba;
    }
    return TVymazani::Vymazano;
}

} // namespace storage
