#pragma once
// Which texts of a window are cut: every visible label, button, field and
// combo box whose text, in the control's own font, is wider than the room
// the control gives it, or reaches past an ancestor that clips it. A combo
// box whose text lies under the field it serves is not seen and not counted.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextDocument>

#include <optional>

namespace dialogs::uiscript {

// The text as it is drawn: a mnemonic's "&" left out, rich text as plain.
inline QString DrawnText(const QString& text, bool rich = false)
{
    if (rich) {
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
    QString drawn;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        drawn += text[i];
    }
    return drawn;
}

inline int WidestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The room of a control's text in its own coordinates and the text drawn
// there; nothing for a control that shows no text of its own.
struct TTextRoom {
    QRect room;
    QString text;
};

inline std::optional<TTextRoom> TextRoom(QWidget& w)
{
    if (auto* label = qobject_cast<QLabel*>(&w)) {
        if (label->wordWrap() || label->text().isEmpty())
            return std::nullopt;
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        const int margin = label->margin() + std::max(label->indent(), 0);
        return TTextRoom{label->contentsRect().adjusted(margin, 0, -margin, 0), DrawnText(label->text(), rich)};
    }
    if (auto* button = qobject_cast<QPushButton*>(&w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return TTextRoom{button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button),
                         DrawnText(button->text())};
    }
    if (qobject_cast<QCheckBox*>(&w) || qobject_cast<QRadioButton*>(&w)) {
        auto* button = static_cast<QAbstractButton*>(&w);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const auto element = qobject_cast<QCheckBox*>(&w) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
        return TTextRoom{button->style()->subElementRect(element, &option, button), DrawnText(button->text())};
    }
    if (auto* edit = qobject_cast<QLineEdit*>(&w)) {
        if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal)
            return std::nullopt;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QMargins margins = edit->textMargins();
        // The edit keeps 2 pixels free on either side of its text.
        const QRect room = edit->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .adjusted(margins.left() + 2, margins.top(), -margins.right() - 2, -margins.bottom());
        return TTextRoom{room, edit->text()};
    }
    if (auto* combo = qobject_cast<QComboBox*>(&w)) {
        if (combo->isEditable() || combo->currentText().isEmpty())
            return std::nullopt; // an editable one shows its text in its line edit
        QStyleOptionComboBox option;
        option.initFrom(combo);
        return TTextRoom{combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo),
                         combo->currentText()};
    }
    return std::nullopt;
}

// Whether a later (higher) visible sibling of the control or of one of its
// ancestors covers most of the rectangle (in the control's coordinates).
inline bool MostlyCovered(QWidget& w, const QRect& rect)
{
    const QRect target(w.mapTo(w.window(), rect.topLeft()), rect.size());
    for (QWidget* level = &w; level && !level->isWindow(); level = level->parentWidget()) {
        const QObjectList& siblings = level->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(level) + 1; i < siblings.size(); ++i) {
            auto* above = qobject_cast<QWidget*>(siblings[i]);
            if (!above || !above->isVisible() || qobject_cast<QLabel*>(above))
                continue;
            const QRect covered =
                QRect(above->mapTo(w.window(), QPoint(0, 0)), above->size()).intersected(target);
            if (covered.width() * 2 > target.width() && covered.height() * 2 > target.height())
                return true;
        }
    }
    return false;
}

inline bool IsScrollViewport(const QWidget& w)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(w.parentWidget());
    return area && area->viewport() == &w;
}

// "name: text" for every cut text of the window, with the widths.
inline QStringList CutTexts(QWidget& window)
{
    QStringList cut;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // The controls of the window itself, not of the windows it owns.
        if (w->window() != &window || !w->isVisibleTo(&window) || w->width() <= 0 || w->height() <= 0)
            continue;
        const std::optional<TTextRoom> shown = TextRoom(*w);
        if (!shown || shown->text.trimmed().isEmpty())
            continue;
        if (qobject_cast<QComboBox*>(w) && MostlyCovered(*w, shown->room))
            continue;
        // The room as far as the ancestors let it show.
        QRect visible = shown->room;
        for (QWidget* a = w; a != &window && a->parentWidget(); a = a->parentWidget()) {
            // Content scrolled out of a scroll area's view is reached by scrolling.
            if (IsScrollViewport(*a->parentWidget()))
                break;
            const QPoint offset = w->mapTo(a->parentWidget(), QPoint(0, 0));
            visible = visible.intersected(a->parentWidget()->rect().translated(-offset));
        }
        const int needed = WidestLine(QFontMetrics(w->font()), shown->text);
        const int room = std::min(shown->room.width(), visible.width());
        if (needed > room)
            cut << QStringLiteral("%1 \"%2\": %3 > %4").arg(w->objectName(), shown->text).arg(needed).arg(room);
    }
    return cut;
}

// Where a label draws its text, in its parent's coordinates.
inline QRect DrawnRect(const QLabel& label, const QString& text)
{
    const QFontMetrics metrics(label.font());
    const QRect inside = label.contentsRect();
    const QRect drawn = QStyle::alignedRect(label.layoutDirection(), label.alignment(),
                                            QSize(WidestLine(metrics, text), metrics.height()), inside);
    return drawn.intersected(inside).translated(label.pos());
}

// "name / name" for every two labels of one parent whose texts run into
// each other.
inline QStringList OverlappingLabels(QWidget& window)
{
    QStringList overlapping;
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    for (qsizetype i = 0; i < labels.size(); ++i)
        for (qsizetype j = i + 1; j < labels.size(); ++j) {
            QLabel* a = labels[i];
            QLabel* b = labels[j];
            if (a->parentWidget() != b->parentWidget() || !a->isVisibleTo(&window) || !b->isVisibleTo(&window) ||
                a->text().trimmed().isEmpty() || b->text().trimmed().isEmpty() || a->wordWrap() || b->wordWrap())
                continue;
            if (DrawnRect(*a, DrawnText(a->text())).intersects(DrawnRect(*b, DrawnText(b->text()))))
                overlapping << QStringLiteral("\"%1\" / \"%2\"").arg(a->text(), b->text());
        }
    return overlapping;
}

} // namespace dialogs::uiscript
