/*
 * Exports one forest unit as a set of FST files in a directory. Zacni checks the unit and creates
 * four row writers, PridejOddeleni is called for each compartment and adds rows while gathering
 * owners, and Dokonci finishes the writers, then writes the owners, the unit and the catalogue.
 * The calls must come in that order. Static column tables drive both the headers and the values,
 * which keeps the two aligned. The exporter keeps a pointer to the unit from Zacni on, so the unit
 * must live until Dokonci returns.
 */
#include "forest/unit/fstexport.h"

#include "dialogs/utils/texthelpers.h"
#include "forest/model/derived.h"
#include "forest/model/landrows.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "framework/kernel/stringlist.h"
#include "platform/text/numbers.h"
#include "storage/fst/fstwriter.h"

#include <QDir>

#include <cmath>

namespace forest {

namespace {

// How a value is written: plain text ("@" and "&" blanked, also codes and
// designations), a whole number, a real with two decimals (8 significant
// digits for Real8), text without blanks.
enum class TZapis { Text, Int, Real, Real8, BezMezer };

// One column of an output file. Jmeno goes into the header, and the value is read from Property
// or, when that is null, from the property called Jmeno: {"PSK_V", Real, "Vymera"} writes the
// value of Vymera under the heading PSK_V. Only pointers are kept, so the texts must be literals
// or live as long.
struct TSloupec {
    const char* Jmeno;
    TZapis Zapis = TZapis::Text;
    const char* Property = nullptr; // when it differs from the column name
};

using T = TZapis;

// The order of entries is the order of columns in the file, for the header and the record alike.
// This holds for the tables below too, so inserting or moving an entry changes the file's layout.
const std::vector<TSloupec>& CastCelku()
{
    static const std::vector<TSloupec> s = {
        {"LHC_KOD", T::Int},    {"LHC_NAZ"},         {"LHP_OD"},          {"LHP_DO"},          {"ETAT_TV", T::Int},
        {"ETAT_TO", T::Int},    {"ETAT", T::Int},    {"ETAT_TVYB", T::Int}, {"LHP_Z_OD"},      {"LHP_Z_DO"},
        {"LHP_Z_Zevlo"},        {"LHP_Zevlo"},       {"TEZ_PROC", T::Int}, {"NOR_PAS", T::Int}, {"LHC_PN_PRO", T::Int},
        {"LHC_IND", T::Int},    {"LHC_MAX", T::Int}, {"LHP_LIC"},          {"LHP_Z_LIC"},       {"MVYCH_DO40", T::Real8},
    };
    return s;
}

// The stand piece after POR; the multiple values and the stand text are
// written by their own code at their place.
const std::vector<TSloupec>& CastPorostu()
{
    static const std::vector<TSloupec> s = {
        {"SDR_POR"}, {"MAJ_KOD", T::Int}, {"MAJ_NAZ"}, {"MAJ_DRUH", T::Int}, {"ORG_UROVEN"}, {"KATEGORIE"},
        {"KAT_SPEC", T::Int}, {"PAS_OHR"}, {"LES_OBL", T::BezMezer}, {"ZVL_STATUT"}, {"OLH_LIC"}, {"OLH"}, {"POR_TEXT"},
    };
    return s;
}

const std::vector<TSloupec>& CastSkupiny()
{
    static const std::vector<TSloupec> s = {
        {"PSK", T::BezMezer},    {"PSK_P0", T::Real, "Plocha0"}, {"PSK_V", T::Real, "Vymera"}, {"PSK_P", T::Real},
        {"KVAL_P", T::Int},      {"KAT_PAR_KOD", T::Int},        {"KU_KOD", T::Int},           {"KU_NAZ"},
        {"LES_URAD", T::Int},    {"SLT"},                        {"LT"},                       {"TER_TYP"},
        {"PRIB_VZD", T::Int},    {"HOSP_ZP", T::Int},            {"DAN"},                      {"PSK_TEXT"},
    };
    return s;
}

// Columns starting with "ZAL_" are not properties of the storey: HodnotaEtaze recognises the
// prefix and reads them from the afforestation list. A new column with that prefix would be taken
// from there as well.
const std::vector<TSloupec>& CastEtaze()
{
    static const std::vector<TSloupec> s = {
        {"ETAZ"},           {"ETAZ_PS", T::Real}, {"ETAZ_PP", T::Real}, {"HS", T::Int},       {"OBMYTI", T::Int},
        {"OBN_DOBA", T::Int}, {"POC_OBNOVY", T::Int}, {"PROC_HS", T::Int}, {"MZD", T::Text, "MZDs"}, {"VEK", T::Int},
        {"ZAKM", T::Int},   {"M_TEZ_PROC", T::Int}, {"ODVOZ_TEZ"},      {"M_Z_ZASOBY", T::Int}, {"HOSP_TV"},
        {"PRO_P", T::Real}, {"PRO_NAL"},          {"PRO_POC", T::Int},  {"TV_P", T::Real},    {"TV_NAL"},
        {"TV_POC", T::Int}, {"TO_P", T::Real},    {"TO_NAL"},           {"TO_DUVOD"},         {"TO_ZPUSOB"},
        {"TVYB_P", T::Real}, {"TVYB_NAL"},        {"ZAL_DRUH"},         {"ZAL_P"},            {"ZAL_DR"},
        {"ZAL_DR_P"},
    };
    return s;
}

// POSKOZ_D and POSKOZ_R are filled by HodnotaDreviny from the damage list of the species; the
// other entries are plain properties.
const std::vector<TSloupec>& CastDreviny()
{
    static const std::vector<TSloupec> s = {
        {"DR_ZKR"},          {"DR_KOD", T::Int},     {"DR_PUVOD"},           {"ZAST", T::Int},     {"VYSKA", T::Int},
        {"TLOUSTKA", T::Int}, {"BON_A", T::Int},     {"BON_R", T::Int},      {"GEN_KLAS"},         {"VYB_STR"},
        {"DR_ZAS_TAB", T::Int}, {"DR_ZAS_HA", T::Int}, {"DR_ZAS_CEL", T::Int}, {"DR_KVAL"},        {"IMISE"},
        {"HMOT", T::Real},   {"DR_TV", T::Int},      {"DR_TO", T::Int},      {"DR_TVYB", T::Int},  {"POSKOZ_D"},
        {"POSKOZ_R"},        {"PROC_SOUS", T::Int},
    };
    return s;
}

const std::vector<TSloupec>& CastBezlesi()
{
    static const std::vector<TSloupec> s = {
        {"BZL", T::Int},    {"KU_KOD", T::Int},       {"KU_NAZ"},   {"LES_URAD", T::Int}, {"BZL_P0", T::Real, "Plocha0"},
        {"BZL_V", T::Real, "Vymera"}, {"BZL_P", T::Real}, {"KVAL_P", T::Int}, {"KAT_PAR_KOD", T::Int}, {"BZL_VYUZ"},
        {"BZL_DRUH", T::Text, "VYUZITI"},
    };
    return s;
}

const std::vector<TSloupec>& CastJinehoPozemku()
{
    static const std::vector<TSloupec> s = {
        {"JP", T::Int},         {"JP_PUPFL"},         {"KU_KOD", T::Int},          {"KU_NAZ"},
        {"LES_URAD", T::Int},   {"JP_P0", T::Real, "Plocha0"}, {"JP_V", T::Real, "Vymera"}, {"JP_P", T::Real},
        {"KVAL_P", T::Int},     {"KAT_PAR_KOD", T::Int}, {"DRUH_POZ"},             {"JP_VYUZ"},
        {"JP_DRUH", T::Text, "VYUZITI"},
    };
    return s;
}

// The area column OST_P is read from Plocha here, while BZL_P and JP_P in the tables above are
// read under their own names.
const std::vector<TSloupec>& CastOstatni()
{
    static const std::vector<TSloupec> s = {
        {"OST", T::Int},    {"KU_KOD", T::Int},           {"KU_NAZ"},                  {"LES_URAD", T::Int},
        {"OST_P0", T::Real, "Plocha0"}, {"OST_V", T::Real, "Vymera"}, {"OST_P", T::Real, "Plocha"}, {"KVAL_P", T::Int},
        {"KAT_PAR_KOD", T::Int}, {"DRUH_POZ"},         {"OST_VYUZ"},
    };
    return s;
}

// Joins the pieces in the order given, which must be the order in which PridejOddeleni appends
// their values.
QStringList Jmena(std::initializer_list<const std::vector<TSloupec>*> casti)
{
    QStringList jmena;
    for (const auto* cast : casti)
        for (const TSloupec& s : *cast)
            jmena << QLatin1String(s.Jmeno);
    return jmena;
}

// Used for the header only. PridejOddeleni fills these four values by hand, so its starting list
// has to keep the same order.
const std::vector<TSloupec>& Oznaceni()
{
    // The designations above the stand piece: LHC_KOD and ODD of the
    // compartment piece, DIL, POR.
    static const std::vector<TSloupec> s = {{"LHC_KOD", T::Int}, {"ODD", T::Int}, {"DIL"}, {"POR"}};
    return s;
}

// An empty text stays empty, so a missing value is not turned into 0. Halves are rounded away from
// zero: 12.5 gives "13" and -2.5 gives "-3".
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
    QStringList cleny;
    // The null test sits in the loop condition, so a missing list is treated like one without
    // members.
    for (int i = 0; seznam && i < seznam->Count(); ++i)
        cleny << seznam->Element(i)->GetPropertyAsString(property);
    return storage::NasobnaHodnotaFST(cleny);
}

QString Hodnota(framework::TElement* e, const TSloupec& s)
{
    // A missing element still yields a value, an empty one, so its columns keep their places in
    // the row.
    if (!e)
        return {};
    const QString text = e->GetPropertyAsString(s.Property ? QString::fromLatin1(s.Property) : QString::fromLatin1(s.Jmeno));
    switch (s.Zapis) {
    case T::Int:
        return Cele(text);
    // The blank test comes before parsing, so that "not given" stays distinct from a real zero in
    // the file.
    case T::Real:
        return text.trimmed().isEmpty() ? QString() : storage::RealFST(platform::ParseNumber(text));
    case T::Real8:
        return text.trimmed().isEmpty() ? QString() : storage::RealFST(platform::ParseNumber(text), 8);
    case T::BezMezer:
        return storage::TextFST(dialogs::DeleteSpaces(text));
    case T::Text:
        break;
    }
    return storage::TextFST(text);
}

// The value of a column of the stand piece, with its lists and text.
QString HodnotaPorostu(TPorost* porost, const TSloupec& s)
{
    const QString jmeno = QLatin1String(s.Jmeno);
    if (jmeno == QLatin1String("KATEGORIE"))
        return Nasobna(porost->GetKategorie1MN(), jmeno);
    if (jmeno == QLatin1String("ORG_UROVEN"))
        return Nasobna(porost->GetOrg_UrovenMN(), jmeno);
    if (jmeno == QLatin1String("POR_TEXT")) {
        // The lines of the text, each trimmed, joined with two blanks.
        QStringList radky;
        if (framework::TStringList* popis = porost->PorText())
            for (const QString& r : popis->Lines)
                radky << r.trimmed();
        return storage::TextFST(radky.join(QStringLiteral("  ")));
    }
    return Hodnota(porost, s);
}

QString HodnotaEtaze(TEtaz* etaz, const TSloupec& s)
{
    const QString jmeno = QLatin1String(s.Jmeno);
    if (!jmeno.startsWith(QLatin1String("ZAL_")))
        return Hodnota(etaz, s);
    TZalesneniMN* zalesneni = etaz->GetZalesneniMN();
    // Without afforestation the "ZAL_" columns are all empty, including the sum, which would
    // otherwise read as zero. The test also guarantees that Element(0) below exists.
    if (!zalesneni || zalesneni->Count() == 0)
        return {};
    // The column holds a single value although the list may have several members: the current one
    // decides, or the first when none is current.
    if (jmeno == QLatin1String("ZAL_DRUH")) {
        framework::TElement* aktualni = zalesneni->AktualniPrvek();
        return storage::TextFST((aktualni ? aktualni : zalesneni->Element(0))->GetPropertyAsString(jmeno));
    }
    // The area is the total over the members: 0.25 and 0.50 are written as 0.75.
    if (jmeno == QLatin1String("ZAL_P")) {
        double soucet = 0;
        for (int i = 0; i < zalesneni->Count(); ++i)
            soucet += platform::ParseNumber(zalesneni->Element(i)->GetPropertyAsString(jmeno));
        return storage::RealFST(soucet);
    }
    // The remaining columns, ZAL_DR and ZAL_DR_P, are collected by walking the same list in the
    // same order, so species and shares are gathered in step.
    return Nasobna(zalesneni, jmeno);
}

QString HodnotaDreviny(TDrevina* drevina, const TSloupec& s)
{
    const QString jmeno = QLatin1String(s.Jmeno);
    // A null species is a regular input: PridejOddeleni passes it for a storey without species.
    // The test must precede the calls on `drevina` below.
    if (!drevina)
        return {};
    if (jmeno == QLatin1String("POSKOZ_D"))
        return Nasobna(drevina->PoskozeniMN(), jmeno);
    // The heading and the property differ here, and the list is read through Nasobna, so the name
    // is given in code and not in the column table.
    if (jmeno == QLatin1String("POSKOZ_R"))
        return Nasobna(drevina->PoskozeniMN(), QStringLiteral("POSKOZ_R10"));
    return Hodnota(drevina, s);
}

// Appends exactly one value per column, empty ones included, which keeps rows as wide as their
// header. Being a template, it hands the element on with its own type, as HodnotaEtaze and its
// siblings need.
template <class TPrvek, class F>
void Pridej(QStringList& radek, TPrvek* e, const std::vector<TSloupec>& sloupce, F hodnota)
{
    for (const TSloupec& s : sloupce)
        radek << hodnota(e, s);
}

void PridejHodnoty(QStringList& radek, framework::TElement* e, const std::vector<TSloupec>& sloupce)
{
    Pridej(radek, e, sloupce, Hodnota);
}

QString Cesta(const QString& adresar, const char* jmeno) { return QDir(adresar).filePath(QLatin1String(jmeno)); }

} // namespace

