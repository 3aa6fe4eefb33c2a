#pragma once
// The area table (plochová tabulka) of a compartment or of a set of
// compartments, drawn on a landscape page of the printer or on a preview
// picture: the heading, a block of rows per stand, the compartment total
// and the summary row.
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace platform::print {
class TCanvas;
}
namespace forest {
class TOddeleni;
}
namespace platform::office {
class TRtfDocument;
}

namespace brandul::areas {

class TSumarLHC;

// The binding margin and page feeds of the print modes 0 to 4.
struct TStranaTabulky {
    bool sirokyOkraj = false; // E0 from 2.0 cm
    bool bezPosuvu = false;   // no page feed after the page
};
TStranaTabulky StranaTabulky(int rezim, int strana);

struct TVolbyTabulky {
    bool sloupecPorostu = false;  // ChTiskPor "Tisknout porost"
    bool radekMajitele = false;   // ChTiskMajit "Tisknout majitele"
    bool majitelVRadku = false;   // ChTiskMajVRad "Tisknout majitele v každém řádku"
    QString font = QStringLiteral("Arial CE");
    int rezim = 4;                // ComboBox1
    double sx = 1, sy = 1;        // EdSirka, EdVyska
    int jazyk = 0;                // 0 Czech, 2 English, other: no texts
};

// The column edges E0 … E27 of a page of width W.
std::vector<int> SloupceTabulky(int W, const TVolbyTabulky& volby, bool sirokyOkraj);

// A record of the work table: the fields that a row names, by field name
// (the names of the area table's work tables, any letter case).
struct TZaznamTabulky {
    std::vector<std::pair<QString, QVariant>> pole;
    TZaznamTabulky& Pole(const char* jmeno, const QVariant& hodnota)
    {
        pole.emplace_back(QString::fromLatin1(jmeno), hodnota);
        return *this;
    }
};

struct TPlochaTabulky {
    platform::print::TCanvas* canvas = nullptr; // none: rows laid out for `zaznam` only, nothing drawn
    int W = 0, H = 0;
    bool naTiskarnu = false;
    int vyskaObrazovky = 0;            // the preview's page height
    std::function<void()> novaStranka; // the printer's page feed
    platform::office::TRtfDocument* rtf = nullptr; // receives one line per row
    std::function<void(const TZaznamTabulky&)> zaznam; // receives one work-table record per row
};

class TPlochovaTabulka {
public:
    TPlochovaTabulka(TPlochaTabulky plocha, TVolbyTabulky volby);
    // One compartment; `strana` runs on across calls.
    void KresliOddeleni(forest::TOddeleni& oddeleni, int& strana);
    // The summary of a set of compartments.
    void KresliSumar(const TSumarLHC& sumar, int& strana);
    long Texty() const { return texty_; }
    long Cary() const { return cary_; }

private:
    class TKresleni;
    TPlochaTabulky plocha_;
    TVolbyTabulky volby_;
    long texty_ = 0;
    long cary_ = 0;
    QSet<QString> nahlasenaVyuziti_; // the wrong land uses this table has reported
};

} // namespace brandul::areas
