#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   --asan     a debug build with AddressSanitizer and UndefinedBehaviorSanitizer
#              (folder build-asan/), the whole program's smoke test included
#   --entrada  only the tests of outside input (ctest label Entrada), and only
#              what they need is built
# Other arguments go to ctest. The tests run where no packet can leave the
# machine (roda_sem_rede in comum.sh) whenever such a place can be made.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"

instala_o_que_falta "${PACOTES_DE_COMPILACAO[@]}" "${PACOTES_DE_TESTE[@]}"

PASTA="$RAIZ/build"
OPCOES=(-DCMAKE_BUILD_TYPE=Release)
ALVOS=()
FILTRO=()
while [ $# -gt 0 ]; do
    case "$1" in
    --asan)
        PASTA="$RAIZ/build-asan"
        OPCOES=(-DCMAKE_BUILD_TYPE=Debug -DSOLVAN_SANITIZE=ON)
        ;;
    --entrada)
        ALVOS=(testes_de_entrada)
        FILTRO=(-L Entrada)
        ;;
    *) break ;;
    esac
    shift
done

configura "$PASTA" "${OPCOES[@]}"
compila "$PASTA" "${ALVOS[@]}"

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cd "$PASTA"
roda_sem_rede ctest --output-on-failure --parallel "$(nproc)" "${FILTRO[@]}" "$@"
