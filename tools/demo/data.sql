-- Demo content of the tenant database velorin_6 (Windows-1252 text; load with the client option
-- --default-character-set=latin1 into the database made by schema.sql).


INSERT INTO `geraetetypen` (`01_Bezeichnung`, `02_Farbe`, `03_Textfarbe`) VALUES
  ('Applikationsserver (AS)', '16711680', '2'),
  ('Arbeitsplatz (PC)', '8388608', '2'),
  ('Drucker (PR)', '16776960', '1'),
  ('Kommunikationsanschluss (KS)', '16744448', '2'),
  ('Monitor (MO)', '255', '2'),
  ('Router (RT)', '160', '2'),
  ('Software (SO)', '32896', '1'),
  ('Switch (SW)', '32896', '2'),
  ('Unbekannt (??)', '16777215', '1');

INSERT INTO `geraetestatus` (`01_Bezeichnung`, `02_Farbe`, `03_Textfarbe`) VALUES
  ('Aktiv (AKT)', '65280', '1'),
  ('Defekt (DEF)', '255', '2'),
  ('Lager (LAG)', '12632256', '1'),
  ('Sonstiges (SON)', '16777215', '1'),
  ('Unbekannt (UNB)', '0', '2');

INSERT INTO `auswahltexte` (`01_Auswahltext`, `02_Inhalt`) VALUES
  ('Auswahltext_2', 'Applikationsserver (AS)\rArbeitsplatz (PC)\rDrucker (PR)\rKommunikationsanschluss (KS)\rMonitor (MO)\rRouter (RT)\rSoftware (SO)\rSwitch (SW)\rUnbekannt (??)\r'),
  ('Auswahltext_14', 'Aktiv (AKT)\rDefekt (DEF)\rLager (LAG)\rSonstiges (SON)\rUnbekannt (UNB)\r');

INSERT INTO `geraete` (`01_Name`, `02_Typ`, `03_InventarNr`, `04_Standort`, `05_Bereich`, `06_Raum`, `10_MAC_Adresse`, `11_Subnetz`, `12_TCP_IP`, `13_Anschluss`, `14_Status`, `15_Seriennummer`, `20_Bemerkung`, `21_Erstellt`, `22_Geaendert`) VALUES
  ('SRV-DATEI-01', 'Applikationsserver (AS)', 'INV-1001', 'Hauptgebäude', 'IT', 'Serverraum 0.12', '00:1A:2B:3C:4D:01', '255.255.255.0', '192.168.10.10', 'RJ45', 'Aktiv (AKT)', 'SN-77120', 'Dateiserver der Verwaltung', 'Demo', '01.03.2026, 09:00:00  (So) > Demo'),
  ('SW-CORE-01', 'Switch (SW)', 'INV-1002', 'Hauptgebäude', 'IT', 'Serverraum 0.12', '00:1A:2B:3C:4D:02', '255.255.255.0', '192.168.10.2', 'LWL', 'Aktiv (AKT)', 'SN-88311', 'Kernswitch, 48 Ports', 'Demo', '01.03.2026, 09:00:00  (So) > Demo'),
  ('RT-WAN-01', 'Router (RT)', 'INV-1003', 'Hauptgebäude', 'IT', 'Serverraum 0.12', '00:1A:2B:3C:4D:03', '255.255.255.252', '192.168.10.1', 'RJ45', 'Aktiv (AKT)', 'SN-12093', 'Zugang zum Internet', 'Demo', '01.03.2026, 09:00:00  (So) > Demo'),
  ('PC-EMPFANG', 'Arbeitsplatz (PC)', 'INV-2001', 'Hauptgebäude', 'Empfang', 'Raum 0.01', '00:1A:2B:3C:4D:10', '255.255.255.0', '192.168.20.15', 'RJ45', 'Aktiv (AKT)', 'SN-40017', 'Arbeitsplatz am Empfang', 'Demo', '01.03.2026, 09:00:00  (So) > Demo'),
  ('PC-BÜRO-12', 'Arbeitsplatz (PC)', 'INV-2002', 'Hauptgebäude', 'Buchhaltung', 'Büro 1.12', '00:1A:2B:3C:4D:11', '255.255.255.0', '192.168.20.16', 'RJ45', 'Aktiv (AKT)', 'SN-40018', 'Zweiter Monitor bestellt', 'Demo', '01.03.2026, 09:00:00  (So) > Demo'),
  ('DRUCKER-OG1', 'Drucker (PR)', 'INV-3001', 'Hauptgebäude', 'Flur', 'Flur 1. OG', '00:1A:2B:3C:4D:20', '255.255.255.0', '192.168.20.50', 'RJ45', 'Defekt (DEF)', 'SN-90210', '! Papiereinzug klemmt', 'Demo', '01.03.2026, 09:00:00  (So) > Demo'),
  ('MON-LAGER-01', 'Monitor (MO)', 'INV-4001', 'Lager', 'Lager', 'Lagerhalle', '', '', '', '', 'Lager (LAG)', 'SN-55501', 'Ersatzgerät', 'Demo', '01.03.2026, 09:00:00  (So) > Demo');

