#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct DatabaseError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One SQLite file, readable by its owner alone. Every failure is a `DatabaseError`.
class Database {
public:
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

    /// A prepared statement.
    class Statement {
    public:
        /// Starts it afresh with these values for its "?" marks.
        Statement& bind(std::initializer_list<Value> values);
        /// Runs on to the next row; false when there is none.
        bool step();
        Value column(int index) const;

    private:
        friend class Database;
        explicit Statement(sqlite3_stmt* prepared);

        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
    };

    /// Makes the file if there is none.
    explicit Database(const std::filesystem::path& file);

    void execute(const char* sql);
    Statement prepare(const char* sql);
    /// Stores all that `work` writes, or none of it if it throws.
    void transaction(const std::function<void()>& work);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace engine
