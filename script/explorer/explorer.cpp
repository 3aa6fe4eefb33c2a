#include "script/explorer/explorer.h"

#include "framework/kernel/classes.h"
#include "framework/kernel/entity.h"
#include "framework/kernel/models.h"
#include "framework/kernel/stringlist.h"
#include "platform/fs/paths.h"
#include "framework/kernel/world.h"
#include "script/console/watchform.h"
#include "script/kem/kemnodes.h"
#include "script/shell/maintool.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QPixmap>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace script {

using framework::TElement;
using framework::TEntity;

namespace {

constexpr int HandleRole = Qt::UserRole + 1;
constexpr int PlaceholderRole = Qt::UserRole + 2;

framework::TRegisterClassModel* ClassModel(framework::TClassRef cls)
{
    TWCSWorld* world = World();
    if (!world || !cls)
        return nullptr;
    return dynamic_cast<framework::TRegisterClassModel*>(world->GetSystemRegister()->GetClassModels()->FindModel(cls));
}

} // namespace

TExplorerForm::TExplorerForm(TExplorer* tool)
    : tool_(tool), tree_(new QTreeWidget), list_(new QTreeWidget), icons_(new QListWidget), status_(new QLabel)
{
    setObjectName(QStringLiteral("ExplorerForm"));
    setWindowTitle(QStringLiteral("Prohlížeč modelu"));
    setAttribute(Qt::WA_DeleteOnClose);
    tree_->setObjectName(QStringLiteral("TreeView"));
    list_->setObjectName(QStringLiteral("ListView"));
    status_->setObjectName(QStringLiteral("StatusBar"));
    tree_->setHeaderHidden(true);
    tree_->setIndentation(23);
    // A node dragged onto a map window shows its element there.
    tree_->setDragEnabled(true);
    tree_->setDragDropMode(QAbstractItemView::DragOnly);
    list_->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Count"), QStringLiteral("Owners")});
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* toolbar = new QHBoxLayout;
    auto* detail = new QPushButton(QStringLiteral("Detail"));
    detail->setToolTip(QStringLiteral("Zapne / Vypne zobrazení druhého okna (toho s detaily)"));
    connect(detail, &QPushButton::clicked, this, [this] { SetListHidden(!listHidden_); });
    auto* watch = new QPushButton(QStringLiteral("W"));
    watch->setToolTip(QStringLiteral("Zobrazí separátní okénko pro sledování vlastností vybraného elementu"));
    connect(watch, &QPushButton::clicked, this, &TExplorerForm::ToggleWatches);
    toolbar->addWidget(detail);
    toolbar->addWidget(watch);
    icons_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    icons_->setResizeMode(QListView::Adjust);
    auto* styles = new QButtonGroup(this);
    const std::pair<const char*, const char*> buttons[] = {
        {"Ikony", "Obsah pravého okna zobrazí jako ikony"},
        {"Seznam", "Obsah pravého okna zobrazí jako seznam"},
        {"Vlastnosti", "Obsah pravého okna zobrazí jako seznam s vlastnostmi"}};
    for (const auto& [text, hint] : buttons) {
        auto* button = new QToolButton;
        button->setText(QString::fromUtf8(text));
        button->setToolTip(QString::fromUtf8(hint));
        button->setCheckable(true);
        styles->addButton(button, int(styleButtons_.size()));
        styleButtons_ << button;
        toolbar->addWidget(button);
    }
    styleButtons_.front()->setChecked(true); // icons at start
    connect(styles, &QButtonGroup::idToggled, this, [this](int id, bool down) {
        if (down)
            SetListStyle(TListStyle(id));
    });
    toolbar->addStretch();
    auto* splitter = new QSplitter;
    splitter->addWidget(tree_);
    auto* detailPane = new QWidget;
    auto* detailLayout = new QVBoxLayout(detailPane);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    detailLayout->addWidget(list_);
    detailLayout->addWidget(icons_);
    splitter->addWidget(detailPane);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addWidget(splitter);
    layout->addWidget(status_);
    connect(tree_, &QTreeWidget::itemExpanded, this, &TExplorerForm::Expand);
    connect(tree_, &QTreeWidget::itemCollapsed, this, &TExplorerForm::Collapse);
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) { Selected(node); });
    const std::pair<const char*, qint32> menu[] = {{"Zobraz", 30}, {"Vlastnosti", 56}, {"Prohlížej model odtud", 36},
                                                   {"Prohlížej &vlastníky", 37}, {nullptr, 0}, {"KEM", 71},
                                                   {"Load", 26}, {"Save", 25}};
    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{tree_, list_, icons_}) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this, [this, view, menu](const QPoint& at) {
            QMenu popup;
            for (const auto& [text, code] : menu) {
                if (!text) {
                    popup.addSeparator();
                    continue;
                }
                const qint32 c = code;
                popup.addAction(QString::fromUtf8(text), this, [this, c] { Request(c); });
            }
            popup.exec(view->viewport()->mapToGlobal(at));
        });
    }
    resize(600, 400);
    LoadImages();
    ShowListStyle();
}

