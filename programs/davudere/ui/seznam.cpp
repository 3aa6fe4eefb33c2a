// The stand list and the bulk notebook.
#include "programs/davudere/core/porosty.h"
#include "programs/davudere/core/vystupy.h"
#include "programs/davudere/ui/okna.h"

#include "platform/db/table.h"
#include "platform/ui/interaction.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace davudere {

namespace {

// The order is shared with HodnotaSeznamu: the position here is the table column, and an edited
// cell is saved to the column named at that position. The names double as the header labels.
const char* const kSloupceSeznamu[] = {"LHC_KOD", "ODD", "DIL", "POR", "PSK", "ETAZ", "PLOCHA", "VEK"};

// The column must lie within the array, 0 to 7; it is not checked here. A column added to
// kSloupceSeznamu needs its value added at the same place.
QString HodnotaSeznamu(const TPorostSeznamu& p, int sloupec)
{
    const QString* hodnoty[] = {&p.LhcKod, &p.Odd, &p.Dil, &p.Por, &p.Psk, &p.Etaz, &p.Plocha, &p.Vek};
    return *hodnoty[sloupec];
}

// A RelPor row's column set as typed; the stand code follows.
void UlozPolePorostu(platform::db::TTable& por, int klic, const QString& pole, const QString& text)
{
    // A stand that is no longer in the table is passed over without a message. The search also
    // leaves the shared table on the found row, which the calls below work on.
    if (!por.FindKey({klic}))
        return;
    por.Edit();
    por.FieldByName(pole).SetAsString(text.trimmed());
    // The code is put together after the changed field is set and before the post, so that it is
    // derived from the new value and both reach the table in one write.
    por.FieldByName(QStringLiteral("KODPOROSTU")).SetAsString(KodPorostu(por));
    por.Post();
    por.FlushBuffers();
}

} // namespace

// ---------------------------------------------------------------- stand list

TFVybPor::TFVybPor(TDavudere& program, TFRelZap& zapisnik, TFRelZCel& hromadny, TFRelTel& okno, QWidget* parent)
    : QWidget(parent, Qt::Window), program_(program), zapisnik_(zapisnik), tisk_(okno), hromadny_(hromadny)
{
    setObjectName(QStringLiteral("FVybPor"));
    setWindowTitle(QStringLiteral("Seznam porostů"));
    auto* l = new QVBoxLayout(this);
    DBGrid1 = new QTableWidget(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumnCount(int(std::size(kSloupceSeznamu)));
    QStringList hlavicky;
    for (const char* s : kSloupceSeznamu)
        hlavicky << QLatin1String(s);
    DBGrid1->setHorizontalHeaderLabels(hlavicky);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->addWidget(DBGrid1);
    // A table row is found in porosty_ by its number, so the two must keep the same order; sorting
    // the table by itself would send edits to other stands. plneni_ holds back the signals caused
    // by Nacti.
    connect(DBGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (plneni_ || item->row() >= int(porosty_.size()))
            return;
        UlozPolePorostu(program_.Tabulky.RelPor(), porosty_[size_t(item->row())].Klic,
                        QLatin1String(kSloupceSeznamu[item->column()]), item->text());
    });

    auto* navigator = new QHBoxLayout;
    navigator->setObjectName(QStringLiteral("DBNavigator1"));
    // The last number is the step: -1 and 1 move by a row, -2 and 2 stand for the first and the
    // last row.
    const std::tuple<const char*, const char*, const char*, int> kroky[] = {
        {"PrvniZaznam", "|<", "První záznam", -2}, {"PredchoziZaznam", "<", "Předcházející záznam", -1},
        {"DalsiZaznam", ">", "Další záznam", 1},   {"PosledniZaznam", ">|", "Poslední záznam", 2}};
    for (const auto& [jmeno, text, napoveda, krok] : kroky) {
        QPushButton* b = Tlacitko(this, jmeno, QLatin1String(text));
        b->setToolTip(QString::fromUtf8(napoveda));
        navigator->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, k = krok] {
            const int n = DBGrid1->rowCount();
            if (n == 0)
                return;
            // The clamp keeps the step inside the list: with 5 rows, a step forward from row 4
            // stays on 4. Without a current row, which is -1, a step in either direction ends on
            // row 0.
            const int r = k == -2 ? 0 : k == 2 ? n - 1 : std::clamp(DBGrid1->currentRow() + k, 0, n - 1);
            DBGrid1->setCurrentCell(r, 0);
        });
    }
    l->addLayout(navigator);

    auto* tlacitka = new QHBoxLayout;
    QPushButton* novy = Tlacitko(this, "SBNovyPorost", QStringLiteral("Nový porost"));
    QPushButton* zrus = Tlacitko(this, "SBZrusPorost", QStringLiteral("Zruš porost"));
    QPushButton* vyber = Tlacitko(this, "SBVyber", QStringLiteral("Vyber porost"));
    vyber->setToolTip(QStringLiteral("Výber porost"));
    QPushButton* tisk = Tlacitko(this, "SpeedButton1", QStringLiteral("Tisk"));
    tisk->setToolTip(QStringLiteral("Tisk celého souboru"));
    QPushButton* konec = Tlacitko(this, "SBClose", QStringLiteral("Konec"));
    CBStanoviska = new QCheckBox(QStringLiteral("Stanoviska"), this);
    CBStanoviska->setObjectName(QStringLiteral("CBStanoviska"));
    CBTiskKom = new QCheckBox(QStringLiteral("Tisk komentáře"), this);
    CBTiskKom->setObjectName(QStringLiteral("CBTiskKom"));
    for (QWidget* w : std::initializer_list<QWidget*>{novy, zrus, vyber, tisk, konec, CBStanoviska, CBTiskKom})
        tlacitka->addWidget(w);
    l->addLayout(tlacitka);
    connect(novy, &QPushButton::clicked, this, [this] { NovyPorost(); });
    connect(zrus, &QPushButton::clicked, this, [this] { ZrusPorost(); });
    connect(vyber, &QPushButton::clicked, this, [this] { Vyber(); });
    connect(tisk, &QPushButton::clicked, this, [this] { Tisk(); });
    connect(konec, &QPushButton::clicked, this, &QWidget::close);
    // The two "Tisk komentáře" boxes follow each other.
    connect(CBTiskKom, &QCheckBox::clicked, zapisnik_.TiskKomentare(), &QCheckBox::setChecked);
    // The signal clicked comes from the user and not from setChecked, so the two connections do
    // not set each other off in turn. For the same reason a box set from code would not be
    // followed by the other one.
    connect(zapisnik_.TiskKomentare(), &QCheckBox::clicked, CBTiskKom, &QCheckBox::setChecked);
    // The notebook may have changed the header values shown in the list, so the list is read
    // again. KlicSeznamu, set when a stand is chosen or created, leads back to its row even if the
    // order has changed.
    zapisnik_.PoZavreni = [this] {
        Nacti();
        NaKlic(program_.KlicSeznamu);
    };
}

