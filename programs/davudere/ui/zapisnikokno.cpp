// The notebook window over TZapisnik.
#include "programs/davudere/ui/okna.h"

#include "platform/db/table.h"
#include "platform/text/numbers.h"
#include "platform/ui/interaction.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace davudere {

namespace {

QTableWidget* Mrizka(QWidget* rodic, const char* jmeno)
{
    auto* t = new QTableWidget(rodic);
    t->setObjectName(QLatin1String(jmeno));
    return t;
}

} // namespace

// The handlers connected here run long after the constructor and work through program_ and tisk_,
// so both objects have to outlive the window. The grid views must exist before any refresh, as
// Obnov and the button actions go through them without a check.
TFRelZap::TFRelZap(TDavudere& program, TFRelTel& tisk, QWidget* parent)
    : QWidget(parent, Qt::Window), program_(program), tisk_(tisk)
{
    setObjectName(QStringLiteral("FRelZap"));
    setWindowTitle(QStringLiteral("Davudereický zápisník"));
    TZapisnik& z = program_.Zapisnik;
    auto* hlavni = new QVBoxLayout(this);

    auto* hlava = new QGridLayout;
    int i = 0;
    for (const THlavickovePole& p : PoleHlavicky()) {
        auto* e = new QLineEdit(this);
        const QString jmeno = QString::fromLatin1(p.Sloupec);
        e->setObjectName(QLatin1String(p.Objekt));
        const char* popisek = p.Popisek;
        // Five fields to a row, each label right above its edit: field 7 gives 7 / 5 * 2 = 2 and 7
        // % 5 = 2, so its label is in layout row 2, column 2 and its edit in row 3 below.
        hlava->addWidget(new QLabel(QString::fromUtf8(popisek), this), i / 5 * 2, i % 5);
        hlava->addWidget(e, i / 5 * 2 + 1, i % 5);
        hlavicka_.emplace_back(jmeno, e);
        // Only what the user typed reaches the stand: a text the window set
        // (of this stand or, in an edit that kept the focus, of the one
        // before) is never written back.
        connect(e, &QLineEdit::editingFinished, this, [this, jmeno, e] {
            if (plneni_ || !e->isModified())
                return;
            // Enter and the later loss of focus both finish the editing; with the flag cleared
            // here, the second one finds nothing typed and returns.
            e->setModified(false);
            // A text typed back to the stored value causes neither a write nor a refresh.
            if (program_.Zapisnik.Otevreny() && program_.Zapisnik.PoleHlavicky(jmeno) != e->text()) {
                program_.Zapisnik.NastavPoleHlavicky(jmeno, e->text());
                Obnov();
            }
        });
        ++i;
    }
    hlavni->addLayout(hlava);

    auto* koef = new QHBoxLayout;
    koef->addWidget(new QLabel(QStringLiteral("Opravný koeficient "), this));
    EOprKoef = new QLineEdit(this);
    EOprKoef->setObjectName(QStringLiteral("EOprKoef"));
    koef->addWidget(EOprKoef);
    koef->addWidget(new QLabel(QStringLiteral("davudereu"), this));
    QPushButton* koment = Tlacitko(this, "BKoment", QStringLiteral("Komentář"));
    CBTiskKom = new QCheckBox(QStringLiteral("Tisk komentáře"), this);
    CBTiskKom->setObjectName(QStringLiteral("CBTiskKom"));
    koef->addWidget(koment);
    koef->addWidget(CBTiskKom);
    hlavni->addLayout(koef);
    // Unlike the header edits, this one does not ask isModified(), so just leaving the field
    // stores its text again and recomputes.
    connect(EOprKoef, &QLineEdit::editingFinished, this, [this] {
        if (plneni_)
            return;
        program_.Zapisnik.OprKoef = EOprKoef->text();
        program_.Zapisnik.Prepocti();
        Obnov();
    });
    // In the area and the correction factor a typed point or comma is the
    // decimal separator at once.
    EOprKoef->installEventFilter(this);
    for (auto& [pole, edit] : hlavicka_)
        if (pole == QLatin1String("PLOCHA"))
            edit->installEventFilter(this);

    hlavni->addWidget(new QLabel(QStringLiteral("Zaujaté kmeny"), this));
    QTableWidget* km = Mrizka(this, "SGZaujKm");
    QTableWidget* kmCel = Mrizka(this, "SGZaujKmCel");
    hlavni->addWidget(km);
    hlavni->addWidget(kmCel);
    hlavni->addWidget(new QLabel(QStringLiteral("Průměrné výšky (h) a tloušťky (d)"), this));
    QTableWidget* vt = Mrizka(this, "SGVysTlou");
    QTableWidget* vtCel = Mrizka(this, "SGVysTlCel");
    hlavni->addWidget(vt);
    hlavni->addWidget(vtCel);
    // Without a focus policy a click on the totals does not take the focus from the grids, so the
    // focus handler below sees no leaving and recomputes nothing.
    kmCel->setFocusPolicy(Qt::NoFocus);
    kmCel->setMaximumHeight(48);
    vtCel->setMaximumHeight(48);
    zaujKm_ = std::make_unique<TPohledMrizky>(km, z.ZaujKm, true, true);
    zaujKmCel_ = std::make_unique<TPohledMrizky>(kmCel, z.ZaujKmCel, false, false);
    vysTlou_ = std::make_unique<TPohledMrizky>(vt, z.VysTlou, true, true);
    vysTlCel_ = std::make_unique<TPohledMrizky>(vtCel, z.VysTlCel, false, false);
    // After an edit in either main grid the labels are put right before the recomputation, and
    // Obnov comes last so that it shows the result of both.
    auto poUprave = [this] {
        program_.Zapisnik.UpravPopisky();
        program_.Zapisnik.Prepocti();
        Obnov();
    };
    zaujKm_->PoUprave = poUprave;
    vysTlou_->PoUprave = poUprave;
    for (QTableWidget* celkem : {kmCel, vtCel}) {
        // With the bars off, the totals get their position from SrovnejSouhrny, which still moves
        // the hidden horizontal bars.
        celkem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        celkem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A click on a totals grid leaves no selection there and brings both
        // back under the columns of their grids.
        connect(celkem, &QTableWidget::cellPressed, this, [this] {
            zaujKmCel_->Tabulka()->clearSelection();
            vysTlCel_->Tabulka()->clearSelection();
            SrovnejSouhrny();
        });
    }
    // Scrolling a grid recomputes it, then trims the labels.
    for (QTableWidget* t : {km, vt})
        for (QScrollBar* posuvnik : {t->horizontalScrollBar(), t->verticalScrollBar()})
            connect(posuvnik, &QScrollBar::valueChanged, this, [this] { PrepoctiPriUdalosti(true, true); });
    // Entering a grid recomputes, then trims the labels; leaving the counts
    // grid trims the labels, then recomputes; leaving the heights grid
    // recomputes. The in-place editor of a cell belongs to its grid.
    connect(qApp, &QApplication::focusChanged, this, [this, km, vt](QWidget* stary, QWidget* novy) {
        const auto uvnitr = [](QWidget* w, QTableWidget* t) { return w && (w == t || t->isAncestorOf(w)); };
        // Both grids are checked for each change of focus. A move from the counts to the heights
        // grid first trims the labels and recomputes for km, then recomputes and trims for vt; a
        // move between a cell and its editor is inside on both sides and does nothing.
        for (QTableWidget* t : {km, vt}) {
            const bool byl = uvnitr(stary, t);
            const bool je = uvnitr(novy, t);
            if (!byl && je)
                PrepoctiPriUdalosti(true, true);
            else if (byl && !je)
                PrepoctiPriUdalosti(t == km, false);
        }
    });

    auto* tlacitka = new QHBoxLayout;
    struct TTlacitko {
        const char* Jmeno;
        const char* Text;
        std::function<void()> Akce;
    };
    const TTlacitko seznam[] = {
        {"StanPlus", "Nové stanovisko", [this] { program_.Zapisnik.NoveStanovisko(); }},
        {"StanMinus", "Zrušit stanovisko", [this] { program_.Zapisnik.ZrusStanovisko(zaujKm_->Radek(), *this); }},
        {"StanZmen", "Změna číslo stanoviska", [this] { program_.Zapisnik.ZmenCisloStanoviska(zaujKm_->Radek(), *this); }},
        {"DrevPlus", "Nová dřevina", [this] { program_.Zapisnik.NovaDrevina(*this); }},
        {"DrevMinus", "Zrušit dřevinu", [this] { program_.Zapisnik.ZrusDrevinu(zaujKm_->Sloupec()); }},
        {"DrevZmen", "Změnit dřevinu", [this] { program_.Zapisnik.ZmenDrevinu(zaujKm_->Sloupec(), *this); }},
        {"SBUloz", "Vypočítej a ulož data", [this] { Uloz(); }},
        {"SpeedButton1", "Tisková sestava", [this] { Tisk(); }},
        {"SpeedButton6", "Návrat",
         [this] {
             // Yes drops the changes before close(); No keeps them and still goes on to close(),
             // where closeEvent lets Zavri() decide whether the window may go.
             if (program_.Zapisnik.Zmeneno() &&
                 platform::Ui().AskYesNo(QStringLiteral("Data byla změněna! Chcete zrušit změny a uzavřít okno ?")))
                 program_.Zapisnik.ZahodZmeny();
             close();
         }},
    };
    for (const TTlacitko& t : seznam) {
        QPushButton* b = Tlacitko(this, t.Jmeno, QString::fromUtf8(t.Text));
        // The speed buttons take no focus: pressing them leaves no grid.
        if (QByteArray(t.Jmeno).startsWith("SB") || QByteArray(t.Jmeno).startsWith("SpeedButton"))
            b->setFocusPolicy(Qt::NoFocus);
        tlacitka->addWidget(b);
        // The list ends with the constructor, so each handler keeps its own copy of the action.
        // Obnov follows here for all the buttons, so a new action need not refresh the window
        // itself.
        connect(b, &QPushButton::clicked, this, [this, akce = t.Akce] {
            akce();
            Obnov();
        });
    }
    hlavni->addLayout(tlacitka);

    drevina_ = new TFNovDrev(program_.Dreviny, this);
    cislo_ = new TFZmenSt(z.ZaujKm, this);
    komentar_ = new TFRelCom(z, this);
    connect(koment, &QPushButton::clicked, komentar_, &TFRelCom::Ukaz);
}