QStringList SloupceLHC_FST() { return Jmena({&CastCelku()}); }
// The pieces follow the nesting of the model, from the stand's designations down to the species.
// PridejOddeleni extends its rows in the same sequence.
QStringList SloupcePP_FST()
{
    return Jmena({&Oznaceni(), &CastPorostu(), &CastSkupiny(), &CastEtaze(), &CastDreviny()});
}
QStringList SloupceBZL_FST() { return Jmena({&Oznaceni(), &CastPorostu(), &CastBezlesi()}); }
QStringList SloupceJP_FST() { return Jmena({&Oznaceni(), &CastPorostu(), &CastJinehoPozemku()}); }
QStringList SloupceOST_FST() { return Jmena({&Oznaceni(), &CastPorostu(), &CastOstatni()}); }

TExportCelkuFST::TExportCelkuFST(const QString& adresar, const QString& rok)
    : adresar_(adresar)
    , rok_(rok)
{
}

TExportCelkuFST::~TExportCelkuFST() = default;

bool TExportCelkuFST::Zacni(TLHC& lhc, const QString& adresarStandardu, QString& chyba)
{
    // The value -1 marks a maximum cut that was never entered. It is tested before anything is
    // created, so a refused unit leaves no directory or files behind.
    if (lhc.ETAT_TO == -1) {
        chyba = QStringLiteral("Na datech \"%1\" není zadana maximální těžba. Použij program SORVEK.")
                    .arg(QDir::toNativeSeparators(adresarStandardu));
        return false;
    }
    if (!QDir().mkpath(adresar_)) {
        chyba = QStringLiteral("Adresář %1 nelze vytvořit.").arg(QDir::toNativeSeparators(adresar_));
        return false;
    }
    // Set only after both checks have passed, so a non-null pointer also tells the other two
    // methods that the writers exist. The unit is not owned.
    lhc_ = &lhc;
    pp_ = std::make_unique<storage::TZapisovacDatFST>(Cesta(adresar_, "PP.FST"), SloupcePP_FST());
    bzl_ = std::make_unique<storage::TZapisovacDatFST>(Cesta(adresar_, "BZL.FST"), SloupceBZL_FST());
    jp_ = std::make_unique<storage::TZapisovacDatFST>(Cesta(adresar_, "JP.FST"), SloupceJP_FST());
    ost_ = std::make_unique<storage::TZapisovacDatFST>(Cesta(adresar_, "OST.FST"), SloupceOST_FST());
    return true;
}

