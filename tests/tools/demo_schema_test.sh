#!/usr/bin/env bash
# Loads tools/demo/schema.sql and data.sql into a database of its own on the private test server and
# checks the shape of every table: FELD_ID first (INT, auto increment), every other column latin1
# TEXT NOT NULL; the named columns the programs write by name sit at their positions; the demo rows
# arrive with their Windows-1252 bytes unchanged.
# The database is named without "velorin_6", so that tests listing tenants never see it.
set -euo pipefail
src=$1; dbdir=$2
db=demo_schema_check_$$
sql() { "$src/tools/testdb" client "$dbdir" --default-character-set=latin1 --batch --skip-column-names "$@"; }
trap 'sql -e "DROP DATABASE IF EXISTS \`$db\`" >/dev/null 2>&1 || true' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The schema names its database in its first statements only; load it under the test's own name.
grep -q '^CREATE DATABASE IF NOT EXISTS `velorin_6`' "$src/tools/demo/schema.sql" || fail "schema creates no velorin_6"
sed -e "s/^CREATE DATABASE IF NOT EXISTS \`velorin_6\`/CREATE DATABASE IF NOT EXISTS \`$db\`/" \
    -e "s/^USE \`velorin_6\`;/USE \`$db\`;/" "$src/tools/demo/schema.sql" | sql
sql "$db" < "$src/tools/demo/data.sql"
# A second load of the schema changes nothing (run-demo may meet an existing database).
sed -e "s/\`velorin_6\`/\`$db\`/" "$src/tools/demo/schema.sql" | sql

[ "$(sql -e "SELECT DEFAULT_CHARACTER_SET_NAME, DEFAULT_COLLATION_NAME FROM information_schema.SCHEMATA
             WHERE SCHEMA_NAME='$db'")" = $'latin1\tlatin1_german1_ci' ] || fail "database charset"

tables=$(sql -e "SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA='$db' ORDER BY 1")
for t in geraete schraenke ak_komponenten felder auswahltexte geraetetypen geraetestatus adressen berichte \
         schrankgruppen standorte anschlusstypen paneltypen panelanzahl hersteller schrankmodell kuehlung \
         gebaeude etage raum; do
  grep -qx "$t" <<<"$tables" || fail "table $t missing"
done

# FELD_ID is column 1 of every table, an auto-increment INT.
bad=$(sql -e "SELECT TABLE_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA='$db' AND ORDINAL_POSITION=1
              AND NOT (COLUMN_NAME='FELD_ID' AND DATA_TYPE='int' AND EXTRA LIKE '%auto_increment%')")
[ -z "$bad" ] || fail "FELD_ID is not the first column of: $bad"
# Every other column is latin1 TEXT NOT NULL.
bad=$(sql -e "SELECT CONCAT(TABLE_NAME,'.',COLUMN_NAME) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA='$db'
              AND ORDINAL_POSITION>1 AND NOT (DATA_TYPE='text' AND CHARACTER_SET_NAME='latin1' AND IS_NULLABLE='NO')")
[ -z "$bad" ] || fail "not latin1 TEXT NOT NULL: $bad"
# Writers stay within 98 data columns.
bad=$(sql -e "SELECT TABLE_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA='$db' GROUP BY TABLE_NAME
              HAVING COUNT(*) > 99")
[ -z "$bad" ] || fail "more than 98 data columns: $bad"

# Columns named in statements sit at their field positions (position = field + 1 because of FELD_ID).
while read -r t c p; do
  got=$(sql -e "SELECT ORDINAL_POSITION FROM information_schema.COLUMNS WHERE TABLE_SCHEMA='$db'
                AND TABLE_NAME='$t' AND COLUMN_NAME='$c'")
  [ "$got" = "$p" ] || fail "$t.$c at position '$got', expected $p"
done <<'POS'
geraete 01_Name 2
geraete 03_InventarNr 4
geraete 08_PATCHES 9
geraete 09_Dose 10
geraete 10_MAC_Adresse 11
geraete 12_TCP_IP 13
geraete 20_Bemerkung 21
geraete SCHUTZ 62
schraenke 01_Schrankname 2
schraenke 02_HE 3
schraenke 25_InventarNr 26
schraenke 40_Panels 41
schraenke SCHUTZ 42
ak_komponenten 01_Bezeichnung 2
ak_komponenten 02_HE 3
ak_komponenten 09_InventarNr 10
felder Bezeichnung 2
auswahltexte 01_Auswahltext 2
auswahltexte 02_Inhalt 3
berichte 01_Datum_Zeit 2
paneltypen 01_Bezeichnung 2
POS

# Demo rows: devices and racks are there, German letters are single Windows-1252 bytes, the choice
# list entries end with a carriage return, and every rack's layout has two entries per height unit.
[ "$(sql "$db" -e "SELECT COUNT(*) FROM geraete")" -ge 5 ] || fail "too few devices"
[ "$(sql "$db" -e "SELECT HEX(04_Standort) FROM geraete WHERE 01_Name='SRV-DATEI-01'")" = \
  "$(printf 'Hauptgeb\xe4ude' | od -An -tx1 | tr -d ' \n' | tr a-f A-F)" ] || fail "device text bytes"
[ "$(sql "$db" -e "SELECT HEX(RIGHT(02_Inhalt,1)) FROM auswahltexte WHERE 01_Auswahltext='Auswahltext_2'")" = 0D ] \
  || fail "choice list entries do not end with CR"
bad=$(sql "$db" -e "SELECT 01_Schrankname FROM schraenke WHERE
        (LENGTH(40_Panels) - LENGTH(REPLACE(40_Panels, '~~~', ''))) / 3 <> 2 * 02_HE + 1 OR LEFT(40_Panels, 3) <> '~~~'")
[ -z "$bad" ] || fail "rack layout does not match its height: $bad"
[ "$(sql "$db" -e "SELECT COUNT(*) FROM felder WHERE Bezeichnung IN ('Geraete_Titel','Geraete_Breite','Schraenke_Titel','Schraenke_Breite','Mandanten_Titel','Mandanten_Breite')")" = 6 ] \
  || fail "felder rows of the start layouts missing"
echo "demo schema: ok"
