-- Tables of a tenant database of Velorin_6: the key column FELD_ID first, then the data columns
-- as latin1 TEXT named with their two-digit position (the programs address columns by position).
-- The columns have an empty default, so that a row can be inserted with only some columns named.
-- The tables whose records are keyed by name carry a unique key `name` over the whole name (a
-- hash-based key, since the columns are TEXT), so that two workstations storing one name make one row.
-- Loaded by tools/run-demo with the client option --default-character-set=latin1.
CREATE DATABASE IF NOT EXISTS `velorin_6` DEFAULT CHARACTER SET latin1 COLLATE latin1_german1_ci;
USE `velorin_6`;

CREATE TABLE IF NOT EXISTS `geraete` (
  `FELD_ID` INT NOT NULL AUTO_INCREMENT,
  `01_Name` TEXT NOT NULL DEFAULT '',
  `02_Typ` TEXT NOT NULL DEFAULT '',
  `03_InventarNr` TEXT NOT NULL DEFAULT '',
  `04_Standort` TEXT NOT NULL DEFAULT '',
  `05_Bereich` TEXT NOT NULL DEFAULT '',
  `06_Raum` TEXT NOT NULL DEFAULT '',
  `07_Grafik` TEXT NOT NULL DEFAULT '',
  `08_PATCHES` TEXT NOT NULL DEFAULT '',
  `09_Dose` TEXT NOT NULL DEFAULT '',
  `10_MAC_Adresse` TEXT NOT NULL DEFAULT '',
  `11_Subnetz` TEXT NOT NULL DEFAULT '',
  `12_TCP_IP` TEXT NOT NULL DEFAULT '',
  `13_Anschluss` TEXT NOT NULL DEFAULT '',
  `14_Status` TEXT NOT NULL DEFAULT '',
  `15_Seriennummer` TEXT NOT NULL DEFAULT '',
  `16_Frei_1` TEXT NOT NULL DEFAULT '',
  `17_Frei_2` TEXT NOT NULL DEFAULT '',
  `18_Frei_3` TEXT NOT NULL DEFAULT '',
  `19_Frei_4` TEXT NOT NULL DEFAULT '',
  `20_Bemerkung` TEXT NOT NULL DEFAULT '',
  `21_Erstellt` TEXT NOT NULL DEFAULT '',
  `22_Geaendert` TEXT NOT NULL DEFAULT '',
  `23_Frei_5` TEXT NOT NULL DEFAULT '',
  `24_Frei_6` TEXT NOT NULL DEFAULT '',
  `25_Frei_7` TEXT NOT NULL DEFAULT '',
  `26_F01` TEXT NOT NULL DEFAULT '',
  `27_F02` TEXT NOT NULL DEFAULT '',
  `28_F03` TEXT NOT NULL DEFAULT '',
  `29_F04` TEXT NOT NULL DEFAULT '',
  `30_F05` TEXT NOT NULL DEFAULT '',
  `31_F06` TEXT NOT NULL DEFAULT '',
  `32_F07` TEXT NOT NULL DEFAULT '',
  `33_F08` TEXT NOT NULL DEFAULT '',
  `34_F09` TEXT NOT NULL DEFAULT '',
  `35_F10` TEXT NOT NULL DEFAULT '',
  `36_F11` TEXT NOT NULL DEFAULT '',
  `37_F12` TEXT NOT NULL DEFAULT '',
  `38_F13` TEXT NOT NULL DEFAULT '',
  `39_F14` TEXT NOT NULL DEFAULT '',
  `40_F15` TEXT NOT NULL DEFAULT '',
  `41_F16` TEXT NOT NULL DEFAULT '',
  `42_F17` TEXT NOT NULL DEFAULT '',
  `43_F18` TEXT NOT NULL DEFAULT '',
  `44_F19` TEXT NOT NULL DEFAULT '',
  `45_F20` TEXT NOT NULL DEFAULT '',
  `46_F21` TEXT NOT NULL DEFAULT '',
  `47_F22` TEXT NOT NULL DEFAULT '',
  `48_F23` TEXT NOT NULL DEFAULT '',
  `49_F24` TEXT NOT NULL DEFAULT '',
  `50_F25` TEXT NOT NULL DEFAULT '',
  `51_F26` TEXT NOT NULL DEFAULT '',
  `52_F27` TEXT NOT NULL DEFAULT '',
  `53_F28` TEXT NOT NULL DEFAULT '',
  `54_F29` TEXT NOT NULL DEFAULT '',
  `55_F30` TEXT NOT NULL DEFAULT '',
  `56_Auftraege` TEXT NOT NULL DEFAULT '',
  `57_Zubehoer` TEXT NOT NULL DEFAULT '',
  `58_Bemerkungstext` TEXT NOT NULL DEFAULT '',
  `59_Zustaendig` TEXT NOT NULL DEFAULT '',
  `60_Historie` TEXT NOT NULL DEFAULT '',
  `SCHUTZ` TEXT NOT NULL DEFAULT '',
  UNIQUE KEY `name` (`01_Name`),
  PRIMARY KEY (`FELD_ID`)
) ENGINE = InnoDB CHARACTER SET latin1 COLLATE latin1_general_ci;

