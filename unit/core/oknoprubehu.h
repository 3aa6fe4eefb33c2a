#pragma once
// The progress window a host program shows while the unit reads a long list
// (the compartment list of a Paradox set). The unit library has no windows:
// a program with a user interface installs an implementation on its unit;
// without one nothing is shown.
#include <QString>

namespace forest {

class TOknoPrubehu {
public:
    virtual ~TOknoPrubehu() = default;
    // Shows the window with its title and the bar's maximum.
    virtual void Zacni(const QString& titulek, int maximum) = 0;
    virtual void Posun(int hodnota) = 0;
    // Closes and frees the window.
    virtual void Skonci() = 0;
};

// Shows the window (when there is one) for its lifetime and closes it on
// every way out, also when reading the list fails.
class TPrubehOkna {
public:
    TPrubehOkna(TOknoPrubehu* okno, const QString& titulek, int maximum) : okno_(okno)
    {
        if (okno_)
            okno_->Zacni(titulek, maximum);
    }
    ~TPrubehOkna()
    {
        if (okno_)
            okno_->Skonci();
    }
    TPrubehOkna(const TPrubehOkna&) = delete;
    TPrubehOkna& operator=(const TPrubehOkna&) = delete;
    void Posun(int hodnota)
    {
        if (okno_)
            okno_->Posun(hodnota);
    }

private:
    TOknoPrubehu* okno_;
};

} // namespace forest
