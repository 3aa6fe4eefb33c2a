#pragma once
// Organisational levels, forest managers and owners of a stand (owners.cpp).
namespace forest {

// Installs the topic's readers, writers and operations.
void InstallOwners();

} // namespace forest
