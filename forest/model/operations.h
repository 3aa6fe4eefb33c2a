#pragma once
// Entity operations by name: the operations of the computed topics (filling
// categories from the code lists, evening out afforestation shares, ...)
// that tools and scripts call on an element by their name. Each topic
// registers its operations from its install function.
#include "framework/kernel/classinfo.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace framework {
class TElement;
}

namespace forest {

// An operation takes its element and the arguments as texts and answers a
// text (empty for an operation that answers nothing).
using TOperace = std::function<QString(framework::TElement& prvek, const QStringList& argumenty)>;

// Registers the operation of the class (and its descendants).
void RegistrujOperaci(framework::TClassRef trida, const QString& jmeno, TOperace operace);

template <class T, class F>
void RegistrujOperaci(const QString& jmeno, F operace)
{
    RegistrujOperaci(&T::StaticClass(), jmeno,
                     [operace](framework::TElement& prvek, const QStringList& argumenty) -> QString {
                         auto zavolej = [&] {
                             if constexpr (std::is_invocable_v<F, T&, const QStringList&>)
                                 return operace(static_cast<T&>(prvek), argumenty);
                             else
                                 return operace(static_cast<T&>(prvek));
                         };
                         if constexpr (std::is_void_v<decltype(zavolej())>) {
                             zavolej();
                             return {};
                         } else {
                             return QString(zavolej());
                         }
                     });
}

// Runs the operation of that name (case ignored) of the element's class or
// its nearest ancestor that has one, its answer in `vysledek` when given;
// false when there is none.
bool ProvedOperaci(framework::TElement& prvek, const QString& jmeno, const QStringList& argumenty = {},
                   QString* vysledek = nullptr);

} // namespace forest
