#include "platform/store/Prefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Reset.h"
#include "platform/store/PrefsFile.h"
#include "platform/store/PrefsSql.h"

namespace pl {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using prefs::Statement;
using prefs::Value;
using prefs::ValueMap;
using namespace std::chrono_literals;

// Another process (a second game instance) may hold the write lock for a moment.
constexpr auto kBusyTimeout = 5s;
constexpr auto kBusyPoll = 5ms;
// A failed commit is retried after a pause that doubles from the first to the last.
constexpr auto kFirstRetry = 50ms;
constexpr auto kLastRetry = 5s;
// While close() waits, a failing store is tried at least this often.
constexpr Clock::duration kRetryWhileClosing = 100ms;

struct State {
    // Lock order: life, then map.
    std::mutex life;  // open and close
    std::mutex map;

    // Guarded by map.
    ValueMap values;
    std::set<std::string, std::less<>> dirty;  // keys to commit; a key gone from values is deleted
    bool clearAll = false;                     // deleteAll() not yet taken for a commit
    std::uint64_t changes = 0;                 // changes made so far
    std::uint64_t savedChanges = 0;            // `changes` as of the last snapshot that reached the disk
    std::uint64_t attempts = 0;                // commits started
    std::uint64_t lastFailedAttempt = 0;
    Clock::duration retryPause{};
    Clock::time_point retryAt;  // after a failure, no commit before this unless save() asks
    bool saveAsked = false;
    bool stopping = false;
    Clock::time_point stopBy;
    bool triedWhileStopping = false;
    bool writing = false;  // the writer thread runs
    std::string lastError;
    std::condition_variable wake;     // the writer waits for work
    std::condition_variable settled;  // save() waits for a commit's outcome

    // The writer's while it runs, else open's and close's.
    sqlite3* conn = nullptr;
    std::string path;

