#pragma once
// The text styles of the GIS texts, read from Styly.txt: blocks of
// KEY=VALUE lines between "[STYL]" and "[END]". A style whose integer value
// does not read is reported ("Styly.txt, řádek N: …", once a process) and
// left out; the other styles load.
#include "framework/kernel/element.h"
#include "framework/kernel/entity.h"

namespace quindar::map {

class TTextStyle : public framework::TOwnerElement {
    VARDO_CLASS(TTextStyle, TOwnerElement)
public:
    qint32 Druh = 0;
    quint8 Rezim = 0;
    quint8 Font = 0;
    double Vyska = 0;
    double Sirka = 0;
    double Sklon = 0; // degrees
    double Rozestupy = 0;
    qint32 Barva = 0;
    qint32 DruhCary = 0;
    double SilaPera = 0; // millimetres on paper
};

class TTextStyles : public framework::TOwnerEntity {
    VARDO_CLASS(TTextStyles, TOwnerEntity)
public:
    QString GetFileName() const { return fileName_; }
    // Loads the file (a missing file leaves the list as it is).
    void SetFileName(const QString& fileName);
    // The first style of that kind; nullptr when there is none.
    TTextStyle* FindStyle(qint32 druh);
    TTextStyle* Style(int index);

private:
    QString fileName_;
};

} // namespace quindar::map
