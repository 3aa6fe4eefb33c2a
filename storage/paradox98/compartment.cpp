#include "storage/paradox98/compartment.h"

#include "dialogs/utils/numberhelpers.h"
#include "dialogs/utils/texthelpers.h"
#include "forest/base/lesnimnozina.h"
#include "forest/base/vlastnosti.h"
#include "forest/model/korekce.h"
#include "forest/model/landrows.h"
#include "forest/model/operations.h"
#include "forest/model/sets.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "framework/kernel/propaccess.h"
#include "platform/db/convert.h"
#include "platform/db/rowvalues.h"
#include "platform/text/numbers.h"
#include "storage/paradox98/cislasloupcu.h"
#include "storage/paradox98/zpravynacitani.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/podkurou.h"
#include "storage/paradox98/sloupceprevody.h"
#include "storage/paradox98/tableset.h"
#include "storage/paradox98/textysloupcu.h"

#include <QHash>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <optional>
#include <unordered_map>
#include <vector>

namespace storage {

using forest::TObecnyLesniPrvek;
using framework::TElement;
using platform::db::EDatabaseError;
using platform::db::TRowValues;
using platform::db::TTable;

namespace {

const QString kId = QStringLiteral("ID");
const QString kVazba = QStringLiteral("VAZBA");
const QString kNavrh = QStringLiteral("NAVRH.DB");

// Columns whose property has another name.
struct TPrejmenovani {
    const char* Soubor;
    const char* Sloupec;
    const char* Vlastnost;
};
constexpr TPrejmenovani kPrejmenovani[] = {
    {"LHC.DB", "Puv_Dat", "PUVOD_DAT"},
    {"POROST.DB", "CIL_HS", "Cil_HS"},
    {"POROST.DB", "OLH", "OLH_98"},
    {"PS.DB", "OLH", "OLHi"},
    {"ETAZ.DB", "Metoda_zjisteni_zasoby", "M_Z_ZASOBY"},
    {"ETAZ.DB", "MZD", "MZDs"},
    {"DREVINA.DB", "PUVOD_DR", "DR_PUVOD"},
    {"DREVINA.DB", "STAV_ZPRAC", "DR_STAV_ZPRAC"},
    {"DREVINA.DB", "DR_ZAS_CELK", "DR_ZAS_CEL"},
    {"POSKOZ.DB", "Druh_poskozeni", "POSKOZ_D"},
    {"POSKOZ.DB", "Stupen_poskozeni", "POSKOZ_R"},
    {"PREKRYV.DB", "Ktg_str", "KATEGORIE"},
    {"POROST.DB", "KATEGORIE", "HlavniKATEGORIE"},
    {"POROST.DB", "ZVL_STATUS", "ZVL_STATUT"},
    {"ZvlSt.DB", "IZVL_STAT", "ZVL_STATUT"},
    {"OST_POZ.DB", "Vyuziti", "OP_DRUH"},
};

// Columns that the generic pass leaves to the code of their table. The
// kind of non-forest and other land is kept in its *_DRUH column; the
// two-letter column that the upgrades add beside it holds the same property
// and is left alone. Remaining land keeps its kind in that column.
bool JeZvlastni(const TTabulkaSady& t, const QString& sloupec)
{
    if (sloupec.compare(kId, Qt::CaseInsensitive) == 0 || sloupec.compare(kVazba, Qt::CaseInsensitive) == 0 ||
        sloupec.endsWith(QLatin1String("_br"), Qt::CaseInsensitive))
        return true;
    return t.Soubor != QLatin1String("OST_POZ.DB") &&
           sloupec.compare(QLatin1String("Vyuziti"), Qt::CaseInsensitive) == 0;
}

// Columns whose value belongs to rows of their own: the stand's category
// and status are those of its category and status rows. Columns the loader
// does not read are no values of the row either.
bool JeVlastnostiRadku(const TTabulkaSady& t, const QString& sloupec)
{
    if (t.Soubor == QLatin1String("POROST.DB") &&
        (sloupec == QLatin1String("ZVL_STATUS") || sloupec == QLatin1String("KATEGORIE")))
        return false;
    const TPrevodSloupce* prevod = PrevodSloupce(t.Soubor, sloupec);
    return !(prevod && prevod->JenZapis);
}

QString Vlastnost(const TTabulkaSady& t, const QString& sloupec)
{
    for (const TPrejmenovani& p : kPrejmenovani)
        if (t.Soubor == QLatin1String(p.Soubor) && sloupec.compare(QLatin1String(p.Sloupec), Qt::CaseInsensitive) == 0)
            return QLatin1String(p.Vlastnost);
    return sloupec;
}

// The child tables of a table of the set, found once for every name a
// table or a parent link of the set uses: the loader and the walks ask for
// them at every level of every compartment. A name no table links to as
// its parent has no child tables.
const std::vector<const TTabulkaSady*>& PodrizenePodleJmena(const TTabulkaSady& decl)
{
    auto klic = [](const QString& soubor) {
        const bool pripona = soubor.endsWith(QLatin1String(".db"), Qt::CaseInsensitive);
        return (pripona ? soubor.left(soubor.size() - 3) : soubor).toCaseFolded();
    };
    static const QHash<QString, std::vector<const TTabulkaSady*>> deti = [&klic] {
        QHash<QString, std::vector<const TTabulkaSady*>> h;
        for (const TTabulkaSady& t : TabulkySady()) {
            h.insert(klic(t.Soubor), PodrizeneTabulky(t.Soubor));
            if (!t.Rodic.isEmpty())
                h.insert(klic(t.Rodic), PodrizeneTabulky(t.Rodic));
        }
        return h;
    }();
    static const std::vector<const TTabulkaSady*> zadne;
    const auto it = deti.constFind(klic(decl.Soubor));
    return it == deti.cend() ? zadne : *it;
}

// A level of the tree below the compartment: its table and the set of its
// elements under the parent element.
struct TUroven {
    const char* Soubor;
    std::function<forest::TLesniMnozina*(TElement*)> Mnozina;
    bool BezKontroly; // names may repeat (SetNovyPrvekVzdy)
};

template <class P, class F>
std::function<forest::TLesniMnozina*(TElement*)> Z(F f)
{
    return [f](TElement* rodic) -> forest::TLesniMnozina* {
        auto* p = dynamic_cast<P*>(rodic);
        return p ? f(*p) : nullptr;
    };
}

const std::vector<TUroven>& Urovne()
{
    using namespace forest;
    static const std::vector<TUroven> urovne = {
        {"DILEC.DB", Z<TOddeleni>([](TOddeleni& e) { return e.DilecMN(); }), true},
        {"POROST.DB", Z<TDilec>([](TDilec& e) { return e.GetPorostMN(); }), false},
        {"PREKRYV.DB", Z<TPorost>([](TPorost& e) { return e.GetKategorie1MN(); }), false},
        {"ZvlSt.DB", Z<TPorost>([](TPorost& e) { return e.GetZvlStMN(); }), false},
        {"BEZLESI.DB", Z<TPorost>([](TPorost& e) { return e.GetBezlesiMN(); }), false},
        {"JINE_POZ.DB", Z<TPorost>([](TPorost& e) { return e.GetJinyPozemekMN(); }), true},
        {"OST_POZ.DB", Z<TPorost>([](TPorost& e) { return e.GetOstatniMN(); }), true},
        {"PS.DB", Z<TPorost>([](TPorost& e) { return e.GetPorostniSkupinaMN(); }), false},
        {"ETAZ.DB", Z<TPorostniSkupina>([](TPorostniSkupina& e) { return e.GetEtazMN(); }), false},
        {"DREVINA.DB", Z<TEtaz>([](TEtaz& e) { return e.GetDrevinaMN(); }), false},
        {"POSKOZ.DB", Z<TDrevina>([](TDrevina& e) { return e.PoskozeniMN(); }), false},
    };
    return urovne;
}

const TUroven* UrovenPodleJmena(const QString& soubor)
{
    for (const TUroven& u : Urovne())
        if (soubor.compare(QLatin1String(u.Soubor), Qt::CaseInsensitive) == 0)
            return &u;
    return nullptr;
}

// What the walks ask of every table at every element, found once for each
// declaration of the set (their places do not move): its child tables and
// its level. A declaration from elsewhere is looked up by its name.
struct TVztahyTabulky {
    const std::vector<const TTabulkaSady*>* Podrizene;
    const TUroven* Uroven;
};

const TVztahyTabulky* Vztahy(const TTabulkaSady& decl)
{
    static const std::unordered_map<const TTabulkaSady*, TVztahyTabulky> vztahy = [] {
        std::unordered_map<const TTabulkaSady*, TVztahyTabulky> m;
        for (const TTabulkaSady& t : TabulkySady())
            m.emplace(&t, TVztahyTabulky{&PodrizenePodleJmena(t), UrovenPodleJmena(t.Soubor)});
        return m;
    }();
    const auto it = vztahy.find(&decl);
    return it == vztahy.end() ? nullptr : &it->second;
}

const std::vector<const TTabulkaSady*>& Podrizene(const TTabulkaSady& decl)
{
    const TVztahyTabulky* v = Vztahy(decl);
    return v ? *v->Podrizene : PodrizenePodleJmena(decl);
}

const TUroven* UrovenTabulky(const TTabulkaSady& decl)
{
    const TVztahyTabulky* v = Vztahy(decl);
    return v ? v->Uroven : UrovenPodleJmena(decl.Soubor);
}

QString Text(const TTable& t, const QString& sloupec)
{
    platform::db::TField* f = t.FindField(sloupec);
    return f && !f->IsNull() ? f->AsString() : QString();
}

// The same of a row read at once; the column's whole number and number
// (FieldByName(...).AsInteger(), AsFloat()).
QString Text(const TRowValues& radek, const QString& sloupec)
{
    platform::db::TField* f = radek.Table().FindField(sloupec);
    return f && !radek.IsNull(f->Index()) ? radek.Text(f->Index()) : QString();
}

qint64 Cele(const TRowValues& radek, const QString& sloupec)
{
    return radek.Integer(radek.Table().FieldByName(sloupec).Index());
}

double Desetinne(const TRowValues& radek, const QString& sloupec)
{
    return radek.Float(radek.Table().FieldByName(sloupec).Index());
}

// The columns of a table layout matched to their properties: which field
// (by position) holds which property. A layout is matched once and kept for
// every later compartment whose table has the same fields, so a compartment
// only picks its fields by position.
struct TRozvrhSloupcu {
    struct TSloupec {
        int Pole; // the field's position in the table
        QString Vlastnost;
        const TSloupecSady* Sloupec; // its declaration (type and size)
        // The property's description in the class of the last element the
        // column went into (the rows of a table fill elements of one class):
        // a row sets its values without looking their names up.
        mutable framework::TClassRef Trida = nullptr;
        mutable const framework::TPropInfo* Info = nullptr;
        // Whether the empty text changes a fresh element of that class (as
        // the storey's MZDs, unset by it); found at the first empty column.
        mutable std::optional<bool> PrazdnyMeni = std::nullopt;
        const framework::TPropInfo* VlastnostPrvku(const TObecnyLesniPrvek& prvek) const
        {
            if (&prvek.ClassInfo() != Trida) {
                Trida = &prvek.ClassInfo();
                Info = Trida->FindPropInfo(Vlastnost);
                PrazdnyMeni.reset();
            }
            return Info;
        }
        const TPrevodSloupce* Prevod = nullptr; // how its value changes on the way
    };
    std::vector<TSloupec> Hodnoty; // value columns and their properties
    std::vector<TSloupec> Barvy;   // _br columns and the cells they colour
};

TRozvrhSloupcu RozvrhSloupcu(const TTabulkaSady& decl, const TTable& t)
{
    TRozvrhSloupcu r;
    for (const TSloupecSady& s : decl.Sloupce) {
        platform::db::TField* f = t.FindField(s.Jmeno);
        if (!f)
            continue;
        if (s.Jmeno.endsWith(QLatin1String("_br"), Qt::CaseInsensitive))
            r.Barvy.push_back({f->Index(), Vlastnost(decl, s.Jmeno.left(s.Jmeno.size() - 3)), &s});
        else if (!JeZvlastni(decl, s.Jmeno)) {
            r.Hodnoty.push_back({f->Index(), Vlastnost(decl, s.Jmeno), &s});
            r.Hodnoty.back().Prevod = PrevodSloupce(decl.Soubor, s.Jmeno);
        }
    }
    return r;
}

// The match of a declared table to the fields an open table has, looked up
// by the field names in order. Kept per thread, so the remembered classes
// and properties are never shared between threads; there are only as many
// entries as layouts met (a set before and after its upgrades).
const TRozvrhSloupcu& Rozvrh(const TTabulkaSady& decl, const TTable& t)
{
    QString pole;
    for (int i = 0; i < t.FieldCount(); ++i)
        pole += t.Fields(i).FieldName() + QLatin1Char('\n');
    thread_local std::map<std::pair<const TTabulkaSady*, QString>, TRozvrhSloupcu> rozvrhy;
    auto klic = std::make_pair(&decl, std::move(pole));
    auto it = rozvrhy.find(klic);
    if (it == rozvrhy.end())
        it = rozvrhy.emplace(std::move(klic), RozvrhSloupcu(decl, t)).first;
    return it->second;
}

// The layout's columns as the fields of one open table.
struct TMapaSloupcu {
    struct THodnota {
        platform::db::TField* Pole;
        const TRozvrhSloupcu::TSloupec* Sloupec;
    };
    std::vector<THodnota> Hodnoty;
    std::vector<THodnota> Barvy;
};

TMapaSloupcu MapujSloupce(const TTabulkaSady& decl, const TTable& t)
{
    const TRozvrhSloupcu& r = Rozvrh(decl, t);
    TMapaSloupcu m;
    m.Hodnoty.reserve(r.Hodnoty.size());
    for (const TRozvrhSloupcu::TSloupec& s : r.Hodnoty)
        m.Hodnoty.push_back({&t.Fields(s.Pole), &s});
    for (const TRozvrhSloupcu::TSloupec& s : r.Barvy)
        m.Barvy.push_back({&t.Fields(s.Pole), &s});
    return m;
}

// The columns of an open table as its fields, matched once and kept while
// the table keeps its fields (its field serial): the loaders and savers ask
// for them at every row. Kept per thread, like the layouts.
const TMapaSloupcu& Mapa(const TTabulkaSady& decl, const TTable& t)
{
    struct TZaznam {
        quint64 Serial = 0;
        TMapaSloupcu Mapa;
    };
    thread_local std::map<std::pair<const TTabulkaSady*, const TTable*>, TZaznam> mapy;
    // Tables closed long ago leave their entries; a program that opens many
    // sets starts the matches afresh now and then. No caller keeps a match
    // across a call of this function.
    constexpr size_t kNejvice = 256;
    if (mapy.size() >= kNejvice && !mapy.contains({&decl, &t}))
        mapy.clear();
    TZaznam& z = mapy[{&decl, &t}];
    if (z.Serial != t.FieldsSerial() || z.Serial == 0) {
        z.Mapa = MapujSloupce(decl, t);
        z.Serial = t.FieldsSerial();
    }
    return z.Mapa;
}

// Integer columns and integer properties pass their values as numbers: the
// same number their text would give, without writing and reading the text.
bool CelociselnePole(const platform::db::TField& f)
{
    using platform::db::TFieldType;
    return f.DataType() == TFieldType::ftSmallint || f.DataType() == TFieldType::ftInteger ||
           f.DataType() == TFieldType::ftAutoInc;
}

bool CelociselnaVlastnost(const framework::TPropInfo& info)
{
    return info.Kind == framework::TTypeKind::tkInteger || info.Kind == framework::TTypeKind::tkInt64;
}

bool DesetinnePole(const platform::db::TField& f) { return f.DataType() == platform::db::TFieldType::ftFloat; }

bool DesetinnaVlastnost(const framework::TPropInfo& info) { return info.Kind == framework::TTypeKind::tkFloat; }

// Sets the property from the column's number without its text, made by
// `cislem` (the column's conversion) when given. False when the value goes
// the text way: a number only its text tells, or one the property refuses
// (the text way reports it).
bool NastavCislem(std::optional<framework::TPropValue> (*cislem)(const framework::TPropValue&),
                  std::optional<framework::TPropValue> cislo, const framework::TPropInfo& info, TObecnyLesniPrvek& prvek)
{
    if (cislo && cislem)
        cislo = cislem(*cislo);
    const std::optional<framework::TPropValue> hodnota = cislo ? HodnotaProVlastnost(*cislo, info) : std::nullopt;
    if (!hodnota)
        return false;
    try {
        framework::SetPropValue(prvek, info, *hodnota);
        return true;
    } catch (...) {
        return false;
    }
}

// Sets the property `vlastnost` from the column `sloupec` of the row on
// which `t` stands as SetPropertyAsString sets it from the column's text
// read by `cti` (when given): a number without its text where NastavCislem
// can (converted by `cislem`, as `cti` converts its text). An empty column
// gives the empty text, which is left out with `bezPrazdneho`.
void NastavZeSloupce(TObecnyLesniPrvek& prvek, const QString& vlastnost, const TRowValues& radek, const QString& sloupec,
                     bool bezPrazdneho = false, QString (*cti)(const QString&) = nullptr,
                     std::optional<framework::TPropValue> (*cislem)(const framework::TPropValue&) = nullptr)
{
    const platform::db::TField* pole = radek.Table().FindField(sloupec);
    const bool prazdny = !pole || radek.IsNull(pole->Index());
    if (!prazdny && (!cti || cislem))
        if (const framework::TPropInfo* info = prvek.ClassInfo().FindPropInfo(vlastnost);
            info && NastavCislem(cislem, CisloPole(*pole, radek), *info, prvek))
            return;
    const QString hodnota = prazdny ? QString() : radek.Text(pole->Index());
    const QString text = cti ? cti(hodnota) : hodnota;
    if (!(bezPrazdneho && text.isEmpty()))
        prvek.SetPropertyAsString(vlastnost, text);
}

// The generic pass: every value column into its property, then the colours.
// A cell's colour from its _br column; an empty column leaves the cell.
void CtiBarvu(const TRowValues& radek, int pole, TObecnyLesniPrvek& prvek, const QString& vlastnost)
{
    if (radek.IsNull(pole))
        return;
    prvek.ZajistiVlastnosti();
    forest::NastavBarvuVlastnosti(&prvek, vlastnost, forest::CisloNaBarvu(qint32(radek.Integer(pole)), forest::clInfoBk));
}

// The number a _br column keeps for a cell's colour; none for the default
// colour (the column then stays as it is).
std::optional<qint32> CisloBarvy(TObecnyLesniPrvek& prvek, const QString& vlastnost)
{
    const forest::TBarva barva = forest::BarvaVlastnosti(&prvek, vlastnost);
    if (barva == forest::cl3DLight)
        return std::nullopt;
    return forest::BarvaNaCislo(barva);
}

bool TextovaVlastnost(const framework::TPropInfo& info)
{
    using framework::TTypeKind;
    return info.Kind == TTypeKind::tkString || info.Kind == TTypeKind::tkLString || info.Kind == TTypeKind::tkWString ||
           info.Kind == TTypeKind::tkChar || info.Kind == TTypeKind::tkWChar;
}

// An empty column reads as its empty text: a text property takes it (so
// a value whose empty text means unset, as the storey's MZDs, is unset and
// is written back empty); a number keeps the value it was made with, which
// is what an empty number means. The elements are read fresh, so a column
// whose empty text left the first element as it was is not set again.
void CtiPrazdnySloupec(const TRozvrhSloupcu::TSloupec& s, const framework::TPropInfo& info, TObecnyLesniPrvek& prvek)
{
    if (s.PrazdnyMeni == false)
        return;
    const QString text = s.Prevod && s.Prevod->Cti ? s.Prevod->Cti(QString()) : QString();
    if (text.isEmpty() && !TextovaVlastnost(info)) {
        s.PrazdnyMeni = false;
        return;
    }
    if (s.PrazdnyMeni) {
        framework::SetPropInfoText(&prvek, info, text);
        return;
    }
    const QString pred = framework::GetPropInfoText(&prvek, info);
    framework::SetPropInfoText(&prvek, info, text);
    s.PrazdnyMeni = framework::GetPropInfoText(&prvek, info) != pred;
}

void CtiSloupce(const TMapaSloupcu& m, const TRowValues& radek, TObecnyLesniPrvek& prvek, bool bezBarev)
{
    // The forest elements take their values by name as their class
    // describes them (they override neither look-up nor setter by name).
    for (const TMapaSloupcu::THodnota& h : m.Hodnoty) {
        const TPrevodSloupce* prevod = h.Sloupec->Prevod;
        if (prevod && prevod->JenZapis)
            continue;
        const framework::TPropInfo* info = h.Sloupec->VlastnostPrvku(prvek);
        if (!info)
            continue;
        try {
            const int pole = h.Pole->Index();
            if (radek.IsNull(pole)) {
                CtiPrazdnySloupec(*h.Sloupec, *info, prvek);
                continue;
            }
            const auto text = [&] { return radek.Text(pole); };
            if (prevod && prevod->Cti) {
                if (!(prevod->CtiCislo && NastavCislem(prevod->CtiCislo, CisloPole(*h.Pole, radek), *info, prvek)))
                    framework::SetPropInfoText(&prvek, *info, prevod->Cti(text()));
                continue;
            }
            if (!NastavCislem(nullptr, CisloPole(*h.Pole, radek), *info, prvek))
                framework::SetPropInfoText(&prvek, *info, text());
        } catch (const std::exception&) {
            // A value the property refuses is left as it was.
        }
    }
    if (bezBarev)
        return;
    for (const TMapaSloupcu::THodnota& b : m.Barvy)
        CtiBarvu(radek, b.Pole->Index(), prvek, b.Sloupec->Vlastnost);
}

void CtiSloupce(const TTabulkaSady& decl, TTable& t, TObecnyLesniPrvek& prvek, bool bezBarev)
{
    NactiChybejiciSloupce(decl.Soubor, t, prvek);
    TRowValues radek;
    radek.Read(t);
    CtiSloupce(Mapa(decl, t), radek, prvek, bezBarev);
}

// Stores the property's number made by `cislem` (the column's conversion)
// without their texts. False when the value goes the text way.
bool ZapisCislem(std::optional<framework::TPropValue> (*cislem)(TObecnyLesniPrvek&, const framework::TPropValue&),
                 TObecnyLesniPrvek& prvek, const framework::TPropInfo& info, platform::db::TField& pole)
{
    const std::optional<framework::TPropValue> cislo = CisloVlastnosti(prvek, info);
    const std::optional<framework::TPropValue> ulozit = cislo ? cislem(prvek, *cislo) : std::nullopt;
    if (!ulozit)
        return false;
    if (std::holds_alternative<std::monostate>(*ulozit))
        return true; // the column stays as it is
    return UlozCislo(pole, *ulozit);
}

// Every value column the element has a property for from that property
// (a text longer than its column is refused, ZapisText), then the colours
// that are not the default.
void ZapisSloupce(const TTabulkaSady& decl, TTable& t, TObecnyLesniPrvek& prvek, bool bezBarev)
{
    const TMapaSloupcu& m = Mapa(decl, t);
    for (const TMapaSloupcu::THodnota& h : m.Hodnoty) {
        const framework::TPropInfo* info = h.Sloupec->VlastnostPrvku(prvek);
        if (!info)
            continue;
        if (const TPrevodSloupce* prevod = h.Sloupec->Prevod; prevod && prevod->Zapis) {
            if (prevod->ZapisCislo && ZapisCislem(prevod->ZapisCislo, prvek, *info, *h.Pole))
                continue;
            if (const std::optional<QString> text = prevod->Zapis(prvek, framework::GetPropInfoText(&prvek, *info)))
                ZapisText(*h.Pole, *text);
            continue;
        }
        const bool celociselne = CelociselnePole(*h.Pole) && CelociselnaVlastnost(*info);
        if (celociselne || (DesetinnePole(*h.Pole) && DesetinnaVlastnost(*info))) {
            framework::TPropValue hodnota;
            try {
                hodnota = framework::GetPropValue(prvek, *info);
            } catch (...) {
                // A reader that fails goes the way of the text, which marks it.
            }
            if (const qint64* cislo = std::get_if<qint64>(&hodnota); cislo && celociselne) {
                h.Pole->SetAsInteger(*cislo);
                continue;
            }
            if (const double* x = std::get_if<double>(&hodnota); x && !celociselne) {
                if (const std::optional<double> presText = platform::GeneralFormValue(*x)) {
                    h.Pole->SetAsFloat(*presText);
                    continue;
                }
                // The text of the value already read: a computed reader
                // is not asked twice.
                h.Pole->SetAsString(platform::FormatGeneral(*x, 15));
                continue;
            }
        }
        ZapisText(*h.Pole, framework::GetPropInfoText(&prvek, *info));
    }
    if (bezBarev)
        return;
    for (const TMapaSloupcu::THodnota& b : m.Barvy)
        if (const std::optional<qint32> cislo = CisloBarvy(prvek, b.Sloupec->Vlastnost))
            b.Pole->SetAsInteger(*cislo);
}

// The primary key of the row on which `t` stands.
QVariantList KlicRadku(const TTable& t)
{
    return t.IndexFieldValues();
}

// The values of the row on which `t` stands (or of its edit), in field order.
std::vector<QVariant> HodnotyRadku(const TTable& t)
{
    std::vector<QVariant> hodnoty;
    hodnoty.reserve(size_t(t.FieldCount()));
    for (int i = 0; i < t.FieldCount(); ++i)
        hodnoty.push_back(t.Fields(i).Value());
    return hodnoty;
}

bool PrazdnaHodnota(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString: return v.toString().trimmed().isEmpty();
    case QMetaType::Bool: return !v.toBool();
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short: return v.toDouble() == 0;
    default: return false;
    }
}

// Two values of one field the same (an empty value is one value).
bool StejnaHodnota(const QVariant& a, const QVariant& b)
{
    const bool prazdnaA = !a.isValid() || a.isNull(), prazdnaB = !b.isValid() || b.isNull();
    return prazdnaA || prazdnaB ? prazdnaA == prazdnaB : a == b;
}

// Whether `ted`, written from a program's objects into a field of this
// type, is the value `znamy` that the program read there: the same, both
// empty (a null field is read as 0, "" or false), a number the saver keeps
// to 15 significant digits, a text but for its trailing blanks.
bool JakoNacteno(platform::db::TFieldType typ, const QVariant& znamy, const QVariant& ted)
{
    using platform::db::TFieldType;
    if (StejnaHodnota(znamy, ted) || (PrazdnaHodnota(znamy) && PrazdnaHodnota(ted)))
        return true;
    if (!znamy.isValid() || znamy.isNull() || !ted.isValid() || ted.isNull())
        return false;
    if (typ == TFieldType::ftFloat) {
        const std::optional<double> zapsal = platform::GeneralFormValue(znamy.toDouble());
        return zapsal && *zapsal == ted.toDouble();
    }
    if (typ == TFieldType::ftString) {
        const auto bezKoncovychMezer = [](QString text) {
            while (text.endsWith(QLatin1Char(' ')))
                text.chop(1);
            return text;
        };
        return bezKoncovychMezer(znamy.toString()) == bezKoncovychMezer(ted.toString());
    }
    return false;
}

void NastavRozsah(TTable& t, const QVariant& vazba)
{
    t.SetRange({vazba}, {vazba});
    t.First();
}

// Members of a set that are elements of its class, in order.
std::vector<TObecnyLesniPrvek*> Cleny(forest::TLesniMnozina* mn)
{
    std::vector<TObecnyLesniPrvek*> cleny;
    if (!mn)
        return cleny;
    for (int i = 0; i < mn->Count(); ++i) {
        TElement* e = mn->Element(i);
        if (e && e->InheritsFrom(mn->TridaPrvku()))
            if (auto* p = dynamic_cast<TObecnyLesniPrvek*>(e))
                cleny.push_back(p);
    }
    return cleny;
}

class TNacitac {
public:
    // `pamatovat`: every row read is remembered in the module (TOvr98::PamatujRadek).
    TNacitac(TOvr98& ovr, bool bezBarev, QStringList& zpravy, bool pamatovat)
        : ovr_(ovr), bezBarev_(bezBarev), zpravy_(zpravy), pamatovat_(pamatovat)
    {
    }

