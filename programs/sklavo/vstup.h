#pragma once
// The unit's tables that Sklavo reads, read whole through the dataset
// layer, read-only, by field name whatever the field types, the detail
// rows grouped by the master's ID in table order.
#include <QHash>
#include <QString>
#include <QStringList>

#include <unordered_map>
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

template <class R>
using TPodleVazby = std::unordered_map<qint64, std::vector<R>>;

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

    template <class R>
    static const std::vector<R>& Radky(const TPodleVazby<R>& tabulka, qint64 vazba)
    {
        static const std::vector<R> prazdne;
        const auto i = tabulka.find(vazba);
        return i == tabulka.end() ? prazdne : i->second;
    }
};

// The rows of LHC.DB of `adresarDat`; false with a Czech message.
bool NactiLHC(const QString& adresarDat, std::vector<TRadekLHC>& radky, QString& chyba);

// Every table of the unit in `adresarDat` and CIS_DREV.DB of
// `adresarCiselniku`; false with a Czech message when a table is missing,
// cannot be read or lacks a field.
bool NactiTabulky(const QString& adresarDat, const QString& adresarCiselniku, TTabulkyCelku& tabulky, QString& chyba);

} // namespace sklavo
