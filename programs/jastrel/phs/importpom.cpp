/*
 * Imports the rules from the text file PHS.POM, whose three tables are drawn with box characters.
 * TCteni walks the bytes once, front to back, and the three Cti functions must run in file order
 * because each starts where the one before stopped. The rows gather in TPrectene, and Prevezmi
 * then replaces the container's sets with them. Structural errors travel as small exception types
 * to NactiPhsPom, which decides what is kept; after a full read the interventions are loaded from
 * TAB_HS.
 */
#include "programs/jastrel/phs/importpom.h"

#include "programs/jastrel/phs/tabhs.h"

#include "dialogs/phspom/phspomframe.h"
#include "dialogs/utils/numberhelpers.h"
#include "forest/codelists/ciselvardo.h"
#include "platform/fs/paths.h"
#include "platform/text/codepage.h"
#include "platform/ui/interaction.h"

#include <QFile>

#include <array>
#include <cstring>
#include <exception>
#include <vector>

namespace jastrel {

using namespace dialogs::phspom;

namespace {

constexpr qsizetype kNejdelsiPrvniBunka = 200;

struct TKonecSouboru {};     // the file ended inside its tables
struct TBezCislaRadku {};    // the first species line has no row number
struct TDlouhaBunka {};      // a first cell over 200 characters

struct TRadekDrevin {
    qint32 Cislo = 0;
    QString Kategorie, Dreviny;
};

struct TPrectene {
    std::vector<std::array<QString, forest::kPocetSloupcuPhs>> LesniTypy;
    std::vector<std::pair<qint32, std::array<QString, forest::kPocetSloupcuPhs>>> RadkyHS;
    std::vector<TRadekDrevin> Dreviny;
};

class TCteni {
public:
    explicit TCteni(const QByteArray& obsah) : d_(obsah) {}

