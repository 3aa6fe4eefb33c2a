#include "platform/db/faultpoints.h"

#include "platform/db/types.h"
#include "platform/fs/directories.h"

#include <QCoreApplication>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace platform::db::faults {
namespace {

std::atomic<qint64> pocet{0};
std::atomic<qint64> na{0};
std::atomic<TFault> porucha{TFault::None};

} // namespace

void Arm(TFault f, qint64 naZapisu)
{
    pocet = 0;
    na = naZapisu;
    porucha = f;
}

void Disarm() { Arm(TFault::None, 0); }

qint64 Writes() { return pocet; }

int RunWithFaults(int argc, char** argv,
                  const std::function<int(const QStringList&, QTextStream&, QTextStream&)>& run,
                  const std::function<void(QStringList& arguments)>& leadingOptions)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    Disarm();
    if (leadingOptions)
        leadingOptions(arguments);
    if (arguments.size() >= 2 && (arguments[0] == QLatin1String("--zabij") || arguments[0] == QLatin1String("--selz"))) {
        Arm(arguments[0] == QLatin1String("--zabij") ? TFault::Kill : TFault::Fail, arguments[1].toLongLong());
        arguments = arguments.mid(2);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = run(arguments, out, err);
    err << "zapisu\t" << Writes() << '\n';
    return code;
}

void TakeSwapOptions(QStringList& arguments)
{
    if (!arguments.isEmpty() && arguments[0] == QLatin1String("--dva-kroky")) {
        SetTwoRenameExchangeForTests(true);
        arguments = arguments.mid(1);
    }
    if (!arguments.isEmpty() && arguments[0] == QLatin1String("--zabij-mezi")) {
        SetBetweenRenamesHookForTests([] { ::_exit(137); });
        arguments = arguments.mid(1);
    }
}

void BeforeWrite(const QString& path)
{
    const qint64 n = ++pocet;
    const TFault f = porucha;
    if (f == TFault::None || n < na)
        return;
    if (f == TFault::Kill)
        ::_exit(137); // as SIGKILL leaves it: nothing flushed, no handler run
    throw EDatabaseError(TDbErrorCode::FileError,
                         QStringLiteral("Nelze zapsat soubor %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(ENOSPC))));
}

} // namespace platform::db::faults
