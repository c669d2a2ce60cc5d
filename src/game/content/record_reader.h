// Reading the fields of content records: typed value readers that check type and range and
// say what they expect, and an object reader that reads each field with its default and
// reports fields nobody asked for. Every failure becomes one ContentError.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/content_error.h"
#include "game/content/content_set.h"
#include "game/content/picture_check.h"
#include "game/data/cell.h"
#include "platform/scene/data_asset.h"
#include "platform/scene/enum_names.h"
#include "platform/scene/ref.h"

namespace Bagwright::Content {

using Json = nlohmann::ordered_json;

/// Every record read so far, by kind and name, so later records can refer to them.
class ContentIndex {
public:
    struct Entry {
        /// Null when the record was defined but had mistakes (already reported).
        const Platform::DataAsset* Record = nullptr;
        std::string File;
    };

    const Entry* Find(std::type_index kind, std::string_view name) const;
    void Add(std::type_index kind, std::string name, Entry entry);

private:
    std::map<std::type_index, std::map<std::string, Entry, std::less<>>> entries;
};

/// What one load shares: the errors, the index, the set records go into, the folder.
struct LoadState {
    explicit LoadState(std::filesystem::path dir, PictureDecoder decode = {})
        : Directory(dir), DecodePicture(std::move(decode)), Set(std::make_unique<ContentSet>(dir)) {}

    std::filesystem::path Directory;
    PictureDecoder DecodePicture;
    std::vector<ContentError> Errors;
    ContentIndex Index;
    std::unique_ptr<ContentSet> Set;
};

/// One record being read.
class RecordContext {
public:
    RecordContext(LoadState& load, std::string file, std::string record)
        : load(load), file(std::move(file)), record(std::move(record)) {}

    void Error(const std::string& field, std::string message);
    /// The record cannot be used, for a reason already reported elsewhere.
    void MarkFailed() { failed = true; }
    bool Failed() const { return failed; }

    LoadState& Load() const { return load; }
    const std::string& File() const { return file; }
    const std::string& Name() const { return record; }

private:
    LoadState& load;
    std::string file;
    std::string record;
    bool failed = false;
};

/// A place inside a record: "bag.contents[2].position".
class Field {
public:
    Field(RecordContext& record, std::string path) : record(&record), path(std::move(path)) {}

    Field Child(std::string_view key) const { return Field(*record, path.empty() ? std::string(key) : path + "." + std::string(key)); }
    Field Element(size_t index) const { return Field(*record, path + "[" + std::to_string(index) + "]"); }

    void Fail(std::string_view expected, std::string_view found) const;
    void FailValue(std::string_view expected, const Json& found) const;

