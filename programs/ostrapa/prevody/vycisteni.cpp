/*
 * Runs a conversion with the corrections hooked into its step for each compartment, and moves the
 * directories afterwards when source and target are the same. ProvedPrevod gets that step through
 * p.Krok; beh collects messages across compartments, and they join the result once it returns.
 */
#include "programs/ostrapa/prevody/vycisteni.h"

#include "programs/ostrapa/prevody/adresare.h"
#include "programs/ostrapa/prevody/upravy.h"
#include "platform/ini/inifile.h"

#include <QDir>
#include <QFileInfo>

namespace ostrapa {

TVysledek ProvedVycisteni(const TVycisteni& v, const TPrubeh& prubeh)
{
    TPrevod p = v.Prevod;
    QStringList vracene;
    QString chyba;
    // Goes before anything looks at the directories: a stopped run may have left the source under
    // another name.
    if (!VratPrerusenePresuny({p.Zdroj, p.Cil}, vracene, chyba))
        return Neuspech(kSelhalo, chyba);
    const bool doSebe = StejnyAdresar(p.Zdroj, p.Cil);
    if (doSebe)
        p.Cil = VolnySourozenec(QFileInfo(p.Zdroj).absoluteFilePath());
    TBehUprav beh(p.AdresarCiselniku.isEmpty() ? QDir(p.AdresarProgramu).filePath(QStringLiteral("ciselnik"))
                                               : p.AdresarCiselniku);
    const auto memo = [&](forest::TOddeleni& odd) {
        if (v.Memo)
            v.Memo(SouhrnZasobOddeleni(odd));
    };
    // Copied out because p.Krok is replaced next; calling p.Krok inside the new step would call
    // itself without end.
    const auto krok = p.Krok;
    p.Krok = [&, krok](forest::TOddeleni& odd, QString& chyba) {
        if (krok && !krok(odd, chyba))
            return false;
        if (v.Upravy)
            beh.Proved(odd, prubeh, memo, v.PoPlochach);
        return true;
    };
    TVysledek vysledek = ProvedPrevod(p, prubeh);
    vysledek.Zpravy = vracene + vysledek.Zpravy + beh.Zpravy;
    if (vysledek.Kod != kHotovo || !doSebe)
        return vysledek;

    // The converted data lie in S(n): the answer moves them under S.
    const QString odpoved = v.Zaloha ? v.Zaloha(TextyZalohy(p.Zdroj, p.Cil)) : kZalohaX;
    QString zprava;
    if (!PresunZalohy(p.Zdroj, p.Cil, odpoved, chyba, zprava))
        return Neuspech(kSelhalo, chyba + QStringLiteral("\nPřevedená data jsou v adresáři %1.").arg(p.Cil));
    if (!zprava.isEmpty())
        vysledek.Zpravy << zprava;
    // Written only once the moves succeeded, when the converted data lie under the source's path.
    platform::IniFile vzv(QDir(p.AdresarProgramu).filePath(QStringLiteral("vzv.ini")));
    vzv.WriteString(QStringLiteral("DATABASE"), QStringLiteral("DATA"),
                    QStringLiteral("PATH=") + QFileInfo(p.Zdroj).absoluteFilePath());
    return vysledek;
}

} // namespace ostrapa
