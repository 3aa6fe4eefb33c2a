// A sample plug-in: it registers one element class with the program that
// loads it. It links no framework library of its own: the loading program
// exports its framework, so the class joins that program's registry.
#include "framework/kernel/classes.h"
#include "framework/kernel/element.h"

namespace sampleplugin {

class TUkazkovyPrvek : public framework::TNameElement {
    VARDO_CLASS(TUkazkovyPrvek, TNameElement)
public:
    QString Pozdrav = QStringLiteral("Ahoj z plug-inu");
};

VARDO_DESCRIBE(TUkazkovyPrvek)
{
    c.String("Pozdrav", &Self::Pozdrav);
}

} // namespace sampleplugin

extern "C" Q_DECL_EXPORT void VardoRegisterPlugin()
{
    framework::RegisterElementClass(sampleplugin::TUkazkovyPrvek::StaticClass());
}
