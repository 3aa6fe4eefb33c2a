#include "platform/cli/guard.h"

#include <QCoreApplication>
#include <QThreadPool>

#include "platform/db/types.h"

#include <cstdio>
#include <new>

namespace platform::cli {

QString ErrorMessage(const std::exception_ptr& error)
{
    const QString unexpected = QStringLiteral("Neočekávaná chyba programu.");
    try {
        std::rethrow_exception(error);
    } catch (const db::EAbort&) {
        return QStringLiteral("Operace byla přerušena.");
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Nedostatek paměti.");
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what()).trimmed();
        return text.isEmpty() ? unexpected : text;
    } catch (...) {
        return unexpected;
    }
}

namespace {

// Qt hands image conversions, scaling and the PDF writer's image work to the
// threads of its global pool, which stay alive idle after their work. They
// are joined before the run returns, so that only the main thread is left
// when the application object goes and the leak checker stops the process
// at its exit.
void JoinWorkerThreads()
{
    QThreadPool::globalInstance()->waitForDone();
}

} // namespace

int RunReportingErrors(const std::function<int()>& body)
{
    int code = 1;
    try {
        code = body();
    } catch (...) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", ErrorMessage(std::current_exception()).toUtf8().constData());
    }
    JoinWorkerThreads();
    return code;
}

int RunCommand(const std::function<int(const QStringList& arguments, QTextStream& out, QTextStream& err)>& command)
{
    return RunReportingErrors([&command] {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return command(QCoreApplication::arguments().mid(1), out, err);
    });
}

} // namespace platform::cli
