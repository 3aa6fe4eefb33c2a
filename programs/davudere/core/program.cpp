/*
 * Starts the program on a data directory and later moves it to another one. Both ways get a
 * directory and its state, from the user or from the given path, and hand them to OtevriData,
 * which closes what is open and reconnects. The coefficients and species come from the program's
 * directory and are loaded once, at start-up.
 */
#include "programs/davudere/core/program.h"

#include <QFileInfo>

namespace davudere {

TDavudere::TDavudere(const QString& adresarProgramu) : program_(adresarProgramu) {}

TDavudere::~TDavudere()
{
    // The destructor's body runs before the members are destroyed, so the tables and connections
    // still exist while the notebook closes.
    if (Zapisnik.Otevreny())
        Zapisnik.ZavriBezOhledu();
}

std::optional<std::pair<QString, TStavAdresare>> TDavudere::VyberAdresar(TVolbaAdresare& volba, const QString& od)
{
    QString adresar = od;
    for (;;) {
        const std::optional<QString> vybrany = volba.Vyber(adresar);
        if (!vybrany)
            return std::nullopt;
        adresar = *vybrany;
        TStavAdresare stav = CheckDataDirectory(adresar);
        // A refused directory is not complete, so the loop offers the choice again, starting from
        // it. An empty directory already counts as complete and passes without a question. Consent
        // to new tables marks an incomplete one as complete and empty, so its tables are created
        // anew and the old ones deleted.
        if (stav.Cizi)
            volba.Odmitni(ZpravaCizihoAdresare(adresar));
        else if (!stav.Uplny && QFileInfo(adresar).isDir() && volba.ZalozitNove())
            stav = {true, true};
        if (stav.Uplny)
            return std::pair(adresar, stav);
    }
}

void TDavudere::OtevriData(const QString& adresar, const TStavAdresare& stav)
{
    if (Zapisnik.Otevreny())
        Zapisnik.ZavriBezOhledu();
    // The notebook works on these tables and the tables on the connections, so they close in that
    // order before the connections are pointed elsewhere.
    Tabulky.Zavri();
    OtevriAdresarDat(Spojeni, program_, adresar, stav);
}

bool TDavudere::Spust(TVolbaAdresare* volba, const QString& data, QString& chyba)
{
    Nastaveni = CtiNastaveni(program_);
    QString adresar = data.isEmpty() ? Nastaveni.Path : data;
    TStavAdresare stav = CheckDataDirectory(adresar);
    const bool zvolen = !data.isEmpty();
    if (zvolen && stav.Cizi && volba)
        volba->Odmitni(ZpravaCizihoAdresare(adresar));
    else if (zvolen && !stav.Uplny && volba && QFileInfo(adresar).isDir() && volba->ZalozitNove())
        stav = {true, true};
    // A complete directory is taken without asking only if it was given or the settings file
    // exists. On a first start Path is merely the default, the program's directory, so the user is
    // asked even if that is complete.
    if (!(stav.Uplny && (Nastaveni.Existuje || zvolen))) {
        std::optional<std::pair<QString, TStavAdresare>> vyber;
        // Without `volba` nobody can be asked, and the start ends with a message in `chyba`.
        if (volba)
            vyber = VyberAdresar(*volba, adresar);
        if (!vyber) {
            if (zvolen && stav.Cizi)
                chyba = ZpravaCizihoAdresare(adresar);
            else
                chyba = zvolen && !stav.Uplny && QFileInfo(adresar).isDir()
                            ? QStringLiteral("Databázové soubory v adresáři %1 jsou neúplné.").arg(adresar)
                            : QString::fromUtf8(kZadnaDatabaze);
            return false;
        }
        adresar = vyber->first;
        stav = vyber->second;
    }
    OtevriData(adresar, stav);
    Koeficienty.Nacti(program_);
    Dreviny.Nacti(program_);
    return true;
}

bool TDavudere::ZmenAdresar(TVolbaAdresare& volba)
{
    // Nothing is closed until a directory has been chosen, so cancelling leaves the open data in
    // use.
    const std::optional<std::pair<QString, TStavAdresare>> vyber = VyberAdresar(volba, AdresarDat());
    if (!vyber)
        return false;
    OtevriData(vyber->first, vyber->second);
    return true;
}

} // namespace davudere
