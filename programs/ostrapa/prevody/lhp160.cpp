/*
 * Presents a list of old LHP 160 record files to TLesniCelek as one continuous source.
 * NastavPrevodLHP160 only fills in the transfer; the files are opened when its Otevri callback
 * runs, builds a TZdrojSouboru160 and hands it over to the unit. That source has a single reader
 * which moves from file to file, and NactiLHC sets it on the first one, so the unit has to be read
 * before its compartments.
 */
#include "programs/ostrapa/prevody/lhp160.h"

#include "forest/model/registration.h"
#include "platform/text/numbers.h"
#include "storage/lhp160/builder.h"
#include "storage/lhp160/reader.h"
#include "unit/core/lesnicelek.h"

#include <QDir>
#include <QFileInfo>

namespace ostrapa {

namespace {

// The unit's source over the record files in their order.
class TZdrojSouboru160 final : public forest::TZdrojCelku {
public:
    TZdrojSouboru160(QStringList soubory, QString ciselnik) : soubory_(std::move(soubory)), ciselnik_(std::move(ciselnik)) {}
    QString JakBylNacten() const override { return QStringLiteral("LHP160"); }
    bool NactiLHC(forest::TLHC& lhc, QString&) override
    {
        Otevri(0);
        QStringList zpravy;
        storage::NactiLHC_LHP(lhc, ctenar_, ciselnik_, zpravy);
        return true;
    }
    forest::TOddeleni* NactiDalsiOddeleni(forest::TLHC& lhc, QStringList& zpravy) override
    {
        // A loop and not a single step, so that files without records are passed over: with 10, 0
        // and 5 records the second is opened, found at its end, and the third follows. The reader
        // holds one file at a time, so a compartment is never read across two files.
        while (ctenar_.JeKonec()) {
            if (soubor_ + 1 >= soubory_.size())
                return nullptr;
            Otevri(soubor_ + 1);
        }
        return storage::NactiOddeleni_LHP(lhc, ctenar_, zpravy);
    }
    // May still be false when only empty files remain; NactiDalsiOddeleni then returns null, which
    // a caller must expect.
    bool JeKonecOddeleni() const override { return ctenar_.JeKonec() && soubor_ + 1 >= soubory_.size(); }
    forest::TOddeleni* NactiOddeleniCislo(const QString&, forest::TLHC&, QStringList&) override { return nullptr; }
    QStringList CislaOddeleni() override
    {
        QStringList cisla;
        for (const QString& s : soubory_) {
            // A reader of its own, so that listing the numbers does not move `ctenar_` in the
            // middle of a conversion.
            storage::TUnivStareLHP c;
            c.SetJmenoSouboru(s);
            c.Otevri();
            for (; !c.JeKonec(); c.Dalsi()) {
                // Numbers are padded to three places, 7 becoming "  7". Only neighbouring repeats
                // are merged: records of 1, 1, 2, 1 give 1, 2, 1.
                const QString cislo = QString::number(c.D(7).trimmed().toInt()).rightJustified(3, QLatin1Char(' '));
                if (cisla.isEmpty() || cisla.last() != cislo)
                    cisla << cislo;
            }
        }
        return cisla;
    }

private:
    void Otevri(int soubor)
    {
        soubor_ = soubor;
        ctenar_.SetJmenoSouboru(soubory_.value(soubor));
        ctenar_.Otevri();
    }
    QStringList soubory_;
    QString ciselnik_;
    int soubor_ = 0;
    storage::TUnivStareLHP ctenar_;
};

} // namespace

bool ZkontrolujSouboryLHP160(const QStringList& soubory, QString& chyba)
{
    if (soubory.isEmpty()) {
        chyba = QStringLiteral("Nebyl vybrán žádný soubor starého LHP.");
        return false;
    }
    for (const QString& s : soubory)
        if (!QFileInfo(s).isFile()) {
            chyba = QStringLiteral("Soubor \"%1\"starého LHP byl špatně vybrán.").arg(s);
            return false;
        }
    return true;
}

void NastavPrevodLHP160(TPrevod& p, const QStringList& soubory)
{
    p.Zdroj = QFileInfo(soubory.value(0)).absolutePath();
    p.KlicZdroje = QStringLiteral("Stara_Veta_LHP");
    p.PredponaZdroje.clear();
    const QString programu = p.AdresarProgramu;
    const QString ciselnik = p.AdresarCiselniku.isEmpty() ? QDir(programu).filePath(QStringLiteral("ciselnik")) : p.AdresarCiselniku;
    // Captures copies and not `p`, so the callback can run later. The directories in `p` must be
    // set before NastavPrevodLHP160 is called; later changes to them do not reach it.
    p.Otevri = [soubory, programu, ciselnik](TVysledek& v) -> std::unique_ptr<forest::TLesniCelek> {
        forest::RegisterForestEntityClasses();
        platform::SetDecimalSeparator(QLatin1Char('.'));
        forest::TNastaveniCelku nastaveni;
        nastaveni.AdresarNastaveni = programu;
        nastaveni.AdresarCiselniku = ciselnik;
        auto celek = std::make_unique<forest::TLesniCelek>(nastaveni);
        QString chyba;
        if (!celek->OtevriZeServeru(forest::kZdrojLHP160, std::make_unique<TZdrojSouboru160>(soubory, ciselnik), chyba)) {
            v = Neuspech(kSpatnyVstup, chyba.isEmpty() ? QStringLiteral("Soubory starého LHP nelze načíst.") : chyba);
            return nullptr;
        }
        return celek;
    };
}

} // namespace ostrapa
