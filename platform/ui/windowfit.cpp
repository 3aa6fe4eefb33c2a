#include "platform/ui/windowfit.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

namespace platform {

namespace {

// The name of the scrolling client area the fitter puts into a window.
constexpr auto kScrollName = "PosuvnaPlocha";

bool IsFittedWindow(const QWidget& w)
{
    if (!w.isWindow())
        return false;
    switch (w.windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Tool:
        return true;
    default:
        return false; // menus, tool tips, splash screens, the desktop
    }
}

QWidget* Owner(const QWidget& w)
{
    QWidget* parent = w.parentWidget();
    return parent ? parent->window() : nullptr;
}

// The size a window's content needs: what its layout asks for, or where its
// placed children end.
QSize ContentSize(QWidget& content)
{
    if (QLayout* layout = content.layout())
        return layout->minimumSize().expandedTo(content.minimumSize());
    const QRect children = content.childrenRect();
    return content.size().expandedTo(QSize(children.right() + 1, children.bottom() + 1));
}

QScrollArea* NewScrollArea(QWidget& owner)
{
    auto* area = new QScrollArea(&owner);
    area->setObjectName(QLatin1String(kScrollName));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // The area only scrolls: the focus stays among the window's own controls
    // and keeps their order.
    area->setFocusPolicy(Qt::NoFocus);
    return area;
}

// Moves the window's content into a scrolling area that fills the window.
void MakeScrollable(QWidget& window)
{
    if (window.findChild<QScrollArea*>(QLatin1String(kScrollName), Qt::FindDirectChildrenOnly))
        return;
    if (auto* main = qobject_cast<QMainWindow*>(&window)) {
        QWidget* central = main->centralWidget();
        if (!central)
            return;
        central->setMinimumSize(ContentSize(*central));
        main->takeCentralWidget();
        QScrollArea* area = NewScrollArea(window);
        area->setWidget(central);
        main->setCentralWidget(area);
        return;
    }
    const QSize needed = ContentSize(window);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ObsahOkna"));
    if (QLayout* layout = window.layout()) {
        content->setLayout(layout); // takes the layout with the widgets it places
    } else {
        const QObjectList children = window.children(); // a copy: moving a child changes the list
        for (QObject* child : children) {
            auto* w = qobject_cast<QWidget*>(child);
            if (!w || w->isWindow())
                continue;
            const bool shown = !w->isHidden();
            const QRect place = w->geometry();
            w->setParent(content);
            w->setGeometry(place);
            if (shown)
                w->show();
        }
    }
    content->setMinimumSize(needed);
    QScrollArea* area = NewScrollArea(window);
    area->setWidget(content);
    auto* fill = new QVBoxLayout(&window);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(area);
    area->show();
}

// The width the menu bar of a main window asks for (0 without one).
int MenuBarWidth(QWidget& window)
{
    if (auto* main = qobject_cast<QMainWindow*>(&window); main && main->menuWidget())
        if (auto* bar = qobject_cast<QMenuBar*>(main->menuWidget()))
            return bar->sizeHint().width();
    return 0;
}

// The width a main window sized by its layout needs for its menu bar and
// for the texts its line edits hold (their layout widens them with it).
int WidthForTexts(QWidget& window)
{
    const int width = std::max(window.width(), MenuBarWidth(window));
    int missing = 0;
    for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        if (edit->text().isEmpty() || !edit->isVisibleTo(&window) || edit->maximumWidth() < QWIDGETSIZE_MAX)
            continue;
        // The edit keeps a few pixels of frame and margin around its text.
        const int needed = QFontMetrics(edit->font()).horizontalAdvance(edit->text()) + 12;
        missing = std::max(missing, needed - edit->width());
    }
    return std::max(width, window.width() + missing);
}

// Widens the window to `width`, as far as the screen lets it.
void WidenTo(QWidget& window, int width)
{
    const QMargins frame = WindowFrame(window);
    const int room = AvailableArea(window).width() - frame.left() - frame.right();
    width = std::min(width, room);
    if (width > window.width())
        window.resize(width, window.height());
}

// The window widened (within the screen) for its menu bar and texts; the
// width it was given is kept in a property, so that a later text widens it
// again only while the user has not resized it.
constexpr auto kFittedWidth = "vardoFittedWidth";

void WidenForTexts(QWidget& window)
{
    WidenTo(window, WidthForTexts(window));
    window.setProperty(kFittedWidth, window.width());
}

// The read-only fields of a main window show what the program fills in
// once it runs (the unit's directory, its name): a text set later widens
// the window as well.
void FollowShownTexts(QWidget& window)
{
    if (window.property(kFittedWidth + QByteArray("Followed")).toBool())
        return;
    window.setProperty(kFittedWidth + QByteArray("Followed"), true);
    for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        if (!edit->isReadOnly())
            continue;
        QObject::connect(edit, &QLineEdit::textChanged, &window, [w = &window] {
            if (w->isVisible() && w->property(kFittedWidth).toInt() == w->width())
                WidenForTexts(*w);
        });
    }
}

// Set while a window's place was chosen with an assumed frame.
constexpr auto kFrameAssumed = "vardoFrameAssumed";

