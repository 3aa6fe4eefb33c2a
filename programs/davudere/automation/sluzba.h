#pragma once
// Davudere's automation object on the session bus: the name
// cz.vardo.Davudere, the object /RelasOle, the interface
// cz.vardo.Davudere.IRelasOle. A failing member answers the error
// cz.vardo.Davudere.Error with its message. Every client connection that
// has called a member counts as one live object until it leaves the bus.
#include "programs/davudere/core/automat.h"

#include <QDBusContext>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>

class QDBusServiceWatcher;

namespace davudere {

class TDavudere;

inline constexpr const char* kJmenoSluzby = "cz.vardo.Davudere";
inline constexpr const char* kCestaObjektu = "/RelasOle";
inline constexpr const char* kRozhrani = "cz.vardo.Davudere.IRelasOle";
inline constexpr const char* kChyba = "cz.vardo.Davudere.Error";

class TRelasOleSluzba final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "cz.vardo.Davudere.IRelasOle")
    Q_PROPERTY(QString KodPorostu READ KodPorostu)
    Q_PROPERTY(int PocetDrevin READ PocetDrevin)
    Q_PROPERTY(QString Dreviny READ Dreviny)
    Q_PROPERTY(double Zakm READ Zakm)
    Q_PROPERTY(double PlochaReduk READ PlochaReduk)
    Q_PROPERTY(QString DR_ZKR READ DR_ZKR)
    Q_PROPERTY(double Zast READ Zast)
    Q_PROPERTY(double Dr_Zas_Cel READ Dr_Zas_Cel)
    Q_PROPERTY(double Vyska READ Vyska)
    Q_PROPERTY(double Tloustka READ Tloustka)
    Q_PROPERTY(double Dr_zas_ha READ Dr_zas_ha)
    Q_PROPERTY(double Dr_g_ha READ Dr_g_ha)
    Q_PROPERTY(double Dr_zas_tab READ Dr_zas_tab)
    Q_PROPERTY(double Dr_plo_red READ Dr_plo_red)
    Q_PROPERTY(double Dr_plocha READ Dr_plocha)
    Q_PROPERTY(int ObjectCount READ ObjectCount)

public:
    TRelasOleSluzba(TDavudere& program, TOknaAutomatu& okna, QObject* parent = nullptr);

    QString KodPorostu() const { return automat_.KodPorostu; }
    int PocetDrevin() const { return automat_.Porost.PocetDrevin; }
    QString Dreviny() const { return automat_.Porost.Dreviny; }
    double Zakm() const { return automat_.Porost.Zakm; }
    double PlochaReduk() const { return automat_.Porost.PlochaReduk; }
    QString DR_ZKR() const { return automat_.DR_ZKR; }
    double Zast() const { return automat_.Drevina.Zast; }
    double Dr_Zas_Cel() const { return automat_.Drevina.Dr_Zas_Cel; }
    double Vyska() const { return automat_.Drevina.Vyska; }
    double Tloustka() const { return automat_.Drevina.Tloustka; }
    double Dr_zas_ha() const { return automat_.Drevina.Dr_zas_ha; }
    double Dr_g_ha() const { return automat_.Drevina.Dr_g_ha; }
    double Dr_zas_tab() const { return automat_.Drevina.Dr_zas_tab; }
    double Dr_plo_red() const { return automat_.Drevina.Dr_plo_red; }
    double Dr_plocha() const { return automat_.Drevina.Dr_plocha; }
    int ObjectCount() const { return int(klienti_.size()); }

public slots:
    void VyberPorost(const QString& KodPorostu);
    void Konec();
    void Start();
    void ZalozPorost(const QString& Lhc_kod, const QString& Odd, const QString& Dil, const QString& Por,
                     const QString& PSK, const QString& Etaz, const QString& Plocha, const QString& Vek,
                     const QString& Lhc_naz);
    int VratPorost(const QString& KodPorostu, int& PocetDrevin, QString& Dreviny, double& Zakm, double& PlochaReduk);
    int VratDrevinu(const QString& DR_ZKR, double& Zast, double& Dr_Zas_Cel, double& Vyska, double& Tloustka,
                    double& Dr_zas_ha, double& Dr_g_ha, double& Dr_zas_tab, double& Dr_plo_red, double& Dr_plocha);
    int NajdiPorost(const QString& KodPorostu);
    int NastavDrevinu(int Index);
    int NajdiDrevinu(const QString& DR_ZKR);

private:
    // The member under the guard: the caller counted, a failure answered
    // as the bus error with its message.
    template <typename T>
    T Proved(const std::function<T()>& clen);

    TDavudere& program_;
    TOknaAutomatu& okna_;
    TRelasOle& automat_;
    QSet<QString> klienti_;
    QDBusServiceWatcher* hlidac_;
};

// Registers the service on the session bus; false (said once on the
// standard error stream) when there is no bus or the name is taken.
bool RegistrujSluzbu(TRelasOleSluzba& sluzba);

// --regserver / --unregserver: the activation file
// $XDG_DATA_HOME/dbus-1/services/cz.vardo.Davudere.service.
QString SouborAktivace();
void ZapisAktivaci(const QString& program, const QStringList& volby);
void OdstranAktivaci();

} // namespace davudere
