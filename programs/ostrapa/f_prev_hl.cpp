/*
 * Builds the conversion program's main window from two tables of buttons and ties the buttons to
 * jobs by object name. A job asks its questions first, fills a description of the work such as
 * TPrevod, TExport or TVycisteni, and runs it to the end before returning, with Stav as the
 * progress callback. A cancelled question ends the job before the conversion starts. Prenos is the
 * common path, and its callback lets a handler add its own step to the conversion. Results mostly
 * pass through Ukonci, which shows messages and warnings and sets the status line.
 */
#include "programs/ostrapa/f_prev_hl.h"

#include "programs/ostrapa/f_dotnazal.h"
#include "programs/ostrapa/f_porovnodd.h"
#include "programs/ostrapa/f_vybery.h"
#include "programs/ostrapa/f_zobrtable.h"
#include "programs/ostrapa/f_spopravy.h"
#include "programs/ostrapa/prevody/hodnoty.h"
#include "programs/ostrapa/prevody/katalog.h"
#include "programs/ostrapa/prevody/katastry.h"
#include "programs/ostrapa/prevody/kontrola.h"
#include "programs/ostrapa/prevody/lhp160.h"
#include "programs/ostrapa/prevody/server.h"
#include "dialogs/lhpdb/dtbles.h"
#include "platform/db/session.h"
#include "programs/ostrapa/prevody/pruchody.h"
#include "programs/ostrapa/prevody/rozdeleni.h"
#include "programs/ostrapa/prevody/vycisteni.h"
#include "programs/ostrapa/prevody/tlh.h"
#include "programs/ostrapa/prevody/varovani.h"
#include "unit/core/lesnicelek.h"
#include "dialogs/utils/exeversion.h"
#include "dialogs/utils/transferhelpers.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"
#include "platform/ui/jobdone.h"
#include "storage/fst/fstdirectory.h"
#include "storage/lhp160/popisy.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ostrapa {

namespace {

const QString kNeprovedeno = QStringLiteral("Převod nebyl proveden.");
const QString kVyberZdroje = QStringLiteral("Vyhledej adresář dat zevlu ze kterého budeš načítat.");
// The property of a button whose conversion is wired.
constexpr const char* kSpojeno = "spojeno";
const QString kNeniVSestaveni = QStringLiteral("Tento převod v tomto sestavení zatím není k dispozici.");

// The buttons of the window in their order: object name, caption.
struct TTlacitko {
    const char* Jmeno;
    const char* Titulek;
};

// The order here is the order on screen, filled two to a row. The object names are the keys by
// which the constructor attaches the jobs, so renaming one means changing its spoj call as well.
const TTlacitko kViditelna[] = {
    {"ButExport", "Z zevlu 97 do PLAVA 97"},
    {"ButStaraKREB", "Z věty LHP 160 do RZM"},
    {"ButExp98", "Z zevlu 98 do PLAVA 98 dle GMB i státní správy"},
    {"Button3", "Z RZM do zevlu98"},
    {"ButExp2000", "Z zevlu 99 do PLAVA 2000 dle GMB i státní správy"},
    {"ButImp2000", "Z PLAVA 2000 do Zevlu 99"},
    {"ButPrenasec", "Z PLAVA 97 do zevlu97"},
    {"ButStaraZevlo", "Z věty LHP 160 do ZEVLU 97"},
    {"ButzLHP160aEtaze", "Z věty LHP 160 do ZEVLU 98 (etáže z P0110)"},
    {"ButISdo98", "Z PLAVA 98 do ZEVLU 98"},
    {"ButLHP160Zevlo98", "Z věty LHP 160 do ZEVLU 98"},
    {"Button9", "Z PLAVA 99 do RZM"},
    {"Button1", "Z ZEVLU 97 do RZM"},
    {"ButZ97do98", "Z ZEVLU 97 do ZEVLU 98"},
    {"ButzISdoKreb", "Z PLAVA 98 do RZM"},
    {"Button16", "TV dle Tamsay"},
    {"ButZ98do97", "Z ZEVLU 98 do ZEVLU 97"},
    {"ButExp9798", "Z zevlu 97 do plava 98"},
    {"ButDalsiLT", "Načti další LT"},
    {"Button19", "Načtení ploch a provedení úprav"},
    {"Button7", "Z zevlo2000 do zevlo2000 - načtení ploch"},
    {"Button11", "Z zevlu do Zevlu - Změna rozdělení"},
    {"ButNactTab", "Načtení hodnot z tabulky"},
    {"Button12", "Z zevlo2000 do zevlo2000 - načtení těžeb"},
    {"Button13", "Výběry"},
    {"Button6", "Výběry dle vlád.naříz. MZD"},
    {"Button20", "Výběry dle dřevin"},
    {"ButSrovDat", "Zjištění odlišností údajů ve dvou téměř stejných zdrojích."},
    {"But6kuDoTab", "6-timíst.katastr do tabulky db, dbf"},
    {"Butoprkatp0110", "6-timíst.katastr do P0110"},
    {"Button15", "Z zevlu2000 do Zevlu2000  (vyčištění a provedení úprav)"},
    {"Button18", "Z zevlu2000 do Zevlu2000 (úpravy podle podmínky)"},
    {"Button17", "Načtení  textu popisu porostů ze souborů TLH"},
};

// These buttons are created and wired like the others but are not shown and get no place in the
// grid. They can still be found by object name.
const TTlacitko kSkryta[] = {
    {"Button2", "Svět"},
    {"ButZobrKREB", "Zobraz data RZM"},
    {"ButSmazVse", "Smazat vše v RZM"},
    {"ButKont", "Kontroluj PLAVA"},
    {"Button5", "Kontroluj LHP 160"},
    {"Button8", "Export pro GMB"},
    {"ButDoplnProbir", "Doplň modelové probírky"},
    {"ButDopMZD", "Doplň % MZD "},
    {"Button14", "Z zevlu2000 do Zevlu2000  ( načtení HS )"},
    {"ButIsDoIRzmGmb", "PLAVA do GMB"},
};

} // namespace

