#pragma once
// What every report set of the management book shares: the compute switch,
// the compartment handed to the next build step, the walk over a
// compartment, the storey key, and the write step that puts the members
// into a Paradox work table.
#include "forest/base/lesnimnozina.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace platform::db {
class TTable;
}

namespace forest {

class TOddeleni;
class TDilec;
class TPorost;
class TPorostniSkupina;
class TEtaz;
class TDrevina;

// Where progress texts go (nothing when empty).
using TPrubeh = std::function<void(const QString&)>;

// The field of a work table: Alpha of `Velikost` characters, Long Integer
// or Number, and how a member gives its value (an invalid value leaves the
// field empty).
struct TPoleTabulky {
    enum TTyp { Alpha, LongInteger, Number };
    QString Jmeno;
    TTyp Typ = Alpha;
    int Velikost = 0;
    std::function<QVariant(framework::TElement& clen, int index)> Hodnota;
};

// A field read from the member's published property of that name.
TPoleTabulky Pole(const char* jmeno, TPoleTabulky::TTyp typ, int velikost, const char* vlastnost);
TPoleTabulky Pole(const char* jmeno, TPoleTabulky::TTyp typ, const char* vlastnost);
// The field that receives the member's index.
TPoleTabulky PoleId();
// The five storey fields ODD I, DIL A1, POR A1, PSK A15, ETAZ A4.
std::vector<TPoleTabulky> PoleEtaze();

// The layout of a set's work table.
struct TTabulkaSestavy {
    QString NazevPrubehu;            // the file name without extension unless a set says otherwise
    std::vector<TPoleTabulky> Pole;  // in table order
    QString Klic;                    // "A;B;C", the leading fields; empty: no index
    QString JmenoIndexu = QStringLiteral("AAA");
    bool HlasitIndex = true;         // "Indexuju …" shown
};

// The base of the report sets.
class TSestavaMN : public TLesniMnozina {
    VARDO_CLASS(TSestavaMN, TLesniMnozina)
public:
    // The set takes part in the current computation; off after construction.
    bool ProvadetVypocet = false;
    // The compartment the next build step adds (not owned).
    TOddeleni* Oddeleni = nullptr;

    // Build step: adds the rows of `Oddeleni`; nothing while the switch is off.
    void PridejOddeleni();
    // Write step into `tabulka` (path and type set by the caller): the table
    // created anew with its fields and index, one record per member in set
    // order; nothing while the switch is off. Errors of the data layer go
    // to the caller.
    void UlozDoTabulky(platform::db::TTable& tabulka, const TPrubeh& prubeh);

    // The layout of the set's table (none for the sets without one).
    virtual TTabulkaSestavy Tabulka() { return {}; }

protected:
    // The member class and the name prefix of the set.
    template <class T>
    void NastavTridu(const char* predpona)
    {
        SetTridaPrvku(&T::StaticClass());
        SetPredponaName(QString::fromLatin1(predpona));
    }
    virtual void Pridej(TOddeleni&) {}
    // Before the records are written (some sets sort themselves).
    virtual void PredZapisem() {}
    // The text announcing the record of a member.
    virtual QString Ohlaseni(framework::TElement& clen);

    // A new member named prefix + " " + key, always created (equal keys
    // give separate rows).
    template <class T>
    T* NovyRadek(const QString& klic)
    {
        auto* radek = new T;
        radek->SetName(JmenoClena(klic));
        PridejRadek(radek);
        return radek;
    }
    // The member of that key, created when missing (one row per key).
    template <class T>
    T* RadekKlice(const QString& klic)
    {
        if (framework::TElement* radek = radkyKlicu_.value(klic))
            return static_cast<T*>(radek);
        T* radek = NovyRadek<T>(klic);
        radkyKlicu_.insert(klic, radek);
        return radek;
    }
    // Appends a member at the end in constant time (the set's own adding
    // looks for its current member among all the members on every add).
    void PridejRadek(framework::TElement* radek);

private:
    // The members made by RadekKlice by their keys (members are freed only
    // with the set).
    QHash<QString, framework::TElement*> radkyKlicu_;
};

// x filled on the left with `c` up to n characters, unchanged when longer.
QString Doplnene(const QString& x, int n, QChar c);
QString Doplnene(qint64 x, int n, QChar c);
// x filled on the right with `c` up to n characters.
QString DoplneneVpravo(const QString& x, int n, QChar c);

// The storey key: the compartment number filled with "-" to 3, then DIL,
// POR, PSK and ETAZ.
QString KlicEtaze(qint32 odd, TDilec& dil, TPorost& por, TPorostniSkupina& psk, TEtaz& etaz);

// A storey in the walk with its upper levels.
struct TPoziceEtaze {
    qint32 Odd;
    TDilec& Dil;
    TPorost& Por;
    TPorostniSkupina& Psk;
    TEtaz& Etaz;
};
// Every storey of the compartment in list order.
void ProjdiEtaze(TOddeleni& odd, const std::function<void(const TPoziceEtaze&)>& krok);
// The compartment's number (its ODD).
qint32 CisloOddeleni(TOddeleni& odd);

// Values of the model by property name: numbers (Booleans as 0/1), texts.
// Their own namespace keeps them apart from the model's readers of the same
// names (forest/model/lookups.h), which answer other types.
inline namespace sestavy {
double Cislo(framework::TElement& e, const char* vlastnost);
qint32 CeleCislo(framework::TElement& e, const char* vlastnost);
QString Text(framework::TElement& e, const char* vlastnost);
bool Ano(framework::TElement& e, const char* vlastnost);
} // namespace sestavy

} // namespace forest
