// The kinds of content records: the file each is written in and its one reader. Kinds are
// read in this order, and a record refers only to kinds read before its own.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "game/content/record_reader.h"
#include "platform/scene/data_asset.h"

namespace Bagwright::Content {

struct RecordKind {
    /// Every file of this name, in any folder of the content, holds records of this kind.
    std::string_view FileName;
    /// The record type references of this kind resolve to.
    std::type_index Type;
    /// Reads one record's fields. Null only when the record's own kind field could not be
    /// read, so nothing else was asked of it.
    std::unique_ptr<Platform::DataAsset> (*Read)(ObjectReader& reader, const std::string& name);
};

const std::vector<RecordKind>& RecordKinds();

}  // namespace Bagwright::Content
