/*
 * Carries a whole forest unit from a source into a Paradox set or a server target, compartment by
 * compartment. ProvedPrevod first puts interrupted directory moves right, then Proved checks the
 * directories, opens the unit, settles what happens to existing target data, and runs one shared
 * loop of load, step and store. The loop writes through TCilPrevodu, and the target's Dokonci
 * comes last, after load failures and the conversion's Zaver have had their chance to stop the
 * run. Work after that point, such as copying management sets, adds messages to the result instead
 * of failing it.
 */
#include "programs/ostrapa/prevody/ramec.h"

#include "programs/ostrapa/prevody/adresare.h"
#include "programs/ostrapa/prevody/zaloha.h"
#include "forest/model/registration.h"
#include "forest/model/unittree.h"
#include "platform/ini/inifile.h"
#include "platform/text/numbers.h"
#include "platform/ui/interaction.h"
#include "unit/core/lesnicelek.h"
#include "unit/core/recognition.h"
#include "unit/core/ulozenicelku.h"
#include "unit/core/fstciselniky.h"
#include "unit/core/zdroj97.h"
#include "forest/codelists/pristup.h"
#include "forest/model/sets.h"
#include "storage/paradox97/codelists97.h"
#include "storage/paradox97/ovr97.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/phslists.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <optional>

