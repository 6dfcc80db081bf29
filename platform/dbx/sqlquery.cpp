#include <mysql.h>
#include <mysqld_error.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/dbx/sqlexpr.h"
#include "platform/dbx/statements.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/exceptions.h"

namespace {

bool IsBinary(const MYSQL_FIELD& f) { return f.charsetnr == 63; }

// MySQL column type -> field type, size and record-buffer size.
void Describe(const MYSQL_FIELD& f, TField& out) {
  const bool isUnsigned = (f.flags & UNSIGNED_FLAG) != 0;
  const int len = static_cast<int>(std::min<unsigned long>(f.length, 0x7fffffff));
  TFieldType t = ftUnknown;
  int size = 0, dataSize = 0;
  switch (f.type) {
    // clang-format off
    case MYSQL_TYPE_TINY: t = ftSmallint; dataSize = 2; break;
    case MYSQL_TYPE_SHORT: t = isUnsigned ? ftWord : ftSmallint; dataSize = 2; break;
    case MYSQL_TYPE_INT24: t = ftInteger; dataSize = 4; break;
    case MYSQL_TYPE_LONG: t = isUnsigned ? ftLargeint : ftInteger; dataSize = isUnsigned ? 8 : 4; break;
    case MYSQL_TYPE_LONGLONG: t = ftLargeint; dataSize = 8; break;
    case MYSQL_TYPE_YEAR: t = ftSmallint; dataSize = 2; break;
    // clang-format on
    case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DOUBLE:
      t = ftFloat;
      dataSize = 8;
      break;
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL:
      t = ftFMTBcd;
      size = static_cast<int>(f.decimals);
      dataSize = 34;
      break;
    case MYSQL_TYPE_DATE:
    // clang-format off
    case MYSQL_TYPE_NEWDATE: t = ftDate; dataSize = 4; break;
    case MYSQL_TYPE_TIME: t = ftTime; dataSize = 4; break;
    case MYSQL_TYPE_DATETIME: t = ftDateTime; dataSize = 8; break;
    case MYSQL_TYPE_TIMESTAMP: t = ftTimeStamp; dataSize = 16; break;
    // clang-format on
    case MYSQL_TYPE_BIT:
      if (f.length == 1) {
        t = ftBoolean;
        dataSize = 2;
      } else {
        t = ftBytes;
        size = dataSize = static_cast<int>((f.length + 7) / 8);
      }
      break;
    case MYSQL_TYPE_VARCHAR:
    case MYSQL_TYPE_VAR_STRING:
      t = IsBinary(f) ? ftVarBytes : ftString;
      size = len;
      dataSize = IsBinary(f) ? len + 2 : len + 1;
      break;
    case MYSQL_TYPE_STRING:  // CHAR, BINARY, ENUM, SET
    case MYSQL_TYPE_ENUM:
    case MYSQL_TYPE_SET:
      t = IsBinary(f) && !(f.flags & (ENUM_FLAG | SET_FLAG)) ? ftBytes : ftString;
      size = len;
      dataSize = t == ftBytes ? len : len + 1;
      break;
    case MYSQL_TYPE_TINY_BLOB:
    case MYSQL_TYPE_BLOB:
    case MYSQL_TYPE_MEDIUM_BLOB:
    case MYSQL_TYPE_LONG_BLOB: t = IsBinary(f) ? ftBlob : ftMemo; break;
    default: break;  // NULL, GEOMETRY and anything newer
  }
  out.FieldName = String(f.name, f.name_length);
  out.DisplayName = out.FieldName;
  out.DataType = t;
  out.Size = size;
  out.DataSize = dataSize;
  out.FieldNo = out.Index + 1;
  out.IsIndexField = (f.flags & (PRI_KEY_FLAG | UNIQUE_KEY_FLAG | MULTIPLE_KEY_FLAG)) != 0;
  out.Required = (f.flags & NOT_NULL_FLAG) != 0;
}

// Reads and frees any further result sets a statement produced (a stored procedure sends several),
// so that the connection is ready for the next statement.
void DrainResults(MYSQL* m) {
  while (mysql_more_results(m) && mysql_next_result(m) == 0) {
    if (MYSQL_RES* r = mysql_store_result(m)) mysql_free_result(r);
  }
}

struct StmtCloser {
  void operator()(MYSQL_STMT* s) const { mysql_stmt_close(s); }
};
using StmtPtr = std::unique_ptr<MYSQL_STMT, StmtCloser>;

struct ResFree {
  void operator()(MYSQL_RES* r) const { mysql_free_result(r); }
};
using ResPtr = std::unique_ptr<MYSQL_RES, ResFree>;

const char* kNoResult = "Die SQL-Anweisung liefert keine Ergebnismenge";

}  // namespace

