// The shared run-time copy of an authored asset: one per asset, and a copy passed back is
// returned as it is.
#include <gtest/gtest.h>

#include "game/data/data_asset_toolbox.h"
#include "game/data/info.h"
#include "support/log_capture.h"

namespace {

using Bagwright::DataAssetToolbox;
using Bagwright::Data::Info;

TEST(DataAssetToolboxTest, OneSharedCopyPerAuthoredAsset) {
    TestSupport::LogCapture log;
    Info authored("Help", "Read me.");
    Info* copy = DataAssetToolbox::GetSharedInstance(authored);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &authored);
    EXPECT_EQ(copy->GetName(), "Help(Clone)");
    EXPECT_EQ(copy->Text(), "Read me.");
    EXPECT_EQ(DataAssetToolbox::GetSharedInstance(authored), copy);
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 0u);

    EXPECT_EQ(DataAssetToolbox::GetSharedInstance(*copy), copy);
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 1u) << log.Dump();

    Platform::AssetRegistry::Clear();
    EXPECT_EQ(DataAssetToolbox::GetSharedInstance(authored), nullptr) << "a released copy reads as absent";
}

}  // namespace
