/*
 * Exports the storeys of one unit, with their species, from the LHP database into a local Paradox
 * table. One ordered join supplies the rows, which are appended to a table under a temporary name;
 * only when that is filled and closed does it take the place of the previous one. A database error
 * removes the temporary files and is returned as a message.
 */
#include "storage/oracle/tabulkadrevin.h"

#include "dialogs/utils/texthelpers.h"
#include "platform/db/server/serverquery.h"
#include "platform/db/table.h"
#include "platform/db/tablefiles.h"
#include "platform/db/types.h"
#include "platform/fs/paths.h"

#include <QDir>

namespace storage {

bool VytvorTabulkuDrevinychRad(platform::db::TServerDatabase& db, const TParLHC& par, const QString& adresar, QString& chyba)
{
    const QString nova = QStringLiteral("TBKoRZM1N.DB");
    try {
        // Files left by an interrupted run would stand in the way of creating the table.
        platform::db::DeleteTableFiles(QDir(adresar).filePath(nova));
        platform::db::TTable t;
        t.SetDatabaseName(adresar);
        t.SetTableName(nova);
        t.SetTableType(platform::db::TTableType::ttParadox);
        t.FieldDefs().Add(QStringLiteral("ODD"), platform::db::TFieldType::ftInteger, 0);
        t.FieldDefs().Add(QStringLiteral("DIL"), platform::db::TFieldType::ftString, 1);
        t.FieldDefs().Add(QStringLiteral("POR"), platform::db::TFieldType::ftString, 1);
        t.FieldDefs().Add(QStringLiteral("PSK"), platform::db::TFieldType::ftString, 20);
        t.FieldDefs().Add(QStringLiteral("ETAZ"), platform::db::TFieldType::ftString, 3);
        t.FieldDefs().Add(QStringLiteral("DR_ZKR"), platform::db::TFieldType::ftString, 3);
        t.FieldDefs().Add(QStringLiteral("ID"), platform::db::TFieldType::ftFloat, 0);
        // The running ID ends the key and makes it unique. Rows may agree in all the other
        // columns, for instance when compartments share ODD and differ in ODD_ID, which is not
        // copied.
        t.IndexDefs().Add(QString(), QStringLiteral("ODD;DIL;POR;PSK;ETAZ;DR_ZKR;ID"), platform::db::ixPrimary);
        t.CreateTable();
        t.Open();
        // Storeys and their species walked together in key order.
        platform::db::TServerQuery q(db);
        // The left join keeps a storey that has no species, and within a storey the species come
        // by dr_id. A storey with two species followed by one with none gives three rows, with ID
        // 1, 2 and 3.
        q.SQL() << "select e.odd, e.dil, e.por, e.psk, e.etaz, d.dr_zkr from lhp.etaz e"
                << "left join lhp.drevina d on d.lhc_kod = e.lhc_kod and d.lhc_kod_id = e.lhc_kod_id and d.odd = e.odd"
                << "  and d.odd_id = e.odd_id and d.dil = e.dil and d.por = e.por and d.psk = e.psk and d.etaz = e.etaz"
                << "where e.lhc_kod = :kod and e.lhc_kod_id = :id order by e.odd, e.odd_id, e.dil, e.por, e.psk, e.etaz, d.dr_id";
        q.ParamByName(QStringLiteral("kod")).SetAsInteger(par.Kod);
        q.ParamByName(QStringLiteral("id")).SetAsInteger(par.Id);
        q.Open();
        int id = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            t.Append();
            t.FieldByName(QStringLiteral("ODD")).SetAsInteger(q.Fields(0).AsInteger());
            t.FieldByName(QStringLiteral("DIL")).SetAsString(q.Fields(1).AsString());
            t.FieldByName(QStringLiteral("POR")).SetAsString(q.Fields(2).AsString());
            t.FieldByName(QStringLiteral("PSK")).SetAsString(dialogs::DeleteSpaces(q.Fields(3).AsString()));
            t.FieldByName(QStringLiteral("ETAZ")).SetAsString(dialogs::DeleteSpaces(q.Fields(4).AsString()));
            t.FieldByName(QStringLiteral("DR_ZKR")).SetAsString(dialogs::DeleteSpaces(q.Fields(5).AsString()));
            t.FieldByName(QStringLiteral("ID")).SetAsFloat(++id);
            t.Post();
        }
        // The order matters: the new table is closed so that its files are complete, and the old
        // files are deleted to free the name before the rename.
        t.Close();
        platform::db::DeleteTableFiles(QDir(adresar).filePath(QStringLiteral("TBKoRZM1.DB")));
        platform::db::RenameTableFiles(QDir(adresar).filePath(nova), QStringLiteral("TBKoRZM1"));
    } catch (const platform::db::EDatabaseError& e) {
        // `t` and `q` are already destroyed when the handler runs. A failure before the old files
        // were deleted leaves the previous table in place.
        platform::db::DeleteTableFiles(QDir(adresar).filePath(nova));
        chyba = QStringLiteral("Tabulku TBKoRZM1.DB nelze vytvořit: %1").arg(e.Message());
        return false;
    }
    return true;
}

} // namespace storage