namespace dbx {

String StatementText::GetTextStr() const { return kept_ ? text_ : TStringList::GetTextStr(); }

void StatementText::SetTextStr(String Value) {
  TStringList::SetTextStr(Value);  // the lines, for whoever reads them one by one
  text_ = std::move(Value);
  kept_ = true;
}

void StatementText::Changed() {
  kept_ = false;
  String().swap(text_);
  TStringList::Changed();
}

}  // namespace dbx

TSQLQuery::TSQLQuery() {
  sql_.OnChange = [this](TObject*) { Close(); };
}

TSQLQuery::~TSQLQuery() {
  sql_.OnChange = nullptr;
  Close();
}

TSQLConnection* TSQLQuery::Connection() {
  if (!SQLConnection) throw EDatabaseError("Der Abfrage ist keine Datenbankverbindung zugewiesen");
  SQLConnection->Open();
  SQLConnection->statement_start_ = std::chrono::steady_clock::now();
  dbx::detail::CountStatement();
  return SQLConnection;
}

void TSQLQuery::SetActive(bool on) {
  if (on)
    Open();
  else
    Close();
}

void TSQLQuery::Close() {
  if (open_conn_) open_conn_->Detach(this);
  open_conn_ = nullptr;
  if (res_) mysql_free_result(res_);
  res_ = nullptr;
  offsets_.clear();
  offsets_.shrink_to_fit();
  String().swap(stmt_data_);
  std::vector<char*>().swap(stmt_ptrs_);
  std::vector<unsigned long>().swap(stmt_lens_);
  Fields.list_.clear();
  cursor_ = dbx::RowCursor();
  active_ = false;
  eof_ = bof_ = true;
  count_ = recno_ = 0;
}

void TSQLQuery::BuildFields(MYSQL_RES* meta) {
  const unsigned n = mysql_num_fields(meta);
  const MYSQL_FIELD* f = mysql_fetch_fields(meta);
  Fields.list_.reserve(n);
  for (unsigned i = 0; i < n; ++i) {
    auto field = std::make_unique<TField>(&cursor_, static_cast<int>(i));
    Describe(f[i], *field);
    Fields.list_.push_back(std::move(field));
  }
}

void TSQLQuery::Activate(TSQLConnection* c) {
  open_conn_ = c;
  c->open_queries_.push_back(this);
  active_ = true;
  First();
}

void TSQLQuery::Open() {
  if (active_) return;
  TSQLConnection* c = Connection();
  MYSQL* m = c->mysql_;
  const String sql = SQL->Text;
  if (mysql_real_query(m, sql.data(), sql.size()) != 0) c->RaiseServerError("Fehler in der SQL-Anweisung", sql);
  MYSQL_RES* r = mysql_store_result(m);
  if (!r) {
    if (mysql_field_count(m) != 0) c->RaiseServerError("Fehler beim Lesen des Ergebnisses", sql);
    DrainResults(m);
    throw EDatabaseError(kNoResult);
  }
  DrainResults(m);
  res_ = r;
  count_ = static_cast<int>(mysql_num_rows(r));
  BuildFields(r);
  offsets_.reserve(count_);
  Activate(c);
}

