/*
 * Keeps the state of one session: the settings, the list of units, the chosen Id and the last
 * result. Otevri comes first, since the other methods work on what it loads; SpoctiProcenta then
 * reads the tables, sums them for the chosen unit and saves the workbook.
 */
#include "programs/sklavo/beh.h"

namespace sklavo {

bool TBehSklava::Otevri(const QString& adresarProgramu, QString& chyba)
{
    if (!NactiKonfiguraci(adresarProgramu, nastaveni_, chyba))
        return false;
    ZaregistrujHeslo(adresarProgramu);
    if (!NactiLHC(nastaveni_.Data, lhc_, chyba))
        return false;
    zvoleny_ = lhc_.empty() ? 0 : lhc_.front().Id;
    return true;
}

// The pointer leads into lhc_, so it holds until the list is loaded again.
const TRadekLHC* TBehSklava::Zvoleny() const
{
    for (const TRadekLHC& r : lhc_)
        if (r.Id == zvoleny_)
            return &r;
    return nullptr;
}

bool TBehSklava::Zvol(qint64 id)
{
    for (const TRadekLHC& r : lhc_)
        if (r.Id == id) {
            zvoleny_ = id;
            return true;
        }
    return false;
}

TIdentitaCelku TBehSklava::Identita() const
{
    const TRadekLHC* r = Zvoleny();
    return r ? TIdentitaCelku{r->Nazev, r->RokOd, r->RokDo, r->Lho} : TIdentitaCelku{};
}

QString TBehSklava::TitulekSeznamu() const
{
    const TIdentitaCelku c = Identita();
    return c.Nazev + QStringLiteral("   ") + c.RokOd + QLatin1Char('-') + c.RokDo;
}

namespace {

// Clears the flag on every way out of the run, early returns and exceptions included.
struct TPriznakBehu {
    bool& bezi;
    explicit TPriznakBehu(bool& b) : bezi(b) { bezi = true; }
    ~TPriznakBehu() { bezi = false; }
};

} // namespace

bool TBehSklava::SpoctiProcenta(bool induktivni, const TPrubehVypoctu& prubeh, QStringList& zpravy, QString& chyba)
{
    // A call made during a run, such as from the progress callback, does nothing and reports
    // success.
    if (bezi_)
        return true;
    const TPriznakBehu priznak(bezi_);
    // Cleared before the first check, so a failed run does not leave the previous result on show.
    seznam_.clear();
    zapsanySesit_.clear();
    const TRadekLHC* lhc = Zvoleny();
    if (!lhc) {
        chyba = QStringLiteral("Tabulka LHC.DB neobsahuje žádný lesní hospodářský celek.");
        return false;
    }
    TTabulkyCelku tabulky;
    if (!NactiTabulky(nastaveni_.Data, nastaveni_.Ciselnik, tabulky, chyba))
        return false;
    TVolbyVypoctu volby;
    volby.Lhc = lhc->Id;
    volby.Induktivni = induktivni;
    volby.VerzeProKravnik = nastaveni_.VerzeProKravnik;
    seznam_ = SectiEtaze(tabulky, volby, prubeh, zpravy);
    SectiSoubory(seznam_, lhc->RokOd, lhc->RokDo);
    // A workbook that cannot be saved does not fail the run: the results stay in seznam_, the
    // reason joins zpravy and zapsanySesit_ stays empty.
    QString chybaSesitu;
    if (UlozSesit(seznam_, Identita(), nastaveni_.Vystup, chybaSesitu))
        zapsanySesit_ = CestaSesitu(nastaveni_.Vystup);
    else
        zpravy << chybaSesitu;
    return true;
}

} // namespace sklavo
