/*
 * Fills three property grids from one object's class information and turns double clicks in them
 * into writes, nested editors or a data viewer. A double click does not act at once: TFProp posts
 * it as text to its tool, HandleMessage parses it and CellChosen acts on it, then usually refills
 * the grids. The window and the tool reach each other through weak pointers, because either may go
 * first. DoIt has to run before FillGrids or CellChosen can do anything, since it sets the edited
 * object, its property reader and the framework base.
 */
#include "script/explorer/propertyeditor.h"

#include "framework/kernel/classes.h"
#include "framework/kernel/entity.h"
#include "framework/kernel/propaccess.h"
#include "platform/ui/interaction.h"
#include "script/dataview/viewdata.h"
#include "script/kem/kemnodes.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace script {

using framework::TElement;
using framework::TPersistent;

namespace {
TTabulkaObjektu& TabulkaObjektu()
{
    // Built at the first call and empty until SetTableOfObject installs an answer, so CellChosen
    // tests the function before it calls it.
    static TTabulkaObjektu tabulka;
    return tabulka;
}
} // namespace

void SetTableOfObject(TTabulkaObjektu tabulka) { TabulkaObjektu() = std::move(tabulka); }

TFProp::TFProp(TObjectPropertyEditor* tool) : tool_(tool), className_(new QLabel), pages_(new QTabWidget)
{
    setWindowTitle(QStringLiteral("Properties"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* top = new QHBoxLayout;
    top->addWidget(className_, 1);
    const std::pair<const char*, qint32> buttons[] = {{"Zobraz", 30}, {"Model", 36}, {"Vlastníci", 37}};
    for (const auto& [text, code] : buttons) {
        auto* b = new QPushButton(QString::fromUtf8(text));
        const qint32 c = code;
        // The tool and its object are looked up again at each click, as both may be gone by then.
        // The Is test guards the cast: for an object that is no element the buttons do nothing.
        connect(b, &QPushButton::clicked, this, [this, c] {
            TObjectPropertyEditor* t = tool_.Get();
            if (t && t->Edited() && t->Edited()->Is<TElement>())
                t->PostMsg(c, nullptr, static_cast<TElement*>(t->Edited()));
        });
        top->addWidget(b);
    }
    // The order must match ElementPage, PropertyPage and MethodPage, because Grid takes those
    // values as tab indexes.
    for (const char* caption : {"El.vlastnosti", "Vlastnosti", "Metody"}) {
        auto* grid = new QTableWidget(0, 2);
        grid->horizontalHeader()->hide();
        grid->verticalHeader()->hide();
        grid->setColumnWidth(0, 151);
        grid->setColumnWidth(1, 145);
        // Only a move to a value cell changes SelRow. A move to the name column, or to no cell
        // (column -1), keeps the last row.
        connect(grid, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
            if (column > 0)
                SelRow = row;
        });
        connect(grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
            if (TObjectPropertyEditor* t = tool_.Get()) {
                auto* m = new framework::TVardoTextMessage;
                m->SetMessage(GridDoubleClick);
                m->SetSender(t);
                m->SetReceiver(t);
                // Column first, then row, as HandleMessage reads them: the value cell of row 4 is
                // sent as "1,4".
                m->SetText(QStringLiteral("%1,%2").arg(column).arg(row));
                m->Post();
            }
        });
        pages_->addTab(grid, QString::fromUtf8(caption));
    }
    pages_->setCurrentIndex(TObjectPropertyEditor::PropertyPage);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pages_);
}

// The cast holds because the constructor adds nothing but QTableWidget pages.
QTableWidget* TFProp::Grid(int page) const { return static_cast<QTableWidget*>(pages_->widget(page)); }

QString TFProp::GetPropName() const
{
    // The row is looked up in the page in front, so SelRow has a meaning only together with the
    // current tab.
    const QTableWidgetItem* item = SelRow > 0 ? Grid(pages_->currentIndex())->item(SelRow, 0) : nullptr;
    return item ? item->text() : QString();
}

