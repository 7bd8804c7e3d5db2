/*
 * Turns a comma-separated text of template indices into the list of numbers that sets the order of
 * levels. Awake starts the fetch, which offers the default order as the fallback, checks the
 * answer in a separate record and then adopts it or builds the default afresh. The check and the
 * final split share one parser, so the numbers checked are the numbers stored.
 */
#include "game/flow/RemoteLevelOrder.h"

#include <cctype>
#include <charconv>

#include "game/flow/LevelManager.h"
#include "monetization/services/AnalyticsManager.h"
#include "monetization/services/FirebaseManager.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Reset.h"
#include "platform/json/Json.h"
#include "platform/json/SettingsReader.h"

namespace {

// The casts matter: std::isspace is undefined for a negative char, which bytes above 127 can be.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Decimal 32-bit integer with surrounding white space and one leading sign; 0 when it does not parse.
int parsePiece(std::string_view piece) {
    std::string_view s = trimmed(piece);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // from_chars accepts a minus sign itself, so without this test "--3" would come out as 3.
    if (s.empty() || s.front() == '+' || s.front() == '-') return 0;
    // Wider than int so that "-2147483648" parses: its magnitude does not fit in 32 bits until the
    // sign is applied.
    long long magnitude = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    if (error != std::errc() || end != s.data() + s.size()) return 0;
    const long long value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return 0;
    return static_cast<int>(value);
}

// There is one more piece than there are commas: "0,1," gives the pieces "0", "1" and "", and the
// numbers 0, 1, 0.
void splitAndParse(std::string_view order, std::vector<std::string>& pieces, std::vector<int>& numbers) {
    pieces.clear();
    for (;;) {
        const size_t comma = order.find(',');
        pieces.emplace_back(order.substr(0, comma));
        if (comma == std::string_view::npos) break;
        order.remove_prefix(comma + 1);
    }
    numbers.assign(pieces.size(), 0);
    for (size_t i = 0; i < pieces.size(); ++i) numbers[i] = parsePiece(pieces[i]);
}

}  // namespace

const bool RemoteLevelOrder::kResetRegistered = pl::Reset::add(&RemoteLevelOrder::ResetToStart);

void RemoteLevelOrder::ResetToStart() {
    Level_Order = LevelOrder{};
    DownloadedJson.clear();
    splitNumbers.clear();
    TextIntoNumbers.clear();
}

void RemoteLevelOrder::Awake() {
    PL_FAIL_NULL(levelManager);
    FetchLevelsFromRemote(kLevelOrderKey, static_cast<int>(levelManager->Levels.size()));
}

void RemoteLevelOrder::FetchLevelsFromRemote(std::string_view key, int DefaultLvlCount) {
    Level_Order.setup(key, DefaultLvlCount);
    DownloadedJson = FirebaseManager::GetRemoteValueString(key, pl::Json::write(Level_Order));
    LevelOrder served;
    std::vector<std::string> problems;
    const bool read = pl::Settings::readLenientText(DownloadedJson, served, problems);
    if (read)
        for (const std::string& problem : problems)
            pl::Log::line("Level order field unreadable, default kept : " + problem);
    if (read && usable(served, DefaultLvlCount)) {
        Level_Order = std::move(served);
        IntegerNumbers();
    } else {
        // Quoted and escaped, so a served text with line breaks still makes one line.
        pl::Log::line("Level order " + pl::Json::Value(DownloadedJson).dump() +
                      " is unusable; playing the default order");
        // Starts from an empty record because setup may already have appended the default; for 3
        // templates a second append would give "0,1,2,0,1,2,".
        Level_Order = LevelOrder{};
        Level_Order.appendDefaultOrder(DefaultLvlCount);
        IntegerNumbers();
    }
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {"Level_Order", Level_Order.set});
}

bool RemoteLevelOrder::usable(const LevelOrder& served, int templateCount) {
    // Without this test an empty order would split into one empty piece, parse as 0 and pass as a
    // valid list.
    if (trimmed(served.order).empty()) return false;
    std::vector<std::string> pieces;
    std::vector<int> numbers;
    splitAndParse(served.order, pieces, numbers);
    // With 3 templates "0,3" is refused, while "0,x,2" passes as 0, 0, 2 because an unreadable
    // piece counts as 0.
    for (int t : numbers)
        if (t < 0 || t >= templateCount) return false;
    return true;
}

void RemoteLevelOrder::IntegerNumbers() { splitAndParse(Level_Order.order, splitNumbers, TextIntoNumbers); }
