/*
 * Moves compartments between the linked tables of a first-generation set and the tree of forest
 * objects, together with the unit's header row. Loading collects the row positions of all levels
 * first (TRadkyOddeleni), then TNacitac97 walks down from subcompartment to species and fills each
 * element through a map of columns to properties. Saving descends the same tree in TUkladac97,
 * links each row to the ID its parent's row has just received, and remembers the rows so that a
 * failure can take them back. The tables are shared cursors of TOvr, so the code keeps row
 * positions rather than trusting where a table stands.
 */
#include "storage/paradox97/compartment97.h"

#include "forest/base/lesnimnozina.h"
#include "forest/model/landrows.h"
#include "forest/model/sets.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "framework/kernel/classinfo.h"
#include "framework/kernel/propaccess.h"
#include "platform/db/table.h"
#include "platform/text/numbers.h"
#include "platform/ui/interaction.h"
#include "storage/paradox97/ovr97.h"
#include "storage/paradox97/tableset97.h"
#include "storage/paradox98/textysloupcu.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace storage {

using forest::TObecnyLesniPrvek;
using framework::TElement;
using platform::db::EDatabaseError;
using platform::db::TTable;

namespace {

const QString kId = QStringLiteral("ID");
const QString kOznaceni = QStringLiteral("CeleOznaceni");
const QString kHlavicka = QStringLiteral("hlavička LHC");

// One message for what a save cut to the first generation's columns.
void OznamZkracene(const QString& co, const QStringList& zkracene)
{
    if (!zkracene.isEmpty())
        platform::Ui().Warn(QStringLiteral("%1: sada první generace má užší sloupce, tyto texty jsou v ní uloženy zkrácené: %2")
                                .arg(co, zkracene.join(QLatin1Char(' '))));
}

// Columns whose property has another name; the column's own name is tried
// first.
struct TPrejmenovani {
    const char* Sloupec;
    const char* Vlastnost;
};
// One list serves all classes: an entry counts only when the element at hand has the property, so
// PSK_V, BZL_V, JP_V and OST_V can all lead to Vymera.
constexpr TPrejmenovani kPrejmenovani[] = {
    {"ZVL_STATUS", "ZVL_STATUT"},    {"OLH", "OLH_98"},
    {"Metoda_zjisteni_zasoby", "M_Z_ZASOBY"}, {"MZD", "MZDs"},
    {"DR_ZAS_CELK", "DR_ZAS_CEL"},   {"PUVOD_DR", "DR_PUVOD"},
    {"Druh_poskozeni", "POSKOZ_D"},  {"Stupen_poskozeni", "POSKOZ_R"},
    {"Ktg_str", "KATEGORIE"},        {"PSK_P0", "Plocha0"},
    {"PSK_V", "Vymera"},             {"BZL_P0", "Plocha0"},
    {"BZL_V", "Vymera"},             {"JP_P0", "Plocha0"},
    {"JP_V", "Vymera"},              {"OST_P0", "Plocha0"},
    {"OST_V", "Vymera"},             {"Vyuziti", "VYUZITI"},
};

// Columns that the generic pass leaves alone: keys, links, columns read or
// written by the code of their table, and the owner columns a row derives.
bool JeZvlastni(const TTabulkaSady& t, const QString& sloupec)
{
    // These three are compared without regard to case, so the KATEGORIE column of POROST.DB is
    // withheld too; TUkladac97::Porost fills it. The comparisons below are exact.
    static const QStringList vzdy = {QStringLiteral("ID"), QStringLiteral("VAZBA"), QStringLiteral("Kategorie")};
    if (vzdy.contains(sloupec, Qt::CaseInsensitive))
        return true;
    // Withheld for the stand only. In PREKRYV.DB the same column goes through the generic pass and
    // reaches KATEGORIE by way of kPrejmenovani.
    if (t.Soubor == QLatin1String("POROST.DB"))
        return sloupec == QLatin1String("Ktg_str");
    if (t.Soubor == QLatin1String("PS.DB"))
        return sloupec == QLatin1String("MAJ_KOD") || sloupec == QLatin1String("OLH");
    if (t.Soubor == QLatin1String("ODDELENI.DB") || t.Soubor == QLatin1String("LHC.DB"))
        return true; // read and written by their own code
    return false;
}

// Gives the first listed property that the element really has, or an empty string, which callers
// take as no place for this column.
QString Prejmenovana(TObecnyLesniPrvek& e, const QString& sloupec)
{
    for (const TPrejmenovani& p : kPrejmenovani)
        if (sloupec.compare(QLatin1String(p.Sloupec), Qt::CaseInsensitive) == 0 && e.HasProperty(QLatin1String(p.Vlastnost)))
            return QLatin1String(p.Vlastnost);
    return {};
}

// The choice for writing: the column's own name wins, even for a computed property, since a save
// only reads it. Loading uses VlastnostCteni instead.
QString Vlastnost(TObecnyLesniPrvek& e, const QString& sloupec)
{
    return e.HasProperty(sloupec) ? sloupec : Prejmenovana(e, sloupec);
}

// The property a column is read into: as Vlastnost, but a property of the
// column's name that cannot be written (a computed one, as the stand's
// OLH) gives way to the column's other name (OLH_98).
QString VlastnostCteni(TObecnyLesniPrvek& e, const QString& sloupec)
{
    const framework::TPropInfo* info = e.ClassInfo().FindPropInfo(sloupec);
    // Without another name the column stays mapped to the read-only property; an exception from
    // setting it is swallowed in Cti.
    if (info && !info->CanWrite())
        if (const QString jina = Prejmenovana(e, sloupec); !jina.isEmpty())
            return jina;
    return Vlastnost(e, sloupec);
}

// A missing column and a null both come back as an empty string. Where the difference matters, the
// caller has to ask FindField itself, as NactiLHC_db does for the ETAT columns.
QString Text(const TTable& t, const QString& sloupec)
{
    platform::db::TField* f = t.FindField(sloupec);
    return f && !f->IsNull() ? f->AsString() : QString();
}

// A value that is no finite number within 32 bits (a huge float, NaN) is
// no ID.
bool JeID(double v) { return std::isfinite(v) && std::fabs(v) <= 2147483647.0; }

// The whole number of an ID, link or code column. A value that is no ID:
// the table is damaged there.
qint64 CeleCislo(const TTable& t, const platform::db::TField& f)
{
    const double v = f.AsFloat();
    // The check has to come before the conversion: turning NaN or a number beyond the integer's
    // range into an integer is undefined in C++. The bound of 2147483647 also lets callers narrow
    // the result to qint32 without loss.
    if (!JeID(v))
        throw platform::db::EDatabaseError(QStringLiteral("Tabulka %1 je poškozená: sloupec %2 má neplatnou hodnotu %3.")
                                               .arg(t.TableName(), f.FieldName(), QString::number(v)));
    // A fraction is cut off, so 12.5 becomes 12. Code that must not accept such a link compares
    // the result with the field again, as Uroven does.
    return qint64(v);
}

// Zero stands for a missing column, a null and a stored zero alike; a damaged value throws.
qint64 Cislo(const TTable& t, const QString& sloupec)
{
    platform::db::TField* f = t.FindField(sloupec);
    return f && !f->IsNull() ? CeleCislo(t, *f) : 0;
}

// Every column the element has a property for; a text longer than its
// column is cut and listed in `zkracene` under `kde`. Which property fills
// which column depends on the table and the element's class only: it is
// found once for each pair.
class TZapisSloupcu {
public:
    void operator()(const TTabulkaSady& decl, TTable& t, TObecnyLesniPrvek& e, const QString& kde, QStringList& zkracene)
    {
        for (const TSloupec& s : Plan(decl, t, e)) {
            const QString text = s.Vlastnost ? framework::GetPropInfoText(&e, *s.Vlastnost) : QString();
            // An empty value for a column that is not alpha is not written at all, which leaves
            // the field as the new row has it instead of putting an empty text into a number.
            if (!s.Text && text.trimmed().isEmpty())
                continue;
            ZapisTextZkraceny(*s.Pole, text, kde, zkracene);
        }
    }

private:
    struct TSloupec {
        platform::db::TField* Pole;
        const framework::TPropInfo* Vlastnost;
        bool Text; // an alpha column: written even empty
    };

