/*
 * Finds widgets, grid cells and menu actions by object name and acts on them with simulated keys
 * and clicks. FindTarget turns a name into a TTarget, which Focus, Click, Choose, ShownText and
 * CloseWindow then take; the typing functions take no target and use whatever has the focus, so
 * Focus has to come first. KeyReceiver decides where typed characters go and opens a cell's editor
 * when needed. What cannot be done is thrown as a TStepError, and the acting functions let pending
 * events run before they return.
 */
#include "dialogs/uiscript/useractions.h"

#include "forest/ui/stringgridmuj.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

#include <map>

namespace dialogs::uiscript {

namespace {

// Where widgets are looked for: the open modal dialog, then every visible window.
QList<QWidget*> Windows()
{
    // The order decides between equal names: a control of the open modal dialog is found before
    // one of the same name in the window behind it.
    QList<QWidget*> windows;
    if (QWidget* modal = QApplication::activeModalWidget())
        windows << modal;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !windows.contains(w))
            windows << w;
    return windows;
}

// The window an object is part of: a widget's window, an action's (or a
// menu's) through the widget that owns the menu; nullptr for none.
QWidget* WindowOf(QObject* object)
{
    for (QObject* o = object; o; o = o->parent()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w)
            continue;
        // A menu is a window of its own, so the climb goes on to its parent. A dialog owned by
        // another window is not skipped and counts as its own window.
        if (w->isWindow() && (w->windowType() == Qt::Popup || qobject_cast<QMenu*>(w)))
            continue; // a menu belongs to the window that opens it
        return w->window();
    }
    return nullptr;
}

// The object named `name` of the window itself: an object of a dialog or
// window it owns (shown or hidden) is that window's, found there when it is
// shown.
template <class T>
T* FindIn(QWidget* window, const QString& name)
{
    if (auto* w = qobject_cast<T*>(window); w && window->objectName() == name)
        return w;
    // findChildren also goes down into dialogs owned by the window. If a main window owns a dialog
    // with an "edit", the search in the main window passes it over, and it is found only when the
    // dialog itself is visible.
    for (T* found : window->findChildren<T*>(name))
        if (WindowOf(found) == window)
            return found;
    return nullptr;
}

template <class T>
T* FindNamed(const QString& name)
{
    for (QWidget* window : Windows())
        if (T* found = FindIn<T>(window, name))
            return found;
    return nullptr;
}