// Walks down from the compartment through parts and stands. Each level copies the row of the level
// above and extends it, so every record repeats all the values of its parents. A group with two
// storeys, one with three species and one with none, gives 3 + 1 = 4 records in PP.
void TExportCelkuFST::PridejOddeleni(TOddeleni& oddeleni)
{
    if (!lhc_)
        return;
    const QString lhcKod = Hodnota(lhc_, {"LHC_KOD", T::Int});
    const QString odd = QString::number(oddeleni.GetPropertyAsInteger(QStringLiteral("ODD")));
    auto majitel = [this](framework::TElement* e) {
        // MAJ.FST: one record per owner, owner kind and cadastre.
        const QString kod = Cele(e->GetPropertyAsString(QStringLiteral("MAJ_KOD")));
        const QString druh = Cele(e->GetPropertyAsString(QStringLiteral("MAJ_DRUH")));
        const QString katastr = Cele(e->GetPropertyAsString(QStringLiteral("KU_KOD")));
        // An owner record needs both a kind and a cadastre; an empty owner code is still accepted.
        if (druh.isEmpty() || katastr.isEmpty())
            return;
        // The tabs keep the parts apart: code 1 with kind 12 and code 11 with kind 2 would
        // otherwise run together as "112". Cele yields only numbers or nothing, so a tab cannot
        // occur inside a part.
        const QString klic = kod + QLatin1Char('\t') + druh + QLatin1Char('\t') + katastr;
        if (znameMajitele_.contains(klic))
            return;
        // The stored number is the record's index in majitele_, so it has to be taken before the
        // record is appended. The first owner gets 0. When a key comes again, the name met first
        // is kept.
        znameMajitele_.insert(klic, int(majitele_.size()));
        // The name is blanked like every text, so it cannot shift a column.
        majitele_.push_back({kod, druh, katastr, storage::TextFST(e->GetPropertyAsString(QStringLiteral("MAJ_NAZ")))});
    };
    TDilecMN* dilce = oddeleni.DilecMN();
    for (int d = 0; dilce && d < dilce->Count(); ++d) {
        auto* dilec = dynamic_cast<TDilec*>(dilce->Element(d));
        TPorostMN* porosty = dilec ? dilec->GetPorostMN() : nullptr;
        for (int p = 0; porosty && p < porosty->Count(); ++p) {
            auto* porost = dynamic_cast<TPorost*>(porosty->Element(p));
            if (!porost)
                continue;
            // These four values must match the columns of Oznaceni in number and order. The list
            // is the common start of the records in all four files.
            QStringList zaklad{lhcKod, odd, storage::TextFST(dilec->GetPropertyAsString(QStringLiteral("DIL"))),
                               storage::TextFST(porost->GetPropertyAsString(QStringLiteral("POR")))};
            Pridej(zaklad, porost, CastPorostu(), HodnotaPorostu);
            TPorostniSkupinaMN* skupiny = porost->GetPorostniSkupinaMN();
            for (int s = 0; skupiny && s < skupiny->Count(); ++s) {
                auto* skupina = dynamic_cast<TPorostniSkupina*>(skupiny->Element(s));
                if (!skupina)
                    continue;
                // Called before the storeys are looked at, so the owner is noted even when the
                // group has no storey and thus gives no record in PP.
                majitel(skupina);
                QStringList radekSkupiny = zaklad;
                PridejHodnoty(radekSkupiny, skupina, CastSkupiny());
                TEtazMN* etaze = skupina->GetEtazMN();
                for (int e = 0; etaze && e < etaze->Count(); ++e) {
                    auto* etaz = dynamic_cast<TEtaz*>(etaze->Element(e));
                    if (!etaz)
                        continue;
                    // The shares are made whole before the storey is written.
                    TDrevinaMN* dreviny = etaz->GetDrevinaMN();
                    // This works on the model's own lists, not on a copy, and has to run before
                    // the rows are built: ZAL_DR_P and the species values are read from those
                    // lists just below.
                    if (dreviny)
                        DoplnNuloveZastoupeni(*dreviny);
                    if (TZalesneniMN* zalesneni = etaz->GetZalesneniMN())
                        DoplnNuloveZastoupeni(*zalesneni);
                    QStringList radekEtaze = radekSkupiny;
                    Pridej(radekEtaze, etaz, CastEtaze(), HodnotaEtaze);
                    const int pocet = dreviny ? dreviny->Count() : 0;
                    if (pocet == 0) { // one record with empty species values
                        QStringList radek = radekEtaze;
                        // The null is cast so that the template can deduce the element type.
                        // HodnotaDreviny answers it with empty values, and the record keeps its
                        // full width.
                        Pridej(radek, static_cast<TDrevina*>(nullptr), CastDreviny(), HodnotaDreviny);
                        pp_->PridejRadek(radek);
                    }
                    for (int i = 0; i < pocet; ++i) {
                        QStringList radek = radekEtaze;
                        Pridej(radek, dynamic_cast<TDrevina*>(dreviny->Element(i)), CastDreviny(), HodnotaDreviny);
                        pp_->PridejRadek(radek);
                    }
                }
            }
            // These lands hang on the stand itself, not on a group, so their rows start again from
            // `zaklad`. Their elements need no cast, since the columns are read by property name.
            TBezlesiMN* bezlesi = porost->GetBezlesiMN();
            for (int i = 0; bezlesi && i < bezlesi->Count(); ++i) {
                majitel(bezlesi->Element(i));
                QStringList radek = zaklad;
                PridejHodnoty(radek, bezlesi->Element(i), CastBezlesi());
                bzl_->PridejRadek(radek);
            }
            TJinyPozemekMN* jine = porost->GetJinyPozemekMN();
            for (int i = 0; jine && i < jine->Count(); ++i) {
                majitel(jine->Element(i));
                QStringList radek = zaklad;
                PridejHodnoty(radek, jine->Element(i), CastJinehoPozemku());
                jp_->PridejRadek(radek);
            }
            TOstatniMN* ostatni = porost->GetOstatniMN();
            for (int i = 0; ostatni && i < ostatni->Count(); ++i) {
                majitel(ostatni->Element(i));
                QStringList radek = zaklad;
                PridejHodnoty(radek, ostatni->Element(i), CastOstatni());
                ost_->PridejRadek(radek);
            }
        }
    }
}

