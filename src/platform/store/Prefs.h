#pragma once
// Stored preferences, called statically like PlayerPrefs. Safe from any thread. The in-memory map is the
// truth: a write is visible at once, and a background writer commits it as soon as it is free (writes made
// during a commit go together in the next), so the calling thread never waits on the disk. A commit that
// fails keeps its values in memory and is retried with a growing pause. Only save() and close() wait.
// Without open() it is memory only.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

/// Outcome of opening or closing the store; `message` is one printable line when !ok.
struct StoreResult {
    bool ok = true;
    std::string message;
    explicit operator bool() const { return ok; }
};
using OpenResult = StoreResult;

class Prefs {
public:
    /// Creates dataDir (and missing parents, mode 0700), opens dataDir/prefs.sqlite (mode 0600, never
    /// loosened; anything but a regular file is refused) and loads it. Closes any open store first. A file
    /// that is unreadable or fails its integrity check is moved aside as prefs.sqlite.corrupt-<unix time>
    /// with one log line; the rows still readable in it go into a fresh store. Rows without a key or value
    /// of a stored type are never loaded. Writes made before open() (deleteAll() too) win over stored values.
    static OpenResult open(const std::filesystem::path& dataDir);
    /// How long close() waits by default for a store that is locked or failing.
    static constexpr std::chrono::milliseconds kCloseWait{5000};
    /// Writes everything, waiting at most `wait` for a store that is locked or failing, closes the file and
    /// empties the store (back to memory only). Fails, saying how many changes were lost, when some could
    /// not be written, here or at a close by the engine's reset since the last call.
    static StoreResult close(std::chrono::milliseconds wait = kCloseWait);
    static bool isOpen();

    /// A getter returns `def` when the key is missing or holds another type.
    static int getInt(std::string_view key, int def = 0);
    static float getFloat(std::string_view key, float def = 0);
    static std::string getString(std::string_view key, std::string_view def = "");
    /// A setter replaces the key's value, whatever type it held.
    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);

    /// Keys are case-sensitive.
    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    static void deleteAll();

    /// Returns once everything written so far is on disk and synced, or once an attempt to write it has
    /// failed (it is retried). No-op without open().
    static void save();

    struct Entry {
        enum class Type { Int, Float, String };
        std::string key;
        Type type;
        std::string value;  ///< ints in decimal, floats in shortest round-trip form, strings as stored
        bool operator==(const Entry&) const = default;
    };
    /// Every entry, sorted by key (bytewise).
    static std::vector<Entry> all();
    /// "int", "float" or "string", as `punchline --prefs` prints it.
    static const char* typeName(Entry::Type type);
};

}  // namespace pl
