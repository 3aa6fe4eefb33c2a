#include "script/kem/kemcompiler.h"
#include "script/kem/tests/kemtestsupport.h"

#include <gtest/gtest.h>

namespace script {
namespace {

TEST(KemThreadPlaceholder, Nothing) {}

} // namespace
} // namespace script
