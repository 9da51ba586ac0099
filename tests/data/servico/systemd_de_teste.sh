#!/bin/sh
# Runs a command as if systemd ran this machine, without touching the
# machine: in a mount namespace of its own /run/systemd/system exists (on a
# tmpfs over /run) and /var/lib is the folder <pasta>/var_lib; the first
# systemctl on PATH is a stand-in that appends each call (its arguments) to
# <pasta>/chamadas and knows one running service, whose main process id is
# the number in <pasta>/pid_principal:
#   show ...                         prints that number (MainPID);
#   stop, restart, try-restart ...   sends that process SIGTERM, and it alone,
#                                    as systemd's stop does with
#                                    KillMode=process;
#   anything else                    succeeds and does nothing.
# With SEM_SYSTEMD=1 in the environment, /run/systemd/system is missing
# instead: a machine that systemd does not run (a container, a chroot).
# Needs root (unshare, mount) and util-linux.
#
#   systemd_de_teste.sh <pasta> <command> [<argument>...]
set -eu
PASTA="$1"
shift
mkdir -p "$PASTA/bin" "$PASTA/var_lib"
cat >"$PASTA/bin/systemctl" <<'FIM'
#!/bin/sh
PASTA="$(dirname "$(dirname "$0")")"
echo "$*" >>"$PASTA/chamadas"
PRINCIPAL="$(cat "$PASTA/pid_principal" 2>/dev/null || echo 0)"
case "$1" in
show) echo "$PRINCIPAL" ;;
stop | restart | try-restart)
    if [ "$PRINCIPAL" -gt 0 ]; then kill -TERM "$PRINCIPAL" 2>/dev/null || true; fi ;;
esac
exit 0
FIM
chmod 755 "$PASTA/bin/systemctl"
exec unshare --mount --propagation private sh -c '
    mount -t tmpfs tmpfs /run && { [ "${SEM_SYSTEMD:-}" = 1 ] || mkdir -p /run/systemd/system; } &&
    mount --bind "$0/var_lib" /var/lib &&
    PATH="$0/bin:$PATH" exec "$@"' "$PASTA" "$@"
