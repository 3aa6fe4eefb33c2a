/*
 * Builds the two windows over TGENKL.DB: TFGenKl runs the calculation that writes the table, and
 * TFGKDB shows its rows and lets four columns be completed. In TFGKDB the navigator and the grid's
 * selection move through Prejdi, which first stores pending edits with UlozOpravy, then sets
 * radek_ and has UkazZaznam fill the fields. zmeneno_ tells whether there is something to store.
 * The report and the RTF list are given the directory of the table, not the open table, so their
 * buttons store the edits first.
 */
#include "programs/hollim/ui/okna.h"

#include "programs/hollim/seznam.h"
#include "programs/hollim/semenne.h"

#include "dialogs/forms/tablegrid.h"
#include "dialogs/launch/launch.h"
#include "platform/db/table.h"
#include "platform/print/report/report.h"
#include "platform/print/report/reportpreview.h"
#include "platform/text/numbers.h"
#include "platform/ui/interaction.h"
#include "platform/ui/jobdone.h"
#include "unit/core/lesnicelek.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace hollim {

namespace {

const QString kTitulek = QStringLiteral("Uznamé porosty");
const QString kTabulka = QStringLiteral("TGENKL.DB");

using ctenidat::Tlacitko;

// An empty directory counts as no table; QDir would otherwise take it as the current directory and
// could find a foreign file there.
bool TabulkaExistuje(const QString& adresarTabulek)
{
    return !adresarTabulek.isEmpty() && QFileInfo::exists(QDir(adresarTabulek).filePath(kTabulka));
}

// The order here is the order of the grid's columns; the constructor looks up column numbers in it
// by name.
const char* const kSloupceMrizky[] = {"ODD",    "DIL",     "POR",    "PSK",        "ETAZ",  "Stary_Kod", "Fenotyp",
                                      "DR_ZKR", "VEK",     "PSK_P",  "ETAZ_PP",    "Plocha", "LVS",      "HS",
                                      "DR_ZAS_CEL", "DR_TO", "TO_PROC", "OBMYTI", "OBN_DOBA"};

// The areas of the grid with two decimals ("0.00").
class TDveDesetiny final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& hodnota, const QLocale&) const override
    {
        bool cislo = false;
        const double x = platform::ParseNumber(hodnota.toString(), &cislo);
        return cislo ? platform::FormatFixed(x, 2) : hodnota.toString();
    }
};

} // namespace

