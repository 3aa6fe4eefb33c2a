#pragma once
// What the report commands share: the work directory of the unit, the
// installation's directories (report forms, workbook templates), the
// heading texts of the unit and the progress line of the main window.
#include <QString>

#include <functional>

class QLineEdit;

namespace forest {
class TLesniCelek;
class TLHC;
} // namespace forest

namespace brandul {

class TFVybHkPt;

namespace reports {

// <data>/vypocty of the unit.
QString AdresarVypoctu(const forest::TLesniCelek& celek);
// <data>/vypocty/<soubor>.
QString CestaVypoctu(const forest::TLesniCelek& celek, const QString& soubor);

// Where the report forms (*.pts), "sablony" and "sablonyKnih" lie: the
// program's directory unless a test names another.
QString AdresarInstalace();
void NastavAdresarInstalace(const QString& adresar);
QString AdresarSablon();
QString AdresarSablonKnih();

// "LHC " + code + " " + name; "Platnost: " + from + " - " + to.
QString TextLHC(const forest::TLHC* lhc);
QString TextPlatnosti(const forest::TLHC* lhc);

// The unit of the window; throws with a Czech message when none is open.
forest::TLesniCelek& CelekOkna(TFVybHkPt& okno);

// While it lives, Edit1 is shown and is the unit's progress line; at its
// end the line is cleared and hidden, or left showing `zaver` when one is
// set; a computation that raises leaves it shown.
class TPrubehVOkne {
public:
    explicit TPrubehVOkne(TFVybHkPt& okno);
    ~TPrubehVOkne();
    TPrubehVOkne(const TPrubehVOkne&) = delete;
    TPrubehVOkne& operator=(const TPrubehVOkne&) = delete;
    // The progress line as a function (the report sets' own progress).
    std::function<void(const QString&)> Radka() const;
    void Zaver(const QString& text) { zaver_ = text; }

private:
    TFVybHkPt& okno_;
    QLineEdit* edit_;
    int vyjimky_;
    QString zaver_;
};

} // namespace reports
} // namespace brandul
