/*
 * Edits the stand category table KATEGPOR.DB in one grid and holds the posting helpers that the
 * dialog of the separate tables also uses. A post of Table1, from the grid or a picker, runs
 * PredUlozenim, which brings dependent columns into step and then stores the row under a free ID.
 * The bulk fill switches that step off. Copying and appending write through a second TTable on the
 * same file, which has no such handler, and therefore refresh Table1 afterwards. Otevri must run
 * before the other actions; they do nothing while the table is closed.
 */
#include "programs/melvoj/dialogs/standcategories.h"

#include "programs/melvoj/dialogs/codelistdialogs.h"
#include "forest/codelists/ciselnik.h"
#include "platform/db/field.h"
#include "platform/db/restructure.h"
#include "platform/fs/paths.h"
#include "platform/ui/interaction.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace melvoj {

using platform::db::EDatabaseError;
using platform::db::TFieldType;
using platform::db::TTable;

namespace {

// The last ID that PostSeVolnymID tries when it counts upwards.
constexpr qint32 kNejvyssiID = 100;
const QString kId = QStringLiteral("ID");

// The display labels of the delivered columns.
QString Popis(const QString& pole)
{
    // Synchronizuj recognises the edited column by its label, so the text for ORG_UROVEN2 must
    // match the one compared there.
    static const QHash<QString, QString> kPopisy{{QStringLiteral("ODD"), QStringLiteral("Oddělení")},
                                                 {QStringLiteral("DIL"), QStringLiteral("Dílec")},
                                                 {QStringLiteral("POR"), QStringLiteral("Porost")},
                                                 {QStringLiteral("KATEGORIE"), QStringLiteral("Kategorie")},
                                                 {QStringLiteral("ORG_UROVEN2"), QStringLiteral("Zvláštní statut")}};
    // The lookup ignores case; a column without a label is shown under its field name, as SpecOchr
    // is.
    return kPopisy.value(pole.toUpper(), pole);
}

// Removes spaces inside the text too, not just at its ends: "N P P" becomes "NPP".
QString Bez(const QString& text) { return QString(text).remove(QLatin1Char(' ')); }

QPushButton* Tlacitko(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

QLabel* CervenyPopisek(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setStyleSheet(QStringLiteral("color: red"));
    return l;
}

// Meant to be called from a table's BeforePost. The outer Post calls the handler, `pred` adjusts
// the row, and the inner Post calls the handler again, which returns at once because `probiha` is
// set. The row is then stored, and the outer Post goes on. `probiha` must outlive the call and
// belong to the caller.
void KrokPredUlozenim(TTable& table, bool& probiha, const std::function<void()>& pred)
{
    if (probiha)
        return; // the post of this step itself, or of a bulk change
    probiha = true;
    // Clears the flag on an exception as well; if it stayed set, later posts would skip the step
    // without a sign.
    struct TZpet {
        bool& b;
        ~TZpet() { b = false; }
    } zpet{probiha};
    pred();
    PostSeVolnymID(table);
    table.Edit(); // the post that called this step posts the stored row again
}

// The table must be in edit or insert state. Example: with IDs 0 and 1 taken for the same key, a
// row with an empty ID tries 0, then 1, and is stored as 2.
void PostSeVolnymID(TTable& table)
{
    platform::db::TField& id = table.FieldByName(kId);
    if (id.IsNull())
        id.SetAsInteger(0);
    for (;;) {
        try {
            table.Post();
            return;
        } catch (const EDatabaseError&) {
            // Checked before the ID is raised, so 100 itself is still tried. An error that no new
            // ID cures ends here as well and goes to the caller; a row that starts at 100 or above
            // gets a single attempt.
            if (id.AsInteger() >= kNejvyssiID)
                throw;
            id.SetAsInteger(id.AsInteger() + 1);
        }
    }
}

TFSP_KatPor::TFSP_KatPor(const QString& programDir, TNazevOchrany nazev, QWidget* parent)
    : QDialog(parent), programDir_(programDir), nazev_(std::move(nazev))
{
    setObjectName(QStringLiteral("FSP_KatPor"));
    setWindowTitle(QStringLiteral("Kategorie porostů"));
    resize(980, 640);
    LNepouz2 = CervenyPopisek(this, "LNepouz2",
                       QStringLiteral("Tabulka kategpor se nepoužívá. Místo ní používají samostané tabulky  Ktg, zvlst "
                                      "a ochr. prir. "));
    LNepouz1 = CervenyPopisek(this, "LNepouz1",
                       QStringLiteral("Pokud chcete používat tuto  tabulku, zrušte zaškrtnutí v hlavičce a nastavení."));
    auto* pickers = new QGridLayout;
    Vybery = VytvorVybery(this, pickers, [this](QComboBox* picker, int index) { Vyber(picker, index); });
    LabCis = new QLabel(this);
    LabCis->setObjectName(QStringLiteral("LabCis"));
    ButAbec = Tlacitko(this, "ButAbec", QStringLiteral("Setřídit číselníky abecedně"));
    ButDleCisla = Tlacitko(this, "ButDleCisla", QStringLiteral("Setřídit číselníky dle čísla"));
    DBGrid1 = new dialogs::TTableGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    ButDopln = Tlacitko(this, "ButDopln", QStringLiteral("Hromadně vyplnit ochrPrir a OchrJmeno dle zvl.st. a  spec. ochr."));
    Button1 = Tlacitko(this, "Button1", QStringLiteral("Kopíruj řádek tabulky"));
    ButKopPorost = Tlacitko(this, "ButKopPorost", QStringLiteral("Kopiruj řádky téhož ozn.  Odd,Dil,Por"));
    ButPripoj = Tlacitko(this, "ButPripoj", QStringLiteral("Připoj další kategpor"));

    auto* sort = new QHBoxLayout;
    sort->addWidget(ButAbec);
    sort->addWidget(ButDleCisla);
    sort->addWidget(LabCis, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {ButDopln, Button1, ButKopPorost, ButPripoj})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LNepouz2);
    layout->addWidget(LNepouz1);
    layout->addLayout(pickers);
    layout->addLayout(sort);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    // These labels tell the user how far a row with empty fields reaches; the dialog itself only
    // displays the rules and does not apply them.
    for (const char* text :
         {"Uvedete-li dílec bez vyplnění porostu, vztahuje se na všechny porosty dílce , vyjma konkrétně uvedených. ",
          "Uvedete-li oddělění bez vyplnění porostu a dílce, bude doplněn do všech porostů a dílců v oddělení , vyjma "
          "konkrétně uvedených. ",
          "Uvedete-li oddělění 0 bez vyplnění porostu a dílce, bude doplněn do všech porostů LHC, které nejsou uvedny "
          "jinde  "})
        layout->addWidget(new QLabel(QString::fromUtf8(text), this));

    Table1.SetName(QStringLiteral("Table1"));
    // The handler belongs to this TTable object, not to the file, so other TTable objects on
    // KATEGPOR.DB post without it.
    Table1.BeforePost = [this](TTable& t) { PredUlozenim(t); };
    connect(ButDopln, &QPushButton::clicked, this, &TFSP_KatPor::DoplnHromadne);
    connect(Button1, &QPushButton::clicked, this, &TFSP_KatPor::KopirujRadek);
    connect(ButKopPorost, &QPushButton::clicked, this, &TFSP_KatPor::KopirujRadkyPorostu);
    connect(ButPripoj, &QPushButton::clicked, this, &TFSP_KatPor::PripojDalsi);
    connect(ButAbec, &QPushButton::clicked, this, [this] { Setrid(true); });
    connect(ButDleCisla, &QPushButton::clicked, this, [this] { Setrid(false); });
}

// Table1 is a member and is destroyed before Qt deletes the child grid, so the grid must let go of
// it first.
TFSP_KatPor::~TFSP_KatPor() { DBGrid1->SetTable(nullptr); }

// `samostatne` shows the notices that the separate tables are used instead, and `zamceno` opens
// the table read-only. `porost` holds compartment, subcompartment and stand; a list of another
// length leaves the grid where it is.
void TFSP_KatPor::Otevri(const QString& adresarPHS, bool zamceno, bool samostatne, const QVariantList& porost)
{
    LNepouz1->setVisible(samostatne);
    LNepouz2->setVisible(samostatne);
    Table1.SetDatabaseName(adresarPHS);
    Table1.SetTableName(QStringLiteral("KATEGPOR.DB"));
    Table1.SetReadOnly(zamceno);
    Table1.Open();
    // Runs before Zobraz, so that the added columns get into the grid and no grid is bound while
    // the table is closed and altered.
    PridejChybejiciSloupce();
    NaplnVybery(Vybery, programDir_, adresarPHS);
    Zobraz();
    if (!Table1.IsEmpty() && porost.size() == 3) {
        // ID 0 is appended as the lowest ID handed out, so the search lands on the stand's first
        // row or, if it has none, on the next row after it.
        Table1.FindNearest(porost + QVariantList{0});
        // A stand behind the last row leaves no current record; the last row is shown instead.
        if (Table1.Eof())
            Table1.Last();
        DBGrid1->setCurrentIndex(DBGrid1->Model()->index(Table1.RecNo() - 1, 0));
    }
}

void TFSP_KatPor::PridejChybejiciSloupce()
{
    using platform::db::TAlterOperation;
    using platform::db::TFieldDef;
    // Each step is decided by its first column alone: a table that has SpecOchr is not checked for
    // PskBzlJp.
    const std::vector<std::pair<const char*, std::vector<TFieldDef>>> kroky{
        {"SpecOchr",
         {{QStringLiteral("SpecOchr"), TFieldType::ftInteger}, {QStringLiteral("PskBzlJp"), TFieldType::ftString, 12}}},
        {"ZONA", {{QStringLiteral("ZONA"), TFieldType::ftInteger}}},
        {"OchrPrir",
         {{QStringLiteral("OchrPrir"), TFieldType::ftString, 4}, {QStringLiteral("OchrJmeno"), TFieldType::ftString, 100}}},
    };
    // Each step has its own try block, so a failed one does not keep the following ones from being
    // tried.
    for (const auto& [prvni, pole] : kroky) {
        if (Table1.FindField(QString::fromLatin1(prvni)))
            continue;
        // A table that cannot be changed (read-only, in use) keeps its
        // columns; the steps that need a missing one report it.
        try {
            std::vector<TAlterOperation> zmeny;
            for (const TFieldDef& def : pole)
                zmeny.push_back(TAlterOperation::Add(def));
            Table1.Close();
            Table1.AlterTable(zmeny);
        } catch (const std::exception&) {
        }
        // Needed after a successful change and after a failed one, because the table was closed
        // for it and the next step looks up its fields.
        if (!Table1.Active())
            Table1.Open();
    }
}

// Grid columns follow the field order. It has to be called again whenever the table's structure
// changes, as the column list is built just here.
void TFSP_KatPor::Zobraz()
{
    std::vector<dialogs::TSloupecMrizky> sloupce;
    for (int i = 0; i < Table1.FieldCount(); ++i) {
        const QString pole = Table1.Fields(i).FieldName();
        sloupce.push_back({pole, Popis(pole), 0});
    }
    DBGrid1->SetTable(&Table1, sloupce);
}

void TFSP_KatPor::Setrid(bool abecedne) { LabCis->setText(SetridVybery(Vybery, abecedne)); }

// Writes the code, the name and the picker's kind into the current row together. Posting still
// goes through PredUlozenim, so the ID is settled there as for a typed row.
void TFSP_KatPor::Vyber(QComboBox* picker, int index)
{
    if (index < 0 || !Table1.Active() || !Table1.CanModify() || Table1.IsEmpty() || !DBGrid1->Uloz())
        return;
    const QModelIndex current = DBGrid1->currentIndex();
    Table1.SetRecNo(current.isValid() ? current.row() + 1 : 1);
    // If the cursor stood in SpecOchr, the step would otherwise replace the chosen kind with the
    // one derived from ORG_UROVEN2.
    vyberPise_ = true; // the columns are not put in step while a picker writes
    try {
        Table1.Edit();
        Table1.FieldByName(QStringLiteral("SpecOchr")).SetAsInteger(picker->itemData(index).toInt());
        Table1.FieldByName(QStringLiteral("OchrJmeno")).SetAsString(picker->itemText(index));
        Table1.FieldByName(QStringLiteral("OchrPrir")).SetAsString(DruhVyberu(Vybery, picker));
        Table1.Post();
    } catch (const std::exception& e) {
        if (Table1.State() != platform::db::TDataSetState::dsBrowse)
            Table1.Cancel();
        platform::Ui().Error(QString::fromUtf8(e.what()));
    }
    // Reached after an error too, since the catch block does not leave the method; later grid
    // edits are synchronised again.
    vyberPise_ = false;
    DBGrid1->Model()->Obnov();
}

void TFSP_KatPor::PredUlozenim(TTable& table)
{
    KrokPredUlozenim(table, bezKroku_, [this] {
        const QModelIndex current = DBGrid1->currentIndex();
        // The current grid cell tells which column was edited. With no current cell nothing is
        // synchronised, but the row still gets its free ID.
        if (!vyberPise_ && current.isValid() && current.column() < int(DBGrid1->Model()->Sloupce().size()))
            Synchronizuj(DBGrid1->Model()->Sloupce()[std::size_t(current.column())].Popis);
    });
}

// Works on the row of Table1 being posted and only sets fields; the caller does the posting. A
// column other than the three named below changes nothing.
void TFSP_KatPor::Synchronizuj(const QString& sloupec)
{
    auto pole = [this](const char* name) -> platform::db::TField& {
        return Table1.FieldByName(QString::fromLatin1(name));
    };
    // Kind and zone are both derived from the special status, whichever column was edited.
    const auto [druh, zona] = forest::tciselnik::TypOchranyNaKod(pole("ORG_UROVEN2").AsInteger());
    if (sloupec == QStringLiteral("Zvláštní statut")) {
        const QString ted = Bez(pole("OchrPrir").AsString());
        // So the question comes up only when OchrPrir already holds a different kind. ZONA is
        // changed along with OchrPrir or not at all.
        if (ted.isEmpty() || ted == druh)
            return;
        const QString otazka = QStringLiteral("V kolonce \"ochrPrir\" už je hodnota \"%1\".\nMá se změnit na \"%2\"?")
                                   .arg(pole("OchrPrir").AsString(), druh);
        if (platform::Ui().Ask(otazka, platform::Buttons::YesNo, platform::Answer::Yes, QStringLiteral("Dotaz na změnu."))
            == platform::Answer::Yes) {
            pole("OchrPrir").SetAsString(druh);
            pole("ZONA").SetAsInteger(zona);
        }
    } else if (sloupec.compare(QLatin1String("OchrPrir"), Qt::CaseInsensitive) == 0) {
        // The opposite direction: the special status follows from the kind typed in, while zone
        // and name stay as they are.
        pole("ORG_UROVEN2").SetAsInteger(forest::tciselnik::KodNaTypOchrany(pole("OchrPrir").AsString()));
    } else if (sloupec.compare(QLatin1String("SpecOchr"), Qt::CaseInsensitive) == 0) {
        pole("OchrPrir").SetAsString(druh);
        pole("ZONA").SetAsInteger(zona);
        // The name is looked up by kind and code, the kind without spaces and in capitals; without
        // a lookup function the name is emptied.
        pole("OchrJmeno").SetAsString(nazev_ ? nazev_(Bez(druh).toUpper(), pole("SpecOchr").AsInteger()) : QString());
    }
}

// Overwrites kind, zone and name in each row from ORG_UROVEN2 and SpecOchr, without asking. An
// error ends the pass at that row, and the rows already posted keep their new values.
void TFSP_KatPor::DoplnHromadne()
{
    if (!Table1.Active() || !Table1.CanModify() || !DBGrid1->Uloz())
        return;
    // Makes KrokPredUlozenim return at once: no question per row, no second post and no change of
    // ID.
    bezKroku_ = true;
    try {
        for (Table1.First(); !Table1.Eof(); Table1.Next()) {
            Table1.Edit();
            const auto [druh, zona] =
                forest::tciselnik::TypOchranyNaKod(Table1.FieldByName(QStringLiteral("ORG_UROVEN2")).AsInteger());
            Table1.FieldByName(QStringLiteral("OchrPrir")).SetAsString(druh);
            Table1.FieldByName(QStringLiteral("ZONA")).SetAsInteger(zona);
            Table1.FieldByName(QStringLiteral("OchrJmeno"))
                .SetAsString(nazev_ ? nazev_(druh, Table1.FieldByName(QStringLiteral("SpecOchr")).AsInteger()) : QString());
            Table1.Post();
        }
    } catch (const std::exception& e) {
        if (Table1.State() != platform::db::TDataSetState::dsBrowse)
            Table1.Cancel();
        platform::Ui().Error(QString::fromUtf8(e.what()));
    }
    bezKroku_ = false;
    DBGrid1->Model()->Obnov();
}

// Values come in field order from the record the cursor is on; VlozKopii puts them back by
// position.
QVariantList TFSP_KatPor::HodnotyRadku() const
{
    QVariantList hodnoty;
    for (int i = 0; i < Table1.FieldCount(); ++i)
        hodnoty << Table1.Fields(i).Value();
    return hodnoty;
}

// A TTable of its own leaves the cursor of Table1 alone and posts without the synchronising step,
// so a copy raises no question. The caller has to refresh Table1 and show any error.
void TFSP_KatPor::VlozKopii(const QVariantList& hodnoty)
{
    TTable kopie;
    kopie.SetDatabaseName(Table1.DatabaseName());
    kopie.SetTableName(Table1.TableName());
    kopie.Open();
    kopie.Append();
    try {
        for (int i = 0; i < hodnoty.size() && i < kopie.FieldCount(); ++i)
            kopie.Fields(i).SetValue(hodnoty[i]);
        platform::db::TField& id = kopie.FieldByName(kId);
        // The source row holds its own ID, so the search starts one higher: a copy of ID 3 tries 4
        // first. A copy of ID 100 stays at 100, and if that is taken the post fails without
        // another attempt.
        id.SetAsInteger(std::min<qint64>(id.AsInteger() + 1, kNejvyssiID));
        PostSeVolnymID(kopie);
    } catch (...) {
        // Drops the appended row that could not be stored, then passes the error on.
        kopie.Cancel();
        throw;
    }
}

void TFSP_KatPor::KopirujRadek()
{
    if (!Table1.Active() || !Table1.CanModify() || Table1.IsEmpty() || !DBGrid1->Uloz())
        return;
    const QModelIndex current = DBGrid1->currentIndex();
    Table1.SetRecNo(current.isValid() ? current.row() + 1 : 1);
    try {
        VlozKopii(HodnotyRadku());
    } catch (const std::exception& e) {
        platform::Ui().Error(QString::fromUtf8(e.what()));
    }
    // The copy was written through another TTable, so Table1 has to read the file again before the
    // grid is redrawn.
    Table1.Refresh();
    DBGrid1->Model()->Obnov();
}

void TFSP_KatPor::KopirujRadkyPorostu()
{
    if (!Table1.Active() || !Table1.CanModify() || Table1.IsEmpty() || !DBGrid1->Uloz())
        return;
    const QModelIndex current = DBGrid1->currentIndex();
    Table1.SetRecNo(current.isValid() ? current.row() + 1 : 1);
    const QStringList klic{QStringLiteral("ODD"), QStringLiteral("DIL"), QStringLiteral("POR")};
    QVariantList porost;
    for (const QString& pole : klic)
        porost << Table1.FieldByName(pole).Value();
    // The rows are collected before the first copy is written; inserting during the walk could
    // bring the fresh copies under the cursor and copy them again. Example: a stand with IDs 0, 1
    // and 2 gets copies with IDs 3, 4 and 5.
    std::vector<QVariantList> radky;
    for (Table1.First(); !Table1.Eof(); Table1.Next()) {
        bool stejny = true;
        // Compared as text without outer spaces, so padding in a key column does not separate rows
        // of one stand.
        for (int i = 0; i < klic.size(); ++i)
            stejny = stejny && Table1.FieldByName(klic[i]).AsString().trimmed() == porost[i].toString().trimmed();
        if (stejny)
            radky.push_back(HodnotyRadku());
    }
    try {
        // The first failure stops the rest; copies made before it stay in the table.
        for (const QVariantList& radek : radky)
            VlozKopii(radek);
    } catch (const std::exception& e) {
        platform::Ui().Error(QString::fromUtf8(e.what()));
    }
    Table1.Refresh();
    DBGrid1->Model()->Obnov();
}

// Appends the rows of a chosen table of the same kind to the open one, widening the open one first
// where columns are missing. Rows are added, and existing ones are not replaced.
void TFSP_KatPor::PripojDalsi()
{
    const QString soubor = platform::Ui().ChooseFile(
        QStringLiteral("Najdi soubor KategPor ze kterého chceš načítat nastavení kontrol"), QStringLiteral("c:\\"),
        QStringLiteral("Tabulky (*.db)"));
    if (soubor.isEmpty() || !Table1.Active() || !Table1.CanModify() || !DBGrid1->Uloz())
        return; // cancelled: nothing is appended
    platform::Ui().Inform(soubor);
    try {
        TTable zdroj;
        const QString cesta = platform::MapPath(soubor);
        zdroj.SetDatabaseName(QFileInfo(cesta).absolutePath());
        zdroj.SetTableName(QFileInfo(cesta).fileName());
        // The chosen table is only read.
        zdroj.SetReadOnly(true);
        zdroj.Open();
        // Columns of the other table that this one lacks are added first.
        std::vector<platform::db::TAlterOperation> nove;
        for (int i = 0; i < zdroj.FieldCount(); ++i)
            if (!Table1.FindField(zdroj.Fields(i).FieldName()))
                nove.push_back(platform::db::TAlterOperation::Add(zdroj.Fields(i).Def()));
        if (!nove.empty()) {
            // The grid must not be bound while its table is closed and altered; Zobraz binds it
            // again with the new columns.
            DBGrid1->SetTable(nullptr);
            Table1.Close();
            Table1.AlterTable(nove);
            Table1.Open();
            Zobraz();
        }
        // Opened after the structure change, so it has a field for each column of the source.
        TTable cil;
        cil.SetDatabaseName(Table1.DatabaseName());
        cil.SetTableName(Table1.TableName());
        cil.Open();
        for (zdroj.First(); !zdroj.Eof(); zdroj.Next()) {
            cil.Append();
            // Copied by field name, because the two tables may order their columns differently.
            for (int i = 0; i < zdroj.FieldCount(); ++i)
                cil.FieldByName(zdroj.Fields(i).FieldName()).SetValue(zdroj.Fields(i).Value());
            try {
                // A row whose key is already taken gets the next free ID instead of being skipped.
                PostSeVolnymID(cil);
            } catch (...) {
                cil.Cancel();
                // Ends the whole append at this row; the rows posted before it remain.
                throw;
            }
        }
    } catch (const std::exception& e) {
        // A failed AlterTable leaves Table1 closed, and the refresh below needs it open.
        if (!Table1.Active())
            Table1.Open();
        platform::Ui().Error(QString::fromUtf8(e.what()));
    }
    Table1.Refresh();
    // Also binds the grid again when an error struck while it was detached.
    Zobraz();
}

void TFSP_KatPor::done(int result)
{
    // A refusal, for instance over a row that cannot be saved, keeps the dialog open.
    if (MuzeZavrit({DBGrid1}))
        QDialog::done(result);
}

void TFSP_KatPor::Uzavri() { ZavriTabulky({{DBGrid1, &Table1}}); }

} // namespace melvoj