// The table is opened first, since the field sizes come from it, and Prejdi(0) comes last, as it
// fills the widgets made before it.
TFGKDB::TFGKDB(QString adresarProgramu, QString adresarTabulek, QWidget* parent)
    : QDialog(parent), adresarProgramu_(std::move(adresarProgramu)), adresarTabulek_(std::move(adresarTabulek))
{
    setObjectName(QStringLiteral("FGKDB"));
    setWindowTitle(QStringLiteral("Seznam uznaných porostů"));
    tabulka_ = std::make_unique<platform::db::TTable>();
    tabulka_->SetDatabaseName(adresarTabulek_);
    tabulka_->SetTableName(kTabulka);
    tabulka_->Open();

    DBGrid1 = new dialogs::TTableGrid;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    std::vector<dialogs::TSloupecMrizky> sloupce;
    for (const char* s : kSloupceMrizky)
        sloupce.push_back({QLatin1String(s), {}, 0});
    DBGrid1->SetTable(tabulka_.get(), sloupce);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers); // the grid only shows; the panel edits
    // One delegate serves three columns; the grid as its parent owns it, since
    // setItemDelegateForColumn doesn't take ownership.
    auto* plochy = new TDveDesetiny(DBGrid1);
    // The column number is the place of the name in kSloupceMrizky: PSK_P gives 9, ETAZ_PP 10 and
    // Plocha 11. A name missing there would give a number past the last column.
    for (const char* pole : {"PSK_P", "ETAZ_PP", "Plocha"})
        DBGrid1->setItemDelegateForColumn(int(std::find_if(std::begin(kSloupceMrizky), std::end(kSloupceMrizky),
                                                           [pole](const char* s) { return qstrcmp(s, pole) == 0; }) -
                                              std::begin(kSloupceMrizky)),
                                          plochy);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Setting a model gives a view a new selection model, so this connection is made after
    // SetTable.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) { Prejdi(i.row()); });

    // The navigator: first, prior, next, last, edit, post, cancel, refresh.
    auto* navigator = new QWidget;
    navigator->setObjectName(QStringLiteral("DBNavigator1"));
    auto* nav = new QHBoxLayout(navigator);
    nav->setContentsMargins(0, 0, 0, 0);
    struct TNav {
        const char* Jmeno;
        const char* Text;
        const char* Napoveda;
        std::function<void()> Akce;
    };
    // The actions may ask for a row out of range: "<" on row 0 asks for -1, and Prejdi keeps it at
    // 0.
    const TNav tlacitka[] = {
        {"NavPrvni", "|<", "První záznam", [this] { Prejdi(0); }},
        {"NavPredchozi", "<", "Předcházejí záznam", [this] { Prejdi(radek_ - 1); }},
        {"NavDalsi", ">", "Následující záznam", [this] { Prejdi(radek_ + 1); }},
        {"NavPosledni", ">|", "Poslední záznam", [this] { Prejdi(tabulka_->RecordCount() - 1); }},
        {"NavOpravy", "^", "Opravy záznamu", [this] {
             if (auto it = upravy_.begin(); it != upravy_.end())
                 it->second->setFocus();
         }},
        {"NavUloz", "✓", "Ulož opravy", [this] { UlozOpravy(); }},
        {"NavZrus", "✗", "Zruš opravy záznamu", [this] { ZrusOpravy(); }},
        {"NavObnov", "↻", "Obnov data", [this] {
             // Dropping the pending edits first leaves Prejdi nothing to store over the refreshed
             // data.
             ZrusOpravy();
             tabulka_->Refresh();
             DBGrid1->Model()->Obnov();
             Prejdi(std::min(radek_, tabulka_->RecordCount() - 1));
         }},
    };
    for (const TNav& t : tlacitka) {
        QPushButton* b = Tlacitko(QString::fromUtf8(t.Text), t.Jmeno);
        b->setToolTip(QString::fromUtf8(t.Napoveda));
        connect(b, &QPushButton::clicked, this, t.Akce);
        nav->addWidget(b);
    }
    nav->addStretch();

    auto* panel = new QWidget;
    auto* form = new QFormLayout(panel);
    form->addRow(new QLabel(QStringLiteral("Položky k editaci:")));
    const std::pair<const char*, const char*> upravy[] = {
        {"NAJEMCE", "Nájemce lesa"}, {"Stary_Kod", "Staré označení"}, {"Fenotyp", "Fenotyp"}, {"LVS", "Lesní vegetační stupeň"}};
    for (const auto& [pole, popis] : upravy) {
        auto* e = new QLineEdit;
        e->setObjectName(QStringLiteral("E") + QLatin1String(pole));
        e->setMaxLength(tabulka_->FieldByName(QLatin1String(pole)).Size() > 0 ? tabulka_->FieldByName(QLatin1String(pole)).Size()
                                                                             : 32767);
        // textEdited comes from typing but not from setText, so loading a record doesn't mark it
        // as changed.
        connect(e, &QLineEdit::textEdited, this, [this] { zmeneno_ = true; });
        form->addRow(QString::fromUtf8(popis), e);
        upravy_[QLatin1String(pole)] = e;
    }
    const std::pair<const char*, std::pair<const char*, const char*>> udaje[] = {
        {"LHC:", {"LHC_KOD", "LHC_NAZEV"}}, {"Lesní úřad:", {"Okres", "Okr_Nazev"}}, {"Lesní oblast:", {"LES_OBL", "L_OBL_Naz"}}};
    for (const auto& [popis, pole] : udaje) {
        auto* radek = new QHBoxLayout;
        for (const char* p : {pole.first, pole.second}) {
            auto* l = new QLabel;
            l->setObjectName(QStringLiteral("D") + QLatin1String(p));
            // Comparing the addresses is enough, as both come from the same pair; the name gets
            // the spare width and the code before it doesn't.
            radek->addWidget(l, p == pole.second ? 1 : 0);
            udaje_[QLatin1String(p)] = l;
        }
        form->addRow(QString::fromUtf8(popis), radek);
    }

    QPushButton* sestava = Tlacitko(QStringLiteral("Tisková sestava"), "BSestava");
    QPushButton* rtf = Tlacitko(QStringLiteral("Uložit RTF"), "BRtf");
    QPushButton* konec = Tlacitko(QStringLiteral("&Konec"), "BKonecSeznamu");
    connect(sestava, &QPushButton::clicked, this, &TFGKDB::TiskovaSestava);
    connect(rtf, &QPushButton::clicked, this, &TFGKDB::UlozitRtf);
    connect(konec, &QPushButton::clicked, this, &QDialog::accept);
    auto* dole = new QHBoxLayout;
    dole->addWidget(navigator);
    for (QPushButton* b : {sestava, rtf, konec})
        dole->addWidget(b);
    auto* stred = new QHBoxLayout;
    stred->addWidget(DBGrid1, 1);
    stred->addWidget(panel);
    auto* l = new QVBoxLayout(this);
    l->addLayout(stred, 1);
    l->addLayout(dole);
    resize(1000, 560);
    Prejdi(0);
}

