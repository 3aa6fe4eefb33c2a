/*
 * Shows a set of elements as a table, one row per element and one column per visible column
 * description, and writes edited texts back to the elements. NactiData copies from the set to the
 * cells and ZapisData copies changed texts back; a cell counts as edited while its text differs
 * from its element's property. The delegate and its editor hand every key and text change to the
 * grid, which may refuse them. Enter writes the data and lets the cursor rules choose the next
 * control, while leaving a cell or the grid runs the exit actions. Rows are counted from 1 in the
 * grid's own methods, with 0 as the header, so the Qt row is always one less.
 */
#include "forest/ui/stringgridmuj.h"

#include "dialogs/utils/alarm.h"
#include "forest/ui/kedit.h"
#include "forest/ui/kresleni.h"
#include "forest/ui/kurzor.h"
#include "framework/kernel/propaccess.h"
#include "platform/print/color.h"
#include "platform/ui/interaction.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace forest::ui {

namespace {

QColor Barva(TBarva barva) { return platform::print::ColorFromTColor(barva); }

// The bytes stand in the order blue, green, red, so this value is a dark blue.
constexpr TBarva clNavy = TBarva(0x800000);

} // namespace

// The in-place editor: every key passes the grid first, every change of the
// text is checked by the grid and undone when refused.
class TEditorGridu : public QLineEdit {
public:
    // `radek` counts from 1 like the grid's own methods; `sloupec` is the plain Qt column.
    TEditorGridu(TStringGridMuj* grid, int sloupec, int radek, QWidget* parent)
        : QLineEdit(parent), grid_(grid), sloupec_(sloupec), radek_(radek)
    {
        setFrame(false);
        // textEdited comes only from the user's editing, not from setText, so putting the old text
        // back below does not start another check.
        connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (grid_->ZmenaTextu(sloupec_, radek_, text)) {
                prijaty_ = text;
                return;
            }
            // setText moves the caret to the end, so the position from before the key is restored,
            // cut to the length of the restored text.
            const int kurzor = std::min<int>(poziceKurzoru_, prijaty_.size());
            setText(prijaty_);
            setCursorPosition(kurzor);
        });
    }
    // The loaded text becomes the accepted one, so a refused first key returns to it. Loading
    // itself is not checked, as setText emits no textEdited.
    void Nastav(const QString& text)
    {
        setText(text);
        prijaty_ = text;
    }
    // Must run before the key takes effect, since by the time a change is refused the caret has
    // already moved.
    void ZapamatujKurzor() { poziceKurzoru_ = cursorPosition(); }

private:
    TStringGridMuj* grid_;
    int sloupec_, radek_;
    // The last text the grid agreed to; a refused change returns to it.
    QString prijaty_;
    int poziceKurzoru_ = 0;
};

