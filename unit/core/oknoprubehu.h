#pragma once
// The progress window a host program shows while the unit reads a long list
// (the compartment list of a Paradox set). The unit library has no windows:
// a program with a user interface installs an implementation on its unit;
// without one nothing is shown.
#include <QPoint>
#include <QString>

#include <optional>

namespace forest {

class TOknoPrubehu {
public:
    virtual ~TOknoPrubehu() = default;
    // Shows the window with its title and the bar's maximum.
    virtual void Zacni(const QString& titulek, int maximum) = 0;
    // The screen point of the window's top left corner for the next Zacni
    // (the window opens centred on the screen without one).
    virtual void Umisti(QPoint) {}
    virtual void Posun(int hodnota) = 0;
    // Closes and frees the window.
    virtual void Skonci() = 0;
};

// Shows the window (when there is one) for its lifetime and closes it on
// every way out, also when reading the list fails.
class TPrubehOkna {
public:
    TPrubehOkna(TOknoPrubehu* okno, const QString& titulek, int maximum, std::optional<QPoint> misto = {})
        : okno_(okno)
    {
        if (!okno_)
            return;
        if (misto)
            okno_->Umisti(*misto);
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
