#!/usr/bin/env bash
# The ports of private clusters of several trees on one machine (tools/galera ports, as start picks
# them): a second cluster takes none of a first one's ports while that one runs (here one live node
# process) even where nothing listens on them, as for a killed node's ports or the transfer ports
# between transfers; a cluster that has gone without stop leaves its ports to the next, and stop
# gives them back.
set -euo pipefail
src=$1; dir=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$dir"; mkdir -p "$dir/a/n1" "$dir/b" "$dir/c" "$dir/d"
export VELORIN_GALERA_PORTS=$dir/registry VELORIN_GALERA_BASE=${VELORIN_GALERA_TEST_BASE:-27001}
ports() { "$src/tools/galera" ports "$dir/$1" | cut -d= -f2 | sort -n | tr '\n' ' '; }
gemeinsam() { comm -12 <(tr ' ' '\n' <<<"$1" | sed '/^$/d' | sort) <(tr ' ' '\n' <<<"$2" | sed '/^$/d' | sort) | tr '\n' ' '; }
knoten=""
trap '[ -z "$knoten" ] || kill "$knoten" 2>/dev/null || true' EXIT

a=$(ports a)
[ "$(wc -w <<<"$a")" = 13 ] || fail "cluster a got $(wc -w <<<"$a") ports: $a"
# Cluster a is starting (claims of the last two minutes): b takes other ports.
b=$(ports b)
[ -z "$(gemeinsam "$a" "$b")" ] || fail "b took ports of a starting cluster: $(gemeinsam "$a" "$b")"

# Later: a runs one node (nothing listens on its ports); b has gone without stop.
touch -d '-10 min' "$dir"/registry/[0-9]*
# The stand-in node runs until it is stopped (no time limit of its own), takes its child along, and
# holds none of the test's output, so the test ends as soon as its checks do.
bash -c 'tail -f /dev/null & trap "kill $! 2>/dev/null; exit 0" TERM; wait' "--defaults-file=$dir/a/n1/my.cnf" >/dev/null 2>&1 &
knoten=$!
echo "$knoten" >"$dir/a/n1/mysqld.pid"
c=$(ports c)
[ -z "$(gemeinsam "$a" "$c")" ] || fail "c took ports of the running cluster a: $(gemeinsam "$a" "$c")"
[ "$c" = "$b" ] || fail "c did not take over the ports b left behind: b=$b c=$c"

# a stops: its ports are free for the next cluster.
"$src/tools/galera" stop "$dir/a" >/dev/null
kill -0 "$knoten" 2>/dev/null && fail "stop left a's node running"
knoten=""
d=$(ports d)
[ "$d" = "$a" ] || fail "d did not get the ports a gave back: a=$a d=$d"
echo "galera ports: ok"
