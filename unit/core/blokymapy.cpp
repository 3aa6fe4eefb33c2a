/*
 * Works out, from the area tables found under the map directory, which block directory each
 * compartment and each stand group belongs to. Both results, a text list and a set of members,
 * take the same path: what the unit header already holds is returned first, then a model file
 * newer than the area tables is read, and only then is the result built from the tables. A build
 * replaces the element held by the header and, given an auxiliary directory, writes a model file
 * for later runs. Once held, a result is returned without another look at the disk until a Vytvor
 * function is called.
 */
#include "unit/core/blokymapy.h"

#include "forest/base/souboryvrd.h"
#include "forest/model/members.h"
#include "forest/model/unittree.h"
#include "forest/records/oddblok.h"
#include "framework/kernel/stringlist.h"
#include "platform/db/field.h"
#include "platform/db/sql/query.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/ui/interaction.h"
#include "unit/core/fstrejstrikvrd.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace forest {

namespace {

// The header's elements are looked up and replaced by these names, so a result stored under
// another name would be built again at every call.
const QString kSeznamElement = QStringLiteral("OddeleniABlokMapy_elem");
const QString kMnozina = QStringLiteral("OddDilPorSkABlokMapy");

// Gives an empty path without an auxiliary directory; the readers take that as having no model
// file and go on to the build.
QString Cesta(const TMistaMapy& mista, const char* soubor)
{
    return mista.AdresarPomDat.isEmpty() ? QString()
                                         : platform::ResolveInDir(mista.AdresarPomDat, QString::fromLatin1(soubor));
}

QString TypMapy(const TMistaMapy& mista) { return QString(mista.TypMapy).remove(QLatin1Char(' ')).toUpper(); }

// Padding with blanks makes text order equal number order up to 999: "  7" sorts before " 12",
// which plain "7" and "12" would not. A longer number is not cut.
QString Oddeleni3(qint32 cislo) { return QString::number(cislo).rightJustified(3, QLatin1Char(' ')); }

// The old list is freed before the new one goes in, so the header holds one element of this name.
// A pointer got earlier from OddeleniABlokMapyPrvek must not be used after this.
void Drz(TLHC& lhc, const QStringList& seznam)
{
    if (framework::TElement* stary = lhc.FindElementByName(kSeznamElement))
        lhc.FreeElement(stary);
    auto* prvek = new framework::TStringListElement(seznam);
    prvek->SetName(kSeznamElement);
    lhc.SetNextElement(prvek);
}

// Compartment 12 with DIL "A", POR "a" and PSK "1" gives "OddSkBlMap 0012Aa1". The name is
// computed from the fields, so it has to be set again whenever one of them changes.
QString JmenoClenu(const TOddDilPorSkABlokMapy& c)
{
    return QStringLiteral("OddSkBlMap ") + QString::number(c.SOdd).rightJustified(4, QLatin1Char('0')) + c.SDil +
           c.SPor + c.SPsk;
}

void DrzMnozinu(TLHC& lhc, TOddDilPorSkABlokMapyMN* mnozina)
{
    // The comparison with `mnozina` keeps a set the header already holds from being freed just
    // before it is put in again.
    if (framework::TElement* stara = lhc.FindElementByName(kMnozina); stara && stara != mnozina)
        lhc.FreeElement(stara);
    mnozina->SetName(kMnozina);
    lhc.SetNextElement(mnozina);
}

// The set of a model file, when it is newer than the area tables.
TOddDilPorSkABlokMapyMN* NactiMnozinu(const QString& soubor, const QStringList& tabulky)
{
    if (soubor.isEmpty() || !JeNovejsiNez(soubor, tabulky))
        return nullptr;
    framework::TElement* koren = NactiSouborVrd(soubor, true);
    auto* mnozina = dynamic_cast<TOddDilPorSkABlokMapyMN*>(koren);
    // A file whose root is of another class is not used; nobody else holds that root yet, so it is
    // freed here. The caller gets null, as for an outdated file, and builds the set.
    if (koren && !mnozina)
        framework::Free(koren);
    return mnozina;
}

// The distinct (ODDELENI, DILEC, POROST, SKUPINA) of an area table, or
// (ODDELENI, POROST, SKUPINA) of one without DILEC; the path goes in as a
// quoted table name.
std::unique_ptr<platform::db::TQuery> DotazNaSkupiny(const QString& tabulka, bool& sDilcem)
{
    // Whether the table has DILEC shows only when the query is opened: a failure of the first form
    // leads to the second, with a new query object. `sDilcem` is set only on success, and null is
    // returned after both have failed.
    for (const bool dilec : {true, false}) {
        auto q = std::make_unique<platform::db::TQuery>();
        q->SQL() << (dilec ? QStringLiteral("SELECT distinct ODDELENI,DILEC,POROST,SKUPINA")
                           : QStringLiteral("SELECT distinct ODDELENI,POROST,SKUPINA"))
                 << QStringLiteral("from ") + platform::db::QuotedTableName(tabulka);
        try {
            q->Open();
            sDilcem = dilec;
            return q;
        } catch (const std::exception&) {
        }
    }
    platform::Ui().Inform(QStringLiteral("Nelze otevrit P0110. \"") + tabulka + QLatin1Char('"'));
    return nullptr;
}

// The work table OddBlMap.DB, made anew in the directory; the directory
// fields are as wide as a Paradox text field can be.
void VytvorPracovniTabulku(platform::db::TTable& t, const QString& adresar)
{
    using platform::db::TFieldType;
    t.SetDatabaseName(adresar);
    t.SetTableName(QStringLiteral("OddBlMap.DB"));
    t.SetTableType(platform::db::TTableType::ttParadox);
    t.FieldDefs().Add(QStringLiteral("ODD"), TFieldType::ftInteger, 0, false);
    t.FieldDefs().Add(QStringLiteral("DIL"), TFieldType::ftString, 2, false);
    t.FieldDefs().Add(QStringLiteral("POR"), TFieldType::ftString, 2, false);
    t.FieldDefs().Add(QStringLiteral("PSK"), TFieldType::ftString, 20, false);
    t.FieldDefs().Add(QStringLiteral("DirBrenk"), TFieldType::ftString, 255, false);
    t.FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger, 0, false);
    t.FieldDefs().Add(QStringLiteral("DirVrd"), TFieldType::ftString, 255, false);
    // The key does two jobs. It orders the rows by compartment first, which the later merge relies
    // on, and its ID part keeps rows apart that are equal in all the other columns, so the primary
    // index does not refuse them.
    t.IndexDefs().Add(QStringLiteral("ccc"), QStringLiteral("ODD;DIL;POR;PSK;DirBrenk;ID"), platform::db::ixPrimary);
    t.SetExclusive(true);
    t.CreateTable();
    t.SetExclusive(false);
    t.Open();
}

} // namespace

