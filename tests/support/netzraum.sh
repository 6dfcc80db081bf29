#!/usr/bin/env bash
# The network neighbourhood of the tests: network namespaces of their own joined by a bridge on
# 192.0.2.0/24 (TEST-NET-1), built once per test run and shared by every test that sends packets.
# Nothing is routed out: no namespace has a default route or a link to the system's network.
#
#   192.0.2.1   the client: the tests join this namespace (tests/support/netns.h)
#   192.0.2.2   "testhost", Samba server VELORINSRV (smbd + nmbd, workgroup TESTWG, master browser):
#               disk share "daten", hidden disk share "verwaltung$", printer "Laserdrucker 2. OG"
#   192.0.2.3   "testhost2", Samba server VELORINPC (smbd + nmbd, TESTWG): disk share "austausch",
#               printer "Etikettendrucker"
#   192.0.2.4   NURNAME: nmbd only (a NetBIOS name, no file server); not in the hosts file
#   192.0.2.5, 192.0.2.6   answer ping only
#   192.0.2.99  "abwesend": held by nobody
# Host 192.0.2.N has the adapter address 02:00:00:00:00:0N, entered for good in the client's
# neighbour table.
#
# Usage: netzraum.sh up <dir> | down <dir> | exec <dir> <command...> | stop <dir> <host> | start <dir> <host>
# <dir> keeps the rig's files (hosts, resolv.conf, nsswitch.conf, the client's smb.conf in etc/, one
# folder per server); its namespaces are named after it, so several build trees can hold a rig at
# the same time. stop/start end or start the smbd of a server (s1 or s2). Needs root.
set -euo pipefail
PATH="/usr/sbin:/sbin:$PATH"

befehl=${1:-}
dir=${2:-}
[ -n "$befehl" ] && [ -n "$dir" ] || { echo "usage: netzraum.sh up|down|exec|stop|start <dir> ..." >&2; exit 2; }
if [ "$(id -u)" != 0 ]; then
  echo "netzraum: needs root for network namespaces (run the tests as root, as CI does)" >&2
  exit 1
fi
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
praefix="vlr$(printf '%s' "$dir" | cksum | cut -c1-6)"
ns() { echo "$praefix-$1"; }
knoten=(c s1 s2 nb p1 p2)
declare -A adresse=([c]=192.0.2.1 [s1]=192.0.2.2 [s2]=192.0.2.3 [nb]=192.0.2.4 [p1]=192.0.2.5 [p2]=192.0.2.6)

