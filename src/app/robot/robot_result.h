// What a robot's step came to: done, or the reason it could not be, worded for a person who
// reads a failed test or an autoplay's error.
#pragma once

#include <string>
#include <utility>

namespace Bagwright {

class RobotResult {
public:
    RobotResult() = default;
    static RobotResult Failure(std::string reason) {
        return RobotResult(reason.empty() ? std::string("failed") : std::move(reason));
    }

    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
    /// Empty when the step was done.
    const std::string& Error() const { return error; }

private:
    explicit RobotResult(std::string reason) : error(std::move(reason)) {}
    std::string error;
};

}  // namespace Bagwright
