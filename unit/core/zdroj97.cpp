/*
 * Connects a first-generation Paradox set to the unit, as a source to read from and as a target to
 * save into. Reading runs over a data module that the caller opens and keeps; the source holds
 * only a pointer to it. The cursor of the module's ODDELENI.DB is the position of the walk, so
 * NactiLHC, which sets it to the first row, comes before the first compartment. Saving passes the
 * header and single compartments to the storage functions and reports failures as text.
 */
#include "unit/core/zdroj97.h"

#include "forest/model/unittree.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "storage/paradox97/codelists97.h"
#include "storage/paradox97/compartment97.h"
#include "storage/paradox97/ovr97.h"

#include <QCoreApplication>

namespace forest {

namespace {

class TZdrojParadox97 final : public TZdrojCelku {
public:
    explicit TZdrojParadox97(storage::TOvr& ovr) : ovr_(&ovr) {}

    QString JakBylNacten() const override { return QStringLiteral("Zevlo97-Paradox"); }
    bool NactiLHC(TLHC& lhc, QString& chyba) override
    {
        if (!storage::NactiLHC_db(lhc, *ovr_)) {
            chyba = QStringLiteral("Tabulka LHC.DB v adresáři %1 neobsahuje hlavičku celku.").arg(ovr_->Adresar());
            return false;
        }
        // The first generation knows none of the later editions.
        lhc.VerzeProPark1 = lhc.VerzeProVelbor = lhc.VerzeProMirtal = lhc.VerzeProKravnik1 = false;
        // NactiDalsiOddeleni and JeKonecOddeleni both use this cursor, so the walk starts from the
        // first row whatever was read through the module before.
        ovr_->Tabulka(QStringLiteral("ODDELENI.DB")).First();
        return true;
    }
    // A null result is taken as the end of the walk and starts the check of damaged links. Each
    // row left out is added to the messages and counted in Nenactenych: three such rows give three
    // messages and raise the count by 3.
    TOddeleni* NactiDalsiOddeleni(TLHC& lhc, QStringList& zpravy) override
    {
        TOddeleni* odd = NactiDalsiZTabulky(*this, ovr_->Tabulka(QStringLiteral("ODDELENI.DB")), lhc, zpravy,
                                            [&] { return storage::NactiOddeleni_db(lhc, *ovr_, zpravy, &Nenactenych); });
        // At the end of the walk, once: the rows no compartment reached
        // because their link is damaged are named, and the unit is not whole.
        if (!odd && !vazbyOvereny_) {
            // Set before the check and never cleared, so further calls at the end do not report or
            // count the same rows twice.
            vazbyOvereny_ = true;
            const QStringList vynechane = storage::RadkySPoskozenouVazbou_db(*ovr_);
            zpravy << vynechane;
            Nenactenych += int(vynechane.size());
        }
        return odd;
    }
    bool JeKonecOddeleni() const override { return ovr_->Tabulka(QStringLiteral("ODDELENI.DB")).Eof(); }
    TOddeleni* NactiOddeleniCislo(const QString& cislo, TLHC& lhc, QStringList& zpravy) override
    {
        return storage::NactiOddeleniCislo_db(cislo, lhc, *ovr_, zpravy, &Nenactenych);
    }
    // Is given the directory and the progress window, not the open module whose cursor marks the
    // walk.
    QStringList CislaOddeleni() override
    {
        return CislaOddeleniParadox(ovr_->Adresar(), OknoPrubehu, QStringLiteral("Načítám  seznam oddělení z zevlu97"));
    }

private:
    storage::TOvr* ovr_;
    bool vazbyOvereny_ = false;
};

} // namespace

// The generation is told from the columns of LHC.DB alone; no row is read, so an empty table can
// be judged too.
bool JeSadaPrvniGenerace(const QString& adresar)
{
    platform::db::TTable lhc;
    lhc.SetDatabaseName(adresar);
    lhc.SetTableName(QStringLiteral("LHC.DB"));
    try {
        lhc.Open();
    } catch (const std::exception&) {
        return false; // what cannot be read is left to the second generation's report
    }
    return lhc.FindField(QStringLiteral("LHC_PN_PRO")) == nullptr;
}

// The module is handed out only when Vytvor succeeded. On failure it is destroyed here and the
// message is in chyba.
std::unique_ptr<storage::TOvr> OtevriOvr97(const QString& adresar, const TNastaveniCelku& nastaveni, QString& chyba)
{
    auto ovr = std::make_unique<storage::TOvr>();
    storage::TNastaveniOvr n;
    n.Adresar = adresar;
    n.AdresarNastaveni = nastaveni.AdresarNastaveni;
    if (!ovr->Vytvor(n, chyba))
        return nullptr;
    return ovr;
}

// The code lists are attached through the same module before the source is made. The directory
// from the settings wins; otherwise "ciselnik" is looked up in the program's directory.
std::unique_ptr<TZdrojCelku> VytvorZdroj97(storage::TOvr& ovr, const TNastaveniCelku& nastaveni, tciselnik& ciselnik,
                                           std::vector<framework::TOwned<TTabulka>>& tabulky)
{
    const QString ciselniky = nastaveni.AdresarCiselniku.isEmpty()
                                  ? platform::ResolveInDir(QCoreApplication::applicationDirPath(), QStringLiteral("ciselnik"))
                                  : nastaveni.AdresarCiselniku;
    storage::PripojCiselnik_db(ciselnik, ciselniky, ovr, tabulky);
    return std::make_unique<TZdrojParadox97>(ovr);
}

// The settings directory has to be given to the module, so the target itself stands in for it.
std::unique_ptr<storage::TOvr> OtevriCil97(const QString& cil, QString& chyba)
{
    TNastaveniCelku n;
    n.AdresarNastaveni = cil; // no settings are read for a target
    return OtevriOvr97(cil, n, chyba);
}

// Exceptions from the storage layer end here and become a message with false, so the caller only
// has to test the result.
bool UlozHlavickuDo97(TLHC& lhc, storage::TOvr& cil, QString& chyba)
{
    try {
        storage::UlozLHC_db(lhc, cil);
    } catch (const std::exception& e) {
        chyba = QStringLiteral("Hlavičku celku nelze uložit: %1").arg(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// The result and the message of the storage function are passed on unchanged.
bool UlozOddeleniDo97(TOddeleni& oddeleni, storage::TOvr& cil, QString& chyba)
{
    return storage::UlozOddeleni_db(oddeleni, cil, chyba);
}

} // namespace forest