class TDelegatGridu : public QStyledItemDelegate {
public:
    explicit TDelegatGridu(TStringGridMuj* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // Checked in addition to the edit triggers, so an editor requested from code is refused
        // too while editing is off.
        if (!grid_->Editovani())
            return nullptr;
        auto* editor = new TEditorGridu(grid_, index.column(), index.row() + 1, parent);
        editor->setFont(grid_->font());
        // The grid must note the cell's state now, because accepted changes are written into the
        // cell while the user is still typing.
        grid_->OtevrenEditor(index.column(), index.row() + 1);
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<TEditorGridu*>(editor)->Nastav(index.data().toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const QString text = static_cast<TEditorGridu*>(editor)->text();
        // Accepted typing is usually in the cell already, so the model is touched only when the
        // texts differ.
        if (model->data(index).toString() != text)
            model->setData(index, text);
    }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* editor = static_cast<TEditorGridu*>(object);
            editor->ZapamatujKurzor();
            // The grid gets the key before the base filter, which would otherwise close the editor
            // on Enter or Escape by itself and bypass the cursor rules. True ends the key here.
            if (grid_->KlavesaEditoru(editor, static_cast<QKeyEvent*>(event)))
                return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }
    // A closed editor leaves the cells at once, not only when its deletion
    // comes round: until then it would still be found among the viewport's
    // children and take keys meant for the next cell's editor. It stays
    // inside the grid, so that the focus leaving it still leaves the grid.
    void destroyEditor(QWidget* editor, const QModelIndex&) const override
    {
        editor->hide();
        editor->setParent(grid_);
        // Deletion is deferred because the editor may be closed from within its own key event.
        editor->deleteLater();
    }
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Closes the editor with its text kept (Enter) or dropped (Escape).
    void Zavri(QWidget* editor, bool ulozit)
    {
        // The text has to be committed while the editor still exists; closeEditor then leads to
        // destroyEditor. NoHint keeps the view from choosing the next cell, which is the rules'
        // task.
        if (ulozit)
            emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

private:
    TStringGridMuj* grid_;
};

void TDelegatGridu::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    const int radek = index.row() + 1;
    TObecnyLesniPrvek* prvek = grid_->PrvekRadku(radek);
    TVlastnostiSloupcu* sloupec = grid_->SloupecGridu(index.column());
    p->save();
    // A row without an element or a column without a description has nothing to show and gets a
    // plain fill.
    if (!prvek || !sloupec) {
        p->fillRect(r, Barva(cl3DLight));
        p->restore();
        return;
    }
    const bool zvyraznena = grid_->JeZvyraznena(index.column(), radek);
    // Highlighting replaces the property's own colour, while the error mark is drawn over either
    // background.
    p->fillRect(r, zvyraznena ? Barva(clNavy) : Barva(BarvaVlastnosti(prvek, sloupec->JmenoProperty)));
    if (const qint32 chyba = ChybaVlastnosti(prvek, sloupec->JmenoProperty); chyba > 0)
        KresliZnackuChyby(*p, r, chyba);
    p->setBrush(Qt::NoBrush);
    p->setFont(grid_->font());
    p->setPen(zvyraznena ? QColor(Qt::yellow) : Qt::black);
    const QString text = index.data().toString();
    const bool vejde = VypisTextDoBunkyZmensit(*p, r.left() + 1, r.right() - 1, text, sloupec->PoziceTisku,
                                               r.bottom(), r.top());
    if (!vejde && grid_->VyskaRadkuDleTextu) {
        // The row grows by 2 pixels at a time until the text fits (measured
        // with the cell's own painter: a second one on the widget would be
        // inactive during the paint and measure nothing).
        int dolni = r.bottom();
        // The cap of 2000 pixels ends the search for a text that never fits. In a cell 18 pixels
        // high the difference starts at 17; two steps make it 21, so the row needs 22.
        while (!ZalomATiskniText(*p, r.left() + 1, r.right() - 1, text, sloupec->PoziceTisku, dolni, r.top(),
                                 false)
                    .VejdeSe &&
               dolni - r.top() < 2000)
            dolni += 2;
        const int vyska = dolni - r.top() + 1;
        // The height is set after painting, since a layout change must not happen during it. The
        // row may be gone by then, hence the check, and it only grows, so the tallest cell of the
        // row decides.
        QTimer::singleShot(0, grid_, [g = grid_, row = index.row(), vyska] {
            if (row < g->rowCount() && g->rowHeight(row) < vyska)
                g->setRowHeight(row, vyska);
        });
    }
    p->restore();
}

TStringGridMuj::TStringGridMuj(QWidget* parent) : QTableWidget(parent)
{
    setItemDelegate(new TDelegatGridu(this));
    setFont(PismoSady(QStringLiteral("Arial CE"), 10, true));
    TitleFont = PismoSady(QStringLiteral("Small Fonts"), 7, false);
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Without tracking, move events would arrive only with a button pressed, and mouseMoveEvent
    // could not do its delayed scrolling.
    setMouseTracking(true);
    NastavEditovani(false);
    // Watches the whole application because focus passing between the grid and its in-place editor
    // is no exit; only a move from inside to outside runs OpustenGrid.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* stary, QWidget* novy) {
        const auto uvnitr = [this](QWidget* w) { return w && (w == this || isAncestorOf(w)); };
        if (uvnitr(stary) && !uvnitr(novy))
            OpustenGrid();
        // Highlighting depends on whether the focus is inside, so crossing the border either way
        // needs a repaint.
        if (uvnitr(stary) != uvnitr(novy))
            viewport()->update();
    });
}

TStringGridMuj::~TStringGridMuj()
{
    // The base destructors move the focus away; by then this grid is only
    // half there, so it must no longer hear about focus changes.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

// Keeps the flag and the view's triggers in step. The flag also decides whether leaving a cell or
// the grid writes data.
void TStringGridMuj::NastavEditovani(bool zapnout)
{
    editovani_ = zapnout;
    setEditTriggers(zapnout ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                  QAbstractItemView::EditKeyPressed
                            : QAbstractItemView::NoEditTriggers);
}

namespace {

void NastavHlavicku(TStringGridMuj& g, int vyska)
{
    g.verticalHeader()->setDefaultSectionSize(18);
    // Remembered as well as applied, because NactiData restores this height if the header has a
    // different one; -1 there means leave it alone.
    g.PrvniRadaHeigth = vyska;
    g.horizontalHeader()->setFixedHeight(vyska);
    g.setFrameShape(QFrame::Box);
    g.setShowGrid(true);
    // Turns highlighting off, so a form that wants it must set the mode after choosing the
    // appearance.
    g.RezimZvyrazneni = 0;
    g.TitleColor = TBarva(0x8000000F);
}

void PouzijTitul(TStringGridMuj& g, const QColor& barvaTextu)
{
    g.horizontalHeader()->setFont(g.TitleFont);
    g.horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; color: %2; }")
                                            .arg(Barva(g.TitleColor).name(), barvaTextu.name()));
}

} // namespace

