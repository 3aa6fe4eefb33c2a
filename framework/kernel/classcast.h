#pragma once
// ClassCast: the object as a T when it is one, told by the class
// descriptions. For the hot paths (registers, owner look-ups, rectangles):
// a dynamic_cast that fails walks the object's whole class tree comparing
// type names, the description answers with one array look-up. T must be a
// described class of its own (VARDO_CLASS), derived from the pointer's type.
#include "framework/kernel/persistent.h"

#include <type_traits>

namespace framework {

template <class T, class From>
T* ClassCast(From* object)
{
    static_assert(std::is_same_v<typename T::Self, T>, "ClassCast needs a class with its own description");
    static_assert(std::is_base_of_v<From, T>, "ClassCast only casts down");
    return object && object->template Is<T>() ? static_cast<T*>(object) : nullptr;
}

} // namespace framework