CREATE TABLE IF NOT EXISTS `schraenke` (
  `FELD_ID` INT NOT NULL AUTO_INCREMENT,
  `01_Schrankname` TEXT NOT NULL DEFAULT '',
  `02_HE` TEXT NOT NULL DEFAULT '',
  `03_Standort` TEXT NOT NULL DEFAULT '',
  `04_Schranktyp` TEXT NOT NULL DEFAULT '',
  `05_Schrankgruppe` TEXT NOT NULL DEFAULT '',
  `06_Position` TEXT NOT NULL DEFAULT '',
  `07_Lageplan` TEXT NOT NULL DEFAULT '',
  `08_Etagenplan` TEXT NOT NULL DEFAULT '',
  `09_X` TEXT NOT NULL DEFAULT '',
  `10_Y` TEXT NOT NULL DEFAULT '',
  `11_Schluessel` TEXT NOT NULL DEFAULT '',
  `12_Foto` TEXT NOT NULL DEFAULT '',
  `13_Frei` TEXT NOT NULL DEFAULT '',
  `14_Frei` TEXT NOT NULL DEFAULT '',
  `15_Frei` TEXT NOT NULL DEFAULT '',
  `16_Frei` TEXT NOT NULL DEFAULT '',
  `17_Frei` TEXT NOT NULL DEFAULT '',
  `18_Auto_1` TEXT NOT NULL DEFAULT '',
  `19_Auto_2` TEXT NOT NULL DEFAULT '',
  `20_Reserviert` TEXT NOT NULL DEFAULT '',
  `21_Hersteller` TEXT NOT NULL DEFAULT '',
  `22_Modell` TEXT NOT NULL DEFAULT '',
  `23_BestellNr` TEXT NOT NULL DEFAULT '',
  `24_Kuehlung` TEXT NOT NULL DEFAULT '',
  `25_InventarNr` TEXT NOT NULL DEFAULT '',
  `26_Kaufdatum` TEXT NOT NULL DEFAULT '',
  `27_Installiert` TEXT NOT NULL DEFAULT '',
  `28_Strom` TEXT NOT NULL DEFAULT '',
  `29_Bemerkung` TEXT NOT NULL DEFAULT '',
  `30_Frei` TEXT NOT NULL DEFAULT '',
  `31_Zahl_1` TEXT NOT NULL DEFAULT '',
  `32_Zahl_2` TEXT NOT NULL DEFAULT '',
  `33_Zahl_3` TEXT NOT NULL DEFAULT '',
  `34_Gebaeude` TEXT NOT NULL DEFAULT '',
  `35_Etage` TEXT NOT NULL DEFAULT '',
  `36_Raum` TEXT NOT NULL DEFAULT '',
  `37_Frei` TEXT NOT NULL DEFAULT '',
  `38_Frei` TEXT NOT NULL DEFAULT '',
  `39_Frei` TEXT NOT NULL DEFAULT '',
  `40_Panels` TEXT NOT NULL DEFAULT '',
  `SCHUTZ` TEXT NOT NULL DEFAULT '',
  UNIQUE KEY `name` (`01_Schrankname`),
  PRIMARY KEY (`FELD_ID`)
) ENGINE = InnoDB CHARACTER SET latin1 COLLATE latin1_general_ci;