    // The plan holds field pointers and is keyed by the table's address, so it is good only while
    // the set's tables stay open. TUkladac97 keeps one for a single compartment's save.
    const std::vector<TSloupec>& Plan(const TTabulkaSady& decl, TTable& t, TObecnyLesniPrvek& e)
    {
        // The empty plan is inserted first and filled below. A pair with no matching column
        // therefore keeps its empty plan and is not searched again.
        auto [plan, novy] = plany_.try_emplace({&t, &e.ClassInfo()});
        if (!novy)
            return plan->second;
        for (const TSloupecSady& s : decl.Sloupce) {
            platform::db::TField* pole = t.FindField(s.Jmeno);
            if (JeZvlastni(decl, s.Jmeno) || !pole)
                continue;
            const QString vlastnost = Vlastnost(e, s.Jmeno);
            if (vlastnost.isEmpty())
                continue;
            // Only columns present both in the declaration and in the open table get here, so sets
            // with fewer columns are written without special cases.
            plan->second.push_back({pole, e.ClassInfo().FindPropInfo(vlastnost), s.Typ == QLatin1Char('A')});
        }
        return plan->second;
    }

    std::map<std::pair<const TTable*, const framework::TClassInfo*>, std::vector<TSloupec>> plany_;
};

// The rows of a compartment's tables by parent, read level by level before
// the compartment is built: each child table in a few ranges over its
// parents' IDs (runs without large gaps) rather than one range per parent.
class TRadkyOddeleni {
public:
    // The whole scan runs in the constructor, starting from the children of the compartment's row.
    // A damaged link or ID met in the ranges read throws here, before any subcompartment is built.
    TRadkyOddeleni(TOvr& ovr, qint64 idOddeleni) { Uroven(ovr, QStringLiteral("ODDELENI.DB"), {idOddeleni}); }

    // The rows of `t` under the parent `vazba`, in the table's key order.
    const std::vector<qint64>& Radky(const TTable& t, qint64 vazba) const
    {
        // Static, because the function returns a reference and a parent without rows still needs
        // something to refer to.
        static const std::vector<qint64> zadne;
        auto it = radky_.find(&t);
        if (it == radky_.end())
            return zadne;
        auto r = it->second.find(vazba);
        return r == it->second.end() ? zadne : r->second;
    }

private:
    // One call handles all child tables of `soubor` and then calls itself with the IDs found in
    // each. The recursion ends at tables without children, or when no IDs were collected.
    void Uroven(TOvr& ovr, const QString& soubor, std::vector<qint64> rodice)
    {
        // Both the grouping into runs and the binary search below need the IDs sorted; repeats
        // would add nothing.
        std::sort(rodice.begin(), rodice.end());
        rodice.erase(std::unique(rodice.begin(), rodice.end()), rodice.end());
        if (rodice.empty())
            return;
        for (const TTabulkaSady* dite : PodrizeneTabulky97(soubor)) {
            TTable& t = ovr.Tabulka(dite->Soubor);
            auto& podle = radky_[&t];
            std::vector<qint64> ids;
            platform::db::TField* vazba = &t.Fields(0);
            platform::db::TField* id = t.FindField(kId);
            constexpr qint64 kMezera = 64;
            for (size_t i = 0; i < rodice.size();) {
                size_t j = i + 1;
                // Parents 10, 12, 70 and 200 have gaps of 2, 58 and 130, so with a limit of 64
                // they give two ranges, 10 to 70 and 200 to 200.
                while (j < rodice.size() && rodice[j] - rodice[j - 1] <= kMezera)
                    ++j;
                t.SetRange({double(rodice[i])}, {double(rodice[j - 1])});
                for (t.First(); !t.Eof(); t.Next()) {
                    // A range also covers IDs lying between the wanted ones, such as 11 between 10
                    // and 12. Rows linked to those belong to other parents and are dropped by the
                    // search.
                    const qint64 v = CeleCislo(t, *vazba);
                    // A link with a fraction names no ID (it is reported
                    // with the rows no compartment reaches).
                    if (double(v) != vazba->AsFloat() || !std::binary_search(rodice.begin(), rodice.end(), v))
                        continue;
                    podle[v].push_back(t.RowId());
                    // Only IDs of accepted rows go on to the next level, so nothing below a
                    // foreign row is read. A table without an ID column ends the descent here.
                    if (id)
                        ids.push_back(CeleCislo(t, *id));
                }
                // The table is shared, so the range must not stay behind for whoever uses it next.
                t.CancelRange();
                i = j;
            }
            Uroven(ovr, dite->Soubor, std::move(ids));
        }
    }

    std::map<const TTable*, std::unordered_map<qint64, std::vector<qint64>>> radky_;
};

// Asks the set for a new element and takes the one that is then current. Null means there is no
// set, no current element, or one of another class; the callers treat it as a repeated
// designation. `vzdy` chooses the set's other call, used where a repeat is to be kept.
template <class P>
P* Pridej(forest::TLesniMnozina* mn, const QString& jmeno, bool vzdy = false)
{
    if (!mn)
        return nullptr;
    if (vzdy)
        mn->SetNovyPrvekVzdy(jmeno);
    else
        mn->SetNovyPrvek(jmeno);
    return dynamic_cast<P*>(mn->AktualniPrvek());
}

// The link is taken from the first column, whatever it is called, because that is where the child
// tables have it. Cislo has already limited both numbers to 32 bits, so the casts keep the value.
void Identita(TObecnyLesniPrvek& e, const TTable& t)
{
    e.SetRId(qint32(Cislo(t, kId)));
    e.SetVazba(qint32(Cislo(t, t.Fields(0).FieldName())));
}

// Builds the tree of one compartment. The constructor reads the row positions for the given ID,
// and Oddeleni must then be called with that same ID. Row positions and column maps last for this
// one object; messages go to the caller's list.
class TNacitac97 {
public:
    TNacitac97(TOvr& ovr, QStringList& zpravy, qint64 idOddeleni)
        : ovr_(ovr), zpravy_(zpravy), radky_(ovr, idOddeleni)
    {
    }

    // The rows left out, each with the rows below it, because their
    // designation repeats under their parent.
    int Vynechane() const { return vynechane_; }

    void Oddeleni(forest::TOddeleni& odd, qint64 id)
    {
        ProjdiDeti(ovr_.Tabulka(QStringLiteral("DILEC.DB")), id, [&](TTable& t) { Dilec(odd, t); });
        // Has to stand between the two halves: the land rows below are linked to the compartment,
        // but the objects keep them in its first stand, so there must be one even when DILEC.DB
        // has no rows for it.
        ZajistiDilecAPorost(odd);
        forest::TPorost* prvni = PrvniPorost(odd);
        ProjdiDeti(ovr_.Tabulka(QStringLiteral("JINE_POZ.DB")), id, [&](TTable& t) {
            Pozemek(*TabulkaSady97(QStringLiteral("JINE_POZ.DB")), t, prvni->GetJinyPozemekMN(), true);
        });
        ProjdiDeti(ovr_.Tabulka(QStringLiteral("OST_POZ.DB")), id, [&](TTable& t) {
            Pozemek(*TabulkaSady97(QStringLiteral("OST_POZ.DB")), t, prvni->GetOstatniMN(), false);
        });
    }

private:
    // The generic pass with the table's columns matched to the class's
    // properties once per compartment.
    void Cti(const TTabulkaSady& decl, const TTable& t, TObecnyLesniPrvek& e)
    {
        auto& mapa = mapy_[{&t, e.ClassName()}];
        // The optional tells a map not built yet from one that came out empty, so an element with
        // no usable column is not matched again for each row.
        if (!mapa.has_value()) {
            mapa.emplace();
            for (const TSloupecSady& s : decl.Sloupce) {
                platform::db::TField* f = t.FindField(s.Jmeno);
                const QString vlastnost = JeZvlastni(decl, s.Jmeno) ? QString() : VlastnostCteni(e, s.Jmeno);
                if (f && !vlastnost.isEmpty())
                    mapa->emplace_back(f, vlastnost);
            }
        }
        for (const auto& [f, vlastnost] : *mapa) {
            // A null column does not touch the element, which keeps what it had. Where a null must
            // clear a value, the caller does so itself, as Etaz does for MZD.
            if (f->IsNull())
                continue;
            try {
                e.SetPropertyAsString(vlastnost, f->AsString());
            } catch (const std::exception&) {
                // A value the property refuses is left as it was.
            }
        }
    }

