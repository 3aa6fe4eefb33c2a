#pragma once
// The module init function of the framework kernel: registers its element
// classes in the class registry, once, in a fixed order.
namespace framework {

void RegisterKernelClasses();

} // namespace framework
