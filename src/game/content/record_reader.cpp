// The typed value readers and the object reader behind every record kind.
#include "game/content/record_reader.h"

#include <algorithm>
#include <cmath>

#include "platform/log/quoted_text.h"

namespace Bagwright::Content {
namespace {

// The limit Quote passes on, so that a long text from the file cannot swamp a message.
constexpr size_t MaxQuotedLength = 60;

std::string Range(int min, int max) { return "from " + std::to_string(min) + " to " + std::to_string(max); }


/// The integers of an array of exactly `count` integers within int range.
std::optional<std::vector<int>> IntArray(const Json& value, size_t count) {
    if (!value.is_array() || value.size() != count) return std::nullopt;
    std::vector<int> out;
    for (const Json& v : value) {
        if (!v.is_number_integer()) return std::nullopt;
        // Unsigned numbers are compared as unsigned, because one above the int64 range would turn
        // negative when read as signed and could slip under the limit. Either way 3000000000 is
        // refused.
        if (v.is_number_unsigned() ? v.get<uint64_t>() > INT32_MAX
                                   : (v.get<int64_t>() < INT32_MIN || v.get<int64_t>() > INT32_MAX)) {
            return std::nullopt;
        }
        out.push_back(static_cast<int>(v.get<int64_t>()));
    }
    return out;
}

/// A cell-like value as written, when it is a short list of numbers; otherwise described. A
/// long or nested list would make a message as long as the file.
std::string CellsAsWritten(const Json& value) {
    constexpr size_t MaxShown = 8;
    // Up to 8 numbers are shown as they stand, so a rectangle with one number too many appears in
    // full, as [0,0,1,1,2].
    if (!value.is_array() || value.size() > MaxShown) return Describe(value);
    for (const Json& v : value) {
        if (!v.is_number()) return Describe(value);
    }
    return value.dump();
}

}  // namespace

std::string FormatFloat(float value) {
    // std::to_string writes six decimals, which are then trimmed: 0.5 goes from 0.500000 to 0.5.
    // The zeros stop at the point, so 100.000000 becomes 100. and then 100, never 1.
    std::string text = std::to_string(value);
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// Null both when no record of the kind was added and when the name is unknown. The pointer leads
// into the index itself.
const ContentIndex::Entry* ContentIndex::Find(std::type_index kind, std::string_view name) const {
    auto byKind = entries.find(kind);
    if (byKind == entries.end()) return nullptr;
    auto it = byKind->second.find(name);
    return it == byKind->second.end() ? nullptr : &it->second;
}

void ContentIndex::Add(std::type_index kind, std::string name, Entry entry) {
    // The first record of a kind creates its map. A repeated name replaces the earlier entry
    // without notice, so a caller that minds has to call Find first.
    entries[kind].insert_or_assign(std::move(name), std::move(entry));
}

void RecordContext::Error(const std::string& field, std::string message) {
    // Noting a mistake does not stop the reading; the flag lets later checks, such as the empty
    // bag in ReadCard, hold back.
    failed = true;
    load.Errors.push_back({file, record, field, std::move(message)});
}

void Field::Fail(std::string_view expected, std::string_view found) const {
    record->Error(path, "expected " + std::string(expected) + ", found " + std::string(found));
}

void Field::FailValue(std::string_view expected, const Json& found) const { Fail(expected, Describe(found)); }

std::string Quote(std::string_view text) { return Platform::QuoteForMessage(text, MaxQuotedLength); }

// Numbers are shown as they stand and texts quoted, but lists and objects are only named, so the
// message stays short however large the value is.
std::string Describe(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
        case Json::value_t::string: return Quote(value.get_ref<const std::string&>());
        case Json::value_t::array:
            return value.size() == 1 ? "a list of 1 entry" : "a list of " + std::to_string(value.size()) + " entries";
        case Json::value_t::object: return "an object";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return value.dump();
        case Json::value_t::binary:
        case Json::value_t::discarded: break;
    }
    return "an unreadable value";
}

std::string JoinNames(const std::vector<std::string_view>& names) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        // The last name is joined by "or": pass, 1 and 2 give "pass, 1 or 2". A single name stands
        // alone and an empty list gives an empty text.
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text;
}

