/*
 * Binds the rows of Lubrev.DB to a report template, lays the report out and lends it to a
 * callback, which saves it as a PDF or shows a preview. The table is checked before the template
 * is loaded, so a missing table gets its own message. Report and table live only during the call,
 * so a callback must not keep the reference.
 */
#include "programs/lubrev/tisk.h"

#include "programs/ctenidat/cteni.h"

#include "platform/db/table.h"
#include "platform/print/report/report.h"
#include "platform/print/report/reporttemplate.h"

namespace lubrev {

bool PouzijZapisnik(const QString& adresarProgramu, const QString& adresarTabulek,
                    const std::function<void(platform::print::TReport&)>& pouzij, QString& chyba)
{
    platform::db::TTable t;
    t.SetDatabaseName(adresarTabulek);
    t.SetTableName(QStringLiteral("Lubrev.DB"));
    t.SetReadOnly(true);
    if (adresarTabulek.isEmpty() || !t.Exists()) {
        chyba = QStringLiteral("Není co tisknout !");
        return false;
    }
    try {
        platform::print::TReport sestava;
        platform::print::LoadReportTemplate(sestava, ctenidat::CestaSablony(adresarProgramu, QString::fromLatin1(kSestava)));
        t.Open();
        platform::print::TDataSetSource<platform::db::TTable> zdroj(t);
        sestava.SetDataSource(&zdroj);
        sestava.Prepare();
        pouzij(sestava);
        t.Close();
    } catch (const std::exception& e) {
        chyba = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

bool TiskniZapisnik(const QString& adresarProgramu, const QString& adresarTabulek, const QString& pdf, QString& chyba)
{
    return PouzijZapisnik(adresarProgramu, adresarTabulek, [&pdf](platform::print::TReport& r) { r.SaveToPdf(pdf); }, chyba);
}

} // namespace lubrev
