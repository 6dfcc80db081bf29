#include <mysql.h>

#include <algorithm>
#include <mutex>

#include "platform/dbx/secrets.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/exceptions.h"

namespace {

bool IsTrue(const String& v) {
  return SameText(v, "True") || SameText(v, "Yes") || v == "1" || v == "-1";
}

// Connector/C must be set up once per process before the first handle.
void InitLibrary() {
  static std::once_flag once;
  std::call_once(once, [] { mysql_library_init(0, nullptr, nullptr); });
}

// Where to connect: host + port for TCP, or a socket path (host stays empty).
struct Endpoint {
  String host, socket;
  unsigned port = 0;
};

Endpoint ParseEndpoint(const String& hostName, const String& portParam, const String& socketParam) {
  Endpoint e;
  if (!hostName.empty() && hostName[0] == '/') {
    e.socket = hostName;
    return e;
  }
  e.host = hostName;
  // "host:port"; a bare IPv6 address (more than one colon) carries no port.
  const size_t colon = hostName.find(':');
  if (colon != String::npos && hostName.find(':', colon + 1) == String::npos) {
    e.host = hostName.substr(0, colon);
    e.port = static_cast<unsigned>(std::atoi(hostName.c_str() + colon + 1));
  } else if (!portParam.empty()) {
    e.port = static_cast<unsigned>(std::atoi(portParam.c_str()));
  }
  if (e.host.empty() || SameText(e.host, "localhost")) e.socket = socketParam;
  return e;
}

}  // namespace

TSQLConnection::TSQLConnection() = default;

TSQLConnection::~TSQLConnection() { Close(); }

void TSQLConnection::SetConnected(bool on) {
  if (on)
    Open();
  else
    Close();
}

void TSQLConnection::Open() {
  if (mysql_) return;
  String user = Params->Values["User_Name"];
  String password = Params->Values["Password"];
  if (LoginPrompt && OnLogin) {
    TStringList login;
    login.Values["User_Name"] = user;
    login.Values["Password"] = password;
    OnLogin(this, &login);
    user = login.Values["User_Name"];
    password = login.Values["Password"];
  }

  InitLibrary();
  MYSQL* m = mysql_init(nullptr);
  if (!m) throw EDatabaseError("Verbindung zur Datenbank nicht möglich: zu wenig Speicher");
  mysql_options(m, MYSQL_SET_CHARSET_NAME, "latin1");
  // The server must not be able to ask for files of this machine (LOAD DATA LOCAL).
  unsigned int off = 0;
  mysql_options(m, MYSQL_OPT_LOCAL_INFILE, &off);
  if (ConnectTimeout > 0) {
    unsigned int t = static_cast<unsigned int>(ConnectTimeout);
    mysql_options(m, MYSQL_OPT_CONNECT_TIMEOUT, &t);
  }
  if (ReadTimeout > 0) {
    unsigned int t = static_cast<unsigned int>(ReadTimeout);
    mysql_options(m, MYSQL_OPT_READ_TIMEOUT, &t);
  }
  if (IsTrue(Params->Values["Compress"])) mysql_options(m, MYSQL_OPT_COMPRESS, nullptr);
  const bool encrypted = IsTrue(Params->Values["Encrypted"]);
  if (encrypted) {
    my_bool yes = 1;
    mysql_options(m, MYSQL_OPT_SSL_ENFORCE, &yes);
    const String ca = Params->Values["SSL_CA"];
    // Without a CA there is nothing to check the certificate against: the link is encrypted but the
    // server is not authenticated. Set explicitly, since newer client libraries check by default.
    my_bool verify = ca.empty() ? 0 : 1;
    if (!ca.empty()) mysql_options(m, MYSQL_OPT_SSL_CA, ca.c_str());
    mysql_options(m, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &verify);
  }

  const String hostName = Params->Values["HostName"];
  const Endpoint e = ParseEndpoint(hostName, Params->Values["Port"], Params->Values["Socket"]);
  const String database = Params->Values["Database"];
  if (!mysql_real_connect(m, e.host.empty() ? nullptr : e.host.c_str(), user.c_str(), password.c_str(),
                          database.empty() ? nullptr : database.c_str(), e.port,
                          e.socket.empty() ? nullptr : e.socket.c_str(), 0)) {
    const String msg = "Verbindung zur Datenbank fehlgeschlagen (Server '" +
                       (hostName.empty() ? String("localhost") : hostName) + "', Benutzer '" + user +
                       "'): " + mysql_error(m) + " [Fehler " + std::to_string(mysql_errno(m)) + "]";
    mysql_close(m);
    throw EDatabaseError(dbx::ScrubSecrets(msg, {password}));
  }
  // Connector/C 3.3 accepts a server without TLS when the certificate is not verified, although TLS
  // was required; such a connection is refused here.
  if (encrypted && !mysql_get_ssl_cipher(m)) {
    mysql_close(m);
    throw EDatabaseError("Verbindung zur Datenbank fehlgeschlagen (Server '" +
                         (hostName.empty() ? String("localhost") : hostName) +
                         "'): Der Server bietet keine verschlüsselte Verbindung an");
  }
  mysql_ = m;
  login_user_ = user;
  password_ = password;
}