    // Reads the rows of every child table of `decl` below the row `id`
    // into the sets of `rodic`.
    void Deti(const TTabulkaSady& decl, qint32 id, TObecnyLesniPrvek& rodic) { Deti(decl, {{id, &rodic}}); }

    // The elements that loading changed after reading them (a status that
    // took the code of the stand row): they stay edited after the load.
    const std::vector<TObecnyLesniPrvek*>& Upravene() const { return upravene_; }

private:
    using TRodice = std::vector<std::pair<qint32, TObecnyLesniPrvek*>>;

    // Reads one level below all the `rodice` (rows of `decl`) at once: each
    // child table is read in a few ranges over the parents' IDs rather than
    // in one range per parent, and each row goes to its parent's set.
    void Deti(const TTabulkaSady& decl, const TRodice& rodice)
    {
        if (rodice.empty())
            return;
        for (const TTabulkaSady* dite : Podrizene(decl)) {
            if (dite->Soubor == kNavrh)
                continue; // after the species, below
            if (dite->Soubor == QLatin1String("POR_POZN.DB") || dite->Soubor == QLatin1String("PS_POZN.DB")) {
                Poznamky(*dite, rodice);
                continue;
            }
            const TUroven* u = UrovenTabulky(*dite);
            if (!u)
                continue;
            TRodice nactene;
            ProjdiRadky(ovr_.Tabulka(dite->Soubor), rodice, [&](TTable& t, TObecnyLesniPrvek& rodic, qint32 vazba) {
                forest::TLesniMnozina* mnozina = u->Mnozina(&rodic);
                if (!mnozina)
                    return;
                if (TObecnyLesniPrvek* prvek = Radek(*dite, *u, t, *mnozina, rodic, vazba))
                    nactene.emplace_back(prvek->RId(), prvek);
            });
            if (dite->Soubor == QLatin1String("ZvlSt.DB"))
                for (const auto& [id, porost] : rodice)
                    SlucStatusy(*porost);
            if (dite->Citac.size())
                Deti(*dite, nactene);
        }
        if (decl.Soubor == QLatin1String("ETAZ.DB"))
            Navrhy(rodice);
    }

