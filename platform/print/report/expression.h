#pragma once
// Expressions of report items: field names, numbers, quoted texts, + - * /
// with parentheses, str(x), SUM(x) and COUNT(); names and functions in any
// case. SUM and COUNT add up over the records of the band's scope (the
// group of a group footer, the page of a page footer, else the report).
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform::print {

class TExpressionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Field values of the record an expression is evaluated on; an invalid
// QVariant for a field that does not exist.
using TFieldLookup = std::function<QVariant(const QString& field)>;

class TExpression {
public:
    // Throws TExpressionError with a Czech message on bad syntax.
    static TExpression Parse(const QString& text);
    TExpression();
    ~TExpression();
    TExpression(TExpression&&) noexcept;
    TExpression& operator=(TExpression&&) noexcept;

    QVariant Evaluate(const TFieldLookup& fields) const;
    // Aggregates: add the current record, or start again.
    void Accumulate(const TFieldLookup& fields);
    void ResetAggregates();
    bool HasAggregates() const;
    // Field names the expression reads (for checks against the data).
    QStringList Fields() const;

    struct TNode;

private:
    std::unique_ptr<TNode> root_;
};

// A number written with a mask of the original's FormatFloat: "0.00",
// "0.", "#,##0.0"; sections "positive;negative;zero" (an empty zero
// section leaves zero blank). The decimal separator is the process's.
QString FormatMask(double value, const QString& mask);

} // namespace platform::print
