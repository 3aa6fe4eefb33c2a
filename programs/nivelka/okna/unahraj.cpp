/*
 * Asks the user about a conflict in a modal dialog and turns the answer code into the value that
 * the copying works with. Konflikt prepares the one shared dialog, runs it and reads the code
 * back. In between, showEvent settles the starting code and the buttons or the Enter key set the
 * final one before closing. The dialog object is reused, so its field keeps its text and
 * visibility from one conflict to the next.
 */
#include "programs/nivelka/okna/unahraj.h"
#include "programs/nivelka/okna/prvek.h"

#include "dialogs/questions/questions.h"
#include "platform/ui/interaction.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nivelka {

TFNahraj::TFNahraj(QWidget* parent)
    : QDialog(parent), Label1(Prvek("Label1", new QLabel(this))), Label2(Prvek("Label2", new QLabel(this))),
      Label3(Prvek("Label3", new QLabel(this))),
      Button3(Prvek("Button3", new QPushButton(QStringLiteral("Nenahrávat, ponechat starý"), this))),
      Button1(Prvek("Button1", new QPushButton(QStringLiteral("Nahrát nový jako další"), this))),
      ButPrehrat(Prvek("ButPrehrat", new QPushButton(QStringLiteral("Smazat původní a nahrát nový"), this))),
      ButtonS(Prvek("ButtonS", new QPushButton(QStringLiteral("Sehrát oba  dohromady"), this))),
      LabelOzn(Prvek("LabelOzn", new QLabel(QStringLiteral("Označení přihrávaného"), this))),
      EditOzn(Prvek("EditOzn", new QLineEdit(this)))
{
    setObjectName(QStringLiteral("FNahraj"));
    setModal(true);
    auto* l = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Button3, Button1, ButPrehrat, ButtonS,
                                                       LabelOzn, EditOzn})
        l->addWidget(w);
    // Hidden until Button1 is first clicked; nothing hides them again.
    LabelOzn->hide();
    EditOzn->hide();
    // Buttons in a QDialog are auto-default, so Enter in the designation field would also click
    // one of them. Switched off, Enter gives only the answer "D".
    for (QPushButton* b : {Button3, Button1, ButPrehrat, ButtonS})
        b->setAutoDefault(false);
    connect(Button3, &QPushButton::clicked, this, [this] { Zvol("N"); });
    connect(ButPrehrat, &QPushButton::clicked, this, [this] { Zvol("P"); });
    connect(ButtonS, &QPushButton::clicked, this, [this] { Zvol("S"); });
    // Does not close the dialog: the new designation has to be typed first, and Enter in the field
    // then confirms it.
    connect(Button1, &QPushButton::clicked, this, [this] {
        Odpoved = QStringLiteral("D");
        LabelOzn->show();
        EditOzn->show();
        EditOzn->setFocus();
    });
    connect(EditOzn, &QLineEdit::textEdited, this, [this] { Odpoved = QStringLiteral("D"); });
    connect(EditOzn, &QLineEdit::returnPressed, this, [this] { Zvol("D"); });
    EditOzn->installEventFilter(this);
}

// The code is stored before accept, since Konflikt reads it as soon as exec returns.
void TFNahraj::Zvol(const char* kod)
{
    Odpoved = QLatin1String(kod);
    accept();
}

void TFNahraj::showEvent(QShowEvent* event)
{
    // Turns the code set by Konflikt into the starting state: "ZD" becomes "D" with the cursor in
    // the field, ready for another designation, and anything else becomes "Z".
    Odpoved = Odpoved == QLatin1String("ZD") ? QStringLiteral("D") : QStringLiteral("Z");
    if (Odpoved == QLatin1String("D"))
        EditOzn->setFocus();
    QDialog::showEvent(event);
}

// Entering the field already counts as choosing "D". The event is passed on, so the field still
// handles its focus as usual.
bool TFNahraj::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt == EditOzn && udalost->type() == QEvent::FocusIn)
        Odpoved = QStringLiteral("D");
    return QDialog::eventFilter(objekt, udalost);
}

void TRozhodovaniOkna::Zprava(const QString& text) { platform::Ui().Inform(text); }

TOdpovedKonfliktu TRozhodovaniOkna::Konflikt(const TKonflikt& konflikt, QString& oznaceni)
{
    dialog_.Label1->setText(konflikt.Text);
    dialog_.Label2->clear();
    dialog_.Label3->clear();
    dialog_.ButtonS->setVisible(konflikt.NabidnoutSehrat);
    // Must precede exec, as showEvent reads it while the dialog opens.
    dialog_.Odpoved = konflikt.Opakovane ? QStringLiteral("ZD") : QStringLiteral("Z");
    // The dialog is accepted only with an answer; Escape or its close button
    // ends the whole command, and the target stays as it was.
    if (dialog_.exec() != QDialog::Accepted)
        throw TKonecPrikazu();
    // Filled in for every answer, though it may be text left from an earlier conflict; it belongs
    // to the answer only with Dalsi.
    oznaceni = dialog_.EditOzn->text();
    const QString& o = dialog_.Odpoved;
    if (o == QLatin1String("N"))
        return TOdpovedKonfliktu::Nenahravat;
    if (o == QLatin1String("P"))
        return TOdpovedKonfliktu::Prehrat;
    if (o == QLatin1String("S"))
        return TOdpovedKonfliktu::Sehrat;
    // What remains is "D", from Enter in the designation field.
    return TOdpovedKonfliktu::Dalsi;
}

// `vychoziAno` only preselects the answer; the result is what the question returns as confirmed.
bool TRozhodovaniOkna::Otazka(const QString& titulek, const QString& radek, bool vychoziAno)
{
    dialogs::TDotazAnoNe dotaz;
    dotaz.Titulek = titulek;
    dotaz.Radek1 = radek;
    dotaz.VychoziAno = vychoziAno;
    return dialogs::Dotazy().AnoNe(dotaz).Potvrzeno;
}

} // namespace nivelka