    // Walks stored positions, so `f` may move other tables and even this one without disturbing
    // the walk. During the call `t` stands on the child's row; a position that cannot be reached
    // is skipped.
    template <typename F>
    void ProjdiDeti(TTable& t, qint64 vazba, F&& f)
    {
        for (qint64 r : radky_.Radky(t, vazba))
            if (t.GotoRowId(r))
                f(t);
    }

    static QString Kde(TObecnyLesniPrvek& e) { return e.GetPropertyAsString(kOznaceni).trimmed(); }

    // The row `t` stands on is left out with everything under it (its
    // designation repeats under its parent, as a link moved to another
    // parent leaves it): `zprava` names the row, and the row is counted, so
    // that the unit as loaded is not whole.
    void Vynechej(const TTable& t, const QString& zprava)
    {
        // The message reads the ID and link from the table, so `t` must still stand on the row
        // being left out when this is called.
        const platform::db::TField& vazba = t.Fields(0);
        zpravy_ << zprava + QStringLiteral(" Řádek s ID %1 tabulky %2 (%3 %4) není načten (ani řádky pod ním).")
                                .arg(Cislo(t, kId))
                                .arg(t.TableName(), vazba.FieldName())
                                .arg(Cislo(t, vazba.FieldName()));
        ++vynechane_;
    }

    // The subcompartment is named by its trimmed DIL text. The element is filled before its stands
    // are loaded.
    void Dilec(forest::TOddeleni& odd, TTable& t)
    {
        const QString dil = Text(t, QStringLiteral("DIL")).trimmed();
        auto* dilec = Pridej<forest::TDilec>(odd.DilecMN(), dil);
        if (!dilec) {
            Vynechej(t, Kde(odd) + QStringLiteral(" vyskytuje se duplicitní označení dílce."));
            return;
        }
        Cti(*TabulkaSady97(QStringLiteral("DILEC.DB")), t, *dilec);
        Identita(*dilec, t);
        ProjdiDeti(ovr_.Tabulka(QStringLiteral("POROST.DB")), Cislo(t, kId), [&](TTable& p) { Porost(*dilec, p); });
    }

    void Porost(forest::TDilec& dilec, TTable& t)
    {
        const QString por = Text(t, QStringLiteral("POR")).trimmed();
        auto* porost = Pridej<forest::TPorost>(dilec.GetPorostMN(), por);
        if (!porost) {
            Vynechej(t, Kde(dilec) + QStringLiteral(" vyskytuje se duplicitní označení porostu."));
            return;
        }
        Cti(*TabulkaSady97(QStringLiteral("POROST.DB")), t, *porost);
        Identita(*porost, t);
        // Kept in a variable because the six walks below all hang on this one ID.
        const qint64 id = Cislo(t, kId);
        QStringList radky;
        ProjdiDeti(ovr_.Tabulka(QStringLiteral("POR_POZN.DB")), id,
                   [&](TTable& p) { radky << Text(p, QStringLiteral("POZNAMKA")); });
        // The saver's one empty row of a stand without description is no line.
        if (radky.size() == 1 && radky.front().trimmed().isEmpty())
            radky.clear();
        // Without note rows, or with just the blank one, the stand's text is left untouched.
        if (!radky.isEmpty())
            porost->PorText()->Lines = radky;
        // ProjdiDeti cannot be stopped from inside, so after a repeated category this flag turns
        // the remaining calls into empty ones, and the stand gets one message instead of several.
        bool kategorieDal = true;
        ProjdiDeti(ovr_.Tabulka(QStringLiteral("PREKRYV.DB")), id, [&](TTable& p) {
            if (!kategorieDal)
                return;
            const QString ktg = Text(p, QStringLiteral("Ktg_str")).trimmed();
            auto* k = Pridej<TObecnyLesniPrvek>(porost->GetKategorie1MN(), ktg);
            if (!k) {
                zpravy_ << Kde(*porost) + QStringLiteral(" KTG:\"") + ktg +
                               QStringLiteral("\" vyskytuje se duplicitní označení kategorie v překryvu.");
                kategorieDal = false; // the stand's later overlaps are not read
                return;
            }
            Cti(*TabulkaSady97(QStringLiteral("PREKRYV.DB")), p, *k);
            Identita(*k, p);
        });
        ProjdiDeti(ovr_.Tabulka(QStringLiteral("BEZLESI.DB")), id, [&](TTable& p) { Bezlesi(*porost, p); });
        ProjdiDeti(ovr_.Tabulka(QStringLiteral("PS.DB")), id, [&](TTable& p) { Skupina(*porost, p); });
    }

    void Bezlesi(forest::TPorost& porost, TTable& t)
    {
        const qint64 bzl = Cislo(t, QStringLiteral("BZL"));
        // Cislo gives 0 for a null or a missing column as well, so all of these are reported
        // instead of producing an element named "0".
        if (bzl == 0) {
            zpravy_ << Kde(porost) + QStringLiteral(" vyskytuje se chybné označení bezlesi.");
            return;
        }
        // A repeated number takes the first free name of "5a", "5b", ...
        forest::TLesniMnozina* mn = porost.GetBezlesiMN();
        auto* e = Pridej<TObecnyLesniPrvek>(mn, QString::number(bzl));
        for (char c = 'a'; !e && c <= 'z'; ++c)
            e = Pridej<TObecnyLesniPrvek>(mn, QString::number(bzl) + QLatin1Char(c));
        if (!e)
            return;
        // If reading fails midway, the element stays in the set with what it got so far and the
        // message names it; the other rows of the stand are still loaded.
        try {
            Cti(*TabulkaSady97(QStringLiteral("BEZLESI.DB")), t, *e);
            Identita(*e, t);
        } catch (const std::exception&) {
            zpravy_ << QStringLiteral("Chyba při načítání bezlesí : ") + Kde(*e);
        }
    }

    // Serves two tables. For JINE_POZ.DB (`jine`) the number comes from JP and a repeated number
    // still gets its own element; for OST_POZ.DB it comes from OST and a repeat is dropped.
    void Pozemek(const TTabulkaSady& decl, TTable& t, forest::TLesniMnozina* mn, bool jine)
    {
        const QString cislo = QString::number(Cislo(t, jine ? QStringLiteral("JP") : QStringLiteral("OST")));
        auto* e = Pridej<TObecnyLesniPrvek>(mn, cislo, jine);
        if (!e)
            return; // a repeated remaining-land number is skipped
        try {
            Cti(decl, t, *e);
            Identita(*e, t);
        } catch (const std::exception&) {
            zpravy_ << (jine ? QStringLiteral("Chyba při načítání jiného pozemku : ")
                             : QStringLiteral("Chyba při načítání ostatní plochy : ")) +
                           Kde(*e);
        }
        // The generic pass withholds Kategorie, so it is carried over here, into the property from
        // which TUkladac97::Oddeleni writes it back.
        if (jine && e->HasProperty(QStringLiteral("KategorieVcetnePrekryvu"))) {
            const QString ktg = Text(t, QStringLiteral("Kategorie")).trimmed();
            if (!ktg.isEmpty())
                e->SetPropertyAsString(QStringLiteral("KategorieVcetnePrekryvu"), ktg);
        }
    }

