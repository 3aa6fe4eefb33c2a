// The main window and what automation asks of the windows.
#include "programs/davudere/core/porosty.h"
#include "programs/davudere/core/vystupy.h"
#include "programs/davudere/ui/obrazek.h"
#include "programs/davudere/ui/okna.h"

#include "dialogs/launch/launch.h"
#include "platform/ui/interaction.h"
#include "platform/ui/jobdone.h"

#include <QCheckBox>
#include <QPushButton>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

namespace davudere {

TFRelMenu::TFRelMenu(const QString& adresarProgramu, const QString& data, QWidget* parent)
    : QMainWindow(parent), program_(adresarProgramu), data_(data)
{
    setObjectName(QStringLiteral("FRelMenu"));
    auto* plocha = new QWidget(this);
    auto* l = new QVBoxLayout(plocha);
    auto* obrazek = new QLabel(plocha);
    obrazek->setObjectName(QStringLiteral("Image1"));
    obrazek->setPixmap(ObrazekRelaskopu(QSize(320, 200)));
    l->addWidget(obrazek, 0, Qt::AlignHCenter);
    QPushButton* seznam = Tlacitko(plocha, "SBVyberZap", QStringLiteral("Seznam porostů "));
    QPushButton* excel = Tlacitko(plocha, "SpeedButton1", QStringLiteral("Uložení dat do excelu"));
    QPushButton* adresar = Tlacitko(plocha, "Adresar", QStringLiteral("Změna adresáře s daty"));
    QPushButton* konec = Tlacitko(plocha, "SBKonecProgr", QStringLiteral("Konec"));
    konec->setToolTip(QStringLiteral("Ukončení programu"));
    QPushButton* oProgramu = Tlacitko(plocha, "BitBtn1", QStringLiteral("O Programu"));
    for (QWidget* w : {seznam, excel, adresar, konec, oProgramu})
        l->addWidget(w);
    setCentralWidget(plocha);

    // The windows in the order of the program's start.
    koef_ = new TFRelKoef(this);
    tisk_ = new TFRelTel(program_, this);
    zapisnik_ = new TFRelZap(program_, *tisk_, this);
    hromadny_ = new TFRelZCel(program_, this);
    seznam_ = new TFVybPor(program_, *zapisnik_, *hromadny_, *tisk_, this);
    hlaseni_ = new TFHlaseni(this);

    connect(seznam, &QPushButton::clicked, this, [this] { Start(); });
    connect(excel, &QPushButton::clicked, this, [this] { Export(); });
    connect(adresar, &QPushButton::clicked, this, [this] { ZmenAdresar(); });
    connect(konec, &QPushButton::clicked, this, &QWidget::close);
    connect(oProgramu, &QPushButton::clicked, this, [] { dialogs::SpustZitmar(); });
}

TFRelMenu::~TFRelMenu() = default;

// The program object gets this window as the one to ask for a directory, through Vyber,
// ZalozitNove and Odmitni. The check box and the title are set only after a successful start; a
// failure is reported here and the caller just has to end.
bool TFRelMenu::Spust()
{
    program_.PozadovanyKod.clear();
    QString chyba;
    if (!program_.Spust(this, data_, chyba)) {
        platform::Ui().Error(chyba);
        return false;
    }
    seznam_->Stanoviska()->setChecked(program_.Nastaveni.Stanoviska);
    setWindowTitle(program_.AdresarDat());
    return true;
}

// The user picks a file, but its directory is what counts: choosing /data/a.db gives /data. A
// directory chosen as such is returned itself, and a cancelled choice gives nothing.
std::optional<QString> TFRelMenu::Vyber(const QString& adresar)
{
    const QString soubor = platform::Ui().ChooseFile(QStringLiteral("Výběr adresáře s daty"), adresar,
                                                     QStringLiteral("Tabulky (*.db);;Vše (*)"));
    if (soubor.isEmpty())
        return std::nullopt;
    const QFileInfo f(soubor);
    return f.isDir() ? f.absoluteFilePath() : f.absolutePath();
}

bool TFRelMenu::ZalozitNove()
{
    return platform::Ui().Ask(QString::fromUtf8(kNeuplne), platform::Buttons::OkCancel, platform::Answer::Cancel) ==
           platform::Answer::Ok;
}

void TFRelMenu::Odmitni(const QString& zprava) { platform::Ui().Error(zprava); }

// Ukaz serves as the callback for each stand, and its false result carries the cancellation into
// the export.
void TFRelMenu::Export()
{
    hlaseni_->Zacni();
    const TVysledekExportu v = ExportToSpreadsheet(program_.Tabulky, program_.AdresarDat(),
                                                   [this](int cislo, const QString& nazev) { return hlaseni_->Ukaz(cislo, nazev); });
    // The progress window stays on top of the others, so it is hidden before the messages, which
    // it could cover. The files are reported even when there were errors.
    hlaseni_->hide();
    for (const QString& chyba : v.Chyby)
        platform::Ui().Error(chyba);
    platform::ReportJobDone(v.Soubory);
}

// The check for unsaved data comes before the windows are closed and the directory changes. The
// title is left as it was when no new directory is taken.
void TFRelMenu::ZmenAdresar()
{
    OverUlozeno(program_.Zapisnik);
    zapisnik_->close();
    seznam_->close();
    if (program_.ZmenAdresar(*this))
        setWindowTitle(program_.AdresarDat());
}

// The code is handed over in PozadovanyKod, which Ukaz reads and clears while it sets the current
// row. Vyber then opens that row, so the three steps must stay in this order.
void TFRelMenu::VyberPorost(const QString& kodPorostu)
{
    OverUlozeno(program_.Zapisnik);
    seznam_->close();
    program_.PozadovanyKod = kodPorostu;
    seznam_->Ukaz();
    seznam_->Vyber();
}

void TFRelMenu::Konec()
{
    OverUlozeno(program_.Zapisnik);
    close();
}

void TFRelMenu::Start() { seznam_->Ukaz(); }

// The list is shown first because NovyPorost takes its default values from the current row.
// NovyPorost opens one of the two notebooks according to the check box of the list; an open
// notebook with the new key tells which one it was.
void TFRelMenu::ZalozPorost(const THlavickaPorostu& hlavicka)
{
    OverUlozeno(program_.Zapisnik);
    seznam_->Ukaz();
    const int klic = seznam_->NovyPorost();
    if (program_.Zapisnik.Otevreny() && program_.Zapisnik.Klic() == klic) {
        zapisnik_->NastavHlavicku(hlavicka);
    } else {
        // The bulk notebook's header: through the notebook's header, posted.
        program_.Zapisnik.Otevri(klic);
        NastavHlavicku(program_.Zapisnik, hlavicka);
        program_.Zapisnik.ZavriBezOhledu();
        // The bulk window was already filled by NovyPorost, before the header was written, so it
        // is opened again to read the new values.
        hromadny_->Otevri(klic);
    }
}

// Unsaved changes refuse the close before anything is released, so the program can go on.
// Otherwise the notebook is closed, the coefficients are released and the state of the check box
// is stored for the next start.
void TFRelMenu::closeEvent(QCloseEvent* e)
{
    if (program_.Zapisnik.Zmeneno()) {
        platform::Ui().Warn(QStringLiteral("Zápisník obsahuje neuložené změny."));
        e->ignore();
        return;
    }
    if (program_.Zapisnik.Otevreny())
        program_.Zapisnik.ZavriBezOhledu();
    program_.Koeficienty.Uvolni();
    ZapisVkladani(program_.AdresarProgramu(), seznam_->Stanoviska()->isChecked());
    e->accept();
}

} // namespace davudere
