#include "programs/ostrapa/prevody/ramec.h"

#include "programs/ostrapa/prevody/adresare.h"
#include "forest/model/registration.h"
#include "forest/model/unittree.h"
#include "platform/ini/inifile.h"
#include "platform/text/numbers.h"
#include "platform/ui/interaction.h"
#include "unit/core/lesnicelek.h"
#include "unit/core/recognition.h"
#include "unit/core/ulozenicelku.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <optional>

namespace ostrapa {

namespace {

QString Generace(int g) { return g == 1 ? QStringLiteral("Zevlo 97") : QStringLiteral("Zevlo 98"); }

// The compartment numbers a set holds, as numbers.
QSet<int> Cisla(const QString& adresar)
{
    QSet<int> cisla;
    for (const QString& c : forest::CislaOddeleniParadox(adresar))
        cisla.insert(c.trimmed().toInt());
    cisla.remove(0);
    return cisla;
}

QString Seznam(QList<int> cisla)
{
    std::sort(cisla.begin(), cisla.end());
    QStringList t;
    for (const int c : cisla)
        t << QString::number(c);
    return t.join(QStringLiteral(", "));
}

} // namespace

TVysledek Neuspech(int kod, const QString& chyba)
{
    TVysledek v;
    v.Kod = kod;
    v.Chyba = chyba;
    return v;
}

std::unique_ptr<forest::TLesniCelek> OtevriZdroj(const QString& zdroj, int generace, const QString& adresarProgramu,
                                                 const QString& adresarCiselniku, const TPrubeh& prubeh,
                                                 TVysledek& vysledek)
{
    forest::RegisterForestEntityClasses();
    platform::SetDecimalSeparator(QLatin1Char('.'));
    const int druh = forest::RozpoznejZdroj(zdroj);
    if (druh == forest::kZdrojNerozpoznan) {
        vysledek = Neuspech(kBezCelku, QStringLiteral("V adresáři %1 není žádný lesní celek.").arg(zdroj));
        return nullptr;
    }
    if (druh != (generace == 1 ? forest::kZdrojParadox97 : forest::kZdrojParadox98)) {
        vysledek = Neuspech(kSpatnyVstup, QStringLiteral("Adresář %1 neobsahuje data %2.").arg(zdroj, Generace(generace)));
        return nullptr;
    }
    forest::TNastaveniCelku nastaveni;
    nastaveni.AdresarNastaveni = adresarProgramu;
    nastaveni.AdresarCiselniku = adresarCiselniku;
    auto celek = std::make_unique<forest::TLesniCelek>(nastaveni);
    celek->RadkaPrubehu = prubeh;
    QString chyba;
    if (!celek->Otevri(zdroj, chyba)) {
        vysledek = Neuspech(celek->DruhZdrojeDat() == forest::kZdrojNerozpoznan ? kBezCelku : kSpatnyVstup, chyba);
        return nullptr;
    }
    return celek;
}

TVysledek ProvedPrevod(const TPrevod& p, const TPrubeh& prubeh)
{
    const auto pis = [&](const QString& text) {
        if (prubeh)
            prubeh(text);
    };
    // Nothing is read from or written to the target before this check.
    if (StejnyAdresar(p.Zdroj, p.Cil))
        return Neuspech(kSpatnyVstup, kStejnyAdresar);
    const int druhCile = QFileInfo(p.Cil).isDir() && !QDir(p.Cil).isEmpty() ? forest::RozpoznejZdroj(p.Cil) : -1;
    if (druhCile >= 0 && druhCile != forest::kZdrojParadox97 && druhCile != forest::kZdrojParadox98)
        return Neuspech(kSpatnyVstup, QStringLiteral("Adresář %1 neobsahuje sadu dat Zevlo; nelze do něj ukládat.").arg(p.Cil));

    TVysledek neotevren;
    const std::unique_ptr<forest::TLesniCelek> otevreny =
        OtevriZdroj(p.Zdroj, p.GeneraceZdroje, p.AdresarProgramu, p.AdresarCiselniku, prubeh, neotevren);
    if (!otevreny)
        return neotevren;
    forest::TLesniCelek& celek = *otevreny;
    QString chyba;

    // A target holding compartments: emptied ("Ano"), kept ("Ne", the
    // compartments then must not repeat any it holds) or the run given up.
    const bool jinaGenerace = druhCile >= 0 && druhCile != (p.GeneraceCile == 1 ? forest::kZdrojParadox97 : forest::kZdrojParadox98);
    bool vyprazdnit = false;
    const QSet<int> vCili = druhCile >= 0 ? Cisla(p.Cil) : QSet<int>();
    if (!vCili.isEmpty()) {
        const QString text =
            p.Cil + QStringLiteral("\nData obsahují %1 různých oddělení.\nVymazat všechna data ze zdroje ?").arg(vCili.size());
        switch (platform::Ui().Ask(text, platform::Buttons::YesNoCancel, platform::Answer::Yes, kDotazVymazani)) {
        case platform::Answer::Yes:
            vyprazdnit = true;
            break;
        case platform::Answer::No: {
            if (jinaGenerace)
                return Neuspech(kSpatnyVstup, QStringLiteral("Cílový zdroj %1 není sadou %2; jeho data nelze ponechat.")
                                               .arg(p.Cil, Generace(p.GeneraceCile)));
            const QSet<int> spolecna = Cisla(p.Zdroj) & vCili;
            if (!spolecna.isEmpty())
                return Neuspech(kSpatnyVstup, QStringLiteral("Cílový zdroj %1 již obsahuje oddělení %2; převod nebyl proveden.")
                                               .arg(p.Cil, Seznam(spolecna.values())));
            break;
        }
        default:
            return Neuspech(kSelhalo, QStringLiteral("Převod byl ukončen; cílový zdroj zůstal beze změny."));
        }
    }

    const QString prazdna = QDir(p.AdresarProgramu).filePath(QStringLiteral("PRAZDDATA"));
    const QString sablona = QDir(prazdna).filePath(p.GeneraceCile == 1 ? QStringLiteral("ZDROJ97") : QStringLiteral("ZDROJ"));
    std::optional<forest::TUlozeniCelku> ulozeni;
    ulozeni.emplace(celek);
    if (!ulozeni->Zacni(p.Cil, sablona, chyba, vyprazdnit || jinaGenerace || vCili.isEmpty()))
        return Neuspech(kSelhalo, chyba);

    TVysledek v;
    while (forest::TOddeleni* odd = celek.NactiDalsiOddeleni(v.Zpravy)) {
        const QString cislo = QString::number(odd->ODD);
        pis(QStringLiteral("Z zevlu 98 načteno oddělení ") + cislo);
        if (p.Krok && !p.Krok(*odd, chyba))
            return Neuspech(kSelhalo, chyba);
        pis(QStringLiteral("Ukládám oddělení ") + cislo);
        if (p.SelhatPo >= 0 && v.Oddeleni >= p.SelhatPo)
            return Neuspech(kSelhalo, QStringLiteral("Oddělení %1 nelze uložit do %2: na disku není místo.").arg(cislo, p.Cil));
        if (!ulozeni->UlozOddeleni(*odd, chyba))
            return Neuspech(kSelhalo, chyba);
        ++v.Oddeleni;
    }
    if (celek.PocetNenactenychOddeleni() > 0)
        return Neuspech(kSelhalo, v.Zpravy.join(QLatin1Char('\n')));
    if (!ulozeni->Dokonci(chyba))
        return Neuspech(kSelhalo, chyba);
    ulozeni.reset();

    // A new target gets the source's management sets when it has none.
    const QString phsCile = QDir(QFileInfo(p.Cil).absolutePath()).filePath(QStringLiteral("PHS"));
    const QString phsZdroje = QDir(QFileInfo(p.Zdroj).absolutePath()).filePath(QStringLiteral("PHS"));
    if (!QFileInfo(phsCile).isDir() && QFileInfo(phsZdroje).isDir() && !KopirujAdresar(phsZdroje, phsCile, chyba))
        v.Zpravy << chyba;

    // The choices are written back as the directory questions write them.
    platform::IniFile vzv(QDir(p.AdresarProgramu).filePath(QStringLiteral("vzv.ini")));
    vzv.WriteString(QStringLiteral("DATABASE"), QStringLiteral("DataNacist"), QStringLiteral("PATH=") + QFileInfo(p.Zdroj).absoluteFilePath());
    vzv.WriteString(QStringLiteral("DATABASE"), QStringLiteral("DATA"), QStringLiteral("PATH=") + QFileInfo(p.Cil).absoluteFilePath());
    return v;
}

} // namespace ostrapa
