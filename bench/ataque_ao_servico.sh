#!/bin/bash
# What the update service costs while a member of the configuration folder's
# group keeps planting an installer of almost the service's size limit, with
# its MD5 file, under a fresh name every second. Runs the service for DURACAO
# seconds against folders of its own (nothing of the machine's is touched)
# and prints the bytes it wrote and the CPU it used.
#   bench/ataque_ao_servico.sh <Solvan_ZA_Update_Service> [DURACAO, 80]
# PLANTIO says what is planted (each costs the member next to nothing but
# the dense one, written once and linked in again every second):
#   esparso           truncate: a size with no block behind it (the default)
#   pre-alocado       fallocate: every block allocated, none written
#   denso             255 MiB of random bytes, with its right MD5 file
#   denso-md5-errado  the same, with an MD5 file that names other bytes
# With PEDIDO_MANUAL=1 the member also renews the manual update's request
# (UPDATE_MANUAL.FLG) with every installer.
set -euo pipefail

servico=$(realpath "${1:?o programa do serviço}")
duracao=${2:-80}
plantio=${PLANTIO:-esparso}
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
mkdir -p "$cfg" "$raiz/estado" "$raiz/etc" "$raiz/membro"
chmod 700 "$raiz/etc"
# A trust file the service accepts; the planted installer fails the
# signature check, as it would on a real machine.
cp "$(find /etc/ssl/certs -name '*.pem' | head -n 1)" "$raiz/etc/ca.pem"
printf '[Confianca]\r\nAutoridadeCertificadora=ca.pem\r\nNomes_de_Empresa_Aceitos=NORV\r\n' \
    >"$raiz/etc/confianca.conf"
chmod 600 "$raiz/etc/confianca.conf" "$raiz/etc/ca.pem"

# What the member plants, made once (outside the configuration folder).
case "$plantio" in
esparso | pre-alocado)
    resumo=$(head -c "$tamanho" /dev/zero | md5sum | cut -d' ' -f1 | tr a-f A-F)
    ;;
denso | denso-md5-errado)
    head -c "$tamanho" /dev/urandom >"$raiz/membro/denso"
    resumo=$(md5sum "$raiz/membro/denso" | cut -d' ' -f1 | tr a-f A-F)
    [[ $plantio == denso ]] || resumo=$(printf 'outro' | md5sum | cut -d' ' -f1 | tr a-f A-F)
    sync "$raiz/membro/denso"
    ;;
*)
    echo "PLANTIO desconhecido: $plantio" >&2
    exit 2
    ;;
esac

# The member: a new installer under the installer's name every second, and
# its MD5 file.
planta() {
    local n=0 novo
    while :; do
        printf '%s\r\n' "$resumo" >"$cfg/.md5.tmp" && mv -f "$cfg/.md5.tmp" "$cfg/Instala_Solvan_ZA.exe.MD5"
        novo=$cfg/.exe.tmp.$n
        case "$plantio" in
        esparso) truncate -s "$tamanho" "$novo" ;;
        pre-alocado) fallocate -l "$tamanho" "$novo" ;;
        *) ln -f "$raiz/membro/denso" "$novo" ;;
        esac
        # (The dense file still there under its name is the same file: it stays.)
        mv -f "$novo" "$cfg/Instala_Solvan_ZA.exe" 2>/dev/null || rm -f "$novo"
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

NORV_ZA_CONFIG_DIR=$cfg NORV_ZA_VEREDICTOS_DIR=$raiz/veredictos STATE_DIRECTORY=$raiz/estado \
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
copias=$(grep -c 'assinatura digital do instalador = \|Arquivo MD5 não confere' \
    "$cfg/SOLVAN_ZA_UPDATE_SERVICE_LOG.LOG" || true)
printf 'plantio: %s%s\n' "$plantio" "$([[ ${PEDIDO_MANUAL:-0} == 1 ]] && echo ', com pedido manual renovado')"
printf 'duração: %s s\n' "$duracao"
printf 'bytes gravados em disco (write_bytes): %s (%s MiB)\n' "$escritos" $((escritos >> 20))
printf 'bytes escritos (wchar): %s (%s MiB)\n' "$gravados" $((gravados >> 20))
segundos() { awk -v t="$1" -v hz="$(getconf CLK_TCK)" 'BEGIN {printf "%.2f", t / hz}'; }
printf 'CPU do serviço (utime + stime): %s s\n' "$(segundos "$tiques")"
printf 'CPU dos programas que ele executou (cutime + cstime): %s s\n' "$(segundos "$tiques_dos_filhos")"
printf 'verificações feitas: %s\n' "$verificacoes"
printf 'verificações que copiaram o instalador: %s\n' "$copias"