// The system register's images: image number = position; a file that
// cannot be read gives an empty image.
void TExplorerForm::LoadImages()
{
    TWCSWorld* world = World();
    framework::TStringListElement* images = world ? world->GetSystemRegister()->GetImages() : nullptr;
    for (int i = 0; images && i < images->GetCount(); ++i) {
        const QString name = images->GetValue(i);
        const QString path = name.contains(u':') ? platform::MapPath(name) : QDir(platform::ProgramDir()).filePath(name);
        QPixmap picture;
        picture.load(path);
        images_ << QIcon(picture);
    }
}

QIcon TExplorerForm::ImageOf(TElement* element) const
{
    framework::TRegisterClassModel* model = element ? ClassModel(&element->ClassInfo()) : nullptr;
    if (!model)
        return {};
    QIcon icon = images_.value(model->GetPropertyAsInteger(QStringLiteral("ImageIndex")));
    const QIcon selected = images_.value(model->GetPropertyAsInteger(QStringLiteral("ImageSelectedIndex")));
    for (const QSize& size : selected.availableSizes())
        icon.addPixmap(selected.pixmap(size), QIcon::Selected);
    return icon;
}

TExplorerForm::~TExplorerForm() { delete watches_.data(); }

TElement* TExplorerForm::ElementOf(const QTreeWidgetItem* item)
{
    if (!item)
        return nullptr;
    framework::TPersistent* object = framework::ObjectOfHandle(item->data(0, HandleRole).toInt());
    return object && object->Is<TElement>() ? static_cast<TElement*>(object) : nullptr;
}

TElement* TExplorerForm::Selected() const { return ElementOf(tree_->currentItem()); }

QList<TElement*> TExplorerForm::Children(TElement* element) const
{
    QList<TElement*> children;
    if (!element)
        return children;
    if (owners_) {
        if (auto* envelope = dynamic_cast<framework::TEnvelopeEntity*>(element)) {
            if (TElement* wrapped = envelope->GetCount() > 0 ? envelope->GetElement(0) : nullptr)
                children << wrapped;
        } else {
            for (int i = 0; i < element->GetOwnersCount(); ++i)
                children << element->GetOwner(i);
        }
    } else if (auto* entity = dynamic_cast<TEntity*>(element)) {
        for (int i = 0; i < entity->GetCount(); ++i)
            if (TElement* e = entity->GetElement(i))
                children << e;
    }
    return children;
}

QTreeWidgetItem* TExplorerForm::NewNode(TElement* element)
{
    auto* node = new QTreeWidgetItem(QStringList{element->GetName()});
    node->setData(0, HandleRole, framework::HandleOf(element));
    node->setIcon(0, ImageOf(element));
    PrepareNode(node);
    return node;
}

// One placeholder child, so that a node that has children can be expanded.
void TExplorerForm::PrepareNode(QTreeWidgetItem* node)
{
    if (!Children(ElementOf(node)).isEmpty()) {
        auto* placeholder = new QTreeWidgetItem;
        placeholder->setData(0, PlaceholderRole, true);
        node->addChild(placeholder);
    }
}

void TExplorerForm::Expand(QTreeWidgetItem* node)
{
    qDeleteAll(node->takeChildren());
    for (TElement* child : Children(ElementOf(node)))
        node->addChild(NewNode(child));
}

