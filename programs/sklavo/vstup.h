#pragma once
// The unit's tables that Sklavo reads, read whole through the dataset
// layer, read-only, by field name whatever the field types, the detail
// rows grouped by the master's ID in table order.
#include <QHash>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <numeric>
#include <span>
#include <vector>

namespace sklavo {

struct TRadekLHC {
    qint64 Id = 0;
    QString Kod;
    QString Nazev;
    QString RokOd; // year of LHP_OD, empty when none
    QString RokDo;
    bool Lho = false;
};

struct TUzel {
    qint64 Id = 0;
    QString Oznaceni; // ODD, DIL
};

struct TRadekPorostu {
    qint64 Id = 0;
    QString Por;
    QString Kategorie;
    int ZvlStatus = 0;
};

struct TRadekSkupiny {
    qint64 Id = 0;
    QString Psk;
    double PskP = 0;
};

struct TRadekEtaze {
    qint64 Id = 0;
    QString Etaz;
    bool MaEtazPP = false; // ETAZ_PP filled
    double EtazPPHodnota = 0;
    int Zakm = 0;
    int Hs = 0;
    int Obmyti = 0;
    int ObnDoba = 0;
    int Vek = 0;
};

struct TRadekDreviny {
    QString Zkratka;
    int Zast = 0;
    int Bonita = 0;
    double Zasoba = 0;
    bool MaStavZprac = false;
    int StavZprac = 0;
};

struct TRadekNavrhu {
    int Druh = 0;
    QString Zkratka;
    double Objem = 0;
    bool MaStavZprac = false;
    int StavZprac = 0;
};

// The rows of a detail table by their link field, in table order within
// one link: kept in one array ordered by the link (the tables come in that
// order through their keys; rows added out of it are put in order, stably,
// before the first look-up). The computation asks for the links mostly in
// ascending order: a look-up searches on from where the last one ended.
template <class R>
class TPodleVazby {
public:
    void Pridej(qint64 vazba, R radek)
    {
        serazeno_ = serazeno_ && (vazby_.empty() || vazby_.back() <= vazba);
        vazby_.push_back(vazba);
        radky_.push_back(std::move(radek));
    }

    void Rezervuj(size_t radku)
    {
        vazby_.reserve(radku);
        radky_.reserve(radku);
    }

    // The rows of `vazba`, none when it has none.
    std::span<const R> Radky(qint64 vazba) const
    {
        Serad();
        // The first row whose link is not below `vazba`: after the last
        // look-up's end when its link is below, found by doubling steps;
        // else before it.
        const size_t n = vazby_.size();
        size_t od = 0, po = std::min(posledni_, n);
        if (po == 0 || vazby_[po - 1] < vazba) {
            od = po;
            for (size_t krok = 1; po < n && vazby_[po] < vazba; krok *= 2) {
                od = po + 1;
                po = std::min(n, po + krok);
            }
        }
        const auto zacatek = std::lower_bound(vazby_.begin() + long(od), vazby_.begin() + long(po), vazba);
        auto konec = zacatek;
        while (konec != vazby_.end() && *konec == vazba)
            ++konec;
        posledni_ = size_t(konec - vazby_.begin());
        return {radky_.data() + (zacatek - vazby_.begin()), size_t(konec - zacatek)};
    }

private:
    void Serad() const
    {
        if (serazeno_)
            return;
        std::vector<size_t> poradi(vazby_.size());
        std::iota(poradi.begin(), poradi.end(), size_t(0));
        std::stable_sort(poradi.begin(), poradi.end(), [this](size_t a, size_t b) { return vazby_[a] < vazby_[b]; });
        std::vector<qint64> vazby;
        std::vector<R> radky;
        vazby.reserve(poradi.size());
        radky.reserve(poradi.size());
        for (size_t i : poradi) {
            vazby.push_back(vazby_[i]);
            radky.push_back(std::move(radky_[i]));
        }
        vazby_ = std::move(vazby);
        radky_ = std::move(radky);
        serazeno_ = true;
    }

    mutable std::vector<qint64> vazby_;
    mutable std::vector<R> radky_;
    mutable bool serazeno_ = true;
    mutable size_t posledni_ = 0; // where the last look-up ended
};

struct TTabulkyCelku {
    TPodleVazby<TUzel> Oddeleni;
    TPodleVazby<TUzel> Dilce;
    TPodleVazby<TRadekPorostu> Porosty;
    TPodleVazby<QString> Prekryvy;  // Ktg_str
    TPodleVazby<QString> ZvlStatuty; // ZVL_STATUT as text
    TPodleVazby<TRadekSkupiny> Skupiny;
    TPodleVazby<TRadekEtaze> Etaze;
    TPodleVazby<TRadekDreviny> Dreviny;
    TPodleVazby<TRadekNavrhu> Navrhy;
    // CKOD (trimmed, upper case) → NKOD.
    QHash<QString, int> KodyDrevin;
};

// The rows of LHC.DB of `adresarDat`; false with a Czech message.
bool NactiLHC(const QString& adresarDat, std::vector<TRadekLHC>& radky, QString& chyba);

// Every table of the unit in `adresarDat` and CIS_DREV.DB of
// `adresarCiselniku`; false with a Czech message when a table is missing,
// cannot be read or lacks a field.
bool NactiTabulky(const QString& adresarDat, const QString& adresarCiselniku, TTabulkyCelku& tabulky, QString& chyba);

} // namespace sklavo
