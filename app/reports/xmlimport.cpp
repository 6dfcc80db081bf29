#include "app/reports/xmlimport.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/SAX2.h>
#include <libxml/tree.h>

#include <exception>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/foundation/database.h"
#include "app/foundation/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rights.h"
#include "app/foundation/statuslog.h"
#include "app/foundation/timestamp.h"
#include "app/reports/htmlfunctions.h"
#include "app/reports/journal.h"
#include "app/reports/pipefields.h"
#include "app/reports/programlink.h"
#include "app/reports/reportstate.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/vcl.h"

namespace {

// "&nbsp;" is no entity of XML; the export writes it for blanks, so the reader knows it as one.
xmlEntity* NbspEntitaet() {
  static xmlEntity e = [] {
    xmlEntity x{};
    x.type = XML_ENTITY_DECL;
    x.name = BAD_CAST "nbsp";
    x.content = BAD_CAST " ";
    x.orig = BAD_CAST " ";
    x.length = 1;
    x.etype = XML_INTERNAL_PREDEFINED_ENTITY;
    return x;
  }();
  return &e;
}

xmlEntityPtr EntitaetSuchen(void* ctx, const xmlChar* name) {
  if (xmlEntityPtr e = xmlSAX2GetEntity(ctx, name)) return e;
  return xmlStrEqual(name, BAD_CAST "nbsp") ? NbspEntitaet() : nullptr;
}

// The parser's UTF-8 text back to the bytes of the file (it was read as ISO-8859-1, so every
// character is one byte).
String Bytes(const xmlChar* utf8) {
  String s;
  if (!utf8) return s;
  const auto* p = reinterpret_cast<const unsigned char*>(utf8);
  while (*p) {
    unsigned cp = *p;
    int weitere = 0;
    if (cp >= 0xF0) cp &= 0x07, weitere = 3;
    else if (cp >= 0xE0) cp &= 0x0F, weitere = 2;
    else if (cp >= 0xC0) cp &= 0x1F, weitere = 1;
    ++p;
    for (; weitere > 0 && (*p & 0xC0) == 0x80; --weitere, ++p) cp = (cp << 6) | (*p & 0x3F);
    if (cp < 256) s += static_cast<char>(cp);
    else s += '?';
  }
  return s;
}

String Inhalt(xmlNode* element, bool sonder) {
  String s;
  for (xmlNode* c = element->children; c; c = c->next) {
    if (c->type == XML_TEXT_NODE) s += Bytes(c->content);
    else if (c->type == XML_CDATA_SECTION_NODE) s += sonder ? XMLEntitaetenZurueck(Bytes(c->content)) : Bytes(c->content);
  }
  return s;
}

void Sammeln(xmlNode* n, const std::string& element, bool sonder, std::vector<XMLSatz>& saetze) {
  for (; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    if (element == reinterpret_cast<const char*>(n->name)) {
      XMLSatz satz;
      satz.Zeile = static_cast<int>(xmlGetLineNo(n));
      satz.Text = "|";
      for (xmlNode* f = n->children; f; f = f->next) {
        if (f->type != XML_ELEMENT_NODE) continue;
        if (xmlStrEqual(f->name, BAD_CAST "FeldID")) {
          satz.Nummern = Trim(Inhalt(f, false));
          satz.MitNummern = true;
          continue;
        }
        String wert = Trim(Inhalt(f, sonder));
        if (wert.empty()) continue;
        for (char& c : wert) {
          if (c == '\x8F') c = '\r';
          else if (c == '\x90') c = '\n';
        }
        satz.Text += wert + "|";
      }
      saetze.push_back(std::move(satz));
      continue;
    }
    Sammeln(n->children, element, sonder, saetze);
  }
}

void Zeile(TRichEdit* info, TColor farbe, const String& text, int leer = 0) {
  if (info) TextRTF(leer, farbe, 8, "Arial", -1, info, text);
}

}  // namespace

XMLKopf XMLKopfLesen(const std::vector<String>& Zeilen) {
  String kopf;
  for (size_t i = 0; i < Zeilen.size() && i < 9; ++i) kopf += Zeilen[i];
  XMLKopf k;
  k.Sonder = Pos("<Sonderzeichen>-1", kopf) > 0;
  k.CData = Pos("<CData>-1", kopf) > 0;
  const struct {
    const char* marke;
    const char* name;
    const char* element;
    int modul;
  } module[] = {{"<gerät>", "Gerät", "gerät", 1},
                {"<leitung>", "Leitung", "leitung", 2},
                {"<mandant>", "Mandant", "mandant", 3},
                {"<schrank>", "Schrank", "schrank", 4}};
  for (const auto& m : module)
    if (Pos(m.marke, kopf) > 0) k.Modul = m.modul, k.ModulName = m.name, k.Element = m.element;
  return k;
}

