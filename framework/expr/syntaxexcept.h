#pragma once
// The error of the expression language: a message and the 1-based character
// position in the text being parsed.
#include "framework/kernel/errors.h"

namespace framework {

class SyntaxExcept : public Exception {
public:
    SyntaxExcept(const QString& message, int position) : Exception(message), position_(position) {}
    int Position() const { return position_; }

private:
    int position_;
};

} // namespace framework
