#include "dialogs/species/thinning.h"

#include "dialogs/species/speciesgroups.h"
#include "dialogs/species/speciestables.h"
#include "platform/text/rounding.h"

#include <QStringList>

#include <array>

namespace dialogs {
namespace {

// kProcenta[category - 1][stocking - 7][decade index - 1]
constexpr std::array<std::array<std::array<int, 9>, 4>, 5> kProcenta = {{
    {{{0, 1, 2, 2, 2, 2, 2, 2, 2}, {0, 2, 3, 3, 2, 2, 2, 2, 2}, {0, 7, 4, 3, 3, 3, 3, 2, 2},
      {0, 14, 12, 11, 9, 8, 7, 6, 6}}},
    {{{10, 4, 4, 4, 3, 2, 2, 2, 2}, {29, 4, 4, 4, 4, 3, 3, 3, 2}, {38, 16, 7, 5, 4, 4, 3, 3, 3},
      {47, 24, 17, 12, 10, 8, 7, 6, 6}}},
    {{{4, 4, 5, 5, 4, 3, 3, 3, 2}, {6, 4, 6, 6, 5, 4, 3, 3, 3}, {14, 7, 7, 6, 6, 5, 4, 3, 3},
      {19, 15, 14, 12, 11, 10, 9, 8, 8}}},
    {{{0, 2, 1, 2, 2, 2, 1, 1, 1}, {0, 10, 4, 2, 2, 2, 2, 1, 1}, {0, 16, 13, 10, 6, 4, 2, 1, 1},
      {0, 21, 21, 18, 16, 13, 11, 10, 9}}},
    {{{0, 3, 3, 3, 3, 2, 2, 2, 2}, {0, 8, 3, 4, 3, 3, 2, 2, 2}, {0, 17, 9, 3, 3, 3, 2, 2, 2},
      {0, 26, 17, 12, 10, 8, 7, 6, 6}}},
}};

// Category of the table by the species' group; 0 for species without one.
int Kategorie(int skupina, int bonitaA, QChar pismenoLT)
{
    switch (skupina) {
    case 1:
    case 2:
        return 3;
    case 4:
    case 11:
        return 5;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        return 4;
    case 0:
    case 3:
    case 12:
        if (bonitaA != 0)
            return bonitaA > 23 ? 2 : 1;
        return QStringLiteral("BDGHLOPQRSTV").contains(pismenoLT) ? 2 : 1;
    default:
        return 0;
    }
}

// How a species with a small share changes the percentage.
enum class Uprava { Zadna, Tretina, Polovina, Dvojnasobek };

Uprava UpravaDreviny(int index)
{
    static const QStringList tretina = {"SM ", "SMP", "SMC", "SMS", "SMO", "SME", "SMX", "JD ", "JDO",
                                        "JDJ", "JDK", "JDV", "JDX", "DG ", "BO ", "BOC", "VJ ", "LMB",
                                        "BOP", "BOX", "BL ", "MD ", "MDX", "JX ", "OR ", "ORC"};
    static const QStringList polovina = {"DB ", "DBS", "DBZ", "DBC", "DBP", "DBB", "DBX", "CER", "BK ", "HB ",
                                         "JV ", "KL ", "BB ", "JVJ", "JVX", "JS ", "JSA", "JSU", "JL ", "JLH",
                                         "JLV", "LTX", "LP ", "LPV", "LPS", "OL ", "OLS", "OLZ", "TP ", "TPC"};
    static const QStringList dvojnasobek = {"AK ", "BR ", "BRP", "JR ", "BRK", "MK ", "TR ",
                                            "STR", "HR ", "JB ", "OS ", "JIV", "VR "};
    if (index < 1 || index > kSpeciesIndexCount)
        return Uprava::Zadna;
    const QString kod = QLatin1String(TabulkaDrevin()[index - 1].Kod);
    if (tretina.contains(kod))
        return Uprava::Tretina;
    if (polovina.contains(kod))
        return Uprava::Polovina;
    if (dvojnasobek.contains(kod))
        return Uprava::Dvojnasobek;
    return Uprava::Zadna;
}

} // namespace

int TabulkaProcentaTV(int kategorie, int zakmeneni, int decenium)
{
    if (kategorie < 1 || kategorie > 5 || zakmeneni < 7 || decenium < 1)
        return 0;
    if (zakmeneni > 10)
        zakmeneni = 10;
    if (decenium > 9)
        decenium = 9;
    return kProcenta[kategorie - 1][zakmeneni - 7][decenium - 1];
}

int SpoctiProcentoTV(const QString& kodDreviny, int zakmeneni, int vek, QChar pismenoLT, int bonitaA,
                     double zbytekPodilu, double podil)
{
    const int kategorie = Kategorie(SkupinaDreviny(kodDreviny), bonitaA, pismenoLT);
    int procento = 99;
    if (kategorie != 0) {
        int decenium = vek / 10 - 1;
        int zbytek = vek % 10;
        if (zakmeneni > 10)
            zakmeneni = 10;
        if (decenium > 9) {
            decenium = 9;
            zbytek = 10;
        } else if (decenium <= 0) {
            decenium = 1;
            zbytek = 0;
        }
        const int vazene = TabulkaProcentaTV(kategorie, zakmeneni, decenium) * (10 - zbytek)
                           + TabulkaProcentaTV(kategorie, zakmeneni, decenium + 1) * zbytek;
        procento = static_cast<int>(platform::RoundHalfEven(vazene / 10.0));
    }
    if (procento > 0 && podil < 25 && zbytekPodilu > 75) {
        switch (UpravaDreviny(IndexDreviny(kodDreviny))) {
        case Uprava::Tretina:
            procento /= 3;
            break;
        case Uprava::Polovina:
            procento /= 2;
            break;
        case Uprava::Dvojnasobek:
            procento *= 2;
            break;
        case Uprava::Zadna:
            break;
        }
        if (procento > 100)
            procento = 100;
    }
    return procento;
}

} // namespace dialogs
