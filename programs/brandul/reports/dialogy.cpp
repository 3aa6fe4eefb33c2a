/*
 * Builds the small modal forms in code and turns their clicks into values the callers read. The
 * question form hands both of its answer flags over through Odpovez and clears them at each
 * showing, so one instance can be asked repeatedly. The region travels as combo text: KrajeDotazu
 * supplies the entries and KrajZTextu turns a chosen one back into its number. The number form
 * only closes with its text left in the edit, while the owner-list form does its work inside the
 * button's click and needs Celek set before that.
 */
#include "programs/brandul/reports/dialogy.h"

#include "dialogs/utils/numberhelpers.h"
#include "dialogs/utils/texthelpers.h"
#include "platform/ui/interaction.h"
#include "programs/brandul/shell/outputs.h"
#include "unit/services/majitele.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace brandul::reports {

namespace {

// Passes the parent as the last constructor argument, after any text, which is where the Qt widget
// constructors used here expect it. The parent owns the new widget, so the raw pointers kept in
// the forms are not deleted by hand.
template <class T, class... A>
T* Prvek(QWidget* rodic, const char* jmeno, A&&... a)
{
    auto* w = new T(std::forward<A>(a)..., rodic);
    w->setObjectName(QString::fromLatin1(jmeno));
    return w;
}

} // namespace

// KrajZTextu reads the digits before the dash, so an entry may be reworded freely as long as it
// keeps its number and the dash after it.
QStringList KrajeDotazu()
{
    return {QStringLiteral("0-Nerozlišovat"),   QStringLiteral("11-PRAHA hlavní město ČR"),
            QStringLiteral("21-Středočeský "),  QStringLiteral("31-Jihočeský "),
            QStringLiteral("32-Plzeňský"),      QStringLiteral("41-Karlovarský"),
            QStringLiteral("42-Ústecký"),       QStringLiteral("51-Liberecký"),
            QStringLiteral("52-Královehradecký"), QStringLiteral("53-Pardubický"),
            QStringLiteral("61-Vysočina"),      QStringLiteral("62-Jihomoravský"),
            QStringLiteral("71-Olomoucký"),     QStringLiteral("72-Zlínský"),
            QStringLiteral("81-Moravskoslezský")};
}

// "52-Královehradecký" gives 52 and "0-Nerozlišovat" gives 0; the name after the dash plays no
// part.
qint32 KrajZTextu(const QString& text) { return dialogs::DigitsToInt(dialogs::CopyBeforeFirst(text, QLatin1Char('-'))); }