// Sets the read-only look. The title font must be assigned before PouzijTitul, which copies it to
// the header.
void TStringGridMuj::NastavVzhled()
{
    NastavHlavicku(*this, 45);
    TitleFont = PismoSady(QStringLiteral("MS Sans Serif"), 8, true);
    PouzijTitul(*this, Barva(clNavy));
    NastavEditovani(false);
}

void TStringGridMuj::NastavVzhledEditace()
{
    NastavHlavicku(*this, 12);
    TitleFont = PismoSady(QStringLiteral("Small Fonts"), 7, false);
    PouzijTitul(*this, Qt::black);
    NastavEditovani(true);
}

// The descriptions are made once, from the class of the set's elements. Without a set nothing is
// made, and a later call can still do it.
void TStringGridMuj::VytvorSloupce()
{
    if (!sloupce_ && ObLesMN()) {
        sloupce_.reset(TVlastnostiSloupcuMN::CreateProTridu(*ObLesMN()->TridaPrvku()));
        // Runs before the layout, so changes made here to the descriptions show at once.
        PoVytvoreniSloupcu();
    }
    NastavSloupce();
}

void TStringGridMuj::ZobrazJenSloupce(std::initializer_list<TZobrazenySloupec> sloupce)
{
    TVlastnostiSloupcuMN* popis = SloupceMN();
    for (int i = 0; popis && i < popis->GetCount(); ++i) {
        TVlastnostiSloupcu* s = popis->Sloupec(i);
        // Each description starts hidden, so a column that the list does not name disappears even
        // if it was visible before.
        s->Viditelny = false;
        for (const TZobrazenySloupec& z : sloupce)
            if (s->JmenoProperty == QLatin1String(z.vlastnost)) {
                s->Viditelny = true;
                s->Nadpis = QString::fromUtf8(z.nadpis);
                s->Sirka = z.sirka;
                // An entry without a position keeps the one the description already has.
                if (z.pozice)
                    s->PoziceTisku = *z.pozice;
            }
    }
    NastavSloupce();
}

void TStringGridMuj::NastavSloupce()
{
    if (!sloupce_)
        return;
    // Renumbering comes first, because the column count and the positions used below rely on it.
    PrecislujSloupce(sloupce_.get());
    if (columnCount() != sloupce_->PocetViditelnych())
        setColumnCount(sloupce_->PocetViditelnych());
    QStringList nadpisy(columnCount());
    for (int i = 0; i < sloupce_->GetCount(); ++i) {
        TVlastnostiSloupcu* s = sloupce_->Sloupec(i);
        // The range check also protects the index into `nadpisy`.
        if (!s || !s->Viditelny || s->Sloupec < 0 || s->Sloupec >= columnCount())
            continue;
        nadpisy[s->Sloupec] = QString(s->Nadpis).replace(kZlomRadku, QStringLiteral("\n"));
        setColumnWidth(s->Sloupec, s->Sirka);
    }
    setHorizontalHeaderLabels(nadpisy);
}

// Grid columns count only visible descriptions, so with the first description hidden, column 0
// belongs to the second. Returns nullptr when no visible one has the number.
TVlastnostiSloupcu* TStringGridMuj::SloupecGridu(int sloupec) const
{
    if (!sloupce_ || sloupec < 0)
        return nullptr;
    for (int i = 0; i < sloupce_->GetCount(); ++i)
        if (TVlastnostiSloupcu* s = sloupce_->Sloupec(i); s && s->Viditelny && s->Sloupec == sloupec)
            return s;
    return nullptr;
}

TObecnyLesniPrvek* TStringGridMuj::PrvekRadku(int radek) const
{
    if (radek < 1 || radek > static_cast<int>(radky_.size()))
        return nullptr;
    return radky_[radek - 1].Get();
}