TFPrev_hl::TFPrev_hl(const QString& adresarProgramu, QWidget* parent) : QWidget(parent), adresarProgramu_(adresarProgramu)
{
    setObjectName(QStringLiteral("FPrev_hl"));
    VytvorSvet();
    const QString verze = dialogs::GetExeFileVersion();
    setWindowTitle(QStringLiteral("Ostrapa 20") + dialogs::HlavniCisloVerze(verze));
    auto* hlavni = new QVBoxLayout(this);
    auto* verze1 = new QLabel(QStringLiteral("Verze:") + verze, this);
    verze1->setObjectName(QStringLiteral("LFileVersion"));
    auto* verze2 = new QLabel(dialogs::PopisVerzeProgramu(), this);
    verze2->setObjectName(QStringLiteral("LPopisVerze"));
    auto* hlavicka = new QHBoxLayout;
    hlavicka->addStretch();
    hlavicka->addWidget(verze1);
    hlavicka->addWidget(verze2);
    hlavni->addLayout(hlavicka);
    // The panel must exist before the first call of Tlacitko, which makes the buttons its
    // children.
    tlacitka_ = new QWidget(this);
    auto* mrizka = new QGridLayout(tlacitka_);
    int i = 0;
    for (const TTlacitko& t : kViditelna) {
        QPushButton* b = Tlacitko(t.Jmeno, QString::fromUtf8(t.Titulek));
        // Entry 0 goes to row 0, column 0, and entry 5 to row 5 / 2 = 2, column 5 % 2 = 1.
        mrizka->addWidget(b, i / 2, i % 2);
        ++i;
    }
    for (const TTlacitko& t : kSkryta)
        Tlacitko(t.Jmeno, QString::fromUtf8(t.Titulek), false);
    hlavni->addWidget(tlacitka_);
    memo1_ = new QPlainTextEdit(this);
    memo1_->setObjectName(QStringLiteral("Memo1"));
    // The memo stays hidden until Vycisteni runs a conversion with adjustments and writes its
    // lines there.
    memo1_->setReadOnly(true);
    memo1_->hide();
    hlavni->addWidget(memo1_);
    edit1_ = new QLineEdit(this);
    edit1_->setObjectName(QStringLiteral("Edit1"));
    hlavni->addWidget(edit1_);

    // Attaches a job to the button with this object name. The name must be in one of the two
    // tables, and the buttons must already have been made. The property set here keeps the loop at
    // the end of the constructor from attaching the "not available" message as well.
    const auto spoj = [this](const char* jmeno, auto akce) {
        QPushButton* b = findChild<QPushButton*>(QLatin1String(jmeno));
        b->setProperty(kSpojeno, true);
        // The warnings of the job shown in one message at its end.
        connect(b, &QPushButton::clicked, this, [this, akce] {
            TSebranaVarovani varovani;
            // Ukonci finds the job's warnings through varovani_. The rollback puts the former
            // pointer back on early returns and exceptions too, and since it is declared after the
            // collection, it does so before the collection is destroyed. A job started from within
            // another one thus leaves the outer job's pointer in place.
            const QScopedValueRollback<TSebranaVarovani*> uloha(varovani_, &varovani);
            akce();
        });
    };
    spoj("ButZ97do98", [this] { Prenos(QStringLiteral("97do98")); });
    spoj("ButZ98do97", [this] { Prenos(QStringLiteral("98do97")); });
    spoj("ButDalsiLT", [this] { Prenos(QStringLiteral("znovu")); });
    spoj("Button17", [this] { Prenos(QStringLiteral("tlh")); });
    spoj("ButPrenasec", [this] { Prenos(QStringLiteral("plava97")); });
    spoj("ButISdo98", [this] { Prenos(QStringLiteral("plava98")); });
    spoj("ButImp2000", [this] { Prenos(QStringLiteral("plava2000")); });
    spoj("Button15", [this] { Vycisteni(QStringLiteral("upravy")); });
    spoj("Button19", [this] { Vycisteni(QStringLiteral("p0110-upravy")); });
    spoj("Button7", [this] { Vycisteni(QStringLiteral("p0110")); });
    spoj("Button12", [this] { Vycisteni(QStringLiteral("p0135")); });
    spoj("Button18", [this] { Vycisteni(QStringLiteral("podminka")); });
    spoj("ButDopMZD", [this] { Pruchod(QStringLiteral("mzd")); });
    spoj("ButDoplnProbir", [this] { Pruchod(QStringLiteral("probirky")); });
    spoj("Button14", [this] { Pruchod(QStringLiteral("hs")); });
    spoj("Button16", [this] { Pruchod(QStringLiteral("texty")); });
    spoj("ButSrovDat", [this] { Porovnani(); });
    // Asks for the table with the new division first and for the directories afterwards, inside
    // Prenos.
    spoj("Button11", [this] {
        platform::IniFile vzv(QDir(adresarProgramu_).filePath(QStringLiteral("vzv.ini")));
        const QString tabulka = platform::Ui().ChooseFile(
            QStringLiteral("Vyhledej DBF nebo DB soubor podle kterého se má změnit rozdělení ."),
            vzv.ReadString(QStringLiteral("DATABASE"), QStringLiteral("SouborRozdeleniNoveStare")), QStringLiteral("*.DBF *.DB *.dbf *.db"));
        if (tabulka.isEmpty())
            return Stav(kNeprovedeno);
        // The choice is stored as soon as it is made, so it is offered next time even if a later
        // question is cancelled.
        vzv.WriteString(QStringLiteral("DATABASE"), QStringLiteral("SouborRozdeleniNoveStare"), tabulka);
        // The plan is declared outside the callback so that it lives until Prenos has run the
        // whole conversion.
        std::shared_ptr<TPlanRozdeleni> plan;
        Prenos(QStringLiteral("rozdeleni"), [&](TPrevod& p, QString& chyba) { return PripravRozdeleni(p, tabulka, false, plan, chyba); });
    });
    spoj("ButNactTab", [this] {
        platform::IniFile vzv(QDir(adresarProgramu_).filePath(QStringLiteral("vzv.ini")));
        const QString tabulka = platform::Ui().ChooseFile(
            QStringLiteral("Vyhledej DBF nebo DB soubor ze kterého se mají načíst hodnoty."),
            vzv.ReadString(QStringLiteral("DATABASE"), QStringLiteral("SouborNacteniHodnot")), QStringLiteral("*.DBF *.DB *.dbf *.db"));
        if (tabulka.isEmpty())
            return Stav(kNeprovedeno);
        vzv.WriteString(QStringLiteral("DATABASE"), QStringLiteral("SouborNacteniHodnot"), tabulka);
        TNacteniHodnot hodnoty;
        QStringList zpravy;
        QString chyba;
        // The table is read before the directories are asked for, so an unusable table stops the
        // job early. The messages are shown on failure too, ahead of the error.
        const bool ok = hodnoty.Priprav(tabulka, zpravy, chyba);
        for (const QString& z : zpravy)
            platform::Ui().Warn(z);
        if (!ok) {
            platform::Ui().Error(chyba);
            return Stav(kNeprovedeno);
        }
        // The values are captured by reference. They may live in this handler because Prenos
        // returns only after the conversion has ended.
        Prenos(QStringLiteral("hodnoty"), [&hodnoty](TPrevod& p, QString&) {
            PripojHodnoty(p, hodnoty);
            return true;
        });
    });
    spoj("But6kuDoTab", [this] { Katastry(false); });
    spoj("Butoprkatp0110", [this] { Katastry(true); });
    spoj("ButStaraZevlo", [this] { StaraVeta(QStringLiteral("lhp160-97")); });
    spoj("ButLHP160Zevlo98", [this] { StaraVeta(QStringLiteral("lhp160-98")); });
    // The same conversion as the button above it, but StaraVeta also asks for the P0110 table.
    spoj("ButzLHP160aEtaze", [this] { StaraVeta(QStringLiteral("lhp160-98"), true); });
    spoj("Button13", [this] {
        TS_UrOkr okno(this);
        okno.exec();
        // Closing the window without choosing leaves the status line unchanged, while a refused
        // set of criteria further down is reported as a conversion not done.
        if (!okno.Vybrat())
            return;
        const TKriteria kriteria = okno.Kriteria();
        // The cadastre-district table is chosen only when a district is given.
        const QString revir = kriteria.Hodnota("Ed_KU_REVIR");
        // A district of "*" or an empty one gives an empty table name and no question. With a
        // concrete district the file question opens in the program's directory.
        const QString tabulka = revir != QLatin1String("*") && !revir.isEmpty()
                                    ? platform::Ui().ChooseFile(QStringLiteral("Vyhledej tabulku katastrů a revírů"), adresarProgramu_,
                                                                QStringLiteral("*.db *.DB"), false)
                                    : QString();
        TVyberDleKriterii vyber;
        QString chyba;
        // The criteria are checked before Prenos asks for directories, so an error in them costs
        // the user no further questions.
        if (!vyber.Priprav(kriteria, tabulka, chyba)) {
            platform::Ui().Error(chyba);
            return Stav(kNeprovedeno);
        }
        Prenos(QStringLiteral("vyber"), [&vyber](TPrevod& p, QString&) {
            // The step refers to vyber in the enclosing handler, which is still alive while Prenos
            // runs it over the compartments.
            p.Krok = [&vyber](forest::TOddeleni& odd, QString& c) { return vyber(odd, c); };
            return true;
        });
    });
    spoj("Button6", [this] {
        // The class is asked for before the directories. It is captured by value, so the step
        // needs nothing from this handler.
        const int trida = ZvolTridu(false, this);
        Prenos(QStringLiteral("vyber-mzd"), [trida](TPrevod& p, QString&) {
            p.Krok = [trida](forest::TOddeleni& odd, QString&) { return VyberDleTridyMZD(odd, trida); };
            return true;
        });
    });
    // Works like the handler above, with the other list of classes and the selection by species.
    spoj("Button20", [this] {
        const int trida = ZvolTridu(true, this);
        Prenos(QStringLiteral("vyber-dreviny"), [trida](TPrevod& p, QString&) {
            p.Krok = [trida](forest::TOddeleni& odd, QString&) { return VyberDleDrevin(odd, trida); };
            return true;
        });
    });
    // The server stores: the alias LHP (GMB) of aliases.ini beside the program.
    spoj("Button1", [this] { Prenos(QStringLiteral("97-rzm")); });
    spoj("ButzISdoKreb", [this] { Prenos(QStringLiteral("plava97-rzm")); });
    spoj("Button9", [this] { Prenos(QStringLiteral("plava98-rzm")); });
    spoj("ButIsDoIRzmGmb", [this] { Prenos(QStringLiteral("plava2000-gmb")); });
    spoj("ButStaraKREB", [this] { StaraVeta(QStringLiteral("lhp160-rzm")); });
    spoj("Button3", [this] { ZRzm(); });
    spoj("ButZobrKREB", [this] { SeznamRzm(); });
    // There is nothing to choose here, so the result goes straight to Ukonci.
    spoj("ButSmazVse", [this] { Ukonci(VyprazdniRzm(adresarProgramu_), QStringLiteral("Operace provedena")); });
    spoj("ButKont", [this] { Kontrola(false); });
    spoj("Button5", [this] { Kontrola(true); });
    spoj("ButExport", [this] { Export(QStringLiteral("export97")); });
    spoj("ButExp98", [this] { Export(QStringLiteral("export98")); });
    spoj("ButExp9798", [this] { Export(QStringLiteral("export98z97")); });
    spoj("ButExp2000", [this] { Export(QStringLiteral("export2000")); });
    spoj("Button8", [this] { Export(QStringLiteral("export-gmb")); });
    spoj("Button2", [this] { Svet(); });
    // The conversions not built yet say so instead of doing nothing.
    for (QPushButton* b : tlacitka_->findChildren<QPushButton*>())
        if (!b->property(kSpojeno).toBool())
            connect(b, &QPushButton::clicked, this, [this] {
                platform::Ui().Inform(kNeniVSestaveni);
                Stav(kNeniVSestaveni);
            });
}

