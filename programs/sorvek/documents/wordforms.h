#pragma once
// The windows of the Word output: "Nastavení výstupů do dokumentu MS Word"
// (the check list of the 18 outputs and the two options, stored in
// Sorvek.ini) and the progress window "MS Word" with "Přeruš".
#include "programs/sorvek/documents/word.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;

namespace sorvek {

class TFWordOle final : public QDialog {
public:
    explicit TFWordOle(QWidget* parent);
    // The controls from and into the settings.
    void Nastav(const TNastaveniWordu& n);
    TNastaveniWordu Nastaveni() const;
    // Where "Uložit nastavení" stores them.
    QString SorvekIni;
    QLabel* LabWVersion;
    QCheckBox *CheckBox1, *CBVisible;
    QListWidget* CheckListBox1;
};

class TFInfo final : public QDialog {
public:
    explicit TFInfo(QWidget* parent);
    QLabel *Label1, *Label2, *Label4;
    bool PrerusitZapis = false;
};

// "Dokumenty Word" with the settings of `nastaveni`, the progress shown.
void DokumentyWord(TSestavy& s, TFWordOle& nastaveni);

} // namespace sorvek
