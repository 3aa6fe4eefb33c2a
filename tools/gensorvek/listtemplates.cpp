// The report templates of the lists of the plan: one detail line a record
// with every field of the list's work table (long texts wrapped on a second
// line), the unit and the district in the heading, the parameters the
// report passes in the title, the areas summed per group and at the end.
#include "tools/gensorvek/ptslines.h"
#include "tools/gensorvek/sablony.h"

#include <vector>

namespace gensorvek {

namespace {

struct TSloupec {
    const char *Cz, *De, *Pole;
    int Sirka;
    const char* Maska; // also the sign of a summed area: "0.00"
};

struct TSeznam {
    const char *NadpisCz, *NadpisDe; // "{P1}" and "{P2}" are the report's parameters
    bool NaSirku;                    // landscape
    const char* Skupina;             // the group's key, nullptr for none
    std::vector<TSloupec> Hlavicka;  // the group's (else the page's) heading
    std::vector<TSloupec> Sloupce;   // the detail line
    std::vector<TSloupec> Poznamky;  // the second detail line, wrapped
    const char *SoucetCz, *SoucetDe; // the caption of the group's sums
};

// The unit and validity heading the lists without groups.
const std::vector<TSloupec> kCelek = {
    {"LHC:", "FBE:", "LHC_KOD", 200, ""}, {"", "", "LHC_NAZ", 900, ""}, {"Platnost:", "Gültigkeit:", "Platnost", 300, ""}};

const TSeznam kMelDr{
    "Zastoupení melioračních a zpevňujících dřevin",
    "Anteil der Meliorations- und Festigungsbaumarten",
    true,
    "OKRES",
    {{"Okres:", "Bezirk:", "OKRES", 160, ""},
     {"", "", "Okr_nazev", 700, ""},
     {"LHC:", "FBE:", "LHC_KOD", 200, ""},
     {"", "", "LHC_NAZ", 700, ""},
     {"Platnost:", "Gültigkeit:", "Platnost", 300, ""}},
    {{"Odd", "Abt", "Odd", 90, ""},
     {"Díl", "Uabt", "Dil", 70, ""},
     {"Por", "Best", "Por", 70, ""},
     {"Skup", "Gruppe", "Skup", 170, ""},
     {"Etáž", "Etage", "Etaz", 90, ""},
     {"Pl. etáže", "Fl. Etage", "ETAZ_PS", 150, "0.00"},
     {"HS", "BWT", "HS", 90, ""},
     {"LT", "WT", "LT", 90, ""},
     {"Pož. %", "Soll %", "PrcZkRzh", 130, ""},
     {"MZD", "MFB", "MZD", 110, ""},
     {"MZD dle HS", "MFB nach BWT", "MZDDleHS", 170, ""},
     {"% HS", "% BWT", "Proc_HS", 110, ""},
     {"% skut.", "% tats.", "Proc_Skut", 120, ""},
     {"Pl. dle HS", "Fl. nach BWT", "Ploch_HS", 170, "0.00"},
     {"Pl. skut.", "Fl. tats.", "Ploch_Skut", 150, "0.00"},
     {"Pl. zales.", "Fl. Auff.", "Ploch_Zales", 150, "0.00"},
     {"Pl. skupiny", "Fl. Gruppe", "PSK_P", 170, "0.00"},
     {"Staré ozn.", "Alte Bez.", "StareOzn", 400, ""}},
    {{"Důvod nedodržení:", "Grund der Abweichung:", "Poznamka", 2300, ""}},
    "Celkem za okres:",
    "Summe Bezirk:"};

const TSeznam kDuvTO{
    "Odchylky těžby obnovní",
    "Abweichungen der Verjüngungsnutzung",
    true,
    "Paragraf+Okr_nazev",
    {{"", "", "Paragraf", 300, ""},
     {"Okres:", "Bezirk:", "Okres", 160, ""},
     {"", "", "Okr_nazev", 600, ""},
     {"LHC:", "FBE:", "LHC_KOD", 200, ""},
     {"", "", "LHC_NAZ", 700, ""},
     {"Platnost:", "Gültigkeit:", "Platnost", 300, ""}},
    {{"Odd", "Abt", "Odd", 90, ""},
     {"Díl", "Uabt", "Dil", 70, ""},
     {"Por", "Best", "Por", 70, ""},
     {"Skupina", "Gruppe", "Skup", 170, ""},
     {"Etáž", "Etage", "Etaz", 90, ""},
     {"HS", "BWT", "HS", 90, ""},
     {"Věk", "Alter", "VEK", 90, ""},
     {"Obmýtí", "Umtrieb", "OBMYTI", 120, ""},
     {"Obn. doba", "Verj.-Zeit", "OBN_DOBA", 150, ""},
     {"Poč. obnovy", "Verj.-Beginn", "POC_OBNOVY", 170, ""},
     {"Dův. těžb.", "Grund", "DuvTO", 150, ""},
     {"Pl. těž.", "Fl. Nutz.", "PlochTO", 150, "0.00"},
     {"TO etáže", "VN Etage", "ETAZ_TO", 150, ""},
     {"% TO", "% VN", "Proc_TO", 110, ""},
     {"Staré ozn.", "Alte Bez.", "StareOzn", 400, ""}},
    {{"Důvod:", "Grund:", "Poznamka", 2300, ""}},
    "Celkem:",
    "Summe:"};

// The afforestation lists: all kinds, bare land, improvement and from
// felling share one layout; the title is the report's parameter.
const TSeznam kZalesneni{
    "{P1}",
    "Aufforstung ({P1})",
    true,
    nullptr,
    kCelek,
    {{"Odd", "Abt", "Odd", 110, ""},
     {"Díl", "Uabt", "Dil", 90, ""},
     {"Por", "Best", "Por", 90, ""},
     {"Skupina", "Gruppe", "Skup", 200, ""},
     {"Staré ozn.", "Alte Bez.", "StareOzn", 450, ""},
     {"Způsob", "Art", "Zp_zal", 140, ""},
     {"Pl. zales.", "Fl. Auff.", "PlochZal", 200, "0.00"},
     {"Dřevina", "Baumart", "Drev", 160, ""},
     {"%", "%", "Procento", 110, ""},
     {"Pl. dřeviny", "Fl. Baumart", "PlochDrev", 200, "0.00"}},
    {},
    "Celkem:",
    "Summe:"};

const TSeznam kZalesneniPoDrevinach{
    "Zalesnění po dřevinách",
    "Aufforstung nach Baumarten",
    true,
    nullptr,
    kCelek,
    {{"Kód", "Kode", "Kod", 110, ""},
     {"Dřevina", "Baumart", "DREV", 160, ""},
     {"Jehl.", "Nadelh.", "Jehl", 140, ""},
     {"Holiny", "Blößen", "PlochHol", 200, "0.00"},
     {"%", "%", "ProcPloHol", 120, "0.0"},
     {"Vylepšení", "Nachbess.", "PlochVyl", 200, "0.00"},
     {"%", "%", "ProcPloVyl", 120, "0.0"},
     {"Z těžby", "Nach Nutz.", "PlochTez", 200, "0.00"},
     {"%", "%", "ProcPloTez", 120, "0.0"},
     {"Celkem", "Gesamt", "PlochCel", 200, "0.00"},
     {"%", "%", "ProcPloCel", 120, "0.0"}},
    {},
    "Celkem:",
    "Summe:"};

const TSeznam kGenKl{
    "Fenotypově hodnotné porosty",
    "Phänotypisch wertvolle Bestände",
    true,
    nullptr,
    kCelek,
    {{"Okres", "Bezirk", "Okres", 110, ""},
     {"Majetek", "Eigent.", "Majetek", 130, ""},
     {"Obl.", "Geb.", "LesObl", 90, ""},
     {"Odd", "Abt", "Odd", 90, ""},
     {"Díl", "Uabt", "Dil", 70, ""},
     {"Por", "Best", "Por", 70, ""},
     {"Skup", "Gruppe", "Skup", 170, ""},
     {"Dřev", "Baumart", "Drev", 120, ""},
     {"Fenot.tř", "Phän.Kl.", "GenKl", 130, ""},
     {"Výb.strom", "Ausw.B.", "VybStr", 140, ""},
     {"Věk", "Alter", "Vek", 90, ""},
     {"Plocha", "Fläche", "Plocha", 150, "0.00"},
     {"Pl. dřev.", "Fl. Baum.", "PlDrev", 150, "0.00"},
     {"HS", "BWT", "HospSoub", 90, ""},
     {"Zásoba", "Vorrat", "ZasobaDrev", 130, ""},
     {"Obn. těž.", "Verj.N.", "ObnTez", 130, ""},
     {"LT", "WT", "LT", 90, ""},
     {"LVS", "WVS", "LVS", 90, ""},
     {"Staré ozn.", "Alte Bez.", "StareOzn", 400, ""}},
    {},
    "Celkem:",
    "Summe:"};

// The thinning list: the unit and its validity are the report's parameters.
const TSeznam kVychova{
    "Minimální plošný rozsah výchovy do 40 let   {P1}   {P2}",
    "Minimaler Flächenumfang der Pflege bis 40 Jahre   {P1}   {P2}",
    false,
    "POddel",
    {{"LHC:", "FBE:", "LHC", 300, ""}, {"Oddělení:", "Abteilung:", "POddel", 300, ""}},
    {{"Oddel", "Abt", "Oddel", 110, ""},
     {"Dílec", "Uabt", "Dilec", 100, ""},
     {"Porost", "Best", "Porost", 110, ""},
     {"Por.sk.", "Gruppe", "PorSk", 200, ""},
     {"Etáž", "Etage", "Etaz", 100, ""},
     {"Pl. por.", "Fl. Best.", "PloPor", 200, "0.00"},
     {"Prořez.", "Läut.", "Prorez", 200, "0.00"},
     {"Probír.", "Durchf.", "Probir", 200, "0.00"},
     {"Nal.", "Dringl.", "Naleh", 100, ""},
     {"Zás.", "Eingr.", "PocZas", 100, ""},
     {"Staré ozn.", "Alte Bez.", "StareOzn", 350, ""}},
    {},
    "Celkem za oddělení:",
    "Summe Abteilung:"};

struct TSablonaSeznamu {
    const char* Soubor;
    const TSeznam* Seznam;
    bool Nemecky;
    const char* Nadpis; // in place of the list's title
};

// The German phenotype list and the list with unplaced felling keep the
// one template of their name in both languages.
const TSablonaSeznamu kSablony[] = {
    {"meldr.pts", &kMelDr, false, nullptr},
    {"meldrz_d.pts", &kMelDr, true, nullptr},
    {"duvtez.pts", &kDuvTO, false, nullptr},
    {"duvtez_d.pts", &kDuvTO, true, nullptr},
    {"duvtez_N.pts", &kDuvTO, false, "Odchylky těžby obnovní (včetně neumístěných těžeb)"},
    {"vsezales.pts", &kZalesneni, false, nullptr},
    {"vsezal_d.pts", &kZalesneni, true, nullptr},
    {"vsezal12.pts", &kZalesneni, false, nullptr},
    {"holina_d.pts", &kZalesneni, true, "Aufforstung der Blößen ({P1})"},
    {"vylep_d.pts", &kZalesneni, true, "Nachbesserung ({P1})"},
    {"ztezb_d.pts", &kZalesneni, true, "Aufforstung nach Nutzung ({P1})"},
    {"drevzal.pts", &kZalesneniPoDrevinach, false, nullptr},
    {"drzal_d.pts", &kZalesneniPoDrevinach, true, nullptr},
    {"genkl.pts", &kGenKl, false, nullptr},
    {"stabvych.pts", &kVychova, false, nullptr},
    {"stvych_d.pts", &kVychova, true, nullptr},
};

constexpr int kRadek = 45; // a line's height (tenths of a mm)

// The heading's captions and fields from x = 0 on one line at `y`.
QString Hlavicka(const QString& pasmo, int y, const std::vector<TSloupec>& h, bool de)
{
    QString s;
    int x = 0;
    for (const TSloupec& c : h) {
        const QString popis = QString::fromUtf8(de ? c.De : c.Cz);
        if (!popis.isEmpty()) {
            s += Text(pasmo, x, y, 180, popis, QStringLiteral("B"));
            x += 180;
        }
        s += Pole(pasmo, x, y, c.Sirka, QLatin1String(c.Pole), QString(), QStringLiteral("L"));
        x += c.Sirka + 20;
    }
    return s;
}

// The sums of the area columns at `y` of `pasmo`, under their caption.
QString Soucty(const QString& pasmo, int y, const char* popis, const std::vector<TSloupec>& sloupce)
{
    QString s = Text(pasmo, 0, y, 600, QString::fromUtf8(popis), QStringLiteral("B"));
    int x = 0;
    for (const TSloupec& c : sloupce) {
        if (QLatin1String(c.Maska) == QLatin1String("0.00"))
            s += Pole(pasmo, x, y, c.Sirka, QStringLiteral("SUM(%1)").arg(QLatin1String(c.Pole)), QStringLiteral("0.00"));
        x += c.Sirka;
    }
    return s;
}

// Numbers right-aligned, the first column's texts left.
QString Zarovnani(const TSloupec& c, int x) { return *c.Maska || x > 0 ? QStringLiteral("R") : QStringLiteral("L"); }

QString Sablona(const TSablonaSeznamu& t)
{
    const TSeznam& l = *t.Seznam;
    const bool de = t.Nemecky;
    const QString nadpis = QString::fromUtf8(t.Nadpis ? t.Nadpis : de ? l.NadpisDe : l.NadpisCz);
    int sirka = 0;
    for (const TSloupec& c : l.Sloupce)
        sirka += c.Sirka;
    // The page header: the title and page, the unit's line when there is
    // no group to head, the captions. A group's heading has a band of its own.
    const int popisy = l.Skupina ? 70 : 70 + kRadek + 25;
    QString s = QStringLiteral("; ") + QString::fromUtf8(l.NadpisCz) + QLatin1Char('\n');
    s += Radek({QStringLiteral("I"), QStringLiteral("1"), nadpis, QStringLiteral("Arial CE"), QStringLiteral("7")});
    s += l.NaSirku ? QStringLiteral("I,2,9,1,2100,2970,100,100,100,100\n") : QStringLiteral("I,2,9,0,2970,2100,100,100,100,100\n");
    s += QStringLiteral("I,3,1,1,%1\n").arg(popisy + kRadek + 15);
    s += QStringLiteral("I,3,2,1,%1\n").arg(l.Poznamky.empty() ? kRadek : 2 * kRadek);
    s += QStringLiteral("I,3,3,1,%1\n").arg(kRadek + 20);
    if (l.Skupina)
        s += Radek({QStringLiteral("I"), QStringLiteral("4"), QStringLiteral("1"), QLatin1String(l.Skupina), QStringLiteral("1"),
                    QString::number(kRadek + 25), QStringLiteral("1"), QString::number(kRadek + 20)});
    s += Text(QStringLiteral("1"), 0, 0, sirka - 300, nadpis, QStringLiteral("B"), 10);
    s += Text(QStringLiteral("1"), sirka - 300, 0, 300, QString::fromUtf8(de ? "Seite {PAGE}" : "Strana {PAGE}"), QString(), 0,
              QStringLiteral("R"));
    s += l.Skupina ? Hlavicka(QStringLiteral("H1"), 15, l.Hlavicka, de) : Hlavicka(QStringLiteral("1"), 70, l.Hlavicka, de);
    int x = 0;
    for (const TSloupec& c : l.Sloupce) {
        s += Text(QStringLiteral("1"), x, popisy, c.Sirka, QString::fromUtf8(de ? c.De : c.Cz), QStringLiteral("B"), 0, Zarovnani(c, x));
        x += c.Sirka;
    }
    s += Cara(QStringLiteral("1"), 0, popisy + kRadek + 5, sirka);
    // The detail: every field, the long texts wrapped below.
    x = 0;
    for (const TSloupec& c : l.Sloupce) {
        s += Pole(QStringLiteral("2"), x, 0, c.Sirka, QLatin1String(c.Pole), QLatin1String(c.Maska), Zarovnani(c, x));
        x += c.Sirka;
    }
    for (const TSloupec& c : l.Poznamky) {
        s += Text(QStringLiteral("2"), 90, kRadek, 300, QString::fromUtf8(de ? c.De : c.Cz));
        s += Pole(QStringLiteral("2"), 400, kRadek, c.Sirka, QLatin1String(c.Pole), QString(), QStringLiteral("L"), true);
    }
    if (l.Skupina) {
        s += Cara(QStringLiteral("F1"), 0, 5, sirka);
        s += Soucty(QStringLiteral("F1"), 12, de ? l.SoucetDe : l.SoucetCz, l.Sloupce);
    }
    s += Cara(QStringLiteral("3"), 0, 5, sirka);
    s += Soucty(QStringLiteral("3"), 12, de ? "Summe:" : "Celkem:", l.Sloupce);
    return s;
}

} // namespace

QStringList SablonySeznamu()
{
    QStringList v;
    for (const TSablonaSeznamu& t : kSablony)
        v << QLatin1String(t.Soubor);
    return v;
}

QString TextSablonySeznamu(const QString& jmeno)
{
    for (const TSablonaSeznamu& t : kSablony)
        if (jmeno == QLatin1String(t.Soubor))
            return Sablona(t);
    return {};
}

} // namespace gensorvek
