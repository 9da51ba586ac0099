#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
# --asan: a debug build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"

instala_o_que_falta "${PACOTES_DE_COMPILACAO[@]}" "${PACOTES_DE_TESTE[@]}"

if [ "${1:-}" = "--asan" ]; then
    shift
    PASTA="$RAIZ/build-asan"
    configura "$PASTA" -DCMAKE_BUILD_TYPE=Debug -DSOLVAN_SANITIZE=ON
    export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
else
    PASTA="$RAIZ/build"
    configura "$PASTA" -DCMAKE_BUILD_TYPE=Release
fi
compila "$PASTA"

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cd "$PASTA"
ctest --output-on-failure --parallel "$(nproc)" "$@"
