/*
 * Lets the user set the maximum fellings of a unit and previews the felling indicators as a
 * picture. The preview window draws table 7 into an image, can print it, and opens the input
 * dialog for the unit held by the context. The dialog copies the unit's header into its fields
 * when it is constructed and changes nothing until OK. OK passes the two editable texts to the
 * storing function, which derives the sums and writes the header back.
 */
#include "programs/sorvek/printouts/fellingdialogs.h"

#include "programs/sorvek/printouts/buttons.h"
#include "programs/sorvek/printouts/context.h"
#include "programs/sorvek/printouts/entries.h"
#include "programs/sorvek/printouts/grid.h"
#include "programs/sorvek/printouts/tables.h"

#include "forest/model/unittree.h"
#include "platform/print/surfaces.h"
#include "platform/text/numbers.h"
#include "platform/ui/interaction.h"
#include "unit/core/lesnicelek.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace sorvek {

namespace {

// An integer as typed: 0 when the text is not one.
qint32 CeleNeboNula(const QString& text)
{
    // Parsed in 64 bits and then tested against the 32-bit range, so a number such as 3000000000
    // becomes 0 and is not cut down to some other value.
    bool ok = false;
    const qint64 n = platform::ParseInteger(text, &ok);
    return ok && n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max() ? qint32(n) : 0;
}

} // namespace

// The sums build on one another, so the order matters: "1000" and "250" with ETAT_TVYB 50 give
// LHC_MAX 1250 and then ETAT 1300. The header in memory is changed before the write, so the new
// values stay there even when false is returned. The unit must have a header, as its pointer is
// used without a test.
bool UlozMaximalniTezby(forest::TLesniCelek& celek, const QString& mytni, const QString& predmytni, QString& chyba)
{
    forest::TLHC& lhc = *celek.LHC();
    lhc.ETAT_TO = CeleNeboNula(mytni);
    lhc.ETAT_TV = CeleNeboNula(predmytni);
    lhc.LHC_MAX = lhc.ETAT_TO + lhc.ETAT_TV;
    lhc.ETAT = lhc.LHC_MAX + lhc.ETAT_TVYB;
    return celek.UlozLHCDleZdroje(chyba);
}

