#pragma once
// What the windows, the command and the automation object of Davudere
// share: the connections, the tables, the form-height store, the species,
// the notebook, the automation stores, the keys and the start-up.
#include "programs/davudere/core/automat.h"
#include "programs/davudere/core/druhyrel.h"
#include "programs/davudere/core/koeficienty.h"
#include "programs/davudere/core/tabulky.h"
#include "programs/davudere/core/zapisnik.h"

#include <QString>

#include <optional>

namespace davudere {

// The directory choice of the start-up and of "Změna adresáře s daty".
class TVolbaAdresare {
public:
    virtual ~TVolbaAdresare() = default;
    // The open dialog starting in `adresar`: the directory of the chosen
    // file, nothing when cancelled.
    virtual std::optional<QString> Vyber(const QString& adresar) = 0;
    // "Databázové soubory jsou neúplné, mají se zrušit stávající a založit nové ?"
    virtual bool ZalozitNove() = 0;
    // A chosen directory refused with `zprava` (the choice is offered again).
    virtual void Odmitni(const QString& zprava) = 0;
};

inline const char* const kNeuplne = "Databázové soubory jsou neúplné, mají se zrušit stávající a založit nové ?";
inline const char* const kZadnaDatabaze = "Nebyla vybrána žádná databáze, program končí !";

class TDavudere {
public:
    explicit TDavudere(const QString& adresarProgramu);
    ~TDavudere();

    const QString& AdresarProgramu() const { return program_; }
    const QString& AdresarDat() const { return Spojeni.AdresarDat(); }

    // The start-up: settings, data directory (`data` as if chosen, when
    // given), creation and upgrade, the coefficients. False when no usable
    // directory was chosen; `chyba` tells why.
    bool Spust(TVolbaAdresare* volba, const QString& data, QString& chyba);
    // ChooseDataDirectory: the chosen directory and its state, nothing when
    // the choice was cancelled.
    std::optional<std::pair<QString, TStavAdresare>> VyberAdresar(TVolbaAdresare& volba, const QString& od);
    // "Změna adresáře s daty": false leaves everything as it was.
    bool ZmenAdresar(TVolbaAdresare& volba);
    // Points everything at a chosen directory (create when empty, upgrade, Path).
    void OtevriData(const QString& adresar, const TStavAdresare& stav);

    TSpojeni Spojeni;
    TTabulkyZapisniku Tabulky{Spojeni};
    TKoeficienty Koeficienty;
    TDrevinyRel Dreviny;
    TZapisnik Zapisnik{Tabulky, Koeficienty, Dreviny};
    TRelasOle Automat{Tabulky};
    TNastaveni Nastaveni;

    int KlicSeznamu = 0;      // the key last selected, created or deleted in the stand list
    QString PozadovanyKod;    // the stand code automation asks the stand list for

private:
    QString program_;
};

} // namespace davudere
