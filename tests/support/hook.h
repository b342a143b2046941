// A function that a test leaves with a device.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace test {

// It may be empty, and may replace itself while it runs.
template <typename... Arguments>
class Hook {
public:
    using Function = std::function<void(Arguments...)>;

    void set(Function function) {
        function_ = function ? std::make_shared<Function>(std::move(function)) : nullptr;
    }

    // False when there is none.
    bool run(Arguments... arguments) const {
        const std::shared_ptr<Function> running = function_;
        if (running)
            (*running)(arguments...);
        return running != nullptr;
    }

private:
    std::shared_ptr<Function> function_;
};

}  // namespace test
