#pragma once
// Database access in the manner of dbExpress, over MariaDB Connector/C.
//
//   TSQLConnection* db = new TSQLConnection;
//   db->Params->Values["HostName"] = "db1:3306";     // or "db1", or a socket path "/run/mysqld/mysqld.sock"
//   db->Params->Values["Database"] = "kunde";
//   db->Params->Values["User_Name"] = user;  db->Params->Values["Password"] = pw;
//   db->Connected = true;                             // raises EDatabaseError on failure
//   TSQLQuery* q = new TSQLQuery;  q->SQLConnection = db;
//   q->SQL->Text = "SELECT * FROM geraete WHERE name = " + EscapeLiteral(db, name);
//   q->Open();
//   for (; !q->Eof; q->Next()) use(q->Fields[0]->AsString);
//   q->Open("SELECT * FROM geraete WHERE nr = ? AND name = ?", {nr, name});   // bound values
//
// Text is CP1252 bytes throughout: the connection charset is latin1, which the server treats as
// Windows-1252, so bytes pass unchanged in both directions.
//
// Errors raise EDatabaseError with a German text that contains the server's message. A password never
// appears in such a text: the connection's password and every literal that follows IDENTIFIED or
// PASSWORD in the failing statement are replaced by "****".
#include <chrono>
#include <functional>
#include <vector>

#include "platform/dbx/db.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/core/property.h"
#include "platform/vcl/core/types.h"

struct st_mysql;
struct st_mysql_res;
struct st_mysql_rows;

class TSQLConnection;
class TSQLQuery;

// Called before connecting when LoginPrompt is set. LoginParams holds the lines "User_Name=..." and
// "Password=..." from Params; the handler may change both, and the connection uses them (Params stays
// as it is). To cancel the login the handler raises an exception (e.g. EDatabaseError); the connection
// then stays closed and the exception reaches the caller of Open.
using TSQLConnectionLoginEvent = std::function<void(TSQLConnection* Database, TStrings* LoginParams)>;

// One connection to a MariaDB/MySQL server.
//
// Params understood:
//   HostName   "host", "host:port" or a socket path (starting with "/"); empty = local socket
//   Port       TCP port when HostName names none (default 3306)
//   Socket     socket path used for a local connection (HostName empty or "localhost")
//   Database   the default database (may be empty)
//   User_Name, Password
//   Encrypted  True: TLS is required and a connection without it is refused (checked after the login,
//              since Connector/C 3.3 itself accepts a server without TLS unless the certificate is
//              verified; the login sends no clear-text password). Without SSL_CA the server's
//              certificate is not checked: the link is encrypted, the server not authenticated.
//   SSL_CA     a CA file; with it the server's certificate and host name are verified before the login
//   Compress   True: the compressed protocol
// Boolean values: "True", "1", "Yes" or "-1" (any case) mean yes.
class TSQLConnection : public TObject {
  bool GetConnected() const { return mysql_ != nullptr; }
  void SetConnected(bool on);

 public:
  TSQLConnection();
  ~TSQLConnection() override;

  String Name;
  // Shown in logs and dialogs only; the connection always uses Connector/C.
  String DriverName, ConnectionName, GetDriverFunc, LibraryName, VendorLib;

 private:
  TStringList params_;

 public:
  TStringList* const Params = &params_;
  bool LoginPrompt = true;
  TSQLConnectionLoginEvent OnLogin;
  // Seconds; 0 = the client library's default (no limit). Applied when connecting. A read or write
  // that runs out of time loses the link (see LinkLost).
  int ConnectTimeout = 10;
  int ReadTimeout = 60;
  int WriteTimeout = 60;

  // Set when a statement found the link gone (client errors 2006, 2013 and 2055: server restarted
  // or killed the session, time-out, a packet beyond max_allowed_packet). The connection is then
  // closed and the statement's EDatabaseError raised; the statement is never sent again on its own,
  // since the server may have applied it. The next statement (or Open) connects again once with
  // the credentials of the last login, without a login prompt. Cleared by Open and Close.
  bool LinkLost() const { return lost_; }
  // How often Open has connected so far (also again after a lost link): a new number is a new
  // server session, whose transaction holds nothing of the one before.
  unsigned long Logins() const { return logins_; }
  // Called after a link was found lost and the connection closed, with the error text.
  std::function<void(TSQLConnection* Sender, const String& Reason)> OnLinkLost;