    RecordContext& Record() const { return *record; }
    const std::string& Path() const { return path; }

private:
    RecordContext* record;
    std::string path;
};

/// How a found value reads in a message: 3, "Wepon", true, null, a list of 2 entries, an object.
std::string Describe(const Json& value);
std::string Quote(std::string_view text);
/// A number as a designer would write it: 0.25, -2, 1000000.
std::string FormatFloat(float value);

// Value readers: Expected() says what they accept; Read() returns the value, or reports at the
// field and returns nothing.

struct IntValue {
    using Value = int;
    int Min;
    int Max;
    std::string Expected() const;
    std::optional<int> Read(const Json& value, const Field& field) const;
};

struct BoolValue {
    using Value = bool;
    std::string Expected() const { return "true or false"; }
    std::optional<bool> Read(const Json& value, const Field& field) const;
};

struct FloatValue {
    using Value = float;
    float Min;
    float Max;
    std::string Expected() const;
    std::optional<float> Read(const Json& value, const Field& field) const;
};

struct TextValue {
    using Value = std::string;
    size_t MaxLength = 10000;
    bool NonEmpty = false;
    std::string Expected() const;
    std::optional<std::string> Read(const Json& value, const Field& field) const;
};

/// The path of an existing file inside the content folder, such as "art/sword.svg". A picture
/// is decoded too when the load was given a decoder.
struct PathValue {
    using Value = std::string;
    bool Picture = false;
    std::string Expected() const { return "the path of a file inside the content folder"; }
    std::optional<std::string> Read(const Json& value, const Field& field) const;
};

/// A cell [x, y] (or a grid size [columns, rows]) inside the given ranges.
struct CellValue {
    using Value = Data::Cell;
    int MinX, MaxX, MinY, MaxY;
    std::string_view What = "a cell";
    std::string_view XName = "x";
    std::string_view YName = "y";
    std::string Expected() const;
    std::optional<Data::Cell> Read(const Json& value, const Field& field) const;
};

/// A cell rectangle [x, y, width, height].
struct RectValue {
    using Value = Data::CellRect;
    static constexpr int MaxOffset = 15;
    static constexpr int MaxExtent = 16;
    std::string Expected() const;
    std::optional<Data::CellRect> Read(const Json& value, const Field& field) const;
};

/// One of a few words, such as a record's kind; reads as the word's index.
struct ChoiceValue {
    using Value = size_t;
    std::vector<std::string_view> Choices;
    std::string Expected() const;
    std::optional<size_t> Read(const Json& value, const Field& field) const;
};

std::string JoinNames(const std::vector<std::string_view>& names);

/// An enumeration value by name, or by number, since numbers are what the game stores.
template <class E>
struct EnumValue {
    using Value = E;
    /// When not empty, only these values are accepted.
    std::vector<E> Only;

    std::vector<std::string_view> Names() const {
        std::vector<std::string_view> names;
        for (const auto& [v, name] : Platform::EnumTable<E>::entries) {
            if (Allowed(v)) names.push_back(name);
        }
        return names;
    }
    bool Allowed(E v) const {
        if (Only.empty()) return true;
        for (E o : Only) {
            if (o == v) return true;
        }
        return false;
    }
    std::string Expected() const { return "one of " + JoinNames(Names()) + " (or its number)"; }
    std::optional<E> Read(const Json& value, const Field& field) const {
        std::optional<E> found;
        if (value.is_string()) {
            found = Platform::TryParseEnum<E>(value.get_ref<const std::string&>());
        } else if (value.is_number_integer() && !value.is_number_unsigned()) {
            const auto number = value.get<int64_t>();
            const auto candidate = static_cast<E>(number);
            if (number >= INT32_MIN && number <= INT32_MAX && Platform::IsDefined(candidate)) found = candidate;
        } else if (value.is_number_unsigned() && value.get<uint64_t>() <= INT32_MAX) {
            const auto candidate = static_cast<E>(value.get<int64_t>());
            if (Platform::IsDefined(candidate)) found = candidate;
        }
        if (!found || !Allowed(*found)) {
            field.FailValue(Expected(), value);
            return std::nullopt;
        }
        return found;
    }
};

/// A record's kind, by name only: kinds are words of the content, never stored as numbers.
template <class E>
struct KindValue {
    using Value = E;
    std::string Expected() const {
        std::vector<std::string_view> names;
        for (const auto& entry : Platform::EnumTable<E>::entries) names.push_back(entry.second);
        return "one of " + JoinNames(names);
    }
    std::optional<E> Read(const Json& value, const Field& field) const {
        std::optional<E> found;
        if (value.is_string()) found = Platform::TryParseEnum<E>(value.get_ref<const std::string&>());
        if (!found) field.FailValue(Expected(), value);
        return found;
    }
};

/// A list whose entries all read with `Element`.
template <class R>
struct ListValue {
    using Value = std::vector<typename R::Value>;
    R Element;
    size_t Min = 0;
    size_t Max = 1000;

