#pragma once
// What one calculation of the output tables holds: its settings, the
// validity of the computed unit and every accumulator the table writers
// complete and write.
#include "programs/sorvek/calculation/accumulators.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>

namespace sorvek {

struct TNastaveniVypoctu {
    QString AdresarTabulek;  // the work tables and Sorvek.ini
    QString AdresarCiselniku; // Cis_drev.DB
    QString AdresarProgramu;  // its "prumzakm" holds the diagnostics
    bool SKurou = false;     // volumes over bark
    bool Induktivni32e = false;
    bool VerzeProKravnik = false;
    bool DoExcelu = false;
    bool DoRTF = false; // the RTF reports of the lists into the tables' directory
    int JazykSestav = 0; // 0 Czech, 1 German
    // Compartment numbers to restrict the calculation to; empty: all.
    QStringList SeznamOddeleniVypoctu;
};

struct TStavVypoctu {
    TNastaveniVypoctu Nastaveni;
    // Called once per file written: the file name and its rows.
    std::function<void(const QString&, int)> Zapsano;
    // A message shown once per calculation, however often it arises.
    std::function<void(const QString&)> Hlas;
    // The numeric species code by the upper-case abbreviation of the code list.
    QHash<QString, int> NKodPodleZkratky;

    QString VypLHC_KOD, VypLHC_NAZ, VypLHC_OD, VypLHC_DO, VypTypDat;
    int LetPlatnosti = 10;

    std::map<QString, TZaznam> SeznamKategorii; // by the keys of KliceKategorii()
    std::array<TTezUkazatele, 7> Ukazatele{};
    std::array<TKatVS, 4> UdajeKatVS{};
    std::map<QString, TZaznam4> SeznamObmyti; // class digit + "%3d" rotation
    TUdaje Udaje;
    std::vector<TZaznamUO> SeznamObmytiObnDoby;
    THSDrevPrIntVek PrumerneZakmeneni;
    TSeznPlo SeznamUradu, SeznamOblasti;
    QString VypLES_URAD, VypLES_URAD1, VypLES_URAD2, VypLES_OBL, VypLES_OBL1;

    // Table 5: [class 1..4][form 1..4], and the selection system by class.
    std::array<std::array<TZaznam4, 5>, 5> Tabulka5{};
    std::array<TZaznam4, 5> Tabulka5Vyb{};

    // Table 6 by cadastral-area code.
    struct TZazKat {
        QString Nazev;
        qint32 Kod = 0;
        double Porostni = 0, Bezlesi = 0, Jine_poz = 0, Porostni_v = 0, Bezlesi_v = 0, Jine_poz_v = 0;
    };
    std::map<qint32, TZazKat> SeznamZazKat;

    void PridejObmytiObnDobu(int u, int o, double plocha);
};

} // namespace sorvek