-- More devices, so that the device list shows a page of them; a few carry orders, accessories (one a
-- LINK to a device) and a socket on another device's port. The system entry stands among them.
INSERT INTO `geraete` (`01_Name`, `02_Typ`, `03_InventarNr`, `04_Standort`, `05_Bereich`, `06_Raum`, `07_Grafik`, `08_PATCHES`, `09_Dose`, `10_MAC_Adresse`, `11_Subnetz`, `12_TCP_IP`, `13_Anschluss`, `14_Status`, `15_Seriennummer`, `16_Frei_1`, `17_Frei_2`, `18_Frei_3`, `19_Frei_4`, `20_Bemerkung`, `21_Erstellt`, `22_Geaendert`, `56_Auftraege`, `57_Zubehoer`, `58_Bemerkungstext`) VALUES
  ('__Systemeintrag__', 'Unbekannt (??)', '', '', '', '', '', '', '', '', '', '', '', 'Sonstiges (SON)', '', '', '', '', '', '! Nicht löschen - Grundeintrag', 'Automatisch', '01.03.2026, 09:00:00  (So) > Automatisch', '', '', ''),
  ('PC-EG-10', 'Arbeitsplatz (PC)', 'INV-5000', 'Hauptgebäude', 'Buchhaltung', 'Büro 1.11', '', 'RACK-EG-01:PF1:1', 'RACK-EG-02:PF2:1', '00:1A:2B:3C:5E:00', '255.255.255.0', '192.168.30.20', 'RJ45', 'Aktiv (AKT)', 'SN-60000', '', '', '', '', 'Gerät 10 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '~~~°A-2026000°Wartung°offen°Netzwerkhaus Beispiel GmbH°~~~°A-2025000°Installation°erledigt°Netzwerkhaus Beispiel GmbH°~~~', '~~~°Tastatur°Eingabe°°Büro°°°°°°°°°°°°°°°°°~~~°MON-LAGER-01°Monitor (MO)°INV-4001°Lager°SN-55501°°°°°°°°°°°°°°°LINK°~~~', 'Zuletzt geprüft am 01.03.2026'),
  ('DR-OG1-11', 'Drucker (PR)', 'INV-5001', 'Hauptgebäude', 'Vertrieb', 'Büro 2.02', '', 'RACK-EG-02:PF2:2', 'RACK-OG1-01:PF3:4', '00:1A:2B:3C:5E:01', '255.255.255.0', '192.168.31.21', 'RJ45', 'Aktiv (AKT)', 'SN-60037', '', '', '', '', 'Gerät 11 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('MON-OG2-12', 'Monitor (MO)', 'INV-5002', 'Hauptgebäude', 'Empfang', 'Raum 0.03', '', '', '', '00:1A:2B:3C:5E:02', '255.255.255.0', '192.168.32.22', '', 'Aktiv (AKT)', 'SN-60074', '', '', '', '', 'Gerät 12 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('SW-NB-13', 'Switch (SW)', 'INV-5003', 'Nebengebäude', 'Werkstatt', 'Halle 4', '', 'RACK-EG-01:PF4:4', 'RACK-EG-02:PF1:10', '00:1A:2B:3C:5E:03', '255.255.255.0', '192.168.33.23', 'RJ45', 'Lager (LAG)', 'SN-60111', '', '', '', '', '! Austausch geplant', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('SRV-EG-14', 'Applikationsserver (AS)', 'INV-5004', 'Lager', 'Lager', 'Lagerhalle', '', 'RACK-EG-02:PF1:5', 'RACK-OG1-01:PF2:13', '00:1A:2B:3C:5E:04', '255.255.255.0', '192.168.30.24', 'RJ45', 'Defekt (DEF)', 'SN-60148', '', '', '', '', 'Gerät 14 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('RT-OG1-15', 'Router (RT)', 'INV-5005', 'Hauptgebäude', 'Buchhaltung', 'Büro 1.16', '', '', '[Geräteport]:SW-CORE-01:7', '00:1A:2B:3C:5E:05', '255.255.255.0', '192.168.31.25', '', 'Aktiv (AKT)', 'SN-60185', '', '', '', '', 'Gerät 15 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '~~~°Tastatur°Eingabe°°Büro°°°°°°°°°°°°°°°°°~~~', ''),
  ('TEL-OG2-16', 'Kommunikationsanschluss (KS)', 'INV-5006', 'Hauptgebäude', 'Vertrieb', 'Büro 2.07', '', 'RACK-EG-01:PF3:7', 'RACK-EG-02:PF4:19', '00:1A:2B:3C:5E:06', '255.255.255.0', '192.168.32.26', 'RJ45', 'Aktiv (AKT)', 'SN-60222', '', '', '', '', 'Gerät 16 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '~~~°A-2026006°Wartung°offen°Netzwerkhaus Beispiel GmbH°~~~°A-2025006°Installation°erledigt°Netzwerkhaus Beispiel GmbH°~~~', '', ''),
  ('PC-NB-17', 'Arbeitsplatz (PC)', 'INV-5007', 'Hauptgebäude', 'Empfang', 'Raum 0.08', '', 'RACK-EG-02:PF4:8', 'RACK-OG1-01:PF1:22', '00:1A:2B:3C:5E:07', '255.255.255.0', '192.168.33.27', 'RJ45', 'Aktiv (AKT)', 'SN-60259', '', '', '', '', 'Gerät 17 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', 'Zuletzt geprüft am 01.03.2026'),
  ('DR-EG-18', 'Drucker (PR)', 'INV-5008', 'Nebengebäude', 'Werkstatt', 'Halle 9', '', 'RACK-OG1-01:PF1:9', 'RACK-EG-01:PF2:1', '00:1A:2B:3C:5E:08', '255.255.255.0', '192.168.30.28', 'RJ45', 'Lager (LAG)', 'SN-60296', '', '', '', '', 'Gerät 18 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('MON-OG1-19', 'Monitor (MO)', 'INV-5009', 'Lager', 'Lager', 'Lagerhalle', '', '', '', '00:1A:2B:3C:5E:09', '255.255.255.0', '192.168.31.29', '', 'Defekt (DEF)', 'SN-60333', '', '', '', '', 'Gerät 19 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('SW-OG2-20', 'Switch (SW)', 'INV-5010', 'Hauptgebäude', 'Buchhaltung', 'Büro 1.12', '', 'RACK-EG-02:PF3:11', 'RACK-OG1-01:PF4:7', '00:1A:2B:3C:5E:0A', '255.255.255.0', '192.168.32.30', 'RJ45', 'Aktiv (AKT)', 'SN-60370', '', '', '', '', 'Gerät 20 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '~~~°Tastatur°Eingabe°°Büro°°°°°°°°°°°°°°°°°~~~', ''),
  ('SRV-NB-21', 'Applikationsserver (AS)', 'INV-5011', 'Hauptgebäude', 'Vertrieb', 'Büro 2.03', '', 'RACK-OG1-01:PF4:12', 'RACK-EG-01:PF1:10', '00:1A:2B:3C:5E:0B', '255.255.255.0', '192.168.33.31', 'RJ45', 'Aktiv (AKT)', 'SN-60407', '', '', '', '', 'Gerät 21 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('RT-EG-22', 'Router (RT)', 'INV-5012', 'Hauptgebäude', 'Empfang', 'Raum 0.04', '', '', '', '00:1A:2B:3C:5E:0C', '255.255.255.0', '192.168.30.32', '', 'Aktiv (AKT)', 'SN-60444', '', '', '', '', 'Gerät 22 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '~~~°A-2026012°Wartung°offen°Netzwerkhaus Beispiel GmbH°~~~°A-2025012°Installation°erledigt°Netzwerkhaus Beispiel GmbH°~~~', '', ''),
  ('TEL-OG1-23', 'Kommunikationsanschluss (KS)', 'INV-5013', 'Nebengebäude', 'Werkstatt', 'Halle 5', '', 'RACK-EG-02:PF2:14', 'RACK-OG1-01:PF3:16', '00:1A:2B:3C:5E:0D', '255.255.255.0', '192.168.31.33', 'RJ45', 'Lager (LAG)', 'SN-60481', '', '', '', '', 'Gerät 23 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('PC-OG2-24', 'Arbeitsplatz (PC)', 'INV-5014', 'Lager', 'Lager', 'Lagerhalle', '', 'RACK-OG1-01:PF3:15', 'RACK-EG-01:PF4:19', '00:1A:2B:3C:5E:0E', '255.255.255.0', '192.168.32.34', 'RJ45', 'Defekt (DEF)', 'SN-60518', '', '', '', '', '! Austausch geplant', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', 'Zuletzt geprüft am 01.03.2026'),
  ('DR-NB-25', 'Drucker (PR)', 'INV-5015', 'Hauptgebäude', 'Buchhaltung', 'Büro 1.17', '', 'RACK-EG-01:PF4:16', 'RACK-EG-02:PF1:22', '00:1A:2B:3C:5E:0F', '255.255.255.0', '192.168.33.35', 'RJ45', 'Aktiv (AKT)', 'SN-60555', '', '', '', '', 'Gerät 25 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '~~~°Tastatur°Eingabe°°Büro°°°°°°°°°°°°°°°°°~~~', ''),
  ('MON-EG-26', 'Monitor (MO)', 'INV-5016', 'Hauptgebäude', 'Vertrieb', 'Büro 2.08', '', '', '', '00:1A:2B:3C:5E:10', '255.255.255.0', '192.168.30.36', '', 'Aktiv (AKT)', 'SN-60592', '', '', '', '', 'Gerät 26 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('SW-OG1-27', 'Switch (SW)', 'INV-5017', 'Hauptgebäude', 'Empfang', 'Raum 0.09', '', 'RACK-OG1-01:PF2:18', 'RACK-EG-01:PF3:4', '00:1A:2B:3C:5E:11', '255.255.255.0', '192.168.31.37', 'RJ45', 'Aktiv (AKT)', 'SN-60629', '', '', '', '', 'Gerät 27 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('SRV-OG2-28', 'Applikationsserver (AS)', 'INV-5018', 'Nebengebäude', 'Werkstatt', 'Halle 1', '', 'RACK-EG-01:PF3:19', 'RACK-EG-02:PF4:7', '00:1A:2B:3C:5E:12', '255.255.255.0', '192.168.32.38', 'RJ45', 'Lager (LAG)', 'SN-60666', '', '', '', '', 'Gerät 28 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '~~~°A-2026018°Wartung°offen°Netzwerkhaus Beispiel GmbH°~~~°A-2025018°Installation°erledigt°Netzwerkhaus Beispiel GmbH°~~~', '', ''),
  ('RT-NB-29', 'Router (RT)', 'INV-5019', 'Lager', 'Lager', 'Lagerhalle', '', '', '', '00:1A:2B:3C:5E:13', '255.255.255.0', '192.168.33.39', '', 'Defekt (DEF)', 'SN-60703', '', '', '', '', 'Gerät 29 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('TEL-EG-30', 'Kommunikationsanschluss (KS)', 'INV-5020', 'Hauptgebäude', 'Buchhaltung', 'Büro 1.13', '', 'RACK-OG1-01:PF1:21', 'RACK-EG-01:PF2:13', '00:1A:2B:3C:5E:14', '255.255.255.0', '192.168.30.40', 'RJ45', 'Aktiv (AKT)', 'SN-60740', '', '', '', '', 'Gerät 30 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '~~~°Tastatur°Eingabe°°Büro°°°°°°°°°°°°°°°°°~~~', ''),
  ('PC-OG1-31', 'Arbeitsplatz (PC)', 'INV-5021', 'Hauptgebäude', 'Vertrieb', 'Büro 2.04', '', 'RACK-EG-01:PF2:22', 'RACK-EG-02:PF3:16', '00:1A:2B:3C:5E:15', '255.255.255.0', '192.168.31.41', 'RJ45', 'Aktiv (AKT)', 'SN-60777', '', '', '', '', 'Gerät 31 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', 'Zuletzt geprüft am 01.03.2026'),
  ('DR-OG2-32', 'Drucker (PR)', 'INV-5022', 'Hauptgebäude', 'Empfang', 'Raum 0.05', '', 'RACK-EG-02:PF3:23', 'RACK-OG1-01:PF4:19', '00:1A:2B:3C:5E:16', '255.255.255.0', '192.168.32.42', 'RJ45', 'Aktiv (AKT)', 'SN-60814', '', '', '', '', 'Gerät 32 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('MON-NB-33', 'Monitor (MO)', 'INV-5023', 'Nebengebäude', 'Werkstatt', 'Halle 6', '', '', '', '00:1A:2B:3C:5E:17', '255.255.255.0', '192.168.33.43', '', 'Lager (LAG)', 'SN-60851', '', '', '', '', 'Gerät 33 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('SW-EG-34', 'Switch (SW)', 'INV-5024', 'Lager', 'Lager', 'Lagerhalle', '', 'RACK-EG-01:PF1:1', 'RACK-EG-02:PF2:1', '00:1A:2B:3C:5E:18', '255.255.255.0', '192.168.30.44', 'RJ45', 'Defekt (DEF)', 'SN-60888', '', '', '', '', 'Gerät 34 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '~~~°A-2026024°Wartung°offen°Netzwerkhaus Beispiel GmbH°~~~°A-2025024°Installation°erledigt°Netzwerkhaus Beispiel GmbH°~~~', '', ''),
  ('SRV-OG1-35', 'Applikationsserver (AS)', 'INV-5025', 'Hauptgebäude', 'Buchhaltung', 'Büro 1.18', '', 'RACK-EG-02:PF2:2', 'RACK-OG1-01:PF3:4', '00:1A:2B:3C:5E:19', '255.255.255.0', '192.168.31.45', 'RJ45', 'Aktiv (AKT)', 'SN-60925', '', '', '', '', '! Austausch geplant', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '~~~°Tastatur°Eingabe°°Büro°°°°°°°°°°°°°°°°°~~~', ''),
  ('RT-OG2-36', 'Router (RT)', 'INV-5026', 'Hauptgebäude', 'Vertrieb', 'Büro 2.09', '', '', '', '00:1A:2B:3C:5E:1A', '255.255.255.0', '192.168.32.46', '', 'Aktiv (AKT)', 'SN-60962', '', '', '', '', 'Gerät 36 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('TEL-NB-37', 'Kommunikationsanschluss (KS)', 'INV-5027', 'Hauptgebäude', 'Empfang', 'Raum 0.01', '', 'RACK-EG-01:PF4:4', 'RACK-EG-02:PF1:10', '00:1A:2B:3C:5E:1B', '255.255.255.0', '192.168.33.47', 'RJ45', 'Aktiv (AKT)', 'SN-60999', '', '', '', '', 'Gerät 37 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('PC-EG-38', 'Arbeitsplatz (PC)', 'INV-5028', 'Nebengebäude', 'Werkstatt', 'Halle 2', '', 'RACK-EG-02:PF1:5', 'RACK-OG1-01:PF2:13', '00:1A:2B:3C:5E:1C', '255.255.255.0', '192.168.30.48', 'RJ45', 'Lager (LAG)', 'SN-61036', '', '', '', '', 'Gerät 38 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', 'Zuletzt geprüft am 01.03.2026'),
  ('DR-OG1-39', 'Drucker (PR)', 'INV-5029', 'Lager', 'Lager', 'Lagerhalle', '', 'RACK-OG1-01:PF2:6', 'RACK-EG-01:PF3:16', '00:1A:2B:3C:5E:1D', '255.255.255.0', '192.168.31.49', 'RJ45', 'Defekt (DEF)', 'SN-61073', '', '', '', '', 'Gerät 39 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('MON-OG2-40', 'Monitor (MO)', 'INV-5030', 'Hauptgebäude', 'Buchhaltung', 'Büro 1.14', '', '', '', '00:1A:2B:3C:5E:1E', '255.255.255.0', '192.168.32.50', '', 'Aktiv (AKT)', 'SN-61110', '', '', '', '', 'Gerät 40 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '~~~°A-2026030°Wartung°offen°Netzwerkhaus Beispiel GmbH°~~~°A-2025030°Installation°erledigt°Netzwerkhaus Beispiel GmbH°~~~', '~~~°Tastatur°Eingabe°°Büro°°°°°°°°°°°°°°°°°~~~', ''),
  ('SW-NB-41', 'Switch (SW)', 'INV-5031', 'Hauptgebäude', 'Vertrieb', 'Büro 2.05', '', 'RACK-EG-02:PF4:8', 'RACK-OG1-01:PF1:22', '00:1A:2B:3C:5E:1F', '255.255.255.0', '192.168.33.51', 'RJ45', 'Aktiv (AKT)', 'SN-61147', '', '', '', '', 'Gerät 41 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('SRV-EG-42', 'Applikationsserver (AS)', 'INV-5032', 'Hauptgebäude', 'Empfang', 'Raum 0.06', '', 'RACK-OG1-01:PF1:9', 'RACK-EG-01:PF2:1', '00:1A:2B:3C:5E:20', '255.255.255.0', '192.168.30.52', 'RJ45', 'Aktiv (AKT)', 'SN-61184', '', '', '', '', 'Gerät 42 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('RT-OG1-43', 'Router (RT)', 'INV-5033', 'Nebengebäude', 'Werkstatt', 'Halle 7', '', '', '', '00:1A:2B:3C:5E:21', '255.255.255.0', '192.168.31.53', '', 'Lager (LAG)', 'SN-61221', '', '', '', '', 'Gerät 43 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('TEL-OG2-44', 'Kommunikationsanschluss (KS)', 'INV-5034', 'Lager', 'Lager', 'Lagerhalle', '', 'RACK-EG-02:PF3:11', 'RACK-OG1-01:PF4:7', '00:1A:2B:3C:5E:22', '255.255.255.0', '192.168.32.54', 'RJ45', 'Defekt (DEF)', 'SN-61258', '', '', '', '', 'Gerät 44 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('PC-NB-45', 'Arbeitsplatz (PC)', 'INV-5035', 'Hauptgebäude', 'Buchhaltung', 'Büro 1.19', '', 'RACK-OG1-01:PF4:12', 'RACK-EG-01:PF1:10', '00:1A:2B:3C:5E:23', '255.255.255.0', '192.168.33.55', 'RJ45', 'Aktiv (AKT)', 'SN-61295', '', '', '', '', 'Gerät 45 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '~~~°Tastatur°Eingabe°°Büro°°°°°°°°°°°°°°°°°~~~°MON-LAGER-01°Monitor (MO)°INV-4001°Lager°SN-55501°°°°°°°°°°°°°°°LINK°~~~', 'Zuletzt geprüft am 01.03.2026'),
  ('DR-EG-46', 'Drucker (PR)', 'INV-5036', 'Hauptgebäude', 'Vertrieb', 'Büro 2.01', '', 'RACK-EG-01:PF1:13', 'RACK-EG-02:PF2:13', '00:1A:2B:3C:5E:24', '255.255.255.0', '192.168.30.56', 'RJ45', 'Aktiv (AKT)', 'SN-61332', '', '', '', '', '! Austausch geplant', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '~~~°A-2026036°Wartung°offen°Netzwerkhaus Beispiel GmbH°~~~°A-2025036°Installation°erledigt°Netzwerkhaus Beispiel GmbH°~~~', '', ''),
  ('MON-OG1-47', 'Monitor (MO)', 'INV-5037', 'Hauptgebäude', 'Empfang', 'Raum 0.02', '', '', '', '00:1A:2B:3C:5E:25', '255.255.255.0', '192.168.31.57', '', 'Aktiv (AKT)', 'SN-61369', '', '', '', '', 'Gerät 47 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('SW-OG2-48', 'Switch (SW)', 'INV-5038', 'Nebengebäude', 'Werkstatt', 'Halle 3', '', 'RACK-OG1-01:PF3:15', 'RACK-EG-01:PF4:19', '00:1A:2B:3C:5E:26', '255.255.255.0', '192.168.32.58', 'RJ45', 'Lager (LAG)', 'SN-61406', '', '', '', '', 'Gerät 48 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('SRV-NB-49', 'Applikationsserver (AS)', 'INV-5039', 'Lager', 'Lager', 'Lagerhalle', '', 'RACK-EG-01:PF4:16', 'RACK-EG-02:PF1:22', '00:1A:2B:3C:5E:27', '255.255.255.0', '192.168.33.59', 'RJ45', 'Defekt (DEF)', 'SN-61443', '', '', '', '', 'Gerät 49 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('RT-EG-50', 'Router (RT)', 'INV-5040', 'Hauptgebäude', 'Buchhaltung', 'Büro 1.15', '', '', '', '00:1A:2B:3C:5E:28', '255.255.255.0', '192.168.30.60', '', 'Aktiv (AKT)', 'SN-61480', '', '', '', '', 'Gerät 50 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '~~~°Tastatur°Eingabe°°Büro°°°°°°°°°°°°°°°°°~~~', ''),
  ('TEL-OG1-51', 'Kommunikationsanschluss (KS)', 'INV-5041', 'Hauptgebäude', 'Vertrieb', 'Büro 2.06', '', 'RACK-OG1-01:PF2:18', 'RACK-EG-01:PF3:4', '00:1A:2B:3C:5E:29', '255.255.255.0', '192.168.31.61', 'RJ45', 'Aktiv (AKT)', 'SN-61517', '', '', '', '', 'Gerät 51 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('PC-OG2-52', 'Arbeitsplatz (PC)', 'INV-5042', 'Hauptgebäude', 'Empfang', 'Raum 0.07', '', 'RACK-EG-01:PF3:19', 'RACK-EG-02:PF4:7', '00:1A:2B:3C:5E:2A', '255.255.255.0', '192.168.32.62', 'RJ45', 'Aktiv (AKT)', 'SN-61554', '', '', '', '', 'Gerät 52 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '~~~°A-2026042°Wartung°offen°Netzwerkhaus Beispiel GmbH°~~~°A-2025042°Installation°erledigt°Netzwerkhaus Beispiel GmbH°~~~', '', 'Zuletzt geprüft am 01.03.2026'),
  ('DR-NB-53', 'Drucker (PR)', 'INV-5043', 'Nebengebäude', 'Werkstatt', 'Halle 8', '', 'RACK-EG-02:PF4:20', 'RACK-OG1-01:PF1:10', '00:1A:2B:3C:5E:2B', '255.255.255.0', '192.168.33.63', 'RJ45', 'Lager (LAG)', 'SN-61591', '', '', '', '', 'Gerät 53 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('MON-EG-54', 'Monitor (MO)', 'INV-5044', 'Lager', 'Lager', 'Lagerhalle', '', '', '', '00:1A:2B:3C:5E:2C', '255.255.255.0', '192.168.30.64', '', 'Defekt (DEF)', 'SN-61628', '', '', '', '', 'Gerät 54 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('SW-OG1-55', 'Switch (SW)', 'INV-5045', 'Hauptgebäude', 'Buchhaltung', 'Büro 1.11', '', 'RACK-EG-01:PF2:22', 'RACK-EG-02:PF3:16', '00:1A:2B:3C:5E:2D', '255.255.255.0', '192.168.31.65', 'RJ45', 'Aktiv (AKT)', 'SN-61665', '', '', '', '', 'Gerät 55 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '~~~°Tastatur°Eingabe°°Büro°°°°°°°°°°°°°°°°°~~~', ''),
  ('SRV-OG2-56', 'Applikationsserver (AS)', 'INV-5046', 'Hauptgebäude', 'Vertrieb', 'Büro 2.02', '', 'RACK-EG-02:PF3:23', 'RACK-OG1-01:PF4:19', '00:1A:2B:3C:5E:2E', '255.255.255.0', '192.168.32.66', 'RJ45', 'Aktiv (AKT)', 'SN-61702', '', '', '', '', 'Gerät 56 der Demo', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', ''),
  ('RT-NB-57', 'Router (RT)', 'INV-5047', 'Hauptgebäude', 'Empfang', 'Raum 0.03', '', '', '', '00:1A:2B:3C:5E:2F', '255.255.255.0', '192.168.33.67', '', 'Aktiv (AKT)', 'SN-61739', '', '', '', '', '! Austausch geplant', 'Demo', '01.03.2026, 09:00:00  (So) > Demo', '', '', '');
UPDATE `geraete` SET `SCHUTZ` = 'Systemschutz' WHERE `01_Name` = '__Systemeintrag__';

INSERT INTO `schraenke` (`01_Schrankname`, `02_HE`, `03_Standort`, `04_Schranktyp`, `05_Schrankgruppe`, `06_Position`, `07_Lageplan`, `08_Etagenplan`, `09_X`, `10_Y`, `11_Schluessel`, `12_Foto`, `13_Frei`, `14_Frei`, `15_Frei`, `16_Frei`, `17_Frei`, `18_Auto_1`, `19_Auto_2`, `20_Reserviert`, `21_Hersteller`, `22_Modell`, `23_BestellNr`, `24_Kuehlung`, `25_InventarNr`, `26_Kaufdatum`, `27_Installiert`, `28_Strom`, `29_Bemerkung`, `30_Frei`, `31_Zahl_1`, `32_Zahl_2`, `33_Zahl_3`, `34_Gebaeude`, `35_Etage`, `36_Raum`, `37_Frei`, `38_Frei`, `39_Frei`, `40_Panels`, `SCHUTZ`) VALUES
  ('RACK-EG-01', '42', 'Hauptgebäude', 'Serverschrank', 'Serverraum', '1. Position', '', '', '0', '0', '', '', '', '', '', '', '', '0', '0', '*', 'Rittal', 'TS IT 42HE', '', '', 'INV-9001', '', '', '', 'Server und Kernswitch', '', '0', '0', '0', 'Hauptgebäude', 'Erdgeschoss', 'Serverraum 0.12', '', '', '', '~~~°001°42°0°[leer]°°°°°°°~~~°002°42°2°[leer]°°°°°°°~~~°003°41°0°[leer]°°°°°°°~~~°004°41°2°[leer]°°°°°°°~~~°005°40°0°[leer]°°°°°°°~~~°006°40°2°[leer]°°°°°°°~~~°007°39°0°[leer]°°°°°°°~~~°008°39°2°[leer]°°°°°°°~~~°009°38°0°[leer]°°°°°°°~~~°010°38°2°[leer]°°°°°°°~~~°011°37°0°[leer]°°°°°°°~~~°012°37°2°[leer]°°°°°°°~~~°013°36°0°[leer]°°°°°°°~~~°014°36°2°[leer]°°°°°°°~~~°015°35°0°[leer]°°°°°°°~~~°016°35°2°[leer]°°°°°°°~~~°017°34°0°[leer]°°°°°°°~~~°018°34°2°[leer]°°°°°°°~~~°019°33°0°[leer]°°°°°°°~~~°020°33°2°[leer]°°°°°°°~~~°021°32°0°[leer]°°°°°°°~~~°022°32°2°[leer]°°°°°°°~~~°023°31°0°[leer]°°°°°°°~~~°024°31°2°[leer]°°°°°°°~~~°025°30°0°[leer]°°°°°°°~~~°026°30°2°[leer]°°°°°°°~~~°027°29°0°[leer]°°°°°°°~~~°028°29°2°[leer]°°°°°°°~~~°029°28°0°[leer]°°°°°°°~~~°030°28°2°[leer]°°°°°°°~~~°031°27°0°[leer]°°°°°°°~~~°032°27°2°[leer]°°°°°°°~~~°033°26°0°[leer]°°°°°°°~~~°034°26°2°[leer]°°°°°°°~~~°035°25°0°[leer]°°°°°°°~~~°036°25°2°[leer]°°°°°°°~~~°037°24°0°[leer]°°°°°°°~~~°038°24°2°[leer]°°°°°°°~~~°039°23°0°[leer]°°°°°°°~~~°040°23°2°[leer]°°°°°°°~~~°041°22°0°[leer]°°°°°°°~~~°042°22°2°[leer]°°°°°°°~~~°043°21°0°[leer]°°°°°°°~~~°044°21°2°[leer]°°°°°°°~~~°045°20°0°[leer]°°°°°°°~~~°046°20°2°[leer]°°°°°°°~~~°047°19°0°[leer]°°°°°°°~~~°048°19°2°[leer]°°°°°°°~~~°049°18°0°[leer]°°°°°°°~~~°050°18°2°[leer]°°°°°°°~~~°051°17°0°[leer]°°°°°°°~~~°052°17°2°[leer]°°°°°°°~~~°053°16°0°[leer]°°°°°°°~~~°054°16°2°[leer]°°°°°°°~~~°055°15°0°[leer]°°°°°°°~~~°056°15°2°[leer]°°°°°°°~~~°057°14°0°[leer]°°°°°°°~~~°058°14°2°[leer]°°°°°°°~~~°059°13°0°[leer]°°°°°°°~~~°060°13°2°[leer]°°°°°°°~~~°061°12°0°[leer]°°°°°°°~~~°062°12°2°[leer]°°°°°°°~~~°063°11°0°[leer]°°°°°°°~~~°064°11°2°[leer]°°°°°°°~~~°065°10°0°[leer]°°°°°°°~~~°066°10°2°[leer]°°°°°°°~~~°067°09°0°[leer]°°°°°°°~~~°068°09°2°[leer]°°°°°°°~~~°069°08°0°[leer]°°°°°°°~~~°070°08°2°[leer]°°°°°°°~~~°071°07°0°[leer]°°°°°°°~~~°072°07°2°[leer]°°°°°°°~~~°073°06°0°[leer]°°°°°°°~~~°074°06°2°[leer]°°°°°°°~~~°075°05°0°[leer]°°°°°°°~~~°076°05°2°[leer]°°°°°°°~~~°077°04°0°[leer]°°°°°°°~~~°078°04°2°[leer]°°°°°°°~~~°079°03°0°[leer]°°°°°°°~~~°080°03°2°[leer]°°°°°°°~~~°081°02°0°[leer]°°°°°°°~~~°082°02°2°[leer]°°°°°°°~~~°083°01°0°[leer]°°°°°°°~~~°084°01°2°[leer]°°°°°°°~~~', ''),
  ('RACK-EG-02', '24', 'Hauptgebäude', 'Netzwerkschrank', 'Serverraum', '2. Position', '', '', '0', '0', '', '', '', '', '', '', '', '0', '0', '*', 'Rittal', 'DK 24HE', '', '', 'INV-9002', '', '', '', 'Patchfelder Erdgeschoss', '', '0', '0', '0', 'Hauptgebäude', 'Erdgeschoss', 'Serverraum 0.12', '', '', '', '~~~°001°24°0°Ports-Cat6_24°PF-01°°1,1,RJ45,,RACK-EG-01,PF-A,1*2,2,RJ45,,RACK-EG-01,PF-A,2*°°°$00E8E8E8°°°°°°°°°°°°°°~~~°002°24°2°[leer]°°°°°°°°°°°°°°°°°°°°~~~°003°23°0°Ports-Cat6_24°PF-02°°°°°$00E8E8E8°°°°°°°°°°°°°°~~~°004°23°2°[leer]°°°°°°°°°°°°°°°°°°°°~~~°005°22°0°Rangier°RF-01°°°°°°°°°°°°°°°°°°°~~~°006°22°2°[leer]°°°°°°°°°°°°°°°°°°°°~~~°007°21°0°Aktive_Komponenten_1HE°SW-EG-01°°°AK = Komp_1HE_SW-24G°°$00D0D0D0°°°°°°°°°°°°°SW-CORE-01°~~~°008°21°2°[leer]°°°°°°°°°°°°°°°°°°°°~~~°009°20°0°LWL_12°LWL-01°°1,1,LWL,,RACK-OG1-01,LWL-01,1*°°°$00C0E0FF°°°°°°°°°°°°°°~~~°010°20°2°[leer]°°°°°°°°°°°°°°°°°°°°~~~°011°19°0°[leer]°°°°°°°°°°°°°°°°°°°°~~~°012°19°2°[leer]°°°°°°°°°°°°°°°°°°°°~~~°013°18°0°[leer]°°°°°°°°°°°°°°°°°°°°~~~°014°18°2°[leer]°°°°°°°°°°°°°°°°°°°°~~~°015°17°0°[leer]°°°°°°°°°°°°°°°°°°°°~~~°016°17°2°[leer]°°°°°°°°°°°°°°°°°°°°~~~°017°16°0°[leer]°°°°°°°°°°°°°°°°°°°°~~~°018°16°2°[leer]°°°°°°°°°°°°°°°°°°°°~~~°019°15°0°[leer]°°°°°°°°°°°°°°°°°°°°~~~°020°15°2°[leer]°°°°°°°°°°°°°°°°°°°°~~~°021°14°0°[leer]°°°°°°°°°°°°°°°°°°°°~~~°022°14°2°[leer]°°°°°°°°°°°°°°°°°°°°~~~°023°13°0°[leer]°°°°°°°°°°°°°°°°°°°°~~~°024°13°2°[leer]°°°°°°°°°°°°°°°°°°°°~~~°025°12°0°[leer]°°°°°°°°°°°°°°°°°°°°~~~°026°12°2°[leer]°°°°°°°°°°°°°°°°°°°°~~~°027°11°0°[leer]°°°°°°°°°°°°°°°°°°°°~~~°028°11°2°[leer]°°°°°°°°°°°°°°°°°°°°~~~°029°10°0°[leer]°°°°°°°°°°°°°°°°°°°°~~~°030°10°2°[leer]°°°°°°°°°°°°°°°°°°°°~~~°031°09°0°[leer]°°°°°°°°°°°°°°°°°°°°~~~°032°09°2°[leer]°°°°°°°°°°°°°°°°°°°°~~~°033°08°0°[leer]°°°°°°°°°°°°°°°°°°°°~~~°034°08°2°[leer]°°°°°°°°°°°°°°°°°°°°~~~°035°07°0°[leer]°°°°°°°°°°°°°°°°°°°°~~~°036°07°2°[leer]°°°°°°°°°°°°°°°°°°°°~~~°037°06°0°[leer]°°°°°°°°°°°°°°°°°°°°~~~°038°06°2°[leer]°°°°°°°°°°°°°°°°°°°°~~~°039°05°0°[leer]°°°°°°°°°°°°°°°°°°°°~~~°040°05°2°[leer]°°°°°°°°°°°°°°°°°°°°~~~°041°04°0°[leer]°°°°°°°°°°°°°°°°°°°°~~~°042°04°2°[leer]°°°°°°°°°°°°°°°°°°°°~~~°043°03°0°[leer]°°°°°°°°°°°°°°°°°°°°~~~°044°03°2°[leer]°°°°°°°°°°°°°°°°°°°°~~~°045°02°0°Strom°PDU-01°°°°°°°°°°°°°°°°°°°~~~°046°02°2°[leer]°°°°°°°°°°°°°°°°°°°°~~~°047°01°0°Fachboden°FB-01°°°°°°°°°°°°°°°°°°°~~~°048°01°2°[leer]°°°°°°°°°°°°°°°°°°°°~~~', ''),
  ('RACK-OG1-01', '12', 'Hauptgebäude', 'Wandverteiler', 'Etagenverteiler', '0', '', '', '0', '0', '', '', '', '', '', '', '', '0', '0', '*', 'Triton', 'RBA 12HE', '', '', 'INV-9003', '', '', '', 'Verteiler 1. OG', '', '0', '0', '0', 'Hauptgebäude', '1. Obergeschoss', 'Technik 1.01', '', '', '', '~~~°001°12°0°[leer]°°°°°°°~~~°002°12°2°[leer]°°°°°°°~~~°003°11°0°[leer]°°°°°°°~~~°004°11°2°[leer]°°°°°°°~~~°005°10°0°[leer]°°°°°°°~~~°006°10°2°[leer]°°°°°°°~~~°007°09°0°[leer]°°°°°°°~~~°008°09°2°[leer]°°°°°°°~~~°009°08°0°[leer]°°°°°°°~~~°010°08°2°[leer]°°°°°°°~~~°011°07°0°[leer]°°°°°°°~~~°012°07°2°[leer]°°°°°°°~~~°013°06°0°[leer]°°°°°°°~~~°014°06°2°[leer]°°°°°°°~~~°015°05°0°[leer]°°°°°°°~~~°016°05°2°[leer]°°°°°°°~~~°017°04°0°[leer]°°°°°°°~~~°018°04°2°[leer]°°°°°°°~~~°019°03°0°[leer]°°°°°°°~~~°020°03°2°[leer]°°°°°°°~~~°021°02°0°[leer]°°°°°°°~~~°022°02°2°[leer]°°°°°°°~~~°023°01°0°[leer]°°°°°°°~~~°024°01°2°[leer]°°°°°°°~~~', '');

INSERT INTO `ak_komponenten` (`01_Bezeichnung`, `02_HE`, `03_Slots`, `04_Frei`, `05_Hersteller`, `06_ModellNr`, `07_BestellNr`, `08_Kuehlung`, `09_InventarNr`, `10_Kaufdatum`, `11_Installiert`, `12_Strom`, `13_Frei`, `14_Bemerkung`, `15_Sonstiges`, `16_Dateiname`, `17_Frei`, `18_Frei`, `19_Frei`, `20_Elemente`) VALUES
  ('SW-24G', '1', '24', '', 'Netzwerkhaus', 'GS-24', '', 'passiv', 'INV-1002', '', '', '230 V', '', 'Kernswitch Erdgeschoss', '', '', '', '', '', '~~~°1-3°11°1°°1°°1°°~~~°2-3°11°1°°1°°2°°~~~°1-4°11°1°°1°°3°°~~~°2-4°11°1°°1°°4°°~~~°1-5°11°1°°1°°5°°~~~°2-5°11°1°°1°°6°°~~~°1-6°11°1°°1°°7°°~~~°2-6°11°1°°1°°8°°~~~°1-7°11°1°°1°°9°°~~~°2-7°11°1°°1°°10°°~~~°1-8°11°1°°1°°11°°~~~°2-8°11°1°°1°°12°°~~~°1-9°11°1°°1°°13°°~~~°2-9°11°1°°1°°14°°~~~°1-10°11°1°°1°°15°°~~~°2-10°11°1°°1°°16°°~~~°1-11°11°1°°1°°17°°~~~°2-11°11°1°°1°°18°°~~~°1-12°11°1°°1°°19°°~~~°2-12°11°1°°1°°20°°~~~°1-13°11°1°°1°°21°°~~~°2-13°11°1°°1°°22°°~~~°1-14°11°1°°1°°23°°~~~°2-14°11°1°°1°°24°°~~~°1-1°14°1°°1°°°clLime°~~~°2-1°14°1°°1°°°clRed°~~~°1-16°12°0°°1°°25°°~~~°1-17°12°0°°1°°26°°~~~°1-19°1°0°°6°°°$00808080°~~~');

INSERT INTO `adressen` (`01_Name`, `02_Zusatz`, `03_Anrede`, `04_Strasse`, `07_PLZ`, `08_Ort`, `12_Telefon`, `13_Email`, `14_Internet`, `21_Frei`) VALUES
  ('Netzwerkhaus Beispiel GmbH', 'Muster, Erika', 'Frau', 'Hauptstraße 1', '12345', 'Musterstadt', '0123 456789', 'service@beispiel.invalid', 'www.beispiel.invalid', '0');

INSERT INTO `felder` (`Bezeichnung`, `01_Wert`, `02_Wert`, `03_Wert`, `04_Wert`, `05_Wert`, `06_Wert`, `07_Wert`, `08_Wert`, `09_Wert`, `10_Wert`, `11_Wert`, `12_Wert`, `13_Wert`, `14_Wert`, `15_Wert`, `16_Wert`, `17_Wert`, `18_Wert`, `19_Wert`, `20_Wert`, `21_Wert`, `22_Wert`, `23_Wert`, `24_Wert`, `25_Wert`, `26_Wert`, `27_Wert`, `28_Wert`, `29_Wert`, `30_Wert`, `31_Wert`, `32_Wert`, `33_Wert`, `34_Wert`, `35_Wert`, `36_Wert`, `37_Wert`, `38_Wert`, `39_Wert`, `40_Wert`, `41_Wert`, `42_Wert`, `43_Wert`, `44_Wert`, `45_Wert`, `46_Wert`, `47_Wert`, `48_Wert`, `49_Wert`, `50_Wert`, `51_Wert`, `52_Wert`, `53_Wert`, `54_Wert`, `55_Wert`, `56_Wert`, `57_Wert`, `58_Wert`, `59_Wert`, `60_Wert`, `61_Wert`) VALUES
  ('Geraete_Titel', 'Gerätename', 'Typ', 'Inventar-Nr.', 'Standort', 'Bereich', 'Raum', 'Grafik', 'Patches', 'Dose', 'MAC-Adresse', 'Subnetz', 'IP-Adresse', 'Anschluss', 'Status', 'Seriennummer', 'Frei 1', 'Frei 2', 'Frei 3', 'Frei 4', 'Bemerkung', 'Erstellt', 'Geändert', 'Frei 5', 'Frei 6', 'Frei 7', 'F01', 'F02', 'F03', 'F04', 'F05', 'F06', 'F07', 'F08', 'F09', 'F10', 'F11', 'F12', 'F13', 'F14', 'F15', 'F16', 'F17', 'F18', 'F19', 'F20', 'F21', 'F22', 'F23', 'F24', 'F25', 'F26', 'F27', 'F28', 'F29', 'F30', 'Aufträge', 'Zubehör', 'Bemerkungstext', 'Zuständig', 'Historie', 'Schutz'),
  ('Geraete_Breite', '100', '150', '70', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '50', '50', '50', '50', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', '100', ''),
  ('Schraenke_Titel', 'Schrankname', 'HE', 'Standort', 'Schranktyp', 'Schrankgruppe', 'Position', 'Lageplan', 'Etagenplan', 'X', 'Y', 'Schlüssel', 'Foto', 'frei', 'frei', 'frei', 'frei', 'frei', 'Auto 1', 'Auto 2', 'Reserviert', 'Hersteller', 'Modell', 'BestellNr.', 'Kühlung', 'InventarNr.', 'Kaufdatum', 'Installiert', 'Strom/Sich.', 'Bemerkung', 'frei', 'Zahl 1', 'Zahl 2', 'Zahl 3', 'Gebäude', 'Etage', 'Raum', 'frei', 'frei', 'frei', 'Panels', 'Schutz', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ''),
  ('Schraenke_Breite', '100', '50', '150', '100', '100', '50', '100', '100', '100', '30', '30', '75', '5', '5', '5', '5', '5', '5', '5', '1', '100', '75', '75', '75', '75', '75', '75', '75', '75', '75', '5', '5', '5', '75', '50', '50', '50', '50', '50', '50', '50', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ''),
  ('Adressen_Titel', 'Name', 'Zusatz', 'Anrede', 'Straße', 'frei', 'frei', 'PLZ', 'Ort', 'Ortszusatz', 'frei', 'frei', 'Telefon', 'E-Mail', 'Internet', 'frei', 'frei', 'frei', 'frei', 'frei', 'frei', 'Kennung', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ''),
  ('Adressen_Breite', '45', '150', '75', '50', '100', '100', '75', '50', '100', '50', '50', '50', '50', '50', '50', '50', '75', '75', '75', '75', '75', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ''),
  ('Mandanten_Titel', 'Datenbank', 'Mandant', 'Firma', 'Straße', 'PLZ', 'Ort', 'Telefon', 'E-Mail', 'Ansprechpartner', 'Abteilung', 'Kostenstelle', 'Vertrag', 'Bemerkung', 'frei', 'frei', 'Standort', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ''),
  ('Mandanten_Breite', '45', '150', '75', '50', '100', '100', '75', '50', '100', '50', '50', '50', '50', '50', '50', '250', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ''),
  ('Komponenten_Titel', 'Bezeichnung', 'HE', 'Slots (Breite)', '-', 'Hersteller', 'Modell Nr.', 'Bestellnummer', 'Kühlung', 'Inventarnummer', 'Kaufdatum', 'Installiert durch', 'Strom/Sicherung', '-', 'Bemerkung', 'Sonstiges', 'Dateiname', '', '', '', 'Elemente', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ''),
  ('Komponenten_Breite', '150', '35', '35', '100', '75', '75', '100', '75', '100', '100', '100', '200', '150', '50', '50', '50', '50', '50', '50', '50', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');

INSERT INTO `paneltypen` (`01_Bezeichnung`) VALUES
  ('Aktive_Komponenten_0.5HE'),
  ('Aktive_Komponenten_1HE'),
  ('Aktive_Komponenten_2HE'),
  ('Aktive_Komponenten_3HE'),
  ('Aktive_Komponenten_4HE'),
  ('Aktive_Komponenten_5HE'),
  ('Aktive_Komponenten_6HE'),
  ('Aktive_Komponenten_7HE'),
  ('Aktive_Komponenten_8HE'),
  ('Aktive_Komponenten_9HE'),
  ('Aktive_Komponenten_10HE'),
  ('Aktive_Komponenten_11HE'),
  ('Aktive_Komponenten_12HE'),
  ('Aktive_Komponenten_13HE'),
  ('Aktive_Komponenten_14HE'),
  ('Aktive_Komponenten_15HE'),
  ('Aktive_Komponenten_19HE'),
  ('Aktive_Komponenten_Unten'),
  ('Blindpanel'),
  ('Fachboden'),
  ('Hub'),
  ('Klimaleiste'),
  ('Leuchte'),
  ('LWL'),
  ('LWL-E2000'),
  ('LWL-SC-1'),
  ('LWL-ST-1'),
  ('LWL-ST-2'),
  ('Ports'),
  ('Ports-Cat3'),
  ('Ports-Cat5'),
  ('Ports-Cat6'),
  ('Ports-Cat7'),
  ('Rangierhaken'),
  ('Router'),
  ('Strom'),
  ('Switch'),
  ('USV-Notstrom'),
  ('[leer]');

INSERT INTO `panelanzahl` (`01_Bezeichnung`) VALUES
  ('1'),
  ('2'),
  ('4'),
  ('8'),
  ('10'),
  ('12'),
  ('15'),
  ('16'),
  ('19'),
  ('20'),
  ('22'),
  ('24'),
  ('25'),
  ('30'),
  ('32'),
  ('35'),
  ('40'),
  ('42'),
  ('48'),
  ('50'),
  ('52');

INSERT INTO `standorte` (`01_Bezeichnung`) VALUES
  ('Hauptgebäude'),
  ('Lager'),
  ('Außenstelle Nord');

INSERT INTO `anschlusstypen` (`01_Bezeichnung`) VALUES
  ('RJ45'),
  ('LWL'),
  ('WLAN'),
  ('USB');

INSERT INTO `hersteller` (`01_Bezeichnung`) VALUES
  ('Rittal'),
  ('Triton'),
  ('Cisco'),
  ('HP');

INSERT INTO `schrankmodell` (`01_Bezeichnung`) VALUES
  ('TS IT 42HE'),
  ('DK 24HE'),
  ('RBA 12HE');

INSERT INTO `kuehlung` (`01_Bezeichnung`) VALUES
  ('Lüfter'),
  ('Klimagerät'),
  ('ohne');

INSERT INTO `gebaeude` (`01_Bezeichnung`) VALUES
  ('Hauptgebäude'),
  ('Lager');

INSERT INTO `etage` (`01_Bezeichnung`) VALUES
  ('Erdgeschoss'),
  ('1. Obergeschoss');

INSERT INTO `raum` (`01_Bezeichnung`) VALUES
  ('Serverraum 0.12'),
  ('Technik 1.01'),
  ('Büro 1.12');
