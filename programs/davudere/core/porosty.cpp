/*
 * Creates, deletes, lists and finds stand records in RelPor, and checks or fills the notebook that
 * belongs to a stand. A row is never removed here: deleting empties it and marks it unused, and
 * NovyPorost can claim it again under the same key. Creating and deleting run inside a write batch
 * that has to be committed. The functions share the one RelPor table object, so they also move its
 * cursor.
 */
#include "programs/davudere/core/porosty.h"

#include "programs/davudere/core/tabulky.h"
#include "programs/davudere/core/zapisnik.h"

#include "dialogs/tables/tablehelpers.h"
#include "platform/db/sql/query.h"
#include "platform/db/table.h"
#include "platform/db/writebatch.h"

#include <stdexcept>

namespace davudere {

using platform::db::TTable;

namespace {

// Runs as the callback of ClaimKeyRow, on the row that call has claimed.
void NastavJednotku(TTable& por, const TVychoziLhc& vychozi)
{
    por.FieldByName(QStringLiteral("USED")).SetAsBoolean(true);
    por.FieldByName(QStringLiteral("LHC_KOD")).SetValue(vychozi.LhcKod);
    por.FieldByName(QStringLiteral("LHC_NAZ")).SetAsString(vychozi.LhcNaz);
}

} // namespace

int NovyPorost(TTabulkyZapisniku& tabulky, const TVychoziLhc& vychozi)
{
    TTable& por = tabulky.RelPor();
    // The batch is opened before the key is claimed and committed after the row is filled, so both
    // belong to one unit of writing.
    platform::db::TWriteBatch davka(tabulky.Adresar());
    const int klic = dialogs::ClaimKeyRow(por, QStringLiteral("KLIC"), QStringLiteral("USED"),
                                          [&por, &vychozi] { NastavJednotku(por, vychozi); });
    davka.Commit();
    return klic;
}

void ZrusPorost(TTabulkyZapisniku& tabulky, int klic)
{
    // The row emptied and the notebook deleted together.
    platform::db::TWriteBatch davka(tabulky.Adresar());
    TTable& por = tabulky.RelPor();
    // A pending edit on the shared table is settled before the cursor moves to another row.
    por.CheckBrowseMode();
    if (por.FindKey({klic})) {
        por.Edit();
        // Clearing also blanks USED, so it has to be set to false after the loop. KLIC stays,
        // because the row is reused under its key.
        for (int i = 0; i < por.FieldCount(); ++i)
            if (por.Fields(i).FieldName().compare(QLatin1String("KLIC"), Qt::CaseInsensitive) != 0)
                por.Fields(i).Clear();
        por.FieldByName(QStringLiteral("USED")).SetAsBoolean(false);
        por.Post();
    }
    // Runs even when no row has the key, so a notebook left without its stand is deleted too.
    DeleteNotebook(tabulky, klic);
    davka.Commit();
}

std::vector<TPorostSeznamu> SeznamPorostu(TTabulkyZapisniku& tabulky)
{
    tabulky.RelPor().CheckBrowseMode();
    platform::db::TQuery q;
    q.SetDatabaseName(QString::fromLatin1(kDBRelData));
    q.SQL() << QStringLiteral("select KLIC, LHC_KOD, ODD, DIL, POR, PSK, ETAZ, VEK, PLOCHA, KODPOROSTU, LHC_NAZ")
            << QStringLiteral("from RELPOR where USED = TRUE order by LHC_KOD, ODD, DIL, POR, PSK");
    // The query reads RelPor apart from the table object, which is why that object's edit is
    // settled first. ETAZ is not in the sort, so stands differing only in it come in no fixed
    // order.
    q.Open();
    std::vector<TPorostSeznamu> seznam;
    for (q.First(); !q.Eof(); q.Next()) {
        auto t = [&q](const char* jmeno) { return q.FieldByName(QString::fromLatin1(jmeno)).AsString(); };
        // The values fill TPorostSeznamu by position, so their order must follow its members;
        // nearly all are texts, and a swap would still compile.
        seznam.push_back({int(q.FieldByName(QStringLiteral("KLIC")).AsInteger()), t("LHC_KOD"), t("ODD"), t("DIL"),
                          t("POR"), t("PSK"), t("ETAZ"), t("VEK"), t("PLOCHA"), t("KODPOROSTU"), t("LHC_NAZ")});
    }
    q.Close();
    return seznam;
}

int KlicPorostu(TTabulkyZapisniku& tabulky, const QString& kodPorostu)
{
    TTable& por = tabulky.RelPor();
    por.CheckBrowseMode();
    // Scans from the first row and stops at the first used match, leaving the cursor there. The
    // code is compared exactly, with no trimming or case folding.
    for (por.First(); !por.Eof(); por.Next())
        if (por.FieldByName(QStringLiteral("USED")).AsBoolean() &&
            por.FieldByName(QStringLiteral("KODPOROSTU")).AsString() == kodPorostu)
            return int(por.FieldByName(QStringLiteral("KLIC")).AsInteger());
    return 0;
}

void NastavHlavicku(TZapisnik& zapisnik, const THlavickaPorostu& h)
{
    const std::pair<const char*, const QString*> pole[] = {
        {"LHC_KOD", &h.LhcKod}, {"ODD", &h.Odd}, {"DIL", &h.Dil}, {"POR", &h.Por},       {"PSK", &h.Psk},
        {"ETAZ", &h.Etaz},      {"VEK", &h.Vek}, {"PLOCHA", &h.Plocha}, {"LHC_NAZ", &h.LhcNaz},
    };
    for (const auto& [jmeno, hodnota] : pole)
        zapisnik.NastavPoleHlavicky(QString::fromLatin1(jmeno), *hodnota);
}

void OverUlozeno(const TZapisnik& zapisnik)
{
    // Throws rather than returning a result, so it has to be called before the step that would
    // drop the changes.
    if (zapisnik.Zmeneno())
        throw std::runtime_error("Zápisník obsahuje neuložené změny.");
}

} // namespace davudere
