/*
 * Builds the check board, turns its ticked boxes into the set of enabled checks, and starts the
 * run over the unit's data. Each box carries its code in its caption, and that code ties together
 * its place, its element in the set and its state in the settings file. `stav_` holds the settings
 * path and the changed flag shared by loading, saving, running and closing. The run works inside
 * the button's handler and lets the window process events from its progress callback, which is how
 * a click on the interrupt button gets through.
 */
#include "programs/galvet/okna/sp_kont.h"

#include "programs/galvet/kontroly/beh.h"
#include "programs/galvet/kontroly/chyby.h"
#include "programs/galvet/kontroly/povolene.h"
#include "programs/galvet/kontroly/prepinace.h"
#include "programs/galvet/sestava/seznamchyb.h"

#include "dialogs/utils/transferhelpers.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/print/report/reportpreview.h"
#include "platform/ui/interaction.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace galvet {

namespace {

// The numbered caption is more than a label: KodZTitulku reads the code back from it, so changing
// the text of a box would detach it from its check.
QCheckBox* NovyPrepinac(const TPrepinac& p, QWidget* rodic)
{
    auto* box = new QCheckBox(CislovanyTitulek(p), rodic);
    box->setObjectName(QLatin1String(p.Jmeno));
    box->setChecked(true);
    return box;
}

QPushButton* Tlacitko(const char* jmeno, const char* titulek, QRect kde, QWidget* rodic)
{
    auto* b = new QPushButton(QString::fromUtf8(titulek), rodic);
    b->setObjectName(QLatin1String(jmeno));
    b->setGeometry(kde);
    return b;
}

} // namespace

// Qt::Window keeps this a separate top-level window although it has a parent; without the flag it
// would be drawn inside the board. The parent still deletes it.
TSPXKoGMB::TSPXKoGMB(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("SPXKoGMB"));
    setWindowTitle(QStringLiteral("Kontroly GMB"));
    resize(630, 260);
}