    // Calls `f` for every row of `t` whose VAZBA is one of the parents' IDs,
    // with its parent and that ID, in the table's key order. The parents' IDs are split into runs without
    // large gaps, one range per run, so scattered IDs never make a range
    // span rows of other parents in bulk. A table ordered by VAZBA first is
    // read from a run's first row until its VAZBA passes the run's last ID
    // (the range's end is not looked up).
    template <typename F>
    void ProjdiRadky(TTable& t, const TRodice& rodice, F&& f)
    {
        constexpr qint32 kMezera = 64;
        std::map<qint32, TObecnyLesniPrvek*> podleId;
        for (const auto& [id, rodic] : rodice)
            podleId.emplace(id, rodic);
        const QStringList klic = t.IndexFieldList();
        const bool odVazby = !klic.isEmpty() && klic.first().compare(kVazba, Qt::CaseInsensitive) == 0;
        const int vazba = t.FieldByName(kVazba).Index();
        for (auto it = podleId.begin(); it != podleId.end();) {
            auto konec = std::next(it);
            qint32 posledni = it->first;
            while (konec != podleId.end() && konec->first - posledni <= kMezera)
                posledni = (konec++)->first;
            t.SetRange({it->first}, odVazby ? QVariantList() : QVariantList{posledni});
            t.First();
            for (; !t.Eof(); t.Next()) {
                radek_.Read(t);
                if (odVazby)
                    if (const std::optional<double> v = radek_.Number(vazba); !v || *v > posledni)
                        break;
                if (auto rodic = podleId.find(qint32(radek_.Integer(vazba))); rodic != podleId.end()) {
                    if (pamatovat_)
                        ovr_.PamatujRadek(t.TableName(), KlicRadku(t), HodnotyRadku(t));
                    f(t, *rodic->second, rodic->first);
                }
            }
            t.CancelRange();
            it = konec;
        }
    }

    TObecnyLesniPrvek* Radek(const TTabulkaSady& decl, const TUroven& u, TTable& t, forest::TLesniMnozina& mnozina,
                             TObecnyLesniPrvek& rodic, qint32 vazba)
    {
        const TRowValues& radek = radek_;
        const QString oznaceni = Text(radek, decl.Oznaceni).trimmed();
        // Where the row lies, for the messages only.
        auto kde = [&rodic] { return rodic.GetPropertyAsString(QStringLiteral("CeleOznaceni")); };
        if (decl.Soubor == QLatin1String("POSKOZ.DB") && Cele(radek, QStringLiteral("Druh_poskozeni")) == 0 &&
            Cele(radek, QStringLiteral("Stupen_poskozeni")) == 0)
            return nullptr; // an empty damage row
        if (decl.Soubor == QLatin1String("BEZLESI.DB") && oznaceni.toInt() == 0) {
            zpravy_ << ZpravaChybnehoBezlesi(kde());
            return nullptr;
        }
        TElement* prvek = nullptr;
        if (u.BezKontroly) {
            mnozina.SetNovyPrvekVzdy(oznaceni);
            prvek = mnozina.AktualniPrvek();
        } else {
            // The code setter pads a species' name, so its repetition is
            // found by the code itself. A status row fills the status that
            // the stand row made.
            TElement* jiny = nullptr;
            if (decl.Soubor == QLatin1String("ZvlSt.DB"))
                jiny = StatusRadkuPorostu(mnozina, oznaceni, prvek);
            if (decl.Soubor == QLatin1String("DREVINA.DB"))
                for (TObecnyLesniPrvek* clen : Cleny(&mnozina))
                    if (!jiny && clen->GetPropertyAsString(decl.Oznaceni).trimmed() == oznaceni)
                        jiny = clen;
            if (!jiny && !prvek) {
                mnozina.SetNovyPrvek(oznaceni);
                prvek = mnozina.AktualniPrvek();
                // A repeated non-forest number loads under the number and the
                // first free letter ("5a", "5b", ...).
                for (char c = 'a'; !prvek && c <= 'z' && decl.Soubor == QLatin1String("BEZLESI.DB"); ++c) {
                    mnozina.SetNovyPrvek(oznaceni + QLatin1Char(c));
                    prvek = mnozina.AktualniPrvek();
                }
            } else if (jiny && decl.Soubor == QLatin1String("DREVINA.DB") &&
                       (Cele(radek, QStringLiteral("PROC_SOUS")) == 100 ||
                        jiny->GetPropertyAsInteger(QStringLiteral("PROC_SOUS")) == 100)) {
                // A species and its dead standing part (PROC_SOUS 100) share a code.
                mnozina.SetNovyPrvekVzdy(oznaceni + QStringLiteral("s"));
                prvek = mnozina.AktualniPrvek();
            }
        }
        auto* e = dynamic_cast<TObecnyLesniPrvek*>(prvek);
        if (!e) {
            zpravy_ << ZpravaOpakovani(decl.Soubor, kde(), oznaceni, vazba,
                                       decl.Citac.isEmpty() ? 0 : qint32(Cele(radek, kId)));
            return nullptr;
        }
        try {
            CtiSloupce(Mapa(decl, t), radek, *e, bezBarev_);
            if (decl.Soubor == QLatin1String("DREVINA.DB"))
                PodKurou(radek, *e);
            if (decl.Soubor == QLatin1String("POROST.DB"))
                StatusZPorostu(*e);
        } catch (const std::exception&) {
            // The rows that have a message of their own keep what was read
            // and loading goes on; the others stop the load.
            const QString zprava = ZpravaChybyNacteni(decl.Soubor, e->GetPropertyAsString(QStringLiteral("CeleOznaceni")));
            if (zprava.isEmpty())
                throw;
            zpravy_ << zprava;
        }
        e->SetRId(decl.Citac.isEmpty() ? 0 : qint32(Cele(radek, kId)));
        e->SetVazba(vazba);
        e->SetPuvodni_oznaceni(oznaceni);
        e->SetBylEditovan(false);
        return e;
    }

    // The status of the stand's code `oznaceni`, when the stand has one: the
    // one that the stand row made and no status row has filled yet is
    // `prvek`, the row is read into it; another one is a repetition.
    static TElement* StatusRadkuPorostu(forest::TLesniMnozina& mnozina, const QString& oznaceni, TElement*& prvek)
    {
        for (TObecnyLesniPrvek* s : Cleny(&mnozina))
            if (dialogs::DeleteSpaces(s->GetPropertyAsString(QStringLiteral("ZVL_STATUT")))
                    .compare(dialogs::DeleteSpaces(oznaceni), Qt::CaseInsensitive) == 0) {
                if (s->BylNoveVytvoren()) {
                    prvek = s;
                    mnozina.SetAktualniPrvek(s);
                    return nullptr;
                }
                return s;
            }
        return nullptr;
    }

    // The status that the stand row's ZVL_STATUS made is the stand's own.
    void StatusZPorostu(TObecnyLesniPrvek& porost)
    {
        auto* p = dynamic_cast<forest::TPorost*>(&porost);
        if (!p)
            return;
        const std::vector<TObecnyLesniPrvek*> statusy = Cleny(p->GetZvlStMN());
        if (statusy.size() == 1)
            statusy.front()->SetPropertyAsBoolean(QStringLiteral("Z_Porostu"), true);
        else if (statusy.size() > 1)
            zpravy_ << QStringLiteral(" V porostu ") + porost.GetPropertyAsString(QStringLiteral("CeleOznaceni")) +
                           QStringLiteral(" už jsou zvláštní statuty.");
    }

    // After the status rows of a stand: a status that the stand row named
    // and no row holds gives its code to the next status, which replaces
    // it (the stand and that status are then edited); the statuses are then
    // put in the order of their numbers. A failure here loses nothing that
    // was read, so it is not reported.
    void SlucStatusy(TObecnyLesniPrvek& porost)
    {
        auto* p = dynamic_cast<forest::TPorost*>(&porost);
        if (!p)
            return;
        try {
            const std::vector<TObecnyLesniPrvek*> statusy = Cleny(p->GetZvlStMN());
            if (statusy.size() >= 2 && statusy.front()->BylNoveVytvoren()) {
                const QString kod = statusy.front()->GetPropertyAsString(QStringLiteral("ZVL_STATUT"));
                delete statusy.front();
                statusy[1]->SetPropertyAsString(QStringLiteral("ZVL_STATUT"), kod);
                statusy[1]->SetBylEditovan(true);
                porost.SetBylEditovan(true);
                upravene_.push_back(statusy[1]);
                upravene_.push_back(&porost);
            }
            forest::ProvedOperaci(*p->GetZvlStMN(), QStringLiteral("SetridDleCislaZvlSt"));
        } catch (const std::exception&) {
        }
    }

    // Values stored under bark (STAV_ZPRAC holds the rounding remainder + 5)
    // read over bark: the volume of column `sloupec` with its remainder, the
    // volume per hectare of `sloupecHa` without.
    static void NadKurouZRadku(const TRowValues& radek, TObecnyLesniPrvek& e, const QString& stav, const char* sloupec,
                               const char* vlastnost, const char* sloupecHa, const char* vlastnostHa)
    {
        if (dialogs::DigitsToInt(stav) == 0)
            return;
        const QString dr = e.GetPropertyAsString(QStringLiteral("DR_ZKR"));
        const auto ulozeno = [&radek](const char* s) { return qint32(Desetinne(radek, QLatin1String(s)) + 0.5); };
        e.SetPropertyAsInteger(QLatin1String(vlastnost), NadKurou(ulozeno(sloupec), stav, dr));
        if (sloupecHa)
            e.SetPropertyAsInteger(QLatin1String(vlastnostHa), NadKurouNaHa(ulozeno(sloupecHa), stav, dr));
    }

    // The species' stocks.
    static void PodKurou(const TRowValues& radek, TObecnyLesniPrvek& e)
    {
        NadKurouZRadku(radek, e, Text(radek, QStringLiteral("STAV_ZPRAC")), "DR_ZAS_CELK", "DR_ZAS_CEL", "DR_ZAS_HA",
                       "DR_ZAS_HA");
    }

    // The cells a thinning or felling row colours: the species' volume (and
    // for a thinning its share and volume per hectare); a felling entered
    // by area and volume ("2") or by area alone ("3") marks what was typed.
    static void BarvyTezby(const TRowValues& radek, TObecnyLesniPrvek& etaz, TObecnyLesniPrvek& drevina, bool tv)
    {
        const auto barva = [&radek](TObecnyLesniPrvek& prvek, const char* vlastnost, const char* sloupec) {
            if (const platform::db::TField* pole = radek.Table().FindField(QLatin1String(sloupec)))
                CtiBarvu(radek, pole->Index(), prvek, QLatin1String(vlastnost));
        };
        if (tv) {
            barva(drevina, "DR_TV", "N_Objem_br");
            barva(drevina, "N_ProcentoTV", "N_Procento_br");
            barva(drevina, "N_ObjemHaTV", "N_ObjemHa_br");
            return;
        }
        barva(drevina, "DR_TO", "N_Objem_br");
        const QString zpusob = Text(radek, QStringLiteral("ZpZadTV")).trimmed();
        if (zpusob == QLatin1String("2") || zpusob == QLatin1String("3")) {
            etaz.ZajistiVlastnosti();
            forest::NastavBarvuVlastnosti(&etaz, QStringLiteral("TO_P_Zevlo"), forest::clAqua);
        }
        if (zpusob == QLatin1String("2")) {
            drevina.ZajistiVlastnosti();
            forest::NastavBarvuVlastnosti(&drevina, QStringLiteral("DR_TO"), forest::clAqua);
        }
    }