    // Running out of bytes throws, which is what ends the endless loops below when a file is cut
    // short.
    char Znak()
    {
        if (p_ >= d_.size())
            throw TKonecSouboru{};
        return d_[p_++];
    }
    QByteArray Radek()
    {
        if (p_ >= d_.size())
            throw TKonecSouboru{};
        // A last line without a line feed is still returned; the next call throws. For "ab\r\ncd"
        // the calls give "ab", "cd", then TKonecSouboru.
        qsizetype konec = d_.indexOf('\n', p_);
        if (konec < 0)
            konec = d_.size();
        QByteArray r = d_.mid(p_, konec - p_);
        p_ = konec + 1;
        if (r.endsWith('\r'))
            r.chop(1);
        return r;
    }
    void PreskocPoRadek(const QByteArray& hledany)
    {
        while (Radek() != hledany) {
        }
    }
    // The characters up to one of the stops (the stop read, not kept).
    QByteArray Do(const char* zarazky, char& zarazka, qsizetype nejvic = -1)
    {
        QByteArray text;
        for (;;) {
            const char z = Znak();
            // strchr also matches the terminating zero of the stop list, so the test on z keeps a
            // zero byte in the file from counting as a stop.
            if (std::strchr(zarazky, z) && z) {
                zarazka = z;
                return text;
            }
            text += z;
            // With a limit of 200 the 201st character throws; the default of -1 means no limit.
            if (nejvic >= 0 && text.size() > nejvic)
                throw TDlouhaBunka{};
        }
    }

private:
    // Only a reference is held, so the byte array must outlive the reader.
    const QByteArray& d_;
    qsizetype p_ = 0;
};

// The stop lists end in a zero because Do searches them with strchr. They are compared with the
// raw bytes, before Text converts a cell.
const char kSvislaText[] = {kSvisla, '\0'};
const char kSvislaNeboOdbocka[] = {kSvisla, kLevaOdbocka, '\0'};
const char kKonceBunkyHS[] = {kSvisla, kLevaOdbocka, kLevyDolni, '\0'};

QString Text(const QByteArray& b) { return platform::FromCp1250(b); }
QString BezMezer(QString t) { return t.remove(QLatin1Char(' ')); }
QString Cislice(const QString& t)
{
    QString c;
    // Drops everything but ASCII digits, so "12 a3" gives "123"; isDigit alone would also accept
    // digits of other scripts.
    for (QChar z : t)
        if (z.isDigit() && z.unicode() < 128)
            c += z;
    return c;
}
// Blanks, │ and line ends left out, the letters a-z upper-cased.
QString BunkaLesnihoTypu(const QByteArray& b)
{
    QString t;
    for (QChar z : Text(b))
        if (z != QLatin1Char(' ') && z != QLatin1Char('\r') && z != QLatin1Char('\n'))
            t += (z >= QLatin1Char('a') && z <= QLatin1Char('z')) ? z.toUpper() : z;
    return t;
}

void CtiLesniTypy(TCteni& c, TPrectene& p)
{
    char z = 0;
    c.PreskocPoRadek(OddelovacZahlaviPrehledu());
    c.Do(kSvislaText, z); // the first │ of the next line
    for (;;) {
        std::array<QString, forest::kPocetSloupcuPhs> radek;
        c.Do(kSvislaText, z); // the blank first column
        int sloupec = 0;
        for (;;) {
            // After a row's last │ this reads across the line end to the next line's first
            // character. A │ there is thereby already consumed, which is why the next row starts
            // straight at its blank column; a ├ ends the table.
            const QByteArray bunka = c.Do(kSvislaNeboOdbocka, z);
            if (bunka.contains('\r') || bunka.contains('\n'))
                break; // the line's end
            // Surplus cells are read to keep the position right but not stored; missing ones stay
            // empty.
            if (sloupec < forest::kPocetSloupcuPhs)
                radek[size_t(sloupec)] = BunkaLesnihoTypu(bunka);
            ++sloupec;
            if (z == kLevaOdbocka)
                break;
        }
        p.LesniTypy.push_back(radek);
        if (z == kLevaOdbocka)
            return;
    }
}

void CtiRadkyHS(TCteni& c, TPrectene& p)
{
    char z = 0;
    // CtiLesniTypy stopped just behind the ├, in the middle of this line.
    c.Radek();           // the rest of the separator line
    c.Do(kSvislaText, z); // the │ of the next line
    for (;;) {
        const qint32 cislo = dialogs::DigitsToInt(Text(c.Do(kSvislaText, z)));
        std::array<QString, forest::kPocetSloupcuPhs> bunky;
        int sloupec = 0;
        for (;;) {
            // The piece behind the last │ is only the line end; it stops at ├ when another row
            // follows or at └ when the table ends, and is not stored.
            const QString bunka = Cislice(Text(c.Do(kKonceBunkyHS, z)));
            if (z != kSvisla)
                break;
            if (sloupec < forest::kPocetSloupcuPhs)
                bunky[size_t(sloupec)] = bunka;
            ++sloupec;
        }
        p.RadkyHS.emplace_back(cislo, bunky);
        if (z == kLevyDolni)
            return;
        c.Radek();            // the rest of the separator line
        c.Do(kSvislaText, z); // the │ of the next row
    }
}

void CtiDreviny(TCteni& c, TPrectene& p)
{
    char z = 0;
    c.PreskocPoRadek(HorniOkrajDrevin());
    bool svislaPrectena = false;
    for (;;) {
        // Set when the previous line was followed directly by another one, with no separator
        // between them: the search for the line's end has then already taken this leading │.
        if (!svislaPrectena)
            c.Znak(); // the leading │
        // The only cell read with a length limit, so TDlouhaBunka can come from this table alone.
        const QString prvni = BezMezer(Text(c.Do(kSvislaText, z, kNejdelsiPrvniBunka))).toUpper();
        // A filled first cell opens a new row, an empty one continues the last. Lines "1 | A | BO"
        // and " | B | MD" become row 1 with category "AB" and species "BO, MD".
        if (!prvni.isEmpty())
            p.Dreviny.push_back({dialogs::DigitsToInt(prvni), {}, {}});
        else if (p.Dreviny.empty())
            throw TBezCislaRadku{};
        TRadekDrevin& r = p.Dreviny.back();
        r.Kategorie += BezMezer(Text(c.Do(kSvislaText, z)));
        const QString dreviny = BezMezer(Text(c.Do(kSvislaText, z)));
        if (!dreviny.isEmpty())
            r.Dreviny += (r.Dreviny.isEmpty() ? QString() : QStringLiteral(", ")) + dreviny;
        c.Do(kKonceBunkyHS, z);
        svislaPrectena = z == kSvisla;
        if (z == kLevaOdbocka)
            c.Radek();
        else if (z == kLevyDolni)
            return;
    }
}

template <class T>
T* Novy(forest::TLesniMnozina& sada, int poradi)
{
    auto* prvek = new T;
    // Elements are named by their position from 1, before they join the set; the caller fills in
    // the fields afterwards through the returned pointer.
    prvek->SetName(QString::number(poradi));
    sada.SetNextElement(prvek);
    return prvek;
}

void Prevezmi(forest::TCiselVardo& k, const TPrectene& p, bool lesniTypy, bool radkyHS, bool dreviny)
{
    // Each chosen set is emptied first, so the import replaces rules and does not merge them; a
    // table read without rows leaves its set empty. A set the container lacks is skipped.
    if (lesniTypy && k.LesTypPhs()) {
        k.LesTypPhs()->Vyprazdni();
        for (size_t i = 0; i < p.LesniTypy.size(); ++i)
            Novy<forest::TLesTypPhs>(*k.LesTypPhs(), int(i) + 1)->SlLesTyp = p.LesniTypy[i];
    }
    if (radkyHS && k.HospSoubPhs()) {
        k.HospSoubPhs()->Vyprazdni();
        for (size_t i = 0; i < p.RadkyHS.size(); ++i) {
            auto* r = Novy<forest::THospSoubPhs>(*k.HospSoubPhs(), int(i) + 1);
            r->CisRad1 = p.RadkyHS[i].first;
            r->SlHospSoub = p.RadkyHS[i].second;
        }
    }
    if (dreviny && k.DrKtgPhs()) {
        k.DrKtgPhs()->Vyprazdni();
        for (size_t i = 0; i < p.Dreviny.size(); ++i) {
            auto* d = Novy<forest::TDrKtgPhs>(*k.DrKtgPhs(), int(i) + 1);
            d->CisRadku = p.Dreviny[i].Cislo;
            d->Ktg_ZvlSt = p.Dreviny[i].Kategorie;
            d->ZkrDrev = p.Dreviny[i].Dreviny;
        }
    }
}

} // namespace

bool NactiPhsPom(forest::TCiselVardo& kontejner, const QByteArray& obsah, const QString& adresarPHS)
{
    TCteni c(obsah);
    TPrectene p;
    int hotovo = 0; // the blocks read whole
    try {
        CtiLesniTypy(c, p);
        hotovo = 1;
        CtiRadkyHS(c, p);
        hotovo = 2;
        CtiDreviny(c, p);
    } catch (const TDlouhaBunka&) {
        // The import stops there with what it read.
        Prevezmi(kontejner, p, true, hotovo >= 1, true);
        platform::Ui().Warn(QStringLiteral("V souboru PHS.POM je první buňka řádku delší než 200 znaků, načítání skončilo."));
        // Nothing has been passed to Prevezmi yet, so the container is unchanged here and in the
        // next handler.
        return false;
    } catch (const TKonecSouboru&) {
        platform::Ui().Warn(QStringLiteral("Soubor PHS.POM končí předčasně, PHS zůstává, jak byl."));
        return false;
    } catch (const TBezCislaRadku&) {
        platform::Ui().Warn(
            QStringLiteral("První řádek tabulky dřevin a kategorií v PHS.POM nemá číslo řádku, PHS zůstává, jak byl."));
        return false;
    }
    // From here on the three sets are already replaced; a failure in TAB_HS below returns false
    // but does not bring the old rules back.
    Prevezmi(kontejner, p, true, true, true);
    if (forest::TCisHsMN* zasahy = kontejner.CisHs()) {
        try {
            NactiZasahyZTabHS(*zasahy, adresarPHS);
        } catch (const std::exception& e) {
            platform::Ui().Warn(QStringLiteral("Zásahy nelze načíst z TAB_HS: ") + QString::fromUtf8(e.what()));
            return false;
        }
    }
    return true;
}

bool NactiPhsPomDoEditoru(forest::TCiselVardo& kontejner, const QString& adresarPHS)
{
    QFile soubor(platform::ResolveInDir(adresarPHS, QStringLiteral("PHS.POM")));
    if (!soubor.open(QIODevice::ReadOnly)) {
        platform::Ui().Warn(QStringLiteral("Soubor %1 nelze otevřít.").arg(soubor.fileName()));
        return false;
    }
    return NactiPhsPom(kontejner, soubor.readAll(), adresarPHS);
}

} // namespace jastrel