std::string IntValue::Expected() const { return "an integer " + Range(Min, Max); }

std::optional<int> IntValue::Read(const Json& value, const Field& field) const {
    bool inRange = false;
    // Must be tested first, because is_number_integer is true for unsigned numbers as well. The
    // parser stores 42 as unsigned and -5 as signed, so a range like -100 to 100 uses both
    // branches.
    if (value.is_number_unsigned()) {
        // A negative Max would become a huge number when cast to unsigned and let everything
        // through, hence the test for Max >= 0. The cast to signed is sound because the value is
        // by then known not to exceed Max.
        inRange = Max >= 0 && value.get<uint64_t>() <= static_cast<uint64_t>(Max) &&
                  static_cast<int64_t>(value.get<uint64_t>()) >= Min;
    } else if (value.is_number_integer()) {
        inRange = value.get<int64_t>() >= Min && value.get<int64_t>() <= Max;
    }
    if (!inRange) {
        field.FailValue(Expected(), value);
        return std::nullopt;
    }
    return static_cast<int>(value.get<int64_t>());
}

std::optional<bool> BoolValue::Read(const Json& value, const Field& field) const {
    // Only true and false count; 0, 1 and the text "true" are refused.
    if (!value.is_boolean()) {
        field.FailValue(Expected(), value);
        return std::nullopt;
    }
    return value.get<bool>();
}

std::string FloatValue::Expected() const { return "a number from " + FormatFloat(Min) + " to " + FormatFloat(Max); }

std::optional<float> FloatValue::Read(const Json& value, const Field& field) const {
    if (value.is_number()) {
        const double v = value.get<double>();
        // Compared as a double, before narrowing, so a number too large for a float is refused
        // rather than converted.
        if (std::isfinite(v) && v >= Min && v <= Max) return static_cast<float>(v);
    }
    field.FailValue(Expected(), value);
    return std::nullopt;
}

std::string TextValue::Expected() const {
    return std::string(NonEmpty ? "a non-empty text" : "a text") + " of at most " + std::to_string(MaxLength) +
           " characters";
}

std::optional<std::string> TextValue::Read(const Json& value, const Field& field) const {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        // Text is drawn as a C string, which would end at the NUL without a word.
        if (const size_t nul = text.find('\0'); nul != std::string::npos) {
            field.Fail(Expected() + " and no NUL character", "a NUL character at byte " + std::to_string(nul));
            return std::nullopt;
        }
        // The length is the string's size, so it counts bytes: a letter that takes two bytes in
        // UTF-8 counts twice.
        if (text.size() <= MaxLength && !(NonEmpty && text.empty())) return text;
        // Reports the length instead of quoting a long text. What reaches the end of the function
        // is a value that is no text, or an empty one where that is refused.
        if (text.size() > MaxLength) {
            field.Fail(Expected(), "a text of " + std::to_string(text.size()) + " characters");
            return std::nullopt;
        }
    }
    field.FailValue(Expected(), value);
    return std::nullopt;
}