// The boxes must exist before UsporadejPrepinace is called at the end, since it places and ticks
// what `prepinace_` holds. Until then they have no position and are all ticked.
TSPX_Kont::TSPX_Kont(QString zdroj, QString adresarNastaveni, QWidget* parent)
    : QWidget(parent), zdroj_(std::move(zdroj)), adresarNastaveni_(std::move(adresarNastaveni)),
      gmb_(new TSPXKoGMB(this))
{
    setObjectName(QStringLiteral("SPX_Kont"));
    setWindowTitle(QStringLiteral("Kontroly"));
    resize(930, 830);
    for (const TPrepinac& p : Prepinace()) {
        QCheckBox* box = NovyPrepinac(p, p.NaFormulariGMB ? static_cast<QWidget*>(gmb_) : this);
        // The board filters the events of the boxes on both forms, so a change on the GMB form
        // marks the same `stav_`.
        box->installEventFilter(this);
        prepinace_.push_back(box);
    }
    auto* odpoj = Tlacitko("ButOdpojVse", "Odpoj vše", {8, 4, 110, 24}, this);
    connect(odpoj, &QPushButton::clicked, this, [this] { Nastav(false); });
    auto* pripoj = Tlacitko("ButPripojVse", "Připoj vše", {122, 4, 110, 24}, this);
    connect(pripoj, &QPushButton::clicked, this, [this] { Nastav(true); });
    auto* gmb = Tlacitko("ButGMB", "Kontroly GMB", {236, 4, 110, 24}, this);
    connect(gmb, &QPushButton::clicked, gmb_, &QWidget::show);
    auto* vse = Tlacitko("ButVse", "Kontrolovat", {350, 4, 110, 24}, this);
    connect(vse, &QPushButton::clicked, this, &TSPX_Kont::Kontroluj);
    auto* chyb = Tlacitko("ButChyb", "Chyby - databáze", {464, 4, 130, 24}, this);
    connect(chyb, &QPushButton::clicked, this, &TSPX_Kont::Chyby);
    auto* sestava = Tlacitko("ButSest", "Chyby sestava", {732, 4, 130, 24}, this);
    connect(sestava, &QPushButton::clicked, this, &TSPX_Kont::SestavaChyb);
    preruseni_ = Tlacitko("ButPrer", "Přerušení kontrol", {598, 4, 130, 24}, this);
    // Only raises the flag that the run was given a pointer to; the run ends when it looks at the
    // flag. The caption stays "Čekejte." until Kontroluj restores it.
    connect(preruseni_, &QPushButton::clicked, this, [this] {
        preruseno_ = true;
        preruseni_->setText(QStringLiteral("Čekejte."));
    });
    auto* ulozit = Tlacitko("ButUlNast", "Ulož nastavení kontrol", {8, 32, 180, 24}, this);
    connect(ulozit, &QPushButton::clicked, this, &TSPX_Kont::UlozNastaveniDo);
    auto* nacist = Tlacitko("ButNactKont", "Načti nastavení kontrol", {192, 32, 180, 24}, this);
    connect(nacist, &QPushButton::clicked, this, &TSPX_Kont::NactiNastaveni);
    auto* popis = new QLabel(QStringLiteral("Soubor kontrol :"), this);
    popis->setObjectName(QStringLiteral("Label1"));
    popis->setGeometry(380, 36, 100, 17);
    adresaKontrol_ = new QLineEdit(this);
    adresaKontrol_->setObjectName(QStringLiteral("EdAdrKont"));
    adresaKontrol_->setGeometry(484, 32, 430, 24);
    stavovyRadek_ = new QLineEdit(this);
    stavovyRadek_->setObjectName(QStringLiteral("Edit1"));
    stavovyRadek_->setReadOnly(true);
    stavovyRadek_->setGeometry(8, 62, 906, 24);

    stav_.Cesta = CestaNastaveni(adresarNastaveni_, platform::ProgramDir());
    adresaKontrol_->setText(stav_.Cesta);
    UsporadejPrepinace(CtiNastaveni(stav_.Cesta));
    setWindowTitle(QStringLiteral("Galvet 20") + dialogs::HlavniCisloVerze() + QLatin1Char(' ') + zdroj_);
}

TSPX_Kont::~TSPX_Kont() = default;

EnabledChecks TSPX_Kont::SeberPovolene() const
{
    QList<int> kody;
    for (const QCheckBox* box : prepinace_)
        if (box->isChecked())
            kody << KodZTitulku(box->text());
    // The qualifier is needed because the method hides the free function of the same name. That
    // function adds code 72 for the GIS checks, so the set can hold 72 even when its box is not
    // ticked.
    return galvet::SeberPovolene(kody);
}

void TSPX_Kont::UsporadejPrepinace(const EnabledChecks& mnozina)
{
    // The GMB form's columns are as wide as its longest caption needs, so
    // that every caption shows whole in the font the system gives.
    int sirkaGMB = 0;
    // The widest caption has to be known before any box is placed, hence a pass of its own.
    for (const QCheckBox* box : prepinace_)
        if (box->parentWidget() == gmb_)
            sirkaGMB = std::max(sirkaGMB, box->sizeHint().width());
    int pravyOkrajGMB = 0;
    for (QCheckBox* box : prepinace_) {
        const int kod = KodZTitulku(box->text());
        const TPrepinac* p = NajdiPrepinac(kod);
        const bool naGMB = p && p->NaFormulariGMB;
        TPoloha poloha = naGMB ? PolohaNaGMB(kod) : PolohaNaHlavnim(kod);
        if (naGMB && sirkaGMB > poloha.Width) {
            // The column is worked out from the standard width before that width is replaced. Code
            // 112 stands at 214 with width 201, so its column is 206 / 206 = 1; if the widest
            // caption needs 320, it moves to 1 * 325 + 8 = 333.
            const int sloupec = (poloha.Left - 8) / (poloha.Width + 5);
            poloha.Width = sirkaGMB;
            poloha.Left = sloupec * (sirkaGMB + 5) + 8;
        }
        if (naGMB)
            pravyOkrajGMB = std::max(pravyOkrajGMB, poloha.Left + poloha.Width + 8);
        box->setGeometry(poloha.Left, poloha.Top, poloha.Width, poloha.Height);
        box->setChecked(mnozina.Obsahuje(PrvekMnozinyKontrol(kod)));
    }
    // The form only grows. In the example above the right edge is 333 + 320 + 8 = 661, so a form
    // 630 wide is widened to 661.
    if (pravyOkrajGMB > gmb_->width())
        gmb_->resize(pravyOkrajGMB, gmb_->height());
}

