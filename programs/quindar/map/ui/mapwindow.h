#pragma once
// The map window "Zobrazovač" of a form tool manager: the map's picture, the
// pointer's world coordinates and the scale below it, the menus of
// printing, display, tools and the model; every command, key and mouse
// event becomes a framework message to the manager. The scale dialog
// "Nastavení měřítka" offers the usual scales and "Zobraz vše".
#include "programs/quindar/map/draw/maptools.h"

#include <QDialog>
#include <QImage>
#include <QMainWindow>

class QComboBox;
class QLabel;
class QMenu;
class QToolButton;

namespace quindar::map {

class TMapPictureWidget;

class TStandardImageForm : public QMainWindow, public TMapWindow {
public:
    explicit TStandardImageForm(TFormToolManager* manager);

    QImage* Bitmap() override { return &bitmap_; }
    void Repaint() override;
    bool IsVisible() const override { return isVisible(); }
    // Shown in front and active; a map opened from a modal window (the
    // model explorer) joins its modal session, which would otherwise keep
    // the map blocked behind it.
    void SetVisible(bool visible) override;
    QRect Bounds() const override { return geometry(); }
    void SetBounds(const QRect& bounds) override { setGeometry(bounds); }
    QString Caption() const override { return windowTitle(); }
    void SetCaption(const QString& caption) override { setWindowTitle(caption); }
    void ShowScale(const QString& text) override;
    void ShowPosition(const QString& x, const QString& y) override;
    void AddToolItem(const QString& className, const QString& caption, std::function<void()> onClick) override;
    void RemoveToolItem(const QString& className) override;
    void CheckToolItem(const QString& className) override;
    void SetCursorNumber(qint32 number) override;
    qint32 CursorNumber() const override { return cursor_; }
    void PopupAt(qint32 x, qint32 y) override;
    bool PrintAsBitmap() const override;
    void SetQuickViewDown(bool down) override;
    QString AskScale(const QString& current) override;

    bool WindowActive() const { return windowActive_; }
    // Events of the picture and the window, as messages to the manager.
    void Mouse(qint32 code, quint8 button, quint8 shift, qint32 x, qint32 y);
    // An element dropped on the window: its envelope joins the manager's
    // input when that is a rectangle entity, and a redraw is asked for it.
    void DropElement(framework::TElement* element);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Post(qint32 code);
    void BreakThen(qint32 code);
    void Key(quint16 key, quint8 shift);

    framework::TWeakRef<TFormToolManager> manager_;
    QImage bitmap_;
    TMapPictureWidget* picture_ = nullptr;
    QLabel* x_ = nullptr;
    QLabel* y_ = nullptr;
    QLabel* scale_ = nullptr;
    QMenu* tools_ = nullptr;
    QMenu* popup_ = nullptr;
    QAction* printAsBitmap_ = nullptr;
    QToolButton* quickView_ = nullptr;
    qint32 cursor_ = 0;
    bool closing_ = false;
    bool windowActive_ = true;
};

class Tf_SetScale : public QDialog {
public:
    explicit Tf_SetScale(QWidget* parent = nullptr);
    QComboBox* Combo() const { return combo_; }
    // The help topic of the focused control: "Tf_SetScale_" and its name.
    QString HelpTopic() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QComboBox* combo_ = nullptr;
};

// Makes the form tool managers' windows map windows.
void InstallMapWindows();

// Opens a help topic of the program's help file; without a viewer the user
// is told that the help is not at hand. Tests replace it.
void ShowHelpTopic(const QString& topic);
void SetHelpTopicHookForTests(std::function<void(const QString&)> hook);

} // namespace quindar::map
