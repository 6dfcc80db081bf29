#!/usr/bin/env bash
# A pid file left by a server that died, whose pid now belongs to another process: stop and kill
# leave that process alone, and start starts a server of its own instead of taking that process for
# the running one (tools/testdb, tools/galera); a crashed server's report outlives the next start.
set -euo pipefail
src=$1; dir=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$dir"; mkdir -p "$dir/db" "$dir/cluster/n1" "$dir/cluster/n2" "$dir/cluster/n3" "$dir/cluster/balancer"
tail -f /dev/null &
other=$!
trap 'kill "$other" 2>/dev/null || true; "$src/tools/testdb" stop "$dir/db" >/dev/null 2>&1 || true' EXIT

echo "$other" >"$dir/db/mysqld.pid"
"$src/tools/testdb" stop "$dir/db" >/dev/null
kill -0 "$other" 2>/dev/null || fail "testdb stop ended the process of a left-over pid file"
[ ! -e "$dir/db/mysqld.pid" ] || fail "testdb stop kept the left-over pid file"

echo "$other" >"$dir/db/mysqld.pid"
out=$("$src/tools/testdb" start "$dir/db")
case "$out" in *"already running"*) fail "testdb start took another process for its server" ;; esac
[ "$("$src/tools/testdb" client "$dir/db" -N -B -e 'SELECT 6 * 7')" = 42 ] || fail "no server after testdb start"
# A crash leaves the pid file behind; the next start keeps the crash report.
server=$(cat "$dir/db/mysqld.pid")
kill -SEGV "$server"
tail --pid="$server" -f /dev/null
"$src/tools/testdb" start "$dir/db" >/dev/null
grep -q "got signal 11" "$dir/db/crashes.log" || fail "the crash report is lost"
"$src/tools/testdb" stop "$dir/db" >/dev/null
kill -0 "$other" 2>/dev/null || fail "testdb stop ended another process"

for f in n1/mysqld.pid n2/mysqld.pid n3/mysqld.pid balancer/haproxy.pid; do echo "$other" >"$dir/cluster/$f"; done
"$src/tools/galera" kill "$dir/cluster" 2 >/dev/null 2>&1 || true
"$src/tools/galera" stop "$dir/cluster" >/dev/null
kill -0 "$other" 2>/dev/null || fail "galera kill or stop ended the process of a left-over pid file"
echo "pid files: ok"
