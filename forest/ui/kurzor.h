#pragma once
// What the data-entry controls ask of the cursor-movement rules and field
// actions, and the shared state of the controls.
//
// A control is known to the rules by its key: the control's object name, or
// for a grid column the grid's name, "#" and the column's property name.
// Until a program installs its rules (pravidla.h), no rules exist: every
// control moves by its default (a grid to its next column).
#include <QString>

class QWidget;

namespace forest::ui {

// The jump target that says "no rule exists for this key".
inline const QString kBezPravidel = QStringLiteral("PohybKurzoru=nil");

class TPravidlaKurzoru {
public:
    virtual ~TPravidlaKurzoru() = default;
    enum class TPruchod { PredAkcemi, Bezny };
    // The key of the control that receives the cursor; empty: stay;
    // kBezPravidel: no rule exists for the key (the default of the ordinary
    // pass; the pass before the actions gives empty by default).
    virtual QString CilSkoku(const QString& klic, TPruchod pruchod);
    // Each returns whether any action ran.
    virtual bool ProvedAkcePoEntruIhned(const QString& klic);
    virtual bool ProvedAkcePoEntru(const QString& klic);
    virtual bool ProvedAkcePoExitu(const QString& klic);
};

// The rules in force (by default the empty ones above).
TPravidlaKurzoru& PravidlaKurzoru();
// Installs rules (not owned; nullptr restores the empty ones).
void SetPravidlaKurzoru(TPravidlaKurzoru* pravidla);

// Moves the focus to the control of the key within the form: the first
// widget of that object name in any letter case (the form, then its
// components in order; a label of that name is reported and passed over);
// a hidden one is shown. For "GRID#PROP" the grid goes to the row of its
// set's current element and the column of that property. With `rozbalit` a
// combo box opens its list. An empty key or an unknown control leaves the
// focus where it is.
void PresunKurzor(QWidget* formular, const QString& cil, bool rozbalit);

// Runs the exit handling of a grid or single field as if the focus had
// left it (the editor calls it before saving or switching records); other
// controls are ignored.
void VyvolejOpusteni(QWidget* ovladac);

// Layout helpers of forms built in code.
int StredOvladace(const QWidget& ovladac);                // left + width / 2
void NastavStredOvladace(QWidget& ovladac, int x);        // left := x − width / 2
void UmistiPod(QWidget& ovladac, const QWidget& jiny);     // top := other's bottom

// The key of the data-entry control that was left last (the editor's
// colour button toggles that cell's mark). Empty at start.
QString& PosledniOpusteneOkynko();
// Whether the compartment selector asks before saving; false at start.
bool& PtatSeNaUkladani();
// False only while a table-bound combo box posts its record; other forms
// skip their field-change handlers meanwhile. True at start.
bool& PovolitUdalostiTabulek();

} // namespace forest::ui
