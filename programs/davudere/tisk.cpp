/*
 * Prints the list of stands from a report template and numbers its pages. The layout (page height,
 * margins, bands, group 1) is read from the template's text, and the page numbers computed from it
 * are stored with the results before the whole list is printed. One query over a range of keys
 * then feeds the report, for a single stand as well as for all. The finished report is passed to
 * the caller's function, which decides what to do with it.
 */
#include "programs/davudere/tisk.h"

#include "programs/davudere/core/program.h"
#include "programs/davudere/core/vystupy.h"

#include "platform/db/sql/query.h"
#include "platform/db/table.h"
#include "platform/print/report/report.h"
#include "platform/print/report/reporttemplate.h"

#include <QFile>

#include <stdexcept>

namespace davudere {

QString SablonaSestavy(const TDavudere& program, bool komentar)
{
    return platform::print::FindReportTemplate(program.AdresarProgramu(),
                                                komentar ? QStringLiteral("Relaskom.pts") : QStringLiteral("Davudere.pts"));
}

TRozvrhStranky CtiRozvrh(const QString& textSablony)
{
    // A field that is missing or not a number gives the default, so short lines need no check of
    // their length.
    auto cislo = [](const QStringList& pole, int i, int vychozi) {
        bool ok = false;
        const int n = pole.value(i).trimmed().toInt(&ok);
        return ok ? n : vychozi;
    };
    TRozvrhStranky r;
    for (const QString& radek : textSablony.split(QLatin1Char('\n'))) {
        const QStringList pole = platform::print::SplitTemplateLine(radek.trimmed());
        if (pole.value(0).trimmed() != QLatin1String("I"))
            continue;
        const QString druh = pole.value(1).trimmed();
        if (druh == QLatin1String("2")) {
            r.VyskaStranky = cislo(pole, 4, 1200);
            r.HorniOkraj = cislo(pole, 7, 0);
            r.DolniOkraj = cislo(pole, 8, 0);
        } else if (druh == QLatin1String("3")) {
            const int pas = cislo(pole, 2, -1);
            // The range check keeps the index inside the five bands; a missing band number becomes
            // -1 and is skipped. A band marked 0 keeps its initial height.
            if (pas >= 0 && pas <= 4 && pole.value(3).trimmed() != QLatin1String("0"))
                r.Pasy[pas] = cislo(pole, 4, 0);
        } else if (druh == QLatin1String("4") && cislo(pole, 2, -1) == 1) {
            r.MaSkupinu1 = true;
            // The header and the footer each have their own flag in front of the height. Without
            // it the height is not read, so an unprinted part takes no room on the page.
            if (cislo(pole, 4, 0) > 0)
                r.Skupina1Hlavicka = cislo(pole, 5, 0);
            if (cislo(pole, 6, 0) > 0)
                r.Skupina1Paticka = cislo(pole, 7, 0);
        }
    }
    return r;
}

void NumberPages(TTabulkyZapisniku& tabulky, const QString& souborSablony)
{
    QFile soubor(souborSablony);
    if (!soubor.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Šablonu sestavy %1 nelze přečíst.").arg(souborSablony).toStdString());
    const TRozvrhStranky rozvrh = CtiRozvrh(QString::fromUtf8(soubor.readAll()));
    // Pages are divided by whole groups, so without group 1 there is nothing to number by, and the
    // stored pages are left as they were.
    if (!rozvrh.MaSkupinu1)
        throw std::runtime_error(
            QStringLiteral("Šablona sestavy %1 nemá skupinu 1, stránky nelze očíslovat.").arg(souborSablony).toStdString());
    ZapisStranky(tabulky, rozvrh);
}

void PouzijSestavu(TDavudere& program, bool komentar, int od, int do_,
                   const std::function<void(platform::print::TReport&)>& pouzij)
{
    platform::print::TReport sestava;
    platform::print::LoadReportTemplate(sestava, SablonaSestavy(program, komentar));
    program.Tabulky.RelPor().CheckBrowseMode();
    platform::db::TQuery q;
    q.SetDatabaseName(QString::fromLatin1(kDBRelData));
    // The join leaves out stands without results. The key comes before DR_KOD in the order, so two
    // stands with the same header values do not mix their species rows.
    q.SQL() << QStringLiteral("select RelPor.KLIC, LHC_KOD, LHC_NAZ, ODD, DIL, POR, PSK, ETAZ, VEK, POPIS, RelSest.PLOCHA,")
            << QStringLiteral("ZAKM, DR_ZKR, DR_KOD, DR_ZAKM, DR_PLO, DR_PLO_RED, DR_PLO_RHA, DR_ZAST, JEHL, ZAUJATO, VYSKA,")
            << QStringLiteral("TLOUSTKA, JVT, GHA, ZTJ, ZTL, ZT, ZHA, ZHA_JEHL, ZHA_LIST, DR_ZAS_J, DR_ZAS_L, DR_ZAS_CEL,")
            << QStringLiteral("KOMENT, STRANKA from RelSest, RelPor")
            << QStringLiteral("where RelSest.KLIC = RelPor.KLIC and RelPor.KLIC between :PKlic1 and :PKlic2")
            << QStringLiteral("and RelPor.USED = TRUE")
            << QStringLiteral("order by LHC_KOD, ODD, DIL, POR, PSK, ETAZ, RelPor.KLIC, DR_KOD");
    q.ParamByName(QStringLiteral("PKlic1")).SetAsInteger(od);
    q.ParamByName(QStringLiteral("PKlic2")).SetAsInteger(do_);
    q.Open();
    platform::print::TDataSetSource<platform::db::TQuery> zdroj(q);
    sestava.SetDataSource(&zdroj);
    sestava.Prepare();
    // The report reads from the local source and query, so the caller has to finish with it inside
    // this call and must not keep a reference.
    pouzij(sestava);
    q.Close();
}

void PrintStand(TDavudere& program, bool komentar, int klic, const std::function<void(platform::print::TReport&)>& pouzij)
{
    PouzijSestavu(program, komentar, klic, klic, pouzij);
}

void PrintAllStands(TDavudere& program, bool komentar, const std::function<void(platform::print::TReport&)>& pouzij)
{
    // Must come before the query, which reads the STRANKA stored here. Both steps use the same
    // template, so the numbers match the printed layout.
    NumberPages(program.Tabulky, SablonaSestavy(program, komentar));
    PouzijSestavu(program, komentar, 0, kVsechnyKlice, pouzij);
}

} // namespace davudere
