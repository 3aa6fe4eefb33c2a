#pragma once
// The records the area table gathers in memory: on the stand side one
// compartment's stands by cadastral area and owner, each with its
// categories and its pieces of non-forest, remaining and other land; on the
// sum side the sums by cadastral area and owner, per cadastral area over its
// owners and over the whole. Keys compare numbers as numbers and labels
// ordinally without regard to case, so the rows come in the same order on
// every machine and numbers of any width keep their place.
#include <QString>

#include <limits>
#include <map>
#include <tuple>

namespace sorvek {

struct TBezVelikosti {
    bool operator()(const QString& a, const QString& b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
};

// The category that holds the total of a stand or a sum; sorts first.
inline const QString& KategorieCelkem()
{
    static const QString c = QStringLiteral(" ");
    return c;
}

// All cadastral areas or all owners in a key of the sums; sorts last.
constexpr qint64 kVsechny = std::numeric_limits<qint64>::max();

struct TKlicPorostu {
    qint32 Odd = 0;
    QString Dil, Por;
    bool operator<(const TKlicPorostu& o) const
    {
        if (Odd != o.Odd)
            return Odd < o.Odd;
        if (const int d = Dil.compare(o.Dil, Qt::CaseInsensitive))
            return d < 0;
        return Por.compare(o.Por, Qt::CaseInsensitive) < 0;
    }
};

struct TZaznamKategorie {
    double Plocha = 0, Vymera = 0;
};

struct TZaznamNeles {
    double Plocha = 0, Vymera = 0;
    qint32 Kultura = 0;
    QString Poznamka;
};

// Forest land by category; the total under KategorieCelkem().
class TPorostniPuda {
public:
    void PridejKategorii(const QString& kategorie, double plocha, double vymera);
    std::map<QString, TZaznamKategorie, TBezVelikosti> Kategorie;
    int MaKategorie = 0;
    // The total's record; nullptr before any forest land.
    const TZaznamKategorie* Celkem() const;
};

// One stand in one cadastral area for one owner. Pieces of land are kept by
// their number, two pieces of one number both.
class TPloTabPorost : public TPorostniPuda {
public:
    void PridejBezlesi(qint32 kod, const QString& poznamka, double plocha, double vymera);
    void PridejOstatni(qint32 kod, qint32 kultura, const QString& poznamka, double plocha, double vymera);
    void PridejJinyPozemek(qint32 kod, qint32 kultura, const QString& poznamka, double plocha, double vymera);
    // The rows the stand takes: the categories on the first, the non-forest
    // land and the remaining followed by the other land down the rows side by side.
    int PocetRadku() const;

    TKlicPorostu Klic;
    std::multimap<qint32, TZaznamNeles> Bezlesi, Ostatni, JinePozemky;
    double BezlesiPlocha = 0, BezlesiVymera = 0;
};

// The stands of one compartment by stand, cadastral-area code and owner code.
using TKlicOddeleni = std::tuple<TKlicPorostu, qint64, qint64>;
class TPloTabOddeleni : public std::map<TKlicOddeleni, TPloTabPorost> {
public:
    TPloTabPorost& Porost(qint64 vlastnik, qint64 katastr, const TKlicPorostu& klic);
};

struct TSoucty : TPorostniPuda {
    QString JmenoVlastnika, JmenoKatastru;
    double BezlesiPlocha = 0, OstatniPlocha = 0, JinePlocha = 0;
    double BezlesiVymera = 0, OstatniVymera = 0, JineVymera = 0;
};

// The sums by cadastral-area code and owner code (kVsechny for all).
class TSumar : public std::map<std::pair<qint64, qint64>, TSoucty> {
public:
    // The entry of the key, created with the names on first use.
    TSoucty& Soucty(qint64 vlastnik, qint64 katastr, const QString& jmenoKatastru, const QString& jmenoVlastnika);
};

} // namespace sorvek
