/*
 * Makes texts fit their controls by measuring them with the control's current font and then
 * changing the geometry or the font of the widget itself. Captions go through two passes: first
 * each one that is too wide gets more width and, if that is not enough, a smaller font; then
 * sibling labels whose drawn texts meet are shrunk until they part or can shrink no further.
 * Fields are only widened, and their font stays as it is. Nothing is remembered between calls, and
 * a control that has grown is an obstacle for those handled after it.
 */
#include "programs/melvoj/textfit.h"

#include "forest/ui/jednopole.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <algorithm>
#include <map>

namespace melvoj {

namespace {

// Handed to ZmensiPismo as the limit; its refusal is what ends the shrinking loops below.
constexpr int kSmallestPoints = 6; // the smallest size a caption takes
constexpr int kGap = 2;            // kept free between a grown control and its neighbours

// A caption as it is drawn: the "&" of a mnemonic left out.
QString Drawn(const QString& caption)
{
    QString drawn;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The character after the "&" is taken unseen, so "A&&B" is drawn as "A&B", while a lone
        // "&" at the end of the caption stays.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        drawn += caption[i];
    }
    return drawn;
}

// Lines are measured one by one, as a caption with line breaks needs only the width of its longest
// line. An empty text gives 0.
int WidestLine(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QRect ButtonRoom(const QAbstractButton& button, QStyle::SubElement element)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(element, &option, &button);
}

// Labels and buttons with a caption of their own, and that caption.
bool Caption(const QWidget& w, QString& caption)
{
    if (auto* label = qobject_cast<const QLabel*>(&w)) {
        // Wrapped and rich texts are left out, because the width of their plain lines does not
        // tell how they are laid out.
        if (label->wordWrap() || label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            return false;
        caption = Drawn(label->text());
    } else if (auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        caption = Drawn(button->text());
    } else {
        return false;
    }
    return !caption.trimmed().isEmpty();
}

// Whether a layout places the control (then it keeps the place it gets).
bool PlacedByLayout(const QWidget& w)
{
    const QWidget* parent = w.parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(&w) >= 0;
}

// `missing` is negative when there is room to spare: 80 pixels needed in a room of 100 give -20. A
// control that TextRoom does not know counts as fitting and leaves `missing` untouched, so it is
// neither grown nor shrunk.
bool Fits(const QWidget& w, const QString& caption, int& missing)
{
    int needed = 0, room = 0;
    if (!TextRoom(w, caption, needed, room))
        return true;
    missing = needed - room;
    return missing <= 0;
}

bool Smaller(QWidget& w)
{
    QFont font = w.font();
    if (!forest::ui::ZmensiPismo(font, kSmallestPoints))
        return false;
    w.setFont(font);
    return true;
}

// Where a label draws its caption, in its parent's coordinates.
QRect DrawnRect(const QLabel& label)
{
    // The rectangle covers the text and not the whole label, so two labels may overlap in their
    // empty parts. It is cut to the contents, as text beyond them is not drawn.
    const QString caption = Drawn(label.text());
    const QRect inside = label.contentsRect();
    const QSize size(WidestLine(label.font(), caption), QFontMetrics(label.font()).height());
    return QStyle::alignedRect(label.layoutDirection(), label.alignment(), size, inside)
        .intersected(inside)
        .translated(label.pos());
}

// One size smaller, as wide as its caption, about the same centre.
bool ShrinkLabel(QLabel& label)
{
    if (!Smaller(label))
        return false;
    if (!PlacedByLayout(label)) {
        const int margins = label.width() - label.contentsRect().width() + 2 * label.margin();
        const int width = WidestLine(label.font(), Drawn(label.text())) + margins;
        // The centre is taken before the geometry changes. A label at x 100, 80 wide, that now
        // needs 60 keeps its centre at 140 and moves to x 110.
        const int centre = label.x() + label.width() / 2;
        label.setGeometry(centre - width / 2, label.y(), width, label.height());
    }
    return true;
}

// isVisibleTo also holds before the window itself is shown, so the fitting can run ahead of that.
bool Shown(const QWidget& w, const QWidget& window) { return w.isVisibleTo(&window) && w.width() > 0; }

} // namespace

bool TextRoom(const QWidget& control, const QString& text, int& needed, int& room)
{
    QRect r;
    if (auto* label = qobject_cast<const QLabel*>(&control)) {
        // A label's default indent is negative and counts as 0 here. The sum is taken off both
        // sides: margin 2 and indent 3 leave 90 of 100 pixels.
        const int margin = label->margin() + std::max(label->indent(), 0);
        r = label->contentsRect().adjusted(margin, 0, -margin, 0);
    } else if (auto* button = qobject_cast<const QPushButton*>(&control)) {
        r = ButtonRoom(*button, QStyle::SE_PushButtonContents);
    } else if (auto* box = qobject_cast<const QCheckBox*>(&control)) {
        r = ButtonRoom(*box, QStyle::SE_CheckBoxContents);
    } else if (auto* radio = qobject_cast<const QRadioButton*>(&control)) {
        r = ButtonRoom(*radio, QStyle::SE_RadioButtonContents);
    } else if (auto* edit = qobject_cast<const QLineEdit*>(&control)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QMargins margins = edit->textMargins();
        // The edit keeps 2 pixels free on either side of its text.
        r = edit->style()
                ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                .adjusted(margins.left() + 2, 0, -margins.right() - 2, 0);
    } else {
        return false;
    }
    needed = WidestLine(control.font(), text);
    room = r.width();
    return true;
}

bool GrowIntoFreeSpace(QWidget& control, int needed)
{
    QWidget* parent = control.parentWidget();
    if (!parent || needed <= 0)
        return needed <= 0;
    const QRect place = control.geometry();
    int leftBound = 0;
    int rightBound = parent->width();
    for (QObject* object : parent->children()) {
        auto* other = qobject_cast<QWidget*>(object);
        if (!other || other == &control || other->isHidden() || other->isWindow())
            continue;
        const QRect r = other->geometry();
        const bool sameBand = r.top() <= place.bottom() && r.bottom() >= place.top();
        if (!sameBand || r.intersects(place))
            continue;
        if (r.right() < place.left())
            leftBound = std::max(leftBound, r.right() + 1 + kGap);
        else if (r.left() > place.right())
            rightBound = std::min(rightBound, r.left() - kGap);
    }
    const int leftRoom = std::max(0, place.left() - leftBound);
    const int rightRoom = std::max(0, rightBound - place.right() - 1);
    // Each side is asked for half, the right then takes what the left lacks, and the left is
    // computed again for what the right lacks. With 10 needed, 20 free on the left and 3 on the
    // right, this gives 5, then 3, then 7.
    int left = std::min(leftRoom, needed / 2);
    const int right = std::min(rightRoom, needed - left);
    left = std::min(leftRoom, needed - right);
    // Growth that falls short of `needed` is still applied; only the answer tells the caller that
    // it was not enough.
    if (left + right > 0) {
        const QRect grown = place.adjusted(-left, 0, right, 0);
        // A control of a fixed width keeps it fixed, at the new width.
        if (control.minimumWidth() == control.maximumWidth())
            control.setFixedWidth(grown.width());
        // setGeometry keeps to the maximum width, so the limit has to be raised first or the
        // growth would be cut off.
        control.setMaximumWidth(std::max(control.maximumWidth(), grown.width()));
        control.setGeometry(grown);
    }
    return left + right >= needed;
}

void FitCaptions(QWidget& window)
{
    for (QWidget* w : window.findChildren<QWidget*>()) {
        QString caption;
        int missing = 0;
        if (!Shown(*w, window) || !Caption(*w, caption) || Fits(*w, caption, missing))
            continue;
        // The answer is not needed, as the loop below measures again and shrinks the font only
        // while the caption is still too wide.
        if (!PlacedByLayout(*w))
            GrowIntoFreeSpace(*w, missing);
        // The condition does all the work: Smaller runs only after a failed Fits, and its false at
        // the smallest size ends the loop.
        while (!Fits(*w, caption, missing) && Smaller(*w)) {
        }
    }
    // Labels running into each other take smaller sizes, the wider first.
    QList<QLabel*> labels;
    // Collected after the first pass, so the rectangles below are measured with the fonts and
    // places it left behind.
    for (QLabel* label : window.findChildren<QLabel*>()) {
        QString caption;
        if (Shown(*label, window) && Caption(*label, caption))
            labels << label;
    }
    // A label's drawn rectangle is measured once and again only after it
    // shrank (measuring a text is most of the start's own time).
    std::map<const QLabel*, QRect> drawn;
    const auto rectOf = [&drawn](const QLabel& label) {
        auto it = drawn.find(&label);
        if (it == drawn.end())
            it = drawn.emplace(&label, DrawnRect(label)).first;
        return it->second;
    };
    const auto shrink = [&drawn](QLabel& label) {
        // The entry must go before the label changes, otherwise the loop below would go on
        // comparing the old rectangle and shrink the labels further than needed.
        drawn.erase(&label);
        return ShrinkLabel(label);
    };
    for (QLabel* a : labels)
        for (QLabel* b : labels) {
            // The rectangles are in the parent's coordinates, so only labels of the same parent
            // can be compared.
            if (a == b || a->parentWidget() != b->parentWidget())
                continue;
            // Texts closer than the gap read as one word.
            while (rectOf(*a).adjusted(-kGap, 0, kGap, 0).intersects(rectOf(*b))) {
                // Chosen anew in each round by the width of the label, not of its text, so the two
                // may take turns. If the wider one is at its smallest size the other is tried, and
                // when neither can shrink the pair stays as it is.
                QLabel* wider = a->width() >= b->width() ? a : b;
                if (!shrink(*wider) && !shrink(*(wider == a ? b : a)))
                    break;
            }
        }
}

// Without free space beside it a field keeps its size and font, and its text stays wider than its
// room.
void FitFields(QWidget& window)
{
    for (auto* field : window.findChildren<forest::ui::TStringGridMujJednoPole*>()) {
        int needed = 0, room = 0;
        if (Shown(*field, window) && !PlacedByLayout(*field) && TextRoom(*field, field->text(), needed, room) &&
            needed > room)
            GrowIntoFreeSpace(*field, needed - room);
    }
}

} // namespace melvoj
