/*
 * Shows and edits two tables of one directory, MEL_DREV.DB above and MelDRVyhl.DB below. Otevri
 * binds them to the grids; Rozvrhni then derives the label, the button caption and the heights
 * from what is open and filled. The caption in turn decides whether Button2 deletes or creates the
 * lower table, so Rozvrhni has to follow each change of the tables. A new lower table is filled
 * under another name and renamed at the end.
 */
#include "programs/melvoj/dialogs/mzdtables.h"

#include "programs/melvoj/dialogs/codelistdialogs.h"
#include "programs/melvoj/dialogs/dialogy.h"
#include "platform/ui/interaction.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace melvoj {

using platform::db::TFieldType;
using platform::db::TTable;

namespace {
// Pixel heights for Rozvrhni: 289 for the lower panel when both tables show data, 33 for the panel
// reduced to its button, 70 for an upper grid without rows.
constexpr int kVyskaDolnihoPanelu = 289;
constexpr int kVyskaPruhuTlacitka = 33;
constexpr int kVyskaHornihoMrizkyMala = 70;
constexpr int kPosunSouboru = 10000;
// The captions carry state as well: DolniTabulka compares the button's text with kSmaz to choose
// its action.
const char* const kSmaz = "Smaž dolní tabulku";
const char* const kVytvor = "Vytvoř dolní tabulku";
} // namespace

QString NormalizujLT(const QString& lt)
{
    const QString text = lt.trimmed().toUpper();
    // Trimming turns a stored " X" into "X", so length 1 has to give " X" again, as does an empty
    // text. Any other single character ends as " X" too.
    if (text.size() <= 1)
        return QStringLiteral(" X");
    // Keeps repeated posts stable: "3k1" is stored as "3K1 X", and "3K1 X" comes back unchanged
    // instead of growing a second " X".
    if (text.endsWith(QLatin1String(" X")))
        return text;
    return text + QStringLiteral(" X");
}

