#include "platform/store/PrefsFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/OwnerOnlyFile.h"

namespace pl::prefs {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.sqlite";
// Another process (a second game instance) may hold the write lock for a moment while we open.
constexpr int kOpenBusyTimeoutMs = 5000;
// No declared type on value, so each row keeps the type it was written with (INTEGER, REAL, TEXT, BLOB).
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelectForward = "SELECT key, value FROM prefs ORDER BY key";
// Read after a forward scan stopped at damage, to reach the rows beyond it.
constexpr const char* kSelectBackward = "SELECT key, value FROM prefs ORDER BY key DESC";

std::string notRegularStore(const fs::path& path) { return path.string() + " is not a regular file"; }

// Works on the opened file, so a symbolic link is never followed and a directory is never changed; group
// and other bits are taken away, owner bits never added (a read-only store stays read-only).
std::string restrictToOwner(const fs::path& path, bool create) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (create ? O_CREAT : 0), 0600);
    if (fd < 0) {
        if (!create && errno == ENOENT) return {};
        if (errno == ELOOP || errno == EISDIR) return notRegularStore(path);
        return "cannot open " + path.string() + ": " + std::strerror(errno);
    }
    std::string error;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = "cannot open " + path.string() + ": " + std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        error = notRegularStore(path);
    } else if ((st.st_mode & 077) != 0 && ::fchmod(fd, st.st_mode & 0700) != 0) {
        error = "cannot make " + path.string() + " owner-only: " + std::strerror(errno);
    }
    ::close(fd);
    return error;
}

// SQLite gives its -wal and -shm files the database file's mode; older, looser ones are tightened too.
std::string restrictStoreToOwner(const fs::path& file) {
    if (std::string error = restrictToOwner(file, true); !error.empty()) return error;
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path companion = file;
        companion += suffix;
        if (std::string error = restrictToOwner(companion, false); !error.empty()) return error;
    }
    return {};
}

struct ReadCount {
    int rc = SQLITE_OK;
    int skipped = 0;  // rows this store does not write
};

ReadCount readRows(sqlite3* db, const char* sql, ValueMap& out) {
    ReadCount count;
    Statement select(db, sql);
    sqlite3_stmt* st = select.get();
    if (!st) return {sqlite3_errcode(db), 0};
    while ((count.rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (auto row = readRow(st)) {
            out.emplace(std::move(row->first), std::move(row->second));
        } else {
            ++count.skipped;
        }
    }
    if (count.rc == SQLITE_DONE) count.rc = SQLITE_OK;
    return count;
}

struct Connection {
    int rc = SQLITE_OK;
    std::string error;
    sqlite3* db = nullptr;
    ValueMap rows;
    int skipped = 0;
};

// Empty when the database passes its check, else the first problem found.
int integrityCheck(sqlite3* db, std::string& problem) {
    Statement check(db, "PRAGMA integrity_check(1)");
    if (!check.get()) return sqlite3_errcode(db);
    const int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return rc;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    std::string answer = text ? text : "";
    if (answer == "ok") return SQLITE_OK;
    constexpr std::string_view kBanner = "*** in database main ***\n";
    if (answer.starts_with(kBanner)) answer.erase(0, kBanner.size());
    std::replace(answer.begin(), answer.end(), '\n', ' ');  // the log line stays one line
    problem = "integrity check: " + answer;
    return SQLITE_CORRUPT;
}

// The check runs before anything is written, so a damaged file is never written into.
Connection connect(const fs::path& file) {
    Connection c;
    auto check = [&c](int rc) {
        if (rc != SQLITE_OK) {
            c.rc = rc;
            if (c.error.empty()) c.error = c.db ? sqlite3_errmsg(c.db) : sqlite3_errstr(rc);
        }
        return rc == SQLITE_OK;
    };
    auto exec = [&c](const char* sql) { return sqlite3_exec(c.db, sql, nullptr, nullptr, nullptr); };
    auto load = [&c] {
        const ReadCount count = readRows(c.db, kSelectForward, c.rows);
        c.skipped = count.skipped;
        return count.rc;
    };
    // synchronous=FULL syncs the log at every commit; commits happen only on the writer thread, so the sync
    // never stalls a frame and a save survives a power cut, not just a kill.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;
    const bool ok = check(sqlite3_open_v2(file.c_str(), &c.db, flags, nullptr)) &&
                    check(sqlite3_busy_timeout(c.db, kOpenBusyTimeoutMs)) && check(integrityCheck(c.db, c.error)) &&
                    check(exec("PRAGMA journal_mode=WAL")) && check(exec("PRAGMA synchronous=FULL")) &&
                    check(exec(kSchema)) && check(load());
    if (!ok) {
        sqlite3_close(c.db);
        c.db = nullptr;
        c.rows.clear();
    }
    return c;
}

// Damage, a foreign file or a foreign schema; other failures (permissions, disk) leave the file alone.
bool unreadable(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

// Every row of a damaged file that a scan from either end still reaches.
ValueMap salvage(const fs::path& file) {
    ValueMap rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr) == SQLITE_OK) {
        if (readRows(db, kSelectForward, rows).rc != SQLITE_OK) readRows(db, kSelectBackward, rows);
    }
    sqlite3_close(db);
    return rows;
}

// Moves the file and a log holding anything aside together; the log must not be replayed into the fresh
// file. The -shm index is only rebuilt from the log, so it goes.
std::string moveAside(const fs::path& file, fs::path& aside) {
    aside = file;
    aside += ".corrupt-" + std::to_string(std::time(nullptr));
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) return ec.message();
    fs::path log = file, shm = file, logAside = aside;
    log += "-wal";
    shm += "-shm";
    logAside += "-wal";
    if (fs::file_size(log, ec) > 0 && !ec) fs::rename(log, logAside, ec);
    fs::remove(log, ec);
    fs::remove(shm, ec);
    return {};
}

OpenedFile failed(std::string error) {
    OpenedFile f;
    f.error = std::move(error);
    return f;
}

}  // namespace

OpenedFile openStoreFile(const fs::path& dataDir) {
    if (std::string error = createOwnerOnlyDirectories(dataDir); !error.empty()) return failed(error);
    const fs::path file = dataDir / kFileName;
    if (std::string error = restrictStoreToOwner(file); !error.empty()) return failed(error);

    Connection c = connect(file);
    OpenedFile opened;
    if (unreadable(c.rc)) {
        opened.rows = salvage(file);
        opened.recovered = !opened.rows.empty();
        fs::path aside;
        if (std::string error = moveAside(file, aside); !error.empty())
            return failed("cannot move unreadable " + file.string() + " aside: " + error);
        Log::line("prefs: " + file.string() + " was unreadable (" + c.error + "); moved to " + aside.string() +
                  ", recovered " + std::to_string(opened.rows.size()) + " values into a fresh store");
        if (std::string error = restrictStoreToOwner(file); !error.empty()) return failed(error);
        c = connect(file);
    } else if (c.skipped > 0) {
        Log::line("prefs: " + file.string() + ": skipped " + std::to_string(c.skipped) +
                  " rows without a key or value of a stored type");
    }
    if (c.rc != SQLITE_OK) return failed("cannot open " + file.string() + ": " + c.error);
    opened.db = c.db;
    opened.path = file.string();
    if (!opened.recovered) opened.rows = std::move(c.rows);
    return opened;
}

}  // namespace pl::prefs
