/*
 * Shows the map picture in a main window and turns menus, keys, mouse, drags and resizing into
 * messages for the form tool manager. Painting is passive: the window holds a bitmap, the
 * manager's device is pointed at it, and the picture widget copies it to the screen. Input goes
 * the other way through Post, Key and Mouse, which do nothing when the manager is gone. Commands
 * that redraw the map first post a break and let it be handled. The scale dialog and its help
 * topics are here too, and InstallMapWindows gives the manager the factory for the window.
 */
#include "programs/quindar/map/ui/mapwindow.h"
#include "programs/quindar/map/ui/panelevents.h"

#include "framework/canvasdevices/bitmapdevice.h"
#include "framework/geometry/rectentity.h"
#include "framework/kernel/application.h"
#include "platform/print/printer.h"
#include "platform/ui/interaction.h"
#include "script/explorer/explorer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quindar::map {

using namespace framework;

namespace {

// Struktura and Model both post this code; the last argument differs, the manager itself for the
// first and its input for the second.
constexpr qint32 kExplore = 36;

quint16 KeyOf(int qtKey)
{
    // Qt puts keys without a character above 16 bits, so the mask alone would lose them: Escape
    // (0x01000000) would become 0 and F5 (0x01000034) would become 0x34, the code of the digit 4.
    // Letters and digits fit and pass unchanged, A as 0x41.
    switch (qtKey) {
    case Qt::Key_Escape: return key::Escape;
    case Qt::Key_F5: return key::F5;
    case Qt::Key_F6: return key::F6;
    default: return quint16(qtKey & 0xFFFF);
    }
}

// The element a tree view (the explorer's) drags: that of its selected node.
TElement* DraggedElement(const QDropEvent* event)
{
    auto* tree = qobject_cast<QTreeWidget*>(event->source());
    return tree ? script::TExplorerForm::ElementOf(tree->currentItem()) : nullptr;
}

// A drag from another application has no source widget, so this is false for it and the picture
// takes the drag itself.
bool FromTreeView(const QDropEvent* event) { return qobject_cast<QTreeWidget*>(event->source()) != nullptr; }

// Returned by reference, so the setter assigns to the same static that ShowHelpTopic reads. An
// empty function means no hook.
std::function<void(const QString&)>& HelpTopicHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

} // namespace

