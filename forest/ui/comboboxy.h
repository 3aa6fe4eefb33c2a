#pragma once
// The code-list combo boxes: TComboBoxMuj turns a chosen item into the
// stored value by its mode and finds the item of the present value when its
// list drops down; its descendants write that value into a single field, a
// grid column or a table record. TComboBoxMujName chooses the current
// element of a set by name.
//
// A chosen value is written only when it differs from the present one, and
// only then is the value marked as typed by hand.
#include "forest/base/lesnimnozina.h"

#include <QComboBox>
#include <QStringList>

namespace platform::db {
class TTable;
}

namespace forest::ui {

class TStringGridMuj;
class TStringGridMujJednoPole;

class TComboBoxMuj : public QComboBox {
    Q_OBJECT
public:
    // How an item becomes the stored value.
    enum : quint8 {
        dlePomlcky = 0,       // the text before the first "-", trimmed
        bezPrevodu = 1,       // none (a sort-key choice only)
        celyText = 2,         // the whole item
        dleJinehoSloupce = 3, // the other column's text at the item's index
        dleJinehoSloupceInt = 4,
    };
    explicit TComboBoxMuj(QWidget* parent = nullptr);

    quint8 ZpPrevodu() const { return zpPrevodu_; }
    void NastavZpPrevodu(quint8 rezim);

    int NalezenyIndex = -1;
    int IndexPredRozbalenim = -1;
    int IndexPoRozbaleni = -1;
    int IndexHodnoty = -1;
    QString HodnotaZeSloupce;
    QString TextPolozky;
    QStringList HodnotyJinehoSloupce; // parallel to the items in modes 3 and 4

    // The value looked for when the list drops down; matches no item here.
    virtual QString HledanyStr() const { return QStringLiteral("Blbina"); }
    // The value of the chosen item (empty in mode 1 and, in modes 3 and 4,
    // without a chosen item).
    QString HodnotaPolozky() const;
    // Selects the item of HledanyStr (item 0 when none matches).
    void Hledej();

    // Fills the items from a column of every record of an open table (it is
    // opened when closed); item 0 is selected.
    void NactiZTabulky(platform::db::TTable& tabulka, const QString& sloupec);
    void NactiZTabulkyIJinySloupec(platform::db::TTable& tabulka, const QString& sloupec,
                                   const QString& jinySloupec);
    // Sorts the items by key kind 0 (the code before "-", shorter codes
    // first), 1 (the text after "-") or 2 (the whole item); the other
    // column's values move with their items.
    void SetridPolozky(int druhKlice, bool vzestupne);

    void showPopup() override;

protected:
    // The user chose an item.
    virtual void Zmena() {}

private:
    quint8 zpPrevodu_ = dlePomlcky;
};

// The code-list combo laid over a single field.
class TComboBoxCiselnik : public TComboBoxMuj {
    Q_OBJECT
public:
    explicit TComboBoxCiselnik(QWidget* parent = nullptr);
    int MinWidth = 0;
    int MaxWidth = 0;
    int MaxLeft = -1111; // −1111: the combo does not move when it drops down
    TStringGridMujJednoPole* Pole() const { return pole_; }
    void PripojKPoli(TStringGridMujJednoPole* pole);
    QString HledanyStr() const override;
    void showPopup() override;

protected:
    void Zmena() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void VratPolohu();
    TStringGridMujJednoPole* pole_ = nullptr;
    int zapamatovanyLevy_ = 0;
};

// The code-list combo of one grid column.
class TComboBoxCiselnikProGrid : public TComboBoxMuj {
    Q_OBJECT
public:
    explicit TComboBoxCiselnikProGrid(QWidget* parent = nullptr);
    TStringGridMuj* Grid = nullptr;
    QString JmenoHlProperty;
    QString HledanyStr() const override;

protected:
    void Zmena() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// The code-list combo writing into the current record of a table.
class TComboBoxCiselnikProTabulku : public TComboBoxMuj {
    Q_OBJECT
public:
    explicit TComboBoxCiselnikProTabulku(QWidget* parent = nullptr);
    platform::db::TTable* Tabulka = nullptr;
    QString sloupecTabulkyProVkl;
    QString sloupecTabulkyProCelyNaz;
    QString sloupecTabulkyProZnacku;
    QString Znacka;

protected:
    void Zmena() override;
};

// Chooses the current element of a set by its short name.
class TComboBoxMujName : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBoxMujName(QWidget* parent = nullptr);
    TLesniMnozina* ObLesMN() const { return obLesMN_.Get(); }
    void SetObLesMN(TLesniMnozina* mnozina);
    void showPopup() override;

private:
    void Zmena();
    framework::TWeakRef<TLesniMnozina> obLesMN_;
};

// Appends the property's text of every element of the set to the items.
void NaplnComboZMnoziny(QComboBox& combo, TLesniMnozina& mnozina, const QString& jmenoProperty);
// Empties the set and adds one element per item with the property set to
// the item's text.
void ZCombaDoMnoziny(const QComboBox& combo, TLesniMnozina& mnozina, const QString& jmenoProperty);

} // namespace forest::ui
