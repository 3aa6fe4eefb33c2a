#pragma once
// The input filter of the XML reader: files of the earlier writer hold a
// bare "&" (in owner numbers); an "&" that begins no reference (&name; or
// &#digits; or &#xhex;) is passed on as "&amp;", so it reads as the
// character. A reference split between two reads is told apart by keeping
// the open end for the next one.
#include <QByteArray>

namespace quindar {

class TFiltrAmpersandu {
public:
    // The bytes of the next read, filtered; `konec` marks the last read
    // (nothing is then kept back).
    QByteArray Filtruj(const QByteArray& data, bool konec);

private:
    QByteArray zbytek_;
};

} // namespace quindar
