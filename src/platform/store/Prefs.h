#pragma once
// Stored preferences, called statically like PlayerPrefs. Safe from any thread. The in-memory map is the
// truth: a write is visible at once, and a background writer puts it on disk about a second later, so the
// calling thread never waits on the disk. Only save() and close() wait. Without open() it is memory only.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

/// Outcome of Prefs::open; `message` is one printable line when !ok.
struct OpenResult {
    bool ok = true;
    std::string message;
    explicit operator bool() const { return ok; }
};

class Prefs {
public:
    /// Creates dataDir (and parents), opens dataDir/prefs.sqlite (mode 0600) and loads it. Closes any open
    /// store first. An unreadable file is moved aside as prefs.sqlite.corrupt-<unix time> with one log line,
    /// and a fresh store is used. Writes made before open() (deleteAll() too) win over stored values.
    static OpenResult open(const std::filesystem::path& dataDir);
    /// Writes everything, closes the file and empties the store (back to memory only).
    static void close();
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

    /// Returns once everything written so far is on disk and synced. No-op without open().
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