TFRelZap::~TFRelZap() = default;

void TFRelZap::Otevri(int klic)
{
    program_.Zapisnik.Otevri(klic);
    // The whole header is reloaded, as an edit with the focus could still hold the text of the
    // stand opened before.
    Obnov(true);
    show();
    raise();
}

// The first flag says whether the labels are trimmed, the second whether that comes after the
// recomputation: (true, true) recomputes first, (true, false) trims first, (false, false) just
// recomputes. Nothing happens during a fill, in a hidden window or with no stand open.
void TFRelZap::PrepoctiPriUdalosti(bool popisky, bool popiskyPotom)
{
    TZapisnik& z = program_.Zapisnik;
    if (plneni_ || !isVisible() || !z.Otevreny())
        return;
    if (popisky && !popiskyPotom)
        z.UpravPopisky();
    z.Prepocti();
    if (popisky && popiskyPotom)
        z.UpravPopisky();
    Obnov();
}

void TFRelZap::SrovnejSouhrny()
{
    for (auto [mrizka, celkem] : {std::pair{zaujKm_.get(), zaujKmCel_.get()}, std::pair{vysTlou_.get(), vysTlCel_.get()}})
        celkem->Tabulka()->horizontalScrollBar()->setValue(mrizka->Tabulka()->horizontalScrollBar()->value());
}

