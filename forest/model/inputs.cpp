/*
 * Registers by name the readers and writers of species, storeys, stands and areal rows, each
 * holding the rule between the stored form and the form callers see. InstallInputs ties the names
 * to the helpers above it, and several names can lead to one stored field. The under-bark setting
 * is looked up at each access to a volume, not at registration. Some readers build on others by
 * name, as "PAS_OHR_XML" does on "PAS_OHR", so a changed rule shows in both.
 */
#include "forest/model/inputs.h"

#include "dialogs/utils/designations.h"
#include "dialogs/utils/numberhelpers.h"
#include "dialogs/utils/texthelpers.h"
#include "forest/codelists/kura.h"
#include "forest/model/areas.h"
#include "forest/model/arealcodes.h"
#include "forest/model/landrows.h"
#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/propertytable.h"
#include "forest/model/sets.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/text/numbers.h"
#include "platform/text/rounding.h"

namespace forest {
namespace {

// A species volume: read under bark while the switch is on, written so too.
void Objem(const char* name, qint32 TDrevina::*pole)
{
    // The lambdas copy the pointer to member, so it stays valid after this function returns and
    // one helper serves all the volume fields.
    InstallReader<TDrevina>(name, [pole](TDrevina& d) { return CtiObjem(d, pole); });
    InstallWriter<TDrevina, qint32>(name, [pole](TDrevina& d, qint32 objem) { ZapisObjem(d, pole, objem); });
}

// A stored text of a storey read with its blanks removed.
void TextBezMezer(const char* name, QString TEtaz::*pole)
{
    // Blanks are dropped on reading only; the writer below keeps the text as given, so the stored
    // field can still hold them.
    InstallReader<TEtaz>(name, [pole](TEtaz& e) { return dialogs::DeleteSpaces(e.*pole); });
    InstallWriter<TEtaz, QString>(name, [pole](TEtaz& e, const QString& text) { e.*pole = text; });
}

bool JeKladneCislo(const QString& text)
{
    bool ok = false;
    const qint64 cislo = platform::ParseInteger(text, &ok);
    // Text that does not parse, "0" and negative numbers all answer false.
    return ok && cislo > 0;
}

QString SpojenyKod(TNasobny_LongIntMN* mnozina) { return SpojenaCisla(mnozina, "CISLO_LongInt", QLatin1Char('/')); }
void NastavKodZTextu(TNasobny_LongIntMN* mnozina, const QString& text)
{
    // The qualified name selects the three-argument function of the namespace, not this helper.
    // The slash must match the one in SpojenyKod, or a code text that was read could not be
    // written back.
    forest::NastavKodZTextu(mnozina, text, QLatin1Char('/'));
}

void KodLom(const char* name, TNasobny_LongIntMN* (TLesniPlosnyPrvek::*mnozina)())
{
    InstallReader<TLesniPlosnyPrvek>(name, [mnozina](TLesniPlosnyPrvek& p) { return SpojenyKod((p.*mnozina)()); });
    InstallWriter<TLesniPlosnyPrvek, QString>(name, [mnozina](TLesniPlosnyPrvek& p, const QString& text) {
        NastavKodZTextu((p.*mnozina)(), text);
    });
}

// The nature-protection codes as one text: "EVL:1/2; PO:3; ..." in a fixed
// order, only the codes that are set.
enum class TDruhKodu { Mnozina, Cislo };
// Druh says which of the two member pointers applies. The other one is nullptr and must not be
// dereferenced, so a new row has to set the pointer that fits its kind.
struct TKodOchrany {
    const char* Stitek;
    TDruhKodu Druh;
    qint32 TLesniPlosnyPrvek::*Cislo;
    TNasobny_LongIntMN* (TLesniPlosnyPrvek::*Mnozina)();
};
// The order here is the order of the codes in the text. OchranaPrirody and NastavOchranuPrirody
// walk the same table, so a row added here is both read and written.
const TKodOchrany kKodyOchrany[] = {
    {"EVL:", TDruhKodu::Mnozina, nullptr, &TLesniPlosnyPrvek::GetEVL_KODmn},
    {"PO:", TDruhKodu::Cislo, &TLesniPlosnyPrvek::PO_KOD, nullptr},
    {"CHKO:", TDruhKodu::Cislo, &TLesniPlosnyPrvek::CHKO_KOD, nullptr},
    {"CHKO-Z:", TDruhKodu::Cislo, &TLesniPlosnyPrvek::CHKO_Z_KOD, nullptr},
    {"NP:", TDruhKodu::Cislo, &TLesniPlosnyPrvek::NP_KOD, nullptr},
    {"NP-Z:", TDruhKodu::Cislo, &TLesniPlosnyPrvek::NP_Z_KOD, nullptr},
    {"NPP:", TDruhKodu::Mnozina, nullptr, &TLesniPlosnyPrvek::GetNPP_KODmn},
    {"NPR:", TDruhKodu::Mnozina, nullptr, &TLesniPlosnyPrvek::GetNPR_KODmn},
    {"PP:", TDruhKodu::Cislo, &TLesniPlosnyPrvek::PP_KOD, nullptr},
    {"PR:", TDruhKodu::Cislo, &TLesniPlosnyPrvek::PR_KOD, nullptr},
    {"SCHU:", TDruhKodu::Cislo, &TLesniPlosnyPrvek::SCHU_KOD, nullptr},
};

QString OchranaPrirody(TLesniPlosnyPrvek& p)
{
    QString text;
    for (const TKodOchrany& kod : kKodyOchrany) {
        // A number of 0 and an empty set both give an empty text and are left out below. With only
        // PO_KOD 3 and NP_KOD 42 set, the result is "PO:3; NP:42; ", closing separator included.
        const QString hodnota = kod.Druh == TDruhKodu::Cislo
                                    ? (p.*kod.Cislo != 0 ? QString::number(p.*kod.Cislo) : QString())
                                    : SpojenyKod((p.*kod.Mnozina)());
        if (!hodnota.isEmpty())
            text += QString::fromLatin1(kod.Stitek) + hodnota + QStringLiteral("; ");
    }
    return text;
}

void NastavOchranuPrirody(TLesniPlosnyPrvek& p, const QString& text)
{
    // The added separator lets the first label be found the same way as the later ones. Searching
    // with the separator also keeps labels apart: "PP:" alone would be found inside "NPP:5", but
    // "; PP:" is not.
    const QString cely = QStringLiteral("; ") + text;
    for (const TKodOchrany& kod : kKodyOchrany) {
        QString pred, za;
        dialogs::SplitAtText(cely, QStringLiteral("; ") + QString::fromLatin1(kod.Stitek), pred, za);
        // Without the label "after" is empty: no codes of that kind.
        QString cast, zbytek;
        dialogs::SplitAtText(za, QStringLiteral("; "), cast, zbytek);
        if (kod.Druh == TDruhKodu::Cislo)
            p.*kod.Cislo = dialogs::DigitsToInt(cast);
        else
            NastavKodZTextu((p.*kod.Mnozina)(), cast);
    }
}

// The parameter is a copy because AlignCodeRight works in place; the caller's text stays as it
// was.
QString ZarovnanyVpravo(QString kod)
{
    dialogs::AlignCodeRight(kod);
    return kod;
}

TPorost* VlastniciPorost(TLesniPrvek& prvek) { return prvek.OwnerPorost(); }

} // namespace

// The stored volume is the one over bark. With the switch on it is converted for the species in
// DR_ZKR on the way out, and the field itself does not change.
qint32 CtiObjem(TDrevina& drevina, qint32 TDrevina::*pole)
{
    const qint32 ulozeno = drevina.*pole;
    return NastaveniModelu().ZasobyBezKury ? SKurouNaBezKury(ulozeno, drevina.GetDR_ZKR()) : ulozeno;
}

// The inverse of CtiObjem. Both must follow the same switch, otherwise a volume read and written
// back would change by its bark.
void ZapisObjem(TDrevina& drevina, qint32 TDrevina::*pole, qint32 objem)
{
    drevina.*pole = NastaveniModelu().ZasobyBezKury ? BezKuryNaSKurou(objem, drevina.GetDR_ZKR()) : objem;
}

// The limit is strict: a stored 0.001 still gives way to the sum of the rows, while 0.002 is
// returned as it is.
double ZapsanaPlochaZalesneni(TEtaz& etaz)
{
    return etaz.StoredZAL_P_Zevlo > 0.001 ? etaz.StoredZAL_P_Zevlo : SoucetPlochZalesneni(etaz.GetZalesneniMN());
}

QString DrevinaSMaxZast(TEtaz& e)
{
    if (TDrevina* d = ClenSNejvetsi(Cleny<TDrevina>(e.GetDrevinaMN()), [](TDrevina& r) { return r.ZAST; }))
        return d->GetDR_ZKR();
    if (TZalesneni* z = ClenSNejvetsi(Cleny<TZalesneni>(e.GetZalesneniMN()), [](TZalesneni& r) { return r.ZAL_DR_P; }))
        return z->GetZAL_DR();
    return QStringLiteral("xxx");
}

void InstallInputs()
{
    // Species volumes.
    Objem("ZAS_TAB_HA", &TDrevina::StoredZAS_TAB_HA);
    // This name and ZAS_TAB_HA share one stored field, so a write through either shows in both.
    Objem("DR_ZAS_TAB", &TDrevina::StoredZAS_TAB_HA);
    Objem("DR_ZAS_HA", &TDrevina::StoredDR_ZAS_HA);
    Objem("DR_ZAS_CEL", &TDrevina::StoredDR_ZAS_CEL);
    Objem("DR_TO", &TDrevina::StoredDR_TO);
    Objem("DR_TV", &TDrevina::StoredDR_TV);
    Objem("N_ObjemHaTV", &TDrevina::StoredN_ObjemHaTV);

    // Felling values of a storey.
    TextBezMezer("TO_NAL", &TEtaz::StoredTO_NAL);
    TextBezMezer("TO_DUVOD", &TEtaz::StoredTO_DUVOD);
    InstallReader<TEtaz>("TO_ZPUSOB", [](TEtaz& e) {
        return e.StoredTO_ZPUSOB == QLatin1String("0") ? QString() : dialogs::DeleteSpaces(e.StoredTO_ZPUSOB);
    });
    InstallWriter<TEtaz, QString>("TO_ZPUSOB", [](TEtaz& e, const QString& text) { e.StoredTO_ZPUSOB = text; });

    // Afforestation of a storey.
    InstallReader<TEtaz>("ZAL_DRUH", [](TEtaz& e) {
        const auto rady = Cleny<TZalesneni>(e.GetZalesneniMN());
        // The storey's own value wins when it is a positive number or when there are no rows to
        // ask. With a stored "2" and a first row of "1" the answer is "2"; with a stored "0" or an
        // empty text it is "1".
        if (rady.empty() || JeKladneCislo(e.StoredZAL_DRUH))
            return e.StoredZAL_DRUH;
        return rady.front()->ZAL_DRUH;
    });
    InstallWriter<TEtaz, QString>("ZAL_DRUH", [](TEtaz& e, const QString& druh) {
        e.StoredZAL_DRUH = druh;
        for (TZalesneni* rada : Cleny<TZalesneni>(e.GetZalesneniMN())) {
            // Rows that already have the value are skipped so that only rows really changed are
            // marked as edited.
            if (rada->ZAL_DRUH == druh)
                continue;
            rada->ZAL_DRUH = druh;
            rada->SetBylEditovan(true);
        }
    });
    // ZAL_P has no field of its own on the storey: it is read as the sum over the rows, and a
    // write is spread over them.
    InstallReader<TEtaz>("ZAL_P", [](TEtaz& e) { return SoucetPlochZalesneni(e.GetZalesneniMN()); });
    InstallWriter<TEtaz, double>("ZAL_P", [](TEtaz& e, double plocha) { RozdelPlochuZalesneni(e.GetZalesneniMN(), plocha); });
    InstallReader<TEtaz>("ZAL_P_Zevlo", ZapsanaPlochaZalesneni);
    InstallWriter<TEtaz, double>("ZAL_P_Zevlo", [](TEtaz& e, double plocha) {
        e.StoredZAL_P_Zevlo = plocha;
        const auto rady = Cleny<TZalesneni>(e.GetZalesneniMN());
        qint64 podily = 0;
        for (TZalesneni* rada : rady)
            podily += rada->ZAL_DR_P;
        // Shares below 100 give each row just its own percentage, and the rest of the area belongs
        // to no row: 2.5 with shares of 40 and 20 gives 1.00 and 0.50. A sum of 100 divides the
        // whole area instead. With any other sum, such as 0 or 110, only the storey's value is
        // stored.
        if (podily >= 1 && podily <= 99) {
            for (TZalesneni* rada : rady) {
                const double predtim = rada->ZAL_P;
                // Area times percent is already in hundredths, so rounding here and dividing by
                // 100 leaves two decimals: 1.23 at 40 % is 49.2, rounded to 49, stored as 0.49.
                rada->ZAL_P = double(platform::RoundHalfEven(plocha * rada->ZAL_DR_P)) / 100;
                // Compared to three decimals so that floating-point noise does not mark a row as
                // edited.
                if (!dialogs::EqualToDecimals(3, predtim, rada->ZAL_P))
                    rada->SetBylEditovan(true);
            }
        } else if (podily == 100) {
            RozdelPlochuZalesneni(e.GetZalesneniMN(), plocha);
        }
    });
    InstallReader<TEtaz>("DrevinaSMaxZast", DrevinaSMaxZast);

    // Cadastre and owners.
    InstallReader<TLesniPlosnyPrvek>("KU_KOD", [](TLesniPlosnyPrvek& p) { return p.StoredKU_KOD; });
    InstallWriter<TLesniPlosnyPrvek, qint32>("KU_KOD", [](TLesniPlosnyPrvek& p, qint32 kod) { p.StoredKU_KOD = kod; });
    // A land row without a stand has no owner codes: 0.
    InstallReader<TLesniPlosnyNeporostniPrvek>("MAJ_KOD", [](TLesniPlosnyNeporostniPrvek& p) {
        TPorost* porost = VlastniciPorost(p);
        return porost ? porost->MAJ_KOD : 0;
    });
    InstallReader<TLesniPlosnyNeporostniPrvek>("MAJ_DRUH", [](TLesniPlosnyNeporostniPrvek& p) {
        TPorost* porost = VlastniciPorost(p);
        return porost ? porost->MAJ_DRUH : 0;
    });

    // Stand codes.
    InstallReader<TPorost>("PAS_OHR", [](TPorost& p) { return dialogs::DeleteSpaces(p.StoredPAS_OHR.toUpper()); });
    InstallWriter<TPorost, QString>("PAS_OHR", [](TPorost& p, const QString& kod) { p.StoredPAS_OHR = kod; });
    InstallReader<TPorost>("LES_OBL", [](TPorost& p) {
        // For source kind 6 only the first two characters count and a blank takes the third place,
        // so "10a" reads as "10 ". The stored code is not touched.
        return p.DruhZdrojeDat() == 6 ? p.StoredLES_OBL.left(2) + QLatin1Char(' ') : p.StoredLES_OBL;
    });
    InstallReader<TPorost>("LES_PODOBL", [](TPorost& p) { return p.StoredLES_PODOBL; });
    // The exchange forms: no protection zone is "D", the region codes without blanks.
    InstallReader<TPorost>("PAS_OHR_XML", [](TPorost& p) {
        // Read by name, not from the field, so the text tested here is already upper case and
        // without blanks.
        const QString pasmo = Text(p, "PAS_OHR");
        return pasmo.isEmpty() || pasmo == QLatin1String("-") ? QStringLiteral("D") : pasmo;
    });
    InstallFieldWriter<TPorost>("PAS_OHR_XML", &TPorost::StoredPAS_OHR);
    InstallReader<TPorost>("LES_OBL_XML", [](TPorost& p) { return dialogs::DeleteSpaces(Text(p, "LES_OBL")); });
    InstallReader<TPorost>("LES_PODOBL_XML", [](TPorost& p) { return dialogs::DeleteSpaces(Text(p, "LES_PODOBL")); });
    // Region and subregion codes are stored aligned to the right.
    for (const char* name : {"LES_OBL", "LES_OBL_XML"})
        InstallWriter<TPorost, QString>(name, [](TPorost& p, const QString& kod) { p.StoredLES_OBL = ZarovnanyVpravo(kod); });
    // Both names write the one stored field; the blanks that the alignment may add are removed
    // again by the _XML readers.
    for (const char* name : {"LES_PODOBL", "LES_PODOBL_XML"})
        InstallWriter<TPorost, QString>(name, [](TPorost& p, const QString& kod) { p.StoredLES_PODOBL = ZarovnanyVpravo(kod); });

    // Nature protection.
    KodLom("EVL_KODLom", &TLesniPlosnyPrvek::GetEVL_KODmn);
    KodLom("NPP_KODLom", &TLesniPlosnyPrvek::GetNPP_KODmn);
    KodLom("NPR_KODLom", &TLesniPlosnyPrvek::GetNPR_KODmn);
    // Covers the same three sets as the KODLom names above, so a change through one name shows in
    // the other.
    InstallReader<TLesniPlosnyPrvek>("OCHR_PRIR", OchranaPrirody);
    InstallWriter<TLesniPlosnyPrvek, QString>("OCHR_PRIR", NastavOchranuPrirody);
}

} // namespace forest