// Makes a button under tlacitka_ but does not place it; the caller adds the visible ones to the
// grid. Its object name is what spoj looks up later.
QPushButton* TFPrev_hl::Tlacitko(const char* jmeno, const QString& titulek, bool viditelne)
{
    auto* b = new QPushButton(titulek, tlacitka_);
    b->setObjectName(QLatin1String(jmeno));
    b->setVisible(viditelne);
    return b;
}

void TFPrev_hl::Stav(const QString& text)
{
    edit1_->setText(text);
    // repaint() draws the text at once instead of waiting for a paint event, which a running job
    // would hold up.
    if (edit1_->isVisible())
        edit1_->repaint();
    // Jobs run without returning to the event loop, so this is where the window stays alive during
    // them. Clicks waiting in the queue are delivered here too, which means a handler can be
    // entered while a job is still reporting progress.
    QApplication::processEvents();
}

QString TFPrev_hl::VyberAdresar(const QString& titulek, const QString& klic)
{
    // The question starts in the folder last chosen for this key (kept in
    // Ostrapa.ini), else in the one vzv.ini names.
    const platform::IniFile vzv(QDir(adresarProgramu_).filePath(QStringLiteral("vzv.ini")));
    // The ini value may carry an alias-style prefix: "PATH=D:/data" becomes "D:/data". Callers
    // take an empty result to mean that the user cancelled.
    return platform::ChooseRememberedDirectory({QDir(adresarProgramu_).filePath(QStringLiteral("Ostrapa.ini")), klic}, titulek,
                                               vzv.ReadString(QStringLiteral("DATABASE"), klic).remove(QStringLiteral("PATH=")));
}

