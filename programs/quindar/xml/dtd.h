#pragma once
// The DTD template reader: for an element name, its attributes and child
// elements in template order. The templates keep each declaration on one
// line: "<!ELEMENT name (child, child*, ...)>" or "... EMPTY>" in the first
// column, then the element's "<!ATTLIST name attribute ...>" lines, one
// attribute a line. A child may end in "*" or "+"; no other mark is
// understood. The template is read once when opened and each element's
// lists are kept after its first lookup.
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace quindar {

class TDTDelement {
public:
    // Messages ("Soubor X neexistuje !", "Nenalezen element X", "Chybný
    // element X") go here; by default to the user.
    explicit TDTDelement(std::function<void(const QString&)> hlaseni = {});

    // Reads the template; false (after the message) when it cannot be read,
    // and every lookup then finds nothing.
    bool OtevriDTD(const QString& soubor);
    bool Otevreno() const { return otevreno_; }
    // Fills the two lists for that element (name compared without regard to
    // case); both empty, after the message, when it is not declared or its
    // content is neither a parenthesised list nor EMPTY. Each message is
    // given once per element.
    void NajdiElement(const QString& jmeno);
    const QStringList& Atributy() const { return aktualni_->Atributy; }
    const QStringList& Potomci() const { return aktualni_->Potomci; }

    // One token of a declaration line from a 1-based position: blanks and
    // commas skipped; "(" alone; otherwise up to a blank, ")", ",", ">" or
    // the line's end; at ")" or ">" the token is empty and the position
    // stays.
    static QString CtiSlovo(const QString& radek, int& pozice);

private:
    struct TPrvek {
        QStringList Atributy;
        QStringList Potomci;
    };
    TPrvek Rozeber(const QString& jmeno);
    void Hlas(const QString& text);

    std::function<void(const QString&)> hlaseni_;
    bool otevreno_ = false;
    QStringList radky_;
    // Upper-cased name of an element → the line of its first declaration.
    QHash<QString, int> deklarace_;
    QHash<QString, TPrvek> prvky_;
    TPrvek prazdny_;
    const TPrvek* aktualni_ = &prazdny_;
};

} // namespace quindar
