#pragma once
// The set of enabled check codes: 18 bytes, code n in bit n mod 8 (least
// significant first) of byte n div 8. Codes 0..139 can be held; 1..138 are
// in use. The byte layout is the record of the settings file (.VBK).
#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace galvet {

constexpr int kDelkaMnoziny = 18;
constexpr int kNejvyssiPrvek = 139;

struct EnabledChecks {
    std::array<quint8, kDelkaMnoziny> Bajty{};

    bool Obsahuje(int kod) const;
    void Pridej(int kod);
    bool operator==(const EnabledChecks&) const = default;

    // Every code 0..139 enabled: bytes 0..16 FF, byte 17 0F.
    static EnabledChecks Vychozi();
    QByteArray Zaznam() const;
    // The record read back; nullopt when `zaznam` is shorter than 18 bytes
    // (bytes beyond the record are not read).
    static std::optional<EnabledChecks> ZeZaznamu(const QByteArray& zaznam);
};

// The set element of a code: n when 0 <= n <= 139, else 139.
int PrvekMnozinyKontrol(int kod);

// The enabled set collected from the checked boxes: every checked code, and
// 72 also when any GIS box (70, 71, 73..81, 115, 116, 119, 132, 134) is
// checked, since the code-72 rule is the one that looks the compartment up
// in P0110 and runs the other P0110 checks.
EnabledChecks SeberPovolene(const QList<int>& zaskrtnute);

// The codes of a list such as "1,2,42-47" (blanks allowed); nullopt with a
// Czech message in `chyba` when a member is no code or range of codes of a box.
std::optional<QList<int>> CtiSeznamKontrol(const QString& seznam, QString& chyba);

} // namespace galvet
