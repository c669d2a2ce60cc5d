// The load itself: files first, then records kind by kind, then all or nothing.
#include "game/content/content_loader.h"

#include "game/content/content_files.h"
#include "game/content/record_kinds.h"
#include "game/content/record_reader.h"
#include "platform/log/quoted_text.h"

namespace Bagwright {
namespace {

using namespace Bagwright::Content;

constexpr size_t MaxNameLength = 100;

/// Names become preference keys and object names: "(Clone)" would be stripped from keys and
/// "/" marks records written out in place, so neither may appear. Control characters and
/// direction marks would make a name read differently from what it is.
bool IsValidName(const std::string& name) {
    if (name.empty() || name.size() > MaxNameLength) return false;
    if (name.front() == ' ' || name.back() == ' ') return false;
    if (!Platform::IsUtf8(name) || Platform::HasControlOrDirectionMark(name)) return false;
    return name.find("(Clone)") == std::string::npos && name.find('/') == std::string::npos;
}

void ReadRecord(LoadState& load, const ContentFile& file, const std::string& name, const Json& value) {
    const RecordKind& kind = *file.Kind;
    if (!IsValidName(name)) {
        load.Errors.push_back({file.Name, "", "",
                               "expected a record name of 1 to " + std::to_string(MaxNameLength) +
                                   " characters of UTF-8, without \"(Clone)\", \"/\", control characters, direction marks or "
                                   "blanks at either end, found " + Quote(name)});
        return;
    }
    if (const ContentIndex::Entry* earlier = load.Index.Find(kind.Type, name)) {
        load.Errors.push_back({file.Name, name, "",
                               "expected a name no other record of " + std::string(kind.FileName) +
                                   " uses, found one already defined in " + earlier->File});
        return;
    }
    RecordContext context(load, file.Name, name);
    std::unique_ptr<Platform::DataAsset> record;
    if (!value.is_object()) {
        context.Error("", "expected an object of fields, found " + Describe(value));
    } else {
        ObjectReader reader(value, Field(context, ""));
        record = kind.Read(reader, name);
        if (record) reader.Finish();
    }
    if (context.Failed() || !record) {
        // Known but unusable: references to it are not reported a second time.
        load.Index.Add(kind.Type, name, {nullptr, file.Name});
        return;
    }
    load.Index.Add(kind.Type, name, {record.get(), file.Name});
    load.Set->Add(std::move(record));
}

}  // namespace

ContentLoadResult LoadContent(const std::filesystem::path& dir, const PictureDecoder& decode) {
    LoadState load(dir, decode);
    const std::vector<ContentFile> files = ReadContentFiles(dir, load.Errors);
    // Kind by kind, so every reference meets a record that is already complete.
    for (const RecordKind& kind : RecordKinds()) {
        for (const ContentFile& file : files) {
            if (file.Kind != &kind) continue;
            for (const auto& [name, value] : file.Records.items()) ReadRecord(load, file, name, value);
        }
    }
    ContentLoadResult result;
    if (load.Errors.empty()) {
        result.Content = std::move(load.Set);
    } else {
        result.Errors = std::move(load.Errors);
    }
    return result;
}

}  // namespace Bagwright