// The name must be that of an export, as its description is read from d.Export. An export asks for
// a source directory but no target; where the files went comes back in zapsano.
void TFPrev_hl::Export(const QString& nazev)
{
    const TDruhPrevodu& d = *NajdiPrevod(nazev);
    TExport e;
    e.AdresarProgramu = adresarProgramu_;
    e.Druh = *d.Export;
    e.Zdroj = VyberAdresar(kVyberZdroje, QStringLiteral("DataNacist"));
    if (e.Zdroj.isEmpty())
        return Stav(kNeprovedeno);
    QString zapsano;
    const TVysledek v = ProvedExport(e, [this](const QString& t) { Stav(t); }, &zapsano);
    // Ukonci comes first, so warnings and errors are seen before the message about the written
    // files.
    Ukonci(v, QString::fromUtf8(d.Konec));
    // The status line keeps the conversion's own text; a message says
    // where the files went.
    if (v.Kod == kHotovo)
        platform::Ui().Inform(zapsano);
    NovyCelek(); // the next conversion starts from an empty unit
}

// Returns the path of the named table in a directory the user picks, or an empty string when
// cancelled. For "P0110" the question names P0110.DBF and starts in the folder of the file stored
// under BRENK. ResolveInDir then builds the path from the picked directory and that file name.
QString TFPrev_hl::VyberTabulkuPloch(const QString& nazev)
{
    const platform::IniFile vzv(QDir(adresarProgramu_).filePath(QStringLiteral("vzv.ini")));
    const QString soubor = nazev + QStringLiteral(".DBF");
    const QString adresar = platform::Ui().ChooseDirectory(QStringLiteral("Vyhledej %1.").arg(soubor),
                                                           QFileInfo(vzv.ReadString(QStringLiteral("DATABASE"), QStringLiteral("BRENK"))).path());
    return adresar.isEmpty() ? QString() : platform::ResolveInDir(adresar, soubor);
}