    // The volumes of a thinning or felling row, as the species' stocks; the
    // species records the row's remainder.
    static void ObjemyPodKurou(const TRowValues& radek, TObecnyLesniPrvek& drevina, bool tv)
    {
        const QString stav = Text(radek, QStringLiteral("STAV_ZPRAC"));
        drevina.SetPropertyAsString(tv ? QStringLiteral("TV_STAV_ZPRAC") : QStringLiteral("TO_STAV_ZPRAC"), stav);
        NadKurouZRadku(radek, drevina, stav, "N_Objem", tv ? "DR_TV" : "DR_TO", tv ? "N_ObjemHa" : nullptr, "N_ObjemHaTV");
    }

    // The note rows of each parent, a line continued in further rows
    // joined back (RadkyZPoznamek98).
    void Poznamky(const TTabulkaSady& decl, const TRodice& rodice)
    {
        std::map<TObecnyLesniPrvek*, std::vector<TRadekPoznamky>> radkyRodicu;
        ProjdiRadky(ovr_.Tabulka(decl.Soubor), rodice, [&](TTable&, TObecnyLesniPrvek& rodic, qint32) {
            radkyRodicu[&rodic].push_back({qint32(Cele(radek_, kId)), Text(radek_, QStringLiteral("POZNAMKA"))});
        });
        for (auto& [rodic, radky] : radkyRodicu)
            Poznamka(decl, RadkyZPoznamek98(std::move(radky)), *rodic);
    }

    static void Poznamka(const TTabulkaSady& decl, const QStringList& radky, TObecnyLesniPrvek& rodic)
    {
        const QString vlastnost = decl.Soubor == QLatin1String("PS_POZN.DB") ? QStringLiteral("PSK_TEXT")
                                                                             : QStringLiteral("POR_TEXT");
        if (auto* porost = dynamic_cast<forest::TPorost*>(&rodic))
            porost->PorText()->Lines = radky;
        else if (rodic.HasProperty(vlastnost))
            rodic.SetPropertyAsString(vlastnost, radky.join(QLatin1Char('\n')));
    }

    // The proposal rows of a storey: cleaning, thinning and felling into the
    // storey and its species, afforestation rows as elements.
    void Navrhy(const TRodice& etaze)
    {
        std::map<TObecnyLesniPrvek*, std::map<QString, int>> poradi; // pairs a species' rows by position
        // The species that a felling row of their storey names, by storey.
        std::map<TObecnyLesniPrvek*, std::set<TObecnyLesniPrvek*>> sTezbouObnovni;
        ProjdiRadky(ovr_.Tabulka(kNavrh), etaze, [&](TTable&, TObecnyLesniPrvek& etaz, qint32 vazba) {
            if (auto* e = dynamic_cast<forest::TEtaz*>(&etaz))
                if (TObecnyLesniPrvek* drevina = Navrh(radek_, e, vazba, poradi[&etaz]);
                    int(Cele(radek_, QStringLiteral("N_Druh_vykonu"))) == 10)
                    sTezbouObnovni[&etaz].insert(drevina);
        });
        // A storey with a felling has a felling row for every species.
        for (const auto& [etaz, dreviny] : sTezbouObnovni)
            if (auto* e = dynamic_cast<forest::TEtaz*>(etaz))
                for (TObecnyLesniPrvek* d : Cleny(e->GetDrevinaMN()))
                    if (!dreviny.count(d))
                        zpravy_ << d->GetPropertyAsString(QStringLiteral("CeleOznaceni")) +
                                       QStringLiteral(" chybí v TO dřevina. Zruš TO a navrhni jej znovu.");
        for (const auto& [id, etaz] : etaze)
            if (dynamic_cast<forest::TEtaz*>(etaz))
                etaz->SetBylEditovan(false);
    }

    // One proposal row of the storey `e`; answers the species a thinning or
    // felling row went to (nullptr for none or another kind of row).
    TObecnyLesniPrvek* Navrh(const TRowValues& radek, forest::TEtaz* e, qint32 vazba, std::map<QString, int>& poradi)
    {
        TObecnyLesniPrvek& etaz = *e;
        const int druh = int(Cele(radek, QStringLiteral("N_Druh_vykonu")));
        const QString dr = Text(radek, QStringLiteral("N_Zkratka_dreviny")).trimmed();
        const QString kPlocha = QStringLiteral("N_Plocha");
        // The area to 6 decimals, as the generic pass reads areas.
        auto plochaDo = [&](TObecnyLesniPrvek& prvek, const char* vlastnost, bool bezPrazdne) {
            NastavZeSloupce(prvek, QLatin1String(vlastnost), radek, kPlocha, bezPrazdne, NaSestDesetin, SestDesetinCislem);
        };
        auto nastav = [&](const char* vlastnost, const QString& hodnota) {
            if (!hodnota.isEmpty())
                etaz.SetPropertyAsString(QLatin1String(vlastnost), hodnota);
        };
        const QString kPocet = QStringLiteral("Pocet_Zasahu");
        if (druh == 12) {
            plochaDo(etaz, "PRO_P", true);
            nastav("PRO_NAL", Text(radek, QStringLiteral("N_Nalehavost")).trimmed());
            NastavZeSloupce(etaz, QStringLiteral("PRO_POC"), radek, kPocet, true);
        } else if (druh == 10 || druh == 11) {
            const bool tv = druh == 11;
            const bool nesePlochu = Desetinne(radek, kPlocha) > 0.001;
            if (nesePlochu)
                plochaDo(etaz, tv ? "TV_P" : "TO_P", true);
            nastav(tv ? "TV_NAL" : "TO_NAL", Text(radek, QStringLiteral("N_Nalehavost")).trimmed());
            if (tv)
                NastavZeSloupce(etaz, QStringLiteral("TV_POC"), radek, kPocet, true);
            else
                nastav("TO_DUVOD", Text(radek, QStringLiteral("Duvod")).trimmed());
            TObecnyLesniPrvek* drevina = Drevina(*e, dr, poradi[QString::number(druh) + dr]++);
            if (!drevina) {
                zpravy_ << e->GetPropertyAsString(QStringLiteral("CeleOznaceni")) + QStringLiteral(" ") + dr +
                               QStringLiteral(" chybí v TO dřevina. Zruš TO a navrhni jej znovu.");
                return nullptr;
            }
            // A species' row that fails keeps what was read, and loading goes on.
            try {
                NastavZeSloupce(*drevina, tv ? QStringLiteral("DR_TV") : QStringLiteral("DR_TO"), radek, QStringLiteral("N_Objem"));
                if (tv) {
                    NastavZeSloupce(*drevina, QStringLiteral("N_ProcentoTV"), radek, QStringLiteral("N_Procento"));
                    NastavZeSloupce(*drevina, QStringLiteral("N_ObjemHaTV"), radek, QStringLiteral("N_ObjemHa"));
                }
                ObjemyPodKurou(radek, *drevina, tv);
                if (!tv)
                    drevina->SetPropertyAsInteger(QStringLiteral("DR_TVYB"), 0);
                drevina->SetPropertyAsString(tv ? QStringLiteral("ZpZadTV") : QStringLiteral("ZpZadTO"),
                                             Text(radek, QStringLiteral("ZpZadTV")));
                drevina->SetPropertyAsBoolean(tv ? QStringLiteral("JedinaProTV_P") : QStringLiteral("JedinaProTO_P"),
                                              nesePlochu);
                if (!bezBarev_)
                    BarvyTezby(radek, *e, *drevina, tv);
            } catch (const std::exception&) {
                zpravy_ << ZpravaChybyTezby(tv, drevina->GetPropertyAsString(QStringLiteral("CeleOznaceni")));
            }
            drevina->SetBylEditovan(false);
            return drevina;
        } else if (druh >= 0 && druh <= 7) {
            forest::TLesniMnozina* zal = e->GetZalesneniMN();
            // The species setter renames the row, so a repeated species is
            // found by its code: a storey has one afforestation per species.
            const std::vector<TObecnyLesniPrvek*> zalesneni = Cleny(zal);
            const bool opakovana = std::any_of(zalesneni.begin(), zalesneni.end(), [&dr](TObecnyLesniPrvek* z) {
                return z->GetPropertyAsString(QStringLiteral("ZAL_DR")).trimmed().compare(dr, Qt::CaseInsensitive) == 0;
            });
            if (!opakovana)
                zal->SetNovyPrvek(dr);
            auto* z = opakovana ? nullptr : dynamic_cast<TObecnyLesniPrvek*>(zal->AktualniPrvek());
            if (!z) {
                zpravy_ << ZpravaOpakovani(kNavrh, e->GetPropertyAsString(QStringLiteral("CeleOznaceni")), dr, vazba,
                                           qint32(Cele(radek, kId)));
                return nullptr;
            }
            // A row that fails keeps what was read and is reported with the
            // step it failed at; loading goes on.
            const char* krok = "a1";
            try {
                z->SetPropertyAsString(QStringLiteral("ZAL_DRUH"), QString::number(druh));
                krok = "a3";
                plochaDo(*z, "ZAL_P", false);
                krok = "a4";
                z->SetPropertyAsString(QStringLiteral("ZAL_DR"), dr);
                krok = "a5";
                NastavZeSloupce(*z, QStringLiteral("ZAL_DR_P"), radek, QStringLiteral("N_Procento"));
                krok = "a6";
                z->SetPropertyAsInteger(QStringLiteral("ZpZadZal"), dialogs::DigitsToInt(Text(radek, QStringLiteral("ZpZadTV"))));
            } catch (const std::exception&) {
                zpravy_ << ZpravaChybyNacteni(kNavrh, QLatin1String(krok));
                try {
                    zpravy_ << ZpravaChybyNacteni(kNavrh, z->GetPropertyAsString(QStringLiteral("CeleOznaceni")));
                } catch (const std::exception&) {
                }
            }
            z->SetRId(qint32(Cele(radek, kId)));
            z->SetVazba(vazba);
            z->SetPuvodni_oznaceni(QString::number(druh));
            z->SetBylEditovan(false);
        }
        return nullptr;
    }

    // The n-th species of the storey with that code (0 the first).
    static TObecnyLesniPrvek* Drevina(forest::TEtaz& etaz, const QString& kod, int n)
    {
        forest::TLesniMnozina* mn = etaz.GetDrevinaMN();
        for (int i = 0; i < mn->Count(); ++i) {
            auto* d = dynamic_cast<TObecnyLesniPrvek*>(mn->Element(i));
            if (d && d->GetPropertyAsString(QStringLiteral("DR_ZKR")).trimmed() == kod && n-- == 0)
                return d;
        }
        return nullptr;
    }

    TOvr98& ovr_;
    bool bezBarev_;
    QStringList& zpravy_;
    TRowValues radek_; // the row ProjdiRadky stands on, read once
    bool pamatovat_;
    std::vector<TObecnyLesniPrvek*> upravene_;
};

// Refuses (EDatabaseError naming table and column) to write `e` into `t`
// when the table lacks a column that the writer maps for the element's
// class and that the set must have: the generic pass would leave it out
// without a word. Checked once per table layout and class.
void OverSloupce(const TTabulkaSady& decl, const TTable& t, const TObecnyLesniPrvek& e, const TEdice& edice)
{
    thread_local std::map<std::tuple<const TTable*, quint64, framework::TClassRef>, QString> chybejici;
    const auto klic = std::make_tuple(&t, t.FieldsSerial(), &e.ClassInfo());
    auto it = chybejici.find(klic);
    if (it == chybejici.end()) {
        QString chybi;
        for (const TSloupecSady& s : decl.Sloupce) {
            if (!chybi.isEmpty() || !s.PatriDo(edice) || t.FindField(s.Jmeno) || TOvr98::JeVolitelnySloupec(decl.Soubor, s.Jmeno))
                continue;
            const bool mapovany = JeZvlastni(decl, s.Jmeno) || e.ClassInfo().FindPropInfo(Vlastnost(decl, s.Jmeno));
            if (mapovany)
                chybi = s.Jmeno;
        }
        it = chybejici.emplace(klic, chybi).first;
    }
    if (!it->second.isEmpty())
        throw EDatabaseError(QStringLiteral("V tabulce %1 chybí sloupec %2; do této sady nelze ukládat.")
                                 .arg(decl.Soubor, it->second));
}

} // namespace

bool NactiLHC_DB98(forest::TLHC& lhc, TOvr98& ovr)
{
    TTable& t = ovr.Tabulka(QStringLiteral("LHC.DB"));
    t.First();
    if (t.Eof())
        return false;
    CtiSloupce(*TabulkaSady(QStringLiteral("LHC.DB")), t, lhc, true);
    lhc.SetRId(qint32(t.FieldByName(kId).AsInteger()));
    return true;
}

void UlozLHC_DB98(forest::TLHC& lhc, TOvr98& ovr)
{
    ovr.DoplnLHO();
    TTable& t = ovr.Tabulka(QStringLiteral("LHC.DB"));
    OverSloupce(*TabulkaSady(QStringLiteral("LHC.DB")), t, lhc, ovr.Edice);
    t.First();
    if (t.Eof()) {
        t.Append();
        t.FieldByName(kId).SetAsInteger(lhc.RId() > 0 ? lhc.RId() : 1);
    } else {
        t.Edit();
    }
    try {
        ZapisSloupce(*TabulkaSady(QStringLiteral("LHC.DB")), t, lhc, true);
        t.Post();
    } catch (...) {
        t.Cancel();
        throw;
    }
    lhc.SetRId(qint32(t.FieldByName(kId).AsInteger()));
}

