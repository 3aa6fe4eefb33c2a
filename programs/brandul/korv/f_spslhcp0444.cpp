/*
 * Lets the user type LHC numbers into a one-column grid and turns them into a filter text.
 * CislaLHC reads the grid and FiltrLHC builds the condition, both passing text through Cislice, so
 * just digits reach the filter. The two buttons close the dialog and record the choice in
 * provest_, which showEvent clears first.
 */
#include "programs/brandul/korv/f_spslhcp0444.h"

#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace brandul::korv {

namespace {

QString Cislice(const QString& text)
{
    // The range test admits ASCII digits alone, unlike QChar::isDigit, which also takes other
    // scripts' digits. "612 403" gives "612403".
    QString cislice;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            cislice += c;
    return cislice;
}

} // namespace

TFSpsLhcP0444::TFSpsLhcP0444(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFSpsLhcP0444"));
    setWindowTitle(QStringLiteral("FSpsLhcP0444"));
    auto* layout = new QVBoxLayout(this);
    QFont pismo(QStringLiteral("Arial"));
    pismo.setPixelSize(13);
    pismo.setBold(true);
    const std::pair<const char*, const char*> popisky[] = {
        {"Label1", "Zadejte čísla LHC z P0444, ze kterých se bude vypisovat. "},
        {"Label2", " "},
        {"Label3", "Je-li tabulka ponechána prázdná, bude se vypisovat ze všech LHC. "},
    };
    for (const auto& [jmeno, text] : popisky) {
        auto* label = new QLabel(QString::fromUtf8(text), this);
        label->setObjectName(QString::fromLatin1(jmeno));
        label->setFont(pismo);
        layout->addWidget(label);
    }
    grid_ = new QTableWidget(10, 1, this);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setShowGrid(true);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    layout->addWidget(grid_);
    auto* ok = new QPushButton(QStringLiteral("Provést"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    storno->setObjectName(QStringLiteral("CancelBtn"));
    layout->addWidget(ok);
    layout->addWidget(storno);
    connect(ok, &QPushButton::clicked, this, [this] {
        provest_ = true;
        accept();
    });
    connect(storno, &QPushButton::clicked, this, [this] {
        provest_ = false;
        reject();
    });
}

void TFSpsLhcP0444::showEvent(QShowEvent* event)
{
    // Reset on each showing, so a dialog used again and closed without a button does not report
    // the previous "Provést".
    provest_ = false;
    QDialog::showEvent(event);
}

QStringList TFSpsLhcP0444::CislaLHC() const
{
    QStringList cisla;
    // A cell that was never filled has no item, so the pointer is tested first. Duplicates stay in
    // the list.
    for (int r = 0; r < grid_->rowCount(); ++r)
        if (const QTableWidgetItem* item = grid_->item(r, 0))
            if (const QString c = Cislice(item->text()); !c.isEmpty())
                cisla << c;
    return cisla;
}

bool TFSpsLhcP0444::NastavZvlastni(const QString& jmeno, const QString& hodnota, QString&)
{
    if (jmeno != grid_->objectName())
        return false;
    const QStringList bunky = hodnota.split(QLatin1Char(','));
    if (bunky.size() > grid_->rowCount())
        grid_->setRowCount(static_cast<int>(bunky.size()));
    // Rows past the given values get empty text, which removes earlier entries. setItem takes
    // ownership of the new item and deletes the old one.
    for (int r = 0; r < grid_->rowCount(); ++r)
        grid_->setItem(r, 0, new QTableWidgetItem(r < bunky.size() ? bunky[r] : QString()));
    return true;
}

QString FiltrLHC(const QStringList& cisla)
{
    QString filtr;
    // Each number adds "or(LHC=n)"; mid(2) then drops the leading "or". For 1 and 2 the result is
    // "((LHC=1)or(LHC=2))".
    for (const QString& n : cisla)
        filtr += QStringLiteral("or(LHC=") + Cislice(n) + QLatin1Char(')');
    return filtr.isEmpty() ? QString() : QLatin1Char('(') + filtr.mid(2) + QLatin1Char(')');
}

} // namespace brandul::korv