QStringList TabulkyPloch(const QString& adresarMapy)
{
    QStringList tabulky;
    if (adresarMapy.isEmpty())
        return tabulky;
    QDirIterator it(platform::MapPath(adresarMapy), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString soubor = it.next();
        if (QFileInfo(soubor).fileName().toUpper() == QLatin1String("P0110.DBF"))
            tabulky << soubor;
    }
    // A directory walk has no fixed order. Sorting settles which table is read first, and so which
    // block wins when a compartment lies in two.
    tabulky.sort();
    return tabulky;
}

QString AdresarBloku(const QString& tabulkaPloch)
{
    // For /mapa/B1/data/P0110.DBF the file's directory is /mapa/B1/data and the answer is
    // /mapa/B1.
    QDir adresar = QFileInfo(tabulkaPloch).absoluteDir();
    adresar.cdUp();
    return adresar.path();
}

QStringList VytvorOddeleniABlokMapy(TLHC& lhc, const TMistaMapy& mista)
{
    QMap<QString, QString> bloky;
    const QStringList tabulky = TabulkyPloch(mista.AdresarMapy);
    for (const QString& tabulka : tabulky) {
        const QString blok = AdresarBloku(tabulka);
        // A table that fails is reported and the walk goes on with the next one; the compartments
        // read from it before the failure stay in the map.
        try {
            platform::db::TTable t;
            t.SetDatabaseName(QFileInfo(tabulka).path());
            t.SetTableName(QFileInfo(tabulka).fileName());
            t.SetReadOnly(true);
            t.Open();
            for (t.First(); !t.Eof(); t.Next()) {
                const QString oddeleni = Oddeleni3(t.FieldByName(QStringLiteral("ODDELENI")).AsInteger());
                const auto drive = bloky.constFind(oddeleni);
                // The first block found for a compartment stays. A later row naming another block
                // is only reported and changes nothing.
                if (drive == bloky.cend())
                    bloky.insert(oddeleni, blok);
                else if (*drive != blok)
                    platform::Ui().Inform(QStringLiteral("Oddeleni ") + oddeleni.trimmed() +
                                          QString::fromUtf8(" je zároveň v bloku ") + blok +
                                          QStringLiteral(" i v bloku ") + *drive);
            }
        } catch (const std::exception& e) {
            platform::Ui().Warn(QStringLiteral("Tabulku ploch \"") + tabulka + QStringLiteral("\" nelze číst: ") +
                                QString::fromUtf8(e.what()));
        }
    }
    QStringList seznam;
    for (auto it = bloky.cbegin(); it != bloky.cend(); ++it)
        seznam << it.key() + QLatin1Char('=') + it.value();
    // Without a map directory the list is empty for want of data, so it is not written over a
    // stored file. It is still held by the header below.
    if (!mista.AdresarMapy.isEmpty() && !mista.AdresarPomDat.isEmpty()) {
        QDir().mkpath(mista.AdresarPomDat);
        UlozSeznamDoVrd(seznam, Cesta(mista, "OddBlMap.VRD"));
    }
    Drz(lhc, seznam);
    return seznam;
}