void TExplorerForm::Collapse(QTreeWidgetItem* node)
{
    qDeleteAll(node->takeChildren());
    PrepareNode(node);
}

void TExplorerForm::SetRoot(TElement* element)
{
    tree_->clear();
    if (!element)
        return;
    QTreeWidgetItem* root = NewNode(element);
    tree_->addTopLevelItem(root);
    tree_->setCurrentItem(root);
    FillList(element);
}

QString TExplorerForm::StatusText() const { return status_->text(); }

void TExplorerForm::Selected(QTreeWidgetItem* node)
{
    TElement* element = ElementOf(node);
    if (!element) {
        status_->clear();
        list_->clear();
        return;
    }
    if (watches_) {
        watches_->SetActiveElement(element);
        try {
            watches_->RefreshWatches();
        } catch (const std::exception&) {
        }
    }
    const bool registered = framework::FindElementClass(element->ClassName()) == &element->ClassInfo();
    status_->setText(element->GetName() + QStringLiteral(" (") + element->ClassName() + u')'
                     + (registered ? QStringLiteral(" R+") : QStringLiteral(" R-")));
    if (!listHidden_)
        FillList(element);
}

void TExplorerForm::FillList(TElement* element)
{
    struct TMirror {
        TExplorerForm& form;
        ~TMirror() { form.MirrorList(); }
    } mirror{*this};
    list_->clear();
    if (!element)
        return;
    if (owners_) {
        list_->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Count"), QStringLiteral("Owners")});
        columnsClass_ = nullptr;
        for (TElement* e : Children(element)) {
            auto* entity = dynamic_cast<TEntity*>(e);
            const int owners = dynamic_cast<framework::TEnvelopeEntity*>(e) ? (entity->GetCount() > 0 ? 1 : 0)
                                                                            : e->GetOwnersCount();
            auto* item = new QTreeWidgetItem(QStringList{e->GetName(), QString::number(entity ? entity->GetCount() : 0),
                                                         QString::number(owners)});
            item->setData(0, HandleRole, framework::HandleOf(e));
            list_->addTopLevelItem(item);
        }
        return;
    }
    // Columns: the property models of the class that the element's class model names as SubClass.
    framework::TRegisterClassModel* model = ClassModel(&element->ClassInfo());
    const framework::TClassRef sub = model ? framework::FindElementClass(model->GetPropertyAsString(QStringLiteral("SubClass"))) : nullptr;
    if (sub != columnsClass_ || columns_.isEmpty()) {
        columnsClass_ = sub;
        columns_.clear();
        QStringList headers{QStringLiteral("Name")};
        if (framework::TRegisterClassModel* subModel = ClassModel(sub))
            for (int i = 0; i < subModel->GetPropertyModels()->GetCount(); ++i) {
                TElement* pm = subModel->GetPropertyModels()->GetElement(i);
                columns_ << pm->GetName();
                headers << pm->GetPropertyAsString(QStringLiteral("Value"));
            }
        list_->setHeaderLabels(headers);
    }
    for (TElement* e : Children(element)) {
        QStringList cells{e->GetName()};
        for (const QString& property : columns_)
            cells << e->GetPropertyAsString(property);
        auto* item = new QTreeWidgetItem(cells);
        item->setData(0, HandleRole, framework::HandleOf(e));
        item->setIcon(0, ImageOf(e));
        list_->addTopLevelItem(item);
    }
}

void TExplorerForm::SetListHidden(bool hidden)
{
    if (hidden == listHidden_)
        return;
    listHidden_ = hidden;
    ShowListStyle();
    if (!hidden) {
        tree_->setMinimumWidth(50);
        FillList(Selected());
    }
}

void TExplorerForm::SetListStyle(TListStyle style)
{
    style_ = style;
    if (QAbstractButton* button = styleButtons_.value(int(style)); button && !button->isChecked())
        button->setChecked(true);
    ShowListStyle();
}

void TExplorerForm::ShowListStyle()
{
    list_->setVisible(!listHidden_ && style_ == TListStyle::Report);
    icons_->setVisible(!listHidden_ && style_ != TListStyle::Report);
    icons_->setViewMode(style_ == TListStyle::Icons ? QListView::IconMode : QListView::ListMode);
    icons_->setFlow(style_ == TListStyle::Icons ? QListView::LeftToRight : QListView::TopToBottom);
    icons_->setWrapping(style_ == TListStyle::Icons);
}

