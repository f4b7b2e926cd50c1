/*
 * Preferences live in memory and reach an SQLite file in batches. `open` reads the whole file into
 * `values`, and after that the getters never touch the disk. A write or a deletion changes
 * `values` at once and puts the key in `unsaved`; `commit` then stores those keys in one
 * transaction through a connection that is opened at the first write. A file that cannot be read
 * is renamed rather than overwritten, and a failed commit keeps its keys for a later try.
 */
#include "engine/platform/prefs.h"

#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/platform/database.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The least time between two attempts to save after a failure, unless it is the last chance.
constexpr double retrySeconds = 2;

struct Store {
    fs::path file, movedAside;
    bool durable = true, failing = false;
    bool unreadFileInTheWay = false;  // it could be neither read nor moved
    double nextTry = 0;
    std::optional<Database> database;
    std::map<std::string, Prefs::Value, std::less<>> values;
    // `unsaved` holds keys only: the value is looked up at the time of writing, and a key that is
    // no longer in `values` means a deletion.
    std::set<std::string, std::less<>> unsaved, reported;
};

Static<Store> store;

// Null both for an absent key and for a value of another type, but only the second is reported.
// Nothing is converted: an int read as a float gives the fallback.
template <class T>
const T* findAs(std::string_view key) {
    const Prefs::Value* value = Prefs::find(key);
    if (value && !std::holds_alternative<T>(*value)) Prefs::reportUnreadable(key);
    return std::get_if<T>(value);
}

Database::Value toStored(const Prefs::Value& value) {
    if (const auto* whole = std::get_if<int>(&value)) return std::int64_t{*whole};
    if (const auto* real = std::get_if<float>(&value)) return double{*real};
    return std::get<std::string>(value);
}

// Fills `values`, or throws `DatabaseError`, perhaps with some rows already taken in. Its
// connection is local, so the file is closed again on either way out.
void readAll() {
    Database database{store->file};
    auto check = database.prepare("PRAGMA quick_check");
    if (!check.step() || check.column(0) != Database::Value{"ok"})
        throw DatabaseError("it is damaged");
    // A first commit that was cut short leaves a file with no table.
    if (!database.prepare("SELECT 1 FROM sqlite_master").step()) return;

    for (auto rows = database.prepare("SELECT CAST(key AS TEXT), value FROM prefs"); rows.step();) {
        const Database::Value name = rows.column(0), value = rows.column(1);
        const auto* key = std::get_if<std::string>(&name);
        if (!key) continue;
        if (const auto* whole = std::get_if<std::int64_t>(&value)) {
            store->values[*key] = truncateToInt(double(*whole));
        } else if (const auto* real = std::get_if<double>(&value); real && std::abs(*real) < 1e38) {
            // The limit keeps the narrowing within a float's range. A larger number, an infinity,
            // a blob or a null matches no branch, and its key then reads as absent.
            store->values[*key] = float(*real);
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            store->values[*key] = *text;
        }
    }
}

// Renames the file to the first free name: `prefs.db` becomes `prefs.db.damaged-1`, or
// `prefs.db.damaged-2` if that one exists.
void moveAside() {
    std::error_code error;
    fs::path aside;
    for (int n = 1; aside.empty() || fs::exists(aside, error); ++n) {
        aside = fmt::format("{}.damaged-{}", store->file.string(), n);
    }
    fs::rename(store->file, aside, error);
    store->unreadFileInTheWay = bool(error);
    if (error) return;
    store->movedAside = aside;
    // SQLite finds a journal by its database's name, so one left behind could be taken for that of
    // the new file. Often there is none, and the error is ignored.
    fs::rename(store->file.string() + "-journal", aside.string() + "-journal", error);
}

