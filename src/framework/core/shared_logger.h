// SharedLogger: a logger that writes through another one it shares, so an owner holding one
// logger can still hand out a new logger object on every request.
#pragma once

#include <memory>

#include "framework/core/logger_interfaces.h"

namespace Pellmont {

// Holds nothing but the shared pointer and passes each call on with its arguments unchanged, so
// all wrappers around one target behave alike. A new method on ITypeLogger needs a matching
// forward here.
class SharedLogger final : public Interfaces::ITypeLogger {
public:
    // The target must not be null, because the methods dereference it without a test.
    explicit SharedLogger(std::shared_ptr<Interfaces::ITypeLogger> target)
        : target(std::move(target)) {}

    // Gives the target's type rather than this wrapper's, so the owner's identity is kept.
    std::string Type() const override { return target->Type(); }
    void Log(std::string_view m) override { target->Log(m); }
    void LogWarning(std::string_view w) override { target->LogWarning(w); }
    void LogError(std::string_view e) override { target->LogError(e); }
    void Log(const Platform::Object* c, std::string_view m) override { target->Log(c, m); }
    void LogWarning(const Platform::Object* c, std::string_view w) override {
        target->LogWarning(c, w);
    }
    void LogError(const Platform::Object* c, std::string_view e) override {
        target->LogError(c, e);
    }
    // The format text and its arguments travel unexpanded; filling placeholders such as {0} is
    // left to the target.
    void LogFormat(std::string_view f, FormatArgs a) override { target->LogFormat(f, a); }
    void LogWarningFormat(std::string_view f, FormatArgs a) override {
        target->LogWarningFormat(f, a);
    }
    void LogErrorFormat(std::string_view f, FormatArgs a) override { target->LogErrorFormat(f, a); }
    void LogFormat(const Platform::Object* c, std::string_view f, FormatArgs a) override {
        target->LogFormat(c, f, a);
    }
    void LogWarningFormat(const Platform::Object* c, std::string_view f, FormatArgs a) override {
        target->LogWarningFormat(c, f, a);
    }
    void LogErrorFormat(const Platform::Object* c, std::string_view f, FormatArgs a) override {
        target->LogErrorFormat(c, f, a);
    }

private:
    // Shared ownership keeps the target logger alive after the pool that handed out this wrapper
    // drops its own pointer. It doesn't prolong the life of anything the target itself refers to.
    std::shared_ptr<Interfaces::ITypeLogger> target;
};

}  // namespace Pellmont