bool XMLSaetzeLesen(const String& Datei, const String& Element, bool Sonder, std::vector<XMLSatz>& Saetze,
                    String& Fehler) {
  std::ifstream in(ToSystemPath(Datei), std::ios::binary);
  if (!in) {
    Fehler = "Datei kann nicht gelesen werden";
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string daten = ss.str();
  std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> ctx(xmlNewParserCtxt(), xmlFreeParserCtxt);
  if (!ctx) {
    Fehler = "XML-Leser nicht verfügbar";
    return false;
  }
  ctx->sax->getEntity = EntitaetSuchen;
  xmlDocPtr doc = xmlCtxtReadMemory(ctx.get(), daten.data(), static_cast<int>(daten.size()), nullptr, "ISO-8859-1",
                                    XML_PARSE_IGNORE_ENC | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                                        XML_PARSE_HUGE);
  if (!doc || !ctx->wellFormed) {
    const xmlError* e = xmlCtxtGetLastError(ctx.get());
    Fehler = e ? "Zeile " + IntToStr(e->line) + ": " + Trim(Bytes(BAD_CAST e->message)) : String("unbekannter Fehler");
    if (doc) xmlFreeDoc(doc);
    return false;
  }
  Sammeln(xmlDocGetRootElement(doc), Cp1252ToUtf8(Element), Sonder, Saetze);
  xmlFreeDoc(doc);
  return true;
}

int GeraetSatzImportieren(XMLDialogZustand& z, TRichEdit* Info, const std::function<void(const String&)>& Status) {
  const ProgrammDaten p = ProgrammLesen();
  const size_t trenn = z.zXMLDatensatz.find("***|");
  if (trenn == String::npos) return 0;
  const String nummernText = z.zXMLDatensatz.substr(0, trenn);
  const String satz = z.zXMLDatensatz.substr(trenn + 3);
  const String nummern = "|" + StringReplace(nummernText, ";", "|", TReplaceFlags() << rfReplaceAll) + "999|";
  const String name = DateiPipe(1, 1, satz, "!!");
  const String tabelle = p.Hochkomma + p.ObjektTabelle + p.Hochkomma;
  if (!IsPlainIdentifier(p.ObjektTabelle)) throw Exception("Ungültiger Tabellenname: " + p.ObjektTabelle);

  const String suche =
      "SELECT * FROM " + tabelle + " WHERE `01_Name` = " + SqlText(name) + " LIMIT 1";
  const String db = DB_TabelleLesen(55, 0, suche, "|", Info);
  if (p.Debug) ShowMessage("Daten zurück zDB:\r\r" + db);
  if (db == "sql_error" || db == "db_fehler") {
    Zeile(Info, clRed, "Status Gerät \t: Gerät kann nicht gelesen werden.");
    return 0;
  }
  // The column names of the table after FELD_ID.
  const std::vector<String> spalten = PipeFelder(z.zXMLFelder.substr(std::min(z.zXMLFelder.find('|'), z.zXMLFelder.size())));
  const size_t spaltenAnzahl = spalten.size() > 0 ? spalten.size() - 1 : 0;

  if (db.empty()) {
    if (p.Debug) ShowMessage("Geräte erst neu anlegen: " + name);
    std::vector<String> neu(std::max<size_t>(spaltenAnzahl, 55) + 1);
    neu[1] = name;
    neu[2] = "Unbekannt (?" "?)";
    neu[14] = "Sonstiges (SON)";
    neu[20] = "Per XML-Import neu erzeugt";
    neu[21] = "Automatisch";
    neu[22] = ZeitStempel(1, "!!") + " > Automatisch";
    // The record has one field per column of the table.
    String datensatz = "|";
    for (size_t i = 1; i <= spaltenAnzahl; ++i) datensatz += neu[i] + "|";
    if (DB_RecordFunktion(101, 1, p.ObjektTabelle, "01_Name", datensatz, Info) != 1) {
      Zeile(Info, clRed, "Status Gerät \t: Gerät >" + name + "< konnte nicht angelegt werden.");
      return 0;
    }
    BerichtFunktion(3, 2, "Gerät durch XML-Import neu erzeugt. Aktuell: " + name);
  } else {
    const String schutz = DateiPipe(1, 61, db, "!!");
    if (!schutz.empty()) {
      Zeile(Info, clRed, "Status Gerät \t: Geräteschutz ist aktiviert! Funktion zur Zeit nicht möglich.");
      Zeile(Info, clMaroon, "Status Text  \t: " + schutz);
      return 0;
    }
    if (!z.oVorhanden) {
      Zeile(Info, clRed, "Status Gerät \t: Gerät >" + name + "< ist bereits vorhanden und wird nicht überschrieben.");
      return 0;
    }
  }

  const std::vector<String> nr = PipeFelder(nummern);
  const std::vector<String> werte = PipeFelder(satz);
  for (size_t k = 1; k <= 54; ++k) {
    const String eintrag = Trim(PipeFeld(nr, k));
    if (eintrag.empty()) break;
    int n;
    if (!TryStrToInt(eintrag, n)) n = 999;
    if (n == 999) break;
    // A field number outside the table's columns names no column.
    if (n < 1 || static_cast<size_t>(n) > spaltenAnzahl) continue;
    const String spalte = Trim(spalten[static_cast<size_t>(n)]);
    const String wert = Trim(PipeFeld(werte, k));
    const String sql = "UPDATE " + tabelle + " SET " + QuoteIdentifier(spalte) + " = " + SqlText(wert) +
                       " WHERE `01_Name` = " + SqlText(name) + " LIMIT 1";
    if (Status) Status(" " + sql);
    if (DB_TabelleFunktionen(1, p.ObjektTabelle, sql, Info) == 1) continue;
    String frage = "Ändern des Datensatzes (" + name + ") NICHT erfolgreich.\r\r" +
                   "Sie finden weitere Informationen in der Statusanzeige.\r\r";
    if (p.Debug) frage += "\r\rzMaske:\r" + sql;
    frage += "Wollen Sie den Vorgang fortsetzen?";
    if (!kit::Frage(frage, "Sicherheitsabfrage", MB_ICONWARNING, false)) return 99;
  }
  Zeile(Info, clBlue, "XML-Gerät >" + name + "< importiert.", 1);
  return -1;
}
