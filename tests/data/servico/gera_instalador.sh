#!/usr/bin/env bash
# Makes, in a folder of the caller's, the certificates and the signed
# installers that the update service's tests check. Needs only this
# repository and binutils-mingw-w64-i686, cpp, openssl and osslsigncode
# (scripts/comum.sh lists them).
#
#   gera_instalador.sh certificados <pasta>
#       ca.pem            certificate authority the service trusts
#       assinante.pem/key code-signing certificate issued by ca.pem
#       outra_ca.pem      another authority
#       intruso.pem/key   code-signing certificate issued by outra_ca.pem
#
#   gera_instalador.sh instalador <saida.exe> <versao> <empresa> <carga> [<certificado> <chave>]
#       A PE32 file whose version resource has FILEVERSION <versao> ("1.5.0.0")
#       and CompanyName <empresa>, carrying the file <carga> as its RCDATA
#       resource, signed with <certificado> and <chave> when given.
#       <versao> "-": no version resource; <empresa> "-": no CompanyName;
#       <carga> "-": no RCDATA resource.
set -euo pipefail
MINGW=i686-w64-mingw32

certificados() {
    local pasta="$1"
    mkdir -p "$pasta"
    cd "$pasta"
    local cnf
    cnf="$(mktemp)"
    printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=codeSigning\n' >"$cnf"
    autoridade() { # autoridade <nome> <CN>
        openssl req -x509 -newkey rsa:2048 -nodes -keyout "$1.key" -out "$1.pem" -days 3650 -subj "/CN=$2" \
            -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
    }
    assinante() { # assinante <nome> <CN> <autoridade>
        openssl req -newkey rsa:2048 -nodes -keyout "$1.key" -out "$1.csr" -subj "/CN=$2" 2>/dev/null
        openssl x509 -req -in "$1.csr" -CA "$3.pem" -CAkey "$3.key" -CAcreateserial -out "$1.pem" -days 3650 \
            -extfile "$cnf" 2>/dev/null
        rm -f "$1.csr"
    }
    autoridade ca "Autoridade de Teste do Solvan ZA"
    assinante assinante "Norv Teste" ca
    autoridade outra_ca "Outra Autoridade"
    assinante intruso "Intruso" outra_ca
    rm -f "$cnf"
}

instalador() {
    local saida="$1" versao="$2" empresa="$3" carga="$4" certificado="${5:-}" chave="${6:-}"
    local tmp
    tmp="$(mktemp -d)"
    trap 'rm -rf "$tmp"' RETURN
    printf '    .text\n    .globl _start, start\n_start:\nstart:\n    ret\n' >"$tmp/inicio.s"
    "$MINGW-as" "$tmp/inicio.s" -o "$tmp/inicio.o"
    local objetos=("$tmp/inicio.o")
    : >"$tmp/recursos.rc"
    if [ "$versao" != "-" ]; then
        local numeros="${versao//./,}"
        {
            echo "1 VERSIONINFO"
            echo "FILEVERSION $numeros"
            echo "PRODUCTVERSION $numeros"
            echo "FILEOS 0x40004"
            echo "FILETYPE 0x1"
            echo "BEGIN"
            echo "  BLOCK \"StringFileInfo\""
            echo "  BEGIN"
            echo "    BLOCK \"041604E4\""
            echo "    BEGIN"
            if [ "$empresa" != "-" ]; then echo "      VALUE \"CompanyName\", \"$empresa\""; fi
            echo "      VALUE \"FileVersion\", \"$versao\""
            echo "    END"
            echo "  END"
            echo "  BLOCK \"VarFileInfo\""
            echo "  BEGIN"
            echo "    VALUE \"Translation\", 0x416, 1252"
            echo "  END"
            echo "END"
        } >>"$tmp/recursos.rc"
    fi
    if [ "$carga" != "-" ]; then
        cp "$carga" "$tmp/carga.bin"
        echo "1 RCDATA \"carga.bin\"" >>"$tmp/recursos.rc"
    fi
    if [ -s "$tmp/recursos.rc" ]; then
        (cd "$tmp" && "$MINGW-windres" --preprocessor=cpp -c 65001 -i recursos.rc -O coff -o recursos.o)
        objetos+=("$tmp/recursos.o")
    fi
    "$MINGW-ld" -m i386pe --no-insert-timestamp --entry=_start --subsystem=windows -o "$tmp/instalador.exe" \
        "${objetos[@]}"
    if [ -n "$certificado" ]; then
        osslsigncode sign -certs "$certificado" -key "$chave" -n "Solvan ZA" -in "$tmp/instalador.exe" \
            -out "$saida" >/dev/null
    else
        cp "$tmp/instalador.exe" "$saida"
    fi
}

comando="$1"
shift
case "$comando" in
certificados) certificados "$@" ;;
instalador) instalador "$@" ;;
*)
    echo "uso: $0 certificados <pasta> | instalador <saida.exe> <versao> <empresa> <carga> [<certificado> <chave>]" >&2
    exit 2
    ;;
esac