// Runs the conversions that clean or adjust data. The questions come in a fixed order:
// adjustments, condition, source, target, area table. Cancelling one of them returns before
// ProvedVycisteni is called.
void TFPrev_hl::Vycisteni(const QString& nazev)
{
    const TDruhPrevodu& d = *NajdiPrevod(nazev);
    // This one flag decides whether the adjustments dialog is shown, which text reports a
    // cancelled job, and whether the run makes adjustments.
    const bool sUpravami = SUpravami(nazev);
    const QString nebylo = sUpravami ? QStringLiteral("Z zevlu 2000 do zevlu 2000 nebylo provedeno.") : kNeprovedeno;
    TParametryKroku parametry;
    if (sUpravami) {
        TFSpOpravy volby(this);
        volby.exec();
        if (!volby.Spustit())
            return Stav(nebylo);
        // The memo takes the lines reported during the run and is left visible afterwards.
        memo1_->show();
    }
    if (nazev == QLatin1String("podminka")) {
        TFSP_PodmUpr okno(this);
        okno.exec();
        if (!okno.Provest())
            return Stav(QStringLiteral("Doplnění podmínek neproběhlo."));
        parametry.Podminka = okno.Podminka();
        // An empty string means the condition is accepted. Otherwise the returned text says why
        // not, and it becomes the status line.
        if (const QString proc = ZkontrolujPodminku(parametry.Podminka); !proc.isEmpty())
            return Stav(proc);
    }
    TVycisteni v;
    v.Prevod = PripravPrevod(d);
    v.Prevod.AdresarProgramu = adresarProgramu_;
    v.Prevod.Zdroj = VyberAdresar(kVyberZdroje, QStringLiteral("DataNacist"));
    if (v.Prevod.Zdroj.isEmpty())
        return Stav(nebylo);
    v.Prevod.Cil = VyberAdresar(QStringLiteral("Vyhledej adresář dat zevlu."), QStringLiteral("DATA"));
    if (v.Prevod.Cil.isEmpty())
        return Stav(nebylo);
    // The names "p0110", "p0110-upravy" and "p0135" need an area table; "upravy" and "podminka" do
    // not start with "p01" and skip the question. "p0135" asks for P0135 and the other two for
    // P0110.
    if (nazev.startsWith(QLatin1String("p01"))) {
        parametry.Tabulka = VyberTabulkuPloch(nazev == QLatin1String("p0135") ? QStringLiteral("P0135") : QStringLiteral("P0110"));
        if (parametry.Tabulka.isEmpty())
            return Stav(nebylo);
    }
    const TPrubeh prubeh = [this](const QString& t) { Stav(t); };
    // NastavKrok receives this by reference, so it is kept here until ProvedVycisteni has finished
    // with the step.
    TStavKroku stav;
    QString chyba;
    if (!NastavKrok(nazev, parametry, v.Prevod, stav, prubeh, chyba)) {
        platform::Ui().Error(chyba);
        return Stav(nebylo);
    }
    v.Upravy = sUpravami;
    v.PoPlochach = nazev == QLatin1String("p0110-upravy");
    v.Memo = [this](const QString& radek) { memo1_->appendPlainText(radek); };
    // The question is handed over as a callback, so the run itself decides when to ask. The
    // dialog's code goes back as the return value.
    v.Zaloha = [this](const TTextyZalohy& t) { return ZeptejSeNaZalohu(t, this); };
    Ukonci(ProvedVycisteni(v, prubeh), QString::fromUtf8(d.Konec));
}

