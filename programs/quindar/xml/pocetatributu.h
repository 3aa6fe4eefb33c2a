#pragma once
// The bound on the attributes of one start tag, kept before the parser
// sees the bytes: the parser checks each attribute against all earlier
// ones of its tag, so a tag of some hundred thousand attributes would keep
// it busy for minutes. The markup is followed byte by byte (start and end
// tags, quoted values, comments, processing instructions, CDATA sections
// and the document type with its internal subset); each "=" of a start tag
// outside its values is one attribute. NUL bytes are passed over, so the
// markup of a UTF-16 file is followed too.
#include <QByteArray>

namespace quindar {

class TMezAtributu {
public:
    // The format's elements have a few dozen attributes at most.
    static constexpr int kNejvice = 1000;

    explicit TMezAtributu(int nejvice = kNejvice) : nejvice_(nejvice) {}

    // Follows the next bytes of the file; false once a start tag holds more
    // attributes than the bound (and on every later call).
    bool Projdi(const QByteArray& data);
    // The tag that broke the bound: its name and the line it stands on.
    const QByteArray& Prvek() const { return jmeno_; }
    int Radek() const { return radek_; }

private:
    enum class TStav {
        Text,
        Otevreno,      // after "<"
        Vykricnik,     // after "<!": a comment, a CDATA section or a declaration
        Komentar,
        CData,
        Instrukce,
        Deklarace,     // a declaration, the document type with its subset
        KoncovaZnacka,
        JmenoZnacky,
        Znacka,        // a start tag between its attributes
        Hodnota,       // a quoted value of a start tag
    };
    bool Znak(char c);

    int nejvice_;
    TStav stav_ = TStav::Text;
    TStav poKomentari_ = TStav::Text; // where a comment or an instruction returns
    QByteArray uvod_;                 // what followed "<!" so far
    QByteArray jmeno_;
    char predchozi_[2] = {0, 0};      // the two bytes before the current one
    char uvozovka_ = 0;               // the quote of the value (a declaration's too)
    int hloubka_ = 0;                 // brackets of the internal subset
    int atributu_ = 0;
    int radek_ = 1;
    bool prekroceno_ = false;
};

} // namespace quindar