namespace {

// NactiOddeleni_DB98; with `pamatovat` every row read is remembered in the module.
forest::TOddeleni* NactiOddeleni(forest::TLHC& lhc, TOvr98& ovr, bool bezBarev, QStringList& zpravy, bool pamatovat)
{
    // The set holds its volumes over bark (or under bark with the remainder
    // in STAV_ZPRAC): every column is read as stored, whatever the program
    // shows; the switch is as before on every way out.
    forest::TSKurou sKurou;
    TTable& t = ovr.Tabulka(QStringLiteral("ODDELENI.DB"));
    if (t.Eof())
        return nullptr;
    const TTabulkaSady& decl = *TabulkaSady(QStringLiteral("ODDELENI.DB"));
    const QString cislo = Text(t, QStringLiteral("ODD")).trimmed();
    forest::TLesniMnozina* mn = lhc.GetOddeleniMN();
    mn->SetNovyPrvek(cislo);
    auto* odd = dynamic_cast<forest::TOddeleni*>(mn->AktualniPrvek());
    const qint32 id = qint32(t.FieldByName(kId).AsInteger());
    const qint32 vazba = qint32(t.FieldByName(kVazba).AsInteger());
    if (odd)
        CtiSloupce(decl, t, *odd, bezBarev);
    if (odd && pamatovat)
        ovr.PamatujRadek(t.TableName(), KlicRadku(t), HodnotyRadku(t));
    t.Next();
    if (!odd) {
        zpravy << QStringLiteral("Opakované číslo oddělení %1; oddělení je vynecháno.").arg(cislo);
        return nullptr;
    }
    odd->SetODD(cislo.toInt());
    odd->SetRId(id);
    odd->SetVazba(vazba);
    odd->SetPuvodni_oznaceni(cislo);
    TNacitac nacitac(ovr, bezBarev, zpravy, pamatovat);
    nacitac.Deti(decl, id, *odd);
    // Every loaded compartment is repaired the same way: a subcompartment
    // and a stand wherever the tables hold none, and no protection code 0.
    // Elements these add are new and are stored by the next save.
    forest::ZajistiDilecAPorost(*odd);
    forest::OdstranNuloveKodyOchrany(*odd);
    odd->NulujBylEditovanRekurz();
    for (TObecnyLesniPrvek* e : nacitac.Upravene())
        e->SetBylEditovan(true);
    return odd;
}

} // namespace

forest::TOddeleni* NactiOddeleni_DB98(forest::TLHC& lhc, TOvr98& ovr, bool bezBarev, QStringList& zpravy)
{
    return NactiOddeleni(lhc, ovr, bezBarev, zpravy, false);
}

forest::TOddeleni* NactiOddeleniCislo_DB98(const QString& cislo, forest::TLHC& lhc, TOvr98& ovr, bool bezBarev,
                                          QStringList& zpravy)
{
    TTable& t = ovr.Tabulka(QStringLiteral("ODDELENI.DB"));
    for (t.First(); !t.Eof(); t.Next())
        if (Text(t, QStringLiteral("ODD")).trimmed() == cislo.trimmed() &&
            (lhc.RId() == 0 || t.FieldByName(kVazba).AsInteger() == lhc.RId())) {
            // Loaded for editing: its rows are remembered as read, for the
            // saver of changes.
            ovr.ZacniPametRadku();
            return NactiOddeleni(lhc, ovr, bezBarev, zpravy, true);
        }
    return nullptr;
}

namespace {

// The property of that name in the element's class, looked up once per
// class and name (the names are this file's literals).
const framework::TPropInfo* InfoVlastnosti(const TObecnyLesniPrvek& e, const char* jmeno)
{
    thread_local std::map<std::pair<framework::TClassRef, const char*>, const framework::TPropInfo*> infa;
    const auto klic = std::make_pair(&e.ClassInfo(), jmeno);
    auto it = infa.find(klic);
    if (it == infa.end())
        it = infa.emplace(klic, e.ClassInfo().FindPropInfo(QString::fromLatin1(jmeno))).first;
    return it->second;
}

// The property's text as GetPropertyAsString gives it (the forest elements
// override neither the look-up nor the reader by name).
QString TextVlastnosti(TObecnyLesniPrvek& e, const char* jmeno)
{
    const framework::TPropInfo* info = InfoVlastnosti(e, jmeno);
    return info ? framework::GetPropInfoText(&e, *info) : QString();
}

bool Nenulove(TObecnyLesniPrvek& e, const char* vlastnost)
{
    const QString text = TextVlastnosti(e, vlastnost).trimmed();
    if (text.isEmpty() || text == QLatin1String("0"))
        return false;
    bool cislo = false;
    const double x = platform::ParseNumber(text, &cislo);
    return !cislo || qAbs(x) >= 0.0005;
}

class TUkladac {
public:
    // `odZnamych`: rows are edited from the values the module remembers
    // (TOvr98::ZnamyRadek), and the rows written are remembered once the
    // save has succeeded (ZapamatujZapsane).
    TUkladac(TOvr98& ovr, bool bezBarev, bool odZnamych = false)
        : ovr_(ovr), bezBarev_(bezBarev), odZnamych_(odZnamych && ovr.PamatujeRadky())
    {
    }
    TUkladac(const TUkladac&) = delete;
    TUkladac& operator=(const TUkladac&) = delete;
    // IDs reserved and not used (a save that failed part-way, or an
    // estimate that was too high) go back to their counters.
    ~TUkladac()
    {
        for (const auto& [citac, blok] : bloky_)
            ovr_.VratID(citac, blok.Dalsi, blok.Konec - 1);
    }

    // Counts the IDs that saving `e` (rows of `decl`) whole takes from each
    // counter, so each is reserved in one post of the counter.
    void OdhadniID(const TTabulkaSady& decl, TObecnyLesniPrvek& e)
    {
        if (ovr_.MaZasobuID())
            return; // its blocks span compartments
        if (!decl.Citac.isEmpty())
            ++odhad_[decl.Citac];
        for (const TTabulkaSady* dite : Podrizene(decl)) {
            if (dite->Soubor == kNavrh)
                continue;
            if (dite->Soubor == QLatin1String("POR_POZN.DB") || dite->Soubor == QLatin1String("PS_POZN.DB")) {
                odhad_[dite->Citac] += qint32(RadkyPoznamkyTabulky(*dite, e).size());
                continue;
            }
            if (const TUroven* u = UrovenTabulky(*dite))
                for (TObecnyLesniPrvek* clen : Cleny(u->Mnozina(&e)))
                    OdhadniID(*dite, *clen);
        }
        if (decl.Soubor == QLatin1String("ETAZ.DB"))
            if (auto* etaz = dynamic_cast<forest::TEtaz*>(&e))
                odhad_[QStringLiteral("NAVRH")] += qint32(RadkyNavrhu(*etaz, false).size());
    }

    void Prvek(const TTabulkaSady& decl, TObecnyLesniPrvek& e, qint32 vazba)
    {
        kde_ = &e;
        TTable& t = Tabulka(decl);
        OverSloupce(decl, t, e, ovr_.Edice);
        const qint32 id = decl.Citac.isEmpty() ? 0 : DalsiID(decl.Citac);
        t.Append();
        try {
            t.FieldByName(decl.Sloupce.front().Jmeno).SetAsInteger(vazba); // VAZBA leads every child table
            if (id)
                t.FieldByName(kId).SetAsInteger(id);
            ZapisSloupce(decl, t, e, bezBarev_);
            if (decl.Soubor == QLatin1String("ODDELENI.DB"))
                t.FieldByName(QStringLiteral("ODD")).SetAsInteger(e.GetPropertyAsInteger(QStringLiteral("ODD")));
            Posli(t);
        } catch (...) {
            if (t.State() != platform::db::TDataSetState::dsBrowse)
                t.Cancel();
            throw;
        }
        puvodni_.push_back({&e, e.RId(), e.Vazba(), e.Puvodni_oznaceni()});
        e.SetRId(id);
        e.SetVazba(vazba);
        e.SetPuvodni_oznaceni(decl.Oznaceni.isEmpty() ? QString() : Text(t, decl.Oznaceni).trimmed());
        Deti(decl, e, id);
    }

    // Undoes every change in reverse order (appended rows deleted, changed
    // rows given their old values, deleted rows written again) and gives the
    // elements back their identity. Answers the rows it could not put back
    // (deleted or changed rows whose old values are lost, appended rows that
    // stay), each as its table and key.
    QStringList Vrat()
    {
        QStringList nevracene;
        // A post that failed may have left blocks on disk that the table
        // does not hold: each table is read again first, so the undo puts
        // back what the disk holds.
        std::set<TTable*> tabulky;
        for (const TZaznam& z : log_)
            if (tabulky.insert(z.Tabulka).second)
                try {
                    z.Tabulka->Refresh();
                } catch (const std::exception&) {
                }
        for (auto it = log_.rbegin(); it != log_.rend(); ++it) {
            TTable& t = *it->Tabulka;
            try {
                if (it->Druh == TZmena::Smazan) {
                    t.Append();
                    Nastav(t, it->Hodnoty);
                    t.Post();
                } else if (t.FindKey(it->Klic)) {
                    if (it->Druh == TZmena::Pridan)
                        t.Delete();
                    else
                        VratZapsana(t, it->Zapsana);
                }
            } catch (const std::exception&) {
                if (t.State() != platform::db::TDataSetState::dsBrowse)
                    t.Cancel();
                nevracene << PopisRadku(t, it->Klic);
            }
        }
        for (const TPuvodni& p : puvodni_) {
            p.Prvek->SetRId(p.RId);
            p.Prvek->SetVazba(p.Vazba);
            p.Prvek->SetPuvodni_oznaceni(p.Oznaceni);
        }
        return nevracene;
    }

    // The sentence a failed save's message ends with when the undo could
    // not put every row back; empty when it could.
    static QString ZpravaNevracenych(const QStringList& nevracene)
    {
        if (nevracene.isEmpty())
            return {};
        return QStringLiteral(" Tyto řádky se nepodařilo vrátit do stavu před uložením (jejich dřívější obsah je ztracen): %1.")
            .arg(nevracene.join(QStringLiteral("; ")));
    }

    // The rows written become the rows as this program knows them (after a
    // save that succeeded: an undone one leaves what was known).
    void ZapamatujZapsane()
    {
        for (TZapsany& z : zapsane_)
            ovr_.PamatujRadek(z.Tabulka, z.Klic, std::move(z.Hodnoty));
        zapsane_.clear();
    }

    // The full designation of the element being written last (for the
    // message of a failure; taken before the undo).
    QString Kde() const { return kde_ ? kde_->GetPropertyAsString(QStringLiteral("CeleOznaceni")) : QString(); }

private:
    struct TPuvodni {
        TObecnyLesniPrvek* Prvek;
        qint32 RId;
        qint32 Vazba;
        QString Oznaceni;
    };

    enum class TZmena { Pridan, Zmenen, Smazan };
    // A field a post of a changed row wrote: its number, the value before
    // and the value written.
    struct TZapsanePole {
        int Pole;
        QVariant Pred, Po;
    };
    struct TZaznam {
        TZmena Druh;
        TTable* Tabulka;
        QVariantList Klic;                 // the row's primary key after the change
        QVariantList Hodnoty;              // every field of a deleted row
        std::vector<TZapsanePole> Zapsana; // the fields a changed row's post wrote
    };

    // A changed row given back the values before this save in the fields
    // the save wrote, each only while the file still holds what the save
    // wrote there: another program's change made since stays, and the
    // other fields are not touched.
    static void VratZapsana(TTable& t, const std::vector<TZapsanePole>& zapsana)
    {
        t.Edit(); // the row as the file holds it now
        bool vraceno = false;
        for (const TZapsanePole& z : zapsana)
            if (StejnaHodnota(t.Fields(z.Pole).Value(), z.Po)) {
                t.Fields(z.Pole).SetValue(z.Pred);
                vraceno = true;
            }
        vraceno ? t.Post() : t.Cancel();
    }

    static QString PopisRadku(const TTable& t, const QVariantList& klic)
    {
        const QStringList jmena = t.IndexFieldList();
        QStringList casti;
        for (int i = 0; i < jmena.size() && i < klic.size(); ++i)
            casti << jmena[i] + QLatin1Char('=') + klic[i].toString();
        return QStringLiteral("%1 (%2)").arg(t.TableName(), casti.join(QStringLiteral(", ")));
    }
    static QVariantList Hodnoty(TTable& t)
    {
        QVariantList hodnoty;
        for (int i = 0; i < t.FieldCount(); ++i)
            hodnoty << t.Fields(i).Value();
        return hodnoty;
    }
    static void Nastav(TTable& t, const QVariantList& hodnoty)
    {
        for (int i = 0; i < t.FieldCount() && i < hodnoty.size(); ++i)
            t.Fields(i).SetValue(hodnoty[i]);
    }

    // A post that fails may have reached the disk in part when the layer
    // cannot put its blocks back (a disk that stays full): the row is
    // logged either way, so the undo deletes it or reports it.
    void Posli(TTable& t)
    {
        const QVariantList klic = KlicRadku(t);
        try {
            t.Post();
        } catch (...) {
            log_.push_back({TZmena::Pridan, &t, klic, {}, {}});
            throw;
        }
        log_.push_back({TZmena::Pridan, &t, KlicRadku(t), {}, {}});
        if (odZnamych_) // a whole save remembers nothing: its rows are not read for it
            Zapsan(t, HodnotyRadku(t));
    }