std::optional<std::string> PathValue::Read(const Json& value, const Field& field) const {
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
        field.FailValue(Expected(), value);
        return std::nullopt;
    }
    const auto& text = value.get_ref<const std::string&>();
    const std::filesystem::path path(text);
    // Joining an absolute path to the directory would discard the directory, and a Windows path
    // with a drive name can do the same. Any ".." part is refused, even in "a/../b", which would
    // end up inside.
    const bool escapes = path.is_absolute() || path.has_root_name() ||
                         std::any_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
    if (escapes) {
        field.Fail(Expected(), Quote(text) + ", which leads outside it");
        return std::nullopt;
    }
    std::error_code ec;
    // With the error code the call returns false on a file system error instead of throwing, so
    // that too is reported as a missing file.
    if (!std::filesystem::is_regular_file(field.Record().Load().Directory / path, ec)) {
        field.Fail(Expected(), Quote(text) + ", which does not exist");
        return std::nullopt;
    }
    // Comes after the test for existence, so a missing picture is reported as missing and not as
    // undecodable. Without a decoder the picture's content is not checked.
    if (Picture && field.Record().Load().DecodePicture) {
        const std::string why = field.Record().Load().DecodePicture(field.Record().Load().Directory / path);
        if (!why.empty()) {
            field.Fail(ExpectedPicture, Quote(text) + ", " + why);
            return std::nullopt;
        }
    }
    // Written with forward slashes on every platform, so the stored path does not depend on where
    // it was read.
    return path.generic_string();
}

std::string CellValue::Expected() const {
    return std::string(What) + " [" + std::string(XName) + ", " + std::string(YName) + "] with " + std::string(XName) +
           " " + Range(MinX, MaxX) + " and " + std::string(YName) + " " + Range(MinY, MaxY);
}

std::optional<Data::Cell> CellValue::Read(const Json& value, const Field& field) const {
    // A wrong shape and a cell out of range end in the same message, which states both the form
    // and the limits.
    if (auto xy = IntArray(value, 2)) {
        const Data::Cell cell{(*xy)[0], (*xy)[1]};
        if (cell.X >= MinX && cell.X <= MaxX && cell.Y >= MinY && cell.Y <= MaxY) return cell;
    }
    field.Fail(Expected(), CellsAsWritten(value));
    return std::nullopt;
}

std::string RectValue::Expected() const {
    return "a cell rectangle [x, y, width, height] with x and y " + Range(0, MaxOffset) + " and width and height " +
           Range(1, MaxExtent);
}

std::optional<Data::CellRect> RectValue::Read(const Json& value, const Field& field) const {
    if (auto r = IntArray(value, 4)) {
        const Data::CellRect rect{(*r)[0], (*r)[1], (*r)[2], (*r)[3]};
        // Offsets may be 0 but width and height start at 1, so a rectangle covers at least one
        // cell.
        const bool ok = rect.X >= 0 && rect.X <= MaxOffset && rect.Y >= 0 && rect.Y <= MaxOffset && rect.Width >= 1 &&
                        rect.Width <= MaxExtent && rect.Height >= 1 && rect.Height <= MaxExtent;
        if (ok) return rect;
    }
    field.Fail(Expected(), CellsAsWritten(value));
    return std::nullopt;
}

std::string ChoiceValue::Expected() const { return "one of " + JoinNames(Choices); }

std::optional<size_t> ChoiceValue::Read(const Json& value, const Field& field) const {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        for (size_t i = 0; i < Choices.size(); ++i) {
            // The match is exact, including case, and the result is the position in Choices, which
            // callers such as ReadGuidedDeal do arithmetic on.
            if (Choices[i] == text) return i;
        }
    }
    field.FailValue(Expected(), value);
    return std::nullopt;
}

// Records the key as known whether or not the object has it, which is what Finish later goes by.
// Nothing is removed, so a key may be taken again; the pointer leads into the object being read.
const Json* ObjectReader::Take(std::string_view key) {
    if (std::find(known.begin(), known.end(), key) == known.end()) known.emplace_back(key);
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void ObjectReader::Finish() {
    std::vector<std::string_view> names(known.begin(), known.end());
    for (const auto& [key, value] : object.items()) {
        // A key that no reader asked for is most likely misspelled, and would otherwise be ignored
        // while its default applied. This holds only after every field was asked for, so Finish
        // has to be the last call.
        if (std::find(known.begin(), known.end(), key) != known.end()) continue;
        field.Child(key).Fail("one of the fields " + JoinNames(names), "a field of no such name");
    }
}

}  // namespace Bagwright::Content
