#!/usr/bin/env bash
# Installs what is missing, builds and starts the desktop program.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"

instala_o_que_falta "${PACOTES_DE_COMPILACAO[@]}"
configura "$RAIZ/build" -DCMAKE_BUILD_TYPE=Release
compila "$RAIZ/build" Solvan_ZA Solvan_ZA_Update_Service

# The shared configuration folder: one for all users of the machine.
PASTA="${NORV_ZA_CONFIG_DIR:-/var/lib/Norv_ZA}"
if [ ! -d "$PASTA" ]; then
    como_root install -d -m 2775 -g users "$PASTA"
fi

exec "$RAIZ/build/src/Solvan_ZA" "$@"