// Watches without consuming: the base class lets the event go on to the box, which still toggles.
// The flag is set on entry, so it can be raised without any box having changed.
bool TSPX_Kont::eventFilter(QObject* objekt, QEvent* udalost)
{
    // Entering a box by keyboard or mouse marks the choice changed;
    // programmatic changes of the check state and the focus the window
    // gives when it is shown or activated do not.
    if (udalost->type() == QEvent::MouseButtonPress)
        stav_.Zmeneno = true;
    if (udalost->type() == QEvent::FocusIn) {
        // The cast is valid only because the type was just found to be FocusIn.
        const Qt::FocusReason proc = static_cast<QFocusEvent*>(udalost)->reason();
        if (proc == Qt::TabFocusReason || proc == Qt::BacktabFocusReason || proc == Qt::MouseFocusReason ||
            proc == Qt::ShortcutFocusReason)
            stav_.Zmeneno = true;
    }
    return QWidget::eventFilter(objekt, udalost);
}

void TSPX_Kont::Nastav(bool zaskrtnout)
{
    // `prepinace_` holds the boxes of both forms, so the GMB form is switched too, even while
    // hidden.
    for (QCheckBox* box : prepinace_)
        box->setChecked(zaskrtnout);
}

void TSPX_Kont::UlozSOtazkou()
{
    // Any answer but Yes leaves Zmeneno set, so the next run or closing asks again.
    if (platform::Ui().Ask(QStringLiteral("Bylo měněno nastavení kontrol.\nMám jej uložit?"), platform::Buttons::YesNo,
                           platform::Answer::Yes) != platform::Answer::Yes)
        return;
    platform::Ui().Inform(UlozNastaveni(SeberPovolene(), stav_, adresarNastaveni_));
    adresaKontrol_->setText(stav_.Cesta);
}

void TSPX_Kont::UlozNastaveniDo()
{
    const QString zvoleno = platform::Ui().ChooseFile(
        QStringLiteral("Adresář a soubor kam chceš uložit nastavení kontrol"), stav_.Cesta, QStringLiteral("*.VBK"), true);
    if (zvoleno.isEmpty())
        return;
    // The path has to be in `stav_` before the save, which receives it from there. A cancelled
    // choice has already returned and left the old path in force.
    stav_.Cesta = DoplnSouborNastaveni(zvoleno);
    platform::Ui().Inform(UlozNastaveni(SeberPovolene(), stav_, adresarNastaveni_));
    adresaKontrol_->setText(stav_.Cesta);
}

void TSPX_Kont::NactiNastaveni()
{
    const QString zvoleno = platform::Ui().ChooseFile(
        QStringLiteral("Adresář a soubor ze kterého chceš načítat nastavení kontrol"), stav_.Cesta, QStringLiteral("*.VBK"));
    if (zvoleno.isEmpty())
        return;
    // Existence is tested on the mapped path, while the path as chosen is what gets kept and
    // shown. A missing file leaves the boxes and the current path untouched.
    if (!QFileInfo::exists(platform::MapPath(zvoleno))) {
        platform::Ui().Inform(QStringLiteral("Soubor \"%1\" neexistuje.").arg(zvoleno));
        return;
    }
    stav_.Cesta = zvoleno;
    adresaKontrol_->setText(zvoleno);
    UsporadejPrepinace(CtiNastaveni(zvoleno));
    UlozNastaveniCesty(adresarNastaveni_, zvoleno);
    // Loading counts as a change, so the next run or closing offers to save.
    stav_.Zmeneno = true;
}

