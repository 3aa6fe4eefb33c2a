#include "framework/model/componentstream.h"

#include "framework/kernel/application.h"
#include "framework/kernel/classes.h"
#include "framework/model/loadedelements.h"
#include "framework/model/modelfile.h"
#include "framework/model/streamitems.h"
#include "platform/fs/atomicfile.h"
#include "platform/ui/interaction.h"

namespace framework {

VARDO_DESCRIBE(TLoader) {}
VARDO_DESCRIBE(TSaver) {}

namespace {
const QString kDefaultStreamName = QStringLiteral("VARDO.VRD");
} // namespace

TLoader::TLoader() { SetName(kDefaultStreamName); }

void TLoader::DoIt()
{
    TBusyCursor cursor;
    SetOutput(nullptr);
    const QString fileName = OwnName();
    TTaggedReader reader(ReadWholeFile(fileName, QStringLiteral("Chybné jméno streamu : ")));
    TOwned<TQuickEntity> table(new TQuickEntity());
    TLoadedElements made;
    TTaggedStreamReader stream(reader);
    bool complete = false;
    QString className;
    try {
        if (reader.ReadRaw(4) != kComponentMagic)
            throw EBadStream(fileName + QStringLiteral(" ... neznámý typ souboru"));
        reader.ReadListBegin();
        for (;;) {
            if (reader.EndOfList()) {
                reader.ReadListEnd();
                complete = true;
                break;
            }
            className = reader.ReadString();
            TVardoClasses* registry = ObjectClasses();
            TClassRef cls = registry ? registry->FindClassRef(className) : nullptr;
            if (!cls) {
                platform::Ui().Error(QStringLiteral("Neregistrovaný element: ") + className);
                break;
            }
            TPersistent* object = cls->CreateBare();
            auto* element = dynamic_cast<TElement*>(object);
            if (!element) {
                Free(object);
                platform::Ui().Error(QStringLiteral("Chyba při čtení elementu: ") + className);
                break;
            }
            made.Append(element);
            element->LoadFromReader(stream, *table);
            table->SetNextElement(element);
        }
    } catch (const EBadStream&) {
        table->ClearList();
        made.ReleaseUnreachable(nullptr);
        throw;
    } catch (const std::exception&) {
        platform::Ui().Error(QStringLiteral("Chyba při čtení elementu: ") + className);
    }
    TElement* root = complete ? made.Last() : nullptr;
    table->ClearList();
    made.ReleaseUnreachable(root);
    SetOutput(root);
}

TSaver::TSaver() { SetName(kDefaultStreamName); }

bool TSaver::QGoInside(TElement* element) { return element->AsEntity() != nullptr; }

void TSaver::DoIt()
{
    TBusyCursor cursor;
    const QString fileName = OwnName();
    if (fileName.isEmpty())
        throw EBadStreamName(QStringLiteral("Chybné jméno streamu : ") + fileName + QStringLiteral(" !"));
    if (!Input()) {
        SetError(1);
        throw EModelSaveError(QStringLiteral("Soubor ") + fileName +
                              QStringLiteral(" nebyl uložen: není zadán element k uložení."));
    }
    TTaggedWriter out;
    TTaggedStreamWriter writer(out);
    writer_ = &writer;
    counter_ = 0;
    failure_.clear();
    SetError(0);
    out.WriteRaw(QByteArray(kComponentMagic));
    out.WriteListBegin();
    try {
        TRecursor::DoIt();
    } catch (...) {
        writer_ = nullptr;
        throw;
    }
    writer_ = nullptr;
    out.WriteListEnd();
    if (!failure_.isEmpty()) {
        SetError(1);
        throw EModelSaveError(QStringLiteral("Soubor ") + fileName + QStringLiteral(" nebyl uložen: ") + failure_);
    }
    try {
        platform::WriteFileAtomically(fileName, out.Bytes());
    } catch (const platform::FileError& error) {
        SetError(1);
        throw EModelSaveError(QString::fromUtf8(error.what()));
    }
}

void TSaver::Process(TElement* element)
{
    if (!element || !failure_.isEmpty() || element->ID() > CurrentMark())
        return;
    element->SetID(counter_++);
    try {
        element->SaveToWriter(*writer_);
    } catch (const std::exception& error) {
        failure_ = QStringLiteral("%1 \"%2\": %3").arg(element->ClassName(), element->Name(), MessageOf(error));
        PostTextMsg(msg::ErrorText, failure_, nullptr);
    }
}

} // namespace framework
