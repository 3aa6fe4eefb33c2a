/*
 * Turns column values into rows of a server schema, driven by the schema's own list of columns.
 * Both ways of writing, the prepared insert of TVkladani and the gathered batches of TDavkaRadku,
 * take their values through HodnotyRadku, so a value that does not fit is refused before it is
 * sent. A batch is filled by Pridej, handed over by Odesli and settled by Cekej, which finds the
 * table and element of a rejected row in lists kept parallel to the rows sent. Server errors on
 * both ways get their wording from ZpravaVlozeni.
 */
#include "storage/oracle/vkladani.h"

#include "platform/db/types.h"

#include <cmath>
#include <utility>

namespace storage {

// The parameters stand in the order of t.Sloupce. TVkladani::Vloz binds by position and depends on
// that order.
QString PrikazVlozeni(const TTabulkaSchematu& t)
{
    QStringList sloupce, parametry;
    for (const TSloupecSchematu& s : t.Sloupce) {
        sloupce << s.Jmeno.toLower();
        parametry << QLatin1Char(':') + s.Jmeno.toLower();
    }
    return QStringLiteral("insert into %1 (%2) values (%3)").arg(t.Plne, sloupce.join(QStringLiteral(", ")), parametry.join(QStringLiteral(", ")));
}

namespace {

// A value the column cannot take, named by table and column before the
// statement goes to the server: a text longer than its width, a number
// with more places before the point than it has.
void OverHodnotu(const TTabulkaSchematu& t, const TSloupecSchematu& s, const QVariant& v)
{
    // A null passes even for a mandatory column; the server refuses it there, and ZpravaVlozeni
    // words state 23502.
    if (!v.isValid() || v.isNull())
        return;
    if (s.Druh == 'T' && s.Sirka > 0 && v.toString().size() > s.Sirka)
        throw platform::db::EDatabaseError(QStringLiteral("Text „%1“ má %2 znaků, sloupec %3 tabulky %4 jich pojme %5.")
                                               .arg(v.toString().left(40), QString::number(v.toString().size()), s.Jmeno, t.Plne)
                                               .arg(s.Sirka));
    // For 'R' columns the limit is ten to the power Presnost minus Sirka: with 6 and 2 it is
    // 10000, so 9999.99 passes and 10000 is refused. The sign plays no part.
    if (s.Druh == 'R' && std::fabs(v.toDouble()) >= std::pow(10.0, s.Presnost - s.Sirka))
        throw platform::db::EDatabaseError(QStringLiteral("Číslo %1 je pro sloupec %2 tabulky %3 příliš velké.")
                                               .arg(v.toString(), s.Jmeno, t.Plne));
}

// Each column's value, checked.
std::vector<QVariant> HodnotyRadku(const TTabulkaSchematu& t, const std::function<QVariant(const TSloupecSchematu&)>& hodnota)
{
    std::vector<QVariant> hodnoty;
    hodnoty.reserve(t.Sloupce.size());
    for (const TSloupecSchematu& s : t.Sloupce) {
        hodnoty.push_back(hodnota(s));
        OverHodnotu(t, s, hodnoty.back());
    }
    return hodnoty;
}

const TTabulkaSchematu& TabulkaPodleJmena(TSchema schema, const QString& jmeno)
{
    const TTabulkaSchematu* t = TabulkaSchematu(schema, jmeno);
    if (!t)
        throw platform::db::EDatabaseError(QStringLiteral("Schéma %1 nemá tabulku %2.").arg(NazevSchematu(schema), jmeno));
    return *t;
}

} // namespace

void TDavkaRadku::Pridej(const QString& tabulka, const std::function<QVariant(const TSloupecSchematu&)>& hodnota, const QString& prvek)
{
    auto it = poradi_.constFind(tabulka);
    if (it == poradi_.cend()) {
        // An unknown table throws before anything is stored. Otherwise tabulky_ grows first and
        // poradi_ keeps the index, which stays valid when the vector moves its elements.
        tabulky_.push_back({&TabulkaPodleJmena(schema_, tabulka), {}, {}});
        it = poradi_.insert(tabulka, tabulky_.size() - 1);
    }
    TTabulkaDavky& d = tabulky_[it.value()];
    // The values are checked before Add, so a refused value leaves neither a row nor an element
    // name behind and the two lists stay the same length.
    d.Radky.Add(HodnotyRadku(*d.Tabulka, hodnota));
    d.Prvky.push_back(prvek);
    ++pocet_;
}

void TDavkaRadku::Odesli()
{
    // The lists of sent tables and elements still describe the previous batch. They may be cleared
    // only after its outcome is known; if this throws, the rows gathered since stay in place.
    Cekej();
    std::vector<platform::db::TServerCopyTable> davka;
    odeslaneTabulky_.clear();
    odeslanePrvky_.clear();
    for (TTabulkaDavky& d : tabulky_) {
        if (d.Radky.IsEmpty())
            continue;
        QStringList sloupce;
        for (const TSloupecSchematu& s : d.Tabulka->Sloupce)
            sloupce << s.Jmeno.toLower();
        // A table without rows is skipped in the batch and in both lists alike, so an index in one
        // fits the others: with A, an empty B and C, index 1 means C. The emptied entries stay in
        // tabulky_ and keep the table order for later batches.
        davka.push_back({d.Tabulka->Plne, sloupce, std::exchange(d.Radky, {})});
        odeslaneTabulky_.push_back(d.Tabulka);
        odeslanePrvky_.push_back(std::exchange(d.Prvky, {}));
    }
    pocet_ = 0;
    if (!davka.empty())
        odesilac_.Send(std::move(davka));
}

void TDavkaRadku::Cekej()
{
    try {
        odesilac_.Wait();
    } catch (const platform::db::ECopyFailed& f) {
        const TTabulkaSchematu& t = *odeslaneTabulky_[size_t(f.Table)];
        const std::vector<QString>& prvky = odeslanePrvky_[size_t(f.Table)];
        const QString prvek = f.Line > 0 && f.Line <= qsizetype(prvky.size()) ? prvky[size_t(f.Line - 1)] : QString();
        const QString zprava = ZpravaVlozeni(t, f.ServerText);
        throw platform::db::EDatabaseError(prvek.isEmpty() ? zprava : QStringLiteral("%1 nelze uložit: %2").arg(prvek, zprava));
    }
}

void TVkladani::Vloz(const QString& tabulka, const std::function<QVariant(const TSloupecSchematu&)>& hodnota)
{
    const TTabulkaSchematu& t = Tabulka(tabulka);
    std::shared_ptr<platform::db::TServerQuery>& q = dotazy_[t.Jmeno];
    if (!q) {
        q = std::make_shared<platform::db::TServerQuery>(db_);
        q->SQL() << PrikazVlozeni(t);
    }
    platform::db::TParams& p = q->Params();
    const std::vector<QVariant> hodnoty = HodnotyRadku(t, hodnota);
    for (int i = 0; i < int(hodnoty.size()); ++i)
        p[i].SetValue(hodnoty[size_t(i)]);
    try {
        q->ExecSQL();
    } catch (const platform::db::EDatabaseError& e) {
        throw platform::db::EDatabaseError(ZpravaVlozeni(t, e.Message()));
    }
}

const TTabulkaSchematu& TVkladani::Tabulka(const QString& jmeno) const { return TabulkaPodleJmena(schema_, jmeno); }

QString ZpravaVlozeni(const TTabulkaSchematu& t, const QString& serveru)
{
    // The server's own words come last; what they mean comes first, in Czech.
    struct TStav {
        const char* Kod;
        const char* Vyznam;
    };
    static const TStav kStavy[] = {
        {"(22001)", "text je delší, než sloupec tabulky v databázi pojme (starší schéma rozšíří lhcinfo --zaloz-schema)"},
        {"(22003)", "číslo je mimo rozsah sloupce tabulky v databázi"},
        {"(23505)", "řádek se stejným klíčem už v tabulce je"},
        {"(23502)", "povinný sloupec je prázdný"},
        {"(23503)", "řádek nemá nadřazený řádek"},
    };
    // The state is searched for as bracketed text within the server's message; without a match the
    // message is passed on with the table name only.
    for (const TStav& s : kStavy)
        if (serveru.contains(QLatin1String(s.Kod)))
            return QStringLiteral("Do tabulky %1 nelze vložit řádek: %2 (%3).").arg(t.Plne, QString::fromUtf8(s.Vyznam), serveru);
    return QStringLiteral("Do tabulky %1 nelze vložit řádek (%2).").arg(t.Plne, serveru);
}

} // namespace storage
