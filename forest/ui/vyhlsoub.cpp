/*
 * Lets the user pick a directory or a file, and in the full layout also keeps the list of recently
 * used data sources. The free functions at the end all go through Vyber, which sets up one form,
 * runs it and turns its flags and edit line into the returned string. Inside the form, clicks in
 * the lists, the drives and the grid end in NastavAdresar or in the edit line, and StiskniVybrat
 * reads its answer from that line. The source list is loaded in the constructor and written back
 * only by a successful choice in the full layout.
 */
#include "forest/ui/vyhlsoub.h"

#include "dialogs/questions/questions.h"
#include "forest/base/souboryvrd.h"
#include "forest/ui/stringgridmuj.h"
#include "platform/fs/paths.h"
#include "platform/ui/interaction.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace forest::ui {

namespace {

// The roots that stand for drives: "/" and every VARDO_DRIVE_X that is set.
QStringList Jednotky()
{
    QStringList jednotky{QStringLiteral("/")};
    for (char c = 'A'; c <= 'Z'; ++c) {
        const QByteArray hodnota = qgetenv(QByteArray("VARDO_DRIVE_") + c);
        // A variable that is unset or empty adds no drive. Otherwise its value, the directory
        // itself, is what the user sees and picks.
        if (!hodnota.isEmpty())
            jednotky << QString::fromLocal8Bit(hodnota);
    }
    return jednotky;
}

QString VychoziStart(const QString& start)
{
    const QString cesta = platform::MapPath(start);
    // The mapped path is tested, as `start` may be written with a drive letter. A path that is
    // missing or names a file falls back to the mapped "C:\".
    return !start.isEmpty() && QFileInfo(cesta).isDir() ? cesta : platform::MapPath(QStringLiteral("C:\\"));
}

} // namespace

