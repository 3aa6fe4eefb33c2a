#pragma once
// The notebook of Pastov without its window: the stand, the working data
// of the species on screen, the class layout and the flags that tell where
// the user is (species added, tally entered, mean values given, computed,
// recorded, stored); its commands and which controls they leave enabled.
// The window shows this state and calls the commands; the tests drive it
// directly.
#include "programs/pastov/core/porost.h"
#include "programs/pastov/core/ukladani.h"

#include <QStringList>

#include <vector>

namespace pastov {

// The flags of the notebook.
struct TPriznaky {
    bool PoStartu = true;
    bool JeNovaDrev = false;
    bool VybranaDrevina = false;
    bool VyplnenyCetn = false;
    bool VyplnenaTl = false;
    bool VyplnenaVyska = false;
    bool ZmenaCetn = false;
    bool ZmenaTl = false;
    bool ZmenaVysky = false;
    bool Vypocteno = false;
    bool Zaznamenano = false;
    bool DalsiPorost = false;
    bool ZmenaOznaceni = false;
    bool PrevzatoZPrumerky = false;
};

// Which controls the notebook's timer enables (or checks).
struct TPovoleni {
    bool VypZas = false;
    bool StrKm = false;  // also ETloustka and EVyska
    bool BVyskGraf = false;
    bool VyberDrevin = false;
    bool ZapForm = false; // also PocDle, TabZasDle and BPopisPor
    bool NovaDrevina = false;
    bool Zaznam = false;
    bool BZeZaznamu = false;
    bool Souhrn = false;
    bool CteniDat = false; // reading files, the stand list's "Vyber porost"
    bool TlStupne = false;
    bool CBVypocteno = false;
    bool CbZaznamenano = false;
    bool CbUlozeno = false;
};

class TStavZapisniku {
public:
    TStavZapisniku();

    TManualy225 Porost;
    TDrzeniPorostu Drzeni;
    TPriznaky P;
    // The working data of the species on screen; its classes are the
    // working arrays (entry 0 the totals).
    TManual225 Prac;
    // The species of the stand as the species list shows them.
    QStringList Dreviny;
    QString JmenoSouboru;
    bool TiskSKomentarem = true;

    // The class layout: width, first mid-diameter, number of classes. The
    // working arrays get the classes' mid-diameters.
    int SirkaTlSt() const { return sirka_; }
    double PrvniTlSt() const { return prvni_; }
    int PocTlStForm() const { return pocet_; }
    void NastavTlStupne(int sirka, double prvni);
    // A chosen width takes its first mid-diameter (8 for 1 or 2, 9 for 3,
    // 10 otherwise).
    void ZmenSirku(int sirka);

    // A species added (false when the stand has it already).
    bool NovaDrevina(const QString& zkratka);
    // A frequency of class k (1..N) typed into the grid.
    void NastavCetnost(int trida, double cetnost);
    // The total frequency of the working arrays, and whether it has trees.
    void SectiCetnosti();
    // The mean diameter and height typed (0 for a blank edit).
    void ZadejTloustku(double tloustka);
    void ZadejVysku(double vyska);
    // "Tloušťka": the basal-area mean diameter, taken as the mean diameter
    // unless one was typed. False when the tally has no trees.
    bool OdvodTloustku();
    // "Výpočet ": the curve and the volumes from the curve files of
    // `krivky`; answers the warnings (each as its lines).
    std::vector<QStringList> Vypocitej(const QString& krivky);
    // "Záznam": the working data into the stand's record of the species.
    void Zaznamenej();
    // Choosing a species of the list: the species on screen is recorded
    // first when it has a tally and is not recorded; the chosen one shown.
    void VyberDrevinu(const QString& zkratka);
    // "Ze záznamu": the species on screen back as recorded.
    bool ZeZaznamu();
    // "Zrušit dřevinu" of the species on screen.
    void ZrusDrevinu();
    // "Zrušit všechny dřeviny" with the designation.
    void ZrusVse();
    // The stand just read or loaded shown: its first species on screen.
    void ZobrazPorost();
    // A notebook file read into the stand; answers its messages.
    std::vector<QStringList> NactiSoubor(const QString& soubor);

    TPovoleni Povoleni() const;

private:
    TManual225* Zaznam(const QString& zkratka);
    void NulujPracovniData();
    void ZeZaznamu(const TManual225& zaznam);

    int sirka_ = 4;
    double prvni_ = 10;
    int pocet_ = 21;
};

} // namespace pastov
