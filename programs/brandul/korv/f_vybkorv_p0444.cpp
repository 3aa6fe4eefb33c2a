// The renumbering list of the KORV form: the stand list of every old
// compartment that an overlay table P0444 maps to a new one, the new
// designation beside the old, one print job per new compartment.
#include "programs/brandul/korv/f_spslhcp0444.h"
#include "programs/brandul/korv/f_vybkorv.h"

#include "platform/db/sql/query.h"
#include "platform/print/printer.h"
#include "platform/ui/interaction.h"
#include "programs/brandul/shell/outputs.h"
#include "programs/brandul/shell/selection.h"
#include "unit/core/lesnicelek.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

namespace brandul::korv {

namespace {

// Title of the closing message that VypisDleP0444 shows after a completed run.
const QString kCaption = QStringLiteral("Brandul");

// A query over the overlay file; the file's path goes into the statement
// quoted, the compartment numbers as parameters.
std::unique_ptr<platform::db::TQuery> Dotaz(const QString& soubor, const QStringList& sql)
{
    // The query comes back unopened, because some callers must first bind :n and :o. The folder of
    // the file acts as the database, and the table itself is named by Z in the from clause.
    auto dotaz = std::make_unique<platform::db::TQuery>();
    dotaz->SetDatabaseName(QFileInfo(soubor).absolutePath());
    dotaz->SQL() = sql;
    return dotaz;
}

// The leading blank matters: the result is glued straight onto the select list.
QString Z(const QString& soubor) { return QStringLiteral(" from ") + platform::db::QuotedTableName(soubor); }

// Blank or non-numeric text converts to 0, which the callers' tests for a positive number then
// reject.
int CisloPole(platform::db::TQuery& q, const char* jmeno)
{
    return q.FieldByName(QString::fromLatin1(jmeno)).AsString().trimmed().toInt();
}

QString TextPole(platform::db::TQuery& q, const char* jmeno)
{
    return q.FieldByName(QString::fromLatin1(jmeno)).AsString().trimmed();
}

} // namespace

// Three nested queries drive the run: the new compartments, the old ones mapped to each, and the
// overlay rows of each pair. The rows reach the printing code through prekryv_, so they must be
// loaded before TiskniDleRadku is called. An old compartment 12 mapped to new 3 and 5 is printed
// twice, each time with only the rows of that pair.
void TFVybKORV::VypisDleP0444()
{
    QStringList cisla;
    {
        TFSpsLhcP0444 dialog(this);
        dialog.StringGrid1()->setColumnWidth(0, dialog.StringGrid1()->width() - 25);
        dialog.exec();
        if (!dialog.Provest())
            return;
        cisla = dialog.CislaLHC();
    }
    const QString filtr = FiltrLHC(cisla);
    const QString soubor = platform::Ui().ChooseFile(QStringLiteral("Vyber soubor prekryvu P0444.DBF"),
                                                     predani_.celek ? predani_.celek->adresarObecnychDatLHP() : QString(),
                                                     QStringLiteral("*.dbf"));
    // An empty file name ends the run without a message.
    if (soubor.isEmpty())
        return;
    // A table that is not there prints nothing, not even the job's blank page.
    if (!QFileInfo(soubor).isFile()) {
        ReportJobNotDone(QStringLiteral("Vybraná tabulka \"%1\" neexistuje.").arg(soubor));
        return;
    }

    TPrekryvP0444 prekryv;
    // The member points at a local variable, so it has to be reset before the function returns.
    prekryv_ = &prekryv;
    SeznamOddeleni();
    rezimVypisu_ = true;
    prvniPorost_ = true;
    vytistenoOdRozdeleni_ = false;
    platform::print::ExecutePrinterSetup(platform::print::Printer(), this);
    // Has to be read before BeginPrintJob, since afterwards a job that was already open could not
    // be told from one begun here. The error path needs the difference.
    const bool novaUloha = !platform::print::Printer().Printing();
    bool vytisknuto = false;
    if (!BeginPrintJob(platform::print::TPrinterOrientation::poPortrait)) {
        prekryv_ = nullptr;
        return;
    }
    try {
        // Grouping gives one row per new compartment, and an empty filter leaves its line of the
        // statement blank.
        auto noveOddeleni = Dotaz(soubor, {QStringLiteral("select NOddeleni") + Z(soubor),
                                           filtr.isEmpty() ? QString() : QStringLiteral("where ") + filtr,
                                           QStringLiteral("group by NOddeleni"), QStringLiteral("order by NOddeleni")});
        noveOddeleni->Open();
        int c = 0;
        // The loop header has no step: Next comes in the body, ahead of the decision to split the
        // job.
        for (noveOddeleni->First(); !noveOddeleni->Eof();) {
            ++c;
            const int n = CisloPole(*noveOddeleni, "NOddeleni");
            bool zpracovano = false;
            if (n > 0) {
                auto stara = Dotaz(soubor, {QStringLiteral("select NOddeleni,oddeleni") + Z(soubor),
                                            filtr.isEmpty() ? QStringLiteral("where NOddeleni= :n")
                                                            : QStringLiteral("where ( NOddeleni= :n) and ") + filtr,
                                            QStringLiteral("group by NOddeleni,oddeleni "),
                                            QStringLiteral("order by NOddeleni,oddeleni ")});
                stara->ParamByName(QStringLiteral("n")).SetAsInteger(n);
                stara->Open();
                for (stara->First(); !stara->Eof(); stara->Next()) {
                    const int o = CisloPole(*stara, "Oddeleni");
                    // Old compartments without a positive number or not found in the form's list
                    // are passed over and do not count as printed.
                    if (o <= 0 || !NajdiOddeleniVSeznamu(QString::number(o)))
                        continue;
                    auto skupiny = Dotaz(
                        soubor, {QStringLiteral("select NOddeleni,oddeleni,dilec,porost,skupina,Ndilec,Nporost ") +
                                     Z(soubor),
                                 QStringLiteral("where ((NOddeleni= :n)and(Oddeleni= :o))"),
                                 filtr.isEmpty() ? QString() : QStringLiteral(" and ") + filtr,
                                 QStringLiteral("order by NOddeleni,oddeleni,dilec,porost,skupina ")});
                    skupiny->ParamByName(QStringLiteral("n")).SetAsInteger(n);
                    skupiny->ParamByName(QStringLiteral("o")).SetAsInteger(o);
                    skupiny->Open();
                    // The same object serves every pair, so rows of the previous old compartment
                    // must go before the new ones are read.
                    prekryv.radky.clear();
                    for (skupiny->First(); !skupiny->Eof(); skupiny->Next())
                        prekryv.radky.push_back({TextPole(*skupiny, "NOddeleni"), TextPole(*skupiny, "oddeleni"),
                                                 TextPole(*skupiny, "dilec"), TextPole(*skupiny, "porost"),
                                                 TextPole(*skupiny, "skupina"), TextPole(*skupiny, "Ndilec"),
                                                 TextPole(*skupiny, "Nporost")});
                    edinfo_->setText(QStringLiteral("%1 , %2 , %3").arg(c).arg(n).arg(o));
                    NajdiOddeleniVSeznamu(QString::number(o));
                    TiskniDleRadku();
                    // The first flag covers this new compartment only, the second the whole run.
                    zpracovano = vytisknuto = true;
                }
            }
            // The step comes first so that the test can look at the following row. With new
            // compartments 3, 4 and 5, printing 3 closes its job and opens one for 4; if 4 prints
            // nothing, no split follows and 5 goes into that open job. After the last row no
            // further job is begun, and the call behind the loop ends the current one.
            noveOddeleni->Next();
            if (zpracovano && !noveOddeleni->Eof() && CisloPole(*noveOddeleni, "NOddeleni") > 0 &&
                vytistenoOdRozdeleni_) {
                vytistenoOdRozdeleni_ = false;
                EndOpenPrintJob();
                BeginPrintJob(platform::print::TPrinterOrientation::poPortrait);
                // A new job starts with the same flags as the run itself.
                rezimVypisu_ = true;
                prvniPorost_ = true;
            }
        }
    } catch (const std::exception& e) {
        // A table that cannot be read: the job this run began and printed
        // nothing into leaves no file.
        if (novaUloha && !vytisknuto)
            platform::print::Printer().Abort();
        prekryv_ = nullptr;
        ReportJobNotDone(QString::fromUtf8(e.what()));
        EndOpenPrintJob();
        return;
    }
    EndOpenPrintJob();
    prekryv_ = nullptr;
    platform::Ui().Inform(QStringLiteral(" hotovo "), kCaption);
}

} // namespace brandul::korv
