#pragma once
// The store's in-app review service as the game uses it: request a review flow (a handle that serves
// one launch, or an error), then launch it (the review card covers the app until the user is done).
// Answers arrive on the service's thread. Desktop: the profile's "review" section scripts both.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace pl {

struct ReviewFlowHandle {
    uint64_t id = 0;
};

class ReviewService {
public:
    using Requested = std::function<void(std::optional<ReviewFlowHandle> flow, std::optional<std::string> error)>;
    using Launched = std::function<void(std::optional<std::string> error)>;

    static void requestReviewFlow(Requested done);
    /// Without a handle, or with one that served already, `done` gets an error at once.
    static void launchReviewFlow(std::optional<ReviewFlowHandle> flow, Launched done);
};

}  // namespace pl
