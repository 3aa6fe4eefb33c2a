/*
 * Receives caliper dumps from the serial port, driven by Qt events. Otevri prepares the port and
 * the receiver; then Prijato feeds arriving chunks to prijem_ and restarts the silence timer until
 * the dump is complete, or Ticho gives up on it. Either way the bytes are saved to dataprum.dat
 * before the closing signal goes out, and the port stays open for another transfer.
 */
#include "programs/pastov/prumerky/mantaxport.h"

#include "platform/fs/atomicfile.h"

#include <QDir>

namespace pastov::prumerky {

namespace {

QSerialPort::StopBits StopBity(int kod)
{
    switch (kod) {
    case 1:
        return QSerialPort::OneAndHalfStop;
    case 2:
        return QSerialPort::TwoStop;
    default:
        return QSerialPort::OneStop;
    }
}

QSerialPort::Parity Parita(int kod)
{
    switch (kod) {
    case 1:
        return QSerialPort::OddParity;
    case 2:
        return QSerialPort::EvenParity;
    case 3:
        return QSerialPort::MarkParity;
    case 4:
        return QSerialPort::SpaceParity;
    default:
        return QSerialPort::NoParity;
    }
}

QSerialPort::DataBits DatoveBity(int pocet)
{
    // The settings accept numbers up to 255, so an unsupported count does reach this switch and
    // falls back to 8 bits.
    switch (pocet) {
    case 5:
        return QSerialPort::Data5;
    case 6:
        return QSerialPort::Data6;
    case 7:
        return QSerialPort::Data7;
    default:
        return QSerialPort::Data8;
    }
}

} // namespace

TMantaxPort::TMantaxPort(QString adresar, bool ladeni, QObject* parent)
    : QObject(parent), adresar_(std::move(adresar)), ladeni_(ladeni)
{
    ticho_.setSingleShot(true);
    connect(&port_, &QSerialPort::readyRead, this, &TMantaxPort::Prijato);
    connect(&ticho_, &QTimer::timeout, this, &TMantaxPort::Ticho);
}

bool TMantaxPort::Otevri(const TNastaveniPortu& n)
{
    Zavri();
    prijem_.Zacni();
    cisloLadeni_ = 0;
    // The timer is set but not started: waiting for the first byte has no limit.
    ticho_.setInterval(n.Ticho * 1000);
    port_.setPortName(ZarizeniPortu(n.CommPort));
    if (!port_.open(QIODevice::ReadOnly))
        return false;
    // Settings the line does not take (a pseudo-terminal has no parity of
    // its own) leave it as it is: the bytes still arrive.
    port_.setBaudRate(n.BaudRate);
    port_.setDataBits(DatoveBity(n.DataBits));
    port_.setStopBits(StopBity(n.StopBits));
    port_.setParity(Parita(n.ParityType));
    port_.setFlowControl(QSerialPort::NoFlowControl);
    return true;
}

void TMantaxPort::Zavri()
{
    ticho_.stop();
    if (port_.isOpen())
        port_.close();
}

void TMantaxPort::Prijato()
{
    const QByteArray chunk = port_.readAll();
    if (chunk.isEmpty())
        return;
    // The finished dump is kept until new bytes come, and has to be cleared here because Pridej
    // ignores chunks once complete.
    if (prijem_.Hotovo())
        prijem_.Zacni(); // a new transfer after a finished one
    // Must be asked before Pridej, after which the transfer always counts as begun.
    if (!prijem_.Zacal())
        emit ZacatekCteni();
    if (ladeni_)
        Uloz(QStringLiteral("dataprum%1.dat").arg(++cisloLadeni_), chunk);
    if (prijem_.Pridej(chunk)) {
        ticho_.stop();
        Uloz(QStringLiteral("dataprum.dat"), prijem_.Data());
        cisloLadeni_ = 0;
        emit Dokonceno(prijem_.Data());
        return;
    }
    // Restarting on every chunk makes the timer measure the gap since the last bytes, not the
    // length of the transfer.
    ticho_.start();
}

void TMantaxPort::Ticho()
{
    if (!prijem_.Zacal() || prijem_.Hotovo())
        return;
    Uloz(QStringLiteral("dataprum.dat"), prijem_.Data());
    // The text must be built before Zacni clears the data, or it would report 0 of 4 bytes.
    const QString zprava = prijem_.ZpravaNedokonceno();
    prijem_.Zacni();
    cisloLadeni_ = 0;
    emit Nedokonceno(zprava);
}

void TMantaxPort::Uloz(const QString& jmeno, const QByteArray& data)
{
    const QString cesta = QDir(adresar_).filePath(jmeno);
    // A failed write becomes a signal and does not stop the reception: Prijato still emits
    // Dokonceno afterwards.
    try {
        platform::WriteFileAtomically(cesta, data);
    } catch (const platform::FileError& e) {
        emit ChybaZapisu(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(cesta, QString::fromUtf8(e.what())));
    }
}

} // namespace pastov::prumerky