    void Skupina(forest::TPorost& porost, TTable& t)
    {
        const QString psk = Text(t, QStringLiteral("PSK")).trimmed();
        auto* sk = Pridej<forest::TPorostniSkupina>(porost.GetPorostniSkupinaMN(), psk);
        if (!sk) {
            Vynechej(t, Kde(porost) + QStringLiteral(" vyskytuje se duplicitní označení porostní skupiny."));
            return;
        }
        Cti(*TabulkaSady97(QStringLiteral("PS.DB")), t, *sk);
        Identita(*sk, t);
        const qint64 id = Cislo(t, kId);
        // Only the first note row reaches PSK_TEXT; the saver writes exactly one such row for each
        // group.
        bool prvni = true;
        ProjdiDeti(ovr_.Tabulka(QStringLiteral("PS_POZN.DB")), id, [&](TTable& p) {
            if (prvni && sk->HasProperty(QStringLiteral("PSK_TEXT")))
                sk->SetPropertyAsString(QStringLiteral("PSK_TEXT"), Text(p, QStringLiteral("POZNAMKA")));
            prvni = false;
        });
        ProjdiDeti(ovr_.Tabulka(QStringLiteral("ETAZ.DB")), id, [&](TTable& p) { Etaz(*sk, p); });
    }

    void Etaz(forest::TPorostniSkupina& sk, TTable& t)
    {
        const QString oznaceni = Text(t, QStringLiteral("ETAZ")).trimmed();
        auto* etaz = Pridej<forest::TEtaz>(sk.GetEtazMN(), oznaceni);
        if (!etaz) {
            Vynechej(t, Kde(sk) + QStringLiteral(" vyskytuje se duplicitní označení etáže."));
            return;
        }
        Cti(*TabulkaSady97(QStringLiteral("ETAZ.DB")), t, *etaz);
        // Cti passes over a null, so whatever MZDs holds by now would survive an empty column.
        // Clearing it after Cti keeps the storey as empty as its row.
        if (Text(t, QStringLiteral("MZD")).isEmpty() && etaz->HasProperty(QStringLiteral("MZDs")))
            etaz->SetPropertyAsString(QStringLiteral("MZDs"), QString());
        Identita(*etaz, t);
        const qint64 id = Cislo(t, kId);
        // Proposal rows of the storey by kind, in key order.
        std::vector<qint64> navrhy;
        TTable& navrh = ovr_.Tabulka(QStringLiteral("NAVRH.DB"));
        // The positions are collected first because the proposals are gone through again for each
        // species, and TezbyDreviny moves the same table.
        ProjdiDeti(navrh, id, [&](TTable& p) { navrhy.push_back(p.RowId()); });
        // Indexed by kind, hence 13 places for 0 to 12. The storey's values come from the first
        // row of kinds 10, 11 and 12: rows 11, 11, 10 set TV from the first, ignore the second and
        // set TO from the third.
        bool prvniDruhu[13] = {true, true, true, true, true, true, true, true, true, true, true, true, true};
        for (qint64 r : navrhy) {
            if (!navrh.GotoRowId(r))
                continue;
            const int druh = int(Cislo(navrh, QStringLiteral("N_Druh_vykonu")));
            // The range is tested before the array is read, so a kind outside 0 to 12 never
            // becomes an index. A null kind reads as 0 and is therefore taken as reforestation
            // below.
            if (druh >= 10 && druh <= 12 && prvniDruhu[druh]) {
                prvniDruhu[druh] = false;
                HodnotyEtaze(*etaz, navrh, druh);
            } else if (druh >= 0 && druh <= 7) {
                Zalesneni(*etaz, navrh);
            }
        }
        // Each felling row goes to one species row: a species listed twice
        // (a living and a snag row) takes its rows in their order.
        std::vector<bool> pouzite(navrhy.size(), false);
        ProjdiDeti(ovr_.Tabulka(QStringLiteral("DREVINA.DB")), id, [&](TTable& p) { Drevina(*etaz, p, navrhy, pouzite); });
    }

    // The kind picks the prefix of the properties: 11 fills TV_P, TV_NAL and TV_POC, 12 the same
    // with PRO. Kind 10 has no number of interventions and fills TO_DUVOD in its place. Empty
    // texts are not set, so they cannot wipe a value.
    static void HodnotyEtaze(forest::TEtaz& etaz, TTable& t, int druh)
    {
        const char* predpona = druh == 12 ? "PRO" : druh == 11 ? "TV" : "TO";
        auto nastav = [&](const QString& vlastnost, const QString& hodnota) {
            if (etaz.HasProperty(vlastnost) && !hodnota.isEmpty())
                etaz.SetPropertyAsString(vlastnost, hodnota);
        };
        nastav(QLatin1String(predpona) + QStringLiteral("_P"), Text(t, QStringLiteral("N_Plocha")));
        nastav(QLatin1String(predpona) + QStringLiteral("_NAL"), Text(t, QStringLiteral("N_Nalehavost")).trimmed());
        if (druh == 10)
            nastav(QStringLiteral("TO_DUVOD"), Text(t, QStringLiteral("Duvod")).trimmed());
        else
            nastav(QLatin1String(predpona) + QStringLiteral("_POC"), Text(t, QStringLiteral("Pocet_Zasahu")));
    }

    void Zalesneni(forest::TEtaz& etaz, TTable& t)
    {
        const QString dr = Text(t, QStringLiteral("N_Zkratka_dreviny")).trimmed();
        // The species code names the element, so a species can be reforested once in a storey; a
        // second row is reported and not loaded.
        auto* z = Pridej<TObecnyLesniPrvek>(etaz.GetZalesneniMN(), dr);
        if (!z) {
            zpravy_ << Kde(etaz) + QStringLiteral(" vyskytuje se duplicitní drevina k zalesnění.");
            return;
        }
        try {
            z->SetPropertyAsString(QStringLiteral("ZAL_DRUH"), Text(t, QStringLiteral("N_Druh_vykonu")));
            z->SetPropertyAsString(QStringLiteral("ZAL_P"), Text(t, QStringLiteral("N_Plocha")));
            z->SetPropertyAsString(QStringLiteral("ZAL_DR"), dr);
            z->SetPropertyAsString(QStringLiteral("ZAL_DR_P"), Text(t, QStringLiteral("N_Procento")));
            // The column ZpZadTV is shared by reforestation and both kinds of felling; for a
            // reforestation row its value belongs to ZpZadZal. A blank or non-numeric text gives
            // 0.
            z->SetPropertyAsInteger(QStringLiteral("ZpZadZal"), Text(t, QStringLiteral("ZpZadTV")).trimmed().toInt());
            Identita(*z, t);
        } catch (const std::exception&) {
            zpravy_ << QStringLiteral("Chyba při načítání zalesnění : ") + Kde(*z);
        }
    }

