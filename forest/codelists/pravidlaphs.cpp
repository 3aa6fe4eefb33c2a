#include "forest/codelists/pravidlaphs.h"

#include "forest/codelists/mnozina.h"
#include "forest/codelists/oznaceniporostu.h"

#include "dialogs/utils/texthelpers.h"
#include "platform/text/rounding.h"
#include "platform/ui/interaction.h"

#include <algorithm>

namespace forest {

// The rule matrix.

template <int... I>
void THospSoubPhs::Deklaruj(framework::TClassBuilder<THospSoubPhs>& c, std::integer_sequence<int, I...>)
{
    (c.String(QStringLiteral("SlHospSoub%1").arg(I), &Self::Sloupec<I>, &Self::SetSloupec<I>), ...);
}

VARDO_DESCRIBE(THospSoubPhs)
{
    c.Integer("CisRad1", &Self::CisRad1);
    Deklaruj(c, std::make_integer_sequence<int, kPocetSloupcuPhs>{});
}

QString THospSoubPhs::HSProSloupec(int sloupec) const
{
    for (int i = std::min(sloupec, kPocetSloupcuPhs - 1); i >= 0; --i)
        if (!SlHospSoub[size_t(i)].isEmpty())
            return SlHospSoub[size_t(i)];
    return {};
}

VARDO_DESCRIBE(THospSoubPhsMN) {}
THospSoubPhsMN::THospSoubPhsMN() { NastavMnozinu<THospSoubPhs>(*this, "HospSoubPhs"); }

qint32 THospSoubPhsMN::IndexRadku(qint32 cisloRadku)
{
    for (int i = GetCount() - 1; i >= 0; --i)
        if (auto* radek = dynamic_cast<THospSoubPhs*>(GetElement(i)); radek && radek->CisRad1 == cisloRadku)
            return i;
    return -1;
}

// Forest types of the columns.

template <int... I>
void TLesTypPhs::Deklaruj(framework::TClassBuilder<TLesTypPhs>& c, std::integer_sequence<int, I...>)
{
    (c.String(QStringLiteral("SlLesTyp%1").arg(I), &Self::Sloupec<I>, &Self::SetSloupec<I>), ...);
}

VARDO_DESCRIBE(TLesTypPhs) { Deklaruj(c, std::make_integer_sequence<int, kPocetSloupcuPhs>{}); }

VARDO_DESCRIBE(TLesTypPhsMN) {}
TLesTypPhsMN::TLesTypPhsMN() { NastavMnozinu<TLesTypPhs>(*this, "LesTypPhs"); }

qint32 TLesTypPhsMN::SloupecLT(const QString& lesniTyp)
{
    const QString kod = QString(lesniTyp).remove(QLatin1Char(' ')).toUpper();
    auto posledniSloupec = [this](const QString& hledany) {
        qint32 nalezeny = -1;
        for (int i = 0; i < GetCount(); ++i)
            if (auto* radek = dynamic_cast<TLesTypPhs*>(GetElement(i)))
                for (int s = 0; s < kPocetSloupcuPhs; ++s)
                    if (radek->SlLesTyp[size_t(s)] == hledany)
                        nalezeny = s;
        return nalezeny;
    };
    const qint32 sloupec = posledniSloupec(kod);
    return sloupec >= 0 ? sloupec : posledniSloupec(kod.left(2));
}

// Rows by species, categories and protection.

namespace {

struct TOchrana {
    const char* Vlastnost;
    bool CislaSLomitkem;
};
constexpr TOchrana kOchrana[11] = {
    {"EVLphs", true},  {"POphs", false}, {"CHKOphs", false}, {"CHKO_Zphs", false}, {"NPphs", false}, {"NP_Zphs", false},
    {"NPPphs", true},  {"NPRphs", true}, {"PPphs", false},   {"PRphs", false},     {"SCHUphs", false},
};

} // namespace

template <int... I>
void TDrKtgPhs::Deklaruj(framework::TClassBuilder<TDrKtgPhs>& c, std::integer_sequence<int, I...>)
{
    (c.String(QString::fromLatin1(kOchrana[I].Vlastnost), &Self::PodminkaVlastnosti<I>, &Self::SetPodminkaVlastnosti<I>),
     ...);
}

VARDO_DESCRIBE(TDrKtgPhs)
{
    c.Integer("CisRadku", &Self::CisRadku);
    c.String("Ktg_ZvlSt", &Self::Ktg_ZvlSt);
    c.String("KtgPhs", &Self::KtgPhs);
    c.String("ZvlStPHS", &Self::ZvlStPHS);
    Deklaruj(c, std::make_integer_sequence<int, 11>{});
    c.String("ZkrDrev", &Self::ZkrDrev);
    c.String("DrevPodpur", &Self::DrevPodpur);
    c.String("SpecPodminka", &Self::SpecPodminka);
}

void TDrKtgPhs::SetPodminka(int i, const QString& hodnota)
{
    const TOchrana& o = kOchrana[i];
    QString v = QString(hodnota).remove(QLatin1Char(' ')).toUpper();
    bool platna = false;
    if (o.CislaSLomitkem) {
        v.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (v.startsWith(QLatin1Char('/')))
            v.remove(0, 1);
        if (v.endsWith(QLatin1Char('/')))
            v.chop(1);
        platna = v.isEmpty() || v == QLatin1String("V") || dialogs::IsDigitSlashText(v);
    } else {
        platna = v.isEmpty() || v == QLatin1String("V") || dialogs::IsDigitText(v);
    }
    if (!platna) {
        platform::Ui().Error(QString::fromLatin1(o.Vlastnost) +
                             (o.CislaSLomitkem ? QStringLiteral(" může být jen číslo, čísla oddělená lomítkem nebo písmeno \"V\".")
                                               : QStringLiteral(" může být jen číslo nebo písmeno \"V\".")));
        return;
    }
    ochrana_[size_t(i)] = v;
}

bool TDrKtgPhs::ObsahujeDrevinu(const QString& drevina, bool podpurne) const
{
    return JeVSeznamuSCarkami(podpurne ? DrevPodpur : ZkrDrev, drevina);
}

bool TDrKtgPhs::ObsahujeKtgZvlSt(const QString& kod) const { return JeVSeznamuSCarkami(Ktg_ZvlSt, kod); }

VARDO_DESCRIBE(TDrKtgPhsMN)
{
    c.Integer("iKTGaZvlStDohromady", &Self::iKTGaZvlStDohromady);
    c.Boolean("KTGaZvlStDohromady", &Self::GetKTGaZvlStDohromady, &Self::SetKTGaZvlStDohromady).NotStored();
}
TDrKtgPhsMN::TDrKtgPhsMN() { NastavMnozinu<TDrKtgPhs>(*this, "DrKtgPhs"); }

// Special conditions.

VARDO_DESCRIBE(TSpecPodHSPhs)
{
    c.String("UrciHS", &Self::UrciHS);
    c.String("PodminHS", &Self::PodminHS);
    c.Integer("ZastoupHS", &Self::ZastoupHS).NotStored();
    c.String("MinZastoupHS", &Self::MinZastoupHS);
}

VARDO_DESCRIBE(TSpecPodHSPhsMN) {}
TSpecPodHSPhsMN::TSpecPodHSPhsMN() { NastavMnozinu<TSpecPodHSPhs>(*this, "SpecPodHSPhs"); }

// Thinning percentages.

template <int... I>
void TProbirkaPhs::Deklaruj(framework::TClassBuilder<TProbirkaPhs>& c, std::integer_sequence<int, I...>)
{
    (c.Integer(QStringLiteral("ProcTV%1").arg(I + 1), &Self::Sloupec<I>, &Self::SetSloupec<I>), ...);
}

VARDO_DESCRIBE(TProbirkaPhs)
{
    c.String("Drevina", &Self::Drevina);
    c.String("Podminka", &Self::Podminka);
    Deklaruj(c, std::make_integer_sequence<int, kPocetVeku>{});
}

bool TProbirkaPhs::ObsahujeDrevinu(const QString& drevina) const { return JeVSeznamuSCarkami(Drevina, drevina); }

qint32 TProbirkaPhs::ProcentoProVek(qint32 vek) const
{
    const qint32 a = vek - 5;
    const qint32 k = a / 5;
    const qint32 r = a % 5;
    auto p = [this](qint32 i) { return ProcTV[size_t(std::clamp(i, 1, kPocetVeku) - 1)]; };
    return qint32(platform::RoundHalfEven(double((5 - r) * p(k) + r * p(k + 1)) / 5.0));
}

VARDO_DESCRIBE(TProbirkaPhsMN) {}
TProbirkaPhsMN::TProbirkaPhsMN() { NastavMnozinu<TProbirkaPhs>(*this, "ProbirkaPhs"); }

// The felling table: percentages by row (age relative to the rotation) and
// column (regeneration period in decades).

qint32 TridaTezbyZTabulky(qint32 vek, qint32 obmyti, qint32 obnovniDoba)
{
    static constexpr qint32 kTabulka[8][6] = {
        {0, 0, 0, 0, 0, 0},           {0, 0, 0, 0, 2, 8},           {0, 0, 4, 12, 18, 18},
        {12, 25, 30, 29, 25, 22},     {86, 67, 50, 40, 33, 29},     {100, 100, 88, 67, 50, 40},
        {100, 100, 100, 100, 88, 67}, {100, 100, 100, 100, 100, 100},
    };
    const qint64 sloupec = platform::RoundHalfEven(double(obnovniDoba) / 10.0);
    if (sloupec < 1 || sloupec > 6)
        return 0;
    const qint32 radek = std::clamp((vek - obmyti + 49) / 10, 0, 7);
    return kTabulka[radek][sloupec - 1];
}

} // namespace forest