// Reads the stands anew and rebuilds the cells; setItem takes over the new items and deletes those
// it replaces. Row numbers from before this call may no longer fit, so callers find their row
// again by key or by code.
void TFVybPor::Nacti()
{
    plneni_ = true;
    porosty_ = SeznamPorostu(program_.Tabulky);
    DBGrid1->setRowCount(int(porosty_.size()));
    for (size_t r = 0; r < porosty_.size(); ++r)
        for (int c = 0; c < DBGrid1->columnCount(); ++c)
            DBGrid1->setItem(int(r), c, new QTableWidgetItem(HodnotaSeznamu(porosty_[r], c)));
    plneni_ = false;
}

void TFVybPor::NaKlic(int klic)
{
    int radek = 0;
    // Going from the end lets the first row with the key win. If none matches, radek stays 0.
    for (int r = int(porosty_.size()) - 1; r >= 0; --r)
        if (porosty_[size_t(r)].Klic == klic)
            radek = r;
    if (!porosty_.empty())
        DBGrid1->setCurrentCell(radek, 0);
}

// PozadovanyKod works for one showing: it is cleared after the search, found or not, so the next
// plain opening starts on the first row. An empty request is excluded from the comparison, since
// it would otherwise match a stand with an empty code.
void TFVybPor::Ukaz()
{
    Nacti();
    int radek = 0;
    for (size_t r = 0; r < porosty_.size(); ++r)
        if (!program_.PozadovanyKod.isEmpty() && porosty_[r].KodPorostu == program_.PozadovanyKod) {
            radek = int(r);
            break;
        }
    program_.PozadovanyKod.clear();
    if (!porosty_.empty())
        DBGrid1->setCurrentCell(radek, 0);
    show();
    raise();
}

void TFVybPor::Vyber()
{
    const int r = DBGrid1->currentRow();
    // With no usable row the key is set to 0, which the next test turns away, as valid keys start
    // at 1. The chosen key is kept in the program because the list returns to it after the
    // notebook.
    program_.KlicSeznamu = r >= 0 && r < int(porosty_.size()) ? porosty_[size_t(r)].Klic : 0;
    if (program_.KlicSeznamu < 1)
        return;
    zapisnik_.Otevri(program_.KlicSeznamu);
}