CREATE TABLE IF NOT EXISTS `ak_komponenten` (
  `FELD_ID` INT NOT NULL AUTO_INCREMENT,
  `01_Bezeichnung` TEXT NOT NULL DEFAULT '',
  `02_HE` TEXT NOT NULL DEFAULT '',
  `03_Slots` TEXT NOT NULL DEFAULT '',
  `04_Frei` TEXT NOT NULL DEFAULT '',
  `05_Hersteller` TEXT NOT NULL DEFAULT '',
  `06_ModellNr` TEXT NOT NULL DEFAULT '',
  `07_BestellNr` TEXT NOT NULL DEFAULT '',
  `08_Kuehlung` TEXT NOT NULL DEFAULT '',
  `09_InventarNr` TEXT NOT NULL DEFAULT '',
  `10_Kaufdatum` TEXT NOT NULL DEFAULT '',
  `11_Installiert` TEXT NOT NULL DEFAULT '',
  `12_Strom` TEXT NOT NULL DEFAULT '',
  `13_Frei` TEXT NOT NULL DEFAULT '',
  `14_Bemerkung` TEXT NOT NULL DEFAULT '',
  `15_Sonstiges` TEXT NOT NULL DEFAULT '',
  `16_Dateiname` TEXT NOT NULL DEFAULT '',
  `17_Frei` TEXT NOT NULL DEFAULT '',
  `18_Frei` TEXT NOT NULL DEFAULT '',
  `19_Frei` TEXT NOT NULL DEFAULT '',
  `20_Elemente` TEXT NOT NULL DEFAULT '',
  UNIQUE KEY `name` (`01_Bezeichnung`),
  PRIMARY KEY (`FELD_ID`)
) ENGINE = InnoDB CHARACTER SET latin1 COLLATE latin1_general_ci;

CREATE TABLE IF NOT EXISTS `felder` (
  `FELD_ID` INT NOT NULL AUTO_INCREMENT,
  `Bezeichnung` TEXT NOT NULL DEFAULT '',
  `01_Wert` TEXT NOT NULL DEFAULT '',
  `02_Wert` TEXT NOT NULL DEFAULT '',
  `03_Wert` TEXT NOT NULL DEFAULT '',
  `04_Wert` TEXT NOT NULL DEFAULT '',
  `05_Wert` TEXT NOT NULL DEFAULT '',
  `06_Wert` TEXT NOT NULL DEFAULT '',
  `07_Wert` TEXT NOT NULL DEFAULT '',
  `08_Wert` TEXT NOT NULL DEFAULT '',
  `09_Wert` TEXT NOT NULL DEFAULT '',
  `10_Wert` TEXT NOT NULL DEFAULT '',
  `11_Wert` TEXT NOT NULL DEFAULT '',
  `12_Wert` TEXT NOT NULL DEFAULT '',
  `13_Wert` TEXT NOT NULL DEFAULT '',
  `14_Wert` TEXT NOT NULL DEFAULT '',
  `15_Wert` TEXT NOT NULL DEFAULT '',
  `16_Wert` TEXT NOT NULL DEFAULT '',
  `17_Wert` TEXT NOT NULL DEFAULT '',
  `18_Wert` TEXT NOT NULL DEFAULT '',
  `19_Wert` TEXT NOT NULL DEFAULT '',
  `20_Wert` TEXT NOT NULL DEFAULT '',
  `21_Wert` TEXT NOT NULL DEFAULT '',
  `22_Wert` TEXT NOT NULL DEFAULT '',
  `23_Wert` TEXT NOT NULL DEFAULT '',
  `24_Wert` TEXT NOT NULL DEFAULT '',
  `25_Wert` TEXT NOT NULL DEFAULT '',
  `26_Wert` TEXT NOT NULL DEFAULT '',
  `27_Wert` TEXT NOT NULL DEFAULT '',
  `28_Wert` TEXT NOT NULL DEFAULT '',
  `29_Wert` TEXT NOT NULL DEFAULT '',
  `30_Wert` TEXT NOT NULL DEFAULT '',
  `31_Wert` TEXT NOT NULL DEFAULT '',
  `32_Wert` TEXT NOT NULL DEFAULT '',
  `33_Wert` TEXT NOT NULL DEFAULT '',
  `34_Wert` TEXT NOT NULL DEFAULT '',
  `35_Wert` TEXT NOT NULL DEFAULT '',
  `36_Wert` TEXT NOT NULL DEFAULT '',
  `37_Wert` TEXT NOT NULL DEFAULT '',
  `38_Wert` TEXT NOT NULL DEFAULT '',
  `39_Wert` TEXT NOT NULL DEFAULT '',
  `40_Wert` TEXT NOT NULL DEFAULT '',
  `41_Wert` TEXT NOT NULL DEFAULT '',
  `42_Wert` TEXT NOT NULL DEFAULT '',
  `43_Wert` TEXT NOT NULL DEFAULT '',
  `44_Wert` TEXT NOT NULL DEFAULT '',
  `45_Wert` TEXT NOT NULL DEFAULT '',
  `46_Wert` TEXT NOT NULL DEFAULT '',
  `47_Wert` TEXT NOT NULL DEFAULT '',
  `48_Wert` TEXT NOT NULL DEFAULT '',
  `49_Wert` TEXT NOT NULL DEFAULT '',
  `50_Wert` TEXT NOT NULL DEFAULT '',
  `51_Wert` TEXT NOT NULL DEFAULT '',
  `52_Wert` TEXT NOT NULL DEFAULT '',
  `53_Wert` TEXT NOT NULL DEFAULT '',
  `54_Wert` TEXT NOT NULL DEFAULT '',
  `55_Wert` TEXT NOT NULL DEFAULT '',
  `56_Wert` TEXT NOT NULL DEFAULT '',
  `57_Wert` TEXT NOT NULL DEFAULT '',
  `58_Wert` TEXT NOT NULL DEFAULT '',
  `59_Wert` TEXT NOT NULL DEFAULT '',
  `60_Wert` TEXT NOT NULL DEFAULT '',
  `61_Wert` TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`FELD_ID`)
) ENGINE = InnoDB CHARACTER SET latin1 COLLATE latin1_general_ci;