    std::string Expected() const {
        std::string count = Min == 0 ? "at most " + std::to_string(Max) : std::to_string(Min) + " to " + std::to_string(Max);
        return "a list of " + count + " entries, each " + Element.Expected();
    }
    std::optional<Value> Read(const Json& value, const Field& field) const {
        if (!value.is_array() || value.size() < Min || value.size() > Max) {
            field.FailValue(Expected(), value);
            return std::nullopt;
        }
        Value out;
        out.reserve(value.size());
        bool ok = true;
        for (size_t i = 0; i < value.size(); ++i) {
            // Read every entry, so one load reports every broken entry.
            if (auto v = Element.Read(value[i], field.Element(i))) {
                if (ok) out.push_back(std::move(*v));
            } else {
                ok = false;
            }
        }
        if (!ok) return std::nullopt;
        return out;
    }
};

/// Reads the fields of one JSON object by name, each with its reader, and remembers which
/// fields were asked for.
class ObjectReader {
public:
    ObjectReader(const Json& object, Field field) : object(object), field(std::move(field)) {}

    /// The field's value; reported when missing or wrong. On failure the value is
    /// default-made, and the record is marked broken, so it is never used.
    template <class R>
    typename R::Value Required(std::string_view key, const R& reader) {
        const Json* value = Take(key);
        if (!value) {
            FieldOf(key).Fail(reader.Expected(), "nothing");
            return typename R::Value{};
        }
        if (auto v = reader.Read(*value, FieldOf(key))) return std::move(*v);
        return typename R::Value{};
    }

    /// The field's value; nothing when it is missing or wrong (both reported).
    template <class R>
    std::optional<typename R::Value> TryRequired(std::string_view key, const R& reader) {
        const Json* value = Take(key);
        if (!value) {
            FieldOf(key).Fail(reader.Expected(), "nothing");
            return std::nullopt;
        }
        return reader.Read(*value, FieldOf(key));
    }

    /// The field's value, or `fallback` when it is left out. A wrong value is reported.
    template <class R>
    typename R::Value Optional(std::string_view key, typename R::Value fallback, const R& reader) {
        const Json* value = Take(key);
        if (!value) return fallback;
        if (auto v = reader.Read(*value, FieldOf(key))) return std::move(*v);
        return fallback;
    }

    /// Whether the object has the field (it then counts as known).
    bool Has(std::string_view key) { return Take(key) != nullptr; }
    const Json* Take(std::string_view key);

    Field FieldOf(std::string_view key) const { return field.Child(key); }
    const Field& Self() const { return field; }
    RecordContext& Record() const { return field.Record(); }

    /// Reports every field of the object that no reader asked for.
    void Finish();

private:
    const Json& object;
    Field field;
    std::vector<std::string> known;
};

/// A nested object read by `read(ObjectReader&)`, which returns the value or nothing.
template <class T, class Fn>
struct ObjectValue {
    using Value = T;
    std::string_view What;
    Fn read;

    std::string Expected() const { return std::string(What); }
    std::optional<T> Read(const Json& value, const Field& field) const {
        if (!value.is_object()) {
            field.FailValue(Expected(), value);
            return std::nullopt;
        }
        ObjectReader reader(value, field);
        std::optional<T> result = read(reader);
        reader.Finish();
        return result;
    }
};

template <class T, class Fn>
ObjectValue<T, Fn> ObjectOf(std::string_view what, Fn read) {
    return ObjectValue<T, Fn>{what, std::move(read)};
}

/// The name of a record of kind T read earlier in the load.
template <class T>
struct ReferenceValue {
    using Value = Platform::Ref<const T>;
    /// "an item", "a deck".
    std::string_view Label;

    std::string Expected() const { return "the name of " + std::string(Label); }
    std::optional<Value> Read(const Json& value, const Field& field) const {
        if (!value.is_string()) {
            field.FailValue(Expected(), value);
            return std::nullopt;
        }
        const auto& name = value.get_ref<const std::string&>();
        const ContentIndex::Entry* entry = field.Record().Load().Index.Find(typeid(T), name);
        if (!entry) {
            field.Fail(Expected(), Quote(name) + ", which names no " + std::string(Label.substr(Label.find(' ') + 1)));
            return std::nullopt;
        }
        const T* record = dynamic_cast<const T*>(entry->Record);
        if (!record) {
            field.Record().MarkFailed();
            return std::nullopt;
        }
        return Value(record);
    }
};

}  // namespace Bagwright::Content