namespace ostrapa {

namespace {

QString Generace(int g) { return g == 1 ? QStringLiteral("Zevlo 97") : QStringLiteral("Zevlo 98"); }

// The name of a kind of source in messages.
QString NazevDruhu(int druh)
{
    switch (druh) {
    case forest::kZdrojLHP160:
        return QStringLiteral("LHP 160");
    case forest::kZdrojParadox97:
        return Generace(1);
    case forest::kZdrojFST97:
        return QStringLiteral("PLAVA 97");
    case forest::kZdrojFST98:
        return QStringLiteral("PLAVA 98");
    case forest::kZdrojFST2000:
        return QStringLiteral("PLAVA 2000");
    default:
        return Generace(2);
    }
}

// The compartment numbers of the unit's source, as numbers.
QSet<int> CislaCelku(forest::TLesniCelek& celek)
{
    QSet<int> cisla;
    if (const QStringList* seznam = celek.GetSeznamOddeleni())
        for (const QString& c : *seznam)
            cisla.insert(c.trimmed().toInt());
    // toInt() gives 0 for text that isn't a number, so removing 0 drops such entries; without
    // this, unreadable numbers on both sides would count as a shared compartment.
    cisla.remove(0);
    return cisla;
}

// Writes the unit's code lists into the management-set tables of the set
// in `cil`; false with a Czech message.
bool UlozCiselnikyDo(forest::TLesniCelek& celek, const QString& cil, QString& chyba)
{
    forest::TCiselVardo* kontejner = forest::CiselVardoPrvku(celek.LHC());
    if (!kontejner)
        return true;
    try {
        // The layout is recognised from the target on disk, so the set has to be in place before
        // this call. When no set is opened, && skips the store and false goes back.
        if (forest::RozpoznejZdroj(cil) == forest::kZdrojParadox97) {
            const std::unique_ptr<storage::TOvr> ovr = forest::OtevriCil97(cil, chyba);
            return ovr && storage::UlozCiselnikyPHS_db(*kontejner, *ovr, chyba);
        }
        const std::unique_ptr<storage::TOvr98> ovr = forest::TLesniCelek::OtevriCil(cil, {}, chyba);
        return ovr && storage::UlozCiselnikyPHS_DB98(*kontejner, *ovr, chyba);
    } catch (const std::exception& e) {
        chyba = QStringLiteral("Číselníky nelze uložit do %1: %2").arg(cil, QString::fromUtf8(e.what()));
        return false;
    }
}

// The compartment numbers a set holds, as numbers.
QSet<int> Cisla(const QString& adresar)
{
    QSet<int> cisla;
    for (const QString& c : forest::CislaOddeleniParadox(adresar))
        cisla.insert(c.trimmed().toInt());
    cisla.remove(0);
    return cisla;
}

} // namespace

QString SeznamOddeleni(QList<int> cisla)
{
    std::sort(cisla.begin(), cisla.end());
    QStringList t;
    if (cisla.size() <= kVypsanychOddeleni) {
        for (const int c : cisla)
            t << QString::number(c);
        return t.join(QStringLiteral(", "));
    }
    // Nine leading numbers are written, as the last one takes the tenth place: compartments 1 to
    // 12 give "1, 2, 3, 4, 5, 6, 7, 8, 9, … 12 (12 oddělení)". The sort above makes last() the
    // highest.
    for (qsizetype i = 0; i + 1 < kVypsanychOddeleni; ++i)
        t << QString::number(cisla[i]);
    return t.join(QStringLiteral(", ")) + QStringLiteral(", … %1 (%2 oddělení)").arg(cisla.last()).arg(cisla.size());
}

// The Paradox set built beside the target as a target of the transfer.
class TSadaJakoCil final : public TCilPrevodu {
public:
    explicit TSadaJakoCil(forest::TUlozeniCelku& u) : u_(u) {}
    bool UlozOddeleni(forest::TOddeleni& oddeleni, QString& chyba) override { return u_.UlozOddeleni(oddeleni, chyba); }
    bool Dokonci(QString& chyba) override { return u_.Dokonci(chyba); }

private:
    // Borrowed: the store object has to outlive the use of this adapter.
    forest::TUlozeniCelku& u_;
};

TVysledek Neuspech(int kod, const QString& chyba)
{
    TVysledek v;
    v.Kod = kod;
    v.Chyba = chyba;
    return v;
}

std::unique_ptr<forest::TLesniCelek> OtevriZdroj(const QString& zdroj, const QList<int>& druhy, const QString& adresarProgramu,
                                                 const QString& adresarCiselniku, const TPrubeh& prubeh,
                                                 TVysledek& vysledek)
{
    forest::RegisterForestEntityClasses();
    platform::SetDecimalSeparator(QLatin1Char('.'));
    const bool vymena = std::any_of(druhy.begin(), druhy.end(), [](int d) {
        return d == forest::kZdrojFST97 || d == forest::kZdrojFST98 || d == forest::kZdrojFST2000;
    });
    // An exchange source has to be a directory; a path that isn't one gets its own message ahead
    // of the recognition below.
    if (vymena && !QFileInfo(zdroj).isDir()) {
        vysledek = Neuspech(kSpatnyVstup, QStringLiteral("Adresář PLAVA \"%1\" neexistuje.").arg(zdroj));
        return nullptr;
    }
    const int druh = forest::RozpoznejZdroj(zdroj);
    if (druh == forest::kZdrojNerozpoznan) {
        vysledek = Neuspech(kBezCelku, QStringLiteral("V adresáři %1 není žádný lesní celek.").arg(zdroj));
        return nullptr;
    }
    // A recognised unit of the wrong kind counts as bad input, not as a missing unit; the message
    // names the first kind in druhy as the expected one.
    if (!druhy.contains(druh)) {
        vysledek = Neuspech(kSpatnyVstup, QStringLiteral("Adresář %1 neobsahuje data %2.").arg(zdroj, NazevDruhu(druhy.value(0))));
        return nullptr;
    }
    forest::TNastaveniCelku nastaveni;
    nastaveni.AdresarNastaveni = adresarProgramu;
    nastaveni.AdresarCiselniku = adresarCiselniku;
    auto celek = std::make_unique<forest::TLesniCelek>(nastaveni);
    celek->RadkaPrubehu = prubeh;
    QString chyba;
    if (!celek->Otevri(zdroj, chyba)) {
        // The exit code depends on how far the opening got: a source the unit didn't recognise is
        // kBezCelku, a recognised one that failed to open is kSpatnyVstup.
        vysledek = Neuspech(celek->DruhZdrojeDat() == forest::kZdrojNerozpoznan ? kBezCelku : kSpatnyVstup, chyba);
        return nullptr;
    }
    return celek;
}

namespace {

TVysledek Proved(const TPrevod& p, const TPrubeh& prubeh)
{
    const auto pis = [&](const QString& text) {
        if (prubeh)
            prubeh(text);
    };
    // Nothing is read from or written to the target before this check.
    const bool doSady = !p.CilServer;
    if (doSady && StejnyAdresar(p.Zdroj, p.Cil))
        return Neuspech(kSpatnyVstup, kStejnyAdresar);
    // -1 stands for no set to reckon with: a server target, a missing directory or an empty one. A
    // non-empty directory is recognised, and another kind of source there, such as LHP 160, is
    // refused below.
    const int druhCile = doSady && QFileInfo(p.Cil).isDir() && !QDir(p.Cil).isEmpty() ? forest::RozpoznejZdroj(p.Cil) : -1;
    if (druhCile >= 0 && druhCile != forest::kZdrojParadox97 && druhCile != forest::kZdrojParadox98)
        return Neuspech(kSpatnyVstup, QStringLiteral("Adresář %1 neobsahuje sadu dat Zevlo; nelze do něj ukládat.").arg(p.Cil));

    TVysledek neotevren;
    const std::unique_ptr<forest::TLesniCelek> otevreny =
        p.Otevri ? p.Otevri(neotevren) : OtevriZdroj(p.Zdroj, p.DruhyZdroje, p.AdresarProgramu, p.AdresarCiselniku, prubeh, neotevren);
    if (!otevreny)
        return neotevren;
    forest::TLesniCelek& celek = *otevreny;
    QString chyba;
    TVysledek v;
    // A 2000 exchange set holds volumes under bark: its rows are applied so,
    // as the rows of first-generation data so stated (asked below).
    celek.SetZasobyZdrojeBezKury(celek.DruhZdrojeDat() == forest::kZdrojFST2000);
    // A PLAVA 97 set's code lists are read for the target (the later sets'
    // come with the unit).
    if (p.UlozitCiselniky && celek.DruhZdrojeDat() == forest::kZdrojFST97)
        if (forest::TCiselVardo* kontejner = forest::CiselVardoPrvku(celek.LHC()))
            forest::NactiCiselnikyPlava(p.Zdroj, false, *kontejner, v.Zpravy);
    // Every compartment loaded, changed by the step and stored; a failure
    // answered (the target then as before).
    const auto ulozVse = [&](TCilPrevodu& cil, const QString& kam) -> std::optional<TVysledek> {
        // Messages gather in v.Zpravy while the loop runs. The order matters: the step may empty a
        // compartment, so the check for empty ones follows it, and compartments passed over aren't
        // counted in v.Oddeleni.
        while (forest::TOddeleni* odd = p.Dalsi ? p.Dalsi(celek, v.Zpravy) : celek.NactiDalsiOddeleni(v.Zpravy)) {
            const QString cislo = QString::number(odd->ODD);
            pis(QStringLiteral("Z zevlu 98 načteno oddělení ") + cislo);
            if (p.Krok && !p.Krok(*odd, chyba))
                return Neuspech(kSelhalo, chyba);
            if (p.VynechatPrazdna && odd->DilecMN()->Count() == 0)
                continue;
            if (!p.TextPredUlozenim.isEmpty())
                pis(p.TextPredUlozenim + cislo);
            // With SelhatPo = 2, two compartments are stored and the third fails, as v.Oddeleni is
            // then 2.
            if (p.SelhatPo >= 0 && v.Oddeleni >= p.SelhatPo)
                return Neuspech(kSelhalo, QStringLiteral("Oddělení %1 nelze uložit do %2: na disku není místo.").arg(cislo, kam));
            if (!cil.UlozOddeleni(*odd, chyba))
                return Neuspech(kSelhalo, chyba);
            ++v.Oddeleni;
            pis(p.TextUlozeni + cislo);
        }
        // A null compartment ends the loop without telling why, so this count decides whether the
        // target may be completed. Compartments built by p.Dalsi can come from another unit
        // object, whose failures the count doesn't see; the conversion can report those through
        // Zaver.
        if (celek.PocetNenactenychOddeleni() > 0)
            return Neuspech(kSelhalo, v.Zpravy.join(QLatin1Char('\n')));
        if (p.Zaver && !p.Zaver(chyba))
            return Neuspech(kSelhalo, chyba);
        if (!cil.Dokonci(chyba))
            return Neuspech(kSelhalo, chyba);
        return std::nullopt;
    };
    if (p.CilServer) {
        TVysledek odmitnuti;
        // The server path ends in this block: the questions about existing data, the template, the
        // copy of PHS, the code lists and vzv.ini belong to a Paradox target.
        const std::unique_ptr<TCilPrevodu> cil = p.CilServer(p, celek, odmitnuti);
        if (!cil)
            return odmitnuti;
        if (const std::optional<TVysledek> selhani = ulozVse(*cil, QStringLiteral("databáze")))
            return *selhani;
        return v;
    }

    // A target holding compartments: emptied ("Ano"), kept ("Ne", the
    // compartments then must not repeat any it holds) or the run given up.
    const bool jinaGenerace = druhCile >= 0 && druhCile != (p.GeneraceCile == 1 ? forest::kZdrojParadox97 : forest::kZdrojParadox98);
    bool vyprazdnit = false;
    const QSet<int> vCili = druhCile >= 0 ? Cisla(p.Cil) : QSet<int>();
    // The compartments of the source and of the target are intersected: source 1, 2, 3 and target
    // 3, 4 are refused because of 3. An empty intersection lets the run go on.
    const auto odmitniSpolecna = [&]() -> std::optional<TVysledek> {
        const QSet<int> spolecna = CislaCelku(celek) & vCili;
        if (spolecna.isEmpty())
            return std::nullopt;
        return Neuspech(kSpatnyVstup, QStringLiteral("Cílový zdroj %1 již obsahuje oddělení %2; převod nebyl proveden.")
                                          .arg(p.Cil, SeznamOddeleni(spolecna.values())));
    };
    if (!vCili.isEmpty() && p.DoplnitCil) {
        // Kept compartments need the target's own layout: with GeneraceCile 2, a Zevlo 97 set
        // can't be added to.
        if (jinaGenerace)
            return Neuspech(kSpatnyVstup, QStringLiteral("Cílový zdroj %1 není sadou %2; nelze do něj doplňovat.")
                                           .arg(p.Cil, Generace(p.GeneraceCile)));
        if (const auto odmitnuti = odmitniSpolecna())
            return *odmitnuti;
    } else if (!vCili.isEmpty()) {
        const QString text =
            p.Cil + QStringLiteral("\nData obsahují %1 různých oddělení.\nVymazat všechna data ze zdroje ?").arg(vCili.size());
        switch (platform::Ui().Ask(text, platform::Buttons::YesNoCancel, platform::Answer::Yes, kDotazVymazani)) {
        case platform::Answer::Yes:
            // Emptying is just noted here; the old data stays until the newly built set replaces
            // it, so a later failure leaves it as it was.
            vyprazdnit = true;
            break;
        case platform::Answer::No: {
            if (jinaGenerace)
                return Neuspech(kSpatnyVstup, QStringLiteral("Cílový zdroj %1 není sadou %2; jeho data nelze ponechat.")
                                               .arg(p.Cil, Generace(p.GeneraceCile)));
            if (const auto odmitnuti = odmitniSpolecna())
                return *odmitnuti;
            break;
        }
        // Cancel, and whatever isn't a plain yes or no, gives the run up with kSelhalo.
        default:
            return Neuspech(kSelhalo, QStringLiteral("Převod byl ukončen; cílový zdroj zůstal beze změny."));
        }
    }

    // The answer replaces the setting made from the source kind above and has to be in force
    // before ulozVse loads the first compartment.
    if (p.DotazNaKuru)
        celek.SetZasobyZdrojeBezKury(platform::Ui().Ask(QStringLiteral("\n\nJsou data zevlu97 odkorněná?"), platform::Buttons::YesNo,
                                                        platform::Answer::No, kDotazKura) == platform::Answer::Yes);

    const QString prazdna = QDir(p.AdresarProgramu).filePath(QStringLiteral("PRAZDDATA"));
    const QString sablona = QDir(prazdna).filePath(p.GeneraceCile == 1 ? QStringLiteral("ZDROJ97") : QStringLiteral("ZDROJ"));
    // False in one case: a target of the wanted generation keeps its compartments, after "Ne" or
    // with DoplnitCil.
    const bool zeSablony = vyprazdnit || jinaGenerace || vCili.isEmpty();
    // The second generation's tables are made from their declaration when
    // the template lacks them; the first generation's only come from it.
    if (zeSablony && p.GeneraceCile == 1 && !forest::JeSadaPrvniGenerace(sablona))
        return Neuspech(kSpatnyVstup, QStringLiteral("Chybí šablona prázdné sady Zevlo 97: adresář %1 neobsahuje sadu Zevlo 97.")
                                          .arg(QFileInfo(sablona).absoluteFilePath()));
    std::optional<forest::TUlozeniCelku> ulozeni;
    ulozeni.emplace(celek);
    if (!ulozeni->Zacni(p.Cil, sablona, chyba, zeSablony))
        return Neuspech(kSelhalo, chyba);
    TSadaJakoCil sada(*ulozeni);
    if (const std::optional<TVysledek> selhani = ulozVse(sada, p.Cil))
        return *selhani;
    // Destroys the store object before the target is opened again for the code lists; sada refers
    // to it and mustn't be used from here on.
    ulozeni.reset();

    // A new target gets the source's management sets when it has none (an
    // exchange set has none: the template's).
    const QString phsCile = QDir(QFileInfo(p.Cil).absolutePath()).filePath(QStringLiteral("PHS"));
    // PHS lies beside a set, in its parent directory: for D:/les/ZDROJ it is D:/les/PHS.
    QString phsZdroje = QDir(QFileInfo(p.Zdroj).absolutePath()).filePath(QStringLiteral("PHS"));
    if (!QFileInfo(phsZdroje).isDir())
        phsZdroje = QDir(prazdna).filePath(QStringLiteral("PHS"));
    // An existing PHS of the target isn't touched. The compartments are in place by now, so a
    // failed copy becomes a message.
    if (!QFileInfo(phsCile).isDir() && QFileInfo(phsZdroje).isDir() && !KopirujAdresar(phsZdroje, phsCile, chyba))
        v.Zpravy << chyba;

    if (p.UlozitCiselniky && !UlozCiselnikyDo(celek, p.Cil, chyba))
        v.Zpravy << chyba;

    // The choices are written back as the directory questions write them.
    platform::IniFile vzv(QDir(p.AdresarProgramu).filePath(QStringLiteral("vzv.ini")));
    const QString zdroj = QFileInfo(p.Zdroj).absoluteFilePath();
    // A failed run has returned before this, so vzv.ini keeps the earlier choice then.
    if (!p.KlicZdroje.isEmpty())
        vzv.WriteString(QStringLiteral("DATABASE"), p.KlicZdroje, p.PredponaZdroje + zdroj);
    vzv.WriteString(QStringLiteral("DATABASE"), QStringLiteral("DATA"), QStringLiteral("PATH=") + QFileInfo(p.Cil).absoluteFilePath());
    return v;
}

} // namespace

TVysledek ProvedPrevod(const TPrevod& p, const TPrubeh& prubeh)
{
    // Directories that a run stopped while moving them left out of place
    // are put back before anything reads them.
    QStringList vracene;
    QString chyba;
    // A target still moved aside would look missing to Proved, which would then build it from the
    // template without asking about its data.
    if (!VratPrerusenePresuny({p.Zdroj, p.Cil}, vracene, chyba))
        return Neuspech(kSelhalo, chyba);
    TVysledek v = Proved(p, prubeh);
    // What was put back is told first, also when the run itself failed.
    v.Zpravy = vracene + v.Zpravy;
    return v;
}

} // namespace ostrapa
