/*
 * Turns a stand's category and special-status sets into joined texts and rebuilds them from such
 * texts. The stand-keyed tables feed the same path: NastavRozsahPorostu narrows the table to the
 * most specific range with rows, HodnotyZTabulky joins one column of it with "/", and the Dopln
 * functions rebuild a set only if that text differs from the set's own. InstallCategories
 * publishes these conversions as named properties and operations, so callers reach most of them by
 * name. The ranges are set on the table object itself, so each user of NastavRozsahPorostu has to
 * cancel the range afterwards.
 */
#include "forest/model/categories.h"

#include "forest/codelists/pristup.h"
#include "forest/codelists/udajeporostu.h"
#include "forest/model/members.h"
#include "forest/model/operations.h"
#include "forest/model/propertytable.h"
#include "forest/model/sets.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "platform/db/table.h"

#include <memory>

namespace forest {
namespace {

const QString kKategorie = QStringLiteral("KATEGORIE");
const QString kZvlStatut = QStringLiteral("ZVL_STATUT");

// Frees the rows of the set and makes one row per piece of the text.
void NahradZTextu(TLesniMnozina& mnozina, const QString& vlastnost, const QString& text, QChar oddelovac)
{
    // The order matters: the old rows go first, then the text creates the rows, and only then can
    // the property be spread over them. Both list calls need the same text and separator so that
    // piece n lands in row n.
    mnozina.UvolniPrvkyTridy(mnozina.TridaPrvku());
    mnozina.NastavJmenaZeSeznamu(text, oddelovac);
    mnozina.NastavPropertuZeSeznamu(vlastnost, text, oddelovac);
}

// New rows from the text in front of the existing ones.
void PridejPredZTextu(TZvlStMN& mnozina, const QString& text)
{
    // Rows A, B with the text "X/Y" end as X, Y, A, B. The old rows wait in a temporary set
    // because the list calls fill the set from its start, so it has to be empty of them meanwhile.
    framework::TOwned<TZvlStMN> docasna(new TZvlStMN());
    // Walking from the last row and inserting at 0 keeps the original order, and taking rows off
    // the end leaves the remaining indexes valid.
    for (int i = mnozina.GetCount() - 1; i >= 0; --i) {
        framework::TElement* radek = mnozina.GetElement(i);
        docasna->InsertElement(0, radek);
        mnozina.SetElementToRemove(radek);
    }
    mnozina.NastavJmenaZeSeznamu(text, QLatin1Char('/'));
    mnozina.NastavPropertuZeSeznamu(kZvlStatut, text, QLatin1Char('/'));
    for (int i = 0; i < docasna->GetCount(); ++i)
        mnozina.SetNextElement(docasna->GetElement(i));
    // The rows now belong to the real set again, so they are taken out of the temporary one before
    // it goes out of scope.
    while (docasna->GetCount() > 0)
        docasna->SetElementToRemove(docasna->GetElement(docasna->GetCount() - 1));
}

// The table decides the form of the name: the same ZVL_STATUT code is looked up in tb_ZVL_Stat or
// in tb_ZVL_StatZkr. Without a code list the name is empty.
QString NazevStatutu(TZvlSt& radek, TCis tabulka)
{
    tciselnik* ciselnik = CiselnikPrvku(&radek);
    if (!ciselnik)
        return {};
    return tciselnik::HodnotaZCiselniku(ciselnik->Tabulka(tabulka), QStringLiteral("Kod"), radek.ZVL_STATUT, false,
                                        QStringLiteral("POPIS"));
}

// A text of the stand's entries in the category-per-stand table.
template <class F>
QString ZTabulkyPorostu(TPorost& p, F cti)
{
    // Shared by three readers that differ only in `cti`. A stand outside a compartment is looked
    // up as "0", outside a subcompartment with an empty DIL.
    tciselnik* ciselnik = CiselnikPrvku(&p);
    if (!ciselnik)
        return {};
    TOddeleni* odd = p.OwnerOddeleni();
    TDilec* dil = p.OwnerDilec();
    return cti(QString::number(odd ? odd->ODD : 0), dil ? dil->DIL : QString(), p.POR,
               ciselnik->Tabulka(TCis::Tb_PorKtg1));
}

// The values of a column over the stand's range of a stand-keyed table,
// "/"-joined.
QString HodnotyZTabulky(TPorost& p, TCis id, const QString& sloupec)
{
    tciselnik* ciselnik = CiselnikPrvku(&p);
    TTabulka* tabulka = ciselnik ? ciselnik->Tabulka(id) : nullptr;
    if (!tabulka)
        return {};
    platform::db::TTable& t = tabulka->Table();
    if (!t.Active())
        t.Open();
    QString text;
    // Each value brings its own "/", so 10 and 20 give "10/20/" and the last one is cut below. The
    // range is cancelled even when no rows were found, as the failed attempts leave theirs set
    // too.
    if (NastavRozsahPorostu(p, t))
        for (t.First(); !t.Eof(); t.Next())
            text += t.FieldByName(sloupec).AsString() + QLatin1Char('/');
    t.CancelRange();
    if (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

} // namespace

// May open the table and switch its index; neither is undone for the caller.
bool NastavRozsahPorostu(TPorost& porost, platform::db::TTable& t)
{
    if (!t.Active())
        t.Open();
    const QString klic = QStringLiteral("ODDELENI;DILEC;POROST;ID");
    // SetRange works on the index fields, so its four values must match this key order. The
    // comparison ignores case and avoids setting an index that is already in use.
    if (t.IndexFieldList().join(QLatin1Char(';')).compare(klic, Qt::CaseInsensitive) != 0)
        t.SetIndexFieldNames(klic);
    TOddeleni* odd = porost.OwnerOddeleni();
    TDilec* dil = porost.OwnerDilec();
    const QVariant cislo = odd ? odd->ODD : 0;
    const QString dilec = dil ? dil->DIL : QString();
    const QString prazdny;
    // The bounds -1 and 99999 span the ID field, so all rows with an ID between them fall in the
    // range while the first three keys are fixed.
    auto omez = [&t](const QVariant& o, const QString& d, const QString& p) {
        t.SetRange({o, d, p, -1}, {o, d, p, 99999});
        t.First();
        return t.RecordCount() > 0;
    };
    // The || chain stops at the first range with rows. Stand 3 of 12 A tries (12, A, 3), (12, A,
    // blank), (12, blank, blank), then (0, blank, blank); levels are never mixed.
    return omez(cislo, dilec, porost.POR) || omez(cislo, dilec, prazdny) || omez(cislo, prazdny, prazdny) ||
           omez(0, prazdny, prazdny);
}

QString KategorieZTabulky(TPorost& porost)
{
    const QString text = HodnotyZTabulky(porost, TCis::Tb_PorKtg, QStringLiteral("KTG"));
    return text.isEmpty() ? QStringLiteral("10") : text;
}

QString ZvlStZTabulky(TPorost& porost) { return HodnotyZTabulky(porost, TCis::Tb_PorZvl, QStringLiteral("ZVL_KOD")); }

// The comparison is on the joined text, so order counts: "10/20" against "20/10" rebuilds the set.
// Equal texts leave the existing row objects untouched.
void DoplnKategorieZTabulky(TPorost& porost)
{
    const QString text = KategorieZTabulky(porost);
    TKategorie1MN* mnozina = porost.GetKategorie1MN();
    if (text != mnozina->SpojHodnotyProperty(kKategorie, QStringLiteral("/")))
        NahradZTextu(*mnozina, kKategorie, text, QLatin1Char('/'));
}

void DoplnZvlStZTabulky(TPorost& porost)
{
    const QString text = ZvlStZTabulky(porost);
    TZvlStMN* mnozina = porost.GetZvlStMN();
    if (text != mnozina->SpojHodnotyProperty(kZvlStatut, QStringLiteral("/")))
        NahradZTextu(*mnozina, kZvlStatut, text, QLatin1Char('/'));
}

QString KategorieVcetnePrekryvu(TPorost& porost)
{
    return porost.GetKategorie1MN()->SpojHodnotyProperty(kKategorie, QStringLiteral("/"));
}

QString KategorieVcetnePrekryvuSMezerama(TPorost& porost)
{
    return porost.GetKategorie1MN()->SpojHodnotyProperty(kKategorie, QStringLiteral(" "));
}

void InstallCategories()
{
    // The category set.
    InstallReader<TKategorie1MN>("KategorieVcetnePrekryvu",
                                 [](TKategorie1MN& m) { return m.SpojHodnotyProperty(kKategorie, QStringLiteral("/")); });
    InstallReader<TKategorie1MN>("KategorieVcetnePrekryvuSMezerama",
                                 [](TKategorie1MN& m) { return m.SpojHodnotyProperty(kKategorie, QStringLiteral(" ")); });
    InstallWriter<TKategorie1MN, QString>("NovaKategorieVcetnePrekryvu", [](TKategorie1MN& m, const QString& text) {
        NahradZTextu(m, kKategorie, text, QLatin1Char('/'));
    });
    InstallWriter<TKategorie1MN, QString>("NovaKategorieVcetnePrekryvuSCarkama",
                                          [](TKategorie1MN& m, const QString& text) {
                                              NahradZTextu(m, kKategorie, text, QLatin1Char(','));
                                          });
    // The number comes from the stand's HlavniKATEGORIE, not from the rows; the first row only
    // serves to reach the stand. An empty set or a row without a stand gives 0.
    InstallReader<TKategorie1MN>("KATEGORIEint", [](TKategorie1MN& m) -> qint32 {
        const auto radky = Cleny<TKategorie1>(&m);
        if (radky.empty())
            return 0;
        TPorost* porost = radky.front()->OwnerPorost();
        if (!porost)
            return 0;
        return tciselnik::KategorieNaCislo(porost->GetPropertyAsString(QStringLiteral("HlavniKATEGORIE")));
    });

    // The special-status set and its rows.
    InstallReader<TZvlStMN>("ZvlStVcetnePrekryvu",
                            [](TZvlStMN& m) { return m.SpojHodnotyProperty(kZvlStatut, QStringLiteral("/")); });
    InstallWriter<TZvlStMN, QString>("NovaZvlStVcetnePrekryvu",
                                     [](TZvlStMN& m, const QString& text) { NahradZTextu(m, kZvlStatut, text, QLatin1Char('/')); });
    InstallWriter<TZvlStMN, QString>("NovaZvlStVcetnePrekryvuSCarkama",
                                     [](TZvlStMN& m, const QString& text) { NahradZTextu(m, kZvlStatut, text, QLatin1Char(',')); });
    // Unlike the two writers above, this one keeps the existing rows.
    InstallWriter<TZvlStMN, QString>("ZvlStVcetnePrekryvuBezMazani", PridejPredZTextu);
    InstallReader<TZvlSt>("ZVL_STATUT_nazev", [](TZvlSt& r) { return NazevStatutu(r, TCis::tb_ZVL_Stat); });
    InstallReader<TZvlSt>("ZVL_STATUT_nazevZkr", [](TZvlSt& r) { return NazevStatutu(r, TCis::tb_ZVL_StatZkr); });

    // The stand.
    InstallReader<TPorost>("ZVL_STATUT_nazev", [](TPorost& p) {
        return p.GetZvlStMN()->SpojHodnotyProperty(QStringLiteral("ZVL_STATUT_nazevZkr"), QStringLiteral("/"));
    });
    InstallReader<TPorost>("KategorieVcetnePrekryvu_zTabulkyPorostu",
                           [](TPorost& p) { return ZTabulkyPorostu(p, KategorieProPorost); });
    InstallReader<TPorost>("ZvlStVcetnePrekryvu_zTabulkyPorostu",
                           [](TPorost& p) { return ZTabulkyPorostu(p, OrgUroven2ProPorost); });
    InstallReader<TPorost>("Texty_Z_KategPor", [](TPorost& p) { return ZTabulkyPorostu(p, PoznamkaProPorost); });

    RegistrujOperaci<TPorost>(QStringLiteral("DoplnKategorieZTabulky"), DoplnKategorieZTabulky);
    RegistrujOperaci<TPorost>(QStringLiteral("DoplnZvlStZTabulky"), DoplnZvlStZTabulky);
}

} // namespace forest
