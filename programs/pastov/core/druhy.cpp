/*
 * Keeps one fixed row per species abbreviation and answers every query by scanning those rows, so
 * nothing is loaded or changed at run time. The separate name-to-value tables of the interface are
 * views of the rows: HodnotaRadku picks one field, and both the line lists and the lookup by
 * abbreviation go through it. A null pointer or a number 0 means that the view has no line there.
 * The two dialog lists share a filter of their own, the presence of a Czech name.
 */
#include "programs/pastov/core/druhy.h"

namespace pastov {
namespace {

// The closing rows without a Czech name stay out of the dialog lists but still answer for the
// fields they hold: SOJ gives sm in Tab and 38 in Kod, LPS only 82 in Kod. LPP is the reverse,
// named but without a number. A row with a Czech name needs a curve species as well, or DrevJako
// gets a blank line for it. Keep abbreviations and numbers unique, since lookups stop at the first
// match.
const TDruh kDruhy[] = {
    {"SM", "Smrk ztepilý", "sm", "j", "sm", 1},
    {"JD", "Jedle bělokorá", "jd", "j", "jd", 10},
    {"BO", "Borovice lesní", "bo", "j", "bo", 20},
    {"MD", "Modřín evropský", "md", "j", "md", 30},
    {"DB", "Dub letní", "db", "l", "db", 40},
    {"BK", "Buk lesní", "bk", "l", "bk", 50},
    {"HB", "Habr obecný", "hb", "l", "hb", 51},
    {"JV", "Javor mléč", "bk", "l", "bk", 52},
    {"JS", "Jasan ztepilý", "js", "l", "js", 57},
    {"JL", "Jilm habrolistý", "js", "l", "db", 60},
    {"BR", "Bříza bradavičnatá", "br", "l", "br", 64},
    {"OL", "Olše lepkavá", "ol", "l", "ol", 83},
    {"OS", "Osika", "os", "l", "tp", 86},
    {"TP", "Topol bílý", "tp", "l", "tp", 87},
    {"TPX", "Ostatní topoly nešlechtěné", "tp", "l", "tp", 89},
    {"SMP", "Smrk pichlavý", "sm", "j", "sm", 2},
    {"SMC", "Smrk černý", "sm", "j", "sm", 3},
    {"SMS", "Smrk sivý", "sm", "j", "sm", 4},
    {"SMO", "Smrk omorika", "sm", "j", "sm", 5},
    {"SME", "Smrk Engelmannův", "sm", "j", "sm", 6},
    {"SMX", "Smrky ostatní", "sm", "j", "sm", 9},
    {"JDO", "Jedle obrovská", "jd", "j", "jd", 11},
    {"JDJ", "Jedle ojíněná", "jd", "j", "jd", 12},
    {"JDK", "Jedle Kavkazská", "jd", "j", "jd", 13},
    {"JDV", "Jedle vznešená", "jd", "j", "jd", 14},
    {"JDX", "Jedle ostatní", "jd", "j", "jd", 16},
    {"DG", "Douglaska tisolistá", "jd", "j", "dg", 18},
    {"BOC", "Borovice černá", "bo", "j", "bo", 21},
    {"BKS", "Banksovka", "bo", "j", "bo", 22},
    {"VJ", "Vejmutovka", "bo", "j", "bo", 23},
    {"LMB", "Limba", "bo", "j", "bo", 24},
    {"BOP", "Borovice pokroucená", "bo", "j", "bo", 25},
    {"BOX", "Borovice ostatní", "bo", "j", "bo", 27},
    {"KOS", "Kosodřevina", "bo", "j", "ker", 28},
    {"BL", "Blatka", "bo", "j", "bo", 29},
    {"MDX", "Modříny ostatní", "md", "j", "md", 31},
    {"TS", "Tisobecný", "sm", "j", "ker", 33},
    {"JAL", "Jalovec obecný", "sm", "j", "ker", 35},
    {"JX", "Ostatní jehličnaté", "sm", "j", "ker", 39},
    {"DBS", "Dub Slavonský", "db", "l", "db", 41},
    {"DBZ", "Dub zimní", "db", "l", "db", 42},
    {"DBC", "Dub červený", "db", "l", "db", 43},
    {"DBP", "Dub pýřitý", "db", "l", "db", 44},
    {"DBB", "Dub bahenní", "db", "l", "db", 45},
    {"DBX", "Duby ostatní", "db", "l", "db", 47},
    {"CER", "Cer", "db", "l", "db", 48},
    {"KL", "Javor klen", "bk", "l", "bk", 53},
    {"BB", "Babyka", "bk", "l", "bk", 54},
    {"JVJ", "Javor jasanolistý", "bk", "l", "bk", 55},
    {"JVX", "Javory ostatní", "bk", "l", "bk", 56},
    {"JSA", "Jasan Americký", "js", "l", "js", 58},
    {"JSU", "Jasan úzkolistý", "js", "l", "js", 59},
    {"JLH", "Jilm horský", "js", "l", "db", 61},
    {"JLV", "Jilm vaz", "js", "l", "db", 62},
    {"AK", "Trnovník akát", "db", "l", "ak", 63},
    {"BRP", "Bříza pýřitá", "br", "l", "br", 65},
    {"JR", "Jeřáb ptačí", "db", "l", "br", 66},
    {"BRK", "Břek", "db", "l", "br", 67},
    {"MK", "Muk", "db", "l", "br", 68},
    {"OR", "Ořešák královský", "db", "l", "db", 70},
    {"ORC", "Ořešák černý", "db", "l", "db", 71},
    {"PL", "Platan javorolistý", "db", "l", "db", 72},
    {"TR", "Třešeň ptačí", "db", "l", "bk", 74},
    {"STR", "Střemcha pozdní", "db", "l", "bk", 75},
    {"HR", "Hrušeň", "db", "l", "bk", 76},
    {"JB", "Jabloň", "db", "l", "bk", 77},
    {"LTX", "Ostatní listnaté tvrdé", "db", "l", "bk", 79},
    {"LP", "Lípa srdčitá", "db", "l", "bk", 80},
    {"LPV", "Lípa velkolistá", "db", "l", "bk", 81},
    {"LPP", "Lípa plstnatá", "db", "l", "bk", 0},
    {"OLS", "Olše šedá", "ol", "l", "ol", 84},
    {"OLZ", "Olše zelená", "ol", "l", "ol", 85},
    {"TPC", "Topol černý", "tp", "l", "tp", 88},
    {"TPS", "Topoly šlechtěné", "tp", "l", "tp", 90},
    {"JIV", "Jíva", "db", "l", "tp", 91},
    {"VR", "Ostatní vrby", "db", "l", "tp", 92},
    {"KS", "Jírovec maďal", "db", "l", "bk", 93},
    {"KJ", "Kaštanovník jedlý", "db", "l", "ker", 94},
    {"PJ", "Pajasan žlaznatý", "db", "l", "tp", 95},
    {"LMX", "Ostatní listnaté měkké", "db", "l", "tp", 97},
    {"KR", "Keře", "db", "l", "ker", 98},
    {"SOJ", nullptr, nullptr, nullptr, "sm", 38},
    {"SOL", nullptr, nullptr, nullptr, "db", 96},
    {"LPS", nullptr, nullptr, nullptr, nullptr, 82},
};

// Answers null for Kod because the number is no text; HodnotaRadku handles that table before it
// calls here.
const char* Pole(const TDruh& d, ETabulka tabulka)
{
    switch (tabulka) {
    case ETabulka::JmCs: return d.JmCs;
    case ETabulka::Pastov: return d.Pastov;
    case ETabulka::JL: return d.JL;
    case ETabulka::Tab: return d.Tab;
    case ETabulka::Kod: return nullptr;
    }
    return nullptr;
}

// The value of a row in a table; null when the table has no line for it.
QString HodnotaRadku(const TDruh& d, ETabulka tabulka)
{
    // The number 0 becomes a null string, not the text 0, so that Tabulka can drop the line.
    if (tabulka == ETabulka::Kod)
        return d.Kod ? QString::number(d.Kod) : QString();
    // The names hold Czech letters and must be decoded as UTF-8; Latin-1 is enough for the
    // abbreviations alone.
    const char* v = Pole(d, tabulka);
    return v ? QString::fromUtf8(v) : QString();
}

} // namespace

std::span<const TDruh> Druhy()
{
    return kDruhy;
}

// Row order is kept and rows without a value are left out, so the line index differs between
// tables and must not be carried from one to another. The Kod table, for example, has SM=1 but no
// line for LPP.
QStringList Tabulka(ETabulka tabulka)
{
    QStringList radky;
    for (const TDruh& d : kDruhy) {
        const QString v = HodnotaRadku(d, tabulka);
        if (!v.isNull())
            radky << QString::fromLatin1(d.Zkratka) + QLatin1Char('=') + v;
    }
    return radky;
}

// The whole abbreviation must match after trimming: " sm " finds SM and never SMP. An unknown
// abbreviation and a known one without a value both come back empty, so the caller cannot tell
// them apart.
QString Hodnota(ETabulka tabulka, const QString& zkratka)
{
    const QString hledana = zkratka.trimmed();
    for (const TDruh& d : kDruhy)
        if (hledana.compare(QLatin1String(d.Zkratka), Qt::CaseInsensitive) == 0)
            return HodnotaRadku(d, tabulka).trimmed();
    return {};
}

QStringList DrevZkratky()
{
    QStringList zkratky;
    for (const TDruh& d : kDruhy)
        if (d.JmCs)
            zkratky << QString::fromLatin1(d.Zkratka);
    return zkratky;
}

// The filter must stay the same as in DrevZkratky, because the two lists are paired by index: JV
// at one position has bk at the same position here.
QStringList DrevJako()
{
    QStringList jako;
    for (const TDruh& d : kDruhy)
        if (d.JmCs)
            jako << QString::fromUtf8(d.Pastov);
    return jako;
}

// Number 0 is refused explicitly; without that test it would find LPP, which merely has no number.
// Rows outside the dialog are searched too, so 82 gives LPS.
QString ZkratkaDleKodu(int kod)
{
    for (const TDruh& d : kDruhy)
        if (d.Kod != 0 && d.Kod == kod)
            return QString::fromLatin1(d.Zkratka);
    return {};
}

} // namespace pastov
