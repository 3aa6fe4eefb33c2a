#pragma once
// The property editor: every published property of one object in three
// grids (the framework base's properties, the others, the methods); a
// value typed into a cell is written back, an object-valued property opens
// another editor on its object. The edited object is held by handle: once
// it is freed the editor shows and writes nothing.
#include "framework/kernel/tool.h"
#include "script/props/properties.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QTabWidget;
class QTableWidget;

namespace platform::db {
class TTable;
}

namespace script {

class TObjectPropertyEditor;

// The table an edited object stands for (a code-list table, a data set),
// nullptr for any other object. The shell knows no such classes: a program
// whose objects stand for tables installs the answer, and the editor's
// name column then opens the data viewer on the table.
using TTabulkaObjektu = std::function<platform::db::TTable*(framework::TPersistent&)>;
void SetTableOfObject(TTabulkaObjektu tabulka);

// Code of a double click in a grid, posted to the editor.
constexpr qint32 GridDoubleClick = 66;

class TFProp : public QWidget {
public:
    explicit TFProp(TObjectPropertyEditor* tool);
    QTableWidget* Grid(int page) const;
    QTabWidget* Pages() const { return pages_; }
    QLabel* ClassLabel() const { return className_; }
    qint32 SelRow = 0;
    QString GetPropName() const;
    QString GetPropString() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    framework::TWeakRef<TObjectPropertyEditor> tool_;
    QLabel* className_;
    QTabWidget* pages_;
};

class TObjectPropertyEditor : public framework::TTool {
    VARDO_CLASS(TObjectPropertyEditor, TTool)
public:
    enum { ElementPage = 0, PropertyPage = 1, MethodPage = 2 };
    ~TObjectPropertyEditor() override;
    TFProp* GetForm();
    qint32 IntegerProp = 0;
    virtual QString GetCaption();
    virtual void SetCaption(const QString& caption);
    void DoIt() override;
    void HandleMessage(framework::TVardoMessage*& message, bool& handled) override;
    void ToolClosed(framework::TVardoMessage*& message, bool& handled) override;
    framework::TPersistent* Edited() const { return edited_.Get(); }
    // An object that is not an element to edit in place of Input.
    void SetTarget(framework::TPersistent* object) { target_ = object; }
    // Fills (first time) or overwrites (later) the three grids.
    void FillGrids();
    // What a double click on a cell does.
    void CellChosen(int column, int row);
    // Opens an editor that belongs to no technology and goes with its window.
    static TObjectPropertyEditor* OpenOn(framework::TPersistent* object);

private:
    QPointer<TFProp> form_;
    framework::TWeakRef<framework::TPersistent> edited_;
    framework::TWeakRef<framework::TPersistent> target_;
    framework::TOwned<TInstanceProperties> props_;
    bool refill_ = false;
    framework::TClassRef base_ = nullptr;
};

void RegisterPropertyEditorClasses();

} // namespace script
