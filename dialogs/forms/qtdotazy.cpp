#include "dialogs/forms/qtdotazy.h"

#include "dialogs/forms/databaseforms.h"
#include "dialogs/forms/questionforms.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTableView>

namespace dialogs {

TOdpovedDotazu TDotazyQt::AnoNe(const TDotazAnoNe& dotaz)
{
    TdotazF1 form(parent_);
    form.setWindowTitle(dotaz.Titulek);
    form.Label1->setText(dotaz.Radek1);
    form.Label2->setText(dotaz.Radek2);
    form.Label3->setText(dotaz.Radek3);
    form.ButAnoVsem->setVisible(dotaz.SOdpovediProVsechny);
    form.ButNeVsem->setVisible(dotaz.SOdpovediProVsechny);
    if (dotaz.VychoziAno)
        form.SetActiveControl(form.OKBtn);
    form.exec();
    return {form.Potvrzeno, form.ProVsechny};
}

bool TDotazyQt::Text(TDotazText& dotaz)
{
    TFdotazZad form(parent_);
    form.setWindowTitle(dotaz.Titulek);
    form.Label1->setText(dotaz.Label1);
    form.Label2->setText(dotaz.Label2);
    form.Edit1->setText(dotaz.Edit1);
    form.Label3->setText(dotaz.Label3);
    form.Label4->setText(dotaz.Label4);
    form.Edit2->setText(dotaz.Edit2);
    for (QWidget* w : std::initializer_list<QWidget*>{form.Label3, form.Label4, form.Edit2})
        w->setVisible(dotaz.SDruhymTextem);
    form.CheckBox1->setVisible(dotaz.SeZaskrtnutim);
    form.CheckBox1->setText(dotaz.TextZaskrtnuti);
    form.CheckBox1->setChecked(dotaz.Zaskrtnuto);
    form.exec();
    if (!form.Potvrzeno)
        return false;
    dotaz.Edit1 = form.Edit1->text();
    dotaz.Edit2 = form.Edit2->text();
    dotaz.Zaskrtnuto = form.CheckBox1->isChecked();
    return true;
}

bool TDotazyQt::Prihlaseni(TPrihlaseni& prihlaseni)
{
    TFVybBase form(parent_);
    form.EAlias->setText(prihlaseni.Alias);
    form.EUserName->setText(prihlaseni.UserName);
    form.EPassword->setText(prihlaseni.Password);
    form.exec();
    if (!form.Potvrzeno)
        return false;
    prihlaseni = {form.EAlias->text(), form.EUserName->text(), form.EPassword->text()};
    return true;
}

bool TDotazyQt::VolbaLHC(TVolbaLHC& volba)
{
    TFVybLHCID form(parent_);
    form.ELHC_KOD->setText(QString::number(volba.LHC_KOD));
    form.ELHC_KOD_ID->setText(QString::number(volba.LHC_KOD_ID));
    form.exec();
    if (!form.Potvrzeno)
        return false;
    QString kod = form.ELHC_KOD->text();
    QString kodId = form.ELHC_KOD_ID->text();
    return PrevedVolbuLHC(kod, kodId, volba);
}

void TDotazyQt::VolbaODDID(TVolbaODDID& volba)
{
    TFVyODDID form(parent_);
    QStringListModel model(volba.ExistujiciID);
    model.setHeaderData(0, Qt::Horizontal, QStringLiteral("ODD_ID"));
    form.SetDataSource1(&model);
    form.LODD->setText(volba.Oddeleni);
    form.EODD_IDNove->setText(volba.NoveID);
    form.exec();
    volba.NoveID = form.EODD_IDNove->text();
}

bool TDotazyQt::UkonceniTransakce()
{
    TFUkonTrans form(parent_);
    form.exec();
    return form.Potvrzeno;
}

} // namespace dialogs
