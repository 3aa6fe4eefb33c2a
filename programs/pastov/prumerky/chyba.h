#pragma once
// The failures of the caliper imports, with the message for the user.
#include <QString>

#include <stdexcept>

namespace pastov::prumerky {

class EPrumerka : public std::runtime_error {
public:
    explicit EPrumerka(const QString& zprava) : std::runtime_error(zprava.toStdString()), zprava_(zprava) {}
    const QString& Zprava() const { return zprava_; }

private:
    QString zprava_;
};

} // namespace pastov::prumerky