// The column of a grid that shows the property: a data-entry grid by its
// column descriptions, any other view by its column heading.
int ColumnOf(QAbstractItemView* view, const QString& property)
{
    if (auto* grid = qobject_cast<forest::ui::TStringGridMuj*>(view))
        return grid->SloupecProperty(property);
    QAbstractItemModel* model = view->model();
    // Headings are compared without regard to case or outer blanks, and the first match wins. A
    // view without a model gives -1, like an unknown heading.
    for (int c = 0; model && c < model->columnCount(); ++c)
        if (model->headerData(c, Qt::Horizontal).toString().trimmed().compare(property, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

QWidget* Focused()
{
    // Without a focused widget the keys go to the modal dialog or else to the active window, so
    // that Escape, for example, still reaches a dialog in which nothing has the focus.
    QWidget* w = QApplication::focusWidget();
    if (!w)
        w = QApplication::activeModalWidget();
    if (!w)
        w = QApplication::activeWindow();
    if (!w)
        throw TStepError{QStringLiteral("žádný ovladač nemá fokus")};
    return w;
}

// This may also fire the timer of the next step while the current one is running; TImpl::Step
// notices that through busy_ and puts it off.
void Process() { QApplication::processEvents(); }

// One key of a "key" step: a name with modifiers, or a single character.
struct TKey {
    Qt::Key Key = Qt::Key_unknown;
    Qt::KeyboardModifiers Modifiers;
    // When this is set, Key stays unknown and PressKeys types the character instead.
    QString Text; // a character typed as such
};

TKey ParseKey(const QString& word)
{
    // The names are in lower case because the word is lowered before the lookup.
    static const std::map<QString, Qt::Key> kNames = {
        {QStringLiteral("tab"), Qt::Key_Tab},           {QStringLiteral("backtab"), Qt::Key_Backtab},
        {QStringLiteral("return"), Qt::Key_Return},     {QStringLiteral("enter"), Qt::Key_Return},
        {QStringLiteral("escape"), Qt::Key_Escape},     {QStringLiteral("esc"), Qt::Key_Escape},
        {QStringLiteral("backspace"), Qt::Key_Backspace}, {QStringLiteral("delete"), Qt::Key_Delete},
        {QStringLiteral("del"), Qt::Key_Delete},        {QStringLiteral("insert"), Qt::Key_Insert},
        {QStringLiteral("ins"), Qt::Key_Insert},        {QStringLiteral("home"), Qt::Key_Home},
        {QStringLiteral("end"), Qt::Key_End},           {QStringLiteral("pgup"), Qt::Key_PageUp},
        {QStringLiteral("pageup"), Qt::Key_PageUp},     {QStringLiteral("pgdown"), Qt::Key_PageDown},
        {QStringLiteral("pagedown"), Qt::Key_PageDown}, {QStringLiteral("up"), Qt::Key_Up},
        {QStringLiteral("down"), Qt::Key_Down},         {QStringLiteral("left"), Qt::Key_Left},
        {QStringLiteral("right"), Qt::Key_Right},       {QStringLiteral("space"), Qt::Key_Space},
    };
    // Comes before the split, so a lone "+" is a character and "a" and "A" stay different.
    if (word.size() == 1)
        return {Qt::Key_unknown, {}, word};
    TKey key;
    // The last part is the key, the others are modifiers: "Ctrl+Shift+F5" gives both modifiers and
    // f5. "ctrl" alone has no key part and is rejected as unknown.
    QStringList parts = word.split(QLatin1Char('+'));
    const QString last = parts.takeLast().toLower();
    for (const QString& m : parts) {
        const QString mod = m.toLower();
        if (mod == QLatin1String("ctrl"))
            key.Modifiers |= Qt::ControlModifier;
        else if (mod == QLatin1String("alt"))
            key.Modifiers |= Qt::AltModifier;
        else if (mod == QLatin1String("shift"))
            key.Modifiers |= Qt::ShiftModifier;
        else
            throw TStepError{QStringLiteral("neznámá klávesa ") + word};
    }
    if (const auto it = kNames.find(last); it != kNames.end()) {
        key.Key = it->second;
    } else if (static const QRegularExpression f(QStringLiteral("^f([1-9]|1[0-2])$")); f.match(last).hasMatch()) {
        // The function keys have consecutive codes: for "f5" it is F1 + 5 - 1, which is F5.
        key.Key = Qt::Key(Qt::Key_F1 + last.mid(1).toInt() - 1);
    } else if (last.size() == 1 && last[0].isLetterOrNumber() && last[0].unicode() < 128) {
        // Qt's codes for A to Z and 0 to 9 equal the upper-case ASCII characters, so "ctrl+s"
        // becomes the code of "S". Other letters have no such match and are refused by the ASCII
        // test.
        key.Key = Qt::Key(last.toUpper()[0].unicode());
    } else {
        throw TStepError{QStringLiteral("neznámá klávesa ") + word};
    }
    return key;
}

// One character as a key: a Latin letter, digit or sign by its key, any
// other character as the text of an unknown key.
void TypeCharacter(QWidget* w, QChar c)
{
    // The range 32 to 126 is printable ASCII, which QTest can turn into a key. A letter such as
    // "č" is sent as text, with press and release as for a real key.
    if (c.unicode() >= 32 && c.unicode() < 127) {
        QTest::keyClick(w, char(c.unicode()));
    } else {
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

TTarget FindTarget(const QString& name, std::optional<int> row)
{
    // Splits at the first '#': "grid#P" gives "grid" and "P". Without a '#' the property is empty
    // and the name stands for a widget or an action.
    const QString widgetName = name.section(QLatin1Char('#'), 0, 0);
    const QString property = name.section(QLatin1Char('#'), 1);
    TTarget target;
    if (property.isEmpty()) {
        // Widgets are tried before actions, so a widget hides an action of the same name.
        target.Widget = FindNamed<QWidget>(widgetName);
        if (!target.Widget)
            target.Action = FindNamed<QAction>(widgetName);
        // The `true` marks a target that may still appear; Step tries such a step again for a
        // while before it fails.
        if (!target.Widget && !target.Action)
            throw TStepError{QStringLiteral("není ovladač ") + widgetName, true};
        return target;
    }
    auto* view = FindNamed<QAbstractItemView>(widgetName);
    if (!view)
        throw TStepError{QStringLiteral("není mřížka ") + widgetName, true};
    const int dataRow = row.value_or(1);
    const int column = ColumnOf(view, property);
    // Rows are counted from 1 in scripts and default to 1. In a grid of 3 rows, row 3 passes and
    // is stored as 2 below, while 0 and 4 are refused.
    if (column < 0 || dataRow < 1 || !view->model() || dataRow > view->model()->rowCount())
        throw TStepError{QStringLiteral("mřížka %1 nemá buňku %2 %3").arg(widgetName, property).arg(dataRow)};
    target.Widget = view;
    target.Row = dataRow - 1;
    target.Column = column;
    return target;
}

void Focus(const TTarget& target)
{
    if (target.Action)
        throw TStepError{QStringLiteral("položka nabídky nemůže mít fokus")};
    // Focus set in an inactive window does not become the application's focus, and the typing
    // functions would then find another widget.
    if (QWidget* window = target.Widget->window(); window != QApplication::activeWindow())
        QApplication::setActiveWindow(window);
    target.Widget->setFocus(Qt::OtherFocusReason);
    if (target.IsCell()) {
        // The cast holds because FindTarget sets a row and column only for an item view.
        auto* view = static_cast<QAbstractItemView*>(target.Widget);
        // SetCell is given the row counted from 1, so the 1 taken off in FindTarget is added back;
        // the column is passed unchanged.
        if (auto* grid = qobject_cast<forest::ui::TStringGridMuj*>(view))
            grid->SetCell(target.Column, target.Row + 1); // with the grid's cell-change handling
        else
            view->setCurrentIndex(view->model()->index(target.Row, target.Column));
    } else if (auto* edit = qobject_cast<QLineEdit*>(target.Widget)) {
        // Puts the cursor behind the text and drops the selection, so that typing adds to the text
        // and does not replace it.
        edit->end(false);
    }
    Process();
}

QWidget* KeyReceiver()
{
    QWidget* w = Focused();
    auto* view = qobject_cast<QAbstractItemView*>(w);
    if (view && view->currentIndex().isValid()) {
        // An editor already open is used again, so several `type` and `key` steps continue in the
        // same cell text.
        if (auto* open = view->viewport()->findChild<QLineEdit*>(); open && open->isVisible())
            return open;
        // Opens the editor of the current cell. If no line edit appears, the keys go to the view
        // itself.
        view->edit(view->currentIndex());
        if (auto* editor = view->viewport()->findChild<QLineEdit*>()) {
            // Without this an editor that opens with its text selected would lose it at the first
            // character; ClearEdit is there for replacing.
            editor->deselect();
            editor->end(false);
            return editor;
        }
    }
    return w;
}

void TypeText(const QString& text)
{
    // Looked up once, so the whole text goes to one widget.
    QWidget* w = KeyReceiver();
    for (const QChar c : text)
        TypeCharacter(w, c);
    Process();
}

void ClearEdit()
{
    QWidget* w = KeyReceiver();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // The text is removed by a key press, not by clear(), so the control sees an edit by the
        // user. An empty field gets no key. Widgets other than line edits and editable combo boxes
        // stay as they are.
        edit->selectAll();
        if (!edit->text().isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
    } else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) {
        combo->lineEdit()->selectAll();
        QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
    }
    Process();
}

void PressKeys(const QString& keys)
{
    const QStringList words = keys.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        throw TStepError{QStringLiteral("chybí klávesa")};
    // With "Tab Foo" nothing is pressed: the unknown second key throws while the list is still
    // being parsed.
    std::vector<TKey> parsed;
    for (const QString& w : words)
        parsed.push_back(ParseKey(w)); // every key is checked before any is pressed
    for (const TKey& k : parsed) {
        if (!k.Text.isEmpty()) {
            TypeCharacter(KeyReceiver(), k.Text[0]);
        } else {
            // Backspace and Delete edit the open cell; the other keys go to the focused widget.
            const bool edits = k.Modifiers == Qt::NoModifier && (k.Key == Qt::Key_Backspace || k.Key == Qt::Key_Delete);
            // The receiver is looked up for each key, since the key before it may have moved the
            // focus or closed an editor.
            QTest::keyClick(edits ? KeyReceiver() : Focused(), k.Key, k.Modifiers);
        }
        Process();
    }
}

void Click(const TTarget& target)
{
    if (target.Action) {
        // An action has no area to click, so it is triggered directly; its menu need not be open.
        target.Action->trigger();
    } else if (target.IsCell()) {
        auto* view = static_cast<QAbstractItemView*>(target.Widget);
        // The rectangle is in viewport coordinates, so the click must go to the viewport and not
        // to the view around it.
        const QRect cell = view->visualRect(view->model()->index(target.Row, target.Column));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    } else if (auto* button = qobject_cast<QAbstractButton*>(target.Widget)) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        QTest::mouseClick(target.Widget, Qt::LeftButton);
    }
    Process();
}

void Choose(const TTarget& target, const QString& item)
{
    // Null for an action too, since its Widget is not set; the message tells the two cases apart.
    auto* combo = qobject_cast<QComboBox*>(target.Widget);
    if (!combo)
        throw TStepError{target.Widget ? target.Widget->objectName() + QStringLiteral(" není výběr")
                                       : QStringLiteral("položka nabídky není výběr")};
    int index = -1;
    // Stops at the first match. Unlike button answers, items are compared with regard to case.
    for (int i = 0; i < combo->count() && index < 0; ++i)
        if (combo->itemText(i).trimmed() == item.trimmed())
            index = i;
    if (index < 0)
        throw TStepError{QStringLiteral("výběr %1 nemá položku %2").arg(combo->objectName(), item)};
    combo->setFocus(Qt::OtherFocusReason);
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user. It is
    // emitted here so that handlers tied to it run, even when the item was already current.
    emit combo->activated(index);
    Process();
}

QString ShownText(const TTarget& target)
{
    if (target.Action)
        return target.Action->text();
    QWidget* w = target.Widget;
    if (target.IsCell())
        return static_cast<QAbstractItemView*>(w)->model()->index(target.Row, target.Column).data().toString();
    // Tested before the classes below, so a window gives its title whatever it is.
    if (w->isWindow())
        return w->windowTitle();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* text = qobject_cast<QPlainTextEdit*>(w))
        return text->toPlainText();
    if (auto* text = qobject_cast<QTextEdit*>(w))
        return text->toPlainText();
    return w->windowTitle();
}

void CloseWindow(const TTarget& target)
{
    // Any control will do as the name: its whole window is closed. An action target has no widget
    // and is refused.
    QWidget* window = target.Widget ? target.Widget->window() : nullptr;
    if (!window)
        throw TStepError{QStringLiteral("položka nabídky nemá okno")};
    // The window may decline the close event; the result is not looked at, so the step succeeds
    // either way.
    window->close();
    Process();
}

} // namespace dialogs::uiscript