TFdotazComb::TFdotazComb(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFdotazComb"));
    Bevel1 = Prvek<QFrame>(this, "Bevel1");
    Bevel1->setFrameShape(QFrame::Box);
    Label1 = Prvek<QLabel>(Bevel1, "Label1");
    Label2 = Prvek<QLabel>(Bevel1, "Label2");
    Label3 = Prvek<QLabel>(Bevel1, "Label3");
    auto* texty = new QVBoxLayout(Bevel1);
    // The three labels start empty; their text has to come from whoever shows the form.
    for (QLabel* l : {Label1, Label2, Label3})
        texty->addWidget(l);
    Label4 = Prvek<QLabel>(this, "Label4", QStringLiteral("Kraj :"));
    ComboBox1 = Prvek<QComboBox>(this, "ComboBox1");
    ComboBox1->addItems(KrajeDotazu());
    ComboBox1->setCurrentIndex(0);
    RadioGroup1 = Prvek<QGroupBox>(this, "RadioGroup1", QStringLiteral("Výpis pro fenotypovou klasifikaci"));
    RadButAB = Prvek<QRadioButton>(RadioGroup1, "RadButAB", QStringLiteral("A,B"));
    RadButC = Prvek<QRadioButton>(RadioGroup1, "RadButC", QStringLiteral("C"));
    // The two buttons share RadioGroup1 as parent, so Qt keeps them exclusive and checking C
    // clears A,B.
    RadButAB->setChecked(true);
    auto* volby = new QHBoxLayout(RadioGroup1);
    volby->addWidget(RadButAB);
    volby->addWidget(RadButC);
    Label5 = Prvek<QLabel>(this, "Label5", QStringLiteral("Dřevina :"));
    EdDrev = Prvek<QLineEdit>(this, "EdDrev");
    EdDrev->setText(QStringLiteral("*"));
    Label6 = Prvek<QLabel>(this, "Label6", QStringLiteral("*=pro všechny dřeviny"));
    QFont maly = Label6->font();
    maly.setPointSize(7);
    Label6->setFont(maly);
    OKBtn = Prvek<QPushButton>(this, "OKBtn", QStringLiteral("Ano"));
    CancelBtn = Prvek<QPushButton>(this, "CancelBtn", QStringLiteral("Ne"));
    ButAnoVsem = Prvek<QPushButton>(this, "ButAnoVsem", QStringLiteral("Ano všem"));
    ButNeVsem = Prvek<QPushButton>(this, "ButNeVsem", QStringLiteral("Ne všem"));
    // Hidden widgets take no room in the layout, so the form shows two buttons unless a caller
    // makes these visible for a series of questions.
    ButAnoVsem->hide();
    ButNeVsem->hide();

    auto* kraj = new QHBoxLayout;
    kraj->addWidget(Label4);
    kraj->addWidget(ComboBox1, 1);
    auto* drevina = new QHBoxLayout;
    drevina->addWidget(Label5);
    drevina->addWidget(EdDrev);
    drevina->addWidget(Label6);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    for (QPushButton* b : {OKBtn, CancelBtn, ButAnoVsem, ButNeVsem})
        tlacitka->addWidget(b);
    tlacitka->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Bevel1);
    layout->addLayout(kraj);
    layout->addWidget(RadioGroup1);
    layout->addLayout(drevina);
    layout->addLayout(tlacitka);
    // Focus starts on the "Ne" button, so confirming the focused button without reading answers
    // no.
    active_ = CancelBtn;

    connect(OKBtn, &QPushButton::clicked, this, [this] { Odpovez(true, false); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { Odpovez(false, false); });
    connect(ButAnoVsem, &QPushButton::clicked, this, [this] { Odpovez(true, true); });
    connect(ButNeVsem, &QPushButton::clicked, this, [this] { Odpovez(false, true); });
    // The windows below repaint before the caller goes on.
    connect(this, &QDialog::finished, this, [] { QCoreApplication::processEvents(); });
}

// Both flags are cleared at the showing, so a form closed by Esc or its frame, which bypasses
// Odpovez, reads as no for this question alone. SetActiveControl has to be called before the form
// is shown to take effect.
void TFdotazComb::showEvent(QShowEvent* event)
{
    Odpoved = false;
    ProVsechny = false;
    QDialog::showEvent(event);
    // Centres the form on the usable screen area after the base class has done its own placing.
    // With 1920x1040 available from 0,0 and a form of 400x300, the corner goes to 959-199=760,
    // 519-149=370.
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    if (active_)
        active_->setFocus();
}

// The flags are set before accept() or reject(), because those emit finished and end a modal
// exec(), after which the answer is read. "Ne" and "Ne všem" both reject, so ProVsechny alone
// tells them apart.
void TFdotazComb::Odpovez(bool odpoved, bool proVsechny)
{
    ProVsechny = proVsechny;
    Odpoved = odpoved;
    odpoved ? accept() : reject();
}

// OK accepts whatever text stands in EdCislo, so converting it to a number is up to the reader.
TFdotazNaCislo::TFdotazNaCislo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFdotazNaCislo"));
    Label1 = Prvek<QLabel>(this, "Label1");
    EdCislo = Prvek<QLineEdit>(this, "EdCislo");
    EdCislo->setText(QStringLiteral("0"));
    OKBtn = Prvek<QPushButton>(this, "OKBtn", QStringLiteral("OK"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(EdCislo);
    layout->addWidget(OKBtn);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

TFVySepOr::TFVySepOr(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FVySepOr"));
    setWindowTitle(QStringLiteral("FVySepOr"));
    Button1 = Prvek<QPushButton>(this, "Button1", QStringLiteral("Button1"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Button1);
    // Without a Celek the click builds nothing and gives no warning; the warning is for a unit
    // whose list could not be made. In an interactive run the form stays open afterwards.
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (Celek && !forest::VytvorSeznamMajitelu(*Celek))
            platform::Ui().Warn(QStringLiteral("Seznam majitelů nelze vytvořit: celek nemá číselníky."));
        // A batch run cannot close the form by its frame.
        if (BatchOutputsOn())
            reject();
    });
}

} // namespace brandul::reports