bool TSQLQuery::OpenLimited(int MaxRows, long long MaxBytes) {
  if (active_) return false;
  TSQLConnection* c = Connection();
  MYSQL* m = c->mysql_;
  const String sql = SQL->Text;
  if (mysql_real_query(m, sql.data(), sql.size()) != 0) c->RaiseServerError("Fehler in der SQL-Anweisung", sql);
  ResPtr r(mysql_use_result(m));
  if (!r) {
    if (mysql_field_count(m) != 0) c->RaiseServerError("Fehler beim Lesen des Ergebnisses", sql);
    DrainResults(m);
    throw EDatabaseError(kNoResult);
  }
  BuildFields(r.get());
  const size_t cols = Fields.list_.size();
  constexpr size_t kNull = static_cast<size_t>(-1);
  std::vector<size_t> offsets;
  int rows = 0;
  bool cut = false;
  const size_t maxBytes = MaxBytes > 0 ? static_cast<size_t>(MaxBytes) : 0;
  while (MYSQL_ROW row = mysql_fetch_row(r.get())) {
    if (MaxRows > 0 && rows == MaxRows) {
      cut = true;
      break;
    }
    const unsigned long* len = mysql_fetch_lengths(r.get());
    if (maxBytes > 0) {
      // The row is kept only whole and only while the values kept (each with its end byte) stay
      // within the limit; the buffer grows no further than the limit.
      size_t need = stmt_data_.size();
      for (size_t i = 0; i < cols; ++i)
        if (row[i]) need += len[i] + 1;
      if (need > maxBytes) {
        cut = true;
        break;
      }
      if (need > stmt_data_.capacity())
        stmt_data_.reserve(std::min(std::max(need, 2 * stmt_data_.capacity()), maxBytes));
    }
    for (size_t i = 0; i < cols; ++i) {
      if (!row[i]) {
        offsets.push_back(kNull);
        stmt_lens_.push_back(0);
        continue;
      }
      offsets.push_back(stmt_data_.size());
      stmt_data_.append(row[i], len[i]);
      stmt_data_ += '\0';
      stmt_lens_.push_back(len[i]);
    }
    ++rows;
  }
  if (cut) {
    // The rest is not wanted: the server stops sending, and freeing the result reads only what is
    // already on its way. Should the kill fail, freeing reads the rest without keeping it (the
    // caller's time limit on the statement bounds that).
    c->KillRunningQuery(sql);
    r.reset();
    DrainResults(m);
  } else if (mysql_errno(m) != 0) {
    // The server broke off while sending (a time limit, a kill, a lost link).
    const String message = mysql_error(m);
    const unsigned code = mysql_errno(m);
    r.reset();
    Close();
    c->RaiseError("Fehler beim Lesen des Ergebnisses", message.c_str(), code, sql);
  } else {
    r.reset();
    DrainResults(m);
  }
  stmt_ptrs_.resize(offsets.size());
  for (size_t k = 0; k < offsets.size(); ++k)
    stmt_ptrs_[k] = offsets[k] == kNull ? nullptr : stmt_data_.data() + offsets[k];
  count_ = rows;
  Activate(c);
  return cut;
}

int TSQLQuery::ExecSQL(bool) {
  TSQLConnection* c = Connection();
  MYSQL* m = c->mysql_;
  const String sql = SQL->Text;
  if (mysql_real_query(m, sql.data(), sql.size()) != 0) c->RaiseServerError("Fehler in der SQL-Anweisung", sql);
  // A statement that returned rows: the rows are dropped, the count is that of the rows read.
  if (MYSQL_RES* r = mysql_store_result(m)) mysql_free_result(r);
  const my_ulonglong n = mysql_affected_rows(m);
  DrainResults(m);
  return n == static_cast<my_ulonglong>(-1) ? 0 : static_cast<int>(n);
}