// Gives the value as the element holds it, whereas Cells gives the text on screen; comparing the
// two tells whether a cell has unsaved input.
QString TStringGridMuj::TextProperty(int sloupec, int radek) const
{
    TObecnyLesniPrvek* prvek = PrvekRadku(radek);
    TVlastnostiSloupcu* s = SloupecGridu(sloupec);
    if (!prvek || !s)
        return {};
    return framework::GetPropTextByIndex(prvek, s->IndexProperty);
}

// Looks up each column once, so that loading and writing need no search per cell. -1 marks a
// column without a description.
std::vector<int> TStringGridMuj::IndexyProperty() const
{
    std::vector<int> indexy(columnCount(), -1);
    for (int c = 0; c < columnCount(); ++c)
        if (TVlastnostiSloupcu* s = SloupecGridu(c))
            indexy[c] = s->IndexProperty;
    return indexy;
}

QString TStringGridMuj::Cells(int sloupec, int radek) const
{
    if (radek < 1)
        return sloupec >= 0 && sloupec < columnCount() && horizontalHeaderItem(sloupec)
                   ? horizontalHeaderItem(sloupec)->text()
                   : QString();
    const QTableWidgetItem* polozka = item(radek - 1, sloupec);
    return polozka ? polozka->text() : QString();
}

// Loads by difference: only cells whose text changed are touched. Typed text not yet written by
// ZapisData is replaced by the element's value.
void TStringGridMuj::NactiData()
{
    TLesniMnozina* mnozina = ObLesMN();
    if (!mnozina) {
        radky_.clear();
        setRowCount(0);
        return;
    }
    std::vector<TObecnyLesniPrvek*> prvky;
    for (int i = 0; i < mnozina->GetCount(); ++i) {
        auto* prvek = dynamic_cast<TObecnyLesniPrvek*>(mnozina->GetElement(i));
        if (prvek && (!JenZobrazovane || prvek->Zobrazovat()))
            prvky.push_back(prvek);
    }
    const int n = static_cast<int>(prvky.size());
    if (rowCount() != n)
        setRowCount(n);
    // Kept as long as the row count, since PrvekRadku finds a row's element by its position here.
    radky_.resize(n);
    for (int k = 0; k < n; ++k)
        if (radky_[k].Get() != prvky[k])
            radky_[k] = prvky[k];
    if (PrvniRadaHeigth != -1 && horizontalHeader()->height() != PrvniRadaHeigth)
        horizontalHeader()->setFixedHeight(PrvniRadaHeigth);

    TObecnyLesniPrvek* aktualni = GetAktualniPrvek();
    const std::vector<int> indexy = IndexyProperty();
    for (int r = 1; r <= n; ++r) {
        bool zmenen = false;
        for (int c = 0; c < columnCount(); ++c) {
            const QString text = indexy[c] >= 0 ? framework::GetPropTextByIndex(prvky[r - 1], indexy[c]) : QString();
            QTableWidgetItem* polozka = item(r - 1, c);
            if (!polozka) {
                setItem(r - 1, c, new QTableWidgetItem(text));
                zmenen = true;
            } else if (polozka->text() != text) {
                polozka->setText(text);
                zmenen = true;
            }
        }
        // A changed row drops back to the default height and painting enlarges it again if needed;
        // otherwise a row would stay tall after its text got shorter.
        if (zmenen && VyskaRadkuDleTextu && rowHeight(r - 1) != verticalHeader()->defaultSectionSize())
            setRowHeight(r - 1, verticalHeader()->defaultSectionSize());
        // SetLRow moves the cell without running exit actions, as loading is not the user leaving
        // a cell.
        if (aktualni && prvky[r - 1] == aktualni && r != Row())
            SetLRow(r);
    }
    // Leaves the scrolling to the current row to the next mouse move over the grid.
    DrzetRowVOknePoMnozineDoGridu = true;
}

void TStringGridMuj::NactiDataSVlastnostmi()
{
    TLesniMnozina* mnozina = ObLesMN();
    if (!mnozina) {
        NactiData();
        return;
    }
    // Only elements without properties get them, so existing ones are kept.
    for (int i = 0; i < mnozina->GetCount(); ++i)
        if (auto* prvek = dynamic_cast<TObecnyLesniPrvek*>(mnozina->GetElement(i)); prvek && !prvek->VlastnostiMN())
            prvek->VytvorVlastnosti();
    NactiData();
}