// Runs conversions whose step NastavKrok sets up by name. "texty" needs a table, asked for before
// the directories; the other names go on with empty parameters.
void TFPrev_hl::Pruchod(const QString& nazev)
{
    TParametryKroku parametry;
    if (nazev == QLatin1String("texty")) {
        parametry.Tabulka = platform::Ui().ChooseFile(QStringLiteral("Vyhledej tabulku textů porostů."), adresarProgramu_,
                                                      QStringLiteral("*.db *.DB"), false);
        if (parametry.Tabulka.isEmpty())
            return Stav(kNeprovedeno);
    }
    // Declared outside the callback because the step outlives the callback: Prenos runs it after
    // the setup has returned.
    TStavKroku stav;
    Prenos(nazev, [&](TPrevod& p, QString& chyba) {
        return NastavKrok(nazev, parametry, p, stav, [this](const QString& t) { Stav(t); }, chyba);
    });
}

// Both variants work on one chosen table, without a source and target directory. With p0110 the
// user picks a directory and the file name is fixed; otherwise the table itself is picked.
// Cancelling leaves the status line as it was.
void TFPrev_hl::Katastry(bool p0110)
{
    platform::IniFile vzv(QDir(adresarProgramu_).filePath(QStringLiteral("vzv.ini")));
    // VyberTabulkuPloch reads the BRENK key too, so a P0110 table chosen here also sets the folder
    // in which that question starts.
    const QString klic = p0110 ? QStringLiteral("BRENK") : QStringLiteral("TABProOprKuNa6");
    const QString posledni = vzv.ReadString(QStringLiteral("DATABASE"), klic);
    TKatastry6 k;
    k.P0110 = p0110;
    k.AdresarCiselniku = QDir(adresarProgramu_).filePath(QStringLiteral("ciselnik"));
    if (p0110) {
        const QString adresar = platform::Ui().ChooseDirectory(QStringLiteral("Vyhledej P0110.DBF."), QFileInfo(posledni).path());
        if (adresar.isEmpty())
            return;
        k.Tabulka = QDir(adresar).filePath(QStringLiteral("P0110.dbf"));
    } else {
        k.Tabulka = platform::Ui().ChooseFile(QStringLiteral("Vyhledej tabulku DB,DBF."), posledni, QStringLiteral("*.DBF *.DB *.dbf *.db"));
        if (k.Tabulka.isEmpty())
            return;
    }
    // The path is stored before the conversion, so it is remembered even when the conversion
    // fails.
    vzv.WriteString(QStringLiteral("DATABASE"), klic, k.Tabulka);
    Ukonci(PrevedKatastry6(k, [this](const QString& t) { Stav(t); }), KatastryDoplneny(k.Tabulka));
}

// Shared by StaraVeta and Kontrola. An empty list means that nothing was chosen.
QStringList TFPrev_hl::VyberSouboryStareVety()
{
    const platform::IniFile vzv(QDir(adresarProgramu_).filePath(QStringLiteral("vzv.ini")));
    return platform::Ui().ChooseFiles(QStringLiteral("Vyhledej  soubor starých dat LHP."),
                                      vzv.ReadString(QStringLiteral("DATABASE"), QStringLiteral("Stara_Veta_LHP")),
                                      QStringLiteral("*.*v *.*V"));
}

// Converts old LHP 160 files, which take the place of the source directory used in Prenos. The
// files are checked before the target is asked for, so unreadable input ends the job early.
void TFPrev_hl::StaraVeta(const QString& nazev, bool sP0110)
{
    const QStringList soubory = VyberSouboryStareVety();
    if (soubory.isEmpty())
        return Stav(kNeprovedeno);
    QString chyba;
    if (!ZkontrolujSouboryLHP160(soubory, chyba)) {
        platform::Ui().Error(chyba);
        return Stav(kNeprovedeno);
    }
    const TDruhPrevodu& d = *NajdiPrevod(nazev);
    TPrevod p = PripravPrevod(d);
    p.AdresarProgramu = adresarProgramu_;
    NastavPrevodLHP160(p, soubory);
    // A conversion into a server store has no target directory, so the question is left out.
    if (!d.Server) {
        p.Cil = VyberAdresar(QStringLiteral("Vyhledej adresář dat zevlu."), QStringLiteral("DATA"));
        if (p.Cil.isEmpty())
            return Stav(kNeprovedeno);
    }
    TParametryKroku parametry;
    // The table is asked for after the target, and NastavKrok receives its path in a field of its
    // own, P0110, not in Tabulka.
    if (sP0110) {
        parametry.P0110 = VyberTabulkuPloch(QStringLiteral("P0110"));
        if (parametry.P0110.isEmpty())
            return Stav(kNeprovedeno);
    }
    const TPrubeh prubeh = [this](const QString& t) { Stav(t); };
    // Must stay in scope until ProvedPrevod returns, because the step set up below was given a
    // reference to it.
    TStavKroku stav;
    if (!NastavKrok(nazev, parametry, p, stav, prubeh, chyba)) {
        platform::Ui().Error(chyba);
        return Stav(kNeprovedeno);
    }
    Ukonci(ProvedPrevod(p, prubeh), QString::fromUtf8(d.Konec));
}

