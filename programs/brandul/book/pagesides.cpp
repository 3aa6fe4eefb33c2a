/*
 * Answers questions about page numbers for the management book: whether a page is drawn, on which
 * side, and whether a stand still falls within the range. It also derives a few sizes and texts
 * from the options. Nothing is remembered between calls, except that UrciStranu notes a page in
 * the caller's page list.
 */
#include "programs/brandul/book/pagesides.h"

namespace brandul::book {

// Later tests override earlier ones: the mode sets drawing and side, the only page and then the
// list replace the drawing answer, and the bounds can only take a page away. The side stays as the
// mode set it: with JenPrave and jenStrana 4, page 4 is drawn as a right page.
TStrana UrciStranu(const TRozsahTisku& r, int n)
{
    TStrana s;
    const bool licha = n % 2 != 0;
    switch (r.rezim) {
    case TRezimTisku::JednostrJakoLeve: s = {true, false}; break;
    case TRezimTisku::JenLeve: s = {!licha, false}; break;
    case TRezimTisku::JenPrave: s = {licha, true}; break;
    case TRezimTisku::Oboustranne: s = {true, licha}; break;
    case TRezimTisku::JednostrJakoPrave: s = {true, true}; break;
    }
    if (r.jenStrana > 0)
        s.kreslit = n == r.jenStrana;
    if (r.seznam) {
        if (r.seznam->JenVytvoritSeznam) {
            s.kreslit = false;
        } else {
            s.kreslit = r.seznam->ObsahujeCislo(n);
            if (s.kreslit)
                r.seznam->NaposledTistenaStrana = n;
        }
    }
    if (r.odStranky > 0 && n < r.odStranky)
        s.kreslit = false;
    if (r.doStranky > 0 && n > r.doStranky)
        s.kreslit = false;
    return s;
}

bool TitulniStranaNejdrive(const TRozsahTisku& r, int cislo, bool naTiskarnu)
{
    const bool rezim = r.rezim == TRezimTisku::JenPrave || r.rezim == TRezimTisku::Oboustranne;
    return rezim && cislo == 0 && naTiskarnu && r.jenStrana == 0 && !r.seznam;
}

QString TextTitulniStrany(bool anglicky)
{
    return anglicky ? QStringLiteral("Management book") : QStringLiteral("Hospodářská kniha");
}

bool ZaKoncemRozsahu(const TRozsahTisku& r, int prvniStrana) { return r.doStranky > 0 && prvniStrana > r.doStranky; }

int PosunStrany(int strana, int o)
{
    int posunuta = 0;
    if (__builtin_add_overflow(strana, o, &posunuta))
        throw ECislaStranDosla(QStringLiteral("Stránku %1 stránkou %2 nelze očíslovat; tisk skončil.")
                                   .arg(o > 0 ? QStringLiteral("za") : QStringLiteral("před"))
                                   .arg(strana)
                                   .toStdString());
    return posunuta;
}

int SilaTlusteCary(int zadana, bool zhustene) { return zadana != 0 ? zadana : (zhustene ? 2 : 3); }

int RadkyZvlastnichStatutu(const QStringList& kratkeNazvy)
{
    int celkem = 0;
    for (const QString& nazev : kratkeNazvy)
        celkem += static_cast<int>(nazev.size() / 30) + 1;
    // Integer division: a total of 3 gives 9 / 4 + 1 = 3. A total of 2 would give only 2, hence
    // its own case.
    const int radky = celkem == 2 ? 3 : 3 * celkem / 4 + 1;
    return radky < 2 ? 2 : radky;
}

bool StatutVynechanyVKnize(int kod)
{
    return (kod >= 2 && kod <= 4) || (kod >= 6 && kod <= 8) || (kod >= 10 && kod <= 13) || kod == 29 || kod == 30 ||
           (kod >= 55 && kod <= 57);
}

} // namespace brandul::book