// Defined here, where TTable is a complete type: the header just declares it, and the unique_ptr
// needs the full type to delete the table.
TFGKDB::~TFGKDB() = default;

// Fills the side panel from row radek_, or empties it and disables the fields when there is no row
// (-1). Whatever was typed and not stored is lost here, which is what ZrusOpravy relies on.
void TFGKDB::UkazZaznam()
{
    const bool je = radek_ >= 0;
    // Records count from 1 and grid rows from 0: row 0 is record 1.
    if (je)
        tabulka_->SetRecNo(radek_ + 1);
    for (auto& [pole, e] : upravy_) {
        e->setText(je ? tabulka_->FieldByName(pole).AsString() : QString());
        e->setEnabled(je);
    }
    for (auto& [pole, l] : udaje_)
        l->setText(je ? tabulka_->FieldByName(pole).AsString() : QString());
    zmeneno_ = false;
}

// True also means that there was nothing to store. On false Prejdi, the report and the RTF list
// stop, and the record stays current.
bool TFGKDB::UlozOpravy()
{
    if (!zmeneno_ || radek_ < 0)
        return true;
    try {
        // The record is set again before Edit, so the edits go to the row of radek_ wherever the
        // table stands.
        tabulka_->SetRecNo(radek_ + 1);
        tabulka_->Edit();
        for (auto& [pole, e] : upravy_)
            tabulka_->FieldByName(pole).SetAsString(e->text().trimmed());
        tabulka_->Post();
    } catch (const std::exception& e) {
        // Cancel is called just when an edit is under way; an error before Edit leaves nothing to
        // cancel. zmeneno_ stays set, so the typed text can be corrected and stored again.
        if (tabulka_->State() != platform::db::TDataSetState::dsBrowse)
            tabulka_->Cancel();
        platform::Ui().Error(QString::fromUtf8(e.what()), windowTitle());
        return false;
    }
    zmeneno_ = false;
    DBGrid1->Model()->Obnov();
    return true;
}

void TFGKDB::ZrusOpravy() { UkazZaznam(); }

void TFGKDB::Prejdi(int radek)
{
    // Leaving a record stores its edits, as the data-aware fields do.
    if (!UlozOpravy())
        return;
    const int pocet = tabulka_->RecordCount();
    // An empty table gives -1 and skips the clamp, whose upper bound would lie below the lower.
    // Otherwise a request for row 7 in a table of 5 rows becomes row 4.
    radek_ = pocet == 0 ? -1 : std::clamp(radek, 0, pocet - 1);
    if (radek_ >= 0 && DBGrid1->currentIndex().row() != radek_) {
        // Selecting the row would emit currentRowChanged and enter Prejdi a second time, so the
        // signals are held back.
        const QSignalBlocker b(DBGrid1->selectionModel());
        DBGrid1->selectRow(radek_);
    }
    UkazZaznam();
}

