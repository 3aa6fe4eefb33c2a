/*
 * Reads a unit from its part files, found by name in one directory and walked in ascending part
 * number. One reader is shared by the sequential walk and the search by number, and an iterator
 * remembers which part it has open, so a search also moves the walk. NactiLHC opens the first part
 * and has to run before the walk. The compartment list uses separate readers and leaves the
 * position alone.
 */
#include "unit/core/zdroj160.h"

#include "dialogs/utils/numberhelpers.h"
#include "forest/model/unittree.h"
#include "storage/lhp160/builder.h"
#include "storage/lhp160/reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <map>
#include <set>

namespace forest {

namespace {

// The part files of one unit by part number.
std::map<int, QString> Dily(const QString& adresar, int lhc)
{
    // The map's order is the order of the walk. Only names ending in V, in either case, that parse
    // and carry the wanted unit code are taken; for a repeated part number the first file listed
    // stays.
    std::map<int, QString> dily;
    for (const QFileInfo& f : QDir(adresar).entryInfoList(QDir::Files)) {
        int kod = 0, dil = 0;
        if (f.fileName().endsWith(QLatin1Char('V'), Qt::CaseInsensitive) &&
            storage::TUnivStareLHP::RozlozPriponuLHP160(f.fileName(), kod, dil) && kod == lhc)
            dily.emplace(dil, f.filePath());
    }
    return dily;
}

class TZdrojLHP160 final : public TZdrojCelku {
public:
    // The part map is built from the member adresar_, not from the parameter, which has been moved
    // from by then. This relies on adresar_ being declared before dily_.
    TZdrojLHP160(QString adresar, int lhc, QString ciselnik)
        : adresar_(std::move(adresar)), ciselnik_(std::move(ciselnik)), lhc_(lhc), dily_(Dily(adresar_, lhc))
    {
    }

    QString JakBylNacten() const override { return QStringLiteral("LHP160"); }
    bool NactiLHC(TLHC& lhc, QString& chyba) override
    {
        if (dily_.empty()) {
            chyba = QStringLiteral("V adresáři %1 nejsou soubory LHP 160.").arg(adresar_);
            return false;
        }
        aktualni_ = dily_.begin();
        ctenar_.SetJmenoSouboru(aktualni_->second);
        ctenar_.Otevri();
        QStringList zpravy;
        storage::NactiLHC_LHP(lhc, ctenar_, ciselnik_, zpravy);
        return true;
    }
    TOddeleni* NactiDalsiOddeleni(TLHC& lhc, QStringList& zpravy) override
    {
        // A part that ends moves the reader to the next part; after the
        // last one the source is at its end.
        while (ctenar_.JeKonec()) {
            // The end is tested before the increment, so calls repeated after the last part return
            // null again and do not step past the end of the map. The loop also skips parts that
            // have no records.
            if (aktualni_ == dily_.end() || ++aktualni_ == dily_.end())
                return nullptr;
            ctenar_.SetJmenoSouboru(aktualni_->second);
            ctenar_.Otevri();
        }
        // The reader already stands on the first record of the next compartment, where the
        // previous load or the opening of the part left it.
        return storage::NactiOddeleni_LHP(lhc, ctenar_, zpravy);
    }
    // The end needs both the reader at its end and no part behind the current one.
    bool JeKonecOddeleni() const override
    {
        return ctenar_.JeKonec() && (aktualni_ == dily_.end() || std::next(aktualni_) == dily_.end());
    }
    // The parts are searched in order for the compartment's first record.
    TOddeleni* NactiOddeleniCislo(const QString& cislo, TLHC& lhc, QStringList& zpravy) override
    {
        bool ok = false;
        const int hledane = cislo.trimmed().toInt(&ok);
        if (!ok)
            return nullptr;
        for (auto dil = dily_.begin(); dil != dily_.end(); ++dil) {
            aktualni_ = dil;
            ctenar_.SetJmenoSouboru(dil->second);
            ctenar_.Otevri();
            for (; !ctenar_.JeKonec(); ctenar_.Dalsi())
                if (dialogs::DigitsToInt(ctenar_.D(7)) == hledane)
                    return storage::NactiOddeleni_LHP(lhc, ctenar_, zpravy);
        }
        // After a failed search the last part has been read to its end, so the walk counts as
        // finished too.
        aktualni_ = dily_.end();
        return nullptr;
    }
    // Read from the part files by readers of their own.
    QStringList CislaOddeleni() override
    {
        QStringList cisla;
        for (const auto& [cislo, dil] : SeznamOddeleniLHP160(adresar_, lhc_))
            cisla << cislo;
        return cisla;
    }

private:
    QString adresar_;
    QString ciselnik_;
    int lhc_;
    std::map<int, QString> dily_;
    // Declared after dily_, because its initial value is taken from that map.
    std::map<int, QString>::const_iterator aktualni_ = dily_.end();
    storage::TUnivStareLHP ctenar_;
};

} // namespace

std::map<QString, int> SeznamOddeleniLHP160(const QString& adresar, int lhc)
{
    std::map<QString, int> seznam;
    for (const auto& [dil, soubor] : Dily(adresar, lhc)) {
        storage::TUnivStareLHP c;
        c.SetJmenoSouboru(soubor);
        c.Otevri();
        // Parts come in ascending order and emplace keeps an existing entry, so a compartment that
        // runs over parts 1 and 2 is listed with 1. Padding with blanks makes the text order of
        // the keys the numeric order for up to three digits: "  9" comes before " 12".
        for (; !c.JeKonec(); c.Dalsi())
            seznam.emplace(QString::number(dialogs::DigitsToInt(c.D(7))).rightJustified(3, QLatin1Char(' ')), dil);
    }
    return seznam;
}

// The set drops the repeats that several parts of one unit give and sorts the codes, so front() is
// the smallest.
QList<int> KodyDiluLHP160(const QString& adresar)
{
    std::set<int> kody;
    for (const QFileInfo& f : QDir(adresar).entryInfoList(QDir::Files)) {
        int kod = 0, dil = 0;
        if (f.fileName().endsWith(QLatin1Char('V'), Qt::CaseInsensitive) &&
            storage::TUnivStareLHP::RozlozPriponuLHP160(f.fileName(), kod, dil))
            kody.insert(kod);
    }
    return QList<int>(kody.begin(), kody.end());
}

// Returns null when the directory has no part files. Without a configured code list directory, the
// one named "ciselnik" beside the program is used.
std::unique_ptr<TZdrojCelku> VytvorZdrojLHP160(const QString& adresar, const TNastaveniCelku& nastaveni)
{
    const QList<int> kody = KodyDiluLHP160(adresar);
    if (kody.isEmpty())
        return nullptr;
    const QString ciselnik = nastaveni.AdresarCiselniku.isEmpty()
                                 ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ciselnik"))
                                 : nastaveni.AdresarCiselniku;
    return std::make_unique<TZdrojLHP160>(adresar, kody.front(), ciselnik);
}

} // namespace forest
