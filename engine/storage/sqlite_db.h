#pragma once
// A thin RAII layer over SQLite for the storage module: one connection, statements prepared once
// and reset after each use, values reaching SQL only as bound parameters. Internal to the storage
// module and its tests (which use it to build damaged and tampered files); the game uses
// settings_store.h and never sees SQL.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::sqlite {

// The outcome of an operation: success, or SQLite's primary result code and message.
struct Status {
    int code = 0;  // 0 is success (SQLITE_OK)
    std::string message;

    bool Ok() const { return code == 0; }
    bool IsDamage() const;  // the file is not a database, or a damaged one
    bool IsBusy() const;    // another connection holds a lock
};

// The storage class of a column in the current row.
enum class ColumnType { Integer, Real, Text, Blob, Null };

enum class StepResult { Row, Done, Error };

class Statement {
public:
    Statement() = default;
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool IsValid() const { return stmt_ != nullptr; }

    // Parameters are numbered from 1. Text is copied, so the caller's buffer may go away.
    void BindInt64(int index, std::int64_t value);
    void BindDouble(int index, double value);
    void BindText(int index, std::string_view value);
    void BindNull(int index);

    StepResult Step();
    // Steps a statement that returns no rows to its end, then resets it.
    Status Run();
    // Makes the statement ready to run again and clears its parameters.
    void Reset();
    Status LastError() const;

    // Columns of the current row, numbered from 0. Text stays valid until the next Step or Reset.
    ColumnType TypeOf(int column) const;
    std::int64_t Int64(int column) const;
    double Real(int column) const;
    std::string_view Text(int column) const;

private:
    friend class Database;
    explicit Statement(sqlite3_stmt* stmt) : stmt_(stmt) {}
    sqlite3_stmt* stmt_ = nullptr;
};

class Database {
public:
    Database() = default;
    ~Database();  // statements still alive keep the connection until they are destroyed
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens `file` for reading and writing, creating it when missing.
    static Database Open(const std::filesystem::path& file, Status& status);

    bool IsOpen() const { return db_ != nullptr; }
    void Close();
    bool IsReadOnly() const;  // the system refused write access, so SQLite opened it read-only

    // Fixed SQL only (no values from outside); may hold several statements.
    Status Exec(const char* sql);
    Statement Prepare(const char* sql, Status& status);
    // The first column of the first row of a fixed query, as text ("" when there is none).
    std::string QueryText(const char* sql, Status& status);
    std::int64_t QueryInt64(const char* sql, Status& status);

    // Hardening for files from outside: no schema-defined functions run unasked, and no writes to
    // the schema table. Also waits briefly instead of failing at once when another process holds
    // the file.
    void Harden();
    // When false, closing does not checkpoint the write-ahead log, so inspecting a file and
    // closing it leaves its bytes as they were.
    void SetCheckpointOnClose(bool enabled);

    Status LastError() const;

private:
    sqlite3* db_ = nullptr;
};

}  // namespace engine::sqlite
