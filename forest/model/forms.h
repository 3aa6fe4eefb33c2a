#pragma once
// Exchange, book and integer forms of storey, species and unit values (forms.cpp).
namespace forest {

// Installs the topic's readers and writers.
void InstallForms();

} // namespace forest