CREATE TABLE IF NOT EXISTS `auswahltexte` (
  `FELD_ID` INT NOT NULL AUTO_INCREMENT,
  `01_Auswahltext` TEXT NOT NULL DEFAULT '',
  `02_Inhalt` TEXT NOT NULL DEFAULT '',
  UNIQUE KEY `name` (`01_Auswahltext`),
  PRIMARY KEY (`FELD_ID`)
) ENGINE = InnoDB CHARACTER SET latin1 COLLATE latin1_general_ci;

CREATE TABLE IF NOT EXISTS `geraetetypen` (
  `FELD_ID` INT NOT NULL AUTO_INCREMENT,
  `01_Bezeichnung` TEXT NOT NULL DEFAULT '',
  `02_Farbe` TEXT NOT NULL DEFAULT '',
  `03_Textfarbe` TEXT NOT NULL DEFAULT '',
  UNIQUE KEY `name` (`01_Bezeichnung`),
  PRIMARY KEY (`FELD_ID`)
) ENGINE = InnoDB CHARACTER SET latin1 COLLATE latin1_general_ci;

CREATE TABLE IF NOT EXISTS `geraetestatus` (
  `FELD_ID` INT NOT NULL AUTO_INCREMENT,
  `01_Bezeichnung` TEXT NOT NULL DEFAULT '',
  `02_Farbe` TEXT NOT NULL DEFAULT '',
  `03_Textfarbe` TEXT NOT NULL DEFAULT '',
  UNIQUE KEY `name` (`01_Bezeichnung`),
  PRIMARY KEY (`FELD_ID`)
) ENGINE = InnoDB CHARACTER SET latin1 COLLATE latin1_general_ci;

