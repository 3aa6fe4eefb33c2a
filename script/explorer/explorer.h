#pragma once
// The object explorer: a lazily built tree of an element's elements (or of
// its owners), a detail list of the selected element's elements with the
// property columns its class model names, a status line, and requests that
// hand the selected element to the main tool. Nodes and items hold their
// elements by handle: an element freed while it is shown reads as none.
#include "framework/kernel/tool.h"
#include "script/console/watchform.h"

#include <QIcon>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace script {

class TExplorer;

class TExplorerForm : public QWidget {
public:
    // How the detail list shows its items: as icons (at start), as a list
    // of names, or as a list with the property columns.
    enum class TListStyle { Icons, List, Report };

    explicit TExplorerForm(TExplorer* tool);
    ~TExplorerForm() override;
    void SetOwnersMode(bool owners) { owners_ = owners; }
    void SetListHidden(bool hidden);
    bool ListHidden() const { return listHidden_; }
    void SetListStyle(TListStyle style);
    TListStyle ListStyle() const { return style_; }
    void SetRoot(framework::TElement* element);
    // The element of the selected node; nullptr when none or freed.
    framework::TElement* Selected() const;
    // Posts a request (30, 56, 36, 37, 71, 26, 25) with the selected element;
    // nothing without a selection.
    void Request(qint32 code);
    void ToggleWatches();

    QTreeWidget* Tree() const { return tree_; }
    // The detail list with its columns (shown in the report style) and the
    // same items as icons or names (shown in the other two styles).
    QTreeWidget* List() const { return list_; }
    QListWidget* IconList() const { return icons_; }
    // The three style buttons, in the order icons, list, report.
    QList<QAbstractButton*> StyleButtons() const { return styleButtons_; }
    QString StatusText() const;
    static framework::TElement* ElementOf(const QTreeWidgetItem* item);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void PrepareNode(QTreeWidgetItem* node);
    void Expand(QTreeWidgetItem* node);
    void Collapse(QTreeWidgetItem* node);
    void Selected(QTreeWidgetItem* node);
    void FillList(framework::TElement* element);
    // The icon and name views follow the detail list's items.
    void MirrorList();
    void ShowListStyle();
    QTreeWidgetItem* NewNode(framework::TElement* element);
    void LoadImages();
    // The class model's image (and, for a node, its selected image); none
    // without class model.
    QIcon ImageOf(framework::TElement* element) const;
    QList<framework::TElement*> Children(framework::TElement* element) const;

    framework::TWeakRef<TExplorer> tool_;
    bool owners_ = false;
    bool listHidden_ = false;
    QTreeWidget* tree_;
    QTreeWidget* list_;
    QListWidget* icons_;
    QList<QAbstractButton*> styleButtons_;
    TListStyle style_ = TListStyle::Icons;
    QLabel* status_;
    QPointer<TWatchForm> watches_;
    QList<QIcon> images_;
    QStringList columns_;
    framework::TClassRef columnsClass_ = nullptr;
};

class TExplorer : public framework::TTool {
    VARDO_CLASS(TExplorer, TTool)
public:
    ~TExplorer() override;
    TExplorerForm* GetForm();
    bool Modal = false;
    bool ShowOwners = false;
    bool DontShowList = false;
    virtual qint32 GetLeft();
    virtual qint32 GetTop();
    virtual qint32 GetWidth();
    virtual qint32 GetHeight();
    virtual void SetLeft(qint32 v);
    virtual void SetTop(qint32 v);
    virtual void SetWidth(qint32 v);
    virtual void SetHeight(qint32 v);
    virtual QString GetCaption();
    virtual void SetCaption(const QString& caption);
    void DoIt() override;

private:
    QPointer<TExplorerForm> form_;
};

void RegisterExplorerClasses();

} // namespace script

namespace script {
// Makes the main tool open explorers (36, 37) and property editors (56).
void InstallExplorerAndPropertyEditor();
} // namespace script
