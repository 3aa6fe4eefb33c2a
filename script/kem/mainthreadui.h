#pragma once
// Questions and messages asked from a script thread are shown on the main
// thread: the script waits for the answer with the model lock given up.
namespace script {

// Wraps the interaction in force once; later calls do nothing while the
// wrapper is still installed.
void InstallMainThreadUi();

} // namespace script
