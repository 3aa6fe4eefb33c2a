// A shared library that exports no registration function: no tool package.
extern "C" int VardoNothingToRegister() { return 0; }