// The new stand takes over the LHC code and name of the current row. Without a current row the
// defaults from the last time remain in use.
int TFVybPor::NovyPorost()
{
    const int r = DBGrid1->currentRow();
    if (r >= 0 && r < int(porosty_.size())) {
        bool cislo = false;
        const int kod = porosty_[size_t(r)].LhcKod.toInt(&cislo);
        // A code that is not a whole number is passed as a null value and not as 0: "123" gives
        // 123, "12a" gives null.
        program_.Spojeni.Vychozi = {cislo ? QVariant(kod) : QVariant(), porosty_[size_t(r)].LhcNaz};
    }
    // The qualifier is needed because the method of the same name hides the free function.
    const int klic = davudere::NovyPorost(program_.Tabulky, program_.Spojeni.Vychozi);
    program_.KlicSeznamu = klic;
    Nacti();
    // NaKlic searches porosty_, so the list must be read again before the new key can be found.
    NaKlic(klic);
    // The check box decides how the stand will be entered: by sample points in the notebook, or in
    // the bulk notebook. TFRelMenu::ZalozPorost relies on this choice.
    if (CBStanoviska->isChecked())
        zapisnik_.Otevri(klic);
    else
        hromadny_.Otevri(klic);
    return klic;
}

void TFVybPor::ZrusPorost()
{
    const int r = DBGrid1->currentRow();
    if (r < 0 || r >= int(porosty_.size()))
        return;
    // Any answer other than Ok leaves the stand in place.
    if (platform::Ui().Ask(QStringLiteral(" Opravdu si přejete zrušit záznam ?"), platform::Buttons::OkCancel,
                           platform::Answer::Cancel) != platform::Answer::Ok)
        return;
    program_.KlicSeznamu = porosty_[size_t(r)].Klic;
    davudere::ZrusPorost(program_.Tabulky, program_.KlicSeznamu);
    Nacti();
}

void TFVybPor::Tisk()
{
    tisk_.PrintAllStands(CBTiskKom->isChecked(), this);
}

// ---------------------------------------------------------------- bulk notebook

TFRelZCel::TFRelZCel(TDavudere& program, QWidget* parent) : QWidget(parent, Qt::Window), program_(program)
{
    setObjectName(QStringLiteral("FRelZCel"));
    setWindowTitle(QStringLiteral("Hromadný davudereický zápisník"));
    auto* l = new QVBoxLayout(this);
    auto* hlava = new QGridLayout;
    int i = 0;
    for (const THlavickovePole& p : PoleHlavicky()) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(p.Objekt));
        // Five fields share a line, and each line takes two grid rows, labels above edits. Field 7
        // has its label in row 2, column 2 and its edit in row 3, since 7 / 5 is 1 in whole
        // numbers.
        hlava->addWidget(new QLabel(QString::fromUtf8(p.Popisek), this), i / 5 * 2, i % 5);
        hlava->addWidget(e, i / 5 * 2 + 1, i % 5);
        const QString sloupec = QString::fromLatin1(p.Sloupec);
        hlavicka_.emplace_back(sloupec, e);
        // Only what the user typed reaches the stand.
        connect(e, &QLineEdit::editingFinished, this, [this, sloupec, e] {
            if (plneni_ || !e->isModified())
                return;
            // editingFinished can come twice for one edit, on Enter and again when the focus
            // leaves. Clearing the mark makes the second one do nothing.
            e->setModified(false);
            if (klic_ > 0)
                UlozPolePorostu(program_.Tabulky.RelPor(), klic_, sloupec, e->text());
        });
        ++i;
    }
    l->addLayout(hlava);
    DBGrid1 = new QTableWidget(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumnCount(1);
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("KODPOROSTU")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2 = new QTableWidget(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setColumnCount(3);
    DBGrid2->setHorizontalHeaderLabels({QStringLiteral("DR_ZKR"), QStringLiteral("POR_V_ZAP"), QStringLiteral("ZAUJATO")});
    auto* mrizky = new QHBoxLayout;
    mrizky->addWidget(DBGrid1);
    mrizky->addWidget(DBGrid2);
    l->addLayout(mrizky);
    auto* tlacitka = new QHBoxLayout;
    // The other buttons of the form have no action here.
    for (const auto& [jmeno, text] : {std::pair{"DrevPlus", "Nová dřevina"}, {"DrevMinus", "Zrušit dřevinu"},
                                      {"DrevZmen", "Změnit dřevinu"}, {"SBUloz", "Vypočítej a ulož data"},
                                      {"SpeedButton1", "Tisková sestava"}, {"BKoment", "Komentář"}}) {
        QPushButton* b = Tlacitko(this, jmeno, QString::fromUtf8(text));
        b->setEnabled(false);
        tlacitka->addWidget(b);
    }
    QPushButton* navrat = Tlacitko(this, "SpeedButton6", QStringLiteral("Návrat"));
    tlacitka->addWidget(navrat);
    l->addLayout(tlacitka);
    connect(navrat, &QPushButton::clicked, this, &QWidget::close);
    connect(DBGrid2, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!plneni_)
            UlozRadek(item->row());
    });
}

