#pragma once
// Exceptions of the object framework. Framework operations that fail raise
// one of these; user interfaces catch them and show Message().
#include <QByteArray>
#include <QString>

#include <exception>

namespace framework {

// The general framework exception: a message in the user's language.
class Exception : public std::exception {
public:
    explicit Exception(QString message);
    const QString& Message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// A class name that is not registered.
class EClassNotFound : public Exception {
public:
    using Exception::Exception;
};

// An index outside a list.
class EListError : public Exception {
public:
    using Exception::Exception;
    static EListError OutOfBounds(qint64 index);
};

// A break of a long job that the user or a caller asked for; walks let it
// pass instead of reporting it as an element's failure.
class EAbort : public Exception {
public:
    using Exception::Exception;
};

// The message of any exception: Message() of ours, what() of the others.
QString MessageOf(const std::exception& error);

} // namespace framework