// The cast to QLineEdit holds because the filter is installed on line edits alone; keep it so when
// adding a widget. insert() replaces a selection and puts the separator at the cursor, and the
// returned true stops the key, which would otherwise add its own character as well.
bool TFRelZap::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (udalost->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(udalost)->text();
        if (text == QLatin1String(".") || text == QLatin1String(",")) {
            static_cast<QLineEdit*>(objekt)->insert(QString(platform::DecimalSeparator()));
            return true;
        }
    }
    return QWidget::eventFilter(objekt, udalost);
}

void TFRelZap::Obnov(bool celaHlavicka)
{
    // Raised for the whole fill, so that the handlers that test it ignore signals set off by the
    // fill and not by the user.
    plneni_ = true;
    TZapisnik& z = program_.Zapisnik;
    for (auto* p : {zaujKm_.get(), zaujKmCel_.get(), vysTlou_.get(), vysTlCel_.get()})
        p->Obnov();
    SrovnejSouhrny();
    // The factor is reloaded even while its edit has the focus, unlike the header edits below.
    EOprKoef->setText(z.OprKoef);
    // An edit being typed in keeps its text, unless the header is another's now.
    for (auto& [pole, edit] : hlavicka_)
        if (celaHlavicka || !edit->hasFocus())
            edit->setText(z.PoleHlavicky(pole));
    plneni_ = false;
}

void TFRelZap::NastavHlavicku(const THlavickaPorostu& h)
{
    davudere::NastavHlavicku(program_.Zapisnik, h);
    // The new header has to replace the text of an edit with the focus too, hence the full reload.
    Obnov(true);
}

void TFRelZap::Uloz()
{
    program_.Zapisnik.VypocitejAUloz();
}

void TFRelZap::Tisk()
{
    // The report is given just the key of the stand, so the data are saved before it is printed;
    // Obnov then shows the state after the saving.
    Uloz();
    Obnov();
    tisk_.PrintStand(CBTiskKom->isChecked(), program_.Zapisnik.Klic(), this);
}

void TFRelZap::closeEvent(QCloseEvent* e)
{
    // When Zavri() refuses, the window stays open: the comment window is not closed and PoZavreni
    // is not called. With no stand open Zavri() is not asked at all.
    if (program_.Zapisnik.Otevreny() && !program_.Zapisnik.Zavri()) {
        e->ignore();
        return;
    }
    komentar_->close();
    e->accept();
    if (PoZavreni)
        PoZavreni();
}

bool TFRelZap::Potvrd(const QString& otazka) { return platform::Ui().AskYesNo(otazka); }
std::optional<QString> TFRelZap::VyberDrevinu(const QString& kod) { return drevina_->Vyber(kod); }
std::optional<QString> TFRelZap::CisloStanoviska(const QString& navrh) { return cislo_->Cislo(navrh); }

} // namespace davudere
