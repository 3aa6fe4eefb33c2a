/*
 * Carries numbers between a table column and an element's property as a qint64 or a double instead
 * of through text. Loading runs CisloPole and then HodnotaProVlastnost; saving runs
 * CisloVlastnosti and then UlozCislo. A step that cannot match what the text would give answers
 * nullopt or false, so the caller can chain the steps and turn to the text at the first refusal.
 * Doubles pass through GeneralFormValue, and whole numbers bound for a double must stay below
 * 2^53. No state is kept between calls.
 */
#include "storage/paradox98/cislasloupcu.h"

#include "framework/kernel/propaccess.h"
#include "platform/db/field.h"
#include "platform/db/rowvalues.h"
#include "platform/text/numbers.h"

#include <cmath>
#include <limits>

namespace storage {

namespace {

using framework::TPropValue;
using framework::TTypeKind;

// Whole numbers up to this read from their text and from a double exactly.
constexpr double kPresneCele = 9007199254740992.0; // 2^53

// NaN fails both comparisons and so counts as out of range.
bool VRozsahuInt32(double x)
{
    return x >= double(std::numeric_limits<qint32>::min()) && x <= double(std::numeric_limits<qint32>::max());
}

// A whole number for an integer property: a 32-bit property reads its
// text only within its range, a 64-bit one as far as a double is exact.
std::optional<TPropValue> CeleProVlastnost(double x, TTypeKind kind)
{
    if (x != std::trunc(x))
        return std::nullopt;
    // The range test has to come before the cast: infinity equals its own trunc and gets past the
    // test above, and converting it to qint64 would be undefined. For example, 3000000000 is
    // refused for tkInteger but passes for tkInt64.
    if (kind == TTypeKind::tkInteger ? !VRozsahuInt32(x) : std::fabs(x) >= kPresneCele)
        return std::nullopt;
    return TPropValue(qint64(x));
}

} // namespace

// Integer columns are read here without a null test; the callers in compartment.cpp check IsNull
// first.
std::optional<TPropValue> CisloPole(const platform::db::TField& pole, const platform::db::TRowValues& radek)
{
    using platform::db::TFieldType;
    switch (pole.DataType()) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftAutoInc: return TPropValue(radek.Integer(pole.Index()));
    case TFieldType::ftFloat:
        // (a float column's values are doubles)
        if (const std::optional<double> x = radek.Number(pole.Index()))
            if (const std::optional<double> y = platform::GeneralFormValue(*x))
                return TPropValue(*y);
        return std::nullopt;
    default: return std::nullopt;
    }
}

std::optional<TPropValue> CisloVlastnosti(framework::TPersistent& prvek, const framework::TPropInfo& info)
{
    if (info.Kind != TTypeKind::tkFloat && info.Kind != TTypeKind::tkInteger && info.Kind != TTypeKind::tkInt64)
        return std::nullopt;
    TPropValue hodnota;
    try {
        hodnota = framework::GetPropValue(prvek, info);
    } catch (...) {
        return std::nullopt;
    }
    switch (info.Kind) {
    case TTypeKind::tkFloat:
        if (const double* x = std::get_if<double>(&hodnota))
            if (const std::optional<double> y = platform::GeneralFormValue(*x))
                return TPropValue(*y);
        return std::nullopt;
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64:
        // Strictly below the limit: 2^53 + 1 converts to the double 2^53, so at the limit itself
        // two whole numbers would look alike.
        if (const qint64* n = std::get_if<qint64>(&hodnota); n && std::fabs(double(*n)) < kPresneCele)
            return TPropValue(*n);
        return std::nullopt;
    default: return std::nullopt;
    }
}

// An integer column takes only a qint64; a double is refused even when it is whole, such as 5.0.
// ftAutoInc ends in the default branch, so CisloPole reads such a column but nothing is stored in
// it here.
bool UlozCislo(platform::db::TField& pole, const TPropValue& cislo)
{
    using platform::db::TFieldType;
    const qint64* cele = std::get_if<qint64>(&cislo);
    const double* realne = std::get_if<double>(&cislo);
    switch (pole.DataType()) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
        if (!cele)
            return false;
        pole.SetAsInteger(*cele);
        return true;
    case TFieldType::ftFloat:
        if (cele && std::fabs(double(*cele)) < kPresneCele) {
            pole.SetAsFloat(double(*cele));
            return true;
        }
        if (const std::optional<double> x = realne ? platform::GeneralFormValue(*realne) : std::nullopt) {
            pole.SetAsFloat(*x);
            return true;
        }
        return false;
    default: return false;
    }
}

std::optional<TPropValue> HodnotaProVlastnost(const TPropValue& cislo, const framework::TPropInfo& info)
{
    const qint64* cele = std::get_if<qint64>(&cislo);
    const double* realne = std::get_if<double>(&cislo);
    if (!cele && !realne)
        return std::nullopt;
    switch (info.Kind) {
    case TTypeKind::tkFloat:
        if (cele)
            return std::fabs(double(*cele)) < kPresneCele ? std::optional<TPropValue>(double(*cele)) : std::nullopt;
        if (const std::optional<double> x = platform::GeneralFormValue(*realne))
            return TPropValue(*x);
        return std::nullopt;
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64:
        if (cele)
            return CeleProVlastnost(double(*cele), info.Kind);
        // A double's text is a plain whole number when it is one and
        // below 10^15 (its general form then has no exponent).
        if (const std::optional<double> x = platform::GeneralFormValue(*realne); x && std::fabs(*x) < 1e15)
            return CeleProVlastnost(*x, info.Kind);
        return std::nullopt;
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
        // No 2^53 limit applies, because the digits come from the qint64 itself and never pass
        // through a double.
        if (cele)
            return TPropValue(QString::number(*cele));
        return std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace storage
