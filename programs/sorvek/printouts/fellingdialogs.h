#pragma once
// The maximum-felling dialog "Vstupní dialog pro záznam maximální výše
// těžeb" and the felling summary form that previews table 7.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;

namespace forest {
class TLesniCelek;
}

namespace sorvek {

class TSestavy;

// What OK stores: the two felling texts typed, each an integer or 0, the
// maximum felling derived from them, the header written back through the
// unit's source. False with the Czech message when writing failed.
bool UlozMaximalniTezby(forest::TLesniCelek& celek, const QString& mytni, const QString& predmytni, QString& chyba);

class TFSorvekTez final : public QDialog {
public:
    // `tvUmistena`: the placed thinning felling of the total row of the
    // felling indicators.
    TFSorvekTez(QWidget* parent, forest::TLesniCelek& celek, double tvUmistena);
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;
    QLineEdit *E_Tez_Proc, *E_Norm_Pas, *E_LHC_IND_TO, *E_LHC_IND_TV, *E_LHC_Ind, *E_LHC_Max, *E_Etat, *E_MVYCH_DO40;

private:
    void FormShow();
    void OKBtnClick();
    forest::TLesniCelek& celek_;
    double tvUmistena_;
};

// "Těžební ukazatelé": table 7 on screen (FSorvekEt) after table 1's
// computed check.
void ZobrazTabulku7(TSestavy& s, QWidget* okno);

} // namespace sorvek
