#pragma once
// The code-list names of the entities' coded values (names.cpp).
#include "framework/kernel/element.h"

#include <QString>

namespace forest {

// Installs the topic's readers and operations.
void InstallNames();

// The name that member `vlastnost` of the name table gives for the element;
// empty when the element's class has no such member.
QString NazevZCiselniku(framework::TElement& e, const QString& vlastnost);

} // namespace forest
