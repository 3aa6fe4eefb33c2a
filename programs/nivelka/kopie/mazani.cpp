/*
 * Turns a list row into a chain of target IDs, asks for consent, deletes the lowest element named
 * and then climbs through its parents. The chain is kept because the climb needs the ID and table
 * of each parent. Every lookup and the question come before the first deletion, so an unknown
 * designation or a refusal leaves the target as it was.
 */
#include "programs/nivelka/kopie/mazani.h"

#include "platform/db/field.h"
#include "platform/db/table.h"
#include "storage/paradox98/jednotlive.h"
#include "storage/paradox98/ovr98.h"

#include <vector>

namespace nivelka {

using platform::db::TTable;

namespace {

struct TPrvek {
    const TUroven* Uroven;
    qint32 Id;
};

// The row of that designation under `rodic` (compartments by number, under any parent).
qint32 Najdi(storage::TOvr98& kam, const TUroven& uroven, qint32 rodic, const QString& oznaceni)
{
    TTable& t = kam.Tabulka(uroven.Tabulka);
    const platform::db::TField& sloupec = t.FieldByName(uroven.Sloupec);
    const platform::db::TField& id = t.FieldByName(QStringLiteral("ID"));
    const bool oddeleni = uroven.Druh == TDruhUrovne::Oddeleni;
    bool cislo = false;
    const int odd = oznaceni.trimmed().toInt(&cislo);
    // A failed conversion leaves odd at 0, which without this exit would match a compartment
    // numbered 0.
    if (oddeleni && !cislo)
        return 0;
    if (!oddeleni)
        t.SetRange({rodic}, {rodic});
    else
        t.CancelRange();
    qint32 nalezeno = 0;
    for (t.First(); !t.Eof() && !nalezeno; t.Next())
        if (oddeleni ? (!sloupec.IsNull() && sloupec.AsInteger() == odd) : sloupec.AsString() == oznaceni)
            nalezeno = qint32(id.AsInteger());
    t.CancelRange();
    return nalezeno;
}

bool MaRadkyPod(storage::TOvr98& kam, const QString& soubor, qint32 id)
{
    return kam.Tabulka(soubor).RangeHasRows({id}, {id});
}

} // namespace

bool SmazRadek(storage::TOvr98& kam, const TRadekSeznamu& r, TRozhodovani& rozhodovani)
{
    if (!r.Odd)
        return false;
    std::vector<TPrvek> cesta; // from the compartment down to the element
    const std::optional<QString>* oznaceni[] = {&r.Odd, &r.Dil, &r.Por, &r.Psk};
    const TDruhUrovne druhy[] = {TDruhUrovne::Oddeleni, TDruhUrovne::Dilec, TDruhUrovne::Porost, TDruhUrovne::Skupina};
    qint32 rodic = 0;
    // Each ID found is the parent for the next search, and the first missing designation ends the
    // chain: Odd and Dil without Por give two entries.
    for (int i = 0; i < 4 && oznaceni[i]->has_value(); ++i) {
        const TUroven& uroven = Uroven(druhy[i]);
        rodic = Najdi(kam, uroven, rodic, **oznaceni[i]);
        if (!rodic)
            return false;
        cesta.push_back({&uroven, rodic});
    }
    static const char* const kOtazky[] = {"Mám opravdu smazat oddělení %1", "Mám opravdu smazat dílec %1%2",
                                          "Mám opravdu smazat porost %1%2%3", "Mám opravdu smazat skupinu %1 %2 %3 %4"};
    // A chain of two picks index 1, the question about a dilec. Odd is present at this point, so
    // the chain has at least one entry and the index cannot fall below 0.
    QString otazka = QString::fromUtf8(kOtazky[cesta.size() - 1]);
    // arg fills the lowest marker left, so the designations have to go in from the compartment
    // downwards.
    for (const std::optional<QString>* o : oznaceni)
        if (o->has_value())
            otazka = otazka.arg(**o);
    if (!rozhodovani.Otazka({}, otazka, false))
        return false;
    storage::SmazZaznamSPodrizenymi(kam, cesta.back().Uroven->Tabulka, cesta.back().Id);
    // The parents left without children go too, upwards.
    for (size_t i = cesta.size() - 1; i > 0; --i) {
        // A parent that still has rows ends the climb: it stays, and so the parents above it are
        // not empty either.
        if (MaRadkyPod(kam, cesta[i].Uroven->Tabulka, cesta[i - 1].Id))
            break;
        storage::SmazZaznamSPodrizenymi(kam, cesta[i - 1].Uroven->Tabulka, cesta[i - 1].Id);
    }
    return true;
}

} // namespace nivelka
