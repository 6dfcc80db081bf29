#include <errmsg.h>
#include <mysql.h>

#include <cctype>
#include <chrono>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "platform/dbx/secrets.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/dbx/statements.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/exceptions.h"

namespace dbx {
namespace {
std::atomic<unsigned long> g_statements{0};
}  // namespace

unsigned long StatementsSent() { return g_statements.load(std::memory_order_relaxed); }
void detail::CountStatement() { g_statements.fetch_add(1, std::memory_order_relaxed); }

}  // namespace dbx

namespace {

bool IsTrue(const String& v) { return SameText(v, "True") || SameText(v, "Yes") || v == "1" || v == "-1"; }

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

// True when at least `seconds` (less a little slack) went by since `start`.
bool RanOutOfTime(std::chrono::steady_clock::time_point start, int seconds) {
  if (seconds <= 0) return false;
  return std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(seconds * 1000 - 250);
}

}  // namespace

namespace dbx {

bool IsLinkLost(int code) { return code == CR_SERVER_GONE_ERROR || code == CR_SERVER_LOST || code == 2055; }

String FailureCause(const EDatabaseError& error) {
  const auto* e = dynamic_cast<const EServerError*>(&error);
  if (!e) return "";
  if (e->TimedOut) return "Zeitüberschreitung";
  switch (e->ErrorCode) {
    case 1044:  // ER_DBACCESS_DENIED_ERROR
    case 1045:  // ER_ACCESS_DENIED_ERROR
    case 1698:  // ER_ACCESS_DENIED_NO_PASSWORD_ERROR
      return "Zugriff verweigert";
    case 1049:  // ER_BAD_DB_ERROR
      return "Datenbank unbekannt";
    case 2002:  // CR_CONNECTION_ERROR
    case 2003:  // CR_CONN_HOST_ERROR
    case 2005:  // CR_UNKNOWN_HOST
      return "Server nicht erreichbar";
    default: return IsLinkLost(e->ErrorCode) ? "Verbindung verloren" : "";
  }
}

}  // namespace dbx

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
  // After a lost link the login of the lost connection is used again, without asking.
  const bool again = lost_;
  if (again) {
    user = login_user_;
    password = password_;
  } else if (LoginPrompt && OnLogin) {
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
  if (WriteTimeout > 0) {
    unsigned int t = static_cast<unsigned int>(WriteTimeout);
    mysql_options(m, MYSQL_OPT_WRITE_TIMEOUT, &t);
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
  const auto start = std::chrono::steady_clock::now();
  if (!mysql_real_connect(m, e.host.empty() ? nullptr : e.host.c_str(), user.c_str(), password.c_str(),
                          database.empty() ? nullptr : database.c_str(), e.port,
                          e.socket.empty() ? nullptr : e.socket.c_str(), 0)) {
    const unsigned code = mysql_errno(m);
    const bool timedOut = RanOutOfTime(start, ConnectTimeout);
    const String msg =
        "Verbindung zur Datenbank fehlgeschlagen (Server '" + (hostName.empty() ? String("localhost") : hostName) +
        "', Benutzer '" + user + "'): " + mysql_error(m) + " [Fehler " + std::to_string(code) +
        (timedOut ? ", Zeitüberschreitung nach " + std::to_string(ConnectTimeout) + " s" : String()) + "]";
    mysql_close(m);
    throw dbx::EServerError(dbx::ScrubSecrets(msg, {password}), static_cast<int>(code), timedOut);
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
  lost_ = false;
  ++logins_;
  login_user_ = user;
  password_ = password;
}

void TSQLConnection::Close() {
  while (!open_queries_.empty()) open_queries_.back()->Close();
  lost_ = false;
  password_.clear();
  if (!mysql_) return;
  mysql_close(mysql_);
  mysql_ = nullptr;
}

void TSQLConnection::Detach(TSQLQuery* q) {
  open_queries_.erase(std::remove(open_queries_.begin(), open_queries_.end(), q), open_queries_.end());
}

void TSQLConnection::RaiseServerError(const String& what, const String& statement) {
  RaiseError(what, mysql_error(mysql_), mysql_errno(mysql_), statement);
}

void TSQLConnection::RaiseError(const String& what, const char* serverMessage, unsigned code, const String& statement) {
  const String server = dbx::Shortened(dbx::ScrubServerMessage(serverMessage, statement, password_));
  const bool lost = dbx::IsLinkLost(static_cast<int>(code));
  const int limit = std::max(ReadTimeout, WriteTimeout);
  const bool timedOut = lost && RanOutOfTime(statement_start_, std::min(ReadTimeout, WriteTimeout));
  dbx::EServerError error(what + ": " + server + " [Fehler " + std::to_string(code) +
                              (timedOut ? ", Zeitüberschreitung nach " + std::to_string(limit) + " s" : String()) + "]",
                          static_cast<int>(code), timedOut);
  if (lost) {
    // The handle is of no further use; the login stays for the next statement's connect.
    while (!open_queries_.empty()) open_queries_.back()->Close();
    mysql_close(mysql_);
    mysql_ = nullptr;
    lost_ = true;
    if (OnLinkLost) OnLinkLost(this, error.Message);
  }
  throw error;
}

bool TSQLConnection::KillRunningQuery(const String& statement) noexcept {
  if (!mysql_) return false;
  try {
    TSQLConnection k;
    k.Params->Text = Params->Text;
    k.Params->Values["User_Name"] = login_user_;
    k.Params->Values["Password"] = password_;
    k.Params->Values["Database"] = "";
    k.LoginPrompt = false;
    k.ConnectTimeout = ConnectTimeout;
    k.ReadTimeout = ReadTimeout;
    k.WriteTimeout = WriteTimeout;
    k.Open();
    // Behind a balancer the second connection may reach another node, where the same session
    // number belongs to someone else: only the session running this very statement is meant, and
    // only that statement is ended (KILL QUERY ID).
    TSQLQuery q;
    q.SQLConnection = &k;
    // The server shows the text without its trailing blanks and ";": it must be a beginning of
    // the statement that reaches at least that far.
    size_t kern = statement.size();
    while (kern > 0 && (std::isspace(static_cast<unsigned char>(statement[kern - 1])) || statement[kern - 1] == ';'))
      --kern;
    q.SQL->Text =
        "SELECT QUERY_ID FROM information_schema.PROCESSLIST WHERE ID = " + std::to_string(mysql_thread_id(mysql_)) +
        " AND LENGTH(INFO) >= " + std::to_string(kern) + " AND LEFT(" + EscapeLiteral(&k, statement) +
        ", LENGTH(INFO)) = INFO";
    q.Open();
    if (q.RecordCount != 1) return false;
    const String id = q.Fields[0]->AsString;
    q.Close();
    q.SQL->Text = "KILL QUERY ID " + id;
    q.ExecSQL();
    return true;
  } catch (...) {
    return false;
  }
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
  // Escaping belongs to the next statement: after a lost link it connects again.
  if (conn && conn->LinkLost()) conn->Open();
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
