#pragma once
// Conversion of whole texts between QString and the single-byte code pages
// the suite's files use: Windows-1250 (tables, INI files, XML) and DOS 852
// (management-set text files, exchange files).
//
// Decoding never fails: a byte that the code page leaves undefined decodes to
// the Unicode control character of the same value (U+0080..U+009F range or
// the byte's own value), so bytes -> text -> bytes is lossless.
// Encoding replaces a character the code page cannot hold by '?'.
#include <QByteArray>
#include <QString>

namespace platform {

enum class CodePage { Windows1250, Dos852 };

QString Decode(const QByteArray& bytes, CodePage page);
// The same of `size` bytes at `data`.
QString Decode(const char* data, qsizetype size, CodePage page);
QByteArray Encode(const QString& text, CodePage page);
// The text's characters, as Encode writes them, into `out` (as many as
// its size holds); answers how many it wrote.
qsizetype EncodeInto(QStringView text, CodePage page, char* out, qsizetype size);

inline QString FromCp1250(const QByteArray& b) { return Decode(b, CodePage::Windows1250); }
inline QByteArray ToCp1250(const QString& s) { return Encode(s, CodePage::Windows1250); }
inline QString FromCp852(const QByteArray& b) { return Decode(b, CodePage::Dos852); }
inline QByteArray ToCp852(const QString& s) { return Encode(s, CodePage::Dos852); }

// One character; false when the code page cannot hold it.
bool EncodeChar(QChar c, CodePage page, char* out);
QChar DecodeChar(unsigned char byte, CodePage page);

} // namespace platform
