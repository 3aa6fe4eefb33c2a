/*
 * Turns error codes into Czech messages and builds the exceptions that carry them. The
 * constructors look the text up once, when the error is raised, so handlers only read stored
 * strings.
 */
#include "script/kem/kemerrors.h"

#include <array>

namespace script {

namespace {

// The position in the table is the error code, so inserting or removing a text would shift the
// meaning of the codes after it.
const std::array<const char*, 17> runTimeTexts = {
    "",
    "Nevyčíslitelný výraz",
    "Nevyjádřitelná proměnná",
    "Typová neshoda",
    "Objekt není TElement",
    "Špatné jméno property",
    "Prvek neexistuje",
    "Přiřazení nelze provést",
    "Input musí být prvek nikoliv hodnota",
    "Není zadaný žádný nástroj",
    "Není boolean",
    "Není ordinární typ",
    "Vnitřní chyba",
    "Špatný typ pro case",
    "Objekt není TEntity",
    "Nepoužitelný typ property",
    "Příliš dlouhý řetězec",
};

const std::array<const char*, 23> compileTexts = {
    "",
    "Očekávám ",
    "Zde nesmí být ",
    "Chyba v syntaxi",
    "Není povoleno použití proměnné volané odkazem",
    "Příliš mnoho proměnných",
    "Není ordinální typ",
    "Nepovolený typ",
    "Typová neshoda",
    "Nedává ukazatel na prvek",
    "Neznámý typ",
    "Proměnná již existuje",
    "Properta již byla zadána",
    "Neznámý nástroj",
    "Properta neexistuje",
    "Neznámý identifikátor",
    "Neuzavřený řetězec",
    "Neočekávaný konec souboru",
    "Příliš mnoho parametrů",
    "Kolize mezi NameDivider a OwnerDivider",
    "Tento znak není povolen: ",
    "Identifikátor byl již použit",
    "Příliš hluboké vnoření",
};

template <size_t N>
QString TextOf(const std::array<const char*, N>& table, int code)
{
    // Code 0, a negative code and a code past the table give an empty string instead of a read
    // outside the array.
    return code > 0 && size_t(code) < N ? QString::fromUtf8(table[size_t(code)]) : QString();
}

} // namespace

QString RunTimeErrorText(int code) { return TextOf(runTimeTexts, code); }
QString CompileErrorText(int code) { return TextOf(compileTexts, code); }

TLangError::TLangError(int code) : TLangError(code, RunTimeErrorText(code)) {}

// The bytes come from the member message_, because the parameter has been moved from. They are
// stored since what() returns a pointer into them.
TLangError::TLangError(int code, QString message)
    : code_(code), message_(std::move(message)), utf8_(message_.toUtf8())
{
}

// The argument completes the table text: code 1 with "celé číslo" reads "Očekávám celé číslo".
TCompilerError::TCompilerError(int code, const QString& argument, int column, int line)
    : TLangError(code, CompileErrorText(code) + argument), argument_(argument), column_(column), sourceLine_(line)
{
}

} // namespace script