namespace {

// Prepares `sql`, binds `params` and executes. Raises EDatabaseError with the statement's error.
StmtPtr Execute(TSQLConnection* c, const String& sql, const TParamValues& params,
                const std::function<void(const String&, MYSQL_STMT*)>& fail) {
  StmtPtr st(mysql_stmt_init(c->Handle()));
  if (!st) throw EDatabaseError("Die SQL-Anweisung kann nicht vorbereitet werden: zu wenig Speicher");
  if (mysql_stmt_prepare(st.get(), sql.data(), sql.size()) != 0) fail("Fehler in der SQL-Anweisung", st.get());
  const unsigned long expected = mysql_stmt_param_count(st.get());
  if (expected != params.size())
    throw EDatabaseError("Die SQL-Anweisung erwartet " + std::to_string(expected) + " Werte, übergeben wurden " +
                         std::to_string(params.size()));
  std::vector<MYSQL_BIND> binds(params.size());
  std::vector<unsigned long> lengths(params.size());
  for (size_t i = 0; i < params.size(); ++i) {
    const TParamValue& p = params[i];
    MYSQL_BIND& b = binds[i];
    switch (p.kind) {
      case TParamValue::Null: b.buffer_type = MYSQL_TYPE_NULL; break;
      case TParamValue::Int:
        b.buffer_type = MYSQL_TYPE_LONGLONG;
        b.buffer = const_cast<long long*>(&p.i);
        break;
      case TParamValue::Float:
        b.buffer_type = MYSQL_TYPE_DOUBLE;
        b.buffer = const_cast<double*>(&p.d);
        break;
      case TParamValue::Str:
        b.buffer_type = MYSQL_TYPE_STRING;
        b.buffer = const_cast<char*>(p.s.data());
        b.buffer_length = lengths[i] = p.s.size();
        b.length = &lengths[i];
        break;
    }
  }
  if (!binds.empty() && mysql_stmt_bind_param(st.get(), binds.data()) != 0)
    fail("Fehler beim Binden der Werte", st.get());
  if (mysql_stmt_execute(st.get()) != 0) fail("Fehler in der SQL-Anweisung", st.get());
  return st;
}

// `sql` with every "?" placeholder replaced by its value as an escaped literal, so that a statement
// run once costs one round trip instead of a prepare and an execute. Empty when the text cannot be
// built safely: a comment in the statement (the server's own placeholder count decides there), a
// float without a literal form, or a count that does not match (the prepared path reports it).
String Inlined(MYSQL* m, const String& sql, const TParamValues& params) {
  String out;
  out.reserve(sql.size() + 16 * params.size());
  size_t next = 0;
  for (size_t i = 0; i < sql.size(); ++i) {
    const char ch = sql[i];
    if (ch == '\'' || ch == '"' || ch == '`') {
      // A quoted text or name: copied up to its closing quote (doubled quotes and, outside
      // names, backslash escapes stay inside).
      size_t j = i + 1;
      for (; j < sql.size(); ++j) {
        if (sql[j] == '\\' && ch != '`')
          ++j;
        else if (sql[j] == ch) {
          if (j + 1 < sql.size() && sql[j + 1] == ch)
            ++j;
          else
            break;
        }
      }
      if (j >= sql.size()) return {};
      out.append(sql, i, j - i + 1);
      i = j;
    } else if (ch == '#' || (ch == '-' && sql.compare(i, 2, "--") == 0) ||
               (ch == '/' && sql.compare(i, 2, "/*") == 0)) {
      return {};
    } else if (ch == '?') {
      if (next >= params.size()) return {};
      const TParamValue& p = params[next++];
      switch (p.kind) {
        case TParamValue::Null: out += "NULL"; break;
        case TParamValue::Int: out += std::to_string(p.i); break;
        case TParamValue::Float: {
          if (!std::isfinite(p.d)) return {};
          char b[40];
          std::snprintf(b, sizeof b, "%.17e", p.d);  // with an exponent: a DOUBLE literal, exact
          out += b;
          break;
        }
        case TParamValue::Str: {
          const size_t at = out.size();
          out.resize(at + p.s.size() * 2 + 3);
          out[at] = '\'';
          const unsigned long n = mysql_real_escape_string(m, out.data() + at + 1, p.s.data(), p.s.size());
          out.resize(at + 1 + n);
          out += '\'';
          break;
        }
      }
    } else {
      out += ch;
    }
  }
  if (next != params.size()) return {};
  return out;
}

}  // namespace