// Stops at the first step that fails and passes on its message; the files finished before it stay
// in the directory.
bool TExportCelkuFST::Dokonci(QString& chyba)
{
    if (!lhc_) {
        chyba = QStringLiteral("Export nebyl zahájen.");
        return false;
    }
    for (auto* zapisovac : {bzl_.get(), jp_.get(), ost_.get(), pp_.get()})
        if (!zapisovac->Dokonci(chyba))
            return false;
    // The owners can be written only now, since any compartment may have added one.
    storage::TZapisovacDatFST maj(Cesta(adresar_, "MAJ.FST"),
                                  {"LHC_KOD", "MAJ_KOD", "KU_KOD", "MAJ_NAZ", "MAJ_DRUH", "LV", "PARCIS", "PARPOD", "PARDIL",
                                   "PARVYM", "DRUH_POZ", "PUPFL"});
    const QString lhcKod = Hodnota(lhc_, {"LHC_KOD", T::Int});
    // The values follow the header above, not the order of fields in the stored record: the
    // cadastre comes before the name and the kind. Five values, the "0" for LV and six empty ones
    // fill the twelve columns.
    for (const TMajitel& m : majitele_)
        maj.PridejRadek({lhcKod, m.Kod, m.Katastr, m.Nazev, m.Druh, QStringLiteral("0"), {}, {}, {}, {}, {}, {}});
    if (!maj.Dokonci(chyba))
        return false;
    // The unit's own code list: its code and name.
    if (!storage::ZapisCiselnikFST(Cesta(adresar_, "cis_018.FST"), QStringLiteral("LHC"), {"KOD", "POPIS"},
                                   {{lhcKod, storage::TextFST(lhc_->GetPropertyAsString(QStringLiteral("LHC_NAZ")))}}, chyba))
        return false;
    storage::TZapisovacDatFST lhc(Cesta(adresar_, "LHC.FST"), SloupceLHC_FST());
    QStringList radek;
    PridejHodnoty(radek, lhc_, CastCelku());
    // LHC.FST holds a single record, the unit itself.
    lhc.PridejRadek(radek);
    if (!lhc.Dokonci(chyba))
        return false;
    // The catalogue comes last, so it is written only when all the data files have been finished.
    return storage::ZapisKatalogFST(adresar_, rok_, chyba);
}

} // namespace forest