    void Drevina(forest::TEtaz& etaz, TTable& t, const std::vector<qint64>& navrhy, std::vector<bool>& pouzite)
    {
        const QString dr = Text(t, QStringLiteral("DR_ZKR")).trimmed();
        forest::TLesniMnozina* mn = etaz.GetDrevinaMN();
        // The search goes by the DR_ZKR property and not by the element's name, because a snag row
        // is named with an added "s".
        TElement* jiny = nullptr;
        for (int i = 0; !jiny && i < mn->Count(); ++i)
            if (TElement* c = mn->Element(i); c && c->InheritsFrom(mn->TridaPrvku()) &&
                                              c->GetPropertyAsString(QStringLiteral("DR_ZKR")).trimmed() == dr)
                jiny = c;
        TObecnyLesniPrvek* e = nullptr;
        // A second row of a species is accepted when either of the two has PROC_SOUS 100. SM with
        // 0 followed by SM with 100 gives elements named "SM" and "SMs"; two SM rows with 0 leave
        // `e` null and the later one is left out.
        if (!jiny)
            e = Pridej<TObecnyLesniPrvek>(mn, dr);
        else if (Cislo(t, QStringLiteral("PROC_SOUS")) == 100 || jiny->GetPropertyAsInteger(QStringLiteral("PROC_SOUS")) == 100)
            e = Pridej<TObecnyLesniPrvek>(mn, dr + QStringLiteral("s"), true); // a species and its snag row
        if (!e) {
            // Two live rows of one species: the later one is reported and
            // skipped rather than merged over the earlier one.
            Vynechej(t, Kde(etaz) + QStringLiteral(" vyskytuje se duplicitní drevina."));
            return;
        }
        try {
            Cti(*TabulkaSady97(QStringLiteral("DREVINA.DB")), t, *e);
            Identita(*e, t);
        } catch (const std::exception&) {
            zpravy_ << QStringLiteral("Chyba při načítání dřeviny : ") + Kde(*e);
        }
        // Called after the species' own columns are read, and in the order of the species rows,
        // which decides who gets which felling row.
        TezbyDreviny(*e, dr, navrhy, pouzite);
        ProjdiDeti(ovr_.Tabulka(QStringLiteral("POSKOZ.DB")), Cislo(t, kId), [&](TTable& p) {
            auto* d = Pridej<TObecnyLesniPrvek>(dynamic_cast<forest::TDrevina*>(e)->PoskozeniMN(),
                                                Text(p, QStringLiteral("Druh_poskozeni")).trimmed());
            if (!d) {
                zpravy_ << Kde(*e) + QStringLiteral(" vyskytuje se duplicitní označení poškození.");
                return;
            }
            Cti(*TabulkaSady97(QStringLiteral("POSKOZ.DB")), p, *d);
            d->SetRId(0);
            d->SetVazba(qint32(Cislo(p, QStringLiteral("Vazba"))));
        });
    }

    // The species' tending and regeneration felling from the first of its
    // rows of the storey's proposals that no earlier species row took
    // (`pouzite`, one flag per row of `navrhy`).
    void TezbyDreviny(TObecnyLesniPrvek& e, const QString& dr, const std::vector<qint64>& navrhy, std::vector<bool>& pouzite)
    {
        TTable& navrh = ovr_.Tabulka(QStringLiteral("NAVRH.DB"));
        bool tv = false, to = false, maTo = false;
        for (size_t i = 0; i < navrhy.size(); ++i) {
            if (!navrh.GotoRowId(navrhy[i]))
                continue;
            const int druh = int(Cislo(navrh, QStringLiteral("N_Druh_vykonu")));
            // Noted before the filter on the next line, because it asks whether the storey has any
            // regeneration felling at all, whichever species the row is for.
            maTo = maTo || druh == 10;
            if (pouzite[i] || Text(navrh, QStringLiteral("N_Zkratka_dreviny")).trimmed() != dr)
                continue;
            // One row of each kind is taken, and marking it in `pouzite` leaves the next row of
            // the same species for a later species row.
            if (druh == 11 && !tv) {
                tv = true;
                pouzite[i] = true;
                e.SetPropertyAsString(QStringLiteral("DR_TV"), Text(navrh, QStringLiteral("N_Objem")));
                e.SetPropertyAsString(QStringLiteral("N_ProcentoTV"), Text(navrh, QStringLiteral("N_Procento")));
                e.SetPropertyAsString(QStringLiteral("N_ObjemHaTV"), Text(navrh, QStringLiteral("N_ObjemHa")));
                e.SetPropertyAsString(QStringLiteral("ZpZadTV"), Text(navrh, QStringLiteral("ZpZadTV")));
            } else if (druh == 10 && !to) {
                to = true;
                pouzite[i] = true;
                e.SetPropertyAsString(QStringLiteral("DR_TO"), Text(navrh, QStringLiteral("N_Objem")));
                e.SetPropertyAsString(QStringLiteral("ZpZadTO"), Text(navrh, QStringLiteral("ZpZadTV")));
            }
        }
        // The storey has regeneration felling but no free row for this species. With rows of kind
        // 10 for SM and BK, a third species BO is reported.
        if (maTo && !to)
            zpravy_ << Kde(e) + QStringLiteral("chybí v TO dřevina . Zruš TO a navrhni jej znovu.");
    }

    // Subcompartment "-" with stand "-" when the compartment has none, and
    // stand "-" in every subcompartment without stands.
    static void ZajistiDilecAPorost(forest::TOddeleni& odd)
    {
        forest::TLesniMnozina* dilce = odd.DilecMN();
        bool ma = false;
        for (int i = 0; i < dilce->Count(); ++i)
            ma = ma || dynamic_cast<forest::TDilec*>(dilce->Element(i));
        // The subcompartment added here has no stand yet; the loop below then gives it one like
        // any other without stands.
        if (!ma)
            if (auto* d = Pridej<forest::TDilec>(dilce, QStringLiteral("-")))
                d->SetPropertyAsString(QStringLiteral("DIL"), QStringLiteral("-"));
        for (int i = 0; i < dilce->Count(); ++i) {
            auto* d = dynamic_cast<forest::TDilec*>(dilce->Element(i));
            if (!d)
                continue;
            bool maPorost = false;
            for (int j = 0; j < d->GetPorostMN()->Count(); ++j)
                maPorost = maPorost || dynamic_cast<forest::TPorost*>(d->GetPorostMN()->Element(j));
            if (!maPorost)
                if (auto* p = Pridej<forest::TPorost>(d->GetPorostMN(), QStringLiteral("-")))
                    p->SetPOR(QStringLiteral("-"));
        }
    }

    // Takes the first stand in set order, looking through subcompartments that have none. After
    // ZajistiDilecAPorost it is the stand that receives the compartment's other and remaining
    // land.
    static forest::TPorost* PrvniPorost(forest::TOddeleni& odd)
    {
        forest::TLesniMnozina* dilce = odd.DilecMN();
        for (int i = 0; i < dilce->Count(); ++i)
            if (auto* d = dynamic_cast<forest::TDilec*>(dilce->Element(i)))
                for (int j = 0; j < d->GetPorostMN()->Count(); ++j)
                    if (auto* p = dynamic_cast<forest::TPorost*>(d->GetPorostMN()->Element(j)))
                        return p;
        return nullptr;
    }

    TOvr& ovr_;
    QStringList& zpravy_;
    TRadkyOddeleni radky_;
    int vynechane_ = 0;
    // Keyed by table and class name, since which property takes a column depends on the class. The
    // field pointers hold while the tables stay open.
    std::map<std::pair<const TTable*, QString>, std::optional<std::vector<std::pair<platform::db::TField*, QString>>>> mapy_;
};

} // namespace

// Reads the first row of LHC.DB as the header; an empty table gives false and leaves `lhc`
// unchanged.
bool NactiLHC_db(forest::TLHC& lhc, TOvr& ovr)
{
    TTable& t = ovr.Tabulka(QStringLiteral("LHC.DB"));
    t.First();
    if (t.Eof())
        return false;
    lhc.LHC_KOD = qint32(Cislo(t, QStringLiteral("LHC_KOD")));
    lhc.LHC_NAZ = Text(t, QStringLiteral("LHC_NAZ"));
    lhc.LHP_OD = Text(t, QStringLiteral("LHP_OD"));
    lhc.LHP_DO = Text(t, QStringLiteral("LHP_DO"));
    // The two are taken only together. Minus one marks a set without these columns, while a null
    // in an existing column gives 0.
    if (t.FindField(QStringLiteral("ETAT_TO")) && t.FindField(QStringLiteral("ETAT_TV"))) {
        lhc.ETAT_TO = qint32(Cislo(t, QStringLiteral("ETAT_TO")));
        lhc.ETAT_TV = qint32(Cislo(t, QStringLiteral("ETAT_TV")));
    } else {
        lhc.ETAT_TO = -1;
        lhc.ETAT_TV = -1;
    }
    if (t.FindField(QStringLiteral("ETAT")))
        lhc.ETAT = qint32(Cislo(t, QStringLiteral("ETAT")));
    const QString puvod = Text(t, QStringLiteral("Puv_Dat")).trimmed();
    // An empty or "0" origin is replaced by a fixed text; UlozLHC_db applies the same rule, so
    // header and object agree after either call.
    lhc.PUVOD_DAT = puvod.isEmpty() || puvod == QLatin1String("0") ? QStringLiteral("Zevlo 97") : puvod;
    lhc.SetRId(qint32(Cislo(t, kId)));
    return true;
}

