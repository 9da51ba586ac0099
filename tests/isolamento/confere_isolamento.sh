#!/usr/bin/env bash
# The place where the tests run (scripts/isolado.sh) must catch what leaves
# the machine: each case runs a command there and expects the run to fail or
# pass, with the count of name queries it prints. Needs root and unshare;
# otherwise skipped (77).
set -uo pipefail
isolado="$1"
[ "$(id -u)" -eq 0 ] && unshare --net --mount true 2>/dev/null || exit 77

falhas=0
confere() { # <expected exit: 0 or 1> <count of queries, a pattern> <command...>
    local esperado="$1" consultas="$2" saida resultado
    shift 2
    saida="$(unshare --net --mount -- "$isolado" "$@" 2>&1)"
    resultado=$?
    if [ "$resultado" -ne "$esperado" ] ||
        ! grep -qE "^Consultas de nomes \(DNS\) durante os testes: $consultas\$" <<<"$saida"; then
        echo "FALHOU: $* (saída $resultado, esperada $esperado, $consultas consultas):"
        echo "$saida"
        falhas=1
    fi
}

confere 0 0 true
confere 1 0 false                                   # the command's own failure is kept
confere 1 '[1-9][0-9]*' getent hosts exemplo.invalid # a look-up is counted and fails the run
confere 1 '[1-9][0-9]*' python3 -c 'import socket; socket.getaddrinfo("exemplo.invalid", 80)'
exit "$falhas"
