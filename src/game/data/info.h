// Info: a help text the screen manager shows in its information panel.
#pragma once

#include <string>

#include "platform/scene/data_asset.h"

namespace Bagwright::Data {

class Info final : public Platform::DataAssetOf<Info> {
public:
    Info() = default;
    Info(std::string name, std::string text) : text(std::move(text)) { SetName(std::move(name)); }

    const std::string& Text() const { return text; }

private:
    std::string text;
};

}  // namespace Bagwright::Data
