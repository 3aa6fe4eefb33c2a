/*
 * Replaces old cadastre codes in one column of a table by six-digit ones, using a conversion table
 * from the code list directory. The work has three stages: all rows are read and converted in
 * memory, a new table is written beside the original, and the two are swapped by renaming. The
 * original is first touched in the last stage, so earlier failures leave it as it was. Codes that
 * cannot be converted are kept and reported as messages.
 */
#include "programs/ostrapa/prevody/katastry.h"

#include "forest/codelists/tabulka.h"
#include "forest/model/korekce.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"

#include <QDir>
#include <QFileInfo>

#include <map>
#include <memory>
#include <vector>

namespace ostrapa {

namespace {

// Only codes above this bound are looked up; the bound itself and anything smaller is taken over
// as it stands.
constexpr qint64 kStaryKod = 10000000;

std::unique_ptr<platform::db::TTable> Tabulka(const QString& adresar, const QString& jmeno, bool jenCist)
{
    auto t = std::make_unique<platform::db::TTable>();
    t->SetDatabaseName(adresar);
    t->SetTableName(jmeno);
    t->SetReadOnly(jenCist);
    t->Open();
    return t;
}

// The cadastre column: KATASTR when its first value is a whole number,
// else KU_KOD, KUKOD and (not in a GIS area table) KOD.
QString SloupecKatastru(platform::db::TTable& t, bool p0110)
{
    // The first row decides. In an empty table KATASTR is accepted without a test, as there is no
    // value to judge; a blank or textual first value sends the search on to the other names.
    t.First();
    if (const platform::db::TField* k = t.FindField(QStringLiteral("KATASTR"))) {
        bool cislo = false;
        k->AsString().trimmed().toLongLong(&cislo);
        if (cislo || t.Eof())
            return k->FieldName();
    }
    for (const char* jmeno : {"KU_KOD", "KUKOD", "KOD"})
        if (const platform::db::TField* f = t.FindField(QLatin1String(jmeno)); f && !(p0110 && QLatin1String(jmeno) == QLatin1String("KOD")))
            return f->FieldName();
    return {};
}

} // namespace

QString KatastryDoplneny(const QString& tabulka)
{
    return QStringLiteral("6-ti místné katastry do  \"%1\" doplněny.").arg(tabulka);
}

// Expected faults of the input return kSpatnyVstup, exceptions from the tables kSelhalo. A
// successful result may still carry messages.
TVysledek PrevedKatastry6(const TKatastry6& k, const TPrubeh& prubeh)
{
    const QFileInfo soubor(k.Tabulka);
    if (!soubor.isFile())
        return Neuspech(kSpatnyVstup, QStringLiteral("Tabulka \"%1\" neexistuje.").arg(k.Tabulka));
    const QString adresar = soubor.absolutePath();
    const QString jmeno = soubor.fileName();
    // Judged by the end of the path, letter case ignored. Such a table must keep its codes unique,
    // hence the duplicate check below.
    const bool katastry = k.Tabulka.toLower().endsWith(QLatin1String("katastry.db"));
    const QString prevodni = platform::ResolveInDir(k.AdresarCiselniku, QStringLiteral("9_6_WIN.db"));
    TVysledek v;
    // The new codes of every row, found before anything is written.
    std::vector<std::vector<QVariant>> radky;
    QString sloupec;
    int indexSloupce = -1;
    // Declared outside the try block because its field and index definitions are still needed when
    // the new table is created.
    std::unique_ptr<platform::db::TTable> puvodni;
    try {
        if (!QFileInfo::exists(prevodni))
            return Neuspech(kSpatnyVstup, QStringLiteral("Převodní tabulka %1 neexistuje.").arg(prevodni));
        forest::TTabulka prevod(QFileInfo(prevodni).absolutePath(), QFileInfo(prevodni).fileName());
        prevod.Table().SetReadOnly(true);
        prevod.Table().Open();
        puvodni = Tabulka(adresar, jmeno, true);
        sloupec = SloupecKatastru(*puvodni, k.P0110);
        if (sloupec.isEmpty())
            return Neuspech(kSpatnyVstup, QStringLiteral("V tabulce \"%1\" chybí pole pro katastr.").arg(k.Tabulka));
        for (int i = 0; i < puvodni->FieldCount(); ++i)
            if (puvodni->Fields(i).FieldName() == sloupec)
                indexSloupce = i;
        std::map<qint64, int> kody; // new code -> row, for katastry.db
        int cisloRadku = 0;
        for (puvodni->First(); !puvodni->Eof(); puvodni->Next()) {
            ++cisloRadku;
            std::vector<QVariant> radek;
            for (int i = 0; i < puvodni->FieldCount(); ++i)
                radek.push_back(puvodni->Fields(i).Value());
            // A blank or non-numeric cell reads as 0, which is below the bound and so is never
            // looked up.
            const qint64 stary = puvodni->Fields(indexSloupce).AsString().trimmed().toLongLong();
            if (prubeh)
                prubeh(QString::number(stary));
            qint64 novy = stary;
            if (stary > kStaryKod) {
                qint32 urad = 0, sest = 0;
                if (forest::NajdiKatastr6(qint32(stary), prevod, nullptr, urad, sest))
                    novy = sest;
                else
                    v.Zpravy << QStringLiteral("Katastr %1 nelze převést.").arg(stary);
            }
            // The cell is replaced only when the code changed, so a blank stays blank and does not
            // become 0.
            if (novy != stary)
                radek[size_t(indexSloupce)] = QVariant::fromValue(novy);
            if (katastry) {
                // emplace keeps the earlier row when the code is already there. If rows 3 and 7
                // both end with code 600016, the run stops and names 3 and 7. Codes left
                // unconverted count as well, so two blank cells clash as 0.
                const auto [jiny, novyKod] = kody.emplace(novy, cisloRadku);
                if (!novyKod)
                    return Neuspech(kSpatnyVstup, QStringLiteral("Řádky %1 a %2 tabulky \"%3\" by měly stejný katastr %4; tabulka nebyla změněna.")
                                                      .arg(jiny->second)
                                                      .arg(cisloRadku)
                                                      .arg(k.Tabulka)
                                                      .arg(novy));
            }
            radky.push_back(std::move(radek));
        }
    } catch (const std::exception& e) {
        return Neuspech(kSelhalo, QStringLiteral("Tabulku \"%1\" nelze převést: %2").arg(k.Tabulka, QString::fromUtf8(e.what())));
    }

    // The converted table beside, with the fields and the index of the table.
    const QString pripona = soubor.suffix().isEmpty() ? QString() : QLatin1Char('.') + soubor.suffix();
    // For "parcely.db" the converted table is "parcely_k6.db" and the original is set aside as
    // "parcely_k9.db", both in the same directory, so the swap needs no copying.
    const QString vedle = soubor.completeBaseName() + QStringLiteral("_k6") + pripona;
    const QString stara = soubor.completeBaseName() + QStringLiteral("_k9") + pripona;
    platform::db::TTable nova;
    nova.SetDatabaseName(adresar);
    nova.SetTableName(vedle);
    try {
        if (nova.Exists())
            nova.DeleteTable(); // what an earlier run left
        // The definitions are taken over while the original still exists as an object. It is then
        // closed and released, so that it is not held open here when it is renamed.
        nova.FieldDefs() = puvodni->FieldDefs();
        nova.IndexDefs() = puvodni->IndexDefs();
        puvodni->Close();
        puvodni.reset();
        nova.CreateTable();
        nova.Open();
        for (const std::vector<QVariant>& radek : radky) {
            nova.Append();
            // Values go by position, which fits because the new table has the same field
            // definitions in the same order.
            for (int i = 0; i < nova.FieldCount(); ++i)
                nova.Fields(i).SetValue(radek[size_t(i)]);
            nova.Post();
        }
        nova.Close();
    } catch (const std::exception& e) {
        if (nova.Active())
            nova.Close();
        // The table may not have been created yet. A failure to delete it is swallowed so that the
        // user gets the first error, not this one.
        try {
            nova.DeleteTable();
        } catch (const std::exception&) {
        }
        return Neuspech(kSelhalo, QStringLiteral("Převedenou tabulku \"%1\" nelze zapsat: %2; tabulka nebyla změněna.")
                                      .arg(k.Tabulka, QString::fromUtf8(e.what())));
    }
    // Renames only: the table aside, the converted one in its place, the old deleted last.
    platform::db::TTable stary;
    stary.SetDatabaseName(adresar);
    stary.SetTableName(jmeno);
    try {
        // The same object later renames the table back or deletes it, so it has to follow the
        // table to its new name; otherwise the final delete would hit the converted table.
        stary.RenameTable(stara);
    } catch (const std::exception& e) {
        nova.DeleteTable();
        return Neuspech(kSelhalo, QStringLiteral("Tabulku \"%1\" nelze nahradit: %2").arg(k.Tabulka, QString::fromUtf8(e.what())));
    }
    try {
        nova.RenameTable(jmeno);
    } catch (const std::exception& e) {
        // The original gets its name back before the converted table is deleted, so the data is
        // again under the name the user knows.
        stary.RenameTable(jmeno);
        nova.DeleteTable();
        return Neuspech(kSelhalo, QStringLiteral("Tabulku \"%1\" nelze nahradit: %2").arg(k.Tabulka, QString::fromUtf8(e.what())));
    }
    // By now the converted table is in place, so a leftover original is only a message and the run
    // counts as successful.
    try {
        stary.DeleteTable();
    } catch (const std::exception&) {
        v.Zpravy << QStringLiteral("Původní tabulku %1 nelze smazat.").arg(stara);
    }
    return v;
}

} // namespace ostrapa