  // Opening an open connection does nothing. Closing closes every open query of this connection.
  void Open();
  void Close();
  VCL_PROPERTY(TSQLConnection, bool, Connected, GetConnected, SetConnected);

  // Clears List and fills it with the tables of the current database in the server's order; views
  // are left out. SystemTables adds the system views of information_schema-like databases.
  void GetTableNames(TStrings* List, bool SystemTables = false);
  // The user name of the current (or last) login; before the first login the one in Params.
  String GetLoginUserName() const;

  // The Connector/C handle while connected, else nullptr.
  st_mysql* Handle() const { return mysql_; }

 private:
  friend class TSQLQuery;
  friend String EscapeLiteral(TSQLConnection*, const String&);
  // Raise EDatabaseError: `what`, the server's message and its number, with secrets taken out.
  // A lost link closes the connection first (see LinkLost).
  [[noreturn]] void RaiseError(const String& what, const char* serverMessage, unsigned code, const String& statement);
  [[noreturn]] void RaiseServerError(const String& what, const String& statement);
  // Ends `statement`, which this connection runs, from a second connection with the same login.
  // False when that connection failed, it reached a server where this session does not run the
  // statement (another node behind a balancer), or the KILL failed.
  bool KillRunningQuery(const String& statement) noexcept;
  void Detach(TSQLQuery* q);

  st_mysql* mysql_ = nullptr;
  bool lost_ = false;
  unsigned long logins_ = 0;
  std::chrono::steady_clock::time_point statement_start_;  // of the statement now running
  String login_user_;
  String password_;  // to take it out of error texts, and for the login after a lost link
  std::vector<TSQLQuery*> open_queries_;
};

// A value bound to one "?" of a prepared statement.
class TParamValue {
 public:
  enum Kind { Null, Int, Float, Str };
  TParamValue() = default;
  TParamValue(std::nullptr_t) {}
  TParamValue(int v) : kind(Int), i(v) {}
  TParamValue(long v) : kind(Int), i(v) {}
  TParamValue(long long v) : kind(Int), i(v) {}
  TParamValue(unsigned v) : kind(Int), i(v) {}
  TParamValue(unsigned long v) : kind(Int), i(static_cast<long long>(v)) {}
  TParamValue(double v) : kind(Float), d(v) {}
  TParamValue(const char* v) : kind(v ? Str : Null), s(v ? v : "") {}
  TParamValue(String v) : kind(Str), s(std::move(v)) {}

  Kind kind = Null;
  long long i = 0;
  double d = 0;
  String s;
};
using TParamValues = std::vector<TParamValue>;

namespace dbx {
// The statement text of a query. Text set as a whole (SQL->Text = ...) is kept byte for byte and
// sent as it stands: a string list splits at a lone CR as well and joins with CR LF, which would
// move the end of a "--" or "#" comment (the server ends one at LF only) and change the bytes of
// a literal that holds a CR or LF unescaped (NO_BACKSLASH_ESCAPES). A change to the lines (Add,
// Delete, Strings[i] = ...) drops the kept text; Text is then the lines, each with CR LF after it.
class StatementText : public TStringList {
 public:
  String GetTextStr() const override;
  void SetTextStr(String Value) override;

 protected:
  void Changed() override;

 private:
  String text_;
  bool kept_ = false;
};
}  // namespace dbx

// A statement and, after Open, its complete result held on the client (RecordCount is known at once).
// Changing SQL closes the query. Fields and their TField pointers live until the query closes.
class TSQLQuery : public TObject {
  bool GetActive() const { return active_; }
  void SetActive(bool on);
  int GetRecordCount() const { return count_; }
  int GetFieldCount() const;
  bool GetEof() const { return eof_; }
  bool GetBof() const { return bof_; }
  int GetRecNo() const { return active_ && count_ > 0 ? recno_ + 1 : 0; }
  void SetRecNo(int n);

 public:
  TSQLQuery();
  ~TSQLQuery() override;

  // Not connected when a statement runs: the query opens the connection.
  TSQLConnection* SQLConnection = nullptr;
  // Kept for the caller's settings; the statement text is always sent exactly as given.
  bool ParamCheck = true;

 private:
  dbx::StatementText sql_;
  dbx::RowCursor cursor_;

