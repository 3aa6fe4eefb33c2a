/*
 * Writes the records of the exchange files from the entity tree of a unit, and code lists from
 * database tables. Static tables give the columns of each piece of a record, with their order and
 * notation. An interpreter keeps the finished text of the last compartment, subcompartment, stand
 * and so on, and joins these pieces when the walk reaches an element that completes a record. The
 * unit header has to be processed first, because ZapisHlavicku chooses the exported columns that
 * Cast relies on. ProjdiSpolecne leads several interpreters through one walk, and
 * TExportStandardCis_FST works apart from them, writing straight to its device.
 */
#include "unit/core/fstinterpret.h"

#include "dialogs/utils/texthelpers.h"
#include "forest/codelists/databaseclass.h"
#include "forest/model/derived.h"
#include "forest/model/landrows.h"
#include "forest/model/lookups.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "unit/core/unittools.h"
#include "framework/kernel/classbuilder.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/propaccess.h"
#include "framework/kernel/stringlist.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/text/numbers.h"
#include "storage/fst/fstwriter.h"
#include "storage/paradox98/cislasloupcu.h"

#include <QSet>

#include <cmath>

namespace forest {

namespace {

using T = TZapisFST;
using framework::TElement;

// In this table and those below, the order of the rows is the order of the columns in the record.
// The flags in vybrane_ and the lookups in vlastnosti_ run parallel to a table by index. A third
// entry names the property to read where it differs from the column.
const std::vector<TSloupecFST> kCelek = {
    {"LHC_KOD", T::Int},    {"LHC_NAZ"},         {"LHP_OD"},            {"LHP_DO"},          {"ETAT_TV", T::Int},
    {"ETAT_TO", T::Int},    {"ETAT", T::Int},    {"ETAT_TVYB", T::Int}, {"LHP_Z_OD"},        {"LHP_Z_DO"},
    {"LHP_Z_Zevlo"},        {"LHP_Zevlo"},       {"TEZ_PROC", T::Int},  {"NOR_PAS", T::Int}, {"LHC_PN_PRO", T::Int},
    {"LHC_IND", T::Int},    {"LHC_MAX", T::Int}, {"LHP_LIC"},           {"LHP_Z_LIC"},       {"MVYCH_DO40", T::Real8},
};

const std::vector<TSloupecFST> kOddeleni = {{"ODD", T::Int}};
const std::vector<TSloupecFST> kDilec = {{"DIL"}};

// The stand piece; the lists and the stand text are read by their own code.
const std::vector<TSloupecFST> kPorost = {
    {"POR"},       {"SDR_POR"},          {"MAJ_KOD", T::Int}, {"MAJ_NAZ"},    {"MAJ_DRUH", T::Int},
    {"ORG_UROVEN"}, {"KATEGORIE"},       {"KAT_SPEC", T::Int}, {"PAS_OHR"},   {"LES_OBL", T::BezMezer},
    {"ZVL_STATUT"}, {"OLH_LIC"},         {"OLH"},             {"POR_TEXT"},
};

// PSK goes out without blanks; the importer aligns it again with AlignPSK before it looks the
// group up.
const std::vector<TSloupecFST> kSkupina = {
    {"PSK", T::BezMezer}, {"PSK_P0", T::Real, "Plocha0"}, {"PSK_V", T::Real, "Vymera"}, {"PSK_P", T::Real},
    {"KVAL_P", T::Int},   {"KAT_PAR_KOD", T::Int},        {"KU_KOD", T::Int},           {"KU_NAZ"},
    {"LES_URAD", T::Int}, {"SLT"},                        {"LT"},                       {"TER_TYP"},
    {"PRIB_VZD", T::Int}, {"HOSP_ZP", T::Int},            {"DAN"},                      {"PSK_TEXT"},
};

// The ZAL_ columns stand here for their place and name alone: HodnotaEtaze reads them from the
// afforestation list, and their notation is not consulted. MZD is read from MZDs, the property the
// importer fills.
const std::vector<TSloupecFST> kEtaz = {
    {"ETAZ"},             {"ETAZ_PS", T::Real},  {"ETAZ_PP", T::Real},   {"HS", T::Int},         {"OBMYTI", T::Int},
    {"OBN_DOBA", T::Int}, {"POC_OBNOVY", T::Int}, {"PROC_HS", T::Int},   {"MZD", T::Text, "MZDs"}, {"VEK", T::Int},
    {"ZAKM", T::Int},     {"M_TEZ_PROC", T::Int}, {"ODVOZ_TEZ"},         {"M_Z_ZASOBY", T::Int}, {"HOSP_TV"},
    {"PRO_P", T::Real},   {"PRO_NAL"},           {"PRO_POC", T::Int},    {"TV_P", T::Real},      {"TV_NAL"},
    {"TV_POC", T::Int},   {"TO_P", T::Real},     {"TO_NAL"},             {"TO_DUVOD"},           {"TO_ZPUSOB"},
    {"TVYB_P", T::Real},  {"TVYB_NAL"},          {"ZAL_DRUH"},           {"ZAL_P"},              {"ZAL_DR"},
    {"ZAL_DR_P"},
};

// POSKOZ_D and POSKOZ_R are not properties of the species; HodnotaDreviny joins them from its
// damage list.
const std::vector<TSloupecFST> kDrevina = {
    {"DR_ZKR"},            {"DR_KOD", T::Int},     {"DR_PUVOD"},           {"ZAST", T::Int},   {"VYSKA", T::Int},
    {"TLOUSTKA", T::Int},  {"BON_A", T::Int},      {"BON_R", T::Int},      {"GEN_KLAS"},       {"VYB_STR"},
    {"DR_ZAS_TAB", T::Int}, {"DR_ZAS_HA", T::Int}, {"DR_ZAS_CEL", T::Int}, {"DR_KVAL"},        {"IMISE"},
    {"HMOT", T::Real},     {"DR_TV", T::Int},      {"DR_TO", T::Int},      {"DR_TVYB", T::Int}, {"POSKOZ_D"},
    {"POSKOZ_R"},          {"PROC_SOUS", T::Int},
};

const std::vector<TSloupecFST> kBezlesi = {
    {"BZL", T::Int},       {"KU_KOD", T::Int},     {"KU_NAZ"},          {"LES_URAD", T::Int},
    {"BZL_P0", T::Real, "Plocha0"}, {"BZL_V", T::Real, "Vymera"}, {"BZL_P", T::Real}, {"KVAL_P", T::Int},
    {"KAT_PAR_KOD", T::Int}, {"BZL_VYUZ"},         {"BZL_DRUH", T::Text, "VYUZITI"},
};

// The other-land piece of CPJ.FST; JP.FST adds the three columns below.
const std::vector<TSloupecFST> kJinyPozemekKratce = {
    {"JP", T::Int},       {"JP_PUPFL"},         {"KU_KOD", T::Int},           {"KU_NAZ"},
    {"LES_URAD", T::Int}, {"JP_P0", T::Real, "Plocha0"}, {"JP_V", T::Real, "Vymera"}, {"JP_P", T::Real},
    {"KVAL_P", T::Int},   {"KAT_PAR_KOD", T::Int},
};

std::vector<TSloupecFST> JinyPozemek()
{
    // Starting from a copy keeps the first ten columns of both pieces alike. A column added to the
    // short piece therefore appears in JP.FST too, ahead of these three.
    std::vector<TSloupecFST> s = kJinyPozemekKratce;
    s.insert(s.end(), {{"DRUH_POZ"}, {"JP_VYUZ"}, {"JP_DRUH", T::Text, "VYUZITI"}});
    return s;
}

const std::vector<TSloupecFST> kOstatni = {
    {"OST", T::Int},      {"KU_KOD", T::Int},           {"KU_NAZ"},                  {"LES_URAD", T::Int},
    {"OST_P0", T::Real, "Plocha0"}, {"OST_V", T::Real, "Vymera"}, {"OST_P", T::Real, "Plocha"}, {"KVAL_P", T::Int},
    {"KAT_PAR_KOD", T::Int}, {"DRUH_POZ"},              {"OST_VYUZ"},
};

const std::vector<TSloupecFST> kCastParcely = {
    {"PAR_SKU_KN"}, {"PAR_CIS"},          {"PAR_POD"},         {"PAR_DIL"},        {"CP_P0", T::Int},
    {"CP_CAST"},    {"PAR_P0", T::Int},   {"PAR_V", T::Int},   {"DRUH_POZ"},
};

// A blank stays blank and does not turn into 0, so a missing value can be told from a zero. Halves
// are rounded away from zero: 2.5 gives 3 and -2.5 gives -3.
QString Cele(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    return QString::number(std::llround(platform::ParseNumber(t)));
}

// The members' values of a list, joined by "&".
QString Nasobna(TLesniMnozina* seznam, const QString& property)
{
    // A null list is treated like an empty one, with no members to join.
    QStringList cleny;
    for (int i = 0; seznam && i < seznam->Count(); ++i)
        cleny << seznam->Element(i)->GetPropertyAsString(property);
    return storage::NasobnaHodnotaFST(cleny);
}

// The number the text of a number property of a forest element reads as,
// taken without the text (those elements give a number's text as the
// property's own: the general form of a float, the digits of a whole
// number). Nothing for the other properties and a number only its text
// tells; these go the text way.
std::optional<double> CisloVlastnosti(TElement& e, const framework::TPropInfo& info)
{
    const std::optional<framework::TPropValue> cislo = storage::CisloVlastnosti(e, info);
    if (!cislo)
        return std::nullopt;
    if (const qint64* n = std::get_if<qint64>(&*cislo))
        return double(*n);
    // A value that is no whole number is taken to be a double; std::get throws on any other kind,
    // so a new kind of number in TPropValue needs a case here.
    return std::get<double>(*cislo);
}

using TVlastnostSloupce = TVlastnostSloupceFST;

// The text of the property `nazev` as GetPropertyAsString gives it; a
// forest element's through its property (`vlastnost` when found already),
// and its number (when `cislo` and the property gives one without its
// text) into `cislo`.
QString TextVlastnosti(TElement& e, const char* nazev, std::optional<double>* cislo = nullptr,
                       const TVlastnostSloupce* vlastnost = nullptr)
{
    // Elements that are not forest elements answer by name themselves. A forest element without
    // the property gives an empty text.
    if (!e.Is<TObecnyLesniPrvek>())
        return e.GetPropertyAsString(QLatin1String(nazev));
    const framework::TPropInfo* info = vlastnost ? vlastnost->Info : VlastnostLesnihoPrvku(e, nazev);
    if (!info)
        return {};
    // When the number is found the returned text is empty on purpose. Callers that pass cislo have
    // to look there first, or they would take the value for a blank.
    if (cislo && (*cislo = CisloVlastnosti(e, *info)))
        return {};
    return framework::GetPropInfoText(&e, *info);
}

// A number in the file's notation of a numeric column.
QString CisloFST(double x, TZapisFST zapis)
{
    switch (zapis) {
    case T::Int:
        return QString::number(std::llround(x));
    case T::Real8:
        return storage::RealFST(x, 8);
    default:
        return storage::RealFST(x);
    }
}

bool JeCiselny(TZapisFST zapis) { return zapis == T::Int || zapis == T::Real || zapis == T::Real8; }

QString Hodnota(TElement* e, const TSloupecFST& s, const TVlastnostSloupce* vlastnost)
{
    // An absent element gives an empty value; this is how the species columns of a storey without
    // species are filled.
    if (!e)
        return {};
    const char* nazev = s.Property ? s.Property : s.Jmeno;
    // A whole number below 2^62 rounds as its text does.
    std::optional<double> x;
    // The number is asked for in numeric columns alone, since a text column needs the property's
    // own text.
    QString text = TextVlastnosti(*e, nazev, JeCiselny(s.Zapis) ? &x : nullptr, vlastnost);
    if (x) {
        // The bound lies just below 2^62, so llround cannot overflow. Larger numbers take the text
        // way, and so does NaN, for which the comparison is false.
        if (std::fabs(*x) < 4.6e18)
            return CisloFST(*x, s.Zapis);
        // TextVlastnosti gave back no text because it had found the number, so the text is fetched
        // now.
        text = e->GetPropertyAsString(QLatin1String(nazev));
    }
    switch (s.Zapis) {
    case T::Int:
        return Cele(text);
    case T::Real:
    case T::Real8:
        // A blank stays blank here as well, where parsing it would have made it a number.
        return text.trimmed().isEmpty() ? QString() : CisloFST(platform::ParseNumber(text), s.Zapis);
    case T::BezMezer:
        return storage::TextFST(dialogs::DeleteSpaces(text));
    case T::Text:
        break;
    }
    return storage::TextFST(text);
}

QString HodnotaPorostu(TPorost& porost, const TSloupecFST& s, const TVlastnostSloupce* vlastnost)
{
    // The two lists and the stand's text are no plain properties and are picked out by column
    // name; the remaining columns take the common way.
    const QLatin1String jmeno(s.Jmeno);
    if (jmeno == QLatin1String("KATEGORIE"))
        return Nasobna(porost.GetKategorie1MN(), jmeno);
    if (jmeno == QLatin1String("ORG_UROVEN"))
        return Nasobna(porost.GetOrg_UrovenMN(), jmeno);
    if (jmeno == QLatin1String("POR_TEXT")) {
        // The lines of the text, each trimmed, joined with two blanks.
        QStringList radky;
        if (framework::TStringList* popis = porost.PorText())
            for (const QString& r : popis->Lines)
                radky << r.trimmed();
        // Lines "a" and "b" become "a  b", which the importer splits again at the two blanks. A
        // blank line in between leaves four blanks in a row and is lost on the way back.
        return storage::TextFST(radky.join(QStringLiteral("  ")));
    }
    return Hodnota(&porost, s, vlastnost);
}

QString HodnotaEtaze(TEtaz& etaz, const TSloupecFST& s, const TVlastnostSloupce* vlastnost)
{
    const QLatin1String jmeno(s.Jmeno);
    if (!jmeno.startsWith(QLatin1String("ZAL_")))
        return Hodnota(&etaz, s, vlastnost);
    TZalesneniMN* zalesneni = etaz.GetZalesneniMN();
    // Without rows the ZAL_ columns are all empty, even when the storey itself holds a kind.
    if (!zalesneni || zalesneni->Count() == 0)
        return {};
    if (jmeno == QLatin1String("ZAL_DRUH")) {
        // One kind is written for the whole list, taken from the current row or else from the
        // first. The importer in turn gives all rows a common kind when it reads ZAL_DR.
        TElement* aktualni = zalesneni->AktualniPrvek();
        return storage::TextFST((aktualni ? aktualni : zalesneni->Element(0))->GetPropertyAsString(jmeno));
    }
    if (jmeno == QLatin1String("ZAL_P")) {
        // The areas go out as one total, not as a list: rows of 0.4 and 0.6 give a single value of
        // 1. On import a single total over several rows is distributed again.
        double soucet = 0;
        for (int i = 0; i < zalesneni->Count(); ++i) {
            TElement& z = *zalesneni->Element(i);
            std::optional<double> x;
            const QString text = TextVlastnosti(z, s.Jmeno, &x);
            // A row whose number came without its text has an empty text, so x has to be
            // preferred.
            soucet += x ? *x : platform::ParseNumber(text);
        }
        return storage::RealFST(soucet);
    }
    // The other ZAL_ columns, ZAL_DR and ZAL_DR_P, keep one value for each row in the order of the
    // list, which lets the importer match them by position.
    return Nasobna(zalesneni, jmeno);
}

QString HodnotaDreviny(TDrevina& drevina, const TSloupecFST& s, const TVlastnostSloupce* vlastnost)
{
    const QLatin1String jmeno(s.Jmeno);
    if (jmeno == QLatin1String("POSKOZ_D"))
        return Nasobna(drevina.PoskozeniMN(), jmeno);
    if (jmeno == QLatin1String("POSKOZ_R"))
        return Nasobna(drevina.PoskozeniMN(), QStringLiteral("POSKOZ_R10"));
    return Hodnota(&drevina, s, vlastnost);
}

// The value of a column of a piece; the lists and texts of stands,
// storeys and species are read by their own code (the class is asked once
// a piece, not once a value).
QString HodnotaSloupce(TElement* e, TCastFST cast, const TSloupecFST& s, const TVlastnostSloupce* vlastnost)
{
    // The static casts rest on Cast, which replaces an element of the wrong class by null
    // beforehand. A new caller has to make the same check. Null gives an empty value in every
    // case.
    switch (cast) {
    case TCastFST::Porost:
        if (auto* porost = static_cast<TPorost*>(e))
            return HodnotaPorostu(*porost, s, vlastnost);
        return {};
    case TCastFST::Etaz:
        if (auto* etaz = static_cast<TEtaz*>(e))
            return HodnotaEtaze(*etaz, s, vlastnost);
        return {};
    case TCastFST::Drevina:
        if (auto* drevina = static_cast<TDrevina*>(e))
            return HodnotaDreviny(*drevina, s, vlastnost);
        return {};
    default:
        return Hodnota(e, s, vlastnost);
    }
}

// A class's description, asked of the class once.
template <class Trida>
framework::TClassRef Popis()
{
    static const framework::TClassRef popis = &Trida::StaticClass();
    return popis;
}

// By the class descriptions, the element's own asked once: cheaper than a
// cast on every element of the walk of every file.
template <class... Tridy>
bool JeJednouZ(const TElement* e)
{
    // Null belongs to no class, so callers need no test of their own. Derived classes count as
    // well, and the fold stops at the first class that fits.
    if (!e)
        return false;
    const framework::TClassInfo& trida = e->ClassInfo();
    return (trida.InheritsFrom(Popis<Tridy>()) || ...);
}

// Not the unit header (its compartments are given one by one), not the
// lists of removed members that wait for the next save.
bool LzeVstoupit(TElement* e)
{
    if (!e || JeJednouZ<TLHC>(e))
        return false;
    return !(JeJednouZ<TLesniMnozina>(e) && e->Name().startsWith(QLatin1String("Smazan")));
}

// The classes every record file walks through to its stands.
bool JeNadPorostem(TElement* e) { return JeJednouZ<TOddeleni, TDilecMN, TDilec, TPorostMN, TPorost>(e); }

// Pieces end with a separator after each value, so a joined record has one too many: "1@2@"
// becomes "1@2". Just one is cut, so an empty last value still shows: "1@@" becomes "1@".
QString BezPosledniho(QString text)
{
    if (text.endsWith(QLatin1Char('@')))
        text.chop(1);
    return text;
}

} // namespace

const std::vector<TSloupecFST>& SloupceCasti(TCastFST cast)
{
    // A static, because the function returns a reference that callers keep using after the call.
    static const std::vector<TSloupecFST> jinyPozemek = JinyPozemek();
    switch (cast) {
    case TCastFST::Celek:
        return kCelek;
    case TCastFST::Oddeleni:
        return kOddeleni;
    case TCastFST::Dilec:
        return kDilec;
    case TCastFST::Porost:
        return kPorost;
    case TCastFST::Skupina:
        return kSkupina;
    case TCastFST::Etaz:
        return kEtaz;
    case TCastFST::Drevina:
        return kDrevina;
    case TCastFST::Bezlesi:
        return kBezlesi;
    case TCastFST::JinyPozemek:
        return jinyPozemek;
    case TCastFST::JinyPozemekKratce:
        return kJinyPozemekKratce;
    case TCastFST::Ostatni:
        return kOstatni;
    case TCastFST::CastParcely:
        return kCastParcely;
    }
    return kCelek;
}

// ---- the data files ----

VARDO_DESCRIBE(TExportStandardPP_FST) {}
// The empty bodies mean that these classes describe no named properties of their own.
VARDO_DESCRIBE(TExportStandardLHC_FST) {}
VARDO_DESCRIBE(TExportRadkuFST) {}
VARDO_DESCRIBE(TExportStandardBZL_FST) {}
VARDO_DESCRIBE(TExportStandardJP_FST) {}
VARDO_DESCRIBE(TExportStandardOST_FST) {}
VARDO_DESCRIBE(TExportStandardCPP_FST) {}
VARDO_DESCRIBE(TExportStandardCPB_FST) {}
VARDO_DESCRIBE(TExportStandardCPJ_FST) {}

// This order fixes the columns of the header, so ZpracujPrvek has to join its texts in the same
// order. There are seven pieces but six texts, as the unit's columns and the compartment's share
// CastOddeleni.
std::vector<TCastFST> TExportStandardPP_FST::Casti() const
{
    using C = TCastFST;
    return {C::Celek, C::Oddeleni, C::Dilec, C::Porost, C::Skupina, C::Etaz, C::Drevina};
}

QStringList TExportStandardPP_FST::VsechnySloupce() const
{
    QStringList jmena;
    for (TCastFST cast : Casti())
        for (const TSloupecFST& s : SloupceCasti(cast))
            jmena << QLatin1String(s.Jmeno);
    return jmena;
}

// In a file with several pieces the unit contributes just LHC_KOD, enough to tell whose records
// they are. LHC.FST consists of the unit piece alone and therefore takes all of its columns.
QStringList TExportStandardPP_FST::VychoziSloupce() const
{
    const std::vector<TCastFST> casti = Casti();
    QStringList jmena;
    for (TCastFST cast : casti)
        for (const TSloupecFST& s : SloupceCasti(cast))
            if (cast != TCastFST::Celek || casti.size() == 1 || qstrcmp(s.Jmeno, "LHC_KOD") == 0)
                jmena << QLatin1String(s.Jmeno);
    return jmena;
}

bool TExportStandardPP_FST::QGoInside(TElement* element)
{
    // The unit header is only the header run: its compartments are given
    // one by one. Inside a compartment every forest element is walked.
    return JeJednouZ<TObecnyLesniPrvek, TLesniMnozina>(element) && LzeVstoupit(element);
}

// These elements give no record of their own here. The answer only holds back Process; whether the
// walk goes inside them is for QGoInside to say.
bool TExportStandardPP_FST::QProcessBefore(TElement* element)
{
    return !JeJednouZ<TBezlesi, TJinyPozemek, TOstatni, TKategorie1MN, TPoskozeniMN, TZalesneniMN>(element);
}

// The unit has to come before the other elements: until ZapisHlavicku has filled vybrane_, Cast
// gives empty pieces and the records would have no columns.
void TExportStandardPP_FST::Process(TElement* element)
{
    if (JeJednouZ<TLHC>(element))
        ZapisHlavicku(*static_cast<TLHC*>(element));
    else
        ZpracujPrvek(element);
}

void TExportStandardPP_FST::ZapisHlavicku(TLHC& lhc)
{
    // Kept for the compartments that follow, whose text starts with the unit's columns.
    lhc_ = &lhc;
    // The names of this file's standard list (the file's own columns when
    // it has none).
    QSet<QString> standard;
    if (standard_ && standard_->StringListElement()) {
        framework::TStringListElement* s = standard_->StringListElement();
        for (int i = 0; i < s->GetCount(); ++i)
            standard.insert(s->GetItemName(i).trimmed().toUpper());
    } else {
        for (const QString& jmeno : VychoziSloupce())
            standard.insert(jmeno.toUpper());
    }
    // The export list is marked for this file: "ANO" for its columns, "NE"
    // for the others; from here on the elements answer for this file.
    // Names are compared without case: the unit's LHP_Z_Zevlo and
    // LHP_Zevlo are exported whichever way a list spells them.
    QSet<QString> exportovane;
    // A column is exported when it is both in the unit's export list and in the standard names.
    // With VEK and XYZ in the list and only VEK in the standard, VEK is marked "ANO" and XYZ "NE".
    // A unit without an export list exports no columns, as exportovane then stays empty.
    if (auto* seznam = dynamic_cast<TLesniStringListElement*>(lhc.GetSeznamExportStandard()))
        if (framework::TStringListElement* polozky = seznam->StringListElement())
            for (int i = 0; i < polozky->GetCount(); ++i) {
                const QString jmeno = polozky->GetItemName(i).trimmed().toUpper();
                const bool ano = standard.contains(jmeno);
                // The mark stays on the unit's own list, and the next file's header writes over
                // it. Records are built from the copy in vybrane_, so interpreters that share a
                // walk do not disturb each other's choice.
                polozky->SetValue(i, ano ? QStringLiteral("ANO") : QStringLiteral("NE"));
                if (ano)
                    exportovane.insert(jmeno);
            }
    // The header lists exactly the columns the records carry, in their
    // order, so header and records agree whatever order the list has.
    sloupce_.clear();
    // One slot for each kind of piece, indexed by its enum value. This relies on CastParcely
    // having the highest value; a kind placed after it would fall outside. Pieces that the file
    // does not use keep an empty slot, from which Cast makes an empty text.
    vybrane_.assign(std::size_t(TCastFST::CastParcely) + 1, {});
    for (TCastFST cast : Casti()) {
        std::vector<char>& vybrane = vybrane_[std::size_t(cast)];
        for (const TSloupecFST& s : SloupceCasti(cast)) {
            const bool ano = exportovane.contains(QString::fromLatin1(s.Jmeno).toUpper());
            // The flag is stored as a char of 0 or 1, so that klic below can append the whole
            // vector to its string.
            vybrane.push_back(ano);
            if (ano)
                sloupce_ << QLatin1String(s.Jmeno);
        }
    }
    // The key of a designation piece: its pieces and their exported columns.
    const auto klic = [&](std::initializer_list<TCastFST> casti) {
        // The key is a letter for each piece followed by its flags. Equal keys mean the same
        // columns of the same pieces, so a text built for one file fits the other. The flags are
        // raw bytes, zeros included, so the key must not pass through a C string.
        std::string sloupce;
        for (TCastFST c : casti) {
            sloupce += char('A' + int(c));
            sloupce.append(vybrane_[std::size_t(c)].begin(), vybrane_[std::size_t(c)].end());
        }
        return sloupce;
    };
    // Both pieces go into the key because the compartment's text holds the unit's columns too; a
    // difference in either calls for another text.
    sloupceOznaceni_[TCastiOznaceniFST::Oddeleni] = klic({TCastFST::Celek, TCastFST::Oddeleni});
    sloupceOznaceni_[TCastiOznaceniFST::Dilec] = klic({TCastFST::Dilec});
    sloupceOznaceni_[TCastiOznaceniFST::Porost] = klic({TCastFST::Porost});
    if (vystup_)
        vystup_->NastavSloupce(sloupce_);
}

// Builds the text of one piece: each exported column's value followed by "@". An empty value still
// gets its separator, or later columns would move: three exported columns of an absent species
// give "@@@".
QString TExportStandardPP_FST::Cast(TElement* element, TCastFST cast) const
{
    const std::size_t k = std::size_t(cast);
    // Before the header has been processed there are no chosen columns, hence no text.
    if (k >= vybrane_.size())
        return {};
    const std::vector<TSloupecFST>& sloupce = SloupceCasti(cast);
    const std::vector<char>& vybrane = vybrane_[k];
    // The pieces of stands, storeys and species are only asked of their own
    // class (or of nothing, for the empty species of a storey without one).
    if ((cast == TCastFST::Porost && element && !JeJednouZ<TPorost>(element)) ||
        (cast == TCastFST::Etaz && element && !JeJednouZ<TEtaz>(element)) ||
        (cast == TCastFST::Drevina && element && !JeJednouZ<TDrevina>(element)))
        element = nullptr;
    // Found properties are remembered for each column between calls, as a walk asks the same piece
    // of many elements of one class.
    std::vector<TVlastnostSloupceFST>& vlastnosti = vlastnosti_[k];
    vlastnosti.resize(sloupce.size());
    const framework::TClassInfo* trida = element ? &element->ClassInfo() : nullptr;
    QString text;
    text.reserve(qsizetype(sloupce.size()) * 8);
    for (std::size_t i = 0; i < sloupce.size() && i < vybrane.size(); ++i)
        if (vybrane[i]) {
            TVlastnostSloupceFST& v = vlastnosti[i];
            // The remembered property belongs to one class. It is looked up again when an element
            // of another class arrives, since using it on a different class would read the wrong
            // member.
            if (trida && v.Trida != trida) {
                const char* nazev = sloupce[i].Property ? sloupce[i].Property : sloupce[i].Jmeno;
                v = {trida, VlastnostLesnihoPrvku(*element, nazev)};
            }
            text += HodnotaSloupce(element, cast, sloupce[i], trida ? &v : nullptr);
            text += QLatin1Char('@');
        }
    return text;
}

// Joins finished pieces into one record. They come as pointers so that they are not copied, and
// their lengths are summed first so that the text is allocated once. Pieces "12@", "A@" and "3@"
// give the record "12@A@3".
void TExportStandardPP_FST::ZapisZaznam(std::initializer_list<const QString*> casti)
{
    if (!vystup_)
        return;
    qsizetype delka = 0;
    for (const QString* cast : casti)
        delka += cast->size();
    QString radek;
    radek.reserve(delka);
    for (const QString* cast : casti)
        radek += *cast;
    vystup_->PridejZaznam(BezPosledniho(radek));
}

// Stores the text of a compartment, subcompartment or stand and returns true, which tells the
// caller that the element is dealt with. Texts of lower levels are not cleared; the walk reaches
// an element before what lies below it, so they are replaced before the next record uses them.
bool TExportStandardPP_FST::UlozCastOznaceni(TElement* element)
{
    // The piece of `element`, from the shared pieces when the same columns
    // of it were built for another file.
    const auto cast = [&](TCastiOznaceniFST::TDruh druh, const auto& postav) -> QString {
        if (!sdileneCasti_)
            return postav();
        // The columns are part of the request along with the element, so a file with a different
        // choice does not receive a text with the wrong columns.
        return sdileneCasti_->Cast(druh, element, sloupceOznaceni_[druh], postav);
    };
    const framework::TClassInfo& trida = element->ClassInfo();
    if (trida.InheritsFrom(Popis<TOddeleni>())) {
        auto* odd = static_cast<TOddeleni*>(element);
        CastOddeleni = cast(TCastiOznaceniFST::Oddeleni, [&] {
            // The unit of the header run is preferred; without one, the compartment's owner is
            // asked.
            TLHC* lhc = lhc_ ? lhc_ : dynamic_cast<TLHC*>(odd->GetLHCOwnEnt());
            return Cast(lhc, TCastFST::Celek) + Cast(odd, TCastFST::Oddeleni);
        });
    } else if (trida.InheritsFrom(Popis<TDilec>())) {
        CastDilce = cast(TCastiOznaceniFST::Dilec, [&] { return Cast(element, TCastFST::Dilec); });
    } else if (trida.InheritsFrom(Popis<TPorost>())) {
        CastPorostu = cast(TCastiOznaceniFST::Porost, [&] { return Cast(element, TCastFST::Porost); });
    } else {
        return false;
    }
    return true;
}

// Stores the text of each level on the way down and writes a record at each species. A storey with
// three species gives three records that differ in the last piece only, while one without species
// writes its single record itself.
void TExportStandardPP_FST::ZpracujPrvek(TElement* element)
{
    if (UlozCastOznaceni(element))
        return;
    if (JeJednouZ<TPorostniSkupina>(element)) {
        CastSkupiny = Cast(element, TCastFST::Skupina);
    } else if (JeJednouZ<TEtaz>(element)) {
        auto* etaz = static_cast<TEtaz*>(element);
        // The shares are made whole before the storey is written.
        TDrevinaMN* dreviny = etaz->GetDrevinaMN();
        // This has to happen before the storey's text is built, as that text reads the shares of
        // the afforestation rows. The species are visited after their storey, so their records
        // also see the result.
        if (dreviny)
            DoplnNuloveZastoupeni(*dreviny);
        if (TZalesneniMN* zalesneni = etaz->GetZalesneniMN())
            DoplnNuloveZastoupeni(*zalesneni);
        CastEtaze = Cast(etaz, TCastFST::Etaz);
        if (!dreviny || dreviny->Count() == 0) { // one record with empty species values
            // A null element yields the separators without values, so this record has as many
            // columns as the others.
            CastDreviny = Cast(nullptr, TCastFST::Drevina);
            ZapisZaznam({&CastOddeleni, &CastDilce, &CastPorostu, &CastSkupiny, &CastEtaze, &CastDreviny});
        }
    } else if (JeJednouZ<TDrevina>(element)) {
        CastDreviny = Cast(element, TCastFST::Drevina);
        ZapisZaznam({&CastOddeleni, &CastDilce, &CastPorostu, &CastSkupiny, &CastEtaze, &CastDreviny});
    }
}

// LHC.FST

std::vector<TCastFST> TExportStandardLHC_FST::Casti() const { return {TCastFST::Celek}; }

// The file has one record, so choosing the columns and writing the values happen in the same step.
// Elements other than the unit are ignored.
void TExportStandardLHC_FST::Process(TElement* element)
{
    auto* lhc = dynamic_cast<TLHC*>(element);
    if (!lhc)
        return;
    ZapisHlavicku(*lhc);
    CastOddeleni = Cast(lhc, TCastFST::Celek);
    ZapisZaznam({&CastOddeleni});
}

// BZL.FST, JP.FST, OST.FST: a record per areal row of the stand;
// CPP.FST, CPB.FST, CPJ.FST: a record per parcel part of its owner.

template <class TRadek>
void TExportStandardPP_FST::ZpracujRadek(TElement* element, TCastFST cast)
{
    // The order of the tests matters: a designation element is stored and ends the work, and what
    // remains is checked for being a row of this file.
    if (!UlozCastOznaceni(element) && JeJednouZ<TRadek>(element)) {
        CastRadku = Cast(element, cast);
        ZapisZaznam({&CastOddeleni, &CastDilce, &CastPorostu, &CastRadku});
    }
}

template <class TVlastnik>
void TExportStandardPP_FST::ZpracujCastParcel(TElement* element, TCastFST castVlastnika, QString& kam)
{
    // The owner's text is kept in the member that kam refers to, since the owner and its parcel
    // parts arrive in separate calls. The owner comes first and its text is repeated on each part;
    // an owner without parts gives no record.
    if (UlozCastOznaceni(element))
        return;
    if (JeJednouZ<TVlastnik>(element)) {
        kam = Cast(element, castVlastnika);
    } else if (JeJednouZ<TCastParcely>(element)) {
        CastRadku = Cast(element, TCastFST::CastParcely);
        ZapisZaznam({&CastOddeleni, &CastDilce, &CastPorostu, &kam, &CastRadku});
    }
}

namespace {

using C = TCastFST;

// The pieces of a record file: the designations, then its own.
std::vector<TCastFST> CastiSouboru(std::initializer_list<TCastFST> vlastni)
{
    // The designations come first in every such file, matching the order in which ZpracujRadek and
    // ZpracujCastParcel join their texts.
    std::vector<TCastFST> casti = {C::Celek, C::Oddeleni, C::Dilec, C::Porost};
    casti.insert(casti.end(), vlastni);
    return casti;
}

// The walk enters what leads to the stands, then only these classes.
template <class... Tridy>
bool VstoupitDo(TElement* e)
{
    return (JeNadPorostem(e) || JeJednouZ<Tridy...>(e)) && LzeVstoupit(e);
}

} // namespace

std::vector<TCastFST> TExportStandardBZL_FST::Casti() const { return CastiSouboru({C::Bezlesi}); }
// Entering the list is enough: its rows are processed as members, and nothing below them is
// needed. JP.FST and OST.FST do the same with their own lists.
bool TExportStandardBZL_FST::QGoInside(TElement* element) { return VstoupitDo<TBezlesiMN>(element); }
void TExportStandardBZL_FST::ZpracujPrvek(TElement* element) { ZpracujRadek<TBezlesi>(element, C::Bezlesi); }

std::vector<TCastFST> TExportStandardJP_FST::Casti() const { return CastiSouboru({C::JinyPozemek}); }
bool TExportStandardJP_FST::QGoInside(TElement* element) { return VstoupitDo<TJinyPozemekMN>(element); }
void TExportStandardJP_FST::ZpracujPrvek(TElement* element) { ZpracujRadek<TJinyPozemek>(element, C::JinyPozemek); }

std::vector<TCastFST> TExportStandardOST_FST::Casti() const { return CastiSouboru({C::Ostatni}); }
bool TExportStandardOST_FST::QGoInside(TElement* element) { return VstoupitDo<TOstatniMN>(element); }
void TExportStandardOST_FST::ZpracujPrvek(TElement* element) { ZpracujRadek<TOstatni>(element, C::Ostatni); }

std::vector<TCastFST> TExportStandardCPP_FST::Casti() const { return CastiSouboru({C::Skupina, C::CastParcely}); }
bool TExportStandardCPP_FST::QGoInside(TElement* element)
{
    // The parcel parts lie two levels below the group list, so the group and its parcel list have
    // to be entered as well.
    return VstoupitDo<TPorostniSkupinaMN, TPorostniSkupina, TCastParcelyMN>(element);
}
void TExportStandardCPP_FST::ZpracujPrvek(TElement* element)
{
    ZpracujCastParcel<TPorostniSkupina>(element, C::Skupina, CastSkupiny);
}

std::vector<TCastFST> TExportStandardCPB_FST::Casti() const { return CastiSouboru({C::Bezlesi, C::CastParcely}); }
// Unlike BZL.FST, this file has to enter the rows themselves, because its records come from the
// parcel parts inside them.
bool TExportStandardCPB_FST::QGoInside(TElement* element) { return VstoupitDo<TBezlesiMN, TBezlesi, TCastParcelyMN>(element); }
void TExportStandardCPB_FST::ZpracujPrvek(TElement* element) { ZpracujCastParcel<TBezlesi>(element, C::Bezlesi, CastPlochy); }

std::vector<TCastFST> TExportStandardCPJ_FST::Casti() const
{
    // The short piece is needed because the parcel part brings a DRUH_POZ of its own; with the
    // piece of JP.FST the column would stand in the header twice.
    return CastiSouboru({C::JinyPozemekKratce, C::CastParcely});
}
bool TExportStandardCPJ_FST::QGoInside(TElement* element)
{
    return VstoupitDo<TJinyPozemekMN, TJinyPozemek, TCastParcelyMN>(element);
}
void TExportStandardCPJ_FST::ZpracujPrvek(TElement* element)
{
    // Has to name the same piece as Casti above: columns are chosen for the pieces listed there,
    // so another one would come out empty.
    ZpracujCastParcel<TJinyPozemek>(element, C::JinyPozemekKratce, CastPlochy);
}

// ---- the shared walk ----

namespace {

// Visits one element for several interpreters at once and goes on below it with those that want to
// enter. An interpreter that declines sees nothing of that branch, while the others carry on, so
// files with different needs can share the walk.
void NavstivSpolecne(TElement* e, const std::vector<TExportStandardPP_FST*>& interprety, int uroven)
{
    std::vector<TExportStandardPP_FST*> dovnitr;
    for (TExportStandardPP_FST* i : interprety) {
        // Processing comes before the members are visited, so the texts of the upper levels are
        // ready when a record is written below.
        if (i->QProcessBefore(e))
            i->Process(e);
        if (i->QGoInside(e))
            dovnitr.push_back(i);
    }
    framework::TEntity* entita = dovnitr.empty() ? nullptr : e->AsEntity();
    // The level limit ends the descent in a structure that nests too deeply or contains itself;
    // the element at the limit is still processed.
    if (entita && uroven < framework::kMaxWalkLevel) {
        const int pocet = entita->GetCount();
        // Processing may change the list. The count taken at the start leaves out members beyond
        // it that are added meanwhile, and the second test stops in time if members have gone.
        for (int k = 0; k < pocet && k < entita->GetCount(); ++k)
            if (TElement* p = entita->GetElement(k))
                NavstivSpolecne(p, dovnitr, uroven + 1);
    }
    // The closing round goes through all the interpreters of this level, including those that did
    // not enter the element.
    for (TExportStandardPP_FST* i : interprety)
        if (i->QProcessAfter(e))
            i->Process(e);
}

} // namespace

void ProjdiSpolecne(TElement& vstup, const std::vector<TExportStandardPP_FST*>& interprety)
{
    // Each interpreter gets the input set just as if it walked alone. The walk keeps bare
    // pointers, so the interpreters have to outlive the call and none may be null.
    for (TExportStandardPP_FST* i : interprety)
        i->SetInput(&vstup);
    NavstivSpolecne(&vstup, interprety, 1);
}

// ---- a code list ----

VARDO_DESCRIBE(TExportStandardCis_FST)
{
    c.String("KodLHC", &Self::KodLHC);
    c.String("NazevCiselniku", &Self::NazevCiselniku);
    c.String("Radek", &Self::Radek);
}

// The items pair a field name of the table with the column name written to the file, as item name
// and value. The list is made on first use and linked as the next element, so it can be filled
// before the walk reaches the table.
framework::TStringListElement* TExportStandardCis_FST::GetSloupce()
{
    if (!sloupce_) {
        sloupce_ = new framework::TStringListElement;
        SetNextElement(sloupce_);
    }
    return sloupce_;
}

bool TExportStandardCis_FST::QGoInside(TElement* element) { return element && element->Is<TDatabaseClass>(); }

// The table arrives before its records. It writes the head of the list and sets lesniOblast_ and
// existujici_, on which each record line then depends.
void TExportStandardCis_FST::Process(TElement* element)
{
    framework::TDevice* zarizeni = Device();
    if (!zarizeni || !element)
        return;
    if (auto* trida = dynamic_cast<TDatabaseClass*>(element)) {
        const bool majetky = trida->Name() == QLatin1String("Majetky");
        lesniOblast_ = dialogs::DeleteSpaces(NazevCiselniku) == QLatin1String("LES_OBL");
        existujici_.clear();
        framework::TStringListElement* sloupce = GetSloupce();
        // Fields that the table lacks are left out here once, which keeps the head and the record
        // lines in step.
        for (int i = 0; i < sloupce->GetCount(); ++i)
            if (trida->MaSloupec(sloupce->GetItemName(i)))
                existujici_.append({sloupce->GetItemName(i), sloupce->GetValue(i)});
        // "Majetky" starts with the two separators and has no list name. Other lists start with
        // their name and put "@" after the column names.
        if (majetky) {
            zarizeni->WriteLine(QStringLiteral("@"));
            zarizeni->WriteLine(QStringLiteral("&"));
        } else {
            zarizeni->WriteLine(NazevCiselniku);
        }
        // Only the columns the table has are counted, so the count always
        // equals the column names that follow.
        zarizeni->WriteLine(QString::number(existujici_.size() + (KodLHC.isEmpty() ? 0 : 1)));
        // The unit's code is an extra column in front. With KodLHC set and two fields found, the
        // count above is 3 and the names are LHC_KOD and those two.
        if (!KodLHC.isEmpty())
            zarizeni->WriteLine(QStringLiteral("LHC_KOD"));
        for (const auto& [pole, sloupec] : existujici_)
            zarizeni->WriteLine(sloupec);
        if (!majetky)
            zarizeni->WriteLine(QStringLiteral("@"));
        zarizeni->WriteLine(QString::number(trida->GetCount()));
        return;
    }
    auto* zaznam = dynamic_cast<TVirtualElement*>(element);
    if (!zaznam)
        return;
    // The walk stands the table on this record: its fields are read there
    // (a list without key columns could not be found by its address).
    platform::db::TTable* tabulka = zaznam->DatabaseClass() ? zaznam->DatabaseClass()->Table() : nullptr;
    // Goes first to match the place of LHC_KOD in the head.
    Radek = KodLHC.isEmpty() ? QString() : KodLHC + QLatin1Char('@');
    for (const auto& [pole, sloupec] : existujici_) {
        platform::db::TField* f = tabulka ? tabulka->FindField(pole) : nullptr;
        // Where there is no open table or field, the value is asked of the record itself under the
        // same name.
        QString hodnota = f ? f->AsString() : element->GetPropertyAsString(pole);
        // In the LES_OBL list the code loses its blanks, as the LES_OBL column of a stand does, so
        // that the two agree.
        if (lesniOblast_ && pole.compare(QLatin1String("KOD"), Qt::CaseInsensitive) == 0)
            hodnota = dialogs::DeleteSpaces(hodnota);
        Radek += storage::TextFST(hodnota) + QLatin1Char('@');
    }
    zarizeni->WriteLine(BezPosledniho(Radek));
}

void RegisterFstInterpretClasses()
{
    // The static runs the registration on the first call alone, so calling this function again
    // does no harm.
    static const bool hotovo = [] {
        for (const framework::TClassInfo* c :
             {&TExportStandardPP_FST::StaticClass(), &TExportStandardLHC_FST::StaticClass(),
              &TExportStandardBZL_FST::StaticClass(), &TExportStandardJP_FST::StaticClass(),
              &TExportStandardOST_FST::StaticClass(), &TExportStandardCPP_FST::StaticClass(),
              &TExportStandardCPB_FST::StaticClass(), &TExportStandardCPJ_FST::StaticClass(),
              &TExportStandardCis_FST::StaticClass()})
            framework::RegisterElementClass(*c);
        return true;
    }();
    (void)hotovo;
}

} // namespace forest
