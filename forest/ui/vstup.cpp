/*
 * Decides what may be typed into a data-entry cell and what may be stored in it. ZnakPovolen is a
 * coarse test of one key, and TextPovolen judges the whole text, so the second catches what the
 * first lets through: a digit typed into an "A" cell passes as a key but fails as a text. Both
 * work from their arguments alone and keep no state.
 */
#include "forest/ui/vstup.h"

#include "dialogs/utils/texthelpers.h"
#include "framework/kernel/strutils.h"

namespace forest::ui {

namespace {

bool JeCiselny(QChar typ) { return typ == QLatin1Char('I') || typ == QLatin1Char('F'); }

// Counts digits only, so "12," gives 0. With both signs present the comma decides: "1.234,5" gives
// 1.
qsizetype PocetDesetinnych(const QString& text)
{
    const QChar oddelovac = text.contains(QLatin1Char(',')) ? QLatin1Char(',') : QLatin1Char('.');
    const qsizetype pozice = text.indexOf(oddelovac);
    if (pozice < 0)
        return 0;
    qsizetype pocet = 0;
    for (qsizetype i = pozice + 1; i < text.size(); ++i)
        if (text.at(i).isDigit())
            ++pocet;
    return pocet;
}

} // namespace

bool ZnakPovolen(const TOmezeniVstupu& omezeni, QChar znak, qsizetype delkaTextu, qsizetype vybrano)
{
    if (omezeni.PocetZnaku > 0 && delkaTextu - vybrano >= omezeni.PocetZnaku && znak >= QLatin1Char('0'))
        return false;
    if (JeCiselny(omezeni.TypPolozky) && znak > QLatin1Char('9'))
        return false;
    return true;
}

bool TextPovolen(const TOmezeniVstupu& omezeni, const QString& text, bool orezatDelku)
{
    // Trimming here concerns the length only. Below, "I" is checked trimmed in either case, while
    // "A" and "F" see the text with its blanks.
    const qsizetype delka = orezatDelku ? text.trimmed().size() : text.size();
    if (omezeni.PocetZnaku > 0 && delka > omezeni.PocetZnaku)
        return false;
    if (text.isEmpty())
        return true;
    switch (omezeni.TypPolozky.unicode()) {
    case 'I':
        return dialogs::IsDigitText(text.trimmed());
    case 'A':
        return dialogs::IsLetterText(text);
    case 'F':
        if (!framework::IsFloatDotOrComma(text))
            return false;
        return omezeni.DesMista <= 0 || PocetDesetinnych(text) <= omezeni.DesMista;
    default:
        return true;
    }
}

} // namespace forest::ui
