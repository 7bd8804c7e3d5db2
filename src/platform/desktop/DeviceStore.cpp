#include "platform/desktop/DeviceStore.h"

#include <mutex>
#include <utility>

#include "platform/core/Application.h"
#include "platform/json/Json.h"
#include "platform/store/LostWrites.h"
#include "platform/store/OwnerOnlyFile.h"

namespace pl {
namespace {
std::mutex gStoreMutex;

// The file as it is; a missing or unreadable one is an empty store (the device was reset).
Json::Value loadStore() {
    Json::Value doc;
    const auto& dir = Application::dataDirectory();
    if (dir.empty() || !Json::parseFile(dir / DeviceStore::kFile, doc, {.followLinks = false}) || !doc.is_object())
        return Json::Value::object();
    return doc;
}

void save(const Json::Value& doc) {
    const auto& dir = Application::dataDirectory();
    if (dir.empty()) return;
    const auto file = dir / DeviceStore::kFile;
    std::string error = createOwnerOnlyDirectories(dir);
    if (error.empty()) error = replaceWholeFile(file, doc.dump() + '\n');
    if (!error.empty()) LostWrites::report(file, "device store not saved: " + error);
}

template <class T>
void set(std::string_view key, const T& value) {
    std::lock_guard lock(gStoreMutex);
    Json::Value doc = loadStore();
    doc[std::string(key)] = value;
    save(doc);
}
}  // namespace

std::optional<std::string> DeviceStore::getString(std::string_view key) {
    std::lock_guard lock(gStoreMutex);
    const Json::Value doc = loadStore();
    const auto it = doc.find(std::string(key));
    if (it == doc.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<int> DeviceStore::getInt(std::string_view key) {
    std::lock_guard lock(gStoreMutex);
    const Json::Value doc = loadStore();
    const auto it = doc.find(std::string(key));
    if (it == doc.end() || !it->is_number_integer() || !std::in_range<int>(it->get<int64_t>())) return std::nullopt;
    return static_cast<int>(it->get<int64_t>());
}

void DeviceStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
void DeviceStore::setInt(std::string_view key, int value) { set(key, value); }

}  // namespace pl
