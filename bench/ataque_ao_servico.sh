#!/bin/bash
# What the update service costs while a member of the configuration folder's
# group keeps planting a sparse installer of almost the service's size limit,
# with the right MD5 file, under a fresh name every second. Runs the service
# for DURACAO seconds against a folder of its own (nothing of the machine's
# is touched) and prints the bytes it wrote and the CPU it used.
#   bench/ataque_ao_servico.sh <Solvan_ZA_Update_Service> [DURACAO, 80]
# With PEDIDO_MANUAL=1 the member also renews the manual update's request
# (UPDATE_MANUAL.FLG) with every installer, which the service does not make
# wait after a refusal.
set -euo pipefail

servico=$(realpath "${1:?o programa do serviço}")
duracao=${2:-80}
tamanho=$((255 << 20))

raiz=$(mktemp -d "${TMPDIR:-/var/tmp}/ataque_ao_servico.XXXXXX")
pid_do_servico=
pid_do_plantio=
termina() {
    [[ -n $pid_do_plantio ]] && kill "$pid_do_plantio" 2>/dev/null || true
    [[ -n $pid_do_servico ]] && kill "$pid_do_servico" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$raiz"
}
trap termina EXIT

cfg=$raiz/cfg
mkdir -p "$cfg" "$raiz/estado" "$raiz/etc"
chmod 700 "$raiz/etc"
# A trust file the service accepts; the planted installer fails the
# signature check, as it would on a real machine.
cp "$(find /etc/ssl/certs -name '*.pem' | head -n 1)" "$raiz/etc/ca.pem"
printf '[Confianca]\r\nAutoridadeCertificadora=ca.pem\r\nNomes_de_Empresa_Aceitos=NORV\r\n' \
    >"$raiz/etc/confianca.conf"
chmod 600 "$raiz/etc/confianca.conf" "$raiz/etc/ca.pem"

resumo=$(head -c "$tamanho" /dev/zero | md5sum | cut -d' ' -f1 | tr a-f A-F)

# The member: a new sparse file under the installer's name every second
# (one truncate: it costs the member nothing), and its MD5 file.
planta() {
    local n=0
    while :; do
        printf '%s\r\n' "$resumo" >"$cfg/.md5.tmp" && mv -f "$cfg/.md5.tmp" "$cfg/Instala_Solvan_ZA.exe.MD5"
        truncate -s "$tamanho" "$cfg/.exe.tmp.$n" && mv -f "$cfg/.exe.tmp.$n" "$cfg/Instala_Solvan_ZA.exe"
        if [[ ${PEDIDO_MANUAL:-0} == 1 ]]; then
            printf 'xxx\r\n' >"$cfg/.flg.tmp" && mv -f "$cfg/.flg.tmp" "$cfg/UPDATE_MANUAL.FLG"
        fi
        n=$((n + 1))
        sleep 1
    done
}
planta &
pid_do_plantio=$!
sleep 1

NORV_ZA_CONFIG_DIR=$cfg STATE_DIRECTORY=$raiz/estado \
    "$servico" "-CONFIANCA:$raiz/etc/confianca.conf" >/dev/null 2>&1 &
pid_do_servico=$!
sleep "$duracao"

escritos=$(awk '/^write_bytes:/ {print $2}' "/proc/$pid_do_servico/io")
gravados=$(awk '/^wchar:/ {print $2}' "/proc/$pid_do_servico/io")
# utime and stime, fields 14 and 15 of stat (after the name in parentheses),
# and cutime and cstime, 16 and 17: the programs it ran and waited for.
tiques=$(sed 's/.*) //' "/proc/$pid_do_servico/stat" | awk '{print $12 + $13}')
tiques_dos_filhos=$(sed 's/.*) //' "/proc/$pid_do_servico/stat" | awk '{print $14 + $15}')
verificacoes=$(grep -c '\*\*\*\*\*\*\*\*\*\*' "$cfg/SOLVAN_ZA_UPDATE_SERVICE_LOG.LOG" || true)
printf 'duração: %s s\n' "$duracao"
printf 'bytes gravados em disco (write_bytes): %s (%s MiB)\n' "$escritos" $((escritos >> 20))
printf 'bytes escritos (wchar): %s (%s MiB)\n' "$gravados" $((gravados >> 20))
segundos() { awk -v t="$1" -v hz="$(getconf CLK_TCK)" 'BEGIN {printf "%.2f", t / hz}'; }
printf 'CPU do serviço (utime + stime): %s s\n' "$(segundos "$tiques")"
printf 'CPU dos programas que ele executou (cutime + cstime): %s s\n' "$(segundos "$tiques_dos_filhos")"
printf 'verificações feitas: %s\n' "$verificacoes"
