/*
 * Builds the data sets on disk that the storage tests work on. A whole save runs in a fixed order:
 * source opened, target opened, header written, then compartments loaded and stored one by one.
 * Every step reports through one error string, and the first failure ends the save.
 */
#include "storage/paradox98/tests/fixture.h"

#include "forest/base/registrace.h"
#include "forest/codelists/registrace.h"
#include "forest/model/registration.h"
#include "unit/core/lesnicelek.h"
#include "framework/kernel/kernel.h"
#include "framework/recursors/recursors.h"
#include "platform/db/table.h"
#include "platform/text/numbers.h"
#include "storage/paradox98/ovr98.h"

#include <QDir>
#include <QFile>

namespace storagetest {

void RegistrujTridy()
{
    // The fixed dot lets tests give numbers as text, such as "3.33".
    forest::RegisterForestEntityClasses();
    platform::SetDecimalSeparator(QLatin1Char('.'));
}

QString Vzorky() { return QStringLiteral(VARDO_SAMPLES_DIR); }
QString Ciselnik() { return Vzorky() + QStringLiteral("/CISELNIK"); }

void Kopiruj(const QString& zdroj, const QString& cil)
{
    QDir().mkpath(cil);
    // Subdirectories are left out, and QFile::copy does not overwrite: a file already in the
    // target stays as it was.
    for (const QFileInfo& f : QDir(zdroj).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), QDir(cil).filePath(f.fileName()));
}

QString UlozVzorek(const QString& cil, bool barvy)
{
    forest::TNastaveniCelku nastaveni;
    nastaveni.AdresarCiselniku = Ciselnik();
    nastaveni.BezBarev = !barvy;
    forest::TLesniCelek celek(nastaveni);
    QString chyba;
    if (!celek.Otevri(Vzorky() + QStringLiteral("/ZDROJ"), chyba))
        return chyba;
    auto ovr = forest::TLesniCelek::OtevriCil(cil, Vzorky() + QStringLiteral("/PRAZDDATA/ZDROJ"), chyba);
    if (!ovr || !celek.UlozHlavickuDo(*ovr, chyba))
        return chyba;
    QStringList zpravy;
    // A null compartment ends the loop; a failed one returns its error alone, dropping the
    // loader's messages gathered so far.
    while (forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy))
        if (!celek.UlozOddeleniDo(*odd, *ovr, chyba))
            return chyba;
    ovr->Zavri();
    return zpravy.join(QLatin1Char('\n'));
}

void Pridej(storage::TOvr98& ovr, const char* tabulka, THodnoty hodnoty)
{
    platform::db::TTable& t = ovr.Tabulka(QLatin1String(tabulka));
    t.Append();
    // Columns not named here keep what Append gave them.
    for (const auto& [sloupec, hodnota] : hodnoty)
        t.FieldByName(QLatin1String(sloupec)).SetValue(hodnota);
    t.Post();
}

} // namespace storagetest
