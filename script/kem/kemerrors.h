#pragma once
// Errors of the KEM language. Every error has a code whose Czech text comes
// from one of two fixed tables: one for errors of a running program, one for
// compile errors. A run-time error learns its source line from the innermost
// statement it passes; a compile error carries line (from 0) and column
// (from 1).
#include <QString>

#include <exception>

namespace script {

QString RunTimeErrorText(int code);
QString CompileErrorText(int code);

// Raised by the operators; TRY does not catch it.
class TLangError : public std::exception {
public:
    explicit TLangError(int code);
    int ErrorCode() const { return code_; }
    int Line() const { return line_; }
    void SetLine(int line) { line_ = line; }
    const QString& Message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

protected:
    TLangError(int code, QString message);

private:
    int code_;
    int line_ = -1;
    QString message_;
    QByteArray utf8_;
};

// Raised by variables, paths, calls and statements; TRY catches it.
class TRunTimeError : public TLangError {
public:
    explicit TRunTimeError(int code) : TLangError(code) {}
};

class TCompilerError : public TLangError {
public:
    TCompilerError(int code, const QString& argument, int column, int line);
    int Column() const { return column_; }
    // The source line, counted from 0.
    int SourceLine() const { return sourceLine_; }
    const QString& Argument() const { return argument_; }

private:
    QString argument_;
    int column_;
    int sourceLine_;
};

} // namespace script
