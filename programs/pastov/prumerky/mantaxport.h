#pragma once
// The serial line of the Mantax caliper: the port opened with the settings
// of Pastov.INI, the dump received in whatever chunks the line delivers
// (on the thread that owns the object), finished at its length and given up
// as unfinished when the line stays quiet. Reception only: nothing is sent.
#include "programs/pastov/prumerky/mantax.h"

#include <QObject>
#include <QSerialPort>
#include <QTimer>

namespace pastov::prumerky {

class TMantaxPort : public QObject {
    Q_OBJECT
public:
    // `adresar`: where dataprum.dat goes (and, with `ladeni`, the copy of
    // every chunk as dataprum<n>.dat).
    explicit TMantaxPort(QString adresar, bool ladeni = false, QObject* parent = nullptr);

    // False when the port cannot be opened with these settings.
    bool Otevri(const TNastaveniPortu& nastaveni);
    void Zavri();
    bool Aktivni() const { return port_.isOpen(); }
    const TPrijemDumpu& Prijem() const { return prijem_; }

signals:
    // The first chunk of a transfer arrived.
    void ZacatekCteni();
    // The dump is whole; it is in dataprum.dat.
    void Dokonceno(const QByteArray& dump);
    // The line stayed quiet before the dump was whole; what came is in
    // dataprum.dat.
    void Nedokonceno(const QString& zprava);
    // dataprum.dat (or a chunk's copy) could not be written.
    void ChybaZapisu(const QString& zprava);

private:
    void Prijato();
    void Ticho();
    void Uloz(const QString& jmeno, const QByteArray& data);

    QString adresar_;
    bool ladeni_ = false;
    int cisloLadeni_ = 0;
    QSerialPort port_;
    QTimer ticho_;
    TPrijemDumpu prijem_;
};

} // namespace pastov::prumerky