TS_VyhlSoub1::TS_VyhlSoub1(QWidget* parent, const QString& adresarProgramu)
    : QDialog(parent), adresarProgramu_(adresarProgramu.isEmpty() ? platform::ProgramDir() : adresarProgramu)
{
    // Must come before the list is loaded below, because reading the file creates objects of these
    // classes.
    RegisterDataSourceClasses();
    setObjectName(QStringLiteral("S_VyhlSoub1"));
    setWindowTitle(QStringLiteral("Vyhledávání souboru"));
    auto* hlavni = new QVBoxLayout(this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    hlavni->addWidget(Edit1);
    auto* stred = new QHBoxLayout;
    hlavni->addLayout(stred);
    auto* vlevo = new QVBoxLayout;
    stred->addLayout(vlevo);
    DirectoryListBox1 = new QListWidget(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    vlevo->addWidget(DirectoryListBox1);
    vlevo->addWidget(FileListBox1);
    PanelStrGrm = new QWidget(this);
    PanelStrGrm->setObjectName(QStringLiteral("PanelStrGrm"));
    stred->addWidget(PanelStrGrm, 1);
    auto* panel = new QVBoxLayout(PanelStrGrm);
    StGrmZdroje = new TStringGridMuj(PanelStrGrm);
    StGrmZdroje->setObjectName(QStringLiteral("StGrmZdroje"));
    StGrmZdroje->NastavVzhledEditace();
    StGrmZdroje->VyskaRadkuDleTextu = true;
    StGrmZdroje->RezimZvyrazneni = 1;
    panel->addWidget(StGrmZdroje);
    auto* dole = new QHBoxLayout;
    hlavni->addLayout(dole);
    DriveComboBox1 = new QComboBox(this);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->addItems(Jednotky());
    dole->addWidget(DriveComboBox1);
    const auto tlacitko = [&](const char* jmeno, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QLatin1String(jmeno));
        // In a QDialog push buttons are auto-default, so Enter in the edit line would otherwise
        // press one of them.
        b->setAutoDefault(false);
        dole->addWidget(b);
        return b;
    };
    Vybrat = tlacitko("Vybrat", "Vybrat");
    Opustit = tlacitko("Opustit", "Opustit");
    NovyAdresar = tlacitko("NovyAdresar", "Vytvoř nový adresář");
    Alias = tlacitko("Alias", "ALIAS");
    Alias->hide();
    UberRadek = tlacitko("UberRadek", "Uber řádek");

    // The list of the sources, four of its columns shown.
    const QString soubor = SouborZdroju(adresarProgramu_);
    if (QFileInfo::exists(soubor)) {
        framework::TOwned<framework::TElement> nactene(NactiSouborVrd(soubor, false));
        // Ownership passes to the form only when the file really holds a list of sources. An
        // object of another type stays with `nactene` and is freed at the end of the block.
        if (dynamic_cast<TZdrojeMN*>(nactene.get()))
            zdroje_.reset(static_cast<TZdrojeMN*>(nactene.release()));
    }
    // With no file, or one that could not be used, the form starts with an empty list, so
    // `zdroje_` is not null from here on.
    if (!zdroje_)
        zdroje_.reset(new TZdrojeMN);
    // The grid gets a plain pointer to a list the form owns; the destructor has to take it back.
    StGrmZdroje->SetObLesMN(zdroje_.get());
    StGrmZdroje->VytvorSloupce();
    StGrmZdroje->ZobrazJenSloupce({{"LHC_KOD", "LHC_KOD", 35, TPoziceTisku::uprostred},
                                   {"LHC_NAZ", "LHC_NAZ", 140, TPoziceTisku::uprostred},
                                   {"ZDROJ_ADR", "Adresář zdroje dat LHC", 511, TPoziceTisku::naLevo},
                                   {"SDateTime", "Poslední přihlášení", 140, TPoziceTisku::uprostred}});
    StGrmZdroje->NactiDataSVlastnostmi();

    connect(DirectoryListBox1, &QListWidget::itemActivated, this, [this](QListWidgetItem* polozka) {
        // The item may be "..", which NastavAdresar resolves: from "/data/zdroj" the path
        // "/data/zdroj/.." becomes "/data".
        NastavAdresar(QDir(adresar_).filePath(polozka->text()));
    });
    connect(FileListBox1, &QListWidget::currentTextChanged, this, [this](const QString& soubor) {
        // The text is empty when no item is current, for example after the list is cleared. The
        // edit line must then keep its value.
        if (!soubor.isEmpty())
            Edit1->setText(QDir(adresar_).filePath(soubor));
    });
    connect(DriveComboBox1, &QComboBox::activated, this, [this](int i) { NastavAdresar(DriveComboBox1->itemText(i)); });
    connect(StGrmZdroje, &QTableWidget::cellClicked, this, [this](int radek, int) {
        // Qt counts rows from 0 and PrvekRadku from 1, so a click on the top row asks for element
        // 1. The cast gives null for a row without a source.
        if (auto* z = dynamic_cast<TZdroje*>(StGrmZdroje->PrvekRadku(radek + 1)))
            NastavAdresar(z->ZDROJ_ADR);
    });
    connect(Vybrat, &QPushButton::clicked, this, &TS_VyhlSoub1::StiskniVybrat);
    connect(Opustit, &QPushButton::clicked, this, [this] {
        // StiskniVybrat sets the flag before steps that may fail, so leaving after such a try has
        // to take it back.
        Vybrano = false;
        reject();
    });
    connect(NovyAdresar, &QPushButton::clicked, this, &TS_VyhlSoub1::StiskniNovyAdresar);
    connect(Alias, &QPushButton::clicked, this, [this] {
        Vybrano = VybranAlias = true;
        accept();
    });
    connect(UberRadek, &QPushButton::clicked, this, &TS_VyhlSoub1::StiskniUberRadek);
    NastavRozlozeni(false);
}

// The child widgets are destroyed by the base class, after `zdroje_` is already gone. The grid is
// detached first so that it does not keep a pointer to a freed list.
TS_VyhlSoub1::~TS_VyhlSoub1() { StGrmZdroje->SetObLesMN(nullptr); }

void TS_VyhlSoub1::NastavRozlozeni(bool kratke)
{
    // The flag does more than the look: in the short layout StiskniVybrat accepts at once, without
    // remembering the source.
    kratke_ = kratke;
    PanelStrGrm->setVisible(!kratke);
    UberRadek->setVisible(!kratke);
    resize(kratke ? 360 : 665, height());
}

void TS_VyhlSoub1::NastavMasku(const QString& maska)
{
    maska_ = maska;
    NaplnSeznamy();
}

void TS_VyhlSoub1::NastavAdresar(const QString& adresar)
{
    // The path is stored before NaplnSeznamy runs, as that reads `adresar_`. The edit line is
    // overwritten too, so a caller who wants a file name there must set it afterwards.
    adresar_ = QDir::cleanPath(platform::MapPath(adresar));
    Edit1->setText(adresar_);
    NaplnSeznamy();
}

void TS_VyhlSoub1::NaplnSeznamy()
{
    DirectoryListBox1->clear();
    FileListBox1->clear();
    // An empty path would make QDir list the current directory of the process.
    if (adresar_.isEmpty())
        return;
    const QDir dir(adresar_);
    if (!dir.isRoot())
        DirectoryListBox1->addItem(QStringLiteral(".."));
    DirectoryListBox1->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    QStringList masky;
    // A mask may hold several patterns: "*.DB; *.PX" gives two, with the blank cut off. No pattern
    // at all lists every file. QDir matches without regard to case here, so "*.db" also finds
    // LHC.DB.
    for (const QString& m : maska_.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        masky << m.trimmed();
    FileListBox1->addItems(QDir(adresar_, {}, QDir::Name | QDir::IgnoreCase, QDir::Files)
                               .entryList(masky, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void TS_VyhlSoub1::StiskniNovyAdresar()
{
    dialogs::TDotazText dotaz;
    dotaz.Titulek = QStringLiteral("Vyhledání řetězce");
    dotaz.Label1 = QStringLiteral("Zadej název nového adresáře:");
    dotaz.Edit1 = QStringLiteral("zdroj");
    // Cancelling or entering only blanks leaves the directory and the flags as they were.
    if (!dialogs::Dotazy().Text(dotaz) || dotaz.Edit1.trimmed().isEmpty())
        return;
    const QString novy = adresar_ + QLatin1Char('/') + dotaz.Edit1.trimmed();
    // The new directory must be there and writable; the process's current
    // directory is left alone.
    if (!QDir().mkpath(novy) || !QFileInfo(novy).isWritable()) {
        platform::Ui().Error(QStringLiteral("Adresář %1 nelze vytvořit nebo do něj nelze zapisovat.").arg(novy));
        return;
    }
    // Tells StiskniVybrat to fill the directory from the templates. mkpath also succeeds for a
    // directory that already exists, so the flag does not mean that it is empty.
    VytvorenNovy = true;
    NastavAdresar(novy);
}

void TS_VyhlSoub1::StiskniUberRadek()
{
    // Changes only the list in memory; the file follows when a choice is confirmed.
    StGrmZdroje->SmazAktualniRadek();
}

void TS_VyhlSoub1::StiskniVybrat()
{
    // The edit line counts and not `adresar_`, so a path typed by hand or a picked file is
    // respected.
    const QString adresar = Edit1->text().trimmed();
    // The templates have to be copied first, because ZapamatujZdroj below accepts only a directory
    // with LHC.DB. If that does not succeed, the form stays open.
    if (VytvorenNovy && !ZalozNovyZdroj(adresar, adresarProgramu_))
        return;
    Vybrano = true;
    if (kratke_) {
        accept(); // a plain choice: the edit line is the answer
        return;
    }
    QString chyba;
    if (!ZapamatujZdroj(*zdroje_, adresar, QDateTime::currentDateTime(), chyba))
        return; // no LHC.DB: the user picks another directory or leaves
    // The form closes only after the list is saved; on failure it stays open for another try.
    if (!UlozSouborVrd(zdroje_.get(), SouborZdroju(adresarProgramu_), 0))
        return;
    accept();
}

namespace {

QString Vyber(const QString& start, const QString& titulek, const QString& maska, bool kratke, bool novy, bool alias,
              bool soubor)
{
    TS_VyhlSoub1 f;
    f.setWindowTitle(titulek);
    f.NastavRozlozeni(kratke);
    f.NovyAdresar->setVisible(novy);
    f.Alias->setVisible(alias);
    // No directory is set yet, so this only stores the mask. The lists are filled by NastavAdresar
    // below.
    f.NastavMasku(maska);
    const QString cesta = platform::MapPath(start);
    if (soubor && QFileInfo(cesta).isFile()) {
        f.NastavAdresar(QFileInfo(cesta).path());
        // Has to follow NastavAdresar, which puts the bare directory into the edit line.
        f.Edit1->setText(cesta);
    } else {
        f.NastavAdresar(VychoziStart(start));
    }
    f.exec();
    if (!f.Vybrano)
        return kNicSeNavybralo;
    if (f.VybranAlias)
        return QStringLiteral("ALIAS");
    return f.Edit1->text().trimmed();
}

} // namespace

QString VyberAdresar(bool novyAdresar, const QString& start, const QString& titulek, bool kratke, bool alias,
                     const QString& maska)
{
    // The last argument is false, so a file given as `start` is not opened: for a directory
    // chooser it falls back to "C:\".
    return Vyber(start, titulek, maska, kratke, novyAdresar, alias, false);
}

QString VyberAdresarDB(bool novyAdresar, const QString& start, const QString& titulek, bool kratke)
{
    return Vyber(start, titulek, QStringLiteral("*.DB"), kratke, novyAdresar, false, false);
}

// The answer is whatever the edit line holds on confirming. If no file was picked, that is the
// directory, so the caller must not take a file for granted.
QString VyberSoubor(const QString& start, const QString& titulek, const QString& maska, bool kratke)
{
    return Vyber(start, titulek, maska, kratke, false, false, true);
}

QString VyberAdresarDleMasky(const QString& start, const QString& titulek, const QString& maska, bool kratke)
{
    // Differs from VyberSoubor only in the last argument: a file given as `start` is not
    // preselected.
    return Vyber(start, titulek, maska, kratke, false, false, false);
}

QString VyberSouborZAdresare(const QString& start, const QString& titulek, const QString& maska, bool kratke)
{
    return Vyber(start, titulek, maska, kratke, false, false, true);
}

} // namespace forest::ui