CREATE TABLE IF NOT EXISTS `adressen` (
  `FELD_ID` INT NOT NULL AUTO_INCREMENT,
  `01_Name` TEXT NOT NULL DEFAULT '',
  `02_Zusatz` TEXT NOT NULL DEFAULT '',
  `03_Anrede` TEXT NOT NULL DEFAULT '',
  `04_Strasse` TEXT NOT NULL DEFAULT '',
  `05_Frei` TEXT NOT NULL DEFAULT '',
  `06_Frei` TEXT NOT NULL DEFAULT '',
  `07_PLZ` TEXT NOT NULL DEFAULT '',
  `08_Ort` TEXT NOT NULL DEFAULT '',
  `09_Ortszusatz` TEXT NOT NULL DEFAULT '',
  `10_Frei` TEXT NOT NULL DEFAULT '',
  `11_Frei` TEXT NOT NULL DEFAULT '',
  `12_Telefon` TEXT NOT NULL DEFAULT '',
  `13_Email` TEXT NOT NULL DEFAULT '',
  `14_Internet` TEXT NOT NULL DEFAULT '',
  `15_Frei` TEXT NOT NULL DEFAULT '',
  `16_Frei` TEXT NOT NULL DEFAULT '',
  `17_Frei` TEXT NOT NULL DEFAULT '',
  `18_Frei` TEXT NOT NULL DEFAULT '',
  `19_Frei` TEXT NOT NULL DEFAULT '',
  `20_Frei` TEXT NOT NULL DEFAULT '',
  `21_Frei` TEXT NOT NULL DEFAULT '',
  UNIQUE KEY `name` (`01_Name`, `02_Zusatz`),
  PRIMARY KEY (`FELD_ID`)
) ENGINE = InnoDB CHARACTER SET latin1 COLLATE latin1_general_ci;

CREATE TABLE IF NOT EXISTS `berichte` (
  `FELD_ID` INT NOT NULL AUTO_INCREMENT,
  `01_Datum_Zeit` TEXT NOT NULL DEFAULT '',
  `02_Computer` TEXT NOT NULL DEFAULT '',
  `03_Benutzer` TEXT NOT NULL DEFAULT '',
  `04_Text` TEXT NOT NULL DEFAULT '',
  `05_Version` TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`FELD_ID`)
) ENGINE = InnoDB CHARACTER SET latin1 COLLATE latin1_general_ci;

CREATE TABLE IF NOT EXISTS `schrankgruppen` (
  `FELD_ID` INT NOT NULL AUTO_INCREMENT,
  `01_Bezeichnung` TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`FELD_ID`)
) ENGINE = InnoDB CHARACTER SET latin1 COLLATE latin1_general_ci;

CREATE TABLE IF NOT EXISTS `standorte` (
  `FELD_ID` INT NOT NULL AUTO_INCREMENT,
  `01_Bezeichnung` TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`FELD_ID`)
) ENGINE = InnoDB CHARACTER SET latin1 COLLATE latin1_general_ci;

CREATE TABLE IF NOT EXISTS `anschlusstypen` (
  `FELD_ID` INT NOT NULL AUTO_INCREMENT,
  `01_Bezeichnung` TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`FELD_ID`)
) ENGINE = InnoDB CHARACTER SET latin1 COLLATE latin1_general_ci;

CREATE TABLE IF NOT EXISTS `paneltypen` (
  `FELD_ID` INT NOT NULL AUTO_INCREMENT,
  `01_Bezeichnung` TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`FELD_ID`)
) ENGINE = InnoDB CHARACTER SET latin1 COLLATE latin1_general_ci;

CREATE TABLE IF NOT EXISTS `panelanzahl` (
  `FELD_ID` INT NOT NULL AUTO_INCREMENT,
  `01_Bezeichnung` TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`FELD_ID`)
) ENGINE = InnoDB CHARACTER SET latin1 COLLATE latin1_general_ci;

CREATE TABLE IF NOT EXISTS `hersteller` (
  `FELD_ID` INT NOT NULL AUTO_INCREMENT,
  `01_Bezeichnung` TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`FELD_ID`)
) ENGINE = InnoDB CHARACTER SET latin1 COLLATE latin1_general_ci;

CREATE TABLE IF NOT EXISTS `schrankmodell` (
  `FELD_ID` INT NOT NULL AUTO_INCREMENT,
  `01_Bezeichnung` TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`FELD_ID`)
) ENGINE = InnoDB CHARACTER SET latin1 COLLATE latin1_general_ci;

