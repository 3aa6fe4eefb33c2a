#pragma once
// Edit controls in which Enter finishes the field as Tab does: the focus
// moves to the next control of the tab order. In every other respect they
// are the ordinary controls. A combo box whose list is open keeps Enter for
// the choice of the item (the open list receives the key, not the combo).
//
// The DB variants show one field of the current row of a platform::db::TTable
// and write a changed text back into it when the control is left or Enter
// finishes it. A text that equals the field's text is not written, so a
// field nobody touched is never rewritten.
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace platform::db {
class TTable;
}

namespace forest::ui {

// True for Enter and the keypad's Enter without modifiers that change it.
bool JeEnter(const QKeyEvent* event);

// A control of the base class in which Enter moves the focus on as Tab.
template <class Zaklad>
class TEnterJakoTab : public Zaklad {
public:
    using Zaklad::Zaklad;

protected:
    // Runs before Enter moves on (the DB controls write their field).
    virtual void PredPresunem() {}
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!JeEnter(event)) {
            Zaklad::keyPressEvent(event);
            return;
        }
        PredPresunem();
        event->accept();
        // The form chooses the next control as it does for Tab.
        this->focusNextChild();
    }
};

class TKEdit : public TEnterJakoTab<QLineEdit> {
    Q_OBJECT
public:
    explicit TKEdit(QWidget* parent = nullptr) : TEnterJakoTab(parent) {}
};

// The masked edit: the mask is Qt's input mask (setInputMask).
class TKMaskEdit : public TEnterJakoTab<QLineEdit> {
    Q_OBJECT
public:
    explicit TKMaskEdit(QWidget* parent = nullptr) : TEnterJakoTab(parent) {}
};

class TKComboBox : public TEnterJakoTab<QComboBox> {
    Q_OBJECT
public:
    explicit TKComboBox(QWidget* parent = nullptr) : TEnterJakoTab(parent) {}
};

// The binding of a DB control: a table (not owned) and a field name.
class TPoleTabulky {
public:
    platform::db::TTable* Tabulka() const { return tabulka_; }
    const QString& DataField() const { return pole_; }
    void Pripoj(platform::db::TTable* tabulka, const QString& pole);
    // The field's text of the current row; empty without an open table or field.
    QString Text() const;
    // Writes the text into the current row (edit state, post) when it
    // differs from the field's text; false when the table or field is
    // missing or the post failed (the failure is reported).
    bool Zapis(const QString& text);

private:
    platform::db::TTable* tabulka_ = nullptr;
    QString pole_;
};

class TKDBEdit : public TEnterJakoTab<QLineEdit> {
    Q_OBJECT
public:
    explicit TKDBEdit(QWidget* parent = nullptr);
    TPoleTabulky& Pole() { return pole_; }
    // Shows the field of the current row.
    void NactiZPole();
    // Writes the text when it differs from the field's.
    bool ZapisDoPole();

protected:
    void PredPresunem() override { ZapisDoPole(); }
    void focusOutEvent(QFocusEvent* event) override;

private:
    TPoleTabulky pole_;
};

class TKDBComboBox : public TEnterJakoTab<QComboBox> {
    Q_OBJECT
public:
    explicit TKDBComboBox(QWidget* parent = nullptr);
    TPoleTabulky& Pole() { return pole_; }
    void NactiZPole();
    bool ZapisDoPole();

protected:
    void PredPresunem() override { ZapisDoPole(); }
    void focusOutEvent(QFocusEvent* event) override;

private:
    TPoleTabulky pole_;
};

} // namespace forest::ui
