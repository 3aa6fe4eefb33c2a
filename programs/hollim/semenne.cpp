/*
 * Fills TGENKL.DB while a walk over the unit calls back into the hooks. The hooks for stand, group
 * and storey only remember the current element; the species hook then joins these with the species
 * and the unit's header into one flat row. ZpracujCelek ties the result table, the hooks and the
 * walk together, and puts the table in place only after a complete walk.
 */
#include "programs/hollim/semenne.h"

#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/db/table.h"
#include "platform/text/numbers.h"
#include "unit/core/lesnicelek.h"

namespace hollim {

using platform::db::TFieldType;

namespace {

// `Delka` is the width of a text column and 0 for the other types.
struct TSloupec {
    const char* Jmeno;
    TFieldType Typ;
    int Delka;
};

// The widths are matched by the left() cuts in ProDrevinu, so change both together. NAJEMCE gets
// no value there.
const TSloupec kSloupce[] = {
    {"LHC_KOD", TFieldType::ftInteger, 0},  {"LHC_NAZEV", TFieldType::ftString, 80},
    {"Okres", TFieldType::ftInteger, 0},    {"Okr_Nazev", TFieldType::ftString, 80},
    {"LHP_Zevlo", TFieldType::ftString, 80}, {"LHP_Z_Zevlo", TFieldType::ftString, 80},
    {"MAJ_NAZ", TFieldType::ftString, 80},  {"NAJEMCE", TFieldType::ftString, 80},
    {"ODD", TFieldType::ftInteger, 0},      {"DIL", TFieldType::ftString, 1},
    {"POR", TFieldType::ftString, 1},       {"LES_OBL", TFieldType::ftString, 4},
    {"L_OBL_Naz", TFieldType::ftString, 80}, {"PSK", TFieldType::ftString, 15},
    {"ETAZ", TFieldType::ftString, 3},      {"Stary_Kod", TFieldType::ftString, 15},
    {"Fenotyp", TFieldType::ftString, 1},   {"DR_ZKR", TFieldType::ftString, 3},
    {"VEK", TFieldType::ftInteger, 0},      {"PSK_P", TFieldType::ftFloat, 0},
    {"ETAZ_PP", TFieldType::ftFloat, 0},    {"Plocha", TFieldType::ftFloat, 0},
    {"LVS", TFieldType::ftInteger, 0},      {"HS", TFieldType::ftInteger, 0},
    {"DR_ZAS_CEL", TFieldType::ftFloat, 0}, {"DR_TO", TFieldType::ftFloat, 0},
    {"TO_PROC", TFieldType::ftFloat, 0},    {"MODEL", TFieldType::ftBoolean, 0},
    {"OBMYTI", TFieldType::ftInteger, 0},   {"OBN_DOBA", TFieldType::ftInteger, 0},
    {"LT", TFieldType::ftString, 3},
};

// A null element reads as empty text, so a species without a remembered stand, group or storey
// still gets its row.
QString Text(framework::TElement* e, const char* vlastnost)
{
    return e ? e->GetPropertyAsString(QLatin1String(vlastnost)) : QString();
}
double Cislo(framework::TElement* e, const char* vlastnost) { return platform::ParseNumber(Text(e, vlastnost)); }
QString BezMezer(QString text) { return text.remove(QLatin1Char(' ')); }

} // namespace

void PoleTabulky(platform::db::TFieldDefs& pole)
{
    for (const TSloupec& s : kSloupce)
        pole.Add(QLatin1String(s.Jmeno), s.Typ, s.Delka);
}

// Only the first hyphen counts, and the blank after it stays: "16 - Českomoravská vrchovina" gives
// " Českomoravská vrchovina". A caller that wants it gone trims the result.
QString ZaPomlckou(const QString& text)
{
    const qsizetype i = text.indexOf(QLatin1Char('-'));
    return i < 0 ? text : text.mid(i + 1);
}

// The test for empty text must come first, as lt[0] needs a character. "5K1" gives 5, while "X1"
// and "0X" both give 0.
int LvsZLesnihoTypu(const QString& lt) { return !lt.isEmpty() && lt[0].isDigit() ? lt[0].digitValue() : 0; }

// With a stock of 500 and 10 percent the limit is 50: a felling of 60 gives false, 50 gives true.
// All zeros give true as well.
bool PodleModelu(double drTo, double mTezProc, double drZasCel) { return !(drTo > mTezProc / 100 * drZasCel); }

void THakyHollim::ProDrevinu(forest::TDrevina& d)
{
    // The class is compared exactly and before Append, so a species of class C or of none leaves
    // no started row behind.
    const QString klas = Text(&d, "GEN_KLAS");
    if (klas != QLatin1String("A") && klas != QLatin1String("B"))
        return;
    forest::TOddeleni* odd = d.OwnerOddeleni();
    forest::TDilec* dil = d.OwnerDilec();
    platform::db::TTable& t = tabulka_;
    t.Append();
    auto text = [&](const char* pole, const QString& hodnota) { t.FieldByName(QLatin1String(pole)).SetAsString(hodnota); };
    auto cislo = [&](const char* pole, double hodnota) { t.FieldByName(QLatin1String(pole)).SetAsFloat(hodnota); };
    auto cele = [&](const char* pole, qint64 hodnota) { t.FieldByName(QLatin1String(pole)).SetAsInteger(hodnota); };
    cele("LHC_KOD", lhc_.LHC_KOD);
    text("LHC_NAZEV", lhc_.LHC_NAZ.left(80));
    cele("Okres", qint64(Cislo(skupina_, "LES_URAD")));
    // Trimmed before the cut, so that the blank after the hyphen takes none of the 80 characters.
    text("Okr_Nazev", ZaPomlckou(Text(skupina_, "LES_URAD_Nazev")).trimmed().left(80));
    text("LHP_Zevlo", Text(&lhc_, "LHP_Zevlo").left(80));
    text("LHP_Z_Zevlo", Text(&lhc_, "LHP_Z_Zevlo").left(80));
    text("MAJ_NAZ", Text(porost_, "MAJ_NAZ").left(80));
    cele("ODD", odd ? odd->ODD : 0);
    text("DIL", dil ? dil->DIL.left(1) : QString());
    text("POR", Text(porost_, "POR").left(1));
    text("LES_OBL", Text(porost_, "LES_OBL").left(4));
    text("L_OBL_Naz", ZaPomlckou(Text(porost_, "LES_OBL_nazev")).left(80));
    text("PSK", BezMezer(Text(skupina_, "PSK")).left(15));
    text("ETAZ", Text(etaz_, "ETAZ").left(3));
    text("Stary_Kod", BezMezer(Text(skupina_, "StareOzn")).left(15));
    text("Fenotyp", klas);
    text("DR_ZKR", d.GetDR_ZKR().left(3));
    cele("VEK", etaz_ ? etaz_->VEK : 0);
    // PSK_P is the area of the whole group; the column Plocha below is the species' own share.
    cislo("PSK_P", Cislo(skupina_, "Plocha"));
    const double etazPP = etaz_ ? etaz_->ETAZ_PP : 0;
    cislo("ETAZ_PP", etazPP);
    // ZAST is used as a percentage of the storey's area: 40 on an ETAZ_PP of 2.5 gives 40 * 2.5 /
    // 100 = 1.
    cislo("Plocha", d.ZAST * etazPP / 100);
    const QString lt = Text(skupina_, "LT");
    cele("LVS", LvsZLesnihoTypu(lt));
    cele("HS", etaz_ ? etaz_->HS : 0);
    const double zasoba = d.GetPropertyAsInteger(QStringLiteral("DR_ZAS_CEL"));
    const double to = d.GetPropertyAsInteger(QStringLiteral("DR_TO"));
    const double proc = Cislo(etaz_, "M_TEZ_PROC");
    cislo("DR_ZAS_CEL", zasoba);
    cislo("DR_TO", to);
    cislo("TO_PROC", proc);
    // The list reads this flag to choose between the felling volume and the percentage.
    t.FieldByName(QStringLiteral("MODEL")).SetAsBoolean(PodleModelu(to, proc, zasoba));
    cele("OBMYTI", etaz_ ? etaz_->OBMYTI : 0);
    cele("OBN_DOBA", etaz_ ? etaz_->OBN_DOBA : 0);
    text("LT", lt.left(3));
    t.Post();
    ++radku_;
}

int ZpracujCelek(forest::TLesniCelek& celek, const QString& adresarTabulek, ctenidat::TCteniDat& cteni,
                 QStringList& zpravy)
{
    // Tested before the result table is created, so a refused call touches no table.
    if (cteni.Bezi()) {
        zpravy << QStringLiteral("Čtení dat již probíhá.");
        return -1;
    }
    ctenidat::TVysledkovaTabulka tabulka(adresarTabulek, QStringLiteral("TGENKL.DB"), PoleTabulky);
    // The hooks keep references to the table and the header, so both must outlive the walk.
    THakyHollim haky(tabulka.Tabulka(), *celek.LHC());
    // A walk that returns false also gives -1, and Dokonci is not reached.
    if (!cteni.ProjdiCelek(celek, haky, zpravy))
        return -1;
    tabulka.Dokonci();
    return haky.Radku();
}

QString PrazdnySeznam()
{
    return QStringLiteral("Žádná dřevina celku nemá genetickou klasifikaci A ani B: seznam uznaných porostů je prázdný.");
}

} // namespace hollim
