// The top-level report: the Czech message of any exception and exit code 1.
#include "platform/cli/guard.h"

#include "platform/db/types.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace {

using platform::cli::ErrorMessage;

// Throws and catches in one place, since ErrorMessage needs an exception_ptr and current_exception
// gives one only while the exception is being handled.
template <class F>
QString MessageOf(F thrower)
{
    try {
        thrower();
    } catch (...) {
        return ErrorMessage(std::current_exception());
    }
    // Reached when nothing was thrown; the empty text then fails against the messages expected
    // below.
    return {};
}

TEST(TopLevelGuard, EveryExceptionGivesACzechMessage)
{
    using platform::db::EDatabaseError;
    EXPECT_EQ(MessageOf([] { throw EDatabaseError(QStringLiteral("Tabulka DILEC nemá index.")); }),
              QStringLiteral("Tabulka DILEC nemá index."));
    EXPECT_EQ(MessageOf([] { throw std::runtime_error("Soubor nelze číst."); }), QStringLiteral("Soubor nelze číst."));
    EXPECT_EQ(MessageOf([] { throw std::bad_alloc(); }), QStringLiteral("Nedostatek paměti."));
    EXPECT_EQ(MessageOf([] { platform::db::Abort(); }), QStringLiteral("Operace byla přerušena."));
    // An int is no std::exception, so this reaches the catch-all branch.
    EXPECT_EQ(MessageOf([] { throw 42; }), QStringLiteral("Neočekávaná chyba programu."));
    // An empty what() falls back to the same general text instead of a blank report.
    EXPECT_EQ(MessageOf([] { throw std::runtime_error(""); }), QStringLiteral("Neočekávaná chyba programu."));
}

TEST(TopLevelGuard, AnEscapingExceptionAnswersOneAndAReturnPassesThrough)
{
    EXPECT_EQ(platform::cli::RunReportingErrors([] { return 3; }), 3);
    testing::internal::CaptureStderr();
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which does not fit std::function<int()>.
    const int code = platform::cli::RunReportingErrors([]() -> int {
        throw platform::db::EDatabaseError(QStringLiteral("Tabulka DILEC nemá index."));
    });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(err, "Tabulka DILEC nemá index.\n");
}

} // namespace
