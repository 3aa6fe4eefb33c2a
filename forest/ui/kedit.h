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
#include <QFocusEvent>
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

// A control of the base class showing one table field.
template <class Zaklad>
class TDBOvladac : public TEnterJakoTab<Zaklad> {
public:
    using TEnterJakoTab<Zaklad>::TEnterJakoTab;
    TPoleTabulky& Pole() { return pole_; }
    // Shows the field of the current row.
    void NactiZPole() { NastavText(pole_.Text()); }
    // Writes the text when it differs from the field's.
    bool ZapisDoPole() { return Text() == pole_.Text() || pole_.Zapis(Text()); }

protected:
    virtual QString Text() const = 0;
    virtual void NastavText(const QString& text) = 0;
    void PredPresunem() override { ZapisDoPole(); }
    void focusOutEvent(QFocusEvent* event) override
    {
        // An open list takes the focus for a moment; the value is written
        // when the control itself is left.
        if (event->reason() != Qt::PopupFocusReason)
            ZapisDoPole();
        Zaklad::focusOutEvent(event);
    }

private:
    TPoleTabulky pole_;
};

class TKDBEdit : public TDBOvladac<QLineEdit> {
    Q_OBJECT
public:
    explicit TKDBEdit(QWidget* parent = nullptr) : TDBOvladac(parent) {}

protected:
    QString Text() const override { return text(); }
    void NastavText(const QString& text) override { setText(text); }
};

class TKDBComboBox : public TDBOvladac<QComboBox> {
    Q_OBJECT
public:
    explicit TKDBComboBox(QWidget* parent = nullptr) : TDBOvladac(parent) { setEditable(true); }

protected:
    QString Text() const override { return currentText(); }
    void NastavText(const QString& text) override { setCurrentText(text); }
};

} // namespace forest::ui