void UlozLHC_db(forest::TLHC& lhc, TOvr& ovr)
{
    QStringList zkracene;
    TTable& t = ovr.Tabulka(QStringLiteral("LHC.DB"));
    t.First();
    if (t.Eof()) {
        t.Append();
        // The unit's own ID is kept when it has one, otherwise 1 is used. NactiOddeleniCislo_db
        // and UlozOddeleni_db fall back to 1 as well, which keeps the compartments linked to this
        // row.
        t.FieldByName(kId).SetAsFloat(lhc.RId() > 0 ? lhc.RId() : 1);
    } else {
        t.Edit();
    }
    try {
        t.FieldByName(QStringLiteral("LHC_KOD")).SetAsFloat(lhc.LHC_KOD);
        ZapisTextZkraceny(t.FieldByName(QStringLiteral("LHC_NAZ")), lhc.LHC_NAZ, kHlavicka, zkracene);
        // Neither these dates nor the ETAT columns below have to exist in the table; a missing one
        // is passed over.
        for (const auto& [sloupec, hodnota] : {std::pair{"LHP_OD", lhc.LHP_OD}, std::pair{"LHP_DO", lhc.LHP_DO}})
            if (platform::db::TField* f = t.FindField(QLatin1String(sloupec)))
                ZapisTextZkraceny(*f, hodnota, kHlavicka, zkracene);
        for (const auto& [sloupec, hodnota] :
             {std::pair{"ETAT_TO", lhc.ETAT_TO}, std::pair{"ETAT_TV", lhc.ETAT_TV}, std::pair{"ETAT", lhc.ETAT}})
            if (platform::db::TField* f = t.FindField(QLatin1String(sloupec)))
                f->SetAsInteger(hodnota);
        t.Post();
    } catch (...) {
        // The shared table must not stay in the middle of an edit, so the change is dropped before
        // the exception goes on to the caller.
        t.Cancel();
        throw;
    }
    // Puv_Dat is not written above. After the post the object takes the origin and the ID from the
    // row as it now stands.
    const QString puvod = Text(t, QStringLiteral("Puv_Dat")).trimmed();
    lhc.PUVOD_DAT = puvod.isEmpty() || puvod == QLatin1String("0") ? QStringLiteral("Zevlo 97") : puvod;
    lhc.SetRId(qint32(Cislo(t, kId)));
    OznamZkracene(QStringLiteral("Hlavička celku"), zkracene);
}

// Loads the compartment on whose row ODDELENI.DB stands and moves the table on to the next row.
// The caller positions the table first and calls until its end. Null comes back at the end but
// also for a repeated number, so only Eof tells the caller to stop. `vynechane` is added to, not
// set.
forest::TOddeleni* NactiOddeleni_db(forest::TLHC& lhc, TOvr& ovr, QStringList& zpravy, int* vynechane)
{
    TTable& t = ovr.Tabulka(QStringLiteral("ODDELENI.DB"));
    if (t.Eof())
        return nullptr;
    const QString cislo = QString::number(Cislo(t, QStringLiteral("ODD")));
    const qint64 id = Cislo(t, kId);
    const qint64 vazba = Cislo(t, QStringLiteral("VAZBA"));
    const qint64 radek = t.RowId();
    forest::TLesniMnozina* mn = lhc.GetOddeleniMN();
    mn->SetNovyPrvek(cislo);
    auto* odd = dynamic_cast<forest::TOddeleni*>(mn->AktualniPrvek());
    if (!odd) {
        zpravy << QStringLiteral("Opakované číslo oddělení %1; oddělení je vynecháno.").arg(cislo);
        // Moves on even though nothing was loaded; otherwise a loop over the compartments would
        // meet the same row again.
        t.Next();
        return nullptr;
    }
    odd->SetODD(cislo.toInt());
    odd->SetRId(qint32(id));
    odd->SetVazba(qint32(vazba));
    TNacitac97 nacitac(ovr, zpravy, id);
    nacitac.Oddeleni(*odd, id);
    if (vynechane)
        *vynechane += nacitac.Vynechane();
    odd->NulujBylEditovanRekurz();
    // Returns to the remembered row first, so the step leads to the following compartment wherever
    // the load left the table.
    if (t.GotoRowId(radek))
        t.Next();
    return odd;
}

// Goes through each child table and reports rows whose link leads to no parent row. Values are
// tested with JeID rather than read through CeleCislo, so a damaged one becomes a message instead
// of ending the check. Rows below such a row have a valid link to it and get no message of their
// own.
QStringList RadkySPoskozenouVazbou_db(TOvr& ovr)
{
    QStringList zpravy;
    for (const TTabulkaSady& decl : TabulkySady97()) {
        if (decl.Rodic.isEmpty() || decl.Soubor == QLatin1String("ODDELENI.DB"))
            continue; // the compartments' own rows are each read by the walk
        TTable& t = ovr.Tabulka(decl.Soubor);
        t.CancelRange();
        if (t.IsEmpty())
            continue;
        // The IDs of the parent table's rows: a link that names none of them
        // is reached by no compartment.
        TTable& rodic = ovr.Tabulka(decl.Rodic);
        rodic.CancelRange();
        // A blank or invalid ID in the parent table is left out of the set, so it cannot serve as
        // anybody's parent.
        std::unordered_set<qint64> rodice;
        if (const platform::db::TField* idRodice = rodic.FindField(kId))
            for (rodic.First(); !rodic.Eof(); rodic.Next())
                if (!idRodice->IsNull() && JeID(idRodice->AsFloat()))
                    rodice.insert(qint64(idRodice->AsFloat()));
        const platform::db::TField& vazba = t.Fields(0); // VAZBA leads every child table
        const platform::db::TField* id = t.FindField(kId);
        for (t.First(); !t.Eof(); t.Next()) {
            // A blank link (a null) names no parent either.
            const bool prazdna = vazba.IsNull();
            const double v = prazdna ? 0.0 : vazba.AsFloat();
            // Separates three cases for the message. With parents 5 and 6, a link of 7 is a number
            // no parent has, 7.5 is an invalid value, and a null is reported as empty.
            const bool cislo = !prazdna && JeID(v) && v == std::trunc(v);
            if (cislo && rodice.count(qint64(v)))
                continue;
            // The row is named by its ID when that is readable, otherwise by its record number.
            const QString radek = id && !id->IsNull() && JeID(id->AsFloat()) ? QStringLiteral("řádek s ID %1").arg(qint64(id->AsFloat()))
                                                                               : QStringLiteral("řádek č. %1").arg(t.RecNo());
            const QString proc = prazdna ? QStringLiteral("prázdnou hodnotu")
                                 : cislo ? QStringLiteral("hodnotu %1, kterou nemá žádný řádek tabulky %2").arg(qint64(v)).arg(decl.Rodic)
                                         : QStringLiteral("neplatnou hodnotu %1").arg(QString::number(v));
            zpravy << QStringLiteral("Tabulka %1 je poškozená: %2 má ve sloupci %3 %4; nepatří k žádnému oddělení a není "
                                     "načten (ani řádky pod ním).")
                          .arg(t.TableName(), radek, vazba.FieldName(), proc);
        }
    }
    return zpravy;
}

forest::TOddeleni* NactiOddeleniCislo_db(const QString& cislo, forest::TLHC& lhc, TOvr& ovr, QStringList& zpravy,
                                         int* vynechane)
{
    TTable& t = ovr.Tabulka(QStringLiteral("ODDELENI.DB"));
    bool ok = false;
    const int hledane = cislo.trimmed().toInt(&ok);
    if (!ok)
        return nullptr;
    // The range needs the unit's ID and the compartment number together, as the link comes first
    // in the key.
    const double vazba = lhc.RId() > 0 ? lhc.RId() : 1;
    t.SetRange({vazba, hledane}, {vazba, hledane});
    t.First();
    const bool je = !t.Eof();
    // The position is taken while the range still holds. After CancelRange the table is set back
    // on that row, because NactiOddeleni_db loads whatever row it stands on.
    const qint64 radek = t.RowId();
    t.CancelRange();
    if (!je || !t.GotoRowId(radek))
        return nullptr;
    return NactiOddeleni_db(lhc, ovr, zpravy, vynechane);
}

