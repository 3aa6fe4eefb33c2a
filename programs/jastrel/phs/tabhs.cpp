/*
 * Moves the intervention set between memory and TAB_HS. UlozTabHS adds the SEST_DTO column when it
 * is missing, then deletes and rewrites the rows inside one write batch. NactiZasahyZTabHS goes
 * the other way and reads all rows before it touches the set, so a failed read costs nothing.
 */
#include "programs/jastrel/phs/tabhs.h"

#include "forest/codelists/cishs.h"
#include "platform/db/field.h"
#include "platform/db/sql/query.h"
#include "platform/db/table.h"
#include "platform/db/writebatch.h"
#include "platform/fs/paths.h"

#include <vector>

namespace jastrel {

using platform::db::TTable;

namespace {

QString CestaTabHS(const QString& adresarPHS) { return platform::ResolveInDir(adresarPHS, QStringLiteral("TAB_HS.DB")); }

void Nastav(TTable& t, const char* sloupec, const QVariant& hodnota) { t.FieldByName(QLatin1String(sloupec)).SetValue(hodnota); }

} // namespace

void UlozTabHS(forest::TCisHsMN& zasahy, const QString& adresarPHS)
{
    TTable t;
    t.SetTableName(CestaTabHS(adresarPHS));
    t.Open();
    // The column must exist before the rows are written, since each row sets it below.
    if (!t.FindField(QStringLiteral("SEST_DTO"))) {
        // The table is closed while ALTER TABLE changes its structure and opened again afterwards,
        // so that t sees the new column.
        t.Close();
        platform::db::TQuery dotaz;
        dotaz.SetDatabaseName(adresarPHS);
        dotaz.SQL() << QStringLiteral("ALTER TABLE TAB_HS ADD SEST_DTO CHAR(2)");
        dotaz.ExecSQL();
        t.Open();
    }
    // The batch starts after the structure change, so it covers just the deletes and the appends.
    platform::db::TWriteBatch davka(t.FilePath());
    // Goes back to the last row after each delete and ends when no row is left; an empty table
    // skips the loop.
    for (t.Last(); !t.IsEmpty(); t.Last())
        t.Delete();
    for (int i = 0; i < zasahy.GetCount(); ++i) {
        const auto* h = dynamic_cast<const forest::TCisHs*>(zasahy.GetElement(i));
        if (!h)
            continue;
        t.Append();
        Nastav(t, "CISLO_HS", h->CISLO_HS);
        Nastav(t, "NAZEV_HS", h->NAZEV_HS);
        Nastav(t, "OBMYTI", h->OBMYTI);
        Nastav(t, "OBN_DOBA", h->OBN_DOBA);
        Nastav(t, "POC_OBNOVY", h->GetPOC_OBNOVY());
        Nastav(t, "POC_PROR", h->POC_PROR);
        Nastav(t, "POC_MYTKLID", h->POC_MYTKLID);
        Nastav(t, "POD_MEL_DR", h->MZD);
        Nastav(t, "ODVOZ_TEZ", h->ODVOZ_TEZ);
        Nastav(t, "SEST_DTO", h->GetJdeDoSestavDTO());
        t.Post();
    }
    // An exception in any delete or post leaves before this line, and the batch is not committed.
    davka.Commit();
}

void NactiZasahyZTabHS(forest::TCisHsMN& zasahy, const QString& adresarPHS)
{
    TTable t;
    t.SetTableName(CestaTabHS(adresarPHS));
    t.SetReadOnly(true);
    t.Open();
    struct TRadek {
        qint32 Cislo, Obmyti, ObnDoba, Mzd, PocPror, PocMytklid;
        QString Nazev, Odvoz, SestDto;
    };
    // Plain copies of the rows, so that the set is emptied only after the last row has been read.
    std::vector<TRadek> radky;
    // Whether a set goes into the DTO reports is kept too, where the table has it.
    const platform::db::TField* sestDto = t.FindField(QStringLiteral("SEST_DTO"));
    // Reads from the row the table stands on, so it is of use only inside the loop below.
    auto cislo = [&](const char* s) { return qint32(t.FieldByName(QLatin1String(s)).AsInteger()); };
    for (t.First(); !t.Eof(); t.Next())
        radky.push_back({cislo("CISLO_HS"), cislo("OBMYTI"), cislo("OBN_DOBA"), cislo("POD_MEL_DR"), cislo("POC_PROR"),
                         cislo("POC_MYTKLID"), t.FieldByName(QStringLiteral("NAZEV_HS")).AsString(),
                         t.FieldByName(QStringLiteral("ODVOZ_TEZ")).AsString(), sestDto ? sestDto->AsString() : QString()});
    zasahy.Vyprazdni();
    for (const TRadek& r : radky) {
        auto* h = new forest::TCisHs;
        h->SetName(QString::number(r.Cislo));
        h->CISLO_HS = r.Cislo;
        h->NAZEV_HS = r.Nazev;
        h->OBMYTI = r.Obmyti;
        h->OBN_DOBA = r.ObnDoba;
        h->HOSP_ZP = 2;
        h->MZD = r.Mzd;
        h->POC_PROR = r.PocPror;
        // Not stored in TAB_HS but derived: POC_PROR 20 gives 35.
        h->POC_PROB = r.PocPror + 15;
        h->POC_MYTKLID = r.PocMytklid;
        h->ODVOZ_TEZ = r.Odvoz;
        h->SetJdeDoSestavDTO(r.SestDto);
        zasahy.SetNextElement(h);
    }
}

} // namespace jastrel
