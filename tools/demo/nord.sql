-- Second demo tenant (database velorin_6_nord, Windows-1252 text). Written by
-- tools/demo/demo_daten.py sql; loaded by tools/run-demo after data.sql went into velorin_6.

INSERT INTO `felder` SELECT * FROM `velorin_6`.`felder`;
INSERT INTO `geraetetypen` SELECT * FROM `velorin_6`.`geraetetypen`;
INSERT INTO `geraetestatus` SELECT * FROM `velorin_6`.`geraetestatus`;
INSERT INTO `auswahltexte` SELECT * FROM `velorin_6`.`auswahltexte`;
INSERT INTO `paneltypen` SELECT * FROM `velorin_6`.`paneltypen`;
INSERT INTO `panelanzahl` SELECT * FROM `velorin_6`.`panelanzahl`;
INSERT INTO `standorte` SELECT * FROM `velorin_6`.`standorte`;
INSERT INTO `anschlusstypen` SELECT * FROM `velorin_6`.`anschlusstypen`;
INSERT INTO `hersteller` SELECT * FROM `velorin_6`.`hersteller`;
INSERT INTO `schrankmodell` SELECT * FROM `velorin_6`.`schrankmodell`;
INSERT INTO `kuehlung` SELECT * FROM `velorin_6`.`kuehlung`;
INSERT INTO `gebaeude` SELECT * FROM `velorin_6`.`gebaeude`;
INSERT INTO `etage` SELECT * FROM `velorin_6`.`etage`;
INSERT INTO `raum` SELECT * FROM `velorin_6`.`raum`;
INSERT INTO `ak_komponenten` SELECT * FROM `velorin_6`.`ak_komponenten`;
INSERT INTO `adressen` SELECT * FROM `velorin_6`.`adressen`;

INSERT INTO `schraenke` (`01_Schrankname`, `02_HE`, `03_Standort`, `04_Schranktyp`, `05_Schrankgruppe`, `06_Position`, `07_Lageplan`, `08_Etagenplan`, `09_X`, `10_Y`, `11_Schluessel`, `12_Foto`, `13_Frei`, `14_Frei`, `15_Frei`, `16_Frei`, `17_Frei`, `18_Auto_1`, `19_Auto_2`, `20_Reserviert`, `21_Hersteller`, `22_Modell`, `23_BestellNr`, `24_Kuehlung`, `25_InventarNr`, `26_Kaufdatum`, `27_Installiert`, `28_Strom`, `29_Bemerkung`, `30_Frei`, `31_Zahl_1`, `32_Zahl_2`, `33_Zahl_3`, `34_Gebaeude`, `35_Etage`, `36_Raum`, `37_Frei`, `38_Frei`, `39_Frei`, `40_Panels`, `SCHUTZ`) VALUES
  ('RACK-NB-01', '12', 'Auﬂenstelle Nord', 'Wandverteiler', 'Nord', '1. Position', 'lageplan.bmp', '', '640', '400', '', '', '', '', '', '', '', '0', '0', '*', 'Triton', 'RBA 12HE', '', 'ohne', 'INV-9101', '', '', '', 'Verteiler Auﬂenstelle', '', '0', '0', '0', 'Lager', 'Erdgeschoss', '', '', '', '', '~~~∞001∞12∞0∞Ports-Cat6_24∞PF1∞∞001,01,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*002,02,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*003,03,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*004,04,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*005,05,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*006,06,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*007,07,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*008,08,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*009,09,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*010,10,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*011,11,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*012,12,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*013,13,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*014,14,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*015,15,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*016,16,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*017,17,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*018,18,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*019,19,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*020,20,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*021,21,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*022,22,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*023,23,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*024,24,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*∞∞RJ45∞15263976∞~~~∞002∞12∞2∞[leer]∞∞∞∞∞∞∞~~~∞003∞11∞0∞Aktive_Komponenten_1HE∞SW-NB-01∞∞∞AK = Komp_1HE_SW-24G∞∞13684944∞∞∞∞∞∞∞∞∞∞∞∞∞SW-NORD-01∞~~~∞004∞11∞2∞[leer]∞∞∞∞∞∞∞~~~∞005∞10∞0∞[leer]∞∞∞∞∞∞∞~~~∞006∞10∞2∞[leer]∞∞∞∞∞∞∞~~~∞007∞09∞0∞[leer]∞∞∞∞∞∞∞~~~∞008∞09∞2∞[leer]∞∞∞∞∞∞∞~~~∞009∞08∞0∞[leer]∞∞∞∞∞∞∞~~~∞010∞08∞2∞[leer]∞∞∞∞∞∞∞~~~∞011∞07∞0∞[leer]∞∞∞∞∞∞∞~~~∞012∞07∞2∞[leer]∞∞∞∞∞∞∞~~~∞013∞06∞0∞[leer]∞∞∞∞∞∞∞~~~∞014∞06∞2∞[leer]∞∞∞∞∞∞∞~~~∞015∞05∞0∞[leer]∞∞∞∞∞∞∞~~~∞016∞05∞2∞[leer]∞∞∞∞∞∞∞~~~∞017∞04∞0∞[leer]∞∞∞∞∞∞∞~~~∞018∞04∞2∞[leer]∞∞∞∞∞∞∞~~~∞019∞03∞0∞[leer]∞∞∞∞∞∞∞~~~∞020∞03∞2∞[leer]∞∞∞∞∞∞∞~~~∞021∞02∞0∞[leer]∞∞∞∞∞∞∞~~~∞022∞02∞2∞[leer]∞∞∞∞∞∞∞~~~∞023∞1∞0∞Strom∞PDU-01∞∞∞∞∞15263976∞~~~∞024∞01∞2∞[leer]∞∞∞∞∞∞∞~~~', '');

INSERT INTO `geraete` (`01_Name`, `02_Typ`, `03_InventarNr`, `04_Standort`, `05_Bereich`, `06_Raum`, `09_Dose`, `08_PATCHES`, `14_Status`, `20_Bemerkung`, `21_Erstellt`, `22_Geaendert`) VALUES
  ('PC-NORD-01', 'Arbeitsplatz (PC)', 'INV-7001', 'Auﬂenstelle Nord', 'Nord', 'B¸ro N.01', 'RACK-NB-01:PF1:1', 'RACK-NB-01:SW-NB-01:1', 'Aktiv (AKT)', '‹bernommen vom Hauptsitz', 'Admin', '15.02.2026, 10:30:00  (So) > Admin'),
  ('PC-NORD-02', 'Arbeitsplatz (PC)', 'INV-7002', 'Auﬂenstelle Nord', 'Nord', 'B¸ro N.02', 'RACK-NB-01:PF1:2', 'RACK-NB-01:SW-NB-01:2', 'Aktiv (AKT)', '‹bernommen vom Hauptsitz', 'Admin', '15.02.2026, 10:30:00  (So) > Admin'),
  ('DR-NORD-01', 'Drucker (PR)', 'INV-7003', 'Auﬂenstelle Nord', 'Nord', 'Flur N', 'RACK-NB-01:PF1:5', 'RACK-NB-01:SW-NB-01:5', 'Aktiv (AKT)', '', 'Admin', '15.02.2026, 10:30:00  (So) > Admin'),
  ('SW-NORD-01', 'Switch (SW)', 'INV-7004', 'Auﬂenstelle Nord', 'Nord', 'Technik N', '', 'RACK-NB-01:SW-NB-01:26', 'Aktiv (AKT)', '‹bernommen vom Hauptsitz', 'Admin', '15.02.2026, 10:30:00  (So) > Admin');