// Compares two data directories. The table for the differences is created before the user is asked
// anything, so a failure there shows up at once.
void TFPrev_hl::Porovnani()
{
    const QString predcasne = QStringLiteral("Kontrola rozdílů předčasně ukončena");
    TTabulkaRozdilu rozdily;
    QString chyba;
    if (!rozdily.Vytvor(adresarProgramu_, chyba)) {
        platform::Ui().Error(chyba);
        return Stav(predcasne);
    }
    TNastaveniPorovnani nastaveni;
    // Problems found while the settings were built are shown as warnings and do not stop the
    // comparison.
    for (const QString& c : nastaveni.Chyby)
        platform::Ui().Warn(c);
    {
        // The dialog refers to nastaveni and writes the ticks into it on closing. The block ends
        // the dialog's life before the comparison starts, while the settings carry the choices on.
        TFPorovnOdd volby(nastaveni, QDir(adresarProgramu_).filePath(QStringLiteral("Porovnavat.ini")), this);
        volby.exec();
        if (!volby.Porovnat())
            return Stav(predcasne);
    }
    TPorovnani p;
    p.AdresarProgramu = adresarProgramu_;
    p.Zdroj1 = VyberAdresar(kVyberZdroje, QStringLiteral("DataNacist"));
    if (p.Zdroj1.isEmpty())
        return Stav(predcasne);
    p.Zdroj2 = VyberAdresar(QStringLiteral("Vyhledej adresář dat zevlu."), QStringLiteral("DATA"));
    if (p.Zdroj2.isEmpty())
        return Stav(predcasne);
    QString nazev1, nazev2;
    // The two names are filled in by the comparison and serve the result window, which opens
    // modally after Ukonci and only for a finished comparison.
    const TVysledek v = PorovnejZdroje(p, nastaveni, rozdily, nazev1, nazev2, [this](const QString& t) { Stav(t); });
    Ukonci(v, QStringLiteral("Kontrola rozdílů provedena"));
    if (v.Kod == kHotovo)
        TFZobrTable(rozdily, nazev1, nazev2, this).exec();
}

// Common end of the jobs: first the messages in the result, then the collected warnings, last the
// error or the closing text. The user thus reads the details before the outcome.
void TFPrev_hl::Ukonci(const TVysledek& v, const QString& konec)
{
    for (const QString& z : v.Zpravy)
        platform::Ui().Warn(z);
    // varovani_ is set for the length of a button's job, so the check covers calls made outside
    // one.
    if (varovani_)
        varovani_->Ukaz();
    if (v.Kod != kHotovo) {
        platform::Ui().Error(v.Chyba);
        return Stav(kNeprovedeno);
    }
    Stav(konec);
}

// Runs a conversion by name: source, target, descriptions for "tlh", then the caller's setup. The
// callback gets a TPrevod with its directories filled in and may set or replace Krok; if it
// returns false, its error is shown and nothing is converted.
void TFPrev_hl::Prenos(const QString& nazev, const std::function<bool(TPrevod&, QString&)>& nastav)
{
    const TDruhPrevodu& d = *NajdiPrevod(nazev);
    TPrevod p = PripravPrevod(d);
    p.AdresarProgramu = adresarProgramu_;
    // An import takes its source from the PLAVA directory search, other conversions from the
    // remembered zevlo directory. That search can also answer "NicSeNavybralo", so the check below
    // treats this text like an empty path.
    p.Zdroj = d.Import ? storage::VyhledejAdresarPlava(adresarProgramu_) : VyberAdresar(kVyberZdroje, QStringLiteral("DataNacist"));
    if (p.Zdroj.isEmpty() || p.Zdroj == QLatin1String("NicSeNavybralo"))
        return Stav(kNeprovedeno);
    if (!d.Server) {
        p.Cil = VyberAdresar(QStringLiteral("Vyhledej adresář dat zevlu."), QStringLiteral("DATA"));
        if (p.Cil.isEmpty())
            return Stav(kNeprovedeno);
    }
    // Declared outside the branch because p.Krok comes from it and is used later, in ProvedPrevod.
    TPopisyTLH popisy;
    if (nazev == QLatin1String("tlh")) {
        const QStringList soubory = storage::VyberSouboryTLH(adresarProgramu_);
        if (soubory.isEmpty())
            return Stav(kNeprovedeno);
        QStringList zpravy;
        QString chyba;
        const bool ok = popisy.Nacti(soubory, zpravy, chyba);
        // Messages about the files are shown whether or not reading succeeded, so they come before
        // the test of ok.
        for (const QString& z : zpravy)
            platform::Ui().Warn(z);
        if (!ok) {
            platform::Ui().Error(chyba);
            return Stav(kNeprovedeno);
        }
        p.Krok = popisy.Krok();
    }
    QString chyba;
    if (nastav && !nastav(p, chyba)) {
        platform::Ui().Error(chyba);
        return Stav(kNeprovedeno);
    }
    const TVysledek v = ProvedPrevod(p, [this](const QString& t) { Stav(t); });
    // *d.Konec looks at the first character, so an empty closing text counts as none. Failures go
    // through Ukonci even then, so the error is shown.
    if (*d.Konec || v.Kod != kHotovo)
        Ukonci(v, QString::fromUtf8(d.Konec));
    else
        for (const QString& z : v.Zpravy) // the status keeps the last progress text
            platform::Ui().Warn(z);
}

