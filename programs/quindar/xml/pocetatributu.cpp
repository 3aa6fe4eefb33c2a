/*
 * Znak is a state machine over the markup, and Projdi feeds it one byte at a time, doing what is
 * common to all states: skipping NULs, counting lines and keeping the last two bytes. When a byte
 * that ends one state also matters to the next, Znak changes stav_ and calls itself with the same
 * byte. The whole state lives in members, so the input may be cut at any byte, and one object
 * follows one file from its start.
 */
#include "programs/quindar/xml/pocetatributu.h"

namespace quindar {

namespace {

// The longest tag name kept for the message.
constexpr qsizetype kNejdelsiJmeno = 64;

bool ZacinaJmeno(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || static_cast<unsigned char>(c) >= 0x80;
}

bool JeMezera(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

} // namespace

bool TMezAtributu::Projdi(const QByteArray& data)
{
    for (const char c : data) {
        if (prekroceno_)
            return false;
        // Skipped before the history is shifted, so in UTF-16 the two hyphens of "-->" still count
        // as neighbours.
        if (c == '\0')
            continue;
        if (c == '\n')
            ++radek_;
        if (!Znak(c))
            prekroceno_ = true;
        // Shifted after Znak, which needs the two bytes before c.
        predchozi_[0] = predchozi_[1];
        predchozi_[1] = c;
    }
    return !prekroceno_;
}

bool TMezAtributu::Znak(char c)
{
    switch (stav_) {
    case TStav::Text:
        if (c == '<') {
            poKomentari_ = TStav::Text;
            stav_ = TStav::Otevreno;
        }
        break;
    case TStav::Otevreno:
        if (c == '!') {
            uvod_.clear();
            stav_ = TStav::Vykricnik;
        } else if (c == '?') {
            // "!" and "?" are tested before the subset check, since comments and instructions may
            // stand inside the subset too; a name there must not open a start tag.
            stav_ = TStav::Instrukce;
        } else if (poKomentari_ == TStav::Deklarace) {
            // A declaration inside the internal subset.
            stav_ = TStav::Deklarace;
            return Znak(c);
        } else if (c == '/') {
            stav_ = TStav::KoncovaZnacka;
        } else if (ZacinaJmeno(c)) {
            jmeno_ = QByteArray(1, c);
            atributu_ = 0;
            stav_ = TStav::JmenoZnacky;
        } else {
            stav_ = TStav::Text; // no markup: the parser names it
            return Znak(c);
        }
        break;
    case TStav::Vykricnik: {
        uvod_ += c;
        static const QByteArray komentar("--"), cdata("[CDATA[");
        if (uvod_ == komentar) {
            // Projdi then shifts this 0 into predchozi_[0], so one hyphen is left in the history.
            predchozi_[1] = 0; // "<!-->" does not end it
            stav_ = TStav::Komentar;
        } else if (uvod_ == cdata) {
            stav_ = TStav::CData;
        } else if (!komentar.startsWith(uvod_) && !cdata.startsWith(uvod_)) {
            // A declaration nested in the subset keeps the depth: in "<!DOCTYPE A [ <!ENTITY" it
            // is 1, so the ">" of the entity does not end the document type.
            if (poKomentari_ == TStav::Text) {
                hloubka_ = 0;
                uvozovka_ = 0;
            }
            stav_ = TStav::Deklarace;
            // The bytes held back while the kind was open are replayed, so their brackets and
            // quotes count: "<![I" gives "[I" and raises the depth to 1.
            const QByteArray znaky = uvod_;
            for (const char z : znaky)
                Znak(z);
        }
        break;
    }
    case TStav::Komentar:
        if (c == '>' && predchozi_[0] == '-' && predchozi_[1] == '-')
            stav_ = poKomentari_;
        break;
    case TStav::CData:
        if (c == '>' && predchozi_[0] == ']' && predchozi_[1] == ']')
            stav_ = TStav::Text;
        break;
    case TStav::Instrukce:
        if (c == '>' && predchozi_[1] == '?')
            stav_ = poKomentari_;
        break;
    case TStav::Deklarace:
        if (uvozovka_) {
            if (c == uvozovka_)
                uvozovka_ = 0;
        } else if (c == '"' || c == '\'') {
            uvozovka_ = c;
        } else if (c == '[') {
            ++hloubka_;
        } else if (c == ']') {
            hloubka_ = hloubka_ > 0 ? hloubka_ - 1 : 0;
        } else if (c == '>' && hloubka_ == 0) {
            stav_ = TStav::Text;
        } else if (c == '<' && hloubka_ > 0) {
            poKomentari_ = TStav::Deklarace;
            stav_ = TStav::Otevreno;
        }
        break;
    case TStav::KoncovaZnacka:
        if (c == '>')
            stav_ = TStav::Text;
        break;
    case TStav::JmenoZnacky:
        if (JeMezera(c) || c == '/' || c == '>' || c == '=' || c == '"' || c == '\'') {
            stav_ = TStav::Znacka;
            return Znak(c);
        }
        // Longer names are cut in the message, but their bytes are still consumed.
        if (jmeno_.size() < kNejdelsiJmeno)
            jmeno_ += c;
        break;
    case TStav::Znacka:
        if (c == '"' || c == '\'') {
            uvozovka_ = c;
            stav_ = TStav::Hodnota;
        } else if (c == '=') {
            // With a bound of 3 the fourth "=" fails. This is the one place where Znak itself
            // decides on false.
            if (++atributu_ > nejvice_)
                return false;
        } else if (c == '>') {
            stav_ = TStav::Text;
        } else if (c == '<') {
            poKomentari_ = TStav::Text;
            stav_ = TStav::Otevreno;
        }
        break;
    case TStav::Hodnota:
        if (c == uvozovka_)
            stav_ = TStav::Znacka;
        break;
    }
    return true;
}

} // namespace quindar
