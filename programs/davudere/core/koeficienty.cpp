/*
 * Joins coefficient rows to species codes in memory and computes form heights from them; a
 * separate fixed map assigns species codes to groups. Nacti reads both tables and passes each
 * joined row to Pridej, which builds the entries that FormHeight searches. FormHeight therefore
 * answers 0 until something has been loaded.
 */
#include "programs/davudere/core/koeficienty.h"

#include "programs/davudere/core/tabulky.h"

#include "platform/db/table.h"

namespace davudere {

void TKoeficienty::Nacti(const QString& adresar)
{
    drevy_.clear();
    platform::db::TTable koef;
    koef.SetDatabaseName(adresar);
    koef.SetTableName(QString::fromLatin1(kRelKoef));
    koef.SetReadOnly(true);
    koef.Open();
    // Rows are first grouped by NKOD_REL, so each table is read just once and several species can
    // share one set of coefficients.
    std::map<int, std::vector<TKoefDrev>> skupiny;
    for (koef.First(); !koef.Eof(); koef.Next()) {
        auto cislo = [&koef](const char* jmeno) { return double(koef.FieldByName(QString::fromLatin1(jmeno)).AsInteger()); };
        auto realne = [&koef](const char* jmeno) { return koef.FieldByName(QString::fromLatin1(jmeno)).AsFloat(); };
        skupiny[int(koef.FieldByName(QStringLiteral("NKOD_REL")).AsInteger())].push_back(
            {cislo("MIN_VEK"), cislo("MAX_VEK"), cislo("MIN_D"), cislo("MAX_D"), realne("A"), realne("B"), realne("C")});
    }
    koef.Close();

    platform::db::TTable drev;
    drev.SetDatabaseName(adresar);
    drev.SetTableName(QString::fromLatin1(kRelDrev));
    drev.SetReadOnly(true);
    drev.Open();
    for (drev.First(); !drev.Eof(); drev.Next()) {
        const int nkodRel = int(drev.FieldByName(QStringLiteral("NKOD_REL")).AsInteger());
        const auto radky = skupiny.find(nkodRel);
        // A species without coefficient rows gets no entry at all, and FormHeight answers 0 for
        // it.
        if (radky == skupiny.end())
            continue;
        for (const TKoefDrev& k : radky->second)
            Pridej(drev.FieldByName(QStringLiteral("CKOD")).AsString().trimmed(),
                   int(drev.FieldByName(QStringLiteral("NKOD")).AsInteger()),
                   drev.FieldByName(QStringLiteral("CKOD_REL")).AsString(), nkodRel, k);
    }
    drev.Close();
}

void TKoeficienty::Pridej(const QString& ckod, int nkod, const QString& ckodRel, int nkodRel, const TKoefDrev& koef)
{
    // The map ignores letter case, so "sm" and "SM" share one entry. A repeated code keeps the
    // scalars of its first row and only gains further coefficients.
    auto [it, novy] = drevy_.try_emplace(ckod);
    if (novy) {
        it->second.Nkod = nkod;
        it->second.CkodRel = ckodRel;
        it->second.NkodRel = nkodRel;
    }
    it->second.Koeficienty.push_back(koef);
}

double TKoeficienty::FormHeight(const QString& kod, int vek, double d, double h) const
{
    const auto it = drevy_.find(kod);
    if (it == drevy_.end())
        return 0;
    // Load order decides when ranges overlap, as the first fitting row wins. Lower bounds are
    // inclusive and upper ones exclusive: with MinVek 20 and MaxVek 40, age 40 no longer fits and
    // needs a row starting at 40. A row with A = 1, B = 0.5, C = 0.01 and h = 20 gives 1 + 10 + 4
    // = 15.
    for (const TKoefDrev& k : it->second.Koeficienty)
        if (k.MinVek <= vek && vek < k.MaxVek && k.MinD <= d && d < k.MaxD)
            return k.A + k.B * h + k.C * h * h;
    return 0;
}

const std::vector<std::pair<const char*, const char*>>& MapaSkupin()
{
    // Built on the first call and kept for the life of the process, so the returned reference
    // stays valid.
    static const std::vector<std::pair<const char*, const char*>> kMapa = {
        {"SM", "sm"},   {"SMP", "sm"},  {"SMC", "sm"},  {"SMS", "sm"},  {"SMO", "sm"},  {"SME", "sm"},
        {"SMX", "sm"},  {"JD", "jd"},   {"JDO", "jd"},  {"JDJ", "jd"},  {"JDK", "jd"},  {"JDV", "jd"},
        {"JDX", "jd"},  {"DG", "dg"},   {"BO", "bo"},   {"BOC", "bo"},  {"BKS", "bo"},  {"VJ", "bo"},
        {"LMB", "bo"},  {"BOP", "bo"},  {"BOX", "bo"},  {"KOS", "ker"}, {"BL", "bo"},   {"MD", "md"},
        {"MDX", "md"},  {"TS", "ker"},  {"JAL", "ker"}, {"JX", "ker"},  {"DB", "db"},   {"DBS", "db"},
        {"DBZ", "db"},  {"DBC", "db"},  {"DBP", "db"},  {"DBB", "db"},  {"DBX", "db"},  {"CER", "db"},
        {"BK", "bk"},   {"HB", "hb"},   {"JV", "bk"},   {"KL", "bk"},   {"BB", "bk"},   {"JVJ", "bk"},
        {"JVX", "bk"},  {"JS", "js"},   {"JSA", "js"},  {"JSU", "js"},  {"JL", "db"},   {"JLH", "db"},
        {"JLV", "db"},  {"AK", "ak"},   {"BR", "br"},   {"BRP", "br"},  {"JR", "br"},   {"BRK", "br"},
        {"MK", "br"},   {"OR", "db"},   {"ORC", "db"},  {"PL", "db"},   {"TR", "bk"},   {"STR", "bk"},
        {"HR", "bk"},   {"JB", "bk"},   {"LTX", "bk"},  {"LP", "bk"},   {"LPV", "bk"},  {"LPP", "bk"},
        {"OL", "ol"},   {"OLS", "ol"},  {"OLZ", "ol"},  {"OS", "tp"},   {"TP", "tp"},   {"TPC", "tp"},
        {"TPX", "tp"},  {"TPS", "tp"},  {"JIV", "tp"},  {"VR", "tp"},   {"KS", "bk"},   {"KJ", "ker"},
        {"PJ", "tp"},   {"LMX", "tp"},  {"KR", "ker"},  {"SOU", "sm"},
    };
    return kMapa;
}

QString SkupinaDreviny(const QString& kod)
{
    // The whole code has to match, not a prefix: "smp" gives "sm" through its own SMP line. Spaces
    // are not trimmed here, so a padded code finds no group.
    for (const auto& [k, skupina] : MapaSkupin())
        if (kod.compare(QLatin1String(k), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(skupina);
    return {};
}

} // namespace davudere
