/*
 * Checks the letters, numbers, indexes and text lengths by which forest units are designated, and
 * reports each breach with a code, a level and a Czech text. A rule takes the current element from
 * k.Prvky, compares it with its neighbours or its parent, and writes through k.Zapis; it keeps no
 * state between calls. The table at the end binds each function to the step at which its element
 * is current, and PravidlaOznaceni hands that table out. Rules about storey series look at the
 * whole stand through TEtazePorostu.
 */
#include "programs/galvet/kontroly/oznaceni.h"
#include "programs/galvet/kontroly/etaze.h"

#include "dialogs/utils/designations.h"
#include "dialogs/utils/texthelpers.h"
#include "forest/model/landrows.h"
#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/ui/interaction.h"

#include <iterator>

namespace galvet {

namespace {

using forest::Text;

// Only the first character is compared, and an empty text is outside every range. An empty
// designation therefore fails both the length test and the letter test in Dilec1 and Porost3, and
// gives two records.
bool MeziZnaky(const QString& text, char16_t od, char16_t po)
{
    return !text.isEmpty() && text[0].unicode() >= od && text[0].unicode() <= po;
}

// The letter before the first one of `oznaceni`, when it sorts after `prvni`.
std::optional<QString> Predchozi(const QString& oznaceni, const QString& prvni)
{
    // The first letter of a series, "A" or "a", has no predecessor, and neither has an empty
    // designation. The callers then report nothing.
    if (oznaceni.isEmpty() || oznaceni <= prvni)
        return std::nullopt;
    // Steps back by one character code: "C" gives "B".
    return QString(QChar(char16_t(oznaceni[0].unicode() - 1)));
}

QString Cele(framework::TElement& prvek)
{
    return Text(prvek, "CeleOznaceni");
}

// --- subcompartment ---------------------------------------------------------

void Dilec1(const TKontext& k)
{
    const QString& dil = k.Prvky.Dilec->DIL;
    if (dil.size() != 1)
        k.Zapis(1, 1, QStringLiteral("Chybné označení dílce - počet znaků různý od jedné"));
    if (!MeziZnaky(dil, u'A', u'Z'))
        k.Zapis(1, 1, QStringLiteral("Chybné označení dílce - Dílec musí být označen velkým písmenem."));
}

void Dilec2(const TKontext& k)
{
    // Only the immediate predecessor is looked up. With subcompartments A and D present, D reports
    // that "C" is missing, but nothing is said about B.
    if (const auto x = Predchozi(k.Prvky.Dilec->DIL, QStringLiteral("A")); x && !k.Prvky.Oddeleni->DilecJmenem(*x))
        k.Zapis(2, 1, QStringLiteral("Chybí předcházející dílec \"%1\"").arg(*x));
}

void Dilec5(const TKontext& k)
{
    // A subcompartment without a stand is reported as well as one with several.
    if (k.Prvky.Dilec->GetPorostMN()->PocetPrvku() != 1)
        k.Zapis(5, 1, QStringLiteral("V dilci není jen jeden porost"));
}

void Dilec84(const TKontext& k)
{
    const QString& dil = k.Prvky.Dilec->DIL;
    // The empty case comes first because dil[0] needs at least one character. It informs the user
    // directly and writes no record under code 84.
    if (dil.isEmpty())
        platform::Ui().Inform(QStringLiteral(" V oddělení %1 chybí dílce").arg(k.Prvky.Oddeleni->ODD));
    else if (dil[0] == QLatin1Char('I') || dil[0] == QLatin1Char('Q'))
        k.Zapis(84, 1, QStringLiteral("Chybné označení dílce - nesmí být použito I,CH,Q."));
}

// --- stand ------------------------------------------------------------------

void Porost3(const TKontext& k)
{
    const QString& por = k.Prvky.Porost->POR;
    if (por.size() != 1)
        k.Zapis(3, 2, QStringLiteral("Chybné označení porostu - počet znaků různý od jedné"));
    if (!MeziZnaky(por, u'a', u'z'))
        k.Zapis(3, 2, QStringLiteral("Chybné označení porostu - Porost musí být označen malým písmenem."));
}

void Porost4(const TKontext& k)
{
    if (const auto x = Predchozi(k.Prvky.Porost->POR, QStringLiteral("a")); x && !k.Prvky.Dilec->PorostJmenem(*x))
        k.Zapis(4, 2, QStringLiteral("Chybí předcházející porost \"%1\"").arg(*x));
}

void Porost6(const TKontext& k)
{
    // The stand carries the letter of its subcompartment in lower case: stand "b" belongs in
    // subcompartment "B". Only the stand's side is upper-cased, so a lower-case subcompartment
    // letter does not match either.
    if (k.Prvky.Porost->POR.toUpper() != k.Prvky.Dilec->DIL)
        k.Zapis(6, 2, QStringLiteral("Porost je jiný než dílec"));
}

void Porost84(const TKontext& k)
{
    const QString& por = k.Prvky.Porost->POR;
    if (por.isEmpty())
        platform::Ui().Inform(QStringLiteral(" V dílci %1 chybí porosty.").arg(Cele(*k.Prvky.Dilec)));
    else if (por[0] == QLatin1Char('i') || por[0] == QLatin1Char('q'))
        k.Zapis(84, 2, QStringLiteral("Chybné označení porostu - nesmí být použito i,ch,q."));
}

void Porost130(const TKontext& k)
{
    forest::TPorost& p = *k.Prvky.Porost;
    // A list that the stand does not have (null) counts as empty, so the sum below is zero only
    // when none of the four kinds has an element.
    const auto pocet = [](forest::TLesniMnozina* m) { return m ? m->PocetPrvku() : 0; };
    if (pocet(p.GetPorostniSkupinaMN()) + pocet(p.GetBezlesiMN()) + pocet(p.GetJinyPozemekMN()) +
            pocet(p.GetOstatniMN()) == 0)
        k.Zapis(130, 2, QStringLiteral(" Porost nemá žádný prvek, tj. ani skupinu, ani bezlesí, ani jiný, ani ostatní."));
}

// The designation an indexed storey follows: "a" follows the storey
// without index, any other letter the letter before it.
QString PredchoziIndex(const QString& etaz)
{
    // Needs a designation of at least three characters, which Porost131 tests first. The index is
    // the third one: "12c" gives "12b", and "12a" gives "12 ", with a space for no index.
    const QChar index = etaz[2];
    return etaz.left(2) + (index == QLatin1Char('a') ? QChar(u' ') : QChar(char16_t(index.unicode() - 1)));
}

void Porost131(const TKontext& k)
{
    const TEtazePorostu etaze = TEtazePorostu::Z(*k.Prvky.Porost);
    for (const TEtazPorostu& e : etaze.Etaze) {
        // The length is tested first because the next branch reads the third character. A storey
        // with a space there starts its series and needs no predecessor. For the others the
        // predecessor must occur exactly once, so both a gap and a doubled predecessor break the
        // series: "12c" is reported when "12b" is missing or present twice.
        if (e.Etaz.size() <= 2)
            k.Zapis(131, 2, QStringLiteral(" Chybné označení etáže ") + e.CeleOznaceni);
        else if (e.Etaz[2] != QLatin1Char(' ') && etaze.PocetEtaziOznacenych(PredchoziIndex(e.Etaz)) != 1)
            k.Zapis(131, 2, QLatin1Char('"') + e.CeleOznaceni + QStringLiteral("\" Porušená řada indexů v etážích"));
    }
}

// --- text lengths (code 117) ---------------------------------------------------

struct TDelka {
    // Name of the model property whose text is measured.
    const char* Vlastnost;
    int Mez;          // a text longer than this is reported
    const char* Text; // %1 the text; %2 the element's number, where it has one
};

// Tests every property in the table and writes one record for each that is too long, so one
// element can give several records under code 117. The table and the call must agree: with `cislo`
// given, the texts use %1 for the number and %2 for the value; without it, %1 is the value.
void KontrolujDelky(const TKontext& k, framework::TElement& prvek, int uroven, std::span<const TDelka> delky,
                    const QString& cislo = {})
{
    for (const TDelka& d : delky) {
        const QString hodnota = Text(prvek, d.Vlastnost);
        // The limit itself is allowed: with a limit of 80, a text of 80 characters passes and one
        // of 81 is reported.
        if (hodnota.size() > d.Mez)
            k.Zapis(117, uroven,
                    cislo.isEmpty() ? QString::fromUtf8(d.Text).arg(hodnota)
                                    : QString::fromUtf8(d.Text).arg(cislo, hodnota));
    }
}

void Porost117(const TKontext& k)
{
    static const TDelka delky[] = {{"MAJ_NAZ", 80, "MAJ_NAZ \"%1\" je delší než 80 znaku."},
                                   {"OLH_LIC", 30, "OLH_LIC \"%1\" je delší než 30 znaku."},
                                   {"OLH", 80, "OLH \"%1\" je delší než 80 znaku."},
                                   {"POR_TEXT_Vse", 255, "POR_TEXT \"%1\" je delší než 255 znaku."}};
    KontrolujDelky(k, *k.Prvky.Porost, 2, delky);
}

void Ostatni117(const TKontext& k)
{
    static const TDelka delky[] = {{"OST_VYUZ", 30, "V ostatním pozemku %1 je OP_VYUZ \"%2\" delší než 30 znaků."},
                                   {"OP_DRUH", 2, "V ostatním pozemku %1 je OP_DRUH \"%2\" delší než 2 znaky."}};
    // The number is passed because these rows are checked at the level of the stand, and the
    // record has to tell which row is meant.
    KontrolujDelky(k, *k.Prvky.Ostatni, 2, delky, QString::number(k.Prvky.Ostatni->OST));
}

void JinyPozemek117(const TKontext& k)
{
    static const TDelka delky[] = {{"JP_VYUZ", 30, "V jiném pozemku %1 je JP_VYUZ \"%2\" delší než 30 znaků."},
                                   {"JP_DRUH", 2, "V jiném pozemku %1 je JP_DRUH \"%2\" delší než 2 znaky."}};
    KontrolujDelky(k, *k.Prvky.JinyPozemek, 2, delky, QString::number(k.Prvky.JinyPozemek->JP));
}

void Bezlesi117(const TKontext& k)
{
    static const TDelka delky[] = {{"BZL_VYUZ", 30, "V bezlesí %1 je BZL_VYUZ \"%2\" delší než 30 znaků."},
                                   {"BZL_DRUH", 2, "V bezlesí %1 je BZL_DRUH \"%2\" delší než 2 znaky."}};
    KontrolujDelky(k, *k.Prvky.Bezlesi, 2, delky, QString::number(k.Prvky.Bezlesi->BZL));
}

void Skupina117(const TKontext& k)
{
    static const TDelka delky[] = {{"PSK", 15, "PSK \"%1\" je delší než 15 znaků."},
                                   {"SLT", 2, "SLT \"%1\" je delší než 2 znaky."},
                                   {"LT", 3, "LT \"%1\" je delší než 3 znaky."},
                                   {"PSK_TEXT", 255, "PSK_TEXT \"%1\" je delší než 255 znaků."}};
    KontrolujDelky(k, *k.Prvky.Skupina, 3, delky);
}

// --- stand group ----------------------------------------------------------------

void Skupina83(const TKontext& k)
{
    forest::TPorostniSkupina& s = *k.Prvky.Skupina;
    const QString zEtazi = Text(s, "PSKzEtaziProKont1");
    // Spaces are dropped on both sides, so designations that differ only in padding count as
    // equal. The message shows both texts as they are stored.
    if (dialogs::DeleteSpaces(s.PSK) != dialogs::DeleteSpaces(zEtazi))
        k.Zapis(83, 3, QStringLiteral(" Označení PSK \"%1\" neodpovídá označení etáží \"%2\".").arg(s.PSK, zEtazi));
}

void Skupina135(const TKontext& k)
{
    const QString& text = k.Prvky.Skupina->PSK_TEXT;
    const QString znacka = QStringLiteral("Další LT:");
    const qsizetype kde = text.indexOf(znacka);
    if (kde < 0)
        return;
    // Everything after the first marker must contain a dot somewhere to count as complete. A note
    // that ends right at the marker is not reported, but one with only a space after it is.
    const QString dalsi = text.mid(kde + znacka.size());
    if (!dalsi.isEmpty() && !dalsi.contains(QLatin1Char('.')))
        k.Zapis(135, 3, QStringLiteral(" Další lesní typy nejsou v poznámce PSK_TEXT úplné."));
}

// --- storey -----------------------------------------------------------------------

const QString& Etaz(const TKontext& k)
{
    return k.Prvky.Etaz->ETAZ;
}

// Builds the storey overview of the current stand anew on each call. A rule that asks it several
// questions should keep the result, as Etaz122 does.
TEtazePorostu EtazePorostu(const TKontext& k)
{
    return TEtazePorostu::Z(*k.Prvky.Porost);
}

void Etaz56(const TKontext& k)
{
    const int vek = k.Prvky.Etaz->VEK;
    // Integer division rounds the age up to whole decades: ages 1 to 10 give 1, 11 to 20 give 2,
    // and 45 gives (45 + 9) / 10 = 5. Age 0 gives 0.
    if (CisloEtaze(Etaz(k)) != (vek + 9) / 10)
        k.Zapis(56, 4, QStringLiteral("Věk etáže %1 neodpovídá označení skupiny.").arg(vek));
}

void Etaz82(const TKontext& k)
{
    if (Etaz(k) != dialogs::AlignedCode3(Etaz(k)))
        k.Zapis(82, 3, QStringLiteral(" Označení etáže \"%1\" není správné.").arg(Etaz(k)));
}

void Etaz85(const TKontext& k)
{
    const QString& etaz = Etaz(k);
    const int bezIndexu = EtazePorostu(k).PocetEtaziBezIndexu(etaz);
    // The length test guards the access to the third character. Either case of P, R, S and T
    // counts.
    const bool pozdniIndex = etaz.size() >= 3 && QStringLiteral("PRST").contains(etaz[2].toUpper());
    // The count decides: exactly one is accepted, two or more are always reported, and zero is
    // reported unless the index is one of P, R, S or T.
    if (bezIndexu != 1 && (!pozdniIndex || bezIndexu > 0))
        k.Zapis(85, 4, QStringLiteral("Etáž %1: Problém s indexem.").arg(etaz));
}

void Etaz86(const TKontext& k)
{
    if (EtazePorostu(k).JeEtazDuplicitni(Etaz(k)))
        k.Zapis(86, 4, QStringLiteral("V porostu se vyskytují dvě etáže stejného názvu."));
}

void Etaz87(const TKontext& k)
{
    // Number 17 itself still passes.
    if (CisloEtaze(Etaz(k)) > 17)
        k.Zapis(87, 4, QStringLiteral("Označení etáže je větší než 17."));
}

void Etaz122(const TKontext& k)
{
    const QString& etaz = Etaz(k);
    // The tests below read the third character, so a shorter designation is handed to
    // HlasKratkeOznaceni and the rule ends without a record.
    if (etaz.size() < 3) {
        HlasKratkeOznaceni(Cele(*k.Prvky.Etaz), etaz);
        return;
    }
    const TEtazePorostu etaze = EtazePorostu(k);
    // A space in third place means no index. Such a storey is tested only against indexed ones;
    // the two tests further down are for indexed storeys.
    if (etaz[2] == QLatin1Char(' ')) {
        if (etaze.JeEtazSIndexem(etaz))
            k.Zapis(122, 4, QStringLiteral("Etáž %1 je bez indexu ,ale porost obsahuje i etáž s indexem.").arg(etaz));
        return;
    }
    if (etaze.JeEtazBezIndexu(etaz))
        k.Zapis(122, 4, QStringLiteral("Etáž %1 je s indexem ,ale porost obsahuje i etáž bez indexu").arg(etaz));
    // A count of one means that the storey is the only indexed one, so its index distinguishes
    // nothing. This test does not depend on the one above, and a storey can be reported by both.
    if (etaze.PocetEtaziSIndexem(etaz) == 1)
        k.Zapis(122, 4,
                QStringLiteral("Pokud je etáž %1 v porostu a věkovém stupni sama, nemá obsahovat index.").arg(etaz));
}

void Etaz137(const TKontext& k)
{
    if (EtazePorostu(k).NajdiEtazSVyssimIndexem(Etaz(k), k.Prvky.Etaz->VEK))
        k.Zapis(137, 4,
                QStringLiteral("Etáž %1 má index, ale porost obsahuje i mladší etáž s vyšším indexem.").arg(Etaz(k)));
}

// The step must fit the member of k.Prvky that the function dereferences, and the code must equal
// the one it passes to Zapis. Codes 84 and 117 appear under several steps, each time with a
// different function, so a code alone does not identify an entry.
const TPravidlo kPravidla[] = {
    {TKrok::Dilec, 1, Dilec1},
    {TKrok::Dilec, 2, Dilec2},
    {TKrok::Dilec, 5, Dilec5},
    {TKrok::Dilec, 84, Dilec84},
    {TKrok::Porost, 3, Porost3},
    {TKrok::Porost, 4, Porost4},
    {TKrok::Porost, 6, Porost6},
    {TKrok::Porost, 84, Porost84},
    {TKrok::Porost, 117, Porost117},
    {TKrok::Porost, 130, Porost130},
    {TKrok::Porost, 131, Porost131},
    {TKrok::Ostatni, 117, Ostatni117},
    {TKrok::JinyPozemek, 117, JinyPozemek117},
    {TKrok::Bezlesi, 117, Bezlesi117},
    {TKrok::Skupina, 83, Skupina83},
    {TKrok::Skupina, 135, Skupina135},
    {TKrok::Skupina, 117, Skupina117},
    {TKrok::Etaz, 56, Etaz56},
    {TKrok::Etaz, 82, Etaz82},
    {TKrok::Etaz, 85, Etaz85},
    {TKrok::Etaz, 86, Etaz86},
    {TKrok::Etaz, 87, Etaz87},
    {TKrok::Etaz, 122, Etaz122},
    {TKrok::Etaz, 137, Etaz137},
};

} // namespace

// The span views a static array and stays valid for the whole run.
std::span<const TPravidlo> PravidlaOznaceni()
{
    return kPravidla;
}

} // namespace galvet