    std::atomic<Clock::rep> busyUntil{0};  // a commit waiting for another process's lock gives up then
    std::thread writer;                    // written under life
    std::string unreportedLoss;            // under life: what a close by the engine's reset could not save
    std::atomic<bool> open{false};         // read without a lock, so asking never waits behind a commit
};

State& state() {
    // Never destroyed: a store still open at exit must not meet a joinable thread in a destructor.
    static State& s = *new State;
    return s;
}

bool pending(const State& s) { return !s.dirty.empty() || s.clearAll; }

// Caller holds s.map. Wakes the writer only when the store turns dirty, so a burst of writes costs one wake-up.
void noteChange(State& s) {
    if (!pending(s)) s.wake.notify_one();
    ++s.changes;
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

struct Snapshot {
    bool clearAll = false;
    std::vector<Change> changes;
    std::uint64_t changeCount = 0;
    std::uint64_t attempt = 0;
};

// Caller holds s.map. Values are read from the map now, so a key marked again after a failure is always right.
Snapshot takeSnapshot(State& s) {
    Snapshot snap;
    snap.clearAll = std::exchange(s.clearAll, false);
    snap.changes.reserve(s.dirty.size());
    for (const std::string& key : s.dirty) {
        auto it = s.values.find(key);
        snap.changes.push_back({key, it == s.values.end() ? std::nullopt : std::optional<Value>(it->second)});
    }
    s.dirty.clear();
    snap.changeCount = s.changes;
    snap.attempt = ++s.attempts;
    return snap;
}

// Returns an empty string on success, else SQLite's message.
std::string writeChanges(sqlite3* db, const Snapshot& snap) {
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return sqlite3_errmsg(db);
    auto fail = [db] {
        std::string message = sqlite3_errmsg(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return message;
    };
    if (snap.clearAll && sqlite3_exec(db, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    Statement upsert(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
    Statement erase(db, "DELETE FROM prefs WHERE key = ?1");
    if (!upsert.get() || !erase.get()) return fail();
    for (const Change& c : snap.changes) {
        sqlite3_stmt* st = c.value ? upsert.get() : erase.get();
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, c.key.data(), static_cast<int>(c.key.size()), SQLITE_STATIC);
        if (c.value) prefs::bindValue(st, 2, *c.value);
        if (sqlite3_step(st) != SQLITE_DONE) return fail();
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    return {};
}

// Caller holds s.map.
void noteOutcome(State& s, Snapshot& snap, std::string error) {
    if (error.empty()) {
        s.savedChanges = snap.changeCount;
        if (!s.lastError.empty()) Log::line("prefs: " + s.path + " is written again");
        s.lastError.clear();
        s.retryPause = {};
        return;
    }
    // While stopping, the close's own line says what was lost; a retry notice would say it twice.
    if (s.lastError.empty() && !s.stopping)
        Log::line("prefs: cannot write " + s.path + ": " + error + " (will retry)");
    s.lastError = std::move(error);
    s.lastFailedAttempt = snap.attempt;
    s.clearAll = s.clearAll || snap.clearAll;
    for (Change& c : snap.changes) s.dirty.insert(std::move(c.key));
    s.retryPause = std::clamp<Clock::duration>(s.retryPause * 2, kFirstRetry, kLastRetry);
    s.retryAt = Clock::now() + (s.stopping ? std::min(s.retryPause, kRetryWhileClosing) : s.retryPause);
}

int onBusy(void*, int) {
    if (Clock::now().time_since_epoch().count() >= state().busyUntil.load()) return 0;
    std::this_thread::sleep_for(kBusyPoll);
    return 1;
}

// Commits as soon as there is something to commit; while closing, keeps trying a failing store until
// close's deadline.
void writerLoop() {
    State& s = state();
    std::unique_lock lock(s.map);
    for (;;) {
        const auto now = Clock::now();
        if (s.stopping && (!pending(s) || (now >= s.stopBy && s.triedWhileStopping))) break;
        if (!pending(s)) {
            s.wake.wait(lock);
            continue;
        }
        if (now < s.retryAt && !s.saveAsked) {
            s.wake.wait_until(lock, s.stopping ? std::min(s.retryAt, s.stopBy) : s.retryAt);
            continue;
        }
        s.saveAsked = false;
        s.triedWhileStopping = s.stopping;
        Snapshot snap = takeSnapshot(s);
        s.busyUntil = (s.stopping ? s.stopBy : now + kBusyTimeout).time_since_epoch().count();
        lock.unlock();
        std::string error = writeChanges(s.conn, snap);
        lock.lock();
        noteOutcome(s, snap, std::move(error));
        s.settled.notify_all();
    }
    s.writing = false;
    s.settled.notify_all();
}

std::string unsavedMessage(const State& s) {
    const size_t count = s.dirty.size() + (s.clearAll ? 1 : 0);  // a deleteAll() is one change
    const std::string why = s.lastError.empty() ? "no commit finished in time" : s.lastError;
    return "stored values not saved: " + std::to_string(count) + (count == 1 ? " change" : " changes") +
           " could not be written to " + s.path + " (" + why + ")";
}

StoreResult closeLocked(State& s, std::chrono::milliseconds wait) {
    s.open = false;
    {
        std::lock_guard lock(s.map);
        s.stopping = true;
        s.triedWhileStopping = false;
        s.stopBy = Clock::now() + wait;
        s.retryAt = Clock::now();
        s.busyUntil = std::min(s.busyUntil.load(), s.stopBy.time_since_epoch().count());
    }
    s.wake.notify_all();
    if (s.writer.joinable()) s.writer.join();
    StoreResult result;
    std::lock_guard lock(s.map);
    if (s.conn) {
        if (pending(s)) result = {false, unsavedMessage(s)};
        sqlite3_close(s.conn);
        s.conn = nullptr;
        s.path.clear();
    }
    s.values.clear();
    s.dirty.clear();
    s.clearAll = false;
    s.savedChanges = s.changes;
    s.lastError.clear();
    s.retryPause = {};
    s.retryAt = {};
    s.saveAsked = false;
    s.stopping = false;
    return result;
}

std::string formatFloat(float f) {
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
    return {buf, end};
}

// Nobody reads the result of this close, so a loss waits for the next Prefs::close() to report it.
const bool kPrefsReset = Reset::add([] {
    State& s = state();
    std::lock_guard life(s.life);
    if (StoreResult closed = closeLocked(s, Prefs::kCloseWait); !closed) s.unreportedLoss = std::move(closed.message);
});

}  // namespace

OpenResult Prefs::open(const fs::path& dataDir) {
    State& s = state();
    std::lock_guard life(s.life);
    if (s.open) {
        if (StoreResult closed = closeLocked(s, kCloseWait); !closed) Log::line("prefs: " + closed.message);
    }

    prefs::OpenedFile file = prefs::openStoreFile(dataDir);
    if (!file.db) return {false, file.error};
    sqlite3_busy_handler(file.db, onBusy, nullptr);
    {
        std::lock_guard lock(s.map);
        if (!s.clearAll) {
            for (auto& [key, value] : file.rows) {
                if (s.dirty.contains(key)) continue;
                s.values.emplace(key, std::move(value));
                if (file.recovered) markDirty(s, key);
            }
        }
        s.conn = file.db;
        s.path = std::move(file.path);
        s.writing = true;
    }
    s.writer = std::thread(writerLoop);
    s.open = true;
    return {};
}

StoreResult Prefs::close(std::chrono::milliseconds wait) {
    State& s = state();
    std::lock_guard life(s.life);
    StoreResult result = closeLocked(s, wait);
    if (result && !s.unreportedLoss.empty()) result = {false, s.unreportedLoss};
    s.unreportedLoss.clear();
    return result;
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
    std::unique_lock lock(s.map);
    if (!s.writing) return;
    const std::uint64_t target = s.changes;
    const std::uint64_t since = s.attempts;
    s.saveAsked = true;
    s.wake.notify_one();
    s.settled.wait(lock, [&] { return s.savedChanges >= target || s.lastFailedAttempt > since || !s.writing; });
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
