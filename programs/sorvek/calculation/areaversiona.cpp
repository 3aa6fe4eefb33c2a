// Version A of the area table (TABPLOCHA.DB), one category a row: each row
// of TABPLOCH.DB with its first waiting category, then the group's further
// categories on rows of their own. The rows come one by one, as TABPLOCH.DB
// is written or read; one row waits for the next, which tells where a group
// and a compartment end.
#include "programs/sorvek/calculation/areatables.h"

#include <QDir>

namespace sorvek {

namespace {

// The columns that a row of a further category repeats from its group.
const char* const kPoradi[] = {"Podtrz", "TOdd", "Vlastnik", "Katastr", "Odd", "Dil", "Por"};

} // namespace

struct TVerzeA::TKategorieRadku {
    QVariant Kat, Plo, Vymera;
};

TVerzeA::TVerzeA(const QString& adresar, const QStringList& sloupce) : sloupce_(sloupce)
{
    cil_ = std::make_unique<TPracovniTabulka>(adresar, QStringLiteral("TABPLOCHA.DB"));
    DefinujPlochovouTabulku(*cil_, true);
    cil_->Vytvor();
    const auto sloupec = [&](const QString& jmeno) { return int(sloupce_.indexOf(jmeno)); };
    cPodtrz_ = sloupec(QStringLiteral("Podtrz"));
    cOdd_ = sloupec(QStringLiteral("Odd"));
    for (const char* p : {"Vlastnik", "Katastr", "Odd", "Dil", "Por"})
        cSkupiny_.push_back(sloupec(QLatin1String(p)));
    for (int j = 1; j <= 7; ++j) {
        cKat_.push_back(sloupec(QStringLiteral("Kat%1").arg(j)));
        cPlo_.push_back(sloupec(QStringLiteral("Plo%1").arg(j)));
        cVymera_.push_back(sloupec(QStringLiteral("Vymera%1").arg(j)));
    }
    // The target's columns, found once: of each source column, of the
    // category and of the repeated ones.
    const platform::db::TTable& t = cil_->Tabulka();
    for (const QString& j : sloupce_)
        cilova_.push_back(t.FindField(j));
    for (const char* p : {"Kat", "Plo", "Vymera"})
        kategorie_.push_back(&t.FieldByName(QLatin1String(p)));
    for (const char* p : kPoradi) {
        const QString jmeno = QLatin1String(p);
        poradi_.push_back({&t.FieldByName(jmeno), sloupec(jmeno), jmeno == QLatin1String("Vlastnik") || jmeno == QLatin1String("Katastr")});
    }
}

TVerzeA::~TVerzeA() = default;

QVariant TVerzeA::Hodnota(const TRadek& r, int c) { return c >= 0 ? r[size_t(c)] : QVariant(); }

TVerzeA::TKlicSkupiny TVerzeA::KlicSkupiny(const TRadek& r) const
{
    TKlicSkupiny k;
    for (size_t i = 0; i < k.size(); ++i)
        k[i] = Hodnota(r, cSkupiny_[i]);
    return k;
}

std::vector<TVerzeA::TKategorieRadku> TVerzeA::Cekajici(const TRadek& r) const
{
    std::vector<TKategorieRadku> v;
    for (size_t j = 0; j < 7; ++j) {
        const QVariant plo = Hodnota(r, cPlo_[j]);
        if (plo.isValid())
            v.push_back({Hodnota(r, cKat_[j]), plo, Hodnota(r, cVymera_[j])});
    }
    return v;
}

std::vector<QVariant> TVerzeA::Zahlavi(const TRadek& r) const
{
    std::vector<QVariant> v;
    for (const int c : cKat_)
        if (const QVariant k = Hodnota(r, c); k.isValid())
            v.push_back(k);
    return v;
}

// A row appended starts empty: only the values there are are set.
void TVerzeA::Nastav(platform::db::TField& pole, const QVariant& hodnota)
{
    if (hodnota.isValid())
        pole.SetValue(hodnota);
}

void TVerzeA::Kategorie(const TKategorieRadku& k) const
{
    Nastav(*kategorie_[0], k.Kat);
    Nastav(*kategorie_[1], k.Plo);
    Nastav(*kategorie_[2], k.Vymera);
}

void TVerzeA::Radek(TRadek r)
{
    if (!cekajici_) {
        odd_ = Hodnota(r, cOdd_);
        podtrz_ = Hodnota(r, cPodtrz_);
        skupina_ = KlicSkupiny(r);
        zbyva_ = Cekajici(r);
        nadpisy_ = Zahlavi(r);
    } else {
        Zapis(*cekajici_, &r);
    }
    cekajici_ = std::move(r);
}

int TVerzeA::Dokonci()
{
    if (cekajici_)
        Zapis(*cekajici_, nullptr);
    cekajici_.reset();
    return cil_->Zavri();
}

void TVerzeA::Zapis(const TRadek& r, const TRadek* dalsi)
{
    // The compartment's sum row: its categories are the compartment's columns.
    if (Hodnota(r, cPodtrz_) != podtrz_) {
        for (size_t k = 0; k < zbyva_.size() && k < nadpisy_.size(); ++k)
            zbyva_[k].Kat = nadpisy_[k];
        podtrz_ = Hodnota(r, cPodtrz_);
    }
    ++q_;
    cil_->Radek([&](platform::db::TTable&) {
        for (size_t c = 0; c < cilova_.size(); ++c)
            if (cilova_[c])
                Nastav(*cilova_[c], r[c]);
        if (zbyva_.size() >= q_)
            Kategorie(zbyva_[q_ - 1]);
    });
    bool konecOddeleni = !dalsi;
    TKlicSkupiny nova;
    if (dalsi) {
        nova = KlicSkupiny(*dalsi);
        if (Hodnota(*dalsi, cOdd_) != odd_) {
            nadpisy_ = Zahlavi(*dalsi);
            odd_ = Hodnota(*dalsi, cOdd_);
            konecOddeleni = true;
        }
    }
    if (dalsi && nova == skupina_)
        return;
    for (size_t k = q_; k < zbyva_.size(); ++k)
        cil_->Radek([&](platform::db::TTable&) {
            for (const TOpakovany& p : poradi_)
                if (!konecOddeleni || !p.BezNaKonciOddeleni)
                    Nastav(*p.Cil, Hodnota(r, p.Zdroj));
            Kategorie(zbyva_[k]);
        });
    skupina_ = nova;
    q_ = 0;
    if (dalsi)
        zbyva_ = Cekajici(*dalsi);
}

int PrevedNaVerziA(const QString& adresar)
{
    platform::db::TTable zdroj;
    zdroj.SetTableName(QDir(adresar).filePath(QStringLiteral("TABPLOCH.DB")));
    zdroj.SetReadOnly(true);
    std::vector<TVerzeA::TRadek> radky;
    QStringList jmena;
    try {
        zdroj.Open();
        for (int i = 0; i < zdroj.FieldCount(); ++i)
            jmena << zdroj.Fields(i).FieldName();
        for (zdroj.First(); !zdroj.Eof(); zdroj.Next())
            radky.push_back(HodnotyRadku(zdroj));
        zdroj.Close();
    } catch (const std::exception& e) {
        throw EVypocet(QStringLiteral("Tabulku TABPLOCH.DB nelze přečíst z %1: %2")
                           .arg(QDir::toNativeSeparators(adresar), QString::fromUtf8(e.what())));
    }
    TVerzeA verzeA(adresar, jmena);
    for (TVerzeA::TRadek& r : radky)
        verzeA.Radek(std::move(r));
    return verzeA.Dokonci();
}

TVerzeA::TRadek HodnotyRadku(const platform::db::TTable& t)
{
    TVerzeA::TRadek r;
    r.reserve(size_t(t.FieldCount()));
    for (int i = 0; i < t.FieldCount(); ++i) {
        QVariant v = t.Fields(i).Value();
        r.push_back(v.isNull() ? QVariant() : std::move(v));
    }
    return r;
}

} // namespace sorvek
