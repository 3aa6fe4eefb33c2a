#pragma once
// The baseline of Hollim, Lubrev and Mordan: the frame's walk over the
// unit with hooks that do nothing, and as many rows as the program's run
// wrote appended with the same columns (each field set) into a table made
// beside and put in place, as the programs' result tables are.
#include "bench/common/adresarprogramu.h"
#include "programs/ctenidat/cteni.h"

#include "platform/db/table.h"
#include "unit/core/lesnicelek.h"

namespace bench {

// The rows of `tabulka` in the Tabulky directory of the unit of `porostu`
// stands (written by the program's run before).
inline int RadkuVysledku(int porostu, const QString& tabulka)
{
    platform::db::TTable t;
    t.SetDatabaseName(QDir(ZdrojSPorosty(porostu)).filePath(QStringLiteral("Tabulky")));
    t.SetTableName(tabulka);
    t.Open();
    return t.RecordCount();
}

inline void CteniAZapis(benchmark::State& state, int porostu, bool bezKury, int radku,
                        const std::function<void(platform::db::TFieldDefs&)>& pole)
{
    ctenidat::TAdresareCteni adresare;
    QString chyba;
    const std::unique_ptr<forest::TLesniCelek> celek =
        ctenidat::OtevriCelek(AdresarProgramu(porostu), {}, bezKury, adresare, chyba);
    if (!celek) {
        state.SkipWithError(qPrintable(chyba));
        return;
    }
    ctenidat::TVysledkovaTabulka tabulka(adresare.Tabulky, QStringLiteral("ZAKLAD.DB"), pole);
    ctenidat::THaky nic;
    ctenidat::TCteniDat cteni;
    QStringList zpravy;
    cteni.ProjdiCelek(*celek, nic, zpravy);
    platform::db::TTable& t = tabulka.Tabulka();
    for (int i = 0; i < radku; ++i) {
        t.Append();
        for (int f = 0; f < t.FieldCount(); ++f) {
            platform::db::TField& pole = t.Fields(f);
            if (pole.DataType() == platform::db::TFieldType::ftBoolean)
                pole.SetAsBoolean(true);
            else
                pole.SetAsString(QStringLiteral("1"));
        }
        t.Post();
    }
    tabulka.Dokonci();
}

// The baseline of a program whose command writes `tabulka`: its run once
// on the unit of state.range(0) stands, then in every iteration the walk
// and as many rows appended.
template <class Davka>
void ZakladCteni(benchmark::State& state, Davka davka, const QString& tabulka, bool bezKury,
                 const std::function<void(platform::db::TFieldDefs&)>& pole)
{
    const int porostu = int(state.range(0));
    if (!SpustPrikaz(state, davka, porostu))
        return;
    const int radku = RadkuVysledku(porostu, tabulka);
    for (auto _ : state)
        CteniAZapis(state, porostu, bezKury, radku, pole);
    state.counters["stands"] = double(porostu);
    state.counters["rows"] = double(radku);
}

} // namespace bench
