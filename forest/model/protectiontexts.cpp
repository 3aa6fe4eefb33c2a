/*
 * Builds the nature protection texts of a stand and of its areal rows in three columns, with the
 * number of lines they take. A protection whose value is the same in every row of the stand is
 * printed once at the stand; one that differs is printed at the rows. Both sides go through
 * Sloupce with the same sharing test and an opposite flag, so a protection does not show up in
 * both places. The sharing test compares property texts over PlosnePrvky, and nothing is kept
 * between calls. InstallProtectionTexts offers the results as readable properties of both types.
 */
#include "forest/model/protectiontexts.h"

#include "forest/model/landrows.h"
#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/operations.h"
#include "forest/model/propertytable.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"

#include <QStringList>

#include <algorithm>

namespace forest {

namespace {

// Ends each finished line. The columns are joined without a separator, so this marker alone
// divides their lines.
const QString kKonecRadku = QStringLiteral("@$&");

// One protection of a column: a single code (its name from `Nazev`, a zone
// appended when `Zona` is given) or, with `Druh`, a list of codes whose
// items are named one by one.
struct TOchrana {
    const char* Vlastnost; // the property compared between the rows
    const char* Uvod;
    const char* Nazev = nullptr;
    const char* Zona = nullptr;
    // Druh and Mnozina go together: Radky calls through Mnozina whenever Druh is set, so an entry
    // with only Druh would call a null member pointer.
    const char* Druh = nullptr;
    TNasobny_LongIntMN* (TLesniPlosnyPrvek::*Mnozina)() = nullptr;
};

const TOchrana kNarodniPark = {"NP_Z_KOD", "Národní park: ", "NP_Nazev", "NP_Z_KOD"};
const TOchrana kMaloplosna[] = {
    {"PP_KOD", "Přírodní památka: ", "PP_Nazev"},
    {"PR_KOD", "Přírodní rezervace: ", "PR_Nazev"},
    {"SCHU_KOD", "Smluvně chráněné území: ", "SCHU_Nazev"},
    {"NPP_KODLom", "Národní přírodní památka: ", nullptr, nullptr, "NPP", &TLesniPlosnyPrvek::GetNPP_KODmn},
    {"NPR_KODLom", "Národní přírodní rezervace: ", nullptr, nullptr, "NPR", &TLesniPlosnyPrvek::GetNPR_KODmn},
};
const TOchrana kNatura[] = {
    {"EVL_KODLom", "Evropsky významná lokalita: ", nullptr, nullptr, "EVL", &TLesniPlosnyPrvek::GetEVL_KODmn},
    {"PO_KOD", "Ptačí oblast: ", "PO_Nazev"},
};

QString Uvod(const TOchrana& o) { return QString::fromUtf8(o.Uvod); }

// The lines of the protection at the row; none when the row has no code.
QStringList Radky(TLesniPlosnyPrvek& p, const TOchrana& o)
{
    QStringList radky;
    if (o.Druh) {
        const QString druh = QString::fromLatin1(o.Druh);
        const int pocet = (p.*o.Mnozina)()->PocetPrvku();
        for (int i = 0; i < pocet; ++i) {
            // Declared inside the loop so that each item starts with an empty name and cannot
            // inherit the one before it.
            QString nazev;
            ProvedOperaci(p, druh + QStringLiteral("_NazevPolozky"), {QString::number(i)}, &nazev);
            radky << Uvod(o) + nazev + kKonecRadku;
        }
        return radky;
    }
    if (Cislo(p, o.Vlastnost) == 0)
        return radky;
    QString radek = Uvod(o) + Text(p, o.Nazev);
    // With a name X and zone 2 the park's line reads "Národní park: X  2.zóna " and then the end
    // marker.
    if (o.Zona)
        radek += QStringLiteral("  ") + Text(p, o.Zona) + QStringLiteral(".zóna ");
    radky << radek + kKonecRadku;
    return radky;
}

// The protected landscape area: with a zone a whole line, without one the
// start of a line that the national park continues.
QString RadekChko(TLesniPlosnyPrvek& p)
{
    const QString uvod = QStringLiteral("Chráněná krajinná oblast: ") + Text(p, "CHKO_Nazev") + QStringLiteral("  ");
    if (p.CHKO_Z_KOD != 0)
        return uvod + QString::number(p.CHKO_Z_KOD) + QStringLiteral(".zóna ") + kKonecRadku;
    return p.CHKO_KOD != 0 ? uvod : QString();
}

// Whether the stand of the row shares the property; a row outside a stand
// shares nothing.
bool Sdilena(TPorost* porost, const char* vlastnost)
{
    QString hodnota;
    return porost && JednotnaHodnota(*porost, QString::fromLatin1(vlastnost), hodnota);
}

// Code and zone must both agree: rows in the same area but in different zones each print their own
// line.
bool ChkoSdilena(TPorost* porost) { return Sdilena(porost, "CHKO_Z_KOD") && Sdilena(porost, "CHKO_KOD"); }

// The lines of the protections: at the stand those shared, taken from its
// first row; at a row those not shared.
template <class Ochrany>
QStringList RadkyOchran(TLesniPlosnyPrvek& p, TPorost* porost, bool sdilene, const Ochrany& ochrany)
{
    QStringList radky;
    for (const TOchrana& o : ochrany)
        if (Sdilena(porost, o.Vlastnost) == sdilene)
            radky << Radky(p, o);
    return radky;
}

struct TSloupce {
    QString ChkoNp, Maloplosna, Natura;
    int Radku = 0;
};

TSloupce Sloupce(TLesniPlosnyPrvek& p, TPorost* porost, bool sdilene)
{
    TSloupce s;
    const QString chko = ChkoSdilena(porost) == sdilene ? RadekChko(p) : QString();
    // RadkyOchran loops over a collection, so the single park entry is wrapped in a vector of one.
    const QStringList np = RadkyOchran(p, porost, sdilene, std::vector<TOchrana>{kNarodniPark});
    const QStringList maloplosna = RadkyOchran(p, porost, sdilene, kMaloplosna);
    const QStringList natura = RadkyOchran(p, porost, sdilene, kNatura);
    s.ChkoNp = chko + np.join(QString());
    s.Maloplosna = maloplosna.join(QString());
    s.Natura = natura.join(QString());
    // The columns stand side by side, so the tallest one counts: an area line and a park line,
    // three small-area lines and one Natura line give max(2, 3, 1) = 3.
    s.Radku = std::max({int(!chko.isEmpty()) + int(np.size()), int(maloplosna.size()), int(natura.size())});
    return s;
}

// A stand without rows gives empty columns and 0 lines. The check is needed because
// JednotnaHodnota reports such a stand as uniform and there is no row to read from.
TSloupce SloupcePorostu(TPorost& porost)
{
    TLesniPlosnyPrvek* prvni = PrvniPlosnyPrvek(porost);
    return prvni ? Sloupce(*prvni, &porost, true) : TSloupce{};
}

// A row with no owning stand passes nullptr, which Sdilena answers with false, so the row prints
// all its protections itself.
TSloupce SloupceRadku(TLesniPlosnyPrvek& radek) { return Sloupce(radek, radek.OwnerPorost(), false); }

} // namespace

// The order of the four groups matters: it decides which row PrvniPlosnyPrvek returns, and so
// which row supplies the stand's shared texts.
std::vector<TLesniPlosnyPrvek*> PlosnePrvky(TPorost& porost)
{
    std::vector<TLesniPlosnyPrvek*> prvky;
    auto pridej = [&](auto cleny) { prvky.insert(prvky.end(), cleny.begin(), cleny.end()); };
    pridej(Cleny<TPorostniSkupina>(porost.GetPorostniSkupinaMN()));
    pridej(Cleny<TBezlesi>(porost.GetBezlesiMN()));
    pridej(Cleny<TJinyPozemek>(porost.GetJinyPozemekMN()));
    pridej(Cleny<TOstatni>(porost.GetOstatniMN()));
    return prvky;
}

TLesniPlosnyPrvek* PrvniPlosnyPrvek(TPorost& porost)
{
    const std::vector<TLesniPlosnyPrvek*> prvky = PlosnePrvky(porost);
    return prvky.empty() ? nullptr : prvky.front();
}

// True when all rows give the same text, and also for a stand without rows, where `hodnota` keeps
// the marker. When the texts differ, `hodnota` ends as the last row's: "1", "2", "2" returns false
// with "2".
bool JednotnaHodnota(TPorost& porost, const QString& vlastnost, QString& hodnota)
{
    // Stands for "no row read yet". An empty text could not do this, since a row may really have
    // an empty value.
    static const QString kZnacka = QStringLiteral("prvni hodnPole");
    hodnota = kZnacka;
    bool jednotna = true;
    for (TLesniPlosnyPrvek* prvek : PlosnePrvky(porost)) {
        const QString text = prvek->GetPropertyAsString(vlastnost);
        if (hodnota == kZnacka) {
            hodnota = text;
        } else if (text != hodnota) {
            jednotna = false;
            hodnota = text;
        }
    }
    return jednotna;
}

// Each of these getters works out all three columns again and walks the stand's rows for every
// property compared, so reading all four values does the whole work four times.
QString TextChkoNp(TPorost& porost) { return SloupcePorostu(porost).ChkoNp; }
QString TextMaloplosna(TPorost& porost) { return SloupcePorostu(porost).Maloplosna; }
QString TextNatura(TPorost& porost) { return SloupcePorostu(porost).Natura; }
int PocetRadkuOchrPrir(TPorost& porost) { return SloupcePorostu(porost).Radku; }
QString TextChkoNp(TLesniPlosnyPrvek& radek) { return SloupceRadku(radek).ChkoNp; }
QString TextMaloplosna(TLesniPlosnyPrvek& radek) { return SloupceRadku(radek).Maloplosna; }
QString TextNatura(TLesniPlosnyPrvek& radek) { return SloupceRadku(radek).Natura; }
int PocetRadkuOchrPrir(TLesniPlosnyPrvek& radek) { return SloupceRadku(radek).Radku; }

void InstallProtectionTexts()
{
    // The getters are overloaded for stand and row; the lambda's parameter type picks the right
    // one. The same property names are installed for both types.
    InstallReader<TPorost>("TextChkoNp", [](TPorost& e) { return TextChkoNp(e); });
    InstallReader<TPorost>("TextMaloplosna", [](TPorost& e) { return TextMaloplosna(e); });
    InstallReader<TPorost>("TextNatura", [](TPorost& e) { return TextNatura(e); });
    InstallReader<TPorost>("PocetRadkuOchrPrir", [](TPorost& e) { return qint32(PocetRadkuOchrPrir(e)); });
    InstallReader<TLesniPlosnyPrvek>("TextChkoNp", [](TLesniPlosnyPrvek& e) { return TextChkoNp(e); });
    InstallReader<TLesniPlosnyPrvek>("TextMaloplosna", [](TLesniPlosnyPrvek& e) { return TextMaloplosna(e); });
    InstallReader<TLesniPlosnyPrvek>("TextNatura", [](TLesniPlosnyPrvek& e) { return TextNatura(e); });
    InstallReader<TLesniPlosnyPrvek>("PocetRadkuOchrPrir",
                                     [](TLesniPlosnyPrvek& e) { return qint32(PocetRadkuOchrPrir(e)); });
}

} // namespace forest