TFSP_MzdHs::TFSP_MzdHs(std::vector<TRadekMzd> vestavene, QWidget* parent)
    : QDialog(parent), vestavene_(std::move(vestavene))
{
    setObjectName(QStringLiteral("FSP_MzdHs"));
    setWindowTitle(QStringLiteral("Meliorační a zpevňující dřeviny dle hospodářských souborů a les. typů"));
    resize(760, 600);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Button1 = new QPushButton(QStringLiteral("Zkopiruj soubor"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    DBGrid1 = new dialogs::TTableGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Button2 = new QPushButton(QString::fromUtf8(kVytvor), Panel2);
    Button2->setObjectName(QStringLiteral("Button2"));
    DBGrid2 = new dialogs::TTableGrid(Panel2);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    auto* lower = new QVBoxLayout(Panel2);
    lower->setContentsMargins(0, 4, 0, 0);
    lower->addWidget(Button2, 0, Qt::AlignLeft);
    lower->addWidget(DBGrid2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Button1, 0, Qt::AlignLeft);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(Panel2, 1);
    Table1.SetName(QStringLiteral("Table1"));
    Table2.SetName(QStringLiteral("Table2"));
    // Set on the table and not on the grid, so rows posted by ZkopirujSoubor pass through it like
    // rows typed by hand.
    Table1.BeforePost = [](TTable& t) {
        platform::db::TField& lt = t.FieldByName(QStringLiteral("LT"));
        lt.SetAsString(NormalizujLT(lt.AsString()));
    };
    connect(Button1, &QPushButton::clicked, this, &TFSP_MzdHs::ZkopirujSoubor);
    connect(Button2, &QPushButton::clicked, this, &TFSP_MzdHs::DolniTabulka);
}

TFSP_MzdHs::~TFSP_MzdHs()
{
    // Table1 and Table2 are members and are destroyed before the QDialog base deletes the child
    // grids, so the grids must let go of them here.
    DBGrid1->SetTable(nullptr);
    DBGrid2->SetTable(nullptr);
}

QString TFSP_MzdHs::DolniCesta() const { return QDir(adresar_).filePath(QStringLiteral("MelDRVyhl.DB")); }

void TFSP_MzdHs::Otevri(const QString& adresar, bool zamceno)
{
    adresar_ = adresar;
    zamceno_ = zamceno;
    Table1.SetDatabaseName(adresar);
    Table1.SetTableName(QStringLiteral("MEL_DREV.DB"));
    Table1.SetReadOnly(zamceno);
    Table1.Open();
    DBGrid1->SetTable(&Table1);
    Table2.SetDatabaseName(adresar);
    Table2.SetTableName(QStringLiteral("MelDRVyhl.DB"));
    // The lower table is optional. Table2 keeps its directory and name even when the file is
    // absent, and VytvorDolni relies on that to open it later.
    if (Table2.Exists())
        OtevriDolni();
    Rozvrhni();
}

void TFSP_MzdHs::OtevriDolni()
{
    Table2.SetReadOnly(zamceno_);
    Table2.Open();
    DBGrid2->SetTable(&Table2);
}

void TFSP_MzdHs::Rozvrhni()
{
    // The two conditions differ: the upper table counts only when it has rows, the lower one as
    // soon as it is open, even if empty.
    const bool horni = Table1.Active() && !Table1.IsEmpty();
    const bool dolni = Table2.Active();
    Button2->setText(QString::fromUtf8(dolni ? kSmaz : kVytvor));
    DBGrid2->setVisible(dolni);
    // setFixedHeight sets both minimum and maximum, so the limits of the previous call are lifted
    // first; otherwise a widget fixed earlier would stay fixed in the new layout.
    DBGrid1->setMinimumHeight(0);
    DBGrid1->setMaximumHeight(QWIDGETSIZE_MAX);
    Panel2->setMinimumHeight(0);
    Panel2->setMaximumHeight(QWIDGETSIZE_MAX);
    if (!dolni)
        Panel2->setFixedHeight(kVyskaPruhuTlacitka);
    else if (horni)
        Panel2->setFixedHeight(kVyskaDolnihoPanelu);
    else
        DBGrid1->setFixedHeight(kVyskaHornihoMrizkyMala);
    if (horni)
        Label1->setText(QStringLiteral("Horní tabulka vyplněna. Mzd se určuje podle horní tabulky"));
    else if (dolni)
        Label1->setText(QStringLiteral("Horní tabulka prázdná, dolní vyplněna. Mzd se určuje podle dolní tabulky"));
    else
        Label1->setText(QStringLiteral(
            "Horní tabulka prázdná, dolní neexistuje. Mzd se určuje podle natvrdo zabudovaných vyhláškových procent."));
}

void TFSP_MzdHs::ZkopirujSoubor()
{
    // Uloz stands last in the chain, so it runs only for an open, writable table with rows; when
    // it returns false, nothing is copied.
    if (!Table1.Active() || !Table1.CanModify() || Table1.IsEmpty() || !DBGrid1->Uloz())
        return;
    // Grid rows count from 0 and records from 1. Without a current cell the first record decides
    // the set.
    const int current = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : 0;
    Table1.SetRecNo(current + 1);
    platform::db::TField& set = Table1.FieldByName(QStringLiteral("Cislo_HS"));
    const QVariant soubor = set.Value();
    // Rows are gathered before the first Append, which would move the cursor the scan steps with.
    // The field set follows that cursor, while soubor holds the starting value.
    std::vector<QVariantList> copies;
    for (Table1.First(); !Table1.Eof(); Table1.Next()) {
        if (set.Value() != soubor)
            continue;
        QVariantList values;
        for (int i = 0; i < Table1.FieldCount(); ++i)
            values << Table1.Fields(i).Value();
        copies.push_back(values);
    }
    try {
        for (const QVariantList& values : copies) {
            Table1.Append();
            for (int i = 0; i < Table1.FieldCount(); ++i)
                Table1.Fields(i).SetValue(values[i]);
            // Comes after the loop over the fields, which has just written the old set number: a
            // row of set 45 is posted as 10045.
            set.SetAsInteger(set.AsInteger() + kPosunSouboru);
            Table1.Post();
        }
    } catch (const std::exception& error) {
        // A failed Post leaves the new record pending. Cancel drops that one; copies posted before
        // it stay, which is why the grid is refreshed after an error too.
        if (Table1.State() != platform::db::TDataSetState::dsBrowse)
            Table1.Cancel();
        platform::Ui().Error(QString::fromUtf8(error.what()));
    }
    DBGrid1->Model()->Obnov();
    Rozvrhni();
}

void TFSP_MzdHs::DolniTabulka()
{
    if (Button2->text() == QString::fromUtf8(kSmaz))
        SmazDolni();
    else
        VytvorDolni();
}

void TFSP_MzdHs::SmazDolni()
{
    const QString path = DolniCesta();
    if (!QFile::exists(path))
        return;
    if (platform::Ui().Ask(QStringLiteral("Mám opravdu smazat tabulku \"%1\" ?").arg(QDir::toNativeSeparators(path)),
                           platform::Buttons::YesNo, platform::Answer::No, QStringLiteral("Dotaz na smazání."))
        != platform::Answer::Yes)
        return;
    DBGrid2->SetTable(nullptr);
    Table2.Close();
    try {
        Table2.DeleteTable();
    } catch (const std::exception& error) {
        platform::Ui().Error(QString::fromUtf8(error.what()));
        OtevriDolni(); // the panel stays as it was
        return;
    }
    // QFile::remove just returns false if DeleteTable has already taken the file.
    QFile::remove(path);
    Rozvrhni();
}

void TFSP_MzdHs::VytvorDolni()
{
    // Without the built-in rules a lower table would be empty and would
    // replace the built-in percentages with nothing.
    if (vestavene_.empty()) {
        platform::Ui().Warn(QStringLiteral("Vestavěná pravidla MZD nejsou k dispozici, dolní tabulka se nevytváří."));
        return;
    }
    const QString path = DolniCesta();
    if (QFile::exists(path)
        && platform::Ui().Ask(QStringLiteral("Tabulka \"%1\" existuje.\nMám ji přepsat?").arg(QDir::toNativeSeparators(path)),
                              platform::Buttons::YesNo, platform::Answer::No, QStringLiteral("Dotaz na uložení."))
               != platform::Answer::Yes)
        return;
    // The new table is built beside under another name and replaces the
    // old one only when it is whole.
    TTable nova;
    nova.SetDatabaseName(adresar_);
    nova.SetTableName(QStringLiteral("MelDRVyh2.DB"));
    try {
        nova.FieldDefs().Add(QStringLiteral("oHS"), TFieldType::ftInteger);
        nova.FieldDefs().Add(QStringLiteral("LT"), TFieldType::ftString, 255);
        nova.FieldDefs().Add(QStringLiteral("hDR"), TFieldType::ftString, 3);
        nova.FieldDefs().Add(QStringLiteral("p"), TFieldType::ftInteger);
        nova.FieldDefs().Add(QStringLiteral("DR"), TFieldType::ftString, 255);
        nova.CreateTable();
        nova.Open();
        for (const TRadekMzd& radek : vestavene_) {
            nova.Append();
            // Fields are addressed by the order of the Add calls above, from 0 for oHS to 4 for
            // DR, so both places must change together.
            nova.Fields(0).SetAsInteger(radek.oHS);
            nova.Fields(1).SetAsString(radek.LT);
            nova.Fields(2).SetAsString(radek.hDR);
            nova.Fields(3).SetAsInteger(radek.p);
            nova.Fields(4).SetAsString(radek.DR);
            nova.Post();
        }
        nova.Close();
        // The grid and Table2 release the old lower table before it is deleted, and its name must
        // be free before nova can take it.
        DBGrid2->SetTable(nullptr);
        Table2.Close();
        if (Table2.Exists())
            Table2.DeleteTable();
        nova.RenameTable(QStringLiteral("MelDRVyhl.DB"));
    } catch (const std::exception& error) {
        if (nova.Active())
            nova.Close();
        if (nova.Exists())
            nova.DeleteTable();
        platform::Ui().Error(QString::fromUtf8(error.what()));
    }
    if (Table2.Exists()) {
        const bool lock = zamceno_;
        zamceno_ = false; // the table just made is writable
        OtevriDolni();
        zamceno_ = lock;
    }
    Rozvrhni();
}

// accept, reject and closing the window all arrive here, so a refusal from MuzeZavrit keeps the
// dialog open in each case.
void TFSP_MzdHs::done(int result)
{
    if (MuzeZavrit({DBGrid1, DBGrid2}))
        QDialog::done(result);
}

void TFSP_MzdHs::Uzavri() { ZavriTabulky({{DBGrid1, &Table1}, {DBGrid2, &Table2}}); }

bool ZobrazMzdHs(QWidget* rodic, const TCiselnikyPHS& phs, std::vector<TRadekMzd> vestavene)
{
    TFSP_MzdHs dialog(std::move(vestavene), rodic);
    // Otevri is passed as a callback, so an exception from a missing MEL_DREV.DB arises inside
    // UkazModalne and not here.
    return UkazModalne(dialog, [&] { dialog.Otevri(phs.Adresar, phs.Zamceno); }, [&] { dialog.Uzavri(); });
}

} // namespace melvoj