    // A row this save wrote, with the values this program holds for it,
    // remembered when the save succeeds.
    void Zapsan(const TTable& t, std::vector<QVariant> hodnoty)
    {
        if (odZnamych_)
            zapsane_.push_back({t.TableName(), KlicRadku(t), std::move(hodnoty)});
    }

public:
    // Writes what changed below an element that was stored before: its own
    // row when it was edited, new members appended whole, the storey's
    // proposal rows, a species' damage rows and a stand's notes rewritten
    // when something of theirs changed. Rows not found are named in `chybi`.
    void Zmeny(const TTabulkaSady& decl, TObecnyLesniPrvek& e, QStringList& chybi)
    {
        kde_ = &e;
        if ((e.BylEditovan() || ZmenaStatusu(decl, e)) && !Aktualizuj(decl, e)) {
            chybi << Kde().trimmed();
            return;
        }
        bool zmenaPodrizenych = false;
        for (const TTabulkaSady* dite : Podrizene(decl)) {
            if (dite->Soubor == kNavrh)
                continue;
            if (dite->Soubor == QLatin1String("POR_POZN.DB") || dite->Soubor == QLatin1String("PS_POZN.DB")) {
                if (e.BylEditovan())
                    ZmenyPoznamky(*dite, e);
                continue;
            }
            const TUroven* u = UrovenTabulky(*dite);
            if (!u)
                continue;
            const std::vector<TObecnyLesniPrvek*> cleny = Cleny(u->Mnozina(&e));
            if (dite->Citac.isEmpty()) { // damage rows have no ID: found by their kind
                bool zmena = e.BylEditovan();
                for (TObecnyLesniPrvek* c : cleny)
                    zmena = zmena || c->BylEditovan() || c->BylNoveVytvoren();
                if (zmena)
                    ZmenyBezID(*dite, e.RId(), cleny);
                continue;
            }
            for (TObecnyLesniPrvek* c : cleny) {
                zmenaPodrizenych = zmenaPodrizenych || c->BylEditovanNeboNoveVytvorenRekurz();
                if (c->BylNoveVytvoren() || c->RId() <= 0)
                    Prvek(*dite, *c, e.RId());
                else if (c->BylEditovanNeboNoveVytvorenRekurz())
                    Zmeny(*dite, *c, chybi);
            }
        }
        if (decl.Soubor == QLatin1String("ETAZ.DB"))
            if (auto* etaz = dynamic_cast<forest::TEtaz*>(&e)) {
                for (TObecnyLesniPrvek* z : Cleny(etaz->GetZalesneniMN()))
                    zmenaPodrizenych = zmenaPodrizenych || z->BylEditovan() || z->BylNoveVytvoren();
                if (e.BylEditovan() || zmenaPodrizenych)
                    ZmenyNavrhu(*etaz);
            }
    }

private:
    // A stand whose statuses are new or edited writes its row again: the
    // row names its first status.
    static bool ZmenaStatusu(const TTabulkaSady& decl, TObecnyLesniPrvek& e)
    {
        auto* porost = dynamic_cast<forest::TPorost*>(&e);
        if (!porost || decl.Soubor != QLatin1String("POROST.DB"))
            return false;
        for (TObecnyLesniPrvek* s : Cleny(porost->GetZvlStMN()))
            if (s->BylEditovan() || s->BylNoveVytvoren())
                return true;
        return false;
    }

    bool Aktualizuj(const TTabulkaSady& decl, TObecnyLesniPrvek& e)
    {
        TTable& t = Tabulka(decl);
        const QString vazba = decl.Sloupce.front().Jmeno;
        if (!t.Locate(vazba + QStringLiteral(";ID"), {e.Vazba(), e.RId()}))
            return false;
        OverSloupce(decl, t, e, ovr_.Edice);
        Uprav(t, [&] {
            ZapisSloupce(decl, t, e, bezBarev_);
            if (decl.Soubor == QLatin1String("ODDELENI.DB"))
                t.FieldByName(QStringLiteral("ODD")).SetAsInteger(e.GetPropertyAsInteger(QStringLiteral("ODD")));
        });
        e.SetPuvodni_oznaceni(decl.Oznaceni.isEmpty() ? QString() : Text(t, decl.Oznaceni).trimmed());
        return true;
    }

    // Writes the row on which `t` stands again with what `zapis` sets; the
    // undo gives it its old values.
    void Uprav(TTable& t, const std::function<void()>& zapis)
    {
        const QVariantList klic = KlicRadku(t);
        // From the row as this program knows it: what it writes back
        // unchanged does not overwrite another program's change since.
        const std::vector<QVariant>* znamy = odZnamych_ ? ovr_.ZnamyRadek(t.TableName(), klic) : nullptr;
        znamy ? t.EditFrom(*znamy) : t.Edit();
        const std::vector<QVariant> pred = HodnotyRadku(t); // the row as the file holds it at the edit
        std::vector<QVariant> zapsane;
        std::vector<TZapsanePole> zapsana;
        try {
            zapis();
            // Remembered as the objects hold the row, so that the next save
            // tells this program's later changes from them.
            if (odZnamych_)
                zapsane = HodnotyRadku(t);
            if (znamy)
                PonechNezmenena(t, *znamy, pred);
            for (int i = 0; i < t.FieldCount(); ++i)
                if (!StejnaHodnota(t.Fields(i).Value(), pred[size_t(i)]))
                    zapsana.push_back({i, pred[size_t(i)], t.Fields(i).Value()});
            t.Post();
        } catch (const std::exception& e) {
            t.Cancel();
            // A post refused because of another program's change wrote
            // nothing; one that failed writing may have reached the disk in
            // part (as in Posli), and the undo puts back what it wrote.
            if (!NicNezapsal(e))
                log_.push_back({TZmena::Zmenen, &t, klic, {}, std::move(zapsana)});
            throw;
        }
        log_.push_back({TZmena::Zmenen, &t, KlicRadku(t), {}, std::move(zapsana)});
        Zapsan(t, std::move(zapsane));
    }

    // The fields that this program's objects hold as it read them (or last
    // wrote them) are not its changes: they keep what the file holds at the
    // edit, so that the post writes only the fields this program changed.
    // A value counts as read when it is the one remembered or the one the
    // objects turn it into (an empty field read as 0 or "", a number kept to
    // the 15 digits the saver writes).
    static void PonechNezmenena(TTable& t, const std::vector<QVariant>& znamy, const std::vector<QVariant>& pred)
    {
        for (int i = 0; i < t.FieldCount() && size_t(i) < znamy.size() && size_t(i) < pred.size(); ++i) {
            platform::db::TField& f = t.Fields(i);
            if (JakoNacteno(f.DataType(), znamy[size_t(i)], f.Value()))
                f.SetValue(pred[size_t(i)]);
        }
    }

    // A failure of a post that wrote nothing: another program changed or
    // removed the row, or holds the key.
    static bool NicNezapsal(const std::exception& e)
    {
        using platform::db::TDbErrorCode;
        const auto* db = dynamic_cast<const platform::db::EDatabaseError*>(&e);
        return db && (db->Code() == TDbErrorCode::ChangedByOther || db->Code() == TDbErrorCode::RecordNotFound ||
                      db->Code() == TDbErrorCode::KeyViolation);
    }

    // The rows of a child table without IDs (damage rows, one per kind)
    // below the row `id` made to match the members: a row whose kind a
    // member has is written again in place, a member without one appended,
    // and only then the rows of kinds no member has any more deleted.
    void ZmenyBezID(const TTabulkaSady& decl, qint32 id, const std::vector<TObecnyLesniPrvek*>& cleny)
    {
        TTable& t = Tabulka(decl);
        const QString vazba = decl.Sloupce.front().Jmeno;
        const QString klic = vazba + QLatin1Char(';') + decl.Oznaceni;
        QStringList ulozene;
        NastavRozsah(t, id);
        for (; !t.Eof(); t.Next())
            ulozene << Text(t, decl.Oznaceni).trimmed();
        t.CancelRange();
        QStringList zapsane;
        for (TObecnyLesniPrvek* c : cleny) {
            const QString druh = c->GetPropertyAsString(Vlastnost(decl, decl.Oznaceni)).trimmed();
            if (zapsane.contains(druh))
                continue; // one row per kind: a repeated kind is not written twice
            zapsane << druh;
            if (!ulozene.contains(druh) || !t.Locate(klic, {id, druh})) {
                Prvek(decl, *c, id);
                continue;
            }
            kde_ = c;
            OverSloupce(decl, t, *c, ovr_.Edice);
            Uprav(t, [&] { ZapisSloupce(decl, t, *c, bezBarev_); });
            c->SetPuvodni_oznaceni(druh);
        }
        for (const QString& druh : ulozene)
            if (!zapsane.contains(druh) && t.Locate(klic, {id, druh}))
                SmazOpusteny(t);
    }

    // The note rows of `e` (its line number as ID) made to match its lines:
    // changed lines written in place, new ones appended, and only then the
    // rows past the last line deleted.
    void ZmenyPoznamky(const TTabulkaSady& decl, TObecnyLesniPrvek& e)
    {
        TTable& t = Tabulka(decl);
        std::map<qint32, QString> ulozene;
        NastavRozsah(t, e.RId());
        for (; !t.Eof(); t.Next())
            ulozene[qint32(t.FieldByName(kId).AsInteger())] = Text(t, QStringLiteral("POZNAMKA"));
        t.CancelRange();
        const std::vector<TRadekPoznamky> radky = RadkyPoznamkyTabulky(decl, e);
        const QString klic = QStringLiteral("VAZBA;ID");
        std::set<qint32> zapsane;
        for (const TRadekPoznamky& r : radky) {
            zapsane.insert(r.Id);
            const auto it = ulozene.find(r.Id);
            if (it == ulozene.end())
                PridejPoznamku(t, decl, e.RId(), r);
            else if (it->second != r.Text && t.Locate(klic, {e.RId(), r.Id}))
                Uprav(t, [&] { ZapisText(t.FieldByName(QStringLiteral("POZNAMKA")), r.Text); });
        }
        for (const auto& [cislo, text] : ulozene)
            if (!zapsane.count(cislo) && t.Locate(klic, {e.RId(), cislo}))
                SmazOpusteny(t);
    }

public:
    // Deletes the rows of compartment `odd` under the header row `vazba`
    // (every copy of it, should the set hold more than one), with
    // everything below them; the undo writes them back.
    void SmazOddeleni(qint32 odd, qint32 vazba)
    {
        const TTabulkaSady& decl = *TabulkaSady(QStringLiteral("ODDELENI.DB"));
        TTable& t = Tabulka(decl);
        t.SetRange({vazba, odd}, {vazba, odd});
        std::vector<qint32> radky;
        for (t.First(); !t.Eof(); t.Next())
            radky.push_back(qint32(t.FieldByName(kId).AsInteger()));
        t.CancelRange();
        for (const qint32 id : radky) {
            SmazPodrizene(decl, id);
            if (t.Locate(QStringLiteral("VAZBA;ID"), {vazba, id}))
                SmazRadek(t);
        }
    }

private:
    // Deletes every row below the row `id` of `decl`, the deepest first.
    void SmazPodrizene(const TTabulkaSady& decl, qint32 id)
    {
        for (const TTabulkaSady* dite : Podrizene(decl)) {
            if (!Podrizene(*dite).empty()) {
                TTable& t = Tabulka(*dite);
                NastavRozsah(t, id);
                std::vector<qint32> radky;
                for (; !t.Eof(); t.Next())
                    radky.push_back(qint32(t.FieldByName(kId).AsInteger()));
                t.CancelRange();
                for (const qint32 r : radky)
                    SmazPodrizene(*dite, r);
            }
            SmazDeti(*dite, id);
        }
    }

    void SmazRadek(TTable& t)
    {
        const QVariantList stare = Hodnoty(t);
        const QVariantList klic = KlicRadku(t);
        t.Delete();
        log_.push_back({TZmena::Smazan, &t, klic, stare, {}});
    }

    // Deletes the stored row on which `t` stands that this program's objects
    // no longer hold. While the module remembers the compartment's rows,
    // only a row this program knew (read or wrote) is deleted: a row another
    // program added since is not gone from here, it was never here, and stays.
    void SmazOpusteny(TTable& t)
    {
        if (!odZnamych_ || ovr_.ZnamyRadek(t.TableName(), KlicRadku(t)))
            SmazRadek(t);
    }

    // Deletes every row of a child table below the row `id`.
    void SmazDeti(const TTabulkaSady& decl, qint32 id)
    {
        TTable& t = Tabulka(decl);
        NastavRozsah(t, id);
        while (!t.Eof())
            SmazRadek(t);
        t.CancelRange();
    }

    void Deti(const TTabulkaSady& decl, TObecnyLesniPrvek& e, qint32 id)
    {
        for (const TTabulkaSady* dite : Podrizene(decl)) {
            if (dite->Soubor == kNavrh)
                continue;
            if (dite->Soubor == QLatin1String("POR_POZN.DB") || dite->Soubor == QLatin1String("PS_POZN.DB")) {
                Poznamky(*dite, e, id);
                continue;
            }
            const TUroven* u = UrovenTabulky(*dite);
            if (!u)
                continue;
            for (TObecnyLesniPrvek* clen : Cleny(u->Mnozina(&e)))
                Prvek(*dite, *clen, id);
        }
        if (decl.Soubor == QLatin1String("ETAZ.DB"))
            Navrhy(e, id);
    }

    // The note lines of `e` as the rows of its note table `decl`.
    static QStringList RadkyPoznamky(const TTabulkaSady& decl, TObecnyLesniPrvek& e)
    {
        const QString vlastnost = decl.Soubor == QLatin1String("PS_POZN.DB") ? QStringLiteral("PSK_TEXT")
                                                                             : QStringLiteral("POR_TEXT");
        if (auto* porost = dynamic_cast<forest::TPorost*>(&e))
            return porost->PorText()->Lines;
        if (e.HasProperty(vlastnost) && !e.GetPropertyAsString(vlastnost).isEmpty())
            return e.GetPropertyAsString(vlastnost).split(QLatin1Char('\n'));
        return {};
    }