void TStringGridMuj::ZapisData()
{
    if (!ObLesMN())
        return;
    const std::vector<int> indexy = IndexyProperty();
    // RowCount includes the header, so the data rows run from 1 to RowCount() - 1.
    for (int r = 1; r < RowCount(); ++r) {
        TObecnyLesniPrvek* prvek = PrvekRadku(r);
        if (!prvek)
            continue;
        for (int c = 0; c < columnCount(); ++c) {
            if (indexy[c] < 0)
                continue;
            const QString text = Cells(c, r);
            // Only texts the user changed are written: an untouched value
            // must not pass its setter again (rounding, side effects).
            if (text == framework::GetPropTextByIndex(prvek, indexy[c]))
                continue;
            framework::SetPropTextByIndex(prvek, indexy[c], text);
            // The cell shows what was stored ("12.34" stored as "12,34"), so
            // the same text is not written again on the next Enter.
            if (QTableWidgetItem* polozka = item(r - 1, c))
                polozka->setText(framework::GetPropTextByIndex(prvek, indexy[c]));
        }
    }
}

void TStringGridMuj::ObnovJeLiVidet()
{
    // A hidden grid is not refreshed, so whoever shows it later has to load it.
    if (isVisible()) {
        NactiDataSVlastnostmi();
        viewport()->update();
    }
}

TObecnyLesniPrvek* TStringGridMuj::GetAktualniPrvek() const
{
    // An explicitly chosen element takes precedence over the set's current one.
    if (TObecnyLesniPrvek* vybrany = VybranyPrvek.Get())
        return vybrany;
    return ObLesMN() ? dynamic_cast<TObecnyLesniPrvek*>(ObLesMN()->AktualniPrvek()) : nullptr;
}

// Looks only at the set's current element and ignores VybranyPrvek, unlike GetAktualniPrvek. 0
// means that it has no row here.
int TStringGridMuj::RadekAktualnihoPrvku() const
{
    if (!ObLesMN())
        return 0;
    framework::TElement* aktualni = ObLesMN()->AktualniPrvek();
    for (int r = static_cast<int>(radky_.size()); r >= 1; --r)
        if (aktualni && PrvekRadku(r) == aktualni)
            return r;
    return 0;
}

int TStringGridMuj::SloupecProperty(const QString& jmenoProperty) const
{
    if (!sloupce_)
        return -1;
    TVlastnostiSloupcu* posledni = nullptr;
    for (int i = 0; i < sloupce_->GetCount(); ++i)
        if (TVlastnostiSloupcu* s = sloupce_->Sloupec(i);
            s && s->JmenoProperty.compare(jmenoProperty, Qt::CaseInsensitive) == 0)
            posledni = s;
    // With several descriptions of the same property the last one decides: if it is hidden the
    // result is -1, even when an earlier one is visible.
    return posledni && posledni->Viditelny ? posledni->Sloupec : -1;
}

void TStringGridMuj::ZobrazAktualniRadek()
{
    if (ObLesMN() && currentIndex().isValid())
        scrollTo(currentIndex());
}

void TStringGridMuj::SetCell(int sloupec, int radek)
{
    // A position outside the data is ignored, so callers may pass the header row or the -1 of an
    // absent column.
    if (radek >= 1 && radek < RowCount() && sloupec >= 0 && sloupec < columnCount())
        setCurrentCell(radek - 1, sloupec);
}

// Setting the cell calls currentChanged at once, and the cleared flag keeps OpustenaBunka from
// writing data or running exit actions. The earlier value is restored, not simply true, so nested
// use works.
void TStringGridMuj::SetLRow(int radek)
{
    const bool puvodne = ZpracovavatVyber;
    ZpracovavatVyber = false;
    SetCell(std::max(Col(), 0), radek);
    ZpracovavatVyber = puvodne;
}

QString TStringGridMuj::KlicBunky(int sloupec) const
{
    return objectName() + QLatin1Char('#') + JmenoPropertySloupce(SloupecGridu(sloupec));
}

void TStringGridMuj::PridejRadek()
{
    TLesniMnozina* mnozina = ObLesMN();
    if (!mnozina)
        return;
    mnozina->SetNovyPrvekVzdy(QString::number(mnozina->GetCount()));
    // The new row exists only after loading, so the cell can be set only then.
    NactiData();
    SetCell(std::max(Col(), 0), RowCount() - 1);
}

void TStringGridMuj::KopirujRadek()
{
    TLesniMnozina* mnozina = ObLesMN();
    TObecnyLesniPrvek* prvek = PrvekRadku(Row());
    if (!mnozina || !prvek)
        return;
    mnozina->SetNextElement(prvek->KopiePrvku());
    NactiData();
    SetCell(std::max(Col(), 0), RowCount() - 1);
}

