// Cadastre, forest office, site type, nature protection and owners of the
// areal elements, and the identity setters of the land and code rows.
#include "forest/model/arealcodes.h"

#include "dialogs/utils/numberhelpers.h"
#include "dialogs/utils/texthelpers.h"
#include "forest/model/landrows.h"
#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/operations.h"
#include "forest/model/propertytable.h"
#include "forest/model/sets.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "platform/ui/interaction.h"

#include <vector>

namespace forest {

// The joined and rebuilt forms of the multi-valued codes and owner entries.
QString SpojenaCisla(TLesniMnozina* mnozina, const char* vlastnost, QChar oddelovac)
{
    return mnozina->SpojHodnotyProperty(QString::fromLatin1(vlastnost), QString(oddelovac));
}

void NastavCisla(TLesniMnozina* mnozina, const char* vlastnost, const QString& text, QChar oddelovac)
{
    mnozina->Vyprazdni();
    if (text.isEmpty())
        return;
    mnozina->NastavJmenaZeSeznamu(text, oddelovac);
    mnozina->NastavPropertuZeSeznamu(QString::fromLatin1(vlastnost), text, oddelovac);
}

void NastavKodZTextu(TNasobny_LongIntMN* mnozina, const QString& text, QChar oddelovac)
{
    const QString kody = dialogs::DeleteSpaces(text);
    if (kody == SpojenaCisla(mnozina, "CISLO_LongInt", oddelovac))
        return;
    NastavCisla(mnozina, "CISLO_LongInt", kody, oddelovac);
}

namespace {

constexpr QChar kDolar = QLatin1Char('$');
constexpr QChar kLomitko = QLatin1Char('/');

// --- Office code --------------------------------------------------------

constexpr qint32 kOrp = 200000;

bool& NahlasenoCislovaniKU()
{
    static bool nahlaseno = false;
    return nahlaseno;
}

qint32 CtiUrad(TLesniPlosnyPrvek& p) { return p.LLES_URAD > kOrp - 1 ? p.LLES_URAD - kOrp : p.LLES_URAD; }

// An office code below 200000 is stored by the unit's numbering; an empty
// numbering means "DleDat" (first-generation sets, FST and XML files never
// set it, and their office codes must not be lost). An unknown numbering
// stores nothing and is reported once a run.
void ZapisUrad(TLesniPlosnyPrvek& p, qint32 kod)
{
    if (kod >= kOrp) {
        p.LLES_URAD = kod;
        return;
    }
    QString& cislovani = NastaveniModelu().CislovaniKU;
    cislovani = NormalizovaneCislovaniKU(cislovani);
    if (cislovani.isEmpty() || cislovani == QLatin1String("DLEDAT"))
        p.LLES_URAD = p.LLES_URAD >= kOrp ? kod + kOrp : kod;
    else if (cislovani == QLatin1String("KU6MIST"))
        p.LLES_URAD = kod + kOrp;
    else if (cislovani == QLatin1String("KU9MIST"))
        p.LLES_URAD = kod;
    else if (!NahlasenoCislovaniKU()) {
        NahlasenoCislovaniKU() = true;
        platform::Ui().Inform(QStringLiteral("Neznámé číslování katastrů \"") + cislovani +
                              QStringLiteral("\": kód lesního úřadu nebyl uložen."));
    }
}

// --- Site type and prevailing values -------------------------------------

QString SltPrvku(TLesniPlosnyPrvek& p)
{
    if (!dialogs::DeleteSpaces(p.StoredSLT).isEmpty())
        return p.StoredSLT;
    return p.LT.left(2);
}

// The value with the greatest summed area; equal sums keep the first met.
// Values that are empty take no part.
template <class V, class F>
V Prevazujici(const std::vector<TPorostniSkupina*>& skupiny, F hodnota, const V& prazdna)
{
    std::vector<std::pair<V, double>> soucty;
    for (TPorostniSkupina* s : skupiny) {
        const V v = hodnota(*s);
        if (v == prazdna)
            continue;
        const double plocha = Realne(*s, "Plocha");
        auto it = std::find_if(soucty.begin(), soucty.end(), [&](const auto& p) { return p.first == v; });
        if (it == soucty.end())
            soucty.emplace_back(v, plocha);
        else
            it->second += plocha;
    }
    const std::pair<V, double>* nejvetsi = nullptr;
    for (const auto& p : soucty)
        if (!nejvetsi || p.second > nejvetsi->second)
            nejvetsi = &p;
    return nejvetsi ? nejvetsi->first : prazdna;
}

std::vector<TPorostniSkupina*> SkupinyPorostu(TPorost& porost)
{
    return Cleny<TPorostniSkupina>(porost.GetPorostniSkupinaMN());
}

std::vector<TPorostniSkupina*> SkupinyOddeleni(TOddeleni& odd)
{
    std::vector<TPorostniSkupina*> skupiny;
    for (TDilec* dilec : Cleny<TDilec>(odd.DilecMN()))
        for (TPorost* porost : Cleny<TPorost>(dilec->GetPorostMN())) {
            const std::vector<TPorostniSkupina*> dalsi = SkupinyPorostu(*porost);
            skupiny.insert(skupiny.end(), dalsi.begin(), dalsi.end());
        }
    return skupiny;
}

QString SltSkupiny(TPorostniSkupina& s)
{
    const QString slt = SltPrvku(s);
    return dialogs::DeleteSpaces(slt).isEmpty() ? QString() : slt;
}
QString LtSkupiny(TPorostniSkupina& s) { return dialogs::DeleteSpaces(s.LT).isEmpty() ? QString() : s.LT; }
int LvsSkupiny(TPorostniSkupina& s) { return dialogs::DigitsToInt(SltSkupiny(s).left(1)); }

// The row's own site type, else the prevailing one of its stand, else of
// its compartment.
QString SltSPrevazujicim(TLesniPlosnyPrvek& p)
{
    QString slt = SltPrvku(p);
    if (dialogs::DeleteSpaces(slt).isEmpty())
        if (TPorost* porost = p.OwnerPorost())
            slt = PrevazujiciSLT(*porost);
    if (dialogs::DeleteSpaces(slt).isEmpty())
        if (TOddeleni* odd = p.OwnerOddeleni())
            slt = PrevazujiciSLT(*odd);
    return slt;
}

int LvsSPrevazujicim(TLesniPlosnyPrvek& p)
{
    int lvs = p.LVS;
    if (lvs == 0)
        if (TPorost* porost = p.OwnerPorost())
            lvs = PrevazujiciLVS(*porost);
    if (lvs == 0)
        if (TOddeleni* odd = p.OwnerOddeleni())
            lvs = PrevazujiciLVS(*odd);
    return lvs;
}

// --- Nature protection -----------------------------------------------------

struct TMnozinaOchrany {
    const char* Jmeno;
    TNasobny_LongIntMN* (TLesniPlosnyPrvek::*Mnozina)();
};
const TMnozinaOchrany kMnozinyOchrany[] = {
    {"EVL", &TLesniPlosnyPrvek::GetEVL_KODmn},
    {"NPP", &TLesniPlosnyPrvek::GetNPP_KODmn},
    {"NPR", &TLesniPlosnyPrvek::GetNPR_KODmn},
};

struct TCisloOchrany {
    const char* Jmeno;
    qint32 TLesniPlosnyPrvek::*Kod;
};
const TCisloOchrany kCislaOchrany[] = {
    {"PO", &TLesniPlosnyPrvek::PO_KOD},     {"CHKO", &TLesniPlosnyPrvek::CHKO_KOD},
    {"CHKO_Z", &TLesniPlosnyPrvek::CHKO_Z_KOD}, {"NP", &TLesniPlosnyPrvek::NP_KOD},
    {"NP_Z", &TLesniPlosnyPrvek::NP_Z_KOD}, {"PP", &TLesniPlosnyPrvek::PP_KOD},
    {"PR", &TLesniPlosnyPrvek::PR_KOD},     {"SCHU", &TLesniPlosnyPrvek::SCHU_KOD},
};

std::vector<qint32> Kody(TNasobny_LongIntMN* mnozina)
{
    std::vector<qint32> kody;
    for (TNasobny_LongInt* clen : Cleny<TNasobny_LongInt>(mnozina))
        kody.push_back(clen->CISLO_LongInt);
    return kody;
}

QString NazevPolozky(TLesniPlosnyPrvek& p, const char* druh, int i)
{
    QString nazev;
    ProvedOperaci(p, QString::fromLatin1(druh) + QStringLiteral("_NazevPolozky"), {QString::number(i)}, &nazev);
    return nazev;
}

QString Dorlany(TLesniPlosnyPrvek& p)
{
    QString text;
    auto pridej = [&](const char* stitek, bool je) {
        if (je)
            text += QString::fromLatin1(stitek) + QLatin1Char(' ');
    };
    pridej("EVL", p.GetEVL_KODmn()->Count() > 0);
    pridej("PO", p.PO_KOD != 0);
    pridej("NPP", p.GetNPP_KODmn()->Count() > 0);
    pridej("NPR", p.GetNPR_KODmn()->Count() > 0);
    pridej("PP", p.PP_KOD != 0);
    pridej("PR", p.PR_KOD != 0);
    pridej("SCHU", p.SCHU_KOD != 0);
    return text;
}

int PocetRadkuOchrany(TLesniPlosnyPrvek& p)
{
    int pocet = 0;
    for (const TMnozinaOchrany& m : kMnozinyOchrany)
        pocet += (p.*m.Mnozina)()->Count();
    for (const TCisloOchrany& c : kCislaOchrany)
        pocet += p.*c.Kod != 0 ? 1 : 0;
    return pocet;
}

QString NazvyOchrany(TLesniPlosnyPrvek& p)
{
    const QString konec = QStringLiteral("@$&");
    QString text;
    auto polozky = [&](const char* druh, TNasobny_LongIntMN* mnozina, const QString& uvod) {
        const int pocet = int(Kody(mnozina).size());
        for (int i = 0; i < pocet; ++i)
            text += uvod + NazevPolozky(p, druh, i) + konec;
    };
    auto kod = [&](qint32 hodnota, const QString& uvod, const char* nazev, const QString& dodatek = {}) {
        if (hodnota != 0)
            text += uvod + Text(p, nazev) + dodatek + konec;
    };
    polozky("EVL", p.GetEVL_KODmn(), QStringLiteral("Evropsky významná lokalita: "));
    kod(p.PO_KOD, QStringLiteral("Ptačí oblast: "), "PO_Nazev");
    kod(p.CHKO_KOD, QStringLiteral("Chráněná krajinná oblast: "), "CHKO_Nazev",
        QStringLiteral("  ") + QString::number(p.CHKO_Z_KOD) + QStringLiteral(".zóna "));
    kod(p.NP_KOD, QStringLiteral("Národní park: "), "NP_Nazev",
        QStringLiteral("  ") + QString::number(p.NP_Z_KOD) + QStringLiteral(".zóna "));
    polozky("NPP", p.GetNPP_KODmn(), QStringLiteral("Národní přírodní památka: "));
    polozky("NPR", p.GetNPR_KODmn(), QStringLiteral("Národní přírodní rezervace: "));
    kod(p.PP_KOD, QStringLiteral("Přírodní památka: "), "PP_Nazev");
    kod(p.PR_KOD, QStringLiteral("Přírodní rezervace: "), "PR_Nazev");
    kod(p.SCHU_KOD, QStringLiteral("Smluvně chráněné území: "), "SCHU_Nazev");
    return text;
}

QString ChybaVOchrane(TLesniPlosnyPrvek& p)
{
    QString text;
    auto chyba = [&](const char* stitek, qint32 kod, const QString& nazev) {
        if (nazev.startsWith(QLatin1Char('*')))
            text += QStringLiteral("  ") + QString::fromLatin1(stitek) + QLatin1Char('=') + QString::number(kod) +
                    QStringLiteral(" ,kod není v poradku.");
    };
    for (const TCisloOchrany& c : kCislaOchrany)
        chyba(c.Jmeno, p.*c.Kod, Text(p, (QByteArray(c.Jmeno) + "_Nazev").constData()));
    for (const TMnozinaOchrany& m : kMnozinyOchrany) {
        const std::vector<qint32> kody = Kody((p.*m.Mnozina)());
        for (int i = 0; i < int(kody.size()); ++i)
            chyba(m.Jmeno, kody[size_t(i)], NazevPolozky(p, m.Jmeno, i));
    }
    return text;
}

// The codes of a kind as text: the lists "$"-joined, the others decimal.
QString KodOchrany(TLesniPlosnyPrvek& p, const QString& druh)
{
    for (const TMnozinaOchrany& m : kMnozinyOchrany)
        if (druh == QLatin1String(m.Jmeno))
            return SpojenaCisla((p.*m.Mnozina)(), "CISLO_LongInt", kDolar);
    for (const char* jmeno : {"PO", "CHKO", "NP", "PP", "PR", "SCHU"})
        if (druh == QLatin1String(jmeno))
            for (const TCisloOchrany& c : kCislaOchrany)
                if (druh == QLatin1String(c.Jmeno))
                    return QString::number(p.*c.Kod);
    return {};
}

bool OdpovidaOchranaPrirody(TLesniPlosnyPrvek& p, const QString& druh, const QString& vzor)
{
    const QString kod = KodOchrany(p, dialogs::DeleteSpaces(druh).toUpper());
    if (vzor == QLatin1String("*"))
        return !kod.isEmpty() && kod != QLatin1String("0");
    return (QStringLiteral("$") + kod + QStringLiteral("$")).contains(QStringLiteral("$") + vzor + QStringLiteral("$"));
}

bool OdpovidaZona(TLesniPlosnyPrvek& p, const QString& druh, const QString& vzor)
{
    const QString d = dialogs::DeleteSpaces(druh).toUpper();
    const qint32 zona = d == QLatin1String("CHKO") ? p.CHKO_Z_KOD : d == QLatin1String("NP") ? p.NP_Z_KOD : 0;
    return vzor.isEmpty() || vzor == QLatin1String("*") || vzor == QString::number(zona);
}

void PridejCislo(TLesniMnozina* mnozina, const char* vlastnost, const QString& text)
{
    if (text == QLatin1String("VymazVse")) {
        mnozina->Vyprazdni();
        return;
    }
    if (dialogs::DeleteSpaces(text).isEmpty())
        return;
    const QString cislo = QString::number(dialogs::DigitsToInt(text));
    if (mnozina->JePrvekPodleHodnotyProperty(QString::fromLatin1(vlastnost), cislo))
        return;
    mnozina->SetNovyPrvekVzdy(cislo);
    if (framework::TElement* clen = mnozina->AktualniPrvek())
        clen->SetPropertyAsString(QString::fromLatin1(vlastnost), cislo);
}

// --- Owners -------------------------------------------------------------

QString Vlastnik(TPorost& p) { return QString::number(p.MAJ_DRUH) + QStringLiteral("%1").arg(p.MAJ_KOD, 5, 10, QLatin1Char('0')); }

// A six-character owner text into kind and code; any other length is
// reported and changes nothing.
bool RozdelVlastnika(const QString& text, qint32& druh, qint32& kod, const QString& hlaseni)
{
    if (text.size() != 6) {
        platform::Ui().Inform(hlaseni + QStringLiteral(" není vlastník \"") + text + QStringLiteral("\" šestimístný."));
        return false;
    }
    druh = dialogs::DigitsToInt(text.left(1));
    kod = dialogs::DigitsToInt(text.mid(1));
    return true;
}

QString CislaTel(TLesniPlosnyPrvek& p, QChar oddelovac)
{
    return SpojenaCisla(p.GetCISLO_TELmn(), "CISLO_TEL", oddelovac);
}

// The same property of a land row under the row's own suffixed name.
template <class T>
void Pripona(const char* jmeno, const char* zaklad)
{
    const QString z = QString::fromLatin1(zaklad);
    InstallReader<T>(jmeno, [z](T& e) { return e.GetPropertyAsString(z); });
    InstallWriter<T, QString>(jmeno, [z](T& e, const QString& text) { e.SetPropertyAsString(z, text); });
}

template <class T>
void PriponyRadku(const char* pripona)
{
    for (const char* zaklad : {"KU_KOD", "LES_URAD", "CISLO_TEL", "OCHR_PRIR"}) {
        const QByteArray jmeno = QByteArray(zaklad) + pripona;
        Pripona<T>(jmeno.constData(), QByteArray(zaklad) == "CISLO_TEL" ? "CISLO_TEL_Lom" : zaklad);
    }
}

// An identity number of a row: stored, and the row named after it.
template <class T>
void Identita(const char* jmeno, qint32 T::*pole)
{
    InstallWriter<T, qint32>(jmeno, [pole](T& e, qint32 cislo) {
        e.*pole = cislo;
        PrejmenujDleOznaceni(&e, QString::number(cislo));
    });
}

// "I" (within a protected area) or "D" for the felling transport of a storey.
QString OdvozTezby(TEtaz& e)
{
    TPorostniSkupina* skupina = e.OwnerPorostniSkupina();
    TPorost* porost = e.OwnerPorost();
    if (porost) {
        for (TKategorie1* k : Cleny<TKategorie1>(porost->GetKategorie1MN()))
            if (dialogs::DeleteSpaces(k->KATEGORIE).startsWith(QLatin1String("21")))
                return QStringLiteral("I");
        TLHC* lhc = porost->OwnerLHC();
        const bool kravnik = lhc && lhc->VerzeProKravnik1;
        for (TZvlSt* z : Cleny<TZvlSt>(porost->GetZvlStMN())) {
            const int statut = dialogs::DigitsToInt(dialogs::DeleteSpaces(z->ZVL_STATUT));
            if (statut == 6 || statut == 10 || statut == 11 || (statut == 2 && !kravnik))
                return QStringLiteral("I");
        }
    }
    if (!skupina)
        return QStringLiteral("D");
    // Any reserve code other than 0 (the digits 1 to 9 alone would miss 10 and take 125 for none).
    for (qint32 kod : Kody(skupina->GetNPR_KODmn()))
        if (kod != 0)
            return QStringLiteral("I");
    if (skupina->PR_KOD > 0 || skupina->CHKO_Z_KOD == 1 || skupina->NP_Z_KOD == 1)
        return QStringLiteral("I");
    return QStringLiteral("D");
}

} // namespace

void ZapomenHlaseniCislovaniKU() { NahlasenoCislovaniKU() = false; }

QString PrevazujiciSLT(TPorost& porost) { return Prevazujici(SkupinyPorostu(porost), SltSkupiny, QString()); }
QString PrevazujiciLT(TPorost& porost) { return Prevazujici(SkupinyPorostu(porost), LtSkupiny, QString()); }
int PrevazujiciLVS(TPorost& porost) { return Prevazujici(SkupinyPorostu(porost), LvsSkupiny, 0); }
QString PrevazujiciSLT(TOddeleni& odd) { return Prevazujici(SkupinyOddeleni(odd), SltSkupiny, QString()); }
QString PrevazujiciLT(TOddeleni& odd) { return Prevazujici(SkupinyOddeleni(odd), LtSkupiny, QString()); }
int PrevazujiciLVS(TOddeleni& odd) { return Prevazujici(SkupinyOddeleni(odd), LvsSkupiny, 0); }

void InstallArealCodes()
{
    // Office code.
    InstallReader<TLesniPlosnyPrvek>("LES_URAD", CtiUrad);
    InstallWriter<TLesniPlosnyPrvek, qint32>("LES_URAD", ZapisUrad);
    InstallReader<TLesniPlosnyPrvek>("ORP", CtiUrad);
    InstallWriter<TLesniPlosnyPrvek, qint32>("ORP", [](TLesniPlosnyPrvek& p, qint32 kod) {
        p.LLES_URAD = kod < kOrp ? kod + kOrp : kod;
    });

    // Site type.
    InstallReader<TLesniPlosnyPrvek>("SLT", SltPrvku);
    InstallWriter<TLesniPlosnyPrvek, QString>("SLT", [](TLesniPlosnyPrvek& p, const QString& slt) { p.StoredSLT = slt; });
    InstallReader<TPorostniSkupina>("SLT", [](TPorostniSkupina& s) { return SltPrvku(s); });
    InstallFieldWriter<TPorostniSkupina>("SLT", &TPorostniSkupina::StoredSLT);
    InstallReader<TPorostniSkupina>("STAN_RADA", [](TPorostniSkupina& s) { return SltPrvku(s).mid(1, 1); });
    InstallWriter<TLesniPlosnyPrvek, QString>("LT", [](TLesniPlosnyPrvek& p, const QString& lt) { p.SetLT(lt); });
    InstallReader<TBezlesi>("SLT_BZL", [](TBezlesi& e) { return SltSPrevazujicim(e); });
    InstallReader<TBezlesi>("SLT_XML", [](TBezlesi& e) { return SltSPrevazujicim(e); });
    InstallReader<TJinyPozemek>("SLT_XML", [](TJinyPozemek& e) { return SltSPrevazujicim(e); });
    // Written, the rows' own site-type group is stored as given (the fall-backs are only read).
    InstallFieldWriter<TBezlesi>("SLT_BZL", &TBezlesi::StoredSLT);
    InstallFieldWriter<TBezlesi>("SLT_XML", &TBezlesi::StoredSLT);
    InstallFieldWriter<TJinyPozemek>("SLT_XML", &TJinyPozemek::StoredSLT);
    InstallReader<TLesniPlosnyPrvek>("LVS_XML", LvsSPrevazujicim);
    InstallReader<TLesniPlosnyPrvek>("PLT_XML", [](TLesniPlosnyPrvek& p) {
        return p.PLT == QLatin1String("***") ? QString() : p.PLT;
    });
    for (const char* jmeno : {"TypPrirStan", "TYP_STANOVISTE_Nazev"})
        InstallReader<TPorostniSkupina>(jmeno, [](TPorostniSkupina& s) {
            return ZCiselnikuNeboPrazdne(s, TCis::tb_Biotop, "Kod", s.Biotop, "POPIS");
        });
    RegistrujOperaci<TPorost>("PrevazujiciSLT", [](TPorost& p) { return PrevazujiciSLT(p); });
    RegistrujOperaci<TPorost>("PrevazujiciLT", [](TPorost& p) { return PrevazujiciLT(p); });
    RegistrujOperaci<TPorost>("PrevazujiciLVS", [](TPorost& p) { return QString::number(PrevazujiciLVS(p)); });
    RegistrujOperaci<TOddeleni>("PrevazujiciSLT", [](TOddeleni& o) { return PrevazujiciSLT(o); });
    RegistrujOperaci<TOddeleni>("PrevazujiciLT", [](TOddeleni& o) { return PrevazujiciLT(o); });
    RegistrujOperaci<TOddeleni>("PrevazujiciLVS", [](TOddeleni& o) { return QString::number(PrevazujiciLVS(o)); });

    // Nature protection: the "$" forms, the "0" of the exchange format, the
    // printed names and the checks.
    for (const TMnozinaOchrany& m : kMnozinyOchrany) {
        const auto mnozina = m.Mnozina;
        const QByteArray kod = QByteArray(m.Jmeno) + "_KOD";
        InstallReader<TLesniPlosnyPrvek>(kod.constData(), [mnozina](TLesniPlosnyPrvek& p) {
            return SpojenaCisla((p.*mnozina)(), "CISLO_LongInt", kDolar);
        });
        InstallWriter<TLesniPlosnyPrvek, QString>(kod.constData(), [mnozina](TLesniPlosnyPrvek& p, const QString& t) {
            NastavKodZTextu((p.*mnozina)(), t, kDolar);
        });
        // The exchange form: "0" for no codes, both ways.
        const QByteArray xml = kod + "_XML";
        InstallReader<TLesniPlosnyPrvek>(xml.constData(), [mnozina](TLesniPlosnyPrvek& p) {
            const QString kody = SpojenaCisla((p.*mnozina)(), "CISLO_LongInt", kDolar);
            return kody.isEmpty() ? QStringLiteral("0") : kody;
        });
        InstallWriter<TLesniPlosnyPrvek, QString>(xml.constData(), [mnozina](TLesniPlosnyPrvek& p, const QString& t) {
            NastavKodZTextu((p.*mnozina)(), dialogs::DeleteSpaces(t) == QLatin1String("0") ? QString() : t, kDolar);
        });
    }
    InstallReader<TLesniPlosnyPrvek>("SCHU_KOD_XML", [](TLesniPlosnyPrvek& p) { return QString::number(p.SCHU_KOD); });
    InstallWriter<TLesniPlosnyPrvek, QString>("SCHU_KOD_XML", [](TLesniPlosnyPrvek& p, const QString& t) {
        p.SCHU_KOD = dialogs::DigitsToInt(t);
    });
    InstallReader<TLesniPlosnyPrvek>("OCHR_PRIR_dorlany", Dorlany);
    InstallReader<TLesniPlosnyPrvek>("OCHR_PRIR_pocet_RadkuProTisk", PocetRadkuOchrany);
    InstallReader<TLesniPlosnyPrvek>("OCHR_PRIR_Nazvy", NazvyOchrany);
    InstallReader<TLesniPlosnyPrvek>("ChybaVOchrPrir", ChybaVOchrane);
    RegistrujOperaci<TLesniPlosnyPrvek>("SmazOchrPrir", [](TLesniPlosnyPrvek& p) {
        for (const TMnozinaOchrany& m : kMnozinyOchrany)
            NastavKodZTextu((p.*m.Mnozina)(), QString(), kLomitko);
        for (const TCisloOchrany& c : kCislaOchrany)
            p.*c.Kod = 0;
        return QString();
    });
    RegistrujOperaci<TLesniPlosnyPrvek>("OdstranNuloveKody", [](TLesniPlosnyPrvek& p) {
        // A list not made yet holds no code: it is not made for the look.
        for (TNasobny_LongIntMN* seznam : p.SeznamyKoduOchrany())
            for (TNasobny_LongInt* clen : Cleny<TNasobny_LongInt>(seznam))
                if (clen->CISLO_LongInt == 0)
                    delete clen;
        return QString();
    });
    RegistrujOperaci<TLesniPlosnyPrvek>("OdpovidaOchranaPrirody", [](TLesniPlosnyPrvek& p, const QStringList& a) {
        return OdpovidaOchranaPrirody(p, a.value(0), a.value(1)) ? QStringLiteral("1") : QStringLiteral("0");
    });
    RegistrujOperaci<TLesniPlosnyPrvek>("OdpovidaZona", [](TLesniPlosnyPrvek& p, const QStringList& a) {
        return OdpovidaZona(p, a.value(0), a.value(1)) ? QStringLiteral("1") : QStringLiteral("0");
    });
    for (const char* jmeno : {"EVL", "NPP", "NPR"}) {
        const auto* m = &*std::find_if(std::begin(kMnozinyOchrany), std::end(kMnozinyOchrany),
                                       [&](const TMnozinaOchrany& x) { return qstrcmp(x.Jmeno, jmeno) == 0; });
        RegistrujOperaci<TLesniPlosnyPrvek>(QString::fromLatin1(jmeno) + QStringLiteral("_PridejCislo"),
                                            [m](TLesniPlosnyPrvek& p, const QStringList& a) {
                                                PridejCislo((p.*m->Mnozina)(), "CISLO_LongInt", a.value(0));
                                                return QString();
                                            });
        RegistrujOperaci<TLesniPlosnyPrvek>(QString::fromLatin1(jmeno) + QStringLiteral("_ObsahujeCislo"),
                                            [m](TLesniPlosnyPrvek& p, const QStringList& a) {
                                                const QString hledane = a.value(0).trimmed();
                                                for (qint32 kod : Kody((p.*m->Mnozina)()))
                                                    if (QString::number(kod).compare(hledane, Qt::CaseInsensitive) == 0)
                                                        return QStringLiteral("1");
                                                return QStringLiteral("0");
                                            });
    }

    InstallReader<TEtaz>("ODVOZ_TEZ", OdvozTezby);
    InstallWriter<TEtaz, QString>("ODVOZ_TEZ", [](TEtaz& e, const QString& text) { e.StoredODVOZ_TEZ = text; });

    // Owners.
    InstallReader<TPorost>("VLASTNIK", Vlastnik);
    InstallWriter<TPorost, QString>("VLASTNIK", [](TPorost& p, const QString& text) {
        qint32 druh = 0, kod = 0;
        if (RozdelVlastnika(text, druh, kod, QStringLiteral("U porostu ") + Text(p, "CeleOznaceni"))) {
            p.MAJ_DRUH = druh;
            p.MAJ_KOD = kod;
        }
    });
    InstallReader<TLesniPlosnyNeporostniPrvek>("VLASTNIK", [](TLesniPlosnyNeporostniPrvek& p) {
        TPorost* porost = p.OwnerPorost();
        return porost ? Vlastnik(*porost) : QString();
    });
    InstallWriter<TLesniPlosnyNeporostniPrvek, QString>("VLASTNIK", [](TLesniPlosnyNeporostniPrvek& p, const QString& text) {
        qint32 druh = 0, kod = 0;
        if (RozdelVlastnika(text, druh, kod, QStringLiteral("U prvku ") + p.GetName())) {
            p.MAJ_DRUH_PUV = druh;
            p.MAJ_KOD_PUV = kod;
        }
    });
    InstallReader<TLesniPlosnyPrvek>("CISLO_TEL_XML", [](TLesniPlosnyPrvek& p) {
        const QString cisla = CislaTel(p, kDolar);
        return cisla.isEmpty() ? QStringLiteral("0") : cisla;
    });
    InstallWriter<TLesniPlosnyPrvek, QString>("CISLO_TEL_XML", [](TLesniPlosnyPrvek& p, const QString& t) {
        NastavCisla(p.GetCISLO_TELmn(), "CISLO_TEL", t, kDolar);
    });
    InstallReader<TLesniPlosnyPrvek>("CISLO_TEL_Lom", [](TLesniPlosnyPrvek& p) { return CislaTel(p, kLomitko); });
    InstallWriter<TLesniPlosnyPrvek, QString>("CISLO_TEL_Lom", [](TLesniPlosnyPrvek& p, const QString& t) {
        NastavCisla(p.GetCISLO_TELmn(), "CISLO_TEL", t, kLomitko);
    });
    InstallWriter<TLesniPlosnyPrvek, QString>("PridejCislo_TEL", [](TLesniPlosnyPrvek& p, const QString& t) {
        PridejCislo(p.GetCISLO_TELmn(), "CISLO_TEL", t);
    });
    Identita<TNasobny_LongInt>("CISLO_LongInt", &TNasobny_LongInt::CISLO_LongInt);
    Identita<TNasobny_Vlastnik>("CISLO_TEL", &TNasobny_Vlastnik::CISLO_TEL);

    // The land rows under their own names.
    PriponyRadku<TBezlesi>("_BZL");
    PriponyRadku<TJinyPozemek>("_JP");
    PriponyRadku<TOstatni>("_OST");
    InstallReader<TBezlesi>("MAJ_KOD_BZL", [](TBezlesi& e) { return Cislo(e, "MAJ_KOD"); });
    InstallReader<TBezlesi>("MAJ_DRUH_BZL", [](TBezlesi& e) { return Cislo(e, "MAJ_DRUH"); });
    InstallReader<TJinyPozemek>("MAJ_KOD_JP", [](TJinyPozemek& e) { return Cislo(e, "MAJ_KOD"); });
    InstallReader<TJinyPozemek>("MAJ_DRUH_JP", [](TJinyPozemek& e) { return Cislo(e, "MAJ_DRUH"); });
    InstallReader<TOstatni>("MAJ_KOD_OST", [](TOstatni& e) { return Cislo(e, "MAJ_KOD"); });
    InstallReader<TOstatni>("MAJ_DRUH_OST", [](TOstatni& e) { return Cislo(e, "MAJ_DRUH"); });
    // The owners are the stand's; what a row is given is kept as its original owner.
    InstallFieldWriter<TBezlesi>("MAJ_KOD_BZL", &TBezlesi::MAJ_KOD_PUV);
    InstallFieldWriter<TBezlesi>("MAJ_DRUH_BZL", &TBezlesi::MAJ_DRUH_PUV);
    InstallFieldWriter<TJinyPozemek>("MAJ_KOD_JP", &TJinyPozemek::MAJ_KOD_PUV);
    InstallFieldWriter<TJinyPozemek>("MAJ_DRUH_JP", &TJinyPozemek::MAJ_DRUH_PUV);
    InstallFieldWriter<TOstatni>("MAJ_KOD_OST", &TOstatni::MAJ_KOD_PUV);
    InstallFieldWriter<TOstatni>("MAJ_DRUH_OST", &TOstatni::MAJ_DRUH_PUV);

    // Identity setters of the land and damage rows.
    Identita<TBezlesi>("BZL", &TBezlesi::BZL);
    Identita<TJinyPozemek>("JP", &TJinyPozemek::JP);
    Identita<TOstatni>("OST", &TOstatni::OST);
    Identita<TOstatni>("OP", &TOstatni::OST);
    Identita<TPoskozeni>("POSKOZ_D", &TPoskozeni::POSKOZ_D);
    // The non-forest use written under its second name is the use itself.
    InstallWriter<TBezlesi, QString>("BZL_VYUZ1", [](TBezlesi& e, const QString& vyuziti) { e.BZL_VYUZ = vyuziti; });
}

} // namespace forest
