#pragma once
// The management-set rules (PHS) of a unit in memory: the matrix of
// management-set texts by row and forest-type column, the forest types of
// the columns, the rows chosen by species, categories and protection, the
// special conditions, the thinning percentages by age, the management-set
// code list and the soil-improving species by management set.
#include "forest/base/lesnimnozina.h"

#include <array>

namespace forest {

// The number of forest-type columns of the rule matrix (0 to 20).
inline constexpr int kPocetSloupcuPhs = 21;

// One row of the rule matrix.
class THospSoubPhs : public TObecnyLesniPrvek {
    VARDO_CLASS(THospSoubPhs, TObecnyLesniPrvek)
public:
    qint32 CisRad1 = 0;
    std::array<QString, kPocetSloupcuPhs> SlHospSoub;
    // The text of the column; when empty, of the nearest non-empty column to
    // its left; empty when all of them are.
    QString HSProSloupec(int sloupec) const;

private:
    template <int I>
    QString Sloupec() const { return SlHospSoub[I]; }
    template <int I>
    void SetSloupec(QString text) { SlHospSoub[I] = text; }
    template <int... I>
    static void Deklaruj(framework::TClassBuilder<THospSoubPhs>& c, std::integer_sequence<int, I...>);
};

class THospSoubPhsMN : public TLesniMnozina {
    VARDO_CLASS(THospSoubPhsMN, TLesniMnozina)
public:
    THospSoubPhsMN();
    // The index of the last row of that number; -1.
    qint32 IndexRadku(qint32 cisloRadku);
};

// The forest types listed in each column.
class TLesTypPhs : public TObecnyLesniPrvek {
    VARDO_CLASS(TLesTypPhs, TObecnyLesniPrvek)
public:
    std::array<QString, kPocetSloupcuPhs> SlLesTyp;

private:
    template <int I>
    QString Sloupec() const { return SlLesTyp[I]; }
    template <int I>
    void SetSloupec(QString text) { SlLesTyp[I] = text; }
    template <int... I>
    static void Deklaruj(framework::TClassBuilder<TLesTypPhs>& c, std::integer_sequence<int, I...>);
};

class TLesTypPhsMN : public TLesniMnozina {
    VARDO_CLASS(TLesTypPhsMN, TLesniMnozina)
public:
    TLesTypPhsMN();
    // The column (0-20) that holds the forest type (blanks removed, upper
    // case), the last match winning; failing that the column of its first two
    // characters; -1.
    qint32 SloupecLT(const QString& lesniTyp);
};

// A row chosen by species, categories and special statuses and protection.
class TDrKtgPhs : public TObecnyLesniPrvek {
    VARDO_CLASS(TDrKtgPhs, TObecnyLesniPrvek)
public:
    qint32 CisRadku = 0;
    QString Ktg_ZvlSt;
    QString KtgPhs;
    QString ZvlStPHS;
    QString ZkrDrev;
    QString DrevPodpur;
    QString SpecPodminka;

    // The protection conditions: empty, "V", or digits (for EVL, NPP and NPR
    // digits separated by "/"); an invalid value is reported and not stored.
    const QString& Podminka(int i) const { return ochrana_[size_t(i)]; }
    void SetPodminka(int i, const QString& hodnota);

    bool ObsahujeDrevinu(const QString& drevina, bool podpurne) const;
    bool ObsahujeKtgZvlSt(const QString& kod) const;

private:
    template <int I>
    QString PodminkaVlastnosti() const { return ochrana_[I]; }
    template <int I>
    void SetPodminkaVlastnosti(QString hodnota) { SetPodminka(I, hodnota); }
    template <int... I>
    static void Deklaruj(framework::TClassBuilder<TDrKtgPhs>& c, std::integer_sequence<int, I...>);

    std::array<QString, 11> ochrana_;
};

class TDrKtgPhsMN : public TLesniMnozina {
    VARDO_CLASS(TDrKtgPhsMN, TLesniMnozina)
public:
    TDrKtgPhsMN();
    qint32 iKTGaZvlStDohromady = 3;
    bool GetKTGaZvlStDohromady() const { return iKTGaZvlStDohromady != 2; }
    void SetKTGaZvlStDohromady(bool dohromady) { iKTGaZvlStDohromady = dohromady ? 3 : 2; }
};

// A special condition that overrides the management set.
class TSpecPodHSPhs : public TObecnyLesniPrvek {
    VARDO_CLASS(TSpecPodHSPhs, TObecnyLesniPrvek)
public:
    QString UrciHS;
    QString PodminHS;
    qint32 ZastoupHS = 0; // an accumulator of the rule's shares, not stored
    QString MinZastoupHS;
};

class TSpecPodHSPhsMN : public TLesniMnozina {
    VARDO_CLASS(TSpecPodHSPhsMN, TLesniMnozina)
public:
    TSpecPodHSPhsMN();
};

// Thinning percentages of a species list at the ages 10, 15, ..., 100.
class TProbirkaPhs : public TObecnyLesniPrvek {
    VARDO_CLASS(TProbirkaPhs, TObecnyLesniPrvek)
public:
    static constexpr int kPocetVeku = 19;
    QString Drevina;
    QString Podminka;
    // ProcTV[k - 1] is column k, the age 5k + 5.
    std::array<qint32, kPocetVeku> ProcTV{};

    bool ObsahujeDrevinu(const QString& drevina) const;
    // Interpolated linearly between the 5-year columns; ProcTV1 up to 10
    // years, ProcTV19 from 100 years.
    qint32 ProcentoProVek(qint32 vek) const;

private:
    template <int I>
    qint32 Sloupec() const { return ProcTV[I]; }
    template <int I>
    void SetSloupec(qint32 procento) { ProcTV[I] = procento; }
    template <int... I>
    static void Deklaruj(framework::TClassBuilder<TProbirkaPhs>& c, std::integer_sequence<int, I...>);
};

class TProbirkaPhsMN : public TLesniMnozina {
    VARDO_CLASS(TProbirkaPhsMN, TLesniMnozina)
public:
    TProbirkaPhsMN();
};

// The felling percentage of the felling table for an age, rotation and
// regeneration period (the column is the period in decades).
qint32 TridaTezbyZTabulky(qint32 vek, qint32 obmyti, qint32 obnovniDoba);

} // namespace forest
