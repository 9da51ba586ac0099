#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

#include <optional>

// Special folders by their Windows shell numbers, as the settings and the
// callers name them.
inline constexpr int CSIDL_DESKTOP = 0x00;
inline constexpr int CSIDL_COMMON_APPDATA = 0x23;
inline constexpr int CSIDL_PROGRAM_FILES = 0x26;
inline constexpr int CSIDL_COMMON_DOCUMENTS = 0x2E;

// The folder when it exists; empty for an unknown number or a missing folder.
QString DescobrePastaDoSistemaComSHGetSpecialFolderLocation(int CSIDL);

// The folder's path whether or not it exists yet; empty for an unknown number.
QString DescobrePastaDoSistemaComSHGetFolderPath(int CSIDL);

// The first of the two above that answers; no trailing "/"; never throws.
QString DescobrePastaDoSistema(int CSIDL);

// Root, or a member of the group "sudo" or "wheel".
bool IsAdmin();

// True when a running process was started under the image name `ExeName`
// (base name or whole name of its argv[0]), without regard to the case of
// 'a' to 'z' and to a ".exe" ending. Never throws.
bool processExists(const QString &ExeName);

// The machine's IPv4 address on the local network: an address of a network
// interface that is up, never a loopback one (127.x.x.x). Empty when the
// machine has none; "erro_ao_obter_IP" when the interfaces cannot be read.
QString Endereco_IP();

// The choice behind Endereco_IP, over given interfaces: the first IPv4
// address that is not a loopback one, of an interface that is up, preferring
// an assigned address to a self-assigned one (169.254.x.x).
struct InterfaceDeRede {
    bool ativa = false;
    bool loopback = false;
    QList<QHostAddress> enderecos;
};
QString Escolhe_Endereco_IP(const QList<InterfaceDeRede> &interfaces);

namespace Norv_Testes {
// Makes IsAdmin answer `administrador` (nothing: the system's answer again),
// so the administrator-only commands can be tried both ways.
void Define_Administrador(std::optional<bool> administrador);
} // namespace Norv_Testes