// The picture: paints the window's bitmap and hands the mouse to the window.
class TMapPictureWidget : public QWidget {
public:
    // The bitmap belongs to the form and is only pointed to. The form resizes it by assigning to
    // the same QImage, so the pointer stays good.
    TMapPictureWidget(TStandardImageForm* form, QImage* bitmap) : QWidget(form), form_(form), bitmap_(bitmap)
    {
        setObjectName(QStringLiteral("Image"));
        // Without tracking, Qt reports moves only while a button is held, and the manager would
        // miss the plain movement of the cursor.
        setMouseTracking(true);
        setAcceptDrops(true);
    }

protected:
    // Drags over the picture are the manager's (the panning tool's); the
    // nodes of a tree view go on to the window.
    void dragEnterEvent(QDragEnterEvent* e) override
    {
        // Ignoring the enter event makes Qt offer the drag to the parent, where the form accepts
        // it and its dropEvent takes the element.
        if (FromTreeView(e)) {
            e->ignore();
            return;
        }
        e->acceptProposedAction();
        form_->Mouse(mapmsg::StartDrag, 0, 0, 0, 0);
    }
    void dragMoveEvent(QDragMoveEvent* e) override
    {
        e->acceptProposedAction();
        form_->Mouse(mapmsg::DragOver, 0, 0, e->position().toPoint().x(), e->position().toPoint().y());
    }
    void dropEvent(QDropEvent* e) override
    {
        e->acceptProposedAction();
        form_->Mouse(mapmsg::DragDrop, 0, 0, 0, 0);
        // Qt sends no leave event after a drop, so the end is posted here; a drag that leaves
        // without dropping ends in dragLeaveEvent. Either way StartDrag gets its EndDrag.
        form_->Mouse(mapmsg::EndDrag, 0, 0, 0, 0);
    }
    void dragLeaveEvent(QDragLeaveEvent*) override { form_->Mouse(mapmsg::EndDrag, 0, 0, 0, 0); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Drawn unscaled from the corner; resizeEvent keeps the bitmap as large as the picture.
        painter.drawImage(0, 0, *bitmap_);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        form_->Mouse(mapmsg::MouseDown, MouseButtonOf(e->button()), ShiftStateOf(e->modifiers(), e->buttons()), e->pos().x(),
                     e->pos().y());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        form_->Mouse(mapmsg::MouseMove, 0, ShiftStateOf(e->modifiers(), e->buttons()), e->pos().x(), e->pos().y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        form_->Mouse(mapmsg::MouseUp, MouseButtonOf(e->button()), ShiftStateOf(e->modifiers(), e->buttons()), e->pos().x(),
                     e->pos().y());
    }

private:
    TStandardImageForm* form_;
    QImage* bitmap_;
};

TStandardImageForm::TStandardImageForm(TFormToolManager* manager) : manager_(manager)
{
    setObjectName(QStringLiteral("StandardImageForm"));
    setWindowTitle(QStringLiteral("Zobrazovač"));
    setGeometry(530, 200, 400, 354);
    // Filled before the picture widget is made, so that even a first paint with no map drawn shows
    // white.
    bitmap_ = QImage(400, 300, QImage::Format_RGB32);
    bitmap_.fill(Qt::white);
    picture_ = new TMapPictureWidget(this, &bitmap_);
    setCentralWidget(picture_);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* row = new QHBoxLayout(panel);
    auto label = [&](const QString& name, const QString& text) {
        auto* l = new QLabel(text, panel);
        l->setObjectName(name);
        row->addWidget(l);
        return l;
    };
    label(QStringLiteral("Label1"), QStringLiteral("x:"));
    x_ = label(QStringLiteral("l_x"), QString());
    label(QStringLiteral("Label2"), QStringLiteral("y:"));
    y_ = label(QStringLiteral("l_y"), QString());
    label(QStringLiteral("Label3"), QStringLiteral("M 1 :"));
    scale_ = label(QStringLiteral("l_M"), QString());
    statusBar()->addWidget(panel, 1);

    // The tool bar on the right, hidden: the quick view and the drop target
    // "Link"; its popup menu offers nothing yet.
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setFixedWidth(34);
    toolBar->setMovable(false);
    addToolBar(Qt::RightToolBarArea, toolBar);
    quickView_ = new QToolButton(toolBar);
    quickView_->setObjectName(QStringLiteral("b_QuickView"));
    quickView_->setAutoRaise(true);
    quickView_->setCheckable(true);
    quickView_->setToolTip(QStringLiteral("Rychlé, informativní zobrazení"));
    // Connected to clicked, not toggled: SetQuickViewDown changes the check state from code, which
    // emits toggled only, so it does not post the message back.
    connect(quickView_, &QToolButton::clicked, this, [this] { Post(mapmsg::QuickView); });
    toolBar->addWidget(quickView_);
    auto* link = new QPushButton(QStringLiteral("Link"), toolBar);
    link->setObjectName(QStringLiteral("btn_Link"));
    link->setAcceptDrops(true);
    // A widget in a tool bar is shown and hidden through the action that addWidget returns, not by
    // its own visibility.
    toolBar->addWidget(link)->setVisible(false);
    auto* toolBarMenu = new QMenu(this);
    toolBarMenu->setObjectName(QStringLiteral("PopupMenu2"));
    for (const char* item : {"Nahoře", "Dole", "Vlevo", "Vpravo", "Plovoucí", "Nastavení", "Storno"})
        toolBarMenu->addAction(QString::fromUtf8(item));
    toolBar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(toolBar, &QWidget::customContextMenuRequested, this,
            [toolBar, toolBarMenu](const QPoint& at) { toolBarMenu->popup(toolBar->mapToGlobal(at)); });
    toolBar->hide();
    setAcceptDrops(true);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&Soubor"));
    file->addAction(QStringLiteral("&Otevřít"), this, [this] { Post(mapmsg::Open); });
    file->addAction(QStringLiteral("&Uložit pod názvem"), this, [this] { Post(mapmsg::SaveAs); });
    QMenu* print = menuBar()->addMenu(QStringLiteral("&Tisk"));
    print->addAction(QStringLiteral("&Tiskni"), this, [this] { Post(mapmsg::Print); });
    // Runs the printer setup directly, without a message to the manager.
    print->addAction(QStringLiteral("&Nastavení"), this,
                     [this] { platform::print::ExecutePrinterSetup(platform::print::Printer(), this); });
    printAsBitmap_ = print->addAction(QStringLiteral("Tisknout jako bitmapu"));
    printAsBitmap_->setCheckable(true);
    QMenu* view = menuBar()->addMenu(QStringLiteral("&Zobrazení"));
    view->addAction(QStringLiteral("&Přezobraz"), this, [this] { BreakThen(mapmsg::Interpret); });
    view->addAction(QStringLiteral("&Měřítko"), this, [this] { BreakThen(mapmsg::ScaleDialog); });
    view->addAction(QStringLiteral("&Vše ve výřezu"), this, [this] { BreakThen(mapmsg::ShowAll); });
    // The key name is only part of the caption, not a shortcut. The item sends the same key event
    // as a real F5, which arrives through keyPressEvent.
    view->addAction(QStringLiteral("Zvětšení      F5"), this, [this] { Key(key::F5, 0); });
    view->addAction(QStringLiteral("Zmenšení    F6"), this, [this] { Key(key::F6, 0); });
    view->addAction(QStringLiteral("&Struktura"), this, [this] {
        if (TFormToolManager* m = manager_.Get())
            m->PostMsg(kExplore, nullptr, m);
    });
    tools_ = menuBar()->addMenu(QStringLiteral("&Nástroje"));
    tools_->setObjectName(QStringLiteral("Tools"));
    menuBar()->addAction(QStringLiteral("&Model"), this, [this] {
        if (TFormToolManager* m = manager_.Get())
            m->PostMsg(kExplore, nullptr, m->Input());
    });
    menuBar()->addAction(QStringLiteral("&Storno"), this, [this] { Key(key::Escape, 0); });
    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenu1"));
    popup_->addAction(QStringLiteral("Přezobraz"), this, [this] { BreakThen(mapmsg::Interpret); });
    popup_->addAction(QStringLiteral("Měřítko"), this, [this] { BreakThen(mapmsg::ScaleDialog); });
    popup_->addAction(QStringLiteral("Vše ve výřezu"), this, [this] { BreakThen(mapmsg::ShowAll); });
}

void TStandardImageForm::Post(qint32 code)
{
    if (TFormToolManager* m = manager_.Get())
        m->PostMsg(code, m, nullptr);
}

// The pending messages are processed between the two posts so that the break is handled before the
// command is queued. Post asks for the manager again each time, because that processing may run
// other code.
void TStandardImageForm::BreakThen(qint32 code)
{
    Post(mapmsg::Break);
    Application().ProcessMessages();
    Post(code);
}

void TStandardImageForm::Key(quint16 pressed, quint8 shift)
{
    if (TFormToolManager* m = manager_.Get())
        m->PostKeyEvent(mapmsg::Key, m, pressed, shift);
}

void TStandardImageForm::Mouse(qint32 code, quint8 button, quint8 shift, qint32 x, qint32 y)
{
    // The flag is passed before it is updated below. After the window has lost activation, the
    // press, moves and release of the first click all carry false; the release then sets it, and
    // the next click carries true.
    if (TFormToolManager* m = manager_.Get())
        m->PostMouseEvent(code, m, button, shift, x, y, windowActive_);
    if (code == mapmsg::MouseUp)
        windowActive_ = true;
}

void TStandardImageForm::Repaint()
{
    // Only schedules a paint; Qt merges several requests into one.
    if (picture_)
        picture_->update();
}

void TStandardImageForm::SetVisible(bool visible)
{
    if (!visible) {
        hide();
        return;
    }
    // Qt applies a change of modality only when a window is shown, so it is chosen while hidden.
    // Over an open modal dialog the window must be modal too, otherwise the dialog would block its
    // input.
    if (!isVisible()) {
        QWidget* modal = QApplication::activeModalWidget();
        setWindowModality(modal && modal != this ? Qt::ApplicationModal : Qt::NonModal);
    }
    show();
    raise();
    activateWindow();
}

void TStandardImageForm::ShowScale(const QString& text) { scale_->setText(text); }

void TStandardImageForm::ShowPosition(const QString& x, const QString& y)
{
    x_->setText(x);
    y_->setText(y);
}

void TStandardImageForm::AddToolItem(const QString& className, const QString& caption, std::function<void()> onClick)
{
    QAction* item = tools_->addAction(caption, this, std::move(onClick));
    // The object name is the key by which RemoveToolItem and CheckToolItem find the item, ignoring
    // case.
    item->setObjectName(className);
    item->setCheckable(true);
}

void TStandardImageForm::RemoveToolItem(const QString& className)
{
    // The list from actions() is a copy, and the loop ends right after the delete, so the freed
    // action is not touched again. With duplicate names only the first goes.
    for (QAction* a : tools_->actions())
        if (a->objectName().compare(className, Qt::CaseInsensitive) == 0) {
            tools_->removeAction(a);
            delete a;
            return;
        }
}

void TStandardImageForm::CheckToolItem(const QString& className)
{
    // Ticks the items of this class and clears the others; a name that matches nothing clears the
    // whole menu. Setting the tick does not trigger the action, so onClick is not run.
    for (QAction* a : tools_->actions())
        a->setChecked(a->objectName().compare(className, Qt::CaseInsensitive) == 0);
}

void TStandardImageForm::SetCursorNumber(qint32 number) { cursor_ = number; }

void TStandardImageForm::PopupAt(qint32 x, qint32 y)
{
    // Running drawing is told to stop, and that message is handled, before the menu opens. The
    // position is in pixels of the picture.
    Post(mapmsg::Break);
    Application().ProcessMessages();
    popup_->popup(picture_->mapToGlobal(QPoint(x, y)));
}

void TStandardImageForm::SetQuickViewDown(bool down) { quickView_->setChecked(down); }

void TStandardImageForm::DropElement(TElement* element)
{
    TFormToolManager* m = manager_.Get();
    if (!m || !element)
        return;
    // The map receives an envelope made for the element, not the element itself. If the manager's
    // input is a TRectEntity, it takes the envelope and just that is redrawn. Otherwise the
    // envelope is freed if it has no owner, and the redraw message names no element.
    TElement* envelope = element->CreateEnvelope();
    auto* input = dynamic_cast<TRectEntity*>(m->Input());
    if (envelope && input) {
        input->AddElementAndInclude(envelope);
        m->PostMsg(mapmsg::Redraw, m, envelope);
        return;
    }
    // Nothing holds the envelope: the picture is only drawn again.
    if (envelope && envelope->HasNoOwner())
        Free(envelope);
    m->PostMsg(mapmsg::Redraw, m, nullptr);
}

void TStandardImageForm::dragEnterEvent(QDragEnterEvent* event) { event->acceptProposedAction(); }
void TStandardImageForm::dragMoveEvent(QDragMoveEvent* event) { event->acceptProposedAction(); }

void TStandardImageForm::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    // A drag that comes from no tree view yields nullptr here, which DropElement ignores.
    DropElement(DraggedElement(event));
}

