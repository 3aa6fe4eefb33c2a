// A program's start as far as its application object, then what Qt's file
// dialogs show in their date column for a file of 15 March 2026, 10:05, and
// the C library's character locale and LC_ALL left to the program; the test
// runs it under several locale environments.
#include "dialogs/uiscript/application.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTimer>

#include <clocale>
#include <cstdio>

int main(int argc, char** argv)
{
    dialogs::uiscript::TApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("porosty.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 3;
    file.setFileTime(QDateTime(QDate(2026, 3, 15), QTime(10, 5)), QFileDevice::FileModificationTime);
    file.close();
    QFileSystemModel model;
    QEventLoop loop;
    QObject::connect(&model, &QFileSystemModel::directoryLoaded, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    model.setRootPath(dir.path());
    loop.exec();
    const QString date = model.index(path, 3).data().toString();
    std::printf("datum\t%s\nctype\t%s\nlc_all\t%s\n", date.toUtf8().constData(), std::setlocale(LC_CTYPE, nullptr),
                qEnvironmentVariableIsSet("LC_ALL") ? qgetenv("LC_ALL").constData() : "(none)");
    return date.isEmpty() ? 4 : 0;
}
