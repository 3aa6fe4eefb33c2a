#pragma once
// The module init function of recursors, selectors and the groupper:
// registers their element classes in the class registry, once.
namespace framework {

void RegisterRecursorClasses();

} // namespace framework
