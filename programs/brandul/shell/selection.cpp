/*
 * Holds an opened query together with a grid filled from it and keeps their current rows in step.
 * Both public ways of opening end in the private Otevri, which opens the query, replaces the old
 * one and copies every value into the grid as text. Grid rows count from 0 and records from 1, so
 * each crossing between them shifts by one.
 */
#include "programs/brandul/shell/selection.h"

#include "platform/db/sql/query.h"
#include "platform/ui/interaction.h"

#include <QFileInfo>
#include <QTableWidget>

namespace brandul {

TVyber::TVyber(QWidget* parent) : grid_(new QTableWidget(parent))
{
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QObject::connect(grid_, &QTableWidget::currentCellChanged, grid_, [this](int row) {
        // The row is -1 when no cell is current, and there is no query before the first successful
        // opening. Grid row 0 moves the query to record 1.
        if (dotaz_ && row >= 0 && row < dotaz_->RecordCount())
            dotaz_->SetRecNo(row + 1);
    });
}

// Defined here, where TQuery is a complete type, as the unique_ptr needs for deleting it.
TVyber::~TVyber() = default;

bool TVyber::Otevri(const QString& adresar, const QStringList& sql)
{
    auto dotaz = std::make_unique<platform::db::TQuery>(QStringLiteral("Query1"));
    dotaz->SetDatabaseName(adresar);
    dotaz->SQL() = sql;
    return Otevri(std::move(dotaz));
}

bool TVyber::VyberTabulku(const QString& pocatecniAdresar)
{
    const QString soubor = platform::Ui().ChooseFile(QStringLiteral("Vyhledávání souboru"), pocatecniAdresar,
                                                     QStringLiteral("Tabulky (*.db *.dbf);;Vše (*)"));
    if (soubor.isEmpty())
        return false;
    const QFileInfo info(soubor);
    // The name without the directory and without everything from its first ".".
    const QString tabulka = info.fileName().section(QLatin1Char('.'), 0, 0);
    return Otevri(info.absolutePath(), {QStringLiteral("select * from ") + platform::db::QuotedTableName(tabulka)});
}

bool TVyber::Otevri(std::unique_ptr<platform::db::TQuery> dotaz)
{
    try {
        // Only the local query is opened, so after a failure the previous selection and its grid
        // remain usable.
        dotaz->Open();
    } catch (const std::exception& e) {
        platform::Ui().Error(QString::fromLocal8Bit(e.what()));
        return false;
    }
    dotaz_ = std::move(dotaz);
    grid_->clear();
    grid_->setColumnCount(dotaz_->FieldCount());
    grid_->setRowCount(dotaz_->RecordCount());
    QStringList hlavicky;
    for (int c = 0; c < dotaz_->FieldCount(); ++c)
        hlavicky << dotaz_->Fields(c).FieldName();
    grid_->setHorizontalHeaderLabels(hlavicky);
    int r = 0;
    for (dotaz_->First(); !dotaz_->Eof(); dotaz_->Next(), ++r)
        for (int c = 0; c < dotaz_->FieldCount(); ++c)
            grid_->setItem(r, c, new QTableWidgetItem(dotaz_->Fields(c).AsString()));
    // The filling loop left the query at its end. It is moved back explicitly, because the grid
    // signals only a real change of its current cell and selectRow alone may signal nothing.
    dotaz_->First();
    if (r > 0)
        grid_->selectRow(0);
    return true;
}

int TVyber::Pocet() const { return dotaz_ ? dotaz_->RecordCount() : 0; }

bool TVyber::NastavRadek(int radek)
{
    // Checked before anything moves, so a refused number leaves the current row as it was.
    if (!dotaz_ || radek < 1 || radek > dotaz_->RecordCount())
        return false;
    dotaz_->SetRecNo(radek);
    grid_->selectRow(radek - 1);
    return true;
}

int TVyber::Radek() const { return dotaz_ ? dotaz_->RecNo() : 0; }

std::optional<QString> TVyber::Pole(const char* jmeno) const
{
    // Without an open query each column counts as missing; a present but blank column gives an
    // empty string instead.
    auto* pole = dotaz_ ? dotaz_->FindField(QString::fromLatin1(jmeno)) : nullptr;
    if (!pole)
        return std::nullopt;
    return pole->AsString().trimmed();
}

} // namespace brandul