 public:
  TStringList* const SQL = &sql_;
  TFields Fields;

  // Runs SQL and keeps its result; an open query stays as it is. A statement without a result set
  // raises EDatabaseError (after it ran).
  void Open();
  // Runs SQL like Open, but reads the rows from the server one at a time and keeps at most MaxRows
  // of them, and only as many whole rows as fit into MaxBytes bytes of values (each value counted
  // with one end byte), so a huge result costs no more than that memory. Returns true when the
  // result held more: the statement is then ended on the server (KILL QUERY ID over a second
  // connection with the same login; where that cannot be done, the rest is read and dropped) and
  // the rest is not kept. RecordCount below MaxRows then says that the bytes cut. A limit <= 0:
  // none of that kind.
  bool OpenLimited(int MaxRows, long long MaxBytes = 0);
  void Close();
  // Runs SQL, drops any result and returns the number of affected rows (for UPDATE: rows changed).
  // `Direct` has no effect: the text is always sent as it is.
  int ExecSQL(bool Direct = false);

  // Prepared statements: SQL with "?" placeholders and one value per placeholder. The statement text
  // becomes the query's SQL; the result is read the same way as after Open().
  void Open(const String& sql, const TParamValues& params);
  int ExecSQL(const String& sql, const TParamValues& params);

  VCL_PROPERTY(TSQLQuery, bool, Active, GetActive, SetActive);
  VCL_READONLY(TSQLQuery, int, RecordCount, GetRecordCount);
  VCL_READONLY(TSQLQuery, int, FieldCount, GetFieldCount);
  VCL_READONLY(TSQLQuery, bool, Eof, GetEof);
  VCL_READONLY(TSQLQuery, bool, Bof, GetBof);
  // 1-based number of the current record (0 without one); setting it moves there.
  VCL_PROPERTY(TSQLQuery, int, RecNo, GetRecNo, SetRecNo);

  // Name compared without regard to case; raises EDatabaseError when there is no such field.
  TField* FieldByName(const String& name) const;

  void First();
  void Next();
  void Prior();
  void Last();

 private:
  friend class TSQLConnection;

  TSQLConnection* Connection();
  void BuildFields(st_mysql_res* meta);
  void MoveTo(int r);
  void Activate(TSQLConnection* c);

  bool active_ = false;
  bool eof_ = true, bof_ = true;
  int count_ = 0;
  int recno_ = 0;
  TSQLConnection* open_conn_ = nullptr;  // the connection the open result belongs to
  // Result of Open(): Connector/C's stored rows, addressed through one offset per record.
  st_mysql_res* res_ = nullptr;
  std::vector<st_mysql_rows*> offsets_;
  // Result of a prepared statement or of OpenLimited: values copied into one buffer.
  String stmt_data_;
  std::vector<char*> stmt_ptrs_;
  std::vector<unsigned long> stmt_lens_;
};

namespace dbx {
// An error with the server's or client library's number (raised by connects and statements).
class EServerError : public EDatabaseError {
 public:
  EServerError(String msg, int code, bool timedOut)
      : EDatabaseError(std::move(msg)), ErrorCode(code), TimedOut(timedOut) {}
  int ErrorCode;
  // The server did not answer within the connection's time-out.
  bool TimedOut;
};
// True for the client errors of a link that is gone (2006, 2013, 2055).
bool IsLinkLost(int code);
// The cause of a failed connect or statement in a few German words ("Zugriff verweigert",
// "Datenbank unbekannt", "Server nicht erreichbar", "Zeitüberschreitung", "Verbindung verloren");
// "" for other errors (and for errors that are no EServerError).
String FailureCause(const EDatabaseError& e);
}  // namespace dbx

// `value` as a quoted SQL string literal ('...') escaped for the connection (quotes, backslashes, NUL
// and control characters). The connection must be open.
String EscapeLiteral(TSQLConnection* conn, const String& value);
// `name` in backquotes with inner backquotes doubled. Raises EDatabaseError for an empty name or one
// holding a NUL byte.
String QuoteIdentifier(const String& name);
// True for 1..64 characters of ASCII letters, digits, "_" and the German letters äöüÄÖÜß, not all
// digits: a name that may stand in a statement without quotes. Reserved words are not checked.
bool IsPlainIdentifier(const String& name);