CREATE TABLE IF NOT EXISTS `kuehlung` (
  `FELD_ID` INT NOT NULL AUTO_INCREMENT,
  `01_Bezeichnung` TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`FELD_ID`)
) ENGINE = InnoDB CHARACTER SET latin1 COLLATE latin1_general_ci;

CREATE TABLE IF NOT EXISTS `gebaeude` (
  `FELD_ID` INT NOT NULL AUTO_INCREMENT,
  `01_Bezeichnung` TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`FELD_ID`)
) ENGINE = InnoDB CHARACTER SET latin1 COLLATE latin1_general_ci;

CREATE TABLE IF NOT EXISTS `etage` (
  `FELD_ID` INT NOT NULL AUTO_INCREMENT,
  `01_Bezeichnung` TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`FELD_ID`)
) ENGINE = InnoDB CHARACTER SET latin1 COLLATE latin1_general_ci;

CREATE TABLE IF NOT EXISTS `raum` (
  `FELD_ID` INT NOT NULL AUTO_INCREMENT,
  `01_Bezeichnung` TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`FELD_ID`)
) ENGINE = InnoDB CHARACTER SET latin1 COLLATE latin1_general_ci;

-- The name keys for tables made before them. A table that holds a name twice cannot take its key:
-- the names held more than once are listed first (table, name, count), then the server stops the
-- load at the first such table with "Duplicate entry '<name>' for key 'name'".
SELECT 'geraete' AS `Tabelle`, `01_Name` AS `doppelter Name`, COUNT(*) AS `Anzahl` FROM `geraete` GROUP BY `01_Name` HAVING COUNT(*) > 1;
SELECT 'schraenke' AS `Tabelle`, `01_Schrankname` AS `doppelter Name`, COUNT(*) AS `Anzahl` FROM `schraenke` GROUP BY `01_Schrankname` HAVING COUNT(*) > 1;
SELECT 'ak_komponenten' AS `Tabelle`, `01_Bezeichnung` AS `doppelter Name`, COUNT(*) AS `Anzahl` FROM `ak_komponenten` GROUP BY `01_Bezeichnung` HAVING COUNT(*) > 1;
SELECT 'auswahltexte' AS `Tabelle`, `01_Auswahltext` AS `doppelter Name`, COUNT(*) AS `Anzahl` FROM `auswahltexte` GROUP BY `01_Auswahltext` HAVING COUNT(*) > 1;
SELECT 'geraetetypen' AS `Tabelle`, `01_Bezeichnung` AS `doppelter Name`, COUNT(*) AS `Anzahl` FROM `geraetetypen` GROUP BY `01_Bezeichnung` HAVING COUNT(*) > 1;
SELECT 'geraetestatus' AS `Tabelle`, `01_Bezeichnung` AS `doppelter Name`, COUNT(*) AS `Anzahl` FROM `geraetestatus` GROUP BY `01_Bezeichnung` HAVING COUNT(*) > 1;
SELECT 'adressen' AS `Tabelle`, CONCAT_WS(' / ', `01_Name`, `02_Zusatz`) AS `doppelter Name`, COUNT(*) AS `Anzahl` FROM `adressen` GROUP BY `01_Name`, `02_Zusatz` HAVING COUNT(*) > 1;
ALTER TABLE `geraete` ADD UNIQUE KEY IF NOT EXISTS `name` (`01_Name`);
ALTER TABLE `schraenke` ADD UNIQUE KEY IF NOT EXISTS `name` (`01_Schrankname`);
ALTER TABLE `ak_komponenten` ADD UNIQUE KEY IF NOT EXISTS `name` (`01_Bezeichnung`);
ALTER TABLE `auswahltexte` ADD UNIQUE KEY IF NOT EXISTS `name` (`01_Auswahltext`);
ALTER TABLE `geraetetypen` ADD UNIQUE KEY IF NOT EXISTS `name` (`01_Bezeichnung`);
ALTER TABLE `geraetestatus` ADD UNIQUE KEY IF NOT EXISTS `name` (`01_Bezeichnung`);
ALTER TABLE `adressen` ADD UNIQUE KEY IF NOT EXISTS `name` (`01_Name`, `02_Zusatz`);