void TSPX_Kont::Kontroluj()
{
    // Refusing to save does not stop the run; it goes on with the boxes as they are now.
    if (stav_.Zmeneno)
        UlozSOtazkou();
    TBeh beh;
    // The run occupies this thread, so the window would freeze without these calls. Processing
    // events here also delivers the click that sets `preruseno_`.
    beh.Stav = [this](const QString& text) {
        stavovyRadek_->setText(text);
        stavovyRadek_->repaint();
        QApplication::processEvents();
    };
    // Passed as a function, so the set is read from the boxes when the run calls it, not here.
    beh.Povolene = [this] { return SeberPovolene(); };
    beh.Preruseni = &preruseno_;
    QString chyba;
    const TVysledekBehu vysledek = SpustKontroly({zdroj_, adresarNastaveni_, {}, {}}, beh, chyba);
    // Done for every result, because the caption may have been changed during the run. Only the
    // two results tested below bring up an error box.
    preruseni_->setText(QStringLiteral("Přerušení kontrol"));
    if (vysledek == TVysledekBehu::ChybaBehu || vysledek == TVysledekBehu::ZadnyCelek)
        platform::Ui().Error(chyba);
}

void TSPX_Kont::Chyby()
{
    // "Seznam chyb": the error table's rows; a table that cannot be opened
    // (no run has made it yet) shows an empty grid.
    QDialog okno(this);
    okno.setObjectName(QStringLiteral("Spx_Chyby"));
    okno.setWindowTitle(QStringLiteral("Seznam chyb"));
    auto* mrizka = new QTableWidget(0, 7, &okno);
    mrizka->setObjectName(QStringLiteral("DBGrid1"));
    mrizka->setHorizontalHeaderLabels({"ODD", "DIL", "Por", "Skup", "ETAZ", "CisKont", "Poznamka"});
    (new QVBoxLayout(&okno))->addWidget(mrizka);
    // A failure part way through reading ends here as well, and the rows added so far stay in the
    // grid.
    try {
        platform::db::TTable t;
        OtevriTabulkuChyb(t, zdroj_);
        for (t.First(); !t.Eof(); t.Next()) {
            const int r = mrizka->rowCount();
            mrizka->insertRow(r);
            // Splitting keeps empty fields, so a row without group and storey still has its code
            // in the sixth column.
            const QStringList pole = RadekChyby(t).split(QLatin1Char('\t'));
            for (int c = 0; c < pole.size(); ++c)
                mrizka->setItem(r, c, new QTableWidgetItem(pole[c]));
        }
    } catch (const std::exception&) {
    }
    okno.resize(700, 400);
    okno.exec();
}

void TSPX_Kont::SestavaChyb()
{
    // The printed list previewed modally; printing is done from the
    // preview. A table that cannot be opened is reported, no preview.
    try {
        // The table and the report live only inside SeznamChyb, so the preview has to be finished
        // before this callback returns.
        SeznamChyb(zdroj_, [this](platform::print::TReport& r) { platform::print::ShowReportPreview(r, this); });
    } catch (const std::exception& e) {
        platform::Ui().Error(QString::fromUtf8(e.what()));
    }
}

void TSPX_Kont::closeEvent(QCloseEvent* event)
{
    // The question offers no way to cancel, so the window closes whatever the answer.
    if (stav_.Zmeneno)
        UlozSOtazkou();
    event->accept();
}

} // namespace galvet