// Both ways of ending the dialog, accept and reject, go through done, so the table is closed here
// whichever was used.
void TFGKDB::done(int result)
{
    // Closing while a field is being edited stores the edit.
    UlozOpravy();
    tabulka_->Close();
    QDialog::done(result);
}

void TFGKDB::TiskovaSestava()
{
    if (!UlozOpravy())
        return;
    QString chyba;
    // The preview uses the report inside the callback and runs there as a modal window, so it has
    // ended before PouzijSestavu returns.
    if (!PouzijSestavu(adresarProgramu_, adresarTabulek_,
                       [this](platform::print::TReport& r) {
                           platform::print::TReportPreview nahled(r, this);
                           nahled.SetZoom(83);
                           nahled.exec();
                       },
                       chyba))
        platform::Ui().Error(chyba, windowTitle());
}

void TFGKDB::UlozitRtf()
{
    if (!UlozOpravy())
        return;
    QString chyba;
    const QString cesta = UlozRtf(adresarTabulek_, QDate::currentDate(), chyba);
    if (cesta.isEmpty())
        platform::Ui().Error(chyba, windowTitle());
    else
        platform::ReportJobDone({cesta}, windowTitle());
}

TFGenKl::TFGenKl(QString adresarProgramu, QString zdroj, QWidget* parent)
    : TOknoCteni(std::move(adresarProgramu), std::move(zdroj), true, parent)
{
    setObjectName(QStringLiteral("FGenKl"));
    setWindowTitle(kTitulek);
    auto* panel = new QWidget;
    BVypocet = Tlacitko(QStringLiteral("Výpočet"), "BVypocet");
    BVypis = Tlacitko(QStringLiteral("Výpis a úpravy"), "BVypis");
    QPushButton* konec = Tlacitko(QStringLiteral("&Konec"), "BKonec");
    QPushButton* oProgramu = Tlacitko(QStringLiteral("O programu"), "BOProgramu");
    auto* l = new QVBoxLayout(panel);
    for (QPushButton* b : {BVypocet, BVypis, konec, oProgramu})
        l->addWidget(b);
    setCentralWidget(panel);
    connect(BVypocet, &QPushButton::clicked, this, &TFGenKl::Vypocet);
    connect(BVypis, &QPushButton::clicked, this, &TFGenKl::VypisAUpravy);
    connect(konec, &QPushButton::clicked, this, &QWidget::close);
    connect(oProgramu, &QPushButton::clicked, this, [] { dialogs::SpustZitmar(); });
}

void TFGenKl::PoNacteni() { BVypis->setEnabled(TabulkaExistuje(adresare_.Tabulky)); }

void TFGenKl::Vypocet()
{
    if (!celek_ || cteni_.Bezi())
        return;
    if (TabulkaExistuje(adresare_.Tabulky) &&
        !platform::Ui().AskYesNo(QStringLiteral("Pro tato data již byl proveden výpočet.\n\nMá se výsledek přepsat novým "
                                                "výpočtem \na zrušit tímto programem provedené\ndodatečné opravy ?")))
        return;
    QStringList zpravy;
    // -1 stays if the job ends without a result, and a negative count leaves the method below.
    int radku = -1;
    // The lambda holds references to local variables, so Spust has to finish the job before it
    // returns.
    Spust(BVypocet, [&] { radku = ZpracujCelek(*celek_, adresare_.Tabulky, cteni_, zpravy); });
    if (!zpravy.isEmpty())
        platform::Ui().Warn(zpravy.join(QLatin1Char('\n')), kTitulek);
    if (radku < 0)
        return;
    if (radku == 0)
        platform::Ui().Inform(PrazdnySeznam(), kTitulek);
    else
        platform::ReportJobDone({QDir(adresare_.Tabulky).filePath(QStringLiteral("TGENKL.DB"))}, kTitulek,
                                QStringLiteral("Uznaných dřevin: %1.").arg(radku));
    BVypis->setEnabled(true);
    VypisAUpravy();
}

void TFGenKl::VypisAUpravy()
{
    if (!TabulkaExistuje(adresare_.Tabulky))
        return;
    TFGKDB(adresarProgramu_, adresare_.Tabulky, this).exec();
}

} // namespace hollim
