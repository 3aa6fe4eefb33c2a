#include "dialogs/forms/databaseforms.h"

#include "dialogs/questions/questions.h"
#include "platform/ui/interaction.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace dialogs {
namespace {

// Labels and edits in two columns over a row of buttons.
void PolozFormular(QDialog* form, const QList<QPair<QLabel*, QLineEdit*>>& rows,
                   const QList<QPushButton*>& buttons)
{
    auto* grid = new QGridLayout;
    for (int i = 0; i < rows.size(); ++i) {
        grid->addWidget(rows[i].first, i, 0);
        grid->addWidget(rows[i].second, i, 1);
    }
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    for (QPushButton* b : buttons)
        buttonRow->addWidget(b);
    buttonRow->addStretch();
    auto* layout = new QVBoxLayout(form);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttonRow);
}

void BezRamecku(QLineEdit* edit) { edit->setFrame(false); }

} // namespace

TFVybBase::TFVybBase(QWidget* parent) : TPotvrzovaciForm(parent)
{
    setObjectName(QStringLiteral("FVybBase"));
    setWindowTitle(QStringLiteral("Vyběr database LHP :"));
    Label3 = NewLabel(QStringLiteral("Label3"), QStringLiteral("ALIAS :"));
    EAlias = NewEdit(QStringLiteral("EAlias"));
    Label1 = NewLabel(QStringLiteral("Label1"), QStringLiteral("USER NAME :"));
    EUserName = NewEdit(QStringLiteral("EUserName"));
    Label2 = NewLabel(QStringLiteral("Label2"), QStringLiteral("PASSWORD :"));
    EPassword = NewEdit(QStringLiteral("EPassword"));
    EPassword->setEchoMode(QLineEdit::Password);
    for (QLineEdit* e : {EAlias, EUserName, EPassword})
        BezRamecku(e);
    ButOK = NewButton(QStringLiteral("ButOK"), QStringLiteral("OK"));
    ButStorno = NewButton(QStringLiteral("ButStorno"), QStringLiteral("Storno"));
    PolozFormular(this, {{Label3, EAlias}, {Label1, EUserName}, {Label2, EPassword}}, {ButOK, ButStorno});
    resize(544, 184);
    connect(ButOK, &QPushButton::clicked, this, &TFVybBase::ButOKClick);
    connect(ButStorno, &QPushButton::clicked, this, &TFVybBase::ButStornoClick);
}

void TFVybBase::ButOKClick()
{
    Potvrzeno = true;
    accept();
}

void TFVybBase::ButStornoClick()
{
    Potvrzeno = false;
    reject();
}

TFVybLHCID::TFVybLHCID(QWidget* parent) : TPotvrzovaciForm(parent)
{
    setObjectName(QStringLiteral("FVybLHCID"));
    setWindowTitle(QStringLiteral("Zadej LHC"));
    Label1 = NewLabel(QStringLiteral("Label1"), QStringLiteral("LHC_KOD :"));
    ELHC_KOD = NewEdit(QStringLiteral("ELHC_KOD"));
    Label2 = NewLabel(QStringLiteral("Label2"), QStringLiteral("LHC_KOD_ID :"));
    ELHC_KOD_ID = NewEdit(QStringLiteral("ELHC_KOD_ID"));
    ButOK = NewButton(QStringLiteral("ButOK"), QStringLiteral("OK"));
    ButStorno = NewButton(QStringLiteral("ButStorno"), QStringLiteral("Storno"));
    PolozFormular(this, {{Label1, ELHC_KOD}, {Label2, ELHC_KOD_ID}}, {ButOK, ButStorno});
    resize(544, 184);
    connect(ButOK, &QPushButton::clicked, this, &TFVybLHCID::ButOKClick);
    connect(ButStorno, &QPushButton::clicked, this, &TFVybLHCID::ButStornoClick);
}

void TFVybLHCID::ButOKClick()
{
    QString kod = ELHC_KOD->text();
    QString kodId = ELHC_KOD_ID->text();
    TVolbaLHC volba;
    const bool ok = PrevedVolbuLHC(kod, kodId, volba);
    ELHC_KOD->setText(kod);
    ELHC_KOD_ID->setText(kodId);
    if (!ok) {
        platform::Ui().Warn(kZadaniNeniVPoradku);
        return;
    }
    Potvrzeno = true;
    accept();
}

void TFVybLHCID::ButStornoClick() { reject(); }

TFVyODDID::TFVyODDID(QWidget* parent) : TMalyForm(parent)
{
    setObjectName(QStringLiteral("FVyODDID"));
    setWindowTitle(QStringLiteral("Výběr ODD_ID"));
    Label1 = NewLabel(QStringLiteral("Label1"), QStringLiteral("Byla nalezena oddělění :"));
    LODD = NewLabel(QStringLiteral("LODD"), QString());
    LODD->setFont(FontFormulare(10));
    Label2 = NewLabel(QStringLiteral("Label2"), QStringLiteral("s níže uvedenými  ID:"));
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    Label3 = NewLabel(QStringLiteral("Label3"), QStringLiteral("Nové nahrávat s ODD_ID:"));
    EODD_IDNove = NewEdit(QStringLiteral("EODD_IDNove"));
    Button1 = NewButton(QStringLiteral("Button1"), QStringLiteral("OK"));

    auto* top = new QHBoxLayout;
    top->addWidget(Label1);
    top->addWidget(LODD);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Label2);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(Label3);
    layout->addWidget(EODD_IDNove);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    resize(189, 412);
    connect(Button1, &QPushButton::clicked, this, &TFVyODDID::Button1Click);
}

void TFVyODDID::SetDataSource1(QAbstractItemModel* model) { DBGrid1->setModel(model); }

void TFVyODDID::Button1Click() { accept(); }

TFUkonTrans::TFUkonTrans(QWidget* parent) : TPotvrzovaciForm(parent)
{
    setObjectName(QStringLiteral("FUkonTrans"));
    setWindowTitle(QStringLiteral("Ukončení transakce"));
    ButOK = NewButton(QStringLiteral("ButOK"), QStringLiteral("ANO - provést definitivně změny"));
    ButStorno = NewButton(QStringLiteral("ButStorno"), QStringLiteral("NE - žádná ze změn nebude provedena"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(ButOK);
    layout->addWidget(ButStorno);
    layout->addStretch();
    resize(544, 184);
    connect(ButOK, &QPushButton::clicked, this, &TFUkonTrans::ButOKClick);
    connect(ButStorno, &QPushButton::clicked, this, &TFUkonTrans::ButStornoClick);
}

void TFUkonTrans::ButOKClick()
{
    Potvrzeno = true;
    accept();
}

void TFUkonTrans::ButStornoClick() { reject(); }

} // namespace dialogs
