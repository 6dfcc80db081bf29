#pragma once
// How many statements this process has sent to a database server, over every connection: each
// Open, OpenLimited, ExecSQL and prepared statement of a TSQLQuery counts one. A program that sits
// idle sends none, which a test reads here.
namespace dbx {

unsigned long StatementsSent();

namespace detail {
void CountStatement();
}  // namespace detail

}  // namespace dbx
