#!/usr/bin/env bash
# Installs what is missing, builds and starts the desktop program.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"

# The program opens windows: without a display (and no Qt platform that
# needs none) Qt would abort it after the whole build.
case "${QT_QPA_PLATFORM:-}" in
offscreen* | minimal* | eglfs* | linuxfb* | vnc* | vkkhrdisplay*) ;;
*)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        cat >&2 <<'FIM'
O Solvan ZA precisa de uma sessão gráfica, e nenhuma foi encontrada (as variáveis DISPLAY e
WAYLAND_DISPLAY estão vazias). Rode este script num terminal da área de trabalho; numa sessão
remota, entre com "ssh -X". Sem tela, para testes: xvfb-run -a ./scripts/executar.sh
FIM
        exit 5
    fi
    ;;
esac

instala_o_que_falta "${PACOTES_DE_COMPILACAO[@]}"
configura "$RAIZ/build" -DCMAKE_BUILD_TYPE=Release
compila "$RAIZ/build" Solvan_ZA Solvan_ZA_Update_Service

# The shared configuration folder: one for all users of the machine.
PASTA="${NORV_ZA_CONFIG_DIR:-/var/lib/Norv_ZA}"
if [ ! -d "$PASTA" ]; then
    como_root install -d -m 2775 -g users "$PASTA"
fi

exec "$RAIZ/build/src/Solvan_ZA" "$@"