void TStringGridMuj::SmazAktualniRadek()
{
    TObecnyLesniPrvek* prvek = PrvekRadku(Row());
    if (!ObLesMN() || RowCount() <= 1 || Row() == 0 || !prvek)
        return;
    // Noted before the deletion, because reloading may move the current cell.
    const int puvodni = Row();
    const int sloupec = std::max(Col(), 0);
    framework::Free(prvek);
    NactiData();
    // Keeps the position, or takes the new last row: deleting row 5 of 5 leaves RowCount() at 5
    // with the header, so row 4 is chosen.
    SetLRow(std::min(puvodni, RowCount() - 1));
    SetCell(sloupec, Row());
}

// Without a set the grid counts as read-only.
bool TStringGridMuj::PouzeCteni() const
{
    return ObLesMN() ? ObLesMN()->PouzeCteni() : true;
}

void TStringGridMuj::SetPouzeCteni(bool pouzeCteni)
{
    // Tells the error message how far the work got: 1 once a set is found, 2 after locking it, 3
    // after unlocking it.
    int krok = 0;
    try {
        TLesniMnozina* mnozina = ObLesMN();
        if (!mnozina) {
            NastavEditovani(false);
            return;
        }
        krok = 1;
        if (pouzeCteni) {
            mnozina->SetPouzeCteni(true);
            krok = 2;
            NastavEditovani(false);
            if (Col() > 1)
                SetCell(Col() - 1, Row());
            viewport()->update();
        } else {
            mnozina->SetPouzeCteni(false);
            krok = 3;
            // Asks the set again instead of assuming success, so the grid allows editing only if
            // the set reports that it is writable.
            NastavEditovani(!mnozina->PouzeCteni());
        }
    } catch (const std::exception&) {
        platform::Ui().Error(QStringLiteral("Pozor v TStringGridMuj.SetPouzeCteni  ") + QString::number(krok));
    }
}

bool TStringGridMuj::KontrolovatSdileni() const { return ObLesMN() && ObLesMN()->KontrolovatSdileni(); }

void TStringGridMuj::SetKontrolovatSdileni(bool kontrolovat)
{
    if (ObLesMN())
        ObLesMN()->SetKontrolovatSdileni(kontrolovat);
}

TOmezeniVstupu TStringGridMuj::Omezeni(int sloupec) const
{
    TOmezeniVstupu o;
    // A column without a description keeps the default limits.
    if (TVlastnostiSloupcu* s = SloupecGridu(sloupec)) {
        o.PocetZnaku = s->PocetZnaku;
        o.DesMista = s->DesMista;
        o.TypPolozky = s->TypPolozky;
    }
    return o;
}

void TStringGridMuj::Odmitni()
{
    dialogs::AlarmBeep();
    emit Odmitnuto();
}

// Takes the snapshot that Escape restores: text, mark colour and edited flag. It describes one
// cell, so each newly opened editor replaces it.
void TStringGridMuj::OtevrenEditor(int sloupec, int radek)
{
    puvodni_ = {};
    puvodni_.Sloupec = sloupec;
    puvodni_.Radek = radek;
    puvodni_.Text = Cells(sloupec, radek);
    if (TObecnyLesniPrvek* prvek = PrvekRadku(radek)) {
        puvodni_.Barva = BarvaVlastnosti(prvek, JmenoPropertySloupce(SloupecGridu(sloupec)));
        puvodni_.BylEditovan = prvek->BylEditovan();
    }
}

// Called for each change of the editor's text. False makes the editor return to its last accepted
// text; true means the cell already holds the new text, so ZapisData sees it even while the editor
// is open.
bool TStringGridMuj::ZmenaTextu(int sloupec, int radek, const QString& text)
{
    if (!TextPovolen(Omezeni(sloupec), text)) {
        Odmitni();
        return false;
    }
    QTableWidgetItem* polozka = item(radek - 1, sloupec);
    TObecnyLesniPrvek* prvek = PrvekRadku(radek);
    if (polozka && polozka->text() != text) {
        // Only an accepted change marks the cell as typed by hand.
        if (prvek) {
            NastavBarvuVlastnosti(prvek, JmenoPropertySloupce(SloupecGridu(sloupec)), clAqua);
            prvek->SetBylEditovan(true);
        }
        polozka->setText(text);
    }
    return true;
}

