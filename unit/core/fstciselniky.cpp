/*
 * Turns the rows of exchange files into members of the unit's sets by matching column names with
 * property names. The code lists and the owners have different readers but share one row loop, and
 * the owners' columns get a suffix before the match. The last function decides which file fills
 * which collection and gathers the error messages.
 */
#include "unit/core/fstciselniky.h"

#include "forest/codelists/ciselvardo.h"
#include "storage/fst/fstcodelist.h"
#include "platform/fs/paths.h"
#include "storage/fst/fstreader.h"

#include <QFileInfo>

namespace forest {

namespace {

// Sets on the set's new member every column that is one of its properties;
// `pripona` is put behind each column name.
void PridejRadek(TLesniMnozina& mnozina, int radek, const storage::TNosicHlavicka& nosic, const QString& pripona)
{
    mnozina.SetNovyPrvekVzdy(QString::number(radek));
    framework::TElement* prvek = mnozina.AktualniPrvek();
    if (!prvek)
        return;
    // Columns without a matching property are skipped. A line with fewer values than the header
    // has columns sets the remaining properties to empty text.
    for (qsizetype i = 0; i < nosic.Jmena.size(); ++i) {
        const QString vlastnost = nosic.Jmena[i] + pripona;
        if (prvek->HasProperty(vlastnost))
            prvek->SetPropertyAsString(vlastnost, nosic.Hodnoty.value(i));
    }
}

// A template, so that both reader classes can use the same loop; it needs only their Chyba,
// NactiDalsiRadek, Konec and NosicHlavicka.
template <class Ctenar>
int NactiRadky(Ctenar& ctenar, TLesniMnozina& mnozina, const QString& pripona, QString& chyba)
{
    if (!ctenar.Chyba().isEmpty()) {
        chyba = ctenar.Chyba();
        return 0;
    }
    int pridano = 0;
    // A row is read before the end is tested, since Konec answers for the last read. Members are
    // numbered from 1.
    for (ctenar.NactiDalsiRadek(); !ctenar.Konec(); ctenar.NactiDalsiRadek())
        PridejRadek(mnozina, ++pridano, ctenar.NosicHlavicka(), pripona);
    return pridano;
}

} // namespace

int NactiCiselnikFST(const QString& soubor, TLesniMnozina& mnozina, QString& chyba)
{
    // A missing file leaves `chyba` untouched, so NactiCiselnikyPlava reports nothing for it.
    if (!QFileInfo(soubor).isFile())
        return 0;
    storage::TPrenasecZeStandarduCiselnik ctenar(soubor);
    return NactiRadky(ctenar, mnozina, QString(), chyba);
}

int NactiMajetkyFST(const QString& soubor, TmajetkyMN& majetky, QString& chyba)
{
    if (!QFileInfo(soubor).isFile())
        return 0;
    storage::TPrenasecZeStandarduData ctenar(soubor);
    return NactiRadky(ctenar, majetky, QStringLiteral("_C"), chyba);
}

void NactiCiselnikyPlava(const QString& adresar, bool plava2000, TCiselVardo& kontejner, QStringList& chyby)
{
    const auto nacti = [&](TLesniMnozina* mnozina, const QString& jmeno, bool majetky) {
        if (!mnozina || mnozina->PocetPrvku() > 0)
            return; // a list the unit already has stays
        const QString soubor = platform::ResolveInDir(adresar, jmeno);
        QString chyba;
        // The flag must be true only for the owners' collection, because the cast below does not
        // check the class.
        if (majetky)
            NactiMajetkyFST(soubor, *static_cast<TmajetkyMN*>(mnozina), chyba);
        else
            NactiCiselnikFST(soubor, *mnozina, chyba);
        if (!chyba.isEmpty())
            chyby << chyba;
    };
    nacti(kontejner.CisHs(), QStringLiteral("Cis_051.FST"), false);
    nacti(kontejner.OrgUr1MN(), QStringLiteral("Cis_052.FST"), false);
    nacti(kontejner.OrgUr2MN(), QStringLiteral("Cis_053.FST"), false);
    if (plava2000) {
        nacti(kontejner.MZDHospSoub(), QStringLiteral("Cis_054.FST"), false);
        nacti(kontejner.GetOLHMN(), QStringLiteral("Cis_056.FST"), false);
    } else {
        nacti(kontejner.GetOLHMN(), QStringLiteral("Cis_054.FST"), false);
    }
    nacti(kontejner.katastryMN(), QStringLiteral("Cis_055.FST"), false);
    nacti(kontejner.majetky(), QStringLiteral("Maj.FST"), true);
}

} // namespace forest