QStringList OddeleniABlokMapy(TLHC& lhc, const TMistaMapy& mista)
{
    if (auto* drzeny = dynamic_cast<framework::TStringListElement*>(lhc.FindElementByName(kSeznamElement)))
        return drzeny->Values();
    const QString cache = Cesta(mista, "OddBlMap.VRD");
    if (!cache.isEmpty() && JeNovejsiNez(cache, TabulkyPloch(mista.AdresarMapy))) {
        bool nalezen = false;
        const QStringList seznam = NactiSeznamHodnotZVrd(cache, nalezen);
        // The flag decides, not the length of the list: an empty list that was found in the file
        // is a valid answer and causes no rebuild.
        if (nalezen) {
            Drz(lhc, seznam);
            return seznam;
        }
    }
    return VytvorOddeleniABlokMapy(lhc, mista);
}

framework::TStringListElement* OddeleniABlokMapyPrvek(TLHC& lhc, const TMistaMapy& mista)
{
    // Called for its effect on the header: afterwards the element is there, whether it was held,
    // read or built. It stays the header's property.
    OddeleniABlokMapy(lhc, mista);
    return dynamic_cast<framework::TStringListElement*>(lhc.FindElementByName(kSeznamElement));
}

QString BlokMapyOddeleni(const QStringList& oddeleniABlokMapy, qint32 cislo)
{
    // The whole list is searched for the bare number first, then for the padded one. The "=" in
    // the comparison keeps 1 from matching "12=", and a line with nothing behind it is passed
    // over. For 7, the line "  7=/mapa/B1" matches the padded key of 3 characters, and the text
    // from position 4 on is returned.
    for (const QString& klic : {QString::number(cislo), Oddeleni3(cislo)})
        for (const QString& radek : oddeleniABlokMapy)
            if (radek.startsWith(klic + QLatin1Char('=')) && radek.size() > klic.size() + 1)
                return radek.mid(klic.size() + 1);
    return {};
}

