// Codes, code-list look-ups and cadastral areas of the entities: the numeric
// species code and the validity of species codes, the names of cadastral
// areas, offices, regions, owners, owner kinds, managers and management
// sets, the normalising readers and writers of a few stored codes, and the
// cadastral-area table of a stand.
#include "forest/model/codes.h"

#include "dialogs/utils/designations.h"
#include "dialogs/utils/numberhelpers.h"
#include "dialogs/utils/texthelpers.h"
#include "forest/codelists/rustovetabulky.h"
#include "forest/model/landrows.h"
#include "forest/model/lookups.h"
#include "forest/model/operations.h"
#include "forest/model/propertytable.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/text/rounding.h"
#include "platform/ui/interaction.h"

namespace forest {

namespace {

// The numeric code of a species abbreviation: "NKOD" of the species table
// without blanks ("0" when nothing remains); -1 for anything that is no number.
qint32 CiselnyKodDreviny(TObecnyLesniPrvek& prvek, const QString& zkratka)
{
    // A missing species and a code that is not a number both end as -1, while a blank NKOD gives
    // 0, so the two results mean different things to a caller.
    const std::optional<QString> nkod = ZCiselniku(prvek, TCis::tb_DrevCis, "CKOD", zkratka, "NKOD");
    if (!nkod)
        return -1;
    bool ok = false;
    const qint32 kod = dialogs::DeleteSpacesOrZero(*nkod).toInt(&ok);
    return ok ? kod : -1;
}

// Without a code list nothing can be checked, and the species counts as valid.
bool DrevinaVPoradku(TObecnyLesniPrvek& prvek, const QString& zkratka)
{
    tciselnik* ciselnik = CiselnikPrvku(&prvek);
    if (!ciselnik)
        return true;
    return tciselnik::JeVCiselniku(ciselnik->Tabulka(TCis::tb_DrevCis), QStringLiteral("CKOD"), zkratka, false, true);
}

QString NazevKatastru(TLesniPlosnyPrvek& e)
{
    const qint32 kod = Cislo(e, "KU_KOD");
    const QString klic = QString::number(kod);
    // The size of the code picks the source: up to and including 10000000 it is tb_KU6a, and the
    // container is not asked. From 10000001 on, the container comes first and tb_Katastry last.
    // Both table look-ups give "xx" when they find nothing.
    if (kod <= 10000000)
        return ZCiselniku(e, TCis::tb_KU6a, "Kod", klic, "POPIS").value_or(QStringLiteral("xx"));
    // The first source present is final: the Oracle link, then a set with members. An answer from
    // either is returned as it is, without trying tb_Katastry.
    if (TCiselVardo* kontejner = CiselVardoPrvku(&e)) {
        if (TOracleCiselniky* ora = kontejner->OraGMB())
            return ora->NazevKatastru(klic);
        if (TKodPopisMN* katastry = NeprazdnaSada(kontejner->katastryMN()))
            return katastry->PropertaPrvkuPodleHodnotyProperty(QStringLiteral("KOD"), klic, QStringLiteral("POPIS"));
    }
    return ZCiselniku(e, TCis::tb_Katastry, "Kod", klic, "POPIS").value_or(QStringLiteral("xx"));
}

QString NazevUradu(TLesniPlosnyPrvek& e)
{
    // Office codes from 200000 up are looked up in tb_ORP, lower ones in tb_LDU; Kraj uses the
    // same limit.
    const TCis tabulka = e.LLES_URAD >= 200000 ? TCis::tb_ORP : TCis::tb_LDU;
    return ZCiselnikuNeboPrazdne(e, tabulka, "Kod", QString::number(e.LLES_URAD), "POPIS");
}

// "*++" stands for no region: for an office code below 200000, a failed look-up or a look-up
// marked as an error. Three KN codes are replaced by the one ending in 0, for example CZ011 by
// CZ010; others pass unchanged.
QString Kraj(TLesniPlosnyPrvek& e)
{
    static const QString kNeni = QStringLiteral("*++");
    if (e.LLES_URAD < 200000)
        return kNeni;
    const std::optional<QString> kn = ZCiselniku(e, TCis::tb_ORP, "Kod", QString::number(e.LLES_URAD), "KN");
    if (!kn || JeOznacenaChyba(*kn))
        return kNeni;
    if (*kn == QLatin1String("CZ011"))
        return QStringLiteral("CZ010");
    if (*kn == QLatin1String("CZ021"))
        return QStringLiteral("CZ020");
    if (*kn == QLatin1String("CZ081"))
        return QStringLiteral("CZ080");
    return *kn;
}

// The owner's name from the container (the Oracle link, else its owner set
// when it has members); std::nullopt when the container has neither.
std::optional<QString> MajitelZKontejneru(TObecnyLesniPrvek& e, qint32 kod, qint32 druh)
{
    TCiselVardo* kontejner = CiselVardoPrvku(&e);
    if (!kontejner)
        return std::nullopt;
    // The link is asked with code and kind, the owner set with the code alone. Even an empty name
    // counts as an answer here, so the callers turn to the unit's table only on std::nullopt.
    if (TOracleCiselniky* ora = kontejner->OraGMB())
        return ora->NazevMajitele(QString::number(kod), QString::number(druh));
    if (TmajetkyMN* majetky = NeprazdnaSada(kontejner->majetky()))
        return majetky->PropertaPrvkuPodleHodnotyProperty(QStringLiteral("MAJ_KOD_C"), QString::number(kod),
                                                          QStringLiteral("MAJ_NAZ_C"));
    return std::nullopt;
}

QString MajitelRadku(TLesniPlosnyNeporostniPrvek& e)
{
    const qint32 kod = Cislo(e, "MAJ_KOD");
    if (std::optional<QString> jmeno = MajitelZKontejneru(e, kod, Cislo(e, "MAJ_DRUH")))
        return *jmeno;
    return ZCiselnikuNeboPrazdne(e, TCis::tb_Majetky, "MAJ_KOD", QString::number(kod), "MAJ_NAZ");
}

QString MajitelPorostu(TPorost& e)
{
    if (std::optional<QString> jmeno = MajitelZKontejneru(e, e.MAJ_KOD, e.MAJ_DRUH))
        return *jmeno;
    // Reached only when the container gave no answer. Without a code list the user gets a message
    // and the name stays empty.
    if (!CiselnikPrvku(&e)) {
        platform::Ui().Inform(QStringLiteral("Jak muze byt tady nil???"));
        return {};
    }
    return ZCiselnikuNeboPrazdne(e, TCis::tb_Majetky, "MAJ_KOD", QString::number(e.MAJ_KOD), "MAJ_NAZ");
}

// The name goes into the container's owner set, not into the stand. The new entry takes its keys
// from the stand, so MAJ_KOD and MAJ_DRUH must be set before MAJ_NAZ_xml is written. Without a
// container or owner set the call does nothing.
void ZapisMajitele(TPorost& e, const QString& jmeno)
{
    TCiselVardo* kontejner = CiselVardoPrvku(&e);
    // An empty set is accepted here, unlike in the readers, because the first owner has to be
    // written into one.
    TmajetkyMN* majetky = kontejner ? kontejner->majetky() : nullptr;
    if (!majetky)
        return;
    majetky->SetNovyPrvek(QString::number(e.MAJ_KOD));
    if (framework::TElement* novy = majetky->AktualniPrvek()) {
        novy->SetPropertyAsString(QStringLiteral("MAJ_KOD_C"), QString::number(e.MAJ_KOD));
        novy->SetPropertyAsString(QStringLiteral("MAJ_DRUH_C"), QString::number(e.MAJ_DRUH));
        novy->SetPropertyAsString(QStringLiteral("MAJ_NAZ_C"), jmeno);
    }
}

// The owner set wins over the stored OLH_98n, which is used when the set is absent or empty or its
// answer is blank. The OLH_98 writer changes only the stored value, so reading back may give the
// set's answer.
QString Olh98(TPorost& e)
{
    TCiselVardo* kontejner = CiselVardoPrvku(&e);
    TmajetkyMN* majetky = kontejner ? NeprazdnaSada(kontejner->majetky()) : nullptr;
    if (!majetky)
        return e.OLH_98n;
    // Outside a subcompartment or compartment the keys stay empty.
    TOddeleni* odd = e.OwnerOddeleni();
    TDilec* dil = e.OwnerDilec();
    const QString olh = majetky->OLHProPorost(QString::number(e.MAJ_DRUH), QString::number(e.MAJ_KOD),
                                              odd ? odd->ODD : 0, dil ? dil->DIL : QString(), e.POR, QString());
    return olh.trimmed().isEmpty() ? e.OLH_98n : olh;
}

// The text of a management-set column: the container's code book when it
// has members, else the unit's table.
QString Hospodarsky(TEtaz& e, const char* vlastnostKnihy, const char* sloupecTabulky)
{
    // The column has a different name in each source, for example JdeDoSestavDTO in the book and
    // SEST_DTO in the table, hence the two parameters. A book with members is final, even for a
    // number it does not hold.
    const QString klic = QString::number(e.HS);
    TCiselVardo* kontejner = CiselVardoPrvku(&e);
    if (TCisHsMN* kniha = kontejner ? NeprazdnaSada(kontejner->CisHs()) : nullptr)
        return kniha->PropertaPrvkuPodleHodnotyProperty(QStringLiteral("CISLO_HS"), klic,
                                                        QString::fromLatin1(vlastnostKnihy));
    return ZCiselnikuNeboPrazdne(e, TCis::Tb_HS, "CISLO_HS", klic, sloupecTabulky);
}

QString Imise(TDrevina& e)
{
    // Reading changes the entity: the stored text loses its blanks for good. `ulozena` refers to
    // that field, so the comparisons below see the cleaned text.
    e.StoredIMISE = dialogs::DeleteSpaces(e.StoredIMISE);
    const QString& ulozena = e.StoredIMISE;
    if (ulozena == QLatin1String("01"))
        return QStringLiteral("0/1");
    if (ulozena.isEmpty())
        return QStringLiteral("0");
    // Only for data source kind 6 are "4a" and "4b" merged to "4" and "hol" read as "0"; other
    // sources show these texts unchanged.
    if (e.DruhZdrojeDat() == 6) {
        if (ulozena == QLatin1String("4a") || ulozena == QLatin1String("4b"))
            return QStringLiteral("4");
        if (ulozena == QLatin1String("hol"))
            return QStringLiteral("0");
    }
    return ulozena;
}

qint32 PoskozeniVDesitkach(TPoskozeni& e)
{
    // Halves go to the even neighbour: 25 gives 2 and 35 gives 4. Values that round to 0, such as
    // 5, are raised to 1. The way back is not exact: 25 is read as 2, and writing 2 stores 20.
    const qint32 desitky = qint32(platform::RoundHalfEven(e.POSKOZ_R / 10.0));
    return desitky == 0 ? 1 : desitky;
}

// The row keeps at most 30 characters. Keys that are later compared with Klasifikator must fit
// into that length to be found again.
void ZapisKlasifikator(TRadekPole& radek, const QString& text)
{
    if (text.size() > 30) {
        platform::Ui().Inform(QStringLiteral("Pozor uřezávám Klasifikátor"));
        radek.StoredKlasifikator = text.left(30);
    } else {
        radek.StoredKlasifikator = text;
    }
}

} // namespace

// The cadastral-area table.

VARDO_DESCRIBE(TFPole) {}

// The table starts with kPocetRadku rows; Radek adds more when they are needed.
TFPole::TFPole()
{
    for (int i = 0; i < kPocetRadku; ++i)
        SetNextElement(new TRadekPole());
}

// Rows count from 1, elements from 0. On a table with one row, Radek(3) adds two and returns
// Element(2), so even a mere read can lengthen the table. An index below 1 gives nullptr.
TRadekPole* TFPole::Radek(int i)
{
    // A row beyond the table is added (with the rows before it) rather than
    // addressed past the end.
    while (Count() < i)
        SetNextElement(new TRadekPole());
    return i >= 1 ? dynamic_cast<TRadekPole*>(Element(i - 1)) : nullptr;
}

TFPole* TLesniSlozenyPrvek::GetPole()
{
    if (TFPole* pole = pole_.Get())
        return pole;
    // When the remembered pointer is empty, a table already among the elements is taken up before
    // a new one is made, so the element does not get a second one.
    auto* pole = dynamic_cast<TFPole*>(FindElementByClass(&TFPole::StaticClass()));
    if (!pole) {
        pole = new TFPole();
        SetNextElement(pole);
    }
    pole_ = pole;
    return pole;
}

// Only rows 1 to PocetRadkuPole belong to the result; rows behind them may still hold an earlier
// run. Groups with codes 700001 (1.5), 700002 (2.0) and 700001 (0.5) give two rows of 2.0 each, in
// the order the codes were first met.
void TLesniSlozenyPrvek::SpoctiKatastryZeSkupin()
{
    // Reset before the type check, so an element that is not a stand ends with no rows in use.
    PocetRadkuPole = 0;
    auto* porost = dynamic_cast<TPorost*>(this);
    if (!porost)
        return;
    TFPole* pole = GetPole();
    TPorostniSkupinaMN* skupiny = porost->GetPorostniSkupinaMN();
    for (int i = 0; i < skupiny->Count(); ++i) {
        auto* skupina = dynamic_cast<TPorostniSkupina*>(skupiny->Element(i));
        if (!skupina)
            continue;
        const QString klic = QString::number(Cislo(*skupina, "KU_KOD"));
        const double plocha = Realne(*skupina, "Plocha");
        bool nalezen = false;
        for (int r = 1; r <= PocetRadkuPole && !nalezen; ++r) {
            TRadekPole* radek = pole->Radek(r);
            // The key is read as a named property, so the Klasifikator reader from InstallCodes
            // has to be installed before the table is filled.
            if (radek->GetPropertyAsString(QStringLiteral("Klasifikator")) == klic) {
                radek->ProPlocha += plocha;
                nalezen = true;
            }
        }
        if (!nalezen) {
            TRadekPole* radek = pole->Radek(++PocetRadkuPole);
            ZapisKlasifikator(*radek, klic);
            // Assigned, not added, because a reused row may still carry the area of an earlier
            // run.
            radek->ProPlocha = plocha;
        }
    }
}

void InstallCodes()
{
    InstallReader<TDrevina>("DR_KOD", [](TDrevina& e) { return CiselnyKodDreviny(e, e.GetDR_ZKR()); });
    InstallReader<TDrevina>("DR_ZKRvPoradku", [](TDrevina& e) { return DrevinaVPoradku(e, e.GetDR_ZKR()); });
    InstallReader<TZalesneni>("ZAL_DRvPoradku", [](TZalesneni& e) { return DrevinaVPoradku(e, e.GetZAL_DR()); });

    // Both names read through the same function; the suffixed names below do the same for their
    // row classes.
    for (const char* name : {"NazevKatastru", "KU_NAZ"})
        InstallReader<TLesniPlosnyPrvek>(name, NazevKatastru);
    for (const char* name : {"NazevKatastru_BZL", "KU_NAZ_BZL"})
        InstallReader<TBezlesi>(name, [](TBezlesi& e) { return NazevKatastru(e); });
    for (const char* name : {"NazevKatastru_JP", "KU_NAZ_JP"})
        InstallReader<TJinyPozemek>(name, [](TJinyPozemek& e) { return NazevKatastru(e); });
    InstallReader<TLesniPlosnyPrvek>("LES_URAD_Nazev", NazevUradu);
    InstallReader<TBezlesi>("LES_URAD_BZL_nazev", [](TBezlesi& e) { return NazevUradu(e); });
    InstallReader<TJinyPozemek>("LES_URAD_JP_nazev", [](TJinyPozemek& e) { return NazevUradu(e); });
    // A name with several "-" is cut at the last one; a name without any is returned whole.
    InstallReader<TLesniPlosnyPrvek>("LES_URAD_NazevBezCisla", [](TLesniPlosnyPrvek& e) {
        const QString nazev = NazevUradu(e);
        return nazev.contains(QLatin1Char('-')) ? dialogs::CopyAfterLast(nazev, QLatin1Char('-')) : nazev;
    });
    InstallReader<TLesniPlosnyPrvek>("KRAJ", Kraj);
    RegistrujOperaci<TLesniPlosnyPrvek>("ORPzKatastru", [](TLesniPlosnyPrvek& e, const QStringList&) {
        return QString::number(ORPzKatastru(e));
    });
    RegistrujOperaci<TLesniPlosnyPrvek>("PLTzLT", [](TLesniPlosnyPrvek& e, const QStringList&) { return PLTzLT(e); });

    InstallReader<TLesniPlosnyNeporostniPrvek>("MAJ_NAZ", MajitelRadku);
    InstallReader<TBezlesi>("MAJ_NAZ_BZL", [](TBezlesi& e) { return MajitelRadku(e); });
    InstallReader<TJinyPozemek>("MAJ_NAZ_JP", [](TJinyPozemek& e) { return MajitelRadku(e); });
    InstallReader<TOstatni>("MAJ_NAZ_OST", [](TOstatni& e) { return MajitelRadku(e); });
    InstallReader<TPorost>("MAJ_NAZ", MajitelPorostu);
    InstallReader<TPorost>("MAJ_NAZ_xml", MajitelPorostu);
    InstallWriter<TPorost, QString>("MAJ_NAZ_xml", ZapisMajitele);
    InstallReader<TPorost>("MAJ_DR_NAZ", [](TPorost& e) {
        return ZCiselnikuNeboPrazdne(e, TCis::tb_Druh_vla, "KOD", QString::number(e.MAJ_DRUH), "POPIS");
    });
    // Reads the unit's table directly, so it can differ from OLH_98, which asks the container's
    // owner set and the stored value.
    InstallReader<TPorost>("OlH_DleTb_Majetky", [](TPorost& e) {
        return ZCiselnikuNeboPrazdne(e, TCis::tb_Majetky, "MAJ_KOD", QString::number(e.MAJ_KOD), "OLH");
    });
    InstallReader<TPorost>("OLH_98", Olh98);
    InstallWriter<TPorost, QString>("OLH_98", [](TPorost& e, const QString& olh) { e.OLH_98n = olh; });
    InstallReader<TPorost>("SDR_POR_nazev",
                           [](TPorost& e) { return ZCiselnikuNeboPrazdne(e, TCis::tb_sdr_por, "Kod", e.SDR_POR, "POPIS"); });
    InstallReader<TPorost>("PAS_OHR_nazev", [](TPorost& e) {
        return ZCiselnikuNeboPrazdne(e, TCis::Tb_PaOh, "Kod", Text(e, "PAS_OHR"), "POPIS");
    });
    // Each read fills the cadastral table anew, so the count fits the current groups, but the rows
    // and their areas change as a side effect.
    InstallReader<TPorost>("PocetKatastruZeSkupin", [](TPorost& e) {
        e.SpoctiKatastryZeSkupin();
        return e.PocetRadkuPole;
    });
    // Returns an empty text because the result lies in the element: PocetRadkuPole and the rows of
    // its table.
    RegistrujOperaci<TLesniSlozenyPrvek>("SpoctiKatastryZeSkupin", [](TLesniSlozenyPrvek& e, const QStringList&) {
        e.SpoctiKatastryZeSkupin();
        return QString();
    });

    InstallReader<TEtaz>("HS_nazev", [](TEtaz& e) { return Hospodarsky(e, "NAZEV_HS", "NAZEV_HS"); });
    // Only an exact "N" excludes the management set; an empty or missing entry counts as yes.
    InstallReader<TEtaz>("HS_JdeDoSestavDTO",
                         [](TEtaz& e) { return Hospodarsky(e, "JdeDoSestavDTO", "SEST_DTO") != QLatin1String("N"); });

    InstallReader<TDrevina>("IMISE", Imise);
    InstallWriter<TDrevina, QString>("IMISE", [](TDrevina& e, const QString& text) {
        // Blanks are ignored only for the comparison: "0 / 1" is stored as "01", which the reader
        // turns back into "0/1". Other texts are stored as given and lose their blanks on the
        // first read.
        e.StoredIMISE = dialogs::DeleteSpaces(text) == QLatin1String("0/1") ? QStringLiteral("01") : text;
    });
    InstallReader<TPoskozeni>("POSKOZ_R10", PoskozeniVDesitkach);
    InstallWriter<TPoskozeni, qint32>("POSKOZ_R10", [](TPoskozeni& e, qint32 desitky) { e.POSKOZ_R = desitky * 10; });

    InstallReader<TRadekPole>("Klasifikator", [](TRadekPole& e) { return e.StoredKlasifikator; });
    InstallWriter<TRadekPole, QString>("Klasifikator", ZapisKlasifikator);
}

// Looks in tb_Katastry whatever the size of the code, unlike NazevKatastru, which picks its table
// by size.
qint32 ORPzKatastru(TLesniPlosnyPrvek& e)
{
    const std::optional<QString> orp =
        ZCiselniku(e, TCis::tb_Katastry, "Kod", QString::number(Cislo(e, "KU_KOD")), "ORP");
    // A marked look-up carries the marker's digits, not an office: 0.
    if (!orp || JeOznacenaChyba(*orp))
        return 0;
    return dialogs::DigitsToInt(*orp);
}

// Without a code list the result is a message text in place of a value, so callers cannot test for
// an empty string to detect that case.
QString PLTzLT(TLesniPlosnyPrvek& e)
{
    tciselnik* ciselnik = CiselnikPrvku(&e);
    if (!ciselnik)
        return QStringLiteral("není čísel");
    return PLTproLT(e.LT, ciselnik->Tabulka(TCis::tb_PLT_LT));
}

} // namespace forest