void TSQLQuery::Open(const String& sql, const TParamValues& params) {
  Close();
  SQL->Text = sql;
  TSQLConnection* c = Connection();
  const auto fail = [&](const String& what, MYSQL_STMT* st) {
    c->RaiseError(what, mysql_stmt_error(st), mysql_stmt_errno(st), sql);
  };
  StmtPtr st = Execute(c, sql, params, fail);
  ResPtr meta(mysql_stmt_result_metadata(st.get()));
  if (!meta) throw EDatabaseError(kNoResult);
  if (mysql_stmt_store_result(st.get()) != 0) fail("Fehler beim Lesen des Ergebnisses", st.get());
  BuildFields(meta.get());
  const int cols = FieldCount;
  const my_ulonglong rows = mysql_stmt_num_rows(st.get());

  // Every column is read as text into a scratch buffer; a longer value is fetched again into its place.
  constexpr unsigned long kScratch = 256;
  std::vector<char> scratch(static_cast<size_t>(cols) * kScratch);
  std::vector<MYSQL_BIND> rb(cols);
  std::vector<unsigned long> len(cols);
  std::vector<my_bool> isNull(cols), err(cols);
  for (int i = 0; i < cols; ++i) {
    rb[i].buffer_type = MYSQL_TYPE_STRING;
    rb[i].buffer = scratch.data() + static_cast<size_t>(i) * kScratch;
    rb[i].buffer_length = kScratch;
    rb[i].length = &len[i];
    rb[i].is_null = &isNull[i];
    rb[i].error = &err[i];
  }
  if (cols > 0 && mysql_stmt_bind_result(st.get(), rb.data()) != 0) fail("Fehler beim Lesen des Ergebnisses", st.get());
  constexpr size_t kNull = static_cast<size_t>(-1);
  std::vector<size_t> offsets;
  offsets.reserve(rows * cols);
  stmt_lens_.reserve(rows * cols);
  for (;;) {
    const int rc = mysql_stmt_fetch(st.get());
    if (rc == MYSQL_NO_DATA) break;
    if (rc == 1) fail("Fehler beim Lesen des Ergebnisses", st.get());
    for (int i = 0; i < cols; ++i) {
      if (isNull[i]) {
        offsets.push_back(kNull);
        stmt_lens_.push_back(0);
        continue;
      }
      const size_t pos = stmt_data_.size();
      if (len[i] < kScratch) {
        stmt_data_.append(static_cast<const char*>(rb[i].buffer), len[i]);
      } else {
        stmt_data_.resize(pos + len[i] + 1);
        MYSQL_BIND b{};
        b.buffer_type = MYSQL_TYPE_STRING;
        b.buffer = stmt_data_.data() + pos;
        b.buffer_length = len[i] + 1;
        unsigned long got = 0;
        b.length = &got;
        if (mysql_stmt_fetch_column(st.get(), &b, static_cast<unsigned>(i), 0) != 0)
          fail("Fehler beim Lesen des Ergebnisses", st.get());
        stmt_data_.resize(pos + len[i]);
      }
      stmt_data_ += '\0';
      offsets.push_back(pos);
      stmt_lens_.push_back(len[i]);
    }
  }
  stmt_ptrs_.resize(offsets.size());
  for (size_t k = 0; k < offsets.size(); ++k)
    stmt_ptrs_[k] = offsets[k] == kNull ? nullptr : stmt_data_.data() + offsets[k];
  count_ = cols > 0 ? static_cast<int>(offsets.size() / cols) : 0;
  Activate(c);
}

