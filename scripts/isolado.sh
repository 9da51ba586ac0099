#!/usr/bin/env bash
# Runs a command inside the network and mount namespaces that
# `roda_sem_rede` (comum.sh) made: only loopback is up, and the name server
# is ours, on 127.0.0.1, counting every query. The command fails when it made
# any: a test must never look a name up.
# SOLVAN_RASTREIA_CONEXOES=<file> also traces every connect() of every
# process into that file (strace) and fails on any outside loopback.
set -euo pipefail

ip link set lo up

temporaria="$(mktemp -d)"
trap 'kill "${servidor:-}" 2>/dev/null || true; rm -rf "$temporaria"' EXIT
# The machine's files are covered only in this private mount namespace and
# never written. Without a resolv.conf the resolver asks 127.0.0.1 anyway.
cobre() {
    [ -f "$2" ] && mount --bind "$1" "$2"
    return 0
}
echo "nameserver 127.0.0.1" > "$temporaria/resolv.conf"
cobre "$temporaria/resolv.conf" /etc/resolv.conf
# Names go to the files and to DNS only: a resolver reached over a local
# socket (systemd-resolved, mDNS) would look names up outside the namespace.
if [ -f /etc/nsswitch.conf ]; then
    sed -E 's/^hosts:.*/hosts: files dns/' /etc/nsswitch.conf > "$temporaria/nsswitch.conf"
    cobre "$temporaria/nsswitch.conf" /etc/nsswitch.conf
fi

consultas="$temporaria/consultas"
: > "$consultas"
python3 "$(dirname "${BASH_SOURCE[0]}")/servidor_dns_contador.py" "$consultas" "$temporaria/pronto" &
servidor=$!
for _ in $(seq 100); do
    [ -e "$temporaria/pronto" ] && break
    kill -0 "$servidor" 2>/dev/null || { echo "O servidor de nomes dos testes não iniciou." >&2; exit 1; }
    sleep 0.1
done

resultado=0
if [ -n "${SOLVAN_RASTREIA_CONEXOES:-}" ]; then
    strace -f --seccomp-bpf -qq -e trace=connect,sendto,sendmsg -e signal=none \
        -o "$SOLVAN_RASTREIA_CONEXOES" "$@" || resultado=$?
else
    "$@" || resultado=$?
fi

numero="$(wc -l < "$consultas")"
echo "Consultas de nomes (DNS) durante os testes: $numero"
if [ "$numero" -ne 0 ]; then
    sort "$consultas" | uniq -c | sort -rn | head -20
    echo "FALHA: os testes consultaram nomes; nenhum teste pode sair da máquina." >&2
    resultado=1
fi
if [ -n "${SOLVAN_RASTREIA_CONEXOES:-}" ]; then
    # Addresses of the IPv4 and IPv6 families that are not loopback.
    fora="$(grep -E 'sa_family=AF_INET6?' "$SOLVAN_RASTREIA_CONEXOES" |
        grep -vE 'inet_addr\("127\.|inet_pton\(AF_INET6, "(::1|::ffff:127\.[0-9.]+)"' || true)"
    echo "Conexões para fora da loopback: $(printf '%s' "$fora" | grep -c . || true)"
    if [ -n "$fora" ]; then
        printf '%s\n' "$fora" | head -20
        resultado=1
    fi
fi
exit "$resultado"
