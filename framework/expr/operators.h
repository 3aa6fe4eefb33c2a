#pragma once
// The concrete operators of the expression language. Each gives no value
// (nullptr) for a type it does not accept; see operators.cpp for the rules
// of each.
#include "framework/expr/operator.h"

namespace framework {

// Tests on the element under test; the operand is a string constant
// holding a class or property name.
class TClassIsOperator : public TOnePtrOperator {
    VARDO_CLASS(TClassIsOperator, TOnePtrOperator)
protected:
    TTypeElement* Apply(TTypeElement* name) override;
};

class TIsAncestorOperator : public TOnePtrOperator {
    VARDO_CLASS(TIsAncestorOperator, TOnePtrOperator)
protected:
    TTypeElement* Apply(TTypeElement* name) override;
};

class TPropExistsOperator : public TOnePtrOperator {
    VARDO_CLASS(TPropExistsOperator, TOnePtrOperator)
protected:
    TTypeElement* Apply(TTypeElement* name) override;
};

// The value of a property of the element under test: a published property
// by its kind, else the element's text for the name read as a number or a
// string. Its first operand is the TPropExistsOperator that tells which.
class TReadPropOperator : public TOnePtrOperator {
    VARDO_CLASS(TReadPropOperator, TOnePtrOperator)
public:
    TReadPropOperator();
    // Stores the name and puts it into the constant of the existence test.
    void SetPropName(const QString& name);
    QString PropName() const { return propName_; }

protected:
    TTypeElement* Compute() override;

private:
    QString propName_;
};

#define VARDO_ONE_OPERAND_OPERATOR(Class)                                                                          \
    class Class : public TOnePtrOperator {                                                                         \
        VARDO_CLASS(Class, TOnePtrOperator)                                                                        \
    protected:                                                                                                     \
        TTypeElement* Apply(TTypeElement* value) override;                                                        \
    };

VARDO_ONE_OPERAND_OPERATOR(TRoundOperator)
VARDO_ONE_OPERAND_OPERATOR(TTruncOperator)
VARDO_ONE_OPERAND_OPERATOR(TAbsValOperator)
VARDO_ONE_OPERAND_OPERATOR(TCosOperator)
VARDO_ONE_OPERAND_OPERATOR(TSinOperator)
VARDO_ONE_OPERAND_OPERATOR(TArcTanOperator)
VARDO_ONE_OPERAND_OPERATOR(TExpOperator)
VARDO_ONE_OPERAND_OPERATOR(TFracOperator)
VARDO_ONE_OPERAND_OPERATOR(TLnOperator)
VARDO_ONE_OPERAND_OPERATOR(TSqrOperator)
VARDO_ONE_OPERAND_OPERATOR(TSqrtOperator)
VARDO_ONE_OPERAND_OPERATOR(TUnMinusOperator)
VARDO_ONE_OPERAND_OPERATOR(TNotOperator)
VARDO_ONE_OPERAND_OPERATOR(TNaBooleanOperator)
VARDO_ONE_OPERAND_OPERATOR(TNaCharOperator)
VARDO_ONE_OPERAND_OPERATOR(TNaByteOperator)
VARDO_ONE_OPERAND_OPERATOR(TNaFloatOperator)
VARDO_ONE_OPERAND_OPERATOR(TNaStringOperator)
VARDO_ONE_OPERAND_OPERATOR(TNaIntegerOperator)
#undef VARDO_ONE_OPERAND_OPERATOR

#define VARDO_TWO_OPERAND_OPERATOR(Class)                                                                          \
    class Class : public TTwoPtrOperator {                                                                         \
        VARDO_CLASS(Class, TTwoPtrOperator)                                                                        \
    protected:                                                                                                     \
        TTypeElement* Combine(TTypeElement* a, TTypeElement* b) override;                                         \
    };

VARDO_TWO_OPERAND_OPERATOR(TPlusOperator)
VARDO_TWO_OPERAND_OPERATOR(TMinusOperator)
VARDO_TWO_OPERAND_OPERATOR(TKratOperator)
VARDO_TWO_OPERAND_OPERATOR(TDelenoOperator)
VARDO_TWO_OPERAND_OPERATOR(TModOperator)
VARDO_TWO_OPERAND_OPERATOR(TDivOperator)
#undef VARDO_TWO_OPERAND_OPERATOR

// "<", ">" and "=": the two values must be of one type or both numeric;
// the type of the first chooses the comparison.
class TCompareOperator : public TTwoPtrOperator {
    VARDO_CLASS(TCompareOperator, TTwoPtrOperator)
public:
    enum class TRelation { Less, Greater, Equal };
    virtual TRelation Relation() const = 0;

protected:
    TTypeElement* Combine(TTypeElement* a, TTypeElement* b) override;
};

class TMensiOperator : public TCompareOperator {
    VARDO_CLASS(TMensiOperator, TCompareOperator)
public:
    TRelation Relation() const override { return TRelation::Less; }
};

class TVetsiOperator : public TCompareOperator {
    VARDO_CLASS(TVetsiOperator, TCompareOperator)
public:
    TRelation Relation() const override { return TRelation::Greater; }
};

class TRovnoOperator : public TCompareOperator {
    VARDO_CLASS(TRovnoOperator, TCompareOperator)
public:
    TRelation Relation() const override { return TRelation::Equal; }
};

// AND and OR need a Boolean first value; the second operand runs only
// when the first does not decide.
class TAndOperator : public TTwoPtrOperator {
    VARDO_CLASS(TAndOperator, TTwoPtrOperator)
protected:
    TTypeElement* Compute() override;
};

class TOrOperator : public TTwoPtrOperator {
    VARDO_CLASS(TOrOperator, TTwoPtrOperator)
protected:
    TTypeElement* Compute() override;
};

} // namespace framework
