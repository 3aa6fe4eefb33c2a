#include "programs/quindar/map/ui/mapwindow.h"
#include "programs/quindar/map/ui/panelevents.h"

#include "framework/canvasdevices/bitmapdevice.h"
#include "framework/kernel/application.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace quindar::map {

using namespace framework;

namespace {

constexpr qint32 kExplore = 36;

quint16 KeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Escape: return key::Escape;
    case Qt::Key_F5: return key::F5;
    case Qt::Key_F6: return key::F6;
    default: return quint16(qtKey & 0xFFFF);
    }
}

} // namespace

// The picture: paints the window's bitmap and hands the mouse to the window.
class TMapPictureWidget : public QWidget {
public:
    TMapPictureWidget(TStandardImageForm* form, QImage* bitmap) : QWidget(form), form_(form), bitmap_(bitmap)
    {
        setObjectName(QStringLiteral("Image"));
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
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

    QMenu* print = menuBar()->addMenu(QStringLiteral("&Tisk"));
    print->addAction(QStringLiteral("&Tiskni"), this, [this] { Post(mapmsg::Print); });
    printAsBitmap_ = print->addAction(QStringLiteral("Tisknout jako bitmapu"));
    printAsBitmap_->setCheckable(true);
    QMenu* view = menuBar()->addMenu(QStringLiteral("&Zobrazení"));
    view->addAction(QStringLiteral("&Přezobraz"), this, [this] { BreakThen(mapmsg::Interpret); });
    view->addAction(QStringLiteral("&Měřítko"), this, [this] { BreakThen(mapmsg::ScaleDialog); });
    view->addAction(QStringLiteral("&Vše ve výřezu"), this, [this] { BreakThen(mapmsg::ShowAll); });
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
    if (TFormToolManager* m = manager_.Get())
        m->PostMouseEvent(code, m, button, shift, x, y, windowActive_);
    if (code == mapmsg::MouseUp)
        windowActive_ = true;
}

void TStandardImageForm::Repaint()
{
    if (picture_)
        picture_->update();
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
    item->setObjectName(className);
    item->setCheckable(true);
}

void TStandardImageForm::RemoveToolItem(const QString& className)
{
    for (QAction* a : tools_->actions())
        if (a->objectName().compare(className, Qt::CaseInsensitive) == 0) {
            tools_->removeAction(a);
            delete a;
            return;
        }
}

void TStandardImageForm::CheckToolItem(const QString& className)
{
    for (QAction* a : tools_->actions())
        a->setChecked(a->objectName().compare(className, Qt::CaseInsensitive) == 0);
}

void TStandardImageForm::SetCursorNumber(qint32 number) { cursor_ = number; }

void TStandardImageForm::PopupAt(qint32 x, qint32 y)
{
    Post(mapmsg::Break);
    Application().ProcessMessages();
    popup_->popup(picture_->mapToGlobal(QPoint(x, y)));
}

bool TStandardImageForm::PrintAsBitmap() const { return printAsBitmap_->isChecked(); }

QString TStandardImageForm::AskScale(const QString& current)
{
    Tf_SetScale dialog(this);
    dialog.Combo()->setEditText(current);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.Combo()->currentText();
}

void TStandardImageForm::keyPressEvent(QKeyEvent* event)
{
    Key(KeyOf(event->key()), ShiftStateOf(event->modifiers(), Qt::NoButton));
}

void TStandardImageForm::closeEvent(QCloseEvent* event)
{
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
    if (!isVisible() || !picture_)
        return;
    const QSize size = picture_->size().expandedTo(QSize(1, 1));
    if (bitmap_.size() != size) {
        bitmap_ = QImage(size, QImage::Format_RGB32);
        bitmap_.fill(Qt::white);
        if (TFormToolManager* m = manager_.Get())
            if (auto* device = dynamic_cast<TBitmapDevice*>(m->GetDevice()))
                device->SetBitmap(&bitmap_);
    }
    Post(mapmsg::Resized);
}

void TStandardImageForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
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

void InstallMapWindows()
{
    TFormToolManager::SetWindowFactory([](TFormToolManager* manager) { return new TStandardImageForm(manager); });
}

} // namespace quindar::map