namespace {

// Copies out the members of the set's own class, in set order; a missing set gives an empty list.
// The elements still belong to the set.
std::vector<TObecnyLesniPrvek*> Cleny(forest::TLesniMnozina* mn)
{
    std::vector<TObecnyLesniPrvek*> cleny;
    if (!mn)
        return cleny;
    for (int i = 0; i < mn->Count(); ++i)
        if (TElement* e = mn->Element(i); e && e->InheritsFrom(mn->TridaPrvku()))
            if (auto* p = dynamic_cast<TObecnyLesniPrvek*>(e))
                cleny.push_back(p);
    return cleny;
}

// Decides whether a value is worth a row: a number counts from 0.0005 up in either direction, so
// 0.0004 is nothing and 0.001 is something. Text that is no number counts as a value.
bool Nenulove(TObecnyLesniPrvek& e, const QString& vlastnost)
{
    if (!e.HasProperty(vlastnost))
        return false;
    const QString text = e.GetPropertyAsString(vlastnost).trimmed();
    if (text.isEmpty())
        return false;
    bool cislo = false;
    const double x = platform::ParseNumber(text, &cislo);
    return !cislo || qAbs(x) >= 0.0005;
}

// Trimmed text of the property, empty also when the element's class has no such property.
QString Hodnota(TObecnyLesniPrvek& e, const char* vlastnost)
{
    const QString v = QLatin1String(vlastnost);
    return e.HasProperty(v) ? e.GetPropertyAsString(v).trimmed() : QString();
}

// Writes one compartment. Besides the rows it keeps three things for the caller: the element being
// written, for an error message; the texts cut short; and the rows appended, for Vrat.
class TUkladac97 {
public:
    explicit TUkladac97(TOvr& ovr) : ovr_(ovr) {}

    void Oddeleni(forest::TOddeleni& odd, qint64 lhcId)
    {
        kde_ = QStringLiteral("oddělení %1").arg(odd.ODD);
        const qint64 id = Radek(QStringLiteral("ODDELENI.DB"), lhcId, nullptr,
                                [&](TTable& t) { t.FieldByName(QStringLiteral("ODD")).SetAsInteger(odd.ODD); });
        // Other and remaining land hangs on stands in memory but on the compartment in the tables,
        // so it is gathered on the way down and written afterwards under the compartment's ID.
        // Loading puts all of it into the first stand.
        std::vector<TObecnyLesniPrvek*> jine, ostatni;
        for (TObecnyLesniPrvek* d : Cleny(odd.DilecMN())) {
            const qint64 idDilce = Radek(QStringLiteral("DILEC.DB"), id, d);
            for (TObecnyLesniPrvek* p : Cleny(dynamic_cast<forest::TDilec*>(d)->GetPorostMN())) {
                auto* porost = dynamic_cast<forest::TPorost*>(p);
                Porost(*porost, idDilce);
                for (TObecnyLesniPrvek* j : Cleny(porost->GetJinyPozemekMN()))
                    jine.push_back(j);
                for (TObecnyLesniPrvek* o : Cleny(porost->GetOstatniMN()))
                    ostatni.push_back(o);
            }
        }
        for (TObecnyLesniPrvek* j : jine)
            Radek(QStringLiteral("JINE_POZ.DB"), id, j, [&](TTable& t) {
                if (j->HasProperty(QStringLiteral("KategorieVcetnePrekryvu")))
                    ZapisTextZkraceny(t.FieldByName(QStringLiteral("Kategorie")),
                                      j->GetPropertyAsString(QStringLiteral("KategorieVcetnePrekryvu")), kde_, zkracene_);
            });
        for (TObecnyLesniPrvek* o : ostatni)
            Radek(QStringLiteral("OST_POZ.DB"), id, o);
    }

    // Deletes the rows appended so far, the last first.
    void Vrat()
    {
        // Parents are appended before their children, so going backwards removes children first. A
        // row that cannot be deleted does not stop the rest: a pending change is cancelled and the
        // loop goes on.
        for (auto it = pridane_.rbegin(); it != pridane_.rend(); ++it) {
            TTable& t = ovr_.Tabulka(it->first);
            try {
                if (t.GotoRowId(it->second))
                    t.Delete();
            } catch (const std::exception&) {
                if (t.State() != platform::db::TDataSetState::dsBrowse)
                    t.Cancel();
            }
        }
        // A second call then finds nothing to delete.
        pridane_.clear();
    }

    const QString& Kde() const { return kde_; }
    const QStringList& Zkracene() const { return zkracene_; }

private:
    // Writes one row under `vazba` and returns its ID for the rows below. Notes and proposals come
    // without an element; `kde_` then still names the last element written, which is the one they
    // belong to or one beneath it.
    qint64 Radek(const QString& soubor, qint64 vazba, TObecnyLesniPrvek* e,
                 const std::function<void(TTable&)>& navic = {})
    {
        if (e)
            kde_ = e->GetPropertyAsString(kOznaceni).trimmed();
        const TTabulkaSady& decl = *TabulkaSady97(soubor);
        TTable& t = ovr_.Tabulka(soubor);
        const qint64 id = ovr_.ZapisRadek(soubor, vazba, [&](TTable& t) {
            if (e)
                zapisSloupcu_(decl, t, *e, kde_, zkracene_);
            // Runs after the generic pass, so it can fill the withheld columns or replace what the
            // pass wrote.
            if (navic)
                navic(t);
        });
        // Relies on ZapisRadek leaving the table on the row it has just added.
        pridane_.emplace_back(soubor, t.RowId());
        return id;
    }

    void Porost(forest::TPorost& porost, qint64 vazba)
    {
        const qint64 id = Radek(QStringLiteral("POROST.DB"), vazba, &porost, [&](TTable& t) {
            // The stand's own row carries the first category as a number made of its first two
            // characters: "32a" gives 32, and text that is no number gives 0. The full list goes
            // to PREKRYV.DB below.
            const std::vector<TObecnyLesniPrvek*> kategorie = Cleny(porost.GetKategorie1MN());
            if (!kategorie.empty())
                t.FieldByName(QStringLiteral("KATEGORIE"))
                    .SetAsInteger(kategorie.front()->GetPropertyAsString(QStringLiteral("KATEGORIE")).trimmed().left(2).toInt());
        });
        QStringList radky = porost.PorText()->Lines;
        // A stand without text still gets one blank note row; TNacitac97::Porost recognises it and
        // drops it again.
        if (radky.isEmpty())
            radky << QString();
        // Every row is a line of its own here (the rows are numbered by the
        // counter, so a row cannot continue another): a line longer than the
        // note column is cut, and the save reports it.
        for (const QString& r : radky)
            Radek(QStringLiteral("POR_POZN.DB"), id, nullptr,
                  [&](TTable& t) { ZapisTextZkraceny(t.FieldByName(QStringLiteral("POZNAMKA")), r, kde_, zkracene_); });
        for (TObecnyLesniPrvek* k : Cleny(porost.GetKategorie1MN()))
            Radek(QStringLiteral("PREKRYV.DB"), id, k);
        for (TObecnyLesniPrvek* b : Cleny(porost.GetBezlesiMN()))
            Radek(QStringLiteral("BEZLESI.DB"), id, b);
        for (TObecnyLesniPrvek* s : Cleny(porost.GetPorostniSkupinaMN()))
            Skupina(*dynamic_cast<forest::TPorostniSkupina*>(s), id);
    }