TOddDilPorSkABlokMapyMN* VytvorOddDilPorSkABlokMapy(TLHC& lhc, const TMistaMapy& mista)
{
    auto* mnozina = new TOddDilPorSkABlokMapyMN();
    // The header holds the set before it is filled, so the early returns below also leave a held,
    // empty set, which later calls to OddDilPorSkABlokMapy return as it is.
    DrzMnozinu(lhc, mnozina);
    if (mista.AdresarMapy.isEmpty())
        return mnozina;
    // The work table lies in the auxiliary directory (a directory of our own
    // without one) and is deleted afterwards.
    std::unique_ptr<QTemporaryDir> vlastni;
    QString adresar = mista.AdresarPomDat;
    if (adresar.isEmpty()) {
        vlastni = std::make_unique<QTemporaryDir>();
        adresar = vlastni->path();
    }
    QDir().mkpath(adresar);
    // Declared after the temporary directory and therefore destroyed before it, so the table
    // object is gone when the directory is removed.
    platform::db::TTable prace;
    try {
        VytvorPracovniTabulku(prace, adresar);
    } catch (const std::exception& e) {
        platform::Ui().Warn(QStringLiteral("Pracovní tabulku OddBlMap.DB v \"") + adresar +
                            QStringLiteral("\" nelze vytvořit: ") + QString::fromUtf8(e.what()));
        return mnozina;
    }
    const QStringList tabulky = TabulkyPloch(mista.AdresarMapy);
    // Runs on through all the tables, not from 1 in each, because it has to be unique in the whole
    // work table.
    int id = 0;
    for (const QString& tabulka : tabulky) {
        bool sDilcem = true;
        std::unique_ptr<platform::db::TQuery> q = DotazNaSkupiny(tabulka, sDilcem);
        if (!q)
            continue;
        const QString blok = AdresarBloku(tabulka);
        for (q->First(); !q->Eof(); q->Next()) {
            const qint32 odd = q->FieldByName(QStringLiteral("ODDELENI")).AsInteger();
            const QString por = q->FieldByName(QStringLiteral("POROST")).AsString().trimmed();
            // Without DILEC the stand moves one level up: POROST "a" is stored as DIL "a" with POR
            // "-".
            const QString dil = sDilcem ? q->FieldByName(QStringLiteral("DILEC")).AsString().trimmed() : por;
            const QString skupina = q->FieldByName(QStringLiteral("SKUPINA")).AsString();
            try {
                prace.Append();
                prace.FieldByName(QStringLiteral("ODD")).SetValue(odd);
                prace.FieldByName(QStringLiteral("DIL")).SetValue(dil);
                prace.FieldByName(QStringLiteral("POR")).SetValue(sDilcem ? por : QStringLiteral("-"));
                prace.FieldByName(QStringLiteral("PSK")).SetValue(QString(skupina).remove(QLatin1Char(' ')));
                prace.FieldByName(QStringLiteral("DirBrenk")).SetValue(blok);
                prace.FieldByName(QStringLiteral("ID")).SetValue(++id);
                prace.Post();
            } catch (const std::exception&) {
                // Drops the half-filled row, so that the next Append starts a new one; a single
                // bad row does not end the build.
                prace.Cancel();
                platform::Ui().Inform(QStringLiteral("Nejdou uložit data z P0110 - ODD=") + QString::number(odd) +
                                      QStringLiteral(" Dil=") + dil + QStringLiteral(" Por=") + por +
                                      QStringLiteral(" PSK=") + skupina);
            }
        }
    }
    // The rows come back in the order of the primary index, not as they were added, so the members
    // of one compartment follow each other even if they came from different tables.
    for (prace.First(); !prace.Eof(); prace.Next()) {
        auto* clen = new TOddDilPorSkABlokMapy();
        clen->SOdd = prace.FieldByName(QStringLiteral("ODD")).AsInteger();
        clen->SDil = prace.FieldByName(QStringLiteral("DIL")).AsString();
        clen->SPor = prace.FieldByName(QStringLiteral("POR")).AsString();
        clen->SPsk = prace.FieldByName(QStringLiteral("PSK")).AsString();
        clen->SDirBrenku = prace.FieldByName(QStringLiteral("DirBrenk")).AsString();
        mnozina->SetNextElement(clen);
        clen->SetName(JmenoClenu(*clen));
    }
    prace.Close();
    prace.DeleteTable();
    // Merged before saving, so the model file holds the folded members and a later read needs no
    // merge.
    SlucOddDilPorSkABlokMapy(*mnozina);
    if (!mista.AdresarPomDat.isEmpty())
        UlozSouborVrd(mnozina, Cesta(mista, "OddSkBlMapBRENK.VRD"), 0);
    return mnozina;
}

