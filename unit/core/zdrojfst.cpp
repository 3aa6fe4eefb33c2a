/*
 * Reads a unit from the text files PP.FST, BZL.FST and JP.FST of a PLAVA directory and, outside
 * the 97 variant, its header from LHC.FST. Pripoj opens the readers, VytvorRejstrik then finds the
 * offset at which each compartment starts in each file, and NactiOddeleni jumps to those offsets
 * and imports the lines of one compartment. The calls have to come in this order, since without
 * the index no compartment is found. The three readers keep their position between calls and are
 * shared by indexing and import. The source class at the end runs these steps for the unit and
 * walks the merged list of numbers.
 */
#include "unit/core/zdrojfst.h"

#include "forest/codelists/pristup.h"
#include "forest/model/sets.h"
#include "unit/core/fstciselniky.h"
#include "unit/core/fstrejstrikvrd.h"
#include "platform/fs/paths.h"
#include "platform/ui/interaction.h"
#include "storage/fst/fstdirectory.h"
#include "forest/model/unittree.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <set>

namespace forest {

namespace {

// Sets what the header import and the three data imports have in common; the separator comes from
// the file's own reader, so the reader has to exist first.
void NastavImport(TImportStandardPP_FST& import, const QString& jmeno, const QString& puvod,
                  const storage::TPrenasecZeStandarduData& ctenar, TLHC* lhc)
{
    import.JmenoTextFile = jmeno;
    import.PUVOD_DAT_PP = puvod;
    import.Oddelovac = ctenar.OddelovacMeziNasobnymiHodnotami();
    import.LesniCelek = lhc;
}

// The catalogue of a 2000 set starts with the line "2000".
bool JeSada2000(const QString& adresar)
{
    QFile katalog(platform::ResolveInDir(adresar, QStringLiteral("KATALOG.FST")));
    return katalog.open(QIODevice::ReadOnly) && katalog.readLine().trimmed() == "2000";
}

} // namespace

// Checks the directory first, then loads the code lists, then opens the readers. It can be called
// again: the files, the list of numbers and the header reader of an earlier call are dropped.
bool TZdrojFST::Pripoj(const QString& zadany, bool plava97, TLHC* lhc, QString& chyba)
{
    // A cancelled choice gives "NicSeNavybralo", a directory that is not there.
    const QString nastaveni = AdresarNastaveni.isEmpty() ? QCoreApplication::applicationDirPath() : AdresarNastaveni;
    adresar_ = zadany == QLatin1String("Vyber si sam.") ? storage::VyhledejAdresarPlava(nastaveni) : zadany;
    const QString& adresar = adresar_;
    if (!QFileInfo(adresar).isDir()) {
        chyba = QStringLiteral("Adresář PLAVA \"%1\" neexistuje.").arg(adresar);
        return false;
    }
    const QString puvod = plava97 ? QStringLiteral("IS 97") : QStringLiteral("IS 98");
    // The unit's code lists and owners that it does not have yet.
    TCiselVardo* kontejner = plava97 ? nullptr : CiselVardoPrvku(lhc);
    if (kontejner) {
        QStringList chyby;
        NactiCiselnikyPlava(adresar, JeSada2000(adresar), *kontejner, chyby);
        for (const QString& c : chyby)
            platform::Ui().Warn(c);
    }
    lhc_ = lhc;
    soubory_.clear();
    seznam_.clear();
    for (const char* jmeno : {"PP.FST", "BZL.FST", "JP.FST"}) {
        TSoubor s;
        s.Jmeno = QLatin1String(jmeno);
        s.Ctenar = std::make_unique<storage::TPrenasecZeStandarduData>(platform::ResolveInDir(adresar, s.Jmeno));
        NastavImport(s.Import, s.Jmeno, puvod, *s.Ctenar, lhc);
        s.Import.DruhZdrojeDat = plava97 ? kZdrojFST97 : kZdrojFST98;
        soubory_.push_back(std::move(s));
    }
    lhcCtenar_.reset();
    if (!plava97) {
        lhcCtenar_ = std::make_unique<storage::TPrenasecZeStandarduData>(platform::ResolveInDir(adresar, QStringLiteral("LHC.FST")));
        NastavImport(lhcImport_, QStringLiteral("LHC.FST"), puvod, *lhcCtenar_, lhc);
        // The first header line is read ahead, because NactiHlavicku imports the line the reader
        // stands on and skips a reader at its end.
        lhcCtenar_->NactiDalsiRadek();
    }
    // A damaged header (a count that is not a number, a file ending inside
    // its header) is reported instead of reading as an empty file.
    for (const storage::TPrenasecZeStandarduData* ctenar :
         {lhcCtenar_.get(), soubory_[0].Ctenar.get(), soubory_[1].Ctenar.get(), soubory_[2].Ctenar.get()})
        if (ctenar && !ctenar->Chyba().isEmpty()) {
            chyba = ctenar->Chyba();
            return false;
        }
    return true;
}

// Takes the stored index when it can be used; otherwise scans every line of the three files and
// stores the result.
void TZdrojFST::VytvorRejstrik()
{
    // The cache serves only when it is newer than the data files it indexes.
    QStringList zdroje;
    for (const TSoubor& s : soubory_)
        zdroje << platform::ResolveInDir(adresar_, s.Jmeno);
    TRejstrikFST ulozeny;
    if (NactiRejstrikFSTZVrd(AdresarPomDat, ulozeny, zdroje)) {
        // The stored maps go by position, so the order PP, BZL, JP set in Pripoj has to match the
        // order in which they were saved.
        for (size_t i = 0; i < soubory_.size() && i < 3; ++i)
            soubory_[i].Rejstrik = ulozeny.Soubory[i];
        seznam_ = ulozeny.Seznam;
        return;
    }
    std::set<int> vsechna;
    // The window runs over the data lines of PP.FST, the first file.
    TPrubehOkna prubeh(OknoPrubehu, QStringLiteral("Načítám seznam oddělení v PLAVA"),
                       soubory_.empty() ? 0 : soubory_.front().Ctenar->PocetDatovychRadku());
    for (TSoubor& s : soubory_) {
        s.Rejstrik.clear();
        storage::TPrenasecZeStandarduData& r = *s.Ctenar;
        const bool pp = &s == &soubory_.front();
        r.NastavPozici(r.SeekRadku());
        // The two switches are meant for this scan alone. They are turned off again below, because
        // NactiOddeleni imports through the same readers.
        r.cistJenPoODD = true;
        r.konecJenDleRadku = true;
        int posledni = -1;
        for (r.NactiDalsiRadek(); !r.Konec(); r.NactiDalsiRadek()) {
            const int odd = r.CisloOddeleni();
            // The comparison with the previous number spares a map lookup on every line of a long
            // compartment. It starts at -1, before any line is read.
            if (odd != posledni && !s.Rejstrik.contains(odd))
                s.Rejstrik.insert(odd, r.SeekRadku()); // the first line of a compartment wins
            posledni = odd;
            if (pp && r.CisloNactenehoRadku() % 50 == 0)
                prubeh.Posun(r.CisloNactenehoRadku());
        }
        r.cistJenPoODD = false;
        r.konecJenDleRadku = false;
        // A compartment found in just one file still belongs to the list. Keys 1, 2 in PP, 2 in
        // BZL and 5 in JP give 1, 2, 5, sorted by the set.
        for (auto it = s.Rejstrik.cbegin(); it != s.Rejstrik.cend(); ++it)
            vsechna.insert(it.key());
    }
    seznam_ = QList<int>(vsechna.begin(), vsechna.end());
    // Without a directory for working data nothing is stored, and the next connection scans the
    // files again.
    if (AdresarPomDat.isEmpty() || soubory_.size() != 3)
        return;
    TRejstrikFST novy;
    novy.Seznam = seznam_;
    for (int i = 0; i < 3; ++i)
        novy.Soubory[i] = soubory_[size_t(i)].Rejstrik;
    UlozRejstrikFSTDoVrd(AdresarPomDat, novy);
}

// Looks at the line each reader stands on now, so the answer changes as compartments are read.
// When all files are at their end it returns 30000, the starting value.
int TZdrojFST::NejmensiOddeleniFST() const
{
    int nejmensi = 30000;
    for (const TSoubor& s : soubory_)
        if (!s.Ctenar->Konec())
            nejmensi = std::min(nejmensi, s.Ctenar->CisloOddeleni());
    return nejmensi;
}

const QMap<int, qint64>& TZdrojFST::Rejstrik(const QString& soubor) const
{
    // The result is a reference, so an unknown file name needs an empty map that outlives the
    // call.
    static const QMap<int, qint64> prazdny;
    for (const TSoubor& s : soubory_)
        if (s.Jmeno.compare(soubor, Qt::CaseInsensitive) == 0)
            return s.Rejstrik;
    return prazdny;
}

// Places all three readers first and creates the compartment only when at least one of them has a
// line for it, so an unknown number adds nothing to the set. Returns null in that case and when
// Pripoj was given no unit.
TOddeleni* TZdrojFST::NactiOddeleni(int cislo)
{
    if (!lhc_)
        return nullptr;
    bool nekde = false;
    for (TSoubor& s : soubory_) {
        const auto it = s.Rejstrik.constFind(cislo);
        const bool ma = it != s.Rejstrik.constEnd();
        // A file without the compartment stands at its end and gives nothing.
        s.Ctenar->NastavPozici(ma ? *it : std::numeric_limits<qint64>::max());
        s.Ctenar->NactiDalsiRadek();
        // An offset alone is not enough: the reader must also have got a line there and not stand
        // at its end.
        nekde = nekde || (ma && !s.Ctenar->Konec());
    }
    NactiHlavicku();
    if (!nekde)
        return nullptr;
    TOddeleniMN* mnozina = lhc_->GetOddeleniMN();
    // The new member becomes the current one, which is then fetched and given its number before
    // the import lines come.
    mnozina->SetNovyPrvekVzdy(QString::number(cislo));
    auto* oddeleni = mnozina->Aktualni<TOddeleni>();
    if (!oddeleni)
        return nullptr;
    oddeleni->SetODD(cislo);
    // This one window opens at 200, 200 of the screen, not centred.
    TPrubehOkna prubeh(OknoPrubehu, QStringLiteral("Načítám  z PLAVA98 oddělení ") + QString::number(cislo), 1000,
                       QPoint(200, 200));
    for (TSoubor& s : soubory_) {
        s.Import.NevytvaretNoveOddeleni = true;
        storage::TPrenasecZeStandarduData& r = *s.Ctenar;
        const bool pp = &s == &soubory_.front();
        for (; !r.Konec() && r.CisloOddeleni() == cislo; r.NactiDalsiRadek()) {
            s.Import.Importuj(r);
            if (pp && r.CisloNactenehoRadku() % 10 == 0)
                prubeh.Posun(r.CisloNactenehoRadku());
        }
    }
    mnozina->NastavPrvniPrvkyRekurz(); // the first member current in every set below
    return oddeleni;
}

// Does nothing in the 97 variant, which has no header reader, or when that reader is at its end.
void TZdrojFST::NactiHlavicku()
{
    if (lhcCtenar_ && !lhcCtenar_->Konec())
        lhcImport_.Zpracuj(*lhcCtenar_, true);
}

QStringList TZdrojFST::Chyby() const
{
    QStringList chyby = lhcImport_.Chyby();
    for (const TSoubor& s : soubory_)
        chyby << s.Import.Chyby();
    return chyby;
}

namespace {

class TZdrojCelkuFST final : public TZdrojCelku {
public:
    TZdrojCelkuFST(QString adresar, bool plava97, const QString& adresarPomDat)
        : adresar_(std::move(adresar))
        , plava97_(plava97)
    {
        fst_.AdresarPomDat = adresarPomDat;
    }
    QString JakBylNacten() const override { return {}; }
    bool NactiLHC(TLHC& lhc, QString& chyba) override
    {
        // Passed on here and not in the constructor, so a window set after the source was made is
        // still used by the indexing and loading below.
        fst_.OknoPrubehu = OknoPrubehu;
        if (!fst_.Pripoj(adresar_, plava97_, &lhc, chyba))
            return false;
        fst_.VytvorRejstrik();
        fst_.NactiHlavicku();
        // The walk starts from the front again whenever the header is loaded.
        dalsi_ = 0;
        return true;
    }
    TOddeleni* NactiDalsiOddeleni(TLHC&, QStringList& zpravy) override
    {
        const QList<int>& seznam = fst_.SeznamOddeleni();
        if (dalsi_ >= seznam.size())
            return nullptr;
        const qsizetype chybPred = fst_.Chyby().size();
        // The position moves on before the result is known, so a compartment that gives null is
        // not tried again. Null can therefore also come before the end; JeKonecOddeleni tells the
        // two apart.
        TOddeleni* oddeleni = fst_.NactiOddeleni(seznam[dalsi_++]);
        zpravy << fst_.Chyby().mid(chybPred);
        return oddeleni;
    }
    bool JeKonecOddeleni() const override { return dalsi_ >= fst_.SeznamOddeleni().size(); }
    // By its number, through the offset index; the walk goes on after it.
    TOddeleni* NactiOddeleniCislo(const QString& cislo, TLHC&, QStringList& zpravy) override
    {
        bool ok = false;
        const int n = cislo.trimmed().toInt(&ok);
        const QList<int>& seznam = fst_.SeznamOddeleni();
        // Text that is not a number is treated like a number missing from the list: null, with the
        // walk left where it was. With the list 3, 5, 9 a request for "5" finds position 1, sets
        // dalsi_ to 2, and the walk goes on with 9.
        const qsizetype poradi = ok ? seznam.indexOf(n) : -1;
        if (poradi < 0)
            return nullptr;
        dalsi_ = poradi + 1;
        const qsizetype chybPred = fst_.Chyby().size();
        TOddeleni* oddeleni = fst_.NactiOddeleni(n);
        zpravy << fst_.Chyby().mid(chybPred);
        return oddeleni;
    }
    // The union of the three files' compartments, from the index.
    QStringList CislaOddeleni() override
    {
        // Filled from the index, so it is empty until NactiLHC has run.
        QStringList cisla;
        for (int n : fst_.SeznamOddeleni())
            cisla << QString::number(n);
        return cisla;
    }

private:
    QString adresar_;
    bool plava97_ = false;
    TZdrojFST fst_;
    qsizetype dalsi_ = 0;
};

} // namespace

std::unique_ptr<TZdrojCelku> VytvorZdrojFST(const QString& adresar, bool plava97, const QString& adresarPomDat)
{
    return std::make_unique<TZdrojCelkuFST>(adresar, plava97, adresarPomDat);
}

} // namespace forest
