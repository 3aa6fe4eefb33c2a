/*
 * Turns the rows of a unit's tables into property values of forest elements. A table's result is
 * fetched once and indexed by compartment key; TRadkyCelku then hands out that query narrowed to
 * one compartment, and PrectiRadek copies its current row, so the caller does the stepping in
 * between. KlicRadku builds the keys of the index, and a text used for a lookup has to be joined
 * the same way.
 */
#include "storage/oracle/prejmenovani.h"

#include "storage/oracle/hodnoty.h"

#include "forest/base/obecnylesniprvek.h"
#include "framework/kernel/propaccess.h"
#include "platform/db/server/serverquery.h"

#include <QHash>

namespace storage::detail {

QString Oznaceni(forest::TObecnyLesniPrvek& e)
{
    const QString o = e.GetPropertyAsString(QStringLiteral("CeleOznaceni")).trimmed();
    return o.isEmpty() ? e.Name() : o;
}

// The layout is cached under the address of `t`, separately in each thread, so its mutable members
// need no lock. It holds field positions, so later queries for the same table must return their
// columns in the same order.
void PrectiRadek(const TTabulkaSchematu& t, const platform::db::TServerQuery& q, forest::TObecnyLesniPrvek& e,
                 const QStringList& vynechat, const std::function<QString(const QString&)>& vlastnost, bool& oriznuto)
{
    // Which result column goes into which property, found once per table
    // (each table is always read with the same columns left out).
    struct TSloupec {
        int Pole;
        const TSloupecSchematu* Deklarace;
        QString Vlastnost;
        // The property in the class of the last element the column went
        // into (a table's rows fill elements of one class).
        mutable framework::TClassRef Trida = nullptr;
        mutable const framework::TPropInfo* Info = nullptr;
    };
    thread_local QHash<const TTabulkaSchematu*, std::vector<TSloupec>> rozvrhy;
    auto it = rozvrhy.find(&t);
    if (it == rozvrhy.end()) {
        std::vector<TSloupec> rozvrh;
        for (int i = 0; i < q.FieldCount(); ++i) {
            const TSloupecSchematu* s = t.Sloupec(q.Fields(i).FieldName());
            // A column the schema does not declare has no kind or width to convert by, so it is
            // skipped.
            if (!s || vynechat.contains(s->Jmeno))
                continue;
            const QString v = vlastnost(s->Jmeno);
            if (!v.isEmpty())
                rozvrh.push_back({i, s, v});
        }
        it = rozvrhy.insert(&t, std::move(rozvrh));
    }
    for (const TSloupec& s : it.value()) {
        const platform::db::TServerField& f = q.Fields(s.Pole);
        if (f.IsNull())
            continue;
        // Property info belongs to a class and is looked up again only when the class changes. A
        // failed lookup is remembered too, and the value then goes in by property name.
        if (&e.ClassInfo() != s.Trida) {
            s.Trida = &e.ClassInfo();
            s.Info = s.Trida->FindPropInfo(s.Vlastnost);
        }
        // An integer goes into an integer property as a number, the rest
        // by its text, through the property's setter either way.
        if (s.Info && s.Deklarace->Druh == 'I' &&
            (s.Info->Kind == framework::TTypeKind::tkInteger || s.Info->Kind == framework::TTypeKind::tkInt64))
            framework::SetPropValue(e, *s.Info, framework::TPropValue(f.AsInteger()));
        else if (s.Info)
            framework::SetPropInfoText(&e, *s.Info, TextSloupce(*s.Deklarace, f, oriznuto));
        else
            e.SetPropertyAsString(s.Vlastnost, TextSloupce(*s.Deklarace, f, oriznuto));
    }
}

struct TRadkyCelku::TTabulka {
    std::unique_ptr<platform::db::TServerQuery> Dotaz;
    QHash<QString, std::pair<int, int>> Oddeleni;
};

TRadkyCelku::TRadkyCelku(platform::db::TServerDatabase& db, QStringList oddeleni, std::function<QString(const TTabulkaSchematu&)> vyber,
                         std::function<void(platform::db::TServerQuery&)> svaz)
    : db_(db), oddeleni_(std::move(oddeleni)), vyber_(std::move(vyber)), svaz_(std::move(svaz))
{
}

TRadkyCelku::~TRadkyCelku() = default;

// The reference is to the table's one shared query, so the next call for the same table moves the
// window under an earlier caller.
platform::db::TServerQuery& TRadkyCelku::Oddeleni(const TTabulkaSchematu& t, const QString& klic)
{
    std::unique_ptr<TTabulka>& tab = tabulky_[t.Jmeno];
    if (!tab) {
        tab = std::make_unique<TTabulka>();
        tab->Dotaz = std::make_unique<platform::db::TServerQuery>(db_);
        tab->Dotaz->SQL() << vyber_(t);
        svaz_(*tab->Dotaz);
        tab->Dotaz->Open();
        platform::db::TServerQuery& q = *tab->Dotaz;
        for (q.First(); !q.Eof(); q.Next()) {
            const QString k = KlicRadku(q, oddeleni_);
            auto it = tab->Oddeleni.find(k);
            // The range is half-open and stretches from the first to the last row of a key: rows
            // at positions 4, 5 and 6 give {4, 7}. Rows of one compartment must therefore be
            // adjacent, which the ordering in `vyber` has to ensure.
            if (it == tab->Oddeleni.end())
                tab->Oddeleni.insert(k, {q.Position(), q.Position() + 1});
            else
                it->second = q.Position() + 1;
        }
    }
    // A compartment without rows in this table gets the empty range {0, 0}.
    const std::pair<int, int> rozsah = tab->Oddeleni.value(klic, {0, 0});
    tab->Dotaz->SetWindow(rozsah.first, rozsah.second);
    return *tab->Dotaz;
}

QString KlicRadku(const platform::db::TServerQuery& q, const QStringList& sloupce)
{
    QStringList casti;
    for (const QString& s : sloupce)
        casti << q.FieldByName(s).AsString();
    // The separator keeps different rows apart: "1" and "12" would otherwise join to the same text
    // as "11" and "2".
    return casti.join(QChar(0x1f));
}

} // namespace storage::detail