// Keeps a reference to the unit, which must therefore outlive the dialog. The dialog deletes
// itself when closed and has to be created with new.
TFSorvekTez::TFSorvekTez(QWidget* parent, forest::TLesniCelek& celek, double tvUmistena)
    : QDialog(parent), celek_(celek), tvUmistena_(tvUmistena)
{
    setObjectName(QStringLiteral("FSorvekTez"));
    setWindowTitle(QStringLiteral("Vstupní dialog pro záznam maximální výše těžeb"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* hlavni = new QHBoxLayout(this);
    auto* g = new QGridLayout;
    hlavni->addLayout(g);
    int radek = 0;
    // Adds one grid row of label, field and description and moves radek on, so the order of the
    // calls is the order on the screen. Fields passed with false are for display; Edit1 and Edit2
    // are the ones that can be typed in.
    const auto pole = [&](const char* jmeno, const char* vlevo, const char* popis, bool upravitelne) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        e->setEnabled(upravitelne);
        g->addWidget(new QLabel(QString::fromUtf8(vlevo), this), radek, 0);
        g->addWidget(e, radek, 1);
        g->addWidget(new QLabel(QString::fromUtf8(popis), this), radek, 2);
        ++radek;
        return e;
    };
    Edit3 = pole("Edit3", "LHC  Kód", "", false);
    Edit4 = pole("Edit4", "Název", "", false);
    // The heading spans all three columns and takes a row number too, which keeps the following
    // fields below it.
    g->addWidget(new QLabel(QStringLiteral("Maximální výše těžby a ukazatelé závazných ustanovení těžby a výchovy"), this),
                 radek++, 0, 1, 3);
    E_Tez_Proc = pole("E_Tez_Proc", "TEZ_PROC", "Ukazatel těžební procento", false);
    E_Norm_Pas = pole("E_Norm_Pas", "NORM_PAS", "Ukazatel normální paseka", false);
    E_LHC_IND_TO = pole("E_LHC_IND_TO", "", "Mýtní těžba odvozená induktivně", false);
    Edit1 = pole("Edit1", "ETAT_TO+ind_TO", "Mýtní těžba navržená v LHP včetně\nvýše těžeb odvozených induktivně", true);
    E_LHC_IND_TV = pole("E_LHC_IND_TV", "", "Předmýtní těžba odvozená induktivně", false);
    Edit2 = pole("Edit2", "ETAT_TV+ind_TV", "Výše předmýtní těžby navržená v LHP včetně\nvýše těžeb odvozených induktivně", true);
    E_LHC_Ind = pole("E_LHC_Ind", "LHC_IND", "Výše těžeb v LHP odvozených induktivně", false);
    E_LHC_Max = pole("E_LHC_Max", "LHC_MAX",
                     "Celková maximální výše těžeb v lesích \nobhospodařovaných jinak než výběrným způsobem", false);
    Edit5 = pole("Edit5", "ETAT_TVYB", "Celková výše těžeb pro lesy obhospodařované \nhospodářským způsobem výběrným", false);
    E_Etat = pole("E_Etat", "ETAT",
                  "Maximální výše celkové těžby daná součtem těžeb \nvýchovných, obnovních a pro výběrné lesy nerozlišených",
                  false);
    E_MVYCH_DO40 = pole("E_MVYCH_DO40", "MVYCH_DO40", "Minimální plošný rozsah výchovných zásahů do 40 let", false);
    pole("VYSTAVIL", "Vystavil:", "", false);
    pole("VYST_DAT", "Datum:", "", false);
    auto* prava = new QVBoxLayout;
    hlavni->addLayout(prava);
    connect(Tlacitko(this, prava, "OKBtn", QStringLiteral("OK")), &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(Tlacitko(this, prava, "BitBtn1", QStringLiteral("Zrušit")), &QPushButton::clicked, this, &QDialog::reject);
    // Puts the rounded placed felling into the field as if it had been typed; it is stored only if
    // OK follows.
    connect(Tlacitko(this, prava, "Button1", QStringLiteral("TV umístěná")), &QPushButton::clicked, this,
            [this] { Edit2->setText(QString::number(Zaokrouhli(tvUmistena_))); });
    auto* popis = new QPlainTextEdit(QStringLiteral("Etát těžby \nvýchovné odvodit \nz umístěných \nvýchovných \ntěžeb"), this);
    popis->setObjectName(QStringLiteral("MTVPopis"));
    popis->setReadOnly(true);
    popis->setFrameShape(QFrame::NoFrame);
    prava->addWidget(popis);
    // Must come after all the fields exist, since it writes to them through the member pointers.
    FormShow();
}

// The totals shown are those stored in the header. They are not recalculated while Edit1 or Edit2
// is being changed; the new sums arise on OK.
void TFSorvekTez::FormShow()
{
    const forest::TLHC& lhc = *celek_.LHC();
    Edit3->setText(QString::number(lhc.LHC_KOD));
    Edit4->setText(lhc.LHC_NAZ);
    Edit1->setText(QString::number(lhc.ETAT_TO));
    Edit2->setText(QString::number(lhc.ETAT_TV));
    Edit5->setText(QString::number(lhc.ETAT_TVYB));
    E_Tez_Proc->setText(QString::number(lhc.TEZ_PROC));
    E_Norm_Pas->setText(QString::number(lhc.NOR_PAS));
    E_LHC_Ind->setText(QString::number(lhc.LHC_IND));
    E_LHC_Max->setText(QString::number(lhc.LHC_MAX));
    E_Etat->setText(QString::number(lhc.ETAT));
    E_LHC_IND_TO->setText(QString::number(lhc.LHC_IND_TO));
    E_LHC_IND_TV->setText(QString::number(lhc.LHC_IND_TV));
    E_MVYCH_DO40->setText(TKreslic::Format(lhc.MVYCH_DO40, 10, 2));
}

// Closes the dialog after a failed write as well, once the message has been shown.
void TFSorvekTez::OKBtnClick()
{
    QString chyba;
    if (!UlozMaximalniTezby(celek_, Edit1->text(), Edit2->text(), chyba))
        platform::Ui().Error(chyba, QStringLiteral("Sorvek"));
    accept();
}

// An open window is reused and its picture drawn anew, so calling this again refreshes the
// preview. The buttons hold a reference to the context, which must outlive the window.
void ZobrazTabulku7(TSestavy& s, QWidget* okno)
{
    if (!s.JeVypoctenaTabulka1())
        return s.HlaseniNespocteno();
    auto* f = okno->findChild<QDialog*>(QStringLiteral("FSorvekEt"), Qt::FindDirectChildrenOnly);
    QLabel* obrazek = nullptr;
    if (!f) {
        f = new QDialog(okno, Qt::Window);
        f->setObjectName(QStringLiteral("FSorvekEt"));
        f->setAttribute(Qt::WA_DeleteOnClose);
        auto* l = new QVBoxLayout(f);
        auto* svitek = new QScrollArea(f);
        svitek->setObjectName(QStringLiteral("ScrollBox1"));
        obrazek = new QLabel(svitek);
        obrazek->setObjectName(QStringLiteral("Image1"));
        svitek->setWidget(obrazek);
        l->addWidget(svitek);
        auto* panel = new QHBoxLayout;
        l->addLayout(panel);
        QPushButton* zazn = Tlacitko(f, panel, "ZaznEtat", QStringLiteral("Výše těžeb a ukazatelé ZU"));
        QPushButton* navrat = Tlacitko(f, panel, "BitBtn1", QStringLiteral("&Návrat"));
        QPushButton* tisk = Tlacitko(f, panel, "Tisk", QStringLiteral("Tisk"));
        tisk->setToolTip(QStringLiteral("Výstup na tiskárnu"));
        QObject::connect(navrat, &QPushButton::clicked, f, &QDialog::close);
        QObject::connect(tisk, &QPushButton::clicked, f, [&s] {
            // Caught here because Qt does not support exceptions that leave a slot.
            try {
                TiskTabulky7(s);
            } catch (const std::exception& e) {
                s.Hlas(QString::fromUtf8(e.what()));
            }
        });
        QObject::connect(zazn, &QPushButton::clicked, f, [&s, f] {
            // The unit is attached on first need. It is tested again afterwards because attaching
            // may leave it empty, and then the button does nothing.
            if (!s.Celek && s.PripojCelek)
                s.PripojCelek();
            if (s.Celek)
                (new TFSorvekTez(f, *s.Celek, s.SlotyEtatu[6].TVUmis))->exec();
        });
        f->resize(1000, 700);
    } else {
        obrazek = f->findChild<QLabel*>(QStringLiteral("Image1"));
    }
    TTiskovaMrizka m;
    // A landscape page of 12 by 8.25 inches at 96 dots per inch, which is 1152 by 792 pixels.
    platform::print::TImageCanvas obraz(96 * 12, int(std::nearbyint(96 * 8.25)), 96);
    obraz.Canvas().Font().SetName(QStringLiteral("Courier New"));
    try {
        KresliTabulku7(obraz.Canvas(), s, m, s.SlotyEtatu);
    } catch (const std::exception& e) {
        s.Hlas(QString::fromUtf8(e.what()));
        // Applies to a window that was already open as well: it is closed and does not go on
        // showing the earlier picture.
        f->close();
        return;
    }
    obrazek->setPixmap(QPixmap::fromImage(obraz.Image()));
    // A scroll area leaves its widget's size alone by default, so the label has to take the size
    // of the picture for the scroll bars to fit.
    obrazek->resize(obraz.Width(), obraz.Height());
    f->setWindowTitle(s.VypLHC_NAZ);
    f->show();
    f->raise();
}

} // namespace sorvek
