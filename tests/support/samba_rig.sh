#!/usr/bin/env bash
# Runs a command inside a private network neighbourhood: a new network and mount namespace
# (unshare --net --mount, so nothing leaves it and nothing of the system changes) with loopback
# and a veth pair 192.0.2.1 <-> 192.0.2.2, a hosts file, an empty resolver configuration and a
# private client smb.conf bind-mounted, and a privately configured smbd and nmbd (workgroup BUERO,
# server VELORINSRV on 192.0.2.2, a disk share "daten" and the printer share "Laserdrucker 2. OG").
# No system service is used. Needs root (CI runs as root); without it the rig fails with a message.
#
# Usage: samba_rig.sh <command> [args...]
set -euo pipefail

if [ "${1:-}" != "--inside" ]; then
  if [ "$(id -u)" != 0 ]; then
    echo "samba_rig: needs root for unshare --net --mount (run the tests as root, as CI does)" >&2
    exit 1
  fi
  for p in smbd nmbd unshare ip; do
    command -v "$p" >/dev/null 2>&1 || [ -x "/usr/sbin/$p" ] || { echo "samba_rig: $p missing (tools/install-deps)" >&2; exit 1; }
  done
  exec unshare --net --mount --propagation private -- "$0" --inside "$@"
fi
shift

PATH="/usr/sbin:/sbin:$PATH"
rig=$(mktemp -d /tmp/velorin_samba_XXXXXX)
cleanup() {
  for f in "$rig"/run/*.pid; do [ -f "$f" ] && kill "$(cat "$f")" 2>/dev/null || true; done
  rm -rf "$rig"
}
trap cleanup EXIT

ip link set lo up
ip link add vrig0 type veth peer name vrig1
ip addr add 192.0.2.1/24 brd 192.0.2.255 dev vrig0
ip addr add 192.0.2.2/24 brd 192.0.2.255 dev vrig1
ip link set vrig0 up
ip link set vrig1 up

mkdir -p "$rig"/{run,state,cache,lock,log,private,daten,spool,etc}
chmod 1777 "$rig/spool"
chmod 755 "$rig" "$rig/daten"
echo "Willkommen" > "$rig/daten/liesmich.txt"
cat > "$rig/etc/hosts" <<HOSTS
127.0.0.1 localhost
192.0.2.1 velorinws
192.0.2.2 velorinsrv
HOSTS
: > "$rig/etc/resolv.conf"

common="   workgroup = BUERO
   bind interfaces only = yes
   pid directory = $rig/run
   state directory = $rig/state
   cache directory = $rig/cache
   lock directory = $rig/lock
   private dir = $rig/private
   ncalrpc dir = $rig/run/ncalrpc
   log file = $rig/log/%m.log
   name resolve order = bcast host
   disable netbios = no
   server min protocol = NT1
   client min protocol = NT1
   lanman auth = no"
cat > "$rig/etc/smb-server.conf" <<CONF
[global]
$common
   netbios name = VELORINSRV
   server string = Testserver
   interfaces = vrig1
   security = user
   map to guest = bad user
   guest account = nobody
   local master = yes
   preferred master = yes
   os level = 65
   domain master = yes
   printing = bsd
   printcap name = /dev/null
   load printers = no
   disable spoolss = yes
[daten]
   path = $rig/daten
   comment = Daten
   guest ok = yes
   read only = yes
[Laserdrucker 2. OG]
   path = $rig/spool
   comment = Laserdrucker 2. OG
   printable = yes
   guest ok = yes
CONF
cat > "$rig/etc/smb.conf" <<CONF
[global]
$common
   netbios name = VELORINWS
   interfaces = vrig0
CONF

mount --bind "$rig/etc/hosts" /etc/hosts
mount --bind "$rig/etc/resolv.conf" /etc/resolv.conf
mkdir -p /etc/samba
[ -f /etc/samba/smb.conf ] || : > /etc/samba/smb.conf
mount --bind "$rig/etc/smb.conf" /etc/samba/smb.conf

smbd -D -s "$rig/etc/smb-server.conf"
nmbd -D -s "$rig/etc/smb-server.conf"
# Wait until the server answers and has announced itself as the workgroup's browser.
for _ in $(seq 1 150); do
  if (: </dev/tcp/192.0.2.2/445) 2>/dev/null && nmblookup -U 192.0.2.255 -M BUERO >/dev/null 2>&1; then break; fi
  sleep 0.2
done
export VELORIN_SAMBA_RIG=1 VELORIN_SAMBA_SERVER=VELORINSRV VELORIN_SAMBA_ADDRESS=192.0.2.2
"$@"
