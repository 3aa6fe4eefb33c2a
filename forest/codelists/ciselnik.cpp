#include "forest/codelists/ciselnik.h"

#include "dialogs/tables/sekvenfind.h"

#include "forest/codelists/databaseclass.h"
#include "forest/codelists/meldrev.h"

#include "dialogs/utils/numberhelpers.h"
#include "platform/fs/paths.h"
#include "platform/ui/interaction.h"

#include <QDir>
#include <QHash>

namespace forest {

using platform::db::TTable;

template <int I>
void tciselnik::DeklarujTabulku(framework::TClassBuilder<tciselnik>& c)
{
    c.Object(QString::fromLatin1(kCiselniky[I].Vlastnost), &Self::TabulkaVlastnosti<I>, &Self::SetTabulkaVlastnosti<I>)
        .NotStored();
}

template <int... I>
void tciselnik::DeklarujTabulky(framework::TClassBuilder<tciselnik>& c, std::integer_sequence<int, I...>)
{
    (DeklarujTabulku<I>(c), ...);
}

template <int... V>
void tciselnik::DeklarujPohledy(framework::TClassBuilder<tciselnik>& c, std::integer_sequence<int, V...>)
{
    (c.Object(QString::fromLatin1(kPohledy[V].Vlastnost), &Self::PohledVlastnosti<V>).NotStored(), ...);
}

VARDO_DESCRIBE(tciselnik)
{
    DeklarujTabulky(c, std::make_integer_sequence<int, int(kPocetCiselniku)>{});
    DeklarujPohledy(c, std::make_integer_sequence<int, int(kPocetPohledu)>{});
}

QString tciselnik::AdresarCiselniku() const
{
    return adresar_.isEmpty() ? platform::ResolveInDir(platform::ProgramDir(), QStringLiteral("ciselnik")) : adresar_;
}

// Tables.

TTabulka* tciselnik::OtevriCiselnik(const TCiselnikInfo& info)
{
    const QString adresar = AdresarCiselniku();
    QString soubor = QString::fromLatin1(info.Soubor);
    if (info.NahradniSoubor && !platform::ExistsInDir(adresar, soubor))
        soubor = QString::fromLatin1(info.NahradniSoubor);
    framework::TOwned<TTabulka> tabulka(new TTabulka(adresar, soubor));
    tabulka->Table().SetName(QString::fromLatin1(info.Vlastnost));
    try {
        tabulka->Table().Open();
        return tabulka.release();
    } catch (const std::exception& e) {
        platform::Ui().Error(QStringLiteral("Číselník \"") + QDir::toNativeSeparators(platform::ResolveInDir(adresar, soubor)) +
                             QStringLiteral("\" nelze otevřít; údaje z něj budou chybět.\n") + QString::fromUtf8(e.what()));
        return nullptr;
    }
}

TTabulka* tciselnik::Tabulka(TCis id)
{
    const TCiselnikInfo& info = Ciselnik(id);
    TSlot& slot = sloty_[std::size_t(id)];
    if (!info.Soubor || slot.nastavena)
        return slot.pripojena.Get();
    if (!slot.vlastni && !slot.zkuseno) {
        slot.zkuseno = true;
        slot.vlastni.reset(OtevriCiselnik(info));
    }
    return slot.vlastni.get();
}

void tciselnik::PripojTabulku(TCis id, TTabulka* tabulka)
{
    TSlot& slot = sloty_[std::size_t(id)];
    slot.pripojena = tabulka;
    slot.nastavena = tabulka != nullptr || slot.zkuseno;
}

// Views.

TDatabaseClass* tciselnik::Pohled(std::size_t index)
{
    if (index >= kPocetPohledu)
        return nullptr;
    if (TDatabaseClass* existujici = pohledy_[index].Get())
        return existujici;
    const TPohledInfo& info = kPohledy[index];
    TTabulka* tabulka = Tabulka(info.Tabulka);
    if (!tabulka)
        return nullptr;
    TDatabaseClass* pohled = info.MelDrev ? new TDatabaseMel_DrevClass : new TDatabaseClass;
    pohled->SetDataSourceType(TDSType::dstTable);
    pohled->SetDataSourcePath(tabulka->Table().DatabaseName());
    pohled->SetDataSource(tabulka->Table().TableName());
    pohled->SetAdressField(info.Adresa ? QString::fromLatin1(info.Adresa) : QString());
    pohled->SetNameField(info.Nazev ? QString::fromLatin1(info.Nazev) : QString());
    if (info.JmenoPrvku)
        pohled->SetName(QString::fromLatin1(info.JmenoPrvku));
    SetNextElement(pohled);
    pohledy_[index] = pohled;
    return pohled;
}

TDatabaseClass* tciselnik::Pohled(const QString& vlastnost)
{
    for (std::size_t i = 0; i < kPocetPohledu; ++i)
        if (vlastnost.compare(QLatin1String(kPohledy[i].Vlastnost), Qt::CaseInsensitive) == 0)
            return Pohled(i);
    return nullptr;
}

// Look-ups.

namespace {

// The first row, in the table's order, whose column holds the value (letters
// compared as TKSekvenFind compares them, case-insensitively unless asked
// otherwise); the table stays on the row found. The rows are keyed once per
// table, column and comparison and keyed again when the rows, the order or
// the range change, so a look-up in a large code list costs a hash probe.
// When nothing is found the table goes back to the row it was on.
struct TKlicovani {
    quint64 Razitko = 0;
    QString Index, IndexPole;
    int Pocet = -1;
    QHash<QString, qint64> Radky; // compared text -> first row
};

struct TKlicKlicovani {
    const TTable* Tabulka;
    QString Sloupec;
    bool RozlisovatVelikost;
    bool operator==(const TKlicKlicovani&) const = default;
};
size_t qHash(const TKlicKlicovani& k, size_t seed = 0)
{
    return qHashMulti(seed, k.Tabulka, k.Sloupec, k.RozlisovatVelikost);
}

bool NajdiPrvniRadek(TTable& t, const QString& sloupec, const QString& hodnota, bool rozlisovatVelikost)
{
    const platform::db::TBookmark puvodni = t.GetBookmark();
    const auto vratZpet = [&] {
        if (t.BookmarkValid(puvodni))
            t.GotoBookmark(puvodni);
        return false;
    };
    static QHash<TKlicKlicovani, TKlicovani> klicovani;
    const quint64 razitko = t.ChangeStamp();
    const int pocet = t.RecordCount();
    TKlicovani& k = klicovani[{&t, sloupec, rozlisovatVelikost}];
    if (k.Razitko != razitko || k.Pocet != pocet || k.Index != t.IndexName() || k.IndexPole != t.IndexFieldNames()) {
        const auto* pole = t.FindField(sloupec);
        if (!pole)
            return vratZpet();
        k.Radky.clear();
        for (t.First(); !t.Eof(); t.Next()) {
            const QString text = rozlisovatVelikost ? pole->AsString() : pole->AsString().toUpper();
            if (!k.Radky.contains(text))
                k.Radky.insert(text, t.RowId());
        }
        k.Razitko = t.ChangeStamp();
        k.Index = t.IndexName();
        k.IndexPole = t.IndexFieldNames();
        k.Pocet = pocet;
    }
    const auto it = k.Radky.constFind(rozlisovatVelikost ? hodnota : hodnota.toUpper());
    if (it == k.Radky.constEnd())
        return vratZpet();
    if (t.GotoRowId(*it))
        return true;
    // The row lies outside what the table shows now: search it row by row.
    platform::db::TDataSource zdroj(&t);
    dialogs::TKSekvenFind hledani;
    hledani.SetDataSource(&zdroj);
    hledani.SetDataField(sloupec);
    hledani.SetFindStyle(dialogs::TFindStyle::FromTop);
    if (hledani.Find(hodnota, rozlisovatVelikost))
        return true;
    return vratZpet();
}

void ZajistiOtevreni(TTable& t)
{
    if (!t.Active())
        t.Open();
}

} // namespace

bool tciselnik::JeVCiselniku(TTabulka* tabulka, const QString& sloupec, const QString& hodnota,
                             bool vysledekProPrazdnou, bool rozlisovatVelikost)
{
    if (hodnota.isEmpty())
        return vysledekProPrazdnou;
    if (!tabulka)
        return false;
    try {
        ZajistiOtevreni(tabulka->Table());
        return NajdiPrvniRadek(tabulka->Table(), sloupec, hodnota, rozlisovatVelikost);
    } catch (const std::exception&) {
        return false;
    }
}

QString tciselnik::HodnotaZCiselniku(TTabulka* tabulka, const QString& klicovySloupec, const QString& klic,
                                     bool rozlisovatVelikost, const QString& vyslednySloupec)
{
    if (!tabulka)
        return QStringLiteral("*zz1*") + klic;
    QString krok = QStringLiteral("i1");
    try {
        TTable& t = tabulka->Table();
        ZajistiOtevreni(t);
        if (NajdiPrvniRadek(t, klicovySloupec, klic, rozlisovatVelikost)) {
            krok = QStringLiteral("i2");
            return t.FieldByName(vyslednySloupec).AsString();
        }
        krok = QStringLiteral("i4");
        return QStringLiteral("*zz2*") + klic;
    } catch (const std::exception&) {
        return krok + QStringLiteral("*zz3*") + klic;
    }
}

qint32 tciselnik::KategorieNaCislo(const QString& kategorie)
{
    const QString kod = kategorie.toUpper();
    qint32 cislo = dialogs::DigitsToInt(kod.left(2)) * 10;
    if (kod.size() == 3)
        cislo += kod.at(2).unicode() - 64;
    return cislo;
}

std::pair<QString, qint32> tciselnik::TypOchranyNaKod(qint32 typ)
{
    if (typ >= 1 && typ <= 4)
        return {QStringLiteral("NP"), typ - 1};
    if (typ >= 5 && typ <= 8)
        return {QStringLiteral("CHKO"), typ - 5};
    switch (typ) {
    case 10:
        return {QStringLiteral("NPR"), 0};
    case 11:
        return {QStringLiteral("PR"), 0};
    case 12:
        return {QStringLiteral("NPP"), 0};
    case 13:
        return {QStringLiteral("PP"), 0};
    case 55:
        return {QStringLiteral("EVL"), 0};
    case 56:
        return {QStringLiteral("PO"), 0};
    case 57:
        return {QStringLiteral("SCHU"), 0};
    default:
        return {QString(), 0};
    }
}

qint32 tciselnik::KodNaTypOchrany(const QString& nazev)
{
    const QString kod = QString(nazev).remove(QLatin1Char(' ')).toUpper();
    if (kod.isEmpty())
        return 0;
    static const std::pair<const char*, qint32> kTypy[] = {
        {"NP", 1},    {"NP_Z", 2}, {"CHKO", 5}, {"CHKO_Z", 6}, {"NPR", 10},  {"PR", 11},
        {"NPP", 12},  {"PP", 13},  {"EVL", 55}, {"PO", 56},    {"SCHU", 57},
    };
    for (const auto& [jmeno, typ] : kTypy)
        if (kod == QLatin1String(jmeno))
            return typ;
    return 999;
}

qint32 tciselnik::CisloORPzKU6(qint32 kodKU, TTabulka* katastry, TTabulka* obce)
{
    if (!katastry || !obce)
        return 0;
    try {
        TTable& ku = katastry->Table();
        TTable& ob = obce->Table();
        ZajistiOtevreni(ku);
        ZajistiOtevreni(ob);
        ku.FindNearest({kodKU});
        if (ku.Eof()) // no higher code either
            return 0;
        const qint64 kodObce = ku.FieldByName(QStringLiteral("KODOB")).AsInteger();
        auto kodObceRadku = [&] { return ob.RecNo() > 0 ? ob.FieldByName(QStringLiteral("KODOB")).AsInteger() : -1; };
        if (kodObceRadku() != kodObce) {
            ob.FindNearest({kodObce});
            if (ob.Eof() || kodObceRadku() != kodObce)
                return 0;
        }
        return qint32(ob.FieldByName(QStringLiteral("CISORP")).AsInteger() + 200000);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace forest
