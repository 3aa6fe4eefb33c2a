#pragma once
// Entity operations by name: the operations of the forest entities that
// tools and scripts call by name (sorting the rows of a storey, filling the
// cadastral-area table of a stand, ...). Each topic registers its own
// operations from its install function; a call finds the operation of the
// element's class or of its nearest ancestor that has one of that name.
//
// An operation takes its arguments as texts and answers a text (empty for
// an operation that answers nothing).
#include "framework/kernel/element.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace forest {

using TOperace = std::function<QString(framework::TElement&, const QStringList&)>;

// Registers (or replaces) the operation `name` of class `cls`.
void RegistrujOperaci(framework::TClassRef cls, const QString& name, TOperace operace);

template <class T, class F>
void RegistrujOperaci(const char* name, F f)
{
    RegistrujOperaci(&T::StaticClass(), QString::fromLatin1(name),
                     [f](framework::TElement& e, const QStringList& args) { return f(static_cast<T&>(e), args); });
}

// Whether the element's class (or an ancestor) has the operation.
bool MaOperaci(framework::TElement& element, const QString& name);
// Runs the operation; std::nullopt when the class has none of that name.
std::optional<QString> ZavolejOperaci(framework::TElement& element, const QString& name, const QStringList& args);

} // namespace forest