int TSQLQuery::ExecSQL(const String& sql, const TParamValues& params) {
  Close();
  SQL->Text = sql;
  TSQLConnection* c = Connection();
  // Sent as one text statement with escaped literals. A statement the server cannot parse ran not
  // at all: it goes the prepared way once more, whose message names no value.
  if (const String text = Inlined(c->Handle(), sql, params); !text.empty()) {
    MYSQL* m = c->Handle();
    if (mysql_real_query(m, text.data(), text.size()) == 0) {
      if (MYSQL_RES* r = mysql_store_result(m)) mysql_free_result(r);
      const my_ulonglong n = mysql_affected_rows(m);
      DrainResults(m);
      return n == static_cast<my_ulonglong>(-1) ? 0 : static_cast<int>(n);
    }
    if (mysql_errno(m) != ER_PARSE_ERROR) c->RaiseServerError("Fehler in der SQL-Anweisung", sql);
  }
  const auto fail = [&](const String& what, MYSQL_STMT* st) {
    c->RaiseError(what, mysql_stmt_error(st), mysql_stmt_errno(st), sql);
  };
  StmtPtr st = Execute(c, sql, params, fail);
  if (ResPtr meta{mysql_stmt_result_metadata(st.get())}) mysql_stmt_store_result(st.get());
  const my_ulonglong n = mysql_stmt_affected_rows(st.get());
  return n == static_cast<my_ulonglong>(-1) ? 0 : static_cast<int>(n);
}

void TSQLQuery::MoveTo(int r) {
  if (res_) {
    // The offset of each record is noted when the record is first reached, so that a later move
    // back needs no walk through the rows.
    if (static_cast<size_t>(r) < offsets_.size()) {
      mysql_row_seek(res_, offsets_[r]);
      cursor_.row = mysql_fetch_row(res_);
    } else {
      // Continue after the last record noted; the read position is there unless a move went back.
      if (offsets_.empty()) {
        mysql_data_seek(res_, 0);
      } else if (static_cast<size_t>(recno_) + 1 != offsets_.size()) {
        mysql_row_seek(res_, offsets_.back());
        mysql_fetch_row(res_);
      }
      while (offsets_.size() <= static_cast<size_t>(r)) {
        offsets_.push_back(mysql_row_tell(res_));
        cursor_.row = mysql_fetch_row(res_);
      }
    }
    cursor_.lengths = mysql_fetch_lengths(res_);
  } else {
    const size_t at = static_cast<size_t>(r) * Fields.list_.size();
    cursor_.row = stmt_ptrs_.data() + at;
    cursor_.lengths = stmt_lens_.data() + at;
  }
  recno_ = r;
}

void TSQLQuery::First() {
  if (!active_) return;
  if (count_ > 0) MoveTo(0);
  bof_ = true;
  eof_ = count_ == 0;
}

void TSQLQuery::Next() {
  if (!active_ || eof_) return;
  if (recno_ + 1 < count_) {
    MoveTo(recno_ + 1);
    bof_ = false;
  } else {
    eof_ = true;
  }
}

void TSQLQuery::Prior() {
  if (!active_ || bof_) return;
  if (recno_ > 0) {
    MoveTo(recno_ - 1);
    eof_ = false;
  } else {
    bof_ = true;
  }
}

void TSQLQuery::Last() {
  if (!active_) return;
  if (count_ > 0) MoveTo(count_ - 1);
  eof_ = true;
  bof_ = count_ == 0;
}

void TSQLQuery::SetRecNo(int n) {
  if (!active_ || n < 1 || n > count_) return;
  MoveTo(n - 1);
  eof_ = bof_ = false;
}

TField* TSQLQuery::FieldByName(const String& name) const {
  for (const auto& f : Fields.list_)
    if (AnsiSameText(f->FieldName, name)) return f.get();
  throw EDatabaseError("Feld '" + name + "' nicht gefunden");
}

int TSQLQuery::GetFieldCount() const { return Fields.Count; }
