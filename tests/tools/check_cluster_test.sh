#!/usr/bin/env bash
# tools/check-cluster on the sources (no breach) and on a small tree with one breach of every rule
# (each reported at its line) beside texts that keep the rules (not reported).
set -euo pipefail
src=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
python3 "$src/tools/check-cluster" "$src" || fail "the sources break a rule"

tree=$(mktemp -d); trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/app/x" "$tree/tools/demo"
cat >"$tree/app/x/x.cpp" <<'CPP'
void a() { q.ExecSQL("CREATE TABLE `t` (`FELD_ID` INT NOT NULL AUTO_INCREMENT, "
                     "`a` TEXT) ENGINE = InnoDB", {}); }
void b() { q.Open("SELECT GET_LOCK('x', 10)", {}); }
void c() { q.ExecSQL("LOCK TABLES `t` WRITE", {}); }
void d() { q.ExecSQL("CREATE TABLE `u` (`FELD_ID` INT, PRIMARY KEY (`FELD_ID`)) ENGINE = MyISAM", {}); }
void e() { q.Open("SELECT LAST_INSERT_ID() + 1", {}); }
// GET_LOCK and LOCK TABLES in a comment are no statement.
void f() { q.ExecSQL("CREATE TABLE `v` (`FELD_ID` INT NOT NULL AUTO_INCREMENT, "
                     "PRIMARY KEY (`FELD_ID`)) ENGINE = InnoDB", {}); }
void g() { q.ExecSQL("CREATE TEMPORARY TABLE `w` (n TEXT)", {}); }
CPP
cat >"$tree/tools/demo/schema.sql" <<'SQL'
CREATE TABLE IF NOT EXISTS `ok` (
  `FELD_ID` INT NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`FELD_ID`)
) ENGINE = InnoDB;
CREATE TABLE IF NOT EXISTS `ohne` (
  `FELD_ID` INT NOT NULL
) ENGINE = InnoDB;
SQL
out=$(python3 "$src/tools/check-cluster" "$tree") && fail "breaches passed"
expected="x.cpp:1: CREATE TABLE without a primary key
x.cpp:3: GET_LOCK (holds on one node only)
x.cpp:4: LOCK TABLES (holds on one node only)
x.cpp:5: MyISAM table (not replicated)
x.cpp:5: CREATE TABLE with ENGINE = MyISAM
x.cpp:6: arithmetic on LAST_INSERT_ID()
schema.sql:5: CREATE TABLE without a primary key"
got=$(echo "$out" | sed 's|^.*/||')
[ "$got" = "$expected" ] || fail "reported:
$got
expected:
$expected"
echo ok
