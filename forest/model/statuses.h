#pragma once
// The special statuses and categories of a stand as flat properties, their
// export form and their order (statuses.cpp).
namespace forest {

// Installs the topic's readers, writers and operations.
void InstallStatuses();

} // namespace forest
