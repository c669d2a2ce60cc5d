// ContentSet: owns every record loaded from one content folder, in load order. Records refer
// to each other through references, which turn null if the set is dropped; the game keeps the
// set for the whole run. Run-time copies of records live in the asset registry instead.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/data_asset.h"

namespace Bagwright {

class ContentSet {
public:
    explicit ContentSet(std::filesystem::path directory) : directory(std::move(directory)) {}
    ContentSet(const ContentSet&) = delete;
    ContentSet& operator=(const ContentSet&) = delete;

    /// The folder the content came from; pictures and sounds are named relative to it.
    const std::filesystem::path& Directory() const { return directory; }

    /// Takes ownership of a record. Names are unique per kind of record.
    void Add(std::unique_ptr<Platform::DataAsset> record) { records.push_back(std::move(record)); }

    /// The record of type T with that name, or null.
    template <class T>
    const T* Find(std::string_view name) const {
        for (const auto& record : records) {
            if (record->GetName() != name) continue;
            if (const T* found = dynamic_cast<const T*>(record.get())) return found;
        }
        return nullptr;
    }

    /// Every record of type T, in load order (kinds in turn, files by path, records as written).
    template <class T>
    std::vector<const T*> All() const {
        std::vector<const T*> found;
        for (const auto& record : records) {
            if (const T* t = dynamic_cast<const T*>(record.get())) found.push_back(t);
        }
        return found;
    }

    size_t Count() const { return records.size(); }

private:
    std::filesystem::path directory;
    std::vector<std::unique_ptr<Platform::DataAsset>> records;
};

}  // namespace Bagwright