void TExplorerForm::MirrorList()
{
    icons_->clear();
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* from = list_->topLevelItem(i);
        auto* item = new QListWidgetItem(from->icon(0), from->text(0));
        item->setData(HandleRole, from->data(0, HandleRole));
        icons_->addItem(item);
    }
}

void TExplorerForm::Request(qint32 code)
{
    TElement* element = Selected();
    TExplorer* tool = tool_.Get();
    if (!element || !tool)
        return;
    TWCSWorld* world = World();
    TElement* receiver = code == 71 || !world ? nullptr : static_cast<TElement*>(world->GetMainTool());
    tool->PostMsg(code, receiver, element);
}

void TExplorerForm::ToggleWatches()
{
    if (watches_) {
        delete watches_.data();
        return;
    }
    watches_ = new TWatchForm;
    watches_->setAttribute(Qt::WA_DeleteOnClose);
    watches_->SetActiveElement(Selected());
    watches_->show();
}

void TExplorerForm::closeEvent(QCloseEvent* event)
{
    if (TExplorer* tool = tool_.Get())
        tool->PostMsg(2, tool, nullptr);
    delete watches_.data();
    event->accept();
}

// ---- the tool ---------------------------------------------------------------

VARDO_DESCRIBE(TExplorer)
{
    c.Boolean("Modal", &Self::Modal);
    c.Integer("Left", &Self::GetLeft, &Self::SetLeft).NotStored();
    c.Integer("Top", &Self::GetTop, &Self::SetTop).NotStored();
    c.Integer("Width", &Self::GetWidth, &Self::SetWidth).NotStored();
    c.Integer("Height", &Self::GetHeight, &Self::SetHeight).NotStored();
    c.String("Caption", &Self::GetCaption, &Self::SetCaption).NotStored();
    c.Boolean("ShowOwners", &Self::ShowOwners);
    c.Boolean("DontShowList", &Self::DontShowList);
}

TExplorer::~TExplorer()
{
    if (TExplorerForm* form = form_.data()) {
        form_ = nullptr;
        delete form;
    }
}

TExplorerForm* TExplorer::GetForm()
{
    if (!form_)
        form_ = new TExplorerForm(this);
    return form_.data();
}

qint32 TExplorer::GetLeft() { return GetForm()->x(); }
qint32 TExplorer::GetTop() { return GetForm()->y(); }
qint32 TExplorer::GetWidth() { return GetForm()->width(); }
qint32 TExplorer::GetHeight() { return GetForm()->height(); }
void TExplorer::SetLeft(qint32 v) { GetForm()->move(v, GetForm()->y()); }
void TExplorer::SetTop(qint32 v) { GetForm()->move(GetForm()->x(), v); }
void TExplorer::SetWidth(qint32 v) { GetForm()->resize(v, GetForm()->height()); }
void TExplorer::SetHeight(qint32 v) { GetForm()->resize(GetForm()->width(), v); }
QString TExplorer::GetCaption() { return GetForm()->windowTitle(); }
void TExplorer::SetCaption(const QString& caption) { GetForm()->setWindowTitle(caption); }

void TExplorer::DoIt()
{
    inherited::DoIt();
    if (!Input())
        return;
    TExplorerForm* form = GetForm();
    form->SetOwnersMode(ShowOwners);
    form->SetListHidden(DontShowList);
    form->SetRoot(Input());
    if (Modal) {
        form->setWindowModality(Qt::ApplicationModal);
        form->show();
    } else {
        form->show();
    }
}

void RegisterExplorerClasses()
{
    framework::RegisterElementClass(TExplorer::StaticClass());
    RegisterWindowTool(&TExplorer::StaticClass());
}

} // namespace script

#include "script/explorer/propertyeditor.h"

namespace script {

void InstallExplorerAndPropertyEditor()
{
    RegisterExplorerClasses();
    RegisterPropertyEditorClasses();
    TMainTool::SetExplorerFactory([] { return new TExplorer; });
    TMainTool::SetPropertyEditorFactory([] { return new TObjectPropertyEditor; });
}

} // namespace script
