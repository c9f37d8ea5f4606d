/*
 * Checks how the list of web pages used to probe the internet connection is read from the optional
 * ConnectionConfigData.json. Each test writes the asset into a temporary data folder, calls
 * LoadProbePages and compares the resulting list and the logged errors; when no usable page is
 * left, the default page stands in.
 */
#include "toolkit/common/NqCommonConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "tests/support/TempFolder.h"

namespace NqToolKit {
namespace {

class NqCommonConfigTest : public ::testing::Test {
protected:
    // The data root is an empty folder, so the asset exists only once a test has written it.
    void SetUp() override {
        engine::Resources::SetDataRoot(folder.Path());
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // the next load. A second call replaces the earlier text.
    void WriteAsset(const std::string& text) { std::ofstream(folder / "ConnectionConfigData.json") << text; }
    vestique_test::TempFolder folder;
};

TEST_F(NqCommonConfigTest, ProbePagesComeFromTheOptionalAsset) {
    NqCommonConfig::LoadProbePages();  // no asset: the default page, quietly
    EXPECT_EQ(NqCommonConfig::DomainsCheckInternet, std::vector<std::string>{NqCommonConfig::DEFAULT_PROBE_ADDRESS});
    EXPECT_TRUE(engine::Log::Captured().empty());

    // The empty string and the number are dropped. The scheme is compared without regard to case,
    // and the address is kept as written.
    WriteAsset(R"({"DomainsCheckInternet": ["http://127.0.0.1:8080/probe", "", 7, "HTTPS://example.org/"]})");
    NqCommonConfig::LoadProbePages();
    EXPECT_EQ(NqCommonConfig::DomainsCheckInternet,
              (std::vector<std::string>{"http://127.0.0.1:8080/probe", "HTTPS://example.org/"}));
}

// A local file or another scheme would answer offline, so it never counts as the internet.
TEST_F(NqCommonConfigTest, OnlyWebPagesAreProbePages) {
    WriteAsset(R"({"DomainsCheckInternet": ["file:///tmp/probe.html", "ftp://example.org/", "https:", "example.org",
                                            "https://example.org/"]})");
    NqCommonConfig::LoadProbePages();
    EXPECT_EQ(NqCommonConfig::DomainsCheckInternet, std::vector<std::string>{"https://example.org/"});
    // One error for each refused entry, including "https:" without a host and the bare host name.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "is not http or https, skipped"), 4);

    WriteAsset(R"({"DomainsCheckInternet": ["file:///tmp/probe.html"]})");
    // Drops the page loaded above, so it cannot be mistaken for the result of the second load.
    NqCommonConfig::Reset();
    NqCommonConfig::LoadProbePages();
    EXPECT_EQ(NqCommonConfig::DomainsCheckInternet, std::vector<std::string>{NqCommonConfig::DEFAULT_PROBE_ADDRESS});
}

TEST_F(NqCommonConfigTest, AnAssetWithoutPagesKeepsTheDefaultWithAnError) {
    WriteAsset(R"({"DomainsCheckInternet": []})");
    NqCommonConfig::LoadProbePages();
    EXPECT_EQ(NqCommonConfig::DomainsCheckInternet, std::vector<std::string>{NqCommonConfig::DEFAULT_PROBE_ADDRESS});
    // An asset that is present but lists nothing is reported, unlike an absent one, which passes
    // quietly.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "names no probe page"), 1);
}

}  // namespace
}  // namespace NqToolKit