// True means the key is used up and reaches neither the editor nor the base filter.
bool TStringGridMuj::KlavesaEditoru(QWidget* editor, QKeyEvent* event)
{
    auto* radka = static_cast<QLineEdit*>(editor);
    auto* delegat = static_cast<TDelegatGridu*>(itemDelegate());
    VybiraloSe = true;
    if (event->key() == Qt::Key_Escape) {
        // Escape gives the cell back the text and the mark it had before.
        if (QTableWidgetItem* polozka = item(puvodni_.Radek - 1, puvodni_.Sloupec)) {
            polozka->setText(puvodni_.Text);
            if (TObecnyLesniPrvek* prvek = PrvekRadku(puvodni_.Radek)) {
                NastavBarvuVlastnosti(prvek, JmenoPropertySloupce(SloupecGridu(puvodni_.Sloupec)), puvodni_.Barva);
                prvek->SetBylEditovan(puvodni_.BylEditovan);
            }
        }
        delegat->Zavri(editor, false);
        return true;
    }
    if (JeEnter(event)) {
        // The text must be in the cell and the editor closed before ZpracujEnter compares, writes
        // and moves the focus.
        delegat->Zavri(editor, true);
        ZpracujEnter();
        return true;
    }
    const QString znaky = event->text();
    // Arrows, Backspace and other keys without a single printable character are left to the
    // editor.
    if (znaky.size() != 1 || !znaky.at(0).isPrint())
        return false;
    const QChar znak = znaky.at(0);
    // The dollar sign never becomes text: it keeps the input, switches the cell's mark and then
    // acts like Enter.
    if (znak == QLatin1Char('$')) {
        delegat->Zavri(editor, true);
        PrepniZnacku();
        ZpracujEnter();
        return true;
    }
    // A typed character replaces the selection, so the selected length is passed to the check
    // along with the full length.
    const qsizetype vybrano = radka->hasSelectedText() ? radka->selectedText().size() : 0;
    // A key beyond the limits is dropped silently; only a refused text beeps.
    return !ZnakPovolen(Omezeni(Col()), znak, radka->text().size(), vybrano);
}

