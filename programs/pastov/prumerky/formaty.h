#pragma once
// The caliper text layouts and their conversion into "$" records, the one
// form in which caliper data enter the notebook:
//   1 "$" records, 2 list export with a KRUH section (a line a tree),
//   3 list export with diameter-class tables, 4 tab-separated report
//   "sestava", 5 Vornask report; 0 not recognised, 6 empty.
// A file may hold several stands; each is found, identified and converted
// on its own.
#include <QString>
#include <QStringList>

#include <vector>

namespace pastov::prumerky {

enum EFormat : int { kJina = 0, kZakladni = 1, kJednotlive = 2, kSouhrn = 3, kSestava = 4, kVornask = 5, kPrazdny = 6 };

// The test word of a format ("jina", "zakl", …), or its number for 4 and 5.
QString SlovoFormatu(int format);

int UrciFormat(const QStringList& radky);

// One stand of a file.
struct TInfoData {
    int Prvni = 0;    // its first line (first row for formats 4 and 5)
    int Posledni = 0; // its last line or row
    int Druh = kJina;
    QString Id1, Id2, Id3;
    QString Plocha;
    QString Datum;
    bool Smiseny = false;   // a "$" stand holding lines of other kinds
    bool Duplicitni = false; // repeats its neighbour's identification
};

// The converter: the lines of a file, of the stand being converted and the
// records converted, with the stands found.
class TPrevodnik {
public:
    QStringList Soubor;  // the file's lines; after PrevedPorosty its records
    QStringList Vstup;   // the lines of the stand being converted
    QStringList Zaznamy; // the records just converted
    std::vector<TInfoData> Porosty;
    int Format = kJina;
    // Of the last class table converted (format 3): its width and the
    // smallest class centre (1000: none).
    int SirkaTridy = 0;
    double NejmensiStred = 1000;

    void NajdiPorosty(const QStringList& radky);
    // The file (Windows-1250) into the input list, converted: formats 1 to
    // 3 whole, 4 and 5 their first stand. False when it cannot be read.
    bool NactiSoubor(const QString& soubor);
    // Every stand of the file list converted; the file list then holds the
    // records one stand after another, each stand pointing at its own.
    void PrevedPorosty();
    // The class layout of the last format-3 file, when it gave one (width
    // 1 to 4, a centre below 1000): for the notebook's diameter classes.
    bool TridyZeSouhrnu(int& sirka, double& prvni) const;

    void PrevedZakladni();
    void PrevedJednotlive();
    void PrevedSouhrn();
    void PrevedSestavu(const TInfoData& porost);
    void PrevedVornask(const TInfoData& porost);

private:
    struct TRadekSestavy {
        QString Popis, Hodnota, Hodnota2;
        bool MaHodnotu2 = false;
    };
    void NajdiPorostySestavy(const QStringList& radky);
    void NajdiPorostyVornask(const QStringList& radky);
    void NajdiPorostyRadku(const QStringList& radky);
    void OznacDuplicity();
    void PrevedPorost(const TInfoData& porost);

    std::vector<TRadekSestavy> sestava_;
    std::vector<QStringList> vornask_;
};

// Reads a text file in Windows-1250 as lines; false when it cannot be read.
bool NactiRadky(const QString& soubor, QStringList& radky);

} // namespace pastov::prumerky