abbauen() {
  for k in "${knoten[@]}"; do
    for f in "$dir/$k"/run/*.pid; do [ -f "$f" ] && kill "$(cat "$f")" 2>/dev/null || true; done
  done
  for k in "${knoten[@]}" br; do ip netns del "$(ns "$k")" 2>/dev/null || true; done
}

# The server's configuration: name, comment, whether it is the workgroup's master browser, shares.
server_conf() {
  local k=$1 name=$2 kommentar=$3 master=$4 freigaben=$5
  cat <<CONF
[global]
   workgroup = TESTWG
   netbios name = $name
   server string = $kommentar
   interfaces = eth0
   bind interfaces only = yes
   pid directory = $dir/$k/run
   state directory = $dir/$k/state
   cache directory = $dir/$k/cache
   lock directory = $dir/$k/lock
   private dir = $dir/$k/private
   ncalrpc dir = $dir/$k/run/ncalrpc
   log file = $dir/$k/log/%m.log
   name resolve order = bcast host
   disable netbios = no
   server min protocol = NT1
   lanman auth = no
   security = user
   map to guest = bad user
   guest account = nobody
   local master = $master
   preferred master = $master
   domain master = $master
   os level = $([ "$master" = yes ] && echo 65 || echo 0)
   printing = bsd
   printcap name = /dev/null
   load printers = no
   disable spoolss = yes
$freigaben
CONF
}

freigabe() {  # name, comment, path, printable
  printf '[%s]\n   path = %s\n   comment = %s\n   guest ok = yes\n   read only = yes\n' "$1" "$3" "$2"
  [ "${4:-no}" = yes ] && printf '   printable = yes\n'
  return 0
}

smbd_starten() { ip netns exec "$(ns "$1")" smbd -D -s "$dir/$1/smb.conf"; }

warten() {  # seconds, command...
  local n=$(( $1 * 10 )); shift
  for _ in $(seq 1 "$n"); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

case "$befehl" in
up)
  for p in smbd nmbd nmblookup ip; do
    command -v "$p" >/dev/null 2>&1 || { echo "netzraum: $p missing (tools/install-deps)" >&2; exit 1; }
  done
  abbauen
  ip netns add "$(ns br)"
  ip -n "$(ns br)" link set lo up
  ip -n "$(ns br)" link add br0 type bridge
  ip -n "$(ns br)" link set br0 up
  for k in "${knoten[@]}"; do
    ip netns add "$(ns "$k")"
    ip -n "$(ns "$k")" link set lo up
    ip -n "$(ns br)" link add "b$k" type veth peer name eth0 netns "$(ns "$k")"
    ip -n "$(ns br)" link set "b$k" master br0 up
    ip -n "$(ns "$k")" link set eth0 address "02:00:00:00:00:0${adresse[$k]##*.}"
    ip -n "$(ns "$k")" addr add "${adresse[$k]}/24" brd 192.0.2.255 dev eth0
    ip -n "$(ns "$k")" link set eth0 up
  done
  # The client knows every host's adapter address from the start, whatever tests ran before.
  for k in "${knoten[@]}"; do
    [ "$k" = c ] && continue
    ip -n "$(ns c)" neigh replace "${adresse[$k]}" lladdr "02:00:00:00:00:0${adresse[$k]##*.}" dev eth0 nud permanent
  done

  mkdir -p "$dir/etc"
  cat > "$dir/etc/hosts" <<HOSTS
127.0.0.1 localhost
::1 localhost ip6-localhost
192.0.2.1 velorinws
192.0.2.2 testhost velorinsrv
192.0.2.3 testhost2 velorinpc
192.0.2.99 abwesend
HOSTS
  : > "$dir/etc/resolv.conf"
  echo "hosts: files dns" > "$dir/etc/nsswitch.conf"
  cat > "$dir/etc/smb.conf" <<CONF
[global]
   workgroup = TESTWG
   netbios name = VELORINWS
   interfaces = eth0
   bind interfaces only = yes
   name resolve order = bcast host
   disable netbios = no
   client min protocol = NT1
   lanman auth = no
   cache directory = $dir/c/cache
   lock directory = $dir/c/lock
   state directory = $dir/c/state
   private dir = $dir/c/private
CONF
  for k in c s1 s2 nb; do
    mkdir -p "$dir/$k"/{run,state,cache,lock,log,private,spool,daten}
    chmod 1777 "$dir/$k/spool"
    chmod 755 "$dir" "$dir/$k" "$dir/$k/daten"
  done
  echo "Willkommen" > "$dir/s1/daten/liesmich.txt"
  server_conf s1 VELORINSRV Testserver yes "$(freigabe daten Daten "$dir/s1/daten"
    freigabe 'verwaltung$' Verwaltung "$dir/s1/daten"
    freigabe 'Laserdrucker 2. OG' 'Laserdrucker 2. OG' "$dir/s1/spool" yes)" > "$dir/s1/smb.conf"
  server_conf s2 VELORINPC 'Zweiter Server' no "$(freigabe austausch Austausch "$dir/s2/daten"
    freigabe Etikettendrucker Etiketten "$dir/s2/spool" yes)" > "$dir/s2/smb.conf"
  server_conf nb NURNAME 'Nur Namensdienst' no "" > "$dir/nb/smb.conf"

  # The master browser first, so that the others announce themselves to it.
  ip netns exec "$(ns s1)" nmbd -D -s "$dir/s1/smb.conf"
  smbd_starten s1
  smbd_starten s2
  ip netns exec "$(ns s2)" nmbd -D -s "$dir/s2/smb.conf"
  ip netns exec "$(ns nb)" nmbd -D -s "$dir/nb/smb.conf"
  c="$(ns c)"
  warten 30 ip netns exec "$c" bash -c ': </dev/tcp/192.0.2.2/445' || { echo "netzraum: smbd of VELORINSRV does not answer" >&2; exit 1; }
  warten 30 ip netns exec "$c" bash -c ': </dev/tcp/192.0.2.3/445' || { echo "netzraum: smbd of VELORINPC does not answer" >&2; exit 1; }
  for a in 192.0.2.2 192.0.2.3 192.0.2.4; do
    warten 30 ip netns exec "$c" nmblookup -s "$dir/etc/smb.conf" -A "$a" || { echo "netzraum: nmbd on $a does not answer" >&2; exit 1; }
  done
  warten 60 ip netns exec "$c" nmblookup -s "$dir/etc/smb.conf" -U 192.0.2.255 -M TESTWG || { echo "netzraum: no master browser of TESTWG" >&2; exit 1; }
  echo "$praefix" > "$dir/name"
  ;;
down)
  abbauen
  rm -rf "$dir"
  ;;
exec)
  shift 2
  # A mount namespace of its own with the rig's files over the system's.
  exec ip netns exec "$(ns c)" unshare --mount --propagation private -- bash -c '
    mount --bind "$0/etc/hosts" /etc/hosts
    mount --bind "$0/etc/resolv.conf" /etc/resolv.conf
    mount --bind "$0/etc/nsswitch.conf" /etc/nsswitch.conf
    mkdir -p /etc/samba; [ -f /etc/samba/smb.conf ] || : > /etc/samba/smb.conf
    mount --bind "$0/etc/smb.conf" /etc/samba/smb.conf
    exec "$@"' "$dir" "$@"
  ;;
stop)
  k=${3:?host}
  [ -f "$dir/$k/run/smbd.pid" ] && kill "$(cat "$dir/$k/run/smbd.pid")" 2>/dev/null || true
  warten 10 bash -c "! ip netns exec $(ns c) bash -c ': </dev/tcp/${adresse[$k]}/445'"
  ;;
start)
  k=${3:?host}
  smbd_starten "$k"
  warten 30 ip netns exec "$(ns c)" bash -c ": </dev/tcp/${adresse[$k]}/445"
  ;;
*)
  echo "netzraum: unknown command $befehl" >&2
  exit 2
  ;;
esac