// Handles keys while no editor has them. Enter and the dollar sign are caught before the base
// class, where a printable key could open an editor.
void TStringGridMuj::keyPressEvent(QKeyEvent* event)
{
    VybiraloSe = true;
    if (JeEnter(event)) {
        event->accept();
        ZpracujEnter();
        return;
    }
    if (event->text() == QLatin1String("$") && Row() > 0) {
        event->accept();
        PrepniZnacku();
        ZpracujEnter();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void TStringGridMuj::PrepniZnacku()
{
    TObecnyLesniPrvek* prvek = PrvekRadku(Row());
    if (!prvek)
        return;
    const QString property = JmenoPropertySloupce(SloupecGridu(Col()));
    // A cell that counts as blue turns yellow, and one of any other colour turns aqua, so repeated
    // presses alternate.
    NastavBarvuVlastnosti(prvek, property, JeModra(BarvaVlastnosti(prvek, property)) ? clYellow : clAqua);
    prvek->SetBylEditovan(true);
    viewport()->update();
}

// The order matters: write the data, ask for a jump that precedes the actions, run the immediate
// actions, then ask the ordinary rules and move the cursor.
void TStringGridMuj::ZpracujEnter()
{
    const int radek = Row();
    const int sloupec = Col();
    TObecnyLesniPrvek* prvek = PrvekRadku(radek);
    if (!prvek || sloupec < 0)
        return;
    // Taken at the start, because the actions below may reload the grid or move the current cell.
    const QString klic = KlicBunky(sloupec);
    // Has to be checked before ZapisData, which makes both texts equal; the flag later tells
    // OpustenaBunka that the cell was edited.
    if (Cells(sloupec, radek) != TextProperty(sloupec, radek))
        EditovanoEnterem = true;
    ZapisData();
    TLesniMnozina* mnozina = ObLesMN();
    if (mnozina)
        mnozina->SetAktualniPrvek(prvek);
    QString cil = PravidlaKurzoru().CilSkoku(klic, TPravidlaKurzoru::TPruchod::PredAkcemi);
    if (mnozina && PrvekRadku(radek))
        mnozina->SetAktualniPrvek(PrvekRadku(radek));
    // Only queued here: the ordinary exit and entry actions run later from the message loop,
    // whereas the immediate ones run in the next step.
    PosliPosluchaci(QStringLiteral("PoEntruIExitu,") + klic);
    if (PravidlaKurzoru().ProvedAkcePoEntruIhned(klic))
        NactiDataSVlastnostmi();
    // Asked only when the first pass named no target, and after the immediate actions, so the
    // conditions see their results. The answer "no rules" is not empty and therefore skips this
    // pass.
    if (cil.isEmpty())
        cil = PravidlaKurzoru().CilSkoku(klic, TPravidlaKurzoru::TPruchod::Bezny);
    // Without rules the cursor goes one column right; in a grid of 4 columns, column 2 leads to 3,
    // and column 3 gives an empty target, which leaves the focus in place.
    if (cil == kBezPravidel)
        cil = sloupec < columnCount() - 1 ? KlicBunky(sloupec + 1) : QString();
    PresunKurzor(window(), cil, true);
}

void TStringGridMuj::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (previous.isValid())
        OpustenaBunka(previous.column(), previous.row() + 1);
    QTableWidget::currentChanged(current, previous);
    // Row and column highlighting reach beyond the two cells involved, so everything visible is
    // repainted.
    viewport()->update();
}

void TStringGridMuj::OpustenaBunka(int sloupec, int radek)
{
    // The cell being left may no longer exist after rows or columns were removed.
    if (sloupec < 0 || sloupec >= columnCount() || radek < 1 || radek >= RowCount())
        return;
    // An unchanged cell runs no exit actions, unless Enter has already written its change and left
    // the flag.
    if (Cells(sloupec, radek) == TextProperty(sloupec, radek) && !EditovanoEnterem)
        return;
    // Cleared even when the selection is not being processed, so the flag cannot carry over to
    // another cell.
    EditovanoEnterem = false;
    if (!ZpracovavatVyber)
        return;
    if (editovani_)
        ZapisData();
    if (PravidlaKurzoru().ProvedAkcePoExitu(KlicBunky(sloupec)))
        window()->update();
}

void TStringGridMuj::OpustenGrid()
{
    // Recorded before the check for a set, so it is up to date for a grid without data too.
    PosledniOpusteneOkynko() = KlicBunky(Col());
    TLesniMnozina* mnozina = ObLesMN();
    if (!mnozina)
        return;
    if (TObecnyLesniPrvek* prvek = PrvekRadku(Row()))
        mnozina->SetAktualniPrvek(prvek);
    if (editovani_)
        ZapisData();
    // Two messages are sent, one with the cell's key and one with the grid's name, so exit actions
    // can be tied to a column or to the whole grid.
    PosliPosluchaci(QStringLiteral("PoExitu,") + KlicBunky(Col()));
    PosliPosluchaci(QStringLiteral("PoExitu,") + objectName());
}

void TStringGridMuj::PosliPosluchaci(const QString& zprava)
{
    // Delivered later from the message loop; dropped with the grid.
    QTimer::singleShot(0, this, [this, zprava] { Posluchac(zprava); });
}

void TStringGridMuj::Posluchac(const QString& zprava)
{
    const QString druh = zprava.section(QLatin1Char(','), 0, 0);
    // Takes everything after the first comma, so a key that itself contains commas stays whole.
    const QString klic = zprava.section(QLatin1Char(','), 1);
    bool probehlo = false;
    // The combined message runs the exit actions first and then the entry actions, both for the
    // same key.
    if (druh == QLatin1String("PoExitu") || druh == QLatin1String("PoEntruIExitu"))
        probehlo |= PravidlaKurzoru().ProvedAkcePoExitu(klic);
    if (druh == QLatin1String("PoEntru") || druh == QLatin1String("PoEntruIExitu"))
        probehlo |= PravidlaKurzoru().ProvedAkcePoEntru(klic);
    if (probehlo)
        window()->update();
}

bool TStringGridMuj::JeZvyraznena(int sloupec, int radek) const
{
    if (RezimZvyrazneni == 0)
        return false;
    // The window remembers its focus widget while another window is active, so the highlight does
    // not vanish then. An open in-place editor counts as inside the grid.
    QWidget* fokus = window()->focusWidget();
    if (!fokus || !(fokus == this || isAncestorOf(fokus)))
        return false;
    // Mode 1 highlights the current cell, 2 its whole row and 3 its whole column; other values
    // highlight nothing.
    switch (RezimZvyrazneni) {
    case 1:
        return radek == Row() && sloupec == Col();
    case 2:
        return radek == Row();
    case 3:
        return sloupec == Col();
    default:
        return false;
    }
}

void TStringGridMuj::mousePressEvent(QMouseEvent* event)
{
    VybiraloSe = true;
    QTableWidget::mousePressEvent(event);
}

void TStringGridMuj::mouseMoveEvent(QMouseEvent* event)
{
    // Scrolls to the current row once after each load, on the first mouse move; clearing the flag
    // lets the user scroll away freely afterwards.
    if (DrzetRowVOknePoMnozineDoGridu) {
        ZobrazAktualniRadek();
        DrzetRowVOknePoMnozineDoGridu = false;
    }
    QTableWidget::mouseMoveEvent(event);
}

} // namespace forest::ui
