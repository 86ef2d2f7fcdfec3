#pragma once
// What a file operation came to: its answer, or why there is none. The file
// layer logs nothing and tells nobody; its callers decide what the log and the
// player hear.
//
//     auto bytes = Folders::readBytes(path, Folders::kMaxDocumentBytes);
//     if (!bytes) report(bytes.reason());
//     use(*bytes);
#include <optional>
#include <string>
#include <utility>

namespace engine {

// A failed answer of any kind: `return IoFailure{"cannot open " + path + ": ..."};`
struct IoFailure {
    // Whole words that name the file: "cannot open /x/y: Permission denied".
    std::string reason;
    // True when nothing at all stands at the path (no file, no link): a store
    // never written, a mod never installed. A dangling link is not missing.
    bool missing = false;
};

// Never dropped unread ([[nodiscard]]): a caller that means to go on
// whatever came of the operation says so, `(void)`, with its reason.
template <class T>
class [[nodiscard]] IoResult {
public:
    IoResult(T value) : value_(std::move(value)) {}
    IoResult(IoFailure failure) : reason_(std::move(failure.reason)), missing_(failure.missing) {}

    explicit operator bool() const { return value_.has_value(); }
    bool has_value() const { return value_.has_value(); }
    T& operator*() & { return *value_; }
    const T& operator*() const& { return *value_; }
    T&& operator*() && { return std::move(*value_); }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    T value_or(T other) const& { return value_ ? *value_ : std::move(other); }
    T value_or(T other) && { return value_ ? std::move(*value_) : std::move(other); }

    // Why there is no answer; empty when there is one.
    const std::string& reason() const { return reason_; }
    bool missing() const { return missing_; }

private:
    std::optional<T> value_;
    std::string reason_;
    bool missing_ = false;
};

// The answer of an operation that has no value of its own.
template <>
class [[nodiscard]] IoResult<void> {
public:
    IoResult() = default;
    IoResult(IoFailure failure) : ok_(false), reason_(std::move(failure.reason)), missing_(failure.missing) {}

    explicit operator bool() const { return ok_; }
    const std::string& reason() const { return reason_; }
    bool missing() const { return missing_; }

private:
    bool ok_ = true;
    std::string reason_;
    bool missing_ = false;
};

} // namespace engine
