#include "dialogs/phspomwriter/phspomwriter.h"

#include "dialogs/phspom/phspomframe.h"

#include "forest/codelists/ciselvardo.h"
#include "platform/fs/atomicfile.h"
#include "platform/fs/paths.h"
#include "platform/text/codepage.h"
#include "platform/ui/interaction.h"

namespace dialogs {
namespace {

using namespace phspom;

// The members of a rule set of the given class, in set order.
template <class T>
QList<const T*> Prvky(forest::TLesniMnozina* sada)
{
    QList<const T*> prvky;
    for (int i = 0; sada && i < sada->GetCount(); ++i)
        if (const auto* prvek = dynamic_cast<const T*>(sada->GetElement(i)))
            prvky << prvek;
    return prvky;
}

// Texts are written as the program holds them, in code page 1250.
QByteArray Bajty(const QString& text) { return platform::ToCp1250(text); }

// Blanks in front up to n characters; a longer text is written whole.
QByteArray Vlevo(const QByteArray& text, int n) { return QByteArray(qMax(0, n - int(text.size())), ' ') + text; }
QByteArray Vlevo(const QString& text, int n) { return Vlevo(Bajty(text), n); }
QByteArray Vlevo(qint32 cislo, int n) { return Vlevo(QByteArray::number(cislo), n); }
// Blanks behind up to n characters.
QByteArray Vpravo(const QByteArray& text, int n) { return text + QByteArray(qMax(0, n - int(text.size())), ' '); }

// The cells, each opened by │, and the closing │.
QByteArray Bunky(const QList<QByteArray>& bunky)
{
    QByteArray s;
    for (const QByteArray& b : bunky)
        s += kSvisla + b;
    return s + kSvisla;
}

class TSestava {
public:
    void Radek(const QByteArray& radek = {}) { obsah_ += radek + "\r\n"; }
    const QByteArray& Obsah() const { return obsah_; }

private:
    QByteArray obsah_;
};

// The age whose intervention the 1-based cell j shows: 3, 8, 13, ..., 208.
qint32 VekBunky(int j) { return 5 * j - 2; }

void ZapisZasahy(TSestava& s, forest::TCisHsMN* sady)
{
    const QList<int> sloupce = SloupceZasahu();
    s.Radek("           Pestebni a tezebni zasahy na jednotlivych hospodarskych souborech");
    s.Radek();
    s.Radek(Linka(kLevyHorni, QList<int>{5, 7} + Opakuj(21, 9), QByteArray(1, kHorniOdbocka), kPravyHorni));
    // The decades, spaced as the report has always shown them.
    s.Radek(Bunky({"hosp.", " forma ", "    1    ", "    2    ", "    3    ", "    4    ", "    5    ",
                   "    6    ", "    7    ", "    8    ", "    9    ", "    10   ", "    11   ", "    12   ",
                   "    13   ", "   14    ", "   15    ", "   16    ", "   17    ", "    18   ", "   19    ",
                   "   20    ", "   21    "}));
    s.Radek(Bunky(QList<QByteArray>{"soub.", "hosp.zp"} + QList<QByteArray>(42, "    ")));
    for (const forest::TCisHs* hs : Prvky<forest::TCisHs>(sady)) {
        s.Radek(OddelovacZasahu());
        QList<QByteArray> bunky{Vlevo(hs->CISLO_HS, 5), Vlevo(hs->HOSP_ZP, 4) + "   "};
        for (int j = 1; j <= 42; ++j)
            bunky << Vlevo(hs->ZasahProVek(VekBunky(j)), 4);
        s.Radek(Bunky(bunky));
    }
    s.Radek(Linka(kLevyDolni, sloupce, QByteArray(1, kDolniOdbocka), kPravyDolni));
    s.Radek();
}

void ZapisPrehled(TSestava& s, forest::TLesTypPhsMN* lesniTypy, forest::THospSoubPhsMN* radky)
{
    const QList<int> sloupce = SloupcePrehledu();
    s.Radek("                            Prehled hospodarskych souboru");
    s.Radek(Linka(kLevyHorni, {11, 9, 19, 19, 19, 14, 9, 9}, QByteArray(1, kHorniOdbocka), kPravyHorni));
    s.Radek(Bunky({"Stanovistni", "extremni ", "    exponovana     ", "      kysela       ", "       zivna       ",
                   "   oglejena   ", "podmacena", "  luzni  "}));
    s.Radek(Bunky({"   rada    ", " J,X,Y,Z ", "    C/W/,N,A,F     ", "      M,K,I        ", "       S,B,H,D     ",
                   "    V,O,P,Q   ", "  T,G,R  ", "   L,U   "}));
    s.Radek(OddelovacZahlaviPrehledu());
    for (const forest::TLesTypPhs* typy : Prvky<forest::TLesTypPhs>(lesniTypy)) {
        QList<QByteArray> bunky{QByteArray(11, ' ')};
        for (const QString& typ : typy->SlLesTyp)
            bunky << Vlevo(typ, 4);
        s.Radek(Bunky(bunky));
    }
    for (const forest::THospSoubPhs* radek : Prvky<forest::THospSoubPhs>(radky)) {
        s.Radek(Linka(kLevaOdbocka, sloupce, QByteArray(1, kKriz), kPravaOdbocka));
        QList<QByteArray> bunky{Vlevo(radek->CisRad1, 6) + "     "};
        for (const QString& soubor : radek->SlHospSoub)
            bunky << Vlevo(soubor, 4);
        s.Radek(Bunky(bunky));
    }
    s.Radek(Linka(kLevyDolni, sloupce, QByteArray(1, kDolniOdbocka), kPravyDolni));
    s.Radek();
}

// The next piece of a ","-separated list for a column: the whole rest when
// it is shorter than `mez`; else the part before the last "," among its first
// mez - 1 characters (the comma dropped); else its first mez - 2 characters.
QByteArray DalsiKus(QByteArray& zbytek, int mez)
{
    QByteArray kus;
    if (zbytek.size() < mez) {
        kus = zbytek;
        zbytek.clear();
    } else if (const qsizetype carka = zbytek.left(mez - 1).lastIndexOf(','); carka >= 0) {
        kus = zbytek.left(carka);
        zbytek.remove(0, carka + 1);
    } else {
        kus = zbytek.left(mez - 2);
        zbytek.remove(0, mez - 2);
    }
    return kus;
}

void ZapisDrevinyAKategorie(TSestava& s, forest::TDrKtgPhsMN* pravidla)
{
    const QList<int> sloupce = SloupceDrevin();
    s.Radek("       Dreviny  a  kategorie  pro jednotlive kolonky  prehledu hosp. souboru");
    s.Radek(HorniOkrajDrevin());
    const QList<const forest::TDrKtgPhs*> prvky = Prvky<forest::TDrKtgPhs>(pravidla);
    for (qsizetype i = 0; i < prvky.size(); ++i) {
        if (i > 0)
            s.Radek(Linka(kLevaOdbocka, sloupce, QByteArray(1, kKriz), kPravaOdbocka));
        QByteArray kategorie = Bajty(prvky[i]->Ktg_ZvlSt);
        QByteArray dreviny = Bajty(prvky[i]->ZkrDrev);
        QByteArray cislo = QByteArray::number(prvky[i]->CisRadku);
        do {
            const QByteArray kusKategorii = DalsiKus(kategorie, 30);
            const QByteArray kusDrevin = DalsiKus(dreviny, 135);
            s.Radek(Bunky({Vlevo(cislo, 2), Vlevo(kusKategorii, 29), Vpravo(kusDrevin, 134)}));
            cislo.clear(); // continuation lines leave the number empty
        } while (!kategorie.isEmpty() || !dreviny.isEmpty());
    }
    s.Radek(Linka(kLevyDolni, sloupce, QByteArray(1, kDolniOdbocka), kPravyDolni));
}

} // namespace

QByteArray ObsahPhsPom(const forest::TCiselVardo& kontejner)
{
    TSestava s;
    ZapisZasahy(s, kontejner.CisHs());
    ZapisPrehled(s, kontejner.LesTypPhs(), kontejner.HospSoubPhs());
    ZapisDrevinyAKategorie(s, kontejner.DrKtgPhs());
    return s.Obsah();
}

bool UlozPhsPom(const forest::TCiselVardo& kontejner, const QString& phsDir)
{
    try {
        platform::WriteFileAtomically(platform::ResolveInDir(phsDir, QStringLiteral("PHS.POM")), ObsahPhsPom(kontejner));
    } catch (const platform::FileError&) {
        platform::Ui().Warn(QStringLiteral(" PHS.POM ponechán původní."));
        return false;
    }
    return true;
}

} // namespace dialogs
