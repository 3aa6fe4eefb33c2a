#pragma once
// The small questions of the data layer and the editors: the yes/no
// question (optionally for a whole series), the text question, the
// database login, the choice of a unit and of a compartment
// identification, and the end of a transaction.
//
// Code below the user interface asks them through Dotazy(). By default they
// go to platform::Ui() (so tests answer them with a scripted interaction);
// a program installs the implementation of the forms library, which shows
// the suite's own forms.
#include <QString>
#include <QStringList>

namespace dialogs {

// The answer of a yes/no question. ProVsechny: the answer holds for the
// remaining questions of the series.
struct TOdpovedDotazu {
    bool Potvrzeno = false;
    bool ProVsechny = false;
};

struct TDotazAnoNe {
    QString Titulek;
    QString Radek1, Radek2, Radek3; // an empty text for an unused line
    bool SOdpovediProVsechny = false; // offer "Ano všem" and "Ne všem"
    bool VychoziAno = false;          // Enter answers "Ano"; otherwise "Ne"
};

// A question for one text (and, when asked for, a second text and a check box).
struct TDotazText {
    QString Titulek;
    QString Label1, Label2;
    QString Edit1; // the proposal; the answer after a confirmed close
    bool SDruhymTextem = false;
    QString Label3, Label4;
    QString Edit2;
    bool SeZaskrtnutim = false;
    QString TextZaskrtnuti;
    bool Zaskrtnuto = false;
};

// The login to a server database: proposals in, the typed values out.
struct TPrihlaseni {
    QString Alias;
    QString UserName;
    QString Password;
};

// The two numbers of a forest management unit.
struct TVolbaLHC {
    int LHC_KOD = 0;
    int LHC_KOD_ID = 0;
};

// The identification under which a compartment is loaded when the database
// already holds that compartment under other identifications.
struct TVolbaODDID {
    QString Oddeleni;         // the compartment number shown
    QStringList ExistujiciID; // the identifications found
    QString NoveID;           // the proposal; the answer
};

inline const QString kZadaniNeniVPoradku = QStringLiteral("Zadání není v pořádku.");

// The check of the unit form: both texts trimmed (and written back) and read
// as whole numbers; false when either is not one.
bool PrevedVolbuLHC(QString& lhcKod, QString& lhcKodId, TVolbaLHC& volba);

class TDotazy {
public:
    virtual ~TDotazy() = default;

    virtual TOdpovedDotazu AnoNe(const TDotazAnoNe& dotaz) = 0;
    // True when confirmed ("Aplikuj"); the texts are then in the fields.
    virtual bool Text(TDotazText& dotaz) = 0;
    // True when confirmed; the caller then connects (and asks again on failure).
    virtual bool Prihlaseni(TPrihlaseni& prihlaseni) = 0;
    // True when confirmed with two whole numbers.
    virtual bool VolbaLHC(TVolbaLHC& volba) = 0;
    // Has no cancel: NoveID holds what the user left in it.
    virtual void VolbaODDID(TVolbaODDID& volba) = 0;
    // True: make the changes for good; false: none of them is made.
    virtual bool UkonceniTransakce() = 0;
};

// The implementation in force (by default the one over platform::Ui()).
TDotazy& Dotazy();
// Installs one (not owned; nullptr restores the default).
void SetDotazy(TDotazy* dotazy);

} // namespace dialogs
