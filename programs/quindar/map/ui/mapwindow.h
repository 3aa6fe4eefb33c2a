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

namespace quindar::map {

class TMapPictureWidget;

class TStandardImageForm : public QMainWindow, public TMapWindow {
public:
    explicit TStandardImageForm(TFormToolManager* manager);

    QImage* Bitmap() override { return &bitmap_; }
    void Repaint() override;
    bool IsVisible() const override { return isVisible(); }
    void SetVisible(bool visible) override { setVisible(visible); }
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
    void SetQuickViewDown(bool) override {}
    QString AskScale(const QString& current) override;

    bool WindowActive() const { return windowActive_; }
    // Events of the picture and the window, as messages to the manager.
    void Mouse(qint32 code, quint8 button, quint8 shift, qint32 x, qint32 y);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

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
    qint32 cursor_ = 0;
    bool closing_ = false;
    bool windowActive_ = true;
};

class Tf_SetScale : public QDialog {
public:
    explicit Tf_SetScale(QWidget* parent = nullptr);
    QComboBox* Combo() const { return combo_; }

private:
    QComboBox* combo_ = nullptr;
};

// Makes the form tool managers' windows map windows.
void InstallMapWindows();

} // namespace quindar::map
