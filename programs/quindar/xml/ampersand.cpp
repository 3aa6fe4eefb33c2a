/*
 * Rewrites bare ampersands in a byte stream that arrives in pieces. Filtruj joins the kept tail to
 * the new bytes, asks ZacinaOdkaz about each "&" and copies the text between them. While the
 * answer is still open, the bytes from that "&" on wait in zbytek_ for the next call, so the calls
 * must follow the order of the data.
 */
#include "programs/quindar/xml/ampersand.h"

namespace quindar {

namespace {

// The longest reference name that is told apart.
constexpr qsizetype kNejdelsiOdkaz = 64;

bool JeZnakJmena(char c, bool prvni)
{
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up count as name characters, so a multi-byte letter passes without being
    // decoded.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || u >= 0x80)
        return true;
    return !prvni && ((c >= '0' && c <= '9') || c == '.' || c == '-');
}

enum class TOdkaz { Ano, Ne, Nevim };

// Whether the "&" at `i` begins a reference; Nevim when the data end first.
TOdkaz ZacinaOdkaz(const QByteArray& d, qsizetype i)
{
    qsizetype j = i + 1;
    const qsizetype n = d.size();
    const auto konec = [&]() { return j >= n ? TOdkaz::Nevim : TOdkaz::Ne; };
    if (j >= n)
        return TOdkaz::Nevim;
    if (d[j] == '#') {
        ++j;
        if (j >= n)
            return TOdkaz::Nevim;
        const bool hex = d[j] == 'x';
        if (hex)
            ++j;
        const qsizetype zacatek = j;
        while (j < n && j - i <= kNejdelsiOdkaz &&
               ((d[j] >= '0' && d[j] <= '9') || (hex && ((d[j] >= 'a' && d[j] <= 'f') || (d[j] >= 'A' && d[j] <= 'F')))))
            ++j;
        if (j >= n)
            return TOdkaz::Nevim;
        return d[j] == ';' && j > zacatek ? TOdkaz::Ano : konec();
    }
    if (!JeZnakJmena(d[j], true))
        return TOdkaz::Ne;
    // The limit bounds the tail that can be held back: after 65 bytes with no ";" the answer is
    // Ne, not Nevim.
    while (j < n && j - i <= kNejdelsiOdkaz && JeZnakJmena(d[j], false))
        ++j;
    if (j >= n)
        return TOdkaz::Nevim;
    return d[j] == ';' ? TOdkaz::Ano : TOdkaz::Ne;
}

} // namespace

QByteArray TFiltrAmpersandu::Filtruj(const QByteArray& data, bool konec)
{
    QByteArray d = zbytek_ + data;
    zbytek_.clear();
    QByteArray vysledek;
    vysledek.reserve(d.size() + 16);
    qsizetype odkud = 0;
    for (qsizetype i = d.indexOf('&'); i >= 0; i = d.indexOf('&', i + 1)) {
        const TOdkaz odkaz = ZacinaOdkaz(d, i);
        // "A &am" gives "A " and keeps "&am"; with "p; B" next, the whole "&amp; B" is judged.
        if (odkaz == TOdkaz::Nevim && !konec) {
            vysledek += d.mid(odkud, i - odkud);
            zbytek_ = d.mid(i);
            return vysledek;
        }
        vysledek += d.mid(odkud, i - odkud + 1);
        if (odkaz != TOdkaz::Ano)
            vysledek += "amp;";
        odkud = i + 1;
    }
    vysledek += d.mid(odkud);
    return vysledek;
}

} // namespace quindar
