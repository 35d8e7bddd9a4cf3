/*
 * Wraps one SQLite connection and its prepared statements in move-only objects that release their
 * handles on destruction. A Database opens the file, runs fixed SQL through Exec and hands out a
 * Statement from Prepare, which is then bound, stepped, read column by column and reset for its
 * next run. A failed Step reports only StepResult::Error, so LastError has to be read before
 * another call on the same connection replaces the error. Harden and SetCheckpointOnClose
 * configure the connection, not the file, and have to be repeated after each Open.
 */
#include "engine/storage/sqlite_db.h"

#include <sqlite3.h>

#include <utility>

namespace engine::sqlite {
namespace {

constexpr int kBusyTimeoutMs = 250;

// The low byte of an extended result code is the primary code: 517 (SQLITE_BUSY_SNAPSHOT) & 0xff
// gives 5, SQLITE_BUSY. The message comes from the connection when there is one, so call this
// before another SQLite call changes it.
Status StatusOf(sqlite3* db, int code) {
    if ((code & 0xff) == SQLITE_OK) return {};
    const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return {code & 0xff, message ? message : ""};
}

}  // namespace

bool Status::IsDamage() const {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}
bool Status::IsBusy() const {
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// --- Statement -------------------------------------------------------------------------------

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

Statement::Statement(Statement&& other) noexcept : stmt_(std::exchange(other.stmt_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

void Statement::BindInt64(int index, std::int64_t value) {
    sqlite3_bind_int64(stmt_, index, static_cast<sqlite3_int64>(value));
}

void Statement::BindDouble(int index, double value) {
    sqlite3_bind_double(stmt_, index, value);
}

void Statement::BindText(int index, std::string_view value) {
    sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void Statement::BindNull(int index) {
    sqlite3_bind_null(stmt_, index);
}

StepResult Statement::Step() {
    switch (sqlite3_step(stmt_)) {
        case SQLITE_ROW:
            return StepResult::Row;
        case SQLITE_DONE:
            return StepResult::Done;
        default:
            return StepResult::Error;
    }
}

Status Statement::Run() {
    StepResult result;
    while ((result = Step()) == StepResult::Row) {
    }
    // The error is read before Reset, while the failed step is still the latest call on the
    // connection.
    Status status = result == StepResult::Done ? Status{} : LastError();
    Reset();
    return status;
}

void Statement::Reset() {
    sqlite3_reset(stmt_);
    // sqlite3_reset keeps bound values; clearing them turns each into NULL, so none carries over
    // into the next run.
    sqlite3_clear_bindings(stmt_);
}

Status Statement::LastError() const {
    sqlite3* db = sqlite3_db_handle(stmt_);
    return StatusOf(db, db ? sqlite3_errcode(db) : SQLITE_MISUSE);
}

// Ask for the type before reading the column: once a read has converted the value, SQLite leaves
// the reported type undefined.
ColumnType Statement::TypeOf(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_INTEGER:
            return ColumnType::Integer;
        case SQLITE_FLOAT:
            return ColumnType::Real;
        case SQLITE_TEXT:
            return ColumnType::Text;
        case SQLITE_BLOB:
            return ColumnType::Blob;
        default:
            return ColumnType::Null;
    }
}

std::int64_t Statement::Int64(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

double Statement::Real(int column) const {
    return sqlite3_column_double(stmt_, column);
}

std::string_view Statement::Text(int column) const {
    // The pointer first, then the length: asking for the length first may convert the value.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    const int bytes = sqlite3_column_bytes(stmt_, column);
    if (!text || bytes <= 0) return {};
    return {text, static_cast<std::size_t>(bytes)};
}

// --- Database --------------------------------------------------------------------------------

Database::~Database() {
    Close();
}

Database::Database(Database&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        Close();
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

Database Database::Open(const std::filesystem::path& file, Status& status) {
    Database database;
    const int code = sqlite3_open_v2(file.c_str(), &database.db_,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // A failed open can still leave a handle, which holds the error message and has to be closed,
    // so the status is taken first.
    status = StatusOf(database.db_, code);
    if (!status.Ok()) database.Close();
    return database;
}

void Database::Close() {
    // close_v2 defers the real close until the last statement is finalized, so the order in which
    // an owner destroys its statements and its connection does not matter.
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool Database::IsReadOnly() const {
    return sqlite3_db_readonly(db_, "main") == 1;
}

Status Database::Exec(const char* sql) {
    if (!db_) return {SQLITE_MISUSE, "database is not open"};
    // Stops at the first failing statement; the ones before it keep their effect unless a
    // transaction around them is rolled back.
    return StatusOf(db_, sqlite3_exec(db_, sql, nullptr, nullptr, nullptr));
}

// Compiles only the first statement of `sql`, since no tail pointer is asked for. On failure
// `stmt` stays null and the result's IsValid is false.
Statement Database::Prepare(const char* sql, Status& status) {
    if (!db_) {
        status = {SQLITE_MISUSE, "database is not open"};
        return {};
    }
    sqlite3_stmt* stmt = nullptr;
    status =
        StatusOf(db_, sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr));
    return Statement(stmt);
}

std::string Database::QueryText(const char* sql, Status& status) {
    Statement statement = Prepare(sql, status);
    if (!status.Ok()) return {};
    switch (statement.Step()) {
        case StepResult::Row:
            // The copy is made before `statement` is destroyed, which would end the life of the
            // viewed text.
            return std::string(statement.Text(0));
        case StepResult::Done:
            return {};
        case StepResult::Error:
            status = statement.LastError();
            return {};
    }
    return {};
}

// A 0 can be a stored zero, a NULL, a query without rows or a failure; only the last sets a
// failing status.
std::int64_t Database::QueryInt64(const char* sql, Status& status) {
    Statement statement = Prepare(sql, status);
    if (!status.Ok()) return 0;
    switch (statement.Step()) {
        case StepResult::Row:
            return statement.Int64(0);
        case StepResult::Done:
            return 0;
        case StepResult::Error:
            status = statement.LastError();
            return 0;
    }
    return 0;
}

void Database::Harden() {
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
}

void Database::SetCheckpointOnClose(bool enabled) {
    // The SQLite option is a negative one, so `enabled` is inverted. It has to be set before Close
    // to have an effect.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

Status Database::LastError() const {
    if (!db_) return {SQLITE_MISUSE, "database is not open"};
    return StatusOf(db_, sqlite3_errcode(db_));
}

}  // namespace engine::sqlite
