#pragma once
// The two data modules of the data manager: the source ("Odkud"), read
// only, and the target ("Kam"), each created from vzv.ini beside the
// program (keys "DataNacist" and "DATA") or on a directory given.
#include <QString>

#include <functional>
#include <memory>

namespace storage {
class TOvr98;
}

namespace nivelka {

struct TVolbyModulu {
    QString AdresarNastaveni; // vzv.ini; default the program's directory
    QString AdresarCiselniku; // default CISELNIK beside the program
    QString Odkud, Kam;       // directories given; empty: from the settings
    // The directory question (caption, start, whether a new directory may
    // be made); unset: the interaction interface's.
    std::function<QString(const QString&, const QString&, bool)> VyberAdresar;
};

struct TModuly {
    std::unique_ptr<storage::TOvr98> Odkud, Kam;
    TModuly();
    ~TModuly();
    TModuly(TModuly&&) noexcept;
    TModuly& operator=(TModuly&&) noexcept;
};

// Creates both modules; false with the reason in `chyba` (a directory not
// chosen: "Neúspěšné otevření souboru s údaji."). The source is opened read
// only: copying never changes it.
bool OtevriModuly(const TVolbyModulu& volby, TModuly& moduly, QString& chyba);

} // namespace nivelka
