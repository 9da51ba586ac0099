# Shared by the set-up scripts: package lists and the installer of what is missing.
# shellcheck shell=bash

PACOTES_DE_COMPILACAO=(
    cmake ninja-build g++ pkg-config ccache
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n
    libcurl4-openssl-dev libssl-dev libzip-dev libhunspell-dev
    hunspell-pt-br qt6-image-formats-plugins
    # The metric twins of the fonts reports name (Calibri, Times New Roman, Arial,
    # Courier New, Cambria), so pages break where the word processors break them.
    fonts-crosextra-carlito fonts-crosextra-caladea fonts-liberation2 fonts-dejavu-core
)

PACOTES_DE_TESTE=(
    xvfb xauth xclip pandoc poppler-utils python3 python3-docx clang-format
    tinyproxy microsocks openssl osslsigncode binutils-mingw-w64-i686 dpkg-dev lintian iproute2 strace
)

RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

como_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the packages that are not installed yet; nothing when all are.
instala_o_que_falta() {
    local faltam=()
    local pacote
    for pacote in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pacote" 2>/dev/null | grep -q "install ok installed"; then
            faltam+=("$pacote")
        fi
    done
    if [ "${#faltam[@]}" -gt 0 ]; then
        echo "Instalando: ${faltam[*]}"
        como_root apt-get update -q
        como_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${faltam[@]}"
    fi
}

# Configures (once) the build folder with the given options.
configura() {
    local pasta="$1"
    shift
    if [ ! -f "$pasta/build.ninja" ]; then
        cmake -S "$RAIZ" -B "$pasta" -G Ninja "$@"
    fi
}

# Builds the given targets (all when none) of a configured folder.
compila() {
    local pasta="$1"
    shift
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    local alvos=()
    local alvo
    for alvo in "$@"; do alvos+=(--target "$alvo"); done
    cmake --build "$pasta" --parallel "$(nproc)" "${alvos[@]}"
}

# Runs a command (the tests) where no packet can leave the machine: in a
# network namespace of its own with only loopback, its names answered by a
# name server of ours that counts the queries (scripts/isolado.sh). Making
# one takes root; without it the command runs with the machine's network,
# and says so.
roda_sem_rede() {
    if [ "$(id -u)" -eq 0 ] && unshare --net --mount true 2>/dev/null; then
        echo "Testes isolados da rede: só a loopback; as consultas de nomes são contadas."
        unshare --net --mount -- "$RAIZ/scripts/isolado.sh" "$@"
    else
        echo "AVISO: sem namespace de rede (precisa de root e de unshare): os testes rodam com a rede da máquina."
        "$@"
    fi
}
