// The species-group and species sums, the thinning and cleaning areas, the
// table writers in their order and the species code list of a calculation.
#include "programs/sorvek/calculation/driver.h"
#include "programs/sorvek/calculation/rtfreports.h"
#include "programs/sorvek/calculation/speciescodes.h"
#include "programs/sorvek/calculation/tables.h"
#include "programs/sorvek/calculation/worktable.h"

#include "forest/model/lookups.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "unit/core/lesnicelek.h"

#include <QDir>
#include <QHash>

#include <map>

namespace sorvek {

using forest::Cislo;
using forest::Realne;
using forest::Text;

// Fills both directions of the list in one pass over the table. A missing file and a failed read
// both end in EVypocet with the path, so callers have one kind of error to handle.
std::shared_ptr<TVypocet::TCiselnik> TVypocet::NactiCiselnik(const QString& adresar)
{
    auto c = std::make_shared<TCiselnik>();
    const QString soubor = platform::ResolveInDir(adresar, QStringLiteral("Cis_drev.DB"));
    if (!QFileInfo::exists(soubor))
        throw EVypocet(QStringLiteral("Chybí číselník dřevin %1.").arg(QDir::toNativeSeparators(soubor)));
    try {
        platform::db::TTable t(QStringLiteral("TabCisDrev"));
        t.SetTableName(soubor);
        t.SetReadOnly(true);
        t.Open();
        for (t.First(); !t.Eof(); t.Next()) {
            TCiselnik::TDruh d;
            // A missing code becomes -1 because 0 is a valid index into Zkratky.
            d.NKod = t.FieldByName(QStringLiteral("NKOD")).IsNull() ? -1 : int(t.FieldByName(QStringLiteral("NKOD")).AsInteger());
            d.Slhp = int(t.FieldByName(QStringLiteral("CISLO_SLHP")).AsInteger());
            d.Popis = t.FieldByName(QStringLiteral("POPIS_CS")).AsString().trimmed();
            const QString zkratka = t.FieldByName(QStringLiteral("CKOD")).AsString().trimmed();
            // Keys are upper-cased, so a search must upper-case its text too. If two rows give the
            // same key, the later one replaces the earlier.
            c->PodleZkratky.insert(zkratka.toUpper(), d);
            // The array has 100 places, so only codes 0 to 99 are entered; a species with code 120
            // is still found by its abbreviation.
            if (d.NKod >= 0 && d.NKod <= 99)
                c->Zkratky[size_t(d.NKod)] = zkratka;
        }
        t.Close();
    } catch (const std::exception& e) {
        throw EVypocet(QStringLiteral("Číselník dřevin %1 nelze přečíst: %2")
                           .arg(QDir::toNativeSeparators(soubor), QString::fromUtf8(e.what())));
    }
    return c;
}

// Adds one species' area and stock to its group and to its own sum. `s17` indexes the VS areas
// directly and must lie within them.
void TVypocet::PridejDoSkupin(forest::TDrevina& dr, int s17, double plocha, double zasoba)
{
    const QString zkratka = Text(dr, "DR_ZKR").trimmed();
    const auto it = ciselnik_->PodleZkratky.constFind(zkratka.toUpper());
    const auto& hlas = stav_.Hlas;
    // A species the code list lacks has no group or species sums (its stock
    // and fellings still count elsewhere); reported once.
    if (it == ciselnik_->PodleZkratky.constEnd()) {
        hlas(QStringLiteral("Dřevina %1 chybí v číselníku dřevin; do tabulky 3 se nezapočte.").arg(zkratka));
        return;
    }
    // A sum comes into being with its first species, which also fixes its name, cut to 30
    // characters. A group is thus named by the abbreviation of whichever of its species arrives
    // first, and later ones only add to it.
    const auto pridej = [&](std::optional<TDrevinaSum>& z, const QString& nazev) {
        if (!z) {
            z = TDrevinaSum{};
            z->Drevina = nazev.left(30);
        }
        z->VS[size_t(s17)] += plocha;
        z->Zasoba += zasoba;
        // Values of 0 or less are left out of both the weighted sum and its area, so dividing the
        // two gives a mean over known values only. Area 2 with value 3 and area 4 with value 6
        // give 30 / 6 = 5.
        if (const int b = Cislo(dr, "BON_A"); b > 0) {
            z->BonitaSuma += b * plocha;
            z->BonitaPlocha += plocha;
        }
        if (const int b = Cislo(dr, "BON_R"); b > 0) {
            z->BonitrSuma += b * plocha;
            z->BonitrPlocha += plocha;
        }
    };
    // A group of 0 or less is skipped silently, one above 24 is reported. Either way the species'
    // own sum below is still filled.
    const int n = it->Slhp;
    if (n > 24)
        hlas(QStringLiteral("Dřevina %1 má v číselníku skupinu %2 mimo 1 až 24; do skupin tabulky 3 se nezapočte.")
                 .arg(zkratka)
                 .arg(n));
    else if (n > 0)
        pridej(stav_.Udaje.Skupiny[size_t(n)], zkratka);
    int c = Cislo(dr, "DR_KOD");
    // Codes above 99 are gathered in place 98, while 0 and negative codes get no sum: 120 goes to
    // 98, 99 stays 99, -3 becomes 0 and is skipped.
    c = c > 99 ? 98 : std::max(c, 0);
    if (c > 0)
        pridej(stav_.Udaje.Drevy[size_t(c)], it->Popis);
}

namespace {

// The four area sums of one kind of intervention: area x number, area,
// area x urgency, area when urgent.
struct TPlochyZasahu {
    // Pointers to members let one function fill any set of four fields. All share one type, so the
    // compiler does not notice a swapped pair; the braces at each call must follow this order.
    double TZaznam::*Krat, TZaznam::*Plocha, TZaznam::*Nalehava, TZaznam::*NalehavaPlocha;
};

// An urgent area of 2.5 with two interventions adds 5.0, 2.5, 2.5 and 2.5; without urgency the
// last two sums stay as they were.
void PridejZasah(TZaznam& r, const TPlochyZasahu& pole, double plocha, double pocet, double nalehavost)
{
    r.*pole.Krat += plocha * pocet;
    r.*pole.Plocha += plocha;
    r.*pole.Nalehava += plocha * nalehavost;
    if (nalehavost > 0)
        r.*pole.NalehavaPlocha += plocha;
}

} // namespace

// `plochaSkupiny` is both input and output: the first intervention that qualifies takes the whole
// area and leaves 0 in the caller's variable.
void TVypocet::SectiZasahy(TZaznam& r, forest::TEtaz& etaz, int vek, double& plochaSkupiny)
{
    // Only the exact text "1" counts as urgent; any other text gives 0.
    const auto nalehavost = [&etaz](const char* pole) { return Text(etaz, pole) == QLatin1String("1") ? 1.0 : 0.0; };
    if (const double tvP = Realne(etaz, "TV_P"); tvP > 0) {
        const int poc = Cislo(etaz, "TV_POC");
        // `n` counts at least one intervention wherever there is an area, while `poc` keeps the
        // stored number. The sums for all ages use `poc`, those up to 40 years use `n`.
        const double n = std::max(poc, 1), u = nalehavost("TV_NAL_XML");
        PridejZasah(r, {&TZaznam::Plo_Prob, &TZaznam::Plo_Prob_Ma, &TZaznam::Plo_Prob_N, &TZaznam::Plo_Prob_NMa}, tvP, poc, u);
        if (vek < 41) {
            PridejZasah(r, {&TZaznam::Plo_Pro_40, &TZaznam::Plo_Pro_40_Ma, &TZaznam::Plo_Pro_40_N, &TZaznam::Plo_Pro_40_NMa},
                        tvP, n, u);
            // Repeated or urgent thinning claims the group's area once. With 3.0 left, this adds
            // 3.0 and sets the variable to 0, so a qualifying cleaning further down adds nothing
            // more.
            if (n > 1 || u > 0)
                r.Plo_Sku_Pro_40N += std::exchange(plochaSkupiny, 0.0);
        }
    }
    if (const double proP = Realne(etaz, "PRO_P"); proP > 0) {
        const double n = std::max(Cislo(etaz, "PRO_POC"), 1), u = nalehavost("PRO_NAL_XML");
        PridejZasah(r, {&TZaznam::Plo_Pror, &TZaznam::Plo_Pror_Ma, &TZaznam::Plo_Pror_N, &TZaznam::Plo_Pror_NMa}, proP, n, u);
        if ((n > 1 || u > 0) && vek < 41)
            r.Plo_Sku_Pror_N += std::exchange(plochaSkupiny, 0.0);
    }
}

// The order matters: table 1 comes after the other tables and the lists, the workbook is written
// from the completed state, and the RTF reports read the work tables back from disk. The unit is
// saved last, so an exception in an earlier step leaves it unsaved.
void TVypocet::ZapisTabulky(forest::TLesniCelek& celek)
{
    SpoctiTabulku2(stav_);
    SpoctiTabulku3(stav_);
    SpoctiTabulku4(stav_);
    SpoctiTabulku5(stav_);
    SpoctiTabulku6(stav_);
    if (seznamy_)
        seznamy_->Dokonci(stav_);
    SpoctiTabulku1(stav_, *celek.LHC());
    if (sesit_ && stav_.Nastaveni.DoExcelu) {
        try {
            // An EVypocet passes through unchanged as it already carries its message; other
            // standard exceptions get the workbook's name added.
            sesit_->Zapis(stav_, *celek.LHC());
        } catch (const EVypocet&) {
            throw;
        } catch (const std::exception& e) {
            throw EVypocet(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(sesit_->Soubor(), QString::fromUtf8(e.what())));
        }
        // -1 stands in the place of the row count, since the workbook has none to report; the RTF
        // files below do the same.
        stav_.Zapsano(sesit_->Soubor(), -1);
    }
    // The reports of the lists, also after a cancelled run from what the tables hold.
    if (stav_.Nastaveni.DoRTF)
        for (const QString& soubor : UlozSestavyRTF(stav_.Nastaveni.AdresarTabulek, stav_.VypLHC_NAZ,
                                                     stav_.VypLHC_OD + QLatin1Char('-') + stav_.VypLHC_DO))
            stav_.Zapsano(soubor, -1);
    QString chyba;
    if (!celek.UlozLHCDleZdroje(chyba))
        throw EVypocet(chyba);
}

// "A1" must stay first: ZapisSorvekIni writes that one separately with its extra keys and takes
// the rest with mid(1).
QStringList PrefixyVypoctenych()
{
    return {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("A4"),
            QStringLiteral("A5"), QStringLiteral("A6"), QStringLiteral("PlT"), QStringLiteral("VYCH")};
}

namespace {
const QString kVypoctene = QStringLiteral("Vypoctene LHC");
// Key endings that follow a prefix, as in "A2_LHC_KOD". Their number and order must match
// `hodnoty` in ZapisSorvekIni, which is read by the same index.
const char* const kKlice[] = {"_LHC_KOD", "_LHC_NAZ", "_LHC_OD", "_LHC_DO"};
} // namespace

void ZapisSorvekIni(const TStavVypoctu& s)
{
    platform::IniFile ini(QDir(s.Nastaveni.AdresarTabulek).filePath(QStringLiteral("Sorvek.ini")));
    const QString hodnoty[] = {s.VypLHC_KOD, s.VypLHC_NAZ, s.VypLHC_OD, s.VypLHC_DO};
    const auto unit = [&](const QString& prefix) {
        for (int i = 0; i < 4; ++i)
            ini.WriteString(kVypoctene, prefix + QLatin1String(kKlice[i]), hodnoty[i]);
    };
    unit(QStringLiteral("A1"));
    ini.WriteString(kVypoctene, QStringLiteral("A1_TypDat"), s.VypTypDat);
    ini.WriteString(kVypoctene, QStringLiteral("A1_LES_URAD"), s.VypLES_URAD);
    ini.WriteString(kVypoctene, QStringLiteral("A1_LES_OBL"), s.VypLES_OBL);
    ini.WriteString(kVypoctene, QStringLiteral("A1_LES_URAD1"), s.VypLES_URAD1);
    ini.WriteString(kVypoctene, QStringLiteral("A1_LES_OBL1"), s.VypLES_OBL1);
    ini.WriteString(kVypoctene, QStringLiteral("A1_LES_URAD2"), s.VypLES_URAD2);
    for (const QString& prefix : PrefixyVypoctenych().mid(1))
        unit(prefix);
    ini.WriteString(QStringLiteral("Sestavy"), QStringLiteral("jazyk"),
                    s.Nastaveni.JazykSestav == 1 ? QStringLiteral("nemecky") : QStringLiteral("cesky"));
    // Written in both cases, so that a value left by an earlier calculation is replaced.
    ini.WriteString(kVypoctene, QStringLiteral("Etat_32e"),
                    s.Nastaveni.Induktivni32e ? QStringLiteral("induktivni") : QString());
}

// The name is compared in upper case, so "tabdeta3.db" gives "A3". Several files can share a
// prefix, and a name not listed here, such as that of an RTF report, gives an empty text.
QString PrefixTabulky(const QString& soubor)
{
    static const std::map<QString, QString> prefixy = {
        {QStringLiteral("TABULKA1.DB"), QStringLiteral("A1")},   {QStringLiteral("TABULKAE.DB"), QStringLiteral("A1")},
        {QStringLiteral("TABULKA2.DB"), QStringLiteral("A2")},   {QStringLiteral("TABULKA3.DB"), QStringLiteral("A3")},
        {QStringLiteral("TABDETA3.DB"), QStringLiteral("A3")},   {QStringLiteral("TABULKA4.DB"), QStringLiteral("A4")},
        {QStringLiteral("TABULKA5.DB"), QStringLiteral("A5")},   {QStringLiteral("TABULKA6.DB"), QStringLiteral("A6")},
        {QStringLiteral("TABPLOCH.DB"), QStringLiteral("PlT")},  {QStringLiteral("TABPLOSU.DB"), QStringLiteral("PlT")},
        {QStringLiteral("TABPLOCHA.DB"), QStringLiteral("PlT")}, {QStringLiteral("TABVYCHO.DB"), QStringLiteral("VYCH")}};
    const auto it = prefixy.find(soubor.toUpper());
    return it == prefixy.end() ? QString() : it->second;
}

// Removes the unit's four keys for every prefix that the written files touch. From TABULKA3.DB,
// TABDETA3.DB and SHolina.rtf only "A3" remains, so A3_LHC_KOD, A3_LHC_NAZ, A3_LHC_OD and
// A3_LHC_DO go. The additional A1 keys, such as A1_TypDat, are not removed.
void ZrusVypoctene(const QString& adresarTabulek, const QStringList& zapsane)
{
    const QString soubor = QDir(adresarTabulek).filePath(QStringLiteral("Sorvek.ini"));
    QStringList prefixy;
    for (const QString& z : zapsane)
        if (const QString p = PrefixTabulky(z); !p.isEmpty() && !prefixy.contains(p))
            prefixy << p;
    // With nothing to remove, or no file to remove it from, the ini file is not opened at all.
    if (prefixy.isEmpty() || !QFileInfo::exists(soubor))
        return;
    platform::IniFile ini(soubor);
    for (const QString& prefix : prefixy)
        for (const char* klic : kKlice)
            ini.DeleteKey(kVypoctene, prefix + QLatin1String(klic));
}

} // namespace sorvek
