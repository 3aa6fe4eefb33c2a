/*
 * Turns the item picked in a drop-down list into a stored value and writes it to a single field, a
 * grid cell or a table record. Opening a list first selects the item of the present value through
 * HledanyStr and Hledej; picking one runs the Zmena of the actual class, which reads
 * HodnotaPolozky and writes it. Both directions depend on the conversion mode, and modes 3 and 4
 * also on HodnotyJinehoSloupce, whose indexes must match the items. The mode therefore has to be
 * set before the list is filled. The name selector and the two copying functions at the end work
 * on element sets and use no conversion mode.
 */
#include "forest/ui/comboboxy.h"

#include "forest/base/vlastnosti.h"
#include "forest/ui/jednopole.h"
#include "forest/ui/kedit.h"
#include "forest/ui/kurzor.h"
#include "forest/ui/stringgridmuj.h"
#include "framework/kernel/propaccess.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/ui/interaction.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>
#include <exception>
#include <numeric>

namespace forest::ui {

namespace {

QString PredPomlckou(const QString& polozka) { return polozka.section(QLatin1Char('-'), 0, 0).trimmed(); }

// Kind 1 keeps everything after the first dash, so "A-B-C" gives "B-C" and an item without a dash
// gives an empty key.
QString KlicTrideni(const QString& polozka, int druhKlice)
{
    switch (druhKlice) {
    case 0: {
        QString kod = polozka.section(QLatin1Char('-'), 0, 0);
        kod.remove(QLatin1Char(' '));
        // A dash sorts below digits and letters, so padding on the left orders numeric codes by
        // value: "3" becomes "---------3" and precedes "--------12". A code longer than ten
        // characters is neither cut nor padded.
        return kod.rightJustified(10, QLatin1Char('-'));
    }
    case 1:
        return polozka.section(QLatin1Char('-'), 1);
    default:
        return polozka;
    }
}

} // namespace

TComboBoxMuj::TComboBoxMuj(QWidget* parent) : QComboBox(parent)
{
    // The signal comes only from the user's choice, not from setCurrentIndex, so filling, sorting
    // and Hledej write nothing. Zmena is looked up when the signal arrives, so the descendant's
    // version runs.
    connect(this, &QComboBox::activated, this, [this] { Zmena(); });
}

// Choosing mode 3 or 4 drops the other column's values even when that mode was already set;
// calling this after a load would leave the items without values.
void TComboBoxMuj::NastavZpPrevodu(quint8 rezim)
{
    zpPrevodu_ = rezim;
    if (rezim == dleJinehoSloupce || rezim == dleJinehoSloupceInt)
        HodnotyJinehoSloupce.clear();
}

QString TComboBoxMuj::HodnotaPolozky() const
{
    switch (zpPrevodu_) {
    case dlePomlcky:
        return PredPomlckou(currentText());
    case celyText:
        return currentText();
    case dleJinehoSloupce:
    case dleJinehoSloupceInt:
        // The index is checked against the value list, not against count(), because the two lists
        // can differ in length.
        return currentIndex() >= 0 && currentIndex() < HodnotyJinehoSloupce.size()
                   ? HodnotyJinehoSloupce.at(currentIndex())
                   : QString();
    default:
        return {};
    }
}

void TComboBoxMuj::Hledej()
{
    const QString hledany = HledanyStr();
    // Item 0 is the fallback and a match below overrides it. Among duplicates the first match
    // wins.
    setCurrentIndex(count() > 0 ? 0 : -1);
    switch (zpPrevodu_) {
    case dlePomlcky:
        for (int i = 0; i < count(); ++i)
            if (PredPomlckou(itemText(i)) == hledany) {
                setCurrentIndex(i);
                break;
            }
        break;
    case celyText:
        if (const int i = findText(hledany, Qt::MatchExactly | Qt::MatchCaseSensitive); i >= 0)
            setCurrentIndex(i);
        break;
    case dleJinehoSloupce:
    case dleJinehoSloupceInt:
        for (int i = 0; i < HodnotyJinehoSloupce.size(); ++i) {
            if (HodnotyJinehoSloupce.at(i) != hledany)
                continue;
            // These fields are written only on a match, so after an unsuccessful search they still
            // describe the previous one.
            IndexHodnoty = i;
            HodnotaZeSloupce = HodnotyJinehoSloupce.at(i);
            TextPolozky = i < count() ? itemText(i) : QString();
            // A value whose index lies beyond the last item counts as found but leaves the
            // selection alone.
            setCurrentIndex(i < count() ? i : currentIndex());
            NalezenyIndex = i;
            break;
        }
        break;
    default:
        break;
    }
}

void TComboBoxMuj::showPopup()
{
    Hledej();
    IndexPredRozbalenim = currentIndex();
    QComboBox::showPopup();
    IndexPoRozbaleni = currentIndex();
}

void TComboBoxMuj::NactiZTabulky(platform::db::TTable& tabulka, const QString& sloupec)
{
    if (zpPrevodu_ == dleJinehoSloupce || zpPrevodu_ == dleJinehoSloupceInt)
        platform::Ui().Warn(QStringLiteral("V číselníku \"") + objectName() +
                            QStringLiteral("\" je ZpPrevodu=dleJinehoSloupce. Nelze použít NactiZTabulky."));
    // The warning does not stop the load. With an empty second column the items are replaced and
    // HodnotyJinehoSloupce is left as it was.
    NactiZTabulkyIJinySloupec(tabulka, sloupec, QString());
}

void TComboBoxMuj::NactiZTabulkyIJinySloupec(platform::db::TTable& tabulka, const QString& sloupec,
                                             const QString& jinySloupec)
{
    const bool sJinym = !jinySloupec.isEmpty();
    if (sJinym && zpPrevodu_ != dleJinehoSloupce && zpPrevodu_ != dleJinehoSloupceInt)
        platform::Ui().Warn(QStringLiteral("V číselníku \"") + objectName() +
                            QStringLiteral("\" není ZpPrevodu=dleJinehoSloupce. Nelze použít IJinySloupec."));
    // Everything is read into local lists first, so a column that is missing or a read that fails
    // leaves the old items and values in the combo.
    QStringList polozky, hodnoty;
    try {
        if (!tabulka.Active())
            tabulka.Open();
        platform::db::TField& pole = tabulka.FieldByName(sloupec);
        platform::db::TField* jine = sJinym ? &tabulka.FieldByName(jinySloupec) : nullptr;
        // The walk moves the table's own cursor and leaves it at the end; a caller that needs its
        // record must return to it. A table opened here also stays open.
        for (tabulka.First(); !tabulka.Eof(); tabulka.Next()) {
            polozky << pole.AsString();
            if (jine)
                hodnoty << (zpPrevodu_ == dleJinehoSloupceInt ? QString::number(jine->AsInteger()) : jine->AsString());
        }
    } catch (const std::exception& e) {
        platform::Ui().Error(QStringLiteral("Číselník \"") + objectName() +
                             QStringLiteral("\" se nepodařilo načíst z tabulky: ") + QString::fromUtf8(e.what()));
        return;
    }
    clear();
    addItems(polozky);
    if (sJinym)
        HodnotyJinehoSloupce = hodnoty;
    setCurrentIndex(count() > 0 ? 0 : -1);
}

void TComboBoxMuj::SetridPolozky(int druhKlice, bool vzestupne)
{
    if (count() == 0)
        return;
    // The indexes are sorted instead of the texts, so the other column's values can follow. Items
    // "12-B", "3-A" with values x, y give the order 1, 0 for ascending kind 0, and so "3-A",
    // "12-B" with y, x.
    std::vector<int> poradi(count());
    std::iota(poradi.begin(), poradi.end(), 0);
    QStringList klice;
    for (int i = 0; i < count(); ++i)
        klice << KlicTrideni(itemText(i), druhKlice);
    // Items with equal keys keep their order in both directions, because descending swaps the
    // compared keys instead of reversing the result.
    std::stable_sort(poradi.begin(), poradi.end(), [&](int a, int b) {
        return vzestupne ? klice[a] < klice[b] : klice[b] < klice[a];
    });
    QStringList polozky, hodnoty;
    // Values can be paired with items by position only when both lists have the same length;
    // otherwise they are not moved.
    const bool sHodnotami = HodnotyJinehoSloupce.size() == count();
    for (int i : poradi) {
        polozky << itemText(i);
        if (sHodnotami)
            hodnoty << HodnotyJinehoSloupce.at(i);
    }
    const QString vybrany = currentText();
    clear();
    addItems(polozky);
    if (sHodnotami)
        HodnotyJinehoSloupce = hodnoty;
    // The selection is found again by its text, since its index has changed; among equal texts the
    // first is selected.
    setCurrentIndex(findText(vybrany, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Code-list combo over a single field.

TComboBoxCiselnik::TComboBoxCiselnik(QWidget* parent) : TComboBoxMuj(parent) {}

void TComboBoxCiselnik::PripojKPoli(TStringGridMujJednoPole* pole)
{
    pole_ = pole;
    if (!pole)
        return;
    move(MaxLeft != -1111 ? zapamatovanyLevy_ : pole->x(), pole->y() - 1);
    resize(pole->Mwidth() + 15, 21);
    // Read back after the resize, so a width limit of the widget is included. VratPolohu returns
    // to this width.
    MinWidth = width();
}

QString TComboBoxCiselnik::HledanyStr() const { return pole_ ? pole_->StringProperty() : QString(); }

// Widens and moves the combo before the list opens, so that the list opens at the new place.
// VratPolohu has to run before the next opening, otherwise MaxLeft itself would be remembered as
// the position to return to.
void TComboBoxCiselnik::showPopup()
{
    if (pole_)
        pole_->hide();
    if (MaxWidth > 0)
        resize(MaxWidth, height());
    if (MaxLeft != -1111) {
        zapamatovanyLevy_ = x();
        move(MaxLeft, y());
    }
    TComboBoxMuj::showPopup();
}

// Undoes what showPopup changed. It can run twice for one choice, from Zmena and again when the
// focus passes to the field; the second run sets the same geometry.
void TComboBoxCiselnik::VratPolohu()
{
    if (pole_)
        pole_->show();
    if (MinWidth > 0)
        resize(MinWidth, height());
    if (MaxLeft != -1111)
        move(zapamatovanyLevy_, y());
}

void TComboBoxCiselnik::Zmena()
{
    VratPolohu();
    if (!pole_)
        return;
    TObecnyLesniPrvek* prvek = pole_->Prvek();
    // Without a selected item HodnotaPolozky is empty in modes 3 and 4. Taking the present value
    // instead makes the comparison below find no difference, so Enter on an unmatched value does
    // not wipe the field.
    const bool bezVyberu =
        (ZpPrevodu() == dleJinehoSloupce || ZpPrevodu() == dleJinehoSloupceInt) && currentIndex() < 0;
    const QString hodnota = bezVyberu ? pole_->StringProperty() : HodnotaPolozky();
    if (prvek && hodnota != pole_->StringProperty()) {
        pole_->SetStringProperty(hodnota);
        NastavBarvuVlastnosti(prvek, pole_->JmenoProperty, clAqua);
        prvek->SetBylEditovan(true);
        // Loaded last, so the field remembers the new colour and edited flag as its starting state
        // and a later Escape returns to them.
        pole_->NactiHodnotu();
    }
    pole_->setFocus(Qt::OtherFocusReason);
}

void TComboBoxCiselnik::keyPressEvent(QKeyEvent* event)
{
    if (!JeEnter(event)) {
        TComboBoxMuj::keyPressEvent(event);
        return;
    }
    event->accept();
    TPravidlaKurzoru& pravidla = PravidlaKurzoru();
    // The jump target is asked for before the actions run, and the ordinary rules are consulted
    // only when that pass gave none.
    QString cil = pravidla.CilSkoku(objectName(), TPravidlaKurzoru::TPruchod::PredAkcemi);
    pravidla.ProvedAkcePoEntru(objectName());
    if (cil.isEmpty())
        cil = pravidla.CilSkoku(objectName(), TPravidlaKurzoru::TPruchod::Bezny);
    // Zmena puts the focus on the field, so it has to come before the jump or it would take the
    // cursor back.
    Zmena();
    PresunKurzor(window(), cil, true);
}

void TComboBoxCiselnik::focusOutEvent(QFocusEvent* event)
{
    // The drop-down list itself takes the focus with the popup reason; restoring the geometry then
    // would shrink the combo while its list is open.
    if (event->reason() != Qt::PopupFocusReason) {
        VratPolohu();
        if (PravidlaKurzoru().ProvedAkcePoExitu(objectName()))
            window()->update();
    }
    TComboBoxMuj::focusOutEvent(event);
}

// Code-list combo of a grid column.

TComboBoxCiselnikProGrid::TComboBoxCiselnikProGrid(QWidget* parent) : TComboBoxMuj(parent) {}

QString TComboBoxCiselnikProGrid::HledanyStr() const
{
    if (!Grid)
        return {};
    return Grid->Cells(Grid->SloupecProperty(JmenoHlProperty), Grid->Row());
}

void TComboBoxCiselnikProGrid::Zmena()
{
    if (!Grid)
        return;
    const int sloupec = Grid->SloupecProperty(JmenoHlProperty);
    // Row() and Cells count rows one higher than item(): row 5 here is item row 4, hence the
    // subtraction below.
    const int radek = Grid->Row();
    TObecnyLesniPrvek* prvek = Grid->PrvekRadku(radek);
    const bool bezVyberu =
        (ZpPrevodu() == dleJinehoSloupce || ZpPrevodu() == dleJinehoSloupceInt) && currentIndex() < 0;
    const QString hodnota = bezVyberu ? HledanyStr() : HodnotaPolozky();
    if (prvek && sloupec >= 0 && hodnota != Grid->Cells(sloupec, radek)) {
        // Only a value that differs counts as typed by hand.
        Grid->item(radek - 1, sloupec)->setText(hodnota);
        NastavBarvuVlastnosti(prvek, JmenoHlProperty, clAqua);
        prvek->SetBylEditovan(true);
        Grid->ZapisData();
    }
    Grid->setFocus(Qt::OtherFocusReason);
}

// Enter only returns the focus to the grid; unlike in the single-field combo it runs no cursor
// rules and does not call Zmena itself.
void TComboBoxCiselnikProGrid::keyPressEvent(QKeyEvent* event)
{
    TComboBoxMuj::keyPressEvent(event);
    if (JeEnter(event) && Grid)
        Grid->setFocus(Qt::OtherFocusReason);
}

void TComboBoxCiselnikProGrid::focusOutEvent(QFocusEvent* event)
{
    TComboBoxMuj::focusOutEvent(event);
    // The combo disappears once the focus goes elsewhere, but must stay while its own list is
    // open.
    if (event->reason() != Qt::PopupFocusReason)
        hide();
}

// Code-list combo of a table record.

TComboBoxCiselnikProTabulku::TComboBoxCiselnikProTabulku(QWidget* parent) : TComboBoxMuj(parent) {}

// Posts the choice without comparing it with the stored value, so picking the same item again also
// writes the record. Nothing is touched when the table is closed or modes 3 and 4 have no selected
// item.
void TComboBoxCiselnikProTabulku::Zmena()
{
    if (!Tabulka || !Tabulka->Active())
        return;
    if ((ZpPrevodu() == dleJinehoSloupce || ZpPrevodu() == dleJinehoSloupceInt) && currentIndex() < 0)
        return;
    PovolitUdalostiTabulek() = false;
    try {
        Tabulka->Edit();
        Tabulka->FieldByName(sloupecTabulkyProVkl).SetAsString(HodnotaPolozky());
        Tabulka->FieldByName(sloupecTabulkyProCelyNaz).SetAsString(currentText());
        if (!sloupecTabulkyProZnacku.isEmpty())
            Tabulka->FieldByName(sloupecTabulkyProZnacku).SetAsString(Znacka);
        Tabulka->Post();
    } catch (const std::exception& e) {
        // The state is checked because Edit itself may have thrown; a record still being edited is
        // cancelled so that no half-written values remain.
        if (Tabulka->State() == platform::db::TDataSetState::dsEdit ||
            Tabulka->State() == platform::db::TDataSetState::dsInsert)
            Tabulka->Cancel();
        platform::Ui().Error(QStringLiteral("Vybranou hodnotu se nepodařilo zapsat do tabulky: ") +
                             QString::fromUtf8(e.what()));
    }
    // Restored also after a failed post, so the forms' handlers run again.
    PovolitUdalostiTabulek() = true;
}

// Choice of the current element by name.

TComboBoxMujName::TComboBoxMujName(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    connect(this, &QComboBox::activated, this, [this] { Zmena(); });
}

// Lists the names without the set's prefix: if PredponaName() is "AB", the element "AB 12" appears
// as "12", and a name without the prefix appears whole. A current name that is not listed leaves
// nothing selected.
void TComboBoxMujName::SetObLesMN(TLesniMnozina* mnozina)
{
    obLesMN_ = mnozina;
    clear();
    if (!mnozina)
        return;
    const QString predpona = mnozina->PredponaName() + QLatin1Char(' ');
    for (int i = 0; i < mnozina->GetCount(); ++i) {
        QString jmeno = mnozina->GetElement(i)->Name();
        if (jmeno.startsWith(predpona))
            jmeno = jmeno.mid(predpona.size());
        addItem(jmeno);
    }
    setCurrentIndex(findText(mnozina->JmenoAktualnihoPrvku(), Qt::MatchExactly));
}

void TComboBoxMujName::showPopup()
{
    // Rebuilt at each opening, so elements added, removed or renamed since the last one are shown
    // correctly.
    SetObLesMN(ObLesMN());
    QComboBox::showPopup();
}

void TComboBoxMujName::Zmena()
{
    TLesniMnozina* mnozina = ObLesMN();
    if (mnozina && mnozina->JmenoAktualnihoPrvku() != currentText())
        mnozina->SetJmenoAktualnihoPrvku(currentText());
    window()->update();
}

void NaplnComboZMnoziny(QComboBox& combo, TLesniMnozina& mnozina, const QString& jmenoProperty)
{
    for (int i = 0; i < mnozina.GetCount(); ++i)
        combo.addItem(framework::GetPropText(mnozina.GetElement(i), jmenoProperty));
}

void ZCombaDoMnoziny(const QComboBox& combo, TLesniMnozina& mnozina, const QString& jmenoProperty)
{
    // The old elements go before any new one is created, so they are not kept when an item fails
    // below.
    mnozina.Vyprazdni();
    for (int i = 0; i < combo.count(); ++i) {
        framework::TPersistent* novy = mnozina.TridaPrvku()->Create();
        auto* prvek = dynamic_cast<framework::TElement*>(novy);
        if (!prvek || !framework::SetPropText(prvek, jmenoProperty, combo.itemText(i))) {
            platform::Ui().Error(QStringLiteral("Chyba v ZCombaDoMnoziny."));
            // Frees `novy`, because `prvek` is null when the cast failed. The failed item is
            // skipped and the loop goes on, so the set can end up shorter than the list.
            framework::Free(novy);
            continue;
        }
        mnozina.SetNextElement(prvek);
    }
}

} // namespace forest::ui