bool TStandardImageForm::PrintAsBitmap() const { return printAsBitmap_->isChecked(); }

QString TStandardImageForm::AskScale(const QString& current)
{
    Tf_SetScale dialog(this);
    dialog.Combo()->setEditText(current);
    // An empty string means cancelled, but confirming an emptied field gives the same result.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.Combo()->currentText();
}

void TStandardImageForm::keyPressEvent(QKeyEvent* event)
{
    // A key event carries no mouse buttons, so the shift state is built from the modifiers alone.
    Key(KeyOf(event->key()), ShiftStateOf(event->modifiers(), Qt::NoButton));
}

void TStandardImageForm::closeEvent(QCloseEvent* event)
{
    // The first close request is refused and only posted to the manager; with closing_ set, the
    // next one is accepted at once.
    if (closing_) {
        event->accept();
        return;
    }
    // The manager frees the window once no drawing runs.
    closing_ = true;
    event->ignore();
    Post(mapmsg::Close);
}

void TStandardImageForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Before the window is shown its layout is not final, so the bitmap keeps its starting size
    // and nothing is posted.
    if (!isVisible() || !picture_)
        return;
    // A QImage with a zero side is null and cannot be drawn on, so each side is at least one
    // pixel: a picture of 640 by 0 gets a bitmap of 640 by 1.
    const QSize size = picture_->size().expandedTo(QSize(1, 1));
    if (bitmap_.size() != size) {
        bitmap_ = QImage(size, QImage::Format_RGB32);
        bitmap_.fill(Qt::white);
        // The address is the same as before but the pixels are newly allocated, so a bitmap device
        // is given the image again. This comes before Resized is posted, so that the handler finds
        // the device on the new bitmap.
        if (TFormToolManager* m = manager_.Get())
            if (auto* device = dynamic_cast<TBitmapDevice*>(m->GetDevice()))
                device->SetBitmap(&bitmap_);
    }
    Post(mapmsg::Resized);
}

void TStandardImageForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Losing activation clears the flag that Mouse passes on, which marks the next click as the
    // one that brings the window back.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        windowActive_ = false;
}

Tf_SetScale::Tf_SetScale(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("f_SetScale"));
    setWindowTitle(QStringLiteral("Nastavení měřítka"));
    setGeometry(450, 154, 190, 127);
    auto* layout = new QVBoxLayout(this);
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("Combo"));
    combo_->setEditable(true);
    // The field is editable and the last entry is words, so AskScale may return text that is not a
    // number.
    combo_->addItems({QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("2500"), QStringLiteral("5000"),
                      QStringLiteral("10000"), QStringLiteral("100000"), QStringLiteral("1000000"),
                      QStringLiteral("Zobraz vše")});
    layout->addWidget(combo_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelBtn"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString Tf_SetScale::HelpTopic() const
{
    // The focused control, not the unnamed editor inside it (the combo's).
    const QWidget* focused = focusWidget();
    // Climbs from the focused widget to the nearest named one, stopping at the dialog. Focus in
    // the combo's editor gives "Tf_SetScale_Combo", on the cancel button "Tf_SetScale_CancelBtn",
    // and with no focus just "Tf_SetScale_".
    while (focused && focused != this && focused->objectName().isEmpty())
        focused = focused->parentWidget();
    return QStringLiteral("Tf_SetScale_") + (focused && focused != this ? focused->objectName() : QString());
}

void Tf_SetScale::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelpTopic(HelpTopic());
        return;
    }
    // The other keys must reach QDialog, which handles Enter and Escape.
    QDialog::keyPressEvent(event);
}

void ShowHelpTopic(const QString& topic)
{
    // With a hook set, the message box is skipped, so the call does not wait for a user.
    if (HelpTopicHook()) {
        HelpTopicHook()(topic);
        return;
    }
    platform::Ui().Inform(QStringLiteral("Nápověda k tématu \"%1\" není k dispozici.").arg(topic));
}

// Passing an empty function removes the hook and brings the message back.
void SetHelpTopicHookForTests(std::function<void(const QString&)> hook) { HelpTopicHook() = std::move(hook); }

void InstallMapWindows()
{
    // Needed before a manager makes its window, since the factory is how it gets this form.
    TFormToolManager::SetWindowFactory([](TFormToolManager* manager) { return new TStandardImageForm(manager); });
}

} // namespace quindar::map
