#pragma once
// The stand's description lines and the notes of a stand-group text (texts.cpp).
namespace forest {

// Installs the topic's readers and writers.
void InstallTexts();

} // namespace forest