void TSQLConnection::Close() {
  while (!open_queries_.empty()) open_queries_.back()->Close();
  if (!mysql_) return;
  mysql_close(mysql_);
  mysql_ = nullptr;
  password_.clear();
}

void TSQLConnection::Detach(TSQLQuery* q) {
  open_queries_.erase(std::remove(open_queries_.begin(), open_queries_.end(), q), open_queries_.end());
}

void TSQLConnection::RaiseServerError(const String& what, const String& statement) const {
  RaiseError(what, mysql_error(mysql_), mysql_errno(mysql_), statement);
}

void TSQLConnection::RaiseError(const String& what, const char* serverMessage, unsigned code,
                                const String& statement) const {
  String msg = what + ": " + serverMessage + " [Fehler " + std::to_string(code) + "]";
  std::vector<String> secrets = dbx::SecretsInStatement(statement);
  secrets.push_back(password_);
  throw EDatabaseError(dbx::ScrubSecrets(std::move(msg), secrets));
}

void TSQLConnection::GetTableNames(TStrings* List, bool SystemTables) {
  TSQLQuery q;
  q.SQLConnection = this;
  q.SQL->Text = SystemTables ? "SHOW FULL TABLES WHERE Table_type IN ('BASE TABLE', 'SYSTEM VIEW')"
                             : "SHOW FULL TABLES WHERE Table_type = 'BASE TABLE'";
  q.Open();
  List->BeginUpdate();
  List->Clear();
  for (; !q.Eof; q.Next()) List->Add(q.Fields[0]->AsString);
  List->EndUpdate();
}

String TSQLConnection::GetLoginUserName() const {
  return login_user_.empty() && !mysql_ ? params_.Values["User_Name"].get() : login_user_;
}

String EscapeLiteral(TSQLConnection* conn, const String& value) {
  if (!conn || !conn->mysql_) throw EDatabaseError("Keine Verbindung zur Datenbank: Text kann nicht maskiert werden");
  String out(value.size() * 2 + 3, '\0');
  out[0] = '\'';
  const unsigned long n = mysql_real_escape_string(conn->mysql_, out.data() + 1, value.data(), value.size());
  out.resize(n + 1);
  out += '\'';
  return out;
}

String QuoteIdentifier(const String& name) {
  if (name.empty()) throw EDatabaseError("Leerer Name für Datenbank, Tabelle oder Spalte");
  if (name.find('\0') != String::npos) throw EDatabaseError("Ungültiges Zeichen (NUL) im Namen");
  String out = "`";
  for (char c : name) {
    if (c == '`') out += '`';
    out += c;
  }
  return out + "`";
}

bool IsPlainIdentifier(const String& name) {
  if (name.empty() || name.size() > 64) return false;
  bool digitsOnly = true;
  for (unsigned char c : name) {
    const bool digit = c >= '0' && c <= '9';
    const bool ok = digit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
                    String("äöüÄÖÜß").find(static_cast<char>(c)) != String::npos;
    if (!ok) return false;
    digitsOnly = digitsOnly && digit;
  }
  return !digitsOnly;
}
