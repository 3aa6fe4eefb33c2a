#pragma once
// TCtiRadekClass reads values one after another from one line of text:
// characters, pieces, whole and decimal numbers and yes/no flags. It never
// throws: a failed read sets the error flag, after which every read gives
// an empty or zero result. Positions count from 1.
#include <QString>

namespace quindar::gis {

class TCtiRadekClass {
public:
    explicit TCtiRadekClass(QString line) : line_(std::move(line)) {}

    bool Error() const { return error_; }
    int Position() const { return position_; }
    void Back();
    void Forward();
    QChar NextChar();
    void SkipBlanks();
    QString ReadChars(int n);
    QString ReadUntil(QChar c);
    QString ReadUntilAny(const QString& set);
    qint32 ReadInteger();
    double ReadReal6();
    double ReadReal();
    bool ReadBoolean();

private:
    bool Within() const { return position_ >= 1 && position_ <= line_.size(); }
    QChar At() const { return line_[position_ - 1]; }
    double ReadDecimal();

    QString line_;
    int position_ = 1;
    bool error_ = false;
};

} // namespace quindar::gis
