/*
 * Builds the settings window and the progress window of the Word output and runs the writing that
 * links them. TFWordOle keeps no copy of the settings: its controls are the state, filled by
 * Nastav and read back by Nastaveni both for saving and for a run. DokumentyWord hands
 * ZapisDoWordu callbacks tied to a TFInfo window. The run stays on the calling thread, so that
 * window repaints and takes clicks when the progress callback lets events through.
 */
#include "programs/sorvek/documents/wordforms.h"

#include "programs/sorvek/printouts/buttons.h"
#include "programs/sorvek/printouts/context.h"

#include "platform/ui/jobdone.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace sorvek {

namespace {

// The parent widget owns the label; the layout just places it. The object name is read as Latin-1,
// while the text comes as a ready QString.
QLabel* Popis(QWidget* rodic, QLayout* l, const char* jmeno, const QString& text)
{
    auto* p = new QLabel(text, rodic);
    p->setObjectName(QLatin1String(jmeno));
    l->addWidget(p);
    return p;
}

} // namespace

TFWordOle::TFWordOle(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FWordOle"));
    setWindowTitle(QStringLiteral("Nastavení výstupů do dokumentu MS Word"));
    auto* l = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    l->addLayout(horni);
    // Inside the class the member hides the function of the same name, so the call needs the
    // namespace.
    LabWVersion = Popis(this, horni, "LabWVersion", sorvek::LabWVersion());
    CheckBox1 = new QCheckBox(QStringLiteral("Ukládat jako jeden dokument"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    horni->addWidget(CheckBox1);
    QLabel* nadpis = Popis(this, l, "Label1", QStringLiteral("Výběr výstupních sestavy"));
    QFont tucne = nadpis->font();
    tucne.setBold(true);
    nadpis->setFont(tucne);
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    // Rows follow the table's order, so row i is output i. Nastav and Nastaveni index the rows by
    // that number; sorting the list or dropping a row would tie checks to the wrong outputs.
    for (const TVystupWordu& v : TabulkaVystupu()) {
        auto* polozka = new QListWidgetItem(QString::fromUtf8(v.Popis), CheckListBox1);
        polozka->setFlags(polozka->flags() | Qt::ItemIsUserCheckable);
        polozka->setCheckState(Qt::Checked);
    }
    l->addWidget(CheckListBox1);
    auto* tlacitka = new QHBoxLayout;
    l->addLayout(tlacitka);
    const auto vse = [this](Qt::CheckState stav) {
        for (int i = 0; i < CheckListBox1->count(); ++i)
            CheckListBox1->item(i)->setCheckState(stav);
    };
    connect(Tlacitko(this, tlacitka, "BitBtn1", QStringLiteral("&Všechno")), &QPushButton::clicked, this,
            [vse] { vse(Qt::Checked); });
    connect(Tlacitko(this, tlacitka, "BitBtn2", QStringLiteral("Nic")), &QPushButton::clicked, this,
            [vse] { vse(Qt::Unchecked); });
    CBVisible = new QCheckBox(QStringLiteral("Zviditelnit zápis do  MS Word"), this);
    CBVisible->setObjectName(QStringLiteral("CBVisible"));
    l->addWidget(CBVisible);
    auto* dolni = new QHBoxLayout;
    l->addLayout(dolni);
    // SorvekIni is read at the click, so it may be set after construction. Saving takes the
    // controls as they stand and leaves the window open.
    connect(Tlacitko(this, dolni, "BBSave", QStringLiteral("Uložit nastavení")), &QPushButton::clicked, this,
            [this] { Nastaveni().Uloz(SorvekIni); });
    connect(Tlacitko(this, dolni, "BitBtn3", QStringLiteral("&Návrat")), &QPushButton::clicked, this, &QDialog::accept);
    resize(468, 360);
}

void TFWordOle::Nastav(const TNastaveniWordu& n)
{
    CheckBox1->setChecked(n.JedenDokument);
    CBVisible->setChecked(n.Viditelne);
    for (int i = 0; i < kPocetVystupu; ++i)
        CheckListBox1->item(i)->setCheckState(n.Zaskrtnute[size_t(i)] ? Qt::Checked : Qt::Unchecked);
}

TNastaveniWordu TFWordOle::Nastaveni() const
{
    TNastaveniWordu n;
    n.JedenDokument = CheckBox1->isChecked();
    n.Viditelne = CBVisible->isChecked();
    for (int i = 0; i < kPocetVystupu; ++i)
        n.Zaskrtnute[size_t(i)] = CheckListBox1->item(i)->checkState() == Qt::Checked;
    return n;
}

TFInfo::TFInfo(QWidget* parent) : QDialog(parent, Qt::WindowStaysOnTopHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("FInfo"));
    setWindowTitle(QStringLiteral("MS Word"));
    // Closing also deletes the window, which is why DokumentyWord creates it with new and has no
    // delete.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* l = new QVBoxLayout(this);
    Popis(this, l, "Label3", QStringLiteral("Čekejte ! Nezasahujte do práce MS Wordu!"));
    Label1 = Popis(this, l, "Label1", QString());
    Label2 = Popis(this, l, "Label2", QString());
    Label4 = Popis(this, l, "Label4", QString());
    // The button stops nothing itself: it raises the flag, which the run sees when it next calls
    // Prerusit.
    connect(Tlacitko(this, l, "BitBtn1", QStringLiteral("Přeruš")), &QPushButton::clicked, this, [this] {
        PrerusitZapis = true;
        Label4->setText(QStringLiteral("Zápis do Wordu bude ukončen !"));
    });
    resize(431, 123);
}

void DokumentyWord(TSestavy& s, TFWordOle& nastaveni)
{
    auto* info = new TFInfo(nastaveni.parentWidget());
    info->Label1->setText(QStringLiteral("Probíhá zápis do dokumentu Word."));
    info->show();
    TUdalostiWordu u;
    // Without processEvents the new text would not be painted and a click on the button would stay
    // queued while the run holds this thread.
    u.Postup = [info](const QString& text) {
        info->Label2->setText(text);
        QApplication::processEvents();
    };
    u.Prerusit = [info] { return info->PrerusitZapis; };
    QStringList zapsane;
    u.Zapsano = [&zapsane](const QString& soubor) { zapsane << soubor; };
    try {
        // The run uses the checks as shown in the window, saved to Sorvek.ini or not.
        ZapisDoWordu(s, nastaveni.Nastaveni(), u);
    } catch (...) {
        // The progress window must not outlast a failed run; the bare throw passes the same
        // exception on to the caller.
        info->close();
        throw;
    }
    info->close();
    // The list holds the paths told through Zapsano, in that order; a run that throws does not get
    // here.
    platform::ReportJobDone(zapsane, QStringLiteral("Sorvek"));
}

} // namespace sorvek