QString TFProp::GetPropString() const
{
    const QTableWidgetItem* item = SelRow > 0 ? Grid(pages_->currentIndex())->item(SelRow, 1) : nullptr;
    return item ? item->text() : QString();
}

void TFProp::closeEvent(QCloseEvent* event)
{
    if (TObjectPropertyEditor* t = tool_.Get())
        t->PostMsg(2, t, nullptr);
    // With WA_DeleteOnClose an accepted close also destroys the window, which empties the tool's
    // form_.
    event->accept();
}

VARDO_DESCRIBE(TObjectPropertyEditor)
{
    c.String("Caption", &Self::GetCaption, &Self::SetCaption).NotStored();
    c.Integer("IntegerProp", &Self::IntegerProp);
}

TObjectPropertyEditor::~TObjectPropertyEditor()
{
    if (TFProp* form = form_.data()) {
        form_ = nullptr;
        delete form;
    }
}

TFProp* TObjectPropertyEditor::GetForm()
{
    // A closed window leaves the QPointer null, so the next call builds a new one; reading the
    // caption is enough to do that.
    if (!form_)
        form_ = new TFProp(this);
    return form_.data();
}

QString TObjectPropertyEditor::GetCaption() { return GetForm()->windowTitle(); }
void TObjectPropertyEditor::SetCaption(const QString& caption) { GetForm()->setWindowTitle(caption); }

void TObjectPropertyEditor::DoIt()
{
    inherited::DoIt();
    // A target set by OpenOn or SetTarget goes before Input.
    TPersistent* object = target_.IsSet() ? target_.Get() : Input();
    if (!object)
        return;
    edited_ = object;
    props_.reset(new TInstanceProperties);
    props_->SetInstance(object);
    props_->SetPropName(QStringLiteral("NAME"));
    TFProp* form = GetForm();
    form->ClassLabel()->setText(props_->GetPropString() + QStringLiteral(" : ") + object->ClassName());
    base_ = nullptr;
    if (object->Is<TElement>()) {
        // Ordered from the most derived class to TElement, and the first match wins. With TElement
        // in front every element would stop there, and a TOwnerEntity would lose its own
        // properties from the first page.
        for (framework::TClassRef cls :
             {&framework::TOwnerEntity::StaticClass(), &framework::TNameEntity::StaticClass(),
              &framework::TEntity::StaticClass(), &framework::TOwnerElement::StaticClass(),
              &framework::TNameElement::StaticClass(), &TElement::StaticClass()})
            if (object->InheritsFrom(cls)) {
                base_ = cls;
                break;
            }
    }
    form->Pages()->setTabEnabled(ElementPage, base_ != nullptr);
    if (base_)
        form->Pages()->setTabText(ElementPage, base_->Name());
    FillGrids();
    form->show();
}

void TObjectPropertyEditor::FillGrids()
{
    TPersistent* object = edited_.Get();
    TFProp* form = GetForm();
    if (!object || !props_)
        return;
    // Next free row of each page, indexed by the page constants.
    int rows[3] = {0, 0, 0};
    for (int i = 0; i < props_->GetPropCount(); ++i) {
        props_->SetPropIndex(i);
        const framework::TPropInfo& info = object->ClassInfo().Prop(i);
        QString text;
        try {
            // An object reference is shown as "nil", as the name of an element, or as the class
            // name of any other object.
            if (info.Kind == framework::TTypeKind::tkClass) {
                TPersistent* ref = framework::GetPropObject(object, info.Name);
                text = !ref ? QStringLiteral("nil")
                            : ref->Is<TElement>() ? static_cast<TElement*>(ref)->GetName() : ref->ClassName();
            } else {
                text = props_->GetPropString();
            }
        } catch (const std::exception&) {
            // The first property that fails to read ends the fill; the rows written before it
            // stay.
            platform::Ui().Error(QStringLiteral("Error filling property form (") + info.Name + u')');
            break;
        }
        // The base's properties come first in the index order, so an index below its count belongs
        // to the first page and is also the row there. With a base of 5 properties, index 4 goes
        // to row 4 of that page and index 5 to row 0 of one of the others.
        const int page = base_ && i < base_->PropCount() ? ElementPage
                       : info.Kind == framework::TTypeKind::tkMethod ? MethodPage
                                                                     : PropertyPage;
        QTableWidget* grid = form->Grid(page);
        const int row = page == ElementPage ? i : rows[page];
        ++rows[page];
        // Rows are only ever added. The second test also serves a window rebuilt after a close,
        // whose grids are empty although refill_ is already set.
        if (!refill_ || row >= grid->rowCount())
            grid->setRowCount(std::max(grid->rowCount(), row + 1));
        auto* name = new QTableWidgetItem(info.Name);
        name->setFlags(name->flags() & ~Qt::ItemIsEditable & ~Qt::ItemIsSelectable);
        grid->setItem(row, 0, name);
        grid->setItem(row, 1, new QTableWidgetItem(text));
    }
    refill_ = true;
}

