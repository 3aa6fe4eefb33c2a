/*
 * Assigns species abbreviations to one of four growth tables by parsing "ABBR=table" lines into a
 * hash. The built-in lists are turned into the same kind of lines, so default and edited maps pass
 * through one parser. Lookups for species rows also gather the abbreviations that were not found,
 * for the message at the end.
 */
#include "programs/tezprocenta/mapadrevin.h"

namespace tezprocenta {

namespace {

// The row index is the table number, in the same order as TabulkaSkupiny uses for the growth
// tables, so the rows cannot be reordered here alone.
const char* const kSkupiny[4][2] = {
    {"sm", "SM SMP SMC SMS SMO SME SMX JD JDO JDJ JDK JDV JDX DG TS JAL SOJ JX SOU"},
    {"bo", "BO BOC BKS VJ LMB BOP BOX KOS BL MD MDX"},
    {"db", "DB DBS DBZ DBC DBP DBB DBX CER JL JLH JLV AK OR ORC"},
    {"bk", "BK HB JV KL BB JVJ JVX JS JSA JSU BR BRP JR BRK MK PL TR STR HR JB LTX LP LPV LPP OL OLS OLZ OS TP TPC "
           "TPX TPS JIV VR KS KJ PJ SOL LMX KR"},
};

int TabulkaHodnoty(const QString& hodnota)
{
    const QString dve = hodnota.trimmed().left(2).toLower();
    for (int t = 0; t < 4; ++t)
        if (dve == QLatin1String(kSkupiny[t][0]))
            return t;
    return -1;
}

} // namespace

QStringList VychoziMapaDrevin()
{
    QStringList radky;
    for (const auto& [tabulka, zkratky] : kSkupiny)
        for (const QString& z : QString::fromLatin1(zkratky).split(QLatin1Char(' ')))
            radky << z + QLatin1Char('=') + QLatin1String(tabulka);
    return radky;
}

TMapaDrevin::TMapaDrevin(const QStringList& radky)
{
    for (const QString& radek : radky) {
        const qsizetype rovnitko = radek.indexOf(QLatin1Char('='));
        if (rovnitko < 0)
            continue;
        const int t = TabulkaHodnoty(radek.mid(rovnitko + 1));
        // A later line for the same abbreviation replaces the earlier one.
        if (t >= 0)
            tabulky_.insert(radek.left(rovnitko).trimmed().toUpper(), t);
    }
}

int TMapaDrevin::Tabulka(const QString& zkratka) const { return tabulky_.value(zkratka.trimmed().toUpper(), -1); }

int TMapaDrevin::TabulkaRadku(const QString& zkratka, int drKod)
{
    const int t = Tabulka(zkratka);
    if (t >= 0)
        return t;
    const QString z = zkratka.trimmed().toUpper();
    // The set answers whether the abbreviation was already noted; the list keeps the order.
    if (!hlaseno_.contains(z)) {
        hlaseno_.insert(z);
        nezname_ << z;
    }
    // Code 39 gives table 0, code 40 gives table 3.
    return drKod < 40 ? 0 : 3;
}

QString ZpravaONeznamych(const QStringList& nezname)
{
    if (nezname.isEmpty())
        return {};
    return QStringLiteral("Dřeviny bez růstové tabulky (počítány jako smrk pod kódem 40, jinak buk): ")
           + nezname.join(QStringLiteral(", "));
}

} // namespace tezprocenta
