#include "platform/store/Prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>
#include <variant>

#include "platform/core/Log.h"
#include "platform/core/Reset.h"

namespace pl {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Value = std::variant<int, float, std::string>;  // index order matches Prefs::Entry::Type
using ValueMap = std::map<std::string, Value, std::less<>>;

// Batches a burst of writes into one commit while keeping any write at most about this long off disk.
constexpr auto kFlushDelay = std::chrono::seconds(1);
// Another process (a second game instance) may hold the write lock for a moment.
constexpr int kBusyTimeoutMs = 5000;
constexpr const char* kFileName = "prefs.sqlite";
// No declared type on value, so each row keeps the type it was written with (INTEGER, REAL or TEXT).
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

struct State {
    // Lock order: life, then db, then map.
    std::mutex life;  // open and close
    std::mutex db;    // held across a whole flush, so flushes commit in the order their snapshots were taken
    std::mutex map;

    // Guarded by map.
    ValueMap values;
    std::set<std::string, std::less<>> dirty;  // keys changed since the last flush; a key gone from values is deleted
    bool clearAll = false;                      // deleteAll() since the last flush
    Clock::time_point dirtySince;
    bool stopping = false;
    std::condition_variable wake;

    // Guarded by db.
    sqlite3* conn = nullptr;
    std::string path;
    bool failing = false;  // the last flush failed; logged once per run of failures