    void Skupina(forest::TPorostniSkupina& sk, qint64 vazba)
    {
        const qint64 id = Radek(QStringLiteral("PS.DB"), vazba, &sk);
        const QString poznamka = Hodnota(sk, "PSK_TEXT");
        Radek(QStringLiteral("PS_POZN.DB"), id, nullptr,
              [&](TTable& t) { ZapisTextZkraceny(t.FieldByName(QStringLiteral("POZNAMKA")), poznamka, kde_, zkracene_); });
        for (TObecnyLesniPrvek* e : Cleny(sk.GetEtazMN()))
            Etaz(*dynamic_cast<forest::TEtaz*>(e), id);
    }

    // Every proposal hangs on the storey, including those for a species, which is told apart only
    // by N_Zkratka_dreviny.
    void Navrh(qint64 etazId, int druh, const std::function<void(TTable&)>& vyplnit)
    {
        Radek(QStringLiteral("NAVRH.DB"), etazId, nullptr, [&](TTable& t) {
            t.FieldByName(QStringLiteral("N_Druh_vykonu")).SetAsInteger(druh);
            vyplnit(t);
        });
    }

    void Nastav(TTable& t, const char* sloupec, const QString& hodnota)
    {
        // An empty value leaves the column alone, so it is not written as an empty text.
        if (!hodnota.isEmpty())
            ZapisTextZkraceny(t.FieldByName(QLatin1String(sloupec)), hodnota, kde_, zkracene_);
    }

    void Etaz(forest::TEtaz& etaz, qint64 vazba)
    {
        const qint64 id = Radek(QStringLiteral("ETAZ.DB"), vazba, &etaz);
        // One row covers the thinning-out of the whole storey and is written when any of its three
        // values is present. It belongs to no species and carries the code "000".
        if (Nenulove(etaz, QStringLiteral("PRO_P")) || !Hodnota(etaz, "PRO_NAL").isEmpty() ||
            Nenulove(etaz, QStringLiteral("PRO_POC")))
            Navrh(id, 12, [&](TTable& t) {
                Nastav(t, "N_Zkratka_dreviny", QStringLiteral("000"));
                Nastav(t, "N_Plocha", Hodnota(etaz, "PRO_P"));
                Nastav(t, "N_Nalehavost", Hodnota(etaz, "PRO_NAL"));
                Nastav(t, "Pocet_Zasahu", Hodnota(etaz, "PRO_POC"));
            });
        // Decided once from the storey's values; when it holds, each species gets a row of kind
        // 11, even one with no volume of its own. Regeneration felling works likewise through
        // `to`, which has no number of interventions to look at.
        const bool tv = Nenulove(etaz, QStringLiteral("TV_P")) || !Hodnota(etaz, "TV_NAL").isEmpty() ||
                        Nenulove(etaz, QStringLiteral("TV_POC"));
        const bool to = Nenulove(etaz, QStringLiteral("TO_P")) || !Hodnota(etaz, "TO_NAL").isEmpty();
        // The storey's area goes on the first row of each kind only, so
        // that it is read back once whatever the kinds' order.
        bool prvniTv = true, prvniTo = true;
        for (TObecnyLesniPrvek* d : Cleny(etaz.GetDrevinaMN())) {
            const qint64 idDreviny = Radek(QStringLiteral("DREVINA.DB"), id, d);
            const QString dr = Hodnota(*d, "DR_ZKR");
            if (tv) {
                Navrh(id, 11, [&](TTable& t) {
                    Nastav(t, "N_Zkratka_dreviny", dr);
                    t.FieldByName(QStringLiteral("N_Plocha"))
                        .SetAsFloat(prvniTv ? platform::ParseNumber(Hodnota(etaz, "TV_P")) : 0.0);
                    Nastav(t, "N_Nalehavost", Hodnota(etaz, "TV_NAL"));
                    Nastav(t, "Pocet_Zasahu", Hodnota(etaz, "TV_POC"));
                    Nastav(t, "N_Objem", Hodnota(*d, "DR_TV"));
                    Nastav(t, "N_Procento", Hodnota(*d, "N_ProcentoTV"));
                    Nastav(t, "N_ObjemHa", Hodnota(*d, "N_ObjemHaTV"));
                    // Only the first character is stored.
                    Nastav(t, "ZpZadTV", Hodnota(*d, "ZpZadTV").left(1));
                });
                prvniTv = false;
            }
            if (to) {
                Navrh(id, 10, [&](TTable& t) {
                    Nastav(t, "N_Zkratka_dreviny", dr);
                    t.FieldByName(QStringLiteral("N_Plocha"))
                        .SetAsFloat(prvniTo ? platform::ParseNumber(Hodnota(etaz, "TO_P")) : 0.0);
                    Nastav(t, "N_Nalehavost", Hodnota(etaz, "TO_NAL"));
                    Nastav(t, "N_Objem", Hodnota(*d, "DR_TO"));
                    Nastav(t, "ZpZadTV", Hodnota(*d, "ZpZadTO").left(1));
                    Nastav(t, "Duvod", Hodnota(etaz, "TO_DUVOD"));
                });
                prvniTo = false;
            }
            // A damage kind once per species: later repeats are dropped.
            QStringList druhy;
            for (TObecnyLesniPrvek* p : Cleny(dynamic_cast<forest::TDrevina*>(d)->PoskozeniMN())) {
                const QString druh = Hodnota(*p, "POSKOZ_D");
                if (druhy.contains(druh))
                    continue;
                druhy << druh;
                Radek(QStringLiteral("POSKOZ.DB"), idDreviny, p);
            }
        }
        // The reforestation row takes its kind from the element; text that is no number gives 0,
        // which the loader also reads as reforestation.
        for (TObecnyLesniPrvek* z : Cleny(etaz.GetZalesneniMN()))
            Navrh(id, Hodnota(*z, "ZAL_DRUH").toInt(), [&](TTable& t) {
                Nastav(t, "N_Plocha", Hodnota(*z, "ZAL_P"));
                Nastav(t, "N_Zkratka_dreviny", Hodnota(*z, "ZAL_DR"));
                Nastav(t, "N_Procento", Hodnota(*z, "ZAL_DR_P"));
                Nastav(t, "ZpZadTV", Hodnota(*z, "ZpZadZal").left(1));
            });
    }

    TOvr& ovr_;
    QString kde_;
    QStringList zkracene_; // texts cut to their columns, with the element
    // Table and row position in the order of appending, which Vrat follows backwards.
    std::vector<std::pair<QString, qint64>> pridane_;
    TZapisSloupcu zapisSloupcu_;
};

} // namespace

bool UlozOddeleni_db(forest::TOddeleni& oddeleni, TOvr& ovr, QString& chyba)
{
    // The stored values go in as they are: a storey's management set must
    // not overwrite its rotation with the TAB_HS values, and volumes are
    // written over bark whatever the program shows.
    const TOvr::TBezUdalosti bezUdalosti(ovr);
    // Both guards are declared outside the try block, so they also hold while Vrat deletes rows
    // after a failure.
    const forest::TSKurou sKurou;
    TUkladac97 ukladac(ovr);
    try {
        // Lives inside the try block: its Zapis is reached only after all rows are in, and on a
        // failure the object is gone before Vrat starts.
        TOvr::TCitaceVPameti citace(ovr);
        TTable& lhc = ovr.Tabulka(QStringLiteral("LHC.DB"));
        lhc.First();
        // Compartments are linked to the ID of the header row, or to 1 while LHC.DB is still
        // empty, which is the ID UlozLHC_db gives a new header without its own.
        ukladac.Oddeleni(oddeleni, lhc.Eof() ? 1 : Cislo(lhc, kId));
        citace.Zapis();
    } catch (const std::exception& e) {
        ukladac.Vrat();
        chyba = QStringLiteral("Oddělení %1 nelze uložit (%2): %3")
                    .arg(oddeleni.ODD)
                    .arg(ukladac.Kde(), QString::fromUtf8(e.what()));
        return false;
    }
    // The warning about shortened texts comes after the save has succeeded; a failed save reports
    // only its error.
    OznamZkracene(QStringLiteral("Oddělení %1").arg(oddeleni.ODD), ukladac.Zkracene());
    return true;
}

} // namespace storage
