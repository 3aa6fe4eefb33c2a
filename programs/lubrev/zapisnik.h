#pragma once
// Lubrev's field notebook table Lubrev.DB: one row per storey of the chosen
// compartments with the stand's header data and up to five species slots
// (species, then their damages in further slots), continuation rows when
// the slots run out, and filler rows so that every stand takes a multiple
// of three rows.
#include "programs/ctenidat/cteni.h"
#include "platform/db/field.h"

#include <array>

namespace forest {
class TLHC;
}

namespace lubrev {

inline constexpr int kSlotu = 5;
inline constexpr int kRadkuStranky = 3;
inline constexpr int kVychoziPocetPoskozeni = 2;

// The columns of Lubrev.DB in their order.
void PoleTabulky(platform::db::TFieldDefs& pole);

// What a run that found nothing to write says: no compartment chosen, or
// the chosen ones hold no stand rows. Nothing is then written.
QString ZpravaBezOddeleni();
QString ZpravaBezRadku();

// The damage maximum from its text: 2 when it is not a number.
int PocetPoskozeni(const QString& text);

class THakyLubrev final : public ctenidat::THaky {
public:
    // `tabulka` open with the columns of PoleTabulky.
    THakyLubrev(platform::db::TTable& tabulka, forest::TLHC& lhc, int pocetPoskozeni);
    void PredDilcem(forest::TDilec& dilec) override;
    void PredPorostem(forest::TPorost& porost) override;
    void PoPorostu(forest::TPorost& porost) override;
    void PredSkupinou(forest::TPorostniSkupina& skupina) override { skupina_ = &skupina; }
    void PredEtazi(forest::TEtaz& etaz) override;
    void PoEtazi(forest::TEtaz& etaz) override;
    void ProDrevinu(forest::TDrevina& drevina) override;
    void ProPoskozeni(forest::TPoskozeni& poskozeni) override;

    int Radku() const { return radku_; }

private:
    void ZahlaviPorostu();
    void ZacniRadek();
    void ZapisRadek();
    // The next slot, in a continuation row when the row is full.
    int DalsiSlot();

    // Columns of the header and of the species slots.
    enum TZahlavi { kLHC, kLHCNaz, kODD, kDIL, kDIL_P, kPOR, kPOR_TEXT, kKOD_POR, kPSK, kPSK_P, kVEK, kLT, kZAKM, kZASOBA, kTT, kPoliZahlavi };
    enum TPoleSlotu { kDR_ZKR, kZAST, kVYSKA, kTLOUSTKA, kBON_A, kEXHALACE, kDR_ZAS_CEL, kPOSKOZ_D, kPOSKOZ_R, kPoliSlotu };
    platform::db::TField& Pole(TZahlavi pole) const { return *zahlavi_[pole]; }
    platform::db::TField& Pole(int slot, TPoleSlotu pole) const { return *sloty_[size_t(slot - 1)][pole]; }

    // The stand's header columns, the same in each of its rows.
    struct THlavickaPorostu {
        qint32 Odd = 0;
        QString Dil;
        double PlochaDilce = 0;
        QString Por;
        QString Text;
        QString KodPor;
    };

    platform::db::TTable& tabulka_;
    // The fields found by name once.
    std::array<platform::db::TField*, kPoliZahlavi> zahlavi_{};
    std::array<std::array<platform::db::TField*, kPoliSlotu>, kSlotu> sloty_{};
    THlavickaPorostu hlavicka_;
    forest::TLHC& lhc_;
    int pocetPoskozeni_;
    forest::TDilec* dilec_ = nullptr;
    forest::TPorost* porost_ = nullptr;
    forest::TPorostniSkupina* skupina_ = nullptr;
    forest::TEtaz* etaz_ = nullptr;
    double plochaDilce_ = 0;
    int slot_ = 0;
    int radkuPorostu_ = 0;
    int poskozeniDreviny_ = 0;
    qint64 zasoba_ = 0;
    int radku_ = 0;
};

} // namespace lubrev
