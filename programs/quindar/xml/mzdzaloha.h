#pragma once
// The MZD rows of a code-list container kept for the time of an export,
// which collects and expands them for its own file: when the guard ends the
// container holds its old rows again, so that no later write of the code
// lists stores the expanded ones.
#include <QString>

#include <vector>

namespace forest {
class TCiselVardo;
}

namespace quindar {

class TZalohaMZD {
public:
    explicit TZalohaMZD(forest::TCiselVardo* kontejner);
    ~TZalohaMZD();
    TZalohaMZD(const TZalohaMZD&) = delete;
    TZalohaMZD& operator=(const TZalohaMZD&) = delete;

private:
    struct TRadek {
        QString Jmeno;
        qint32 CISLO_HS;
        qint32 MZD;
        QString DR_ZKR;
        QString LT_SLT;
    };
    forest::TCiselVardo* kontejner_;
    std::vector<TRadek> radky_;
};

} // namespace quindar