// The key must be set before Nacti, which reads both the header and the count rows by it. The same
// window serves for one stand after another.
void TFRelZCel::Otevri(int klic)
{
    klic_ = klic;
    Nacti();
    show();
    raise();
}

// Fills the header edits, the list of stands with bulk counts and the count rows of the current
// stand. The flag stays set throughout, so that no cell filled here is saved as a new or changed
// row.
void TFRelZCel::Nacti()
{
    plneni_ = true;
    platform::db::TTable& por = program_.Tabulky.RelPor();
    // setText also clears the modified mark of the edit, so loaded values are not taken for typed
    // ones. A key that is not found empties the edits.
    for (auto& [sloupec, edit] : hlavicka_)
        edit->setText(por.FindKey({klic_}) ? por.FieldByName(sloupec).AsString() : QString());
    // The stands with count rows of sample point 0.
    platform::db::TTable& zap = program_.Tabulky.RelZap();
    QStringList kody;
    for (const TPorostSeznamu& p : SeznamPorostu(program_.Tabulky)) {
        // The range limits the pass to the rows of one stand. The first row with sample point 0 is
        // enough, and leaving there keeps a stand from being listed twice.
        zap.SetRange({p.Klic}, {p.Klic});
        for (zap.First(); !zap.Eof(); zap.Next())
            if (zap.FieldByName(QStringLiteral("STANOVISKO")).AsInteger() == 0) {
                kody << p.KodPorostu;
                break;
            }
    }
    zap.CancelRange();
    DBGrid1->setRowCount(int(kody.size()));
    for (int r = 0; r < kody.size(); ++r)
        DBGrid1->setItem(r, 0, new QTableWidgetItem(kody[r]));
    // The rows are taken in the order of the range with none left out. UlozRadek depends on this,
    // as it finds the record of table row n by moving n records from the start of the same range.
    zap.SetRange({klic_}, {klic_});
    std::vector<QStringList> radky;
    for (zap.First(); !zap.Eof(); zap.Next())
        radky.push_back({zap.FieldByName(QStringLiteral("DR_ZKR")).AsString(), zap.FieldByName(QStringLiteral("POR_V_ZAP")).AsString(),
                         zap.FieldByName(QStringLiteral("ZAUJATO")).AsString()});
    zap.CancelRange();
    // One empty row for a new count row.
    DBGrid2->setRowCount(int(radky.size()) + 1);
    for (int r = 0; r <= int(radky.size()); ++r)
        for (int c = 0; c < 3; ++c)
            DBGrid2->setItem(r, c, new QTableWidgetItem(r < int(radky.size()) ? radky[size_t(r)][c] : QString()));
    plneni_ = false;
}

// Saves the whole table row after a change of one cell, either into its existing record or into a
// new one.
void TFRelZCel::UlozRadek(int radek)
{
    platform::db::TTable& zap = program_.Tabulky.RelZap();
    zap.SetRange({klic_}, {klic_});
    zap.First();
    // The row is new if the range has too few records to reach it or the cursor ends up behind the
    // last one. With 3 records, row 1 is edited and row 3, the empty one at the end, is appended.
    // In an empty range row 0 moves by nothing, and the end test alone recognises it.
    const bool novy = zap.MoveBy(radek) < radek || zap.Eof();
    if (novy) {
        // The table shows three columns, so the key, the sample point and the two remaining values
        // are given here. Sample point 0 is what puts the stand into the list on the left.
        zap.Append();
        zap.FieldByName(QStringLiteral("KLIC")).SetAsInteger(klic_);
        zap.FieldByName(QStringLiteral("STANOVISKO")).SetAsInteger(0);
        zap.FieldByName(QStringLiteral("SVAH")).SetAsFloat(0);
        zap.FieldByName(QStringLiteral("OPRAVNY_KOEF")).SetAsFloat(1);
    } else {
        zap.Edit();
    }
    const char* const pole[] = {"DR_ZKR", "POR_V_ZAP", "ZAUJATO"};
    for (int c = 0; c < 3; ++c)
        if (QTableWidgetItem* item = DBGrid2->item(radek, c))
            zap.FieldByName(QLatin1String(pole[c])).SetAsString(item->text().trimmed());
    zap.Post();
    zap.FlushBuffers();
    // The table is shared with the other windows, so the range must not stay on it after the save.
    zap.CancelRange();
    // A new record has used up the empty row at the end. Reading again adds the next one and
    // brings the stand into the left list if it was not there yet.
    if (novy)
        Nacti();
}

} // namespace davudere