    // Written under life.
    std::thread writer;
    std::atomic<bool> open{false};  // read without a lock, so asking never waits behind a flush
};

State& state() {
    // Never destroyed: a store still open at exit must not meet a joinable thread in a destructor.
    static State& s = *new State;
    return s;
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Caller holds s.map. Wakes the writer only when the store turns dirty, so a burst of writes costs one wake-up.
void noteChange(State& s) {
    if (s.dirty.empty() && !s.clearAll) {
        s.dirtySince = Clock::now();
        s.wake.notify_one();
    }
}

void markDirty(State& s, std::string_view key) {
    noteChange(s);
    if (!s.dirty.contains(key)) s.dirty.emplace(key);
}

bool same(int a, int b) { return a == b; }
bool same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool same(const std::string& a, std::string_view b) { return a == b; }

template <class T, class In>
void put(std::string_view key, const In& value) {
    State& s = state();
    std::lock_guard lock(s.map);
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        it = s.values.emplace(std::string(key), T(value)).first;
    } else if (const T* held = std::get_if<T>(&it->second); held && same(*held, value)) {
        return;  // unchanged: nothing to write
    } else {
        it->second = T(value);
    }
    markDirty(s, key);
}

template <class T, class Def>
T get(std::string_view key, const Def& def) {
    State& s = state();
    std::lock_guard lock(s.map);
    auto it = s.values.find(key);
    if (it != s.values.end()) {
        if (const T* held = std::get_if<T>(&it->second)) return *held;
    }
    return T(def);
}

struct Change {
    std::string key;
    std::optional<Value> value;  // empty: delete
};

// Returns an empty string on success, else SQLite's message.
std::string writeChanges(sqlite3* db, bool clearAll, const std::vector<Change>& changes) {
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return sqlite3_errmsg(db);
    auto fail = [db] {
        std::string message = sqlite3_errmsg(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return message;
    };
    if (clearAll && sqlite3_exec(db, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    Statement upsert(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
    Statement erase(db, "DELETE FROM prefs WHERE key = ?1");
    if (!upsert.get() || !erase.get()) return fail();
    for (const Change& c : changes) {
        sqlite3_stmt* st = c.value ? upsert.get() : erase.get();
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, c.key.data(), static_cast<int>(c.key.size()), SQLITE_STATIC);
        if (c.value) {
            if (const int* i = std::get_if<int>(&*c.value)) {
                sqlite3_bind_int(st, 2, *i);
            } else if (const float* f = std::get_if<float>(&*c.value)) {
                sqlite3_bind_double(st, 2, *f);
            } else {
                const auto& text = std::get<std::string>(*c.value);
                sqlite3_bind_text(st, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
        if (sqlite3_step(st) != SQLITE_DONE) return fail();
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    return {};
}

// Caller holds s.db. Without a connection the changes stay pending (they are written after open()).
void flushLocked(State& s) {
    if (!s.conn) return;
    bool clearAll = false;
    std::vector<Change> changes;
    {
        std::lock_guard lock(s.map);
        if (s.dirty.empty() && !s.clearAll) return;
        clearAll = std::exchange(s.clearAll, false);
        changes.reserve(s.dirty.size());
        for (const std::string& key : s.dirty) {
            auto it = s.values.find(key);
            changes.push_back({key, it == s.values.end() ? std::nullopt : std::optional<Value>(it->second)});
        }
        s.dirty.clear();
    }
    std::string error = writeChanges(s.conn, clearAll, changes);
    if (error.empty()) {
        s.failing = false;
        return;
    }
    if (!s.failing) Log::line("prefs: cannot write " + s.path + ": " + error + " (will retry)");
    s.failing = true;
    // Values are read from the map at flush time, so marking the keys again is always correct.
    std::lock_guard lock(s.map);
    if (s.dirty.empty() && !s.clearAll) s.dirtySince = Clock::now();
    s.clearAll = s.clearAll || clearAll;
    for (Change& c : changes) s.dirty.insert(std::move(c.key));
}

void writerLoop() {
    State& s = state();
    std::unique_lock lock(s.map);
    while (!s.stopping) {
        if (s.dirty.empty() && !s.clearAll) {
            s.wake.wait(lock);
            continue;
        }
        const auto due = s.dirtySince + kFlushDelay;
        if (Clock::now() < due) {
            s.wake.wait_until(lock, due);
            continue;
        }
        lock.unlock();
        {
            std::lock_guard db(s.db);
            flushLocked(s);
        }
        lock.lock();
    }
}

// SQLite copies the database file's mode to its -wal and -shm files, so creating it 0600 covers all three;
// chmod also tightens files left by an earlier, looser run.
std::string makeOwnerOnly(const fs::path& file) {
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
    } else if (errno != EEXIST) {
        return std::strerror(errno);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path p = file;
        p += suffix;
        if (::chmod(p.c_str(), 0600) != 0 && errno != ENOENT) return std::strerror(errno);
    }
    return {};
}

// Reads every row into `out`; returns SQLITE_OK or the failing code.
int loadRows(sqlite3* db, ValueMap& out) {
    Statement select(db, "SELECT key, value FROM prefs");
    sqlite3_stmt* st = select.get();
    if (!st) return sqlite3_errcode(db);
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        switch (sqlite3_column_type(st, 1)) {
            case SQLITE_INTEGER:
                out.emplace(std::move(key), static_cast<int>(sqlite3_column_int64(st, 1)));
                break;
            case SQLITE_FLOAT:
                out.emplace(std::move(key), static_cast<float>(sqlite3_column_double(st, 1)));
                break;
            case SQLITE_TEXT:
                out.emplace(std::move(key), std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                                                        static_cast<size_t>(sqlite3_column_bytes(st, 1))));
                break;
            case SQLITE_NULL:  // SQLite stores a bound NaN as NULL
                out.emplace(std::move(key), std::numeric_limits<float>::quiet_NaN());
                break;
            default:  // a blob was not written by us
                break;
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

struct Connection {
    int rc = SQLITE_OK;
    std::string error;
    sqlite3* db = nullptr;
    ValueMap stored;
};

Connection connect(const fs::path& file) {
    Connection c;
    if (std::string error = makeOwnerOnly(file); !error.empty()) {
        c.rc = SQLITE_CANTOPEN;
        c.error = error;
        return c;
    }
    auto check = [&c](int rc) {
        if (rc != SQLITE_OK) {
            c.rc = rc;
            c.error = c.db ? sqlite3_errmsg(c.db) : sqlite3_errstr(rc);
        }
        return rc == SQLITE_OK;
    };
    auto exec = [&c](const char* sql) { return sqlite3_exec(c.db, sql, nullptr, nullptr, nullptr); };
    // synchronous=FULL syncs the log at every commit; commits happen only on the writer thread and in
    // save()/close(), so the sync never stalls a frame and save() survives a power cut, not just a kill.
    const bool ok =
        check(sqlite3_open_v2(file.c_str(), &c.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)) &&
        check(sqlite3_busy_timeout(c.db, kBusyTimeoutMs)) && check(exec("PRAGMA journal_mode=WAL")) &&
        check(exec("PRAGMA synchronous=FULL")) && check(exec(kSchema)) && check(loadRows(c.db, c.stored));
    if (!ok) {
        sqlite3_close(c.db);
        c.db = nullptr;
    }
    return c;
}

// Damage, a foreign file or a foreign schema; other failures (permissions, disk) leave the file alone.
bool unreadable(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

// Moves the file and its log aside together; the log must not be replayed into the fresh file.
std::string moveAside(const fs::path& file, fs::path& aside) {
    aside = file;
    aside += ".corrupt-" + std::to_string(std::time(nullptr));
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) return ec.message();
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path from = file, to = aside;
        from += suffix;
        to += suffix;
        if (fs::exists(from, ec)) {
            fs::rename(from, to, ec);
            if (ec) fs::remove(from, ec);
        }
    }
    return {};
}

void closeLocked(State& s) {
    s.open = false;
    {
        std::lock_guard lock(s.map);
        s.stopping = true;
    }
    s.wake.notify_all();
    if (s.writer.joinable()) s.writer.join();
    {
        std::lock_guard db(s.db);
        if (s.conn) {
            flushLocked(s);
            sqlite3_close(s.conn);
            s.conn = nullptr;
            s.path.clear();
            s.failing = false;
        }
    }
    std::lock_guard lock(s.map);
    s.values.clear();
    s.dirty.clear();
    s.clearAll = false;
    s.stopping = false;
}

OpenResult failure(std::string message) { return {false, std::move(message)}; }

std::string formatFloat(float f) {
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
    return {buf, end};
}

const bool kRegistered = Reset::add([] { Prefs::close(); });

}  // namespace

OpenResult Prefs::open(const fs::path& dataDir) {
    State& s = state();
    std::lock_guard life(s.life);
    if (s.open) closeLocked(s);

    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (!ec && !fs::is_directory(dataDir, ec)) ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) return failure("cannot create data directory " + dataDir.string() + ": " + ec.message());

    const fs::path file = dataDir / kFileName;
    Connection c = connect(file);
    if (unreadable(c.rc)) {
        fs::path aside;
        if (std::string error = moveAside(file, aside); !error.empty())
            return failure("cannot move unreadable " + file.string() + " aside: " + error);
        Log::line("prefs: " + file.string() + " was unreadable (" + c.error + "); moved to " + aside.string() +
                  ", starting fresh");
        c = connect(file);
    }
    if (c.rc != SQLITE_OK) return failure("cannot open " + file.string() + ": " + c.error);

    {
        std::lock_guard lock(s.map);
        if (!s.clearAll) {
            for (auto& [key, value] : c.stored) {
                if (!s.dirty.contains(key)) s.values.emplace(key, std::move(value));
            }
        }
    }
    {
        std::lock_guard db(s.db);
        s.conn = c.db;
        s.path = file.string();
    }
    s.writer = std::thread(writerLoop);
    s.open = true;
    return {};
}

void Prefs::close() {
    State& s = state();
    std::lock_guard life(s.life);
    closeLocked(s);
}

bool Prefs::isOpen() { return state().open; }

int Prefs::getInt(std::string_view key, int def) { return get<int>(key, def); }
float Prefs::getFloat(std::string_view key, float def) { return get<float>(key, def); }
std::string Prefs::getString(std::string_view key, std::string_view def) { return get<std::string>(key, def); }
void Prefs::setInt(std::string_view key, int value) { put<int>(key, value); }
void Prefs::setFloat(std::string_view key, float value) { put<float>(key, value); }
void Prefs::setString(std::string_view key, std::string_view value) { put<std::string>(key, value); }

bool Prefs::hasKey(std::string_view key) {
    State& s = state();
    std::lock_guard lock(s.map);
    return s.values.contains(key);
}

void Prefs::deleteKey(std::string_view key) {
    State& s = state();
    std::lock_guard lock(s.map);
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    markDirty(s, key);
}

void Prefs::deleteAll() {
    State& s = state();
    std::lock_guard lock(s.map);
    noteChange(s);
    s.values.clear();
    s.dirty.clear();
    s.clearAll = true;
}

void Prefs::save() {
    State& s = state();
    std::lock_guard db(s.db);
    flushLocked(s);
}

std::vector<Prefs::Entry> Prefs::all() {
    State& s = state();
    std::lock_guard lock(s.map);
    std::vector<Entry> out;
    out.reserve(s.values.size());
    for (const auto& [key, value] : s.values) {
        if (const int* i = std::get_if<int>(&value)) {
            out.push_back({key, Entry::Type::Int, std::to_string(*i)});
        } else if (const float* f = std::get_if<float>(&value)) {
            out.push_back({key, Entry::Type::Float, formatFloat(*f)});
        } else {
            out.push_back({key, Entry::Type::String, std::get<std::string>(value)});
        }
    }
    return out;
}

const char* Prefs::typeName(Entry::Type type) {
    switch (type) {
        case Entry::Type::Int: return "int";
        case Entry::Type::Float: return "float";
        case Entry::Type::String: return "string";
    }
    return "?";
}

}  // namespace pl
