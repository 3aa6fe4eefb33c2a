/*
 * Keeps one working species (Prac) beside the recorded species of the stand (Porost.Dreviny) and
 * moves data between them. The usual path opens a species, fills its frequencies, enters or
 * derives the diameter, enters the height, computes the stock and copies the result into a record.
 * The flags in P describe the working data, Drzeni how the stand relates to its stored form; edits
 * of frequencies, diameter and height drop the computed, recorded and saved marks. Povoleni turns
 * these flags into what the window allows. Dreviny lists the species codes, and a code can stand
 * there before it has a record.
 */
#include "programs/pastov/core/stavzapisniku.h"

#include "programs/pastov/core/druhy.h"
#include "programs/pastov/core/stopa.h"
#include "programs/pastov/core/texty.h"
#include "programs/pastov/core/vypocet.h"
#include "programs/pastov/core/zapisnik.h"

#include <cmath>

namespace pastov {

TStavZapisniku::TStavZapisniku()
{
    NastavTlStupne(4, 10);
    Prac.KodDreviny = QStringLiteral("   ");
}

// Rebuilds the class array, which discards the frequencies and volumes held in it. Width 4 from 10
// cm gives 21 classes, 10, 14 up to 90, behind the totals in entry 0; that entry exists even when
// the class count is 0.
void TStavZapisniku::NastavTlStupne(int sirka, double prvni)
{
    sirka_ = sirka;
    prvni_ = prvni;
    pocet_ = PocetTlStupnu(sirka, prvni);
    Stopa(QStringLiteral("NastavTlStupne - SirkaTlSt "));
    Stopa(QStringLiteral("NastavTlStupne - PocTlStForm "));
    Prac.SirkaTlSt = sirka;
    Prac.PrvniTlSt = prvni;
    Prac.Stupne.assign(std::size_t(std::max(pocet_, 0)) + 1, {});
    for (int k = 1; k <= pocet_; ++k)
        Prac.Stupne[std::size_t(k)].Tloustka = (k - 1) * sirka + prvni;
}

// The first class depends on the width: 8 cm for widths 1 and 2, 9 cm for 3, otherwise 10 cm.
// Width 3 thus gives 28 classes from 9 to 90.
void TStavZapisniku::ZmenSirku(int sirka)
{
    NastavTlStupne(sirka, sirka == 1 || sirka == 2 ? 8 : sirka == 3 ? 9 : 10);
}

// The class diameters and the species codes stay, so the same class array serves the next species.
void TStavZapisniku::NulujPracovniData()
{
    for (TTloustkovyStupen& s : Prac.Stupne) {
        s.Cetnost = 0;
        s.ObjemJedn = 0;
        s.Objem = 0;
    }
    Prac.StredniTloustka = 0;
    Prac.StredniVyska = 0;
    Prac.CisloKrivky = 0;
    Prac.TabZasoba = 0;
    Prac.TloustkaOdvozena = false;
    Prac.Vypocteno = false;
    Prac.Vysky.clear();
}

// A blank or already listed code is refused before anything changes. The new species enters only
// the code list and the working data; its record is made by Zaznamenej.
bool TStavZapisniku::NovaDrevina(const QString& zkratka)
{
    const QString kod = zkratka.trimmed().toUpper();
    if (kod.isEmpty() || Dreviny.contains(kod))
        return false;
    Dreviny << kod;
    Prac.KodDreviny = TextNaKod(kod);
    const int i = int(DrevZkratky().indexOf(kod));
    // DrevZkratky and DrevJako are parallel lists: the index found in the one picks the curve
    // species in the other. A code not listed there takes it from the species table.
    Prac.KodPocDle = TextNaKod(i >= 0 ? DrevJako().value(i) : Hodnota(ETabulka::Pastov, kod));
    Prac.KodTabZasDle = TextNaKod(Hodnota(ETabulka::Tab, kod));
    NulujPracovniData();
    P.PoStartu = P.ZmenaCetn = P.VyplnenaTl = P.ZmenaTl = P.VyplnenaVyska = P.ZmenaVysky = false;
    P.Vypocteno = P.Zaznamenano = P.VyplnenyCetn = false;
    Drzeni.Ulozeno = false;
    P.JeNovaDrev = P.VybranaDrevina = true;
    Porost.Souhrn = false;
    return true;
}

// Rebuilds the total in entry 0, which must follow each change of a class. Frequencies count as
// filled when the total is not 0, so clearing the last class unsets the flag.
void TStavZapisniku::SectiCetnosti()
{
    double celkem = 0;
    for (std::size_t k = 1; k < Prac.Stupne.size(); ++k)
        celkem += Prac.Stupne[k].Cetnost;
    Prac.Stupne[0].Cetnost = celkem;
    P.VyplnenyCetn = celkem != 0;
}

void TStavZapisniku::NastavCetnost(int trida, double cetnost)
{
    // Class 0 is refused too, because it holds the total and not a class.
    if (trida < 1 || trida >= int(Prac.Stupne.size()))
        return;
    Prac.Stupne[std::size_t(trida)].Cetnost = cetnost;
    SectiCetnosti();
    P.PoStartu = false;
    P.ZmenaCetn = true;
    P.Vypocteno = P.Zaznamenano = false;
    Drzeni.Ulozeno = false;
    Porost.Souhrn = false;
}

void TStavZapisniku::ZadejTloustku(double tloustka)
{
    Prac.TloustkaOdvozena = false;
    Prac.StredniTloustka = tloustka;
    P.VyplnenaTl = tloustka > 0;
    P.Vypocteno = P.Zaznamenano = false;
    Drzeni.Ulozeno = false;
    P.ZmenaTl = true;
}

void TStavZapisniku::ZadejVysku(double vyska)
{
    Prac.StredniVyska = vyska;
    P.VyplnenaVyska = vyska > 0;
    P.Vypocteno = P.Zaznamenano = false;
    Drzeni.Ulozeno = false;
}

bool TStavZapisniku::OdvodTloustku()
{
    SectiCetnosti();
    if (!P.VyplnenyCetn)
        return false;
    const double pred = Prac.StredniTloustka;
    const bool odvozenaPred = Prac.TloustkaOdvozena;
    // The qualification is needed: the method of the same name hides the free function.
    pastov::OdvodTloustku(Prac);
    P.VyplnenaTl = Prac.StredniTloustka > 0;
    // Deriving again with the same outcome keeps the computed and saved marks; a changed value or
    // a changed origin of the diameter drops them.
    if (pred != Prac.StredniTloustka || odvozenaPred != Prac.TloustkaOdvozena) {
        P.Vypocteno = P.Zaznamenano = false;
        Drzeni.Ulozeno = false;
    }
    return true;
}

std::vector<QStringList> TStavZapisniku::Vypocitej(const QString& krivky)
{
    if (!P.VyplnenaTl || !P.VyplnenaVyska)
        return {};
    std::vector<QStringList> zpravy = VypocitejZasobu(krivky, Prac);
    // Without a result the messages still go back to the caller, and the flags stay as they were.
    if (!Prac.Vypocteno)
        return zpravy;
    P.Vypocteno = true;
    P.Zaznamenano = false;
    Drzeni.Ulozeno = false;
    Porost.Souhrn = false;
    return zpravy;
}

// The pointer leads into the vector of records, so it holds only until a record is added or
// removed.
TManual225* TStavZapisniku::Zaznam(const QString& zkratka)
{
    for (TManual225& d : Porost.Dreviny)
        if (KodNaText(d.KodDreviny) == KodNaText(zkratka))
            return &d;
    return nullptr;
}

// Copies the working data into the record of its species and adds the record when there is none.
// With a blank code nothing happens.
void TStavZapisniku::Zaznamenej()
{
    const QString kod = KodNaText(Prac.KodDreviny);
    if (kod.isEmpty())
        return;
    TManual225* z = Zaznam(kod);
    if (!z) {
        Porost.Dreviny.emplace_back();
        z = &Porost.Dreviny.back();
        Drzeni.Ulozeno = false;
    }
    // The record takes the working data; its measured heights stay.
    std::vector<TTloustkaVyska> vysky = std::move(z->Vysky);
    // The summary results belong to the record as well; the copy of Prac would overwrite them.
    const TSouhrnDreviny souhrn = z->Souhrn;
    *z = Prac;
    z->Vysky = std::move(vysky);
    z->Souhrn = souhrn;
    z->Vypocteno = P.Vypocteno;
    z->SirkaTlSt = sirka_;
    z->PrvniTlSt = prvni_;
    P.Zaznamenano = true;
}

void TStavZapisniku::ZeZaznamu(const TManual225& z)
{
    const std::vector<TTloustkaVyska> vysky = z.Vysky;
    Prac = z;
    Prac.Vysky = vysky;
    P.Vypocteno = z.Vypocteno;
    P.VyplnenaTl = z.StredniTloustka > 0;
    P.VyplnenaVyska = z.StredniVyska > 0;
    P.ZmenaTl = P.ZmenaVysky = P.ZmenaCetn = false;
    P.Zaznamenano = true;
    // Comes last because it derives the total and the filled flag from the classes just loaded.
    SectiCetnosti();
}

void TStavZapisniku::VyberDrevinu(const QString& zkratka)
{
    P.JeNovaDrev = false;
    const QString kod = zkratka.trimmed();
    if (kod != KodNaText(Prac.KodDreviny) && P.VyplnenyCetn && !kod.isEmpty()) {
        // Unrecorded work must go into its record first, since loading the other species
        // overwrites Prac. The lookup comes after that because adding a record can move the others
        // in memory.
        if (!P.Zaznamenano)
            Zaznamenej();
        P.Zaznamenano = true;
        if (const TManual225* z = Zaznam(kod))
            ZeZaznamu(*z);
    }
    P.ZmenaCetn = P.ZmenaTl = P.ZmenaVysky = false;
    P.VybranaDrevina = true;
}

// Returns to the recorded state of the current species and so drops unrecorded edits. Without a
// record it answers false and leaves the working data alone.
bool TStavZapisniku::ZeZaznamu()
{
    P.JeNovaDrev = false;
    const TManual225* z = Zaznam(Prac.KodDreviny);
    if (!z)
        return false;
    const bool ulozeno = Drzeni.Ulozeno;
    ZeZaznamu(*z);
    Drzeni.Ulozeno = ulozeno;
    P.VybranaDrevina = true;
    return true;
}

void TStavZapisniku::ZrusDrevinu()
{
    if (Dreviny.isEmpty())
        return;
    const QString kod = KodNaText(Prac.KodDreviny);
    const int i = int(Dreviny.indexOf(kod));
    if (i < 0)
        return;
    Dreviny.removeAt(i);
    for (auto it = Porost.Dreviny.begin(); it != Porost.Dreviny.end(); ++it)
        if (KodNaText(it->KodDreviny) == kod) {
            Porost.Dreviny.erase(it);
            // The erase invalidates the iterator, so the loop has to end here.
            break;
        }
    if (Dreviny.isEmpty()) {
        NulujPracovniData();
        Prac.KodDreviny = QStringLiteral("   ");
        Prac.KodPocDle.clear();
        Prac.KodTabZasDle.clear();
        P.PoStartu = true;
        P.JeNovaDrev = P.VybranaDrevina = P.VyplnenyCetn = P.VyplnenaTl = P.VyplnenaVyska = false;
        P.Vypocteno = P.Zaznamenano = false;
        Porost.Souhrn = false;
        JmenoSouboru.clear();
    } else {
        // The next species is the one that moved into the freed place, or the new last one: after
        // removing index 2 of three, index 1 is selected.
        const QString dalsi = Dreviny.value(std::min(i, int(Dreviny.size()) - 1));
        if (const TManual225* z = Zaznam(dalsi)) {
            // Read before loading, while the flag still belongs to the removed species; the mark
            // then stays only if both species were computed.
            const bool vypocteno = P.Vypocteno;
            ZeZaznamu(*z);
            P.Vypocteno = vypocteno && z->Vypocteno;
        }
    }
    // The stand as stored holds the removed species still: it is unsaved
    // while species remain or while it has a key.
    Drzeni.Ulozeno = Dreviny.isEmpty() && Drzeni.KlicZazn == 0;
}

void TStavZapisniku::ZrusVse()
{
    Porost.Lhc = Porost.Odd = 0;
    Porost.Dil.clear();
    Porost.Por.clear();
    Porost.Psk.clear();
    Porost.Etaz.clear();
    // With no species listed only the designation is cleared and the rest stays as it is.
    if (Dreviny.isEmpty())
        return;
    Dreviny.clear();
    Porost.Souhrn = false;
    Porost.Dreviny.clear();
    Porost.NazevLhc.clear();
    Porost.Oznaceni.clear();
    Porost.Datum.clear();
    Porost.Plocha = 1.0;
    Porost.Vek = 0;
    NulujPracovniData();
    Prac.KodDreviny = QStringLiteral("   ");
    Prac.KodPocDle.clear();
    Prac.KodTabZasDle.clear();
    P.PoStartu = true;
    Drzeni.Ulozeno = true;
    P.JeNovaDrev = P.VybranaDrevina = P.VyplnenyCetn = P.VyplnenaTl = P.VyplnenaVyska = false;
    P.Vypocteno = P.Zaznamenano = false;
    JmenoSouboru.clear();
}

void TStavZapisniku::ZobrazPorost()
{
    Dreviny.clear();
    if (Porost.Dreviny.empty())
        return;
    const TManual225& posledni = Porost.Dreviny.back();
    // The class layout comes from the last record, the working data from the first. The layout
    // must be set first, because it empties the class array that loading then fills.
    NastavTlStupne(posledni.SirkaTlSt, posledni.PrvniTlSt);
    for (const TManual225& d : Porost.Dreviny)
        Dreviny << KodNaText(d.KodDreviny);
    ZeZaznamu(Porost.Dreviny.front());
    P.PoStartu = false;
    P.Zaznamenano = true;
    P.JeNovaDrev = false;
    Drzeni.Ulozeno = true;
}

std::vector<QStringList> TStavZapisniku::NactiSoubor(const QString& soubor)
{
    TCteniZapisniku c = NactiSouborPastov(soubor);
    Porost = std::move(c.Porost);
    ZobrazPorost();
    // These marks must follow ZobrazPorost, which declares the stand saved. A stand read from a
    // file has no stored key yet, so it counts as unsaved.
    Porost.Souhrn = false;
    Drzeni.Ulozeno = false;
    Drzeni.KlicZazn = 0;
    JmenoSouboru = soubor;
    // The move is needed to avoid a copy, as a member of a local is not moved on return by itself.
    return std::move(c.Zpravy);
}

TPovoleni TStavZapisniku::Povoleni() const
{
    const bool s = !Dreviny.isEmpty();
    TPovoleni p;
    p.VypZas = P.VyplnenaVyska && P.VyplnenaTl && P.VyplnenyCetn;
    p.StrKm = P.VyplnenyCetn;
    // Once the stand has a record, the graph also needs measured heights in the working data.
    p.BVyskGraf = P.VyplnenaTl && !(!Porost.Dreviny.empty() && Prac.Vysky.empty());
    p.VyberDrevin = s && P.Zaznamenano;
    p.ZapForm = s;
    p.NovaDrevina = P.Zaznamenano || !s;
    p.Zaznam = (s && !P.Zaznamenano) || P.ZmenaCetn || P.ZmenaTl || P.ZmenaVysky;
    p.BZeZaznamu = !P.Zaznamenano && s;
    p.Souhrn = P.Zaznamenano && P.Vypocteno;
    // Reading replaces the stand, so it is offered only while nothing is unsaved.
    p.CteniDat = Drzeni.Ulozeno;
    // The class width can change only while no species is listed, because NastavTlStupne discards
    // the tally.
    p.TlStupne = !s;
    p.CBVypocteno = P.Vypocteno;
    p.CbZaznamenano = P.Zaznamenano;
    // ZrusVse sets both marks, so an emptied notebook counts as saved but does not show it.
    p.CbUlozeno = Drzeni.Ulozeno && !P.PoStartu;
    return p;
}

} // namespace pastov
