/*
 * Loads a user's table into memory and writes its values into the objects of a unit while the
 * compartments pass through a transfer. Priprav must succeed first: it sorts the columns into keys
 * and values, derives the table's level from the keys and groups the rows by compartment number.
 * The call operator then takes the rows of the compartment it is given, finds the addressed
 * objects through their names and sets the properties. A count of rows that wrote something is
 * kept across the run, and the closing check fails when it is still zero.
 */
#include "programs/ostrapa/prevody/hodnoty.h"

#include "forest/model/korekce.h"
#include "forest/model/landrows.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "framework/kernel/classinfo.h"
#include "platform/db/table.h"

#include <QFileInfo>

#include <algorithm>
#include <set>

namespace ostrapa {

namespace {

using namespace forest;

// The numbers are those of TUroven in the header, which also index the object array of a row; a
// change in the enum's order must be repeated here and in TridyUrovne.
const framework::TClassInfo& Trida(int uroven)
{
    switch (uroven) {
    case 1: return TPorostniSkupina::StaticClass();
    case 2: return TEtaz::StaticClass();
    case 3: return TDrevina::StaticClass();
    case 4: return TPoskozeni::StaticClass();
    case 5: return TZalesneni::StaticClass();
    case 6: return TJinyPozemek::StaticClass();
    case 7: return TOstatni::StaticClass();
    case 8: return TBezlesi::StaticClass();
    default: return TPorost::StaticClass();
    }
}

// The classes a value column of the level is tried in, deepest first.
std::vector<int> TridyUrovne(int uroven)
{
    // Each list is the object followed by its owners. Afforestation (5) goes straight to the group
    // and the stand, so a column known only to the storey is not loaded in such a table.
    switch (uroven) {
    case 1: return {1, 0};
    case 2: return {2, 1, 0};
    case 3: return {3, 2, 1, 0};
    case 4: return {4, 3, 2, 1, 0};
    case 5: return {5, 1, 0};
    case 6: return {6, 0};
    case 7: return {7, 0};
    case 8: return {8, 0};
    default: return {0};
    }
}

// The member of the set whose designation (its name without the set's
// prefix) is the table's key text, blanks around either and letter case
// aside: DILEC "a", POROST "1", ETAZ "1" for the storey " 1 ".
framework::TElement* Najdi(framework::TEntity* mnozina, const QString& oznaceni)
{
    // A null set, a set of another class and a blank key all give nullptr, so callers may pass the
    // key of a column the table lacks.
    auto* m = dynamic_cast<TLesniMnozina*>(mnozina);
    const QString hledane = oznaceni.trimmed();
    if (!m || hledane.isEmpty())
        return nullptr;
    // With the prefix "ETAZ", the name "ETAZ 1" is compared as "1"; a name without the prefix is
    // compared whole. The first match wins.
    const QString predpona = m->PredponaName() + QLatin1Char(' ');
    for (int i = 0; i < m->GetCount(); ++i) {
        framework::TElement* e = m->GetElement(i);
        const QString& jmeno = e->Name();
        const QString vlastni = jmeno.startsWith(predpona) ? jmeno.mid(predpona.size()) : jmeno;
        if (vlastni.trimmed().compare(hledane, Qt::CaseInsensitive) == 0)
            return e;
    }
    return nullptr;
}

} // namespace

// The order matters: columns are sorted into keys and values, the key set is checked, the level
// follows from the keys, and only then can value columns be matched to classes. The rows are read
// last, so a table with a wrong structure is refused before its data is touched.
bool TNacteniHodnot::Priprav(const QString& tabulka, QStringList& zpravy, QString& chyba)
{
    platform::db::TTable t;
    try {
        t.SetTableName(QFileInfo(tabulka).absoluteFilePath());
        t.SetReadOnly(true);
        t.Open();
    } catch (const std::exception& e) {
        chyba = QStringLiteral("Tabulku %1 nelze otevřít: %2").arg(tabulka, QString::fromUtf8(e.what()));
        return false;
    }
    static const QStringList kKlice{"ODDELENI", "DILEC", "POROST", "SKUPINA", "ETAZ", "DREVINA",
                                    "POSKOZENI", "ZALESNENI", "BEZLESI", "JINY_POZ", "OSTATNI"};
    soubor_ = QFileInfo(tabulka).absoluteFilePath();
    nactenychRadku_ = 0;
    klice_.clear();
    std::vector<std::pair<QString, int>> hodnoty;
    for (int i = 0; i < t.FieldCount(); ++i) {
        // Key names are recognised in any letter case; value columns keep their original spelling,
        // which is later used as the property name.
        const QString jmeno = t.Fields(i).FieldName().toUpper();
        if (kKlice.contains(jmeno))
            klice_[jmeno] = i;
        else
            hodnoty.emplace_back(t.Fields(i).FieldName(), i);
    }
    const auto ma = [this](const char* k) { return klice_.count(QLatin1String(k)) > 0; };
    const bool podSkupinou = ma("ETAZ") || ma("DREVINA") || ma("POSKOZENI") || ma("ZALESNENI");
    // The first true condition supplies the message, so the order decides what the user sees. A
    // table with ODDELENI and DREVINA alone is told about the missing ETAZ, not about SKUPINA,
    // POROST or DILEC.
    const struct {
        bool Chyba;
        const char* Text;
    } kontroly[] = {
        {!ma("ODDELENI"), "Sloupec ODDELENI musí být v tabulce uveden vždy."},
        {ma("POSKOZENI") && !ma("DREVINA"), "Pokud je v tabulce sloupec POSKOZENI musí být i sloupec DREVINA"},
        {(ma("POSKOZENI") || ma("DREVINA")) && !ma("ETAZ"), "Pokud je v tabulce sloupec POSKOZENI,DREVINA nebo ZALESNENi musí být i sloupec ETAZ"},
        {ma("ZALESNENI") && (ma("ETAZ") || ma("DREVINA") || ma("POSKOZENI")),
         "Pokud je v tabulce sloupec ZALESNENI a nesmí v ní být sloupce ETAZ,DREVINA,POSKOZENI"},
        {podSkupinou && !ma("SKUPINA"), "Pokud je v tabulce sloupec ETAZ a nižší musí být i sloupec SKUPINA"},
        {ma("BEZLESI") && (ma("SKUPINA") || podSkupinou), "Pokud je v tabulce sloupec BEZLESI, nesmí v ní být sloupec SKUPINA a nižší"},
        {ma("JINY_POZ") && (ma("BEZLESI") || ma("SKUPINA") || podSkupinou),
         "Pokud je v tabulce sloupec JINY_POZ, nesmí v ní být sloupec BEZLESI,SKUPINA a nižší"},
        {ma("OSTATNI") && (ma("JINY_POZ") || ma("BEZLESI") || ma("SKUPINA") || podSkupinou),
         "Pokud je v tabulce sloupec OSTATNI, nesmí v ní být sloupec JINY_POZ,BEZLESI,SKUPINA a nižší"},
        {!ma("POROST"), "Sloupec POROST musí být v tabulce uveden vždy."},
        {!ma("DILEC"), "Sloupec DILEC musí být v tabulce uveden vždy."},
    };
    for (const auto& k : kontroly)
        if (k.Chyba) {
            chyba = QString::fromUtf8(k.Text);
            return false;
        }
    // The deepest key present gives the level. Keys ODDELENI, DILEC, POROST, SKUPINA, ETAZ and
    // DREVINA give Drevina (3), because DREVINA is tested before ETAZ and SKUPINA.
    uroven_ = ma("POSKOZENI") ? Poskozeni : ma("DREVINA") ? Drevina : ma("ETAZ") ? Etaz : ma("ZALESNENI") ? Zalesneni
              : ma("SKUPINA") ? Skupina : ma("JINY_POZ") ? Jiny : ma("OSTATNI") ? Ostatni : ma("BEZLESI") ? Bezlesi : Porost;
    sloupce_.clear();
    for (const auto& [jmeno, index] : hodnoty) {
        const std::vector<int> tridy = TridyUrovne(uroven_);
        // The deepest class that has the property takes the column for the whole table. At level 3
        // a name known to both species and stand is bound to the species.
        const auto trida = std::find_if(tridy.begin(), tridy.end(), [&](int u) { return Trida(u).FindPropInfo(jmeno) != nullptr; });
        if (trida == tridy.end())
            zpravy << QStringLiteral("Sloupec %1 nebude načten.").arg(jmeno);
        else
            sloupce_.push_back({jmeno, index, *trida});
    }
    radky_.clear();
    for (t.First(); !t.Eof(); t.Next()) {
        QStringList radek;
        for (int i = 0; i < t.FieldCount(); ++i)
            radek << t.Fields(i).AsString();
        // Compartments are keyed by number, so " 12 " and "012" meet under 12; text that is not a
        // number lands under 0.
        radky_[radek[klice_.at(QStringLiteral("ODDELENI"))].trimmed().toInt()].push_back(radek);
    }
    const int dil = klice_.at(QStringLiteral("DILEC"));
    const int por = klice_.at(QStringLiteral("POROST"));
    // The sort is stable: rows with equal DILEC and POROST keep the table's order, so when two of
    // them set the same property of one object, the later row in the table wins.
    for (auto& [odd, radky] : radky_)
        std::stable_sort(radky.begin(), radky.end(), [&](const QStringList& a, const QStringList& b) {
            return std::make_pair(a[dil], a[por]) < std::make_pair(b[dil], b[por]);
        });
    return true;
}

// Returns true in every case: a compartment without rows, or a row whose stand is not found, is
// passed over without stopping the transfer.
bool TNacteniHodnot::operator()(TOddeleni& odd, QString&)
{
    // Both clean-ups run before the row lookup, so they also reach compartments the table does not
    // mention, and the rows address only what is left.
    SrovnejDreviny(odd);
    SmazSkupinyAEtazeXXX(odd);
    const auto r = radky_.find(odd.ODD);
    if (r == radky_.end())
        return true;
    // A key column the table lacks reads as an empty string, which Najdi answers with nullptr.
    const auto klic = [this](const QStringList& radek, const char* k) {
        const auto i = klice_.find(QLatin1String(k));
        return i == klice_.end() ? QString() : radek[i->second];
    };
    for (const QStringList& radek : r->second) {
        auto* dil = dynamic_cast<TDilec*>(Najdi(odd.DilecMN(), klic(radek, "DILEC")));
        auto* por = dil ? dynamic_cast<TPorost*>(Najdi(dil->GetPorostMN(), klic(radek, "POROST"))) : nullptr;
        if (!por)
            continue;
        // The objects of the row by level, each under its owner.
        std::array<framework::TElement*, 9> objekty{};
        // Each deeper lookup depends on its owner, so one unmatched key leaves all levels beneath
        // it null. The stand stays filled, and its columns are still written.
        objekty[Porost] = por;
        auto* psk = dynamic_cast<TPorostniSkupina*>(Najdi(por->GetPorostniSkupinaMN(), klic(radek, "SKUPINA")));
        objekty[Skupina] = psk;
        auto* etaz = psk ? dynamic_cast<TEtaz*>(Najdi(psk->GetEtazMN(), klic(radek, "ETAZ"))) : nullptr;
        objekty[Etaz] = etaz;
        auto* drevina = etaz ? dynamic_cast<TDrevina*>(Najdi(etaz->GetDrevinaMN(), klic(radek, "DREVINA"))) : nullptr;
        objekty[Drevina] = drevina;
        objekty[Poskozeni] = drevina ? Najdi(drevina->PoskozeniMN(), klic(radek, "POSKOZENI")) : nullptr;
        // An afforestation row: its storey by ETAZ when the row gives one, else the group's first.
        TEtaz* etazZal = etaz;
        if (!etazZal && psk && psk->GetEtazMN()->GetCount() > 0)
            etazZal = dynamic_cast<TEtaz*>(psk->GetEtazMN()->GetElement(0));
        objekty[Zalesneni] = etazZal ? Najdi(etazZal->GetZalesneniMN(), klic(radek, "ZALESNENI")) : nullptr;
        objekty[Jiny] = Najdi(por->GetJinyPozemekMN(), klic(radek, "JINY_POZ"));
        objekty[Ostatni] = Najdi(por->GetOstatniMN(), klic(radek, "OSTATNI"));
        objekty[Bezlesi] = Najdi(por->GetBezlesiMN(), klic(radek, "BEZLESI"));
        bool nacten = false;
        // A column whose object was not found is skipped, not passed on to an owner. The row
        // counts once, however many columns it wrote.
        for (const TSloupec& s : sloupce_)
            if (framework::TElement* e = objekty[size_t(s.Uroven)]) {
                e->SetPropertyAsString(s.Jmeno, radek[s.Index]);
                nacten = true;
            }
        nactenychRadku_ += nacten ? 1 : 0;
    }
    return true;
}

// A table without rows fails here too, as the count stays at zero.
bool TNacteniHodnot::NecoNacteno(QString& chyba) const
{
    if (nactenychRadku_ > 0)
        return true;
    chyba = QStringLiteral("Klíče žádného řádku tabulky %1 neodpovídají označení ve zdroji (ODDELENI, DILEC, POROST a nižší); "
                           "nebyla načtena žádná hodnota.")
                .arg(soubor_);
    return false;
}

// Replaces any step or closing check set on the transfer before. Both lambdas hold a reference, so
// they share the one row count.
void PripojHodnoty(TPrevod& prevod, TNacteniHodnot& hodnoty)
{
    prevod.Krok = [&hodnoty](TOddeleni& odd, QString& chyba) { return hodnoty(odd, chyba); };
    prevod.Zaver = [&hodnoty](QString& chyba) { return hodnoty.NecoNacteno(chyba); };
}

} // namespace ostrapa