void writeUnsaved() {
    // The move that failed earlier is tried again first. While the file stays in the way nothing
    // is written, so its contents are kept.
    if (store->unreadFileInTheWay) moveAside();
    if (store->unreadFileInTheWay) throw DatabaseError("a file that cannot be read is in the way");
    if (!store->database) {
        std::error_code ignored;
        fs::create_directories(store->file.parent_path(), ignored);
        store->database.emplace(store->file);
        // SQLite keeps this setting for the connection, not in the file, so it is set each time
        // the file is opened.
        store->database->execute(store->durable ? "PRAGMA synchronous = FULL"
                                                : "PRAGMA synchronous = OFF");
    }
    Database& database = *store->database;
    database.transaction([&] {
        database.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value)");
        auto put = database.prepare("INSERT OR REPLACE INTO prefs VALUES (?, ?)");
        auto drop = database.prepare("DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : store->unsaved) {
            const Prefs::Value* value = Prefs::find(key);
            (value ? put.bind({key, toStored(*value)}) : drop.bind({key})).step();
        }
    });
    // Reached only when the transaction has gone through; had it thrown, the keys would still be
    // here for the next try.
    store->unsaved.clear();
}

}  // namespace

int Prefs::getInt(std::string_view key, int fallback) {
    const int* value = findAs<int>(key);
    return value ? *value : fallback;
}

float Prefs::getFloat(std::string_view key, float fallback) {
    const float* value = findAs<float>(key);
    return value ? *value : fallback;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) {
    const std::string* value = findAs<std::string>(key);
    return value ? *value : std::string{fallback};
}

DateTime Prefs::getDate(std::string_view key, DateTime fallback) {
    const std::string* text = findAs<std::string>(key);
    if (!text) return fallback;
    const auto date = DateTime::parse(*text);
    if (!date) reportUnreadable(key);
    return date.value_or(fallback);
}

// The pointer leads into the map: it holds until the key is erased, and a later `set` changes the
// value behind it.
const Prefs::Value* Prefs::find(std::string_view key) {
    const auto found = store->values.find(key);
    return found == store->values.end() ? nullptr : &found->second;
}

// Setting an equal value costs no write. The type counts too, so float 1 over int 1 is a change. A
// key set several times before a commit is stored once, with its last value.
void Prefs::set(std::string_view key, Value value) {
    if (const Value* old = find(key); old && *old == value) return;
    store->values[std::string{key}] = std::move(value);
    store->unsaved.emplace(key);
}

void Prefs::deleteKey(std::string_view key) {
    if (store->values.erase(std::string{key}) > 0) store->unsaved.emplace(key);
}

void Prefs::deleteAll() {
    // The keys are noted before the map is emptied, as afterwards nothing would tell which rows to
    // drop.
    for (const auto& [key, value] : store->values) store->unsaved.insert(key);
    store->values.clear();
}

void Prefs::reportUnreadable(std::string_view key) {
    if (store->reported.emplace(key).second) {
        Log::warning("the stored value of \"{}\" cannot be used; its default stands in", key);
    }
}

const fs::path& Prefs::movedAside() {
    return store->movedAside;
}

bool Prefs::isFailing() {
    return store->failing;
}

void Prefs::open(const fs::path& file, bool durable) {
    store->file = file;
    store->durable = durable;
    // With no file there is nothing to read; the first commit that has changes creates it.
    if (std::error_code ignored; !fs::exists(file, ignored)) return;
    try {
        readAll();
    } catch (const DatabaseError& failure) {
        Log::warning("cannot read {}: {}", file.string(), failure.what());
        // Drops the rows read before the failure, so that the game starts from defaults and not
        // from a part of the data.
        store->values.clear();
        moveAside();
    }
}

void Prefs::commit(bool lastChance) {
    if (store->unsaved.empty()) return;
    // After a failure at second 10, a commit at second 11 returns here and one at second 12 tries
    // again. The keys wait in `unsaved` meanwhile.
    if (store->failing && !lastChance && Time::preciseRealTime() < store->nextTry) return;
    try {
        writeUnsaved();
        store->failing = false;
    } catch (const DatabaseError& failure) {
        // The next try opens the file afresh instead of going on with a connection that has
        // failed.
        store->database.reset();
        store->nextTry = Time::preciseRealTime() + retrySeconds;
        // `exchange` gives the earlier state, so only the first failure in a row is logged and
        // raised.
        if (std::exchange(store->failing, true)) return;
        Log::warning("cannot save to {}: {}", store->file.string(), failure.what());
        guarded("the notice of a failed save", [] { writeFailed.raise(); });
    }
}

}  // namespace engine