void TObjectPropertyEditor::CellChosen(int column, int row)
{
    TPersistent* object = edited_.Get();
    if (!object)
        return;
    TFProp* form = GetForm();
    if (column == 0) {
        // The class name, then, for an object that stands for a table, its
        // records in the data viewer (modal).
        platform::Ui().Inform(object->ClassName());
        if (platform::db::TTable* table = TabulkaObjektu() ? TabulkaObjektu()(*object) : nullptr) {
            auto* viewer = new TF_ViewData(*table, form); // frees itself when closed
            viewer->exec();
        }
        return;
    }
    // GetPropName and GetPropString read through SelRow, so it must be set before either is
    // called.
    form->SelRow = row;
    const QString name = form->GetPropName();
    props_->SetPropName(name);
    const framework::TPropInfo* info = object->ClassInfo().FindPropInfo(name);
    if (info && info->Kind == framework::TTypeKind::tkClass) {
        if (TPersistent* ref = framework::GetPropObject(object, name))
            OpenOn(ref);
    } else if (info) {
        props_->SetPropString(form->GetPropString());
    }
    // Reads everything back, so the cells show what the object now reports, not what was typed.
    FillGrids();
}

void TObjectPropertyEditor::HandleMessage(framework::TVardoMessage*& message, bool& handled)
{
    inherited::HandleMessage(message, handled);
    if (handled || !message || message->Message() != GridDoubleClick)
        return;
    // A message with this code but without text is still marked handled. A missing or non-numeric
    // part of the text reads as 0.
    if (auto* t = dynamic_cast<framework::TVardoTextMessage*>(message)) {
        const QStringList cell = t->GetText().split(u',');
        CellChosen(cell.value(0).toInt(), cell.value(1).toInt());
    }
    handled = true;
}

void TObjectPropertyEditor::ToolClosed(framework::TVardoMessage*& message, bool& handled)
{
    inherited::ToolClosed(message, handled);
}

TObjectPropertyEditor* TObjectPropertyEditor::OpenOn(TPersistent* object)
{
    auto* editor = new TObjectPropertyEditor;
    editor->SetTarget(object);
    editor->DoIt();
    // An editor without owner goes with its window.
    if (TFProp* form = editor->form_.data())
        QObject::connect(form, &QObject::destroyed, [h = framework::HandleOf(editor)] {
            // The handle is resolved when the window dies, since the editor may be gone by then.
            // An editor that has been given an owner meanwhile is left to that owner.
            if (auto* e = static_cast<TObjectPropertyEditor*>(framework::ObjectOfHandle(h)); e && e->HasNoOwner()) {
                e->form_ = nullptr; // being destroyed already
                framework::Free(e);
            }
        });
    return editor;
}

void RegisterPropertyEditorClasses()
{
    framework::RegisterElementClass(TObjectPropertyEditor::StaticClass());
    RegisterWindowTool(&TObjectPropertyEditor::StaticClass());
}

} // namespace script