// Whether the window system has not told the window's frame yet.
bool FrameUnknown(const QWidget& window) { return window.frameGeometry() == window.geometry(); }

// Moves the window, by its client area, so that its frame lies on the area.
void PlaceOnScreen(QWidget& window, const QRect& area, const QMargins& frame)
{
    const QWidget* owner = Owner(window);
    const QRect around = owner && owner->isVisible() ? owner->frameGeometry() : area;
    const QPoint at = PlacedClientPosition(area, frame, window.geometry(), around);
    // The client's place, never the frame's: before the window is mapped
    // a move would take the frame's place for the client's.
    if (at != window.geometry().topLeft())
        window.setGeometry(QRect(at, window.size()));
}

// A window placed with an assumed frame, now framed: placed again with
// its real frame.
void PlaceWithRealFrame(QWidget& window)
{
    if (!window.property(kFrameAssumed).toBool() || FrameUnknown(window))
        return;
    window.setProperty(kFrameAssumed, false);
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect area = AvailableArea(window);
    if (!area.isEmpty())
        PlaceOnScreen(window, area, WindowFrame(window));
}

class TWindowFitter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (!object->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(object);
        if (event->type() == QEvent::Show && IsFittedWindow(*w) && !fitting_) {
            fitting_ = true;
            FitWindowToScreen(*w);
            fitting_ = false;
        } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && w->isWindow() && !fitting_) {
            fitting_ = true;
            PlaceWithRealFrame(*w);
            fitting_ = false;
        }
        return false;
    }

private:
    bool fitting_ = false;
};

} // namespace

QPoint PlacedClientPosition(const QRect& area, const QMargins& frame, const QRect& client, const QRect& around)
{
    QRect place = client.marginsAdded(frame);
    if (!area.contains(place))
        place.moveCenter(around.center());
    place.moveLeft(std::clamp(place.left(), area.left(), std::max(area.left(), area.right() + 1 - place.width())));
    place.moveTop(std::clamp(place.top(), area.top(), std::max(area.top(), area.bottom() + 1 - place.height())));
    return place.topLeft() + QPoint(frame.left(), frame.top());
}

QRect AvailableArea(const QWidget& window)
{
    const QWidget* owner = Owner(window);
    QScreen* screen = owner && owner->isVisible() ? owner->screen() : window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

bool WindowlessPlatform()
{
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}

QMargins WindowFrame(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    if (frame != client)
        return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                        frame.bottom() - client.bottom());
    // A platform without window decorations draws none.
    if (WindowlessPlatform() || window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return QMargins();
    // Until the window manager has framed the window its frame is assumed,
    // on the generous side of the usual managers' borders (openbox: 1, 20,
    // 1, 5), so that the first placement already keeps the frame whole.
    return QMargins(6, 32, 6, 6);
}

void FitWindowToScreen(QWidget& window)
{
    const QRect area = AvailableArea(window);
    // A maximised or full-screen window takes the screen from the window system.
    if (area.isEmpty() || (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QMargins frame = WindowFrame(window);
    const QSize room(area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom());

    // A main window (a window of no owner) that its layout sized; one that
    // the program gave a size still shows its whole menu bar.
    const bool mainWindow = qobject_cast<QMainWindow*>(&window) != nullptr;
    if (!window.testAttribute(Qt::WA_Resized) && (mainWindow || !window.parentWidget())) {
        WidenForTexts(window);
        FollowShownTexts(window);
    } else if (mainWindow) {
        WidenTo(window, MenuBarWidth(window));
    }
    const QSize wanted = window.size().expandedTo(window.minimumSize());
    // A message box sizes itself to its text as it shows; its text is kept
    // short instead (QtInteraction).
    if ((wanted.width() > room.width() || wanted.height() > room.height()) && !qobject_cast<QMessageBox*>(&window)) {
        const QSize maximum = window.maximumSize();
        MakeScrollable(window);
        // Room for the scroll bar beside the side that still fits, so that
        // only the side that does not fit scrolls.
        const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
        QSize target = wanted;
        if (wanted.height() > room.height() && wanted.width() <= room.width())
            target.rwidth() += bar;
        if (wanted.width() > room.width() && wanted.height() <= room.height())
            target.rheight() += bar;
        window.setMinimumSize(window.minimumSize().boundedTo(room));
        window.setMaximumSize(maximum.expandedTo(target.boundedTo(room)));
        window.resize(target.boundedTo(room));
    }

    PlaceOnScreen(window, area, frame);
    // The frame is only assumed until the window system has framed the
    // window: the place is checked again once it is known.
    window.setProperty(kFrameAssumed, FrameUnknown(window) && !frame.isNull());
}

void CentreOnScreen(QWidget& window)
{
    const QMargins frame = WindowFrame(window);
    QRect place(QPoint(), window.size().grownBy(frame));
    place.moveCenter(AvailableArea(window).center());
    window.setGeometry(QRect(place.topLeft() + QPoint(frame.left(), frame.top()), window.size()));
}

void InstallWindowFitting(QApplication& app)
{
    static const char* const kInstalled = "vardoWindowFitting";
    if (app.property(kInstalled).toBool())
        return;
    app.setProperty(kInstalled, true);
    app.installEventFilter(new TWindowFitter(&app));
}

} // namespace platform