    // The rows of the note lines of `e` in its note table `decl`: a line
    // longer than the table's note column goes on in further rows.
    std::vector<TRadekPoznamky> RadkyPoznamkyTabulky(const TTabulkaSady& decl, TObecnyLesniPrvek& e)
    {
        const TTable& t = Tabulka(decl);
        const platform::db::TField* pole = t.FindField(QStringLiteral("POZNAMKA"));
        const int sirka = pole && pole->DataType() == platform::db::TFieldType::ftString ? pole->Size() : 0;
        return RadkyPoznamky98(RadkyPoznamky(decl, e), sirka, decl.Soubor);
    }

    void Poznamky(const TTabulkaSady& decl, TObecnyLesniPrvek& e, qint32 id)
    {
        TTable& t = Tabulka(decl);
        for (const TRadekPoznamky& r : RadkyPoznamkyTabulky(decl, e))
            PridejPoznamku(t, decl, id, r);
    }

    void PridejPoznamku(TTable& t, const TTabulkaSady& decl, qint32 id, const TRadekPoznamky& radek)
    {
        DalsiID(decl.Citac); // the counter moves on; the row's ID is its line number
        t.Append();
        try {
            t.FieldByName(kVazba).SetAsInteger(id);
            t.FieldByName(kId).SetAsInteger(radek.Id);
            ZapisText(t.FieldByName(QStringLiteral("POZNAMKA")), radek.Text);
            Posli(t);
        } catch (...) {
            if (t.State() != platform::db::TDataSetState::dsBrowse)
                t.Cancel();
            throw;
        }
    }

    // A proposal row as the storey would write it.
    struct TRadekNavrhu {
        int Druh;
        QString Drevina;
        std::vector<std::pair<QString, QString>> Pole;
        TObecnyLesniPrvek* Zalesneni = nullptr;

        void Z(const char* sloupec, TObecnyLesniPrvek& e, const char* vlastnost)
        {
            Pole.emplace_back(QLatin1String(sloupec), TextVlastnosti(e, vlastnost).trimmed());
        }
        // The felling volume of the species and its remainder under bark,
        // as saving stores them (the species records the remainder).
        void Objem(TObecnyLesniPrvek& d, bool vychovna)
        {
            const qint32 objem = d.GetPropertyAsInteger(vychovna ? QStringLiteral("DR_TV") : QStringLiteral("DR_TO"));
            const QString dr = TextVlastnosti(d, "DR_ZKR");
            const QString stav = UkladanyStav(objem, dr);
            if (UkladatBezKury())
                d.SetPropertyAsString(vychovna ? QStringLiteral("TV_STAV_ZPRAC") : QStringLiteral("TO_STAV_ZPRAC"), stav);
            Pole.emplace_back(QStringLiteral("N_Objem"), QString::number(UkladanyObjem(objem, dr)));
            Pole.emplace_back(QStringLiteral("STAV_ZPRAC"), stav);
        }
        // The colour of a cell, when it has one other than the default.
        void Barva(const char* sloupec, TObecnyLesniPrvek& e, const char* vlastnost)
        {
            if (const std::optional<qint32> cislo = CisloBarvy(e, QLatin1String(vlastnost)))
                Pole.emplace_back(QLatin1String(sloupec), QString::number(*cislo));
        }
        // Kind, species and values, numbers in one form: compares with a stored row.
        QString Podpis() const
        {
            QStringList casti{QString::number(Druh), Drevina};
            for (const auto& [sloupec, hodnota] : Pole)
                casti << sloupec + QLatin1Char('=') + Normalni(hodnota);
            return casti.join(QLatin1Char('|'));
        }
        static QString Normalni(const QString& text)
        {
            bool cislo = false;
            const double x = platform::ParseNumber(text, &cislo);
            return cislo ? QString::number(x, 'g', 12) : text.trimmed();
        }
    };

    static std::vector<TRadekNavrhu> RadkyNavrhu(forest::TEtaz& e, bool barvy)
    {
        std::vector<TRadekNavrhu> radky;
        TObecnyLesniPrvek& etaz = e;
        if (Nenulove(etaz, "PRO_P") || Nenulove(etaz, "PRO_NAL") || Nenulove(etaz, "PRO_POC")) {
            TRadekNavrhu r{12, QStringLiteral("000"), {}};
            r.Z("N_Plocha", etaz, "PRO_P");
            r.Z("N_Nalehavost", etaz, "PRO_NAL");
            r.Z("Pocet_Zasahu", etaz, "PRO_POC");
            radky.push_back(r);
        }
        const std::vector<TObecnyLesniPrvek*> dreviny = Cleny(e.GetDrevinaMN());
        // A thinning is written while the storey has its values or its
        // species a thinning volume of at least 1; a felling while the
        // storey has its values or its reason (which only these rows keep).
        const bool tv = Nenulove(etaz, "TV_P") || Nenulove(etaz, "TV_NAL") || Nenulove(etaz, "TV_POC") ||
                        platform::ParseNumber(TextVlastnosti(etaz, "Etaz_TV")) >= 1;
        const bool to = Nenulove(etaz, "TO_P") || Nenulove(etaz, "TO_NAL") ||
                        !TextVlastnosti(etaz, "TO_DUVOD").trimmed().isEmpty();
        for (int kolo = 0; kolo < 2; ++kolo) {
            const bool vychovna = kolo == 0;
            if (!(vychovna ? tv : to))
                continue;
            // The storey's area goes on exactly one species' row.
            TObecnyLesniPrvek* nositel = nullptr;
            const char* jedina = vychovna ? "JedinaProTV_P" : "JedinaProTO_P";
            for (TObecnyLesniPrvek* d : dreviny)
                if (!nositel && d->GetPropertyAsBoolean(QLatin1String(jedina)))
                    nositel = d;
            if (!nositel && !dreviny.empty())
                nositel = dreviny.front();
            // The storey's colours, taken before the rows mark their area
            // carrier (which recomputes the storey's cells).
            TRadekNavrhu barvyEtaze;
            if (barvy) {
                barvyEtaze.Barva("N_Plocha_br", etaz, vychovna ? "TV_P_Zevlo" : "TO_P_Zevlo");
                barvyEtaze.Barva("N_Nalehavost_br", etaz, vychovna ? "TV_NAL" : "TO_NAL");
                barvyEtaze.Barva(vychovna ? "Pocet_Zasahu_br" : "Duvod_br", etaz, vychovna ? "TV_POC" : "TO_DUVOD");
            }
            for (TObecnyLesniPrvek* d : dreviny) {
                TRadekNavrhu r{vychovna ? 11 : 10, TextVlastnosti(*d, "DR_ZKR").trimmed(), {}};
                r.Pole.emplace_back(QStringLiteral("N_Plocha"),
                                    d == nositel ? TextVlastnosti(etaz, vychovna ? "TV_P" : "TO_P") : QStringLiteral("0"));
                d->SetPropertyAsBoolean(QLatin1String(jedina), d == nositel);
                if (vychovna)
                    r.Z("N_Nalehavost", etaz, "TV_NAL");
                else // the felling's urgency is kept as its digits
                    r.Pole.emplace_back(QStringLiteral("N_Nalehavost"), dialogs::DigitsOnly(TextVlastnosti(etaz, "TO_NAL")));
                r.Objem(*d, vychovna);
                if (barvy && !vychovna) {
                    // How the felling was entered follows from the typed-in
                    // cells: area and volume "2", area alone "3", else "1".
                    const bool plochaRucne = forest::BarvaVlastnosti(&etaz, QStringLiteral("TO_P_Zevlo")) == forest::clAqua;
                    const bool objemRucne = forest::BarvaVlastnosti(d, QStringLiteral("DR_TO")) == forest::clAqua;
                    d->SetPropertyAsString(QStringLiteral("ZpZadTO"),
                                           !plochaRucne ? QStringLiteral("1") : objemRucne ? QStringLiteral("2") : QStringLiteral("3"));
                }
                r.Z("ZpZadTV", *d, vychovna ? "ZpZadTV" : "ZpZadTO");
                if (vychovna) {
                    r.Z("Pocet_Zasahu", etaz, "TV_POC");
                    r.Z("N_Procento", *d, "N_ProcentoTV");
                    r.Pole.emplace_back(QStringLiteral("N_ObjemHa"),
                                        QString::number(UkladanyObjem(d->GetPropertyAsInteger(QStringLiteral("N_ObjemHaTV")),
                                                                      TextVlastnosti(*d, "DR_ZKR"))));
                } else {
                    r.Z("Duvod", etaz, "TO_DUVOD");
                }
                if (barvy) {
                    r.Pole.insert(r.Pole.end(), barvyEtaze.Pole.begin(), barvyEtaze.Pole.end());
                    r.Barva("N_Objem_br", *d, vychovna ? "DR_TV" : "DR_TO");
                    if (vychovna) {
                        r.Barva("N_Procento_br", *d, "N_ProcentoTV");
                        r.Barva("N_ObjemHa_br", *d, "N_ObjemHaTV");
                    }
                }
                radky.push_back(r);
            }
        }
        for (TObecnyLesniPrvek* z : Cleny(e.GetZalesneniMN())) {
            TRadekNavrhu r{dialogs::DigitsToInt(TextVlastnosti(*z, "ZAL_DRUH")), TextVlastnosti(*z, "ZAL_DR").trimmed(), {}};
            r.Z("N_Plocha", *z, "ZAL_P");
            r.Z("N_Procento", *z, "ZAL_DR_P");
            r.Pole.emplace_back(QStringLiteral("ZpZadTV"), QString::number(z->GetPropertyAsInteger(QStringLiteral("ZpZadZal"))));
            r.Zalesneni = z;
            radky.push_back(r);
        }
        return radky;
    }

    void Navrhy(TObecnyLesniPrvek& etaz, qint32 id)
    {
        if (auto* e = dynamic_cast<forest::TEtaz*>(&etaz))
            ZapisNavrhy(RadkyNavrhu(*e, !bezBarev_), id);
    }

    void ZapisNavrhy(const std::vector<TRadekNavrhu>& radky, qint32 id)
    {
        for (const TRadekNavrhu& r : radky)
            ZapisNavrh(r, id);
    }

    // Appends one proposal row below the storey row `id`.
    void ZapisNavrh(const TRadekNavrhu& r, qint32 id)
    {
        static const TTabulkaSady& navrh = *TabulkaSady(kNavrh);
        TTable& t = Tabulka(navrh);
        const qint32 noveId = DalsiID(QStringLiteral("NAVRH"));
        t.Append();
        try {
            t.FieldByName(QStringLiteral("Vazba")).SetAsInteger(id);
            t.FieldByName(kId).SetAsInteger(noveId);
            NastavNavrh(t, r);
            Posli(t);
        } catch (...) {
            if (t.State() != platform::db::TDataSetState::dsBrowse)
                t.Cancel();
            throw;
        }
        Identita(r, noveId, id);
    }

    // The afforestation element of a row learns the row it is stored in.
    void Identita(const TRadekNavrhu& r, qint32 id, qint32 vazba)
    {
        if (TObecnyLesniPrvek* z = r.Zalesneni) {
            puvodni_.push_back({z, z->RId(), z->Vazba(), z->Puvodni_oznaceni()});
            z->SetRId(id);
            z->SetVazba(vazba);
            z->SetPuvodni_oznaceni(QString::number(r.Druh));
        }
    }

    // The columns a proposal row gets from the storey (the marking ones
    // only when colours are written): an update sets them as an appended
    // row gets them, and leaves every other column as it is.
    // Found once a table layout: every proposal row asks for them.
    const std::vector<platform::db::TField*>& PoleNavrhu(const TTable& t) const
    {
        if (poleNavrhu_.Tabulka == &t && poleNavrhu_.Serial == t.FieldsSerial())
            return poleNavrhu_.Pole;
        static const QStringList kHodnoty = QString::fromLatin1(
            "N_Druh_vykonu,N_Zkratka_dreviny,N_Nalehavost,N_Objem,N_Plocha,N_Procento,N_ObjemHa,Pocet_Zasahu,Duvod,"
            "ZpZadTV,STAV_ZPRAC").split(QLatin1Char(','));
        static const QStringList kBarvy = QString::fromLatin1(
            "N_Nalehavost_br,N_Objem_br,N_Plocha_br,N_Procento_br,N_ObjemHa_br,Pocet_Zasahu_br,Duvod_br").split(QLatin1Char(','));
        std::vector<platform::db::TField*> pole;
        for (const QStringList* seznam : {&kHodnoty, &kBarvy})
            for (const QString& jmeno : *seznam)
                if (platform::db::TField* f = t.FindField(jmeno); f && (seznam == &kHodnoty || !bezBarev_))
                    pole.push_back(f);
        poleNavrhu_ = {&t, t.FieldsSerial(), std::move(pole)};
        return poleNavrhu_.Pole;
    }
    struct TPoleNavrhu {
        const TTable* Tabulka = nullptr;
        quint64 Serial = 0;
        std::vector<platform::db::TField*> Pole;
    };
    mutable TPoleNavrhu poleNavrhu_;
    // The value a proposal column gets from the row: kind, species, the
    // row's own columns, empty for the others.
    static QString HodnotaNavrhu(const TRadekNavrhu& r, const QString& sloupec)
    {
        // Names of other lengths differ in any case, and the same name
        // mostly comes as it is spelt: the letters are folded only for the
        // rest.
        const auto stejne = [&](QStringView jmeno) {
            if (jmeno.size() != sloupec.size())
                return false;
            if (jmeno == sloupec)
                return true;
            const QChar a = jmeno.front(), b = sloupec.front();
            if (a.unicode() < 128 && b.unicode() < 128 && a.toLower() != b.toLower())
                return false;
            return jmeno.compare(sloupec, Qt::CaseInsensitive) == 0;
        };
        if (stejne(u"N_Druh_vykonu"))
            return QString::number(r.Druh);
        if (stejne(u"N_Zkratka_dreviny"))
            return r.Drevina;
        for (const auto& [s, hodnota] : r.Pole)
            if (stejne(s))
                return hodnota;
        return {};
    }
    void NastavNavrh(TTable& t, const TRadekNavrhu& r) const
    {
        for (platform::db::TField* pole : PoleNavrhu(t)) {
            const QString hodnota = HodnotaNavrhu(r, pole->FieldName());
            if (hodnota.isEmpty())
                pole->Clear();
            else
                ZapisText(*pole, hodnota);
        }
    }
    // Whether the row on which `t` stands holds what NastavNavrh would set.
    bool JeNavrh(const TTable& t, const TRadekNavrhu& r) const
    {
        for (const platform::db::TField* f : PoleNavrhu(t))
            if (TRadekNavrhu::Normalni(f->IsNull() ? QString() : f->AsString()) !=
                TRadekNavrhu::Normalni(HodnotaNavrhu(r, f->FieldName())))
                return false;
        return true;
    }

