#include "programs/galvet/kontroly/beh.h"
#include "programs/galvet/kontroly/chyby.h"
#include "programs/galvet/kontroly/gis.h"
#include "programs/galvet/kontroly/pruchod.h"

#include "forest/model/registration.h"
#include "forest/model/unittree.h"
#include "forest/row/kolonkadotazu.h"
#include "platform/db/dbasestream.h"
#include "platform/db/sql/query.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "storage/gis/brenk.h"
#include "unit/core/lesnicelek.h"

#include <QDir>
#include <QSet>

#include <exception>
#include <memory>

namespace galvet {

namespace {

QString BezMezer(QString text)
{
    text.remove(QLatin1Char(' '));
    return text;
}

// Code 116: every compartment of P0110 that the data lack gets one row, in
// the order of the query. A query that cannot be opened (its reader has
// told "Nemohu otevřít tabulku P0110ODD") skips the step.
void KontrolaOddeleniP0110(const TVolbyBehu& volby, const QSet<QString>& oddeleni, platform::db::TDBaseAppender& zapis)
{
    storage::tBrenkNacti brenk(volby.AdresarNastaveni);
    brenk.SetAdresarBrenku(platform::ResolveInDir(AdresarGIS(volby.AdresarNastaveni, volby.AdresarBrenku), QStringLiteral("P0110.DBF")));
    brenk.vyhledejQ_P0110ODD();
    platform::db::TQuery& q = brenk.Q_P0110ODD();
    if (!q.Active())
        return;
    // The query's numbers are distinct as written; " 9" and "9 " are one
    // compartment and get one row.
    QSet<QString> zapsana;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString odd = BezMezer(q.FieldByName(QStringLiteral("ODDELENI")).AsString());
        if (oddeleni.contains(odd) || zapsana.contains(odd))
            continue;
        zapsana.insert(odd);
        TMistoChyby misto;
        misto.Odd = odd;
        ZapisChybu(zapis, misto, 116, 0, QStringLiteral("Oddeleni je v P0110 ale chybí v zevlu"));
    }
}

} // namespace

TVysledekBehu SpustKontroly(const TVolbyBehu& volby, const TBeh& beh, QString& chyba)
{
    const auto stav = [&](const QString& text) {
        if (beh.Stav)
            beh.Stav(text);
    };
    const auto preruseno = [&] { return beh.Preruseni && beh.Preruseni->load(); };
    stav(QStringLiteral("připravuji kontroly"));
    // The rules read computed values and code lists by class and property
    // names, and a few compute through the presentation row.
    forest::RegisterForestEntityClasses();
    forest::RegisterForestRowClasses();
    forest::TNastaveniCelku nastaveni;
    nastaveni.AdresarNastaveni = volby.AdresarNastaveni;
    if (!volby.AdresarCiselniku.isEmpty())
        nastaveni.AdresarCiselniku = volby.AdresarCiselniku;
    auto celek = std::make_unique<forest::TLesniCelek>(nastaveni);
    stav(QStringLiteral("připravuji lhc"));
    if (!celek->Otevri(volby.Zdroj, chyba))
        return TVysledekBehu::ZadnyCelek;
    try {
        stav(QStringLiteral("načítám číselníky"));
        stav(QStringLiteral("načítám PHS"));
        // The rule-based checks (code 10 and the sets' parameters) read the
        // management-set rules of the unit's PHS directory.
        if (!celek->NactiPravidlaPHS(chyba))
            return TVysledekBehu::ChybaBehu;
        QString cesta;
        {
            platform::db::TTable tabulka;
            VytvorTabulkuChyb(tabulka, volby.Zdroj);
            cesta = tabulka.FilePath();
        }
        // The findings are appended to the table's file in batches as the
        // run goes, none kept beyond a batch: memory stays flat however
        // many there are, a killed run leaves the rows of its last batch,
        // and what was found before a failure is written all the same.
        platform::db::TDBaseAppender zapis(cesta);
        constexpr qsizetype kNalezuDavky = 4096;
        QSet<QString> cislaOddeleni;
        const TBehGIS gis(volby.AdresarNastaveni);
        while (!celek->JeKonecOddeleni() && !preruseno()) {
            QStringList zpravy;
            forest::TOddeleni* oddeleni = celek->NactiDalsiOddeleni(zpravy);
            if (!oddeleni)
                break;
            stav(QStringLiteral("Nact xx ") + QString::number(oddeleni->ODD));
            cislaOddeleni.insert(QString::number(oddeleni->ODD));
            stav(QStringLiteral("Kont xx ") + QString::number(oddeleni->ODD));
            KontrolujOddeleni(*oddeleni, zapis, beh.Povolene());
            if (zapis.Pending() >= kNalezuDavky)
                zapis.Flush();
            stav(QString());
        }
        if (beh.Povolene().Obsahuje(116) && !volby.BezTabulekGIS && !preruseno())
            KontrolaOddeleniP0110(volby, cislaOddeleni, zapis);
        zapis.Close();
    } catch (const std::exception& e) {
        chyba = QString::fromUtf8(e.what());
        return TVysledekBehu::ChybaBehu;
    }
    if (preruseno()) {
        beh.Preruseni->store(false);
        stav(QStringLiteral("Kontroly přerušeny"));
        return TVysledekBehu::Preruseny;
    }
    stav(QStringLiteral("Kontroly provedeny"));
    return TVysledekBehu::Provedeny;
}

} // namespace galvet
