#include "platform/services/MonetizationHelper.h"

#include <cctype>
#include <cstdio>
#include <mutex>
#include <random>

#include "platform/core/Application.h"
#include "platform/desktop/DeviceProfile.h"
#include "platform/desktop/MonetizationHelperFiles.h"
#include "platform/json/BoundedFile.h"
#include "platform/store/OwnerOnlyFile.h"

namespace pl {
namespace {
std::mutex gHelperMutex;
constexpr std::uintmax_t kIdFileBytes = 64;  // one id and its newline

void writeLine(char level, std::string_view message) {
    std::string line;
    line.reserve(message.size() + 24);
    line += level;
    line += "/QMMonetization: ";
    for (char c : message) {
        if (c == '\n')
            line += "\\n";
        else if (c != '\r')
            line += c;
    }
    line += '\n';
    std::lock_guard lock(gHelperMutex);
    if (Application::isDev()) std::fwrite(line.data(), 1, line.size(), stderr);
    const auto& dir = Application::dataDirectory();
    if (dir.empty()) return;
    if (createOwnerOnlyDirectories(dir).empty()) appendWholeLine(dir / MonetizationHelperFiles::kLog, line);
}

bool wellFormedId(const std::string& id) {
    if (id.size() != 36) return false;
    for (size_t i = 0; i < id.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? id[i] != '-' : !std::isxdigit(static_cast<unsigned char>(id[i]))) return false;
    }
    return true;
}

// A version-4 UUID, the form advertising ids take on phones.
std::string newId() {
    std::random_device device;
    std::uniform_int_distribution<int> hex(0, 15);
    const char* digits = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 36; ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            id += '-';
        else if (i == 14)
            id += '4';
        else if (i == 19)
            id += digits[8 + hex(device) % 4];
        else
            id += digits[hex(device)];
    }
    return id;
}
}  // namespace

void MonetizationHelper::logMessage(std::string_view message) { writeLine('I', message); }
void MonetizationHelper::logWarning(std::string_view message) { writeLine('W', message); }
void MonetizationHelper::logError(std::string_view message) { writeLine('E', message); }

std::optional<std::string> MonetizationHelper::getAdvertisingId() {
    if (!DeviceProfile::current()->advertisingIdPresent) return std::nullopt;
    const auto& dir = Application::dataDirectory();
    if (dir.empty()) return std::nullopt;
    const auto file = dir / MonetizationHelperFiles::kAdvertisingId;
    std::lock_guard lock(gHelperMutex);
    std::string id;
    if (readBoundedFile(file, id, {.maxBytes = kIdFileBytes, .followLinks = false}).empty()) {
        id = id.substr(0, id.find('\n'));
        if (wellFormedId(id)) return id;
    }
    id = newId();
    // Whole or nothing: a torn write would change the id.
    if (!createOwnerOnlyDirectories(dir).empty() || !replaceWholeFile(file, id + '\n').empty()) return std::nullopt;
    return id;
}

}  // namespace pl
