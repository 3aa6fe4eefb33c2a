// Small derived values of the forest elements.
#include "forest/model/elementvalues.h"

#include "dialogs/utils/numberhelpers.h"
#include "dialogs/utils/texthelpers.h"
#include "forest/codelists/ciselnik.h"
#include "forest/codelists/pristup.h"
#include "forest/model/landrows.h"
#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/operations.h"
#include "forest/model/propertytable.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "framework/kernel/strutils.h"
#include "platform/text/rounding.h"
#include "platform/ui/interaction.h"

#include <algorithm>
#include <cmath>

namespace forest {

namespace {

// Written area texts go straight into the field: blanks removed, "." or ","
// accepted, 0 for anything that is no number.
double PlochaZTextu(const QString& text) { return framework::StrToFloatDotOrComma(dialogs::DeleteSpaces(text)); }
QString Sirka6(double plocha) { return framework::FormatFloatWidth(6, 2, plocha); }

// Registers an area and an acreage text for one type. Reading the area goes through the "Plocha"
// property, while writing puts the number directly into StoredPlocha, so the text read back can
// differ from the one written. The acreage reads and writes the same field.
template <class T>
void PlochaSt(const char* plocha, const char* vymera)
{
    InstallReader<T>(plocha, [](T& e) { return Sirka6(Realne(e, "Plocha")); });
    InstallWriter<T, QString>(plocha, [](T& e, const QString& text) { e.StoredPlocha = PlochaZTextu(text); });
    InstallReader<T>(vymera, [](T& e) { return Sirka6(e.Vymera); });
    InstallWriter<T, QString>(vymera, [](T& e, const QString& text) { e.Vymera = PlochaZTextu(text); });
}

// Hectares to whole square metres: 0.1234 gives 1234. A product exactly halfway goes to the even
// neighbour, so 2.5 becomes 2. The result fits qint32 up to about 214,748 ha.
qint32 MetryCtverecni(double hektary) { return qint32(platform::RoundHalfEven(hektary * 10000)); }

// The office code of a cadastral code in the code list's cadastre table.
void UradZKatastru(TLesniPlosnyPrvek& p, qint32 ku)
{
    tciselnik* ciselnik = CiselnikPrvku(&p);
    // Remains 0 without a code list. The value is written in every case, so a failed lookup
    // replaces an earlier office code by 0.
    qint32 urad = 0;
    if (ciselnik) {
        const QString orp = tciselnik::HodnotaZCiselniku(ciselnik->Tabulka(TCis::tb_Katastry), QStringLiteral("Kod"),
                                                         QString::number(ku), false, QStringLiteral("ORP"));
        // The error mark is tested before the conversion so that an error text is not read as a
        // number.
        urad = JeOznacenaChyba(orp) ? 0 : dialogs::DigitsToInt(orp);
    }
    p.SetPropertyAsInteger(QStringLiteral("LES_URAD"), urad);
}

// Positions count from zero. In a list of three, "0" to "2" answer a member; "3", "-1", a text
// that is no number, a missing argument or a null list answer nullptr.
template <class S>
framework::TElement* PodlePoradi(S* seznam, const QStringList& argumenty)
{
    bool ok = false;
    const int i = argumenty.value(0).toInt(&ok);
    return ok && seznam && i >= 0 && i < seznam->GetCount() ? seznam->GetElement(i) : nullptr;
}

// Positional access answers the member's name (empty when there is none).
template <class T, class F>
void Poradi(const char* jmeno, F seznam)
{
    // The accessor is captured by value because the registered operation is called after this
    // function has returned.
    RegistrujOperaci<T>(jmeno, [seznam](T& e, const QStringList& a) {
        framework::TElement* clen = PodlePoradi(seznam(e), a);
        return clen ? clen->GetName() : QString();
    });
}

// The keyword's list in the text, or std::nullopt without the keyword.
std::optional<QString> SeznamTake(TPorostniSkupina& s, const QString& klic, bool& chyba)
{
    // The keyword is searched in lower case and without blanks, so `klic` itself must be written
    // that way.
    const QString text = dialogs::DeleteSpaces(s.PSK_TEXT.toLower());
    const int kde = text.indexOf(klic);
    if (kde < 0)
        return std::nullopt;
    // Found in the text without blanks but not in the original one means that blanks stand inside
    // the keyword, as in "ta ké::". This sets the error and informs the user, yet the list is
    // still returned and evaluated.
    if (!s.PSK_TEXT.toLower().contains(klic)) {
        chyba = true;
        platform::Ui().Inform(QStringLiteral("V porostní skupině ") + Text(s, "CeleOznaceni") +
                              QStringLiteral(" ,nesmí být ve slově \"") + klic + QStringLiteral("\" mezery."));
    }
    // Everything behind the keyword up to the end of the text; cutting at the semicolon is left to
    // the caller.
    return text.mid(kde + klic.size());
}

// Answers nullptr when the copy is missing or is of another type, so callers test it before they
// fill its lists.
template <class T>
T* Kopie(T& prvek)
{
    return dynamic_cast<T*>(prvek.KopiePrvku());
}

// Copies of the members of one list into the copy's list of the same kind.
template <class T, class F>
void KopirujCleny(TLesniMnozina* zdroj, TLesniMnozina* cil, F kopie)
{
    // A member that could not be copied is left out and the others still go over, in their order.
    for (T* clen : Cleny<T>(zdroj))
        if (T* novy = kopie(*clen))
            cil->SetNextElement(novy);
}

} // namespace

TDrevina* KopieVcetnePoskozeni(TDrevina& d)
{
    TDrevina* kopie = Kopie(d);
    if (kopie)
        KopirujCleny<TPoskozeni>(d.PoskozeniMN(), kopie->PoskozeniMN(), Kopie<TPoskozeni>);
    return kopie;
}

// Each level passes the deep copy function of the level below to KopirujCleny, so copying a storey
// also reaches the damage rows of its species. Afforestation rows need only the plain copy.
TEtaz* KopieVcetneDrevin(TEtaz& e)
{
    TEtaz* kopie = Kopie(e);
    if (!kopie)
        return nullptr;
    KopirujCleny<TDrevina>(e.GetDrevinaMN(), kopie->GetDrevinaMN(), KopieVcetnePoskozeni);
    KopirujCleny<TZalesneni>(e.GetZalesneniMN(), kopie->GetZalesneniMN(), Kopie<TZalesneni>);
    return kopie;
}

TPorostniSkupina* KopieVcetneEtazi(TPorostniSkupina& s)
{
    TPorostniSkupina* kopie = Kopie(s);
    if (kopie)
        KopirujCleny<TEtaz>(s.GetEtazMN(), kopie->GetEtazMN(), KopieVcetneDrevin);
    return kopie;
}

// Leaves out the groups and land rows; KopieVcetnePodrizenych starts from this copy and adds them.
TPorost* KopieVcetneZvlStAKategorii(TPorost& p)
{
    TPorost* kopie = Kopie(p);
    if (!kopie)
        return nullptr;
    KopirujCleny<TZvlSt>(p.GetZvlStMN(), kopie->GetZvlStMN(), Kopie<TZvlSt>);
    KopirujCleny<TKategorie1>(p.GetKategorie1MN(), kopie->GetKategorie1MN(), Kopie<TKategorie1>);
    return kopie;
}

TPorost* KopieVcetnePodrizenych(TPorost& p)
{
    TPorost* kopie = KopieVcetneZvlStAKategorii(p);
    if (!kopie)
        return nullptr;
    KopirujCleny<TPorostniSkupina>(p.GetPorostniSkupinaMN(), kopie->GetPorostniSkupinaMN(), KopieVcetneEtazi);
    // Land rows are copied with the plain Kopie, while the groups above bring their storeys along.
    KopirujCleny<TBezlesi>(p.GetBezlesiMN(), kopie->GetBezlesiMN(), Kopie<TBezlesi>);
    KopirujCleny<TJinyPozemek>(p.GetJinyPozemekMN(), kopie->GetJinyPozemekMN(), Kopie<TJinyPozemek>);
    KopirujCleny<TOstatni>(p.GetOstatniMN(), kopie->GetOstatniMN(), Kopie<TOstatni>);
    return kopie;
}

// Tries the letters in order from "a", so gaps are filled first: with a, b and d in use the answer
// is "c". The loop ends because the list is finite.
QString DalsiVolnePismenoPorostu(TPorostMN* porosty)
{
    const std::vector<TPorost*> seznam = Cleny<TPorost>(porosty);
    QChar pismeno = QLatin1Char('a');
    while (std::any_of(seznam.begin(), seznam.end(), [&](TPorost* p) { return p->POR == QString(pismeno); }))
        pismeno = QChar(pismeno.unicode() + 1);
    return QString(pismeno);
}

// Example: "Také:: 5A, 5b; x" is reduced to "také::5a,5b;x", the part between keyword and
// semicolon is "5a,5b", and "5 a" as the designation matches its first item.
bool JeVSeznamuTake(TPorostniSkupina* skupina, const QString& oznaceni, bool& chyba)
{
    if (!skupina)
        return false;
    std::optional<QString> seznam = SeznamTake(*skupina, QStringLiteral("také::"), chyba);
    // The spelling without the accent is tried only when the accented one is absent; a text with
    // both is judged by the accented list alone.
    if (!seznam)
        seznam = SeznamTake(*skupina, QStringLiteral("take::"), chyba);
    if (!seznam)
        return false;
    const int konec = seznam->indexOf(QLatin1Char(';'));
    // Without the semicolon the end of the list is unknown, so nothing is compared and the answer
    // is false together with the error.
    if (konec < 0) {
        platform::Ui().Inform(QStringLiteral("Chyba u ") + Text(*skupina, "CeleOznaceni") +
                              QStringLiteral(". Seznam porostních skupin za \"Take::\" musí být ukončen středníkem."));
        chyba = true;
        return false;
    }
    // Brought to the same form as the list, lower case without blanks. Whole items are compared
    // below, so "5a" does not match "5a1".
    const QString hledane = dialogs::DeleteSpaces(oznaceni.toLower());
    for (const QString& polozka : seznam->left(konec).split(QLatin1Char(',')))
        if (polozka == hledane)
            return true;
    return false;
}

TPorostniSkupina* NajdiSkupinuDleTake(TPorostMN* porosty, const QString& oznaceni, bool& jedinecna, bool& chyba)
{
    // Both outputs are set here because JeVSeznamuTake only ever raises the error flag.
    chyba = false;
    jedinecna = true;
    TPorostniSkupina* nalezena = nullptr;
    const QString hledane = dialogs::DeleteSpaces(oznaceni);
    // Does not stop at the first match: the rest of the groups decide whether it is unique, and
    // their wrongly written lists are found as well. With matches in the second and fifth group
    // the answer is the fifth and `jedinecna` is false. Without a match `jedinecna` stays true, so
    // test the pointer first.
    for (TPorost* porost : Cleny<TPorost>(porosty))
        for (TPorostniSkupina* s : Cleny<TPorostniSkupina>(porost->GetPorostniSkupinaMN()))
            if (JeVSeznamuTake(s, hledane, chyba)) {
                if (nalezena)
                    jedinecna = false;
                nalezena = s;
            }
    return nalezena;
}

// The levels form no simple scale, so comparing the numbers is not enough. Levels 4 and 5 lie side
// by side: both contain 6 to 9, but 4 does not contain 5. Level 6 contains 8 but not 7 or 9, and
// levels from 7 up contain nothing. For 0, 1 and 2 there is no upper limit on `b`.
bool UrovenObsahujeNizsi(int a, int b)
{
    switch (a) {
    case 0: return b != 0;
    case 1: return b >= 2;
    case 2: return b >= 3;
    case 3: return b >= 4 && b <= 9;
    case 4:
    case 5: return b >= 6 && b <= 9;
    case 6: return b == 8;
    default: return false;
    }
}

// Equal numbers answer true even for levels the table above does not know.
bool UrovenObsahuje(int a, int b) { return a == b || UrovenObsahujeNizsi(a, b); }

// Any text other than the first two gives 2, so a trip through TypTiskuNaText turns an unknown
// text into "podle dat".
int TextNaTypTisku(const QString& text)
{
    const QString t = text.toLower();
    return t == QLatin1String("tisknout") ? 0 : t == QLatin1String("netisknout") ? 1 : 2;
}

QString TypTiskuNaText(int typ)
{
    switch (typ) {
    case 0: return QStringLiteral("tisknout");
    case 1: return QStringLiteral("netisknout");
    case 2: return QStringLiteral("podle dat");
    default: return {};
    }
}

void InstallElementValues()
{
    PlochaSt<TBezlesi>("BZL_P_st", "BZL_V_st");
    PlochaSt<TJinyPozemek>("JP_P_st", "JP_V_st");
    PlochaSt<TOstatni>("OST_P_st", "OST_V_st");
    InstallReader<TZalesneni>("ZAL_P_st", [](TZalesneni& z) { return Sirka6(z.ZAL_P); });
    InstallWriter<TZalesneni, QString>("ZAL_P_st", [](TZalesneni& z, const QString& t) { z.ZAL_P = PlochaZTextu(t); });

    // A compartment outside a unit answers 0 here and an empty name below, instead of following a
    // null owner.
    InstallReader<TOddeleni>("OwnerLHC_KOD", [](TOddeleni& o) {
        TLHC* lhc = o.OwnerLHC();
        return lhc ? lhc->LHC_KOD : 0;
    });
    InstallReader<TOddeleni>("OwnerLHC_NAZ", [](TOddeleni& o) {
        TLHC* lhc = o.OwnerLHC();
        return lhc ? lhc->LHC_NAZ : QString();
    });
    InstallReader<TDrevina>("Poskozeni_Slovne_Prelamane", [](TDrevina& d) {
        return d.PoskozeniMN()->SpojHodnotyProperty(QStringLiteral("POSKOZ_Slovne"), QStringLiteral("@$&"));
    });
    InstallReader<TDrevina>("Poskozeni_Ciselne_Prelamane", [](TDrevina& d) {
        return d.PoskozeniMN()->SpojHodnotyProperty(QStringLiteral("POSKOZ_Ciselne"), QStringLiteral("@$&"));
    });
    // Chosen at each read by the kind of data source: 6 takes OLH_99, every other value OLH_98.
    InstallReader<TPorost>("OLH", [](TPorost& p) { return Text(p, p.DruhZdrojeDat() == 6 ? "OLH_99" : "OLH_98"); });
    // The fields hold hectares, while these three properties show whole square metres. PAR_P0 and
    // PAR_V come from the inherited Plocha0 and Vymera.
    InstallReader<TCastParcely>("CP_P0", [](TCastParcely& c) { return MetryCtverecni(c.CP_P0r); });
    InstallReader<TCastParcely>("PAR_P0", [](TCastParcely& c) { return MetryCtverecni(c.Plocha0); });
    InstallReader<TCastParcely>("PAR_V", [](TCastParcely& c) { return MetryCtverecni(c.Vymera); });
    InstallReader<TPorost>("PocetSkupinBezlaJPaOst", [](TPorost& p) {
        return p.GetPorostniSkupinaMN()->GetCount() + p.GetBezlesiMN()->GetCount() + p.GetJinyPozemekMN()->GetCount() +
               p.GetOstatniMN()->GetCount();
    });
    // The largest of the three land row counts, while the property above is a sum that includes
    // the groups. With 2 groups and 1, 3 and 0 land rows the sum is 6 and this is 3.
    InstallReader<TPorost>("NejvyssiPocetzBzlJPOst", [](TPorost& p) {
        return std::max({p.GetBezlesiMN()->GetCount(), p.GetJinyPozemekMN()->GetCount(), p.GetOstatniMN()->GetCount()});
    });

    InstallWriter<TLesniPlosnyPrvek, qint32>("LES_URAD_Z_KU_KOD", [](TLesniPlosnyPrvek& p, qint32 ku) {
        // Integer division drops the last five digits: 1234567 gives 12. The result goes directly
        // into the LLES_URAD field, whereas the two writers below set the LES_URAD property.
        p.LLES_URAD = ku / 100000;
    });
    InstallWriter<TLesniPlosnyPrvek, qint32>("NactiORPzKU", UradZKatastru);
    InstallWriter<TLesniPlosnyPrvek, qint32>("NactiORPzKU6", [](TLesniPlosnyPrvek& p, qint32 ku) {
        // Without a code list nothing is written and the old office code stays, unlike in
        // NactiORPzKU, which then writes 0.
        if (tciselnik* ciselnik = CiselnikPrvku(&p))
            p.SetPropertyAsInteger(QStringLiteral("LES_URAD"),
                                   tciselnik::CisloORPzKU6(ku, ciselnik->Tabulka(TCis::tb_KU6b),
                                                           ciselnik->Tabulka(TCis::tbObce6)));
    });

    Poradi<TOddeleni>("DilecPodlePoradi", [](TOddeleni& e) { return e.DilecMN(); });
    Poradi<TDilec>("PorostPodlePoradi", [](TDilec& e) { return e.GetPorostMN(); });
    Poradi<TPorost>("PorostniSkupinaPodlePoradi", [](TPorost& e) { return e.GetPorostniSkupinaMN(); });
    Poradi<TPorost>("BezlesiPodlePoradi", [](TPorost& e) { return e.GetBezlesiMN(); });
    Poradi<TPorost>("JinyPozemekPodlePoradi", [](TPorost& e) { return e.GetJinyPozemekMN(); });
    Poradi<TPorost>("OstatniPodlePoradi", [](TPorost& e) { return e.GetOstatniMN(); });
    Poradi<TLesniPrvek>("Kategorie1PodlePoradi", [](TLesniPrvek& e) { return e.GetKategorie1MN(); });
    Poradi<TLesniPrvek>("ZvlStPodlePoradi", [](TLesniPrvek& e) { return e.GetZvlStMN(); });
    Poradi<TPorostniSkupina>("EtazPodlePoradi", [](TPorostniSkupina& e) { return e.GetEtazMN(); });
    Poradi<TEtaz>("DrevinaPodlePoradi", [](TEtaz& e) { return e.GetDrevinaMN(); });
    Poradi<TEtaz>("ZalesneniPodlePoradi", [](TEtaz& e) { return e.GetZalesneniMN(); });
    Poradi<TDrevina>("PoskozeniPodlePoradi", [](TDrevina& e) { return e.PoskozeniMN(); });

    RegistrujOperaci<TDilec>("DalsiVolnePismenoPorostu", [](TDilec& d) { return DalsiVolnePismenoPorostu(d.GetPorostMN()); });
    RegistrujOperaci<TPorostniSkupina>("JeVSeznamuTake", [](TPorostniSkupina& s, const QStringList& a) {
        // The error flag is not passed on: "0" stands both for a designation that is not listed
        // and for a list without its semicolon.
        bool chyba = false;
        return JeVSeznamuTake(&s, a.value(0), chyba) ? QStringLiteral("1") : QStringLiteral("0");
    });
    // The stand group of the subcompartment's stands that names the designation
    // among its "také::" lists: "group;unique;error" (the group empty when none).
    RegistrujOperaci<TDilec>("NajdiSkupinuDleTake", [](TDilec& d, const QStringList& a) {
        bool jedinecna = true, chyba = false;
        TPorostniSkupina* s = NajdiSkupinuDleTake(d.GetPorostMN(), a.value(0), jedinecna, chyba);
        // With no match the text is ";1;0" when no list was faulty, so the unique mark alone does
        // not prove that a group was found.
        return QStringLiteral("%1;%2;%3").arg(s ? s->GetPropertyAsString(QStringLiteral("CeleOznaceni")).trimmed() : QString()).arg(int(jedinecna)).arg(int(chyba));
    });
    // The level containment and the print modes, on any element.
    auto dvaCisla = [](const QStringList& a, bool (*f)(int, int)) {
        // An argument that is missing or no number counts as level 0. Without arguments
        // UrovenObsahuje therefore answers "1" and UrovenObsahujeNizsi "0".
        return f(a.value(0).toInt(), a.value(1).toInt()) ? QStringLiteral("1") : QStringLiteral("0");
    };
    // The helper is captured by value since it is a local of this function and the operation lives
    // on.
    RegistrujOperaci<TLesniPrvek>("UrovenObsahuje", [dvaCisla](TLesniPrvek&, const QStringList& a) {
        return dvaCisla(a, UrovenObsahuje);
    });
    RegistrujOperaci<TLesniPrvek>("UrovenObsahujeNizsi", [dvaCisla](TLesniPrvek&, const QStringList& a) {
        return dvaCisla(a, UrovenObsahujeNizsi);
    });
    RegistrujOperaci<TLesniPrvek>("TextNaTypTisku", [](TLesniPrvek&, const QStringList& a) {
        return QString::number(TextNaTypTisku(a.value(0)));
    });
    RegistrujOperaci<TLesniPrvek>("TypTiskuNaText", [](TLesniPrvek&, const QStringList& a) {
        // A text that is no number becomes 0 here and so answers "tisknout".
        return TypTiskuNaText(a.value(0).toInt());
    });
}

} // namespace forest
