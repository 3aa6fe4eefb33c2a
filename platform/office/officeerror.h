#pragma once
#include <stdexcept>

namespace platform::office {

// A failed office-file operation (load, save, a damaged or refused file);
// what() is a Czech message naming the file where there is one.
class TOfficeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform::office