    // The storey's proposal rows made to match what it would write, by
    // difference: a stored row of the same kind and species (an
    // afforestation row: its own row) is written again in place when it
    // differs, a row without one is appended, and only then the stored rows
    // left over are deleted. Rows that stay as they were are not touched.
    void ZmenyNavrhu(forest::TEtaz& e)
    {
        const std::vector<TRadekNavrhu> radky = RadkyNavrhu(e, !bezBarev_);
        const TTabulkaSady& navrh = *TabulkaSady(kNavrh);
        TTable& t = Tabulka(navrh);
        struct TUlozeny {
            qint32 Id;
            int Druh;
            QString Drevina;
            bool Pouzit = false;
        };
        std::vector<TUlozeny> ulozene;
        NastavRozsah(t, e.RId());
        for (; !t.Eof(); t.Next())
            ulozene.push_back({qint32(t.FieldByName(kId).AsInteger()), int(t.FieldByName(QStringLiteral("N_Druh_vykonu")).AsInteger()),
                               Text(t, QStringLiteral("N_Zkratka_dreviny")).trimmed()});
        t.CancelRange();
        const QString klic = QStringLiteral("Vazba;ID");
        std::vector<const TRadekNavrhu*> nove;
        for (const TRadekNavrhu& r : radky) {
            const qint32 vlastni = r.Zalesneni && r.Zalesneni->RId() > 0 ? r.Zalesneni->RId() : 0;
            const auto u = std::find_if(ulozene.begin(), ulozene.end(), [&](const TUlozeny& u) {
                return !u.Pouzit && (vlastni ? u.Id == vlastni
                                             : u.Druh == r.Druh && u.Drevina.compare(r.Drevina, Qt::CaseInsensitive) == 0);
            });
            if (u == ulozene.end() || !t.Locate(klic, {e.RId(), u->Id})) {
                nove.push_back(&r);
                continue;
            }
            u->Pouzit = true;
            if (!JeNavrh(t, r))
                Uprav(t, [&] { NastavNavrh(t, r); });
            Identita(r, u->Id, e.RId());
        }
        for (const TRadekNavrhu* r : nove)
            ZapisNavrh(*r, e.RId());
        for (const TUlozeny& u : ulozene)
            if (!u.Pouzit && t.Locate(klic, {e.RId(), u.Id}))
                SmazOpusteny(t);
    }

    // The open table of a declaration, found once a save (the module's
    // tables stay open while it runs).
    TTable& Tabulka(const TTabulkaSady& decl)
    {
        TTable*& t = tabulky_[&decl];
        if (!t)
            t = &ovr_.Tabulka(decl.Soubor);
        return *t;
    }

    TOvr98& ovr_;
    bool bezBarev_;
    bool odZnamych_;
    std::unordered_map<const TTabulkaSady*, TTable*> tabulky_;
    TObecnyLesniPrvek* kde_ = nullptr;
    std::vector<TZaznam> log_;
    std::vector<TPuvodni> puvodni_;
    struct TZapsany {
        QString Tabulka;
        QVariantList Klic;
        std::vector<QVariant> Hodnoty;
    };
    std::vector<TZapsany> zapsane_;

    // The next ID of a counter from its reserved block; an empty block is
    // refilled in one post of the counter, as large as the IDs still
    // expected (one when nothing was estimated).
    struct TBlok {
        qint32 Dalsi = 0;
        qint32 Konec = 0; // one past the last reserved
    };
    qint32 DalsiID(const QString& citac)
    {
        if (ovr_.MaZasobuID())
            return ovr_.NoveID(citac);
        TBlok& blok = bloky_[citac];
        if (blok.Dalsi >= blok.Konec) {
            qint32& zbyva = odhad_[citac];
            const qint32 pocet = qMax(zbyva, 1);
            blok.Dalsi = ovr_.RezervujID(citac, pocet);
            blok.Konec = blok.Dalsi + pocet;
            zbyva = qMax(zbyva - pocet, 0);
        }
        return blok.Dalsi++;
    }
    std::map<QString, qint32> odhad_;
    std::map<QString, TBlok> bloky_;
};

} // namespace

namespace {

// Appends the whole compartment, with `nahradit` in place of the rows of
// the compartment of its number, which go in the same guarded step.
bool UlozCeleOddeleni(forest::TOddeleni& oddeleni, TOvr98& ovr, bool bezBarev, bool nahradit, QString& chyba)
{
    forest::TSKurou sKurou; // values are stored over bark
    TBezUdalostiDrevin bezUdalosti(ovr); // rows are written as they are, bound again on every path
    TUkladac ukladac(ovr, bezBarev);
    forest::TLHC* lhc = oddeleni.OwnerLHC();
    const qint32 vazba = lhc ? lhc->RId() : 0;
    try {
        if (!bezBarev)
            ovr.DoplnSloupceBarev(); // a set of the older layout takes the colours too
        if (nahradit)
            ukladac.SmazOddeleni(oddeleni.ODD, vazba);
        ukladac.OdhadniID(*TabulkaSady(QStringLiteral("ODDELENI.DB")), oddeleni);
        ukladac.Prvek(*TabulkaSady(QStringLiteral("ODDELENI.DB")), oddeleni, vazba);
    } catch (const std::exception& e) {
        const QString kde = ukladac.Kde();
        const QStringList nevracene = ukladac.Vrat();
        chyba = QStringLiteral("Oddělení %1 se nepodařilo uložit (%2): %3")
                    .arg(oddeleni.ODD)
                    .arg(kde, QString::fromUtf8(e.what())) +
                TUkladac::ZpravaNevracenych(nevracene);
        return false;
    }
    oddeleni.NulujBylEditovanRekurz();
    return true;
}

} // namespace

bool UlozOddeleni_DB98(forest::TOddeleni& oddeleni, TOvr98& ovr, bool bezBarev, QString& chyba)
{
    return UlozCeleOddeleni(oddeleni, ovr, bezBarev, false, chyba);
}

bool NahradOddeleni_DB98(forest::TOddeleni& oddeleni, TOvr98& ovr, bool bezBarev, QString& chyba)
{
    return UlozCeleOddeleni(oddeleni, ovr, bezBarev, true, chyba);
}

namespace {

void Projdi(const TTabulkaSady& decl, TObecnyLesniPrvek& e, const std::function<void(TObecnyLesniPrvek&)>& f)
{
    f(e);
    for (const TTabulkaSady* dite : Podrizene(decl)) {
        if (dite->Soubor == QLatin1String("DREVINA.DB"))
            if (auto* etaz = dynamic_cast<forest::TEtaz*>(&e))
                for (TObecnyLesniPrvek* z : Cleny(etaz->GetZalesneniMN()))
                    f(*z);
        if (const TUroven* u = UrovenTabulky(*dite))
            for (TObecnyLesniPrvek* clen : Cleny(u->Mnozina(&e)))
                Projdi(*dite, *clen, f);
    }
}

} // namespace

void ProjdiOddeleni(forest::TOddeleni& oddeleni, const std::function<void(TObecnyLesniPrvek&)>& f)
{
    Projdi(*TabulkaSady(QStringLiteral("ODDELENI.DB")), oddeleni, f);
}

bool UlozZmenyOddeleni_DB98(forest::TOddeleni& oddeleni, TOvr98& ovr, bool bezBarev, QString& chyba)
{
    if (oddeleni.BylNoveVytvoren() || oddeleni.RId() <= 0)
        return UlozOddeleni_DB98(oddeleni, ovr, bezBarev, chyba);
    if (!oddeleni.BylEditovanNeboNoveVytvorenRekurz())
        return true; // nothing changed: nothing is written
    try {
        ovr.DoplnSloupceBarev(); // first: a table it changes is opened again
    } catch (const std::exception& e) {
        chyba = QStringLiteral("Změny oddělení %1 se nepodařilo uložit: %2").arg(oddeleni.ODD).arg(QString::fromUtf8(e.what()));
        return false;
    }
    forest::TSKurou sKurou;
    TBezUdalostiDrevin bezUdalosti(ovr);
    TUkladac ukladac(ovr, bezBarev, true);
    QStringList chybi;
    try {
        ukladac.Zmeny(*TabulkaSady(QStringLiteral("ODDELENI.DB")), oddeleni, chybi);
    } catch (const std::exception& e) {
        const QString kde = ukladac.Kde().trimmed();
        const QStringList nevracene = ukladac.Vrat();
        chyba = QStringLiteral("Změny oddělení %1 se nepodařilo uložit (%2): %3")
                    .arg(oddeleni.ODD)
                    .arg(kde, QString::fromUtf8(e.what())) +
                TUkladac::ZpravaNevracenych(nevracene);
        return false;
    }
    if (!chybi.isEmpty()) {
        const QStringList nevracene = ukladac.Vrat();
        chyba = QStringLiteral("Změny oddělení %1 nebyly uloženy: v tabulkách chybí řádky %2.")
                    .arg(oddeleni.ODD)
                    .arg(chybi.join(QStringLiteral(", "))) +
                TUkladac::ZpravaNevracenych(nevracene);
        return false;
    }
    ukladac.ZapamatujZapsane();
    oddeleni.NulujBylEditovanRekurz();
    return true;
}

QStringList UlozeneVlastnosti(TObecnyLesniPrvek& prvek)
{
    using namespace forest;
    const std::pair<bool, const char*> kTridy[] = {
        {prvek.Is<TLHC>(), "LHC.DB"},
        {prvek.Is<TOddeleni>(), "ODDELENI.DB"},
        {prvek.Is<TDilec>(), "DILEC.DB"},
        {prvek.Is<TPorost>(), "POROST.DB"},
        {prvek.Is<TKategorie1>(), "PREKRYV.DB"},
        {prvek.Is<TZvlSt>(), "ZvlSt.DB"},
        {prvek.Is<TBezlesi>(), "BEZLESI.DB"},
        {prvek.Is<TJinyPozemek>(), "JINE_POZ.DB"},
        {prvek.Is<TOstatni>(), "OST_POZ.DB"},
        {prvek.Is<TPorostniSkupina>(), "PS.DB"},
        {prvek.Is<TEtaz>(), "ETAZ.DB"},
        {prvek.Is<TDrevina>(), "DREVINA.DB"},
        {prvek.Is<TPoskozeni>(), "POSKOZ.DB"},
    };
    if (prvek.Is<TZalesneni>()) {
        QStringList radky;
        for (const char* v : {"ZAL_DR", "ZAL_DRUH", "ZAL_P", "ZAL_DR_P", "ZpZadZal"}) {
            const QString hodnota = prvek.GetPropertyAsString(QLatin1String(v));
            if (!hodnota.isEmpty())
                radky << QLatin1String(v) + QLatin1Char('=') + hodnota;
        }
        return radky;
    }
    QStringList radky;
    for (const auto& [jeTridy, soubor] : kTridy) {
        if (!jeTridy)
            continue;
        const TTabulkaSady& decl = *TabulkaSady(QLatin1String(soubor));
        for (const TSloupecSady& s : decl.Sloupce) {
            const QString v = Vlastnost(decl, s.Jmeno);
            if (JeZvlastni(decl, s.Jmeno) || !JeVlastnostiRadku(decl, s.Jmeno) || !prvek.HasProperty(v))
                continue;
            const QString hodnota = prvek.GetPropertyAsString(v);
            if (!hodnota.isEmpty())
                radky << v + QLatin1Char('=') + hodnota;
        }
        // Values kept in the proposal and note tables.
        static const std::pair<const char*, std::vector<const char*>> kDalsi[] = {
            {"POROST.DB", {"POR_TEXT_Vse"}},
            {"PS.DB", {"PSK_TEXT"}},
            {"ETAZ.DB", {"PRO_P", "PRO_NAL", "PRO_POC", "TV_P", "TV_NAL", "TV_POC", "TO_P", "TO_NAL", "TO_DUVOD"}},
            {"DREVINA.DB", {"DR_TV", "N_ProcentoTV", "N_ObjemHaTV", "ZpZadTV", "TV_STAV_ZPRAC", "DR_TO", "ZpZadTO",
                            "TO_STAV_ZPRAC"}},
        };
        for (const auto& [tabulka, vlastnosti] : kDalsi)
            if (decl.Soubor == QLatin1String(tabulka))
                for (const char* v : vlastnosti) {
                    const QString hodnota = prvek.GetPropertyAsString(QLatin1String(v));
                    if (!hodnota.isEmpty())
                        radky << QLatin1String(v) + QLatin1Char('=') + hodnota;
                }
        return radky;
    }
    return radky;
}

} // namespace storage