// Opens the list of units in the server store. The session is declared before the window so that
// it outlives it.
void TFPrev_hl::SeznamRzm(const std::function<void(dialogs::TFU_DTB_LES&)>& po)
{
    platform::db::TSession session;
    session.SetConfigFile(QDir(adresarProgramu_).filePath(QStringLiteral("aliases.ini")));
    dialogs::TFU_DTB_LES seznam(session, this);
    seznam.exec();
    // Called after the window has closed but before it is destroyed, so the callback can still
    // read the selection. Callers that just want the list shown pass nothing.
    if (po)
        po(seznam);
}

void TFPrev_hl::ZRzm()
{
    const TDruhPrevodu& d = *NajdiPrevod(QStringLiteral("rzm-98"));
    std::optional<storage::TPolozkaLHC> lhc;
    // The selected unit is copied out, because the window is gone when SeznamRzm returns. Without
    // a selection lhc stays empty and the conversion is not started.
    SeznamRzm([&lhc](dialogs::TFU_DTB_LES& seznam) { lhc = seznam.AktualniLHC(); });
    if (!lhc)
        return Stav(kNeprovedeno);
    TPrevod p = PripravPrevod(d);
    p.AdresarProgramu = adresarProgramu_;
    // The source is given by the unit's code and id, so unlike in Prenos no source directory is
    // asked for.
    NastavZdrojRZM(p, lhc->Kod, lhc->Id);
    p.Cil = VyberAdresar(QStringLiteral("Vyhledej adresář dat zevlu."), QStringLiteral("DATA"));
    if (p.Cil.isEmpty())
        return Stav(kNeprovedeno);
    Ukonci(ProvedPrevod(p, [this](const QString& t) { Stav(t); }), QString::fromUtf8(d.Konec));
}

// Compares old LHP 160 files or a PLAVA directory with the RZM store and lists what either side
// lacks.
void TFPrev_hl::Kontrola(bool lhp160)
{
    TKontrola k;
    k.AdresarProgramu = adresarProgramu_;
    if (lhp160) {
        k.Soubory = VyberSouboryStareVety();
        if (k.Soubory.isEmpty())
            return Stav(kNeprovedeno);
    } else {
        k.Plava = storage::VyhledejAdresarPlava(adresarProgramu_);
        if (k.Plava.isEmpty() || k.Plava == QLatin1String("NicSeNavybralo"))
            return Stav(kNeprovedeno);
    }
    TPrunik prunik;
    const TVysledek v = KontrolaPrunikuSRzm(k, prunik, [this](const QString& t) { Stav(t); });
    Ukonci(v, lhp160 ? QStringLiteral("Kontrola provedena") : QStringLiteral("Operace provedena"));
    // Ukonci has already shown the error, so there is nothing to list.
    if (v.Kod != kHotovo)
        return;
    // Two windows that free themselves when closed.
    const auto okno = [this](const QString& titulek, const std::vector<TKlicDreviny>& radky, int posun) {
        auto* f = new QDialog(this);
        // The windows are modeless and stay open after Kontrola returns, so they cannot be local
        // objects. If one is still open when the main window goes, its parent deletes it.
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->setObjectName(QStringLiteral("F_Grid"));
        f->setWindowTitle(titulek);
        // The first window opens at 170, 170 and the second, with an offset of 30, at 200, 200, so
        // the first one stays partly visible.
        f->move(170 + posun, 170 + posun);
        auto* mrizka = new QTableWidget(int(radky.size()), 7, f);
        mrizka->setObjectName(QStringLiteral("DBGrid1"));
        mrizka->setHorizontalHeaderLabels({"ODD", "DIL", "POR", "PSK", "ETAZ", "DR_ZKR", "ID"});
        for (size_t r = 0; r < radky.size(); ++r) {
            const QStringList pole = radky[r].Pole();
            // The values are copied into the items. prunik is local and is gone while the windows
            // are still open. The seven headings must match the order in which Pole() returns its
            // values.
            for (int c = 0; c < pole.size(); ++c)
                mrizka->setItem(int(r), c, new QTableWidgetItem(pole[c]));
        }
        (new QVBoxLayout(f))->addWidget(mrizka);
        f->show();
    };
    Stav(QStringLiteral("Připravuje se kontrolní okno 1."));
    okno(TitulekNeniVRzm(k), prunik.NeniVRzm, 0);
    Stav(QStringLiteral("Připravuje se kontrolní okno 2."));
    okno(TitulekNeniVeZdroji(k), prunik.NeniVeZdroji, 30);
    // The two progress texts replaced the closing text set by Ukonci, so it is set again.
    Stav(lhp160 ? QStringLiteral("Kontrola provedena") : QStringLiteral("Operace provedena"));
}

} // namespace ostrapa
