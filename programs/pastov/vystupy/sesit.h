#pragma once
// The result workbook of a stand: sheet "Prumerkovaci zapisnik" with the
// diameter-class notebook of every species (three columns a species),
// sheet "Souhrn" with the summary grid.
#include "programs/pastov/core/porost.h"

#include "platform/office/workbook.h"

#include <QStringList>

#include <vector>

namespace pastov {

struct TObsahSesitu {
    const TManualy225* Porost = nullptr;
    // The notebook's class layout: width, first mid-diameter, classes.
    int SirkaTlSt = 4;
    double PrvniTlSt = 10;
    int PocTlStForm = 21;
    QString Plocha;      // the summary's area edit
    QString Zakmeneni;   // its stocking edit
    std::vector<QStringList> Mrizka; // the summary grid, header row first
};

platform::office::TWorkbook VyplnSesit(const TObsahSesitu& obsah);

// The proposed file: the directory of the last workbook (the program
// directory at first), the stand key text without "/" and ".xlsx".
QString NavrhSesitu(const QString& adresarSesitu, const QString& adresarProgramu, const QString& kodPorostu);

} // namespace pastov