TOddDilPorSkABlokMapyMN* OddDilPorSkABlokMapy(TLHC& lhc, const TMistaMapy& mista)
{
    if (auto* drzena = dynamic_cast<TOddDilPorSkABlokMapyMN*>(lhc.FindElementByName(kMnozina)))
        return drzena;
    const QString typ = TypMapy(mista);
    // The kind of map data only chooses which file may be read back. With any other kind no file
    // is tried and the set is built.
    const char* soubor = typ == QLatin1String("VARDO")   ? "OddSkBlMap.VRD"
                         : typ == QLatin1String("BRENK") ? "OddSkBlMapBRENK.VRD"
                                                         : nullptr;
    if (soubor)
        if (TOddDilPorSkABlokMapyMN* nactena = NactiMnozinu(Cesta(mista, soubor), TabulkyPloch(mista.AdresarMapy))) {
            DrzMnozinu(lhc, nactena);
            return nactena;
        }
    return VytvorOddDilPorSkABlokMapy(lhc, mista);
}

void SlucOddDilPorSkABlokMapy(TOddDilPorSkABlokMapyMN& mnozina)
{
    // Needs the members of a compartment to be neighbours. The pointers are copied out first, so
    // freeing members below does not disturb the walk.
    const std::vector<TOddDilPorSkABlokMapy*> cleny = Cleny<TOddDilPorSkABlokMapy>(&mnozina);
    for (TOddDilPorSkABlokMapy* c : cleny)
        c->SetName(JmenoClenu(*c));
    // Each round takes one compartment as the range from `i` up to, but without, `konec`. With
    // three members of compartment 5 in B1 and two of compartment 6 in B1 and B2, the first round
    // covers 0 to 2 and leaves one member, "OddSkBlMap 0005***"; the second covers 3 and 4, finds
    // two blocks and leaves both.
    for (size_t i = 0; i < cleny.size();) {
        size_t konec = i + 1;
        bool jedenBlok = true;
        for (; konec < cleny.size() && cleny[konec]->SOdd == cleny[i]->SOdd; ++konec)
            jedenBlok = jedenBlok && cleny[konec]->SDirBrenku == cleny[i]->SDirBrenku;
        // Also true for a compartment with a single member: the inner loop does not run, and that
        // member gets the asterisks too.
        if (jedenBlok) {
            TOddDilPorSkABlokMapy* prvni = cleny[i];
            prvni->SDil = prvni->SPor = prvni->SPsk = QStringLiteral("*");
            prvni->SetName(JmenoClenu(*prvni));
            for (size_t j = i + 1; j < konec; ++j)
                mnozina.FreeElement(cleny[j]);
        }
        // Goes on behind the whole range, so no freed pointer is read again.
        i = konec;
    }
}

} // namespace forest
